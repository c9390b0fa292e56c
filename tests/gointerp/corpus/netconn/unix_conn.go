// Unix domain sockets in a fresh directory (its path written as DIR).
package main

import (
	"errors"
	"fmt"
	"io"
	"net"
	"os"
	"path/filepath"
	"strings"
)

func main() {
	dir, err := os.MkdirTemp("", "unixconn")
	if err != nil {
		fmt.Println(err)
		return
	}
	defer os.Remove(dir)
	clean := func(v interface{}) string { return strings.ReplaceAll(fmt.Sprint(v), dir, "DIR") }
	path := filepath.Join(dir, "s.sock")
	ln, err := net.ListenUnix("unix", &net.UnixAddr{Name: path, Net: "unix"})
	if err != nil {
		fmt.Println(err)
		return
	}
	fmt.Println(clean(ln.Addr()), ln.Addr().Network())
	done := make(chan string)
	go func() {
		c, err := ln.AcceptUnix()
		if err != nil {
			done <- err.Error()
			return
		}
		b, err := io.ReadAll(c)
		c.Write([]byte("got " + string(b)))
		c.Close()
		done <- "ok"
	}()
	c, err := net.Dial("unix", path)
	if err != nil {
		fmt.Println(err)
		return
	}
	uc := c.(*net.UnixConn)
	fmt.Println(clean(c.RemoteAddr()), c.RemoteAddr().Network())
	uc.Write([]byte("hello"))
	fmt.Println(uc.CloseWrite())
	b, err := io.ReadAll(uc)
	fmt.Printf("%q %v %s\n", b, err, <-done)
	fmt.Println(c.Close(), ln.Close())
	_, err = os.Stat(path)
	fmt.Println(errors.Is(err, os.ErrNotExist))
	_, err = net.Dial("unix", path)
	fmt.Println(clean(err))
	_, err = net.DialUnix("unix", nil, nil)
	fmt.Println(err)
	a, err := net.ResolveUnixAddr("unixgram", "/x")
	fmt.Println(a, a.Network(), err)
	_, err = net.ResolveUnixAddr("tcp", "/x")
	fmt.Println(err)
}
