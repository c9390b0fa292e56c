// compress/flate at every level over inputs whose matches end at every
// offset within and past an eight-byte word: the compressed bytes (their
// length and CRC-32) and the round trip.
package main

import (
	"bytes"
	"compress/flate"
	"fmt"
	"hash/crc32"
	"io"
	"strings"
)

func inputs() [][]byte {
	words := []string{"error", "info", "host", "ingest", "time=", "status", "ok", "12345", "\n"}
	var text []byte
	x := uint32(7)
	for len(text) < 40000 {
		x = x*1664525 + 1013904223
		text = append(text, words[(x>>28)%uint32(len(words))]...)
		text = append(text, ' ')
	}
	// A run repeated with one byte changed at each offset 0..20 of it.
	base := []byte("abcdefghijklmnopqrstuvwxyz0123456789")
	var near []byte
	for i := 0; i <= 20; i++ {
		near = append(near, base...)
		c := append([]byte(nil), base...)
		c[i] = '#'
		near = append(near, c...)
	}
	noise := make([]byte, 5000)
	for i := range noise {
		x = x*1664525 + 1013904223
		noise[i] = byte(x >> 24)
	}
	return [][]byte{nil, []byte("a"), text, near, noise, []byte(strings.Repeat("z", 3000))}
}

func main() {
	for n, in := range inputs() {
		for level := flate.HuffmanOnly; level <= flate.BestCompression; level++ {
			var b bytes.Buffer
			w, err := flate.NewWriter(&b, level)
			if err != nil {
				fmt.Println(err)
				return
			}
			w.Write(in)
			w.Close()
			z := b.Bytes()
			out, err := io.ReadAll(flate.NewReader(bytes.NewReader(z)))
			fmt.Printf("input %d level %d: %d bytes crc %08x, back %v %v\n", n, level, len(z), crc32.ChecksumIEEE(z),
				bytes.Equal(out, in), err)
		}
	}
}
