package unicode

const (
	MaxRune         = '\U0010FFFF'
	ReplacementChar = '\uFFFD'
	MaxASCII        = '\u007F'
	MaxLatin1       = '\u00FF'
)

const (
	UpperCase = iota
	LowerCase
	TitleCase
	MaxCase
)

// The package's own tables (categories and scripts, declared below) are
// looked up natively by their id; their R16, R32 and LatinOffset hold Go's
// ranges all the same, for code that reads them. A table the program makes
// is searched here, as Go searches it.
type RangeTable struct {
	R16         []Range16
	R32         []Range32
	LatinOffset int
	id          int
}

type Range16 struct {
	Lo     uint16
	Hi     uint16
	Stride uint16
}

type Range32 struct {
	Lo     uint32
	Hi     uint32
	Stride uint32
}

func inTable(id int, r rune) bool

// The sizes of table id's R16 and R32 and its LatinOffset; fillTable
// copies its ranges into slices of those sizes.
func tableSizes(id int) (n16, n32, latinOffset int)
func fillTable(id int, r16 []Range16, r32 []Range32)

func (t *RangeTable) fill() *RangeTable {
	n16, n32, latin := tableSizes(t.id)
	t.R16 = make([]Range16, n16)  // never nil in Go's tables; R32 is when empty
	if n32 > 0 {
		t.R32 = make([]Range32, n32)
	}
	t.LatinOffset = latin
	fillTable(t.id, t.R16, t.R32)
	return t
}

const linearMax = 18

func is16(ranges []Range16, r uint16) bool {
	if len(ranges) <= linearMax || r <= MaxLatin1 {
		for i := range ranges {
			range_ := &ranges[i]
			if r < range_.Lo {
				return false
			}
			if r <= range_.Hi {
				return range_.Stride == 1 || (r-range_.Lo)%range_.Stride == 0
			}
		}
		return false
	}
	lo := 0
	hi := len(ranges)
	for lo < hi {
		m := lo + (hi-lo)/2
		range_ := &ranges[m]
		if range_.Lo <= r && r <= range_.Hi {
			return range_.Stride == 1 || (r-range_.Lo)%range_.Stride == 0
		}
		if r < range_.Lo {
			hi = m
		} else {
			lo = m + 1
		}
	}
	return false
}

func is32(ranges []Range32, r uint32) bool {
	if len(ranges) <= linearMax {
		for i := range ranges {
			range_ := &ranges[i]
			if r < range_.Lo {
				return false
			}
			if r <= range_.Hi {
				return range_.Stride == 1 || (r-range_.Lo)%range_.Stride == 0
			}
		}
		return false
	}
	lo := 0
	hi := len(ranges)
	for lo < hi {
		m := lo + (hi-lo)/2
		range_ := ranges[m]
		if range_.Lo <= r && r <= range_.Hi {
			return range_.Stride == 1 || (r-range_.Lo)%range_.Stride == 0
		}
		if r < range_.Lo {
			hi = m
		} else {
			lo = m + 1
		}
	}
	return false
}

func Is(rangeTab *RangeTable, r rune) bool {
	if rangeTab.id != 0 {
		return inTable(rangeTab.id, r)
	}
	r16 := rangeTab.R16
	if len(r16) > 0 && uint32(r) <= uint32(r16[len(r16)-1].Hi) {
		return is16(r16, uint16(r))
	}
	r32 := rangeTab.R32
	if len(r32) > 0 && r >= rune(r32[0].Lo) {
		return is32(r32, uint32(r))
	}
	return false
}

func In(r rune, ranges ...*RangeTable) bool {
	for _, inside := range ranges {
		if Is(inside, r) {
			return true
		}
	}
	return false
}

func IsOneOf(ranges []*RangeTable, r rune) bool {
	for _, inside := range ranges {
		if Is(inside, r) {
			return true
		}
	}
	return false
}

func SimpleFold(r rune) rune

func IsControl(r rune) bool {
	return uint32(r) <= MaxLatin1 && (uint32(r) < 0x20 || 0x7F <= uint32(r) && uint32(r) < 0xA0)
}

func IsDigit(r rune) bool
func IsGraphic(r rune) bool
func IsLetter(r rune) bool
func IsLower(r rune) bool
func IsMark(r rune) bool
func IsNumber(r rune) bool
func IsPrint(r rune) bool
func IsPunct(r rune) bool
func IsSpace(r rune) bool
func IsSymbol(r rune) bool
func IsTitle(r rune) bool
func IsUpper(r rune) bool
func ToLower(r rune) rune
func ToTitle(r rune) rune
func ToUpper(r rune) rune

const UpperLower = MaxRune + 1

type d [MaxCase]rune

type CaseRange struct {
	Lo    uint32
	Hi    uint32
	Delta d
}

type SpecialCase []CaseRange

// caseTable gives Go's CaseRanges (which 0) or TurkishCase (1) flat: lo,
// hi and the three deltas of each range.
func caseTable(which int) []int32

func caseRanges(which int) []CaseRange {
	flat := caseTable(which)
	out := make([]CaseRange, len(flat)/5)
	for i := range out {
		f := flat[5*i : 5*i+5]
		out[i] = CaseRange{uint32(f[0]), uint32(f[1]), d{f[2], f[3], f[4]}}
	}
	return out
}

var CaseRanges = caseRanges(0)

var TurkishCase SpecialCase = caseRanges(1)

var AzeriCase SpecialCase = TurkishCase

// mapCase maps r to case _case by the range of ranges holding it; false
// when none does.
func mapCase(_case int, r rune, ranges []CaseRange) (rune, bool) {
	if _case < 0 || _case >= MaxCase {
		return ReplacementChar, false
	}
	lo, hi := 0, len(ranges)
	for lo < hi {
		m := lo + (hi-lo)/2
		cr := ranges[m]
		switch {
		case rune(cr.Hi) < r:
			lo = m + 1
		case r < rune(cr.Lo):
			hi = m
		default:
			delta := cr.Delta[_case]
			if delta > MaxRune {
				// Alternating upper and lower case from Lo on: an even
				// offset is the upper case, an odd one the lower.
				return rune(cr.Lo) + ((r-rune(cr.Lo))&^1 | rune(_case&1)), true
			}
			return r + delta, true
		}
	}
	return r, false
}

func (special SpecialCase) ToUpper(r rune) rune {
	if m, ok := mapCase(UpperCase, r, special); ok {
		return m
	}
	return ToUpper(r)
}

func (special SpecialCase) ToTitle(r rune) rune {
	if m, ok := mapCase(TitleCase, r, special); ok {
		return m
	}
	return ToTitle(r)
}

func (special SpecialCase) ToLower(r rune) rune {
	if m, ok := mapCase(LowerCase, r, special); ok {
		return m
	}
	return ToLower(r)
}

func To(_case int, r rune) rune {
	switch _case {
	case UpperCase:
		return ToUpper(r)
	case LowerCase:
		return ToLower(r)
	case TitleCase:
		return ToTitle(r)
	}
	return ReplacementChar
}
