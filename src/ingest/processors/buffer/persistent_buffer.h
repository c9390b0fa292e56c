// ingest/processors/buffer/persistent_buffer.h: the "persistent-buffer"
// preprocessor, which keeps a stream's latest batches in a ring-buffer file.
//
// Every batch is stored as one record of the file (buffer/buffer.h): one
// record stream (client/types/stream.h) of the batch's entries as
// StringTagEntry, the tag written as its name (empty when the tagger cannot
// name it), the time in the host's local zone, no enumerated values. When
// the file is full the oldest records give way. The batch itself always
// passes on unchanged: a batch that cannot be stored (larger than the file
// allows, a damaged file) and a failed write-back at Flush are counted and
// logged, at most one line a minute for each kind.
//
// Keys: `Filename` (required), `BufferSize` (required; a byte size such as
// "512MB", at most 1TB, used only when the file is made; an existing file
// keeps its own capacity).
//
// Thread safety: Process, Flush and Close run on the chain's task under the
// chain's lock; Counters may be read from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "buffer/buffer.h"
#include "core/error.h"
#include "ingest/config/variable.h"
#include "ingest/log/logging.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view PersistentBufferProcessor = "persistent-buffer";

struct PersistentBufferConfig {
  std::string Filename;
  std::string BufferSize;

  // {"Filename":...,"BufferSize":...}
  std::expected<std::string, core::Error> MarshalJSON() const;
  // "Missing filename", "Missing buffersize", or the byte size's error.
  core::Error Validate() const;
};
INIBIND_FIELDS(PersistentBufferConfig, INIBIND_FIELD(Filename), INIBIND_FIELD(BufferSize))

// A byte size: decimal digits, then a unit (B, KB, MB, GB, TB, PB, EB, or
// their words BYTE(S), KILOBYTE(S), ...; any case, blanks around it allowed)
// in powers of 1024. No unit: "Unrecognized size suffix"; another unit:
// "Unrecognized size suffix <unit>" (a fraction's point starts the unit); no
// digits, or a size beyond 64 bits: an error naming the text.
core::Result<uint64_t> ParseByteSize(std::string_view text);

// The largest BufferSize, in bytes (1 TiB).
inline constexpr uint64_t kMaxPersistentBufferSize = uint64_t{1} << 40;

// Fills a record from a section and validates it; the record comes back
// with the first error.
core::Result<PersistentBufferConfig> PersistentBufferLoadConfig(const config::VariableConfig& vc);

class PersistentBuffer final : public Processor {
 public:
  // What happened to the batches so far.
  struct Stats {
    uint64_t Stored = 0;        // batches stored
    uint64_t NotStored = 0;     // batches that passed on without being stored
    uint64_t SyncFailures = 0;  // failed write-backs at Flush
  };

  PersistentBuffer(PersistentBufferConfig cfg, std::shared_ptr<Tagger> tgr, std::unique_ptr<buffer::Buffer> b,
                   std::shared_ptr<log::Logger> lg);

  // Stores the batch (see above) and returns it unchanged; never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Writes the file back to the disk; returns no entries.
  std::vector<EntryPtr> Flush() override;
  // Closes the file: the buffer's result.
  core::Error Close() override;
  // Takes a validated record as the configuration; the open file stays.
  // ErrNilConfig for none, "Invalid configuration, unknown type type %T"
  // for another record.
  core::Error Config(const LoadedConfig& v);

  Stats Counters() const noexcept;

 private:
  // The name of tag `t`: from the cache, else from the tagger (a name it
  // knows is kept; empty when it knows none, asked again next time).
  const std::string& tagName(entry::EntryTag t);
  // A failure of one kind: counted, and logged unless a line of that kind
  // went out within the last minute.
  struct Limiter {
    std::chrono::steady_clock::time_point last{};
    uint64_t quiet = 0;  // failures not logged since the last line
    bool logged = false;
  };
  void report(Limiter& lim, log::Msg m, const core::Error& err, uint64_t entries);

  PersistentBufferConfig cfg_;
  std::shared_ptr<Tagger> tgr_;
  std::unique_ptr<buffer::Buffer> b_;
  std::shared_ptr<log::Logger> lg_;
  std::vector<uint8_t> bb_;  // the stream of the current batch, reused
  std::unordered_map<entry::EntryTag, std::string> tags_;
  Limiter storeLim_, syncLim_;
  std::atomic<uint64_t> stored_{0}, notStored_{0}, syncFailures_{0};
};

// Validates `cfg`, opens the file (made with BufferSize bytes when new) and
// builds the preprocessor. "Tagger is nil" without a tagger; the buffer's
// errors ("Bad capacity", "File is already locked", "Corrupt", ...)
// unchanged. A null logger logs nowhere.
// Everything NewPersistentBuffer checks before it opens the file.
core::Error CheckPersistentBuffer(const PersistentBufferConfig& cfg, const std::shared_ptr<Tagger>& tgr);

std::expected<std::unique_ptr<PersistentBuffer>, core::Error> NewPersistentBuffer(
    PersistentBufferConfig cfg, std::shared_ptr<Tagger> tgr, std::shared_ptr<log::Logger> lg = nullptr);

// The "persistent-buffer" type (in the platform table). Check opens no file.
struct PersistentBufferType {
  using Record = PersistentBufferConfig;
  static constexpr std::string_view Name = PersistentBufferProcessor;
  static auto Load(const config::VariableConfig& vc) { return PersistentBufferLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return NewPersistentBuffer(std::move(c), env.tagger, env.logger); }
  static core::Error Check(Record c, const BuildEnv& env) { return CheckPersistentBuffer(c, env.tagger); }
};

}  // namespace ingest::processors
