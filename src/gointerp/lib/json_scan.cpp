// gointerp/lib/json_scan.cpp: JSON text by the grammar alone: Compact,
// Indent, Valid, the value ends the stream Decoder reads up to
// (scanValue), the texts of syntax errors, and the number grammar.
#include "gointerp/lib/json_scanner.h"

#include <cstring>

#include "core/gofmt.h"
#include "core/json.h"
#include "gointerp/lib/json_internal.h"

namespace gointerp::lib::json {

std::string QuoteChar(uint8_t c) {
  if (c == '\'') return R"('\'')";
  if (c == '"') return R"('"')";
  std::string r;
  core::AppendRune(r, c);
  std::string q = core::Quote(r);
  return "'" + q.substr(1, q.size() - 2) + "'";
}

// The error of `data` that core::ValidJSON refused (its offset in *off):
// the scanner runs only to find an error's text and offset.
std::string InvalidText(std::string_view data, int64_t* off) {
  Scanner s;
  for (char ch : data) {
    ++s.bytes;
    if (s.Step(static_cast<uint8_t>(ch)) == Scanner::kError) {
      *off = s.errAt;
      return s.err;
    }
  }
  if (s.Eof() == Scanner::kError) {
    *off = s.bytes;
    return s.err;
  }
  return {};
}

// Copies `src` leaving out blanks between tokens (escaping <, >, & and the
// line separators when `escape`); "" or the error.
std::string Compact(std::string& dst, std::string_view src, bool escape) {
  static constexpr char kHex[] = "0123456789abcdef";
  Scanner s;
  size_t origLen = dst.size();
  size_t start = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    auto c = static_cast<uint8_t>(src[i]);
    if (escape && (c == '<' || c == '>' || c == '&')) {
      dst.append(src.substr(start, i - start));
      dst += "\\u00";
      dst += kHex[c >> 4];
      dst += kHex[c & 0xF];
      start = i + 1;
    }
    if (escape && c == 0xE2 && i + 2 < src.size() && static_cast<uint8_t>(src[i + 1]) == 0x80 &&
        (static_cast<uint8_t>(src[i + 2]) & ~1) == 0xA8) {
      dst.append(src.substr(start, i - start));
      dst += "\\u202";
      dst += kHex[static_cast<uint8_t>(src[i + 2]) & 0xF];
      start = i + 3;
    }
    int v = s.Step(c);
    if (v >= Scanner::kSkipSpace) {
      if (v == Scanner::kError) break;
      if (start < i) dst.append(src.substr(start, i - start));
      start = i + 1;
    }
  }
  if (s.Eof() == Scanner::kError) {
    dst.resize(origLen);
    return s.err;
  }
  if (start < src.size()) dst.append(src.substr(start));
  return {};
}

// Appends `src` with a newline, `prefix` and one `indent` per level before
// each member and element (and each closing bracket of a non-empty
// container); an empty object or array stays "{}" or "[]". "" or the error
// with its offset in *off.
std::string Indent(std::string& dst, std::string_view src, std::string_view prefix, std::string_view indent,
                   int64_t* off) {
  Scanner s;
  size_t origLen = dst.size();
  bool needIndent = false;
  int depth = 0;
  auto newline = [&] {
    dst += '\n';
    dst.append(prefix);
    for (int i = 0; i < depth; ++i) dst.append(indent);
  };
  for (char ch : src) {
    auto c = static_cast<uint8_t>(ch);
    ++s.bytes;
    int v = s.Step(c);
    if (v == Scanner::kSkipSpace) continue;
    if (v == Scanner::kError) break;
    if (needIndent && v != Scanner::kEndObject && v != Scanner::kEndArray) {
      needIndent = false;
      ++depth;
      newline();
    }
    if (v == Scanner::kContinue) {
      dst += ch;
      continue;
    }
    switch (c) {
      case '{':
      case '[':
        needIndent = true;
        dst += ch;
        break;
      case ',':
        dst += ch;
        newline();
        break;
      case ':':
        dst += ": ";
        break;
      case '}':
      case ']':
        if (needIndent) {
          needIndent = false;
        } else {
          --depth;
          newline();
        }
        dst += ch;
        break;
      default:
        dst += ch;
    }
  }
  if (s.Eof() == Scanner::kError) {
    dst.resize(origLen);
    *off = s.errAt != 0 ? s.errAt : s.bytes;
    return s.err;
  }
  return {};
}

// Go's isValidNumber: the JSON number grammar.
bool ValidNumber(std::string_view s) {
  if (s.empty()) return false;
  size_t i = 0;
  if (s[i] == '-') {
    if (++i == s.size()) return false;
  }
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  if (s[i] == '0') {
    ++i;
  } else if (s[i] >= '1' && s[i] <= '9') {
    while (digit(i)) ++i;
  } else {
    return false;
  }
  if (i + 1 < s.size() && s[i] == '.' && digit(i + 1)) {
    i += 2;
    while (digit(i)) ++i;
  }
  if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (s[i] == '+' || s[i] == '-') {
      if (++i == s.size()) return false;
    }
    while (digit(i)) ++i;
  }
  return i == s.size();
}

// compact(src []byte, escapeHTML bool) (b []byte, msg string, off int64)
void CompactFn(Task* t, Slot* a, Slot* r, const void*) {
  std::string out;
  std::string msg = Compact(out, ByteSlice(a), a[4].u != 0);
  SetBytes(t, r, out);
  SetResultStr(t, r + 4, msg);
  r[7].i = 0;
}

// indent(src []byte, prefix, indent string) (b []byte, msg string, off int64)
void IndentFn(Task* t, Slot* a, Slot* r, const void*) {
  std::string out;
  int64_t off = 0;
  std::string msg = Indent(out, ByteSlice(a), Str(a + 4), Str(a + 7), &off);
  SetBytes(t, r, out);
  SetResultStr(t, r + 4, msg);
  r[7].i = off;
}

// scanValue(data []byte, atEOF bool, base int64) (n int, msg string, off int64)
void ScanValue(Task* t, Slot* a, Slot* r, const void*) {
  std::string_view data = ByteSlice(a);
  bool atEOF = a[4].u != 0;
  int64_t base = a[5].i;
  runtime::StaticString(r + 1, "");
  r[4].i = 0;
  Scanner s;
  s.bytes = base;
  for (size_t i = 0; i < data.size(); ++i) {
    ++s.bytes;
    int op = s.Step(static_cast<uint8_t>(data[i]));
    if (op == Scanner::kEnd) {
      r[0].i = static_cast<int64_t>(i);
      return;
    }
    if ((op == Scanner::kEndObject || op == Scanner::kEndArray) && s.EndValue(' ') == Scanner::kEnd) {
      r[0].i = static_cast<int64_t>(i + 1);
      return;
    }
    if (op == Scanner::kError) {
      r[0].i = -2;
      SetResultStr(t, r + 1, s.err);
      r[4].i = s.errAt;
      return;
    }
  }
  if (!atEOF) {
    r[0].i = -1;
    return;
  }
  if (s.Step(' ') == Scanner::kEnd) {
    r[0].i = static_cast<int64_t>(data.size());
    return;
  }
  bool nonSpace = false;
  for (char c : data) nonSpace = nonSpace || !IsSpace(static_cast<uint8_t>(c));
  r[0].i = nonSpace ? -3 : -4;
}

void ValidFn(Task*, Slot* a, Slot* r, const void*) { r[0].u = core::ValidJSON(ByteSlice(a)); }

}  // namespace gointerp::lib::json
