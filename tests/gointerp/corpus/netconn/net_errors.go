// The network errors' texts and classes: dials and listens that fail,
// look-ups of names that cannot exist, and the error types themselves.
package main

import (
	"context"
	"errors"
	"fmt"
	"net"
	"os"
	"time"
)

func main() {
	for _, c := range [][2]string{
		{"tcp", "127.0.0.1:1"}, {"tcp", "localhost"}, {"foo", "x"}, {"tcp", "1.2.3.4:99999"},
		{"tcp", "[::1"}, {"udp", "a:b:c"},
	} {
		_, err := net.Dial(c[0], c[1])
		var oe *net.OpError
		fmt.Println(c, err, errors.As(err, &oe))
	}
	var de *net.DNSError
	_, err := net.Dial("tcp", ":")
	fmt.Println(err)

	ctx, cancel := context.WithCancel(context.Background())
	cancel()
	var d net.Dialer
	_, err = d.DialContext(ctx, "tcp", "127.0.0.1:1")
	fmt.Println(err)
	d = net.Dialer{Deadline: time.Now().Add(-time.Second)}
	_, err = d.Dial("tcp", "127.0.0.1:1")
	ne, ok := err.(net.Error)
	fmt.Println(err, ok && ne.Timeout())

	ln, _ := net.Listen("tcp", "127.0.0.1:0")
	_, err = net.Listen("tcp", ln.Addr().String())
	fmt.Println(err != nil, errors.As(err, new(*net.OpError)))
	ln.Close()
	_, err = net.Listen("udp", ":0")
	fmt.Println(err)
	_, err = net.Listen("tcp", "nocolon")
	fmt.Println(err)

	for _, s := range []string{"80", "http", "+8", "-1", "99999", "nosuchservice"} {
		p, err := net.LookupPort("tcp", s)
		fmt.Println(s, p, err != nil)
	}
	_, err = net.LookupPort("foo", "http")
	fmt.Println(err)
	addrs, err := net.LookupHost("127.0.0.1")
	fmt.Println(addrs, err)
	_, err = net.LookupHost("")
	fmt.Println(err)
	ips, err := net.LookupIP("::1")
	fmt.Println(ips, err)
	ipas, err := net.DefaultResolver.LookupIPAddr(context.Background(), "10.1.2.3")
	fmt.Println(ipas, err)
	_, err = net.DefaultResolver.LookupIP(context.Background(), "ip4", "::1")
	fmt.Println(err)
	_, err = net.LookupHost("")
	fmt.Println(errors.As(err, &de), de.IsNotFound, de.Temporary())
	a, err := net.ResolveIPAddr("ip4", "127.0.0.1")
	fmt.Println(a, a.Network(), err)
	_, err = net.ResolveIPAddr("tcp", "127.0.0.1")
	fmt.Println(err)

	errs := []error{
		&net.OpError{Op: "read", Net: "tcp", Source: &net.TCPAddr{IP: net.IPv4(1, 2, 3, 4), Port: 5}, Addr: &net.TCPAddr{IP: net.IPv4(5, 6, 7, 8), Port: 9}, Err: os.ErrDeadlineExceeded},
		&net.OpError{Op: "dial", Net: "tcp", Err: &net.DNSError{Err: "no such host", Name: "x", Server: "1.1.1.1:53"}},
		&net.OpError{Op: "write", Err: net.ErrClosed},
		&net.AddrError{Err: "bad", Addr: "a"},
		&net.AddrError{Err: "bad"},
		net.UnknownNetworkError("sctp"),
		net.InvalidAddrError("invalid"),
		&net.ParseError{Type: "IP address", Text: "x"},
		&net.DNSError{Err: "timeout", Name: "h", IsTimeout: true},
		net.ErrWriteToConnected,
	}
	for _, e := range errs {
		ne, _ := e.(net.Error)
		t := ne != nil && ne.Timeout()
		fmt.Printf("%v | %v\n", e, t)
	}
	var nilOp *net.OpError
	fmt.Println(nilOp.Error())
	fmt.Println(errors.Unwrap(errs[0]) == os.ErrDeadlineExceeded)
}
