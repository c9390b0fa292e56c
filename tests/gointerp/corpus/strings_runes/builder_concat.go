package main

import (
	"fmt"
	"strings"
)

func main() {
	var sb strings.Builder
	for i := 0; i < 5; i++ {
		fmt.Fprintf(&sb, "%d,", i)
	}
	sb.WriteByte('|')
	sb.WriteRune('世')
	sb.WriteString("end")
	fmt.Println(sb.String(), sb.Len())
	s := ""
	for i := 0; i < 10; i++ {
		s += string(rune('a' + i))
	}
	fmt.Println(s)
	parts := []string{}
	for _, w := range strings.Fields("  the quick  brown\tfox ") {
		parts = append(parts, strings.ToUpper(w[:1])+w[1:])
	}
	fmt.Println(strings.Join(parts, " "))
	sb.Reset()
	fmt.Printf("%q\n", sb.String())
}
