// ingest/log/format.h: levels, name/value pairs and the text forms of log
// lines.
//
// Defines:
//   - `Level` (OFF, DEBUG, INFO, WARN, ERROR, CRITICAL, FATAL) with
//     `LevelString`, `LevelValid` and `LevelFromString`;
//   - `KVPair` and `KV`, the name/value pairs of structured messages;
//   - the renderers: `GenRFCMessage` / `AppendRFCLine` (an RFC 5424 line
//     with one "qz@1" structured-data element), `AppendRawMessage` (the
//     message with its pairs in plain form) and `AppendRawLine` (the line of
//     the logger's raw mode).
//
// RFC 5424 lines are always produced: characters that RFC 5424 does not allow
// in HOSTNAME, APP-NAME, MSGID or a PARAM-NAME (anything outside "!".."~",
// and for PARAM-NAME also blank, "=", "/", "]" and "\"") are each replaced by
// "_" (one "_" per character, or per byte of an undecodable sequence), an
// empty field is "-", and each run of invalid UTF-8 in a PARAM-VALUE becomes
// one "_". A host with an odd name therefore still gets its lines.
//
// Thread safety: all functions are reentrant.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/error.h"
#include "core/gofmt.h"
#include "core/gotime.h"

namespace ingest::log {

enum class Level : int {
  OFF = 0,
  DEBUG = 1,
  INFO = 2,
  WARN = 3,
  ERROR = 4,
  CRITICAL = 5,
  FATAL = 6,
};

inline const core::Error ErrInvalidLevel{"Log level is invalid"};

// The level's name ("OFF" ... "FATAL"); "UNKNOWN" for any other value.
std::string_view LevelString(Level l) noexcept;
// True for 0 to 6.
bool LevelValid(Level l) noexcept;
// Upper-cases `s` and accepts exactly the seven names; anything else gives
// ErrInvalidLevel.
core::Result<Level> LevelFromString(std::string_view s);
// The syslog priority of a level: facility user (1) times 8 plus the
// severity; OFF gives 0, an unknown value 15.
int Priority(Level l) noexcept;

// One name/value pair of a structured message.
struct KVPair {
  std::string Name;
  std::string Value;
  friend bool operator==(const KVPair&, const KVPair&) = default;
};

namespace format_internal {
template <class T>
concept HasStringMethod = requires(const T& t) {
  { t.String() } -> std::convertible_to<std::string>;
};
}  // namespace format_internal

// Builds a pair. A text value is taken unchanged; a number is written in
// decimal (floating point as Go's %v), a bool as "true"/"false", an error as
// its message ("<nil>" for no error), a null pointer as "<nil>", a type with
// String() as that text; anything else core::Sprintf("%v") can print.
template <class T>
KVPair KV(std::string name, const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return {std::move(name), "<nil>"};
  } else if constexpr (std::is_pointer_v<U> && std::is_convertible_v<U, const char*>) {
    return {std::move(name), value == nullptr ? std::string("<nil>") : std::string(value)};
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    return {std::move(name), std::string(std::string_view(value))};
  } else if constexpr (std::is_same_v<U, core::Error>) {
    return {std::move(name), value ? value.Message() : std::string("<nil>")};
  } else if constexpr (std::is_same_v<U, bool>) {
    return {std::move(name), value ? "true" : "false"};
  } else if constexpr (std::is_integral_v<U> && !std::is_same_v<U, char> && !std::is_same_v<U, char32_t>) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return {std::move(name), std::string(buf, r.ptr)};
  } else if constexpr (format_internal::HasStringMethod<U>) {
    return {std::move(name), std::string(value.String())};
  } else {
    return {std::move(name), core::Sprintf("%v", value)};
  }
}

// The MSGID form of a call location: whole when at most `max` bytes, else its
// last path element, else that element's last `max` bytes.
std::string_view TrimPathLength(std::string_view loc, size_t max) noexcept;

// Appends the RFC 5424 line (without line end, line feeds, carriage returns
// and tabs trimmed from both ends of the whole line) of a message: `t` is
// printed in its own zone, `host` cut to 255 bytes, `app` to 48, `loc` through
// TrimPathLength(loc, 32). The pairs of `fixed` come before those of `pairs`.
// Never fails: see the top of this file for the characters it replaces.
void AppendRFCLine(std::string& out, const core::Time& t, int priority, std::string_view host, std::string_view app,
                   std::string_view loc, std::string_view msg, std::span<const KVPair> fixed,
                   std::span<const KVPair> pairs);

// The same line as a new string.
std::string GenRFCMessage(const core::Time& t, int priority, std::string_view host, std::string_view app,
                          std::string_view loc, std::string_view msg, std::span<const KVPair> pairs);

// Appends the raw message: `msg`, then for each pair (those of `fixed`
// first) " name=" and the value as Go's %q; no blank before the first pair
// when `msg` is empty. Names are printed unchanged.
void AppendRawMessage(std::string& out, std::string_view msg, std::span<const KVPair> fixed,
                      std::span<const KVPair> pairs);

// Appends the raw-mode line: the time in UTC as "2006-01-02T15:04:05Z", a
// blank, `loc`, a blank, the level's name, a blank and `raw`.
void AppendRawLine(std::string& out, const core::Time& t, std::string_view loc, Level l, std::string_view raw);

// Appends a timestamp as the RFC 5424 TIMESTAMP field: time in its own zone,
// microseconds (cut, trailing zeros dropped) only when not zero, "Z" or the
// offset as "+hh:mm".
void AppendRFCTimestamp(std::string& out, const core::Time& t);

}  // namespace ingest::log
