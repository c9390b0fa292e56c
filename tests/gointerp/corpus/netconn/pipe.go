// net.Pipe: synchronous writes taken in pieces, deadlines, closes from
// either end, and a textproto conversation over it.
package main

import (
	"errors"
	"fmt"
	"io"
	"net"
	"net/textproto"
	"os"
	"time"
)

func main() {
	a, b := net.Pipe()
	fmt.Println(a.LocalAddr(), a.RemoteAddr().Network())
	done := make(chan int)
	go func() {
		n, err := a.Write([]byte("hello, pipe"))
		fmt.Println("wrote", n, err)
		done <- n
	}()
	buf := make([]byte, 4)
	var got []byte
	for len(got) < 11 {
		n, err := b.Read(buf)
		got = append(got, buf[:n]...)
		if err != nil {
			fmt.Println(err)
			break
		}
	}
	<-done
	fmt.Printf("%q\n", got)

	b.SetReadDeadline(time.Now().Add(10 * time.Millisecond))
	_, err := b.Read(buf)
	fmt.Println(err, errors.Is(err, os.ErrDeadlineExceeded), err.(net.Error).Timeout())
	b.SetReadDeadline(time.Time{})
	a.SetWriteDeadline(time.Now().Add(-time.Second))
	_, err = a.Write([]byte("x"))
	fmt.Println(err)
	a.SetWriteDeadline(time.Time{})

	go func() {
		time.Sleep(10 * time.Millisecond)
		a.Close()
	}()
	_, err = b.Read(buf)
	fmt.Println(err == io.EOF)
	_, err = a.Read(buf)
	fmt.Println(err)
	_, err = b.Write([]byte("y"))
	fmt.Println(err)
	fmt.Println(a.Close(), a.SetDeadline(time.Now()))

	c1, c2 := net.Pipe()
	go func() {
		t := textproto.NewConn(c2)
		line, _ := t.ReadLine()
		t.PrintfLine("250 got %s", line)
		t.Close()
	}()
	t := textproto.NewConn(c1)
	t.PrintfLine("HELO %s", "there")
	code, msg, err := t.ReadCodeLine(250)
	fmt.Println(code, msg, err)
	_, _, err = t.ReadCodeLine(250)
	fmt.Println(err)
	t.Close()
}
