// The finder: rotation from the last hit, the format override and the
// left-most seeding.
#include "timegrinder/timegrinder.h"

#include <utility>

#include "core/gofmt.h"
#include "timegrinder/timegrinder_internal.h"

namespace timegrinder {

namespace {

// Returned as the error by OverrideProcessor whenever override_ is empty.
const core::Error kErrNoOverride{"No override processor set"};

// The names ValidateFormatOverride accepts (OstrelixTimePicker is not among
// them).
constexpr std::string_view kOverrideNames[] = {
    "AnsiC",
    "Unix",
    "Ruby",
    "RFC822",
    "RFC822Z",
    "RFC850",
    "RFC1123",
    "RFC1123Z",
    "RFC3339",
    "RFC3339Nano",
    "Apache",
    "ApacheNoTz",
    "Syslog",
    "SyslogFile",
    "SyslogFileTZ",
    "DPKG",
    "NGINX",
    "UnixMilli",
    "ZonelessRFC3339",
    "SyslogVariant",
    "UnpaddedDateTime",
    "UnpaddedMilliDateTime",
    "UnixSeconds",
    "UnixMs",
    "UnixNano",
    "LDAP",
    "UK",
    "Ostrelix",
    "Bind",
    "DirectAdmin",
};

// The finder's rotation: offers each processor to `attempt` in turn, starting
// at the current one and wrapping around, and makes the first it accepts the
// current one. Returns that processor; when none is accepted, the rotation
// starts again at the first and the result is null.
template <class Attempt>
const Processor* InTurn(const std::vector<std::shared_ptr<Processor>>& procs, size_t& curr, Attempt&& attempt) {
  const size_t n = procs.size();
  // A starting index past the end restarts at 0. With no processors the loop never runs and the
  // result is null. Example: n = 3 and curr = 2 tries 2, 0, 1.
  size_t idx = curr < n ? curr : 0;
  for (size_t tried = 0; tried < n; ++tried) {
    // The attempt only ever sees a const processor, so a search cannot change a processor's
    // window.
    if (attempt(std::as_const(*procs[idx]))) {
      curr = idx;
      return procs[idx].get();
    }
    if (++idx == n) idx = 0;
  }
  curr = 0;
  return nullptr;
}

// Only ASCII capitals are lowered. Every other rune, including non-ASCII capitals, is returned
// unchanged.
char32_t AsciiLower(char32_t r) { return r >= 'A' && r <= 'Z' ? r + ('a' - 'A') : r; }

// Unicode simple case folding against an ASCII `name`: besides the ASCII
// letters, KELVIN SIGN folds to k and LATIN SMALL LETTER LONG S to s.
bool EqualFoldASCII(std::string_view s, std::string_view name) {
  size_t i = 0;
  // i is a byte offset into s, but each character of name consumes one whole rune of s. So the
  // three-byte KELVIN SIGN stands for a single 'k'.
  for (char nc : name) {
    if (i >= s.size()) return false;
    auto [r, size] = core::DecodeRune(s.substr(i));
    i += size;
    if (r == 0x212A) r = 'k';
    if (r == 0x017F) r = 's';
    if (AsciiLower(r) != AsciiLower(static_cast<unsigned char>(nc))) return false;
  }
  // s must be used up exactly, so "rfc3339x" does not equal "RFC3339".
  return i == s.size();
}

}  // namespace

// Starts in UTC with an empty list, so every search misses until processors are added.
TimeGrinder::TimeGrinder() : loc_(core::Location::UTC()) {}
TimeGrinder::TimeGrinder(TimeGrinder&&) noexcept = default;
TimeGrinder& TimeGrinder::operator=(TimeGrinder&&) noexcept = default;
TimeGrinder::~TimeGrinder() = default;

core::Result<TimeGrinder> New(Config c) {
  TimeGrinder tg;
  tg.procs_ = internal::NewBuiltins();
  // The builtins are fresh instances, so setting their window affects no other finder.
  for (auto& p : tg.procs_) p->SetWindow(c.TSWindow);
  tg.seed_ = c.EnableLeftMostSeed;
  // The name is copied because c is moved from on the next line.
  const std::string overrideName = c.FormatOverride;
  tg.config_ = std::move(c);
  // Whatever this returns is handed back beside the finder, which is returned either way.
  core::Error err = tg.SetFormatOverride(overrideName);
  return {std::move(tg), std::move(err)};
}

core::Error ValidateFormatOverride(std::string_view name) {
  // Checks the fixed name list, not procs_, and ignores case. "rfc3339nano" passes here, although
  // SetFormatOverride compares names exactly.
  for (std::string_view n : kOverrideNames) {
    if (EqualFoldASCII(name, n)) return {};
  }
  return core::Error(std::string(name) + " Is not a valid timestamp name");
}

const TimeGrinder& DefaultFinder() {
  // A function-local static is built once, even with concurrent first calls. An empty Config has
  // no override name, so New reports no error here.
  static const TimeGrinder finder = New(Config{}).value;
  return finder;
}

core::Error TimeGrinder::SetFormatOverride(std::string_view name) {
  if (name.empty()) return {};
  for (const auto& p : procs_) {
    // Exact, case-sensitive comparison; the first processor with that name wins.
    if (p->Name() == name) {
      override_ = p;
      config_.FormatOverride = std::string(name);
      return {};
    }
  }
  return core::Errorf("override %q not found", name);
}

core::Result<std::shared_ptr<Processor>> TimeGrinder::OverrideProcessor() const {
  if (!override_) return {nullptr, kErrNoOverride};
  return {override_, {}};
}

void TimeGrinder::SetLocalTime() { loc_ = core::Location::Local(); }

void TimeGrinder::SetUTC() { loc_ = core::Location::UTC(); }

core::Error TimeGrinder::SetTimezone(std::string_view name) {
  auto loc = core::Location::Load(name);
  if (!loc) return loc.error();
  loc_ = *loc;
  return {};
}

core::Result<int> TimeGrinder::AddProcessor(std::shared_ptr<Processor> p) {
  if (!p) return {-1, ErrNilProcessor};
  // Names must stay unique, since GetProcessor and SetFormatOverride stop at the first match.
  if (GetProcessor(p->Name())) {
    return {-1, core::Errorf("Name collision, processor name %s already present", p->Name())};
  }
  p->SetWindow(config_.TSWindow);
  // Inserting at the front raises every existing index by one. curr_ is not adjusted, so the next
  // search starts at the processor listed just before the last hit (the new one when curr_ was 0).
  procs_.insert(procs_.begin(), std::move(p));
  return {0, {}};
}

std::shared_ptr<Processor> TimeGrinder::GetProcessor(std::string_view name) const {
  for (const auto& p : procs_) {
    if (p->Name() == name) return p;
  }
  return nullptr;
}

bool TimeGrinder::setSeed(std::string_view data) {
  const size_t n = procs_.size();
  size_t i = 0;
  int64_t best = -1;
  // Stops at the first processor that hits; its offset becomes the bar for the rest.
  for (; i < n; ++i) {
    const Extraction r = procs_[i]->Extract(data, loc_);
    if (r.ok) {
      best = r.offset;
      break;
    }
  }
  if (i == n) return false;
  curr_ = i;
  for (size_t j = i + 1; j < n; ++j) {
    const Extraction r = procs_[j]->Extract(data, loc_);
    // Only a strictly smaller offset takes over, so ties keep the earlier processor. Example:
    // offsets miss, 10, 4, 4 give curr_ = 2.
    if (r.ok && r.offset < best) {
      curr_ = j;
      best = r.offset;
    }
  }
  // On a miss curr_ is left untouched.
  return true;
}

ExtractResult TimeGrinder::Extract(std::string_view data) {
  if (override_) {
    const Extraction r = override_->Extract(data, loc_);
    // A miss by the override falls through to the full rotation, which may try the override again
    // if it is in the list.
    if (r.ok) return {r.time, true, {}};
  }
  // Seeding stays pending until some text holds a timestamp. On that call each processor is tried
  // up to twice.
  if (seed_ && setSeed(data)) seed_ = false;
  Extraction r;
  // The lambda keeps the hit's extraction in r so its time can be returned.
  if (InTurn(procs_, curr_, [&](const Processor& p) { return (r = p.Extract(data, loc_)).ok; })) {
    return {r.time, true, {}};
  }
  return {};
}

MatchSpan TimeGrinder::Match(std::string_view data) {
  if (override_) {
    const MatchSpan m = override_->Match(data);
    if (m.ok) return m;
  }
  if (seed_ && setSeed(data)) seed_ = false;
  MatchSpan m;
  if (InTurn(procs_, curr_, [&](const Processor& p) { return (m = p.Match(data)).ok; })) return m;
  return {};
}

DebugExtractResult TimeGrinder::DebugExtract(std::string_view data) {
  if (override_) {
    const Extraction r = override_->Extract(data, loc_);
    // Unlike Extract, an override miss is reported as a miss with no rotation.
    return {r.time, r.offset, r.ok ? std::string(override_->Name()) : std::string(), {}};
  }
  if (seed_ && setSeed(data)) seed_ = false;
  Extraction r;
  if (const Processor* hit =
          InTurn(procs_, curr_, [&](const Processor& p) { return (r = p.Extract(data, loc_)).ok; })) {
    return {r.time, r.offset, std::string(hit->Name()), {}};
  }
  return {};
}

DebugMatchResult TimeGrinder::DebugMatch(std::string_view data) {
  // Match, then Extract on the matched span alone.
  auto attempt = [&](const Processor& p, DebugMatchResult& out) {
    const MatchSpan m = p.Match(data);
    // The span is recorded even when the parse that follows fails.
    out = DebugMatchResult{{}, {}, m.start, m.end, false};
    if (!m.ok) return false;
    // When m.ok the span is non-negative, and the parse sees only the matched text.
    const Extraction r =
        p.Extract(data.substr(static_cast<size_t>(m.start), static_cast<size_t>(m.end - m.start)), loc_);
    out.time = r.time;
    out.ok = r.ok;
    if (r.ok) out.name = std::string(p.Name());
    return r.ok;
  };
  DebugMatchResult out;
  if (override_) {
    attempt(*override_, out);
    return out;
  }
  if (seed_ && setSeed(data)) seed_ = false;
  // A full miss returns an empty result, dropping the last processor's span.
  if (InTurn(procs_, curr_, [&](const Processor& p) { return attempt(p, out); })) return out;
  return {};
}

}  // namespace timegrinder
