// bytes.Buffer: unreading after each kind of operation, ReadFrom and
// WriteTo with short and failing partners, how the capacity grows, and
// the panic of a growth too large.
package main

import (
	"bytes"
	"errors"
	"fmt"
	"io"
	"strings"
)

type shortWriter struct{ n int }

func (w *shortWriter) Write(p []byte) (int, error) {
	if len(p) > w.n {
		return w.n, nil
	}
	return len(p), nil
}

type failWriter struct{}

func (failWriter) Write(p []byte) (int, error) { return 1, errors.New("disk full") }

type chunks struct{ parts []string }

func (c *chunks) Read(p []byte) (int, error) {
	if len(c.parts) == 0 {
		return 0, io.EOF
	}
	n := copy(p, c.parts[0])
	c.parts = c.parts[1:]
	if len(c.parts) == 1 && c.parts[0] == "!" {
		return n, errors.New("broken")
	}
	return n, nil
}

func main() {
	var b bytes.Buffer
	fmt.Println(b.UnreadByte(), b.UnreadRune())
	b.WriteString("héllo")
	r, n, err := b.ReadRune()
	fmt.Println(r, n, err, b.UnreadRune(), b.UnreadRune(), b.Len())
	b.ReadRune()
	r, n, err = b.ReadRune()
	fmt.Println(string(r), n, err, b.UnreadRune(), b.String())
	c, _ := b.ReadByte()
	fmt.Println(c, b.UnreadByte(), b.UnreadByte(), b.String())
	p := make([]byte, 2)
	b.Read(p)
	fmt.Println(b.UnreadByte(), b.UnreadRune(), b.String())
	b.Next(1)
	fmt.Println(b.UnreadByte(), b.String())
	b.Next(0)
	fmt.Println(b.UnreadByte())
	line, err := b.ReadBytes('l')
	fmt.Printf("%q %v %v %q\n", line, err, b.UnreadByte(), b.String())
	b.WriteByte('!')
	fmt.Println(b.UnreadByte())

	var in bytes.Buffer
	in.WriteString("start:")
	m, err := in.ReadFrom(strings.NewReader(strings.Repeat("ab", 700)))
	fmt.Println(m, err, in.Len(), in.Cap() >= in.Len())
	m, err = in.ReadFrom(&chunks{parts: []string{"x", "y", "!"}})
	fmt.Println(m, err, in.Len())

	out := bytes.NewBufferString("0123456789")
	w := &shortWriter{n: 4}
	m, err = out.WriteTo(w)
	fmt.Println(m, err, out.String())
	m, err = out.WriteTo(failWriter{})
	fmt.Println(m, err, out.String())
	var sink bytes.Buffer
	m, err = out.WriteTo(&sink)
	fmt.Println(m, err, out.Len(), sink.String())

	var g bytes.Buffer
	caps := []int{}
	for i := 0; i < 12; i++ {
		g.Write(make([]byte, 100))
		caps = append(caps, g.Cap())
	}
	fmt.Println(caps)
	var h bytes.Buffer
	h.WriteByte('a')
	fmt.Println(h.Cap())
	h.Grow(1000)
	fmt.Println(h.Cap(), h.Len())

	var s bytes.Buffer
	s.Write(make([]byte, 1))
	var cap0 int
	buf := make([]byte, 1024)
	for i := 0; i < 2000; i++ {
		s.Write(buf)
		s.Read(buf)
		if i == 0 {
			cap0 = s.Cap()
		}
	}
	fmt.Println(cap0, s.Cap() <= 3*cap0)

	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		var big bytes.Buffer
		big.Grow(int(^uint(0) >> 1))
	}()
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		var t bytes.Buffer
		t.WriteString("abc")
		t.Truncate(5)
	}()
}
