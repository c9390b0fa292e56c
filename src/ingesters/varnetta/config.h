// ingesters/varnetta/config.h: the program's configuration record.
//
// `cfgType` holds the `Global` section (the shared ingester keys plus
// `Disable-Hostname-Attach`), the `Attach` section, one `streamConfig` per
// named `Stream` section and the free-form `Preprocessor` sections.
// `GetConfig` loads the main file and the overlay directory and checks the
// result with `Verify`, which also normalises the stream sections (trimmed,
// lower-cased, defaults filled in); running it again changes nothing.
//
// The record offers what the ingester base asks of a configuration record:
// Verify, Tags, IngestBaseConfig, AttachConfig, the Ingester_UUID inside
// `Global`, and its JSON form for the ingester state reports.
//
// Thread safety: a plain value. Once checked it is only read, by any number
// of threads.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/ip.h"
#include "ingest/attach/attach.h"
#include "ingest/config/config.h"
#include "ingest/config/variable.h"
#include "ingest/processors/registry.h"
#include "inibind/inibind.h"

namespace ingesters::varnetta {

// The accepted stream levels and event types, in the order the check's
// messages list them.
inline const std::vector<std::string> validLevels = {"default", "info", "debug"};
inline const std::vector<std::string> validTypes = {"activity", "log", "trace"};

inline const core::Error ErrNoStreams{"no Stream stanzas specified"};
inline const core::Error ErrNoTags{"no tags specified"};
inline const core::Error ErrEmptyProcess{"empty Process value"};

// The `Global` section: the shared keys and this program's own.
struct global : ingest::config::IngestConfig {
  // When true the host name is not looked up and no entry carries `host`.
  bool Disable_Hostname_Attach = false;
};

// One named `Stream` section. After `validate` the texts are normalised
// and `src` holds the parsed Source-Override (16-byte form) or is absent.
struct streamConfig {
  std::string Tag_Name;
  std::string Level;
  std::string Predicate;
  // Lists absent when the key was never given (null in the JSON form).
  std::optional<std::vector<std::string>> Process;
  std::optional<std::vector<std::string>> Type;
  bool Include_Source = false;
  bool Ignore_Timestamps = false;
  std::string Source_Override;
  std::optional<std::vector<std::string>> Preprocessor;

  core::IP src;  // set by validate, never read from the file

  // The checks and normalisations of one section. Errors: "invalid
  // Tag-Name %q: %w", "invalid Level %q, must be one of %s", "invalid Type
  // %q, must be one of %s", ErrEmptyProcess, "invalid Source-Override %q".
  core::Error validate();
  // {"Tag_Name":...,"Preprocessor":...}; lists never given are null.
  std::string JSON() const;
  // The preprocessor names, empty when none were given.
  std::span<const std::string> PreprocessorNames() const {
    return Preprocessor ? std::span<const std::string>(*Preprocessor) : std::span<const std::string>();
  }
};

INIBIND_FIELDS(global, INIBIND_BASE(ingest::config::IngestConfig), INIBIND_FIELD(Disable_Hostname_Attach))
INIBIND_FIELDS(streamConfig, INIBIND_FIELD(Tag_Name), INIBIND_FIELD(Level), INIBIND_FIELD(Predicate),
               INIBIND_FIELD(Process), INIBIND_FIELD(Type), INIBIND_FIELD(Include_Source),
               INIBIND_FIELD(Ignore_Timestamps), INIBIND_FIELD(Source_Override), INIBIND_FIELD(Preprocessor))

using ProcessorSections = inibind::SectionMap<ingest::config::VariableConfig>;

// The program's configuration record.
struct cfgType {
  global Global;
  ingest::attach::AttachConfig Attach;
  inibind::SectionMap<streamConfig> Stream;
  std::optional<ProcessorSections> Preprocessor;

  // The checks, in order: the global section's Verify, the attach items
  // (when any), the preprocessor sections, ErrNoStreams, then each stream:
  // "stream %q: %w" for its own check and "stream %q preprocessor invalid:
  // %w" for a preprocessor name without a section. The first failure is
  // returned; the wrapped errors keep their identity.
  core::Error Verify();
  // What start-up would refuse when it builds the chains, found without
  // starting anything: every stream's chain is checked in turn
  // (ProcessorConfig::CheckBuild, with one NameCheckTagger holding the
  // streams' tags standing in for the muxer), the first failure as "stream
  // %q: preprocessor construction error: %w", the words start-up uses. Run
  // by -validate after Verify, so that a configuration it passes starts.
  core::Error CheckBuild() const;
  // Every distinct non-empty Tag_Name, sorted in byte order; ErrNoTags when
  // there is none.
  core::Result<std::vector<std::string>> Tags() const;
  // A copy of the shared global keys.
  ingest::config::IngestConfig IngestBaseConfig() const { return Global; }
  ingest::attach::AttachConfig AttachConfig() const { return Attach; }
  // The preprocessor sections as the chain builder takes them.
  ingest::processors::ProcessorConfig Processors() const { return ingest::processors::ProcessorConfig(Preprocessor); }
  // {"Global":...,"Attach":...,"Stream":...,"Preprocessor":...}; the
  // encoding errors of the attach or preprocessor sections, unchanged.
  std::expected<std::string, core::Error> JSON() const;
};

INIBIND_FIELDS(cfgType, INIBIND_FIELD(Global), INIBIND_FIELD(Attach), INIBIND_FIELD(Stream),
               INIBIND_FIELD(Preprocessor))

// Loads `path`, then the overlay directory, then runs Verify. The first
// error comes back unchanged, without a record.
core::Result<std::shared_ptr<cfgType>> GetConfig(std::string_view path, std::string_view overlayPath);

}  // namespace ingesters::varnetta
