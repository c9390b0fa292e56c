// ipfix/ipfix.h: IPFIX (RFC 7011, version 10) and NetFlow v9 (RFC 3954,
// version 9) messages, records and the parsing `Session`.
//
// A `Session` parses messages into `Message` values and keeps the templates it
// has seen from one message to the next. With ID aliasing (`WithIDAliasing`)
// every distinct field list gets a stable virtual template ID (256 up to
// 65533) whatever wire ID or exporter it came from. Parsed data records own
// their bytes: the fields of one record are views into a single block copied
// out of the input.
//
// The encoders (`Marshal`, template export and load) are declared here too;
// the dictionaries and the interpreter are in ipfix/dictionary.h, the walker
// and filter in ipfix/walker.h.
//
// Thread safety: a `Session` may be shared by several threads. Its template
// tables are guarded by one read-write lock (registrations exclusive,
// lookups shared); `Version` is atomic; the buffer pool is locked. `Message`
// and the record types are plain values.
//
// Debug lines: when the environment variable IPFIXDEBUG is non-empty at
// process start, the parser writes "[ipfix] HH:MM:SS.ffffff message" lines to
// standard error.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "core/io.h"

namespace ipfix {

inline const core::Error ErrVersion{"incorrect version field in message header - out of sync?"};
inline const core::Error ErrRead{"short read - malformed packet?"};
inline const core::Error ErrProtocol{"protocol error"};
inline const core::Error ErrUnknownTemplate{"unknown template"};
inline const core::Error ErrTooManyTemplates{"too many fields for template"};
inline const core::Error ErrFieldOverflow{"encoded field overflows message"};
inline const core::Error ErrNilCallback{"nil callback"};
// Registering a new field list after all virtual template IDs are given out.
inline const core::Error ErrOutOfTemplateIDs{"IPFIX has run out of virtual template ids!"};
// `Marshal` of `Session`: a record with more fields than its template. Same
// text as ErrTooManyTemplates but a value of its own.
inline const core::Error ErrTooManyFields{"too many fields for template"};

// Wire constants.
inline constexpr size_t kIPFIXHeaderLen = 16;
inline constexpr size_t kNetflowV9HeaderLen = 20;
inline constexpr uint16_t kVariableLength = 65535;
inline constexpr uint16_t kEnterpriseBit = 0x8000;
inline constexpr uint16_t kFirstVirtualID = 256;
inline constexpr uint32_t kVirtualIDLimit = 65534;  // first ID never given out
inline constexpr size_t kReadBufferSize = 65536;

struct MessageHeader {
  uint16_t Version = 0;
  uint16_t Length = 0;  // IPFIX: message length; NetFlow v9: record count
  uint32_t SysUptime = 0;
  uint32_t ExportTime = 0;
  uint32_t SequenceNumber = 0;
  uint32_t DomainID = 0;  // observation domain (IPFIX) or source ID (v9)

  friend bool operator==(const MessageHeader&, const MessageHeader&) = default;
};

struct TemplateFieldSpecifier {
  uint32_t EnterpriseID = 0;
  uint16_t FieldID = 0;  // enterprise bit removed
  uint16_t Length = 0;   // 65535: variable length

  friend bool operator==(const TemplateFieldSpecifier&, const TemplateFieldSpecifier&) = default;
};

using FieldList = std::vector<TemplateFieldSpecifier>;
// A field list as the session stores it: shared, never changed once stored.
using FieldListPtr = std::shared_ptr<const FieldList>;

struct TemplateRecord {
  uint16_t TemplateID = 0;
  FieldList FieldSpecifiers;

  friend bool operator==(const TemplateRecord&, const TemplateRecord&) = default;
};

struct DataRecord {
  uint16_t TemplateID = 0;
  // One value per template field, in template order; parsed records hold
  // views into one block per record.
  std::vector<core::Bytes> Fields;
};

struct Message {
  MessageHeader Header;
  std::vector<DataRecord> DataRecords;
  std::vector<TemplateRecord> TemplateRecords;

  // The field list of the first of this message's template records with
  // `id`; null when there is none.
  const FieldList* lookupTemplateFieldSpecifiers(uint16_t id) const noexcept;

  // Encodes the message with its own template records (see marshal.cpp).
  // Errors: ErrVersion (Version not 9 or 10), ErrUnknownTemplate,
  // ErrTooManyTemplates (record with more fields than its template),
  // ErrFieldOverflow (anything that would not fit or would not match its
  // template). No partial output on error.
  core::Result<core::Bytes> Marshal() const;
};

// The minimum record length of a field list: the sum of the field lengths,
// variable-length fields counting 1, modulo 65536.
uint16_t MinRecordLength(std::span<const TemplateFieldSpecifier> fields) noexcept;

// Reads the message header at the start of `b` (NetFlow v9 layout when the
// first two bytes are 9, IPFIX otherwise). Missing bytes read as zeros;
// returns how many header bytes were present.
size_t ReadHeader(std::span<const uint8_t> b, MessageHeader& hdr) noexcept;

struct Option {
  bool withIDAliasing = false;
};
Option WithIDAliasing(bool on);

// The result of `Read`: the message bytes (a view into the buffer used), its
// header and the error.
struct ReadResult {
  core::Bytes message;
  MessageHeader header;
  core::Error err;
};

// Reads one IPFIX message from `stream` into `buffer` (a new 65536-byte
// buffer when `buffer` holds fewer than 16 bytes or than the message).
// Errors: the stream's end (ErrEOF before the first byte), ErrUnexpectedEOF
// (ended inside the message, or a header Length below 16), ErrVersion (not
// version 10; the header is returned with it), any other stream error.
ReadResult Read(core::Reader& stream, core::Bytes buffer = {});

class Session {
 public:
  explicit Session(std::initializer_list<Option> options = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // 9 when the last parsed message was NetFlow v9, otherwise 10.
  uint16_t Version() const noexcept { return version_.load(std::memory_order_relaxed) == 9 ? 9 : 10; }

  // Parses one message. IPFIX: the header's Length bounds the message (below
  // 16: ErrUnexpectedEOF; longer than `b`: ErrRead; bytes after it are not
  // read). Other versions: every byte after the header. On error the message
  // keeps its header and has no records; templates registered before the
  // error stay. Records the header's version (see Version()).
  core::Result<Message> ParseBuffer(std::span<const uint8_t> b);
  // Parses IPFIX messages back to back. Stops at the first failing message
  // and returns the ones before it with the error (ErrVersion for a version
  // other than 10, ErrUnexpectedEOF for a Length below 16, ErrRead when fewer
  // bytes remain than Length). Does not change Version().
  core::Result<std::vector<Message>> ParseBufferAll(std::span<const uint8_t> b);
  // Reads one IPFIX message from `stream` (see Read) and parses it. A read
  // error is returned with an empty message. Does not change Version().
  core::Result<Message> ParseReader(core::Reader& stream);

  // Encodes `m` with the session's templates (looked up by the records'
  // TemplateIDs). Errors as Message::Marshal, plus ErrUnknownTemplate for a
  // template without fields and ErrTooManyFields in place of
  // ErrTooManyTemplates.
  core::Result<core::Bytes> Marshal(const Message& m) const;
  // The message's template records followed by the session's templates of
  // the data records' IDs not among them (ErrUnknownTemplate for an ID the
  // session does not know or knows without fields).
  core::Result<std::vector<TemplateRecord>> LookupTemplateRecords(const Message& m) const;
  // A snapshot of the templates: with aliasing one per wire ID (with the
  // virtual template's fields), else one per stored template.
  std::vector<TemplateRecord> ExportTemplateRecords() const;
  // Registers each record as if parsed; records that run out of virtual IDs
  // are left out.
  void LoadTemplateRecords(std::span<const TemplateRecord> records);

  // ---- template lookups (shared lock each) ----
  // The field list for a data set's wire ID (through the alias with aliasing).
  FieldListPtr lookupTemplateFieldSpecifiers(uint16_t setID) const;
  // The field list stored under `id` directly (the IDs records carry).
  FieldListPtr lookupUnaliasedTemplateFieldSpecifiers(uint16_t id) const;
  // The ID data records of set `setID` carry (0 when aliasing has none).
  uint16_t unaliasTemplateID(uint16_t setID) const;
  // Minimum record length of the set's template (0 when unknown).
  uint16_t getMinRecLen(uint16_t setID) const;

  // Registers one template record; returns the ID the record now carries.
  // ErrOutOfTemplateIDs when aliasing has no virtual ID left.
  core::Result<uint16_t> registerTemplateRecord(const TemplateRecord& tr);

 private:
  struct SetTemplate {
    FieldListPtr fields;
    uint16_t recordID = 0;
  };
  SetTemplate lookupSet(uint16_t setID) const;
  core::Error readBuffer(std::span<const uint8_t> body, Message& m);
  core::Error readSet(uint16_t setID, std::span<const uint8_t> body, std::vector<TemplateRecord>& trs,
                      std::vector<DataRecord>& drs);
  core::Result<uint16_t> aliasTemplateRecord(const TemplateRecord& tr);
  core::Bytes takeBuffer();
  void putBuffer(core::Bytes b);

  struct SigHash {
    size_t operator()(const std::array<uint8_t, 20>& s) const noexcept {
      size_t h;
      static_assert(sizeof(h) <= 20);
      __builtin_memcpy(&h, s.data(), sizeof(h));
      return h;
    }
  };

  std::mutex poolMu_;
  std::vector<core::Bytes> buffers_;
  bool withIDAliasing_ = false;
  std::atomic<uint16_t> version_{0};
  mutable std::shared_mutex mut_;
  std::unordered_map<uint16_t, uint16_t> minRecord_;
  std::unordered_map<std::array<uint8_t, 20>, uint16_t, SigHash> signatures_;
  std::unordered_map<uint16_t, FieldListPtr> specifiers_;
  std::unordered_map<uint16_t, uint16_t> aliases_;
  uint32_t nextID_ = kFirstVirtualID;
};

// A new shared session.
std::shared_ptr<Session> NewSession(std::initializer_list<Option> options = {});

namespace internal {
// The sets of an IPFIX message in `b` whose header gives `length`: the bytes
// from 16 to `length`. ErrUnexpectedEOF when `length` is below 16, ErrRead
// when `b` is shorter than `length`.
core::Error IPFIXBody(std::span<const uint8_t> b, uint16_t length, std::span<const uint8_t>& body) noexcept;
// True when IPFIXDEBUG was set at process start.
bool DebugEnabled() noexcept;
// Writes one debug line (prefix and time of day added) when enabled.
void DebugLine(std::string_view msg);
}  // namespace internal

}  // namespace ipfix
