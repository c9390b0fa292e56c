package main

import "fmt"

type Node struct {
	Val  int
	Next *Node
}

func main() {
	var head *Node
	for i := 3; i > 0; i-- {
		head = &Node{i, head}
	}
	for n := head; n != nil; n = n.Next {
		fmt.Print(n.Val, " ")
	}
	fmt.Println()
	p := new(Node)
	p.Val = 5
	q := p
	q.Val++
	fmt.Println(p.Val, *p == *q)
	pp := &p
	(*pp).Val = 10
	fmt.Println(p.Val, (**pp).Val)
	f := &head.Next.Val
	*f = 20
	fmt.Println(head.Next.Val)
}
