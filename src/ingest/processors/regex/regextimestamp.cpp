/*
 * Loads, checks, builds and runs the "regextimestamp" preprocessor. Loading maps a section and
 * runs validate. New repeats those checks, compiles the expression, turns the named group into an
 * index and sets up a timegrinder recognizer. Process keeps every entry: processItem searches the
 * data once, hands the group's text to the recognizer and lets the bounds decide whether the time
 * it reads replaces the entry's own. Config passes only now_, cfg_ and bounds_ on, so re_,
 * matchidx_ and tg_ stay as New built them.
 */
#include "ingest/processors/regex/regextimestamp.h"

#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

std::expected<std::string, core::Error> RegexTimestampConfig::MarshalJSON() const {
  return jsonRecord()
      .Str("Regex", Regex)
      .Str("TS_Match_Name", TS_Match_Name)
      .Str("Timestamp_Format_Override", Timestamp_Format_Override)
      .Str("Timezone_Override", Timezone_Override)
      .Bool("Assume_Local_Timezone", Assume_Local_Timezone)
      .Str("Timestamp_Max_Past_Delta", Timestamp_Max_Past_Delta)
      .Str("Timestamp_Max_Future_Delta", Timestamp_Max_Future_Delta)
      .Done();
}

core::Error RegexTimestampConfig::validate() const {
  if (!Timezone_Override.empty() && Assume_Local_Timezone) {
    return core::Error("Can't specify Assume-Local-Timezone and define a Timezone-Override at the same time");
  }
  // The bounds are built here, on the default clock, only to see whether the deltas parse; the
  // result is thrown away.
  auto b = newTSBounds(Timestamp_Max_Past_Delta, Timestamp_Max_Future_Delta);
  if (!b) return b.error();
  return {};
}

std::expected<RegexTimestampConfig, core::Error> RegexTimestampLoadConfig(const config::VariableConfig& vc) {
  RegexTimestampConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = c.validate()) return std::unexpected(err);
  return c;
}

std::expected<std::unique_ptr<RegexTimestamp>, core::Error> RegexTimestamp::New(RegexTimestampConfig cfg,
                                                                                std::function<core::Time()> now) {
  // These come before validate so an empty expression or group reports its own error first.
  if (cfg.Regex.empty()) return std::unexpected(ErrEmptyRegex);
  if (cfg.TS_Match_Name.empty()) return std::unexpected(ErrEmptyMatch);
  if (core::Error err = cfg.validate()) return std::unexpected(err);
  auto b = newTSBounds(cfg.Timestamp_Max_Past_Delta, cfg.Timestamp_Max_Future_Delta, now);
  if (!b) return std::unexpected(b.error());
  auto re = core::CompileRegexp(cfg.Regex);
  if (!re) return std::unexpected(re.error());
  // SubexpIndex gives a negative index when no group has that name: with Regex "^(?P<ts>\S+)" and
  // TS_Match_Name "time", New fails here.
  const int idx = (*re)->SubexpIndex(cfg.TS_Match_Name);
  if (idx < 0) {
    return std::unexpected(
        core::Errorf("Specified TS-Match-Name=%v not found in regular expression: %v", cfg.TS_Match_Name, cfg.Regex));
  }
  timegrinder::Config tc;
  tc.EnableLeftMostSeed = false;
  tc.FormatOverride = cfg.Timestamp_Format_Override;
  auto [tg, err] = timegrinder::New(tc);
  if (err) return std::unexpected(err);
  if (cfg.Assume_Local_Timezone) tg.SetLocalTime();
  if (!cfg.Timezone_Override.empty()) {
    if (core::Error zerr = tg.SetTimezone(cfg.Timezone_Override)) return std::unexpected(zerr);
  }
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<RegexTimestamp> p(new RegexTimestamp());
  p->cfg_ = std::move(cfg);
  p->re_ = std::move(*re);
  p->matchidx_ = static_cast<size_t>(idx);
  p->tg_ = std::move(tg);
  p->bounds_ = std::move(*b);
  p->now_ = std::move(now);
  return p;
}

core::Error RegexTimestamp::Config(const LoadedConfig& v) { return configWithBounds(v, now_, cfg_, bounds_); }

void RegexTimestamp::processItem(entry::Entry& ent) {
  const std::string_view data = ent.Data.view();
  // Only groups 0 through matchidx_ are filled: matchidx_ 2 gives three slots. The vector is a
  // member, so its storage is reused for every entry.
  sub_.assign(matchidx_ + 1, re2::StringPiece());
  if (!re_->Search(data, sub_.data(), static_cast<int>(sub_.size()))) return;
  const re2::StringPiece g = sub_[matchidx_];
  // A group that took no part in the match has a null data pointer, and the recognizer is then
  // given empty text.
  const std::string_view text = g.data() == nullptr ? std::string_view() : std::string_view(g.data(), g.size());
  auto r = tg_.Extract(text);
  if (r.ok) bounds_.apply(ent, r.time);
}

core::Result<std::vector<EntryPtr>> RegexTimestamp::Process(std::vector<EntryPtr> ents) {
  // The callback always returns true, so no entry is dropped, whether or not a time was found.
  return keepEntries(std::move(ents), [&](entry::Entry& e) {
    processItem(e);
    return true;
  });
}

}  // namespace ingest::processors
