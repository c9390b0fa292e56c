// UDP over loopback: a listening socket and a connected one, addresses of
// each datagram, deadlines, and the errors of misuse (ports as PORT).
package main

import (
	"errors"
	"fmt"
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
	pc, err := net.ListenPacket("udp", "127.0.0.1:0")
	if err != nil {
		fmt.Println(err)
		return
	}
	note(pc.LocalAddr())
	fmt.Println(clean(pc.LocalAddr()), pc.LocalAddr().Network())
	srv := pc.(*net.UDPConn)

	raddr, err := net.ResolveUDPAddr("udp", pc.LocalAddr().String())
	fmt.Println(clean(raddr), err)
	c, err := net.DialUDP("udp", nil, raddr)
	if err != nil {
		fmt.Println(err)
		return
	}
	note(c.LocalAddr())
	fmt.Println(clean(c.RemoteAddr()), c.LocalAddr().(*net.UDPAddr).IP)
	for _, m := range []string{"one", "", "three"} {
		n, err := c.Write([]byte(m))
		fmt.Println(n, err)
	}
	buf := make([]byte, 64)
	for i := 0; i < 3; i++ {
		n, from, err := srv.ReadFromUDP(buf)
		fmt.Printf("%q %s %v\n", buf[:n], clean(from), err)
		n, err = srv.WriteToUDP([]byte(strings.ToUpper(string(buf[:n]))+"!"), from)
		fmt.Println(n, err)
	}
	for i := 0; i < 3; i++ {
		n, err := c.Read(buf)
		fmt.Printf("%q %v\n", buf[:n], err)
	}
	// A datagram larger than the buffer is cut.
	c.Write([]byte("0123456789"))
	small := make([]byte, 4)
	n, addr, err := pc.ReadFrom(small)
	fmt.Printf("%q %s %v\n", small[:n], clean(addr), err)

	// Nothing to read: the deadline ends the wait.
	pc.SetReadDeadline(time.Now().Add(20 * time.Millisecond))
	_, _, err = pc.ReadFrom(buf)
	var ne net.Error
	fmt.Println(errors.As(err, &ne) && ne.Timeout(), errors.Is(err, os.ErrDeadlineExceeded), clean(err))

	// WriteTo on a connected socket, and without an address.
	_, err = c.WriteToUDP([]byte("x"), raddr)
	fmt.Println(clean(err))
	_, err = srv.WriteToUDP([]byte("x"), nil)
	fmt.Println(clean(err))

	fmt.Println(c.Close(), pc.Close())
	err = pc.Close()
	fmt.Println(errors.Is(err, net.ErrClosed), clean(err))
	_, _, err = pc.ReadFrom(buf)
	fmt.Println(errors.Is(err, net.ErrClosed), clean(err))

	_, err = net.DialUDP("udp", nil, nil)
	fmt.Println(err)
	_, err = net.ListenPacket("unixgramx", "x")
	fmt.Println(err)
	_, err = net.ListenUDP("tcp", nil)
	fmt.Println(err)
}
