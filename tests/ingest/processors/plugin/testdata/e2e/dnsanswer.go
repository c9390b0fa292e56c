// A plugin program that asks the DNS server of DNS-Server for the IPv4
// address of the name each entry holds and attaches the first answer as the
// enumerated value "addr" (an IP address). A name without an answer passes
// unchanged; a failed exchange is logged and the entry passes.
package main

import (
	"log"
	"strings"
	"time"

	"ostrelix"
	"varnetta/ingest/entry"
	"varnetta/lib/dns"
)

var (
	server string
	client = &dns.Client{Net: "udp", Timeout: 30 * time.Second}
)

func configure(cm ostrelix.ConfigMap, tg ostrelix.Tagger) error {
	var err error
	server, err = cm.GetString("DNS-Server")
	return err
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	for _, e := range ents {
		q := new(dns.Msg)
		q.SetQuestion(dns.Fqdn(strings.TrimSpace(string(e.Data))), dns.TypeA)
		in, _, err := client.Exchange(q, server)
		if err != nil {
			log.Printf("dnsanswer: %v", err)
			continue
		}
		for _, rr := range in.Answer {
			if a, ok := rr.(*dns.A); ok {
				if err := e.AddEnumeratedValueEx("addr", a.A); err != nil {
					return nil, err
				}
				break
			}
		}
	}
	return ents, nil
}

func main() {
	log.SetFlags(0)
	err := ostrelix.Execute("dnsanswer", configure, func() error { return nil }, func() error { return nil },
		process, func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
