// glob/util/strings: searching UTF-8 texts for any of a list of characters.
//
// Characters are decoded as core::DecodeRune does (an undecodable byte is
// U+FFFD of width 1). Thread safety: reentrant.
#pragma once

#include <cstddef>
#include <string_view>

namespace glob::util::strings {

// The smallest byte position of a character of `s` that is in `runes`; -1
// when none is.
std::ptrdiff_t IndexAnyRunes(std::string_view s, std::u32string_view runes) noexcept;
// The largest such position; -1 when none.
std::ptrdiff_t LastIndexAnyRunes(std::string_view s, std::u32string_view runes) noexcept;

}  // namespace glob::util::strings
