// ingest/processors/plugin/preprocessor.h: the "plugin" preprocessor, a preprocessor
// written by the user as a Go program.
//
//   [Preprocessor "mine"]
//   Type = plugin
//   Plugin-Path = /opt/ostrelix/plugins/mine.go   # repeat for more files
//   Plugin-Engine = gointerp                       # optional, the one engine
//   Debug = true                                   # print output to stdout
//   Any-Other-Key = ...                            # the program's own settings
//
// Loading a section reads the program files (each at most 33554432 bytes,
// base names unique). Building one compiles the program with the process's
// script engine (plugin::CurrentEngine), runs it, waits up to 1 s for it to
// register, hands it its whole section (as a ConfigMap) and the chain's
// tagger, and starts it. Every appearance of the preprocessor in a chain is
// a program of its own. A fault inside the program's process callback comes
// back as a FaultError: the chain passes that batch on unchanged and calls
// the program again with the next one.
//
// Thread safety: as every preprocessor, called by its chain under the
// chain's lock; the program's main function runs on a thread of its own
// (plugin/host.h).
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "ingest/config/variable.h"
#include "ingest/log/logging.h"
#include "ingest/processors/plugin/engine.h"
#include "ingest/processors/plugin/host.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/types.h"
#include "inibind/inibind.h"

namespace ingest::processors {

inline const core::Error ErrNoPlugins{"No plugins provided in Plugin-Path"};
inline const core::Error ErrDuplicateFile{"dupclicate plugin file"};

// The largest program file accepted, in bytes.
inline constexpr int64_t kMaxPluginFileSize = 33554432;
// How long a program has to register after its start.
inline constexpr core::Duration kPluginRegisterTimeout = core::Second;

// A program's source files in memory, by base name.
struct PluginData {
  plugin::SourceFiles files;

  // Loads the file at `path` (cleaned lexically) under its base name. Errors:
  // the file system's ("open <path>: ..."), "Plugin file size is too
  // large: %d > %d", ErrDuplicateFile when the base name is loaded already.
  core::Error add(std::string_view path);
};

struct PluginConfig {
  std::vector<std::string> Plugin_Path;
  std::string Plugin_Engine;
  bool Debug = false;
  // The whole section, for the program's configure callback.
  config::VariableConfig vc;
  // The loaded program files.
  PluginData pd;

  // Checks the engine (trimmed and lower-cased; empty becomes the engine's
  // name; another word gives "Unknown plugin engine %q") and the paths
  // (ErrNoPlugins), then loads the files unless loaded already.
  core::Error validate();
  // {"Plugin_Path":[...],"Plugin_Engine":"...","Debug":false}
  std::expected<std::string, core::Error> MarshalJSON() const;
};
INIBIND_FIELDS(PluginConfig, INIBIND_FIELD(Plugin_Path), INIBIND_FIELD(Plugin_Engine), INIBIND_FIELD(Debug))

// Maps and checks a section and loads its program files.
std::expected<PluginConfig, core::Error> PluginLoadConfig(const config::VariableConfig& vc);

class Plugin final : public Processor {
 public:
  // `lg` (may be null) gets a warning for each fault of the program's
  // process callback whose text differs from the last one logged (a program
  // that stopped is reported once, not for every batch).
  // `opts` are the host's options of the program, kept for the programs
  // Config starts.
  Plugin(PluginConfig cfg, std::unique_ptr<plugin::PluginProgram> pp, std::shared_ptr<log::Logger> lg = nullptr,
         plugin::HostOptions opts = {})
      : cfg_(std::move(cfg)), pp_(std::move(pp)), lg_(std::move(lg)), opts_(std::move(opts)) {}

  // The program's Process; ErrNotReady without a program.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents) override;
  core::Result<std::vector<EntryPtr>> Process(const core::Context& ctx, std::vector<EntryPtr> ents) override;
  // The entries the program still holds (none without a program).
  std::vector<EntryPtr> Flush() override;
  // Closes the program; ErrNotReady without one.
  core::Error Close() override;

  // Rebuilds from a PluginConfig as NewPluginProcessor does (the files the
  // record holds, loaded first when it holds none; `tagger` for the new
  // program): ErrNilConfig for none, "Invalid configuration, unknown type
  // type %T" for another record, the errors of building, and then the
  // running program stays. On success the new program replaces the running
  // one, which is closed: entries it still held are dropped, and its close
  // error is returned. Nothing in the program calls it.
  core::Error Config(const LoadedConfig& v, std::shared_ptr<Tagger> tagger);

 private:
  PluginConfig cfg_;
  std::unique_ptr<plugin::PluginProgram> pp_;
  std::shared_ptr<log::Logger> lg_;
  std::string lastFault_;  // the fault logged last
  plugin::HostOptions opts_;
};

// Compiles, runs, configures and starts the program of `cfg` with the
// process's engine. Errors: the engine's compile error, the host's errors
// of Run, Config and Start (the program is closed first), ErrNoEngine.
// `lg` is the Plugin's logger. A callback of the program that runs 10 s or
// longer is reported on `lg` at WARN, naming the program and `stream`, and
// again every minute while it lasts (`opts` sets those times).
std::expected<std::unique_ptr<Plugin>, core::Error> NewPluginProcessor(PluginConfig cfg, std::shared_ptr<Tagger> tagger,
                                                                       std::shared_ptr<log::Logger> lg = nullptr,
                                                                       std::string_view stream = {},
                                                                       plugin::HostOptions opts = {});

// The "plugin" type. Check compiles the program, never runs it.
struct PluginType {
  using Record = PluginConfig;
  static constexpr std::string_view Name = "plugin";
  static auto Load(const config::VariableConfig& vc) { return PluginLoadConfig(vc); }
  static auto Build(Record c, const BuildEnv& env) {
    return NewPluginProcessor(std::move(c), env.tagger, env.logger, env.stream);
  }
  static core::Error Check(Record c, const BuildEnv& env);
};

}  // namespace ingest::processors
