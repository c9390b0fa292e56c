package main

import "fmt"

type List struct {
	v    int
	next *List
}

func (l *List) Sum() int {
	if l == nil {
		return 0
	}
	return l.v + l.next.Sum()
}

func (l *List) String() string {
	if l == nil {
		return "nil"
	}
	return fmt.Sprint(l.v, "->", l.next)
}

func main() {
	var l *List
	fmt.Println(l.Sum(), l.String())
	l = &List{1, &List{2, &List{3, nil}}}
	fmt.Println(l.Sum(), l)
}
