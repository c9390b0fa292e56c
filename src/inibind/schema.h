// inibind/schema.h: how a record tells the binding which fields it has.
//
// A record lists its bindable fields once, after its definition and in the
// same namespace:
//
//   struct IngestStreamConfig {
//     bool Enable_Compression = false;
//   };
//   INIBIND_FIELDS(IngestStreamConfig, INIBIND_FIELD(Enable_Compression))
//
//   struct IngestConfig : IngestStreamConfig {          // embedded record
//     std::string Ingest_Secret;
//     std::vector<std::string> Cleartext_Backend_Target; // a key that repeats
//     int64_t Cache_Depth = 0;
//   };
//   INIBIND_FIELDS(IngestConfig,
//                  INIBIND_BASE(IngestStreamConfig),
//                  INIBIND_FIELD(Ingest_Secret),
//                  INIBIND_FIELD(Cleartext_Backend_Target),
//                  INIBIND_FIELD(Cache_Depth))
//
// A key is found by its field's name with hyphens for underscores, without
// regard to case (Ingest-Secret, INGEST-SECRET fill Ingest_Secret), in the
// record's own fields first and then in those of its embedded records, level
// by level; two matches on the same level find nothing. Fields that are not
// listed are internal: never found, never copied.
//
// INIBIND_FIELD_TAG(member, "options") adds binding options, a
// comma-separated text: the first item is the name the field answers to
// (empty: from the member's name); later items "int=" (the integer bases the
// field accepts: letters d, h, o), "section=raw" (a SectionMap<std::string>
// field is a raw section) and "ident=regex" or "ident=default" (how the keys
// of the section held by this field are scanned: "regex" admits "_").
//
// Field types:
//   - values: std::string, bool, every integer type, float, double, enums
//     (integers in all three bases), types with
//     `core::Error UnmarshalText(std::string_view)`, std::optional of these
//     (created by the first value), std::vector of these (every occurrence
//     of the key appends, a key written alone empties the list) and
//     std::optional of such a vector;
//   - records with their own INIBIND_FIELDS: a plain section when the field
//     holds a section, an embedded record when listed with INIBIND_BASE;
//   - SectionMap<Record>: a subsection section ([Stream "name"]), each name
//     its own record; SectionMap<std::string> with "section=raw": a raw
//     section (keys exact, each given once);
//   - Idxer / CasedIdxer with an IdxMap: a free-form section (idxer.h).
//
// Records without a C++ type of their own (laid out at run time, such as
// the mirror of a plugin program's struct) are described by building a
// Schema directly: FieldInfo::offset and FieldInfo::recordSchema, and
// MapOps::valueSchema, stand in for the member pointers and schema
// functions that INIBIND_FIELDS generates.
//
// The descriptions are built on first use and only read afterwards; any
// thread may use them.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"
#include "inibind/idxer.h"
#include "inibind/ordered_map.h"
#include "inibind/types/enum.h"
#include "inibind/types/int.h"
#include "inibind/types/scan.h"

namespace inibind {

// The setter of a field's type does not handle it.
inline const core::Error errUnsupportedType{"unsupported type"};
// A key written alone for a type that has no meaning for it.
inline const core::Error errBlankUnsupported{"blank value not supported for type"};

// Binding options of a field.
struct Tag {
  std::string ident;        // the name the field answers to; empty: the member's name
  std::string intMode;      // bases letters (d, h, o); empty: the type's default
  std::string sectionMode;  // "raw" for a raw section
  std::string identMode;    // "regex" or "default": how the section's keys are scanned

  static Tag Parse(std::string_view text);
};

// What a value field holds, for code that fills records without the INI text
// rules (the free-form section copy of the configuration package).
enum class ValueKind : uint8_t {
  kBool,
  kInt,         // signed integer; `bits` wide
  kUint,        // unsigned integer; `bits` wide
  kFloat,       // `bits` 32 or 64
  kString,
  kStringList,  // std::vector<std::string>
  kOther,
};

// Operations on a value field of one type. The typed setters are set only for
// the matching kind; set_int/set_uint/set_float answer false (and leave the
// field alone) when the number does not fit.
struct ValueOps {
  ValueKind kind = ValueKind::kOther;
  int bits = 0;
  std::string_view (*type_name)() = nullptr;  // as Go's %T prints it: "int8", "[]string"
  core::Error (*store)(void* field, bool blank, std::string_view value, const Tag& tag) = nullptr;
  void (*assign)(void* dst, const void* src) = nullptr;
  void (*set_bool)(void* field, bool v) = nullptr;
  bool (*set_int)(void* field, int64_t v) = nullptr;
  bool (*set_uint)(void* field, uint64_t v) = nullptr;
  bool (*set_float)(void* field, double v) = nullptr;
  void (*set_string)(void* field, std::string_view v) = nullptr;
  void (*append_string)(void* field, std::string_view v) = nullptr;
};

class Schema;

// Operations on a map field (SectionMap, IdxMap, or an optional one).
struct MapOps {
  bool idx_keys = false;                        // keyed by Idx, not by name
  bool raw_ok = false;                          // std::string values under names
  const Schema* (*value_schema)() = nullptr;    // record values: their description
  const Schema* valueSchema = nullptr;          // the same, for maps described at run time
  const ValueOps* value_ops = nullptr;          // other values
  void* (*ensure)(void* field) = nullptr;       // the map, made when absent
  void* (*find)(void* map, std::string_view key) = nullptr;
  void* (*insert)(void* map, std::string_view key) = nullptr;  // adds a default value
  void (*assign)(void* dst, const void* src) = nullptr;

  // The description of the map's record values; null for other values.
  const Schema* ValueSchema() const {
    return valueSchema != nullptr ? valueSchema : value_schema ? value_schema() : nullptr;
  }
};

enum class FieldKind : uint8_t { kValue, kRecord, kMap };

struct FieldInfo {
  std::string_view name;  // the member's name (an embedded record: its type's name)
  Tag tag;
  FieldKind kind = FieldKind::kValue;
  bool embedded = false;                    // a base record whose fields are promoted
  void* (*addr)(void* record) = nullptr;    // the field inside a record of the schema's type
  const Schema* (*record)() = nullptr;      // kRecord
  const ValueOps* value = nullptr;          // kValue
  const MapOps* map = nullptr;              // kMap
  // Records laid out at run time (no C++ type of their own): the field's
  // byte offset, used when `addr` is null, and its record's description,
  // used when `record` is null.
  size_t offset = 0;
  const Schema* recordSchema = nullptr;

  void* Address(void* rec) const { return addr != nullptr ? addr(rec) : static_cast<char*>(rec) + offset; }
  const void* Address(const void* rec) const { return Address(const_cast<void*>(rec)); }
  // The description of a kRecord field's record.
  const Schema* Record() const { return recordSchema != nullptr ? recordSchema : record(); }
};

// The description of one record type: its name and its fields in
// declaration order.
class Schema {
 public:
  Schema(std::string_view name, std::vector<FieldInfo> fields) : name_(name), fields_(std::move(fields)) {}
  Schema(const Schema&) = delete;
  Schema& operator=(const Schema&) = delete;

  std::string_view Name() const noexcept { return name_; }
  std::span<const FieldInfo> Fields() const noexcept { return fields_; }

  // Copies the listed fields of `src` into `dst`, both records of this type;
  // embedded and nested records field by field, so unlisted fields of dst
  // keep what they hold.
  void CopyFields(void* dst, const void* src) const;

 private:
  std::string_view name_;
  std::vector<FieldInfo> fields_;
};

// The schema of T, typed so that a record derived from a described record
// without its own INIBIND_FIELDS is not taken for its base.
template <class T>
class TypedSchema final : public Schema {
 public:
  using Schema::Schema;
};

// A type described by INIBIND_FIELDS.
template <class T>
concept Record = std::is_class_v<T> && requires(const T* p) {
  { inibind_schema(p) } -> std::same_as<const TypedSchema<T>&>;
};

template <Record T>
const Schema& SchemaOf() {
  return inibind_schema(static_cast<const T*>(nullptr));
}

// A record of some described type, as the binding sees it.
struct RecordRef {
  void* ptr = nullptr;
  const Schema* schema = nullptr;

  template <Record T>
  static RecordRef Of(T* rec) {
    return RecordRef{rec, &SchemaOf<T>()};
  }
};

namespace schema_internal {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsOptionalVector : std::false_type {};
template <class E>
struct IsOptionalVector<std::optional<E>> : IsVector<E> {};

template <class T>
struct MapTraits : std::false_type {};
template <class K, class V>
struct MapTraits<OrderedMap<K, V>> : std::true_type {
  using Map = OrderedMap<K, V>;
  static constexpr bool optional = false;
};
template <class K, class V>
struct MapTraits<std::optional<OrderedMap<K, V>>> : std::true_type {
  using Map = OrderedMap<K, V>;
  static constexpr bool optional = true;
};

template <class T>
concept TextUnmarshaler = requires(T& v, std::string_view s) {
  { v.UnmarshalText(s) } -> std::same_as<core::Error>;
};

template <class T>
std::string_view TypeName() {
  if constexpr (IsVector<T>::value) {
    static const std::string name = "[]" + std::string(TypeName<typename T::value_type>());
    return name;
  } else if constexpr (IsOptional<T>::value) {
    static const std::string name = "*" + std::string(TypeName<typename T::value_type>());
    return name;
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return types::TypeName<T>();
  } else if constexpr (core::GoTypeName<T>::value != std::string_view("?")) {
    return core::GoTypeName<T>::value;
  } else if constexpr (std::is_enum_v<T>) {
    return types::TypeName<std::underlying_type_t<T>>();
  } else if constexpr (Record<T>) {
    return SchemaOf<T>().Name();
  } else {
    return "?";
  }
}

// The bases of the "int=" option; 0 when it names none.
unsigned IntModeOf(std::string_view mode);

// Converts the text of one value into `v` (not a list), trying the setters in
// order: a type's own text parser, then strings, booleans, integers, then a
// full scan (floating point). errUnsupportedType when none takes the type.
template <class T>
core::Error SetOne(T& v, bool blank, std::string_view text, const Tag& tag) {
  if constexpr (TextUnmarshaler<T>) {
    if (blank) return errBlankUnsupported;
    return v.UnmarshalText(text);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (blank) return errBlankUnsupported;
    v.assign(text);
    return {};
  } else if constexpr (std::is_same_v<T, bool>) {
    if (blank) {
      v = true;
      return {};
    }
    auto b = types::ParseBool(text);
    if (!b) return b.error();
    v = *b;
    return {};
  } else if constexpr (std::is_integral_v<T>) {
    if (blank) return errBlankUnsupported;
    unsigned mode = IntModeOf(tag.intMode);
    if (mode == 0) mode = types::Dec | types::Hex;
    return types::ParseInt(&v, text, mode);
  } else if constexpr (std::is_enum_v<T>) {
    // A type of the program's own on top of an integer: all three bases.
    if (blank) return errBlankUnsupported;
    unsigned mode = IntModeOf(tag.intMode);
    if (mode == 0) mode = types::Dec | types::Hex | types::Oct;
    std::underlying_type_t<T> u{};
    if (core::Error err = types::ParseInt(&u, text, mode)) return err;
    v = static_cast<T>(u);
    return {};
  } else if constexpr (std::is_floating_point_v<T>) {
    if (blank) return errBlankUnsupported;
    return types::ScanFully(&v, text, types::ScanForm::Prefixed);
  } else {
    return errUnsupportedType;
  }
}

// One value into a holder that may be optional: an empty optional receives
// a new value only when the text converts; a present one is written in place.
template <class T>
core::Error SetHolder(T& holder, bool blank, std::string_view text, const Tag& tag) {
  if constexpr (IsOptional<T>::value) {
    if (holder.has_value()) return SetHolder(*holder, blank, text, tag);
    typename T::value_type v{};
    core::Error err = SetHolder(v, blank, text, tag);
    if (!err) holder = std::move(v);
    return err;
  } else {
    return SetOne(holder, blank, text, tag);
  }
}

template <class L>
core::Error StoreList(L& list, bool blank, std::string_view text, const Tag& tag) {
  if (blank) {
    list.clear();
    return {};
  }
  typename L::value_type e{};
  core::Error err = SetHolder(e, blank, text, tag);
  if (!err) list.push_back(std::move(e));
  return err;
}

template <class T>
core::Error Store(void* field, bool blank, std::string_view text, const Tag& tag) {
  T& f = *static_cast<T*>(field);
  if constexpr (IsVector<T>::value) {
    return StoreList(f, blank, text, tag);
  } else if constexpr (IsOptionalVector<T>::value) {
    if (!f.has_value()) f.emplace();
    return StoreList(*f, blank, text, tag);
  } else {
    return SetHolder(f, blank, text, tag);
  }
}

template <class T>
constexpr ValueOps MakeValueOps() {
  ValueOps o;
  o.type_name = &TypeName<T>;
  o.store = &Store<T>;
  o.assign = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
  if constexpr (std::is_same_v<T, bool>) {
    o.kind = ValueKind::kBool;
    o.set_bool = [](void* f, bool v) { *static_cast<T*>(f) = v; };
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    o.kind = ValueKind::kInt;
    o.bits = static_cast<int>(sizeof(T) * 8);
    o.set_int = [](void* f, int64_t v) {
      if (!std::in_range<T>(v)) return false;
      *static_cast<T*>(f) = static_cast<T>(v);
      return true;
    };
  } else if constexpr (std::is_integral_v<T>) {
    o.kind = ValueKind::kUint;
    o.bits = static_cast<int>(sizeof(T) * 8);
    o.set_uint = [](void* f, uint64_t v) {
      if (!std::in_range<T>(v)) return false;
      *static_cast<T*>(f) = static_cast<T>(v);
      return true;
    };
  } else if constexpr (std::is_floating_point_v<T>) {
    o.kind = ValueKind::kFloat;
    o.bits = sizeof(T) > 4 ? 64 : 32;
    o.set_float = [](void* f, double v) {
      if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
      *static_cast<T*>(f) = static_cast<T>(v);
      return true;
    };
  } else if constexpr (std::is_same_v<T, std::string>) {
    o.kind = ValueKind::kString;
    o.set_string = [](void* f, std::string_view v) { static_cast<T*>(f)->assign(v); };
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    o.kind = ValueKind::kStringList;
    o.append_string = [](void* f, std::string_view v) { static_cast<T*>(f)->emplace_back(v); };
  }
  return o;
}

template <class T>
inline constexpr ValueOps kValueOps = MakeValueOps<T>();

template <class T>
const Schema* SchemaPtr() {
  return &SchemaOf<T>();
}

template <class F>
constexpr MapOps MakeMapOps() {
  using Tr = MapTraits<F>;
  using M = typename Tr::Map;
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  MapOps o;
  o.idx_keys = std::is_same_v<K, Idx>;
  o.raw_ok = std::is_same_v<K, std::string> && std::is_same_v<V, std::string>;
  if constexpr (Record<V>) {
    o.value_schema = &SchemaPtr<V>;
  } else {
    o.value_ops = &kValueOps<V>;
  }
  o.ensure = [](void* field) -> void* {
    if constexpr (Tr::optional) {
      auto& opt = *static_cast<F*>(field);
      if (!opt.has_value()) opt.emplace();
      return &*opt;
    } else {
      return field;
    }
  };
  o.find = [](void* map, std::string_view key) -> void* { return static_cast<M*>(map)->Find(K(std::string(key))); };
  o.insert = [](void* map, std::string_view key) -> void* {
    return static_cast<M*>(map)->Emplace(K(std::string(key))).first;
  };
  o.assign = [](void* dst, const void* src) { *static_cast<F*>(dst) = *static_cast<const F*>(src); };
  return o;
}

template <class F>
inline constexpr MapOps kMapOps = MakeMapOps<F>();

template <class T>
FieldInfo MakeField(std::string_view name, std::string_view tag, void* (*addr)(void*), bool embedded) {
  FieldInfo f;
  f.name = name;
  f.tag = Tag::Parse(tag);
  f.embedded = embedded;
  f.addr = addr;
  if constexpr (Record<T>) {
    f.kind = FieldKind::kRecord;
    f.record = &SchemaPtr<T>;
  } else if constexpr (MapTraits<T>::value) {
    f.kind = FieldKind::kMap;
    f.map = &kMapOps<T>;
  } else {
    f.kind = FieldKind::kValue;
    f.value = &kValueOps<T>;
  }
  return f;
}

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Type = T;
};

template <class Self, auto M>
void* MemberAddr(void* rec) {
  return &(static_cast<Self*>(rec)->*M);
}

template <class Self, class Base>
void* BaseAddr(void* rec) {
  return static_cast<Base*>(static_cast<Self*>(rec));
}

template <class Self, auto M>
FieldInfo Field(std::string_view name, std::string_view tag) {
  return MakeField<typename MemberOf<decltype(M)>::Type>(name, tag, &MemberAddr<Self, M>, false);
}

// "inibind::Idxer" -> "Idxer": an embedded record is named by its type.
constexpr std::string_view ShortName(std::string_view qualified) {
  size_t p = qualified.rfind("::");
  return p == std::string_view::npos ? qualified : qualified.substr(p + 2);
}

template <class Self, class Base>
FieldInfo BaseField(std::string_view typeName) {
  static_assert(std::is_base_of_v<Base, Self>, "INIBIND_BASE names a base class of the record");
  static_assert(Record<Base>, "an embedded record needs its own INIBIND_FIELDS");
  return MakeField<Base>(ShortName(typeName), "", &BaseAddr<Self, Base>, true);
}

}  // namespace schema_internal

// Declares the bindable fields of `Type`; write it after the type, in the
// type's namespace.
#define INIBIND_FIELDS(Type, ...)                                                           \
  [[maybe_unused]] inline const ::inibind::TypedSchema<Type>& inibind_schema(const Type*) { \
    using InibindSelf = Type;                                                               \
    static_assert(sizeof(InibindSelf) > 0);                                                 \
    static const ::inibind::TypedSchema<Type> schema(#Type, {__VA_ARGS__});                 \
    return schema;                                                                          \
  }

// A member of the record.
#define INIBIND_FIELD(member) ::inibind::schema_internal::Field<InibindSelf, &InibindSelf::member>(#member, "")
// A member with binding options (see the top of this file).
#define INIBIND_FIELD_TAG(member, options) \
  ::inibind::schema_internal::Field<InibindSelf, &InibindSelf::member>(#member, options)
// A base class whose fields the record takes over (an embedded record).
#define INIBIND_BASE(BaseType) ::inibind::schema_internal::BaseField<InibindSelf, BaseType>(#BaseType)

// The name sets of free-form sections are records without bindable fields.
INIBIND_FIELDS(Idxer)
INIBIND_FIELDS(CasedIdxer)

}  // namespace inibind
