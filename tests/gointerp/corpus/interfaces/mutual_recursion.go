package main

import "fmt"

// Interfaces referring to each other, one embedding the other.
type Node interface {
	Children() []Tree
	Name() string
}

type Tree interface {
	Node
	Parent() Node
}

type leaf struct {
	name   string
	parent Node
}

func (l *leaf) Children() []Tree { return nil }
func (l *leaf) Name() string     { return l.name }
func (l *leaf) Parent() Node     { return l.parent }

type branch struct {
	leaf
	kids []Tree
}

func (b *branch) Children() []Tree { return b.kids }

// Declared the other way round: the embedding one first.
type Visitor interface {
	Walker
	Visit(e Elem) string
}

type Walker interface {
	Walk(v Visitor) int
}

type Elem interface {
	Accept(v Visitor) string
}

type num int

func (n num) Accept(v Visitor) string { return v.Visit(n) }

type printer struct{ seen int }

func (p *printer) Visit(e Elem) string { p.seen++; return fmt.Sprint("visited ", e) }
func (p *printer) Walk(v Visitor) int  { return p.seen }

func main() {
	root := &branch{leaf: leaf{name: "root"}}
	a := &leaf{name: "a", parent: root}
	b := &leaf{name: "b", parent: root}
	root.kids = []Tree{a, b}
	var t Tree = root
	for _, k := range t.Children() {
		fmt.Println(k.Name(), k.Parent().Name(), len(k.Children()))
	}
	var n Node = a
	_, isTree := n.(Tree)
	fmt.Println(isTree, t.Parent() == nil)
	p := &printer{}
	var v Visitor = p
	fmt.Println(num(3).Accept(v), num(4).Accept(v), v.Walk(v))
}
