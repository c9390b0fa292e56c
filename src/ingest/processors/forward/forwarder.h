// ingest/processors/forward/forwarder.h: the "forwarder" preprocessor, which copies
// chosen entries of a stream to one outside listener while every entry
// passes on down the chain unchanged.
//
//   [Preprocessor "tosyslog"]
//   Type = forwarder
//   Target = 10.0.0.5:514          ; host:port (port 1-65535), or a socket
//                                  ; path for unix
//   Protocol = udp                 ; tcp (default), tls, udp, unix
//   Format = syslog                ; raw (default), json, syslog
//   Delimiter = "\n"               ; raw form only; a newline by default
//   Tag = sshd                     ; forward only these tags (repeatable)
//   Regex = "Failed password"      ; ... whose data one of these matches
//   Source = 10.0.0.0/8            ; ... whose source one of these holds
//   Timeout = 1                    ; seconds Close waits for the queue
//                                  ; (at most 31536000, a year)
//   Buffer = 256                   ; queue capacity, entries (at most 1048576)
//   Non-Blocking = false           ; drop instead of waiting on a full queue
//   Insecure-Skip-TLS-Verify = false
//
// A queue separates the chain from one sender task, which owns the
// connection. On a stream socket the sender writes everything queued at
// that moment in one write; on UDP every entry is one datagram (data and
// delimiter together). A failed write is repeated on a new connection (dialled
// again every second until one succeeds) with all the entries it held. An
// entry that cannot be encoded, or a datagram larger than the path allows,
// is dropped with a log line and counted; so are entries a non-blocking
// forwarder finds no room for.
//
// Thread safety: Process and Close may be called from different tasks; the
// sender task alone uses the connection, which Close may only close.
#pragma once

#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/chan.h"
#include "core/context.h"
#include "core/error.h"
#include "core/ip.h"
#include "core/net/conn.h"
#include "core/regexp/regexp.h"
#include "ingest/log/logging.h"
#include "ingest/processors/forward/forwarder_encoders.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view ForwarderProcessor = "forwarder";

inline const core::Error ErrMissingTarget{"Target IP:Port or Unix path required"};
inline const core::Error ErrUnknownProtocol{"Unknown protocol"};
inline const core::Error ErrNilTagger{"invalid parameter, missing tagger"};
inline const core::Error ErrClosed{"Closed"};

inline constexpr uint64_t kDefaultForwarderBuffer = 256;
// The largest Buffer (entries queued) and Timeout (seconds).
inline constexpr uint64_t kMaxForwarderBuffer = 1048576;
inline constexpr uint64_t kMaxForwarderTimeout = 31536000;

struct ForwarderConfig {
  std::string Target;
  std::string Protocol;
  std::string Format;
  std::string Delimiter;
  std::vector<std::string> Tag;
  std::vector<std::string> Regex;
  std::vector<std::string> Source;
  uint64_t Timeout = 0;
  uint64_t Buffer = 0;
  bool Non_Blocking = false;
  bool Insecure_Skip_TLS_Verify = false;

  // Applies the defaults and checks the record in place; the first failure.
  core::Error Validate();
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(ForwarderConfig, INIBIND_FIELD(Target), INIBIND_FIELD(Protocol), INIBIND_FIELD(Format),
               INIBIND_FIELD(Delimiter), INIBIND_FIELD(Tag), INIBIND_FIELD(Regex), INIBIND_FIELD(Source),
               INIBIND_FIELD(Timeout), INIBIND_FIELD(Buffer), INIBIND_FIELD(Non_Blocking),
               INIBIND_FIELD(Insecure_Skip_TLS_Verify))

// MapTo and Validate; the record comes back with the first error.
core::Result<ForwarderConfig> ForwarderLoadConfig(const config::VariableConfig& vc);

// The networks of `Source` values: an address is a network of itself (/32
// for IPv4, IPv4-mapped text included; /128 otherwise), anything else must
// be a CIDR block ("invalid CIDR address: %s" when it is not).
std::expected<std::vector<core::IPNet>, core::Error> parseIPNets(const std::vector<std::string>& vals);

// Everything New checks before it dials: Validate, the tagger, the filter
// tags negotiated with `tgr`, the filters. New's errors, nothing dialled
// and no task started.
core::Error CheckForwarder(ForwarderConfig cfg, const std::shared_ptr<Tagger>& tgr);

class Forwarder final : public Processor {
 public:
  // Validates, negotiates the filter tags, and (unless Non-Blocking) dials
  // once: the dial's error fails the build. Then starts the sender task.
  // `lg` receives what the sender drops (null: nowhere).
  static std::expected<std::unique_ptr<Forwarder>, core::Error> New(ForwarderConfig cfg, std::shared_ptr<Tagger> tgr,
                                                                    std::shared_ptr<log::Logger> lg = nullptr);
  ~Forwarder() override;
  Forwarder(const Forwarder&) = delete;
  Forwarder& operator=(const Forwarder&) = delete;

  // Queues copies of the entries that pass the filters and returns the
  // batch unchanged, never with an error. A full queue is waited on
  // (unless Non-Blocking) until there is room, Close is called or `ctx`
  // ends; what finds no room is dropped and counted.
  core::Result<std::vector<EntryPtr>> Process(const core::Context& ctx, std::vector<EntryPtr> ents) override;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  std::vector<EntryPtr> Flush() override { return {}; }
  // Waits up to Timeout seconds for the queue to drain, then ends the
  // sender (closing its connection) and drops what is left. The sender's
  // last error; ErrClosed on a second call.
  core::Error Close() override;

  // Closes the running forwarder and builds it again, with the same tagger
  // and logger, from a ForwarderConfig: ErrNilConfig for none, "Invalid
  // configuration, unknown type type %T" for another record, then New's
  // errors (the forwarder is left closed after a failure).
  core::Error Config(const LoadedConfig& v);

  // Entries dropped so far: no room in the queue, not encodable, too large
  // for a datagram.
  uint64_t Dropped() const noexcept { return dropped_.load(); }
  const ForwarderConfig& Cfg() const noexcept { return cfg_; }
  // Whether `e` passes the tag, data and source filters (all configured
  // ones; an entry without source never passes a source filter).
  bool filter(const entry::Entry& e) const;

 private:
  Forwarder() = default;
  core::Error init(ForwarderConfig cfg, std::shared_ptr<Tagger> tgr, std::shared_ptr<log::Logger> lg);
  // Dials once; the cancellation signal ends a dial or handshake.
  core::Result<std::shared_ptr<core::net::Conn>> newConnection();
  // Dials until one succeeds or the cancellation signal is raised.
  core::Result<std::shared_ptr<core::net::Conn>> connectRetry();
  void setConn(std::shared_ptr<core::net::Conn> c);
  void routine(std::shared_ptr<core::net::Conn> first);
  // Writes `buf`, reconnecting until it is written: false when the task
  // must end (err_ set); `tooLong` when a datagram was refused for its size.
  bool writeAll(const std::string& buf, bool& tooLong);
  void drop(uint64_t n, const core::Error& why);

  ForwarderConfig cfg_;
  std::shared_ptr<Tagger> tgr_;
  std::shared_ptr<log::Logger> lg_;
  bool datagram_ = false;

  std::mutex mtx_;  // Process and Close
  std::unique_ptr<core::Chan<entry::Entry>> ch_;
  core::Context abrtCtx_;
  core::CancelFunc abrt_;
  core::Context ctx_;
  core::CancelFunc cf_;
  core::Context doneCtx_;  // ends when the sender task ends
  core::CancelFunc done_;
  std::thread sender_;

  std::mutex connMtx_;
  std::shared_ptr<core::net::Conn> conn_;
  std::unique_ptr<EntryEncoder> enc_;
  core::Error err_;  // the sender's; read after it ended
  std::atomic<bool> closed_{true};  // until a sender runs
  std::atomic<uint64_t> dropped_{0};

  std::set<entry::EntryTag> tagFilters_;
  std::vector<std::unique_ptr<core::Regexp>> regexFilters_;
  std::vector<core::IPNet> srcFilters_;
};

// The "forwarder" type. Check dials nothing.
struct ForwarderType {
  using Record = ForwarderConfig;
  static constexpr std::string_view Name = ForwarderProcessor;
  static auto Load(const config::VariableConfig& vc) { return ForwarderLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return Forwarder::New(std::move(c), env.tagger, env.logger); }
  static core::Error Check(Record c, const BuildEnv& env) { return CheckForwarder(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
