// The packet library's core: a layer type of the program's own, decoded
// from captured bytes into packets (eagerly and lazily), its flows and
// endpoints, a packet source, serializing layers back, and the errors of
// truncated data.
package main

import (
	"encoding/binary"
	"errors"
	"fmt"
	"io"
	"time"

	"varnetta/lib/packet"
)

// Tag is a small header: a 2-byte source, a 2-byte destination and a
// 2-byte length of the payload that follows.
type Tag struct {
	contents, payload []byte
	Src, Dst          uint16
	Length            uint16
}

func (t *Tag) LayerContents() []byte { return t.contents }
func (t *Tag) LayerPayload() []byte  { return t.payload }

var LayerTypeTag = gopacket.RegisterLayerType(4242, gopacket.LayerTypeMetadata{
	Name: "Tag", Decoder: gopacket.DecodeFunc(decodeTag)})

var EndpointTag = gopacket.RegisterEndpointType(4242, gopacket.EndpointTypeMetadata{
	Name: "Tag", Formatter: func(b []byte) string { return fmt.Sprintf("tag-%d", binary.BigEndian.Uint16(b)) }})

func (t *Tag) LayerType() gopacket.LayerType { return LayerTypeTag }

func (t *Tag) LinkFlow() gopacket.Flow {
	var s, d [2]byte
	binary.BigEndian.PutUint16(s[:], t.Src)
	binary.BigEndian.PutUint16(d[:], t.Dst)
	return gopacket.NewFlow(EndpointTag, s[:], d[:])
}

func (t *Tag) SerializeTo(b gopacket.SerializeBuffer, opts gopacket.SerializeOptions) error {
	h, err := b.PrependBytes(6)
	if err != nil {
		return err
	}
	if opts.FixLengths {
		t.Length = uint16(len(b.Bytes()) - 6)
	}
	binary.BigEndian.PutUint16(h[0:], t.Src)
	binary.BigEndian.PutUint16(h[2:], t.Dst)
	binary.BigEndian.PutUint16(h[4:], t.Length)
	return nil
}

func decodeTag(data []byte, p gopacket.PacketBuilder) error {
	if len(data) < 6 {
		p.SetTruncated()
		return errors.New("tag header too short")
	}
	t := &Tag{Src: binary.BigEndian.Uint16(data), Dst: binary.BigEndian.Uint16(data[2:]), Length: binary.BigEndian.Uint16(data[4:])}
	end := 6 + int(t.Length)
	if end > len(data) {
		p.SetTruncated()
		end = len(data)
	}
	t.contents, t.payload = data[:6], data[6:end]
	p.AddLayer(t)
	p.SetLinkLayer(t)
	return p.NextDecoder(gopacket.LayerTypePayload)
}

type frames struct{ data [][]byte }

func (f *frames) ReadPacketData() ([]byte, gopacket.CaptureInfo, error) {
	if len(f.data) == 0 {
		return nil, gopacket.CaptureInfo{}, io.EOF
	}
	d := f.data[0]
	f.data = f.data[1:]
	ci := gopacket.CaptureInfo{Timestamp: time.Unix(1700000000, 0).UTC(), CaptureLength: len(d), Length: len(d)}
	return d, ci, nil
}

func main() {
	fmt.Println(LayerTypeTag, gopacket.LayerTypePayload, gopacket.LayerTypeZero, EndpointTag)

	// Serialize a tag around a payload.
	buf := gopacket.NewSerializeBuffer()
	err := gopacket.SerializeLayers(buf, gopacket.SerializeOptions{FixLengths: true},
		&Tag{Src: 7, Dst: 9}, gopacket.Payload("hello, packet"))
	fmt.Printf("% x %v\n", buf.Bytes(), err)
	raw := append([]byte(nil), buf.Bytes()...)

	for _, opts := range []gopacket.DecodeOptions{gopacket.Default, gopacket.Lazy, gopacket.NoCopy} {
		p := gopacket.NewPacket(raw, LayerTypeTag, opts)
		for _, l := range p.Layers() {
			fmt.Printf("%v %q %q\n", l.LayerType(), l.LayerContents(), l.LayerPayload())
		}
		t, _ := p.Layer(LayerTypeTag).(*Tag)
		fmt.Println(t.Src, t.Dst, t.Length, p.LinkLayer() != nil, p.NetworkLayer() == nil, p.ErrorLayer() == nil)
		fl := p.LinkLayer().LinkFlow()
		src, dst := fl.Endpoints()
		fmt.Println(fl, fl.Reverse(), src, dst, src.LessThan(dst), fl.EndpointType())
		fmt.Printf("%s\n", p.ApplicationLayer().Payload())
	}

	// A truncated frame: the decoder's error becomes an error layer.
	bad := gopacket.NewPacket([]byte{0, 1, 0}, LayerTypeTag, gopacket.Default)
	fmt.Println(bad.ErrorLayer() != nil, bad.ErrorLayer().Error(), len(bad.Layers()))
	short := gopacket.NewPacket([]byte{0, 1, 0, 2, 0, 9, 'a', 'b'}, LayerTypeTag, gopacket.Default)
	fmt.Println(short.Metadata().Truncated, string(short.ApplicationLayer().Payload()))

	// Packets from a source, with their capture information.
	src := gopacket.NewPacketSource(&frames{data: [][]byte{raw, {0, 3, 0, 4, 0, 1, 'z'}}}, LayerTypeTag)
	for p := range src.Packets() {
		m := p.Metadata()
		fmt.Println(m.Timestamp, m.CaptureLength, m.Length, p.LinkLayer().LinkFlow())
	}

	// Flows as map keys, endpoints from raw bytes.
	seen := map[gopacket.Flow]int{}
	for _, pair := range [][2]uint16{{1, 2}, {1, 2}, {2, 1}} {
		t := &Tag{Src: pair[0], Dst: pair[1]}
		seen[t.LinkFlow()]++
	}
	fmt.Println(len(seen), seen[(&Tag{Src: 1, Dst: 2}).LinkFlow()])
	e := gopacket.NewEndpoint(EndpointTag, []byte{0, 5})
	fmt.Println(e, e.Raw(), e.FastHash() == gopacket.NewEndpoint(EndpointTag, []byte{0, 5}).FastHash())
	fmt.Println(gopacket.LayerType(9999), gopacket.EndpointType(9999))
	fmt.Printf("%s", gopacket.LayerDump(gopacket.Payload("dump")))
	whole := gopacket.NewPacket(raw, LayerTypeTag, gopacket.Default)
	fmt.Println(gopacket.LayerString(whole.Layer(LayerTypeTag)))
	fmt.Print(whole.Dump())
	fmt.Println(whole)
}
