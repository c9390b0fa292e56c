// ingest/log/handler.h: the logger as the back end of a structured-logging
// front end.
//
// Defines the front end's vocabulary (`Record` with its integer level,
// message, time, `Attr` list and optional source location), the `Handler`
// interface a front end logs through, `NewHandler`, which makes a handler of
// a `Logger` or a `KVLogger`, and `StandardLogger`, a plain line logger
// (`LineLogger`) routed through a logger's handler.
//
// Levels of the front end are integers; four are named (RecordDebug -4,
// RecordInfo 0, RecordWarn 4, RecordError 8) and are the only ones a handler
// ever logs: they map to DEBUG, INFO, WARN and ERROR of the logger. Any other
// integer is refused by `Enabled` and dropped by `Handle`.
//
// Lines are rendered and delivered by the logger exactly as its own
// structured calls are: the line's time comes from the logger's clock when
// the record is handled (the record's own time is not used), the pairs are
// the handler's fixed pairs followed by the record's attributes, and the
// location is the record's source location (none when it has no file).
// Groups are not represented: attributes keep their plain keys.
//
// Thread safety: handlers and line loggers hold no mutable state of their
// own; every operation may run from any thread, as the logger's do.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/gotime.h"
#include "ingest/log/kvlog.h"
#include "ingest/log/logging.h"

namespace ingest::log {

// The named levels of the front end.
inline constexpr int RecordDebug = -4;
inline constexpr int RecordInfo = 0;
inline constexpr int RecordWarn = 4;
inline constexpr int RecordError = 8;

// One attribute of a record: a key and its value's text form.
struct Attr {
  std::string Key;
  std::string Value;
  friend bool operator==(const Attr&, const Attr&) = default;
};

// One record of the front end. `PC` is the source location of the code that
// logged it; a default SourceLoc (no file) means the record carries none.
struct Record {
  core::Time Time;
  int Level = RecordInfo;
  std::string Message;
  std::vector<Attr> Attrs;
  SourceLoc PC;
};

class Handler {
 public:
  virtual ~Handler() = default;
  // Whether a record of `level` would be logged now: only the four named
  // levels, each when the logger's level lets its mapped level through.
  virtual bool Enabled(int level) const = 0;
  // Logs one record; returns the logger's delivery error (ErrNotOpen for a
  // closed logger or a KVLogger without one), and no error when the level
  // drops the record.
  virtual core::Error Handle(const Record& r) = 0;
  // A handler carrying `attrs` after this handler's own pairs; this handler
  // itself when `attrs` is empty.
  virtual std::shared_ptr<Handler> WithAttrs(std::span<const Attr> attrs) = 0;
  // This handler itself: groups are not represented.
  virtual std::shared_ptr<Handler> WithGroup(std::string_view name) = 0;
};

// A handler on `lg`, with no fixed pairs.
std::shared_ptr<Handler> NewHandler(std::shared_ptr<Logger> lg);
// A handler on the KVLogger's logger whose fixed pairs are the KVLogger's
// (copied now: a later AddKV on `kl` does not reach the handler).
std::shared_ptr<Handler> NewHandler(const KVLogger& kl);

// A plain line logger: each line written becomes one record at a fixed
// level, passed to a handler.
class LineLogger {
 public:
  LineLogger(std::shared_ptr<Handler> h, int level) : h_(std::move(h)), level_(level) {}

  // Logs `line` (one final "\n" removed) as a record at the fixed level whose
  // location is the caller's. When the handler refuses the level, nothing is
  // logged and the result is {0, no error}; otherwise the result is the
  // length of `line` and the handler's error.
  core::Result<int64_t> Write(Msg line);

 private:
  std::shared_ptr<Handler> h_;
  int level_;
};

// The record level a line logger of a logger at `l` uses: OFF -10, DEBUG -4,
// INFO 0, WARN 4, ERROR 8, CRITICAL 9, FATAL 10, any other value 0.
int RecordLevelOf(Level l) noexcept;

// A line logger routed through NewHandler(lg), at the record level of the
// logger's level now (OFF when the logger is closed or null). Since only the
// four named levels pass, one made at OFF, CRITICAL or FATAL passes nothing.
LineLogger StandardLogger(const std::shared_ptr<Logger>& lg);

}  // namespace ingest::log
