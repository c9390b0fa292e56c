// gointerp/syntax/literal.h: the values of string and rune literals.
//
// The inputs are literal texts as the scanner returns them (quotes
// included). The scanner has already reported malformed literals; these
// functions return false for them.
//
// Thread safety: pure functions.
#pragma once

#include <string>
#include <string_view>

namespace gointerp::syntax {

// The bytes a "interpreted" or `raw` string literal stands for (a raw
// string loses its carriage returns, as in Go).
bool UnquoteString(std::string_view lit, std::string* out);

// The code point a 'rune' literal stands for.
bool UnquoteRune(std::string_view lit, char32_t* out);

}  // namespace gointerp::syntax
