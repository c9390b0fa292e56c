// ingest/processors/content/corelight.h: the "corelight" preprocessor, which turns
// Zeek log records written as JSON into Zeek's tab-separated line form,
// tagged per log kind.
//
//   [Preprocessor "zeek"]
//   Type = corelight
//   Prefix = zeek                        ; tag = prefix + the record's _path
//   Custom-Format = newlog:ts,uid,note   ; more kinds or replaced columns
//   Timestamp-Max-Past-Delta = 8760h
//   Timestamp-Max-Future-Delta = 24h
//
// An entry converts when its data, from the first "{", is one JSON object
// with string members "_path" (a known kind) and "ts" (a time the time
// grinder reads). Its data becomes the columns of its kind joined by tabs:
// the time as Unix seconds with six decimals, then each member ("-" when
// missing; numbers with a fraction to five decimals, whole ones as integers;
// strings with tabs as spaces and other control bytes as \xNN; other values
// in Go's generic form). Its tag becomes the kind's, its time the record's
// (within the bounds). Entries that do not convert pass on unchanged.
//
// Thread safety: one task at a time (the chain's lock).
#pragma once

#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ingest/config/variable.h"
#include "ingest/processors/common/tsbounds.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"
#include "jsonparser/jsonparser.h"
#include "timegrinder/timegrinder.h"

namespace ingest::processors {

inline constexpr std::string_view CorelightProcessor = "corelight";
inline constexpr std::string_view corelightDefaultPrefix = "zeek";

struct corelightSpec {
  std::string prefix;                // the _path value
  std::vector<std::string> headers;  // the columns; the first is the time
};

struct CorelightConfig {
  std::string Prefix;
  std::vector<std::string> Custom_Format;
  std::string Timestamp_Max_Past_Delta;
  std::string Timestamp_Max_Future_Delta;

  // Defaults the prefix and checks it and the custom formats.
  core::Error Validate();
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(CorelightConfig, INIBIND_FIELD(Prefix), INIBIND_FIELD(Custom_Format),
               INIBIND_FIELD(Timestamp_Max_Past_Delta), INIBIND_FIELD(Timestamp_Max_Future_Delta))

std::expected<CorelightConfig, core::Error> CorelightLoadConfig(const config::VariableConfig& vc);

// The custom formats, in order; the first error.
core::Result<std::vector<corelightSpec>> loadCustomFormats(const std::vector<std::string>& values);

// The built-in kinds: _path to comma-joined columns.
const std::map<std::string, std::string>& tagHeaders();

// One log kind's columns and where each member name goes (the first column,
// the time, is not looked up).
struct zeekColumns {
  explicit zeekColumns(std::vector<std::string> cols);
  std::vector<std::string> names;
  // A name's first column; `first[c]` is the first column of c's name.
  std::unordered_map<std::string, size_t> index;
  std::vector<size_t> first;
};

// The top-level members of one record, read without a tree: values stay
// views into the record's bytes. Reused from record to record.
class zeekRecord {
 public:
  // False unless `obj` is exactly one valid JSON object (white space
  // around it allowed).
  bool read(jsonparser::ByteView obj);
  // The last member named "_path" or "ts" (-1: none).
  int pathIndex() const noexcept { return path_; }
  int tsIndex() const noexcept { return ts_; }
  // Member `idx`'s unescaped text when it is a string.
  std::optional<std::string_view> stringMember(int idx);
  // Appends the record's line (the time, then a tab and a value for each
  // column after the first); false when a value cannot be decoded.
  bool line(std::string& out, int64_t nanos, const zeekColumns& cols);

 private:
  struct member {
    std::string name;
    jsonparser::ByteView value;
    jsonparser::ValueType type;
  };
  std::vector<member> members_;
  std::vector<int> slots_;
  std::vector<uint8_t> pathBuf_, tsBuf_;
  int path_ = -1, ts_ = -1;
};

class Corelight final : public nocloser {
 public:
  using Processor::Process;
  // The configuration and bounds errors, a time grinder error, or the
  // first tag negotiation error. `now` is the bounds' clock (empty: real).
  static core::Result<std::unique_ptr<Corelight>> New(CorelightConfig c, std::shared_ptr<Tagger> tg,
                                                      std::function<core::Time()> now = {});

  // Converts in place; never fails.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  // Runs the set-up again with the record's formats and bounds.
  core::Error Config(const LoadedConfig& v, std::shared_ptr<Tagger> tg);

 private:
  Corelight() = default;
  core::Error init(CorelightConfig c, std::shared_ptr<Tagger> tg);
  void convert(entry::Entry& ent);

  CorelightConfig c_;
  timegrinder::TimeGrinder timegrind_;
  tsBounds bounds_;
  std::function<core::Time()> now_;
  std::shared_ptr<Tagger> tg_;
  std::map<std::string, zeekColumns, std::less<>> tagFields_;
  std::map<std::string, entry::EntryTag, std::less<>> tags_;
  zeekRecord rec_;
  std::string name_, line_;
};

// The line for one record, without the time grinder: `nanos` the record's
// time since the Unix epoch, `rec` the parsed JSON object text. Exposed for
// the fuzz target and tests; empty on a record that is not an object.
std::string corelightLine(int64_t nanos, std::string_view rec, const std::vector<std::string>& headers);

// The "corelight" type.
struct CorelightType {
  using Record = CorelightConfig;
  static constexpr std::string_view Name = CorelightProcessor;
  static auto Load(const config::VariableConfig& vc) { return CorelightLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) { return Corelight::New(std::move(c), env.tagger); }
};

}  // namespace ingest::processors
