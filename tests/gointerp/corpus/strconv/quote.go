package main

import (
	"fmt"
	"strconv"
)

func main() {
	for _, s := range []string{"plain", "tab\there", "quote\"s", "back\\slash", "uni é 世", "\x00\x7f\xff", "\u2028", "emoji 😀", "`"} {
		fmt.Println(strconv.Quote(s), strconv.QuoteToASCII(s), strconv.QuoteToGraphic(s))
	}
	fmt.Println(strconv.QuoteRune('☺'), strconv.QuoteRuneToASCII('☺'), strconv.QuoteRune('\n'), strconv.QuoteRune(0xD800))
	for _, s := range []string{`"a\tb"`, "`raw\\n`", `'x'`, `"\u00e9"`, `"bad`, `"\q"`, `abc`, `"\x41\101"`, `'ab'`} {
		u, err := strconv.Unquote(s)
		fmt.Printf("%q %v\n", u, err)
	}
	fmt.Println(strconv.CanBackquote("a`b"), strconv.CanBackquote("ab"), strconv.IsPrint('\u00ad'))
	fmt.Println(string(strconv.AppendQuote([]byte("x="), "y")))
}
