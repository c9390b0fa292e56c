// ingest/processors/routers/syslogrouter.h: the "syslogrouter" preprocessor, which
// reads each entry's data as one syslog record (RFC 3164 or RFC 5424),
// renders a template over the record's parts into a tag name and gives the
// entry that tag, negotiating new names with the muxer as they appear.
//
//   [Preprocessor "byapp"]
//   Type = syslogrouter
//   Template = syslog-${Appname}   ; parts: Priority Facility Severity
//                                  ; Version Timestamp Hostname Appname
//                                  ; ProcID MsgID StructuredData Message
//   Drop-Misses = false            ; drop what cannot be routed
//
// A part absent from the record's kind (ProcID of an RFC 3164 record), a
// name in another case and the nil value "-" render as nothing. A rendered
// name the tag rule refuses is remapped (forbidden characters become "_").
// Only the first 2048 (RFC 3164) or 3048 (RFC 5424) bytes of an entry are
// parsed.
//
// Thread safety: Process runs under the chain's lock (the resolved names
// and the template's buffer change as entries pass); the Tagger is the
// muxer's and is shared.
#pragma once

#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/error.h"
#include "ingest/config/variable.h"
#include "ingest/processors/common/template.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"
#include "syslogparser/syslogparser.h"

namespace ingest::processors {

inline const core::Error ErrMissingSyslogTemplate{"missing Template"};

// The parse limits of the two kinds of record.
inline constexpr size_t kSyslogMax3164 = 2048;
inline constexpr size_t kSyslogMax5424 = 3048;

struct SyslogRouterConfig {
  bool Drop_Misses = false;
  std::string Template;

  // "missing Template", the template compiler's errors, or "constant value
  // %q violates tag spec %w" for a constant part that is not a valid tag on
  // its own.
  core::Error validate() const;
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(SyslogRouterConfig, INIBIND_FIELD(Drop_Misses), INIBIND_FIELD(Template))

// Maps a section's keys and validates them.
std::expected<SyslogRouterConfig, core::Error> SyslogRouterLoadConfig(const config::VariableConfig& vc);

// The parts of one record, as the template reads them.
class getter final : public accessor {
 public:
  explicit getter(const syslogparser::LogParts& parts) : parts_(parts) {}
  // The part's text form: integers in decimal, texts unchanged, a point in
  // time as Go's Time.String writes it; nothing for a part the record lacks,
  // an empty one or the nil value "-".
  std::optional<std::string> Get(std::string_view name) const override;

 private:
  const syslogparser::LogParts& parts_;
};

// The parts of a syslog record in `data`, or nothing when it is none (or
// the parser refuses it). Texts are views into `data`.
std::optional<syslogparser::LogParts> crackData(std::string_view data);

class SyslogRouter final : public nocloser {
 public:
  // Validates and compiles the template; starts with no resolved names.
  static std::expected<std::unique_ptr<SyslogRouter>, core::Error> New(SyslogRouterConfig cfg,
                                                                       std::shared_ptr<Tagger> tg);
  // With a SyslogRouterConfig: validates it and recompiles the template (the
  // resolved names and the tagger stay); ErrNilConfig for none, "Invalid
  // configuration, unknown type type %T" for another record.
  core::Error Config(const LoadedConfig& v);

  // Routes a batch; never fails. Misses follow Drop-Misses.
  using Processor::Process;
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;

  // The tag for one entry, or nothing on a miss.
  std::optional<entry::EntryTag> processEntry(const entry::Entry& ent, const syslogparser::LogParts& parts);

 private:
  SyslogRouter(SyslogRouterConfig cfg, formatter tmp, std::shared_ptr<Tagger> tg)
      : cfg_(std::move(cfg)), tmp_(std::move(tmp)), tagger_(std::move(tg)) {}

  struct nameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };

  SyslogRouterConfig cfg_;
  formatter tmp_;
  std::shared_ptr<Tagger> tagger_;
  // Every name already resolved, with its number.
  std::unordered_map<std::string, entry::EntryTag, nameHash, std::equal_to<>> routes_;
};

// The "syslogrouter" type.
struct SyslogRouterType {
  using Record = SyslogRouterConfig;
  static constexpr std::string_view Name = "syslogrouter";
  static auto Load(const config::VariableConfig& vc) { return SyslogRouterLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return SyslogRouter::New(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
