// A plugin program that decodes the Ethernet frame each entry carries and
// attaches what it holds as enumerated values: "layers" (the decoded layers'
// names), "network" and "transport" (the flows, "src->dst"). A frame that
// does not decode whole passes with the error as "decode_error".
package main

import (
	"strings"

	"ostrelix"
	"varnetta/ingest/entry"
	"varnetta/lib/packet"
)

var ethernet gopacket.Decoder

func configure(cm ostrelix.ConfigMap, tg ostrelix.Tagger) error {
	ethernet = gopacket.DecodersByLayerName["Ethernet"]
	return nil
}

func process(ents []*entry.Entry) ([]*entry.Entry, error) {
	for _, e := range ents {
		p := gopacket.NewPacket(e.Data, ethernet, gopacket.Default)
		var names []string
		for _, l := range p.Layers() {
			names = append(names, l.LayerType().String())
		}
		e.AddEnumeratedValueEx("layers", strings.Join(names, "/"))
		if el := p.ErrorLayer(); el != nil {
			e.AddEnumeratedValueEx("decode_error", el.Error().Error())
			continue
		}
		if nl := p.NetworkLayer(); nl != nil {
			e.AddEnumeratedValueEx("network", nl.NetworkFlow().String())
		}
		if tl := p.TransportLayer(); tl != nil {
			e.AddEnumeratedValueEx("transport", tl.TransportFlow().String())
		}
		if app := p.ApplicationLayer(); app != nil {
			e.AddEnumeratedValueEx("payload", len(app.Payload()))
		}
		e.AddEnumeratedValueEx("dump", p.Dump())
	}
	return ents, nil
}

func main() {
	err := ostrelix.Execute("packetdecode", configure, func() error { return nil }, func() error { return nil },
		process, func() []*entry.Entry { return nil })
	if err != nil {
		panic(err)
	}
}
