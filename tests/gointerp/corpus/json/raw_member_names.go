package main

import (
	"encoding/json"
	"fmt"
	"sort"
	"strings"
)

// Member names of 7 to 19 bytes holding one escape, byte beyond ASCII or
// byte that is not UTF-8 at each place, decoded into a map of RawMessages:
// each name reads as Go reads it, wherever the odd byte falls in a word.
func main() {
	odd := []string{`\n`, `\u0041`, `\"`, `\\`, "\u00e9", "\xff", "\x7f", "~"}
	for n := 7; n <= 19; n += 4 {
		for at := 0; at < n; at += 3 {
			var b strings.Builder
			b.WriteString("{")
			for k, o := range odd {
				if k > 0 {
					b.WriteString(",")
				}
				name := strings.Repeat("a", at) + o + strings.Repeat("b", n-at)
				fmt.Fprintf(&b, "%q:%d", "", k) // an empty name too, written over each time
				b.WriteString(",\"" + name + "\":" + fmt.Sprint(k))
			}
			b.WriteString("}")
			var m map[string]json.RawMessage
			err := json.Unmarshal([]byte(b.String()), &m)
			var ks []string
			for k, v := range m {
				ks = append(ks, fmt.Sprintf("%q=%s", k, v))
			}
			sort.Strings(ks)
			fmt.Println(n, at, err, len(m), ks)
		}
	}
}
