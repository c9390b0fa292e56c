// ipfix/walker.h: the zero-copy walker and its filter.
//
// A `Walker` runs over one message buffer in place and calls the caller's
// function for every field of every data record with a view of the value in
// that buffer; it knows only the templates of the message it walks. A
// `Filter` skips messages by observation domain or version and fields by
// (enterprise, field ID).
//
// Thread safety: a walker is used by one thread at a time. A filter may be
// read by several walkers at once but not changed while they walk.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/error.h"
#include "ipfix/ipfix.h"

namespace ipfix {

class HeaderFilter {
 public:
  void SetVersion(uint16_t v) noexcept { Version = v, versionActive = true; }
  void ClearVersion() noexcept { versionActive = false; }
  void SetDomainID(uint32_t d) noexcept { DomainID = d, domainActive = true; }
  void ClearDomainID() noexcept { domainActive = false; }
  // True when a message with this header is to be skipped.
  bool FilterHeader(uint32_t domainID, uint16_t version) const noexcept {
    return (domainActive && domainID != DomainID) || (versionActive && version != Version);
  }

  uint16_t Version = 0;
  uint32_t DomainID = 0;

 private:
  bool versionActive = false;
  bool domainActive = false;
};

// One bit per field ID.
struct uint16Bitmask {
  std::array<uint8_t, 8192> bits{};
  bool test(uint16_t id) const noexcept { return (bits[id >> 3] >> (id & 7)) & 1; }
  void set(uint16_t id) noexcept { bits[id >> 3] |= static_cast<uint8_t>(1u << (id & 7)); }
  void clear(uint16_t id) noexcept { bits[id >> 3] &= static_cast<uint8_t>(~(1u << (id & 7))); }
};

class Filter : public HeaderFilter {
 public:
  // Lets (enterprise, field ID) pass; the first field set for an enterprise
  // makes every other field of it stop.
  void Set(uint32_t eid, uint16_t fid);
  // Stops (enterprise, field ID); the enterprise keeps its bitmap.
  void Clear(uint32_t eid, uint16_t fid);
  // Whether the field passes.
  bool IsSet(uint32_t eid, uint16_t fid) const noexcept {
    if (eid == 0) return !baseEnabled || base.test(fid);
    for (const auto& o : others) {
      if (o.eid == eid) return o.mask.test(fid);
    }
    return true;
  }

 private:
  struct otherFilter {
    uint16Bitmask mask;
    uint32_t eid = 0;
  };
  uint16Bitmask base;
  bool baseEnabled = false;
  std::vector<otherFilter> others;
};

// What a walk hands to every callback, rewritten in place as it proceeds.
struct Record {
  uint16_t Version = 0;
  uint16_t Length = 0;
  uint32_t SysUptime = 0;
  uint32_t ExportTime = 0;
  uint32_t SequenceNumber = 0;
  uint32_t DomainID = 0;
  int SetID = 0;         // index of the set in the message
  int DataRecordID = 0;  // index of the record in its set
  bool EndOfRecord = false;
  core::Error Err;
};

// A non-owning reference to a callable (record, enterprise, field ID, value)
// -> error: two words, no allocation. The callable must outlive the walk.
class RecordCallback {
 public:
  RecordCallback() noexcept = default;
  RecordCallback(std::nullptr_t) noexcept {}  // NOLINT: "no callback"
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, RecordCallback> &&
                                              std::is_invocable_r_v<core::Error, F&, Record&, uint32_t, uint16_t,
                                                                    std::span<const uint8_t>>>>
  RecordCallback(F&& f) noexcept  // NOLINT: implicit by design
      : obj_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* o, Record& r, uint32_t eid, uint16_t fid, std::span<const uint8_t> v) -> core::Error {
          return (*static_cast<std::remove_reference_t<F>*>(o))(r, eid, fid, v);
        }) {}

  explicit operator bool() const noexcept { return call_ != nullptr; }
  core::Error operator()(Record& r, uint32_t eid, uint16_t fid, std::span<const uint8_t> v) const {
    return call_(obj_, r, eid, fid, v);
  }

 private:
  void* obj_ = nullptr;
  core::Error (*call_)(void*, Record&, uint32_t, uint16_t, std::span<const uint8_t>) = nullptr;
};

class Walker {
 public:
  // `filter` (may be null) must outlive the walker's walks. Capacities of 0
  // or less mean 32 templates and 1024 specifiers.
  Walker(const Filter* filter, int templateCapacity, int specifierCapacity);

  void SetHeaderOnly(bool on) noexcept { headerOnly_ = on; }

  // Walks one message. Errors: ErrNilCallback, ErrVersion (not 9 or 10),
  // ErrProtocol (reserved set IDs, the other format's template sets, a record
  // that takes no bytes), ErrUnknownTemplate (a data set whose template the
  // message did not define before it; data sets of an options template
  // defined before them are passed over without calls), ErrUnexpectedEOF (a set header cut off
  // or shorter than 4; an IPFIX Length below 16), ErrRead (a set or value
  // cut off; an IPFIX message shorter than its Length), or the callback's
  // error. Callbacks made before an error stand.
  core::Error WalkBuffer(std::span<const uint8_t> buf, RecordCallback cb);

 private:
  struct walkTemplate {
    uint16_t id;
    uint16_t count;
    uint32_t offset;  // into fidbuf_
  };
  core::Error walkSets(std::span<const uint8_t> body, Record& r, bool netflow);
  core::Error walkSet(uint16_t setID, std::span<const uint8_t> body, Record& r, bool netflow);
  core::Error readTemplateRecord(const uint8_t*& p, const uint8_t* end);
  void noteOptionsTemplates(const uint8_t* p, const uint8_t* end, bool netflow);
  core::Error handleDataRecord(const walkTemplate& t, const uint8_t*& p, const uint8_t* end, Record& r);

  RecordCallback cb_;
  const Filter* f_ = nullptr;
  bool filtering_ = false;
  bool headerOnly_ = false;
  std::vector<walkTemplate> trbuf_;
  std::vector<TemplateFieldSpecifier> fidbuf_;
  // IDs of the options templates of the current message: their data sets
  // are passed over, as the options templates themselves are.
  std::vector<uint16_t> optionIDs_;
};

// NewWalker of the library's interface: never fails.
core::Result<std::unique_ptr<Walker>> NewWalker(const Filter* filter, int templateCapacity, int specifierCapacity);

}  // namespace ipfix
