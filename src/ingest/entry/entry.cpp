/*
 * Encodes and decodes entries to and from caller buffers, new buffers and byte streams, and does
 * the same for counted lists of entries. The first header word packs the data length with a block
 * flag and an IPv4 flag. Every decoder reads that word, checks the length against the bytes it
 * has, lets decodeHeader set TS, Tag and SRC, then takes the data and, when the flag is set, the
 * enumerated-value block. Copying decoders duplicate the data, while the Alt forms leave views
 * into the caller's Bytes. Stream decoders grow their storage only as input arrives, so a length
 * read from the stream does not decide how much memory is allocated up front.
 */
#include "ingest/entry/entry.h"

#include <algorithm>
#include <cstring>

#include "core/json.h"

namespace ingest::entry {

// Queues hold thousands of entries: each byte here is paid per queued entry.
static_assert(sizeof(Entry) <= 88, "Entry grew: it is the per-entry memory of every queue");

namespace {

// The low 30 bits hold the data length, the same width as MaxDataSize.
constexpr uint32_t kLenMask = 0x3FFFFFFF;
constexpr uint32_t kEVFlag = 0x40000000;
constexpr uint32_t kIPv4Flag = 0x80000000;
// The source starts after the length word (0-3), timestamp (4-15) and tag (16-17).
constexpr size_t kSrcOff = 18;
// The largest data length a stream decoder accepts.
constexpr uint32_t kMaxStreamDataLen = MaxDataSize - ENTRY_HEADER_SIZE;

core::IP readSource(const uint8_t* buf, bool ipv4) noexcept {
  // An IPv4 source reads only its 4 bytes, and the 12 bytes after them are ignored.
  return core::IP::FromBytes({buf + kSrcOff, ipv4 ? size_t{4} : size_t{16}});
}

// Reads `n` data bytes whose length came from outside. Small payloads are
// read straight into a buffer of their size; larger ones into a buffer that
// grows as bytes arrive, so a forged length cannot make us allocate a
// gigabyte for a stream that ends after a few bytes.
core::Result<core::Bytes> readData(core::Reader& r, uint32_t n) {
  // Payloads up to 1 MiB are read in one step into storage of their exact size.
  constexpr size_t kDirect = 1 << 20;
  if (n <= kDirect) {
    core::Bytes data = core::Bytes::MakeUninit(n);
    if (auto err = readAll(r, data.mutable_span())) return {{}, err};
    return {std::move(data), {}};
  }
  std::vector<uint8_t> buf;
  size_t have = 0;
  while (have < n) {
    // The buffer doubles with a 1 MiB floor, capped at n: for n = 3 MiB the sizes run 1, 2 and
    // then 3 MiB.
    size_t next = std::min<size_t>(n, std::max(kDirect, buf.size() * 2));
    buf.resize(next);
    // resize keeps the bytes already read, so only the new tail from have to next is filled.
    if (auto err = readAll(r, std::span<uint8_t>(buf).subspan(have, next - have))) return {{}, err};
    have = next;
  }
  return {core::Bytes::FromVector(std::move(buf)), {}};
}

}  // namespace

HeaderFields DecodeHeader(const uint8_t* buf) noexcept {
  HeaderFields h = DecodePartialHeader(buf);
  h.SRC = readSource(buf, h.IPv4);
  return h;
}

std::pair<EntryTag, int64_t> DecodeHeaderTagSec(const uint8_t* buf) noexcept {
  // There is no length check; the tag sits at 16-17 and the seconds at 4-11.
  return {core::GetU16(buf + 16), static_cast<int64_t>(core::GetU64(buf + 4))};
}

HeaderFields DecodePartialHeader(const uint8_t* buf) noexcept {
  HeaderFields h;
  uint32_t word = core::GetU32(buf);
  h.DataLen = word & kLenMask;
  h.HasEVs = (word & kEVFlag) != 0;
  h.IPv4 = (word & kIPv4Flag) != 0;
  // The timestamp occupies bytes 4-15.
  h.TS.Decode(buf + 4);
  h.Tag = core::GetU16(buf + 16);
  return h;
}

core::Result<int64_t> EntrySize(std::span<const uint8_t> buf) noexcept {
  if (buf.size() < static_cast<size_t>(ENTRY_HEADER_SIZE)) return {0, ErrInvalidHeader};
  uint32_t word = core::GetU32(buf.data());
  // For example, a length field of 100 with no block flag gives 134.
  int64_t need = ENTRY_HEADER_SIZE + static_cast<int64_t>(word & kLenMask);
  if (buf.size() < static_cast<uint64_t>(need)) return {need, ErrInvalidBufferSize};
  if ((word & kEVFlag) == 0) return {need, {}};
  // The block header must follow the data in full before its size can be read.
  if (buf.size() - static_cast<size_t>(need) < EVBlockHeaderLen) return {need, ErrInvalidBufferSize};
  auto [hdr, err] = DecodeEVBlockHeader(buf.subspan(static_cast<size_t>(need)));
  // Any block-header decode error is reported as ErrEnumeratedValueBlockCorrupt.
  if (err) return {need, ErrEnumeratedValueBlockCorrupt};
  return {need + static_cast<int64_t>(hdr.Size), {}};
}

// ---------------------------------------------------------------- header

core::Result<bool> Entry::EncodeHeader(std::span<uint8_t> buf) const noexcept {
  if (buf.size() < static_cast<size_t>(ENTRY_HEADER_SIZE)) return {false, ErrInvalidBufferSize};
  // Larger data would spill into the flag bits of the length word.
  if (Data.size() > MaxDataSize) return {false, ErrDataSizeTooLarge};
  uint8_t* p = buf.data();
  uint32_t word = static_cast<uint32_t>(Data.size());
  bool hasEVs = EVB.Populated();
  if (hasEVs) word |= kEVFlag;
  // Only a 4-byte source sets the IPv4 flag; any other source is copied as it stands.
  if (SRC.size() == core::IP::kV4Len) word |= kIPv4Flag;
  core::PutU32(p, word);
  TS.Encode(p + 4);
  core::PutU16(p + 16, Tag);
  // Every source byte is written, so a reused buffer carries no stale address.
  std::memset(p + kSrcOff, 0, SRC_SIZE);
  // An empty source leaves all 16 source bytes zero.
  if (!SRC.empty()) std::memcpy(p + kSrcOff, SRC.data(), SRC.size());
  return {hasEVs, {}};
}

// No length check and never an error: callers must pass a full 34-byte header.
HeaderDecodeResult Entry::decodeHeader(const uint8_t* buf) noexcept {
  HeaderFields h = ingest::entry::DecodeHeader(buf);
  TS = h.TS;
  Tag = h.Tag;
  SRC = h.SRC;
  return {h.DataLen, h.HasEVs, {}};
}

HeaderDecodeResult Entry::DecodeHeader(std::span<const uint8_t> buf) noexcept {
  if (buf.size() < static_cast<size_t>(ENTRY_HEADER_SIZE)) return {0, false, ErrInvalidBufferSize};
  return decodeHeader(buf.data());
}

// ---------------------------------------------------------------- buffers

core::Result<int64_t> Entry::Encode(std::span<uint8_t> buf) const {
  auto [hasEVs, err] = EncodeHeader(buf);
  if (err) return {-1, err};
  size_t off = ENTRY_HEADER_SIZE;
  // EncodeHeader has already ensured at least 34 bytes, so the subtraction cannot wrap.
  if (buf.size() - off < Data.size()) return {-1, ErrInvalidBufferSize};
  // An entry decoded without copying from this very buffer is already in place.
  if (!Data.empty() && Data.data() != buf.data() + off) std::memmove(buf.data() + off, Data.data(), Data.size());
  off += Data.size();
  if (hasEVs) {
    // The block gets whatever space remains and reports its own shortfall.
    auto [n, everr] = EVB.EncodeBuffer(buf.subspan(off));
    if (everr) return {-1, everr};
    off += static_cast<size_t>(n);
  }
  return {static_cast<int64_t>(off), {}};
}

std::expected<core::Bytes, core::Error> Entry::MarshallBytes() const {
  if (Data.size() > MaxDataSize) return std::unexpected(ErrDataSizeTooLarge);
  // Size() covers header, data and block, and the result is trimmed to the bytes actually written.
  core::Bytes out = core::Bytes::MakeUninit(Size());
  auto [n, err] = Encode(out.mutable_span());
  if (err) return std::unexpected(err);
  return out.Sub(0, static_cast<size_t>(n));
}

core::Result<int64_t> Entry::Decode(std::span<const uint8_t> buf) {
  if (buf.size() < static_cast<size_t>(ENTRY_HEADER_SIZE)) return {-1, ErrInvalidBufferSize};
  uint32_t word = core::GetU32(buf.data());
  uint32_t dlen = word & kLenMask;
  // The earlier size check keeps this subtraction from wrapping.
  if (buf.size() - ENTRY_HEADER_SIZE < dlen) return {-1, ErrInvalidBufferSize};
  auto h = decodeHeader(buf.data());
  size_t off = ENTRY_HEADER_SIZE + dlen;
  // One copy holds the data and the values' data together: one allocation
  // instead of one per value. The copy starts at the data.
  size_t end = off;
  if (h.hasEVs && buf.size() - off >= EVBlockHeaderLen) {
    // The block's first u32 is taken as its size and capped at the bytes left: with a 10-byte data
    // area, a stated size of 50 and 30 bytes after the data, the copy spans 40 bytes.
    end += std::min<size_t>(core::GetU32(buf.data() + off), buf.size() - off);
  }
  // The copy begins at the data, so copy.Sub(dlen) is exactly the block.
  core::Bytes copy = core::Bytes::Copy(buf.subspan(ENTRY_HEADER_SIZE, end - ENTRY_HEADER_SIZE));
  Data = copy.Sub(0, dlen);
  if (h.hasEVs) {
    // As the copying block decoder, nothing at all after the data is an empty block.
    auto [n, err] = end == off ? EVB.Decode({}) : EVB.DecodeAlt(copy.Sub(dlen));
    // On a block error the result is 34 plus the data length, as documented.
    if (err) return {static_cast<int64_t>(off), err};
    off += static_cast<size_t>(n);
  }
  return {static_cast<int64_t>(off), {}};
}

core::Result<int64_t> Entry::DecodeAlt(const core::Bytes& buf) {
  if (buf.size() < static_cast<size_t>(ENTRY_HEADER_SIZE)) return {0, ErrInvalidBufferSize};
  uint32_t dlen = core::GetU32(buf.data()) & kLenMask;
  if (buf.size() - ENTRY_HEADER_SIZE < dlen) return {0, ErrInvalidBufferSize};
  auto h = decodeHeader(buf.data());
  size_t off = ENTRY_HEADER_SIZE;
  // Data is a view from off to off + dlen of buf, not a copy.
  Data = buf.Sub(off, off + dlen);
  off += dlen;
  if (h.hasEVs) {
    auto [n, err] = EVB.DecodeAlt(buf.Sub(off));
    // On a block error, Data and the header fields stay set from this buffer.
    if (err) return {0, err};
    off += static_cast<size_t>(n);
  }
  return {static_cast<int64_t>(off), {}};
}

core::Error Entry::DecodeEntry(std::span<const uint8_t> buf) { return Decode(buf).err; }

core::Error Entry::DecodeEntryAlt(const core::Bytes& buf) {
  if (buf.size() < static_cast<size_t>(ENTRY_HEADER_SIZE)) return ErrInvalidBufferSize;
  uint32_t dlen = core::GetU32(buf.data()) & kLenMask;
  if (buf.size() - ENTRY_HEADER_SIZE < dlen) return ErrInvalidBufferSize;
  auto h = decodeHeader(buf.data());
  size_t off = ENTRY_HEADER_SIZE;
  Data = buf.Sub(off, off + dlen);
  off += dlen;
  // Decoding from a plain span makes the block copy its values, while Data stays a view.
  if (h.hasEVs) return EVB.Decode(buf.span().subspan(off)).err;
  return {};
}

// ---------------------------------------------------------------- streams

core::Result<int64_t> Entry::EncodeWriter(core::Writer& w) const {
  // The buffer is zeroed first; EncodeHeader then writes every byte of it.
  uint8_t hdr[ENTRY_HEADER_SIZE] = {};
  auto [hasEVs, err] = EncodeHeader(hdr);
  if (err) return {-1, err};
  auto [n, werr] = w.Write(hdr);
  if (werr) return {-1, werr};
  // A short header write is an error of its own, while the data goes through writeAll.
  if (n != ENTRY_HEADER_SIZE) return {-1, ErrFailedHeaderWrite};
  if (auto derr = writeAll(w, Data.span())) return {-1, derr};
  int64_t total = ENTRY_HEADER_SIZE + static_cast<int64_t>(Data.size());
  if (hasEVs) {
    auto [m, everr] = EVB.EncodeWriter(w);
    if (everr) return {-1, everr};
    total += m;
  }
  return {total, {}};
}

core::Error Entry::DecodeReader(core::Reader& r) {
  uint8_t hdr[ENTRY_HEADER_SIZE];
  if (auto err = readAll(r, hdr)) return err;
  auto h = decodeHeader(hdr);
  // A stream entry must carry between 1 and MaxDataSize minus 34 data bytes.
  if (h.dataLen == 0 || h.dataLen > kMaxStreamDataLen) return ErrInvalidHeader;
  auto [data, err] = readData(r, h.dataLen);
  if (err) return err;
  Data = std::move(data);
  if (h.hasEVs) return EVB.DecodeReader(r).err;
  // Without a block, the reset keeps values from an earlier decode into this entry from surviving.
  EVB.Reset();
  return {};
}

core::Error Entry::ReadEVs(core::Reader& r) { return EVB.DecodeReader(r).err; }

core::Result<int64_t> Entry::EVEncodeWriter(core::Writer& w) const { return EVB.EncodeWriter(w); }

// ---------------------------------------------------------------- enumerated values

core::Error Entry::AddEnumeratedValue(EnumeratedValue ev) {
  if (!ev.Valid()) return ErrInvalid;
  EVB.Add(std::move(ev));
  return {};
}

core::Error Entry::AddEnumeratedValues(std::span<const EnumeratedValue> evs) {
  if (evs.empty()) return {};
  for (const auto& ev : evs) {
    // Every value is checked before any is added, so one invalid value adds none.
    if (!ev.Valid()) return ErrInvalid;
  }
  EVB.AddSet(evs);
  return {};
}

core::Error Entry::AddEnumeratedValueEx(std::string_view name, const NativeValue& v) {
  auto ev = NewEnumeratedValue(name, v);
  if (!ev) return ev.error();
  EVB.Add(std::move(*ev));
  return {};
}

std::optional<NativeValue> Entry::GetEnumeratedValue(std::string_view name) const {
  const EnumeratedValue* ev = EVB.Get(name);
  // A value found under that name but of an invalid type also gives nullopt.
  if (ev == nullptr || !ev->Value.Valid()) return std::nullopt;
  return ev->Value.Interface();
}

void Entry::CopyEnumeratedBlock(const Entry* other) {
  if (other == nullptr || !other->EVB.Populated()) return;
  EVB.Append(other->EVB);
}

// ---------------------------------------------------------------- other

Entry Entry::DeepCopy() const {
  Entry c;
  c.TS = TS;
  c.Tag = Tag;
  c.SRC = SRC;
  // Nil data stays nil instead of becoming an empty buffer.
  if (!Data.IsNil()) c.Data = core::Bytes::Copy(Data.span());
  // The block is copied only when it has content; otherwise the copy keeps a default block.
  if (EVB.Size() > 0 && EVB.Populated()) c.EVB = EVB.DeepCopy();
  return c;
}

core::Error CompareEntries(const Entry* a, const Entry* b) {
  if (a == nullptr && b == nullptr) return {};
  if (a == nullptr || b == nullptr) return core::Error("mismatched nil");
  // Fields are compared in a fixed order and the first mismatch is returned, with the block
  // compared last.
  if (a->TS.Sec != b->TS.Sec || a->TS.Nsec != b->TS.Nsec) return core::Error("differing timestamp");
  if (a->Tag != b->Tag) return core::Error("differing tags");
  if (!a->SRC.Equal(b->SRC)) return core::Error("differeing source values");
  if (!core::Equal(a->Data, b->Data)) return core::Error("differing data");
  return a->EVB.Compare(b->EVB);
}

core::Error Entry::Compare(const Entry* other) const { return CompareEntries(this, other); }

std::expected<std::string, core::Error> Entry::MarshalJSON() const {
  auto ts = TS.MarshalJSON();
  if (!ts) return std::unexpected(ts.error());
  auto evb = EVB.MarshalJSON();
  if (!evb) return std::unexpected(evb.error());
  std::string out;
  // The reserve estimates base64's 4/3 growth of the data plus the encoded block.
  out.reserve(64 + Data.size() * 4 / 3 + evb->size());
  out += "{\"TS\":";
  out += *ts;
  out += ",\"SRC\":";
  // An empty source is written as an empty JSON string.
  core::AppendJSONString(out, SRC.empty() ? std::string() : SRC.String());
  out += ",\"Tag\":";
  out += std::to_string(Tag);
  out += ",\"Data\":\"";
  core::AppendBase64(out, Data.span());
  out += '"';
  out += ",\"EVB\":";
  out += *evb;
  out += '}';
  return out;
}

// ---------------------------------------------------------------- EntrySlice

uint64_t EntrySlice::Size() const noexcept {
  // The 8 bytes are the count word and the total-size word.
  uint64_t total = 8;
  for (const auto& e : Entries) total += e.Size();
  return total;
}

core::Result<int64_t> EntrySlice::EncodeWriter(core::Writer& w) const {
  if (Entries.size() > MaxSliceCount) return {-1, ErrSliceLenTooLarge};
  uint64_t total = Size();
  // The total must fit the 32-bit size word.
  if (total > 0xFFFFFFFFull) return {-1, ErrSliceSizeTooLarge};
  uint8_t hdr[8];
  core::PutU32(hdr, static_cast<uint32_t>(Entries.size()));
  core::PutU32(hdr + 4, static_cast<uint32_t>(total));
  if (auto err = writeAll(w, hdr)) return {-1, err};
  int64_t written = 8;
  for (const auto& e : Entries) {
    auto [n, err] = e.EncodeWriter(w);
    if (err) return {-1, err};
    written += n;
  }
  return {written, {}};
}

core::Error EntrySlice::DecodeReader(core::Reader& r) {
  uint8_t word[4];
  if (auto err = readAll(r, word)) return err;
  uint32_t count = core::GetU32(word);
  if (count > MaxSliceCount) return ErrSliceLenTooLarge;
  if (auto err = readAll(r, word)) return err;
  uint64_t stated = core::GetU32(word);
  // Earlier contents are dropped before any entry is read.
  Entries.clear();
  // The count comes from outside: grow as entries arrive instead of trusting it.
  uint64_t running = 8;
  for (uint32_t i = 0; i < count; ++i) {
    Entry e;
    if (auto err = e.DecodeReader(r)) return err;
    running += e.Size();
    // Checked after each entry: with a stated total of 100 and entries of 40 and 60 bytes, running
    // reaches 48 and then 108, so the second entry is not kept.
    if (running > stated) return ErrSliceSizeMismatch;
    Entries.push_back(std::move(e));
  }
  return {};
}

}  // namespace ingest::entry
