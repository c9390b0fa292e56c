// ingesters/varnetta/program.h: the program's start-up, run and shutdown.
//
// `Run` is the whole program: it starts the debug-signal task, hands the
// fixed settings to the ingester base, checks that the log command exists,
// looks up the host name, obtains the muxer, runs one task per stream until
// the first quit signal, then stops the streams, flushes their chains,
// synchronises and closes the muxer. Exit statuses: 1 when the base fails
// or the record cannot be taken over; 0 otherwise, including the fatal
// start-up failures logged at FATAL (missing log command, no muxer, a stream
// that cannot be set up); the base's own (see ingesters/base/base.h).
//
// The replaceable operations (building a chain, running a stream) and the
// time limits are options (`RunOptions`) handed to `Run`/`runStreams`, so
// tests can swap them.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "core/ip.h"
#include "ingest/config/variable.h"
#include "ingest/entry/entry.h"
#include "ingest/log/logging.h"
#include "ingest/muxer.h"
#include "ingest/processors/processors.h"
#include "ingest/processors/registry.h"
#include "ingesters/base/base.h"
#include "ingesters/varnetta/config.h"
#include "ingesters/varnetta/stream.h"

namespace ingesters::varnetta {

// The system log command. On hosts without a unified log the build points
// this at the stand-in installed with the program.
#ifdef VARNETTA_LOG_COMMAND
inline constexpr std::string_view logCommand = VARNETTA_LOG_COMMAND;
#else
inline constexpr std::string_view logCommand = "/usr/bin/log";
#endif

// The program's fixed settings for the ingester base.
ingesters::base::IngesterBaseConfig BaseConfig();

// What a stream's chain offers the stream task and the shutdown.
class processorCloser : public entryHandler {
 public:
  virtual core::Error Close() = 0;
};

// A ProcessorSet as a processorCloser.
class processorSetCloser final : public processorCloser {
 public:
  explicit processorSetCloser(std::unique_ptr<ingest::processors::ProcessorSet> ps) : ps_(std::move(ps)) {}
  core::Error Close() override { return ps_->Close(); }
  core::Error ProcessContext(ingest::processors::EntryPtr ent, const core::Context& ctx) override {
    return ps_->ProcessContext(std::move(ent), ctx);
  }
  core::Error ProcessBatchContext(std::vector<ingest::processors::EntryPtr> ents, const core::Context& ctx) override {
    return ps_->ProcessBatchContext(std::move(ents), ctx);
  }
  bool batchSafe() const override { return ps_->Count() == 0; }

 private:
  std::unique_ptr<ingest::processors::ProcessorSet> ps_;
};

// Builds the chain of the stream `stream` from the preprocessor sections,
// writing into the muxer; its preprocessors log through `lg`. On failure the part built so
// far may come back with the error (the caller closes it).
using processorBuilder = std::function<core::Result<std::unique_ptr<processorCloser>>(
    const ingest::processors::ProcessorConfig& pc, const ingest::MuxerPtr& mux, std::span<const std::string> names,
    const std::shared_ptr<ingest::log::Logger>& lg, std::string_view stream)>;
core::Result<std::unique_ptr<processorCloser>> defaultBuildProcessorSet(const ingest::processors::ProcessorConfig& pc,
                                                                        const ingest::MuxerPtr& mux,
                                                                        std::span<const std::string> names,
                                                                        const std::shared_ptr<ingest::log::Logger>& lg,
                                                                        std::string_view stream);

// One stream as prepared for running.
struct streamSetup {
  std::string name;
  streamConfig sc;
  ingest::entry::EntryTag tag = 0;
  std::unique_ptr<processorCloser> proc;
  std::string cmd;  // the log command's path
  streamDelays delays;
};

// Runs one stream until `ctx` ends. The default runs the log command
// (streamer::run with the setup's delays); tests replace it.
using streamRunner = std::function<void(const core::Context& ctx, streamSetup& ss, const core::IP& globalSrc,
                                        const std::string& hostname, const std::shared_ptr<ingest::log::Logger>& lg)>;
void runLogStream(const core::Context& ctx, streamSetup& ss, const core::IP& globalSrc, const std::string& hostname,
                  const std::shared_ptr<ingest::log::Logger>& lg);

// What Run and runStreams may be given: the time limits (the defaults are
// the ones to run with) and the replaceable operations.
struct RunOptions {
  // How long shutdown waits for the stream tasks after the quit signal.
  core::Duration WaitTimeout = 30 * core::Second;
  // The time limit of the muxer's final synchronisation.
  core::Duration SyncTimeout = 10 * core::Second;
  // Each stream's restart delays and exit grace.
  streamDelays StreamDelays;
  processorBuilder BuildProcessorSet = defaultBuildProcessorSet;
  streamRunner RunStream = runLogStream;
  // Hooks for the muxer (test programs only).
  ingest::MuxerHooks MuxerHooks;
};

// Looks up each stream's tag (through `getTag`), builds its chain (through
// opts.BuildProcessorSet), runs one task per stream (opts.RunStream) until
// `ctx` ends, then waits up to opts.WaitTimeout for the
// tasks and closes the chains (left open, and the tasks left running, when
// the wait times out). Errors, returned at once after closing the chains
// built so far: "stream %q: failed to resolve tag %q: %w" and "stream %q:
// preprocessor construction error: %w".
using tagGetter = std::function<core::Result<ingest::entry::EntryTag>(std::string_view name)>;
core::Error runStreams(const core::Context& ctx, const cfgType& cfg, const ingest::MuxerPtr& mux,
                       const tagGetter& getTag, const std::string& hostname,
                       const std::shared_ptr<ingest::log::Logger>& lg, std::string_view logCmd = logCommand,
                       const RunOptions& opts = {});

// Whether the log command at `path` exists: the error of reading its file
// status ("stat PATH: reason").
core::Error checkLogCommand(std::string_view path);

// The name of the stand-in log command installed beside the program.
inline constexpr std::string_view kStandInName = "varnetta-log";

// The log command to run for a program at `self` (its own path): on hosts
// without a unified log, the stand-in beside the program when an executable
// one is there (program and stand-in are moved and installed together),
// otherwise `builtIn`; on the others always `builtIn`.
std::string findLogCommand(std::string_view self, std::string_view builtIn = logCommand);

// The path of the running program: the kernel's link where there is one,
// otherwise `argv0`.
std::string selfPath(const char* argv0);

// The whole program; returns the exit status (or ends the process itself).
int Run(int argc, const char* const* argv, std::string_view logCmd = logCommand, const RunOptions& opts = {});

}  // namespace ingesters::varnetta
