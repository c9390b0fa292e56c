/*
 * Checks, normalises and serialises the configuration record. GetConfig loads the main file and
 * the overlays into a fresh cfgType and runs Verify. Verify checks the global, attach and
 * preprocessor sections, then calls each stream's validate. validate rewrites the stream's fields
 * in place, so Tags, CheckBuild and JSON all read the normalised values. The JSON methods build
 * their text by hand, with streams sorted by name so the output follows name order whatever order
 * the map keeps.
 */
#include "ingesters/varnetta/config.h"

#include <algorithm>
#include <utility>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/config/load.h"
#include "ingest/entry/entry.h"
#include "ingest/tags.h"

namespace ingesters::varnetta {
namespace {

// Returns an owning copy: TrimSpace's view points into s, and callers assign the result back to
// that same string.
std::string trimmed(std::string_view s) { return std::string(core::TrimSpace(s)); }

std::string joinList(const std::vector<std::string>& v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i > 0) out += ", ";
    out += v[i];
  }
  return out;
}

bool contains(const std::vector<std::string>& v, std::string_view s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// An absent list becomes null, which keeps a key that was never given apart from a list given
// empty ([]).
void appendList(std::string& out, const std::optional<std::vector<std::string>>& v) {
  if (!v) {
    out += "null";
    return;
  }
  out += '[';
  for (size_t i = 0; i < v->size(); ++i) {
    if (i > 0) out += ',';
    core::AppendJSONString(out, (*v)[i]);
  }
  out += ']';
}

}  // namespace

core::Error streamConfig::validate() {
  Tag_Name = trimmed(Tag_Name);
  // A blank Tag-Name falls back to the default tag before the check, so that tag is what CheckTag
  // and Tags see.
  if (Tag_Name.empty()) Tag_Name = ingest::entry::DefaultTagName;
  if (core::Error err = ingest::CheckTag(Tag_Name)) {
    return core::Errorf("invalid Tag-Name %q: %w", Tag_Name, err);
  }

  Level = core::ToLowerASCII(trimmed(Level));
  // An empty level is allowed. A set level is compared after trimming and lower-casing, so " Info
  // " is stored and accepted as "info".
  if (!Level.empty() && !contains(validLevels, Level)) {
    return core::Errorf("invalid Level %q, must be one of %s", Level, joinList(validLevels));
  }

  if (Type) {
    // Entries are rewritten in place. The first bad entry returns at once, leaving later entries
    // as they were written.
    for (std::string& t : *Type) {
      t = core::ToLowerASCII(trimmed(t));
      if (!contains(validTypes, t)) {
        return core::Errorf("invalid Type %q, must be one of %s", t, joinList(validTypes));
      }
    }
  }

  if (Process) {
    for (std::string& p : *Process) {
      p = trimmed(p);
      if (p.empty()) return ErrEmptyProcess;
    }
  }

  Predicate = trimmed(Predicate);

  // Taken as written: a blank around the address is an error, not trimmed.
  src = core::IP();
  if (!Source_Override.empty()) {
    auto ip = core::IP::Parse(Source_Override);
    if (!ip) return core::Errorf("invalid Source-Override %q", Source_Override);
    src = *ip->To16();
  }
  return {};
}

std::string streamConfig::JSON() const {
  std::string out = "{\"Tag_Name\":";
  core::AppendJSONString(out, Tag_Name);
  out += ",\"Level\":";
  core::AppendJSONString(out, Level);
  out += ",\"Predicate\":";
  core::AppendJSONString(out, Predicate);
  out += ",\"Process\":";
  appendList(out, Process);
  out += ",\"Type\":";
  appendList(out, Type);
  out += ",\"Include_Source\":";
  out += Include_Source ? "true" : "false";
  out += ",\"Ignore_Timestamps\":";
  out += Ignore_Timestamps ? "true" : "false";
  out += ",\"Source_Override\":";
  core::AppendJSONString(out, Source_Override);
  out += ",\"Preprocessor\":";
  appendList(out, Preprocessor);
  out += '}';
  return out;
}

core::Error cfgType::Verify() {
  if (core::Error err = Global.Verify()) return err;
  // Nothing to check without items; otherwise the items' error, unchanged.
  if (core::Error err = Attach.Verify()) return err;
  // Built once, then used both for the section check and for each stream's name check.
  const ingest::processors::ProcessorConfig pc = Processors();
  if (core::Error err = pc.Validate()) return err;
  // This comes after the section checks, so a file with bad preprocessor sections and no streams
  // reports the sections' error.
  if (Stream.empty()) return ErrNoStreams;
  for (auto& [name, sc] : Stream) {
    if (core::Error err = sc.validate()) return core::Errorf("stream %q: %w", name, err);
    if (core::Error err = pc.CheckProcessors(sc.PreprocessorNames())) {
      return core::Errorf("stream %q preprocessor invalid: %w", name, err);
    }
  }
  return {};
}

core::Error cfgType::CheckBuild() const {
  auto [tags, terr] = Tags();
  if (terr) return terr;
  // One tagger holding every stream's tags serves every chain.
  const auto tg = std::make_shared<ingest::processors::NameCheckTagger>(std::move(tags));
  const ingest::processors::ProcessorConfig pc = Processors();
  for (const auto& [name, sc] : Stream) {
    if (core::Error err = pc.CheckBuild(tg, sc.PreprocessorNames())) {
      return core::Errorf("stream %q: preprocessor construction error: %w", name, err);
    }
  }
  return {};
}

core::Result<std::vector<std::string>> cfgType::Tags() const {
  std::vector<std::string> tags;
  for (const auto& [name, sc] : Stream) {
    // Duplicates are dropped by a linear search. Empty names are skipped, though validate has
    // already replaced them with the default tag.
    if (!sc.Tag_Name.empty() && !contains(tags, sc.Tag_Name)) tags.push_back(sc.Tag_Name);
  }
  if (tags.empty()) return {{}, ErrNoTags};
  // Byte order puts upper case first: "Zeta" sorts before "alpha".
  std::sort(tags.begin(), tags.end());
  return {std::move(tags), {}};
}

std::expected<std::string, core::Error> cfgType::JSON() const {
  std::string g = Global.JSON();
  // The shared keys' own object, with this program's key added at its end.
  if (!g.empty() && g.back() == '}') g.pop_back();
  if (g.size() > 1) g += ',';
  g += "\"Disable_Hostname_Attach\":";
  g += Global.Disable_Hostname_Attach ? "true}" : "false}";

  auto attach = Attach.MarshalJSON();
  if (!attach) return std::unexpected(attach.error());

  // Streams in name order.
  std::vector<decltype(&*Stream.begin())> streams;
  for (const auto& kv : Stream) streams.push_back(&kv);
  std::sort(streams.begin(), streams.end(), [](auto* a, auto* b) { return a->first < b->first; });
  std::string st = "{";
  for (size_t i = 0; i < streams.size(); ++i) {
    if (i > 0) st += ',';
    core::AppendJSONString(st, streams[i]->first);
    st += ':';
    st += streams[i]->second.JSON();
  }
  st += '}';

  auto pre = Processors().MarshalJSON();
  if (!pre) return std::unexpected(pre.error());

  return "{\"Global\":" + g + ",\"Attach\":" + *attach + ",\"Stream\":" + st + ",\"Preprocessor\":" + *pre + "}";
}

core::Result<std::shared_ptr<cfgType>> GetConfig(std::string_view path, std::string_view overlayPath) {
  auto c = std::make_shared<cfgType>();
  // Each step returns on its first error, and the partly loaded record is dropped with c.
  if (core::Error err = ingest::config::LoadConfigFile(c.get(), path)) return {nullptr, err};
  if (core::Error err = ingest::config::LoadConfigOverlays(c.get(), overlayPath)) return {nullptr, err};
  if (core::Error err = c->Verify()) return {nullptr, err};
  return {std::move(c), {}};
}

}  // namespace ingesters::varnetta
