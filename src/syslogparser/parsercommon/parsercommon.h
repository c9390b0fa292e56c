// syslogparser/parsercommon: what the RFC 3164 and RFC 5424 parsers share:
// the priority, the version, two-digit numbers and the errors.
//
// Every reader works on a byte view `buff` with a cursor (the position of
// the next byte, advanced by the reader) and a parse limit `l`
// (l <= buff.size()): nothing at or beyond the limit is ever read. A cursor
// at or beyond the limit means that no byte is there.
//
// Thread safety: the functions are reentrant; the errors are shared
// read-only values, compared by identity.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include "core/error.h"

namespace syslogparser::parsercommon {

// The error record of the parsers: its text is ErrorString. The fixed
// errors below are shared `core::Error` values built from such texts.
struct ParserError {
  std::string ErrorString;
  const std::string& Error() const noexcept { return ErrorString; }
};

inline const core::Error ErrEOL{"End of log line"};
inline const core::Error ErrPriorityNoStart{"No start char found for priority"};
inline const core::Error ErrPriorityEmpty{"Priority field empty"};
inline const core::Error ErrPriorityNoEnd{"No end char found for priority"};
inline const core::Error ErrPriorityTooShort{"Priority field too short"};
inline const core::Error ErrPriorityTooLong{"Priority field too long"};
inline const core::Error ErrPriorityNonDigit{"Non digit found in priority"};
inline const core::Error ErrVersionNotFound{"Can not find version"};
inline const core::Error ErrTimestampUnknownFormat{"Timestamp format unknown"};

struct Facility {
  int Value = 0;
};
struct Severity {
  int Value = 0;
};

// A record's PRI value with its facility (P / 8) and severity (P % 8).
struct Priority {
  int P = 0;
  Facility F;
  Severity S;
};

// The priority field "<" digits ">" at the cursor: 1 to 3 digits (0 to 999,
// no upper bound of 191). Errors: ErrPriorityEmpty (limit 0),
// ErrPriorityNoStart (no "<"), ErrPriorityTooShort ("<>"),
// ErrPriorityTooLong (no ">" within the first 5 bytes), ErrPriorityNonDigit,
// ErrPriorityNoEnd (the limit reached first). On success the cursor is past
// the ">".
std::expected<Priority, core::Error> ParsePriority(std::string_view buff, size_t& cursor, size_t l);

// The version digit at the cursor: the byte is consumed whatever it is; a
// digit gives its value, another byte -1 without error; no byte gives -1 and
// ErrVersionNotFound.
std::expected<int, core::Error> ParseVersion(std::string_view buff, size_t& cursor, size_t l);

// Two bytes read as a signed decimal number (a leading "+" or "-" is its
// sign) in min..max: fewer than two bytes before the limit give ErrEOL (and
// leave the cursor); otherwise both are consumed and anything else than
// such a number gives `e`.
std::expected<int, core::Error> Parse2Digits(std::string_view buff, size_t& cursor, size_t l, int min, int max,
                                             const core::Error& e);

// Whether `b` is an ASCII decimal digit.
constexpr bool IsDigit(char b) noexcept { return b >= '0' && b <= '9'; }

// `s` without blanks (the space character alone) at both ends.
std::string_view TrimBlanks(std::string_view s) noexcept;

}  // namespace syslogparser::parsercommon
