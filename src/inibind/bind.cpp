// The binding: which field takes a section or key, and storing values there.
#include "inibind/bind_internal.h"

#include <exception>
#include <functional>

#include "core/gofmt.h"
#include "inibind/inibind.h"
#include "inibind/strings_internal.h"

namespace inibind::internal {

namespace {

// Searches a record's fields level by level: its own fields, then those of
// its embedded records, and so on. The first level with any match decides:
// one match is the field, several cancel each other out.
FieldRef findField(RecordRef rec, const std::function<bool(const FieldInfo&)>& match) {
  std::vector<RecordRef> level{rec};
  while (!level.empty()) {
    FieldRef found;
    int matches = 0;
    std::vector<RecordRef> deeper;
    for (const RecordRef& r : level) {
      for (const FieldInfo& f : r.schema->Fields()) {
        if (match(f)) {
          matches++;
          found = FieldRef{&f, f.Address(r.ptr)};
        }
        if (f.embedded) deeper.push_back(RecordRef{f.Address(r.ptr), f.Record()});
      }
    }
    if (matches == 1) return found;
    if (matches > 1) return {};
    level = std::move(deeper);
  }
  return {};
}

// The field to store a key into, with the binding options that apply to it.
// Handles free-form records (an Idxer or CasedIdxer beside one IdxMap).
struct KeyField {
  void* addr = nullptr;
  const ValueOps* ops = nullptr;  // null: a field no value can be stored into
  Tag tag;
  bool found = false;
  core::Error shape;  // a free-form record of the wrong shape
};

KeyField idxFieldFold(RecordRef target, std::string_view key) {
  auto named = [](std::string_view name) { return [name](const FieldInfo& f) { return f.name == name; }; };
  FieldRef idx = findField(target, named("CasedIdxer"));
  if (!idx) idx = findField(target, named("Idxer"));
  const Schema* idxerSchema = &SchemaOf<Idxer>();
  const Schema* casedSchema = &SchemaOf<CasedIdxer>();
  const bool isIdxer = idx && idx.info->kind == FieldKind::kRecord &&
                       (idx.info->Record() == idxerSchema || idx.info->Record() == casedSchema);
  KeyField kf;
  if (!isIdxer) {
    FieldRef f = fieldFold(target, key);
    if (!f) return kf;
    kf.found = true;
    kf.addr = f.addr;
    kf.tag = f.info->tag;
    if (f.info->kind == FieldKind::kValue) kf.ops = f.info->value;
    return kf;
  }
  const bool cased = idx.info->Record() == casedSchema;

  // A free-form record: besides its name set exactly one field, a map from
  // Idx to the values.
  const FieldInfo* mapField = nullptr;
  int others = 0;
  for (const FieldInfo& f : target.schema->Fields()) {
    if (f.name == "Idxer" || f.name == "CasedIdxer") continue;
    if (++others > 1) {
      kf.shape = ErrUservarStructShouldOnlyHaveOneField;
      return kf;
    }
    mapField = &f;
  }
  if (mapField == nullptr || mapField->kind != FieldKind::kMap || !mapField->map->idx_keys) {
    kf.shape = ErrUservarStructShouldHaveSingleMapField;
    return kf;
  }
  void* map = mapField->map->ensure(mapField->Address(target.ptr));

  auto* names = static_cast<Idxer*>(idx.addr);
  inibind::Idx canonical = cased ? static_cast<CasedIdxer*>(idx.addr)->Idx(key) : names->Idx(key);
  if (canonical.empty()) {
    names->Add(key);
    canonical = inibind::Idx(std::string(key));
  }
  void* value = mapField->map->find(map, canonical.Name());
  if (value == nullptr) value = mapField->map->insert(map, canonical.Name());
  kf.found = true;
  kf.addr = value;
  kf.ops = mapField->map->value_ops;
  return kf;
}

// A new record for a subsection, filled from the top record's field named
// "default-" and the section name when there is one.
core::Error newValue(RecordRef top, std::string_view section, const Schema* valueSchema, void* fresh) {
  FieldRef dflt = fieldFold(top, "default-" + std::string(section));
  if (!dflt) return {};
  if (dflt.info->kind != FieldKind::kRecord || dflt.info->Record() != valueSchema) {
    return core::Errorf("cannot copy default record %s of type %s into a %s record", dflt.info->name,
                        dflt.info->kind == FieldKind::kRecord ? dflt.info->Record()->Name() : "?", valueSchema->Name());
  }
  valueSchema->CopyFields(fresh, dflt.addr);
  return {};
}

core::Error locErr(const core::Error& cause, const Loc& loc) {
  return core::Error(cause.Message() + " at " + loc.String(), cause);
}

}  // namespace

std::string Loc::String() const {
  std::string s = "section \"" + section + "\"";
  if (hasSub) s += ", subsection \"" + subsection + "\"";
  return s;
}

std::string ExtraDataText(const Loc& loc, std::string_view key) {
  if (!key.empty()) return core::Sprintf("can't store data into key %q at %s", key, loc.String());
  return "can't store data at " + loc.String();
}

FieldRef fieldFold(RecordRef rec, std::string_view name) {
  std::string lookup;
  if (!name.empty()) {
    const char32_t r0 = core::DecodeRune(name).rune;
    if (core::IsLetter(r0) && !IsLower(r0) && !IsUpper(r0)) lookup.push_back('X');
  }
  for (char c : name) lookup += c == '-' ? '_' : c;
  return findField(rec, [&](const FieldInfo& f) {
    if (!f.tag.ident.empty()) return EqualFold(f.tag.ident, name);
    return EqualFold(lookup, f.name);
  });
}

SetResult set(Collector& c, RecordRef rec, std::string_view section, std::string_view subsection, std::string_view key,
              bool blank, std::string_view value, int pass) {
  SetResult res;
  if (rec.ptr == nullptr || rec.schema == nullptr) {
    res.err = ErrConfigNotPointer;
    return res;
  }
  FieldRef sf = fieldFold(rec, section);
  if (!sf) {
    if (pass == 0) c.Warn(core::Error(ExtraDataText(Loc{std::string(section), "", false}, key)));
    return res;
  }
  res.tag = sf.info->tag;
  const bool isMap = sf.info->kind == FieldKind::kMap;
  const bool raw = isMap && res.tag.sectionMode == "raw";
  const bool subsect = isMap && !raw;
  if ((subsect ? 1 : 0) != pass) return res;

  RecordRef target;
  void* rawMap = nullptr;
  Loc loc{std::string(section), "", false};
  if (subsect) {
    const MapOps* m = sf.info->map;
    if (m->idx_keys || m->ValueSchema() == nullptr) {
      res.err = core::Errorf("map field for section must have string keys and  pointer-to-struct values: section %q",
                             section);
      return res;
    }
    void* map = m->ensure(sf.addr);
    const Schema* vs = m->ValueSchema();
    void* entry = m->find(map, subsection);
    if (entry == nullptr) {
      entry = m->insert(map, subsection);
      if (core::Error err = newValue(rec, section, vs, entry)) {
        res.err = err;
        return res;
      }
    }
    target = RecordRef{entry, vs};
    loc.subsection = std::string(subsection);
    loc.hasSub = true;
  } else {
    if (sf.info->kind != FieldKind::kRecord && !isMap) {
      res.err = core::Errorf("field for section must be a map or a struct: section %q", section);
      return res;
    }
    if (!subsection.empty()) {
      c.Warn(core::Error(ExtraDataText(loc, key)));
      return res;
    }
    if (raw) {
      if (!sf.info->map->raw_ok) {
        res.err = core::Errorf("map for raw section must have string keys and string values: section %q", section);
        return res;
      }
      rawMap = sf.info->map->ensure(sf.addr);
    } else {
      target = RecordRef{sf.addr, sf.info->Record()};
    }
  }
  if (key.empty()) return res;

  if (raw) {
    const MapOps* m = sf.info->map;
    if (m->find(rawMap, key) != nullptr) {
      res.err = locErr(ErrDuplicateRawKey, loc);
      return res;
    }
    *static_cast<std::string*>(m->insert(rawMap, key)) = std::string(value);
    return res;
  }

  KeyField kf = idxFieldFold(target, key);
  if (kf.shape) {
    c.Warn(core::Error(ExtraDataText(loc, kf.shape.Message())));
    return res;
  }
  if (!kf.found) {
    c.Warn(core::Error(ExtraDataText(loc, key)));
    return res;
  }
  core::Error err = errUnsupportedType;
  if (kf.ops != nullptr) {
    // A field type's own text parser may throw; its failure is the value's.
    try {
      err = kf.ops->store(kf.addr, blank, value, kf.tag);
    } catch (const std::exception& e) {
      err = core::Error(e.what());
    }
  }
  if (err) res.err = locErr(err, loc);
  return res;
}

}  // namespace inibind::internal
