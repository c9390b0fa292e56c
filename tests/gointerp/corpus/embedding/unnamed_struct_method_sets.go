package main

import (
	"bytes"
	"fmt"
	"io"
	"strings"
)

type Named struct{ n int }

func (v Named) Value() int { return v.n }
func (p *Named) Bump()     { p.n++ }

type Valuer interface{ Value() int }
type Bumper interface {
	Valuer
	Bump()
}

func main() {
	// an embedded interface: its methods through the interface held
	var r io.Reader = struct{ io.Reader }{strings.NewReader("abc")}
	b, err := io.ReadAll(r)
	fmt.Printf("%q %v\n", b, err)

	// an embedded pointer: its methods in the value's set and the pointer's
	var buf bytes.Buffer
	var w io.Writer = struct{ *bytes.Buffer }{&buf}
	fmt.Fprintf(w, "x=%d", 7)
	var ws io.StringWriter = &struct{ *bytes.Buffer }{&buf}
	ws.WriteString(";y")
	fmt.Println(buf.String())

	// an embedded value: value methods in both sets, pointer methods only
	// in the pointer's
	s := struct {
		Named
		tag string
	}{Named{1}, "t"}
	var v Valuer = s
	_, isBumper := v.(Bumper)
	fmt.Println(v.Value(), isBumper)
	var bp Bumper = &s
	bp.Bump()
	bp.Bump()
	fmt.Println(bp.Value(), s.n, v.Value())

	// two unnamed types of the same shape are one type
	var x interface{} = struct{ io.Reader }{strings.NewReader("q")}
	y, ok := x.(struct{ io.Reader })
	_, isReader := x.(io.Reader)
	_, isWriter := x.(io.Writer)
	fmt.Println(ok, y.Reader != nil, isReader, isWriter)

	// a deeper embedding, and a name at the outer level that hides the
	// promoted one
	deep := struct {
		Inner struct{ io.Reader }
		io.Writer
	}{}
	deep.Writer = &buf
	var dw io.Writer = deep
	dw.Write([]byte("!"))
	fmt.Println(buf.String())
	hidden := struct {
		Named
		Value int
	}{Named{5}, 9}
	_, isValuer := interface{}(hidden).(Valuer)
	fmt.Println(isValuer, hidden.Value, hidden.Named.Value())

	// a reader wrapped to hide its other methods
	src := strings.NewReader("0123456789")
	var onlyReader io.Reader = struct{ io.Reader }{src}
	_, seeks := onlyReader.(io.Seeker)
	n, _ := io.CopyN(io.Discard, onlyReader, 4)
	fmt.Println(seeks, n, src.Len())
}
