package main

import (
	"fmt"
	"regexp"
)

func main() {
	tests := []struct{ pat, s string }{
		{`(?i)hello`, "HeLLo world"},
		{`(?m)^b$`, "a\nb\nc"},
		{`^b$`, "a\nb\nc"},
		{`(?s)a.b`, "a\nb"},
		{`a.b`, "a\nb"},
		{`\bword\b`, "a word here"},
		{`[[:alpha:]]+`, "123abc456"},
		{`\p{Greek}+`, "abc αβγ def"},
		{`[^\x00-\x7f]+`, "ascii then ünïcödé"},
		{`(a|ab)(c|bcd)(d*)`, "abcd"},
		{`a+?`, "aaa"},
		{`(?U)a+`, "aaa"},
		{`\d+\.\d*`, "v1.25."},
	}
	for _, t := range tests {
		re := regexp.MustCompile(t.pat)
		fmt.Printf("%-20s %q\n", t.pat, re.FindString(t.s))
	}
	re := regexp.MustCompile(`a.`)
	fmt.Println(re.MatchString("\xffa\xff"), re.FindString("a\xff") == "a\xff")
	lit, complete := regexp.MustCompile(`abc+`).LiteralPrefix()
	fmt.Println(lit, complete)
	fmt.Println(regexp.MustCompilePOSIX(`a+|a+b`).FindString("aab"))
}
