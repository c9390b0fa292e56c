// inibind/types/enum.h: words that stand for values, and the boolean words.
//
// Thread safety: an EnumParser is filled once and then only read; the boolean
// parser is built on first use and read-only afterwards.
#pragma once

#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"

namespace inibind::types {

namespace enum_internal {
// Lower-cases a word (Unicode simple case mapping).
std::string Lower(std::string_view s);
}  // namespace enum_internal

// Maps words to values. Without CaseMatch words are compared in lower case.
template <class V>
class EnumParser {
 public:
  std::string Type;        // the name used in messages; from V when empty
  bool CaseMatch = false;  // false: compare in lower case

  // Adds the words of `vals`; a later word replaces an earlier equal one.
  void AddVals(const std::vector<std::pair<std::string, V>>& vals) {
    if (Type.empty()) Type = std::string(core::GoTypeName<V>::value);
    for (const auto& [word, v] : vals) vals_[CaseMatch ? word : enum_internal::Lower(word)] = v;
  }

  // The value of `word`, or "failed to parse %s %#q" (type name, the word as
  // compared).
  std::expected<V, core::Error> Parse(std::string_view word) const {
    std::string w = CaseMatch ? std::string(word) : enum_internal::Lower(word);
    auto it = vals_.find(w);
    if (it == vals_.end()) return std::unexpected(core::Errorf("failed to parse %s %#q", Type, w));
    return it->second;
  }

 private:
  std::map<std::string, V, std::less<>> vals_;
};

// "true", "yes", "on", "1" and "false", "no", "off", "0".
const std::vector<std::pair<std::string, bool>>& BoolValues();

// The boolean parser: BoolValues, any case, type name "bool".
const EnumParser<bool>& BoolParser();

// BoolParser().Parse(word).
std::expected<bool, core::Error> ParseBool(std::string_view word);

}  // namespace inibind::types
