// A dialer bound to a local address: the connection comes from it, and the
// errors name it as the source.
package main

import (
	"fmt"
	"net"
	"strings"
	"time"
)

func main() {
	ln, _ := net.Listen("tcp", "127.0.0.1:0")
	go func() {
		c, err := ln.Accept()
		if err == nil {
			c.Write([]byte("x"))
			c.Close()
		}
	}()
	d := net.Dialer{LocalAddr: &net.TCPAddr{IP: net.ParseIP("127.0.0.1")}, Timeout: 5 * time.Second}
	c, err := d.Dial("tcp", ln.Addr().String())
	fmt.Println(err, c.LocalAddr().(*net.TCPAddr).IP, c.LocalAddr().(*net.TCPAddr).Port != 0)
	b := make([]byte, 1)
	n, err := c.Read(b)
	fmt.Println(n, err)
	c.Close()
	ln.Close()
	d = net.Dialer{LocalAddr: &net.TCPAddr{IP: net.ParseIP("127.0.0.1")}}
	_, err = d.Dial("tcp", "127.0.0.1:1")
	fmt.Println(strings.Replace(err.Error(), err.(*net.OpError).Source.String(), "SRC", 1))
	d = net.Dialer{LocalAddr: &net.UDPAddr{IP: net.ParseIP("127.0.0.1")}}
	_, err = d.Dial("tcp", "127.0.0.1:1")
	fmt.Println(err)
	_, err = net.DialTCP("tcp", &net.TCPAddr{IP: net.ParseIP("127.0.0.1")}, &net.TCPAddr{IP: net.ParseIP("127.0.0.1"), Port: 1})
	fmt.Println(err)
}
