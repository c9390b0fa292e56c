/*
 * Decodes the source text of string and rune literals into bytes or a code point. DecodeChar reads
 * one character or escape and reports whether it stands for a raw byte. UnquoteString appends
 * bytes as they are and code points as UTF-8; UnquoteRune requires exactly one character.
 */
#include "gointerp/syntax/literal.h"

#include "core/gofmt.h"

namespace gointerp::syntax {

namespace {

int HexVal(char c) {
  if ('0' <= c && c <= '9') return c - '0';
  // Setting bit 0x20 lowercases an ASCII letter, so 'F' becomes 'f' and gives 15.
  if ('a' <= (c | 0x20) && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
  return -1;
}

// Decodes one character or escape at s[*i] of a literal quoted by `quote`;
// `*is_byte` tells that it was a \x or octal escape (one byte, not a rune).
bool DecodeChar(std::string_view s, size_t* i, char quote, char32_t* r, bool* is_byte) {
  *is_byte = false;
  if (*i >= s.size()) return false;
  char c = s[*i];
  if (c != '\\') {
    core::DecodedRune d = core::DecodeRune(s.substr(*i));
    if (d.size == 0) return false;
    *r = d.rune;
    *i += d.size;
    // A byte that does not start valid UTF-8 decodes as a one-byte error rune and is kept as that
    // raw byte. A correctly encoded U+FFFD takes three bytes and stays a rune.
    if (d.rune == core::kRuneError && d.size == 1) *is_byte = true, *r = static_cast<unsigned char>(c);
    return true;
  }
  if (++*i >= s.size()) return false;
  c = s[(*i)++];
  switch (c) {
    case 'a':
      *r = '\a';
      return true;
    case 'b':
      *r = '\b';
      return true;
    case 'f':
      *r = '\f';
      return true;
    case 'n':
      *r = '\n';
      return true;
    case 'r':
      *r = '\r';
      return true;
    case 't':
      *r = '\t';
      return true;
    case 'v':
      *r = '\v';
      return true;
    case '\\':
      *r = '\\';
      return true;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7': {
      // Exactly three octal digits: \101 gives 1*64 + 0*8 + 1 = 65.
      uint32_t v = static_cast<uint32_t>(c - '0');
      for (int k = 0; k < 2; k++) {
        if (*i >= s.size() || s[*i] < '0' || s[*i] > '7') return false;
        v = v * 8 + static_cast<uint32_t>(s[(*i)++] - '0');
      }
      // \377 (255) is the largest; \400 gives 256 and fails.
      if (v > 255) return false;
      *r = v;
      *is_byte = true;
      return true;
    }
    case 'x':
    case 'u':
    case 'U': {
      int n = c == 'x' ? 2 : c == 'u' ? 4 : 8;
      uint32_t v = 0;
      for (int k = 0; k < n; k++) {
        if (*i >= s.size()) return false;
        int h = HexVal(s[(*i)++]);
        if (h < 0) return false;
        v = v * 16 + static_cast<uint32_t>(h);
      }
      if (c == 'x') {
        *r = v;
        *is_byte = true;
        return true;
      }
      if (v > core::kMaxRune || (0xD800 <= v && v < 0xE000)) return false;
      *r = v;
      return true;
    }
    default:
      // Only the literal's own quote may be escaped: \" in a string, \' in a rune literal.
      if (c == quote) {
        *r = static_cast<char32_t>(c);
        return true;
      }
      return false;
  }
}

}  // namespace

bool UnquoteString(std::string_view lit, std::string* out) {
  out->clear();
  // A literal shorter than two characters cannot hold both delimiters.
  if (lit.size() < 2) return false;
  if (lit.front() == '`') {
    if (lit.back() != '`') return false;
    for (char c : lit.substr(1, lit.size() - 2)) {
      if (c != '\r') out->push_back(c);
    }
    return true;
  }
  if (lit.front() != '"' || lit.back() != '"') return false;
  std::string_view body = lit.substr(1, lit.size() - 2);
  size_t i = 0;
  while (i < body.size()) {
    char32_t r;
    bool is_byte;
    if (!DecodeChar(body, &i, '"', &r, &is_byte)) return false;
    if (is_byte) {
      out->push_back(static_cast<char>(r));
    } else {
      core::AppendRune(*out, r);
    }
  }
  return true;
}

bool UnquoteRune(std::string_view lit, char32_t* out) {
  // '' and a lone quote are shorter than three characters.
  if (lit.size() < 3 || lit.front() != '\'' || lit.back() != '\'') return false;
  std::string_view body = lit.substr(1, lit.size() - 2);
  size_t i = 0;
  bool is_byte;
  if (!DecodeChar(body, &i, '\'', out, &is_byte)) return false;
  if (is_byte && body[0] != '\\') return false;  // invalid UTF-8 in a rune literal
  // Anything after the first character, as in 'ab', fails.
  return i == body.size();
}

}  // namespace gointerp::syntax
