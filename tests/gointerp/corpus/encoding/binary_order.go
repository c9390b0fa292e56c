package main

import (
	"encoding/binary"
	"fmt"
	"math"
)

func main() {
	b := []byte{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}
	fmt.Printf("%#x %#x\n", binary.BigEndian.Uint16(b), binary.LittleEndian.Uint16(b))
	fmt.Printf("%#x %#x\n", binary.BigEndian.Uint32(b), binary.LittleEndian.Uint32(b))
	fmt.Printf("%#x %#x\n", binary.BigEndian.Uint64(b), binary.LittleEndian.Uint64(b))
	out := make([]byte, 8)
	binary.BigEndian.PutUint64(out, 0xdeadbeefcafebabe)
	fmt.Printf("% x\n", out)
	binary.LittleEndian.PutUint32(out, 0x11223344)
	binary.LittleEndian.PutUint16(out[4:], 0xaabb)
	fmt.Printf("% x\n", out)
	fmt.Println(binary.BigEndian, binary.LittleEndian)
	fmt.Printf("% x\n", binary.BigEndian.AppendUint32([]byte{9}, 7))
	var order binary.ByteOrder = binary.LittleEndian
	fmt.Println(order.Uint16([]byte{0xff, 0x7f}))

	for _, v := range []uint64{0, 1, 127, 128, 300, 16384, math.MaxUint32, math.MaxUint64} {
		buf := make([]byte, binary.MaxVarintLen64)
		n := binary.PutUvarint(buf, v)
		got, m := binary.Uvarint(buf[:n])
		fmt.Printf("u %d -> % x -> %d %d\n", v, buf[:n], got, m)
	}
	for _, v := range []int64{0, -1, 1, -64, 64, math.MinInt64, math.MaxInt64} {
		buf := binary.AppendVarint(nil, v)
		got, m := binary.Varint(buf)
		fmt.Printf("s %d -> % x -> %d %d\n", v, buf, got, m)
	}
	fmt.Printf("% x\n", binary.AppendUvarint([]byte{1}, 1000))
	// Truncated and overflowing input.
	fmt.Println(binary.Uvarint([]byte{0x80, 0x80}))
	fmt.Println(binary.Uvarint(nil))
	fmt.Println(binary.Uvarint([]byte{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x02}))
	fmt.Println(binary.Varint([]byte{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}))
	defer func() { fmt.Println("recovered:", recover()) }()
	binary.BigEndian.Uint32(b[:3])
}
