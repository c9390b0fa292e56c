package main

import (
	"bytes"
	"errors"
	"fmt"
	"io"
	"strings"
)

type failWriter struct{}

func (failWriter) Write(p []byte) (int, error) { return 0, errors.New("disk full") }

type shortWriter struct{}

func (shortWriter) Write(p []byte) (int, error) { return len(p) / 2, nil }

func main() {
	var a, b bytes.Buffer
	w := io.MultiWriter(&a, &b)
	n, err := fmt.Fprintf(w, "hello %d\n", 42)
	fmt.Println(n, err, a.String() == b.String(), a.String())
	io.WriteString(w, "more\n")
	nested := io.MultiWriter(w, &a)
	nested.Write([]byte("x"))
	fmt.Printf("%q %q\n", a.String(), b.String())
	n, err = io.MultiWriter(&a, failWriter{}, &b).Write([]byte("abc"))
	fmt.Println(n, err)
	n, err = io.MultiWriter(shortWriter{}).Write([]byte("abcd"))
	fmt.Println(n, err)

	r := io.MultiReader(strings.NewReader("one "), strings.NewReader(""), strings.NewReader("two"))
	all, err := io.ReadAll(r)
	fmt.Printf("%q %v\n", all, err)

	var seen bytes.Buffer
	tee := io.TeeReader(strings.NewReader("tee data"), &seen)
	buf := make([]byte, 3)
	n, _ = tee.Read(buf)
	fmt.Printf("%q %q\n", buf[:n], seen.String())
	io.Copy(io.Discard, tee)
	fmt.Printf("%q\n", seen.String())

	sr := io.NewSectionReader(strings.NewReader("0123456789"), 2, 5)
	all, _ = io.ReadAll(sr)
	fmt.Printf("%q %d\n", all, sr.Size())
	pos, err := sr.Seek(-2, io.SeekEnd)
	fmt.Println(pos, err)
	n, err = sr.Read(buf)
	fmt.Printf("%q %v\n", buf[:n], err)
	n, err = sr.ReadAt(buf, 3)
	fmt.Printf("%q %v\n", buf[:n], err)
	_, err = sr.Seek(0, 7)
	fmt.Println(err)

	pr, pw := io.Pipe()
	go func() {
		for i := 0; i < 3; i++ {
			fmt.Fprintf(pw, "line %d\n", i)
		}
		pw.Close()
	}()
	got, err := io.ReadAll(pr)
	fmt.Printf("%q %v\n", got, err)

	pr, pw = io.Pipe()
	go func() {
		pw.Write([]byte("partial"))
		pw.CloseWithError(errors.New("producer failed"))
	}()
	small := make([]byte, 4)
	for {
		n, err := pr.Read(small)
		fmt.Printf("%q %v\n", small[:n], err)
		if err != nil {
			break
		}
	}
	pr.Close()
	_, err = pw.Write([]byte("late"))
	fmt.Println(err)

	pr, pw = io.Pipe()
	pr.Close()
	_, err = pw.Write([]byte("x"))
	fmt.Println(err, err == io.ErrClosedPipe)

	var dst bytes.Buffer
	c, err := io.CopyN(&dst, strings.NewReader("abcdef"), 4)
	fmt.Println(c, err, dst.String())
	c, err = io.CopyN(&dst, strings.NewReader("ab"), 4)
	fmt.Println(c, err)
	rc := io.NopCloser(strings.NewReader("z"))
	fmt.Println(rc.Close())
}
