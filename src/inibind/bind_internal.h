// inibind/bind_internal.h: the binding of sections and keys to record fields
// (private to the reader; tests use it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "inibind/schema.h"

namespace inibind::internal {

// Where a value was bound: `section "name"` or
// `section "name", subsection "sub"` (names inserted as written).
struct Loc {
  std::string section;
  std::string subsection;
  bool hasSub = false;
  std::string String() const;
};

// The text of data that no field takes: "can't store data into key %q at %s",
// or "can't store data at %s" for a section header.
std::string ExtraDataText(const Loc& loc, std::string_view key);

// Gathers the warnings of one read (data that no field takes).
class Collector {
 public:
  void Warn(core::Error err) { warnings_.push_back(std::move(err)); }
  const std::vector<core::Error>& Warnings() const noexcept { return warnings_; }

 private:
  std::vector<core::Error> warnings_;
};

// A field found in a record: its description and its address.
struct FieldRef {
  const FieldInfo* info = nullptr;
  void* addr = nullptr;
  explicit operator bool() const noexcept { return info != nullptr; }
};

// The field for a section name, key or default-record name, by the rules of
// schema.h; none when nothing or more than one field at the first matching
// level matches.
FieldRef fieldFold(RecordRef rec, std::string_view name);

// What `set` returns: the binding options of the section's field (empty when
// there is none) and a fatal error.
struct SetResult {
  Tag tag;
  core::Error err;
};

// Binds one section header (empty key) or key line. Pass 0 binds plain and
// raw sections, pass 1 subsection sections. Data that no field takes goes to
// the collector as a warning; every returned error is fatal.
SetResult set(Collector& c, RecordRef rec, std::string_view section, std::string_view subsection, std::string_view key,
              bool blank, std::string_view value, int pass);

}  // namespace inibind::internal
