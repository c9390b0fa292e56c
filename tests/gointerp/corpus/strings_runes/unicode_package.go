package main

import (
	"fmt"
	"unicode"
)

func main() {
	for _, r := range "aZ5 _é\tΣ!世" {
		fmt.Println(string(r), unicode.IsLetter(r), unicode.IsDigit(r), unicode.IsSpace(r),
			unicode.IsUpper(r), unicode.IsLower(r), unicode.IsPunct(r), unicode.IsPrint(r))
	}
	fmt.Println(string(unicode.ToUpper('é')), string(unicode.ToLower('Σ')), string(unicode.ToTitle('a')))
	fmt.Println(unicode.Is(unicode.Han, '世'), unicode.In('x', unicode.Latin, unicode.Greek))
	fmt.Println(unicode.IsControl('\n'), unicode.IsNumber('½'), unicode.IsDigit('½'), unicode.MaxRune)
}
