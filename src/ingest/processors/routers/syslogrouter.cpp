/*
 * Routes syslog entries by a template rendered over each record's parsed parts. compileTemplate
 * checks the template and its constant pieces against the tag rule, serving validate, New and
 * Config alike. For each entry, Process parses the data with crackData, renders a name through
 * getter, remaps it when the tag rule needs that, and resolves it to a tag number. Every
 * negotiated name is cached in routes_, which therefore changes during Process; Config replaces
 * only the config and template, keeping that cache.
 */
#include "ingest/processors/routers/syslogrouter.h"

#include <algorithm>
#include <utility>

#include "core/gofmt.h"
#include "ingest/processors/common/config_internal.h"
#include "ingest/tags.h"

namespace ingest::processors {
namespace {

using syslogparser::LogParts;
using syslogparser::Part;

// Go's Time.String layout (without the monotonic reading).
constexpr std::string_view kTimeStringLayout = "2006-01-02 15:04:05.999999999 -0700 MST";

std::expected<formatter, core::Error> compileTemplate(const SyslogRouterConfig& c) {
  if (c.Template.empty()) return std::unexpected(ErrMissingSyslogTemplate);
  auto f = formatter::New(c.Template);
  if (!f) return std::unexpected(f.error());
  for (const formatter::replaceNode& n : f->nodes()) {
    // Constant text must itself pass the tag rule; substituted parts are known only per entry and
    // are handled there by remapping.
    if (n.k != formatter::kind::constant || n.val.empty()) continue;
    if (core::Error err = ingest::CheckTag(n.val)) {
      return std::unexpected(core::Errorf("constant value %q violates tag spec %w", n.val, err));
    }
  }
  return f;
}

}  // namespace

core::Error SyslogRouterConfig::validate() const {
  auto f = compileTemplate(*this);
  return f ? core::Error{} : f.error();
}

std::expected<std::string, core::Error> SyslogRouterConfig::MarshalJSON() const {
  return jsonRecord().Bool("Drop_Misses", Drop_Misses).Str("Template", Template).Done();
}

std::expected<SyslogRouterConfig, core::Error> SyslogRouterLoadConfig(const config::VariableConfig& vc) {
  SyslogRouterConfig c;
  if (core::Error err = vc.MapTo(&c)) return std::unexpected(err);
  if (core::Error err = c.validate()) return std::unexpected(err);
  return c;
}

std::optional<std::string> getter::Get(std::string_view name) const {
  const std::optional<Part> p = syslogparser::LookupPart(name);
  // An unknown part name, or a part this record lacks, renders as nothing.
  if (!p || !parts_.Has(*p)) return std::nullopt;
  auto text = [](std::string_view s) -> std::optional<std::string> {
    // Empty text and the syslog nil value "-" both yield nothing, so a ProcID of "-" adds nothing
    // to the name.
    if (s.empty() || s == "-") return std::nullopt;
    return std::string(s);
  };
  switch (*p) {
    case Part::Priority:
      return std::to_string(parts_.Priority);
    case Part::Facility:
      return std::to_string(parts_.Facility);
    case Part::Severity:
      return std::to_string(parts_.Severity);
    case Part::Version:
      return std::to_string(parts_.Version);
    case Part::Timestamp:
      return parts_.Timestamp.Format(kTimeStringLayout);
    case Part::Hostname:
      return text(parts_.Hostname);
    case Part::Appname:
      return text(parts_.Appname);
    case Part::ProcID:
      return text(parts_.ProcID);
    case Part::MsgID:
      return text(parts_.MsgID);
    case Part::StructuredData:
      return text(parts_.StructuredData);
    case Part::Message:
      return text(parts_.Message);
  }
  return std::nullopt;
}

std::optional<LogParts> crackData(std::string_view data) {
  // A detection error and RFC_UNKNOWN both mean the data is not taken as a syslog record.
  auto [kind, err] = syslogparser::DetectRFC(data);
  if (err) return std::nullopt;
  switch (kind) {
    case syslogparser::RFC::RFC_3164: {
      // The parser sees at most the first 2048 bytes and is given UTC as its location.
      syslogparser::rfc3164::Parser p(data, std::min(data.size(), kSyslogMax3164), core::Location::UTC());
      if (p.Parse()) return std::nullopt;
      return syslogparser::PartsOf(p);
    }
    case syslogparser::RFC::RFC_5424: {
      syslogparser::rfc5424::Parser p(data, std::min(data.size(), kSyslogMax5424));
      if (p.Parse()) return std::nullopt;
      return syslogparser::PartsOf(p);
    }
    case syslogparser::RFC::RFC_UNKNOWN:
      break;
  }
  return std::nullopt;
}

std::expected<std::unique_ptr<SyslogRouter>, core::Error> SyslogRouter::New(SyslogRouterConfig cfg,
                                                                            std::shared_ptr<Tagger> tg) {
  // The template is compiled before the tagger is checked, so a bad template is reported even
  // without a tagger.
  auto f = compileTemplate(cfg);
  if (!f) return std::unexpected(f.error());
  if (!tg) return std::unexpected(core::Error("nil tagger"));
  return std::unique_ptr<SyslogRouter>(new SyslogRouter(std::move(cfg), std::move(*f), std::move(tg)));
}

core::Error SyslogRouter::Config(const LoadedConfig& v) {
  auto [c, err] = configAs<SyslogRouterConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  auto f = compileTemplate(*c);
  if (!f) return f.error();
  // Config and template change only after the new template compiled; names cached under the old
  // template stay in routes_.
  cfg_ = *c;
  tmp_ = std::move(*f);
  return {};
}

std::optional<entry::EntryTag> SyslogRouter::processEntry(const entry::Entry& ent, const LogParts& parts) {
  std::string name = tmp_.renderWithAccessor(ent, getter(parts));
  // An empty name is refused by every tagger: a miss.
  if (name.empty()) return std::nullopt;
  // Invalid UTF-8 is remapped too: an indexer may read it as U+FFFD and
  // so merge names that are distinct here.
  if (ingest::DataTagNeedsRemap(name)) {
    auto [remapped, err] = ingest::RemapDataTag(name, U'_');
    if (err) return std::nullopt;
    name = std::move(remapped);
  }
  // The transparent hash and equal_to<> let a string_view look up the cache without building a key
  // string.
  if (auto it = routes_.find(std::string_view(name)); it != routes_.end()) return it->second;
  auto [tag, err] = tagger_->NegotiateTag(name);
  // A failed negotiation is a miss and is not cached, so that name is negotiated again on its next
  // entry.
  if (err) return std::nullopt;
  routes_.emplace(std::move(name), tag);
  return tag;
}

core::Result<std::vector<EntryPtr>> SyslogRouter::Process(std::vector<EntryPtr> ents) {
  size_t n = 0;
  // Compacts in place: kept entries move down to index n, while null entries and dropped misses
  // are skipped. With misses at positions 1 and 3 of five and Drop_Misses set, entries 0, 2 and 4
  // end at 0, 1 and 2.
  for (EntryPtr& e : ents) {
    if (!e) continue;
    std::optional<entry::EntryTag> tag;
    if (auto parts = crackData(e->Data.view())) tag = processEntry(*e, *parts);
    if (tag) {
      e->Tag = *tag;
    } else if (cfg_.Drop_Misses) {
      continue;
    }
    ents[n++] = std::move(e);
  }
  ents.resize(n);
  return {std::move(ents), {}};
}

}  // namespace ingest::processors
