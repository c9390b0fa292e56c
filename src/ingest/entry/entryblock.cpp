/*
 * Builds, grows, splits, encodes and decodes EntryBlock batches. Constructors either refer to the
 * caller's entries or, for deep copies, clone each entry and pack its data into shared chunks
 * through a local Arena. Every mutator keeps size_ as the running sum of entry sizes, and the
 * encoders rely on it: EncodeInto writes a 16-byte header from it, and EncodeEntries checks the
 * buffer against it before writing each entry. Decode appends entries whose data are sub-views of
 * the input buffer, then checks that the header's size and count agree with what it parsed.
 */
#include "ingest/entry/entryblock.h"

#include <algorithm>
#include <cstring>

namespace ingest::entry {

namespace {

// Null entries are skipped and add nothing, so a list holding only nulls sums to 0.
uint64_t sumSizes(const std::vector<EntryRef>& set) noexcept {
  uint64_t total = 0;
  for (const auto& e : set) {
    if (e) total += e->Size();
  }
  return total;
}

// Only the first element is consulted: an empty list or a null first entry gives 0 even when later
// entries are present.
int64_t firstKey(const std::vector<EntryRef>& set) noexcept {
  return (!set.empty() && set.front()) ? set.front()->TS.Sec : 0;
}

// Packs the data of deep copies into shared storage: one allocation for many
// entries. When a chunk is full a larger one takes over; earlier copies keep
// pointing into (and keeping alive) the chunk they were made in.
class Arena {
 public:
  // A capacity of 0 allocates nothing; the first non-empty copy then grows the arena to at least
  // 4096 bytes.
  explicit Arena(size_t capacity) {
    if (capacity > 0) grow(capacity);
  }
  core::Bytes copy(const core::Bytes& src) {
    // A nil source stays nil and an empty one stays empty but non-nil, so the copy keeps the same
    // distinction; neither case touches the chunk.
    if (src.IsNil()) return {};
    if (src.empty()) return core::Bytes::Empty();
    // When the rest of the chunk is too small, a fresh chunk replaces it, sized to the largest of
    // the value, twice the old capacity and 4096. For example, capacity 820 with 800 used and a
    // 100-byte value gives a 1640-byte chunk. The unused tail of the old chunk is abandoned.
    if (src.size() > cap_ - used_) grow(std::max({src.size(), cap_ * 2, size_t{4096}}));
    uint8_t* dst = chunk_.get() + used_;
    std::memcpy(dst, src.data(), src.size());
    used_ += src.size();
    // The view shares ownership of the chunk, so the chunk stays alive after the Arena is gone for
    // as long as any copy refers to it.
    return core::Bytes::View(chunk_, dst, src.size());
  }

 private:
  void grow(size_t capacity) {
    // The bytes start uninitialised; views are only ever handed out over ranges that memcpy has
    // just filled.
    chunk_ = std::make_shared_for_overwrite<uint8_t[]>(capacity);
    cap_ = capacity;
    used_ = 0;
  }
  std::shared_ptr<uint8_t[]> chunk_;
  size_t cap_ = 0;
  size_t used_ = 0;
};

}  // namespace

EntryBlock EntryBlock::NewEntryBlock(std::vector<EntryRef> set, uint64_t size) {
  EntryBlock b;
  b.key_ = firstKey(set);
  // A non-zero size is taken as given and is not checked against the entries; 0 means compute it
  // from them.
  b.size_ = size != 0 ? size : sumSizes(set);
  b.entries_ = std::move(set);
  return b;
}

EntryBlock EntryBlock::NewEntryBlockNP(std::vector<ingest::entry::Entry>& set, uint64_t size) {
  std::vector<EntryRef> refs;
  // Each EntryRef is made with the shared_ptr aliasing constructor over an empty pointer, so it
  // points at the vector element while owning nothing.
  refs.reserve(set.size());
  // Non-owning references: the caller keeps the vector alive and unmoved.
  for (auto& e : set) refs.emplace_back(EntryRef(), &e);
  return NewEntryBlock(std::move(refs), size);
}

EntryBlock EntryBlock::NewDeepCopyEntryBlock(std::span<const EntryRef> set, uint64_t sizeHint) {
  EntryBlock b;
  if (set.empty()) return b;
  size_t capacity = 0;
  // A zero hint leaves capacity 0, so the arena sizes itself on first use. Otherwise 18 bytes per
  // entry come off the hint: a hint of 1000 with 10 entries gives 1000 - 180 = 820 bytes, and any
  // hint below 180 falls back to 4096.
  if (sizeHint > 0) {
    uint64_t perEntry = 18ull * set.size();
    capacity = sizeHint >= perEntry ? static_cast<size_t>(sizeHint - perEntry) : 4096;
  }
  Arena arena(capacity);
  b.entries_.reserve(set.size());
  for (const auto& e : set) {
    // Null entries are dropped, so the copy can hold fewer entries than the input, and its size is
    // summed from the copies rather than taken from the hint.
    if (!e) continue;
    auto c = std::make_shared<ingest::entry::Entry>();
    c->TS = e->TS;
    c->Tag = e->Tag;
    c->SRC = e->SRC;
    c->Data = arena.copy(e->Data);
    // Extra values are deep-copied only when non-empty and populated; otherwise the copy keeps its
    // default-constructed EVB.
    if (e->EVB.Size() > 0 && e->EVB.Populated()) c->EVB = e->EVB.DeepCopy();
    b.size_ += c->Size();
    b.entries_.push_back(std::move(c));
  }
  // The key comes from the first kept entry, so a null first input entry does not leave the key at
  // 0 unless every entry was null.
  b.key_ = firstKey(b.entries_);
  return b;
}

// The current size serves as the arena's size hint.
EntryBlock EntryBlock::DeepCopy() const { return NewDeepCopyEntryBlock(entries_, size_); }

void EntryBlock::Add(EntryRef e) {
  if (!e) return;
  size_ += e->Size();
  // Only the first entry added to a keyless block sets the key; later entries with other seconds
  // are accepted without a check.
  if (key_ == 0) key_ = e->TS.Sec;
  entries_.push_back(std::move(e));
}

core::Error EntryBlock::Merge(const EntryBlock& other) {
  // Keys must be equal, including both being 0. The other block's entry pointers are appended as
  // shared references and the other block is left unchanged.
  if (key_ != other.key_) return ErrBadKey;
  size_ += other.size_;
  entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
  return {};
}

core::Error EntryBlock::SetKey(int64_t key) {
  // The key can be set only while the current key is 0 or below.
  if (key_ > 0) return ErrKeyAlreadySet;
  if (key <= 0) return ErrBadKey;
  key_ = key;
  return {};
}

EntryBlock EntryBlock::Peel(int count, uint64_t sizeLimit) {
  EntryBlock out;
  if (entries_.empty() || sizeLimit == 0) return out;
  size_t taken = 0;
  uint64_t total = 0;
  // The size test runs before each entry is taken, so the entry that crosses sizeLimit is still
  // included. With a limit of 100 and entries of 60 and 60, both are taken and the total is 120. A
  // count of 0 or below takes nothing.
  while (taken < entries_.size() && static_cast<int64_t>(taken) < count && total <= sizeLimit) {
    if (entries_[taken]) total += entries_[taken]->Size();
    ++taken;
  }
  // The peeled block keeps this block's key even when its first entry's seconds differ.
  out.entries_.assign(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(taken));
  out.size_ = total;
  out.key_ = key_;
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(taken));
  // Subtracting the exact total taken keeps size_ equal to the sum of the remaining entries
  // whenever it equalled the full sum before.
  size_ -= total;
  return out;
}

EntryRef EntryBlock::Entry(size_t i) const { return i < entries_.size() ? entries_[i] : EntryRef(); }

core::Result<int64_t> EntryBlock::EntryKey(size_t i) const {
  if (i >= entries_.size()) return {-1, core::Error("invalid index")};
  if (!entries_[i]) return {0, core::Error("Invalid entry")};
  return {entries_[i]->TS.Sec, {}};
}

core::Error EntryBlock::checkEncodable() const {
  // A block must hold entries, a positive key and a non-zero size, and its encoded total, header
  // included, must not exceed kMaxEntryBlockSize.
  if (entries_.empty() || key_ <= 0 || size_ == 0) return ErrInvalidEntryBlock;
  if (size_ + EntryBlockHeaderSize > kMaxEntryBlockSize) return ErrBlockTooLarge;
  return {};
}

std::expected<core::Bytes, core::Error> EntryBlock::Encode() const {
  if (auto err = checkEncodable()) return std::unexpected(err);
  // The buffer is sized from size_, so the entries' own Size() values must add up to it for
  // EncodeEntries to fit them.
  core::Bytes out = core::Bytes::MakeUninit(EncodedSize());
  auto [n, err] = EncodeInto(out.mutable_span());
  if (err) return std::unexpected(err);
  return out;
}

core::Result<int64_t> EntryBlock::EncodeInto(std::span<uint8_t> buf) const {
  if (auto err = checkEncodable()) return {0, err};
  if (buf.size() < EncodedSize()) return {0, ErrInvalidDestBuff};
  // The size and count are stored as 32-bit fields; checkEncodable has already bounded size_ + 16
  // by kMaxEntryBlockSize.
  core::PutU32(buf.data(), static_cast<uint32_t>(size_));
  core::PutU32(buf.data() + 4, static_cast<uint32_t>(entries_.size()));
  core::PutU64(buf.data() + 8, static_cast<uint64_t>(key_));
  return EncodeEntries(buf.subspan(EntryBlockHeaderSize));
}

core::Result<int64_t> EntryBlock::EncodeEntries(std::span<uint8_t> buf) const {
  if (buf.size() < size_) return {0, ErrInvalidDestBuff};
  size_t off = 0;
  for (const auto& e : entries_) {
    // A null entry has no encoded form; refuse it rather than write a count
    // that the entries do not match.
    if (!e) return {0, ErrNilEntry};
    // Checking each entry against the remaining space stops a write past the end when the entries
    // add up to more than size_.
    if (e->Size() > buf.size() - off) return {0, ErrInvalidDestBuff};
    auto [n, err] = e->Encode(buf.subspan(off));
    if (err) return {0, err};
    off += static_cast<size_t>(n);
  }
  return {static_cast<int64_t>(off), {}};
}

std::expected<std::vector<uint8_t>, core::Error> EntryBlock::EncodeAppend(std::vector<uint8_t> buf) const {
  // A buffer of 16 bytes or fewer is replaced by a zeroed header, discarding whatever it held, so
  // the totals below start from 0.
  if (buf.size() <= EntryBlockHeaderSize) buf.assign(EntryBlockHeaderSize, 0);
  // The new totals are the old header values plus this block's. A header of size 200 and count 3,
  // plus a block of 50 bytes and 2 entries, gives 250 and 5. The key field is never written here.
  uint32_t hsize = core::GetU32(buf.data()) + static_cast<uint32_t>(size_);
  uint32_t hcount = core::GetU32(buf.data() + 4) + static_cast<uint32_t>(entries_.size());
  size_t start = buf.size();
  buf.resize(start + size_, 0);
  auto [n, err] = EncodeEntries(std::span<uint8_t>(buf).subspan(start));
  if (err) return std::unexpected(err);
  // The header is rewritten only after every entry has encoded without error.
  core::PutU32(buf.data(), hsize);
  core::PutU32(buf.data() + 4, hcount);
  return buf;
}

core::Error EntryBlock::Decode(const core::Bytes& buf) {
  if (buf.size() < EntryBlockHeaderSize) return ErrInvalidSrcBuff;
  const uint8_t* p = buf.data();
  // The size is read into 64 bits so that adding the header length below cannot wrap.
  uint64_t hsize = core::GetU32(p);
  uint32_t hcount = core::GetU32(p + 4);
  int64_t hkey = static_cast<int64_t>(core::GetU64(p + 8));
  if (hsize > kMaxEntryBlockSize) return ErrBlockTooLarge;
  // The buffer must be exactly the header plus the stated size; trailing bytes are refused.
  if (buf.size() != hsize + EntryBlockHeaderSize) return ErrInvalidSrcBuff;
  size_t off = EntryBlockHeaderSize;
  uint32_t sum = 0;
  for (uint32_t i = 0; i < hcount; ++i) {
    // Each entry needs a full entry header in the remaining bytes before its lengths can be read.
    if (buf.size() - off < static_cast<size_t>(ENTRY_HEADER_SIZE)) return ErrInvalidBufferSize;
    auto e = std::make_shared<ingest::entry::Entry>();
    auto h = e->decodeHeader(p + off);
    off += ENTRY_HEADER_SIZE;
    if (h.dataLen > buf.size() - off) return ErrInvalidSrcBuff;
    // The data become a sub-view of buf rather than a copy.
    e->Data = buf.Sub(off, off + h.dataLen);
    off += h.dataLen;
    if (h.hasEVs) {
      auto [n, err] = e->EVB.Decode(buf.span().subspan(off));
      if (err) return ErrInvalidSrcBuff;
      off += static_cast<size_t>(n);
    }
    sum += static_cast<uint32_t>(e->Size());
    entries_.push_back(std::move(e));
  }
  // Both the bytes consumed and the sum of entry sizes must match the header. Entries pushed
  // before a failure stay in entries_, while size_ and key_ keep their earlier values.
  if (off != buf.size() || sum != hsize) return ErrPartialDecode;
  size_ = hsize;
  key_ = hkey;
  return {};
}

}  // namespace ingest::entry
