// ipfix/dictionary_tables.h: the built-in dictionary rows, generated into
// dictionary_tables.cpp by data/gen_dictionary.py. Private to the library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ipfix::internal {

struct BuiltinRow {
  uint16_t id;
  const char* name;
  const char* type;  // IANA abstract data type name
};

struct BuiltinIpfixRow {
  uint16_t id;
  const char* name;
  const char* type;
  const char* reverseName;  // empty when not reversible
};

extern const BuiltinRow kNetflowV9Rows[];
extern const size_t kNetflowV9RowCount;
extern const BuiltinIpfixRow kIpfixRows[];
extern const size_t kIpfixRowCount;

}  // namespace ipfix::internal
