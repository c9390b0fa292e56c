// ingest/muxer_dialer.h: the set-up of one muxer destination's connection,
// with back-off.
//
// A set-up dials the target and runs the handshake on a copy of the tag
// registry's names (the registry's lock is not held meanwhile), checks the
// indexer's protocol version, makes the connection's tag translator (a name
// the indexer left out of its answer is logged at ERROR and covered as
// refused: the connection serves every other tag),
// identifies the ingester, asks INGEST_OK until the indexer allows ingest
// (pausing between questions), and configures the stream. A failed step
// closes the connection (within the set-up close time-out), logs why, waits
// the next back-off pause (from the start value, doubled per failure up to
// the ceiling) and starts over. It ends for good on a fatal error (a bad
// target, a forbidden tag, a tag map that is not dense: no retry could mend
// them) and with errMuxerClosing as soon as the context ends.
//
// Thread safety: Dial may run on several threads at once (one per
// destination); the dialer itself holds nothing that changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "ingest/ingest_connection.h"
#include "ingest/logger.h"
#include "ingest/muxer_options.h"
#include "ingest/muxer_tags.h"
#include "ingest/simple.h"
#include "ingest/throttle.h"

namespace ingest {

// What every destination records when the muxer closes during its set-up.
inline const core::Error errMuxerClosing{"Muxer closing"};

// Whether a set-up error is one no retry can mend.
bool fatalSetupError(const core::Error& err);

// Back-off pauses: `start`, then doubled per call up to `max`.
class Backoff {
 public:
  Backoff(core::Duration start, core::Duration max) : start_(start), max_(max) {}
  core::Duration Next() {
    cur_ = cur_ == 0 ? start_ : std::min(cur_ * 2, max_);
    return cur_;
  }

 private:
  core::Duration start_, max_, cur_ = 0;
};

// Logs one line about a destination, with the ingester's name, (optionally)
// the version, and the UUID.
class destLog {
 public:
  destLog(std::shared_ptr<Logger> lgr, std::string name, std::string uuid)
      : lgr_(std::move(lgr)), name_(std::move(name)), uuid_(std::move(uuid)) {}
  void operator()(log::Level l, const std::string& indexer, bool withVersion, log::Msg m,
                  std::vector<log::KVPair> extra = {}) const;
  const Logger& logger() const noexcept { return *lgr_; }

 private:
  std::shared_ptr<Logger> lgr_;
  std::string name_, uuid_;
};

struct DialerConfig {
  std::string PublicKey, PrivateKey;
  bool VerifyCert = false;
  uint16_t MinVersion = 0;  // lowest indexer protocol version accepted; 0: all
  StreamConfiguration Stream;
  std::string Name, Version, UUID;  // what IdentifyIngester sends
  std::optional<parent> Rate;       // shared by the muxer's connections
  MuxerTimers Timers;               // BackoffStart/Max, IngestOKPause, SetupCloseTimeout, Stream
  std::function<void(TagNumberMap&)> AlterTagMap;  // test hook, see MuxerHooks
};

class Dialer {
 public:
  Dialer(DialerConfig cfg, const TagRegistry& tags, destLog log, core::Context ctx);

  struct Dialed {
    std::shared_ptr<IngestConnection> ig;
    std::shared_ptr<tagTrans> tt;
  };
  // A connection to `tgt` ready for entries; a fatal set-up error, or
  // errMuxerClosing when the context ended.
  core::Result<Dialed> Dial(const Target& tgt) const;
  // Waits `d` or until the context ends; whether it ended.
  bool Sleep(core::Duration d) const;
  const DialerConfig& Config() const noexcept { return cfg_; }

 private:
  enum class step { kReady, kRetry, kClosing };
  // Identify, wait for INGEST_OK, configure the stream.
  step admit(const Target& tgt, IngestConnection& ig) const;

  DialerConfig cfg_;
  const TagRegistry& tags_;
  destLog log_;
  core::Context ctx_;
};

}  // namespace ingest
