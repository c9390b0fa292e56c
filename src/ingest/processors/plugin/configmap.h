// ingest/processors/plugin/configmap.h: the preprocessor section a plugin
// program reads at configuration (`ConfigMap`).
//
// `ConfigMap` is the read side of a free-form section; `VariableConfigMap`
// is the section's own implementation of it (config::VariableConfig's Get
// operations and Names). The program's other argument, the chain's tags,
// is the `Tagger` of tagger.h.
//
// Thread safety: a ConfigMap is read-only and may be read from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "ingest/config/variable.h"
#include "ingest/processors/plugin/tagger.h"

namespace ingest::processors::plugin {

// A preprocessor section as a plugin program reads it. Names are looked up
// without regard to case, with "_" read as "-". An absent key gives the zero
// value and no error; an unreadable value the parser's result and error.
class ConfigMap {
 public:
  virtual ~ConfigMap() = default;
  virtual core::Result<bool> GetBool(std::string_view name) const = 0;
  virtual core::Result<double> GetFloat(std::string_view name) const = 0;
  virtual core::Result<int64_t> GetInt(std::string_view name) const = 0;
  virtual core::Result<std::string> GetString(std::string_view name) const = 0;
  // Every value of the key; an empty list when absent. Never fails.
  virtual core::Result<std::vector<std::string>> GetStringSlice(std::string_view name) const = 0;
  virtual core::Result<uint64_t> GetUint(std::string_view name) const = 0;
  // Every key of the section as first written, in no fixed order.
  virtual std::vector<std::string> Names() const = 0;
};

// A VariableConfig seen as a ConfigMap (it keeps its own copy).
class VariableConfigMap final : public ConfigMap {
 public:
  explicit VariableConfigMap(config::VariableConfig vc) : vc_(std::move(vc)) {}

  core::Result<bool> GetBool(std::string_view name) const override { return vc_.GetBool(name); }
  core::Result<double> GetFloat(std::string_view name) const override { return vc_.GetFloat(name); }
  core::Result<int64_t> GetInt(std::string_view name) const override { return vc_.GetInt(name); }
  core::Result<std::string> GetString(std::string_view name) const override { return vc_.GetString(name); }
  core::Result<std::vector<std::string>> GetStringSlice(std::string_view name) const override {
    return vc_.GetStringSlice(name);
  }
  core::Result<uint64_t> GetUint(std::string_view name) const override { return vc_.GetUint(name); }
  std::vector<std::string> Names() const override { return vc_.Names(); }

 private:
  config::VariableConfig vc_;
};

}  // namespace ingest::processors::plugin
