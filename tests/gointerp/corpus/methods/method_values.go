package main

import "fmt"

type T struct{ name string }

func (t T) Hello() string   { return "hello " + t.name }
func (t *T) Rename(s string) { t.name = s }

func main() {
	t := T{"a"}
	h := t.Hello
	t.name = "b"
	fmt.Println(h(), t.Hello())
	p := &t
	hp := p.Hello
	t.name = "c"
	fmt.Println(hp())
	r := t.Rename
	r("d")
	fmt.Println(t.name)
	fs := []func() string{t.Hello, (&t).Hello}
	t.name = "e"
	fmt.Println(fs[0](), fs[1]())
}
