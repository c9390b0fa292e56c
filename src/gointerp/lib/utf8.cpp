// Package unicode/utf8: decoding natively, the rest in Go.
#include "core/gofmt.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

void DecodeRuneInString(Task*, Slot* a, Slot* r, const void*) {
  auto d = core::DecodeRune(Str(a));
  r[0].i = d.rune;
  r[1].i = static_cast<int64_t>(d.size);
}

// The last rune: the shortest valid sequence ending the string, else the
// last byte as an error.
void DecodeLastRuneInString(Task*, Slot* a, Slot* r, const void*) {
  std::string_view s = Str(a);
  if (s.empty()) {
    r[0].i = core::kRuneError;
    r[1].i = 0;
    return;
  }
  // A rune takes at most four bytes, so the backward scan over continuation bytes (10xxxxxx) stops
  // at s.size()-4. For "a€" the scan stops at the lead byte 0xE2 at index 1, which decodes with
  // size 3 and so reaches the end.
  size_t lim = s.size() >= 4 ? s.size() - 4 : 0;
  size_t start = s.size() - 1;
  while (start > lim && (static_cast<uint8_t>(s[start]) & 0xC0) == 0x80) --start;
  auto d = core::DecodeRune(s.substr(start));
  // The sequence must end exactly at the string's end. For "a\x82" the scan reaches 'a', whose
  // size 1 falls short, so a single byte is reported as an error.
  if (start + d.size != s.size()) {
    r[0].i = core::kRuneError;
    r[1].i = 1;
    return;
  }
  r[0].i = d.rune;
  r[1].i = static_cast<int64_t>(d.size);
}

void RuneCountInString(Task*, Slot* a, Slot* r, const void*) {
  std::string_view s = Str(a);
  int64_t n = 0;
  while (!s.empty()) {
    // A size of zero would never advance, so each step takes at least one byte, and every invalid
    // byte counts as one rune.
    s.remove_prefix(std::max<size_t>(1, core::DecodeRune(s).size));
    ++n;
  }
  r[0].i = n;
}

void ValidString(Task*, Slot* a, Slot* r, const void*) {
  std::string_view s = Str(a);
  while (!s.empty()) {
    auto d = core::DecodeRune(s);
    // A real U+FFFD in the text decodes with size 3, so only the size-1 error marks invalid input.
    if (d.rune == core::kRuneError && d.size == 1) {
      r[0].u = 0;
      return;
    }
    s.remove_prefix(d.size);
  }
  r[0].u = 1;
}

}  // namespace

native::Package Utf8Package() {
  return {"unicode/utf8",
          std::string(GoFile("unicode/utf8/utf8.go")),
          {
              {"DecodeRuneInString", DecodeRuneInString, 3, 2},
              {"DecodeLastRuneInString", DecodeLastRuneInString, 3, 2},
              {"RuneCountInString", RuneCountInString, 3, 1},
              {"ValidString", ValidString, 3, 1},
          }};
}

}  // namespace gointerp::lib
