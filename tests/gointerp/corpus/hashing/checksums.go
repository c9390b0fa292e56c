package main

import (
	"fmt"
	"hash"
	"hash/crc32"
	"hash/fnv"
)

func main() {
	inputs := []string{"", "a", "hello world", "The quick brown fox jumps over the lazy dog"}
	cast := crc32.MakeTable(crc32.Castagnoli)
	koop := crc32.MakeTable(crc32.Koopman)
	for _, in := range inputs {
		b := []byte(in)
		fmt.Printf("%q ieee=%08x c=%08x k=%08x\n", in, crc32.ChecksumIEEE(b), crc32.Checksum(b, cast), crc32.Checksum(b, koop))
	}
	h := crc32.New(cast)
	h.Write([]byte("hello "))
	h.Write([]byte("world"))
	fmt.Printf("%08x %x %d %d\n", h.Sum32(), h.Sum([]byte{0xaa}), h.Size(), h.BlockSize())
	crc := crc32.Update(0, crc32.IEEETable, []byte("hello "))
	crc = crc32.Update(crc, crc32.IEEETable, []byte("world"))
	fmt.Printf("%08x %v\n", crc, crc == crc32.ChecksumIEEE([]byte("hello world")))
	fmt.Println(crc32.MakeTable(crc32.IEEE) == crc32.IEEETable, crc32.NewIEEE().Sum32())

	hs32 := []struct {
		name string
		h    hash.Hash32
	}{{"fnv32", fnv.New32()}, {"fnv32a", fnv.New32a()}}
	hs64 := []struct {
		name string
		h    hash.Hash64
	}{{"fnv64", fnv.New64()}, {"fnv64a", fnv.New64a()}}
	for _, in := range inputs {
		for _, x := range hs32 {
			x.h.Reset()
			x.h.Write([]byte(in))
			fmt.Printf("%s(%q) = %08x %x\n", x.name, in, x.h.Sum32(), x.h.Sum(nil))
		}
		for _, x := range hs64 {
			x.h.Reset()
			x.h.Write([]byte(in))
			fmt.Printf("%s(%q) = %016x\n", x.name, in, x.h.Sum64())
		}
		for _, h := range []hash.Hash{fnv.New128(), fnv.New128a()} {
			h.Write([]byte(in))
			fmt.Printf("  128: %x (%d/%d)\n", h.Sum(nil), h.Size(), h.BlockSize())
		}
	}
}
