/*
 * Parses byte sizes, validates the persistent-buffer record and runs the preprocessor that writes
 * each batch into a ring-buffer file. NewPersistentBuffer validates through CheckPersistentBuffer
 * before it opens the file, so its own parse of BufferSize cannot fail. Process encodes each batch
 * into the reused bb_ and inserts it as one record, and Flush syncs the file; both send failures
 * through report, whose Limiter for each kind throttles the log lines. tagName keeps tag names
 * from the tagger across batches, and the counters are atomics so Counters can read them while
 * batches run.
 */
#include "ingest/processors/buffer/persistent_buffer.h"

#include <utility>

#include "client/types/stream.h"
#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/config/parsers.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {
namespace {

const core::Error errMissingFilename{"Missing filename"};
const core::Error errMissingBufferSize{"Missing buffersize"};
const core::Error errNoSuffix{"Unrecognized size suffix"};
const core::Error errNilTagger{"Tagger is nil"};

// At most one log line a minute for each kind of failure.
constexpr auto kLogEvery = std::chrono::minutes(1);

// One unit's three spellings (abbreviation, singular, plural), all in lower case because the
// suffix is lowercased before matching, and its multiplier.
struct Unit {
  std::string_view names[3];
  uint64_t mult;
};
constexpr Unit kUnits[] = {
    {{"b", "byte", "bytes"}, 1},
    {{"kb", "kilobyte", "kilobytes"}, uint64_t{1} << 10},
    {{"mb", "megabyte", "megabytes"}, uint64_t{1} << 20},
    {{"gb", "gigabyte", "gigabytes"}, uint64_t{1} << 30},
    {{"tb", "terabyte", "terabytes"}, uint64_t{1} << 40},
    {{"pb", "petabyte", "petabytes"}, uint64_t{1} << 50},
    {{"eb", "exabyte", "exabytes"}, uint64_t{1} << 60},
};

}  // namespace

core::Result<uint64_t> ParseByteSize(std::string_view text) {
  const std::string_view t = core::TrimASCIISpace(text);
  size_t i = 0;
  uint64_t num = 0;
  bool tooLarge = false;
  // Digits keep accumulating even after num wraps; tooLarge records the wrap, and it is reported
  // only once a unit matches, so a missing or unknown unit is the error given for an oversized
  // number with a bad suffix.
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    const uint64_t d = static_cast<uint64_t>(t[i] - '0');
    if (num > (UINT64_MAX - d) / 10) tooLarge = true;
    num = num * 10 + d;
  }
  // Empty text, a leading sign or a leading point all fail here.
  if (i == 0) return {0, core::Errorf("Invalid size %q: no number", text)};
  // Everything after the digits is the unit, so "1.5GB" gives the unit ".5GB" and the
  // unrecognized-suffix error.
  const std::string_view unit = core::TrimASCIISpace(t.substr(i));
  if (unit.empty()) return {0, errNoSuffix};
  const std::string lower = core::ToLowerASCII(unit);
  for (const Unit& u : kUnits) {
    for (std::string_view name : u.names) {
      if (lower != name) continue;
      // Checked by division so the product never wraps: UINT64_MAX / 2^60 is 15, so "15EB" fits
      // and "16EB" is refused; "512MB" gives 512 × 2^20 = 536870912.
      if (tooLarge || (num != 0 && num > UINT64_MAX / u.mult)) {
        return {0, core::Errorf("Size %q does not fit in 64 bits", text)};
      }
      return {num * u.mult, {}};
    }
  }
  return {0, core::Errorf("Unrecognized size suffix %s", unit)};
}

std::expected<std::string, core::Error> PersistentBufferConfig::MarshalJSON() const {
  std::string out = "{\"Filename\":";
  core::AppendJSONString(out, Filename);
  out += ",\"BufferSize\":";
  core::AppendJSONString(out, BufferSize);
  out += '}';
  return out;
}

core::Error PersistentBufferConfig::Validate() const {
  if (Filename.empty()) return errMissingFilename;
  if (BufferSize.empty()) return errMissingBufferSize;
  // The parsed number is range-checked against kMaxPersistentBufferSize, while the record keeps
  // the text.
  auto [n, err] = ParseByteSize(BufferSize);
  if (err) return err;
  return config::CheckRange("BufferSize", n, 0, kMaxPersistentBufferSize);
}

core::Result<PersistentBufferConfig> PersistentBufferLoadConfig(const config::VariableConfig& vc) {
  PersistentBufferConfig c;
  // The record is returned even with a mapping or validation error.
  if (core::Error err = vc.MapTo(&c)) return {std::move(c), err};
  core::Error err = c.Validate();
  return {std::move(c), err};
}

core::Error CheckPersistentBuffer(const PersistentBufferConfig& cfg, const std::shared_ptr<Tagger>& tgr) {
  if (core::Error err = cfg.Validate()) return err;
  if (!tgr) return errNilTagger;
  return {};
}

std::expected<std::unique_ptr<PersistentBuffer>, core::Error> NewPersistentBuffer(PersistentBufferConfig cfg,
                                                                                  std::shared_ptr<Tagger> tgr,
                                                                                  std::shared_ptr<log::Logger> lg) {
  if (core::Error err = CheckPersistentBuffer(cfg, tgr)) return std::unexpected(err);
  // The value cannot be an error here because CheckPersistentBuffer has already validated
  // BufferSize.
  const uint64_t capacity = ParseByteSize(cfg.BufferSize).value;
  auto b = buffer::Buffer::Open(cfg.Filename, capacity);
  if (!b) return std::unexpected(b.error());
  // report calls lg_ without a null test, so this path never hands a null logger to the processor.
  if (!lg) lg = log::NewDiscardLogger();
  return std::make_unique<PersistentBuffer>(std::move(cfg), std::move(tgr), std::move(*b), std::move(lg));
}

PersistentBuffer::PersistentBuffer(PersistentBufferConfig cfg, std::shared_ptr<Tagger> tgr,
                                   std::unique_ptr<buffer::Buffer> b, std::shared_ptr<log::Logger> lg)
    : cfg_(std::move(cfg)), tgr_(std::move(tgr)), b_(std::move(b)), lg_(std::move(lg)) {}

// The returned reference points into tags_, whose nodes stay put on later inserts, or to the
// static empty string. An unknown tag is not cached, so the tagger is asked again for each entry
// that carries it.
const std::string& PersistentBuffer::tagName(entry::EntryTag t) {
  static const std::string kUnnamed;
  if (auto it = tags_.find(t); it != tags_.end()) return it->second;
  auto [name, ok] = tgr_->LookupTag(t);
  if (!ok) return kUnnamed;
  return tags_.emplace(t, std::move(name)).first->second;
}

void PersistentBuffer::report(Limiter& lim, log::Msg m, const core::Error& err, uint64_t entries) {
  const auto now = std::chrono::steady_clock::now();
  // The first failure of a kind is always logged because logged starts false. For example,
  // failures at 0 s, 10 s, 20 s and 70 s log at 0 s, count quiet=2, then log at 70 s with
  // unlogged=2 and reset the count.
  if (lim.logged && now - lim.last < kLogEvery) {
    ++lim.quiet;
    return;
  }
  // The logger's own failure has nowhere to go.
  lg_->Warn(m, log::KV("file", cfg_.Filename), log::KV("entries", entries), log::KV("error", err),
            log::KV("unlogged", lim.quiet));
  lim.logged = true;
  lim.last = now;
  lim.quiet = 0;
}

core::Result<std::vector<EntryPtr>> PersistentBuffer::Process(std::vector<EntryPtr> ents) {
  // An empty batch stores no record.
  if (ents.empty()) return {};
  size_t present = 0;
  // Null entries are skipped both here and below, so the count given to the encoder matches the
  // entries it is handed.
  for (const EntryPtr& e : ents) present += e != nullptr;
  client::types::StreamEncoder enc(bb_, present);
  for (const EntryPtr& e : ents) {
    if (!e) continue;
    client::types::StreamTime ts;
    // A zero timestamp is encoded with no time at all, not as a converted zero time.
    if (!e->TS.IsZero()) ts = client::types::ToStreamTime(e->TS.StandardTime());
    enc.Add(e->TS.IsZero() ? nullptr : &ts, tagName(e->Tag), e->SRC.span(), e->Data.span());
  }
  // On a failed insert the batch counts as not stored but is still returned below, like a stored
  // one.
  if (core::Error err = b_->InsertWithOverwrite(bb_)) {
    notStored_.fetch_add(1, std::memory_order_relaxed);
    report(storeLim_, "persistent buffer could not store a batch", err, present);
  } else {
    stored_.fetch_add(1, std::memory_order_relaxed);
  }
  return {std::move(ents), {}};
}

std::vector<EntryPtr> PersistentBuffer::Flush() {
  // Flush returns no entries because Process has already passed each batch on.
  if (core::Error err = b_->Sync()) {
    syncFailures_.fetch_add(1, std::memory_order_relaxed);
    report(syncLim_, "persistent buffer could not write its file back", err, 0);
  }
  return {};
}

core::Error PersistentBuffer::Close() { return b_->Close(); }

core::Error PersistentBuffer::Config(const LoadedConfig& v) {
  auto [cfg, err] = configAs<PersistentBufferConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  // Validation comes before assignment, so a bad record leaves cfg_ untouched. The open buffer is
  // not reopened, so a new Filename changes only what the log lines name.
  if (core::Error err = cfg->Validate()) return err;
  cfg_ = *cfg;
  return {};
}

PersistentBuffer::Stats PersistentBuffer::Counters() const noexcept {
  // Each counter is loaded on its own with relaxed order, so the three values need not come from
  // one moment.
  return Stats{stored_.load(std::memory_order_relaxed), notStored_.load(std::memory_order_relaxed),
               syncFailures_.load(std::memory_order_relaxed)};
}

}  // namespace ingest::processors
