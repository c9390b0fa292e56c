// ingest/processors/registry.h: preprocessor sections, the type registry and
// the configuration of all preprocessors.
//
// A preprocessor is a `Preprocessor` section of the configuration file,
// named after the preprocessor; its key `Type` selects the type (trimmed of
// white space and lower-cased, so "  RegexDrop " is "regexdrop") and its
// other keys are that type's settings. The registry is one table of rows,
// one per type: the type's name, how a section is loaded and checked into
// the type's configuration record, and how a preprocessor is built from a
// section. A type not in the first table is looked up in a second,
// platform-specific one; a type in neither (a missing or empty `Type`
// included) is ErrUnknownProcessor.
//
// Adding a type: its own files src/ingest/processors/<family>/<type>.{h,cpp}
// (the record, the class and the type's descriptor, types.h), one row
// `typeRow<Descriptor>()` in registry.cpp, one line in CMakeLists.txt; its
// test under tests/ingest/processors/<family>/ and a sample section in the
// registry test.
//
// Thread safety: the tables are constant; every function here is reentrant.
// A ProcessorConfig is read-only once made.
#pragma once

#include <expected>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"
#include "ingest/config/variable.h"
#include "ingest/log/logging.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

// A build that ran out of memory.
inline const core::Error ErrBuildOutOfMemory{"out of memory"};

// The record every section has.
struct preprocessorBase {
  std::string Type;
};
INIBIND_FIELDS(preprocessorBase, INIBIND_FIELD(Type))

// The two tables a type is looked up in, in order.
struct Registry {
  std::span<const registryRow> primary;
  std::span<const registryRow> platform;

  // The row of `type` (already trimmed and lower-cased), or nullptr.
  const registryRow* Find(std::string_view type) const noexcept;
};

// The registry of every preprocessor type of this program.
const Registry& DefaultRegistry() noexcept;

// The row a section's `Type` selects: the mapping error of the section
// (unchanged), or ErrUnknownProcessor.
std::expected<const registryRow*, core::Error> selectType(const config::VariableConfig& vc, const Registry& reg);

// Loads and checks a section into its type's record.
std::expected<LoadedConfig, core::Error> ProcessorLoadConfig(const config::VariableConfig& vc,
                                                             const Registry& reg = DefaultRegistry());

// Builds the preprocessor a section describes (a null logger in `env` is
// replaced by a discarding one). Running out of memory while building is
// an error ("out of memory"), never the end of the process.
std::expected<std::unique_ptr<Processor>, core::Error> newProcessor(const config::VariableConfig& vc, BuildEnv env,
                                                                    const Registry& reg = DefaultRegistry());
// Everything newProcessor would refuse, found without starting anything:
// the row's check, or a preprocessor built and closed again. The error is
// newProcessor's.
core::Error checkProcessor(const config::VariableConfig& vc, BuildEnv env, const Registry& reg = DefaultRegistry());

// The tagger of a check: it numbers names as the muxer does (densely, from
// the given names on) and refuses what the muxer refuses (a name the tag
// rules refuse, more than 65535 names), but reaches no indexer.
// Thread safety: any number of threads.
class NameCheckTagger final : public Tagger {
 public:
  explicit NameCheckTagger(std::vector<std::string> names = {});
  std::vector<std::string> KnownTags() const override;
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const override;
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name) override;

 private:
  mutable std::mutex mu_;
  std::vector<std::string> names_;
  std::map<std::string, entry::EntryTag, std::less<>> index_;
};

// ---- The configuration of all preprocessors -------------------------------------------------

// The `Preprocessor` sections of a configuration, by section name (compared
// exactly, case included). Absent when the file has none, which every
// operation treats as empty unless it says otherwise.
class ProcessorConfig {
 public:
  using Sections = inibind::SectionMap<config::VariableConfig>;

  // No sections (absent).
  ProcessorConfig() = default;
  // The sections as the configuration reader filled them. `reg` must
  // outlive this value.
  explicit ProcessorConfig(std::optional<Sections> sections, const Registry& reg = DefaultRegistry())
      : sections_(std::move(sections)), reg_(&reg) {}

  // Whether the file had any Preprocessor section.
  bool Present() const noexcept { return sections_.has_value(); }
  const std::optional<Sections>& Map() const noexcept { return sections_; }

  // Builds one stream's chain, writing into `wtr`, from the named sections
  // in order (every appearance of a name is an instance of its own).
  // Without sections: a set without preprocessors, whatever the names.
  // Failures: a name without section gives ErrNotFound, a section that
  // cannot be built its type's error, each as "<name> <error>" (wrapping
  // the error); the set built so far comes back with the error (never
  // null), its preprocessors unclosed, for the caller to close. The
  // preprocessors log through `lg` (null: nowhere), naming `stream`.
  core::Result<std::unique_ptr<processors::ProcessorSet>> ProcessorSet(std::shared_ptr<tagWriter> wtr,
                                                                       std::span<const std::string> names,
                                                                       std::shared_ptr<log::Logger> lg = nullptr,
                                                                       std::string_view stream = {}) const;
  // What ProcessorSet would refuse for these names, found without starting
  // anything (checkProcessor for each, with `tg`, a NameCheckTagger standing
  // in for the muxer): the same "<name> <error>" for the first failure. No
  // error without sections.
  core::Error CheckBuild(const std::shared_ptr<Tagger>& tg, std::span<const std::string> names) const;
  // Loads every section, in file order; the first failure gives
  // "Preprocessor %s config invalid: %v" (wrapping the error). No error
  // without sections.
  core::Error Validate() const;
  // "Preprocessor %v not defined" for the first name without a section.
  core::Error CheckProcessors(std::span<const std::string> names) const;
  // ErrNotFound for a name without a section; otherwise the section's load
  // error.
  core::Error CheckConfig(std::string_view name) const;
  // {"<name>":<record JSON>,...} with the names in ascending byte order;
  // "{}" without sections. The first load or encoding error, unchanged.
  std::expected<std::string, core::Error> MarshalJSON() const;

 private:
  const config::VariableConfig* find(std::string_view name) const;

  std::optional<Sections> sections_;
  const Registry* reg_ = &DefaultRegistry();
};

}  // namespace ingest::processors
