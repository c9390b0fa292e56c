package main

import (
	"bytes"
	"encoding/binary"
	"fmt"
	"math"
)

type header struct {
	Magic   [4]byte
	Version uint16
	Flags   int8
	_       [3]byte
	Count   int32
	Ratio   float32
	Scale   float64
	OK      bool
	Pt      [2]struct{ X, Y int16 }
	Z       complex64
}

type withInt struct {
	A int
}

func main() {
	h := header{Magic: [4]byte{'G', 'O', 'B', 'N'}, Version: 3, Flags: -2, Count: -100000, Ratio: 1.5, Scale: math.Pi, OK: true, Z: 1 + 2i}
	h.Pt[1].Y = -7
	for _, order := range []binary.ByteOrder{binary.LittleEndian, binary.BigEndian} {
		var buf bytes.Buffer
		err := binary.Write(&buf, order, &h)
		fmt.Println(order, err, buf.Len(), binary.Size(h))
		fmt.Printf("% x\n", buf.Bytes())
		var back header
		err = binary.Read(bytes.NewReader(buf.Bytes()), order, &back)
		fmt.Println(err, back == h, back.Magic, back.Version, back.Flags, back.Count, back.Ratio, back.Scale, back.OK, back.Pt, back.Z)
	}
	var buf bytes.Buffer
	binary.Write(&buf, binary.BigEndian, uint32(0xdeadbeef))
	binary.Write(&buf, binary.BigEndian, []int16{1, -1, 256})
	binary.Write(&buf, binary.LittleEndian, []byte("hi"))
	binary.Write(&buf, binary.LittleEndian, true)
	x := 2.5
	binary.Write(&buf, binary.LittleEndian, &x)
	binary.Write(&buf, binary.BigEndian, [3]uint8{7, 8, 9})
	fmt.Printf("% x\n", buf.Bytes())
	r := bytes.NewReader(buf.Bytes())
	var u uint32
	s := make([]int16, 3)
	b2 := make([]byte, 2)
	var ok bool
	var f float64
	var arr [3]uint8
	fmt.Println(binary.Read(r, binary.BigEndian, &u), binary.Read(r, binary.BigEndian, s), binary.Read(r, binary.LittleEndian, b2),
		binary.Read(r, binary.LittleEndian, &ok), binary.Read(r, binary.LittleEndian, &f), binary.Read(r, binary.BigEndian, &arr))
	fmt.Printf("%x %v %q %v %v %v\n", u, s, b2, ok, f, arr)
	var more int32
	fmt.Println(binary.Read(r, binary.LittleEndian, &more))
	fmt.Println(binary.Read(bytes.NewReader([]byte{1, 2}), binary.LittleEndian, &more))
	fmt.Println(binary.Write(&buf, binary.LittleEndian, 5))
	fmt.Println(binary.Write(&buf, binary.LittleEndian, withInt{1}))
	fmt.Println(binary.Write(&buf, binary.LittleEndian, "str"))
	var n int
	fmt.Println(binary.Read(r, binary.LittleEndian, &n))
	fmt.Println(binary.Read(r, binary.LittleEndian, more))
	fmt.Println(binary.Size(&h), binary.Size([]uint16{1, 2, 3}), binary.Size(3), binary.Size(int64(3)), binary.Size(withInt{}))
	var i8 int8 = -5
	var j8 int8
	buf.Reset()
	binary.Write(&buf, binary.LittleEndian, &i8)
	binary.Read(&buf, binary.LittleEndian, &j8)
	fmt.Println(j8)
}
