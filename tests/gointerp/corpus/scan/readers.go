// Scanning from readers of every sort: a pipe fed by another goroutine,
// readers that fail or panic, Scanners that keep their ScanState, panic
// or nest scans, and error identities.
package main

import (
	"bufio"
	"errors"
	"fmt"
	"io"
	"strings"
)

// panicky panics on its second Read.
type panicky struct{ n int }

func (p *panicky) Read(b []byte) (int, error) {
	p.n++
	if p.n > 1 {
		panic("reader gave up")
	}
	b[0] = '7'
	return 1, nil
}

// kept keeps the ScanState it was given (using it later is not defined).
type kept struct{ st fmt.ScanState }

var saved fmt.ScanState

func (k *kept) Scan(st fmt.ScanState, verb rune) error {
	saved = st
	tok, err := st.Token(true, nil)
	k.st = nil
	fmt.Printf("kept: %q %v\n", tok, err)
	return nil
}

// nested scans two values of its own from the state with Fscan.
type nested struct{ a, b int }

func (n *nested) Scan(st fmt.ScanState, verb rune) error {
	_, err := fmt.Fscan(st, &n.a, &n.b)
	return err
}

// lineScanner reads the rest of its line with ReadRune.
type lineScanner string

func (l *lineScanner) Scan(st fmt.ScanState, verb rune) error {
	var sb strings.Builder
	for {
		r, _, err := st.ReadRune()
		if err == io.EOF {
			break
		}
		if err != nil {
			return err
		}
		if r == '\n' {
			st.UnreadRune()
			break
		}
		sb.WriteRune(r)
	}
	*l = lineScanner(sb.String())
	return nil
}

// tokenPanic panics inside the function it gives Token.
type tokenPanic struct{}

func (tokenPanic) Scan(st fmt.ScanState, verb rune) error {
	st.Token(true, func(r rune) bool { panic("in token func") })
	return nil
}

// skipper calls SkipSpace, which fails at a newline when newlines end the
// scan, and reports what it then reads.
type skipper string

func (s *skipper) Scan(st fmt.ScanState, verb rune) error {
	st.SkipSpace()
	r, _, err := st.ReadRune()
	*s = skipper(fmt.Sprintf("%q %v", r, err))
	return nil
}

// tokenError reads a token after a newline in a scan that stops at one.
type tokenError string

func (t *tokenError) Scan(st fmt.ScanState, verb rune) error {
	tok, err := st.Token(true, nil)
	*t = tokenError(fmt.Sprintf("%q %v", tok, err))
	return nil
}

func show(name string, n int, err error, vals ...any) {
	fmt.Printf("%s: %d %v eof=%v unexpected=%v %v\n", name, n, err, err == io.EOF, errors.Is(err, io.ErrUnexpectedEOF), vals)
}

func main() {
	// A pipe: the scan waits for the writer goroutine.
	pr, pw := io.Pipe()
	go func() {
		for _, part := range []string{"1", "2 3", "4\n", "5 six"} {
			pw.Write([]byte(part))
		}
		pw.Close()
	}()
	br := bufio.NewReader(pr)
	var a, b, c int
	var s string
	n, err := fmt.Fscan(br, &a, &b)
	show("pipe", n, err, a, b)
	n, err = fmt.Fscanln(br, &c)
	show("pipe ln", n, err, c)
	n, err = fmt.Fscan(br, &a, &s)
	show("pipe rest", n, err, a, s)
	n, err = fmt.Fscan(br, &a)
	show("pipe end", n, err)

	// A reader that panics: the panic goes through the scan.
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		n, err := fmt.Fscan(&panicky{}, &a)
		show("panicky", n, err, a)
	}()

	// A ScanState kept past its Scan method.
	var k kept
	n, err = fmt.Sscan("  tok rest", &k)
	show("kept", n, err)
	fmt.Println("saved:", saved != nil)

	var ns nested
	n, err = fmt.Sscan("10 20 30", &ns, &a)
	show("nested", n, err, ns, a)
	n, err = fmt.Sscanln("10\n20", &ns)
	show("nested ln", n, err, ns)
	n, err = fmt.Sscanf("10 20", "%5v", &ns)
	show("nested width", n, err, ns)

	var l1, l2 lineScanner
	n, err = fmt.Sscan("first line\nsecond", &l1, &l2)
	show("lines", n, err, l1, l2)
	n, err = fmt.Sscanln("first line\nsecond", &l1, &l2)
	show("lines ln", n, err, l1, l2)
	n, err = fmt.Sscanf("abcdef\n", "%3v%v", &l1, &l2)
	show("lines width", n, err, l1, l2)

	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		n, err := fmt.Sscan("x", tokenPanic{})
		show("token panic", n, err)
	}()

	var sk skipper
	for _, in := range []string{"  x", " \n x", "", "\r\nx"} {
		n, err = fmt.Sscan(in, &sk)
		show(fmt.Sprintf("skip %q", in), n, err, sk)
		n, err = fmt.Sscanln(in, &sk)
		show(fmt.Sprintf("skip ln %q", in), n, err, sk)
		n, err = fmt.Sscanf(in, "%c", &sk)
		show(fmt.Sprintf("skip %%c %q", in), n, err, sk)
	}
	var te tokenError
	for _, in := range []string{" \n x", "ab", ""} {
		n, err = fmt.Sscanln(in, &te)
		show(fmt.Sprintf("token ln %q", in), n, err, te)
		n, err = fmt.Sscanf(in, "%c", &te)
		show(fmt.Sprintf("token %%c %q", in), n, err, te)
	}

	// Scanning through a loop of Fscan calls on one reader.
	r := strings.NewReader("3\n1 2 3\nx y z\n")
	var count int
	fmt.Fscan(r, &count)
	nums := make([]int, count)
	for i := range nums {
		fmt.Fscan(r, &nums[i])
	}
	words := make([]string, 3)
	n, err = fmt.Fscanln(r)
	show("ln none", n, err)
	n, err = fmt.Fscanln(r, &words[0], &words[1], &words[2])
	show("words", n, err, nums, words)

	// Values of several kinds in one call.
	var i8 int8
	var u16 uint16
	var f32 float32
	var z complex64
	var t bool
	var bs []byte
	n, err = fmt.Sscan("-8 0x10 1.5e2 (1-2i) T 'q'", &i8, &u16, &f32, &z, &t, &bs)
	show("kinds", n, err, i8, u16, f32, z, t, string(bs))
	n, err = fmt.Sscanf("-8|0x10|1.5e2|(1-2i)|T|'q'", "%d|%v|%g|%v|%t|%s", &i8, &u16, &f32, &z, &t, &bs)
	show("kinds f", n, err, i8, u16, f32, z, t, string(bs))
	n, err = fmt.Sscanf("U+00E9 é 7", "%U %c %c", &a, &b, &c)
	show("runes", n, err, a, b, c)
}
