/*
 * Reads one RFC 5424 record left to right with a single cursor that each step advances. Parse runs
 * the header readers (priority, version, timestamp, host name, then the three length-limited
 * fields), then the structured data, then takes the rest up to the limit as the trimmed message.
 * Every reader stops at the first failure and returns its error, which leaves the later fields
 * unset. The timestamp readers nest as date, "T", time of day, optional fraction and zone, and
 * build the Time from their parts. Fields are views into the buffer, except a preset host name,
 * which points into the parser.
 */
#include "syslogparser/rfc5424/rfc5424.h"

#include <algorithm>

namespace syslogparser::rfc5424 {
namespace {

using parsercommon::ErrTimestampUnknownFormat;
using parsercommon::IsDigit;
using parsercommon::Parse2Digits;

// Length limits handed to parseUpToLen: a field may hold up to this many bytes before its ending
// blank.
constexpr size_t kAppNameMax = 48;
constexpr size_t kProcIdMax = 128;
constexpr size_t kMsgIdMax = 32;
constexpr size_t kSecFracMaxDigits = 6;

}  // namespace

Parser::Parser(std::string_view buff, size_t l) : buff_(buff), l_(std::min(l, buff.size())) {}

core::Error Parser::Parse() {
  if (core::Error err = parseHeader()) return err;
  if (core::Error err = parseStructuredData()) return err;
  // The blank before MSG is skipped without being examined.
  ++cursor_;
  // If nothing follows the structured data, the cursor is now at or past the limit and the message
  // stays empty.
  if (cursor_ < l_) message_ = parsercommon::TrimBlanks(buff_.substr(cursor_, l_ - cursor_));
  return {};
}

core::Error Parser::parseHeader() {
  if (core::Error err = parsePriority()) return err;
  auto v = parsercommon::ParseVersion(buff_, cursor_, l_);
  if (!v) return v.error();
  header_.version = *v;
  ++cursor_;  // the separating blank
  if (core::Error err = parseTimestamp()) return err;
  ++cursor_;  // the separating blank
  // HOSTNAME runs to the next blank (empty at the limit); the cursor moves
  // past that blank.
  const size_t from = std::min(cursor_, l_);
  size_t end = from;
  while (end < l_ && buff_[end] != ' ') ++end;
  header_.hostname = buff_.substr(from, end - from);
  if (!tmpHostname_.empty()) header_.hostname = tmpHostname_;
  // end + 1 steps over the blank. At the limit it goes past it, and parseUpToLen then sees from >=
  // l_ and fails.
  cursor_ = end + 1;
  if (core::Error err = parseAppName()) return err;
  if (core::Error err = parseProcId()) return err;
  return parseMsgId();
}

core::Error Parser::parsePriority() {
  auto p = parsercommon::ParsePriority(buff_, cursor_, l_);
  if (!p) return p.error();
  // The record's own priority must still parse, so a preset never saves a malformed one.
  header_.priority = tmpPriority_ ? *tmpPriority_ : *p;
  return {};
}

core::Error Parser::parseTimestamp() {
  if (cursor_ < l_ && buff_[cursor_] == '-') {
    ++cursor_;
    header_.timestamp = core::Time{};
    return {};
  }
  int64_t year = 0;
  int month = 0, day = 0;
  if (core::Error err = parseFullDate(year, month, day)) return err;
  if (cursor_ >= l_ || buff_[cursor_] != 'T') return ErrInvalidTimeFormat;
  ++cursor_;
  fullTime ft;
  // Any failure inside the time of day or zone, ErrHourInvalid for instance, is reported as
  // ErrTimestampUnknownFormat.
  if (core::Error err = parseFullTime(ft)) return ErrTimestampUnknownFormat;
  // A day beyond the month's length rolls over into the next month.
  header_.timestamp =
      core::Time::Date(year, month, day, ft.pt.hour, ft.pt.minute, ft.pt.seconds, ft.pt.secFrac, ft.loc);
  return {};
}

core::Error Parser::parseFullDate(int64_t& year, int& month, int& day) {
  auto y = parseYear();
  if (!y) return y.error();
  year = *y;
  if (cursor_ >= l_ || buff_[cursor_] != '-') return ErrTimestampUnknownFormat;
  ++cursor_;
  auto m = Parse2Digits(buff_, cursor_, l_, 1, 12, ErrMonthInvalid);
  if (!m) return m.error();
  month = *m;
  if (cursor_ >= l_ || buff_[cursor_] != '-') return ErrTimestampUnknownFormat;
  ++cursor_;
  // The day is not compared with the month's length here.
  auto d = Parse2Digits(buff_, cursor_, l_, 1, 31, ErrDayInvalid);
  if (!d) return d.error();
  day = *d;
  return {};
}

// Four bytes read as a signed decimal number.
std::expected<int64_t, core::Error> Parser::parseYear() {
  constexpr size_t kLen = 4;
  if (cursor_ >= l_ || l_ - cursor_ < kLen) return std::unexpected(parsercommon::ErrEOL);
  std::string_view s = buff_.substr(cursor_, kLen);
  cursor_ += kLen;
  bool neg = false;
  // A sign takes one of the four bytes, so "-001" gives -1 and "+123" gives 123.
  if (s.front() == '+' || s.front() == '-') {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  int64_t v = 0;
  for (char b : s) {
    if (!IsDigit(b)) return std::unexpected(ErrYearInvalid);
    v = v * 10 + (b - '0');
  }
  return neg ? -v : v;
}

core::Error Parser::parseFullTime(fullTime& ft) {
  if (core::Error err = parsePartialTime(ft.pt)) return err;
  return parseTimeOffset(ft.loc);
}

core::Error Parser::parsePartialTime(partialTime& pt) {
  if (core::Error err = getHourMinute(pt.hour, pt.minute)) return err;
  if (cursor_ >= l_ || buff_[cursor_] != ':') return ErrTimestampUnknownFormat;
  ++cursor_;
  auto s = Parse2Digits(buff_, cursor_, l_, 0, 59, ErrSecondInvalid);
  if (!s) return s.error();
  pt.seconds = *s;
  if (cursor_ < l_ && buff_[cursor_] == '.') {
    ++cursor_;
    // The fraction cannot fail here: a "." with no digits after it gives 0 nanoseconds.
    parseSecFrac(pt);
  }
  return {};
}

// Up to six digits of a fraction of the second; a seventh is left for the
// zone (which then fails).
void Parser::parseSecFrac(partialTime& pt) {
  const size_t from = cursor_;
  while (cursor_ < l_ && cursor_ - from < kSecFracMaxDigits && IsDigit(buff_[cursor_])) ++cursor_;
  pt.secFrac = toNSec(buff_.substr(from, cursor_ - from));
}

int64_t Parser::toNSec(std::string_view digits) {
  int64_t v = 0;
  size_t n = 0;
  for (char b : digits) {
    v = v * 10 + (b - '0');
    ++n;
  }
  // Pads to nine digits: "123" becomes 123000000 ns and "5" becomes 500000000.
  for (; n < 9; ++n) v *= 10;
  return v;
}

core::Error Parser::parseTimeOffset(const core::Location*& loc) {
  if (cursor_ >= l_) return ErrTimeZoneInvalid;
  if (buff_[cursor_] == 'Z') {
    ++cursor_;
    loc = core::Location::UTC();
    return {};
  }
  return parseNumericalTimeOffset(loc);
}

core::Error Parser::parseNumericalTimeOffset(const core::Location*& loc) {
  // Reading this byte relies on parseTimeOffset having checked cursor_ < l_.
  const char sign = buff_[cursor_];
  if (sign != '+' && sign != '-') return ErrTimeZoneInvalid;
  ++cursor_;
  int hour = 0, minute = 0;
  if (core::Error err = getHourMinute(hour, minute)) return err;
  // Worked: "+05:30" gives 5 * 3600 + 30 * 60 = 19800 seconds, and "-05:30" gives -19800.
  const int offset = (hour * 3600 + minute * 60) * (sign == '-' ? -1 : 1);
  loc = core::Location::Fixed("", offset);
  return {};
}

core::Error Parser::getHourMinute(int& hour, int& minute) {
  auto h = Parse2Digits(buff_, cursor_, l_, 0, 23, ErrHourInvalid);
  if (!h) return h.error();
  if (cursor_ >= l_ || buff_[cursor_] != ':') return ErrTimestampUnknownFormat;
  ++cursor_;
  auto m = Parse2Digits(buff_, cursor_, l_, 0, 59, ErrMinuteInvalid);
  if (!m) return m.error();
  hour = *h;
  minute = *m;
  return {};
}

std::expected<std::string_view, core::Error> Parser::parseUpToLen(size_t max, const core::Error& e) {
  const size_t from = cursor_;
  // Scans max + 1 bytes so that the blank after a field of exactly max bytes is found. With max
  // 32, a blank at offset 32 is accepted and one at 33 is not. A field starting at or past the
  // limit fails at once.
  const size_t end = from >= l_ ? from : std::min(l_, from + max + 1);
  for (size_t i = from; i < end; ++i) {
    if (buff_[i] == ' ') {
      cursor_ = i + 1;
      return buff_.substr(from, i - from);
    }
  }
  return std::unexpected(e);
}

core::Error Parser::parseAppName() {
  auto f = parseUpToLen(kAppNameMax, ErrInvalidAppName);
  if (!f) return f.error();
  header_.appName = *f;
  return {};
}

core::Error Parser::parseProcId() {
  auto f = parseUpToLen(kProcIdMax, ErrInvalidProcId);
  if (!f) return f.error();
  header_.procId = *f;
  return {};
}

core::Error Parser::parseMsgId() {
  auto f = parseUpToLen(kMsgIdMax, ErrInvalidMsgId);
  if (!f) return f.error();
  header_.msgId = *f;
  return {};
}

// STRUCTURED-DATA: "-", or elements "[" ... "]" in a row. Inside an element
// a PARAM-VALUE is quoted, and within the quotes a backslash escapes the
// next byte, so neither a "]" nor an escaped quote there ends anything. The
// structured data ends at the first "]" outside quotes that is followed by a
// blank or is the last byte before the limit.
core::Error Parser::parseStructuredData() {
  if (cursor_ >= l_) return ErrNoStructuredData;
  const size_t from = cursor_;
  if (buff_[from] == '-') {
    structuredData_ = buff_.substr(from, 1);
    ++cursor_;
    return {};
  }
  if (buff_[from] != '[') return ErrNoStructuredData;
  bool inElement = true;
  bool inQuote = false;
  // Worked: in `[a x="]"] msg` the "]" at byte 6 is inside quotes and is skipped. The "]" at byte
  // 8 is followed by a blank and ends the data, which leaves the cursor on that blank.
  for (size_t i = from + 1; i < l_; ++i) {
    const char b = buff_[i];
    if (inQuote) {
      if (b == '\\') {
        // The escaped byte is skipped unread, so \" stays inside the value.
        ++i;
      } else if (b == '"') {
        inQuote = false;
      }
      continue;
    }
    if (b == '[') {
      inElement = true;
    } else if (b == '"') {
      // A quote outside any element (after a "]" not followed by a blank) does not open a quoted
      // value.
      inQuote = inElement;
    } else if (b == ']') {
      inElement = false;
      if (i + 1 == l_ || buff_[i + 1] == ' ') {
        structuredData_ = buff_.substr(from, i + 1 - from);
        cursor_ = i + 1;
        return {};
      }
    }
  }
  return ErrNoStructuredData;
}

}  // namespace syslogparser::rfc5424
