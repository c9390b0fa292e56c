/*
 * Start-up and muxer setup for an ingester. Init parses the command line, may print the version or
 * validate and exit, then sets up the standard-error logger, loads and verifies the configuration
 * through GetConfigFunc, makes sure an ingester UUID exists and creates the statistics manager.
 * GetMuxer needs the configuration Init stored: it builds the muxer settings from that record,
 * starts the muxer and waits for a live indexer connection. AnnounceStartup and AnnounceShutdown
 * log one line each and start or stop the sampler. RedirectDir, RedirectTarget and GoArch are the
 * standalone helpers.
 */
#include "ingesters/base/base.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/duration.h"
#include "core/ip.h"
#include "core/path.h"
#include "debug/crash.h"
#include "ingest/config/logging.h"
#include "ingest/log/stderrlog.h"
#include "ingesters/base/flags.h"
#include "ingesters/version/version.h"

namespace ingesters::base {

namespace {

using ingest::log::KV;

// Flushing matters because std::exit often follows, and the message must be out first.
void writeOut(std::FILE* f, std::string_view s) {
  std::fwrite(s.data(), 1, s.size(), f);
  std::fflush(f);
}

std::string apiVersionLine() { return core::Sprintf("API Version:\t%d.%d\n", kAPIVersionMajor, kAPIVersionMinor); }

// A core::Writer on a stdio stream.
class FileWriter final : public core::Writer {
 public:
  explicit FileWriter(std::FILE* f) : f_(f) {}
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    const size_t n = std::fwrite(p.data(), 1, p.size(), f_);
    std::fflush(f_);
    // A short stdio write is reported with the count that did go out and ErrShortWrite.
    if (n != p.size()) return {static_cast<int64_t>(n), core::ErrShortWrite};
    return {static_cast<int64_t>(n), {}};
  }

 private:
  std::FILE* f_;
};

void writeTo(core::Writer& w, std::string_view s) {
  // The header lines are informational; a failed write costs nothing else.
  (void)w.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

// The parsed command line.
struct Flags {
  std::string configFile;
  std::string configOverlays;
  bool validateUUID = false;
  bool verbose = false;
  std::string stderrName;
  bool version = false;
};

Flags parseCommandLine(const IngesterBaseConfig& ibc, int argc, const char* const* argv) {
  Flags f;
  // Without a usable argv[0], the usage text names the program "ingester".
  const std::string prog = (argc > 0 && argv != nullptr && argv[0] != nullptr) ? argv[0] : "ingester";
  FlagSet fs(prog);
  fs.String(&f.configFile, "config-file", ibc.DefaultConfigLocation, "Location for configuration file");
  fs.String(&f.configOverlays, "config-overlays", ibc.DefaultConfigOverlayLocation,
            "Location for configuration overlay files");
  fs.Bool(&f.validateUUID, "validate-uuid-config", false,
          "Validate configurations and ensure an ingester UUID is in place");
  fs.Bool(&f.verbose, "v", false, "Display verbose status updates to stdout");
  fs.String(&f.stderrName, "stderr", "", "Redirect stderr to a shared memory file");
  fs.Bool(&f.version, "version", false, "Print the version information and exit");
  // The validate flag is bound to a shared flag, and GetConfigFunc.Validate reads it later in
  // Init.
  fs.Bool(&ingest::config::validate::Flag(), ingest::config::validate::kFlagName, false,
          ingest::config::validate::kFlagUsage);
  std::vector<std::string> args;
  // Null argv entries become empty strings instead of ending the list.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  if (core::Error err = fs.Parse(args)) {
    // A help request prints usage and exits 0; any other parse error prints the message and usage,
    // then exits kExitUsage.
    if (core::Is(err, ErrHelp)) {
      writeOut(stderr, fs.Usage());
      std::exit(0);
    }
    writeOut(stderr, err.Message() + "\n" + fs.Usage());
    std::exit(kExitUsage);
  }
  return f;
}

}  // namespace

IngesterBase::~IngesterBase() {
  // Stopping the sampler here covers paths that never call AnnounceShutdown.
  if (sm_) sm_->Stop();
}

core::Result<std::unique_ptr<IngesterBase>> Init(const IngesterBaseConfig& ibc, int argc, const char* const* argv) {
  // 1. The command line.
  const Flags f = parseCommandLine(ibc, argc, argv);

  // 2. The version request.
  if (f.version) {
    // The version report comes before any settings check, so -version works even with incomplete
    // settings.
    FileWriter out(stdout);
    ingesters::version::PrintVersion(out);
    writeOut(stdout, apiVersionLine());
    std::exit(0);
  }

  // 3. The fixed settings.
  if (ibc.IngesterName.empty()) return {nullptr, core::Error("missing ingester name")};
  if (ibc.AppName.empty()) return {nullptr, core::Error("missing app name")};
  // All three settings are checked before any logger or file is set up.
  if (!ibc.GetConfigFunc) return {nullptr, core::Error("GetConfigFunc is not a function")};

  // 4. The configuration check flag; with -validate it ends the process.
  ibc.GetConfigFunc.Validate(f.configFile, f.configOverlays);

  std::unique_ptr<IngesterBase> ib(new IngesterBase());
  ib->Config = ibc;

  // 5. The redirect target of standard error.
  auto [target, terr] = RedirectTarget(f.stderrName, RedirectDir(ibc.ShmDir));
  if (terr) {
    writeOut(stderr, core::Sprintf("Failed to get stderr logger: %v\n", terr));
    return {nullptr, terr};
  }
  // The UUID line in GetMuxer is written only when standard error goes to a redirect file.
  ib->emitUUID_ = !target.empty();

  // 6. The start-up logger; the redirect file starts with the version
  // report, the API line and the OS line.
  auto [lg, lerr] = ingest::log::newStderrLogger(target, [](core::Writer& w) {
    // This callback writes the header of the redirect file; the API line's write result is
    // ignored.
    ingesters::version::PrintVersion(w);
    writeTo(w, apiVersionLine());
    ingest::log::PrintOSInfo(w);
  });
  if (lerr) {
    writeOut(stderr, core::Sprintf("Failed to get stderr logger: %v\n", lerr));
    return {nullptr, lerr};
  }
  ib->Logger = lg;

  // 7. Names and paths.
  if (core::Error err = ib->Logger->SetAppname(ibc.AppName)) return {nullptr, err};
  ib->Verbose = f.verbose;
  // A crash reports the stacks of all threads, not only the failing one's.
  debug::InstallCrashHandler();
  // The paths are stored before getConfig, which reads them.
  ib->configFile_ = f.configFile;
  ib->configOverlay_ = f.configOverlays;

  // 8. Load the configuration; a record that comes with an error is kept.
  auto [holder, gerr] = ib->getConfig();
  ib->cfg_ = holder;
  if (gerr) return {nullptr, gerr};

  // 9. Check it again.
  if (!ib->cfg_) return {nullptr, core::Error("config object is nil")};
  // Verify must exist and pass; the record is checked again here after getConfig's own checks.
  if (!ib->cfg_->HasVerify()) return {nullptr, core::Error("config object has not Verify function")};
  if (core::Error err = ib->cfg_->Verify()) return {nullptr, err};

  // 10. A copy of the shared global record.
  ingest::config::IngestConfig copy = ib->cfg_->IngestBaseConfig();

  // 11. -validate-uuid-config: make sure a UUID is in place and exit.
  if (f.validateUUID) {
    if (core::Error err = ib->validateUUID(ib->configFile_, copy)) {
      // A write-back failure is logged with code kExitUUIDWriteback; the success line below
      // follows it.
      ib->Logger->FatalCode(kExitUUIDWriteback, "failed to validate and write back UUID", KV("error", err));
    }
    writeOut(stdout, "configuration is valid and Ingester-UUID is populated\n");
    std::exit(0);
  }

  // 12. One processor on request.
  if (copy.Disable_Multithreading) LimitToOneProcessor();

  // 13. Local logging; its failures end the process.
  ingest::config::AddLocalLogging(copy, ib->Logger);

  // 14. The UUID.
  if (core::Error err = ib->validateUUID(ib->configFile_, copy)) return {nullptr, err};

  // 15. The statistics sampler.
  const core::Duration interval = copy.StatsSampleInterval();
  auto [sm, serr] = utils::NewStatsManager(interval, ib->Logger);
  if (serr) {
    return {nullptr, core::Error(core::Sprintf("failed to get Stats Manager with interval %s - %v",
                                               core::FormatDuration(interval), serr),
                                 serr)};
  }
  ib->sm_ = std::move(sm);
  return {std::move(ib), {}};
}

core::Result<std::shared_ptr<base_internal::ConfigHolder>> IngesterBase::getConfig() {
  if (!Config.GetConfigFunc) return {nullptr, core::Error("nil get config func")};
  auto [holder, err] = Config.GetConfigFunc.Load(configFile_, configOverlay_);
  // The holder is returned alongside the wrapped error, so the caller can still keep it.
  if (err) return {holder, core::Error(core::Sprintf("Config file %q returned error %v\n", configFile_, err), err)};
  if (!holder) return {nullptr, core::Error(core::Sprintf("Config file %q returned a nil object\n", configFile_))};
  // A record without the helper interface is refused here, since GetMuxer later reads its tags and
  // settings through it.
  if (!holder->HasHelper()) {
    return {nullptr,
            core::Error(core::Sprintf("Config type %s does not implement the helper interface", holder->TypeName()))};
  }
  return {holder, {}};
}

core::Error IngesterBase::validateUUID(const std::string& path, ingest::config::IngestConfig& copy) {
  if (!cfg_) return {};
  // When a UUID is already set, neither the file nor the record is touched.
  if (copy.IngesterUUID().second) return {};
  const ingest::config::UUID id = ingest::config::UUID::New();
  // With an empty path, only the in-memory record gets the new UUID; no file is updated.
  if (!path.empty()) {
    if (core::Error err = copy.SetIngesterUUID(id, path)) {
      return core::Error(core::Sprintf("failed to update the ingester UUID in %s - %v", path, err), err);
    }
  }
  if (core::Error err = writebackUUID(id)) {
    return core::Error(core::Sprintf("failed to populate UUID in %s %v", cfg_->TypeName(), err), err);
  }
  return {};
}

core::Error IngesterBase::writebackUUID(const ingest::config::UUID& id) {
  // Called only from validateUUID, which has already returned early when cfg_ is null.
  if (!cfg_) return core::Error("ingester base pointers are bad");
  return cfg_->SetUUID(id.String());
}

core::Result<ingest::MuxerPtr> IngesterBase::GetMuxer() {
  // 1-2. The record and its tags.
  if (!cfg_) return {nullptr, core::Error("nil config")};
  if (!cfg_->HasHelper()) {
    return {nullptr,
            core::Error(core::Sprintf("Config type %s does not implement the helper interface", cfg_->TypeName()))};
  }
  auto [tags, tagErr] = cfg_->Tags();
  if (tagErr) return {nullptr, core::Errorf("Failed to get tags %w", tagErr)};

  // 3-5. Targets and rate.
  const ingest::config::IngestConfig copy = cfg_->IngestBaseConfig();
  auto [targets, targErr] = copy.Targets();
  // Target and rate errors go to FatalCode with code 0, unlike tag errors, which are returned.
  if (targErr) Logger->FatalCode(0, "failed to get backend targets from configuration", KV("error", targErr));
  Debug("Handling %d tags over %d targets\n", tags.size(), targets.size());
  auto [rate, rateErr] = copy.RateLimit();
  if (rateErr) Logger->FatalCode(0, "failed to get rate limit from configuration", KV("error", rateErr));
  Debug("Rate limiting connection to %d bps\n", rate);
  Debug("INSECURE skip TLS certificate verification: %v\n", copy.InsecureSkipTLSVerification());

  // 6. The UUID.
  const auto [uuid, ok] = copy.IngesterUUID();
  // Without a UUID, id_ stays the zero value, which the announce methods leave out of their lines.
  id_ = ok ? uuid : ingest::config::UUID{};
  if (emitUUID_ && ok) writeOut(stderr, core::Sprintf("UUID:\t\t%s\n", id_.String()));

  // 7. The muxer's configuration.
  ingest::UniformMuxerConfig mc;
  mc.Enable_Compression = copy.Enable_Compression;
  mc.Destinations = targets;
  mc.Tags = tags;
  mc.Auth = copy.Secret();
  // Certificates are verified unless the configuration asks to skip it.
  mc.VerifyCert = !copy.InsecureSkipTLSVerification();
  mc.IngesterName = Config.IngesterName;
  mc.IngesterVersion = ingesters::version::GetVersion();
  mc.IngesterUUID = id_.String();
  mc.IngesterLabel = copy.Label;
  mc.RateLimitBps = rate;
  mc.Logger = ingest::AdaptLogger(Logger);
  mc.CacheDepth = copy.Cache_Depth;
  mc.CachePath = copy.Ingest_Cache_Path;
  mc.CacheSize = copy.Max_Ingest_Cache;
  mc.CacheMode = copy.Cache_Mode;
  if (!copy.Log_Source_Override.empty()) {
    // A value that does not parse, or has no 16-byte form, leaves LogSourceOverride unset without
    // any message.
    if (auto ip = core::IP::Parse(copy.Log_Source_Override)) {
      if (auto ip16 = ip->To16()) mc.LogSourceOverride = *ip16;
    }
  }
  mc.Attach = cfg_->AttachConfig();
  mc.MaxEntrySize = copy.Max_Entry_Size;
  mc.Hooks = Config.MuxerHooks;

  // 8. Build it.
  auto [mux, merr] = ingest::NewUniformMuxer(mc);
  // The muxer is used below without a further check, so its error must not be passed over.
  if (merr) Logger->FatalCode(-1, "failed to build our ingest system", KV("error", merr));
  Debug("Started ingester muxer\n");

  // 9. Self-ingest of the log lines.
  if (!copy.Disable_Self_Ingest) {
    // The logger and the muxer are both new: the relay is not null and the
    // logger is open.
    (void)Logger->AddRelay(mux);
  }

  // 10. Start.
  if (core::Error err = mux->Start()) Logger->FatalCode(0, "failed to start our ingest system", KV("error", err));

  // 11. Wait for the first live connection.
  Debug("Waiting for connections to indexers ... ");
  const core::Duration timeout = copy.Timeout();
  // The background context never ends, so the configured time-out alone bounds the wait.
  if (core::Error err = mux->WaitForHotContext(core::Context::Background(), timeout)) {
    Logger->FatalCode(0, "timeout waiting for backend connections", KV("timeout", core::FormatDuration(timeout)),
                      KV("error", err));
  }
  Debug("Successfully connected to ingesters\n");

  // 12. The record for the state reports.
  auto [js, jerr] = cfg_->JSON();
  // The JSON record must exist before it can be handed to the muxer for its state messages.
  if (jerr) Logger->FatalCode(0, "failed to set configuration for ingester state messages");
  if (core::Error err = mux->SetRawConfiguration(js)) {
    Logger->FatalCode(0, "failed to set configuration for ingester state messages");
  }
  return {mux, {}};
}

void IngesterBase::AnnounceStartup() {
  if (sm_) {
    // "manager already started" needs no attention: the sampler runs.
    (void)sm_->Start();
  }
  if (!Logger) return;
  const HostInfo h = GetHostInfo();
  std::vector<ingest::log::KVPair> pairs = {
      KV("version", ingesters::version::GetVersion()),
      KV("runtime", ingesters::version::RuntimeVersion()),
      KV("os", h.os),
      KV("arch", h.arch),
  };
  // Host fields that come back empty are left out of the line rather than logged blank.
  if (!h.family.empty()) pairs.push_back(KV("family", h.family));
  if (!h.familyVersion.empty()) pairs.push_back(KV("family-version", h.familyVersion));
  if (!h.kernelVersion.empty()) pairs.push_back(KV("kernel-version", h.kernelVersion));
  if (!id_.IsZero()) pairs.push_back(KV("ingesteruuid", id_.String()));
  // A line that cannot be delivered has nowhere better to go.
  Logger->Log(ingest::log::Level::WARN, "starting", pairs);
}

void IngesterBase::AnnounceShutdown() {
  if (Logger) {
    std::vector<ingest::log::KVPair> pairs = {KV("version", ingesters::version::GetVersion())};
    if (!id_.IsZero()) pairs.push_back(KV("ingesteruuid", id_.String()));
    Logger->Log(ingest::log::Level::WARN, "exiting", pairs);
  }
  if (sm_) sm_->Stop();
}

// ---- pieces of Init ----

std::string RedirectDir(std::string_view shmDir) {
  std::error_code ec;
  // The error_code form does not throw: a missing path, or one that is not a directory, falls back
  // to the temporary directory.
  if (std::filesystem::is_directory(shmDir, ec)) return std::string(shmDir);
  return core::TempDir();
}

core::Result<std::string> RedirectTarget(std::string_view value, std::string_view dir) {
  const std::string clean = core::CleanPath(value);
  // A value that cleans to "." means no redirect, and the empty target returned here turns it off.
  if (clean == ".") return {"", {}};
  const size_t slash = clean.rfind('/');
  // Only the last part of the path is kept: "logs/err" in "/run" gives "/run/err", so the file
  // always lands inside dir.
  const std::string base = slash == std::string::npos ? clean : clean.substr(slash + 1);
  // A root path leaves an empty base, and ".." would leave dir; both are refused.
  if (base.empty() || base == "..") {
    return {"", core::Error(core::Sprintf("invalid stderr redirect name %q", value))};
  }
  std::string d(dir);
  // A slash is added only when missing, so "/run" and "/run/" give the same target.
  if (d.empty() || d.back() != '/') d += '/';
  return {d + base, {}};
}

std::string GoArch(std::string_view machine) {
  struct Row {
    std::string_view machine, goarch;
  };
  // Maps kernel machine names to Go's architecture names, and several 32-bit x86 names share
  // "386".
  static constexpr Row kRows[] = {
      {"x86_64", "amd64"},    {"amd64", "amd64"}, {"aarch64", "arm64"}, {"arm64", "arm64"},
      {"i386", "386"},        {"i486", "386"},    {"i586", "386"},      {"i686", "386"},
      {"ppc64le", "ppc64le"}, {"ppc64", "ppc64"}, {"s390x", "s390x"},   {"riscv64", "riscv64"},
  };
  for (const auto& r : kRows) {
    if (r.machine == machine) return std::string(r.goarch);
  }
  // Any "armv" name not in the table, such as armv7l, maps to "arm".
  if (machine.starts_with("armv")) return "arm";
  // Names not in the table are passed through unchanged.
  return std::string(machine);
}

}  // namespace ingesters::base
