// ingest/processors/content/gzip.h: the "gzip" preprocessor, which replaces the data
// of gzip-compressed entries by their decompressed bytes, and the reusable
// decompressor it shares with "vpc".
//
//   [Preprocessor "unzip"]
//   Type = gzip
//   Passthrough-Non-Gzip = false  ; pass entries that are not gzip data on
//   Min-Buff-MB = 0               ; starting output buffer, MiB (0: 4 MiB)
//   Max-Buff-MB = 0               ; larger buffers are dropped after use
//                                 ; (0: 32 MiB, or twice Min-Buff-MB above 32)
//
// Both sizes are at most 1024 MiB (kMaxBuffMB): no result larger than an
// entry's data limit (just under 1 GiB) is ever kept.
//
// Data is gzip data when it is longer than 2 bytes and starts with 0x1f 0x8b.
// Every member of a multi-member stream is read and its CRC and length
// trailer checked; a damaged header counts as data that is not gzip data,
// any other fault drops the entry. A result above an entry's data limit is
// dropped without being held whole in memory, counted and logged (at most
// once a minute). Tag, source, time and enumerated values are kept.
//
// Thread safety: one task at a time (the chain's lock).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>

#include "core/bytes.h"
#include "ingest/config/variable.h"
#include "ingest/log/logging.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

struct z_stream_s;

namespace ingest::processors {

inline constexpr std::string_view GzipProcessor = "gzip";

inline const core::Error ErrNotGzipped{"Input is not a gzipped stream"};

// The output buffer's starting size and the size above which it is
// replaced after use, from the two MiB keys.
struct bufferSizes {
  size_t base = 0;
  size_t max = 0;
};
bufferSizes BufferSizes(uint64_t minMB, uint64_t maxMB);

// The largest Min-Buff-MB and Max-Buff-MB.
inline constexpr uint64_t kMaxBuffMB = 1024;
// "Min-Buff-MB %d is out of range (0 to 1024)", the same for Max-Buff-MB.
core::Error checkBufferSizes(uint64_t minMB, uint64_t maxMB);

struct GzipDecompressorConfig {
  bool Passthrough_Non_Gzip = false;
  uint64_t Min_Buff_MB = 0;
  uint64_t Max_Buff_MB = 0;

  bufferSizes BufferSizes() const { return processors::BufferSizes(Min_Buff_MB, Max_Buff_MB); }
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(GzipDecompressorConfig, INIBIND_FIELD(Passthrough_Non_Gzip), INIBIND_FIELD(Min_Buff_MB),
               INIBIND_FIELD(Max_Buff_MB))

// True for data longer than 2 bytes starting 0x1f 0x8b.
bool isGzipData(std::span<const uint8_t> data) noexcept;

// A reusable gzip reader with its output buffer.
class gunzipper {
 public:
  enum class Outcome { ok, badHeader, failed, tooLarge };

  gunzipper(bufferSizes sz, std::shared_ptr<log::Logger> lg);
  ~gunzipper();
  gunzipper(const gunzipper&) = delete;
  gunzipper& operator=(const gunzipper&) = delete;

  // Decompresses `in` (gzip data) into a fresh Bytes in `out` on ok.
  Outcome Decompress(std::span<const uint8_t> in, core::Bytes& out);

  // The largest result kept (an entry's data limit by default).
  void SetLimit(size_t n) noexcept { limit_ = n; }
  // Results dropped for exceeding the limit so far.
  uint64_t Oversized() const noexcept { return oversized_; }
  // The output buffer's current capacity.
  size_t Capacity() const noexcept { return cap_; }
  // The sizes as built.
  bufferSizes Sizes() const noexcept { return sz_; }

 private:
  bool grow();
  void noteOversized(size_t inLen);

  bufferSizes sz_;
  std::shared_ptr<log::Logger> lg_;
  std::unique_ptr<z_stream_s> zs_;
  bool zinit_ = false;
  std::unique_ptr<uint8_t[]> buf_;
  size_t cap_ = 0;
  size_t limit_;
  uint64_t oversized_ = 0;
  uint64_t unlogged_ = 0;
  std::chrono::steady_clock::time_point lastLog_{};
  bool logged_ = false;
};

class GzipDecompressor final : public nocloser {
 public:
  using Processor::Process;
  // checkBufferSizes' errors. `lg` gets the lines about dropped oversized
  // results (null: nowhere).
  static core::Result<std::unique_ptr<GzipDecompressor>> New(GzipDecompressorConfig c,
                                                             std::shared_ptr<log::Logger> lg = nullptr);

  // Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Replaces the three settings (the sizes stay as built).
  core::Error Config(const LoadedConfig& v);

  gunzipper& Unzipper() noexcept { return z_; }

 private:
  GzipDecompressor(GzipDecompressorConfig c, std::shared_ptr<log::Logger> lg)
      : c_(c), z_(c.BufferSizes(), std::move(lg)) {}

  GzipDecompressorConfig c_;
  gunzipper z_;
};

// MapTo, then checkBufferSizes.
std::expected<GzipDecompressorConfig, core::Error> GzipLoadConfig(const config::VariableConfig& vc);

// The "gzip" type.
struct GzipType {
  using Record = GzipDecompressorConfig;
  static constexpr std::string_view Name = GzipProcessor;
  static auto Load(const config::VariableConfig& vc) { return GzipLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return GzipDecompressor::New(std::move(c), env.logger); }
};

}  // namespace ingest::processors
