package main

import (
	"bufio"
	"fmt"
	"strings"
)

type pair struct{ a, b int }

func (p *pair) Scan(st fmt.ScanState, verb rune) error {
	_, err := fmt.Fscanf(st, "<%d,%d>", &p.a, &p.b)
	return err
}

func main() {
	var a, b int
	var s string
	var f float64
	var ok bool
	n, err := fmt.Sscan("12 -7\n  word 3.5e2 true", &a, &b, &s, &f, &ok)
	fmt.Println(n, err, a, b, s, f, ok)
	n, err = fmt.Sscan("1", &a, &b)
	fmt.Println(n, err, a)
	n, err = fmt.Sscan("", &a)
	fmt.Println(n, err)
	n, err = fmt.Sscan("0x1f 0b101 017 1_000", &a, &b, &s, &f)
	fmt.Println(n, err, a, b, s, f)
	var i8 int8
	n, err = fmt.Sscan("300", &i8)
	fmt.Println(n, err, i8)
	n, err = fmt.Sscan("abc", &a)
	fmt.Println(n, err)
	n, err = fmt.Sscanln("5 6\n7", &a, &b)
	fmt.Println(n, err, a, b)
	n, err = fmt.Sscanln("5\n6", &a, &b)
	fmt.Println(n, err, a)
	n, err = fmt.Sscanln("5 6 7", &a, &b)
	fmt.Println(n, err, a, b)
	n, err = fmt.Sscanf("age=42 name=bob", "age=%d name=%s", &a, &s)
	fmt.Println(n, err, a, s)
	n, err = fmt.Sscanf("3-4", "%d-%d", &a, &b)
	fmt.Println(n, err, a, b)
	n, err = fmt.Sscanf("12345", "%3d%d", &a, &b)
	fmt.Println(n, err, a, b)
	var r1, r2 rune
	n, err = fmt.Sscanf("xé", "%c%c", &r1, &r2)
	fmt.Println(n, err, string(r1), string(r2))
	n, err = fmt.Sscanf(`"quoted \"s\"" 6869`, "%q %x", &s, &b)
	fmt.Println(n, err, s, b)
	var bs []byte
	n, err = fmt.Sscanf("68656c6c6f", "%x", &bs)
	fmt.Println(n, err, string(bs))
	n, err = fmt.Sscanf("1 2", "%d", &a, &b)
	fmt.Println(n, err)
	n, err = fmt.Sscanf("1", "%d %d", &a)
	fmt.Println(n, err)
	n, err = fmt.Sscanf("50%", "%d%%", &a)
	fmt.Println(n, err, a)
	n, err = fmt.Sscanf("x", "y")
	fmt.Println(n, err)
	n, err = fmt.Sscanf("1.5", "%d", &f)
	fmt.Println(n, err)
	n, err = fmt.Sscanf("true", "%d", &ok)
	fmt.Println(n, err)
	var c complex128
	n, err = fmt.Sscan("(1.5+2i) 1e400", &c, &f)
	fmt.Println(n, err, c, f)
	n, err = fmt.Sscan("20", a)
	fmt.Println(n, err)
	var p pair
	n, err = fmt.Sscan("<3,4>", &p)
	fmt.Println(n, err, p)
	var u uint
	n, err = fmt.Sscan("-1", &u)
	fmt.Println(n, err, u)
	n, err = fmt.Sscan("tru fals", &ok, &ok)
	fmt.Println(n, err, ok)

	rd := bufio.NewReader(strings.NewReader("10 20\n30 40\nend\n"))
	for {
		var x, y int
		n, err := fmt.Fscanln(rd, &x, &y)
		fmt.Println("line:", n, err, x, y)
		if err != nil {
			break
		}
	}
	plain := strings.NewReader("7 eight 9")
	var w string
	n, err = fmt.Fscan(plain, &a, &w, &b)
	fmt.Println(n, err, a, w, b)
	n, err = fmt.Fscanf(strings.NewReader("k:v"), "%1s:%s", &s, &w)
	fmt.Println(n, err, s, w)
}
