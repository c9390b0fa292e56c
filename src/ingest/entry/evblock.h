// ingest/entry/evblock.h: the ordered enumerated values of one entry.
//
// An `EVBlock` keeps its values in order together with its encoded size (0
// for an empty block, else 8 + the values' sizes), updated by every change,
// so that sizing an entry never walks its values. Adding a value replaces the
// value of the same name; a list added to an empty block and a decoded block
// are taken as they stand, repeated names included.
//
// Encoded block (little-endian): total size u32 (header included), count u16,
// reserved u16 (0), then the values in their wire form. An empty block has no
// encoded form.
//
// Thread safety: none; a block belongs to its entry. A shared list (Share)
// is only ever read, so blocks sharing it may live on different threads.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "core/io.h"
#include "ingest/entry/enumerated.h"

namespace ingest::entry {

inline constexpr size_t EVBlockHeaderLen = 8;
inline constexpr size_t MaxEvBlockCount = 65535;
inline constexpr size_t MaxEvBlockSize = 33554432;

inline const core::Error ErrEnumeratedValueBlockInvalidCount{"enumerated value block has too many evs"};
inline const core::Error ErrEnumeratedValueBlockInvalidSize{"enumerated value block is too large"};
inline const core::Error ErrEnumeratedValueBlockCorrupt{"enumerated value block buffer is corrupted"};

struct EVBlockHeader {
  uint32_t Size = 0;
  uint16_t Count = 0;
  uint16_t pad = 0;
};

// The header at the front of `buf`; ErrInvalidBufferSize when `buf` holds
// fewer than 8 bytes, ErrEnumeratedValueBlockCorrupt (with the fields read)
// when the reserved half-word is not 0 or the size is above MaxEvBlockSize.
core::Result<EVBlockHeader> DecodeEVBlockHeader(std::span<const uint8_t> buf) noexcept;

class EVBlock {
 public:
  EVBlock() noexcept = default;
  EVBlock(const EVBlock& o);
  EVBlock(EVBlock&& o) noexcept;
  EVBlock& operator=(const EVBlock& o);
  EVBlock& operator=(EVBlock&& o) noexcept;
  ~EVBlock() { drop(); }

  // Changes (no validity tests; the entry's operations make them).
  void Add(EnumeratedValue ev);
  void AddSet(std::span<const EnumeratedValue> evs);
  void AddSet(std::vector<EnumeratedValue>&& evs);
  // Each valid value of `other`, in order, with Add.
  void Append(const EVBlock& other);
  // Size 0, no values; the list's storage is kept.
  void Reset() noexcept;
  // The block becomes exactly `evs` (taken as they stand), shared with every
  // other block given the same list: nothing is copied until a change, which
  // first gives this block its own copy. The list must not change afterwards.
  void Share(std::shared_ptr<const std::vector<EnumeratedValue>> evs);

  // Whether both blocks hold one shared list (from one Share, or copies of
  // such a block): their values, and so their encoded forms, are the same.
  bool SharesList(const EVBlock& o) const noexcept { return isShared() && rep_ == o.rep_; }

  uint64_t Size() const noexcept { return size_; }
  size_t Count() const noexcept { return vals().size(); }
  bool Populated() const noexcept { return !vals().empty(); }
  const std::vector<EnumeratedValue>& Values() const noexcept { return vals(); }
  // The first value with exactly that name; null when there is none.
  const EnumeratedValue* Get(std::string_view name) const noexcept;
  // ErrEnumeratedValueBlockInvalidCount, ErrEnumeratedValueBlockInvalidSize or no error.
  core::Error Valid() const noexcept;
  EVBlock DeepCopy() const;
  // The first difference, or no error when equal (order matters).
  core::Error Compare(const EVBlock& other) const;

  // A new buffer of exactly Size() bytes; nil for a block without values.
  std::expected<core::Bytes, core::Error> Encode() const;
  // Encoders refuse more than MaxEvBlockCount values and a size above
  // MaxEvBlockSize before writing anything, and an invalid value with
  // ErrInvalid; a block without values encodes to nothing.
  //
  // Into the caller's buffer: 8 + the values' sizes; 0 and
  // ErrInvalidBufferSize for a buffer shorter than Size(); -1 and a value's
  // error.
  core::Result<int64_t> EncodeBuffer(std::span<uint8_t> buf) const;
  // Header then each value, each written in full.
  core::Result<int64_t> EncodeWriter(core::Writer& w) const;
  std::expected<core::Bytes, core::Error> GobEncode() const { return Encode(); }

  // Decoders first empty the block and leave it empty on any failure, so
  // that its values and size never disagree. Result: the block's stated size.
  // Errors: fewer than 8 bytes ErrInvalidBufferSize; a reserved half-word
  // not 0, a size above MaxEvBlockSize or beyond the buffer
  // ErrEnumeratedValueBlockCorrupt; a value's own error; values whose sizes
  // do not add up to the stated size ErrCorruptedEnumeratedValue. The
  // header's count is not trusted for allocation. A header of no values
  // gives the empty block (size 0). An empty buffer gives the empty block,
  // 0 and no error.
  core::Result<int64_t> Decode(std::span<const uint8_t> buf);
  // Values' data are views of `buf`; an empty buffer fails.
  core::Result<int64_t> DecodeAlt(const core::Bytes& buf);
  // As Decode from a stream; a reader error ends it with that error, and it
  // stops as soon as the values read outgrow the stated size.
  core::Result<int64_t> DecodeReader(core::Reader& r);
  core::Error GobDecode(std::span<const uint8_t> buf);

  // "[]" for a block without values, else the JSON array of the values.
  std::expected<std::string, core::Error> MarshalJSON() const;
  // Empty input or null empties the block; otherwise a JSON array of values.
  core::Error UnmarshalJSON(std::string_view json);

 private:
  const std::vector<EnumeratedValue>& vals() const noexcept;
  // The block's own list, made on first use.
  std::vector<EnumeratedValue>& evs();
  // Copies shared values into the own list before a change.
  void own();

  // A shared list with the count of blocks (and of the per-thread cache and
  // credit) holding it.
  struct SharedList;
  struct SharedCache;
  struct RefCredit;
  static void Release(SharedList* s) noexcept;
  // One more reference to `s` for a copy, from this thread's credit.
  static void AddRef(SharedList* s) noexcept;

  bool isShared() const noexcept { return (rep_ & 1) != 0; }
  std::vector<EnumeratedValue>* ownList() const noexcept {
    return isShared() ? nullptr : reinterpret_cast<std::vector<EnumeratedValue>*>(rep_);
  }
  SharedList* sharedList() const noexcept {
    return isShared() ? reinterpret_cast<SharedList*>(rep_ & ~uintptr_t{1}) : nullptr;
  }
  // Frees the own list or drops the shared one; rep_ becomes 0.
  void drop() noexcept;

  // Every entry has a block, most without values of their own, and queues
  // hold many entries: a block is two words. rep_ is 0, the own list
  // (a std::vector*), or a SharedList* with its lowest bit set. In the shared
  // case the own list is gone; it is made again on the next change.
  uint64_t size_ = 0;
  uintptr_t rep_ = 0;
};

}  // namespace ingest::entry
