// User-defined timestamp formats: checking them, the pre-extractor and the
// two processors built from them.
#include "timegrinder/custom.h"

#include <re2/re2.h>

#include <expected>
#include <utility>

#include "core/gofmt.h"
#include "timegrinder/timegrinder_internal.h"

namespace timegrinder {

// Cuts the text of one named capture group out of a text before the
// timestamp search.
class preExtractor {
 public:
  static std::expected<std::shared_ptr<const preExtractor>, core::Error> New(std::string_view expr) {
    auto rx = internal::CompileRegexp(expr);
    if (!rx) return std::unexpected(rx.error());
    const auto& names = (*rx)->re().CapturingGroupNames();
    if (names.size() > 1) return std::unexpected(core::Error("Multiple named capture groups defined"));
    if (names.empty()) return std::unexpected(core::Error("missing named capture group for pre-extractor"));
    auto px = std::make_shared<preExtractor>();
    px->idx = names.begin()->first;
    px->setidx = 2 * px->idx;
    px->rx = std::move(*rx);
    return px;
  }

  // The named group's text in the leftmost match and its offset in `data`;
  // false when there is no match or the group is empty or unset.
  bool Extract(std::string_view data, std::string_view& part, size_t& offset) const {
    // Group numbers are small: the spans live on the stack for the common
    // case.
    re2::StringPiece local[8];
    std::unique_ptr<re2::StringPiece[]> heap;
    re2::StringPiece* sub = local;
    if (idx + 1 > 8) {
      heap = std::make_unique<re2::StringPiece[]>(static_cast<size_t>(idx) + 1);
      sub = heap.get();
    }
    if (!internal::Search(*rx, data, sub, idx + 1)) return false;
    const re2::StringPiece g = sub[idx];
    if (g.data() == nullptr) return false;
    const size_t start = static_cast<size_t>(g.data() - data.data());
    const size_t end = start + g.size();
    if (start >= end || start >= data.size()) return false;
    part = data.substr(start, end - start);
    offset = start;
    return true;
  }

  std::unique_ptr<internal::Regexp> rx;
  int idx = 0;     // the named group's number
  int setidx = 0;  // its start's place in a flat list of match positions
};

namespace {

// Extracts the part of the text the pre-extractor cuts out, then runs the
// inner processor on it.
class preExtractProcessor final : public Processor {
 public:
  preExtractProcessor(std::string name, std::shared_ptr<Processor> inner, std::shared_ptr<const preExtractor> px)
      : inner_(std::move(inner)), px_(std::move(px)), name_(std::move(name)) {}

  Extraction Extract(std::string_view data, const core::Location* loc) const override {
    std::string_view part;
    size_t offset = 0;
    if (!px_->Extract(data, part, offset) || part.empty()) return {};
    Extraction r = inner_->Extract(part, loc);
    if (!r.ok) return {};
    r.offset += static_cast<int64_t>(offset);
    return r;
  }
  std::string_view ExtractionRegex() const override { return inner_->ExtractionRegex(); }
  std::string_view Format() const override { return inner_->Format(); }
  MatchSpan Match(std::string_view data) const override { return inner_->Match(data); }
  std::string_view Name() const override { return name_; }
  void SetWindow(const TimestampWindow& w) override { inner_->SetWindow(w); }
  std::string ToString(const core::Time& t) const override { return inner_->ToString(t); }

 private:
  std::shared_ptr<Processor> inner_;
  std::shared_ptr<const preExtractor> px_;
  std::string name_;
};

}  // namespace

// A user's expression with a user's layout.
class customProcessor final : public Processor {
 public:
  customProcessor(CustomFormat cf, std::unique_ptr<internal::Regexp> rx) : cf_(std::move(cf)), rx_(std::move(rx)) {}

  // Candidates are tried from the left; each is parsed, completed (today's
  // date for a layout without one, the year fix for one without a year) and
  // accepted when the completed time lies in the window. A parse error ends
  // the search.
  Extraction Extract(std::string_view data, const core::Location* loc) const override {
    size_t base = 0;
    for (;;) {
      const std::string_view rest = data.substr(base);
      re2::StringPiece m;
      if (!internal::Search(*rx_, rest, &m, 1)) return {};
      const size_t start = base + static_cast<size_t>(m.data() - rest.data());
      size_t end = start + m.size();
      auto t = internal::ParseCandidate(cf_.Format, data.substr(start, end - start), loc);
      if (!t) return {};
      if (!t->IsZero()) {
        const core::Time done = Complete(*t);
        if (window_.Valid(done)) return Extraction{done, true, static_cast<int64_t>(start)};
      }
      if (end == start) ++end;  // an empty match must not hold the search in place
      if (end >= data.size()) return {};
      base = end;
    }
  }
  std::string_view ExtractionRegex() const override { return cf_.Regex; }
  std::string_view Format() const override { return cf_.Format; }
  MatchSpan Match(std::string_view data) const override { return internal::MatchLayout(*rx_, nullptr, data); }
  std::string_view Name() const override { return cf_.Name; }
  void SetWindow(const TimestampWindow& w) override { window_ = w; }
  std::string ToString(const core::Time& t) const override { return t.Format(cf_.Format); }

 private:
  // A layout without a date takes today's date in the zone the time was
  // parsed in (the caller's location, or the zone the text named), with the
  // parsed wall-clock time; one without a year gets the year fix.
  core::Time Complete(const core::Time& t) const {
    if (cf_.dateMissing) {
      const core::Location* zone = t.Loc() != nullptr ? t.Loc() : core::Location::UTC();
      const core::Time today = window_.CurrentTime().In(zone);
      return core::Time::Date(today.Year(), today.Month(), today.Day(), t.Hour(), t.Minute(), t.Second(),
                              t.Nanosecond(), zone);
    }
    return internal::tweakYear(t, window_);
  }

  CustomFormat cf_;
  std::unique_ptr<internal::Regexp> rx_;
  TimestampWindow window_;
};

core::Error CustomFormat::Validate() {
  dateMissing = false;
  yearMissing = false;
  pre.reset();
  if (Name.empty()) return ErrMissingName;
  if (Format.empty()) return ErrMissingFormat;
  if (!Regex.empty()) {
    if (DefaultFinder().GetProcessor(Format)) {
      return core::Errorf("Cannot specify a format name (%v) and a regex", Format);
    }
    auto rx = internal::CompileRegexp(Regex);
    if (!rx) return rx.error();
    const std::string printed = core::Time::Now().Format(Format);
    auto parsed = core::Parse(Format, printed);
    if (!parsed) return core::Errorf("Invalid time format: %w", parsed.error());
    // Decided from the layout itself: a value parsed from today's date
    // cannot tell a missing month from January.
    const core::LayoutElements el = core::InspectLayout(Format);
    if (parsed->IsZero() || !el.HasDateOrTime()) return ErrInvalidFormat;
    yearMissing = !el.year;
    dateMissing = !el.year && !el.month && !el.day && !el.yearDay;
    if (!internal::Search(**rx, printed, nullptr, 0)) return ErrRegexFormatMismatch;
  } else {
    if (Extraction_Regex.empty()) return core::Error("Extraction-Regex is required when using a named format");
    if (!DefaultFinder().GetProcessor(Format)) return core::Errorf("Timegrinder format %q does not exist", Format);
  }
  if (!Extraction_Regex.empty()) {
    auto px = preExtractor::New(Extraction_Regex);
    if (!px) return core::Errorf("Extraction-Regex is invalid %w", px.error());
    pre = std::move(*px);
  }
  return {};
}

core::Result<std::shared_ptr<Processor>> NewCustomProcessor(CustomFormat cf) {
  if (core::Error err = cf.Validate()) return {nullptr, std::move(err)};
  std::shared_ptr<Processor> p;
  if (!cf.Regex.empty()) {
    auto rx = internal::CompileRegexp(cf.Regex);
    if (!rx) return {nullptr, rx.error()};  // Validate compiled it already
    std::shared_ptr<const preExtractor> pre = cf.pre;
    std::string name = cf.Name;
    p = std::make_shared<customProcessor>(std::move(cf), std::move(*rx));
    if (pre) p = std::make_shared<preExtractProcessor>(std::move(name), std::move(p), std::move(pre));
    return {std::move(p), {}};
  }
  p = NewBuiltinProcessor(cf.Format);
  if (!p) return {nullptr, core::Errorf("Failed to find %s", cf.Format)};
  if (cf.pre) p = std::make_shared<preExtractProcessor>(cf.Name, std::move(p), cf.pre);
  return {std::move(p), {}};
}

}  // namespace timegrinder
