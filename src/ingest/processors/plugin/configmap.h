// ingest/processors/plugin/configmap.h: what a plugin program is given at
// configuration: its preprocessor section (`ConfigMap`) and the chain's tags
// (`Tagger`).
//
// `ConfigMap` is the read side of a free-form section; `VariableConfigMap`
// is the section's own implementation of it (config::VariableConfig's Get
// operations and Names). `Tagger` has the slots of the chain's tagger; the
// plugin preprocessor hands the chain's one through an adapter.
//
// Thread safety: a ConfigMap is read-only and may be read from any thread. A
// Tagger must accept calls from several threads at once (the program may
// call it from tasks of its own).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "ingest/config/variable.h"
#include "ingest/entry/entry.h"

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

// Tag names and numbers, as the program sees them; the same slots as the
// chain's tagger (the ingest muxer). Safe for calls from several threads.
class Tagger {
 public:
  virtual ~Tagger() = default;
  // The names of every known tag, in no fixed order.
  virtual std::vector<std::string> KnownTags() const = 0;
  // The name of tag number `t`, and whether there is one.
  virtual std::pair<std::string, bool> LookupTag(entry::EntryTag t) const = 0;
  // The number of `name`, numbering it when new; the refusal otherwise.
  virtual core::Result<entry::EntryTag> NegotiateTag(std::string_view name) = 0;
};

}  // namespace ingest::processors::plugin
