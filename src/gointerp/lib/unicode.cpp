// Package unicode: the character classes and case mappings natively, from
// utf8proc's tables; Is and In over Go's own category, script, property and
// case folding tables, the special cases over Go's case ranges, and
// SimpleFold from Go's own results (unicode_tables.inc, made by
// unicode_tables_gen.go).
#include <utf8proc.h>

#include <algorithm>
#include <span>
#include <string>

#include "core/gofmt.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kUnicodeSource = R"(package unicode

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
// looked up natively by their id; their R16 and R32 are left empty. A table
// the program makes is searched here, as Go searches it.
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
)";

// The general category of r, or Cn (unassigned) outside the code space.
utf8proc_category_t Cat(int64_t r) {
  if (r < 0 || r > 0x10FFFF) return UTF8PROC_CATEGORY_CN;
  return utf8proc_category(static_cast<utf8proc_int32_t>(r));
}

bool InCats(int64_t r, std::initializer_list<utf8proc_category_t> cats) {
  utf8proc_category_t c = Cat(r);
  for (auto x : cats) {
    if (c == x) return true;
  }
  return false;
}

#define CLASS(name, ...) \
  void name(Task*, Slot* a, Slot* r, const void*) { r[0].u = InCats(a[0].i, {__VA_ARGS__}); }

CLASS(IsDigit, UTF8PROC_CATEGORY_ND)
CLASS(IsNumber, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_NL, UTF8PROC_CATEGORY_NO)
CLASS(IsLower, UTF8PROC_CATEGORY_LL)
CLASS(IsUpper, UTF8PROC_CATEGORY_LU)
CLASS(IsTitle, UTF8PROC_CATEGORY_LT)
CLASS(IsMark, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_MC, UTF8PROC_CATEGORY_ME)
CLASS(IsPunct, UTF8PROC_CATEGORY_PC, UTF8PROC_CATEGORY_PD, UTF8PROC_CATEGORY_PS, UTF8PROC_CATEGORY_PE,
      UTF8PROC_CATEGORY_PI, UTF8PROC_CATEGORY_PF, UTF8PROC_CATEGORY_PO)
CLASS(IsSymbol, UTF8PROC_CATEGORY_SM, UTF8PROC_CATEGORY_SC, UTF8PROC_CATEGORY_SK, UTF8PROC_CATEGORY_SO)

#undef CLASS

bool Valid(int64_t r) { return r >= 0 && r <= 0x10FFFF; }

void IsLetter(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = Valid(a[0].i) && core::IsLetter(static_cast<char32_t>(a[0].i));
}
void IsSpace(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = Valid(a[0].i) && core::IsSpace(static_cast<char32_t>(a[0].i));
}
void IsPrint(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = Valid(a[0].i) && core::IsPrint(static_cast<char32_t>(a[0].i));
}
// Go's IsGraphic: as IsPrint, with every space separator (Zs).
void IsGraphic(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = Valid(a[0].i) && (core::IsPrint(static_cast<char32_t>(a[0].i)) || Cat(a[0].i) == UTF8PROC_CATEGORY_ZS);
}

// Go 1.19's category and script tables.
struct UnicodeRange {
  uint32_t lo, hi, stride;
};

#define UNICODE_RANGES(name, ...) constexpr UnicodeRange kRanges_##name[] = {__VA_ARGS__};
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_RANGES

enum TableKind { kCategory, kScript, kProperty, kFoldCategory, kFoldScript };

struct UnicodeTable {
  std::string_view name;
  std::span<const UnicodeRange> ranges;
  TableKind kind;
};

// By id - 1.
constexpr UnicodeTable kTables[] = {
#define UNICODE_TABLE(name, kind) {#name, kRanges_##name, kind},
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_TABLE
};

void InTable(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = 0;
  const int64_t id = a[0].i, c = a[1].i;
  if (id < 1 || id > static_cast<int64_t>(std::size(kTables)) || c < 0) return;
  const std::span<const UnicodeRange> rs = kTables[id - 1].ranges;
  const auto u = static_cast<uint64_t>(c);
  auto it = std::upper_bound(rs.begin(), rs.end(), u, [](uint64_t x, const UnicodeRange& g) { return x < g.lo; });
  if (it == rs.begin()) return;
  --it;
  r[0].u = u <= it->hi && (u - it->lo) % it->stride == 0;
}

// Go's case ranges, flat.
constexpr int32_t kCaseRanges[] = {
#define UNICODE_CASE(lo, hi, u, l, t) lo, hi, u, l, t,
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_CASE
};
constexpr int32_t kTurkishCase[] = {
#define UNICODE_TURKISH(lo, hi, u, l, t) lo, hi, u, l, t,
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_TURKISH
};

void CaseTable(Task* t, Slot* a, Slot* r, const void*) {
  std::span<const int32_t> flat = a[0].i == 0 ? std::span<const int32_t>(kCaseRanges) : kTurkishCase;
  runtime::Object* o = t->heap.NewData(t->types.Basic(runtime::Kind::Int32), flat.size());
  Slot* s = o->slots();
  for (size_t i = 0; i < flat.size(); ++i) s[i].i = flat[i];
  r[0].p = s;
  r[1].u = flat.size();
  r[2].u = flat.size();
  r[3].p = o;
}

constexpr std::string_view kVersion =
#define UNICODE_VERSION(v) v
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_VERSION
    ;

// The package's tables: each category, script and property (the case
// folding ones unexported), with Go's other names of the categories, and
// the maps of them.
std::string TableDecls() {
  std::string s = "\nvar (\n";
  for (size_t i = 0; i < std::size(kTables); ++i)
    s.append("\t").append(kTables[i].name).append(" = &RangeTable{id: ").append(std::to_string(i + 1)).append("}\n");
  s += "\tGraphicRanges = []*RangeTable{L, M, N, P, S, Zs}\n";
  s += "\tPrintRanges = []*RangeTable{L, M, N, P, S}\n";
  for (auto [alias, name] : {std::pair{"Digit", "Nd"},
                             {"Letter", "L"},
                             {"Lower", "Ll"},
                             {"Mark", "M"},
                             {"Number", "N"},
                             {"Other", "C"},
                             {"Punct", "P"},
                             {"Space", "Z"},
                             {"Symbol", "S"},
                             {"Title", "Lt"},
                             {"Upper", "Lu"}})
    s += std::string("\t") + alias + " = " + name + "\n";
  s += ")\n\nconst Version = \"" + std::string(kVersion) + "\"\n";
  for (auto [kind, var] : {std::pair{kCategory, "Categories"},
                           {kScript, "Scripts"},
                           {kProperty, "Properties"},
                           {kFoldCategory, "FoldCategory"},
                           {kFoldScript, "FoldScript"}}) {
    s += std::string("\nvar ") + var + " = map[string]*RangeTable{\n";
    for (const UnicodeTable& t : kTables) {
      if (t.kind != kind) continue;
      std::string_view key = t.name;
      if (kind == kFoldCategory || kind == kFoldScript) key.remove_prefix(4);  // "fold"
      s += "\t\"" + std::string(key) + "\": " + std::string(t.name) + ",\n";
    }
    s += "}\n";
  }
  return s;
}

// Go's SimpleFold for every rune it changes, in order.
struct Fold {
  uint32_t r, f;
};
constexpr Fold kFolds[] = {
#define UNICODE_FOLD(r, f) {r, f},
#include "gointerp/lib/unicode_tables.inc"
#undef UNICODE_FOLD
};

void SimpleFold(Task*, Slot* a, Slot* r, const void*) {
  const int64_t c = a[0].i;
  r[0].i = c;
  if (!Valid(c)) return;
  auto it = std::lower_bound(std::begin(kFolds), std::end(kFolds), static_cast<uint32_t>(c),
                             [](const Fold& f, uint32_t x) { return f.r < x; });
  if (it != std::end(kFolds) && it->r == c) r[0].i = it->f;
}

template <int Which>
void Map(Task*, Slot* a, Slot* r, const void*) {
  r[0].i = Valid(a[0].i) ? static_cast<int64_t>(CaseMap(static_cast<char32_t>(a[0].i), Which)) : a[0].i;
}

}  // namespace

native::Package UnicodePackage() {
  return {"unicode",
          std::string(kUnicodeSource) + TableDecls(),
          {
              {"inTable", InTable, 2, 1},
              {"caseTable", CaseTable, 1, 4},
              {"SimpleFold", SimpleFold, 1, 1},
              {"IsDigit", IsDigit, 1, 1},
              {"IsGraphic", IsGraphic, 1, 1},
              {"IsLetter", IsLetter, 1, 1},
              {"IsLower", IsLower, 1, 1},
              {"IsMark", IsMark, 1, 1},
              {"IsNumber", IsNumber, 1, 1},
              {"IsPrint", IsPrint, 1, 1},
              {"IsPunct", IsPunct, 1, 1},
              {"IsSpace", IsSpace, 1, 1},
              {"IsSymbol", IsSymbol, 1, 1},
              {"IsTitle", IsTitle, 1, 1},
              {"IsUpper", IsUpper, 1, 1},
              {"ToLower", Map<0>, 1, 1},
              {"ToUpper", Map<1>, 1, 1},
              {"ToTitle", Map<2>, 1, 1},
          }};
}

}  // namespace gointerp::lib
