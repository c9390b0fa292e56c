/*
 * Case-folding and letter-category helpers over UTF-8, built on utf8proc. Fold maps one rune, and
 * EqualFold and FoldKey decode their text rune by rune and apply Fold to each rune, so they agree
 * on which names match.
 */
#include "inibind/strings_internal.h"

#include <utf8proc.h>

#include "core/gofmt.h"

namespace inibind::internal {

char32_t Fold(char32_t r) {
  if (r < 0x80) return ('A' <= r && r <= 'Z') ? r + ('a' - 'A') : r;
  // Values past the last code point are not looked up and stand for themselves.
  if (r > core::kMaxRune) return r;
  utf8proc_int32_t buf[4];
  int boundclass = 0;
  const utf8proc_ssize_t n =
      utf8proc_decompose_char(static_cast<utf8proc_int32_t>(r), buf, 4, UTF8PROC_CASEFOLD, &boundclass);
  // Full foldings into several characters ("ß" into "ss") are not simple
  // foldings: such characters stand for themselves.
  if (n == 1) return static_cast<char32_t>(buf[0]);
  return r;
}

bool EqualFold(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    auto ra = core::DecodeRune(a);
    auto rb = core::DecodeRune(b);
    a.remove_prefix(ra.size);
    b.remove_prefix(rb.size);
    // Identical runes skip the lookup; 'K' and U+212A differ but both fold to 'k'.
    if (ra.rune != rb.rune && Fold(ra.rune) != Fold(rb.rune)) return false;
  }
  // A leftover on either side means the rune counts differ, so "ab" and "a" do not match.
  return a.empty() && b.empty();
}

std::string FoldKey(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    auto d = core::DecodeRune(s);
    s.remove_prefix(d.size);
    // Each rune becomes its fold, so two names get the same key exactly when they match rune by
    // rune.
    core::AppendRune(out, Fold(d.rune));
  }
  return out;
}

bool IsUpper(char32_t r) {
  return r <= core::kMaxRune && utf8proc_category(static_cast<utf8proc_int32_t>(r)) == UTF8PROC_CATEGORY_LU;
}

bool IsLower(char32_t r) {
  return r <= core::kMaxRune && utf8proc_category(static_cast<utf8proc_int32_t>(r)) == UTF8PROC_CATEGORY_LL;
}

}  // namespace inibind::internal
