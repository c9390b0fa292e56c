package main

import (
	"bytes"
	"fmt"
	"io"
	"net"
)

func main() {
	for _, hp := range []string{"example.com:80", "[::1]:443", "127.0.0.1:8080", ":9000", "host", "[::1]", "a:b:c", "[fe80::1%eth0]:22", "[x]y:1", "]:1"} {
		h, p, err := net.SplitHostPort(hp)
		fmt.Printf("%q %q %v\n", h, p, err)
	}
	fmt.Println(net.JoinHostPort("::1", "80"), net.JoinHostPort("host", "http"))
	t := &net.TCPAddr{IP: net.ParseIP("10.0.0.1"), Port: 80}
	u := &net.UDPAddr{IP: net.ParseIP("fe80::1"), Port: 53, Zone: "eth0"}
	var none *net.TCPAddr
	fmt.Println(t, t.Network(), u, u.Network(), none, &net.TCPAddr{Port: 1}, &net.UDPAddr{})
	var addr net.Addr = t
	fmt.Println(addr.String())
	for _, c := range [][2]string{{"tcp", "127.0.0.1:80"}, {"tcp4", "[::1]:80"}, {"tcp6", "[::1]:80"}, {"", ":0"}, {"tcp", "1.2.3.4:70000"},
		{"tcp", "1.2.3.4:-1"}, {"udp", "1.2.3.4:53"}, {"tcp6", "1.2.3.4:1"}, {"tcp", "[fe80::2%en0]:8"}, {"ip", "1.2.3.4:5"}} {
		a, err := net.ResolveTCPAddr(c[0], c[1])
		fmt.Println(c, a, err)
	}
	for _, c := range [][2]string{{"udp", "8.8.8.8:53"}, {"udp4", "0.0.0.0:0"}, {"tcp", "1.1.1.1:1"}, {"udp", "nocolon"}} {
		a, err := net.ResolveUDPAddr(c[0], c[1])
		fmt.Println(c, a, err)
	}
	bufs := net.Buffers{[]byte("ab"), []byte(""), []byte("cde")}
	var out bytes.Buffer
	n, err := bufs.WriteTo(&out)
	fmt.Println(n, err, out.String(), len(bufs))
	bufs = net.Buffers{[]byte("hello"), []byte(" world")}
	p := make([]byte, 3)
	for {
		n, err := bufs.Read(p)
		fmt.Printf("%q %v %d\n", p[:n], err, len(bufs))
		if err == io.EOF {
			break
		}
	}
}
