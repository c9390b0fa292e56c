// ingest/config/variable.h: free-form configuration sections.
//
// A `VariableConfig` takes any key of its section and keeps every value in
// file order. Keys are found without regard to case; a key written in
// another case than its first appearance shares the first one's list. Every
// `Preprocessor` section arrives as one:
//
//   [Preprocessor "tz"]
//   Type = regextimestamp
//   Assume-Local-Timezone = true
//
//   struct TzConfig { std::string Type; bool Assume_Local_Timezone = false; };
//   INIBIND_FIELDS(TzConfig, INIBIND_FIELD(Type), INIBIND_FIELD(Assume_Local_Timezone))
//   TzConfig tc;
//   core::Error err = vc.MapTo(&tc);
//
// Get operations and MapTo rewrite "_" in a name to "-" before looking it
// up, so a field Assume_Local_Timezone reads the key Assume-Local-Timezone.
// The free-form booleans are "1", "t", "true", "0", "f", "false" in any case
// (not the "yes"/"on" of the fixed sections).
//
// Thread safety: a plain value, filled by the reader and read afterwards;
// const operations may run at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/error.h"
#include "ingest/config/config.h"  // the package's fixed errors
#include "inibind/inibind.h"

namespace ingest::config {

struct VariableConfig : inibind::Idxer {
  // Each key's values in file order; absent until the reader fills the
  // section.
  std::optional<inibind::IdxMap<std::vector<std::string>>> Vals;

  // The first value of the key; "" when absent or without values. Never
  // fails.
  core::Result<std::string> GetString(std::string_view key) const;
  // The first value through ParseInt64 / ParseUint64 / ParseFloat64 /
  // the free-form boolean rule. An absent key gives 0 (false) and no error;
  // an unreadable value the parser's result and error.
  core::Result<int64_t> GetInt(std::string_view key) const;
  core::Result<uint64_t> GetUint(std::string_view key) const;
  core::Result<double> GetFloat(std::string_view key) const;
  core::Result<bool> GetBool(std::string_view key) const;
  // Every value of the key (empty when absent). Never fails.
  core::Result<std::vector<std::string>> GetStringSlice(std::string_view key) const;

  // Copies the section into the fields of a record described with
  // INIBIND_FIELDS (fields of embedded records included), in declaration
  // order; the key of a field is its name with "-" for "_". A key that is
  // absent or has no value leaves its field alone; keys that no field names
  // are ignored. By the field's kind:
  //   bool                      first value, free-form boolean rule
  //   signed/unsigned integers  first value, ParseInt64/ParseUint64;
  //                             "%d overflows %T" when it does not fit
  //   float, double             first value, ParseFloat64; "%f overflows
  //                             %T" for a finite value beyond float's range
  //   std::string               first value
  //   std::vector<std::string>  every value, appended to what it holds
  //   anything else             "Cannot store into member %v: unknown type %T"
  // The first error ends the copy, leaving earlier fields set. Errors:
  // ErrBadMap when the section was never filled, ErrInvalidImportParameter
  // for a target that is no pointer (or a null one), ErrInvalidMapValueType
  // for a pointer to something that is not a described record.
  core::Error MapTo(inibind::RecordRef target) const;
  template <class T>
  core::Error MapTo(T&& target) const {
    using P = std::remove_cvref_t<T>;
    if (!Vals.has_value()) return ErrBadMap;
    if constexpr (std::is_pointer_v<P>) {
      using R = std::remove_cv_t<std::remove_pointer_t<P>>;
      if constexpr (inibind::Record<R> && !std::is_const_v<std::remove_pointer_t<P>>) {
        if (target == nullptr) return ErrInvalidImportParameter;
        return MapTo(inibind::RecordRef::Of(target));
      } else {
        return ErrInvalidMapValueType;
      }
    } else if constexpr (std::is_same_v<P, inibind::RecordRef>) {
      return MapTo(static_cast<const inibind::RecordRef&>(target));
    } else {
      return ErrInvalidImportParameter;
    }
  }

 private:
  // The values of `key` ("_" already rewritten), or nullptr.
  const std::vector<std::string>* values(std::string_view key) const;
};

INIBIND_FIELDS(VariableConfig, INIBIND_BASE(inibind::Idxer), INIBIND_FIELD(Vals))

}  // namespace ingest::config
