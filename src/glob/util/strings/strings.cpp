/*
 * Finds the first or last character of a UTF-8 text that is in a set of code points, and returns
 * its byte offset. When every wanted code point is ASCII, both functions scan bytes. Otherwise
 * they decode rune by rune with core::DecodeRune and test each decoded value against the set.
 */
#include "glob/util/strings/strings.h"

#include <cstring>

#include "core/gofmt.h"

namespace glob::util::strings {

namespace {

// Returns false at the first code point of 0x80 or above.
bool AllASCII(std::u32string_view runes) noexcept {
  for (char32_t r : runes) {
    if (r >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::ptrdiff_t IndexAnyRunes(std::string_view s, std::u32string_view runes) noexcept {
  if (runes.empty() || s.empty()) return -1;
  if (AllASCII(runes)) {
    // Bytes of multi-byte and undecodable sequences are all 0x80 or above,
    // so an ASCII character is found by its byte.
    if (runes.size() == 1) {
      // A single ASCII target is found by memchr on its byte: for example, U"l" in "héllo" gives
      // 3, because é takes two bytes.
      const void* p = std::memchr(s.data(), static_cast<int>(runes[0]), s.size());
      return p == nullptr ? -1 : static_cast<const char*>(p) - s.data();
    }
    for (size_t i = 0; i < s.size(); ++i) {
      if (runes.find(static_cast<unsigned char>(s[i])) != std::u32string_view::npos)
        return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  // The position advances by each rune's encoded width, so the offset returned is where the
  // matching rune starts.
  for (size_t i = 0; i < s.size();) {
    const auto d = core::DecodeRune(s.substr(i));
    if (runes.find(d.rune) != std::u32string_view::npos) return static_cast<std::ptrdiff_t>(i);
    i += d.size;
  }
  return -1;
}

std::ptrdiff_t LastIndexAnyRunes(std::string_view s, std::u32string_view runes) noexcept {
  if (runes.empty()) return -1;
  std::ptrdiff_t last = -1;
  if (AllASCII(runes)) {
    for (size_t i = s.size(); i > 0; --i) {
      if (runes.find(static_cast<unsigned char>(s[i - 1])) != std::u32string_view::npos) {
        return static_cast<std::ptrdiff_t>(i - 1);
      }
    }
    return -1;
  }
  // Decoding forward keeps the positions those of the forward reading.
  for (size_t i = 0; i < s.size();) {
    const auto d = core::DecodeRune(s.substr(i));
    if (runes.find(d.rune) != std::u32string_view::npos) last = static_cast<std::ptrdiff_t>(i);
    i += d.size;
  }
  return last;
}

}  // namespace glob::util::strings
