// The DNS library over the engine's sockets: a server of its own on
// loopback (UDP and TCP) answers the library's client, and messages are
// built, packed, unpacked and printed.
package main

import (
	"fmt"
	"net"
	"strings"
	"time"

	"varnetta/lib/dns"
)

func answer(w dns.ResponseWriter, r *dns.Msg) {
	m := new(dns.Msg)
	m.SetReply(r)
	q := r.Question[0]
	switch {
	case q.Qtype == dns.TypeA && q.Name == "host.example.":
		m.Answer = append(m.Answer, &dns.A{
			Hdr: dns.RR_Header{Name: q.Name, Rrtype: dns.TypeA, Class: dns.ClassINET, Ttl: 300},
			A:   net.ParseIP("192.0.2.17"),
		})
	case q.Qtype == dns.TypeTXT:
		t, _ := dns.NewRR(q.Name + ` 60 IN TXT "over ` + w.RemoteAddr().Network() + `"`)
		m.Answer = append(m.Answer, t)
	default:
		m.Rcode = dns.RcodeNameError
	}
	w.WriteMsg(m)
}

func serve(network string) (string, *dns.Server) {
	started := make(chan struct{})
	srv := &dns.Server{Net: network, Handler: dns.HandlerFunc(answer), NotifyStartedFunc: func() { close(started) }}
	if network == "udp" {
		pc, err := net.ListenPacket("udp", "127.0.0.1:0")
		if err != nil {
			panic(err)
		}
		srv.PacketConn = pc
	} else {
		l, err := net.Listen("tcp", "127.0.0.1:0")
		if err != nil {
			panic(err)
		}
		srv.Listener = l
	}
	go srv.ActivateAndServe()
	<-started
	if srv.PacketConn != nil {
		return srv.PacketConn.LocalAddr().String(), srv
	}
	return srv.Listener.Addr().String(), srv
}

func main() {
	for _, network := range []string{"udp", "tcp"} {
		addr, srv := serve(network)
		c := &dns.Client{Net: network, Timeout: 30 * time.Second}
		for _, q := range []struct {
			name  string
			qtype uint16
		}{
			{"host.example.", dns.TypeA},
			{"note.example.", dns.TypeTXT},
			{"missing.example.", dns.TypeA},
		} {
			m := new(dns.Msg)
			m.SetQuestion(q.name, q.qtype)
			r, _, err := c.Exchange(m, addr)
			if err != nil {
				fmt.Println(network, q.name, "error:", err)
				continue
			}
			fmt.Println(network, q.name, dns.RcodeToString[r.Rcode], r.Response, r.Id == m.Id, len(r.Answer))
			for _, rr := range r.Answer {
				fmt.Println("  ", rr)
			}
		}
		fmt.Println(srv.Shutdown())
	}

	// A message through its wire form and back.
	m := new(dns.Msg)
	m.SetQuestion(dns.Fqdn("example.org"), dns.TypeMX)
	m.Id = 4242
	m.RecursionDesired = true
	mx, err := dns.NewRR("example.org. 3600 IN MX 10 mail.example.org.")
	fmt.Println(err)
	m.Answer = append(m.Answer, mx)
	m.SetEdns0(4096, true)
	wire, err := m.Pack()
	fmt.Println(len(wire), err)
	back := new(dns.Msg)
	fmt.Println(back.Unpack(wire))
	fmt.Println(back.String())
	fmt.Println(back.IsEdns0().UDPSize(), back.IsEdns0().Do())

	// Names and records as text.
	for _, s := range []string{
		"www.example.com. 300 IN CNAME example.com.",
		"example.com. IN AAAA 2001:db8::1",
		"example.com. 86400 IN SOA ns.example.com. admin.example.com. 2024010101 7200 3600 1209600 300",
		"_sip._tcp.example.com. 60 IN SRV 10 60 5060 sip.example.com.",
		"example.com. IN BOGUS 1",
	} {
		rr, err := dns.NewRR(s)
		if err != nil {
			fmt.Println("error:", err)
			continue
		}
		fmt.Println(rr, dns.TypeToString[rr.Header().Rrtype])
	}
	fmt.Println(dns.IsFqdn("a.b"), dns.Fqdn("a.b"), dns.CountLabel("a.b.c."), dns.SplitDomainName("x.example.com."))
	fmt.Println(dns.IsDomainName("ok.example."))
	fmt.Println(dns.ReverseAddr("192.0.2.5"))
	fmt.Println(dns.CompareDomainName("www.example.com.", "mail.example.com."))
	_, err = dns.NewRR(strings.Repeat("a", 64) + ".example. IN A 1.2.3.4")
	fmt.Println(err)
}
