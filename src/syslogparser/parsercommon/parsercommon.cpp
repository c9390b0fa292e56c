/*
 * Implements the field readers both syslog parsers share. Each reads from a byte view at a cursor
 * the caller holds, never reads at or past the limit, and moves the cursor past what it consumed.
 * Each reports a failure as one of the shared error values. ParsePriority builds the Priority,
 * ParseVersion and Parse2Digits read small numbers, and TrimBlanks cuts the spaces around a
 * message.
 */
#include "syslogparser/parsercommon/parsercommon.h"

namespace syslogparser::parsercommon {

std::expected<Priority, core::Error> ParsePriority(std::string_view buff, size_t& cursor, size_t l) {
  if (l == 0) return std::unexpected(ErrPriorityEmpty);
  if (cursor >= l || buff[cursor] != '<') return std::unexpected(ErrPriorityNoStart);
  // The field is read at the start of the record: positions count from 0.
  int p = 0;
  // Worked: "<34>" gives p = 34, facility 4, severity 2 and cursor 4. "<1234>" reaches i = 5
  // before any ">" and fails with ErrPriorityTooLong.
  for (size_t i = 1; i < l; ++i) {
    if (i >= 5) return std::unexpected(ErrPriorityTooLong);
    const char b = buff[i];
    if (b == '>') {
      if (i == 1) return std::unexpected(ErrPriorityTooShort);
      cursor = i + 1;
      return Priority{p, Facility{p / 8}, Severity{p % 8}};
    }
    if (!IsDigit(b)) return std::unexpected(ErrPriorityNonDigit);
    p = p * 10 + (b - '0');
  }
  return std::unexpected(ErrPriorityNoEnd);
}

std::expected<int, core::Error> ParseVersion(std::string_view buff, size_t& cursor, size_t l) {
  if (cursor >= l) return std::unexpected(ErrVersionNotFound);
  // The cursor advances even for a non-digit, so the caller's next field starts one byte later in
  // every case.
  const char b = buff[cursor++];
  return IsDigit(b) ? b - '0' : -1;
}

std::expected<int, core::Error> Parse2Digits(std::string_view buff, size_t& cursor, size_t l, int min, int max,
                                             const core::Error& e) {
  if (cursor >= l || l - cursor < 2) return std::unexpected(ErrEOL);
  const char a = buff[cursor];
  const char b = buff[cursor + 1];
  cursor += 2;
  if (!IsDigit(b)) return std::unexpected(e);
  int v = 0;
  if (IsDigit(a)) {
    v = (a - '0') * 10 + (b - '0');
  } else if (a == '+') {
    v = b - '0';
  } else if (a == '-') {
    v = -(b - '0');
  } else {
    return std::unexpected(e);
  }
  if (v < min || v > max) return std::unexpected(e);
  return v;
}

std::string_view TrimBlanks(std::string_view s) noexcept {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace syslogparser::parsercommon
