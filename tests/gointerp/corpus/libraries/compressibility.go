// The compressibility estimates: the entropy of byte frequencies in bits per
// byte and in all, the ratio it gives, and an Estimator fed in pieces.
package main

import (
	"bytes"
	"fmt"
	"io"
	"strings"

	"varnetta/lib/compressibility"
)

func main() {
	all := make([]byte, 256)
	for i := range all {
		all[i] = byte(i)
	}
	for _, c := range []struct {
		name string
		data []byte
	}{
		{"empty", nil},
		{"one byte value", bytes.Repeat([]byte{'a'}, 1000)},
		{"two halves", []byte("aaaabbbb")},
		{"four values", []byte("abcdabcdabcd")},
		{"skewed", []byte("aaaaaaab")},
		{"text", []byte("The quick brown fox jumps over the lazy dog")},
		{"every byte", all},
		{"every byte twice", append(append([]byte{}, all...), all...)},
		{"log line", []byte(`<34>1 2003-10-11T22:14:15.003Z host su - ID47 - 'su root' failed for lonvick on /dev/pts/8`)},
	} {
		fmt.Printf("%-16s %.12f %.12f %v\n", c.name, compressibility.Entropy(c.data), compressibility.Ratio(c.data),
			compressibility.Entropy(c.data))
	}

	var e compressibility.Estimator
	fmt.Println(e.Len(), e.Entropy(), e.Bits(), e.Ratio())
	n, err := io.Copy(&e, strings.NewReader(strings.Repeat("ab", 500)))
	fmt.Println(n, err, e.Len(), e.Entropy(), e.Bits(), e.Ratio())
	e.Write([]byte("cd"))
	fmt.Printf("%d %.15f %.9f\n", e.Len(), e.Entropy(), e.Bits())
	e.Reset()
	w, err := e.Write(all)
	fmt.Println(w, err, e.Len(), e.Entropy(), e.Bits(), e.Ratio())
	var _ io.Writer = &e
}
