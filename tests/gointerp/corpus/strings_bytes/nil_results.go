// Which results are nil: SplitN with n == 0, TrimLeft of what is all
// trimmed, TrimRight of an empty slice or with an empty cutset.
package main

import (
	"bytes"
	"fmt"
	"strings"
)

func main() {
	for _, n := range []int{0, 1, -1} {
		a := strings.SplitN("a,b", ",", n)
		b := strings.SplitAfterN("a,b", ",", n)
		fmt.Println(n, len(a), a == nil, len(b), b == nil)
	}
	empty := []byte("")
	cases := []struct {
		name string
		got  []byte
	}{
		{"TrimRight empty", bytes.TrimRight(empty, "")},
		{"TrimRight empty cutset x", bytes.TrimRight(empty, "x")},
		{"TrimRight all", bytes.TrimRight([]byte("xx"), "x")},
		{"TrimRight none cutset", bytes.TrimRight([]byte("ab"), "")},
		{"TrimLeft empty", bytes.TrimLeft(empty, "")},
		{"TrimLeft all", bytes.TrimLeft([]byte("xx"), "x")},
		{"TrimLeft none cutset", bytes.TrimLeft([]byte("ab"), "")},
		{"Trim empty", bytes.Trim(empty, "x")},
		{"Trim all", bytes.Trim([]byte("xx"), "x")},
		{"Trim some", bytes.Trim([]byte("xaxbx"), "x")},
	}
	for _, c := range cases {
		fmt.Printf("%s: %q nil=%v\n", c.name, c.got, c.got == nil)
	}
}
