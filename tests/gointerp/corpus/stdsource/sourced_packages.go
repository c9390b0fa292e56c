// Standard packages compiled from Go's own source tree: heap, ring, bits, ascii85,
// base32, pem, adler32, crc64, tabwriter and scanner.
package main

import (
	"bytes"
	"container/heap"
	"container/ring"
	"encoding/ascii85"
	"encoding/base32"
	"encoding/pem"
	"fmt"
	"hash/adler32"
	"hash/crc64"
	"math/bits"
	"os"
	"strings"
	"text/scanner"
	"text/tabwriter"
)

type IntHeap []int

func (h IntHeap) Len() int           { return len(h) }
func (h IntHeap) Less(i, j int) bool { return h[i] < h[j] }
func (h IntHeap) Swap(i, j int)      { h[i], h[j] = h[j], h[i] }
func (h *IntHeap) Push(x any)        { *h = append(*h, x.(int)) }
func (h *IntHeap) Pop() any {
	old := *h
	n := len(old)
	x := old[n-1]
	*h = old[0 : n-1]
	return x
}

func main() {
	h := &IntHeap{5, 2, 8}
	heap.Init(h)
	heap.Push(h, 3)
	for h.Len() > 0 {
		fmt.Print(heap.Pop(h), " ")
	}
	fmt.Println()
	r := ring.New(3)
	for i := 0; i < 3; i++ {
		r.Value = i
		r = r.Next()
	}
	r.Do(func(v any) { fmt.Print(v, ",") })
	fmt.Println(r.Len())
	fmt.Println(bits.LeadingZeros64(1), bits.OnesCount(255), bits.Reverse8(1))
	hi, lo := bits.Mul64(1<<63, 4)
	fmt.Println(hi, lo)
	buf := make([]byte, ascii85.MaxEncodedLen(5))
	n := ascii85.Encode(buf, []byte("hello"))
	fmt.Println(string(buf[:n]))
	fmt.Println(base32.StdEncoding.EncodeToString([]byte("hello")))
	var b bytes.Buffer
	pem.Encode(&b, &pem.Block{Type: "TEST", Headers: map[string]string{"a": "b"}, Bytes: []byte("hello world")})
	fmt.Print(b.String())
	blk, _ := pem.Decode(b.Bytes())
	fmt.Println(blk.Type, string(blk.Bytes), blk.Headers)
	fmt.Println(adler32.Checksum([]byte("Wikipedia")))
	fmt.Println(crc64.Checksum([]byte("hello"), crc64.MakeTable(crc64.ECMA)))
	w := tabwriter.NewWriter(os.Stdout, 0, 8, 1, ' ', tabwriter.AlignRight|tabwriter.Debug)
	fmt.Fprintln(w, "a\tb\tc")
	fmt.Fprintln(w, "aaa\tbbbbb\tc")
	w.Flush()
	var s scanner.Scanner
	s.Init(strings.NewReader("x := 3.5 + y // c"))
	for tok := s.Scan(); tok != scanner.EOF; tok = s.Scan() {
		fmt.Print(s.TokenText(), "|")
	}
	fmt.Println()
}
