// syslogparser/rfc5424: the parser of RFC 5424 syslog records:
//
//   <PRI>VERSION TIMESTAMP HOSTNAME APP-NAME PROCID MSGID STRUCTURED-DATA MSG
//
// Thread safety: a parser is made for one record and used by one thread;
// the errors are shared read-only values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/gotime.h"
#include "syslogparser/parsercommon/parsercommon.h"

namespace syslogparser::rfc5424 {

inline const core::Error ErrYearInvalid{"Invalid year in timestamp"};
inline const core::Error ErrMonthInvalid{"Invalid month in timestamp"};
inline const core::Error ErrDayInvalid{"Invalid day in timestamp"};
inline const core::Error ErrHourInvalid{"Invalid hour in timestamp"};
inline const core::Error ErrMinuteInvalid{"Invalid minute in timestamp"};
inline const core::Error ErrSecondInvalid{"Invalid second in timestamp"};
inline const core::Error ErrSecFracInvalid{"Invalid fraction of second in timestamp"};
inline const core::Error ErrTimeZoneInvalid{"Invalid time zone in timestamp"};
inline const core::Error ErrInvalidTimeFormat{"Invalid time format"};
inline const core::Error ErrInvalidAppName{"Invalid app name"};
inline const core::Error ErrInvalidProcId{"Invalid proc ID"};
inline const core::Error ErrInvalidMsgId{"Invalid msg ID"};
inline const core::Error ErrNoStructuredData{"No structured data"};

struct header {
  parsercommon::Priority priority;
  int version = 0;
  core::Time timestamp;  // the zero time for the nil value "-"
  std::string_view hostname;
  std::string_view appName;
  std::string_view procId;
  std::string_view msgId;
};

// The time of day of a timestamp, with the fraction of its second in
// nanoseconds.
struct partialTime {
  int hour = 0, minute = 0, seconds = 0;
  int64_t secFrac = 0;
};

struct fullTime {
  partialTime pt;
  const core::Location* loc = nullptr;
};

class Parser {
 public:
  // A parser of `buff` that reads at most its first `l` bytes (capped at
  // buff's size). `buff` must outlive the parser and what it parsed (the
  // texts are views into it).
  Parser(std::string_view buff, size_t l);
  // Not copied: the host name may point into the parser's preset.
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // Presets, which the ingester never sets; each must be set before Parse.
  // The record's fields are read as always (the format has them); a preset
  // host name (when not empty) or priority (P; facility P / 8, severity
  // P % 8) then replaces the parsed one.
  void SetHostname(std::string_view h) { tmpHostname_ = h; }
  void SetPriority(int p) { tmpPriority_ = parsercommon::Priority{p, {p / 8}, {p % 8}}; }

  // Parses the whole record; on success the accessors hold the results
  // (after a failure they are not to be used).
  core::Error Parse();

  const parsercommon::Priority& Priority() const noexcept { return header_.priority; }
  int Version() const noexcept { return header_.version; }
  // In a zone fixed at the record's offset (no name), UTC for "Z".
  const core::Time& Timestamp() const noexcept { return header_.timestamp; }
  std::string_view Hostname() const noexcept { return header_.hostname; }
  std::string_view AppName() const noexcept { return header_.appName; }
  std::string_view ProcId() const noexcept { return header_.procId; }
  std::string_view MsgId() const noexcept { return header_.msgId; }
  // The elements' whole text ("[a x=\"1\"][b]"), or "-".
  std::string_view StructuredData() const noexcept { return structuredData_; }
  std::string_view Message() const noexcept { return message_; }

 private:
  core::Error parseHeader();
  core::Error parsePriority();
  core::Error parseTimestamp();
  core::Error parseFullDate(int64_t& year, int& month, int& day);
  std::expected<int64_t, core::Error> parseYear();
  core::Error parseFullTime(fullTime& ft);
  core::Error parsePartialTime(partialTime& pt);
  void parseSecFrac(partialTime& pt);
  core::Error parseTimeOffset(const core::Location*& loc);
  core::Error parseNumericalTimeOffset(const core::Location*& loc);
  core::Error getHourMinute(int& hour, int& minute);
  static int64_t toNSec(std::string_view digits);
  core::Error parseAppName();
  core::Error parseProcId();
  core::Error parseMsgId();
  core::Error parseStructuredData();
  // A field of at most `max` bytes ending at a blank below the limit; the
  // cursor moves past that blank.
  std::expected<std::string_view, core::Error> parseUpToLen(size_t max, const core::Error& e);

  std::string_view buff_;
  size_t cursor_ = 0;
  size_t l_;
  header header_;
  std::string_view structuredData_;
  std::string_view message_;
  // The presets (an empty host name: unset).
  std::string tmpHostname_;
  std::optional<parsercommon::Priority> tmpPriority_;
};

}  // namespace syslogparser::rfc5424
