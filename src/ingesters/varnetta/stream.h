// ingesters/varnetta/stream.h: one log stream.
//
// A `streamer` runs the system log command in streaming mode with JSON
// output, turns every event it writes into an entry (the event's own time
// unless timestamps are ignored, the stream's source, tag and `host` value,
// the compact JSON as data) and hands it to the stream's chain. When the
// command ends, for whatever reason, the stream logs why and starts it again
// after a delay that doubles from minDelay to maxDelay, and falls back to
// minDelay after a run of at least minHealthy. The command's standard error
// goes to the log line by line (`stderrRelay`).
//
// Stopping: when the context ends the child is killed at once and `run`
// returns without logging. After the command's output ends the child gets
// exitDelay to exit before it is killed; after any other ending (a decoding
// failure, the context) it is killed at once.
//
// The four durations (`streamDelays`) are given to newStreamer; tests
// shorten them.
//
// Thread safety: one task runs `run`; only it calls the chain and touches the
// streamer. The kill timer calls killProcess beside it (signals only). The
// logger and the chain's writer guard themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/io.h"
#include "core/ip.h"
#include "ingest/entry/entry.h"
#include "ingest/log/kvlog.h"
#include "ingest/processors/processors.h"
#include "ingesters/varnetta/config.h"
#include "ingesters/varnetta/decoder.h"
#include "ingesters/varnetta/process.h"

namespace ingesters::varnetta {

// A stream's restart delays and the command's exit grace; the defaults are
// the ones to run with.
struct streamDelays {
  core::Duration minDelay = 1 * core::Second;
  core::Duration maxDelay = 30 * core::Second;
  core::Duration minHealthy = 30 * core::Second;
  core::Duration exitDelay = 5 * core::Second;
};

// What a stream needs of its chain: one entry, or a list written as one
// unit (nothing of a list is written when it fails).
class entryHandler {
 public:
  virtual ~entryHandler() = default;
  virtual core::Error ProcessContext(ingest::processors::EntryPtr ent, const core::Context& ctx) = 0;
  virtual core::Error ProcessBatchContext(std::vector<ingest::processors::EntryPtr> ents, const core::Context& ctx) = 0;
  // True when a list the chain refuses is left untouched, so its entries
  // can be handed on again one by one (a chain without preprocessors: only
  // the writer can refuse, and it takes a list as one unit). Preprocessors
  // change entries in place, so a chain with any gets single entries only.
  virtual bool batchSafe() const { return false; }
};

// Events decoded from what one read brought are handed to the chain
// together (as one list when it is batchSafe), at most this many at a time.
inline constexpr size_t kStreamBatch = 64;

// Passes the command's standard error on to the log: each line as the WARN
// line "log stream stderr", in chunks of at most 4096 bytes; white space
// trimmed at the start and end of each line; blank lines dropped.
class stderrRelay {
 public:
  static constexpr size_t kChunk = 4096;
  explicit stderrRelay(ingest::log::KVLogger& lg) : lg_(lg) {}

  // Takes all of `p`, logging every complete line and every 4096 bytes of a
  // line still open.
  int64_t Write(std::span<const uint8_t> p);
  // Logs one chunk; `final` when it ends its line.
  void emit(std::string_view chunk, bool final);
  // Logs what is left as the end of its line and empties the relay.
  void flush();

 private:
  ingest::log::KVLogger& lg_;  // the stream's logger, which outlives the relay
  std::string buf_;
  bool midLine_ = false;
};

// The log command's arguments for one stream section (already checked and
// normalised): stream --style json [--level L] [--predicate P]
// [--process X]... [--type T]... [--source].
std::vector<std::string> logArgs(const streamConfig& sc);

class streamer {
 public:
  // Runs the command again and again until `ctx` ends; returns only then.
  void run(const core::Context& ctx);
  // One run of the command: the events handed to the chain, and why the run
  // ended ("failed to start PATH: ...", "log exited", "log exited: exit
  // status 1", a decoding error, the context's error).
  core::Result<int64_t> runOnce(const core::Context& ctx);
  // Sends the kill signal; a failure other than the child having finished is
  // logged.
  void killProcess(childProcess& cp);
  // Decodes the command's output and hands every event on: the count handed
  // on and the error that ended the reading. The entries of the events that
  // are already read are handed on before the next read (so nothing waits
  // on the command): as one list when the chain is batchSafe (a list it
  // refuses is handed on again entry by entry, so a refusal costs only the
  // entries refused), otherwise one by one.
  core::Result<int64_t> consume(const core::Context& ctx, core::Reader& out);
  // The entry of one event; `data` becomes its data without a copy. `hint`:
  // the decoder's note of where the event's time sits (none: search it).
  ingest::processors::EntryPtr newEntry(core::Bytes data, const timestampHint* hint = nullptr);

  const std::vector<std::string>& args() const noexcept { return args_; }

 private:
  friend streamer newStreamer(std::string name, const streamConfig& sc, ingest::entry::EntryTag tag,
                              const core::IP& globalSrc, std::string host, entryHandler* proc,
                              std::shared_ptr<ingest::log::Logger> lg, std::string cmd, const streamDelays& delays);
  std::string name_;
  std::vector<std::string> args_;
  ingest::entry::EntryTag tag_ = 0;
  core::IP src_;  // empty: none
  std::string host_;
  bool ignoreTS_ = false;
  entryHandler* proc_ = nullptr;  // the stream's chain, owned by the caller
  ingest::log::KVLogger lg_;
  core::Duration minDelay_ = 0;
  core::Duration maxDelay_ = 0;
  core::Duration minHealthy_ = 0;
  core::Duration exitDelay_ = 0;
  bool warnedTS_ = false;
  std::string cmd_;  // the log command's path
  // The `host` value in a block sharing its one list, copied into every
  // entry of the stream (a copy only counts a reference); empty when none.
  ingest::entry::EVBlock hostEVB_;
};

// A streamer for the section `sc` named `name`: its arguments, its source
// (the section's own, else `globalSrc`, else none), the logger with the pair
// `stream`, and the durations `delays`. `proc` must outlive it; `cmd` is the
// log command's path.
streamer newStreamer(std::string name, const streamConfig& sc, ingest::entry::EntryTag tag, const core::IP& globalSrc,
                     std::string host, entryHandler* proc, std::shared_ptr<ingest::log::Logger> lg, std::string cmd,
                     const streamDelays& delays = {});

}  // namespace ingesters::varnetta
