// timegrinder/timegrinder.h: finding timestamps in text.
//
// Defines:
//   - `TimestampWindow`, the bounds on accepted times, with the clock that
//     every reading of "the current time" in this package goes through;
//   - `Processor`, the interface of a timestamp processor (one textual
//     format), and the constructors of the 31 built-in formats;
//   - `TimeGrinder`, the finder: an ordered list of processors that starts
//     each search at the processor that hit last, with an optional format
//     override and an optional left-most seeding; `New` builds one;
//   - `ValidateFormatOverride` and `DefaultFinder`.
// Custom formats are in timegrinder/custom.h.
//
// Times without a year in their text are parsed as year 0 and then given the
// current year, or the previous one when that would put them more than 25
// hours into the future.
//
// Thread safety: processors change only through `SetWindow`; searching reads
// them and the clock, so several finders may share a processor as long as
// nobody sets its window meanwhile. A `TimeGrinder` is used by one thread at a
// time (every search moves its starting point). `DefaultFinder` is built once
// and only read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/duration.h"
#include "core/error.h"
#include "core/gotime.h"

namespace timegrinder {

// How far before and after the current time an accepted timestamp may lie.
struct TimestampWindow {
  // 0 means no limit on that side.
  core::Duration MaxPastDelta = 0;
  core::Duration MaxFutureDelta = 0;
  // The clock: empty means the real clock (core::Time::Now). Tests and
  // replays set a fixed or simulated one; the finder hands it to every
  // processor with the window.
  std::function<core::Time()> Now;

  // True when either delta is non-zero.
  bool Enabled() const noexcept { return MaxPastDelta != 0 || MaxFutureDelta != 0; }
  // False when `t` lies before now - MaxPastDelta or after now +
  // MaxFutureDelta (each only when that delta is set); a time exactly at a
  // bound is valid. Reads the clock once, and not at all when the window is
  // disabled.
  bool Valid(const core::Time& t) const;
  // The current time when the window is enabled and `t` is not valid;
  // otherwise `t`.
  core::Time Override(const core::Time& t) const;
  // The current time by this window's clock.
  core::Time CurrentTime() const { return Now ? Now() : core::Time::Now(); }
};

// A processor's search result. On a miss `ok` is false, `offset` is -1 and
// `time` means nothing.
struct [[nodiscard]] Extraction {
  core::Time time;
  bool ok = false;
  int64_t offset = -1;  // where the timestamp begins in the text
};

// Where a processor's pattern matches: [start, end) in the text; -1, -1 and
// false on a miss.
struct [[nodiscard]] MatchSpan {
  int64_t start = -1;
  int64_t end = -1;
  bool ok = false;
};

// One textual timestamp format.
class Processor {
 public:
  virtual ~Processor() = default;

  // Finds and parses a timestamp in `data`; `loc` is the zone for texts that
  // carry none. A time whose text has no year gets one (see the top of this
  // file); a time outside the window is skipped.
  virtual Extraction Extract(std::string_view data, const core::Location* loc) const = 0;
  // The text of the regular expression searched with (for display; the
  // numeric formats show a simplified form).
  virtual std::string_view ExtractionRegex() const = 0;
  // The date layout (Go's reference-time notation); empty for the numeric
  // formats.
  virtual std::string_view Format() const = 0;
  // Where the pattern matches in `data`, without parsing or window check.
  virtual MatchSpan Match(std::string_view data) const = 0;
  // The name, unique within a finder.
  virtual std::string_view Name() const = 0;
  // Replaces the window (and clock) results are checked against.
  virtual void SetWindow(const TimestampWindow& w) = 0;
  // `t` in this processor's own text form.
  virtual std::string ToString(const core::Time& t) const = 0;
};

// ---- The built-in formats ------------------------------------------------
// Each returns a new processor with a zero window (no limits, real clock).
// Listed in the order every finder holds them.
std::shared_ptr<Processor> NewAnsiCProcessor();          // AnsiC           "Jan _2 15:04:05 2006"
std::shared_ptr<Processor> NewUnixProcessor();           // Unix            "Jan _2 15:04:05 MST 2006"
std::shared_ptr<Processor> NewRubyProcessor();           // Ruby            "Jan _2 15:04:05 -0700 2006"
std::shared_ptr<Processor> NewRFC822Processor();         // RFC822          "02 Jan 06 15:04 MST"
std::shared_ptr<Processor> NewRFC822ZProcessor();        // RFC822Z         "02 Jan 06 15:04 -0700"
std::shared_ptr<Processor> NewRFC850Processor();         // RFC850          "02-Jan-06 15:04:05 MST"
std::shared_ptr<Processor> NewRFC1123Processor();        // RFC1123         "02 Jan 2006 15:04:05 MST"
std::shared_ptr<Processor> NewRFC1123ZProcessor();       // RFC1123Z        "02 Jan 2006 15:04:05 -0700"
std::shared_ptr<Processor> NewRFC3339Processor();        // RFC3339         "2006-01-02T15:04:05Z07:00"
std::shared_ptr<Processor> NewRFC3339NanoProcessor();    // RFC3339Nano     "2006-01-02T15:04:05.999999999Z07:00"
std::shared_ptr<Processor> NewApacheProcessor();         // Apache          "_2/Jan/2006:15:04:05 -0700"
std::shared_ptr<Processor> NewApacheNoTZProcessor();     // ApacheNoTz      "_2/Jan/2006:15:04:05"
std::shared_ptr<Processor> NewSyslogProcessor();         // Syslog          "Jan _2 15:04:05"
std::shared_ptr<Processor> NewSyslogFileProcessor();     // SyslogFile      "2006-01-02T15:04:05.999999999-07:00"
std::shared_ptr<Processor> NewSyslogFileProcessorTZ2();  // SyslogFileTZ    "2006-01-02T15:04:05.999999999-0700"
std::shared_ptr<Processor> NewDPKGProcessor();           // DPKG            "2006-01-02 15:04:05"
std::shared_ptr<Processor> NewNGINXProcessor();          // NGINX           "2006/01/02 15:04:05"
std::shared_ptr<Processor> NewUnixMilliTimeProcessor();  // UnixMilli       decimal Unix seconds
std::shared_ptr<Processor> NewZonelessRFC3339();         // ZonelessRFC3339 "2006-01-02T15:04:05.999999999"
std::shared_ptr<Processor> NewSyslogVariant();           // SyslogVariant   "Jan 02 2006 15:04:05"
std::shared_ptr<Processor> NewUnpaddedDateTime();        // UnpaddedDateTime      "2006-1-2 15:04:05"
std::shared_ptr<Processor> NewUnpaddedMilliDateTime();   // UnpaddedMilliDateTime "2006-1-2 15:04:05.999999999"
std::shared_ptr<Processor> NewUK();                      // UK              "02/01/2006 15:04:05,99999"
std::shared_ptr<Processor> NewOstrelix();                // Ostrelix        "1-2-2006 15:04:05.99999"
std::shared_ptr<Processor> NewBind();                    // Bind            "02-Jan-2006 15:04:05.999"
std::shared_ptr<Processor> NewLDAPProcessor();           // LDAP            100 ns intervals since 1601
std::shared_ptr<Processor> NewUnixSecondsProcessor();    // UnixSeconds
std::shared_ptr<Processor> NewUnixMsTimeProcessor();     // UnixMs
std::shared_ptr<Processor> NewUnixNanoTimeProcessor();   // UnixNano
std::shared_ptr<Processor> NewDirectAdmin();             // DirectAdmin     "2006:01:02-15:04:05"
std::shared_ptr<Processor> NewOstrelixTimePicker();      // OstrelixTimePicker "01/02/2006 3:04:05 PM"

// A new instance of the built-in format named `name` (exact spelling), or
// null when there is none.
std::shared_ptr<Processor> NewBuiltinProcessor(std::string_view name);

// ---- The finder ------------------------------------------------------------

struct Config {
  // On the first text that holds any timestamp, start with the processor
  // whose timestamp lies furthest left.
  bool EnableLeftMostSeed = false;
  // Name of a processor to try before all others; empty for none.
  std::string FormatOverride;
  // The window (and clock) handed to every processor.
  TimestampWindow TSWindow;
};

struct [[nodiscard]] ExtractResult {
  core::Time time;
  bool ok = false;
  core::Error err;  // always empty: a text without a timestamp is a miss
};

struct [[nodiscard]] DebugExtractResult {
  core::Time time;
  int64_t offset = -1;
  std::string name;  // the processor that hit; empty on a miss
  core::Error err;   // always empty
};

struct [[nodiscard]] DebugMatchResult {
  core::Time time;
  std::string name;  // the processor that hit; empty on a miss
  int64_t start = -1;
  int64_t end = -1;
  bool ok = false;
};

class TimeGrinder {
 public:
  // A finder without processors, which finds nothing; use `New`.
  TimeGrinder();
  TimeGrinder(TimeGrinder&&) noexcept;
  TimeGrinder& operator=(TimeGrinder&&) noexcept;
  TimeGrinder(const TimeGrinder&) = delete;
  TimeGrinder& operator=(const TimeGrinder&) = delete;
  ~TimeGrinder();

  // The configuration it was built with; FormatOverride follows
  // SetFormatOverride.
  const Config& config() const noexcept { return config_; }
  // The location handed to the processors (UTC after New).
  const core::Location* Loc() const noexcept { return loc_; }

  // Makes the first processor named exactly `name` the override. An empty
  // name does nothing. No such processor: "override %q not found", and
  // nothing changes.
  core::Error SetFormatOverride(std::string_view name);
  // The override processor, or the error "No override processor set".
  core::Result<std::shared_ptr<Processor>> OverrideProcessor() const;

  void SetLocalTime();
  void SetUTC();
  // Loads the zone `name` ("" and "UTC" give UTC, "Local" the local zone);
  // on failure returns the zone database's error and keeps the location.
  core::Error SetTimezone(std::string_view name);

  // Puts `p` (which stays shared with the caller) at the front of the list
  // after setting the finder's window on it; returns index 0. A processor of
  // the same name already present: "Name collision, processor name %s
  // already present", and nothing changes. A null `p` is refused with
  // ErrNilProcessor.
  core::Result<int> AddProcessor(std::shared_ptr<Processor> p);
  // The first processor named exactly `name`, or null.
  std::shared_ptr<Processor> GetProcessor(std::string_view name) const;
  // The next search starts at the first processor.
  void Reset() noexcept { curr_ = 0; }

  // The first timestamp found: the override first, then (while pending) the
  // left-most seeding, then every processor from the one that hit last.
  ExtractResult Extract(std::string_view data);
  // The same search with the processors' Match (no parsing, no window).
  MatchSpan Match(std::string_view data);
  // As Extract, also naming the processor and the offset; with an override
  // set, only the override is tried.
  DebugExtractResult DebugExtract(std::string_view data);
  // Match, then Extract on the matched span alone; with an override set,
  // only the override is tried.
  DebugMatchResult DebugMatch(std::string_view data);

  // The processors in search order (for display and tests).
  const std::vector<std::shared_ptr<Processor>>& Processors() const noexcept { return procs_; }

 private:
  friend core::Result<TimeGrinder> New(Config c);
  bool setSeed(std::string_view data);

  Config config_;
  std::vector<std::shared_ptr<Processor>> procs_;  // shared: added processors stay the caller's too
  size_t curr_ = 0;
  bool seed_ = false;
  std::shared_ptr<Processor> override_;
  const core::Location* loc_;
};

// A finder with fresh instances of the 31 built-in formats, each given
// `c.TSWindow`. The finder is always returned; the error is that of
// `c.FormatOverride` (see SetFormatOverride), and the finder then has no
// override.
core::Result<TimeGrinder> New(Config c);

// Succeeds when `name` equals one of the 30 override names without regard to
// case; otherwise the error "NAME Is not a valid timestamp name".
core::Error ValidateFormatOverride(std::string_view name);

// The package's finder with an empty Config, built on first use; custom
// formats look built-in names up in it.
const TimeGrinder& DefaultFinder();

inline const core::Error ErrNilProcessor{"nil processor"};

}  // namespace timegrinder
