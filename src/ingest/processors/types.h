// ingest/processors/types.h: what every preprocessor type is made of, apart
// from the table of all types (registry.h).
//
// Defines:
//   - `LoadedConfig`, a type's filled configuration record, whatever its
//     type; `BuildEnv`, what a preprocessor is built with besides its
//     section; `registryRow`, one type of the registry; `LoadResult` and
//     `BuildResult`, the one result shape of loading and building;
//   - `typeRow<D>()`, the row of a type given its descriptor D;
//   - `reconfigurable<Self, Record>`, the base that gives a preprocessor
//     its `Config` (taking a new record of its type);
//   - `configAs`, the record of one type out of a LoadedConfig.
//
// A descriptor is a struct naming a type's record and class and saying how
// the record is loaded and how the preprocessor is built from it:
//
//   struct RegexDropType {
//     using Record = RegexDropConfig;
//     static constexpr std::string_view Name = "regexdrop";
//     static auto Load(const config::VariableConfig& vc);  // optional
//     static auto Build(Record c, const BuildEnv& env);
//     static core::Error Check(Record c, const BuildEnv& env);  // optional
//   };
//
// Load gives the record with every check of the section (without one: the
// keys mapped onto the record, nothing else); Build makes the preprocessor
// from a loaded record; Check, for a type whose building reaches outside
// the process's memory (a task, a connection, a program run, a file
// opened), finds what Build would refuse with nothing started. A
// descriptor whose Build runs Load's checks itself, in an order of its own,
// says so with `static constexpr bool kBuildChecks = true;` and is given the
// keys as mapped. Each may
// return a std::expected or a core::Result and Build any preprocessor
// class: the row makes them the one shape. Building and checking load the
// record first with the same Load, so the checks of loading and building
// cannot drift apart (a kBuildChecks type's New calls the record's check
// function Load calls).
//
// Thread safety: everything here is reentrant; a LoadedConfig is read-only.
#pragma once

#include <concepts>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/error.h"
#include "core/gofmt.h"
#include "ingest/config/variable.h"
#include "ingest/log/logging.h"
#include "ingest/processors/processors.h"

namespace ingest::processors {

// ---- The vocabulary ---------------------------------------------------------------------------

// A type's filled configuration record, whatever its type. The record must
// have `std::expected<std::string, core::Error> MarshalJSON() const`, its
// JSON form (fields in declaration order, under their declared names).
class LoadedConfig {
 public:
  LoadedConfig() = default;
  template <class T>
  static LoadedConfig Of(T rec) {
    LoadedConfig lc;
    lc.rec_ = std::make_shared<const T>(std::move(rec));
    lc.marshal_ = [](const void* p) { return static_cast<const T*>(p)->MarshalJSON(); };
    lc.type_ = &typeTag<T>;
    lc.typeName_ = &typeNameOf<T>;
    return lc;
  }

  // The record when it is a T; nullptr otherwise.
  template <class T>
  const T* As() const noexcept {
    return type_ == &typeTag<T> ? static_cast<const T*>(rec_.get()) : nullptr;
  }
  bool empty() const noexcept { return rec_ == nullptr; }
  // The record's type name, as %T prints it; "" for an empty one.
  std::string TypeName() const { return typeName_ ? typeName_() : std::string(); }
  // The record's JSON form; "null" for an empty one.
  std::expected<std::string, core::Error> MarshalJSON() const {
    if (!rec_) return std::string("null");
    return marshal_(rec_.get());
  }

 private:
  template <class T>
  static inline const char typeTag = 0;
  template <class T>
  static std::string typeNameOf() {
    return core::TypeName<T>();
  }

  std::shared_ptr<const void> rec_;
  std::expected<std::string, core::Error> (*marshal_)(const void*) = nullptr;
  const char* type_ = nullptr;
  std::string (*typeName_)() = nullptr;
};

// What a preprocessor is built with besides its section.
struct BuildEnv {
  // The chain's tags (the muxer); given to the types that route, forward or
  // name tags. Null when the chain has no writer.
  std::shared_ptr<Tagger> tagger;
  // The process logger, for what a preprocessor reports while it runs
  // (entries it drops, peers it loses). Never null when built through
  // newProcessor: a discarding logger stands in when none is given.
  std::shared_ptr<log::Logger> logger;
  // The stream the chain belongs to ("" when built for no stream), for
  // what a preprocessor reports about itself.
  std::string stream = {};
};

// The one result shape of loading a section and of building a preprocessor.
using LoadResult = std::expected<LoadedConfig, core::Error>;
using BuildResult = std::expected<std::unique_ptr<Processor>, core::Error>;

// One type of the registry.
struct registryRow {
  std::string_view type;  // trimmed and lower-case
  // Loads and checks a section into the type's record (key mapping and the
  // type's own checks and defaults).
  LoadResult (*load)(const config::VariableConfig& vc) = nullptr;
  // Builds a preprocessor from a section; the environment's tagger is
  // handed to the types that route, forward or name tags.
  BuildResult (*build)(const config::VariableConfig& vc, const BuildEnv& env) = nullptr;
  // Every check `build` makes, with nothing started: for the types whose
  // building reaches outside the process's memory (a task, a connection, a
  // program run, a file opened). Null: building has no such effect, and a
  // check builds the preprocessor and closes it again.
  core::Error (*check)(const config::VariableConfig& vc, const BuildEnv& env) = nullptr;
};

// ---- Records out of a LoadedConfig ----------------------------------------------------------

// The text of a record of another type given to `Config`; most types print
// "type" twice, as they always have.
inline constexpr std::string_view kUnknownConfigType = "Invalid configuration, unknown type type %T";
inline constexpr std::string_view kUnknownConfigTypeShort = "Invalid configuration, unknown type %T";

// The record of type T a `Config` call is given: ErrNilConfig for an empty
// value; `unknownFmt` (kUnknownConfigType or its variant) with the record's
// type name for another type.
template <class T>
core::Result<const T*> configAs(const LoadedConfig& v, std::string_view unknownFmt) {
  if (v.empty()) return {nullptr, ErrNilConfig};
  const T* c = v.As<T>();
  if (c == nullptr) {
    std::string msg(unknownFmt);
    if (size_t at = msg.find("%T"); at != std::string::npos) msg.replace(at, 2, v.TypeName());
    return {nullptr, core::Error(std::move(msg))};
  }
  return {c, {}};
}

// The base giving a preprocessor `Config(const LoadedConfig&, extra...)`:
// ErrNilConfig for an empty value, the unknown-type text (Self's
// `kUnknownConfigFmt` when it has one, else kUnknownConfigType) for a
// record of another type, otherwise Self's `reconfigure(const Record&,
// extra...)`, which takes the record (or returns its error and keeps the
// preprocessor as it was). Self makes this base a friend when its
// reconfigure is private.
template <class Self, class Record>
class reconfigurable {
 public:
  template <class... Extra>
  core::Error Config(const LoadedConfig& v, Extra&&... extra) {
    auto [c, err] = configAs<Record>(v, unknownFmt());
    if (err) return err;
    return static_cast<Self&>(*this).reconfigure(*c, std::forward<Extra>(extra)...);
  }

 private:
  static constexpr std::string_view unknownFmt() {
    if constexpr (requires { Self::kUnknownConfigFmt; }) {
      return Self::kUnknownConfigFmt;
    } else {
      return kUnknownConfigType;
    }
  }
};

// ---- Rows from descriptors --------------------------------------------------------------------

// A loading or building outcome in either of the two shapes the types'
// functions give, as a std::expected.
template <class T>
std::expected<T, core::Error> asExpected(std::expected<T, core::Error> r) {
  return r;
}
template <class T>
std::expected<T, core::Error> asExpected(core::Result<T> r) {
  if (r.err) return std::unexpected(std::move(r.err));
  return std::move(r.value);
}

// A type descriptor (see the top of this file).
template <class D>
concept typeDescriptor = requires(typename D::Record c, const BuildEnv& env) {
  { D::Name } -> std::convertible_to<std::string_view>;
  D::Build(std::move(c), env);
};

// The record of a section, as the descriptor loads it.
template <typeDescriptor D>
std::expected<typename D::Record, core::Error> loadRecord(const config::VariableConfig& vc) {
  if constexpr (requires { D::Load(vc); }) {
    return asExpected(D::Load(vc));
  } else {
    typename D::Record c;
    if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
    return c;
  }
}

// The record a descriptor's Build is given: the loaded record, or, for a
// descriptor with `kBuildChecks = true` (its Build makes every check of
// Load itself, through the same check function of the record, in an order
// of its own among its further checks), the keys as mapped.
template <typeDescriptor D>
std::expected<typename D::Record, core::Error> buildRecord(const config::VariableConfig& vc) {
  if constexpr (requires { D::kBuildChecks; }) {
    static_assert(D::kBuildChecks);
    typename D::Record c;
    if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
    return c;
  } else {
    return loadRecord<D>(vc);
  }
}

// The registry row of the type D describes.
template <typeDescriptor D>
constexpr registryRow typeRow() {
  registryRow row;
  row.type = D::Name;
  row.load = [](const config::VariableConfig& vc) -> LoadResult {
    auto c = loadRecord<D>(vc);
    if (!c) return std::unexpected(c.error());
    return LoadedConfig::Of(std::move(*c));
  };
  row.build = [](const config::VariableConfig& vc, const BuildEnv& env) -> BuildResult {
    auto c = buildRecord<D>(vc);
    if (!c) return std::unexpected(c.error());
    auto p = asExpected(D::Build(std::move(*c), env));
    if (!p) return std::unexpected(p.error());
    return std::unique_ptr<Processor>(std::move(*p));
  };
  if constexpr (requires(typename D::Record c, const BuildEnv& env) { D::Check(std::move(c), env); }) {
    row.check = [](const config::VariableConfig& vc, const BuildEnv& env) -> core::Error {
      auto c = loadRecord<D>(vc);
      if (!c) return c.error();
      return D::Check(std::move(*c), env);
    };
  }
  return row;
}

}  // namespace ingest::processors
