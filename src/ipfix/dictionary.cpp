// ipfix/dictionary.cpp: the built-in dictionaries, lookups and the
// interpreter.
#include "ipfix/dictionary.h"

#include <openssl/evp.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "ipfix/dictionary_tables.h"
#include "ipfix/wire_internal.h"

namespace ipfix {

namespace internal {

// Rows are keyed by the packed enterprise and field ids and guarded by mu. Interpreter also reads
// rows directly while holding mu shared.
class Dictionary {
 public:
  // The enterprise id fills bits 16 to 47 and the field id the low 16, so distinct pairs never
  // collide. For example, eid 1 and fid 2 give 65538.
  static uint64_t Key(uint32_t eid, uint16_t fid) noexcept { return (static_cast<uint64_t>(eid) << 16) | fid; }

  void Add(DictionaryEntry e) {
    std::unique_lock lock(mu);
    // An entry with an id pair already present replaces the old one.
    rows[Key(e.EnterpriseID, e.FieldID)] = std::move(e);
  }
  bool Find(uint32_t eid, uint16_t fid, DictionaryEntry* out) const {
    // Copies the entry out under the shared lock, so callers keep it after the lock is released.
    std::shared_lock lock(mu);
    auto it = rows.find(Key(eid, fid));
    if (it == rows.end()) return false;
    *out = it->second;
    return true;
  }
  bool FindName(std::string_view name, DictionaryEntry* out) const {
    std::shared_lock lock(mu);
    // This is a linear scan. If two entries share a name, the one met first in the unordered map's
    // iteration order wins, and that order is not fixed.
    for (const auto& [k, e] : rows) {
      if (e.Name == name) {
        *out = e;
        return true;
      }
    }
    return false;
  }

  mutable std::shared_mutex mu;
  std::unordered_map<uint64_t, DictionaryEntry> rows;
};

namespace {

std::string& saltStorage() {
  // Read once from IPFIX_IP_HASH on the first call. When the variable is unset the salt stays
  // empty, and interpretBytes then returns addresses unhashed.
  static std::string salt = [] {
    const char* v = std::getenv("IPFIX_IP_HASH");
    return v != nullptr ? std::string(v) : std::string();
  }();
  return salt;
}

}  // namespace

// Replaces the salt for every later interpretBytes and hashedAddress call; no lock is taken.
void SetIPHashSaltForTest(std::string salt) { saltStorage() = std::move(salt); }

}  // namespace internal

namespace {

using internal::Dictionary;

internal::Dictionary& netflowDict() {
  static Dictionary* d = [] {
    auto* dict = new Dictionary;  // lives for the whole process
    for (size_t i = 0; i < internal::kNetflowV9RowCount; i++) {
      const auto& r = internal::kNetflowV9Rows[i];
      // Every NetFlow v9 row goes under enterprise 0. A later row with the same id replaces an
      // earlier one.
      dict->rows[Dictionary::Key(0, r.id)] = DictionaryEntry{r.name, r.id, 0, UnmarshalText(r.type)};
    }
    return dict;
  }();
  return *d;
}

internal::Dictionary& ipfixDict() {
  static Dictionary* d = [] {
    auto* dict = new Dictionary;  // lives for the whole process
    for (size_t i = 0; i < internal::kIpfixRowCount; i++) {
      const auto& r = internal::kIpfixRows[i];
      dict->rows[Dictionary::Key(0, r.id)] = DictionaryEntry{r.name, r.id, 0, UnmarshalText(r.type)};
    }
    // A second pass adds the reverse-direction fields: the same field id under
    // kReverseEnterpriseID with the row's reverse name. Rows with an empty reverse name get no
    // reverse entry.
    for (size_t i = 0; i < internal::kIpfixRowCount; i++) {
      const auto& r = internal::kIpfixRows[i];
      if (r.reverseName[0] == '\0') continue;
      dict->rows[Dictionary::Key(kReverseEnterpriseID, r.id)] =
          DictionaryEntry{r.reverseName, r.id, kReverseEnterpriseID, UnmarshalText(r.type)};
    }
    return dict;
  }();
  return *d;
}

// The tables, the salt and the debug switch are set up at process start.
[[maybe_unused]] const bool kStarted = [] {
  // Calling each once during static initialization builds the tables and reads the salt before
  // main runs.
  netflowDict();
  ipfixDict();
  internal::saltStorage();
  internal::DebugEnabled();
  return true;
}();

// Computes an MD5 digest over the salt followed by the address bytes and writes it as 32
// lower-case hex digits. The same salt and address always give the same string, so hashed
// addresses can still be matched across records.
std::string hashedAddress(std::span<const uint8_t> b) {
  const std::string& salt = internal::saltStorage();
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char md[16];
  unsigned int n = 0;
  bool ok = ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1 &&
            EVP_DigestUpdate(ctx, salt.data(), salt.size()) == 1 && EVP_DigestUpdate(ctx, b.data(), b.size()) == 1 &&
            EVP_DigestFinal_ex(ctx, md, &n) == 1 && n == 16;
  EVP_MD_CTX_free(ctx);
  // An address must never come out in the clear when a salt is set.
  if (!ok) std::abort();
  static const char kHex[] = "0123456789abcdef";
  std::string out(32, '0');
  for (int i = 0; i < 16; i++) {
    // The high nibble comes first, so byte 0xA5 becomes "a5".
    out[2 * i] = kHex[md[i] >> 4];
    out[2 * i + 1] = kHex[md[i] & 15];
  }
  return out;
}

// Seconds between 1900-01-01 (the NTP era) and 1970-01-01.
constexpr int64_t kNTPToUnix = 2208988800;

// An NTP timestamp: 32-bit seconds since 1900 and a 32-bit binary fraction,
// of which `ignoreBits` low bits are not significant.
core::Time ntpTime(const uint8_t* p, int ignoreBits) {
  // A raw value of 2208988800 gives 0, the Unix epoch; smaller raw values give negative seconds.
  int64_t sec = static_cast<int64_t>(internal::BE32(p)) - kNTPToUnix;
  uint64_t frac = internal::BE32(p + 4);
  // For example, ignoreBits 11 clears the low 11 fraction bits before scaling.
  frac &= ~((uint64_t{1} << ignoreBits) - 1);
  // The fraction counts units of 2^-32 s, so 0x80000000 gives 500000000 ns. The product stays
  // below 2^62, so it cannot overflow.
  int64_t nsec = static_cast<int64_t>((frac * 1000000000ull) >> 32);
  return core::Time::Unix(sec, nsec);
}

}  // namespace

// Maps the type names used by the dictionary tables to FieldType values; UnmarshalText reads from
// it.
const std::map<std::string, FieldType, std::less<>>& FieldTypes() {
  static const std::map<std::string, FieldType, std::less<>> m = {
      {"unsigned8", Uint8},
      {"unsigned16", Uint16},
      {"unsigned32", Uint32},
      {"unsigned24", Uint24},
      {"unsigned64", Uint64},
      {"signed8", Int8},
      {"signed16", Int16},
      {"signed32", Int32},
      {"signed64", Int64},
      {"float32", Float32},
      {"float64", Float64},
      {"boolean", Boolean},
      {"macAddress", MacAddress},
      {"octetArray", OctetArray},
      {"string", String},
      {"dateTimeSeconds", DateTimeSeconds},
      {"dateTimeMilliseconds", DateTimeMilliseconds},
      {"dateTimeMicroseconds", DateTimeMicroseconds},
      {"dateTimeNanoseconds", DateTimeNanoseconds},
      {"ipv4Address", Ipv4Address},
      {"ipv6Address", Ipv6Address},
      {"varint", VarInt},
  };
  return m;
}

FieldType UnmarshalText(std::string_view text) noexcept {
  const auto& m = FieldTypes();
  auto it = m.find(text);
  // A row whose type name is not listed is still stored, but as Unknown, so interpretBytes keeps
  // its value as raw bytes.
  return it == m.end() ? Unknown : it->second;
}

// The smallest byte count interpretBytes decodes for each type. Integer types need only 1 byte, so
// reduced-size encodings decode; types kept as bytes or text need 0.
size_t MinimumLength(FieldType t) noexcept {
  switch (t) {
    case Uint8:
    case Uint16:
    case Uint32:
    case Uint24:
    case Uint64:
    case Int8:
    case Int16:
    case Int32:
    case Int64:
    case Boolean:
    case VarInt:
      return 1;
    case Float32:
    case DateTimeSeconds:
    case Ipv4Address:
      return 4;
    case Float64:
    case DateTimeMilliseconds:
    case DateTimeMicroseconds:
    case DateTimeNanoseconds:
      return 8;
    case MacAddress:
      return 6;
    case Ipv6Address:
      return 16;
    case Unknown:
    case OctetArray:
    case String:
      return 0;
  }
  return 0;
}

FieldValue interpretBytes(FieldType t, const core::Bytes& b) {
  // A shorter field is kept as raw bytes; for example, a 2-byte Float32 field is not decoded.
  if (b.size() < MinimumLength(t)) return b;
  const uint8_t* p = b.data();
  // The value as one unsigned big-endian number (0 beyond 8 bytes), and the
  // same sign-extended from its own width (reduced-size signed encodings).
  auto number = [&]() -> uint64_t {
    // Also yields 0 for a field longer than 8 bytes.
    if (b.size() > 8) return 0;
    uint64_t v = 0;
    for (size_t i = 0; i < b.size(); i++) v = (v << 8) | p[i];
    return v;
  };
  auto signedNumber = [&]() -> int64_t {
    uint64_t v = number();
    if (b.size() == 0 || b.size() >= 8) return static_cast<int64_t>(v);
    const unsigned shift = 64 - 8 * static_cast<unsigned>(b.size());
    // The sign is extended from the field's own width: bytes FF FF FE give 0xFFFFFE, and shifting
    // by 40 turns that into -2.
    return static_cast<int64_t>(v << shift) >> shift;
  };
  switch (t) {
    case Uint8:
      // Wider fields keep only their low bits, so a 2-byte Uint8 field 01 02 gives 2.
      return static_cast<uint8_t>(number());
    case Uint16:
      return static_cast<uint16_t>(number());
    case Uint32:
      return static_cast<uint32_t>(number());
    case Uint24:
      return static_cast<uint32_t>(number() & 0xFFFFFF);
    case Uint64:
      return number();
    case VarInt:
      return number();
    case Int8:
      return static_cast<int8_t>(signedNumber());
    case Int16:
      return static_cast<int16_t>(signedNumber());
    case Int32:
      return static_cast<int32_t>(signedNumber());
    case Int64:
      return signedNumber();
    case Float32:
      // Only the first 4 bytes (8 for Float64) are read; any further bytes are ignored.
      return std::bit_cast<float>(internal::BE32(p));
    case Float64:
      return std::bit_cast<double>((static_cast<uint64_t>(internal::BE32(p)) << 32) | internal::BE32(p + 4));
    case Boolean:
      // Only byte value 1 is true; 2 or any other value gives false.
      return p[0] == 1;
    case String:
      return std::string(b.view());
    case DateTimeSeconds:
      return core::Time::Unix(internal::BE32(p), 0);
    case DateTimeMilliseconds: {
      // The 64-bit big-endian millisecond count is taken as signed.
      int64_t ms = static_cast<int64_t>((static_cast<uint64_t>(internal::BE32(p)) << 32) | internal::BE32(p + 4));
      // Seconds and the remainder apart: a count near the int64 limits has no
      // nanosecond form.
      int64_t sec = ms / 1000, rem = ms % 1000;
      // Floors toward negative infinity: ms = -1 gives sec -1 and rem 999, which is 1 ms before
      // the epoch.
      if (rem < 0) {
        rem += 1000;
        sec--;
      }
      return core::Time::Unix(sec, rem * 1000000);
    }
    case DateTimeMicroseconds:
      // Microsecond timestamps use the NTP layout with the 11 low fraction bits dropped.
      return ntpTime(p, 11);
    case DateTimeNanoseconds:
      return ntpTime(p, 0);
    case Ipv4Address:
    case Ipv6Address: {
      // With a salt set, the value becomes the hex digest string rather than an address. This
      // check comes before the length check, so lengths other than 4 or 16 are hashed as well.
      if (!internal::saltStorage().empty()) return hashedAddress(b.span());
      // All the field's bytes; a length other than 4 or 16 keeps its bytes.
      if (b.size() == core::IP::kV4Len || b.size() == core::IP::kV6Len) return core::IP::FromBytes(b.span());
      return b;
    }
    case MacAddress:
    case OctetArray:
    case Unknown:
      return b;
  }
  return b;
}

// ---- lookups ---------------------------------------------------------------

NameLookupResult IpfixNameLookup(std::string_view name) {
  DictionaryEntry e;
  // Not found gives the zero result. Reverse names are found too and yield kReverseEnterpriseID.
  if (!ipfixDict().FindName(name, &e)) return {};
  return {e.EnterpriseID, e.FieldID, true};
}

std::pair<std::string, bool> IpfixIDLookup(uint32_t enterpriseID, uint16_t fieldID) {
  DictionaryEntry e;
  if (!ipfixDict().Find(enterpriseID, fieldID, &e)) return {"", false};
  return {e.Name, true};
}

std::pair<FieldType, bool> IPfixIDTypeLookup(uint32_t enterpriseID, uint16_t fieldID) {
  DictionaryEntry e;
  if (!ipfixDict().Find(enterpriseID, fieldID, &e)) return {Unknown, false};
  return {e.Type, true};
}

std::pair<uint16_t, bool> NetflowV9NameLookup(std::string_view name) {
  DictionaryEntry e;
  if (!netflowDict().FindName(name, &e)) return {0, false};
  return {e.FieldID, true};
}

std::pair<std::string, bool> NetflowV9IDLookup(uint16_t fieldID) {
  DictionaryEntry e;
  if (!netflowDict().Find(0, fieldID, &e)) return {"", false};
  return {e.Name, true};
}

std::pair<FieldType, bool> NetflowV9IDTypeLookup(uint16_t fieldID) {
  DictionaryEntry e;
  if (!netflowDict().Find(0, fieldID, &e)) return {Unknown, false};
  return {e.Type, true};
}

IdentifyResult LookupAndIdentify(std::string_view name) {
  // NetFlow v9 is searched first, so a name present in both yields version 9 and enterprise 0.
  if (auto [id, ok] = NetflowV9NameLookup(name); ok) return {0, id, 9, true};
  if (auto r = IpfixNameLookup(name); r.found) return {r.enterpriseID, r.fieldID, 10, true};
  return {};
}

// ---- interpreter -----------------------------------------------------------

Interpreter::Interpreter(std::shared_ptr<Session> session, uint16_t version)
    : session_(std::move(session)),
      dictionary_(version == 9 ? &netflowDict() : &ipfixDict()),
      version_(version == 9 ? 9 : 10) {}

std::shared_ptr<Interpreter> NewInterpreter(std::shared_ptr<Session> session) {
  // A null session gets the IPFIX dictionary. The constructor turns any session version other than
  // 9 into 10.
  uint16_t v = session ? session->Version() : 10;
  return std::make_shared<Interpreter>(std::move(session), v);
}

core::Result<std::shared_ptr<Interpreter>> NewInterpreterVersion(std::shared_ptr<Session> session, int version) {
  // Unlike NewInterpreter, any version other than 9 or 10 is refused here rather than treated as
  // 10.
  if (version != 9 && version != 10) return {nullptr, core::Error("Invalid version")};
  return {std::make_shared<Interpreter>(std::move(session), static_cast<uint16_t>(version)), {}};
}

size_t Interpreter::InterpretIntoInPlace(const DataRecord& dr, std::vector<InterpretedField>& list) const {
  FieldListPtr fields = session_ ? session_->lookupUnaliasedTemplateFieldSpecifiers(dr.TemplateID) : nullptr;
  // With no session, or a template id the session does not resolve, the list is emptied and 0
  // returned.
  if (!fields) {
    list.clear();
    return 0;
  }
  // Extra record fields or template entries are dropped: a 5-field template with a 3-field record
  // gives 3.
  const size_t n = std::min(fields->size(), dr.Fields.size());
  // The list only grows here, so the Name strings of existing elements keep their storage for
  // assign.
  if (list.size() < n) list.resize(n);
  // One shared lock covers the whole loop, so AddDictionaryEntry waits until it ends. Rows are
  // read in place, without the per-entry copy that Find makes.
  std::shared_lock lock(dictionary_->mu);
  for (size_t i = 0; i < n; i++) {
    const TemplateFieldSpecifier& fs = (*fields)[i];
    InterpretedField& out = list[i];
    out.FieldID = fs.FieldID;
    out.EnterpriseID = fs.EnterpriseID;
    auto it = dictionary_->rows.find(Dictionary::Key(fs.EnterpriseID, fs.FieldID));
    if (it != dictionary_->rows.end()) {
      // A known field gets its decoded value, and RawValue is emptied so no bytes remain from an
      // earlier use of this element.
      out.Name.assign(it->second.Name);
      out.Value = interpretBytes(it->second.Type, dr.Fields[i]);
      out.RawValue = core::Bytes();
    } else {
      // An unknown field keeps its bytes in RawValue and has no name or value.
      out.Name.clear();
      out.Value = std::monostate{};
      out.RawValue = dr.Fields[i];
    }
  }
  // Drops elements left from earlier, longer results.
  list.resize(n);
  return n;
}

std::vector<InterpretedField> Interpreter::InterpretInto(const DataRecord& dr,
                                                         std::vector<InterpretedField> list) const {
  // The list is taken by value and returned, so a caller can move a vector in and get it back with
  // its storage reused.
  InterpretIntoInPlace(dr, list);
  return list;
}

std::vector<InterpretedField> Interpreter::Interpret(const DataRecord& dr) const {
  std::vector<InterpretedField> list;
  InterpretIntoInPlace(dr, list);
  return list;
}

std::vector<InterpretedTemplateFieldSpecifier> Interpreter::InterpretTemplate(const TemplateRecord& tr) const {
  std::vector<InterpretedTemplateFieldSpecifier> out;
  out.reserve(tr.FieldSpecifiers.size());
  for (const auto& fs : tr.FieldSpecifiers) {
    DictionaryEntry e;
    // Unknown ids get an empty name; Find takes the lock once per field.
    std::string name = dictionary_->Find(fs.EnterpriseID, fs.FieldID, &e) ? e.Name : std::string();
    out.push_back({std::move(name), fs.EnterpriseID, fs.FieldID, fs.Length});
  }
  return out;
}

// Adds to the process-wide dictionary shared by every interpreter of the same version. An existing
// id pair is replaced.
void Interpreter::AddDictionaryEntry(const DictionaryEntry& e) const { dictionary_->Add(e); }

}  // namespace ipfix
