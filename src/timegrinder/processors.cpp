// The timestamp window, the year fix and the 31 built-in processors.
#include "timegrinder/timegrinder.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "core/gofmt.h"
#include "timegrinder/timegrinder_internal.h"

namespace timegrinder {

// A disabled window accepts everything. Otherwise each nonzero delta bounds one side around
// CurrentTime, and a zero delta leaves that side open. With MaxPastDelta of 24 hours, a time 25
// hours before now fails and one 23 hours before passes.
bool TimestampWindow::Valid(const core::Time& t) const {
  if (!Enabled()) return true;
  const core::Time now = CurrentTime();
  if (MaxPastDelta != 0 && t.Before(now.Add(-MaxPastDelta))) return false;
  if (MaxFutureDelta != 0 && t.After(now.Add(MaxFutureDelta))) return false;
  return true;
}

// An out-of-window time is replaced by the window's current time; with the window disabled the
// input comes back unchanged.
core::Time TimestampWindow::Override(const core::Time& t) const {
  if (Enabled() && !Valid(t)) return CurrentTime();
  return t;
}

namespace internal {

namespace {

// Built-in expressions are fixed; one that does not compile is a defect of
// this file, caught by the first test that builds a finder.
std::unique_ptr<Regexp> MustCompile(std::string_view pattern) {
  // On a bad pattern, the expression and the compile error go to stderr and the process aborts, so
  // a constructed built-in always holds a compiled expression.
  auto re = CompileRegexp(pattern);
  if (!re) {
    std::fprintf(stderr, "timegrinder: built-in expression %.*s: %s\n", static_cast<int>(pattern.size()),
                 pattern.data(), re.error().Message().c_str());
    std::abort();
  }
  return std::move(*re);
}

}  // namespace

namespace {

// now.Year() without the zone lookup when the answer cannot depend on it:
// away from New Year in UTC by more than five days, every zone (offsets stay
// far below five days) is in the same year as UTC.
int64_t YearOf(const core::Time& now) {
  // The civil date is taken in UTC. From January 6 to December 25 that year is returned directly;
  // only the days around New Year fall back to now.Year(), which uses now's own zone.
  const core::Civil u = now.UTC().ToCivil();
  if ((u.month > 1 && u.month < 12) || (u.month == 1 && u.day > 5) || (u.month == 12 && u.day < 26)) return u.year;
  return now.Year();
}

}  // namespace

core::Time tweakYear(const core::Time& t, const TimestampWindow& w) {
  // Only times whose year is zero are changed; a time that already has a year passes through.
  if (!YearIsZero(t)) return t;
  const core::Time now = w.CurrentTime();
  const int64_t y = YearOf(now);
  // Adding y years to a year-zero time keeps its month, day and clock and puts it in year y.
  const core::Time r = t.AddDate(static_cast<int>(y), 0, 0);
  // A result more than 25 hours after now is taken as last year's. At 00:30 on January 1, a text
  // of "Dec 31 23:59:00" would land almost a year ahead, so it becomes December 31 of the previous
  // year.
  if (r.Sub(now) > 25 * core::Hour) return t.AddDate(static_cast<int>(y - 1), 0, 0);
  return r;
}

namespace {

// A hit is acceptable when it is not the zero instant and lies in the window,
// as parsed or, for a time without a year, once the year is fixed.
bool Acceptable(const core::Time& t, const TimestampWindow& w) {
  // The zero instant never counts as a hit.
  if (t.IsZero()) return false;
  if (w.Valid(t)) return true;
  // A year-zero time usually fails an enabled window, hence the second check on the year-fixed
  // time.
  return YearIsZero(t) && w.Valid(tweakYear(t, w));
}

}  // namespace

std::expected<core::Time, core::Error> ParseCandidate(std::string_view layout, std::string_view text,
                                                      const core::Location* loc) {
  // The plain parse wins when it succeeds; the trimming below only runs after a failure.
  auto t = core::ParseInLocation(layout, text, loc);
  if (t) return t;
  constexpr size_t kMaxFractionDigits = 9;
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string cut;
  bool changed = false;
  // Copies text into cut, dropping each fraction digit past the ninth.
  for (size_t i = 0; i < text.size();) {
    const char c = text[i++];
    // For a separator, i already points past it, so text[i - 2] is the byte before it and must be
    // a digit for a fraction to start; "a.1234567890" is copied whole.
    cut.push_back(c);
    // A fraction follows a digit of the seconds.
    if ((c != '.' && c != ',') || i < 2 || !isDigit(text[i - 2])) continue;
    size_t n = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++n) {
      if (n < kMaxFractionDigits) cut.push_back(text[i]);
    }
    // Example: "10:00:00.1234567890123" is cut to "10:00:00.123456789" and changed becomes true.
    changed = changed || n > kMaxFractionDigits;
  }
  // Nothing was trimmed, so a retry could not differ; the first parse error is returned.
  if (!changed) return t;
  return core::ParseInLocation(layout, cut, loc);
}

Extraction SearchLayout(const Regexp& rx, const Regexp* exclusion, std::string_view layout, size_t min,
                        std::string_view data, const core::Location* loc, const TimestampWindow& w) {
  // Inputs shorter than min are rejected before any regular-expression work.
  if (data.size() < min) return {};
  size_t base = 0;
  // Each round searches the rest of data from base; the returned offset counts from the start of
  // data.
  while (base < data.size()) {
    const std::string_view rest = data.substr(base);
    re2::StringPiece m;
    if (!Search(rx, rest, &m, 1)) return {};
    const size_t start = base + static_cast<size_t>(m.data() - rest.data());
    size_t end = start + m.size();
    // The exclusion is tried on the text right after the match. When it finds something there, the
    // whole search gives no hit rather than trying later matches; ApacheNoTz uses this to refuse a
    // match followed by " -0700".
    if (exclusion != nullptr && end < data.size() && Search(*exclusion, data.substr(end), nullptr, 0)) return {};
    auto t = ParseCandidate(layout, data.substr(start, end - start), loc);
    // A candidate the layout cannot parse ends the search as well.
    if (!t) return {};
    if (Acceptable(*t, w)) {
      // The returned time is year-fixed even when the raw parse alone was acceptable.
      return Extraction{tweakYear(*t, w), true, static_cast<int64_t>(start)};
    }
    // Without this step an empty match would be found again at the same base forever.
    if (end == start) ++end;  // an empty match must not hold the search in place
    base = end;
  }
  return {};
}

// Reports the first match's span, with the same exclusion rule, without parsing or checking the
// window.
MatchSpan MatchLayout(const Regexp& rx, const Regexp* exclusion, std::string_view data) {
  re2::StringPiece m;
  if (!Search(rx, data, &m, 1)) return {};
  const size_t start = static_cast<size_t>(m.data() - data.data());
  const size_t end = start + m.size();
  if (exclusion != nullptr && end < data.size() && Search(*exclusion, data.substr(end), nullptr, 0)) return {};
  return MatchSpan{static_cast<int64_t>(start), static_cast<int64_t>(end), true};
}

}  // namespace internal

namespace {

using internal::MustCompile;
using internal::Regexp;

// Seconds from 1601-01-01 00:00:00 UTC (the LDAP epoch) to the Unix epoch.
constexpr int64_t kLDAPEpochOffset = 11644473600;

// a * b + c with two's-complement wrapping, as Go's integer arithmetic, for
// instants whose count does not fit 64 bits.
int64_t WrapMulAdd(int64_t a, int64_t b, int64_t c) {
  // Multiplying in uint64_t wraps modulo 2^64 instead of overflowing signed arithmetic, and
  // converting back to int64_t gives the two's-complement value.
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b) + static_cast<uint64_t>(c));
}

// A layout processor: a search expression, an optional exclusion expression
// tested right after each match, and a date layout.
class processor : public Processor {
 public:
  // An empty exclusion means no exclusion check: trxpEx_ stays null and SearchLayout and
  // MatchLayout receive nullptr.
  processor(std::string name, std::string rxstr, std::string_view exclusion, std::string format, size_t min)
      : rxp_(MustCompile(rxstr)),
        trxpEx_(exclusion.empty() ? nullptr : MustCompile(exclusion)),
        rxstr_(std::move(rxstr)),
        format_(std::move(format)),
        name_(std::move(name)),
        min_(min) {}

  // The window set by the latest SetWindow is the one SearchLayout tests against.
  Extraction Extract(std::string_view data, const core::Location* loc) const override {
    return internal::SearchLayout(*rxp_, trxpEx_.get(), format_, min_, data, loc, window_);
  }
  std::string_view ExtractionRegex() const override { return rxstr_; }
  std::string_view Regex() const { return rxstr_; }
  std::string_view Format() const override { return format_; }
  MatchSpan Match(std::string_view data) const override {
    // Inputs shorter than min_ never match, mirroring Extract.
    if (data.size() < min_) return {};
    return internal::MatchLayout(*rxp_, trxpEx_.get(), data);
  }
  std::string_view Name() const override { return name_; }
  void SetWindow(const TimestampWindow& w) override { window_ = w; }
  std::string ToString(const core::Time& t) const override { return t.Format(format_); }

 protected:
  std::unique_ptr<Regexp> rxp_;
  // Null when the processor has no exclusion expression.
  std::unique_ptr<Regexp> trxpEx_;
  std::string rxstr_;
  std::string format_;
  std::string name_;
  // Shortest input length worth searching; shorter data is turned away before any regular
  // expression runs.
  size_t min_;
  TimestampWindow window_;
};

// Syslog lines carry no year: the year-fixed result must itself lie in the
// window.
class syslogProcessor final : public processor {
 public:
  using processor::processor;
  // Acceptable can pass a raw year-zero time, yet the year-fixed time SearchLayout returns may
  // still fall outside the window. With only MaxFutureDelta of one hour, a clock 20 hours ahead
  // passes raw and fails here. Such a failure drops the hit instead of searching further.
  Extraction Extract(std::string_view data, const core::Location* loc) const override {
    Extraction r = processor::Extract(data, loc);
    if (r.ok && !window_.Valid(r.time)) return {};
    return r;
  }
};

// Day/month/year with a comma before the fraction.
class ukProc final : public Processor {
 public:
  ukProc()
      : rx_(MustCompile(R"(\d\d/\d\d/\d\d\d\d\s\d\d\:\d\d\:\d\d,\d{1,5})")),
        rxstr_(R"(\d\d/\d\d/\d\d\d\d\s\d\d\:\d\d\:\d\d,\d{1,5})"),
        format_("02/01/2006 15:04:05,99999"),
        name_("UK"),
        min_(20) {}

  // Unlike SearchLayout, this has no exclusion and no zero-instant test, and the year-fixed time
  // is what is checked against the window.
  Extraction Extract(std::string_view data, const core::Location* loc) const override {
    if (data.size() < min_) return {};
    size_t base = 0;
    while (base < data.size()) {
      const std::string_view rest = data.substr(base);
      re2::StringPiece m;
      if (!internal::Search(*rx_, rest, &m, 1)) return {};
      const size_t start = base + static_cast<size_t>(m.data() - rest.data());
      const size_t end = start + m.size();
      const std::string_view text = data.substr(start, end - start);
      std::expected<core::Time, core::Error> t = std::unexpected(core::Error());
      // The text is first parsed with its comma turned into a period. If that fails or there is no
      // comma, the text is parsed as it stands.
      if (const size_t comma = text.find(','); comma != std::string_view::npos) {
        // The expression bounds a match to 25 bytes.
        char buf[64];
        // Always true for matches of this expression, so the buffer path is taken whenever a comma
        // is present.
        if (text.size() <= sizeof buf) {
          text.copy(buf, text.size());
          buf[comma] = '.';
          t = core::ParseInLocation(format_, std::string_view(buf, text.size()), loc);
        }
      }
      if (!t) t = core::ParseInLocation(format_, text, loc);
      // A candidate that parses neither way ends the search.
      if (!t) return {};
      const core::Time fixed = internal::tweakYear(*t, window_);
      if (window_.Valid(fixed)) return Extraction{fixed, true, static_cast<int64_t>(start)};
      // Matches are never empty, so base always moves forward.
      base = end;
    }
    return {};
  }
  std::string_view ExtractionRegex() const override { return rxstr_; }
  std::string_view Format() const override { return format_; }
  MatchSpan Match(std::string_view data) const override {
    if (data.size() < min_) return {};
    return internal::MatchLayout(*rx_, nullptr, data);
  }
  std::string_view Name() const override { return name_; }
  void SetWindow(const TimestampWindow& w) override { window_ = w; }
  // Milliseconds always with three digits, so that the text reads back as
  // the same time (",5" would read back as 500 ms).
  std::string ToString(const core::Time& t) const override {
    std::string out;
    out.reserve(24);
    t.AppendFormat(out, "02/01/2006 15:04:05");
    char buf[8];
    // Sub-millisecond nanoseconds are truncated: 5,999,999 ns prints ",005".
    std::snprintf(buf, sizeof buf, ",%03d", static_cast<int>(t.Nanosecond() / 1000000));
    out += buf;
    return out;
  }

 private:
  std::unique_ptr<Regexp> rx_;
  std::string rxstr_;
  std::string format_;
  std::string name_;
  size_t min_;
  TimestampWindow window_;
};

// The numeric formats: a number at the start of the text (after optional
// white space), captured in group 1 and followed by a non-digit or the end.
class numericProcessor : public Processor {
 public:
  // With matchChecksMin false, Match skips the length test that Extract always applies; only
  // unixProcessor passes false.
  numericProcessor(std::string name, std::string_view re, std::string display, size_t min, bool matchChecksMin)
      : re_(MustCompile(re)),
        rxstr_(std::move(display)),
        name_(std::move(name)),
        min_(min),
        matchChecksMin_(matchChecksMin) {}

  // The expressions are anchored with \A, so only a number at the very start, after optional white
  // space, is considered.
  Extraction Extract(std::string_view data, const core::Location* loc) const override {
    if (data.size() < min_) return {};
    re2::StringPiece sub[2];
    if (!internal::Search(*re_, data, sub, 2)) return {};
    const std::string_view digits(sub[1].data(), sub[1].size());
    core::Time t;
    if (!Convert(digits, loc, t)) return {};
    if (!window_.Valid(t)) return {};
    // The offset is that of the digits, not of the leading white space: "  1700000000" gives
    // offset 2. No year fix is applied; the converted time only has to pass the window.
    return Extraction{t, true, static_cast<int64_t>(digits.data() - data.data())};
  }
  std::string_view ExtractionRegex() const override { return rxstr_; }
  std::string_view Format() const override { return {}; }
  MatchSpan Match(std::string_view data) const override {
    if (matchChecksMin_ && data.size() < min_) return {};
    re2::StringPiece sub[2];
    if (!internal::Search(*re_, data, sub, 2)) return {};
    // The span covers only the captured digits.
    const int64_t start = sub[1].data() - data.data();
    return MatchSpan{start, start + static_cast<int64_t>(sub[1].size()), true};
  }
  std::string_view Name() const override { return name_; }
  void SetWindow(const TimestampWindow& w) override { window_ = w; }

 protected:
  // The time of the captured digits in `loc`; false when they do not convert.
  virtual bool Convert(std::string_view digits, const core::Location* loc, core::Time& out) const = 0;

  static bool ParseInt(std::string_view s, int64_t& v) {
    // Both a stray byte and a value beyond int64_t fail, since from_chars reports out-of-range and
    // the whole string must be consumed.
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
  }

 private:
  std::unique_ptr<Regexp> re_;
  std::string rxstr_;
  std::string name_;
  size_t min_;
  bool matchChecksMin_;
  TimestampWindow window_;
};

// Decimal Unix seconds with a fraction.
class unixProcessor final : public numericProcessor {
 public:
  unixProcessor()
      : numericProcessor("UnixMilli", R"(\A\s*(\d{9,10}\.\d+)(?:\D|$))", R"(\s*(\d{9,10}\.\d+)\s)", 10, false) {}
  // The seconds, a period and all nine digits of the nanoseconds, so that the
  // text reads back as the same time (".5" for 5 ns would read as 500 ms).
  std::string ToString(const core::Time& t) const override {
    // For times before the epoch, Unix() is the floor of the seconds with non-negative nanoseconds
    // added, so the magnitude has to be rebuilt for printing.
    const int64_t sec = t.Unix();
    int64_t nsec = t.Nanosecond();
    const char* sign = "";
    uint64_t mag = static_cast<uint64_t>(sec);
    if (sec < 0) {
      // -1.5 s is Unix -2 plus 500000000 ns: print the magnitude "1.500000000".
      sign = "-";
      if (nsec > 0) {
        mag = static_cast<uint64_t>(-(sec + 1));
        nsec = 1000000000 - nsec;
      } else {
        // With no nanoseconds, sec -2 prints "-2.000000000". Negating in unsigned arithmetic keeps
        // even the most negative value printable.
        mag = 0 - static_cast<uint64_t>(sec);
      }
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%llu.%09lld", sign, static_cast<unsigned long long>(mag),
                  static_cast<long long>(nsec));
    return buf;
  }

 protected:
  bool Convert(std::string_view digits, const core::Location* loc, core::Time& out) const override {
    double f = 0;
    // The whole capture must read as a double: "1700000000.25" gives 1700000000 seconds and a
    // fraction of 0.25, hence 250000000 ns.
    const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), f);
    if (ec != std::errc() || p != digits.data() + digits.size()) return false;
    const auto sec = static_cast<int64_t>(f);  // at most 10 integer digits: in range
    const double frac = f - static_cast<double>(sec);
    // The nanoseconds are truncated toward zero when converted below.
    const double ns = frac * 1e9;
    out = core::Time::Unix(sec, static_cast<int64_t>(ns), loc);
    return true;
  }
};

class unixSecondsProcessor final : public numericProcessor {
 public:
  // Takes 9 or 10 digits followed by a non-digit or the end: "1700000000 x" gives Unix(1700000000,
  // 0).
  unixSecondsProcessor() : numericProcessor("UnixSeconds", R"(\A\s*(\d{9,10})(?:\D|$))", R"(\d{9,10})", 9, true) {}
  std::string ToString(const core::Time& t) const override { return std::to_string(t.Unix()); }

 protected:
  bool Convert(std::string_view digits, const core::Location* loc, core::Time& out) const override {
    int64_t v = 0;
    if (!ParseInt(digits, v)) return false;
    out = core::Time::Unix(v, 0, loc);
    return true;
  }
};

// Milliseconds are split into seconds and nanoseconds, so every 13-digit
// count converts (a count of nanoseconds would overflow past 2262).
class unixMsProcessor final : public numericProcessor {
 public:
  unixMsProcessor() : numericProcessor("UnixMs", R"(\A\s*(\d{12,13})(?:\D|$))", R"(\d{12,13})", 12, true) {}
  std::string ToString(const core::Time& t) const override {
    // The inverse of Convert: seconds times 1000 plus whole milliseconds.
    return std::to_string(WrapMulAdd(t.Unix(), 1000, t.Nanosecond() / 1000000));
  }

 protected:
  bool Convert(std::string_view digits, const core::Location* loc, core::Time& out) const override {
    int64_t v = 0;
    if (!ParseInt(digits, v)) return false;
    // 1700000000123 becomes 1700000000 seconds and 123000000 nanoseconds.
    out = core::Time::Unix(v / 1000, (v % 1000) * 1000000, loc);
    return true;
  }
};

class unixNanoProcessor final : public numericProcessor {
 public:
  unixNanoProcessor() : numericProcessor("UnixNano", R"(\A\s*(\d{18,19})(?:\D|$))", R"(\d{18,19})", 18, true) {}
  std::string ToString(const core::Time& t) const override { return std::to_string(t.UnixNano()); }

 protected:
  bool Convert(std::string_view digits, const core::Location* loc, core::Time& out) const override {
    int64_t v = 0;
    if (!ParseInt(digits, v)) return false;  // beyond 64 bits: a miss
    out = core::Time::Unix(0, v, loc);
    return true;
  }
};

// 100-nanosecond intervals since 1601-01-01 00:00:00 UTC; the part below a
// second is dropped.
class ldapProcessor final : public numericProcessor {
 public:
  ldapProcessor() : numericProcessor("LDAP", R"(\A\s*(\d{18})(?:\D|$))", R"(\d{18})", 18, true) {}
  std::string ToString(const core::Time& t) const override {
    // Whole seconds only, so the printed count always ends in seven zeros.
    return std::to_string(WrapMulAdd(t.Unix() + kLDAPEpochOffset, 10000000, 0));
  }

 protected:
  bool Convert(std::string_view digits, const core::Location* loc, core::Time& out) const override {
    int64_t v = 0;
    if (!ParseInt(digits, v)) return false;
    // 133000000000000000 becomes 13300000000 seconds since the LDAP epoch, minus the offset: Unix
    // 1655526400.
    out = core::Time::Unix(v / 10000000 - kLDAPEpochOffset, 0, loc);
    return true;
  }
};

// A plain layout processor with no subclass behaviour; the exclusion defaults to none.
std::shared_ptr<Processor> Layout(std::string name, std::string rx, std::string format, size_t min,
                                  std::string_view exclusion = {}) {
  return std::make_shared<processor>(std::move(name), std::move(rx), exclusion, std::move(format), min);
}

// A lookup name with its factory; each entry's name equals the Name() its processor reports.
struct Builtin {
  std::string_view name;
  std::shared_ptr<Processor> (*make)();
};

// The built-in formats in the order of every finder's list.
constexpr Builtin kBuiltins[] = {
    {"AnsiC", NewAnsiCProcessor},
    {"Unix", NewUnixProcessor},
    {"Ruby", NewRubyProcessor},
    {"RFC822", NewRFC822Processor},
    {"RFC822Z", NewRFC822ZProcessor},
    {"RFC850", NewRFC850Processor},
    {"RFC1123", NewRFC1123Processor},
    {"RFC1123Z", NewRFC1123ZProcessor},
    {"RFC3339", NewRFC3339Processor},
    {"RFC3339Nano", NewRFC3339NanoProcessor},
    {"Apache", NewApacheProcessor},
    {"ApacheNoTz", NewApacheNoTZProcessor},
    {"Syslog", NewSyslogProcessor},
    {"SyslogFile", NewSyslogFileProcessor},
    {"SyslogFileTZ", NewSyslogFileProcessorTZ2},
    {"DPKG", NewDPKGProcessor},
    {"NGINX", NewNGINXProcessor},
    {"UnixMilli", NewUnixMilliTimeProcessor},
    {"ZonelessRFC3339", NewZonelessRFC3339},
    {"SyslogVariant", NewSyslogVariant},
    {"UnpaddedDateTime", NewUnpaddedDateTime},
    {"UnpaddedMilliDateTime", NewUnpaddedMilliDateTime},
    {"UK", NewUK},
    {"Ostrelix", NewOstrelix},
    {"Bind", NewBind},
    {"LDAP", NewLDAPProcessor},
    {"UnixSeconds", NewUnixSecondsProcessor},
    {"UnixMs", NewUnixMsTimeProcessor},
    {"UnixNano", NewUnixNanoTimeProcessor},
    {"DirectAdmin", NewDirectAdmin},
    {"OstrelixTimePicker", NewOstrelixTimePicker},
};

}  // namespace

std::shared_ptr<Processor> NewAnsiCProcessor() {
  // Month names are matched by a capital and a run of letters; the layout's "_2" accepts a
  // space-padded day.
  return Layout("AnsiC", R"([JFMASOND][anebriyunlgpctov]+\s+\d{1,2}\s+\d\d:\d\d:\d\d\s+\d{4})", "Jan _2 15:04:05 2006",
                20);
}
std::shared_ptr<Processor> NewUnixProcessor() {
  return Layout("Unix", R"([JFMASOND][anebriyunlgpctov]+\s+\d{1,2}\s+\d\d:\d\d:\d\d\s+[A-Z]{3}\s+\d{4})",
                "Jan _2 15:04:05 MST 2006", 22);
}
std::shared_ptr<Processor> NewRubyProcessor() {
  return Layout("Ruby", R"([JFMASOND][anebriyunlgpctov]+\s+\d{1,2}\s+\d\d:\d\d:\d\d\s+[\-|\+]\d{4}\s+\d{4})",
                "Jan _2 15:04:05 -0700 2006", 17);
}
std::shared_ptr<Processor> NewRFC822Processor() {
  return Layout("RFC822", R"(\d{2}\s[JFMASOND][anebriyunlgpctov]+\s+\d{2}\s\d\d:\d\d\s[A-Z]{3})", "02 Jan 06 15:04 MST",
                17);
}
std::shared_ptr<Processor> NewRFC822ZProcessor() {
  return Layout("RFC822Z", R"(\d{2}\s[JFMASOND][anebriyunlgpctov]+\s+\d{2}\s\d\d:\d\d\s[\-|\+]\d{4})",
                "02 Jan 06 15:04 -0700", 16);
}
std::shared_ptr<Processor> NewRFC850Processor() {
  return Layout("RFC850", R"(\d{2}\-[JFMASOND][anebriyunlgpctov]+\-\d{2}\s\d\d:\d\d:\d\d\s[A-Z]{3})",
                "02-Jan-06 15:04:05 MST", 21);
}
std::shared_ptr<Processor> NewRFC1123Processor() {
  return Layout("RFC1123", R"(\d{2} [JFMASOND][anebriyunlgpctov]+ \d{4}\s\d\d:\d\d:\d\d\s[A-Z]{3})",
                "02 Jan 2006 15:04:05 MST", 22);
}
std::shared_ptr<Processor> NewRFC1123ZProcessor() {
  return Layout("RFC1123Z", R"(\d{2} [JFMASOND][anebriyunlgpctov]+ \d{4}\s\d\d:\d\d:\d\d\s[\-|\+]\d{4})",
                "02 Jan 2006 15:04:05 -0700", 20);
}
std::shared_ptr<Processor> NewRFC3339Processor() {
  return Layout("RFC3339", R"(\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d\d[Z\-+])", "2006-01-02T15:04:05Z07:00", 20);
}
std::shared_ptr<Processor> NewRFC3339NanoProcessor() {
  return Layout("RFC3339Nano", R"(\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d\d.\d+[Z\-+])", "2006-01-02T15:04:05.999999999Z07:00",
                22);
}
std::shared_ptr<Processor> NewApacheProcessor() {
  return Layout("Apache", R"(\d{1,2}/[JFMASOND][anebriyunlgpctov]+/\d{4}:\d\d:\d\d:\d\d\s[\-|\+]\d{4})",
                "_2/Jan/2006:15:04:05 -0700", 20);
}
std::shared_ptr<Processor> NewApacheNoTZProcessor() {
  // The exclusion refuses a match followed by an optional space and a numeric zone such as "
  // -0700".
  return Layout("ApacheNoTz", R"(\d{1,2}/[JFMASOND][anebriyunlgpctov]+/\d{4}:\d\d:\d\d:\d\d)", "_2/Jan/2006:15:04:05",
                15, R"(^\s?[-+]{1}\d{4})");
}
std::shared_ptr<Processor> NewSyslogProcessor() {
  // The one built-in with syslogProcessor's extra window check on the year-fixed time.
  return std::make_shared<syslogProcessor>("Syslog", R"([JFMASOND][anebriyunlgpctov]+\s+\d+\s+\d\d:\d\d:\d\d)",
                                           std::string_view{}, "Jan _2 15:04:05", 15);
}
std::shared_ptr<Processor> NewSyslogFileProcessor() {
  return Layout("SyslogFile", R"(\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d+\.?\d*[-+]\d\d:\d\d)",
                "2006-01-02T15:04:05.999999999-07:00", 22);
}
std::shared_ptr<Processor> NewSyslogFileProcessorTZ2() {
  return Layout("SyslogFileTZ", R"(\d{4}-\d{2}-\d{2}T\d\d:\d\d:\d+\.?\d*[-+]\d\d\d\d)",
                "2006-01-02T15:04:05.999999999-0700", 19);
}
std::shared_ptr<Processor> NewDPKGProcessor() {
  return Layout("DPKG", R"(\d\d\d\d-\d\d-\d\d\s\d\d:\d\d:\d\d)", "2006-01-02 15:04:05", 19);
}
std::shared_ptr<Processor> NewNGINXProcessor() {
  return Layout("NGINX", R"(\d{4}\/\d{2}\/\d{2}\s+\d{2}:\d{2}:\d{2})", "2006/01/02 15:04:05", 19);
}
std::shared_ptr<Processor> NewUnixMilliTimeProcessor() { return std::make_shared<unixProcessor>(); }
std::shared_ptr<Processor> NewZonelessRFC3339() {
  // A match followed by Z, a sign, or a sign with hh:mm is refused, so only text without a zone is
  // taken.
  return Layout("ZonelessRFC3339", R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.*\d*)", "2006-01-02T15:04:05.999999999", 16,
                R"(^((Z)|([+\-]))(\d\d:\d\d)?)");
}
std::shared_ptr<Processor> NewSyslogVariant() {
  return Layout("SyslogVariant", R"([JFMASOND][anebriyunlgpctov]+\s+\d{2}\s+\d\d\d\d\s+\d\d:\d\d:\d\d)",
                "Jan 02 2006 15:04:05", 17);
}
std::shared_ptr<Processor> NewUnpaddedDateTime() {
  return Layout("UnpaddedDateTime", R"(\d\d\d\d-\d+-\d+\s+\d+:\d\d:\d\d)", "2006-1-2 15:04:05", 17);
}
std::shared_ptr<Processor> NewUnpaddedMilliDateTime() {
  return Layout("UnpaddedMilliDateTime", R"(\d\d\d\d-\d+-\d+\s+\d+:\d\d:\d\d\.\d{1,9})", "2006-1-2 15:04:05.999999999",
                19);
}
std::shared_ptr<Processor> NewUK() { return std::make_shared<ukProc>(); }
std::shared_ptr<Processor> NewOstrelix() {
  return Layout("Ostrelix", R"(\d{1,2}\-\d{1,2}\-\d{4}\s+\d{1,2}\:\d{2}\:\d{2}(\.\d{1,6})?)", "1-2-2006 15:04:05.99999",
                19);
}
std::shared_ptr<Processor> NewBind() {
  return Layout("Bind",
                R"(\d{2}\-(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Sept|Oct|Nov|Dec)\-\d{4} \d{2}:\d{2}:\d{2}(\.\d{1,3})?)",
                "02-Jan-2006 15:04:05.999", 20);
}
std::shared_ptr<Processor> NewLDAPProcessor() { return std::make_shared<ldapProcessor>(); }
std::shared_ptr<Processor> NewUnixSecondsProcessor() { return std::make_shared<unixSecondsProcessor>(); }
std::shared_ptr<Processor> NewUnixMsTimeProcessor() { return std::make_shared<unixMsProcessor>(); }
std::shared_ptr<Processor> NewUnixNanoTimeProcessor() { return std::make_shared<unixNanoProcessor>(); }
std::shared_ptr<Processor> NewDirectAdmin() {
  return Layout("DirectAdmin", R"(\d{4}:\d{2}:\d{2}-\d{2}:\d{2}:\d{2})", "2006:01:02-15:04:05", 17);
}
std::shared_ptr<Processor> NewOstrelixTimePicker() {
  // Month comes first, then day, with a 12-hour clock: "03/04/... 1:05:06 PM" is March 4 at
  // 13:05:06.
  return Layout("OstrelixTimePicker", R"(\d{2}/\d{2}/\d{4} \d{1,2}:\d{2}:\d{2} (AM|PM))", "01/02/2006 3:04:05 PM", 21);
}

// Matches the name exactly and case-sensitively. Each call builds a fresh processor, and an
// unknown name gives nullptr.
std::shared_ptr<Processor> NewBuiltinProcessor(std::string_view name) {
  for (const Builtin& b : kBuiltins) {
    if (b.name == name) return b.make();
  }
  return nullptr;
}

namespace internal {

std::vector<std::shared_ptr<Processor>> NewBuiltins() {
  std::vector<std::shared_ptr<Processor>> out;
  out.reserve(std::size(kBuiltins));
  // One new instance per entry, in table order, so the returned processors share no window state
  // with those of earlier calls.
  for (const Builtin& b : kBuiltins) out.push_back(b.make());
  return out;
}

}  // namespace internal

}  // namespace timegrinder
