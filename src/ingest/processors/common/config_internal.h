// ingest/processors/common/config_internal.h: pieces the preprocessor types share
// for their configuration records. Not part of the package's interface.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/processors/common/tsbounds.h"
#include "ingest/processors/types.h"

namespace ingest::processors {

// Writes a record as one JSON object, fields in the order added. An empty
// list is written as null (an unset list of the record).
class jsonRecord {
 public:
  jsonRecord& Str(std::string_view name, std::string_view v) {
    key(name);
    core::AppendJSONString(out_, v);
    return *this;
  }
  jsonRecord& Bool(std::string_view name, bool v) {
    key(name);
    out_ += v ? "true" : "false";
    return *this;
  }
  jsonRecord& Int(std::string_view name, int64_t v) {
    key(name);
    out_ += std::to_string(v);
    return *this;
  }
  jsonRecord& Uint(std::string_view name, uint64_t v) {
    key(name);
    out_ += std::to_string(v);
    return *this;
  }
  jsonRecord& Strs(std::string_view name, const std::vector<std::string>& v) {
    key(name);
    if (v.empty()) {
      out_ += "null";
      return *this;
    }
    out_ += '[';
    for (size_t i = 0; i < v.size(); ++i) {
      if (i > 0) out_ += ',';
      core::AppendJSONString(out_, v[i]);
    }
    out_ += ']';
    return *this;
  }
  std::string Done() { return out_ + "}"; }

 private:
  void key(std::string_view name) {
    out_ += out_.size() > 1 ? "," : "";
    core::AppendJSONString(out_, name);
    out_ += ':';
  }
  std::string out_ = "{";
};

// A timestamp-setting type's new record: its bounds are made with the
// type's clock `now`; on success the record and bounds replace `cfg` and
// `bounds`, on an error both stay as they were.
template <class T>
core::Error configWithBounds(const LoadedConfig& v, const std::function<core::Time()>& now, T& cfg, tsBounds& bounds) {
  auto [c, err] = configAs<T>(v, kUnknownConfigType);
  if (err) return err;
  auto b = newTSBounds(c->Timestamp_Max_Past_Delta, c->Timestamp_Max_Future_Delta, now);
  if (!b) return b.error();
  bounds = std::move(*b);
  cfg = *c;
  return {};
}

// Keeps the present entries for which `keep` (which may change the entry)
// returns true, in order, compacted in the list given.
template <class Fn>
core::Result<std::vector<EntryPtr>> keepEntries(std::vector<EntryPtr> ents, Fn&& keep) {
  size_t n = 0;
  for (EntryPtr& e : ents) {
    if (!e || !keep(*e)) continue;
    ents[n++] = std::move(e);
  }
  ents.resize(n);
  return {std::move(ents), {}};
}

}  // namespace ingest::processors
