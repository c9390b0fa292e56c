/*
 * Converts between code points and UTF-8: String appends each code point's encoding, while Decode
 * takes one decoded rune at a time off the front.
 */
#include "glob/util/runes/runes.h"

#include "core/gofmt.h"

namespace glob::util::runes {

std::string String(std::u32string_view runes) {
  std::string out;
  for (char32_t r : runes) core::AppendRune(out, r);
  return out;
}

std::u32string Decode(std::string_view s) {
  std::u32string out;
  while (!s.empty()) {
    const auto d = core::DecodeRune(s);
    out.push_back(d.rune);
    s.remove_prefix(d.size);
  }
  return out;
}

}  // namespace glob::util::runes
