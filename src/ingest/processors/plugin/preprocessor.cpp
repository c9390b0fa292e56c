/*
 * Implements the "plugin" preprocessor: it loads program files into memory, checks a section's
 * settings, and starts, forwards to and replaces a running plugin program. PluginLoadConfig maps a
 * section and calls validate, which loads the files through PluginData::add. startProgram then
 * compiles, runs, configures and starts the program in that order, and closes it if any step
 * fails. NewPluginProcessor adds a slow-call report to the host options before starting. Plugin
 * forwards Process, Flush and Close to the program, logs a fault only when its text changes, and
 * Config swaps in a newly started program.
 */
#include "ingest/processors/plugin/preprocessor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/ascii.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "core/path.h"
#include "ingest/processors/common/config_internal.h"

namespace ingest::processors {
namespace {

// Used for both the size fstat reports and the bytes actually read.
core::Error tooLarge(int64_t size) {
  return core::Errorf("Plugin file size is too large: %d > %d", size, kMaxPluginFileSize);
}

}  // namespace

core::Error PluginData::add(std::string_view path) {
  const std::string clean = core::CleanPath(path);
  int fd;
  // open is retried while a signal interrupts it.
  do {
    fd = ::open(clean.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return core::PathError("open", clean, errno);
  // Closes the descriptor on every return below, error returns included.
  struct closer {
    int fd;
    ~closer() { ::close(fd); }
  } closeAtEnd{fd};

  struct stat st {};
  if (::fstat(fd, &st) != 0) return core::PathError("stat", clean, errno);
  if (st.st_size > kMaxPluginFileSize) return tooLarge(st.st_size);
  std::string key = core::BasePath(path);
  // Keys are base names, so "/a/x.go" after "/b/x.go" is refused as a duplicate.
  if (files.contains(key)) return ErrDuplicateFile;

  // Read at most one byte past the limit: a file that grew meanwhile is
  // refused like one that was too large from the start.
  std::string content;
  // One byte beyond the stat size: a 10-byte file gets an 11-byte buffer, and reads 10 bytes, then
  // 0.
  content.resize(static_cast<size_t>(st.st_size) + 1);
  size_t got = 0;
  for (;;) {
    // A full buffer means the file grew. A 10-byte file that grew fills 11 bytes and the buffer
    // becomes 4118, capped at one byte past the limit.
    if (got == content.size()) {
      if (static_cast<int64_t>(got) > kMaxPluginFileSize) return tooLarge(static_cast<int64_t>(got));
      content.resize(std::min<size_t>(content.size() * 2 + 4096, kMaxPluginFileSize + 1));
    }
    const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return core::PathError("read", clean, errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  // Catches a file that reached exactly the limit plus one byte before end of file.
  if (static_cast<int64_t>(got) > kMaxPluginFileSize) return tooLarge(static_cast<int64_t>(got));
  content.resize(got);
  files.emplace(std::move(key), std::move(content));
  return {};
}

core::Error PluginConfig::validate() {
  const std::string engine = core::ToLowerASCII(core::TrimASCIISpace(Plugin_Engine));
  // An empty engine is accepted, and any other word is refused before the name is normalised.
  if (!engine.empty() && engine != plugin::kEngineName) return core::Errorf("Unknown plugin engine %q", engine);
  Plugin_Engine = std::string(plugin::kEngineName);
  if (Plugin_Path.empty()) return ErrNoPlugins;
  // Files already loaded are kept, so validating a copied record again does not reread the disk.
  if (!pd.files.empty()) return {};
  for (const std::string& p : Plugin_Path) {
    if (core::Error err = pd.add(p)) return err;
  }
  return {};
}

// Only the three bound settings are written; the section and the file contents are left out, and
// an empty path list becomes null.
std::expected<std::string, core::Error> PluginConfig::MarshalJSON() const {
  std::string out = "{\"Plugin_Path\":";
  if (Plugin_Path.empty()) {
    out += "null";
  } else {
    out += '[';
    for (size_t i = 0; i < Plugin_Path.size(); ++i) {
      if (i > 0) out += ',';
      core::AppendJSONString(out, Plugin_Path[i]);
    }
    out += ']';
  }
  out += ",\"Plugin_Engine\":";
  core::AppendJSONString(out, Plugin_Engine);
  out += Debug ? ",\"Debug\":true}" : ",\"Debug\":false}";
  return out;
}

std::expected<PluginConfig, core::Error> PluginLoadConfig(const config::VariableConfig& vc) {
  PluginConfig pc;
  if (core::Error err = vc.MapTo(&pc)) return std::unexpected(err);
  if (core::Error err = pc.validate()) return std::unexpected(err);
  // The whole section is kept for the program's configure callback.
  pc.vc = vc;
  return pc;
}

core::Error PluginType::Check(PluginConfig c, const BuildEnv&) {
  // Compiles with the record's files and Debug flag but no host options, and never runs the
  // program.
  auto pp = plugin::PluginProgram::NewPlugin(plugin::CurrentEngine(), c.pd.files, c.Debug);
  return pp ? core::Error{} : pp.error();
}

core::Result<std::vector<EntryPtr>> Plugin::Process(std::vector<EntryPtr> ents) {
  return Process(core::Context::Background(), std::move(ents));
}

core::Result<std::vector<EntryPtr>> Plugin::Process(const core::Context& ctx, std::vector<EntryPtr> ents) {
  if (!pp_) return {{}, ErrNotReady};
  auto r = pp_->Process(std::move(ents), ctx);
  // A fault repeated on every batch is logged once; a fault with different text is logged again.
  if (lg_ && plugin::IsFaultError(r.err) && r.err.Message() != lastFault_) {
    lastFault_ = r.err.Message();
    // The chain passes the batch on unchanged; a lost log line changes nothing.
    lg_->Warnf("plugin %s faulted, its batches pass unchanged: %v", pp_->Name(), r.err);
  }
  return r;
}

std::vector<EntryPtr> Plugin::Flush() {
  if (!pp_) return {};
  return pp_->Flush();
}

core::Error Plugin::Close() {
  if (!pp_) return ErrNotReady;
  return pp_->Close();
}

namespace {

// `opts` with a report of long callbacks on `lg`, naming `stream`, unless
// it has one.
plugin::HostOptions withSlowCallLog(plugin::HostOptions opts, const std::shared_ptr<log::Logger>& lg,
                                    std::string_view stream) {
  // Without a logger, or when the caller set its own report, the options pass unchanged.
  if (!lg || opts.slowCall) return opts;
  // Running time is cut to whole milliseconds: 1234.5 ms is logged as 1234 ms.
  opts.slowCall = [lg, stream = std::string(stream)](std::string_view program, std::string_view callback,
                                                     core::Duration running) {
    // Whole milliseconds: the report says how long, not how precisely.
    (void)lg->Warn("plugin call has not returned", log::KV("plugin", program), log::KV("stream", stream),
                   log::KV("call", callback),
                   log::KV("running", core::FormatDuration(running - running % core::Millisecond)));
  };
  return opts;
}

// Compiles, runs, configures and starts the program of `cfg`.
std::expected<std::unique_ptr<plugin::PluginProgram>, core::Error> startProgram(PluginConfig& cfg,
                                                                                std::shared_ptr<Tagger> tagger,
                                                                                plugin::HostOptions opts) {
  if (core::Error err = cfg.validate()) return std::unexpected(err);
  auto pp = plugin::PluginProgram::NewPlugin(plugin::CurrentEngine(), cfg.pd.files, cfg.Debug, std::move(opts));
  if (!pp) return std::unexpected(pp.error());
  // Each step runs only if the one before succeeded.
  core::Error err = (*pp)->Run(kPluginRegisterTimeout);
  if (!err) err = (*pp)->Config(cfg.vc, std::move(tagger));
  if (!err) err = (*pp)->Start();
  if (err) {
    (void)(*pp)->Close();  // the step's error is what matters
    return std::unexpected(err);
  }
  return std::move(*pp);
}

}  // namespace

core::Error Plugin::Config(const LoadedConfig& v, std::shared_ptr<Tagger> tagger) {
  auto [c, err] = configAs<PluginConfig>(v, "Invalid configuration, unknown type type %T");
  if (err) return err;
  // Works on a copy, so a failed start leaves cfg_ and the running program as they were.
  PluginConfig cfg = *c;
  auto pp = startProgram(cfg, std::move(tagger), opts_);
  if (!pp) return pp.error();
  // The new program is installed before the old one closes. lastFault_ is cleared so the new
  // program's first fault is logged, and the old program's close error is returned.
  std::unique_ptr<plugin::PluginProgram> old = std::exchange(pp_, std::move(*pp));
  cfg_ = std::move(cfg);
  lastFault_.clear();
  return old ? old->Close() : core::Error{};
}

std::expected<std::unique_ptr<Plugin>, core::Error> NewPluginProcessor(PluginConfig cfg, std::shared_ptr<Tagger> tagger,
                                                                       std::shared_ptr<log::Logger> lg,
                                                                       std::string_view stream,
                                                                       plugin::HostOptions opts) {
  // These options, slow-call report included, are kept by the Plugin and reused when Config starts
  // a new program.
  opts = withSlowCallLog(std::move(opts), lg, stream);
  auto pp = startProgram(cfg, std::move(tagger), opts);
  if (!pp) return std::unexpected(pp.error());
  return std::make_unique<Plugin>(std::move(cfg), std::move(*pp), std::move(lg), std::move(opts));
}

}  // namespace ingest::processors
