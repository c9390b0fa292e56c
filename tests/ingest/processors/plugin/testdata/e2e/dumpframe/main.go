// Prints what gopacket with its layers decodes in the frame named on the
// command line (its first N bytes when a second argument N is given), as
// packetdecode.go attaches it: one "name=value" line per value, the dump
// last. Run by make_frame.sh under Go with Debian's
// packaged gopacket (GOPATH=/usr/share/gocode GO111MODULE=off).
package main

import (
	"fmt"
	"os"
	"strconv"
	"strings"

	"github.com/google/gopacket"
	_ "github.com/google/gopacket/layers"
)

func main() {
	data, err := os.ReadFile(os.Args[1])
	if err != nil {
		panic(err)
	}
	if len(os.Args) > 2 {
		n, _ := strconv.Atoi(os.Args[2])
		data = data[:n]
	}
	p := gopacket.NewPacket(data, gopacket.DecodersByLayerName["Ethernet"], gopacket.Default)
	var names []string
	for _, l := range p.Layers() {
		names = append(names, l.LayerType().String())
	}
	fmt.Printf("layers=%s\n", strings.Join(names, "/"))
	if el := p.ErrorLayer(); el != nil {
		fmt.Printf("decode_error=%s\n", el.Error())
		return
	}
	fmt.Printf("network=%s\n", p.NetworkLayer().NetworkFlow())
	fmt.Printf("transport=%s\n", p.TransportLayer().TransportFlow())
	fmt.Printf("payload=%d\n", len(p.ApplicationLayer().Payload()))
	fmt.Printf("dump=%s\n", p.Dump())
}
