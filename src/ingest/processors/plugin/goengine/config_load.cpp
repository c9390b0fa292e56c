/*
 * Lets a Go program's config.Load fill its own struct through the inibind loader. A C++ mirror
 * record is laid out at run time from the struct's type descriptor, with one Part per field kind
 * and a schema the binding reads. Load drives a fixed order: Builder::Record and Finish build the
 * record types, New makes the mirror, FromGo copies the program's values in, the loader fills the
 * mirror, and ToGo writes back only what differs. The Builder owns every record type and caches
 * one per descriptor. Finish must run before the mirror is used, so that each map of records has
 * its value schema.
 */
#include "ingest/processors/plugin/goengine/config_load.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gointerp/lib/util.h"
#include "gointerp/runtime/map.h"
#include "ingest/config/load.h"
#include "ingest/config/variable.h"
#include "inibind/schema.h"
#include "inibind/types/scan.h"

namespace ingest::processors::plugin::goengine::config_load {

namespace {

namespace rt = gointerp::runtime;
namespace ib = inibind;
using rt::Kind;
using rt::Slot;
using rt::Task;
using rt::TypeDesc;

// ---- element values: Go's slot form <-> C++ ----

// Integer types a program declares: all three bases (enums, to the binding).
enum class NamedI8 : int8_t {};
// WithValueType picks one of these in place of the plain integer when the Go type is named; Codec
// converts through the underlying integer, so the slot holds the same bits either way.
enum class NamedI16 : int16_t {};
enum class NamedI32 : int32_t {};
enum class NamedI64 : int64_t {};
enum class NamedU8 : uint8_t {};
enum class NamedU16 : uint16_t {};
enum class NamedU32 : uint32_t {};
enum class NamedU64 : uint64_t {};

// A string type a program declares: one word, as a scanned value.
struct WordText {
  std::string v;
  // Only named Go strings use this scanner; an unnamed string field is held as std::string.
  core::Error UnmarshalText(std::string_view text) { return ib::types::scan_internal::ScanWord(text, "string", &v); }
  friend bool operator==(const WordText&, const WordText&) = default;
};

// The order of the branches matters: bool is tested before the integral types because bool is
// integral, and floating point comes before is_signed_v, which is also true for double.
template <class T>
struct Codec {
  // Reads a value from its slot form.
  static T Read(const Slot* s) {
    if constexpr (std::is_same_v<T, bool>) {
      return s->u != 0;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(Codec<std::underlying_type_t<T>>::Read(s));
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(s->f);
    } else if constexpr (std::is_signed_v<T>) {
      return static_cast<T>(s->i);
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(s->u);
    } else if constexpr (std::is_same_v<T, std::string>) {
      // The bytes are copied out, so the C++ value does not depend on the slot's memory.
      return std::string(rt::StrView(s));
    } else {
      return WordText{std::string(rt::StrView(s))};
    }
  }
  // Writes the slot form into zeroed slots `out`, which then own it.
  static void Write(Task* t, Slot* out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      out->u = v ? 1 : 0;
    } else if constexpr (std::is_enum_v<T>) {
      Codec<std::underlying_type_t<T>>::Write(t, out, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
      out->f = static_cast<double>(v);
    } else if constexpr (std::is_signed_v<T>) {
      out->i = v;
    } else if constexpr (std::is_integral_v<T>) {
      out->u = v;
    } else if constexpr (std::is_same_v<T, std::string>) {
      // Strings are allocated on the task's heap; every other kind fills one slot.
      rt::NewString(t->heap, out, v);
    } else {
      rt::NewString(t->heap, out, v.v);
    }
  }
};

// Go assignment of the owned value in `tmp` to `dst`; `tmp` is let go.
void Assign(const TypeDesc* d, Slot* dst, Slot* tmp) {
  // tmp is built holding one owned value; after the copy into dst, releasing tmp drops that
  // temporary hold.
  rt::CopyValue(d, dst, tmp);
  rt::ReleaseValue(d, tmp);
}

template <class E>
E ReadElem(const TypeDesc* elem, const uint8_t* at) {
  // LoadElem gives tmp a value of its own, which is released once Codec has copied it out.
  Slot tmp[3] = {};
  rt::LoadElem(elem, at, tmp);
  E v = Codec<E>::Read(tmp);
  rt::ReleaseValue(elem, tmp);
  return v;
}

template <class E>
void WriteElem(Task* t, const TypeDesc* elem, uint8_t* at, const E& v) {
  Slot tmp[3] = {};
  Codec<E>::Write(t, tmp, v);
  rt::StoreElem(elem, at, tmp);
  rt::ReleaseValue(elem, tmp);
}

template <class E>
std::vector<E> ReadSlice(const TypeDesc* sliceType, const Slot* s) {
  const TypeDesc* elem = sliceType->elem;
  std::vector<E> out;
  // The slice's slot form is s[0] the data address and s[1] the length; elements lie ElemBytes
  // apart, so with 8-byte elements element 2 starts at byte 16.
  const auto* data = static_cast<const uint8_t*>(s[0].cp);
  for (uint64_t i = 0; i < s[1].u; ++i) out.push_back(ReadElem<E>(elem, data + i * elem->ElemBytes()));
  return out;
}

// Sets the slice at `s` to a new one holding `v` (nil when empty).
template <class E>
void WriteSlice(Task* t, const TypeDesc* sliceType, Slot* s, const std::vector<E>& v) {
  const TypeDesc* elem = sliceType->elem;
  // The four slots are data, length, capacity and owning object; an empty v leaves them all zero,
  // which is a nil slice.
  Slot tmp[4] = {};
  if (!v.empty()) {
    // Every write makes a new backing array, so the program's old array is left untouched.
    rt::Object* o = t->heap.NewData(elem, v.size());
    for (size_t i = 0; i < v.size(); ++i) WriteElem(t, elem, o->bytes() + i * elem->ElemBytes(), v[i]);
    tmp[0].p = o->bytes();
    tmp[1].u = v.size();
    tmp[2].u = v.size();
    tmp[3].p = o;
  }
  Assign(sliceType, s, tmp);
}

// ---- parts: one field of a mirror record ----

class RecType;

// size and align default to 1 and are set by TypedPart or RecordPart; Builder uses them to place
// the field in the mirror.
class Part {
 public:
  virtual ~Part() = default;
  size_t size = 1;
  size_t align = 1;
  virtual void Construct(void* m) const = 0;
  virtual void Destroy(void* m) const = 0;
  virtual void CopyConstruct(void* dst, const void* src) const = 0;
  // g: the field's slots in the program's struct.
  virtual void FromGo(const Slot* g, void* m) const = 0;
  // Writes what the mirror holds, where it differs from what `g` holds.
  virtual void ToGo(Task* t, Slot* g, const void* m) const = 0;
  // The description for the binding (offset, name and options set by the
  // record).
  virtual ib::FieldInfo Info() const = 0;
};

template <class T>
class TypedPart : public Part {
 public:
  TypedPart() {
    size = sizeof(T);
    align = alignof(T);
  }
  // Each operation works on raw mirror memory at the member's offset; Construct and Destroy pair
  // up through DynRecType.
  void Construct(void* m) const override { new (m) T(); }
  void Destroy(void* m) const override { static_cast<T*>(m)->~T(); }
  void CopyConstruct(void* dst, const void* src) const override { new (dst) T(*static_cast<const T*>(src)); }

 protected:
  static T& M(void* m) { return *static_cast<T*>(m); }
  static const T& M(const void* m) { return *static_cast<const T*>(m); }
  // The binding handles T through its generic value operations for that type.
  static ib::FieldInfo ValueInfo() {
    ib::FieldInfo f;
    f.kind = ib::FieldKind::kValue;
    f.value = &ib::schema_internal::kValueOps<T>;
    return f;
  }
};

// A single value.
template <class E>
class ValuePart final : public TypedPart<E> {
 public:
  explicit ValuePart(const TypeDesc* d) : d_(d) {}
  void FromGo(const Slot* g, void* m) const override { this->M(m) = Codec<E>::Read(g); }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    // Unchanged fields are skipped, so a value the loader did not alter is never rewritten in the
    // program's struct.
    if (Codec<E>::Read(g) == this->M(m)) return;
    Slot tmp[3] = {};
    Codec<E>::Write(t, tmp, this->M(m));
    Assign(d_, g, tmp);
  }
  ib::FieldInfo Info() const override { return this->ValueInfo(); }

 private:
  const TypeDesc* d_;
};

// A list: an unnamed slice.
template <class E>
class SlicePart final : public TypedPart<std::vector<E>> {
 public:
  explicit SlicePart(const TypeDesc* d) : d_(d) {}
  void FromGo(const Slot* g, void* m) const override { this->M(m) = ReadSlice<E>(d_, g); }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    // The whole list is compared element by element; on any difference the slice is replaced by a
    // new one, and on equality nothing is written.
    if (ReadSlice<E>(d_, g) == this->M(m)) return;
    WriteSlice(t, d_, g, this->M(m));
  }
  ib::FieldInfo Info() const override { return this->ValueInfo(); }

 private:
  const TypeDesc* d_;
};

// A pointer to a value (made by the first value the key gives).
template <class E>
class PointerPart final : public TypedPart<std::optional<E>> {
 public:
  explicit PointerPart(const TypeDesc* d) : d_(d) {}
  void FromGo(const Slot* g, void* m) const override {
    // A nil pointer gives an empty optional, so the mirror can tell an unset field from a zero
    // value.
    if (g[0].cp == nullptr) {
      this->M(m).reset();
    } else {
      this->M(m) = ReadElem<E>(d_->elem, static_cast<const uint8_t*>(g[0].cp));
    }
  }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    const auto& v = this->M(m);
    // An empty mirror leaves the pointer as it is; ToGo never sets a pointer back to nil.
    if (!v.has_value()) return;
    // An existing pointee is updated in place, so other copies of the pointer in the program see
    // the new value.
    if (g[0].p != nullptr) {
      auto* at = static_cast<uint8_t*>(g[0].p);
      if (!(ReadElem<E>(d_->elem, at) == *v)) WriteElem(t, d_->elem, at, *v);
      return;
    }
    // Otherwise a one-element object is made; a pointer's slot form is its address in p[0] and its
    // owning object in p[1].
    rt::Object* o = t->heap.NewData(d_->elem, 1);
    Slot p[2];
    p[0].p = o->bytes();
    p[1].p = o;
    WriteElem(t, d_->elem, o->bytes(), *v);
    Assign(d_, g, p);
  }
  ib::FieldInfo Info() const override { return this->ValueInfo(); }

 private:
  const TypeDesc* d_;
};

// A pointer to a list.
template <class E>
class PointerSlicePart final : public TypedPart<std::optional<std::vector<E>>> {
 public:
  explicit PointerSlicePart(const TypeDesc* d) : d_(d) {}
  void FromGo(const Slot* g, void* m) const override {
    if (g[0].cp == nullptr) {
      this->M(m).reset();
    } else {
      this->M(m) = ReadSlice<E>(d_->elem, static_cast<const Slot*>(g[0].cp));
    }
  }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    const auto& v = this->M(m);
    if (!v.has_value()) return;
    if (g[0].p != nullptr) {
      auto* s = static_cast<Slot*>(g[0].p);
      if (!(ReadSlice<E>(d_->elem, s) == *v)) WriteSlice(t, d_->elem, s, *v);
      return;
    }
    // The new object holds a slice header, so its slots() address is the header that WriteSlice
    // fills.
    rt::Object* o = t->heap.NewData(d_->elem, 1);
    Slot p[2];
    p[0].p = o->slots();
    p[1].p = o;
    WriteSlice(t, d_->elem, o->slots(), *v);
    Assign(d_, g, p);
  }
  ib::FieldInfo Info() const override { return this->ValueInfo(); }

 private:
  const TypeDesc* d_;
};

// A field no value can be stored into (and no section read into).
const ib::ValueOps kUnsupportedOps = [] {
  ib::ValueOps o;
  o.type_name = [] { return std::string_view("?"); };
  // Storing any value into such a field gives errUnsupportedType; assign copies nothing.
  o.store = [](void*, bool, std::string_view, const ib::Tag&) { return ib::errUnsupportedType; };
  o.assign = [](void*, const void*) {};
  return o;
}();

const ib::MapOps kUnsupportedMapOps = [] {
  // The map ops find nothing and insert nowhere (both give null), so no subsection can land in
  // such a map.
  ib::MapOps o;
  o.value_ops = &kUnsupportedOps;
  o.ensure = [](void* f) { return f; };
  o.find = [](void*, std::string_view) -> void* { return nullptr; };
  o.insert = [](void*, std::string_view) -> void* { return nullptr; };
  o.assign = [](void*, const void*) {};
  return o;
}();

// It takes one byte of the mirror and copies nothing in either direction.
class UnsupportedPart final : public TypedPart<char> {
 public:
  explicit UnsupportedPart(bool isMap) : map_(isMap) {}
  void FromGo(const Slot*, void*) const override {}
  void ToGo(Task*, Slot*, const void*) const override {}
  ib::FieldInfo Info() const override {
    ib::FieldInfo f;
    if (map_) {
      f.kind = ib::FieldKind::kMap;
      f.map = &kUnsupportedMapOps;
    } else {
      f.kind = ib::FieldKind::kValue;
      f.value = &kUnsupportedOps;
    }
    return f;
  }

 private:
  bool map_;
};

// ---- records ----

// A record type of the mirror: its description and its conversions.
class RecType {
 public:
  virtual ~RecType() = default;
  const ib::Schema* schema = nullptr;
  size_t size = 0;
  size_t align = 8;
  virtual void Construct(void* m) const = 0;
  virtual void Destroy(void* m) const = 0;
  virtual void CopyConstruct(void* dst, const void* src) const = 0;
  // g: the struct's first slot.
  virtual void FromGo(const Slot* g, void* m) const = 0;
  virtual void ToGo(Task* t, Slot* g, const void* m) const = 0;

  void* New() const {
    // Memory is allocated with the record's alignment and freed again if construction throws;
    // Delete must free with the same alignment.
    void* m = ::operator new(size, std::align_val_t(align));
    try {
      Construct(m);
    } catch (...) {
      ::operator delete(m, std::align_val_t(align));
      throw;
    }
    return m;
  }
  void* NewCopy(const void* src) const {
    void* m = ::operator new(size, std::align_val_t(align));
    try {
      CopyConstruct(m, src);
    } catch (...) {
      ::operator delete(m, std::align_val_t(align));
      throw;
    }
    return m;
  }
  void Delete(void* m) const {
    Destroy(m);
    ::operator delete(m, std::align_val_t(align));
  }
};

// A struct of the program's, laid out at run time.
class DynRecType final : public RecType {
 public:
  // moff counts bytes in the mirror, while goff counts slots from the start of the Go struct.
  struct Member {
    std::unique_ptr<Part> part;
    size_t moff = 0;     // in the mirror, bytes
    uint32_t goff = 0;   // in the struct, slots
  };
  std::string name;
  std::vector<Member> members;
  std::unique_ptr<ib::Schema> owned;

  void Construct(void* m) const override {
    size_t done = 0;
    try {
      // If a member's constructor throws, the members already built are destroyed in reverse order
      // before the exception goes on.
      for (; done < members.size(); ++done) members[done].part->Construct(At(m, done));
    } catch (...) {
      while (done-- > 0) members[done].part->Destroy(At(m, done));
      throw;
    }
  }
  void Destroy(void* m) const override {
    // Members are destroyed in reverse order of construction.
    for (size_t i = members.size(); i-- > 0;) members[i].part->Destroy(At(m, i));
  }
  void CopyConstruct(void* dst, const void* src) const override {
    size_t done = 0;
    try {
      for (; done < members.size(); ++done) {
        // The const_cast only reuses At; the source is read, never changed.
        members[done].part->CopyConstruct(At(dst, done), At(const_cast<void*>(src), done));
      }
    } catch (...) {
      while (done-- > 0) members[done].part->Destroy(At(dst, done));
      throw;
    }
  }
  void FromGo(const Slot* g, void* m) const override {
    for (size_t i = 0; i < members.size(); ++i) members[i].part->FromGo(g + members[i].goff, At(m, i));
  }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    for (size_t i = 0; i < members.size(); ++i) {
      members[i].part->ToGo(t, g + members[i].goff, At(const_cast<void*>(m), i));
    }
  }

 private:
  void* At(void* m, size_t i) const { return static_cast<char*>(m) + members[i].moff; }
};

// config.VariableConfig: a free-form section, read by the binding into the
// package's own C++ record.
class VariableRecType final : public RecType {
 public:
  explicit VariableRecType(const rt::Field& vals) : vals_(vals) {
    schema = &ib::SchemaOf<config::VariableConfig>();
    size = sizeof(config::VariableConfig);
    align = alignof(config::VariableConfig);
  }
  void Construct(void* m) const override { new (m) config::VariableConfig(); }
  void Destroy(void* m) const override { static_cast<config::VariableConfig*>(m)->~VariableConfig(); }
  void CopyConstruct(void* dst, const void* src) const override {
    new (dst) config::VariableConfig(*static_cast<const config::VariableConfig*>(src));
  }
  void FromGo(const Slot* g, void* m) const override {
    auto& vc = *static_cast<config::VariableConfig*>(m);
    // A nil map leaves Vals empty (no value), while a non-nil map, even an empty one, engages
    // Vals.
    auto* obj = static_cast<rt::Object*>(g[vals_.offset].p);
    if (obj == nullptr) return;
    rt::Map* mp = rt::MapOf(obj);
    vc.Vals.emplace();
    // End() also counts dead slots, hence the LiveAt check. Each key is added to the section's
    // names, then its value list is stored under the key's index.
    for (size_t i = 0; i < mp->End(); ++i) {
      if (!mp->LiveAt(i)) continue;
      std::string key(rt::StrView(mp->KeyAt(i)));
      vc.Add(key);
      (*vc.Vals)[ib::Idx(key)] = ReadSlice<std::string>(vals_.type->underlying, mp->ValAt(i));
    }
  }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    const auto& vc = *static_cast<const config::VariableConfig*>(m);
    // Without Vals nothing is written back; keys that are already in the program's map and absent
    // from Vals are never deleted.
    if (!vc.Vals.has_value()) return;
    const TypeDesc* md = vals_.type->underlying;
    Slot* field = g + vals_.offset;
    if (field->p == nullptr) field->p = rt::NewMap(t->heap, md->key, md->elem);
    rt::Map* mp = rt::MapOf(static_cast<rt::Object*>(field->p));
    for (const auto& [idx, list] : *vc.Vals) {
      Slot key[3] = {};
      rt::NewString(t->heap, key, idx.Name());
      const TypeDesc* bad = nullptr;
      Slot* v = mp->Find(key, &bad);
      // A key's list is written only when the key is new or the lists differ, so unchanged lists
      // keep their backing arrays.
      if (v == nullptr || !(ReadSlice<std::string>(md->elem, v) == list)) {
        if (v == nullptr) v = mp->Insert(key, &bad);
        WriteSlice(t, md->elem, v, list);
      }
      // The temporary key string is released once the lookup and any insert are done.
      rt::ReleaseValue(md->key, key);
    }
  }

 private:
  rt::Field vals_;
};

// A record field: a plain section, or an embedded record.
class RecordPart final : public Part {
 public:
  RecordPart(const RecType* rt, bool embedded) : rt_(rt), embedded_(embedded) {
    // The nested record's size and alignment are used, so it is laid out inline in the parent's
    // mirror; g already points at the nested struct's first slot.
    size = rt->size;
    align = rt->align;
  }
  void Construct(void* m) const override { rt_->Construct(m); }
  void Destroy(void* m) const override { rt_->Destroy(m); }
  void CopyConstruct(void* dst, const void* src) const override { rt_->CopyConstruct(dst, src); }
  void FromGo(const Slot* g, void* m) const override { rt_->FromGo(g, m); }
  void ToGo(Task* t, Slot* g, const void* m) const override { rt_->ToGo(t, g, m); }
  ib::FieldInfo Info() const override {
    ib::FieldInfo f;
    f.kind = ib::FieldKind::kRecord;
    f.embedded = embedded_;
    f.recordSchema = rt_->schema;
    return f;
  }

 private:
  const RecType* rt_;
  bool embedded_;
};

// A record a map holds (deep copies).
struct RecBox {
  const RecType* vt = nullptr;
  void* p = nullptr;
  RecBox() = default;
  // Copying makes a deep copy of the record through its type.
  RecBox(const RecBox& o) : vt(o.vt), p(o.vt != nullptr ? o.vt->NewCopy(o.p) : nullptr) {}
  // The copy is made first and then swapped in, so a throwing copy leaves the target as it was;
  // the old record goes with c's destructor.
  RecBox& operator=(const RecBox& o) {
    if (this != &o) {
      RecBox c(o);
      std::swap(vt, c.vt);
      std::swap(p, c.p);
    }
    return *this;
  }
  ~RecBox() {
    if (vt != nullptr) vt->Delete(p);
  }
};

struct DynMap {
  // The record type is kept in the map itself because the map ops receive only the DynMap, not
  // this part.
  const RecType* vt = nullptr;
  ib::SectionMap<RecBox> items;
};

// map[string]*S: records by subsection name.
class DynMapPart final : public TypedPart<DynMap> {
 public:
  DynMapPart(const TypeDesc* d, const RecType* vt) : d_(d), vt_(vt) {
    ops_.ensure = [](void* f) { return f; };
    ops_.find = [](void* map, std::string_view key) -> void* {
      RecBox* b = static_cast<DynMap*>(map)->items.Find(std::string(key));
      return b != nullptr ? b->p : nullptr;
    };
    // An existing name gives its existing record; only a new name allocates a default record.
    ops_.insert = [](void* map, std::string_view key) -> void* {
      auto* dm = static_cast<DynMap*>(map);
      auto [b, added] = dm->items.Emplace(std::string(key));
      if (added) {
        b->p = dm->vt->New();
        b->vt = dm->vt;
      }
      return b->p;
    };
    ops_.assign = [](void* dst, const void* src) { *static_cast<DynMap*>(dst) = *static_cast<const DynMap*>(src); };
  }
  // The value records' description, once every type is built.
  void Finish() { ops_.valueSchema = vt_->schema; }

  void Construct(void* m) const override { new (m) DynMap{vt_, {}}; }
  void FromGo(const Slot* g, void* m) const override {
    auto& dm = M(m);
    auto* obj = static_cast<rt::Object*>(g[0].p);
    if (obj == nullptr) return;
    rt::Map* mp = rt::MapOf(obj);
    for (size_t i = 0; i < mp->End(); ++i) {
      if (!mp->LiveAt(i)) continue;
      void* rec = ops_.insert(&dm, rt::StrView(mp->KeyAt(i)));
      // A nil pointer value in the program's map still gets a default record in the mirror.
      if (const Slot* s = static_cast<const Slot*>(mp->ValAt(i)[0].cp)) vt_->FromGo(s, rec);
    }
  }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    const auto& dm = M(m);
    // An empty mirror map writes nothing back; entries of the program's map that are missing from
    // the mirror are kept.
    if (dm.items.empty()) return;
    const TypeDesc* md = d_->underlying;
    if (g[0].p == nullptr) g[0].p = rt::NewMap(t->heap, md->key, md->elem);
    rt::Map* mp = rt::MapOf(static_cast<rt::Object*>(g[0].p));
    for (const auto& [name, box] : dm.items) {
      Slot key[3] = {};
      rt::NewString(t->heap, key, name);
      const TypeDesc* bad = nullptr;
      Slot* v = mp->Find(key, &bad);
      if (v == nullptr) v = mp->Insert(key, &bad);
      rt::ReleaseValue(md->key, key);
      // A key with a nil pointer gets a new struct object (address and owning object) before its
      // fields are written.
      if (v[0].p == nullptr) {
        rt::Object* o = t->heap.NewData(md->elem->elem, 1);
        Slot p[2];
        p[0].p = o->slots();
        p[1].p = o;
        Assign(md->elem, v, p);
      }
      vt_->ToGo(t, static_cast<Slot*>(v[0].p), box.p);
    }
  }
  ib::FieldInfo Info() const override {
    ib::FieldInfo f;
    f.kind = ib::FieldKind::kMap;
    f.map = &ops_;
    return f;
  }

 private:
  const TypeDesc* d_;
  const RecType* vt_;
  ib::MapOps ops_;
};

// map[string]string: a raw section.
class RawMapPart final : public TypedPart<ib::SectionMap<std::string>> {
 public:
  explicit RawMapPart(const TypeDesc* d) : d_(d) {}
  void FromGo(const Slot* g, void* m) const override {
    auto* obj = static_cast<rt::Object*>(g[0].p);
    if (obj == nullptr) return;
    rt::Map* mp = rt::MapOf(obj);
    for (size_t i = 0; i < mp->End(); ++i) {
      if (!mp->LiveAt(i)) continue;
      M(m)[std::string(rt::StrView(mp->KeyAt(i)))] = std::string(rt::StrView(mp->ValAt(i)));
    }
  }
  void ToGo(Task* t, Slot* g, const void* m) const override {
    const auto& raw = M(m);
    if (raw.empty()) return;
    const TypeDesc* md = d_->underlying;
    if (g[0].p == nullptr) g[0].p = rt::NewMap(t->heap, md->key, md->elem);
    rt::Map* mp = rt::MapOf(static_cast<rt::Object*>(g[0].p));
    for (const auto& [name, val] : raw) {
      Slot key[3] = {};
      rt::NewString(t->heap, key, name);
      const TypeDesc* bad = nullptr;
      Slot* v = mp->Find(key, &bad);
      // A value is rewritten only when the key is new or the text differs.
      if (v == nullptr || rt::StrView(v) != val) {
        if (v == nullptr) v = mp->Insert(key, &bad);
        Slot s[3] = {};
        rt::NewString(t->heap, s, val);
        Assign(md->elem, v, s);
      }
      rt::ReleaseValue(md->key, key);
    }
  }
  ib::FieldInfo Info() const override {
    ib::FieldInfo f;
    f.kind = ib::FieldKind::kMap;
    // Plain string-to-string maps use the binding's generic map operations.
    f.map = &ib::schema_internal::kMapOps<ib::SectionMap<std::string>>;
    return f;
  }

 private:
  const TypeDesc* d_;
};

// ---- building the mirror from type descriptors ----

// Calls f(T{}) with the C++ type that holds a value of Go type `d`; false
// when `d` is no such type.
template <class F>
bool WithValueType(const TypeDesc* d, F&& f) {
  // Names matter only for integers and strings: a named bool or float maps like the unnamed one,
  // int and int64 both become 64-bit, and uintptr is always NamedU64. Example: `type Level int`
  // gives NamedI64.
  const bool named = d->Named();
  switch (d->kind) {
    case Kind::Bool:
      f(bool{});
      return true;
    case Kind::Int8:
      named ? f(NamedI8{}) : f(int8_t{});
      return true;
    case Kind::Int16:
      named ? f(NamedI16{}) : f(int16_t{});
      return true;
    case Kind::Int32:
      named ? f(NamedI32{}) : f(int32_t{});
      return true;
    case Kind::Int:
    case Kind::Int64:
      named ? f(NamedI64{}) : f(int64_t{});
      return true;
    case Kind::Uint8:
      named ? f(NamedU8{}) : f(uint8_t{});
      return true;
    case Kind::Uint16:
      named ? f(NamedU16{}) : f(uint16_t{});
      return true;
    case Kind::Uint32:
      named ? f(NamedU32{}) : f(uint32_t{});
      return true;
    case Kind::Uint:
    case Kind::Uint64:
      named ? f(NamedU64{}) : f(uint64_t{});
      return true;
    case Kind::Uintptr:
      f(NamedU64{});
      return true;
    case Kind::Float32:
      f(float{});
      return true;
    case Kind::Float64:
      f(double{});
      return true;
    case Kind::String:
      named ? f(WordText{}) : f(std::string{});
      return true;
    // Any other kind makes the caller try slices, pointers and maps.
    default:
      return false;
  }
}

bool IsStruct(const TypeDesc* d) { return d != nullptr && d->kind == Kind::Struct; }

class Builder {
 public:
  const RecType* Record(const TypeDesc* d) {
    // Each descriptor gets one record type, shared by every field that uses it.
    if (auto it = recs_.find(d); it != recs_.end()) return it->second;
    if (const rt::Field* vals = VariableConfigVals(d)) {
      owned_.push_back(std::make_unique<VariableRecType>(*vals));
      return recs_[d] = owned_.back().get();
    }
    auto rec = std::make_unique<DynRecType>();
    DynRecType* r = rec.get();
    owned_.push_back(std::move(rec));
    // The struct is cached before its fields are walked, so a field that leads back to it through
    // a map of pointers gets this same record instead of recursing without end.
    recs_[d] = r;
    r->name = d->String();
    std::vector<ib::FieldInfo> infos;
    size_t off = 0;
    size_t align = 8;
    for (const rt::Field& gf : d->underlying->fields) {
      const bool embeddedStruct = gf.embedded && IsStruct(gf.type);
      // Unexported fields are skipped unless they are embedded structs, and blank "_" fields are
      // always skipped.
      if ((!gf.exported && !embeddedStruct) || gf.name == "_") continue;
      std::unique_ptr<Part> part = MakePart(gf, embeddedStruct);
      // Rounds up to the part's alignment: an offset of 5 with alignment 8 becomes (5+7)/8*8 = 8.
      off = (off + part->align - 1) / part->align * part->align;
      align = std::max(align, part->align);
      ib::FieldInfo info = part->Info();
      info.name = gf.name;
      info.offset = off;
      // A missing inibind tag parses as empty text.
      info.tag = ib::Tag::Parse(gointerp::lib::StructTagLookup(gf.tag, "inibind").value_or(""));
      infos.push_back(std::move(info));
      r->members.push_back({std::move(part), off, gf.offset});
      off += r->members.back().part->size;
    }
    // An empty struct still gets one byte, so New always has storage to allocate.
    r->size = std::max<size_t>(off, 1);
    r->align = align;
    r->owned = std::make_unique<ib::Schema>(r->name, std::move(infos));
    r->schema = r->owned.get();
    return r;
  }

  // Gives every map of records its values' description.
  void Finish() {
    for (DynMapPart* p : maps_) p->Finish();
  }

 private:
  // The Vals field when `d` is package config's VariableConfig.
  static const rt::Field* VariableConfigVals(const TypeDesc* d) {
    // The section type is recognised by name, package and shape: a single field Vals of kind
    // map[string][]string. Anything else named VariableConfig is laid out as an ordinary struct.
    if (d->name != "VariableConfig" || d->pkg != "config") return nullptr;
    const auto& fs = d->underlying->fields;
    if (fs.size() != 1 || fs[0].name != "Vals") return nullptr;
    const TypeDesc* m = fs[0].type;
    if (m->kind != Kind::Map || m->key->kind != Kind::String || m->elem->kind != Kind::Slice ||
        m->elem->elem->kind != Kind::String) {
      return nullptr;
    }
    return &fs[0];
  }

  // Kinds are tried in order: struct, single value, unnamed slice of values, unnamed pointer to a
  // value or to an unnamed slice, maps, and otherwise unsupported. Example: a named slice type
  // such as `type L []string` ends as unsupported.
  std::unique_ptr<Part> MakePart(const rt::Field& gf, bool embeddedStruct) {
    const TypeDesc* d = gf.type;
    // An embedded pointer is not an embedded struct here, so it goes down the remaining checks and
    // ends unsupported.
    if (embeddedStruct || d->kind == Kind::Struct) return std::make_unique<RecordPart>(Record(d), embeddedStruct);
    std::unique_ptr<Part> part;
    if (WithValueType(d, [&]<class E>(E) { part = std::make_unique<ValuePart<E>>(d); })) return part;
    if (d->kind == Kind::Slice && !d->Named() &&
        WithValueType(d->elem, [&]<class E>(E) { part = std::make_unique<SlicePart<E>>(d); })) {
      return part;
    }
    if (d->kind == Kind::Pointer && !d->Named()) {
      const TypeDesc* e = d->elem;
      if (WithValueType(e, [&]<class E>(E) { part = std::make_unique<PointerPart<E>>(d); })) return part;
      if (e->kind == Kind::Slice && !e->Named() &&
          WithValueType(e->elem, [&]<class E>(E) { part = std::make_unique<PointerSlicePart<E>>(d); })) {
        return part;
      }
    }
    if (d->kind == Kind::Map) {
      const TypeDesc* u = d->underlying;
      if (u->key->kind == Kind::String && u->elem->kind == Kind::Pointer && IsStruct(u->elem->elem)) {
        auto p = std::make_unique<DynMapPart>(d, Record(u->elem->elem));
        // Kept so that Finish can give it its value schema.
        maps_.push_back(p.get());
        return p;
      }
      // Only unnamed string keys and values qualify; any other map ends up as an unsupported map.
      if (u->key->kind == Kind::String && u->elem->kind == Kind::String && !u->key->Named() && !u->elem->Named()) {
        return std::make_unique<RawMapPart>(d);
      }
      return std::make_unique<UnsupportedPart>(true);
    }
    return std::make_unique<UnsupportedPart>(false);
  }

  std::unordered_map<const TypeDesc*, const RecType*> recs_;
  std::vector<std::unique_ptr<RecType>> owned_;
  std::vector<DynMapPart*> maps_;
};

}  // namespace

core::Error Load(Task* t, const Slot* target, Op op, std::string_view arg) {
  const TypeDesc* dt = rt::DynType(target, "config.Load");
  Slot p[2] = {};
  // Only a pointer to a struct is taken; anything else leaves p nil. IfaceValue puts the pointer
  // into p, and Owner releases it on every return.
  if (dt != nullptr && dt->kind == Kind::Pointer && IsStruct(dt->elem)) rt::IfaceValue(dt, target[1], p);
  struct Owner {
    const TypeDesc* d;
    Slot* p;
    ~Owner() {
      if (d != nullptr && p[0].p != nullptr) rt::ReleaseValue(d, p);
    }
  } owner{p[0].p != nullptr ? dt : nullptr, p};

  auto run = [&](ib::RecordRef rec) {
    switch (op) {
      case Op::kFile:
        return config::LoadConfigFile(rec, arg);
      case Op::kBytes:
        return config::LoadConfigBytes(rec, arg);
      case Op::kOverlays:
        break;
    }
    // Op::kOverlays breaks out of the switch to this call.
    return config::LoadConfigOverlays(rec, arg);
  };
  // Without a struct to fill, the loader still runs, with an empty record reference.
  if (p[0].p == nullptr) return run(ib::RecordRef{});

  Builder b;
  const RecType* rec = b.Record(dt->elem);
  // Finish runs before any mirror is made, so every map of records has its value schema.
  b.Finish();
  // The deleter frees the mirror through its record type on every path out.
  std::unique_ptr<void, std::function<void(void*)>> m(rec->New(), [rec](void* v) { rec->Delete(v); });
  auto* g = static_cast<Slot*>(p[0].p);
  rec->FromGo(g, m.get());
  core::Error err = run(ib::RecordRef{m.get(), rec->schema});
  // Write-back runs even when the loader failed, so values it set before the error still reach the
  // program.
  rec->ToGo(t, g, m.get());
  return err;
}

}  // namespace ingest::processors::plugin::goengine::config_load
