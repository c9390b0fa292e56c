package main

import (
	"fmt"
	"sort"
	"unicode"
)

func main() {
	for _, r := range []rune{'A', 'a', 'K', 'k', '\u212A', 'S', 's', '\u017F', '1', -1, 0x110000, 'Σ', 'σ', 'ς', 'ǅ', 'ß', 'ẞ', '\U0001E900'} {
		fmt.Printf("%q -> %q\n", r, unicode.SimpleFold(r))
	}
	// The orbit of k.
	r := 'k'
	for {
		fmt.Printf("%q ", r)
		r = unicode.SimpleFold(r)
		if r == 'k' {
			break
		}
	}
	fmt.Println()
	var cats, scripts []string
	for name := range unicode.Categories {
		cats = append(cats, name)
	}
	for name := range unicode.Scripts {
		scripts = append(scripts, name)
	}
	sort.Strings(cats)
	sort.Strings(scripts)
	fmt.Println(len(cats), cats)
	fmt.Println(len(scripts), scripts[:10])
	fmt.Println(unicode.Is(unicode.Scripts["Greek"], 'λ'), unicode.Is(unicode.Categories["Nd"], '٣'), unicode.Scripts["Han"] == unicode.Han)
	fmt.Println(unicode.In('λ', unicode.Latin, unicode.Greek), unicode.In('x', unicode.Cyrillic), unicode.IsOneOf([]*unicode.RangeTable{unicode.Digit, unicode.Letter}, '7'))
	n := 0
	for r := rune(0); r < 0x3000; r++ {
		if unicode.SimpleFold(r) != r {
			n++
		}
	}
	fmt.Println("folding runes below U+3000:", n)
}
