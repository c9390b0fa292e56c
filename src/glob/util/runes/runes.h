// glob/util/runes: small helpers on lists of code points.
//
// Thread safety: reentrant.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glob::util::runes {

// The index of `r` in `list`; -1 when absent.
constexpr std::ptrdiff_t IndexRune(std::u32string_view list, char32_t r) noexcept {
  const size_t i = list.find(r);
  return i == std::u32string_view::npos ? -1 : static_cast<std::ptrdiff_t>(i);
}

// The same length and the same members in the same order.
constexpr bool Equal(std::u32string_view a, std::u32string_view b) noexcept { return a == b; }

// The UTF-8 text of code points, and the code points of a UTF-8 text (an
// undecodable byte is U+FFFD).
std::string String(std::u32string_view runes);
inline std::string String(char32_t r) { return String(std::u32string_view(&r, 1)); }
std::u32string Decode(std::string_view s);

}  // namespace glob::util::runes
