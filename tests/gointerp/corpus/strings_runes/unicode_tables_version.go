package main

import (
	"fmt"
	"strings"
	"unicode"
)

func main() {
	// the tables' ranges as the package declares them
	for _, t := range []struct {
		name string
		tab  *unicode.RangeTable
	}{{"Lu", unicode.Lu}, {"Greek", unicode.Greek}, {"Adlam", unicode.Adlam}, {"White_Space", unicode.White_Space}} {
		n16, n32 := len(t.tab.R16), len(t.tab.R32)
		fmt.Println(t.name, n16, n32, t.tab.LatinOffset, t.tab.R16 == nil, t.tab.R32 == nil)
		if n16 > 0 {
			fmt.Println(" ", t.tab.R16[0], t.tab.R16[n16-1])
		}
		if n32 > 0 {
			fmt.Println(" ", t.tab.R32[0], t.tab.R32[n32-1])
		}
	}
	// a copy the program makes is searched as the original
	own := &unicode.RangeTable{R16: unicode.Lu.R16, R32: unicode.Lu.R32, LatinOffset: unicode.Lu.LatinOffset}
	for _, r := range []rune{'A', 'a', 'Ä', 0x1d400, 0x2c2f, 0x10570} {
		fmt.Printf("%U %v %v\n", r, unicode.Is(own, r), unicode.Is(unicode.Lu, r))
	}
	// letters Unicode added after the version Go 1.19 knows (13.0.0) are
	// not in its classes, nor mapped
	for _, r := range []rune{0x2c2f, 0x2c5f, 0xa7c0, 0x10570, 0x1e290, 0x0e01, '5', ' ', 0xa0, 0x1f600} {
		fmt.Printf("%U L=%v Lu=%v Ll=%v N=%v P=%v S=%v Z=%v print=%v graphic=%v up=%U low=%U title=%U\n", r,
			unicode.IsLetter(r), unicode.IsUpper(r), unicode.IsLower(r), unicode.IsNumber(r), unicode.IsPunct(r),
			unicode.IsSymbol(r), unicode.IsSpace(r), unicode.IsPrint(r), unicode.IsGraphic(r),
			unicode.ToUpper(r), unicode.ToLower(r), unicode.ToTitle(r))
	}
	fmt.Printf("%x %x\n", strings.ToUpper("\u2c5f\u0101"), strings.ToLower("\u2c2f\u0100"))
	fmt.Println(unicode.Version)
}
