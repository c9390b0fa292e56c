// Wildcard and unspecified addresses over loopback (ports as PORT): dials
// to "[::]" and to an empty host on each family's network, listeners on
// "0.0.0.0", "[::]" and an empty host for TCP and UDP (dual stack, as Go
// binds them), and the errors of a port taken on each.
package main

import (
	"fmt"
	"net"
	"strings"
)

var ports []string

func clean(v interface{}) string {
	s := fmt.Sprint(v)
	for _, p := range ports {
		s = strings.ReplaceAll(s, ":"+p, ":PORT")
	}
	return s
}

func dials() {
	ln, err := net.Listen("tcp4", "127.0.0.1:0")
	if err != nil {
		fmt.Println(err)
		return
	}
	_, port, _ := net.SplitHostPort(ln.Addr().String())
	ports = append(ports, port)
	go func() {
		for {
			c, err := ln.Accept()
			if err != nil {
				return
			}
			c.Write([]byte("hi"))
			c.Close()
		}
	}()
	for _, tc := range []struct{ net, addr string }{
		{"tcp4", "[::]:" + port},
		{"tcp4", ":" + port},
		{"tcp4", "0.0.0.0:" + port},
		{"tcp", ":" + port},
		{"tcp", "0.0.0.0:" + port},
		{"tcp", "[::]:" + port},
		{"tcp6", "[::]:" + port},
		{"tcp4", "[::1]:" + port},
	} {
		c, err := net.Dial(tc.net, tc.addr)
		if err != nil {
			fmt.Println(tc.net, clean(tc.addr), "error:", clean(err))
			continue
		}
		buf := make([]byte, 2)
		n, _ := c.Read(buf)
		fmt.Println(tc.net, clean(tc.addr), string(buf[:n]), clean(c.RemoteAddr()), c.RemoteAddr().(*net.TCPAddr).IP.To4() != nil)
		c.Close()
	}
	for _, tc := range []struct{ net, addr string }{
		{"udp", "0.0.0.0:0"},
		{"udp4", "0.0.0.0:0"},
		{"udp4", ":0"},
		{"udp", ":0"},
		{"udp", "[::]:0"},
		{"udp6", "[::]:0"},
	} {
		pc, err := net.ListenPacket(tc.net, tc.addr)
		if err != nil {
			fmt.Println(tc.net, tc.addr, "error:", err)
			continue
		}
		a := pc.LocalAddr().(*net.UDPAddr)
		ports = append(ports, fmt.Sprint(a.Port))
		to := fmt.Sprintf("127.0.0.1:%d", a.Port)
		if tc.net == "udp6" {
			to = fmt.Sprintf("[::1]:%d", a.Port)
		}
		c, err := net.Dial("udp", to)
		if err != nil {
			fmt.Println(err)
			continue
		}
		ports = append(ports, fmt.Sprint(c.LocalAddr().(*net.UDPAddr).Port))
		c.Write([]byte("ping"))
		buf := make([]byte, 8)
		n, from, err := pc.ReadFrom(buf)
		fmt.Println(tc.net, tc.addr, clean(pc.LocalAddr()), string(buf[:n]), clean(from), err)
		_, err = pc.WriteTo([]byte("pong"), from)
		n, err = c.Read(buf)
		fmt.Println(string(buf[:n]), err)
		c.Close()
		pc.Close()
	}
}

func listens() {
	for _, tc := range []struct{ net, addr string }{
		{"tcp", "0.0.0.0:0"},
		{"tcp", ":0"},
		{"tcp", "[::]:0"},
		{"tcp4", ":0"},
		{"tcp6", "[::]:0"},
		{"tcp6", ":0"},
	} {
		ln, err := net.Listen(tc.net, tc.addr)
		if err != nil {
			fmt.Println(err)
			continue
		}
		_, port, _ := net.SplitHostPort(ln.Addr().String())
		c, err := net.Dial("tcp", "127.0.0.1:"+port)
		if err == nil {
			c.Close()
		}
		fmt.Println("listen", tc.net, tc.addr, strings.ReplaceAll(ln.Addr().String(), port, "PORT"), err == nil)
		ln.Close()
	}
}

func taken() {
	for _, n := range []string{"tcp", "udp"} {
		for _, host := range []string{"0.0.0.0", "[::]", ""} {
			var port string
			var closer interface{ Close() error }
			if n == "tcp" {
				ln, err := net.Listen(n, host+":0")
				if err != nil {
					fmt.Println(err)
					continue
				}
				_, port, _ = net.SplitHostPort(ln.Addr().String())
				closer = ln
				_, err = net.Listen(n, host+":"+port)
				fmt.Println(strings.ReplaceAll(fmt.Sprint(err), port, "PORT"))
			} else {
				pc, err := net.ListenPacket(n, host+":0")
				if err != nil {
					fmt.Println(err)
					continue
				}
				_, port, _ = net.SplitHostPort(pc.LocalAddr().String())
				closer = pc
				_, err = net.ListenPacket(n, host+":"+port)
				fmt.Println(strings.ReplaceAll(fmt.Sprint(err), port, "PORT"))
			}
			closer.Close()
		}
	}
}

func main() {
	listens()
	taken()
	dials()
}
