package main

import (
	"errors"
	"fmt"
)

type T struct{ n int }

func (t T) String() string { return fmt.Sprintf("T<%d>", t.n) }

type G struct{}

func (G) GoString() string { return "G!" }

type PS struct{}

func (*PS) String() string { return "ptr stringer" }

type F struct{}

func (F) Format(s fmt.State, verb rune) {
	w, wok := s.Width()
	p, pok := s.Precision()
	fmt.Fprintf(s, "F[%c %d %v %d %v %v %v]", verb, w, wok, p, pok, s.Flag('-'), s.Flag('+'))
}

type E struct{}

func (E) Error() string  { return "E-error" }
func (E) String() string { return "E-string" }

func main() {
	t := T{4}
	fmt.Printf("%v %s %d %+v %#v %q %x\n", t, t, t, t, t, t, t)
	fmt.Println(t, &t, []T{{1}, {2}}, map[string]T{"a": {3}})
	fmt.Printf("%v %#v\n", G{}, G{})
	fmt.Println(PS{}, &PS{})
	fmt.Printf("%v|%-8.3x|%+d\n", F{}, F{}, F{})
	fmt.Println(E{}, errors.New("plain"))
	fmt.Printf("%v %s\n", E{}, error(E{}))
	var st fmt.Stringer
	fmt.Println(st)
}
