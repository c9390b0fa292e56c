/*
 * Connects a configuration record to the logger. AddLocalLogging picks one output, a UDP relay or
 * a Log-File (a rotating file or a discard sink), and attaches it through small writer adapters,
 * ending the process on any failure. GetLogger builds a standalone logger from the same keys
 * instead.
 */
#include "ingest/config/logging.h"

#include <utility>

#include "ingest/log/format.h"
#include "ingest/log/rotate/rotate.h"
#include "ingest/log/udp.h"

namespace ingest::config {
namespace {

// The rotating file as a logger writer.
class RotatingWriter final : public log::Writer {
 public:
  explicit RotatingWriter(std::unique_ptr<log::rotate::FileRotator> f) noexcept : f_(std::move(f)) {}
  core::Result<int64_t> Write(std::span<const uint8_t> p) override { return f_->Write(p); }
  core::Error Close() override { return f_->Close(); }

 private:
  std::unique_ptr<log::rotate::FileRotator> f_;
};

// The writer behind a Log-File of "/dev/null".
class DiscardWriter final : public log::Writer {
 public:
  // Reports every byte as written, so the logger sees no write errors from this sink.
  core::Result<int64_t> Write(std::span<const uint8_t> p) override { return {static_cast<int64_t>(p.size()), {}}; }
  core::Error Close() override { return {}; }
};

void AddWriterOrDie(log::Logger& lg, std::shared_ptr<log::Writer> w) {
  if (core::Error err = lg.AddWriter(std::move(w))) lg.Fatal("failed to add a writer", log::KV("error", err));
}

}  // namespace

std::string LogFilePath(std::string_view path) {
  std::string p(path);
  if (p == kDiscardLogFile) return p;
  const size_t slash = p.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  // The dot is searched only in the last path element: "/var/log.d/ingest" becomes
  // "/var/log.d/ingest.log", while "out.txt" stays as it is.
  if (p.find('.', base) == std::string::npos) p += ".log";
  return p;
}

void AddLocalLogging(IngestConfig& c, const std::shared_ptr<log::Logger>& lg) {
  if (!lg) return;
  if (!c.Log_Level.empty()) {
    if (core::Error err = lg->SetLevelString(c.Log_Level)) {
      lg->FatalCode(0, "invalid Log Level", log::KV("loglevel", c.Log_Level), log::KV("error", err));
    }
  }
  if (!c.Log_UDP_Target.empty()) {
    auto [relay, err] = log::NewUdpRelay(c.Log_UDP_Target);
    if (err) lg->FatalCode(0, "failed to open UDP writer", log::KV("target", c.Log_UDP_Target), log::KV("error", err));
    AddWriterOrDie(*lg, std::move(relay));
    // A UDP target takes precedence, so Log_File is then neither normalised nor opened.
    return;
  }
  if (c.Log_File.empty()) return;
  // The normalised path is written back, so the record names the file that is actually opened.
  c.Log_File = LogFilePath(c.Log_File);
  if (c.Log_File == kDiscardLogFile) {
    AddWriterOrDie(*lg, std::make_shared<DiscardWriter>());
    return;
  }
  auto f = log::rotate::FileRotator::OpenEx(c.Log_File, kLogFilePerm, kLogFileMaxSize, kLogFileHistory, true);
  if (!f) lg->FatalCode(0, "failed to open log file", log::KV("path", c.Log_File), log::KV("error", f.error()));
  AddWriterOrDie(*lg, std::make_shared<RotatingWriter>(std::move(*f)));
}

core::Result<std::shared_ptr<log::Logger>> GetLogger(const IngestConfig& c) {
  // The level is resolved first, so an invalid Log_Level fails before any logger or socket is
  // made.
  auto [lvl, lerr] = log::LevelFromString(c.Log_Level);
  if (lerr) return {nullptr, lerr};
  core::Result<std::shared_ptr<log::Logger>> r;
  if (!c.Log_UDP_Target.empty()) {
    r = log::NewUDPLogger(c.Log_UDP_Target);
  } else if (!c.Log_File.empty()) {
    r = log::NewFile(c.Log_File);
  } else {
    r.value = log::NewDiscardLogger();
  }
  // A constructor error or a null logger is returned before the level is applied.
  if (r.err || !r.value) return r;
  r.err = r.value->SetLevel(lvl);
  return r;
}

}  // namespace ingest::config
