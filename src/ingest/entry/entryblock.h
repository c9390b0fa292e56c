// ingest/entry/entryblock.h: batches of entries under one key.
//
// An `EntryBlock` groups entries under a key (the seconds of its first
// entry's time, 0 meaning "no key"), tracks their total encoded size and
// encodes them behind a 16-byte header:
//
//   bytes 0-3   u32 size of all encoded entries (header excluded)
//   bytes 4-7   u32 number of entries
//   bytes 8-15  i64 key
//   bytes 16-   the entries, each in the entry's encoded form
//
// Ownership: blocks built by `NewEntryBlock`, `NewEntryBlockNP`, `Add` or
// `Merge` refer to entries the caller keeps alive (for `NewEntryBlockNP`, the
// elements of the caller's vector, which must not move). `DeepCopy` and
// `NewDeepCopyEntryBlock` own their copies, whose data share one allocation.
// `Decode` owns its entries; their data are views into the decoded buffer,
// which they keep alive.
//
// Thread safety: none.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "ingest/entry/entry.h"

namespace ingest::entry {

inline constexpr size_t EntryBlockHeaderSize = 16;
// The largest encoded block, header included.
inline constexpr uint64_t kMaxEntryBlockSize = 2147483648ull;

inline const core::Error ErrBadKey{"EntryBlock key is invalid"};
inline const core::Error ErrBlockTooLarge{"EntryBlock is too large to encode"};
inline const core::Error ErrInvalidDestBuff{"EntryBlock buffer is too small"};
inline const core::Error ErrInvalidEntryBlock{"EntryBlock is invalid"};
inline const core::Error ErrInvalidSrcBuff{"Buffer is invalid for an EntryBlock"};
inline const core::Error ErrKeyAlreadySet{"Entry key for block already set"};
inline const core::Error ErrPartialDecode{"Buffer is short/invalid for EntryBlock decode"};
inline const core::Error ErrNilEntry{"Cannot add nil entry"};
inline const core::Error ErrInvalidKey{"Entry key does not match block"};

using EntryRef = std::shared_ptr<Entry>;

class EntryBlock {
 public:
  EntryBlock() = default;

  // Key from the first entry (0 when the list is empty or it is null); size
  // the given one when not 0, else the sum of the present entries' sizes.
  static EntryBlock NewEntryBlock(std::vector<EntryRef> set, uint64_t size);
  // The same over the caller's entries, referred to in place.
  static EntryBlock NewEntryBlockNP(std::vector<ingest::entry::Entry>& set, uint64_t size);
  // Deep copies of the present entries, their data packed into shared
  // storage sized from `sizeHint`.
  static EntryBlock NewDeepCopyEntryBlock(std::span<const EntryRef> set, uint64_t sizeHint);
  EntryBlock DeepCopy() const;

  void Add(EntryRef e);
  // ErrBadKey (nothing changes) when the keys differ.
  core::Error Merge(const EntryBlock& other);
  // ErrKeyAlreadySet when a key is set; ErrBadKey for a key of 0 or below.
  core::Error SetKey(int64_t key);
  // Takes entries off the front while fewer than `count` and at most
  // `sizeLimit` bytes are taken (the last one may pass the limit).
  EntryBlock Peel(int count, uint64_t sizeLimit);

  size_t Count() const noexcept { return entries_.size(); }
  size_t Len() const noexcept { return entries_.size(); }
  // The entry at `i`; null outside the list.
  EntryRef Entry(size_t i) const;
  const std::vector<EntryRef>& Entries() const noexcept { return entries_; }
  uint64_t Size() const noexcept { return size_; }
  uint64_t EncodedSize() const noexcept { return size_ + EntryBlockHeaderSize; }
  int64_t Key() const noexcept { return key_; }
  // The entry's seconds; -1 and "invalid index" outside the list, 0 and
  // "Invalid entry" for a null entry.
  core::Result<int64_t> EntryKey(size_t i) const;

  std::expected<core::Bytes, core::Error> Encode() const;
  // Header and entries into `buf`: the entry bytes written (header excluded).
  core::Result<int64_t> EncodeInto(std::span<uint8_t> buf) const;
  // Only the entries, no header and no block checks: bytes written; 0 and
  // ErrInvalidDestBuff when they do not fit, 0 and an entry's error.
  core::Result<int64_t> EncodeEntries(std::span<uint8_t> buf) const;
  // Adds the entries to the encoded block in `buf` (a new header when `buf`
  // holds 16 bytes or fewer): the grown buffer.
  std::expected<std::vector<uint8_t>, core::Error> EncodeAppend(std::vector<uint8_t> buf) const;
  // Appends the entries of an encoded block; data are views into `buf`.
  core::Error Decode(const core::Bytes& buf);

 private:
  core::Error checkEncodable() const;

  uint64_t size_ = 0;
  int64_t key_ = 0;
  std::vector<EntryRef> entries_;
};

}  // namespace ingest::entry
