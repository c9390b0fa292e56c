#include "ingest/entry/timestamp.h"

#include <nlohmann/json.hpp>

#include "core/io.h"
#include "core/json.h"

namespace ingest::entry {

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;

// Go's integer arithmetic wraps; C++'s signed overflow is undefined, so the
// raw-field arithmetic goes through unsigned values.
int64_t WrapAdd(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t WrapSub(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t WrapMul(int64_t a, int64_t b) noexcept {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// RFC 3339 of `ts` in the local zone for the JSON and text forms, which
// refuse what RFC 3339 cannot express: a year outside 0 to 9999 or an offset
// of a day or more.
std::expected<std::string, core::Error> StrictRFC3339(const Timestamp& ts, std::string_view who) {
  core::Time t = ts.StandardTime();
  // RFC 3339 offsets have no seconds; old local mean times do (New York's
  // was -4:56:02). Printing those would move the instant, so they are shown
  // in UTC instead, and the text still reads back as the same instant.
  if (t.ToCivil().offset % 60 != 0) t = t.UTC();
  std::string s = t.FormatRFC3339Nano();
  if (s.size() < 5 || s[4] != '-') {
    return std::unexpected(core::Error(std::string(who) + ": year outside of range [0,9999]"));
  }
  if (s.back() != 'Z') {
    // "+hh:mm" at the end; a wider hour shows as a digit where the sign goes.
    const char c = s[s.size() - 6];
    const int hh = (s[s.size() - 5] - '0') * 10 + (s[s.size() - 4] - '0');
    if ((c >= '0' && c <= '9') || hh >= 24) {
      return std::unexpected(core::Error(std::string(who) + ": timezone hour outside of range [0,23]"));
    }
  }
  return s;
}

std::string_view TrimJSONSpace(std::string_view s) noexcept {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

Timestamp Timestamp::Now() { return FromStandard(core::Time::Now()); }

Timestamp Timestamp::FromStandard(const core::Time& t) {
  if (t.IsZero()) return Timestamp{};
  return Timestamp{t.InternalSeconds(), t.Nanosecond()};
}

Timestamp Timestamp::UnixTime(int64_t sec, int64_t nsec) noexcept {
  return Timestamp{WrapAdd(sec, kUnixToInternal), nsec};
}

core::Time Timestamp::StandardTime() const {
  if (IsZero()) return core::Time{};
  return core::Time::FromInternal(Sec, Nsec, core::Location::Local());
}

std::string Timestamp::String() const {
  // The zero Timestamp is the zero time, year 1 in UTC, like any other.
  return core::Time::FromInternal(Sec, Nsec, core::Location::UTC()).FormatRFC3339Nano();
}

std::expected<std::string, core::Error> Timestamp::MarshalJSON() const {
  auto s = StrictRFC3339(*this, "Time.MarshalJSON");
  if (!s) return s;
  std::string out;
  out.reserve(s->size() + 2);
  out.push_back('"');
  out += *s;
  out.push_back('"');
  return out;
}

std::expected<std::string, core::Error> Timestamp::MarshalText() const {
  return StrictRFC3339(*this, "Time.MarshalText");
}

core::Error Timestamp::UnmarshalJSON(std::string_view json) {
  const std::string_view s = TrimJSONSpace(json);
  if (s == "null") {
    *this = Timestamp{};
    return {};
  }
  // The common case, a plain string without escapes, needs no JSON reader.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"' &&
      s.substr(1, s.size() - 2).find_first_of("\"\\") == std::string_view::npos) {
    return UnmarshalText(s.substr(1, s.size() - 2));
  }
  nlohmann::json doc;
  if (core::Error err = core::CheckJSONDepth(s)) return err;
  try {
    doc = nlohmann::json::parse(s);
  } catch (const nlohmann::json::exception& e) {
    return core::Error(e.what());
  }
  if (!doc.is_string()) return core::Error("Time.UnmarshalJSON: input is not a JSON string");
  return UnmarshalText(doc.get_ref<const std::string&>());
}

core::Error Timestamp::UnmarshalText(std::string_view text) {
  auto t = core::ParseRFC3339(text);
  if (!t) return t.error();
  *this = FromStandard(*t);
  return {};
}

void Timestamp::Encode(uint8_t* buf) const noexcept {
  core::PutU64(buf, static_cast<uint64_t>(Sec));
  core::PutU32(buf + 8, static_cast<uint32_t>(Nsec));
}

void Timestamp::Decode(const uint8_t* buf) noexcept {
  Sec = static_cast<int64_t>(core::GetU64(buf));
  Nsec = static_cast<int64_t>(core::GetU32(buf + 8));
}

core::Bytes Timestamp::MarshalBinary() const {
  core::Bytes b = core::Bytes::MakeUninit(TS_SIZE);
  Encode(b.mutable_data());
  return b;
}

core::Error Timestamp::UnmarshalBinary(std::span<const uint8_t> b) {
  if (b.size() < static_cast<size_t>(TS_SIZE)) return ErrTSDataSizeInvalid;
  Decode(b.data());
  return {};
}

int64_t Timestamp::Sub(const Timestamp& o) const noexcept {
  return WrapAdd(WrapMul(WrapSub(Sec, o.Sec), kNanosPerSecond), WrapSub(Nsec, o.Nsec));
}

Timestamp Timestamp::Add(int64_t d) const noexcept {
  Timestamp t = *this;
  t.Sec = WrapAdd(t.Sec, d / kNanosPerSecond);
  int64_t n = WrapAdd(t.Nsec, d % kNanosPerSecond);
  if (n >= kNanosPerSecond) {
    n -= kNanosPerSecond;
    t.Sec = WrapAdd(t.Sec, 1);
  } else if (n < 0) {
    n += kNanosPerSecond;
    t.Sec = WrapAdd(t.Sec, -1);
  }
  t.Nsec = n;
  return t;
}

}  // namespace ingest::entry
