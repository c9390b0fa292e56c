package main

import (
	"container/list"
	"fmt"
)

func dump(name string, l *list.List) {
	fmt.Print(name, " len=", l.Len(), ":")
	for e := l.Front(); e != nil; e = e.Next() {
		fmt.Print(" ", e.Value)
	}
	fmt.Print(" | back:")
	for e := l.Back(); e != nil; e = e.Prev() {
		fmt.Print(" ", e.Value)
	}
	fmt.Println()
}

func main() {
	l := list.New()
	fmt.Println(l.Front() == nil, l.Back() == nil, l.Len())
	e4 := l.PushBack(4)
	e1 := l.PushFront(1)
	l.InsertBefore(3, e4)
	l.InsertAfter(2, e1)
	dump("a", l)
	l.MoveToBack(e1)
	l.MoveToFront(e4)
	dump("b", l)
	l.MoveBefore(e1, e4)
	l.MoveAfter(e4, l.Back())
	dump("c", l)
	fmt.Println(l.Remove(e4), l.Remove(e4))
	dump("d", l)
	other := list.New()
	other.PushBack("x")
	other.PushBack("y")
	l.PushBackList(other)
	l.PushFrontList(other)
	dump("e", l)
	// An element of another list is left alone.
	foreign := other.Front()
	l.MoveToFront(foreign)
	fmt.Println(l.Remove(foreign), other.Len(), l.InsertBefore(9, foreign) == nil)
	l.PushBackList(l)
	dump("f", l)
	var zero list.List
	zero.PushBack("lazy")
	dump("zero", &zero)
	l.Init()
	dump("g", l)
	for e := other.Front(); e != nil; {
		next := e.Next()
		other.Remove(e)
		e = next
	}
	dump("h", other)
}
