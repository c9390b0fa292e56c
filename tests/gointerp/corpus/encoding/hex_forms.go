package main

import (
	"encoding/hex"
	"errors"
	"fmt"
)

func main() {
	for _, in := range []string{"", "\x00", "Hello, \xff!"} {
		s := hex.EncodeToString([]byte(in))
		b, err := hex.DecodeString(s)
		fmt.Printf("%q -> %q -> %q %v\n", in, s, b, err)
	}
	for _, in := range []string{"4A4b", "abc", "zz", "0g", "4a4", "12 34", "ÿ0"} {
		b, err := hex.DecodeString(in)
		fmt.Printf("%q: %q %v %v\n", in, b, err, errors.Is(err, hex.ErrLength))
		var ib hex.InvalidByteError
		if errors.As(err, &ib) {
			fmt.Printf("  invalid byte %#x\n", byte(ib))
		}
	}
	dst := make([]byte, 4)
	n, err := hex.Decode(dst, []byte("deadbeef"))
	fmt.Println(n, err, dst)
	fmt.Print(hex.Dump([]byte("The quick brown fox jumps over the lazy dog.\x00\x01\x7f")))
	fmt.Printf("%q\n", hex.Dump(nil))
	fmt.Println(hex.EncodedLen(7), hex.DecodedLen(14))
}
