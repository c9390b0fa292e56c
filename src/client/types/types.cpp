/*
 * Implements the entry record's text form for pairs, lookup of an enumerated value by name, and
 * field-by-field equality.
 */
#include "client/types/types.h"

namespace client::types {

std::string EnumeratedPair::String() const { return Name + ":" + Value; }

std::pair<std::string, bool> StringTagEntry::GetEnumerated(std::string_view name) const {
  for (const EnumeratedPair& p : Enumerated) {
    // The first pair with a matching name wins, and any later pairs with the same name are never
    // returned.
    if (p.Name == name) return {p.Value, true};
  }
  return {"", false};
}

bool StringTagEntry::Equal(const StringTagEntry& o) const noexcept {
  // Time and address are compared through their own Equal methods, and the cheap fields are
  // checked before the list.
  if (!TS.Equal(o.TS) || Tag != o.Tag || !core::Equal(Data, o.Data) || !SRC.Equal(o.SRC)) return false;
  if (Enumerated.size() != o.Enumerated.size()) return false;
  for (size_t i = 0; i < Enumerated.size(); ++i) {
    const EnumeratedPair& a = Enumerated[i];
    const EnumeratedPair& b = o.Enumerated[i];
    if (a.Name != b.Name || a.Value != b.Value || a.RawValue.Type != b.RawValue.Type ||
        !core::Equal(a.RawValue.Data, b.RawValue.Data)) {
      return false;
    }
  }
  return true;
}

}  // namespace client::types
