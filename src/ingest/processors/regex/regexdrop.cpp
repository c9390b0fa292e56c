/*
 * Builds the regexdrop preprocessor from its configuration and filters batches with it.
 * RegexDropLoadConfig maps and validates a section. New and reconfiguration both go through init,
 * which compiles the expression and only then replaces cfg_ and rx_, so a failed rebuild leaves
 * the dropper unchanged.
 */
#include "ingest/processors/regex/regexdrop.h"

#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

core::Error RegexDropConfig::validate() const {
  if (Regex.empty()) return core::Error("Regex is required");
  auto rx = core::CompileRegexp(Regex);
  if (!rx) return core::Errorf("invalid regex: %w", rx.error());
  return {};
}

std::expected<std::string, core::Error> RegexDropConfig::MarshalJSON() const {
  return jsonRecord().Str("Regex", Regex).Bool("Invert", Invert).Done();
}

std::expected<RegexDropConfig, core::Error> RegexDropLoadConfig(const config::VariableConfig& vc) {
  RegexDropConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = c.validate()) return std::unexpected(err);
  return c;
}

// Validation compiles the expression once to check it, and this compiles it again to keep it, so a
// bad Regex reports validate's error first.
core::Error RegexDropper::init(RegexDropConfig cfg) {
  if (core::Error err = cfg.validate()) return err;
  auto rx = core::CompileRegexp(cfg.Regex);
  if (!rx) return core::Errorf("invalid regex: %w", rx.error());
  cfg_ = std::move(cfg);
  rx_ = std::move(*rx);
  return {};
}

std::expected<std::unique_ptr<RegexDropper>, core::Error> RegexDropper::New(RegexDropConfig cfg) {
  std::unique_ptr<RegexDropper> p(new RegexDropper());
  if (core::Error err = p->init(std::move(cfg))) return std::unexpected(err);
  return p;
}

core::Result<std::vector<EntryPtr>> RegexDropper::Process(std::vector<EntryPtr> ents) {
  // A match result equal to Invert means keep: with Invert false, a matching entry gives true ==
  // false and is dropped; with Invert true, only matching entries survive.
  return keepEntries(std::move(ents), [&](entry::Entry& e) { return rx_->Match(e.Data.view()) == cfg_.Invert; });
}

}  // namespace ingest::processors
