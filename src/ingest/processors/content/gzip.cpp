/*
 * Decompresses gzip entry data for the "gzip" preprocessor, reusing one zlib stream and one output
 * buffer. GzipDecompressor::Process screens each entry with isGzipData. gunzipper::Decompress then
 * checks the member header with readableHeader, inflates every member into buf_, grows the buffer
 * with grow up to one byte past the limit, and copies the result out. Oversized results are
 * counted and logged by noteOversized at most once per kGzipLogEvery. A buffer grown beyond
 * sz_.max is swapped back to sz_.base after each call, so one large entry does not keep its
 * memory.
 */
#include "ingest/processors/content/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "ingest/config/parsers.h"
#include "ingest/entry/entry.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/processors/common/jsonpaths.h"

namespace ingest::processors {

namespace {

// The two Buff-MB keys are counted in MiB and multiplied by kMiB.
constexpr size_t kMiB = 1048576;
constexpr size_t kDefaultBase = 4 * kMiB;
constexpr size_t kDefaultMaxLimit = 32 * kMiB;
constexpr auto kGzipLogEvery = std::chrono::minutes(1);

// Whether `d` starts with a complete, well-formed gzip member header (magic,
// deflate method, no reserved flags, every optional field present, the
// header CRC right when there is one).
bool readableHeader(std::span<const uint8_t> d) noexcept {
  // The fixed header is ten bytes: magic, method 8 (deflate), flags, mtime, XFL and OS. The
  // optional fields start at offset 10.
  if (d.size() < 10 || d[0] != 0x1f || d[1] != 0x8b || d[2] != 8) return false;
  const uint8_t flg = d[3];
  // Bits 5 to 7 of FLG are reserved, so any of them being set rejects the header.
  if (flg & 0xe0) return false;
  size_t p = 10;
  if (flg & 0x04) {  // FEXTRA
    if (d.size() - p < 2) return false;
    // XLEN is little-endian. For example, bytes 0x05 0x01 give 261 extra bytes, and all of them
    // must be present.
    const size_t xlen = d[p] | (size_t(d[p + 1]) << 8);
    p += 2;
    if (d.size() - p < xlen) return false;
    p += xlen;
  }
  for (const uint8_t f : {uint8_t(0x08), uint8_t(0x10)}) {  // FNAME, FCOMMENT
    if (!(flg & f)) continue;
    // FNAME and FCOMMENT are zero-terminated, so a missing terminator means the header is cut
    // short. p stays at most d.size(), so the length passed here never wraps.
    const auto* z = static_cast<const uint8_t*>(std::memchr(d.data() + p, 0, d.size() - p));
    if (z == nullptr) return false;
    p = size_t(z - d.data()) + 1;
  }
  if (flg & 0x02) {  // FHCRC
    if (d.size() - p < 2) return false;
    // The header CRC is the low 16 bits of the CRC-32 of every header byte before it.
    const uLong crc = crc32(0L, d.data(), static_cast<uInt>(p));
    if ((crc & 0xffff) != (d[p] | (uint32_t(d[p + 1]) << 8))) return false;
  }
  return true;
}

}  // namespace

bufferSizes BufferSizes(uint64_t minMB, uint64_t maxMB) {
  bufferSizes s;
  // Example: minMB 0 and maxMB 0 give a base of 4 MiB and a max of 32 MiB. minMB 64 with maxMB 0
  // gives a base of 64 MiB and, since that is above 32 MiB, a max of 128 MiB.
  s.base = minMB == 0 ? kDefaultBase : size_t(minMB) * kMiB;
  if (maxMB != 0) {
    s.max = size_t(maxMB) * kMiB;
  } else {
    s.max = s.base <= kDefaultMaxLimit ? kDefaultMaxLimit : 2 * s.base;
  }
  return s;
}

core::Error checkBufferSizes(uint64_t minMB, uint64_t maxMB) {
  if (core::Error err = config::CheckRange("Min-Buff-MB", minMB, 0, kMaxBuffMB)) return err;
  return config::CheckRange("Max-Buff-MB", maxMB, 0, kMaxBuffMB);
}

bool isGzipData(std::span<const uint8_t> data) noexcept {
  // Only the two magic bytes are tested here; the rest of the header is left to readableHeader
  // inside Decompress.
  return data.size() > 2 && data[0] == 0x1f && data[1] == 0x8b;
}

std::expected<std::string, core::Error> GzipDecompressorConfig::MarshalJSON() const {
  return jsonRecord()
      .Bool("Passthrough_Non_Gzip", Passthrough_Non_Gzip)
      .Uint("Min_Buff_MB", Min_Buff_MB)
      .Uint("Max_Buff_MB", Max_Buff_MB)
      .Done();
}

std::expected<GzipDecompressorConfig, core::Error> GzipLoadConfig(const config::VariableConfig& vc) {
  GzipDecompressorConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = checkBufferSizes(c.Min_Buff_MB, c.Max_Buff_MB)) return std::unexpected(err);
  return c;
}

// ---- gunzipper ------------------------------------------------------------------------------

gunzipper::gunzipper(bufferSizes sz, std::shared_ptr<log::Logger> lg)
    : sz_(sz), lg_(std::move(lg)), zs_(std::make_unique<z_stream_s>()), limit_(entry::MaxDataSize) {
  // Zeroing leaves zalloc, zfree and opaque null, which makes zlib use its default allocator.
  std::memset(zs_.get(), 0, sizeof(z_stream_s));
  // 16 + 15: a gzip wrapper around a window of up to 32 KiB.
  zinit_ = inflateInit2(zs_.get(), 16 + MAX_WBITS) == Z_OK;
  // A failed init is recorded in zinit_ rather than raised, and Decompress then reports failed for
  // every entry whose header is readable.
  buf_.reset(new uint8_t[sz_.base]);
  cap_ = sz_.base;
}

gunzipper::~gunzipper() {
  if (zinit_) inflateEnd(zs_.get());
}

bool gunzipper::grow() {
  // The buffer never exceeds limit_ + 1 bytes, because one byte past the limit is enough to show a
  // result is too large. Example: with a 100 MiB limit, a 64 MiB buffer grows to 100 MiB plus one
  // byte, not 128 MiB.
  const size_t bound = limit_ + 1;
  if (cap_ >= bound) return false;
  const size_t want = std::min(std::max(cap_ * 2, size_t(64 * 1024)), bound);
  std::unique_ptr<uint8_t[]> nb(new uint8_t[want]);
  // The whole old buffer is copied, so the bytes inflated so far keep their offsets.
  if (cap_ != 0) std::memcpy(nb.get(), buf_.get(), cap_);
  buf_ = std::move(nb);
  cap_ = want;
  return true;
}

void gunzipper::noteOversized(size_t inLen) {
  ++oversized_;
  ++unlogged_;
  const auto now = std::chrono::steady_clock::now();
  // Drops that happen between log lines still count in unlogged_, so the next line reports how
  // many were dropped since the last one.
  if (logged_ && now - lastLog_ < kGzipLogEvery) return;
  if (lg_) {
    lg_->Warn("dropped an entry whose decompressed data exceeds the entry size limit",
              log::KV("limit", uint64_t(limit_)), log::KV("compressed-size", uint64_t(inLen)),
              log::KV("dropped", unlogged_));
  }
  unlogged_ = 0;
  logged_ = true;
  lastLog_ = now;
}

gunzipper::Outcome gunzipper::Decompress(std::span<const uint8_t> in, core::Bytes& out) {
  // The header is checked before zinit_, so a damaged header is still reported as badHeader, which
  // the caller may pass on.
  if (!readableHeader(in)) return Outcome::badHeader;
  if (!zinit_) return Outcome::failed;
  z_stream_s* zs = zs_.get();
  // Resetting discards the previous entry's stream state but keeps the allocated window.
  inflateReset(zs);
  zs->next_in = const_cast<Bytef*>(in.data());
  zs->avail_in = static_cast<uInt>(std::min<size_t>(in.size(), UINT32_MAX));
  // avail_in is only 32 bits wide, so input over 4 GiB is fed in chunks, and leftIn holds what has
  // not been handed over yet.
  size_t leftIn = in.size() - zs->avail_in;  // beyond what one call takes
  size_t n = 0;
  Outcome res = Outcome::failed;
  for (;;) {
    // n is the output written so far. Once it reaches room, the buffer either grows or, when n is
    // past limit_ or grow refuses, the result is too large.
    const size_t room = std::min(cap_, limit_ + 1);
    if (n >= room) {
      if (n > limit_ || !grow()) {
        res = Outcome::tooLarge;
        break;
      }
      continue;
    }
    zs->next_out = buf_.get() + n;
    zs->avail_out = static_cast<uInt>(std::min<size_t>(room - n, UINT32_MAX));
    const uInt before = zs->avail_out;
    // avail_in is refilled from leftIn only after zlib has used up the current chunk.
    if (zs->avail_in == 0 && leftIn != 0) {
      const size_t more = std::min<size_t>(leftIn, UINT32_MAX);
      zs->avail_in = static_cast<uInt>(more);
      leftIn -= more;
    }
    const int rc = inflate(zs, Z_NO_FLUSH);
    // before minus avail_out is the number of bytes this call produced.
    n += before - zs->avail_out;
    if (n > limit_) {
      res = Outcome::tooLarge;
      break;
    }
    if (rc == Z_STREAM_END) {
      // The stream is done only when the last member ends exactly at the end of the input; any
      // trailing bytes are read as another member.
      if (zs->avail_in == 0 && leftIn == 0) {
        res = Outcome::ok;
        break;
      }
      inflateReset(zs);  // the next member; its header is checked by inflate
      continue;
    }
    if (rc == Z_OK) continue;
    // Z_BUF_ERROR with no output room left means inflate needs more space, so the loop goes round
    // to grow the buffer.
    if (rc == Z_BUF_ERROR && zs->avail_out == 0) continue;
    break;  // a damaged stream, or a truncated one (Z_BUF_ERROR with room left)
  }
  // The result is copied out so buf_ can be reused for the next entry.
  if (res == Outcome::ok) out = core::Bytes::Copy(std::span<const uint8_t>(buf_.get(), n));
  if (res == Outcome::tooLarge) noteOversized(in.size());
  // Only a buffer grown beyond sz_.max is replaced; a smaller grown buffer is kept for later
  // entries.
  if (cap_ > sz_.max) {
    buf_.reset(new uint8_t[sz_.base]);
    cap_ = sz_.base;
  }
  return res;
}

// ---- GzipDecompressor -----------------------------------------------------------------------

core::Result<std::unique_ptr<GzipDecompressor>> GzipDecompressor::New(GzipDecompressorConfig c,
                                                                      std::shared_ptr<log::Logger> lg) {
  if (core::Error err = checkBufferSizes(c.Min_Buff_MB, c.Max_Buff_MB)) return {nullptr, err};
  return {std::unique_ptr<GzipDecompressor>(new GzipDecompressor(c, std::move(lg))), {}};
}

core::Result<std::vector<EntryPtr>> GzipDecompressor::Process(std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  out.reserve(ents.size());
  for (EntryPtr& e : ents) {
    // Null entries are left out of the output.
    if (!e) continue;
    const auto data = e->Data.span();
    if (!isGzipData(data)) {
      if (c_.Passthrough_Non_Gzip) out.push_back(std::move(e));
      continue;
    }
    core::Bytes res;
    switch (z_.Decompress(data, res)) {
      case gunzipper::Outcome::ok:
        e->Data = std::move(res);
        out.push_back(std::move(e));
        break;
      // Gzip magic followed by a damaged header is treated like data that is not gzip data.
      case gunzipper::Outcome::badHeader:
        if (c_.Passthrough_Non_Gzip) out.push_back(std::move(e));
        break;
      case gunzipper::Outcome::failed:
      // Streams that fail to inflate and results over the limit are dropped.
      case gunzipper::Outcome::tooLarge:
        break;
    }
  }
  return {std::move(out), {}};
}

core::Error GzipDecompressor::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<GzipDecompressorConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  // Only c_ is replaced; z_ keeps the buffer sizes it was built with.
  c_ = *c;
  return {};
}

}  // namespace ingest::processors
