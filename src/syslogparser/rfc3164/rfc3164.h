// syslogparser/rfc3164: the parser of BSD syslog records (RFC 3164):
//
//   <PRI>Mmm dd hh:mm:ss HOSTNAME TAG: CONTENT
//
// The timestamp carries no year and no zone: it is read in the parser's
// zone, in the current year as the parser's clock tells it.
//
// Thread safety: a parser is made for one record and used by one thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/gotime.h"
#include "syslogparser/parsercommon/parsercommon.h"

namespace syslogparser::rfc3164 {

inline const core::Error errTruncated{"truncated record"};

struct header {
  core::Time timestamp;
  std::string_view hostname;
};

struct message {
  std::string_view tag;
  std::string_view content;
};

class Parser {
 public:
  // The current time (core::Time::Now unless a test pins it).
  using Clock = core::Time (*)();

  // A parser of `buff` that reads at most its first `l` bytes (capped at
  // buff's size); timestamps are read in `loc` (UTC when null). `buff` must
  // outlive the parser and what it parsed (the texts are views into it).
  Parser(std::string_view buff, size_t l, const core::Location* loc = nullptr, Clock clock = nullptr);
  // Not copied: parsed texts may point into the parser's presets.
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // Presets, which the ingester never sets; each is used only when not
  // empty and must be set before Parse. A host name or tag given here stands
  // in for that field, which is then not read from the record (the cursor
  // stays where the field would begin). A time layout (Go's layout form,
  // "Jan _2 15:04:05" for instance) replaces the two built-in ones: it covers
  // as many bytes as it has, is read in the parser's zone, and a time
  // without a year is placed in the current year.
  void SetHostname(std::string_view h) { hostname_ = h; }
  void SetTag(std::string_view tag) { customTag_ = tag; }
  void SetTimestampFormat(std::string_view layout) { customTimestampFormat_ = layout; }

  // Parses the whole record; on success the accessors hold the results
  // (after a failure they are not to be used).
  core::Error Parse();

  const parsercommon::Priority& Priority() const noexcept { return priority_; }
  int Version() const noexcept { return version_; }  // always -1
  const core::Time& Timestamp() const noexcept { return header_.timestamp; }
  // Views into the buffer, or into the parser for a preset.
  std::string_view Hostname() const noexcept { return header_.hostname; }
  std::string_view Tag() const noexcept { return message_.tag; }
  std::string_view Content() const noexcept { return message_.content; }

 private:
  core::Error parsePriority();
  core::Error parseHeader();
  core::Error parseTimestamp();
  core::Error parseCustomTimestamp();
  core::Error parsemessage();
  std::string_view parseTag();
  std::string_view parseContent();
  void fixTimestampIfNeeded(int month, int day, int hour, int minute, int second);

  std::string_view buff_;
  size_t cursor_ = 0;
  size_t l_;
  parsercommon::Priority priority_;
  int version_ = -1;
  header header_;
  message message_;
  const core::Location* location_;
  Clock clock_;
  // The presets (empty: unset); the host name and tag views point here when
  // they are used.
  std::string hostname_;
  std::string customTag_;
  std::string customTimestampFormat_;
};

}  // namespace syslogparser::rfc3164
