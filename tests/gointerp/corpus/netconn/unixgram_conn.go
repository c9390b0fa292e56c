// Datagram Unix sockets ("unixgram") in a fresh directory (its path
// written as DIR): a bound socket and a dialed one, the addresses of each
// datagram (none for an unnamed sender), deadlines, and the errors of
// misuse.
package main

import (
	"errors"
	"fmt"
	"net"
	"os"
	"path/filepath"
	"strings"
	"time"
)

func main() {
	dir, err := os.MkdirTemp("", "unixgram")
	if err != nil {
		fmt.Println(err)
		return
	}
	defer os.RemoveAll(dir)
	clean := func(v interface{}) string { return strings.ReplaceAll(fmt.Sprint(v), dir, "DIR") }
	srvPath := filepath.Join(dir, "srv")
	pc, err := net.ListenPacket("unixgram", srvPath)
	if err != nil {
		fmt.Println(err)
		return
	}
	fmt.Printf("%T %s %s\n", pc.LocalAddr(), pc.LocalAddr().Network(), clean(pc.LocalAddr()))
	srv := pc.(*net.UnixConn)

	// An unnamed sender: its datagrams come from no address.
	c, err := net.Dial("unixgram", srvPath)
	if err != nil {
		fmt.Println(err)
		return
	}
	fmt.Printf("%T %#v %s\n", c, c.LocalAddr(), clean(c.RemoteAddr()))
	for _, m := range []string{"hello", "", "third"} {
		n, err := c.Write([]byte(m))
		fmt.Println(n, err)
	}
	buf := make([]byte, 16)
	for i := 0; i < 3; i++ {
		n, addr, err := pc.ReadFrom(buf)
		fmt.Printf("%q %v %v\n", buf[:n], addr == nil, err)
	}

	// A named sender gets an answer back.
	cliPath := filepath.Join(dir, "cli")
	cl, err := net.ListenUnixgram("unixgram", &net.UnixAddr{Name: cliPath, Net: "unixgram"})
	if err != nil {
		fmt.Println(err)
		return
	}
	n, err := cl.WriteToUnix([]byte("ping"), &net.UnixAddr{Name: srvPath, Net: "unixgram"})
	fmt.Println(n, err)
	n, from, err := srv.ReadFromUnix(buf)
	fmt.Printf("%q %s %s %v\n", buf[:n], clean(from), from.Net, err)
	n, err = pc.WriteTo([]byte("pong"), from)
	fmt.Println(n, err)
	n, addr, err := cl.ReadFrom(buf)
	fmt.Printf("%q %T %s %v\n", buf[:n], addr, clean(addr), err)

	// A datagram larger than the buffer is cut.
	cl.WriteTo([]byte("0123456789"), pc.LocalAddr())
	small := make([]byte, 4)
	n, _, err = pc.ReadFrom(small)
	fmt.Printf("%q %v\n", small[:n], err)

	// Nothing to read: the deadline ends the wait.
	pc.SetReadDeadline(time.Now().Add(20 * time.Millisecond))
	_, _, err = pc.ReadFrom(buf)
	var ne net.Error
	fmt.Println(errors.As(err, &ne) && ne.Timeout(), errors.Is(err, os.ErrDeadlineExceeded), clean(err))

	// Misuse: a path taken, no socket at a path, WriteTo on a connected
	// socket, an address of another kind, none at all.
	_, err = net.ListenPacket("unixgram", srvPath)
	fmt.Println(clean(err))
	_, err = net.Dial("unixgram", filepath.Join(dir, "none"))
	fmt.Println(clean(err))
	_, err = c.(*net.UnixConn).WriteToUnix([]byte("x"), &net.UnixAddr{Name: srvPath, Net: "unixgram"})
	fmt.Println(clean(err))
	_, err = cl.WriteTo([]byte("x"), &net.UDPAddr{})
	fmt.Println(clean(err))
	_, err = cl.WriteToUnix([]byte("x"), &net.UnixAddr{Name: srvPath, Net: "unix"})
	fmt.Println(clean(err))
	_, err = cl.WriteToUnix([]byte("x"), nil)
	fmt.Println(clean(err))
	_, err = cl.WriteToUnix([]byte("x"), &net.UnixAddr{Name: filepath.Join(dir, "none"), Net: "unixgram"})
	fmt.Println(clean(err))
	_, err = net.DialUnix("unixgram", nil, nil)
	fmt.Println(err)
	_, err = net.ListenUnixgram("unix", nil)
	fmt.Println(err)

	// Closing leaves the socket's file in place (only a stream listener
	// removes its own).
	fmt.Println(pc.Close(), c.Close(), cl.Close())
	_, err = os.Stat(srvPath)
	fmt.Println(err == nil)
	err = pc.Close()
	fmt.Println(errors.Is(err, net.ErrClosed), clean(err))
	_, err = net.Dial("unixgram", cliPath)
	fmt.Println(clean(err))
	d, err := net.DialUnix("unixgram", &net.UnixAddr{Name: filepath.Join(dir, "from"), Net: "unixgram"}, &net.UnixAddr{Name: srvPath, Net: "unixgram"})
	fmt.Println(d, clean(err))
}
