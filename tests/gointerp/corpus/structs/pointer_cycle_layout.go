package main

import "fmt"

// Node is met first through a pointer in Elem's fields, while Elem is
// still being laid out; Holder needs Node whole inside the same walk.
type Elem struct {
	next, prev *Elem
	owner      *Node
	extra      Holder
	Value      any
}

func (e *Elem) Owner() *Node { return e.owner }

type Holder struct {
	byValue Leaf
	ptr     *Node
}

type Leaf struct {
	a, b int
	s    string
}

type Node struct {
	root  Elem
	count int
	name  string
}

func main() {
	n := new(Node)
	n.root.next = &n.root
	n.root.prev = &n.root
	n.count = 7
	n.name = "node"
	n.root.extra.byValue = Leaf{1, 2, "leaf"}
	n.root.extra.ptr = n
	n.root.owner = n
	e := &Elem{Value: 42, owner: n}
	e.prev = n.root.prev
	e.next = &n.root
	n.root.prev.next = e
	n.root.prev = e
	fmt.Println(n.count, n.name, n.root.extra.byValue, e.Owner().name, e.Value, n.root.next.Value, n.root.extra.ptr.count)
	m := map[*Node][]Elem{n: {*e}}
	fmt.Println(len(m[n]), m[n][0].Value)
}
