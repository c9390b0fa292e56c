/*
 * Supplies the lower-casing that EnumParser uses when CaseMatch is false, and the shared boolean
 * parser built from the eight boolean words.
 */
#include "inibind/types/enum.h"

#include <utf8proc.h>

namespace inibind::types {

namespace enum_internal {

std::string Lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    auto d = core::DecodeRune(s);
    if (d.rune == core::kRuneError && d.size == 1) {
      out += s[0];  // an invalid byte stays as it is
    } else {
      // Each decoded rune is lower-cased by utf8proc and encoded again, so "YES" becomes "yes".
      core::AppendRune(out, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(d.rune))));
    }
    s.remove_prefix(d.size);
  }
  return out;
}

}  // namespace enum_internal

const std::vector<std::pair<std::string, bool>>& BoolValues() {
  static const std::vector<std::pair<std::string, bool>> vals = {
      {"true", true},   {"yes", true}, {"on", true},   {"1", true},
      {"false", false}, {"no", false}, {"off", false}, {"0", false},
  };
  return vals;
}

const EnumParser<bool>& BoolParser() {
  // Built once on first use. Without CaseMatch, "Yes" and "OFF" match as well, while "maybe"
  // fails.
  static const EnumParser<bool> parser = [] {
    EnumParser<bool> p;
    p.Type = "bool";
    p.CaseMatch = false;
    p.AddVals(BoolValues());
    return p;
  }();
  return parser;
}

std::expected<bool, core::Error> ParseBool(std::string_view word) { return BoolParser().Parse(word); }

}  // namespace inibind::types
