// ipfix/dictionary.h: information-element dictionaries and the interpreter.
//
// Two process-wide dictionaries: NetFlow v9 (65 rows, enterprise 0) and IPFIX
// (the 402 IANA elements 1-433 and their 378 RFC 5103 reverse elements under
// enterprise 29305). Lookups by (enterprise, field ID) are hashed; lookups by
// name walk the table. An `Interpreter` names the fields of a parsed record
// and decodes each value by its element's abstract data type.
//
// Thread safety: lookups and interpretation may run on any threads at once;
// `AddDictionaryEntry` takes the dictionary's exclusive lock, so it is
// serialised against them.
//
// Environment, read once at process start: IPFIX_IP_HASH, when non-empty, a
// salt: address values then decode as the hex MD5 of the salt and the bytes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "core/gotime.h"
#include "core/ip.h"
#include "ipfix/ipfix.h"

namespace ipfix {

inline constexpr uint32_t kReverseEnterpriseID = 29305;  // RFC 5103

enum FieldType : int {
  Unknown = 0,
  Uint8 = 1,
  Uint16 = 2,
  Uint32 = 3,
  Uint24 = 4,
  Uint64 = 5,
  Int8 = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  Float32 = 10,
  Float64 = 11,
  Boolean = 12,
  MacAddress = 13,
  OctetArray = 14,
  String = 15,
  DateTimeSeconds = 16,
  DateTimeMilliseconds = 17,
  DateTimeMicroseconds = 18,
  DateTimeNanoseconds = 19,
  Ipv4Address = 20,
  Ipv6Address = 21,
  VarInt = 22,
};

// The IANA type names and their FieldType (22 entries).
const std::map<std::string, FieldType, std::less<>>& FieldTypes();
// FieldTypes()[text], Unknown when absent.
FieldType UnmarshalText(std::string_view text) noexcept;
// The smallest value length a type decodes (shorter values stay raw bytes).
size_t MinimumLength(FieldType t) noexcept;

struct DictionaryEntry {
  std::string Name;
  uint16_t FieldID = 0;
  uint32_t EnterpriseID = 0;
  FieldType Type = Unknown;
};

// A decoded value: nothing (unknown element), an integer of the type's
// width, a float, a boolean, text (strings and hashed addresses), a point in
// time (local zone), an IP address, or the raw bytes.
using FieldValue = std::variant<std::monostate, uint8_t, uint16_t, uint32_t, uint64_t, int8_t, int16_t, int32_t,
                                int64_t, float, double, bool, std::string, core::Time, core::IP, core::Bytes>;

struct InterpretedField {
  std::string Name;  // empty when the dictionary lacks the element
  uint32_t EnterpriseID = 0;
  uint16_t FieldID = 0;
  FieldValue Value;     // known elements only
  core::Bytes RawValue;  // unknown elements only (the record's bytes)
};

struct InterpretedTemplateFieldSpecifier {
  std::string Name;
  uint32_t EnterpriseID = 0;
  uint16_t FieldID = 0;
  uint16_t Length = 0;
};

struct NameLookupResult {
  uint32_t enterpriseID = 0;
  uint16_t fieldID = 0;
  bool found = false;
};

NameLookupResult IpfixNameLookup(std::string_view name);
std::pair<std::string, bool> IpfixIDLookup(uint32_t enterpriseID, uint16_t fieldID);
std::pair<FieldType, bool> IPfixIDTypeLookup(uint32_t enterpriseID, uint16_t fieldID);

std::pair<uint16_t, bool> NetflowV9NameLookup(std::string_view name);
std::pair<std::string, bool> NetflowV9IDLookup(uint16_t fieldID);
std::pair<FieldType, bool> NetflowV9IDTypeLookup(uint16_t fieldID);

struct IdentifyResult {
  uint32_t enterpriseID = 0;
  uint16_t fieldID = 0;
  uint16_t version = 10;
  bool found = false;
};
// NetFlow v9 first, then IPFIX.
IdentifyResult LookupAndIdentify(std::string_view name);

// Decodes `b` as a value of type `t` (short values and byte types: raw bytes).
FieldValue interpretBytes(FieldType t, const core::Bytes& b);

namespace internal {
class Dictionary;
// The salt of IPFIX_IP_HASH as read at start; tests replace it.
void SetIPHashSaltForTest(std::string salt);
}  // namespace internal

class Interpreter {
 public:
  // Interprets with `session`'s templates and the dictionary of `version`
  // (9: NetFlow v9, otherwise IPFIX).
  Interpreter(std::shared_ptr<Session> session, uint16_t version);

  // Named, decoded fields of `dr`; empty when the session knows no template
  // for its TemplateID; never more entries than `dr` has fields.
  std::vector<InterpretedField> Interpret(const DataRecord& dr) const;
  // The same into `list`, whose storage is reused when it has room for the
  // template's fields.
  std::vector<InterpretedField> InterpretInto(const DataRecord& dr, std::vector<InterpretedField> list) const;
  // The same writing into `list` in place (no allocation once it is large
  // enough); returns the number of entries.
  size_t InterpretIntoInPlace(const DataRecord& dr, std::vector<InterpretedField>& list) const;
  std::vector<InterpretedTemplateFieldSpecifier> InterpretTemplate(const TemplateRecord& tr) const;
  // Stores `e` in this interpreter's dictionary (shared by every interpreter
  // of the version), replacing any row under its (enterprise, field ID).
  void AddDictionaryEntry(const DictionaryEntry& e) const;

  uint16_t DictionaryVersion() const noexcept { return version_; }

 private:
  std::shared_ptr<Session> session_;
  internal::Dictionary* dictionary_;
  uint16_t version_;
};

// An interpreter over the dictionary of the session's current version.
std::shared_ptr<Interpreter> NewInterpreter(std::shared_ptr<Session> session);
// Version 9 or 10; any other: no interpreter and "Invalid version".
core::Result<std::shared_ptr<Interpreter>> NewInterpreterVersion(std::shared_ptr<Session> session, int version);

}  // namespace ipfix
