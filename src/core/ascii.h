// core/ascii.h: ASCII-only text helpers (case and white space), for keys,
// keywords and settings whose rules are ASCII by definition.
//
// Bytes outside ASCII pass through unchanged. All functions are reentrant.
#pragma once

#include <string>
#include <string_view>

namespace core {

constexpr char ToLowerASCII(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpperASCII(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string ToLowerASCII(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ToLowerASCII(c);
  return out;
}
inline std::string ToUpperASCII(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ToUpperASCII(c);
  return out;
}

// Equal when the ASCII letters are compared without regard to case.
constexpr bool EqualFoldASCII(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToLowerASCII(a[i]) != ToLowerASCII(b[i])) return false;
  }
  return true;
}

// Space, \t, \n, \v, \f and \r.
constexpr bool IsASCIISpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// `s` without the ASCII white space at both ends.
constexpr std::string_view TrimASCIISpace(std::string_view s) noexcept {
  while (!s.empty() && IsASCIISpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsASCIISpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace core
