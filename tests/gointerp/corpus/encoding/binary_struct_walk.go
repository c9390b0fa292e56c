package main

import (
	"bytes"
	"encoding/binary"
	"fmt"
)

// swapped is a byte order of the program's own: big-endian 16-bit words,
// little-endian 32- and 64-bit ones.
type swapped struct{}

func (swapped) Uint16(b []byte) uint16 { return binary.BigEndian.Uint16(b) }
func (swapped) Uint32(b []byte) uint32 { return binary.LittleEndian.Uint32(b) }
func (swapped) Uint64(b []byte) uint64 { return binary.LittleEndian.Uint64(b) }
func (swapped) PutUint16(b []byte, v uint16) {
	binary.BigEndian.PutUint16(b, v)
}
func (swapped) PutUint32(b []byte, v uint32) { binary.LittleEndian.PutUint32(b, v) }
func (swapped) PutUint64(b []byte, v uint64) { binary.LittleEndian.PutUint64(b, v) }
func (swapped) String() string               { return "swapped" }

// broken panics on 32-bit words.
type broken struct{ swapped }

func (broken) Uint32(b []byte) uint32      { panic("no 32-bit words") }
func (broken) PutUint32(b []byte, v uint32) { panic("no 32-bit words") }

type point struct {
	X, Y int16
	Tag  [3]int8
	_    uint16
	W    uint32
	C    complex128
}

type hidden struct {
	A uint8
	b uint16
}

type record struct {
	Kind  uint8
	Inner struct {
		On    bool
		Level int64
	}
	Pts [2]point
	F   float32
}

func tryRead(order binary.ByteOrder, data []byte, into any) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("panic:", r)
		}
	}()
	fmt.Println("read:", binary.Read(bytes.NewReader(data), order, into))
}

func main() {
	pts := []point{{X: 1, Y: -2, Tag: [3]int8{-1, 2, -3}, W: 0xa1b2c3d4, C: 1.5 - 2i}, {X: 300, Y: 7, W: 9}}
	for _, order := range []binary.ByteOrder{binary.LittleEndian, binary.BigEndian, swapped{}} {
		var buf bytes.Buffer
		fmt.Println(order, binary.Write(&buf, order, pts), buf.Len())
		fmt.Printf("% x\n", buf.Bytes())
		back := make([]point, 2)
		tryRead(order, buf.Bytes(), back)
		fmt.Printf("%+v\n", back)

		rec := record{Kind: 4, F: -0.25}
		rec.Inner.On = true
		rec.Inner.Level = -1 << 40
		rec.Pts[1] = pts[0]
		buf.Reset()
		fmt.Println(binary.Write(&buf, order, rec), buf.Len(), binary.Size(rec))
		var r2 record
		tryRead(order, buf.Bytes(), &r2)
		fmt.Println(r2 == rec, r2.Inner, r2.Pts[1].Tag, r2.F)
	}

	// Blank fields are written as zeros and skipped on reading.
	raw := bytes.Repeat([]byte{0xff}, binary.Size(point{}))
	var p point
	tryRead(binary.BigEndian, raw, &p)
	fmt.Printf("%+v\n", p)

	// An unexported field is written, but reading into it panics after the
	// fields before it are set.
	var buf bytes.Buffer
	fmt.Println(binary.Write(&buf, binary.LittleEndian, hidden{A: 1, b: 2}), buf.Bytes())
	var h hidden
	tryRead(binary.LittleEndian, []byte{5, 6, 7}, &h)
	fmt.Println(h.A, h.b)

	// A byte order that panics part way.
	tryRead(broken{}, make([]byte, binary.Size(pts)), make([]point, 2))
	func() {
		defer func() { fmt.Println("write panic:", recover()) }()
		binary.Write(&buf, broken{}, pts)
	}()

	// Too few bytes, and a nil pointer.
	tryRead(binary.LittleEndian, []byte{1, 2, 3}, &p)
	tryRead(binary.LittleEndian, raw, (*point)(nil))
	func() {
		defer func() { fmt.Println("write panic:", recover()) }()
		fmt.Println(binary.Write(&buf, binary.LittleEndian, (*point)(nil)))
	}()
}
