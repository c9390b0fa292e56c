// unicode's property and case folding tables, the maps naming them, its
// case ranges and version: membership of runes at the edges of ranges.
package main

import (
	"fmt"
	"sort"
	"unicode"
)

func main() {
	fmt.Println(unicode.Version, len(unicode.CaseRanges), len(unicode.Properties), len(unicode.FoldCategory), len(unicode.FoldScript))
	var names []string
	for n := range unicode.Properties {
		names = append(names, n)
	}
	sort.Strings(names)
	fmt.Println(names[:5], names[len(names)-3:])
	runes := []rune{' ', '\t', '-', '0', '9', 'A', 'f', 'g', 'k', 'K', 'µ', 'ſ', 'ǅ', 'Ω', '\u00ad', '\u200d', '\u2028', '\u3000', '\U0001F1E6', '\U000E0100', 0x10FFFF}
	for _, t := range []struct {
		name string
		tab  *unicode.RangeTable
	}{
		{"White_Space", unicode.White_Space}, {"Hex_Digit", unicode.Hex_Digit}, {"ASCII_Hex_Digit", unicode.ASCII_Hex_Digit},
		{"Dash", unicode.Dash}, {"Hyphen", unicode.Hyphen}, {"Join_Control", unicode.Join_Control},
		{"Regional_Indicator", unicode.Regional_Indicator}, {"Variation_Selector", unicode.Variation_Selector},
		{"Noncharacter_Code_Point", unicode.Noncharacter_Code_Point}, {"Other_Lowercase", unicode.Other_Lowercase},
		{"Pattern_White_Space", unicode.Pattern_White_Space}, {"Soft_Dotted", unicode.Soft_Dotted},
		{"foldL", unicode.FoldCategory["L"]}, {"foldLl", unicode.FoldCategory["Ll"]}, {"foldLu", unicode.FoldCategory["Lu"]},
		{"foldLt", unicode.FoldCategory["Lt"]}, {"foldM", unicode.FoldCategory["M"]}, {"foldGreek", unicode.FoldScript["Greek"]},
		{"foldCommon", unicode.FoldScript["Common"]}, {"foldInherited", unicode.FoldScript["Inherited"]},
	} {
		fmt.Printf("%-24s", t.name)
		for _, r := range runes {
			if unicode.Is(t.tab, r) {
				fmt.Print("1")
			} else {
				fmt.Print(".")
			}
		}
		fmt.Println()
	}
	fmt.Println(unicode.In('ǅ', unicode.PrintRanges...), unicode.In('\u3000', unicode.GraphicRanges...), unicode.In('\u3000', unicode.PrintRanges...))
	fmt.Println(unicode.CaseRanges[0], unicode.CaseRanges[len(unicode.CaseRanges)-1], unicode.TurkishCase)
}
