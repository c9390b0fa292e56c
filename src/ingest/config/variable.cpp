/*
 * Looks up keys of a free-form section and copies their values into records described by an
 * inibind schema. Each getter rewrites "_" to "-" in the key, asks the Idxer for the key's index
 * and then asks Vals for that index's values, so a name resolves in two steps and parses only the
 * first value. MapTo walks the schema's fields: it descends into embedded records and hands every
 * other found field to setField, which picks a ValueOps setter by the field's value kind. Vals
 * must be filled before any lookup; until then getters give zero values and MapTo gives ErrBadMap.
 */
#include "ingest/config/variable.h"

#include <cmath>

#include "core/gofmt.h"
#include "ingest/config/parsers.h"

namespace ingest::config {

namespace {

// Only underscores change, and case is kept, so "Assume_Local_Timezone" becomes
// "Assume-Local-Timezone".
std::string dashed(std::string_view key) {
  std::string k(key);
  for (char& c : k) {
    if (c == '_') c = '-';
  }
  return k;
}

// The name %T prints for a field that MapTo cannot fill.
std::string fieldTypeName(const inibind::FieldInfo& f) {
  switch (f.kind) {
    case inibind::FieldKind::kValue:
      return std::string(f.value->type_name());
    case inibind::FieldKind::kRecord:
      return std::string(f.Record()->Name());
    case inibind::FieldKind::kMap:
      // The map name depends only on whether the map is keyed by inibind.Idx.
      return f.map->idx_keys ? "map[inibind.Idx]" : "map[string]";
  }
  // Reached only for a kind outside the three handled here.
  return "?";
}

core::Error unknownType(const inibind::FieldInfo& f) {
  return core::Errorf("Cannot store into member %v: unknown type %s", f.name, fieldTypeName(f));
}

}  // namespace

const std::vector<std::string>* VariableConfig::values(std::string_view key) const {
  if (!Vals.has_value()) return nullptr;
  const inibind::Idx idx = Idx(key);
  // An empty index means the Idxer has no entry for the key, so there is no value list to find.
  if (idx.empty()) return nullptr;
  return Vals->Find(idx);
}

core::Result<std::string> VariableConfig::GetString(std::string_view key) const {
  const auto* v = values(dashed(key));
  // A key that is present but holds no values also gives "" and no error.
  if (v == nullptr || v->empty()) return {"", {}};
  return {v->front(), {}};
}

core::Result<int64_t> VariableConfig::GetInt(std::string_view key) const {
  const auto* v = values(dashed(key));
  if (v == nullptr || v->empty()) return {0, {}};
  return ParseInt64(v->front());
}

core::Result<uint64_t> VariableConfig::GetUint(std::string_view key) const {
  const auto* v = values(dashed(key));
  if (v == nullptr || v->empty()) return {0, {}};
  return ParseUint64(v->front());
}

core::Result<double> VariableConfig::GetFloat(std::string_view key) const {
  const auto* v = values(dashed(key));
  if (v == nullptr || v->empty()) return {0, {}};
  return ParseFloat64(v->front());
}

core::Result<bool> VariableConfig::GetBool(std::string_view key) const {
  const auto* v = values(dashed(key));
  if (v == nullptr || v->empty()) return {false, {}};
  return ParseSectionBool(v->front());
}

core::Result<std::vector<std::string>> VariableConfig::GetStringSlice(std::string_view key) const {
  const auto* v = values(dashed(key));
  // A present key with an empty list and an absent key both give an empty vector.
  if (v == nullptr) return {{}, {}};
  return {*v, {}};
}

namespace {

// Declared ahead because mapRecord calls it before its definition.
core::Error setField(const VariableConfig& vc, const inibind::FieldInfo& f, void* rec,
                     const std::vector<std::string>& vals);

// Fills the fields of one record (and those of its embedded records).
core::Error mapRecord(const VariableConfig& vc, const inibind::Schema& schema, void* rec) {
  for (const inibind::FieldInfo& f : schema.Fields()) {
    // An embedded record's fields are looked up by their own names in this same section, at the
    // embedded member's address; an error inside it ends the whole walk.
    if (f.kind == inibind::FieldKind::kRecord && f.embedded) {
      if (core::Error err = mapRecord(vc, *f.Record(), f.Address(rec))) return err;
      continue;
    }
    const std::string key = dashed(f.name);
    const inibind::Idx idx = vc.Idx(key);
    // Skipping absent or empty keys leaves the field's current value in place.
    if (idx.empty()) continue;
    // Vals is present here because MapTo checks it before calling this.
    const auto* vals = vc.Vals->Find(idx);
    if (vals == nullptr || vals->empty()) continue;
    if (core::Error err = setField(vc, f, rec, *vals)) return err;
  }
  return {};
}

core::Error setField(const VariableConfig&, const inibind::FieldInfo& f, void* rec,
                     const std::vector<std::string>& vals) {
  // Non-embedded records and maps cannot be filled and fail with the unknown-type error.
  if (f.kind != inibind::FieldKind::kValue) return unknownType(f);
  const inibind::ValueOps& ops = *f.value;
  void* field = f.Address(rec);
  // vals is never empty here, because mapRecord skips empty lists.
  const std::string& first = vals.front();
  switch (ops.kind) {
    case inibind::ValueKind::kBool: {
      auto [b, err] = ParseSectionBool(first);
      if (err) return err;
      ops.set_bool(field, b);
      return {};
    }
    case inibind::ValueKind::kInt: {
      auto [n, err] = ParseInt64(first);
      if (err) return err;
      // set_int reports false when n does not fit the field, and the error names the field's type.
      if (!ops.set_int(field, n)) return core::Errorf("%d overflows %s", n, ops.type_name());
      return {};
    }
    case inibind::ValueKind::kUint: {
      auto [n, err] = ParseUint64(first);
      if (err) return err;
      if (!ops.set_uint(field, n)) return core::Errorf("%d overflows %s", n, ops.type_name());
      return {};
    }
    case inibind::ValueKind::kFloat: {
      auto [x, err] = ParseFloat64(first);
      if (err) return err;
      if (!ops.set_float(field, x)) return core::Errorf("%f overflows %s", x, ops.type_name());
      return {};
    }
    case inibind::ValueKind::kString:
      ops.set_string(field, first);
      return {};
    case inibind::ValueKind::kStringList:
      // Every value is appended after whatever the list already holds.
      for (const auto& v : vals) ops.append_string(field, v);
      return {};
    case inibind::ValueKind::kOther:
      return unknownType(f);
  }
  return unknownType(f);
}

}  // namespace

core::Error VariableConfig::MapTo(inibind::RecordRef target) const {
  // The Vals test comes first, so an unfilled section gives ErrBadMap whatever the target is.
  if (!Vals.has_value()) return ErrBadMap;
  if (target.ptr == nullptr || target.schema == nullptr) return ErrInvalidImportParameter;
  return mapRecord(*this, *target.schema, target.ptr);
}

}  // namespace ingest::config
