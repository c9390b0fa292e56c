/*
 * Compiles the regexextract configuration into an expression, a template and the groups to attach,
 * then rewrites each entry's data from its match. validate does every check and compilation on a
 * working record. init keeps the results only when all of them succeed, so a failed
 * reconfiguration changes nothing. processEntry matches one entry, fills vals_ with the group
 * texts, renders the template and attaches the chosen groups. Process keeps the entries that
 * processEntry returns true for, and sub_ and vals_ are reused from entry to entry.
 */
#include "ingest/processors/regex/regexextract.h"

#include <utility>

#include "core/gofmt.h"
#include "ingest/entry/enumerated.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {

namespace {

// What validate compiles, for init to move into the extractor; attach pairs each Attach name with
// its group index.
struct compiled {
  std::unique_ptr<core::Regexp> rx;
  std::unique_ptr<formatter> tmp;
  std::vector<std::pair<std::string, size_t>> attach;
};

// The checks, in order; sets Drop_Misses when neither miss flag is set.
std::expected<compiled, core::Error> validate(RegexExtractConfig& c) {
  if (c.Regex.empty()) return std::unexpected(ErrMissingRegex);
  if (c.Template.empty()) return std::unexpected(ErrMissingExtractTemplate);
  compiled out;
  auto tmp = formatter::New(c.Template);
  if (!tmp) return std::unexpected(tmp.error());
  out.tmp = std::make_unique<formatter>(std::move(*tmp));
  auto rx = core::CompileRegexp(c.Regex);
  if (!rx) return std::unexpected(rx.error());
  out.rx = std::move(*rx);
  // With both flags false nothing says what to do on a miss, so Drop_Misses is turned on; when
  // both are set, processEntry lets Drop_Misses win.
  if (!c.Drop_Misses && !c.Passthrough_Misses) c.Drop_Misses = true;
  // The template's field names are checked against the expression's group names, so a template
  // naming a missing group fails here and not at render time.
  if (core::Error err = out.tmp->setReplaceNames(out.rx->SubexpNames())) return std::unexpected(err);
  for (const std::string& name : c.Attach) {
    // Empty names in Attach are skipped, not rejected.
    if (name.empty()) continue;
    const int idx = out.rx->SubexpIndex(name);
    if (idx < 0) return std::unexpected(core::Errorf("%s is not extracted in the regular expression", name));
    out.attach.emplace_back(name, static_cast<size_t>(idx));
  }
  return out;
}

}  // namespace

std::expected<std::string, core::Error> RegexExtractConfig::MarshalJSON() const {
  return jsonRecord()
      .Bool("Passthrough_Misses", Passthrough_Misses)
      .Bool("Drop_Misses", Drop_Misses)
      .Str("Regex", Regex)
      .Str("Template", Template)
      .Strs("Attach", Attach)
      .Done();
}

std::expected<RegexExtractConfig, core::Error> RegexExtractLoadConfig(const config::VariableConfig& vc) {
  RegexExtractConfig c;
  // Set before mapping so that a section that does not mention Passthrough-Misses keeps it true.
  // The compiled parts validate returns are thrown away, but its change to Drop_Misses in c is
  // kept.
  c.Passthrough_Misses = true;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  auto v = validate(c);
  if (!v) return std::unexpected(v.error());
  return c;
}

core::Error RegexExtractor::init(RegexExtractConfig cfg) {
  auto v = validate(cfg);
  if (!v) return v.error();
  cfg_ = std::move(cfg);
  rx_ = std::move(v->rx);
  tmp_ = std::move(v->tmp);
  cnt_ = rx_->SubexpNames().size();
  attachSet_.clear();
  for (auto& [name, idx] : v->attach) attachSet_.push_back({std::move(name), idx});
  return {};
}

std::expected<std::unique_ptr<RegexExtractor>, core::Error> RegexExtractor::New(RegexExtractConfig cfg) {
  std::unique_ptr<RegexExtractor> p(new RegexExtractor());
  if (core::Error err = p->init(std::move(cfg))) return std::unexpected(err);
  return p;
}

bool RegexExtractor::processEntry(entry::Entry& ent) {
  // Held in a local because ent.Data is replaced by the render below, while vals_ still points
  // into the original data when the attached values are read.
  const core::Bytes old = ent.Data;  // the groups are views into it
  // A miss keeps the entry unchanged unless Drop_Misses is set.
  if (!rx_->FindSubmatch(old.view(), sub_)) return !cfg_.Drop_Misses;
  vals_.resize(cnt_);
  for (size_t i = 0; i < cnt_; ++i) {
    // A null data pointer marks a group that took no part. It becomes a default string_view so
    // that the attach loop can tell it apart from a group that matched empty text.
    vals_[i] = sub_[i].data() == nullptr ? std::string_view() : std::string_view(sub_[i].data(), sub_[i].size());
  }
  ent.Data = tmp_->render(ent, vals_);
  for (const attachField& af : attachSet_) {
    const std::string_view v = vals_[af.matchIdx];
    if (v.data() == nullptr) continue;  // the group took no part
    // A value the entry refuses (too long) is left out on purpose.
    (void)ent.AddEnumeratedValue(entry::EnumeratedValue(af.name, entry::StringEnumData(v)));
  }
  return true;
}

core::Result<std::vector<EntryPtr>> RegexExtractor::Process(std::vector<EntryPtr> ents) {
  return keepEntries(std::move(ents), [&](entry::Entry& e) { return processEntry(e); });
}

}  // namespace ingest::processors
