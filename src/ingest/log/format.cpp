/*
 * Formats log lines in two styles. The first is RFC 5424 syslog lines with one structured-data
 * element "qz@1"; header fields are restricted to printable ASCII and parameter values are
 * escaped. The second is raw lines: a UTC timestamp, location, level name and text. Level names,
 * parsing and syslog priorities share the table of seven names, indexed by the Level value.
 */
#include "ingest/log/format.h"

#include <cstring>

#include "core/ascii.h"

namespace ingest::log {

namespace {

// Index i is the name of Level value i; LevelValid keeps lookups within 0..6.
constexpr std::string_view kLevelNames[] = {"OFF", "DEBUG", "INFO", "WARN", "ERROR", "CRITICAL", "FATAL"};

constexpr size_t kMaxHost = 255;
constexpr size_t kMaxApp = 48;
constexpr size_t kMaxMsgID = 32;

// The magnitude is taken by unsigned negation so that INT64_MIN works too. Zero padding counts
// digits only, with the sign in front: v=-5, width 2 gives "-05".
void AppendDigits(std::string& out, int64_t v, int width) {
  char buf[24];
  int n = 0;
  uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  do {
    buf[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  while (n < width) buf[n++] = '0';
  if (v < 0) out.push_back('-');
  while (n > 0) out.push_back(buf[--n]);
}

bool PrintUSASCII(unsigned char c) noexcept { return c >= '!' && c <= '~'; }

// Appends `s` with every character outside "!".."~" (and, for a PARAM-NAME,
// the characters `extra` names) replaced by "_"; "-" when `s` is empty.
void AppendHeaderField(std::string& out, std::string_view s, bool param_name) {
  // An empty header field becomes "-", the syslog NILVALUE; an empty parameter name adds nothing.
  if (s.empty()) {
    if (!param_name) out.push_back('-');
    return;
  }
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      // Parameter names also lose "=", "/", "]" and the double quote, the characters that would
      // end or break the name in a structured-data element.
      bool bad = !PrintUSASCII(c) || (param_name && (c == '=' || c == '/' || c == ']' || c == '"'));
      out.push_back(bad ? '_' : static_cast<char>(c));
      ++i;
      continue;
    }
    // One "_" per non-ASCII character (or per byte that does not decode).
    core::DecodedRune r = core::DecodeRune(s.substr(i));
    out.push_back('_');
    i += r.size == 0 ? 1 : r.size;
  }
}

// Appends a PARAM-VALUE: runs of invalid UTF-8 become one "_", and "\\",
// "\"" and "]" get a backslash.
void AppendParamValue(std::string& out, std::string_view v) {
  size_t i = 0;
  bool in_bad = false;
  while (i < v.size()) {
    unsigned char c = static_cast<unsigned char>(v[i]);
    if (c < 0x80) {
      in_bad = false;
      if (c == '\\' || c == '"' || c == ']') out.push_back('\\');
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    core::DecodedRune r = core::DecodeRune(v.substr(i));
    // Only an undecodable byte (RuneError of size 1) counts as bad. A properly encoded U+FFFD is 3
    // bytes long and is copied. Each run of bad bytes gives a single "_": "\xff\xfe" becomes "_".
    if (r.rune == core::kRuneError && r.size == 1) {
      if (!in_bad) out.push_back('_');
      in_bad = true;
      ++i;
      continue;
    }
    in_bad = false;
    out.append(v.substr(i, r.size));
    i += r.size;
  }
}

void AppendElement(std::string& out, std::span<const KVPair> pairs) {
  for (const KVPair& p : pairs) {
    out.push_back(' ');
    AppendHeaderField(out, p.Name, true);
    out.append("=\"");
    AppendParamValue(out, p.Value);
    out.push_back('"');
  }
}

void AppendRawPairs(std::string& out, bool first, std::span<const KVPair> pairs) {
  for (const KVPair& p : pairs) {
    // first suppresses the leading space, so pairs with no message before them start without one.
    // Values are quoted by core::AppendQuote.
    if (!first) out.push_back(' ');
    first = false;
    out.append(p.Name);
    out.push_back('=');
    core::AppendQuote(out, p.Value);
  }
}

bool IsTrimmed(char c) noexcept { return c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string_view LevelString(Level l) noexcept {
  return LevelValid(l) ? kLevelNames[static_cast<int>(l)] : std::string_view("UNKNOWN");
}

bool LevelValid(Level l) noexcept { return static_cast<int>(l) >= 0 && static_cast<int>(l) <= 6; }

core::Result<Level> LevelFromString(std::string_view s) {
  // Names longer than 8 characters cannot match, since "CRITICAL" is the longest at 8. The check
  // also keeps the copy within up.
  if (s.size() <= 8) {
    char up[8];
    for (size_t i = 0; i < s.size(); ++i) {
      up[i] = core::ToUpperASCII(s[i]);
    }
    std::string_view u(up, s.size());
    for (int i = 0; i <= 6; ++i) {
      if (u == kLevelNames[i]) return {static_cast<Level>(i), {}};
    }
  }
  return {Level::OFF, ErrInvalidLevel};
}

// Each value is 8 (the user facility) plus the syslog severity, e.g. INFO = 8 + 6 = 14. OFF gives
// 0, and invalid levels give DEBUG's 15.
int Priority(Level l) noexcept {
  switch (static_cast<int>(l)) {
    case 0:
      return 0;
    case 1:
      return 15;
    case 2:
      return 14;
    case 3:
      return 12;
    case 4:
      return 11;
    case 5:
      return 10;
    case 6:
      return 8;
    default:
      return 15;
  }
}

// With max 10, "src/a/verylongname.cpp" first loses its directories ("verylongname.cpp", 16
// bytes), then keeps its last 10 bytes: "ngname.cpp".
std::string_view TrimPathLength(std::string_view loc, size_t max) noexcept {
  if (loc.size() <= max) return loc;
  if (size_t slash = loc.rfind('/'); slash != std::string_view::npos) loc = loc.substr(slash + 1);
  if (loc.size() > max) loc = loc.substr(loc.size() - max);
  return loc;
}

void AppendRFCTimestamp(std::string& out, const core::Time& t) {
  core::Civil c = t.ToCivil();
  // Years outside 0..9999 are printed unpadded, negative ones with "-".
  if (c.year >= 0 && c.year <= 9999) {
    AppendDigits(out, c.year, 4);
  } else {
    AppendDigits(out, c.year, 1);
  }
  out.push_back('-');
  AppendDigits(out, c.month, 2);
  out.push_back('-');
  AppendDigits(out, c.day, 2);
  out.push_back('T');
  AppendDigits(out, c.hour, 2);
  out.push_back(':');
  AppendDigits(out, c.minute, 2);
  out.push_back(':');
  AppendDigits(out, c.second, 2);
  // Precision is cut, not rounded, to microseconds, and trailing zeros are dropped: 120000 µs
  // prints ".12". Since us is not zero, the loop below always stops at a nonzero digit.
  int32_t us = c.nsec / 1000;
  if (us != 0) {
    char frac[6];
    for (int i = 5; i >= 0; --i) {
      frac[i] = static_cast<char>('0' + us % 10);
      us /= 10;
    }
    int n = 6;
    while (frac[n - 1] == '0') --n;
    out.push_back('.');
    out.append(frac, static_cast<size_t>(n));
  }
  // An offset of -19800 s is -330 minutes and prints "-05:30". Leftover seconds of an offset are
  // dropped.
  int off = c.offset / 60;  // whole minutes, as the zone field prints them
  if (off == 0) {
    out.push_back('Z');
    return;
  }
  out.push_back(off < 0 ? '-' : '+');
  if (off < 0) off = -off;
  AppendDigits(out, off / 60, 2);
  out.push_back(':');
  AppendDigits(out, off % 60, 2);
}

void AppendRFCLine(std::string& out, const core::Time& t, int priority, std::string_view host, std::string_view app,
                   std::string_view loc, std::string_view msg, std::span<const KVPair> fixed,
                   std::span<const KVPair> pairs) {
  const size_t start = out.size();
  out.push_back('<');
  AppendDigits(out, priority, 1);
  out.append(">1 ");
  AppendRFCTimestamp(out, t);
  out.push_back(' ');
  // The host is cut to 255 bytes before filtering, so a character split at the cut ends up as "_".
  AppendHeaderField(out, host.substr(0, kMaxHost), false);
  out.push_back(' ');
  AppendHeaderField(out, app.substr(0, kMaxApp), false);
  // "-" stands for PROCID; the trimmed location follows as MSGID.
  out.append(" - ");
  AppendHeaderField(out, TrimPathLength(loc, kMaxMsgID), false);
  out.push_back(' ');
  // Without any pairs, the structured-data field is the NILVALUE.
  if (fixed.empty() && pairs.empty()) {
    out.push_back('-');
  } else {
    out.append("[qz@1");
    AppendElement(out, fixed);
    AppendElement(out, pairs);
    out.push_back(']');
  }
  if (!msg.empty()) {
    out.push_back(' ');
    out.append(msg);
  }
  // The line starts with "<", so only its end can carry line ends or tabs.
  size_t end = out.size();
  while (end > start && IsTrimmed(out[end - 1])) --end;
  out.resize(end);
}

std::string GenRFCMessage(const core::Time& t, int priority, std::string_view host, std::string_view app,
                          std::string_view loc, std::string_view msg, std::span<const KVPair> pairs) {
  std::string out;
  // Lines built here carry no fixed pairs.
  AppendRFCLine(out, t, priority, host, app, loc, msg, {}, pairs);
  return out;
}

void AppendRawMessage(std::string& out, std::string_view msg, std::span<const KVPair> fixed,
                      std::span<const KVPair> pairs) {
  out.append(msg);
  AppendRawPairs(out, msg.empty(), fixed);
  // Pairs start without a space only when neither a message nor fixed pairs precede them.
  AppendRawPairs(out, msg.empty() && fixed.empty(), pairs);
}

void AppendRawLine(std::string& out, const core::Time& t, std::string_view loc, Level l, std::string_view raw) {
  core::Time u = t.UTC();
  // The sub-second part is dropped and the zone is UTC, so the timestamp has no fraction and ends
  // in "Z".
  u = core::Time::Unix(u.Unix(), 0, core::Location::UTC());
  AppendRFCTimestamp(out, u);
  out.push_back(' ');
  out.append(loc);
  out.push_back(' ');
  out.append(LevelString(l));
  out.push_back(' ');
  out.append(raw);
}

}  // namespace ingest::log
