package main

import (
	"fmt"
	"strconv"
	"unicode"
)

func main() {
	// The package's tables at the edges of their ranges, strided ranges
	// among them (Han's 0x3005-0x3007 by 2), and runes outside the code space.
	tables := []struct {
		name string
		t    *unicode.RangeTable
	}{
		{"Han", unicode.Han}, {"Latin", unicode.Latin}, {"Greek", unicode.Greek}, {"Cyrillic", unicode.Cyrillic},
		{"Common", unicode.Common}, {"Lu", unicode.Lu}, {"Ll", unicode.Ll}, {"Nd", unicode.Nd}, {"Zs", unicode.Zs},
		{"Cc", unicode.Cc}, {"Co", unicode.Co}, {"Cs", unicode.Cs}, {"L", unicode.L}, {"Sm", unicode.Sm},
	}
	runes := []rune{-1, 0, 'A', 'a', '5', ' ', 0xa0, 0x370, 0x3005, 0x3006, 0x3007, 0x4e00, 0x9ffc, 0x9ffd,
		0xd800, 0xe000, 0x2a6dd, 0x2a6de, 0x10ffff, 0x110000, '+', 'Σ', 'ж'}
	for _, tb := range tables {
		s := ""
		for _, r := range runes {
			if unicode.Is(tb.t, r) {
				s += "1"
			} else {
				s += "0"
			}
		}
		fmt.Println(tb.name, s)
	}
	fmt.Println(unicode.Letter == unicode.L, unicode.Upper == unicode.Lu, unicode.Space == unicode.Z,
		unicode.Digit == unicode.Nd, unicode.Punct == unicode.P)
	fmt.Println(unicode.In('ж', unicode.Latin, unicode.Cyrillic), unicode.In('ж'), unicode.IsOneOf([]*unicode.RangeTable{unicode.Greek}, 'Σ'))

	// Tables the program makes: linear and binary search, strides, R32.
	small := &unicode.RangeTable{
		R16: []unicode.Range16{{Lo: 'a', Hi: 'k', Stride: 2}, {Lo: 0x100, Hi: 0x1ff, Stride: 1}},
		R32: []unicode.Range32{{Lo: 0x10000, Hi: 0x10010, Stride: 4}},
	}
	var big unicode.RangeTable
	for i := 0; i < 30; i++ {
		lo := uint16(0x1000 + 0x20*i)
		big.R16 = append(big.R16, unicode.Range16{Lo: lo, Hi: lo + 8, Stride: 3})
	}
	for i := 0; i < 25; i++ {
		lo := uint32(0x20000 + 0x100*i)
		big.R32 = append(big.R32, unicode.Range32{Lo: lo, Hi: lo + 0x10, Stride: 1})
	}
	for _, r := range []rune{'a', 'b', 'c', 'k', 'l', 0x100, 0x1ff, 0x200, 0x10000, 0x10004, 0x10005, 0x10010, -5} {
		fmt.Print(unicode.Is(small, r), " ")
	}
	fmt.Println()
	for _, r := range []rune{0x1000, 0x1003, 0x1004, 0x1009, 0x1020, 0x1026, 0x13a6, 0x13a8, 0x20000, 0x20010, 0x20011, 0x21810, 0x21900} {
		fmt.Print(unicode.Is(&big, r), " ")
	}
	fmt.Println()
	fmt.Println(unicode.Is(&unicode.RangeTable{}, 'a'))

	// The graphic forms of strconv: Unicode spaces kept, others escaped.
	for _, s := range []string{"a\u00a0b", "\u2000\u200a\u202f\u205f\u3000", "\u1680\u2028\t", "\u00ad\xff"} {
		fmt.Println(strconv.Quote(s), strconv.QuoteToGraphic(s), string(strconv.AppendQuoteToGraphic(nil, s)))
	}
	for _, r := range []rune{0xa0, 0x3000, 0x2028, 'x', '\'', 0x110000} {
		fmt.Println(strconv.QuoteRuneToGraphic(r), strconv.QuoteRuneToASCII(r), strconv.IsGraphic(r), strconv.IsPrint(r),
			unicode.IsGraphic(r), string(strconv.AppendQuoteRuneToGraphic([]byte("r="), r)))
	}
}
