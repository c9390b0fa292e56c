#include "syslogparser/rfc3164/rfc3164.h"

#include <algorithm>
#include <array>

#include "core/ascii.h"

namespace syslogparser::rfc3164 {
namespace {

using parsercommon::IsDigit;

constexpr size_t kTimestampLen = 15;  // "Jan 02 15:04:05" and "Jan  2 15:04:05"
constexpr size_t kMaxTagLen = 32;

constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};

// 1..12 for an English month abbreviation (case ignored), else 0.
int monthOf(std::string_view s) {
  for (size_t i = 0; i < kMonths.size(); ++i) {
    if (core::EqualFoldASCII(s, kMonths[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool twoDigits(std::string_view s, int& v) {
  if (!IsDigit(s[0]) || !IsDigit(s[1])) return false;
  v = (s[0] - '0') * 10 + (s[1] - '0');
  return true;
}

// Days of `month` in a leap year: the text has no year, so February 29 is
// read (and later moved as the current year's calendar says).
constexpr int kMaxDay[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct wall {
  int month, day, hour, minute, second;
};

// One of the two layouts over exactly 15 bytes: "Mmm dd hh:mm:ss" or
// "Mmm  d hh:mm:ss".
bool readLayout(std::string_view s, bool oneDigitDay, wall& w) {
  w.month = monthOf(s.substr(0, 3));
  if (w.month == 0 || s[3] != ' ') return false;
  if (oneDigitDay) {
    if (s[4] != ' ' || !IsDigit(s[5])) return false;
    w.day = s[5] - '0';
  } else if (!twoDigits(s.substr(4, 2), w.day)) {
    return false;
  }
  if (s[6] != ' ' || s[9] != ':' || s[12] != ':') return false;
  if (!twoDigits(s.substr(7, 2), w.hour) || !twoDigits(s.substr(10, 2), w.minute) ||
      !twoDigits(s.substr(13, 2), w.second)) {
    return false;
  }
  return w.day >= 1 && w.day <= kMaxDay[w.month] && w.hour <= 23 && w.minute <= 59 && w.second <= 59;
}

}  // namespace

Parser::Parser(std::string_view buff, size_t l, const core::Location* loc, Clock clock)
    : buff_(buff),
      l_(std::min(l, buff.size())),
      location_(loc != nullptr ? loc : core::Location::UTC()),
      clock_(clock != nullptr ? clock : &core::Time::Now) {}

core::Error Parser::Parse() {
  if (core::Error err = parsePriority()) return err;
  if (core::Error err = parseHeader()) return err;
  return parsemessage();
}

core::Error Parser::parsePriority() {
  auto p = parsercommon::ParsePriority(buff_, cursor_, l_);
  if (!p) return p.error();
  priority_ = *p;
  return {};
}

core::Error Parser::parseHeader() {
  if (cursor_ < l_ && buff_[cursor_] == ' ') ++cursor_;
  if (core::Error err = parseTimestamp()) return err;
  if (!hostname_.empty()) {
    header_.hostname = hostname_;
    return {};
  }
  // The host name runs to the next blank; the cursor stops on it.
  const size_t from = std::min(cursor_, l_);
  size_t end = from;
  while (end < l_ && buff_[end] != ' ') ++end;
  header_.hostname = buff_.substr(from, end - from);
  cursor_ = end;
  return {};
}

core::Error Parser::parseTimestamp() {
  if (!customTimestampFormat_.empty()) return parseCustomTimestamp();
  if (cursor_ >= l_ || l_ - cursor_ < kTimestampLen) return parsercommon::ErrTimestampUnknownFormat;
  const std::string_view s = buff_.substr(cursor_, kTimestampLen);
  wall w{};
  if (!readLayout(s, false, w) && !readLayout(s, true, w)) return parsercommon::ErrTimestampUnknownFormat;
  cursor_ += kTimestampLen;
  if (cursor_ < l_ && buff_[cursor_] == ' ') ++cursor_;
  fixTimestampIfNeeded(w.month, w.day, w.hour, w.minute, w.second);
  return {};
}

// The preset layout over as many bytes as it has.
core::Error Parser::parseCustomTimestamp() {
  const size_t n = customTimestampFormat_.size();
  if (cursor_ >= l_ || l_ - cursor_ < n) return parsercommon::ErrTimestampUnknownFormat;
  auto t = core::ParseInLocation(customTimestampFormat_, buff_.substr(cursor_, n), location_);
  if (!t) return parsercommon::ErrTimestampUnknownFormat;
  cursor_ += n;
  if (cursor_ < l_ && buff_[cursor_] == ' ') ++cursor_;
  header_.timestamp = *t;
  if (t->Year() == 0) {
    const int64_t year = clock_().In(t->Loc()).Year();
    header_.timestamp =
        core::Time::Date(year, t->Month(), t->Day(), t->Hour(), t->Minute(), t->Second(), t->Nanosecond(), t->Loc());
  }
  return {};
}

// The text has no year: the date is formed in the current year, so that
// February 29 becomes March 1 in a year that is not a leap year.
void Parser::fixTimestampIfNeeded(int month, int day, int hour, int minute, int second) {
  const int64_t year = clock_().In(location_).Year();
  header_.timestamp = core::Time::Date(year, month, day, hour, minute, second, 0, location_);
}

core::Error Parser::parsemessage() {
  // A record that ends after its host name has no message at all (this one
  // test may look at the byte at the limit: it stays inside the buffer).
  if (cursor_ >= buff_.size()) return errTruncated;
  if (buff_[cursor_] == ' ') ++cursor_;
  message_.tag = customTag_.empty() ? parseTag() : std::string_view(customTag_);
  message_.content = parseContent();
  return {};
}

std::string_view Parser::parseTag() {
  const size_t from = cursor_;
  const size_t end = std::min(l_, from + kMaxTagLen);
  size_t tagEnd = from;  // tag bytes are buff_[from, tagEnd)
  bool collecting = true;
  size_t i = from;
  for (; i < end; ++i) {
    const char b = buff_[i];
    if (b == ' ') {
      ++i;
      break;
    }
    if (collecting && (b == ':' || b == '[' || b == ']')) {
      collecting = false;
      continue;
    }
    if (collecting) tagEnd = i + 1;
  }
  if (tagEnd == from) {
    cursor_ = from;
    return {};
  }
  cursor_ = i;
  return buff_.substr(from, tagEnd - from);
}

std::string_view Parser::parseContent() {
  if (cursor_ >= l_) return {};
  return parsercommon::TrimBlanks(buff_.substr(cursor_, l_ - cursor_));
}

}  // namespace syslogparser::rfc3164
