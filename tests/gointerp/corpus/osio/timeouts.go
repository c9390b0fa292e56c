package main

import (
	"errors"
	"fmt"
	"net"
	"os"
	"time"
)

func main() {
	ln, err := net.Listen("tcp", "127.0.0.1:0")
	if err != nil {
		panic(err)
	}
	defer ln.Close()
	c, err := net.Dial("tcp", ln.Addr().String())
	if err != nil {
		panic(err)
	}
	defer c.Close()
	c.SetReadDeadline(time.Now().Add(-time.Second))
	_, readErr := c.Read(make([]byte, 1))

	cases := []struct {
		name string
		err  error
	}{
		{"nil", nil},
		{"plain", errors.New("timeout")},
		{"deadline", os.ErrDeadlineExceeded},
		{"path", &os.PathError{Op: "read", Path: "f", Err: os.ErrDeadlineExceeded}},
		{"link", &os.LinkError{Op: "link", Old: "a", New: "b", Err: os.ErrDeadlineExceeded}},
		{"syscall", os.NewSyscallError("read", os.ErrDeadlineExceeded)},
		{"path of other", &os.PathError{Op: "open", Path: "f", Err: os.ErrNotExist}},
		{"wrapped twice", fmt.Errorf("w: %w", os.ErrDeadlineExceeded)},
		{"socket read", readErr},
	}
	for _, c := range cases {
		fmt.Println(c.name, os.IsTimeout(c.err))
	}
	fmt.Println(os.NewSyscallError("read", os.ErrDeadlineExceeded).(*os.SyscallError).Timeout(),
		(&os.SyscallError{Syscall: "x", Err: errors.New("y")}).Timeout())
}
