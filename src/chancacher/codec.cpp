// chancacher/codec.cpp: the stored forms of entries and entry lists.
#include "chancacher/codec.h"

#include <cstring>

#include "core/gofmt.h"
#include "core/io.h"

namespace chancacher {
namespace {

using ingest::entry::Entry;

// u8 source length, the source bytes, i64 nanoseconds, the entry encoding.
constexpr size_t kFixed = 1 + 8;

// Appends the stored form of `e`: one byte of source length, the source bytes, 8 bytes of
// nanoseconds, then `e.Encode` into exactly `e.Size()` bytes. `out` is grown once by the full
// amount and written in place. For example, a 4-byte source and a Size() of 40 add 1 + 4 + 8 + 40
// = 53 bytes.
core::Error AppendEntry(const Entry& e, std::vector<uint8_t>& out) {
  const size_t srcLen = e.SRC.size();
  const uint64_t size = e.Size();
  // Checked before `out` grows, so an oversized entry leaves `out` untouched.
  if (e.Data.size() > ingest::entry::MaxDataSize) {
    return ingest::entry::ErrDataSizeTooLarge;
  }
  const size_t at = out.size();
  out.resize(at + kFixed + srcLen + size);
  uint8_t* p = out.data() + at;
  // The length is kept in one byte; DecodeEntry accepts only 0, 4 or 16.
  p[0] = static_cast<uint8_t>(srcLen);
  if (srcLen > 0) std::memcpy(p + 1, e.SRC.data(), srcLen);
  core::PutU64(p + 1 + srcLen, static_cast<uint64_t>(e.TS.Nsec));
  auto [n, err] = e.Encode(std::span<uint8_t>(p + kFixed + srcLen, size));
  // An encoding shorter than Size() would leave unwritten bytes in the reserved room, so it counts
  // as a failure.
  if (!err && static_cast<uint64_t>(n) != size) err = ingest::entry::ErrFailedHeaderWrite;
  if (err) {
    // Cutting back to `at` removes this entry's bytes, so a list encoder never holds half an
    // entry.
    out.resize(at);
    return err;
  }
  return {};
}

// Decodes one stored entry that fills `b` exactly.
core::Result<std::shared_ptr<Entry>> DecodeEntry(const core::Bytes& b) {
  // The first bound makes `b[0]` readable; the second one, once srcLen is known, covers the source
  // as well.
  if (b.size() < kFixed + ingest::entry::ENTRY_HEADER_SIZE) return {nullptr, ErrBadCacheValue};
  const size_t srcLen = b[0];
  if (srcLen != 0 && srcLen != core::IP::kV4Len && srcLen != core::IP::kV6Len) return {nullptr, ErrBadCacheValue};
  if (b.size() < kFixed + srcLen + ingest::entry::ENTRY_HEADER_SIZE) return {nullptr, ErrBadCacheValue};
  auto e = std::make_shared<Entry>();
  const core::Bytes enc = b.Sub(kFixed + srcLen);
  auto [n, err] = e->DecodeAlt(enc);
  // The entry encoding must use every byte after the fixed part; leftover bytes mean the slice is
  // not one whole entry.
  if (err || static_cast<size_t>(n) != enc.size()) return {nullptr, ErrBadCacheValue};
  // These are assigned after DecodeAlt, so the stored source and time replace whatever it filled
  // in.
  e->SRC = core::IP::FromBytes(std::span<const uint8_t>(b.data() + 1, srcLen));
  e->TS.Nsec = static_cast<int64_t>(core::GetU64(b.data() + 1 + srcLen));
  return {std::move(e), {}};
}

}  // namespace

core::Error Codec<std::shared_ptr<Entry>>::Encode(const Value& v, std::vector<uint8_t>& out) {
  // A null pointer has nothing to store and is refused with ErrBadCacheValue.
  if (v == nullptr) return ErrBadCacheValue;
  return AppendEntry(*v, out);
}

core::Result<Codec<std::shared_ptr<Entry>>::Value> Codec<std::shared_ptr<Entry>>::Decode(const core::Bytes& payload) {
  return DecodeEntry(payload);
}

// u32 count, then per entry a u32 length and the stored entry.
core::Error Codec<std::vector<std::shared_ptr<Entry>>>::Encode(const Value& v, std::vector<uint8_t>& out) {
  // Room for the count is kept at the front and filled after the loop, because null elements are
  // skipped. For example, {e1, null, e2} stores a count of 2.
  const size_t at = out.size();
  out.resize(at + 4);
  uint32_t count = 0;
  for (const auto& e : v) {
    if (e == nullptr) continue;
    const size_t lenAt = out.size();
    // The length word is a placeholder, filled in once the entry's stored size is known.
    out.resize(lenAt + 4);
    if (core::Error err = AppendEntry(*e, out)) {
      // Rolling back to `at` also drops the count word, so a failed list leaves `out` as it was.
      out.resize(at);
      return err;
    }
    const size_t len = out.size() - lenAt - 4;
    if (len > UINT32_MAX) {
      out.resize(at);
      return ingest::entry::ErrSliceSizeTooLarge;
    }
    core::PutU32(out.data() + lenAt, static_cast<uint32_t>(len));
    ++count;
  }
  core::PutU32(out.data() + at, count);
  return {};
}

core::Result<Codec<std::vector<std::shared_ptr<Entry>>>::Value> Codec<std::vector<std::shared_ptr<Entry>>>::Decode(
    const core::Bytes& payload) {
  Value out;
  if (payload.size() < 4) return {{}, ErrBadCacheValue};
  const uint32_t count = core::GetU32(payload.data());
  size_t pos = 4;
  // Every stored entry takes at least its length word and fixed part, which
  // bounds the count before anything is reserved.
  constexpr size_t kMinStored = 4 + kFixed + ingest::entry::ENTRY_HEADER_SIZE;
  // Says how many entries the damaged list claimed to hold.
  auto bad = [count] { return core::Errorf("%w (a list of %d entries)", ErrBadCacheValue, count); };
  // This rejects a huge count in a short payload before `reserve` allocates for it. For example, a
  // count of 1000000 in a 200-byte payload fails here.
  if (count > (payload.size() - pos) / kMinStored) return {{}, bad()};
  out.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (payload.size() - pos < 4) return {{}, bad()};
    const uint32_t len = core::GetU32(payload.data() + pos);
    pos += 4;
    // Compared against the bytes left, not as `pos + len`, so the sum cannot overflow.
    if (len > payload.size() - pos) return {{}, bad()};
    // Each entry is decoded from exactly its own slice, so a wrong length word fails DecodeEntry's
    // whole-slice check.
    auto [e, err] = DecodeEntry(payload.Sub(pos, pos + len));
    if (err) return {{}, bad()};
    out.push_back(std::move(e));
    pos += len;
  }
  // Bytes after the last counted entry make the whole list invalid.
  if (pos != payload.size()) return {{}, ErrBadCacheValue};
  return {std::move(out), {}};
}

}  // namespace chancacher
