// Reading the golden tables the Go generators under tools/ write: one row a
// line, fields separated by tabs, blank lines and lines starting with '#'
// passed over. Fields carry bytes in one of two encodings, whichever the
// generator chose: hex (FromHex) or backslash escapes (Unescape).
#pragma once

#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport::tsv {

// The fields of `line` between the separators (n separators give n+1 fields,
// empty ones included).
inline std::vector<std::string> Split(std::string_view line, char sep = '\t') {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t p = line.find(sep, start);
    fields.emplace_back(line.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) return fields;
    start = p + 1;
  }
}

// Reverses the generators' escaping: \\ \t \n \r \xNN; any other escaped
// byte stands for itself, and a trailing lone backslash is kept.
inline std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out.push_back(s[i]);
      continue;
    }
    const char c = s[++i];
    switch (c) {
      case 't':
        out.push_back('\t');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 'x': {
        const size_t end = i + 3 < s.size() ? i + 3 : s.size();
        unsigned v = 0;
        std::from_chars(s.data() + i + 1, s.data() + end, v, 16);
        out.push_back(static_cast<char>(v));
        i = end - 1;
        break;
      }
      default:
        out.push_back(c);
        break;
    }
  }
  return out;
}

// The bytes of a hex field ("4142" -> "AB"); an odd last digit is ignored.
inline std::string FromHex(std::string_view h) {
  std::string out;
  for (size_t i = 0; i + 1 < h.size(); i += 2) {
    unsigned v = 0;
    std::from_chars(h.data() + i, h.data() + i + 2, v, 16);
    out.push_back(static_cast<char>(v));
  }
  return out;
}

// One data line of a table: its 1-based line number and its raw fields.
struct Line {
  int number = 0;
  std::vector<std::string> fields;
};

// The data lines of the table at `path`, fields not yet decoded; nullopt when
// the file cannot be opened.
inline std::optional<std::vector<Line>> ReadLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<Line> lines;
  std::string text;
  int n = 0;
  while (std::getline(in, text)) {
    ++n;
    if (text.empty() || text[0] == '#') continue;
    lines.push_back(Line{n, Split(text)});
  }
  return lines;
}

}  // namespace testsupport::tsv
