package main

import (
	"fmt"
	"net"

	"varnetta/ingest/entry"
)

func main() {
	e := &entry.Entry{TS: entry.UnixTime(1700000000, 5), SRC: net.ParseIP("192.0.2.7"), Data: []byte("x")}
	fmt.Println(e.TS.Sec, e.TS.Nsec, e.SRC.String(), e.SRC.To4() != nil)
	f := *e
	f.SRC = net.ParseIP("2001:db8::1")
	fmt.Println(e.SRC, f.SRC, f.TS == e.TS)
	var none entry.Entry
	fmt.Println(none.SRC == nil, none.Data == nil, none.Tag, none.TS.Sec)
}
