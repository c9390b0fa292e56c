// ingest/processors/json/jsonfilter.h: the "jsonfilter" preprocessor, which
// passes or drops entries by whether values of their JSON document appear in
// lists of values loaded from files.
//
//   [Preprocessor "users"]
//   Type = jsonfilter
//   Field-Filter = user,/etc/varnetta/users.txt   ; path text, file (repeatable)
//   Match-Action = pass      ; pass (default): keep matches; drop: drop them
//   Match-Logic = and        ; and (default): every field must match; or: one
//
// A value file holds one value per line (a carriage return before the line
// feed is removed; an empty line is the empty value). A field matches when
// the value at its path, as found (a string's inside with its escapes), is
// one of its file's lines. Only a 16-byte keyed HighwayHash-128 digest of
// each line is kept; the 32-byte key is drawn from OpenSSL's random source
// for each filter.
//
// Thread safety: read-only after construction; the chain's lock serialises
// Process all the same.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <expected>
#include <string>
#include <unordered_set>
#include <vector>

#include "ingest/config/variable.h"
#include "ingest/processors/common/jsonpaths.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline constexpr std::string_view JsonFilterProcessor = "jsonfilter";

inline const core::Error ErrMatchAction{"Match-Action must be either 'pass' or 'drop' (default pass)"};
inline const core::Error ErrMatchLogic{"Match-Logic must be either 'and' or 'or' (default and)"};
inline const core::Error ErrFieldFilterSyntax{"Field-Filter must consist of fieldname,filepath"};

// The longest value line a value file may hold is one byte shorter.
inline constexpr size_t kMaxValueLine = 65536;

struct JsonFilterConfig {
  std::string Match_Action;
  std::string Match_Logic;
  std::vector<std::string> Field_Filter;

  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(JsonFilterConfig, INIBIND_FIELD(Match_Action), INIBIND_FIELD(Match_Logic), INIBIND_FIELD(Field_Filter))

// Fills the record only; every check happens when the filter is built.
std::expected<JsonFilterConfig, core::Error> JsonFilterLoadConfig(const config::VariableConfig& vc);

// A HighwayHash-128 digest.
struct hsh {
  std::array<uint8_t, 16> b;
  bool operator==(const hsh&) const = default;
};
struct hshHash {
  size_t operator()(const hsh& h) const noexcept {
    uint64_t v;
    std::memcpy(&v, h.b.data(), sizeof v);
    return static_cast<size_t>(v);
  }
};

class JsonFilter final : public nocloser {
 public:
  using Processor::Process;
  // Reads every value file. Errors: "Field-Filter must consist of
  // fieldname,filepath" (ErrFieldFilterSyntax), the open error of a file,
  // "value file %s line %d: ..." for a line of kMaxValueLine bytes or more
  // or a read error, then ErrMatchAction, ErrMatchLogic, or a failure of the
  // random source.
  static core::Result<std::unique_ptr<JsonFilter>> New(JsonFilterConfig c);

  // Never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Replaces the three configuration fields (not the loaded values).
  core::Error Config(const LoadedConfig& v);

 private:
  struct field {
    std::string text;  // as written, the table key
    jsonKey key;
    std::unordered_set<hsh, hshHash> values;
  };

  explicit JsonFilter(JsonFilterConfig c) : c_(std::move(c)) {}
  hsh digest(jsonparser::ByteView b) const;
  core::Error loadFile(field& f, const std::string& path);
  bool keep(const entry::Entry& ent) const;

  JsonFilterConfig c_;
  alignas(32) uint64_t key_[4] = {};
  bool matchPass_ = true;
  bool matchAnd_ = true;
  std::vector<field> fields_;
};

inline core::Result<std::unique_ptr<JsonFilter>> NewJsonFilter(std::string matchAction, std::string matchLogic,
                                                               std::vector<std::string> fieldFilter) {
  return JsonFilter::New(JsonFilterConfig{std::move(matchAction), std::move(matchLogic), std::move(fieldFilter)});
}

// The "jsonfilter" type.
struct JsonFilterType {
  using Record = JsonFilterConfig;
  static constexpr std::string_view Name = JsonFilterProcessor;
  static auto Load(const config::VariableConfig& vc) { return JsonFilterLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv&) { return JsonFilter::New(std::move(c)); }
};

}  // namespace ingest::processors
