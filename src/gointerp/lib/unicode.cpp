// Package unicode: the character classes and case mappings natively, from
// utf8proc's tables.
#include <utf8proc.h>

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

type RangeTable struct {
	latinOffset int
}

var Letter *RangeTable
var Digit *RangeTable
var Space *RangeTable
var Upper *RangeTable
var Lower *RangeTable
var Punct *RangeTable

func In(r rune, ranges ...*RangeTable) bool
func Is(rangeTab *RangeTable, r rune) bool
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

template <int Which>
void Map(Task*, Slot* a, Slot* r, const void*) {
  r[0].i = Valid(a[0].i) ? static_cast<int64_t>(CaseMap(static_cast<char32_t>(a[0].i), Which)) : a[0].i;
}

}  // namespace

native::Package UnicodePackage() {
  return {"unicode",
          std::string(kUnicodeSource),
          {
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
