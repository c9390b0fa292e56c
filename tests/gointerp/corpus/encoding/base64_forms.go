package main

import (
	"encoding/base64"
	"fmt"
)

func main() {
	inputs := []string{"", "f", "fo", "foo", "foob", "fooba", "foobar", "\xff\xfe\xfd?>"}
	encs := []struct {
		name string
		enc  *base64.Encoding
	}{
		{"std", base64.StdEncoding},
		{"url", base64.URLEncoding},
		{"rawstd", base64.RawStdEncoding},
		{"rawurl", base64.RawURLEncoding},
	}
	for _, e := range encs {
		for _, in := range inputs {
			s := e.enc.EncodeToString([]byte(in))
			back, err := e.enc.DecodeString(s)
			fmt.Printf("%s %q -> %q -> %q %v (len %d/%d)\n", e.name, in, s, back, err,
				e.enc.EncodedLen(len(in)), e.enc.DecodedLen(len(s)))
		}
	}
	bad := []string{"Zm9v!", "Zm9", "Zm9vYg", "Zm9vYg=", "Zm9vYg===", "Zm9v\nYmFy", "Zm\r\n9v", "====", "A", "-_-_", "+/+/"}
	for _, e := range encs {
		for _, in := range bad {
			b, err := e.enc.DecodeString(in)
			fmt.Printf("%s %q: %q %v\n", e.name, in, b, err)
			if ce, ok := err.(base64.CorruptInputError); ok {
				fmt.Println("  corrupt at", int64(ce))
			}
		}
	}
	strict := base64.StdEncoding.Strict()
	_, err := strict.DecodeString("Zm9vYh==")
	fmt.Println("strict:", err)
	_, err = base64.StdEncoding.DecodeString("Zm9vYh==")
	fmt.Println("lenient:", err)
	custom := base64.NewEncoding("ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba9876543210+/").WithPadding('*')
	s := custom.EncodeToString([]byte("custom!"))
	b, err := custom.DecodeString(s)
	fmt.Println(s, string(b), err)
	dst := make([]byte, base64.StdEncoding.EncodedLen(5))
	base64.StdEncoding.Encode(dst, []byte("hello"))
	fmt.Println(string(dst))
	out := make([]byte, 10)
	n, err := base64.StdEncoding.Decode(out, dst)
	fmt.Println(n, err, string(out[:n]))
}
