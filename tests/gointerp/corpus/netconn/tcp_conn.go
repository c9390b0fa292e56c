// TCP over loopback: echo, half-close, deadlines, closed connections and
// listeners, and the texts of their errors (ports written as PORT).
package main

import (
	"bufio"
	"errors"
	"fmt"
	"io"
	"net"
	"os"
	"strings"
	"time"
)

var ports []string

func clean(v interface{}) string {
	s := fmt.Sprint(v)
	for _, p := range ports {
		s = strings.ReplaceAll(s, ":"+p, ":PORT")
	}
	return s
}

func note(a net.Addr) {
	_, p, _ := net.SplitHostPort(a.String())
	ports = append(ports, p)
}

func main() {
	ln, err := net.Listen("tcp", "127.0.0.1:0")
	if err != nil {
		fmt.Println("listen:", err)
		return
	}
	note(ln.Addr())
	fmt.Println(clean(ln.Addr()), ln.Addr().Network())
	if _, ok := ln.(*net.TCPListener); !ok {
		fmt.Println("not a TCPListener")
	}

	served := make(chan string)
	go func() {
		for {
			c, err := ln.Accept()
			if err != nil {
				served <- clean(err)
				return
			}
			r := bufio.NewReader(c)
			var lines []string
			for {
				line, err := r.ReadString('\n')
				if line != "" {
					lines = append(lines, strings.TrimSpace(line))
					fmt.Fprintf(c, "echo %s\n", strings.TrimSpace(line))
				}
				if err != nil {
					lines = append(lines, fmt.Sprint(err))
					break
				}
			}
			c.Close()
			served <- strings.Join(lines, ",")
		}
	}()

	c, err := net.Dial("tcp", ln.Addr().String())
	if err != nil {
		fmt.Println("dial:", err)
		return
	}
	note(c.LocalAddr())
	tc := c.(*net.TCPConn)
	fmt.Println(clean(c.RemoteAddr()), c.RemoteAddr().Network(), c.LocalAddr().(*net.TCPAddr).IP)
	fmt.Println(tc.SetNoDelay(true), tc.SetKeepAlive(true), tc.SetKeepAlivePeriod(time.Minute), tc.SetLinger(-1))
	fmt.Println(tc.SetReadBuffer(1<<16), tc.SetWriteBuffer(1<<16))
	fmt.Fprintf(c, "one\ntwo\n")
	r := bufio.NewReader(c)
	for i := 0; i < 2; i++ {
		line, err := r.ReadString('\n')
		fmt.Printf("%q %v\n", line, err)
	}
	// Nothing more comes until we ask: a read deadline ends the wait.
	c.SetReadDeadline(time.Now().Add(30 * time.Millisecond))
	_, err = r.ReadByte()
	var ne net.Error
	fmt.Println(errors.As(err, &ne) && ne.Timeout(), errors.Is(err, os.ErrDeadlineExceeded), clean(err))
	c.SetReadDeadline(time.Time{})
	// Half-close: the server sees EOF, answers and closes.
	fmt.Println(tc.CloseWrite())
	rest, err := io.ReadAll(r)
	fmt.Printf("%q %v\n", rest, err)
	fmt.Println(<-served)
	_, err = c.Write([]byte("late"))
	fmt.Println(err != nil)

	fmt.Println(c.Close())
	err = c.Close()
	var oe *net.OpError
	fmt.Println(errors.As(err, &oe), oe.Op, oe.Net, errors.Is(err, net.ErrClosed), clean(err))
	_, err = c.Read(make([]byte, 1))
	fmt.Println(clean(err))
	_, err = c.Write([]byte("x"))
	fmt.Println(clean(err))
	fmt.Println(clean(c.SetDeadline(time.Now())))

	// A listener's deadline, then its close.
	tl := ln.(*net.TCPListener)
	ln2, _ := net.ListenTCP("tcp", &net.TCPAddr{IP: net.IPv4(127, 0, 0, 1)})
	note(ln2.Addr())
	ln2.SetDeadline(time.Now().Add(20 * time.Millisecond))
	_, err = ln2.AcceptTCP()
	fmt.Println(errors.Is(err, os.ErrDeadlineExceeded), clean(err))
	fmt.Println(ln2.Close())
	fmt.Println(clean(ln2.Close()))
	fmt.Println(tl.Close())
	fmt.Println(<-served)

	// Writes in pieces and net.Buffers.
	ln3, _ := net.Listen("tcp", "127.0.0.1:0")
	got := make(chan string)
	go func() {
		c, err := ln3.Accept()
		if err != nil {
			got <- err.Error()
			return
		}
		b, err := io.ReadAll(c)
		got <- fmt.Sprintf("%d bytes %q... %v", len(b), b[:12], err)
		c.Close()
	}()
	c3, _ := net.DialTimeout("tcp", ln3.Addr().String(), 5*time.Second)
	bufs := net.Buffers{[]byte("hello, "), []byte("world\n"), []byte(strings.Repeat("z", 1<<20))}
	n, err := bufs.WriteTo(c3)
	fmt.Println(n, err, len(bufs))
	c3.Close()
	fmt.Println(<-got)
	ln3.Close()
}
