// gointerp/lib/strconv_parse.h: strconv's number parsers for the other
// native packages (fmt's scanning). Each gives strconv's outcome: 0 parsed,
// 1 invalid syntax, 2 out of range (the value is then the clamped one, as
// ParseInt/ParseUint/ParseFloat give it), 3 bad base.
//
// Thread safety: pure functions.
#pragma once

#include <cstdint>
#include <string_view>

namespace gointerp::lib {

int ParseIntText(std::string_view s, int base, int bitSize, int64_t* v);
int ParseUintText(std::string_view s, int base, int bitSize, uint64_t* v);
int ParseFloatText(std::string_view s, int bitSize, double* v);

}  // namespace gointerp::lib
