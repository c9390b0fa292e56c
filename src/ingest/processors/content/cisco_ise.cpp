/*
 * Turns Cisco ISE syslog messages into raw, CEF or JSON entries, optionally reassembling messages
 * split across several syslog parts first. Without reassembly, Process formats each entry
 * directly. With it, remoteISE parses each part's header, multipartAssembler collects the parts,
 * and each message it releases is formatted into the entry of its first part. The assembler's held
 * byte total and the time of its oldest sequence decide when held sequences are flushed.
 * CiscoISEConfig::validate derives the format code, filters, bounds and latency that CiscoISE
 * reads, and Flush forces out everything still held.
 */
#include "ingest/processors/content/cisco_ise.h"

#include <re2/re2.h>

#include <charconv>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/config/parsers.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/content/corelight.h"

namespace ingest::processors {

namespace {

// Capture positions used by remoteISE::Parse: 1 timestamp, 2 optional offset, 3 host, 4 category,
// 5 message id, 6 total parts, 7 sequence.
const re2::RE2& remoteHeaderRE() {
  static const re2::RE2 re(
      R"(^(?P<ts>\S+\s{1,2}\d+\s\d+\:\d+\:\d+)(\s[-+]?\d+:\d+)?\s(?P<host>\S+)\s(?P<cat>\S+)\s(?P<msgid>\d+)\s(?P<total>\d+)\s(?P<seq>\d+)\s)");
  return re;
}

// Capture positions used by iseMessage::Parse: 1 timestamp (holding 2, the fraction, and 3, the
// offset), 4 sequence, 5 ode, 6 severity, 7 class.
const re2::RE2& iseHeaderRE() {
  static const re2::RE2 re(
      R"(^(?P<ts>\d+\-\d+\-\d+\s\d+\:\d+\:\d+(\.\d+)?(\s[-+]?\d+:\d+)?)\s(?P<seq>\d+)\s(?P<ode>\S+)\s(?P<sev>\S+)\s(?P<class>[^\:]+)\:\s)");
  return re;
}

// Both patterns are compiled when the program starts.
[[maybe_unused]] const bool kCompiled = (remoteHeaderRE(), iseHeaderRE(), true);

std::string_view sv(const re2::StringPiece& p) { return {p.data(), p.size()}; }

// Matches `re` (the header up to its body) at the start of `data`; the body
// is the rest, which must be one or more characters other than a line feed.
// Matching the body outside the expression keeps the captures cheap.
bool matchHeader(const re2::RE2& re, std::string_view data, re2::StringPiece* m, int n, std::string_view& body) {
  // With the start anchor, m[0] is the whole header, so its size is where the body begins.
  if (!re.Match(re2::StringPiece(data.data(), data.size()), 0, data.size(), re2::RE2::ANCHOR_START, m, n)) return false;
  body = data.substr(m[0].size());
  // A header with nothing after it, or a body holding a line feed, does not match.
  return !body.empty() && body.find('\n') == std::string_view::npos;
}

template <class T>
bool parseUint(std::string_view s, T& v) {
  uint64_t u = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), u, 10);
  // The function refuses empty text, trailing non-digits, and values above T's maximum. For
  // example, "300" fails for an 8-bit T.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty() || u > std::numeric_limits<T>::max()) return false;
  v = static_cast<T>(u);
  return true;
}

bool digitsAt(std::string_view s, size_t at, size_t n, int& v) {
  // The bounds check comes before any character is read. Exactly `n` digits are required.
  if (at + n > s.size()) return false;
  v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  return true;
}

// "YYYY-MM-DD H:MM:SS[.frac] +hh:mm".
std::expected<core::Time, core::Error> parseISETime(std::string_view s) {
  const core::Error bad = core::Errorf("Invalid ISE timestamp %w", core::Error("cannot parse " + core::Quote(s)));
  int y, mo, d, h, mi, se;
  if (!digitsAt(s, 0, 4, y) || s.size() < 5 || s[4] != '-' || !digitsAt(s, 5, 2, mo) || s.size() < 8 || s[7] != '-' ||
      !digitsAt(s, 8, 2, d) || s.size() < 11 || s[10] != ' ')
    return std::unexpected(bad);
  size_t p = 11;
  // The hour may have one or two digits: "2024-05-01 9:05:07" reads a one-digit hour and
  // "10:05:07" a two-digit one.
  size_t hl = (p + 1 < s.size() && s[p + 1] >= '0' && s[p + 1] <= '9') ? 2 : 1;
  if (!digitsAt(s, p, hl, h)) return std::unexpected(bad);
  p += hl;
  if (p >= s.size() || s[p] != ':' || !digitsAt(s, p + 1, 2, mi) || p + 3 >= s.size() || s[p + 3] != ':' ||
      !digitsAt(s, p + 4, 2, se))
    return std::unexpected(bad);
  // This skips ":MM:SS" to land on an optional fraction.
  p += 6;
  int64_t nsec = 0;
  if (p < s.size() && s[p] == '.') {
    ++p;
    int digits = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
      // Digits past the ninth are skipped. Shorter fractions are scaled up below, so ".5" gives
      // 500000000 ns.
      if (digits < 9) {
        nsec = nsec * 10 + (s[p] - '0');
        ++digits;
      }
      ++p;
    }
    if (digits == 0) return std::unexpected(bad);
    for (; digits < 9; ++digits) nsec *= 10;
  }
  int oh, om;
  // The offset " +hh:mm" must be exactly the last seven characters, so nothing may follow it.
  if (p + 7 != s.size() || s[p] != ' ' || (s[p + 1] != '+' && s[p + 1] != '-') || !digitsAt(s, p + 2, 2, oh) ||
      s[p + 4] != ':' || !digitsAt(s, p + 5, 2, om))
    return std::unexpected(bad);
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59 || oh > 23 || om > 59)
    return std::unexpected(bad);
  // Worked example: "-05:30" gives -(5*3600 + 30*60) = -19800 seconds.
  const int off = (s[p + 1] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
  return core::Time::Date(y, mo, d, h, mi, se, nsec, core::Location::Fixed("", off));
}

// Keeps only the innermost name=value layer of `value`.
void stripHeaders(std::string& key, std::string& value) {
  // Values starting with "(" or "{" are kept whole.
  if (value.empty() || value[0] == '(' || value[0] == '{') return;
  for (;;) {
    // Each pass moves the text before the first unescaped "=" into the key. For example, value
    // "a=b=c" ends as key "b" and value "c". A leading "=" stops the loop.
    const size_t i = indexOfNonEscaped(value, '=');
    if (i == std::string::npos || i == 0) return;
    key = value.substr(0, i);
    value.erase(0, i + 1);
  }
}

// CEF header fields escape "\" and "|", extension values "\" and "=".
void appendCEF(std::string& out, std::string_view s, char special) {
  for (const char c : s) {
    // For example, "a|b" in a header field becomes "a\|b".
    if (c == '\\' || c == special) out += '\\';
    out += c;
  }
}

// One pass turning \, \\ \" \' into the character alone.
std::string unescapeAttr(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash before any other character, or at the end, is kept as is.
    if (s[i] == '\\' && i + 1 < s.size() &&
        (s[i + 1] == ',' || s[i + 1] == '\\' || s[i + 1] == '"' || s[i + 1] == '\'')) {
      out += s[++i];
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

size_t indexOfNonEscaped(std::string_view s, char delim) noexcept {
  for (size_t i = 0; i < s.size(); ++i) {
    // A delimiter directly after a backslash is skipped. One at position 0 always counts.
    if (s[i] == delim && (i == 0 || s[i - 1] != '\\')) return i;
  }
  return std::string_view::npos;
}

// ---- Configuration --------------------------------------------------------------------------

core::Error CiscoISEConfig::validate(std::function<core::Time()> now) {
  // The derived fields are reset first so that validating again starts clean.
  maxLatency = 0;
  if (core::Error err = config::CheckRange("Max-Multipart-Buffer", Max_Multipart_Buffer, 0, kMaxMultipartBuffer)) {
    return err;
  }
  if (!Max_Multipart_Latency.empty()) {
    auto d = core::ParseDuration(Max_Multipart_Latency);
    if (!d) return core::Errorf("Invalid Max-Multipart-Latency %q: %v", Max_Multipart_Latency, d.error());
    // A negative latency is range-checked as 0 and stored as 0, which turns off age-based
    // flushing.
    if (core::Error err =
            config::CheckDurationRange("Max-Multipart-Latency", *d < 0 ? 0 : *d, 0, config::kMaxSettingDuration)) {
      return err;
    }
    maxLatency = *d > 0 ? *d : 0;
  }
  auto b = newTSBounds(Timestamp_Max_Past_Delta, Timestamp_Max_Future_Delta, std::move(now));
  if (!b) return b.error();
  bounds = std::move(*b);
  const std::string lf = core::ToLowerASCII(Output_Format);
  // These codes are read by CiscoISE::format: 0 raw (also used when empty), 1 CEF, 2 JSON.
  if (lf.empty() || lf == "raw") {
    format = 0;
  } else if (lf == "cef") {
    format = 1;
  } else if (lf == "json") {
    format = 2;
  } else {
    return core::Errorf("Unknown output format %q", Output_Format);
  }
  // The comparison uses the lowercased text, so "RAW" is refused with filters just as "raw" is. An
  // empty format is not refused here.
  if (lf == "raw") {
    if (!Attribute_Drop_Filter.empty())
      return core::Errorf("The %s Output-Format is not compatible with Attribute-Drop-Filters", Output_Format);
    if (Attribute_Strip_Header)
      return core::Errorf("The %s Output-Format is not compatible with Attribute-Strip-Header", Output_Format);
  }
  // The list is cleared so that a repeated validate does not accumulate filters.
  filters.clear();
  for (const std::string& f : Attribute_Drop_Filter) {
    auto g = glob::Compile(f);
    if (!g) return core::Errorf("Invalid filter %s: %w", f, g.error());
    filters.push_back(std::move(*g));
  }
  // With neither flag set, misses are dropped. Process reads only Drop_Misses, so it wins when
  // both are set.
  if (!Drop_Misses && !Passthrough_Misses) Drop_Misses = true;
  return {};
}

std::expected<std::string, core::Error> CiscoISEConfig::MarshalJSON() const {
  return jsonRecord()
      .Bool("Passthrough_Misses", Passthrough_Misses)
      .Bool("Drop_Misses", Drop_Misses)
      .Bool("Enable_Multipart_Reassembly", Enable_Multipart_Reassembly)
      .Uint("Max_Multipart_Buffer", Max_Multipart_Buffer)
      .Str("Max_Multipart_Latency", Max_Multipart_Latency)
      .Str("Output_Format", Output_Format)
      .Strs("Attribute_Drop_Filter", Attribute_Drop_Filter)
      .Bool("Attribute_Strip_Header", Attribute_Strip_Header)
      .Str("Timestamp_Max_Past_Delta", Timestamp_Max_Past_Delta)
      .Str("Timestamp_Max_Future_Delta", Timestamp_Max_Future_Delta)
      .Done();
}

std::expected<CiscoISEConfig, core::Error> CiscoISELoadConfig(const config::VariableConfig& vc) {
  CiscoISEConfig c;
  // validate runs with no clock given, so the bounds use the real clock.
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = c.validate()) return std::unexpected(err);
  return c;
}

// ---- Parsing --------------------------------------------------------------------------------

core::Error remoteISE::Parse(std::string_view data) {
  re2::StringPiece m[8];
  std::string_view rest;
  // Eight captures cover the whole match plus groups 1 through 7.
  if (!matchHeader(remoteHeaderRE(), data, m, 8, rest)) return ErrInvalidRemoteISEHeader;
  key.host = std::string(sv(m[3]));
  key.cat = std::string(sv(m[4]));
  if (!parseUint(sv(m[5]), key.id)) return core::Errorf("%w %v", ErrInvalidRemoteISEHeader, core::Quote(sv(m[5])));
  if (!parseUint(sv(m[6]), total)) return core::Errorf("%w %v", ErrInvalidRemoteISEHeader, core::Quote(sv(m[6])));
  if (!parseUint(sv(m[7]), seq)) return core::Errorf("%w %v", ErrInvalidRemoteISEHeader, core::Quote(sv(m[7])));
  // A sequence equal to the total passes here, but multipartAssembler::add refuses any seq >=
  // total.
  if (seq > total) return core::Errorf("%w sequence %d > total %d", ErrInvalidRemoteISESeq, seq, total);
  body = rest;
  return {};
}

core::Error iseMessage::Parse(std::string_view data, const std::vector<glob::Glob>& filters, bool strip) {
  re2::StringPiece m[8];
  std::string_view body;
  if (!matchHeader(iseHeaderRE(), data, m, 8, body)) return ErrInvalidISEHeader;
  auto t = parseISETime(sv(m[1]));
  if (!t) return t.error();
  ts = *t;
  if (!parseUint(sv(m[4]), seq)) return core::Errorf("%w %v", ErrInvalidISEHeader, core::Quote(sv(m[4])));
  ode = std::string(sv(m[5]));
  sev = std::string(sv(m[6]));
  cls = std::string(sv(m[7]));
  attrs.clear();
  // The text before the first unescaped comma is the message text; each later comma-separated
  // piece is an attribute.
  const size_t c = indexOfNonEscaped(body, ',');
  if (c == std::string_view::npos) {
    text = std::string(body);
    return {};
  }
  text = std::string(body.substr(0, c));
  std::string_view rest = body.substr(c + 1);
  while (!rest.empty()) {
    const size_t j = indexOfNonEscaped(rest, ',');
    std::string_view piece = j == std::string_view::npos ? rest : rest.substr(0, j);
    rest = j == std::string_view::npos ? std::string_view() : rest.substr(j + 1);
    // Filters match the trimmed whole piece, name and value together.
    piece = core::TrimSpace(piece);
    bool dropped = false;
    for (const glob::Glob& g : filters) {
      if (g.Match(piece)) {
        dropped = true;
        break;
      }
    }
    if (dropped) continue;
    const size_t eq = indexOfNonEscaped(piece, '=');
    // Pieces without an unescaped "=" are dropped silently.
    if (eq == std::string_view::npos) continue;
    iseKV kv{std::string(core::TrimSpace(piece.substr(0, eq))), std::string(core::TrimSpace(piece.substr(eq + 1)))};
    if (strip) stripHeaders(kv.key, kv.value);
    attrs.push_back(std::move(kv));
  }
  return {};
}

std::string iseMessage::formatAsCEF() const {
  // The fixed prefix supplies CEF version, vendor and product plus two empty fields. The class is
  // then written as the name, followed by the severity.
  std::string out = "CEF:0|CISCO|ISE_DEVICE|||";
  appendCEF(out, cls, '|');
  out += '|';
  appendCEF(out, sev, '|');
  out += "| sequence=" + std::to_string(seq) + " ode=";
  appendCEF(out, ode, '=');
  out += " class=";
  appendCEF(out, cls, '=');
  out += " text=";
  appendCEF(out, text, '=');
  for (const iseKV& kv : attrs) {
    out += ' ';
    // Spaces are removed from keys because a CEF extension key cannot hold them.
    for (const char ch : kv.key) {
      if (ch != ' ') out += ch;
    }
    out += '=';
    appendCEF(out, kv.value, '=');
  }
  return out;
}

std::string iseMessage::MarshalJSON() const {
  std::string out = "{\"TS\":";
  core::AppendJSONString(out, ts.FormatRFC3339Nano());
  out += ",\"Sequence\":" + std::to_string(seq) + ",\"ODE\":";
  core::AppendJSONString(out, ode);
  out += ",\"Severity\":";
  core::AppendJSONString(out, sev);
  out += ",\"Class\":";
  core::AppendJSONString(out, cls);
  out += ",\"Text\":";
  core::AppendJSONString(out, text);
  out += ",\"Attributes\":{";
  // The std::map orders keys alphabetically, and a later attribute whose unescaped key repeats an
  // earlier one replaces it.
  std::map<std::string, std::string> m;
  for (const iseKV& kv : attrs) m[unescapeAttr(kv.key)] = unescapeAttr(kv.value);
  bool first = true;
  for (const auto& [k, v] : m) {
    if (!first) out += ',';
    first = false;
    core::AppendJSONString(out, k);
    out += ':';
    core::AppendJSONString(out, v);
  }
  out += "}}";
  return out;
}

// ---- Reassembly -----------------------------------------------------------------------------

multipartAssembler::multipartAssembler(uint64_t max, core::Duration maxLatency, std::function<core::Time()> now)
    : max_(max == 0 ? defaultMaxMultipartBuffer : max), maxLatency_(maxLatency), now_(std::move(now)) {
  if (!now_) now_ = [] { return core::Time::Now(); };
  // The oldest time starts when the assembler is built, so the latency check has a starting point
  // before anything is held.
  oldest_ = now_();
}

std::string multipartAssembler::messageSequence::join() const {
  std::string out;
  for (const auto& [seq, body] : bodies) out += body;
  return out;
}

multipartAssembler::Outcome multipartAssembler::add(const remoteISE& part, const EntryPtr& ent,
                                                    messageSequenceResult& out) {
  auto it = tracker_.find(part.key);
  if (it == tracker_.end()) {
    // The first part of an unknown key sets the sequence's total. A total of 0 or an out-of-range
    // sequence number is refused.
    if (part.total == 0 || part.seq >= part.total) return Outcome::bad;
    messageSequence ms;
    ms.total = part.total;
    ms.bodies.emplace(part.seq, std::string(part.body));
    // The host and category lengths count toward the buffer limit along with the body.
    ms.size = part.key.host.size() + part.key.cat.size() + part.body.size();
    ms.last = now_();
    ms.meta = ent;
    // A one-part message is released at once and never tracked or counted in total_.
    if (part.total == 1) {
      out = {ms.join(), ms.meta};
      return Outcome::released;
    }
    total_ += ms.size;
    tracker_.emplace(part.key, std::move(ms));
    return Outcome::held;
  }
  messageSequence& ms = it->second;
  if (part.seq >= ms.total) return Outcome::bad;
  auto slot = ms.bodies.find(part.seq);
  if (slot != ms.bodies.end()) {
    // A repeated part replaces the earlier one and its bytes.
    ms.size -= slot->second.size();
    total_ -= slot->second.size();
    slot->second.assign(part.body);
  } else {
    ms.bodies.emplace(part.seq, std::string(part.body));
  }
  // A sequence is complete when it holds as many distinct sequence numbers as its total.
  if (ms.bodies.size() == ms.total) {
    // ms.size does not yet include this last body, matching what was added to total_.
    total_ -= ms.size;
    out = {ms.join(), ms.meta};
    tracker_.erase(it);
    return Outcome::released;
  }
  ms.size += part.body.size();
  total_ += part.body.size();
  // The time is refreshed on each held part, so latency counts from a sequence's most recent part.
  ms.last = now_();
  return Outcome::held;
}

bool multipartAssembler::shouldFlush() const {
  // A flush is due when held bytes reach the limit, or when latency is set and the recorded oldest
  // time is older than it.
  if (total_ >= max_) return true;
  return maxLatency_ > 0 && now_().Sub(oldest_) > maxLatency_;
}

std::vector<messageSequenceResult> multipartAssembler::flush(bool force) {
  std::vector<messageSequenceResult> out;
  const core::Time now = now_();
  // The zero time is only a placeholder; the test below also requires a positive latency.
  const core::Time cutoff = maxLatency_ > 0 ? now.Add(-maxLatency_) : core::Time();
  auto oldestIt = tracker_.end();
  for (auto it = tracker_.begin(); it != tracker_.end();) {
    if (force || (maxLatency_ > 0 && it->second.last.Before(cutoff))) {
      total_ -= it->second.size;
      out.push_back({it->second.join(), it->second.meta});
      it = tracker_.erase(it);
      continue;
    }
    // The oldest remaining sequence is tracked to reset oldest_ and to serve as the eviction
    // candidate.
    if (oldestIt == tracker_.end() || it->second.last.Before(oldestIt->second.last)) oldestIt = it;
    ++it;
  }
  // With nothing left, the oldest time restarts at now.
  oldest_ = oldestIt == tracker_.end() ? now : oldestIt->second.last;
  // Resetting total_ to 0 when nothing is held keeps it in step with the empty tracker.
  if (tracker_.empty()) total_ = 0;
  // At most one sequence, the oldest remaining, is evicted per flush, and only while the total is
  // strictly above the limit.
  if (total_ > max_ && oldestIt != tracker_.end()) {
    total_ -= oldestIt->second.size;
    out.push_back({oldestIt->second.join(), oldestIt->second.meta});
    tracker_.erase(oldestIt);
  }
  return out;
}

// ---- CiscoISE -------------------------------------------------------------------------------

core::Result<std::unique_ptr<CiscoISE>> CiscoISE::New(CiscoISEConfig c, std::function<core::Time()> now) {
  // The same clock drives both the timestamp bounds and the assembler.
  if (core::Error err = c.validate(now)) return {nullptr, err};
  std::unique_ptr<CiscoISE> p(new CiscoISE());
  p->fmt_ = c.format;
  p->now_ = std::move(now);
  if (c.Enable_Multipart_Reassembly)
    p->ma_ = std::make_unique<multipartAssembler>(c.Max_Multipart_Buffer, c.maxLatency, p->now_);
  p->c_ = std::move(c);
  return {std::move(p), {}};
}

bool CiscoISE::format(entry::Entry& ent) const {
  // Raw format passes the entry through unchanged; no timestamp bounds are applied.
  if (fmt_ == 0) return true;
  iseMessage m;
  // A non-empty Error means the parse failed, so the entry is left untouched and reported as a
  // miss.
  if (m.Parse(ent.Data.view(), c_.filters, c_.Attribute_Strip_Header)) return false;
  c_.bounds.apply(ent, m.ts);
  // Code 1 writes CEF; any other non-zero code writes JSON.
  ent.Data = core::Bytes::Copy(fmt_ == 1 ? m.formatAsCEF() : m.MarshalJSON());
  return true;
}

void CiscoISE::release(messageSequenceResult r, std::vector<EntryPtr>& out) {
  // The joined message replaces the data of the first part's entry, which carries the metadata.
  r.meta->Data = core::Bytes::Copy(r.output);
  // A reassembled message that does not parse still passes with the joined data unless Drop_Misses
  // is set.
  if (format(*r.meta) || !c_.Drop_Misses) out.push_back(std::move(r.meta));
}

core::Result<std::vector<EntryPtr>> CiscoISE::Process(std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  if (ents.empty()) return {std::move(out), {}};
  out.reserve(ents.size());
  for (EntryPtr& e : ents) {
    if (!e) continue;
    if (!ma_) {
      if (format(*e) || !c_.Drop_Misses) out.push_back(std::move(e));
      continue;
    }
    remoteISE part;
    messageSequenceResult r;
    // An entry without a valid remote header is treated as a miss.
    if (part.Parse(e->Data.view())) {
      if (!c_.Drop_Misses) out.push_back(std::move(e));
      continue;
    }
    switch (ma_->add(part, e, r)) {
      case multipartAssembler::Outcome::bad:
        if (!c_.Drop_Misses) out.push_back(std::move(e));
        break;
      // A held part's entry is not emitted. Only the first part's entry is kept, as the sequence's
      // metadata.
      case multipartAssembler::Outcome::held:
        break;
      case multipartAssembler::Outcome::released:
        release(std::move(r), out);
        break;
    }
  }
  // The flush check runs once per batch, after every entry has been added.
  if (ma_ && ma_->shouldFlush()) {
    for (messageSequenceResult& r : ma_->flush(false)) release(std::move(r), out);
  }
  return {std::move(out), {}};
}

std::vector<EntryPtr> CiscoISE::Flush() {
  std::vector<EntryPtr> out;
  if (!ma_) return out;
  // A forced flush releases every held sequence, complete or not.
  for (messageSequenceResult& r : ma_->flush(true)) release(std::move(r), out);
  return out;
}

core::Error CiscoISE::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<CiscoISEConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  // validate is not run here. The filters, format field and maxLatency come as they are in the
  // given record, while fmt_ and the assembler keep their values from New. Only the bounds are
  // rebuilt, with this processor's clock.
  CiscoISEConfig nc = *c;
  auto b = newTSBounds(nc.Timestamp_Max_Past_Delta, nc.Timestamp_Max_Future_Delta, now_);
  if (!b) return b.error();
  nc.bounds = std::move(*b);
  c_ = std::move(nc);
  return {};
}

}  // namespace ingest::processors
