package main

import (
	"errors"
	"fmt"
	"io"
	"os"
)

type Boom struct{ msg string }

func (b Boom) String() string { panic(b.msg) }

type ErrBoom struct{}

func (ErrBoom) Error() string { panic(errors.New("error failed")) }

type Val struct{ n int }

func (v Val) String() string { return fmt.Sprint("val", v.n) }

type Ptr struct{ n int }

func (p *Ptr) String() string {
	if p == nil {
		return "nil Ptr"
	}
	return fmt.Sprint("ptr", p.n)
}

type Deref struct{ n int }

func (d *Deref) String() string { return fmt.Sprint("deref", d.n) }

type Partial struct{}

func (Partial) Format(s fmt.State, verb rune) {
	io.WriteString(s, "partial<")
	panic(fmt.Sprintf("in %c", verb))
}

type Flags struct{}

func (Flags) Format(s fmt.State, verb rune) {
	w, wok := s.Width()
	p, pok := s.Precision()
	_, sw := s.(io.StringWriter)
	// Width and precision as they are when set: Go's printers keep stale
	// values from earlier operands, which vary with its printer cache.
	fmt.Fprintf(s, "[%c", verb)
	if wok {
		fmt.Fprintf(s, " w=%d", w)
	}
	if pok {
		fmt.Fprintf(s, " p=%d", p)
	}
	for _, c := range "-+# 0" {
		if s.Flag(int(c)) {
			fmt.Fprintf(s, " %c", c)
		}
	}
	fmt.Fprintf(s, " sw=%v]", sw)
}

type Go struct{ A int }

func (Go) GoString() string { return "Go!" }

type Outer struct {
	G  Go
	F  Flags
	S  Val
	P  *Ptr
	D  *Deref
	in Val
}

type Hex struct{}

func (Hex) Format(s fmt.State, verb rune) {
	switch verb {
	case 'x':
		s.Write([]byte("0xHEX"))
	default:
		fmt.Fprintf(s, "%d", 7)
	}
}

func main() {
	fmt.Println(Boom{"bad"}, "after")
	fmt.Printf("%8s|%-6v|%x|%d\n", Boom{"w"}, Boom{"v"}, Boom{"x"}, Boom{"d"})
	fmt.Println(ErrBoom{})
	fmt.Printf("%v|%s|%q\n", ErrBoom{}, ErrBoom{}, ErrBoom{})
	var vp *Val
	var pp *Ptr
	var dp *Deref
	fmt.Println(vp, pp, dp)
	fmt.Printf("%s|%v|%5s|%d\n", vp, pp, dp, dp)
	fmt.Println(Partial{})
	fmt.Printf("%v|%d\n", Partial{}, Partial{})
	fmt.Printf("%v|%5.2v|%v|%+v|%#v|%-08x|% d|%T\n", Flags{}, Flags{}, Flags{}, Flags{}, Flags{}, Flags{}, Flags{}, Flags{})
	fmt.Printf("%.3s %v\n", "abcdef", Flags{})
	fmt.Printf("%v %+v\n", Go{1}, Go{2})
	fmt.Printf("%#v\n", Go{3})
	fmt.Printf("%#v\n", []Go{{1}, {2}})
	o := Outer{P: &Ptr{4}, D: &Deref{5}, in: Val{6}}
	fmt.Printf("%v\n%+v\n", o, o)
	fmt.Printf("%#v\n", Outer{})
	fmt.Println([]Flags{{}, {}}, map[string]Hex{"a": {}})
	fmt.Printf("%x %v %s\n", []Hex{{}}, Hex{}, Hex{})
	e := fmt.Errorf("wrapped %v: %w", Hex{}, io.EOF)
	fmt.Println(e, errors.Is(e, io.EOF))
	fmt.Println(fmt.Sprint(Hex{}, Flags{}), fmt.Sprintln(Boom{"ln"}))
	fmt.Fprintln(os.Stdout, Partial{}, &Ptr{8})
}
