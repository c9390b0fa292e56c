// Package html: EscapeString in Go (a strings.Replacer, as Go has it);
// UnescapeString native over the HTML5 table of named references.
#include <algorithm>
#include <string>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// One named reference: r2 is zero when the name stands for a single code point, otherwise a second
// code point appended after r1.
struct Entity {
  std::string_view name;
  char32_t r1, r2;
};

// Find binary-searches this array, so its entries must stay sorted ascending by name in byte
// order, or lookups silently miss.
constexpr Entity kEntities[] = {
#include "gointerp/lib/html_entities.inc"
};

// The longest name that may end without a semicolon.
constexpr size_t kLongestEntityWithoutSemicolon = 6;

// Windows-1252 characters that numeric references to 0x80-0x9F stand for.
constexpr char32_t kReplacement[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Binary search for an exact name; nullptr when it is absent. A prefix of a stored name does not
// match.
const Entity* Find(std::string_view name) {
  auto it = std::lower_bound(std::begin(kEntities), std::end(kEntities), name,
                             [](const Entity& e, std::string_view n) { return e.name < n; });
  if (it == std::end(kEntities) || it->name != name) return nullptr;
  return it;
}

// Encodes r as UTF-8 in one to four bytes chosen by range. For example, 0x20AC falls in the
// three-byte case and gives E2 82 AC. Values are not checked here; the numeric path replaces
// surrogates and out-of-range values before calling.
void AppendRune(std::string& out, char32_t r) {
  if (r < 0x80) {
    out += static_cast<char>(r);
  } else if (r < 0x800) {
    out += static_cast<char>(0xC0 | (r >> 6));
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else if (r < 0x10000) {
    out += static_cast<char>(0xE0 | (r >> 12));
    out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (r >> 18));
    out += static_cast<char>(0x80 | ((r >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  }
}

// ASCII letters and digits only; unlike std::isalnum this does not depend on the locale, and bytes
// of 0x80 and above end a name.
bool IsAlnum(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Decodes the reference at the start of s (s[0] == '&') onto out; returns
// how many bytes of s it used (at least one: a lone '&' stays as it is).
size_t UnescapeEntity(std::string_view s, std::string& out) {
  // Index 1 skips the '&'. A string holding only "&" is copied as is.
  size_t i = 1;
  if (s.size() <= 1) {
    out += s[0];
    return 1;
  }
  if (s[i] == '#') {
    if (s.size() <= 3) {  // at least "&#." is needed
      out += s[0];
      return 1;
    }
    ++i;
    bool hex = false;
    if (s[i] == 'x' || s[i] == 'X') {
      hex = true;
      ++i;
    }
    // The value wraps around as Go's int32 rune does.
    uint32_t x = 0;
    // Accumulates modulo 2^32, so a long run of digits wraps instead of overflowing.
    auto add = [&](uint32_t base, uint32_t d) { x = x * base + d; };
    while (i < s.size()) {
      unsigned char c = static_cast<unsigned char>(s[i++]);
      if (hex) {
        if (c >= '0' && c <= '9') {
          add(16, c - '0');
          continue;
        } else if (c >= 'a' && c <= 'f') {
          add(16, c - 'a' + 10);
          continue;
        } else if (c >= 'A' && c <= 'F') {
          add(16, c - 'A' + 10);
          continue;
        }
      } else if (c >= '0' && c <= '9') {
        add(10, c - '0');
        continue;
      }
      // A ';' that ends the digits is consumed; any other byte is left for the caller's text.
      if (c != ';') --i;
      break;
    }
    if (i <= 3) {  // no digits
      out += s[0];
      return 1;
    }
    char32_t r = x;
    // Values that wrapped past 0x7FFFFFFF read as negative int32 and become U+FFFD. 0x80-0x9F are
    // looked up by offset, e.g. x = 0x96 uses kReplacement[0x16].
    if (static_cast<int32_t>(x) < 0) {
      r = 0xFFFD;
    } else if (x >= 0x80 && x <= 0x9F) {
      r = kReplacement[x - 0x80];
    } else if (x == 0 || (x >= 0xD800 && x <= 0xDFFF) || x > 0x10FFFF) {
      r = 0xFFFD;
    }
    AppendRune(out, r);
    return i;
  }
  // Reads the name's letters and digits, also consuming a ';' that ends it. A reference such as
  // "&lt;" therefore searches for "lt;", including the ';'.
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (IsAlnum(c)) continue;
    if (c != ';') --i;
    break;
  }
  std::string_view name = s.substr(1, i - 1);
  if (!name.empty()) {
    if (const Entity* e = Find(name)) {
      AppendRune(out, e->r1);
      if (e->r2 != 0) AppendRune(out, e->r2);
      return i;
    }
    // When the whole name is unknown, shorter prefixes without a ';' are tried, longest first. For
    // name "abcde", lengths 4, 3 and 2 are tried. Only single-code-point entries qualify, and j +
    // 1 counts the '&' plus the prefix, so the rest of the name stays as text.
    size_t maxLen = std::min(name.size() - 1, kLongestEntityWithoutSemicolon);
    for (size_t j = maxLen; j > 1; --j) {
      if (const Entity* e = Find(name.substr(0, j)); e != nullptr && e->r2 == 0) {
        AppendRune(out, e->r1);
        return j + 1;
      }
    }
  }
  // An unknown name is copied verbatim with its '&' and any ';'.
  out += s.substr(0, i);
  return i;
}

// UnescapeString(s string) string
void UnescapeString(Task* t, Slot* args, Slot* res, const void*) {
  // Without any '&' the argument is returned through SubStr and no output is built.
  std::string_view s = Str(args);
  size_t amp = s.find('&');
  if (amp == std::string_view::npos) {
    SubStr(res, args, s);
    return;
  }
  std::string out(s.substr(0, amp));
  size_t src = amp;
  // Text between references is copied in runs up to the next '&'. Each call to UnescapeEntity
  // consumes at least one byte, so the loop always advances.
  while (src < s.size()) {
    if (s[src] == '&') {
      src += UnescapeEntity(s.substr(src), out);
      continue;
    }
    size_t next = s.find('&', src);
    if (next == std::string_view::npos) next = s.size();
    out += s.substr(src, next - src);
    src = next;
  }
  SetStr(t, res, out);
}

}  // namespace

native::Package HtmlPackage() {
  // EscapeString comes from html/html.go; only UnescapeString is native.
  return {"html", std::string(GoFile("html/html.go")), {{"UnescapeString", UnescapeString, 3, 3}}};
}

}  // namespace gointerp::lib
