package main

import "fmt"

func main() {
	rs := []rune{'a', '\n', '\'', '\\', '\x41', '\101', '\u00e9', '\U0001F600', '世', '\t', '\000'}
	for _, r := range rs {
		fmt.Printf("%d %q %U\n", r, r, r)
	}
	s := "\a\b\f\v\x00\"\u2028"
	fmt.Printf("%q %d\n", s, len(s))
	fmt.Println(`raw \n string` + "\n" + `with "quotes"`)
	var r rune = 'x'
	var b byte = 'x'
	fmt.Printf("%T %T\n", r, b)
}
