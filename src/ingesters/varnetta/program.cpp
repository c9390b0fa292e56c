#include "ingesters/varnetta/program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "core/gofmt.h"
#include "core/mutex.h"
#include "debug/dump.h"
#include "ingest/log/format.h"
#include "ingest/muxer_sink.h"
#include "ingest/processors/plugin/engine.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingesters/utils/quit.h"

namespace ingesters::varnetta {

using ingest::log::KV;

ingesters::base::IngesterBaseConfig BaseConfig() {
  ingesters::base::IngesterBaseConfig ibc;
  ibc.IngesterName = "Varnetta";
  ibc.AppName = "varnetta";
  ibc.DefaultConfigLocation = "/opt/ostrelix/etc/varnetta.conf";
  ibc.DefaultConfigOverlayLocation = "/opt/ostrelix/etc/varnetta.conf.d";
  ibc.GetConfigFunc = GetConfig;
  return ibc;
}

core::Result<std::unique_ptr<processorCloser>> defaultBuildProcessorSet(const ingest::processors::ProcessorConfig& pc,
                                                                        const ingest::MuxerPtr& mux,
                                                                        std::span<const std::string> names,
                                                                        const std::shared_ptr<ingest::log::Logger>& lg,
                                                                        std::string_view stream) {
  auto [ps, err] = pc.ProcessorSet(ingest::NewMuxerTagWriter(mux), names, lg, stream);
  std::unique_ptr<processorCloser> pcl;
  if (ps) pcl = std::make_unique<processorSetCloser>(std::move(ps));
  return {std::move(pcl), err};
}

void runLogStream(const core::Context& ctx, streamSetup& ss, const core::IP& globalSrc, const std::string& hostname,
                  const std::shared_ptr<ingest::log::Logger>& lg) {
  streamer s = newStreamer(ss.name, ss.sc, ss.tag, globalSrc, hostname, ss.proc.get(), lg, ss.cmd, ss.delays);
  s.run(ctx);
}

namespace {

void closeChains(std::vector<streamSetup>& setups, const std::shared_ptr<ingest::log::Logger>& lg) {
  for (auto& ss : setups) {
    if (!ss.proc) continue;
    if (core::Error err = ss.proc->Close()) {
      lg->Error("failed to close preprocessors", KV("stream", ss.name), KV("error", err));
    }
  }
}

// The stream tasks' count, shared with the tasks so that a task still
// running after a timed-out wait never refers to freed state.
struct waitGroup {
  core::Mutex mu;
  core::CondVar cv;
  size_t running GUARDED_BY(mu) = 0;
};

}  // namespace

core::Error runStreams(const core::Context& ctx, const cfgType& cfg, const ingest::MuxerPtr& mux,
                       const tagGetter& getTag, const std::string& hostname,
                       const std::shared_ptr<ingest::log::Logger>& lg, std::string_view logCmd,
                       const RunOptions& opts) {
  // The global source: the global check already refused an unparseable one.
  core::IP globalSrc;
  if (!cfg.Global.Source_Override.empty()) {
    if (auto ip = core::IP::Parse(cfg.Global.Source_Override)) globalSrc = *ip->To16();
  }

  // Shared with the stream tasks: they may outlive this call when the wait
  // for them times out.
  auto setups = std::make_shared<std::vector<streamSetup>>();
  const ingest::processors::ProcessorConfig pc = cfg.Processors();
  for (const auto& [name, sc] : cfg.Stream) {
    auto [tag, terr] = getTag(sc.Tag_Name);
    if (terr) {
      closeChains(*setups, lg);
      return core::Errorf("stream %q: failed to resolve tag %q: %w", name, sc.Tag_Name, terr);
    }
    auto [proc, perr] = opts.BuildProcessorSet(pc, mux, sc.PreprocessorNames(), lg, name);
    if (perr) {
      if (proc) {
        if (core::Error cerr = proc->Close()) {
          lg->Error("failed to close preprocessors", KV("stream", name), KV("error", cerr));
        }
      }
      closeChains(*setups, lg);
      return core::Errorf("stream %q: preprocessor construction error: %w", name, perr);
    }
    setups->push_back(streamSetup{name, sc, tag, std::move(proc), std::string(logCmd), opts.StreamDelays});
  }

  auto wg = std::make_shared<waitGroup>();
  std::vector<std::thread> tasks;
  const streamRunner run = opts.RunStream;
  {
    core::MutexLock lk(wg->mu);
    wg->running = setups->size();
  }
  for (size_t i = 0; i < setups->size(); ++i) {
    tasks.emplace_back([ctx, setups, wg, i, globalSrc, hostname, lg, run] {
      run(ctx, (*setups)[i], globalSrc, hostname, lg);
      core::MutexLock lk(wg->mu);
      if (--wg->running == 0) wg->cv.notify_all();
    });
  }

  ctx.Wait();

  const core::Duration limit = opts.WaitTimeout;
  bool done;
  {
    core::UniqueLock lk(wg->mu);
    done = wg->cv.wait_for(lk, std::chrono::nanoseconds(limit > 0 ? limit : 0),
                           [&]() REQUIRES(wg->mu) { return wg->running == 0; });
  }
  if (!done) {
    // The tasks may still use their chains: leave both alone.
    for (auto& t : tasks) t.detach();
    lg->Error("timed out waiting for streamers to stop", KV("timeout", core::FormatDuration(limit)));
    return {};
  }
  for (auto& t : tasks) t.join();
  closeChains(*setups, lg);
  return {};
}

core::Error checkLogCommand(std::string_view path) {
  struct stat st;
  const std::string p(path);
  if (::stat(p.c_str(), &st) != 0) {
    const int e = errno;
    return core::Error(core::Sprintf("stat %s: %s", p, core::ErrnoText(e)));
  }
  return {};
}

std::string findLogCommand(std::string_view self, std::string_view builtIn) {
#ifdef VARNETTA_LOG_COMMAND
  const size_t slash = self.rfind('/');
  if (slash != std::string_view::npos) {
    std::string beside = std::string(self.substr(0, slash + 1)) + std::string(kStandInName);
    struct stat st {};
    if (::stat(beside.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(beside.c_str(), X_OK) == 0) {
      return beside;
    }
  }
#else
  (void)self;  // the host's own log command is always used
#endif
  return std::string(builtIn);
}

std::string selfPath(const char* argv0) {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) return std::string(buf, static_cast<size_t>(n));
  return argv0 != nullptr ? std::string(argv0) : std::string();
}

int Run(int argc, const char* const* argv, std::string_view logCmd, const RunOptions& opts) {
  // Plugin preprocessors run their Go programs in the interpreter.
  ingest::processors::plugin::SetEngine(ingest::processors::plugin::goengine::NewEngine());
  // Serves SIGUSR1 for the rest of the process's life.
  std::thread([] { debug::HandleDebugSignals("varnetta"); }).detach();

  ingesters::base::IngesterBaseConfig ibc = BaseConfig();
  ibc.MuxerHooks = opts.MuxerHooks;
  auto [ib, err] = ingesters::base::Init(ibc, argc, argv);
  if (err) {
    std::fprintf(stderr, "failed to get configuration %s\n", err.Message().c_str());
    return 1;
  }
  std::shared_ptr<cfgType> cfg;
  if (core::Error aerr = ib->AssignConfig(&cfg); aerr || !cfg) {
    std::fprintf(stderr, "failed to assign configuration %s %s\n", core::Sprintf("%v", aerr).c_str(),
                 cfg ? "false" : "true");
    return 1;
  }
  const std::shared_ptr<ingest::log::Logger> lg = ib->Logger;

  if (core::Error lerr = checkLogCommand(logCmd)) {
    lg->FatalCode(0, "unified logging command is unavailable", KV("path", std::string(logCmd)), KV("error", lerr));
  }

  std::string hostname;
  if (!cfg->Global.Disable_Hostname_Attach) {
    char buf[256] = {};  // host names are at most 255 bytes; the last byte stays 0
    if (::gethostname(buf, sizeof buf - 1) != 0) {
      const int e = errno;
      lg->Warn("failed to resolve hostname, entries will not include a host field",
               KV("error", core::Error(core::ErrnoText(e))));
    } else {
      hostname = buf;
    }
  }

  auto [mux, merr] = ib->GetMuxer();
  if (merr) lg->FatalCode(0, "failed to get ingest connection", KV("error", merr));

  // The quit signals are caught from here on (the waiter installs its
  // handlers when made), so once "starting" is logged a quit signal always
  // starts an orderly shutdown.
  auto quit = std::make_shared<ingesters::utils::QuitWaiter>();
  ib->AnnounceStartup();

  auto [ctx, cancel] = core::WithCancel(core::Context::Background());
  std::thread([quit, cancel] {
    (void)quit->Wait();
    cancel();
  }).detach();

  // A destination that ended on the muxer's own inconsistency (a tag map
  // that is not dense) fails the same way at every attempt and on every
  // destination: end the program rather than run on delivering nothing.
  auto [watchCtx, stopWatch] = core::WithCancel(ctx);
  std::thread watch([mux, lg, watchCtx = watchCtx] {
    for (;;) {
      for (const auto& te : mux->Errors()) {
        if (core::Is(te.Error, ingest::ErrTagMapInvalid)) {
          lg->FatalCode(-1, "ingest connection failed for good", KV("indexer", te.Address), KV("error", te.Error));
        }
      }
      core::Select sel;
      sel.Done(watchCtx, [] {}).Until(core::DeadlineAfter(core::Second), [] {});
      sel.Wait();
      if (watchCtx.Done()) return;
    }
  });

  const tagGetter getTag = [&mux](std::string_view name) { return mux->GetTag(name); };
  const core::Error serr = runStreams(ctx, *cfg, mux, getTag, hostname, lg, logCmd, opts);
  stopWatch();
  watch.join();
  if (serr) lg->FatalCode(0, "failed to start streams", KV("error", serr));

  if (core::Error serr = mux->SyncContext(core::Context::Background(), opts.SyncTimeout)) {
    lg->Error("failed to sync", KV("error", serr));
  }
  ib->AnnounceShutdown();
  // Log lines no longer go into the muxer once it closes.
  (void)lg->DeleteRelay(mux);
  if (core::Error cerr = mux->Close()) {
    lg->Error("failed to close", KV("error", cerr));
  }
  cancel();
  return 0;
}

}  // namespace ingesters::varnetta
