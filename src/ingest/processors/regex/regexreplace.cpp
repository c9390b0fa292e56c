/*
 * Builds the regexreplace preprocessor, which replaces every match in an entry's data. init
 * validates and compiles the expression, and when CaseSensitive is false it compiles it again with
 * a (?i) prefix; cfg_ and re_ change only after every step succeeds. Process does not edit the
 * entries it is given. For each one it builds a new entry with the same tag, source, timestamp and
 * enumerated values, and takes the replaced data from buf_.
 */
#include "ingest/processors/regex/regexreplace.h"

#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

core::Error RegexReplaceConfig::validate() const {
  if (Regex.empty()) return core::Error("regex cannot be empty");
  auto rx = core::CompileRegexp(Regex);
  if (!rx) return core::Errorf("invalid regex: %w", rx.error());
  return {};
}

std::expected<std::string, core::Error> RegexReplaceConfig::MarshalJSON() const {
  return jsonRecord().Str("Regex", Regex).Str("Replacement", Replacement).Bool("CaseSensitive", CaseSensitive).Done();
}

std::expected<RegexReplaceConfig, core::Error> RegexReplaceLoadConfig(const config::VariableConfig& vc) {
  RegexReplaceConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = c.validate()) return std::unexpected(err);
  return c;
}

core::Error RegexReplacer::init(RegexReplaceConfig cfg) {
  if (core::Error err = cfg.validate()) return err;
  auto rx = core::CompileRegexp(cfg.Regex);
  if (!rx) return rx.error();
  if (!cfg.CaseSensitive) {
    // The (?i) flag makes the whole expression match without regard to case; the first compile
    // served only as a check of the expression as written.
    rx = core::CompileRegexp("(?i)" + cfg.Regex);
    if (!rx) return rx.error();
  }
  cfg_ = std::move(cfg);
  re_ = std::move(*rx);
  return {};
}

std::expected<std::unique_ptr<RegexReplacer>, core::Error> RegexReplacer::New(RegexReplaceConfig cfg) {
  std::unique_ptr<RegexReplacer> p(new RegexReplacer());
  if (core::Error err = p->init(std::move(cfg))) return std::unexpected(err);
  return p;
}

core::Result<std::vector<EntryPtr>> RegexReplacer::Process(std::vector<EntryPtr> ents) {
  std::vector<EntryPtr> out;
  out.reserve(ents.size());
  for (const EntryPtr& e : ents) {
    // Null entries are skipped and produce no output entry.
    if (!e) continue;
    auto ne = std::make_shared<entry::Entry>();
    ne->Tag = e->Tag;
    ne->SRC = e->SRC;
    ne->TS = e->TS;
    // The enumerated values travel with the data (the host name among them).
    ne->EVB = e->EVB;
    const std::string_view data = e->Data.view();
    // buf_ is shared across entries, so it is cleared each time. Empty data leaves it empty and
    // the new entry gets empty data.
    buf_.clear();
    if (!data.empty()) re_->AppendReplaceAll(buf_, data, cfg_.Replacement);
    ne->Data = core::Bytes::Copy(buf_);
    out.push_back(std::move(ne));
  }
  // Never fails; the result holds one new entry per non-null input, in the order given.
  return {std::move(out), {}};
}

}  // namespace ingest::processors
