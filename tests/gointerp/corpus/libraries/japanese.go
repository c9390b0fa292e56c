// The Japanese encodings: Shift JIS, EUC-JP and ISO-2022-JP both ways, by
// string, bytes and reader, with unencodable runes and malformed input.
package main

import (
	"bytes"
	"fmt"
	"io"

	"varnetta/lib/japanese"
)

func main() {
	texts := []string{"こんにちは世界", "ｶﾀｶﾅ and 漢字", "ASCII only", "①②③ ～ ￥", "表示"}
	for _, name := range []string{"ShiftJIS", "EUCJP", "ISO2022JP"} {
		enc := japanese.ShiftJIS
		switch name {
		case "EUCJP":
			enc = japanese.EUCJP
		case "ISO2022JP":
			enc = japanese.ISO2022JP
		}
		fmt.Println(name, enc)
		for _, t := range texts {
			s, err := enc.NewEncoder().String(t)
			d, derr := enc.NewDecoder().String(s)
			fmt.Printf("  %q -> %q %v -> %q %v\n", t, s, err, d, derr)
		}
		_, err := enc.NewEncoder().String("emoji 😀")
		fmt.Println("  unencodable:", err)
	}

	// Malformed input decodes to the replacement character.
	for _, in := range [][]byte{{0x82}, {0x82, 0xa0, 0x41}, {0xff, 0x41}, {0x81, 0x20}} {
		d, err := japanese.ShiftJIS.NewDecoder().Bytes(in)
		fmt.Printf("sjis % x -> %q %v\n", in, d, err)
	}
	for _, in := range [][]byte{{0xa4}, {0xa4, 0xa2}, {0x8e, 0xb1}, {0x8f, 0xa2, 0xaf}, {0xa4, 0x41}} {
		d, err := japanese.EUCJP.NewDecoder().Bytes(in)
		fmt.Printf("eucjp % x -> %q %v\n", in, d, err)
	}
	for _, in := range []string{"\x1b$B$3$s\x1b(B", "\x1b$B$3", "\x1b(J\\~\x1b(B", "\x1b$Ax"} {
		d, err := japanese.ISO2022JP.NewDecoder().String(in)
		fmt.Printf("iso2022jp %q -> %q %v\n", in, d, err)
	}

	// Readers and writers.
	sjis, _ := japanese.ShiftJIS.NewEncoder().Bytes(bytes.Repeat([]byte("日本語のテキスト\n"), 300))
	r := japanese.ShiftJIS.NewDecoder().Reader(bytes.NewReader(sjis))
	all, err := io.ReadAll(r)
	fmt.Println(len(sjis), len(all), err, string(all[:25]))
	var buf bytes.Buffer
	w := japanese.EUCJP.NewEncoder().Writer(&buf)
	fmt.Fprintf(w, "%s=%d\n", "値", 42)
	fmt.Println(w.(io.Closer).Close(), fmt.Sprintf("% x", buf.Bytes()))
}
