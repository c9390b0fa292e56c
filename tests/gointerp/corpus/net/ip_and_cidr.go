package main

import (
	"errors"
	"fmt"
	"net"
)

func main() {
	for _, s := range []string{"192.0.2.7", "::1", "2001:db8::1", "::ffff:10.1.2.3", "fe80::1:2", "0.0.0.0", "255.255.255.255",
		"224.0.0.251", "ff02::1", "172.16.5.4", "172.32.0.1", "fd00::1", "169.254.1.1", "01.2.3.4", "1.2.3", "", "1:2:3:4:5:6:7:8:9", "fe80::1%eth0"} {
		ip := net.ParseIP(s)
		if ip == nil {
			fmt.Printf("%q: invalid\n", s)
			continue
		}
		fmt.Printf("%q: %v len=%d v4=%v loop=%v priv=%v mcast=%v llu=%v llm=%v global=%v unspec=%v mask=%v\n", s, ip, len(ip),
			ip.To4() != nil, ip.IsLoopback(), ip.IsPrivate(), ip.IsMulticast(), ip.IsLinkLocalUnicast(),
			ip.IsLinkLocalMulticast(), ip.IsGlobalUnicast(), ip.IsUnspecified(), ip.DefaultMask())
	}

	a := net.IPv4(10, 0, 0, 1)
	fmt.Println(a, len(a), a.Equal(a.To4()), a.To4().Equal(a), a.Equal(net.ParseIP("::a00:1")), net.IP{1, 2, 3}, net.IP(nil))
	fmt.Println(a.To16().To4(), net.ParseIP("::1").To4() == nil, net.IP{1, 2}.To16() == nil)

	for _, s := range []string{"10.1.2.3/8", "192.168.0.0/16", "2001:db8::1/32", "::ffff:10.0.0.1/104", "10.0.0.0/33", "10.0.0.0", "x/8", "10.0.0.1/08"} {
		ip, n, err := net.ParseCIDR(s)
		if err != nil {
			var pe *net.ParseError
			fmt.Println(err, errors.As(err, &pe), pe.Type)
			continue
		}
		ones, bits := n.Mask.Size()
		fmt.Println(ip, len(ip), n, len(n.IP), n.Mask, ones, bits, n.Network(),
			n.Contains(ip), n.Contains(net.ParseIP("10.200.0.1")), n.Contains(net.ParseIP("192.168.255.255")), n.Contains(net.ParseIP("2001:db8:ffff::")))
	}

	m := net.CIDRMask(20, 32)
	fmt.Println(m, net.CIDRMask(64, 128), net.CIDRMask(33, 32) == nil, net.CIDRMask(8, 24) == nil, net.IPv4Mask(255, 0, 255, 0))
	odd := &net.IPNet{IP: net.IP{10, 0, 0, 0}, Mask: net.IPv4Mask(255, 0, 255, 0)}
	o, b := odd.Mask.Size()
	fmt.Println(odd, o, b, odd.Contains(net.IP{10, 9, 0, 9}), odd.Contains(net.IP{10, 0, 1, 0}))
	fmt.Println(net.ParseIP("192.168.77.9").Mask(m), net.ParseIP("2001:db8::ff").Mask(net.CIDRMask(64, 128)), net.IP{1, 2, 3, 4}.Mask(net.CIDRMask(8, 128)))
	var nilNet *net.IPNet
	fmt.Println(nilNet.String(), (&net.IPNet{IP: net.IP{1, 2, 3}, Mask: m}).String())

	txt, err := net.ParseIP("2001:db8::2").MarshalText()
	fmt.Println(string(txt), err)
	_, err = net.IP{1, 2, 3}.MarshalText()
	fmt.Println(err)
	var back net.IP
	fmt.Println(back.UnmarshalText([]byte("10.9.8.7")), back, back.UnmarshalText([]byte("nope")))

	for _, s := range []string{"00:1a:2B:3c:4d:5e", "00-1a-2b-3c-4d-5e", "001a.2b3c.4d5e", "00:00:5e:00:53:01:02:03", "00:1a:2b:3c:4d", "zz:1a:2b:3c:4d:5e", "001a.2b3c.4d5"} {
		hw, err := net.ParseMAC(s)
		fmt.Println(hw, len(hw), err)
	}
	fmt.Println(net.HardwareAddr{}, net.HardwareAddr{0xde, 0xad})
}
