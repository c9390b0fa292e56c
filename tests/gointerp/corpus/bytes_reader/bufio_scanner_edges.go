package main

import (
	"bufio"
	"bytes"
	"errors"
	"fmt"
	"io"
	"strings"
)

type errReader struct{ n int }

func (r *errReader) Read(p []byte) (int, error) {
	if r.n == 0 {
		return 0, errors.New("disk on fire")
	}
	r.n--
	return copy(p, "ab\n"), nil
}

type failWriter struct{ left int }

func (w *failWriter) Write(p []byte) (int, error) {
	if len(p) > w.left {
		n := w.left
		w.left = 0
		return n, errors.New("device full")
	}
	w.left -= len(p)
	return len(p), nil
}

func main() {
	runes := bufio.NewScanner(strings.NewReader("hé\xffx"))
	runes.Split(bufio.ScanRunes)
	for runes.Scan() {
		fmt.Printf("%q ", runes.Text())
	}
	fmt.Println(runes.Err())

	bs := bufio.NewScanner(strings.NewReader("ab"))
	bs.Split(bufio.ScanBytes)
	for bs.Scan() {
		fmt.Printf("%q ", bs.Bytes())
	}
	fmt.Println()

	long := bufio.NewScanner(strings.NewReader("short\n" + strings.Repeat("y", 70) + "\nafter\n"))
	long.Buffer(make([]byte, 4), 64)
	for long.Scan() {
		fmt.Println("tok", long.Text())
	}
	fmt.Println(long.Err(), long.Err() == bufio.ErrTooLong)

	failing := bufio.NewScanner(&errReader{2})
	for failing.Scan() {
		fmt.Printf("%q\n", failing.Text())
	}
	fmt.Println("err:", failing.Err())

	commas := bufio.NewScanner(strings.NewReader("a,b,,c"))
	commas.Split(func(data []byte, atEOF bool) (int, []byte, error) {
		if i := bytes.IndexByte(data, ','); i >= 0 {
			return i + 1, data[:i], nil
		}
		if atEOF && len(data) > 0 {
			return len(data), data, bufio.ErrFinalToken
		}
		return 0, nil, nil
	})
	for commas.Scan() {
		fmt.Printf("[%s]", commas.Text())
	}
	fmt.Println(commas.Err())

	bad := bufio.NewScanner(strings.NewReader("xyz"))
	bad.Split(func(data []byte, atEOF bool) (int, []byte, error) { return 0, nil, errors.New("refused") })
	fmt.Println(bad.Scan(), bad.Err())
	neg := bufio.NewScanner(strings.NewReader("xyz"))
	neg.Split(func(data []byte, atEOF bool) (int, []byte, error) { return -1, nil, nil })
	fmt.Println(neg.Scan(), neg.Err())

	br := bufio.NewReaderSize(strings.NewReader(strings.Repeat("z", 40)+"\nend"), 16)
	for {
		line, isPrefix, err := br.ReadLine()
		fmt.Printf("%q %v %v\n", line, isPrefix, err)
		if err != nil {
			break
		}
	}
	pr := bufio.NewReaderSize(strings.NewReader("0123456789abcdefghij"), 16)
	p, err := pr.Peek(20)
	fmt.Printf("%q %v\n", p, err)
	p, err = pr.Peek(-1)
	fmt.Printf("%q %v\n", p, err)
	fmt.Println(pr.UnreadRune(), pr.UnreadByte())
	s, err := pr.ReadSlice('x')
	fmt.Printf("%q %v\n", s, err)
	rest, err := io.ReadAll(pr)
	fmt.Printf("%q %v\n", rest, err)

	fw := &failWriter{left: 5}
	bw := bufio.NewWriterSize(fw, 4)
	n, err := bw.WriteString("hello world")
	fmt.Println(n, err, bw.Buffered(), bw.Available())
	fmt.Println(bw.Flush())
	var sb strings.Builder
	w2 := bufio.NewWriter(&sb)
	w2.WriteByte('[')
	w2.WriteRune('é')
	fmt.Fprintf(w2, "%d]", 42)
	fmt.Printf("%q %d\n", sb.String(), w2.Size())
	w2.Flush()
	fmt.Printf("%q\n", sb.String())
	rw := bufio.NewReadWriter(bufio.NewReader(strings.NewReader("in")), bufio.NewWriter(&sb))
	got, _ := rw.ReadString('!')
	rw.WriteString("+out")
	rw.Flush()
	fmt.Printf("%q %q\n", got, sb.String())
}
