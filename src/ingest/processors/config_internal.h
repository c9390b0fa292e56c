// ingest/processors/config_internal.h: pieces the preprocessor types share
// for their configuration records. Not part of the package's interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/processors/registry.h"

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

// The record of type T a `Config` call is given: ErrNilConfig for an empty
// value; `unknownFmt` ("Invalid configuration, unknown type %T" or its
// variant) with the record's type name for another type.
template <class T>
core::Result<const T*> configAs(const LoadedConfig& v, std::string_view unknownFmt) {
  if (v.empty()) return {nullptr, ErrNilConfig};
  const T* c = v.As<T>();
  if (c == nullptr) {
    std::string msg(unknownFmt);
    if (size_t at = msg.find("%T"); at != std::string::npos) msg.replace(at, 2, v.TypeName());
    return {nullptr, core::Error(std::move(msg))};
  }
  return {c, {}};
}

}  // namespace ingest::processors
