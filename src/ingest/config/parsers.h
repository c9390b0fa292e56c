// ingest/config/parsers.h: the small value parsers shared by the
// configuration, the preprocessors and plugin programs.
//
//   AppendDefaultPort  "10.1.2.3" -> "10.1.2.3:4023", "::1" -> "[::1]:4023"
//   ParseRate          "10Mbit" -> 10485760 bits per second
//   ParseSource        "192.0.2.1", "1234", "abcd" -> a 16-byte source value
//   ParseBool          "yes", "T", "0" ... (the environment's words)
//   ParseInt64/ParseUint64  decimal, or hexadecimal after a lower-case "0x"
//   ParseFloat64       a 64-bit floating-point number
//   CheckRange ...     the bounds of sizes, counts and durations read from
//                      a configuration
//
// The number parsers return the number together with an error value, as
// the callers need both: an unreadable text gives 0 and an error wrapping
// ErrSyntax, a number out of range the nearest bound and an error wrapping
// ErrRange. Every message quotes the text that was given.
//
// Thread safety: all functions are reentrant.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/duration.h"
#include "core/error.h"

namespace ingest::config {

// The bound of a size, count or duration read from a configuration, so that
// no setting can make the program allocate, wait or count beyond what it
// can do: no error when lo <= v <= hi, otherwise "%s %v is out of range (%v
// to %v)" with the key, the value and the limits (durations in Go's text,
// "0s", "8760h0m0s"). The caller names the section.
core::Error CheckRange(std::string_view key, int64_t v, int64_t lo, int64_t hi);
core::Error CheckRange(std::string_view key, uint64_t v, uint64_t lo, uint64_t hi);
core::Error CheckDurationRange(std::string_view key, core::Duration d, core::Duration lo, core::Duration hi);

// Limits shared by several sections.
// The longest time out, wait or interval a setting may ask for.
inline constexpr core::Duration kMaxSettingDuration = 8760 * core::Hour;
// The widest timestamp window a setting may ask for, either side of now.
inline constexpr core::Duration kMaxTimestampDelta = 876000 * core::Hour;

// Causes wrapped by the number parsers' errors.
inline const core::Error ErrSyntax{"invalid syntax"};
inline const core::Error ErrRange{"value out of range"};
// ParseBool's error for a word it does not know.
inline const core::Error ErrUnknownBoolean{"Unknown boolean value"};

// A 16-byte entry source value (an IPv6 address, or an IPv4 address mapped
// into IPv6, or a number or hexadecimal text right-aligned).
using SourceValue = std::array<uint8_t, 16>;

// The target with a port: an IPv4 address gets ":port", an IPv6 address
// "[addr]:port", a host name or a bracketed address without a port
// "text:port". A text that already has a port, and any text that is not a
// well-formed host[:port] (too many colons, stray brackets), is returned
// unchanged so that the dialler reports it as written.
std::string AppendDefaultPort(std::string_view target, uint16_t port);

// Bits per second of a rate: a decimal integer, optionally followed by one
// of the suffixes kbit kbps Kbit Kbps (x1024), KBps (x8192), mbit mbps Mbit
// Mbps (x1048576), MBps (x8388608), gbit gbps Gbit Gbps (x1073741824), GBps
// (x8589934592); suffixes match with case. "" is 0 and no error. A product
// beyond the signed 64-bit range gives 0 and an error wrapping ErrRange.
core::Result<int64_t> ParseRate(std::string_view text);

// A source value from an IP address, an unsigned number (ParseUint64; bytes
// 8 to 15, big-endian) or an even-length hexadecimal text of at most 32
// digits (right-aligned), tried in that order; otherwise the error
// "Failed to decode %s as a source value". "" gives 16 zero bytes.
core::Result<SourceValue> ParseSource(std::string_view text);

// After lower-casing: "1", "t", "y", "true", "yes" are true; "0", "f", "n",
// "false", "no" are false; anything else (blanks included) gives false and
// ErrUnknownBoolean.
core::Result<bool> ParseBool(std::string_view text);

// Decimal with an optional sign, or hexadecimal after a leading lower-case
// "0x" ("0X1F" is refused). Errors: "strconv.ParseInt: parsing %q: invalid
// syntax" (0) or "...: value out of range" (the nearest bound).
core::Result<int64_t> ParseInt64(std::string_view text);
// As ParseInt64 without a sign ("-1" and "+1" are refused); messages say
// "strconv.ParseUint".
core::Result<uint64_t> ParseUint64(std::string_view text);

// A 64-bit floating-point number: an optional sign, decimal digits with an
// optional fraction and exponent, a "0x" mantissa with a "p" exponent, or
// "inf"/"infinity"/"nan" in any case. No blanks. Errors:
// "strconv.ParseFloat: parsing %q: invalid syntax" (0) or "...: value out
// of range" (an infinity of the number's sign; underflow gives 0 quietly).
core::Result<double> ParseFloat64(std::string_view text);

// The boolean words of free-form sections: after lower-casing, "1", "t",
// "true" and "0", "f", "false"; otherwise "strconv.ParseBool: parsing %q:
// invalid syntax" with the lower-cased text.
core::Result<bool> ParseSectionBool(std::string_view text);

}  // namespace ingest::config
