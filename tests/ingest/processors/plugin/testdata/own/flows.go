// A plugin program that turns each IPFIX message carried in an entry into
// one entry per flow record: "source>destination/protocol".
package main

import (
	"fmt"
	"net"

	"ostrelix"
	"varnetta/ingest/entry"
	"varnetta/ipfix"
)

var walker *ipfix.Walker

func configure(cm ostrelix.ConfigMap, tg ostrelix.Tagger) error {
	var f ipfix.Filter
	for _, id := range []uint16{4, 8, 12, 27, 28} {
		f.Set(0, id)
	}
	var err error
	walker, err = ipfix.NewWalker(&f, 0, 0)
	return err
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	var out []*entry.Entry
	for _, e := range ents {
		var src, dst net.IP
		var proto uint8
		err := walker.WalkBuffer(e.Data, func(r *ipfix.Record, eid uint32, fid uint16, v []byte) error {
			if r.EndOfRecord {
				line := fmt.Sprintf("%s>%s/%d", src, dst, proto)
				out = append(out, &entry.Entry{TS: e.TS, SRC: e.SRC, Tag: e.Tag, Data: []byte(line)})
				return nil
			}
			switch fid {
			case 8, 27:
				src = net.IP(append([]byte(nil), v...))
			case 12, 28:
				dst = net.IP(append([]byte(nil), v...))
			case 4:
				proto = v[0]
			}
			return nil
		})
		if err != nil {
			return nil, err
		}
	}
	return out, nil
}

func main() {
	err := ostrelix.Execute("flows", configure, func() error { return nil }, func() error { return nil }, process,
		func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
