// client/types/types.h: the string-tagged entry record.
//
// A `StringTagEntry` is an entry whose tag is written as its name, so that
// it can be read without an indexer connection's tag numbers; its
// enumerated values are name/value pairs with the raw typed value beside
// the readable one. stream.h writes and reads lists of them.
//
// Thread safety: plain values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bytes.h"
#include "core/gotime.h"
#include "core/ip.h"

namespace client::types {

struct RawEnumeratedValue {
  uint16_t Type = 0;  // the value's type id
  core::Bytes Data;

  // The raw data as text.
  std::string String() const { return Data.str(); }
};

struct EnumeratedPair {
  std::string Name;
  std::string Value;  // the value in readable form
  RawEnumeratedValue RawValue;

  // "<name>:<value>".
  std::string String() const;
};

struct StringTagEntry {
  core::Time TS;        // with its zone; the zero time for none
  std::string Tag;      // the tag's name; empty when unnamed
  core::IP SRC;         // 4, 16 or 0 bytes
  core::Bytes Data;
  std::vector<EnumeratedPair> Enumerated;

  // The data as text.
  std::string String() const { return Data.str(); }
  // The Value of the first pair named exactly `name`, and true; empty and
  // false when there is none.
  std::pair<std::string, bool> GetEnumerated(std::string_view name) const;
  // Same instant, same tag and data bytes, equal source addresses (an IPv4
  // address equals its IPv4-mapped IPv6 form), and equal enumerated lists
  // pair by pair in order (name, value, raw type, raw data).
  bool Equal(const StringTagEntry& o) const noexcept;
};

}  // namespace client::types
