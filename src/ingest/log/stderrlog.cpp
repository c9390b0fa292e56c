#include "ingest/log/stderrlog.h"

#include <sys/utsname.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/gofmt.h"
#include "ingest/log/stderrlog_internal.h"

namespace ingest::log {
namespace {

std::span<const uint8_t> AsBytes(std::string_view s) {
  return std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Writes `s` and "\n" in one call.
core::Error WriteLine(Writer& w, std::string_view s) {
  std::string buf;
  buf.reserve(s.size() + 1);
  buf.append(s);
  buf.push_back('\n');
  return w.Write(AsBytes(buf)).err;
}

// A writer owning a descriptor (the kept old standard error).
class FdWriter final : public Writer {
 public:
  explicit FdWriter(int fd) noexcept : fd_(fd) {}
  ~FdWriter() override {
    if (fd_ >= 0) (void)internal::Close(fd_);  // nothing to report to
  }
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    if (fd_ < 0) return {0, core::Error("write: file already closed")};
    return internal::WriteAll(fd_, p);
  }
  core::Error Close() override {
    if (fd_ < 0) return core::Error("close: file already closed");
    return internal::Close(std::exchange(fd_, -1));
  }

 private:
  int fd_;
};

// The writer of NewStderrWriter.
class StderrWriter final : public Writer {
 public:
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    return internal::WriteAll(internal::kStderrFd, p);
  }
  core::Error Close() override { return internal::PointAtDevNull(internal::kStderrFd); }
};

// A core::Writer on a descriptor it does not own (the header writer's view
// of the redirect file).
class BorrowedFdWriter final : public core::Writer {
 public:
  explicit BorrowedFdWriter(int fd) noexcept : fd_(fd) {}
  core::Result<int64_t> Write(std::span<const uint8_t> p) override { return internal::WriteAll(fd_, p); }

 private:
  int fd_;
};

std::shared_ptr<Logger> LoggerWithLevelRelay(std::shared_ptr<LevelRelay> r) {
  // A logger accepts sinks only while it has one, so it is made with a
  // placeholder writer that is dropped once the relay is in.
  class Placeholder final : public Writer {
   public:
    core::Result<int64_t> Write(std::span<const uint8_t> p) override { return {static_cast<int64_t>(p.size()), {}}; }
    core::Error Close() override { return {}; }
  };
  auto ph = std::make_shared<Placeholder>();
  auto lg = std::make_shared<Logger>(std::vector<std::shared_ptr<Writer>>{ph});
  // Neither can fail: the logger is new and open, and the sinks are not null.
  (void)lg->AddLevelRelay(std::move(r));
  (void)lg->DeleteWriter(ph);
  return lg;
}

constexpr std::string_view BuildOS() {
#if defined(__APPLE__)
  return "darwin";
#elif defined(__linux__)
  return "linux";
#elif defined(__FreeBSD__)
  return "freebsd";
#else
  return "unknown";
#endif
}

constexpr std::string_view BuildArch() {
#if defined(__x86_64__)
  return "amd64";
#elif defined(__aarch64__)
  return "arm64";
#elif defined(__i386__)
  return "386";
#else
  return "unknown";
#endif
}

}  // namespace

core::Error critLevelRelay::WriteLog(Level l, const core::Time&, std::string_view line, std::string_view raw) {
  if (static_cast<int>(l) < static_cast<int>(Level::ERROR)) return {};
  core::Error first;
  if (raw_) first = WriteLine(*raw_, raw);
  if (rfc_) {
    core::Error err = WriteLine(*rfc_, line);
    if (!first) first = std::move(err);
  }
  return first;
}

core::Error critLevelRelay::Close() {
  // Close results are of no use here: the relay is going away either way.
  if (raw_) (void)raw_->Close();
  if (rfc_) (void)rfc_->Close();
  return {};
}

std::shared_ptr<Writer> NewStderrWriter() { return std::make_shared<StderrWriter>(); }

core::Result<std::shared_ptr<Logger>> newStderrLogger(const std::string& fileOverride, const HeaderWriter& header) {
  if (fileOverride.empty()) {
    return {LoggerWithLevelRelay(std::make_shared<critLevelRelay>(nullptr, NewStderrWriter())), {}};
  }
  auto [fd, err] = internal::OpenTruncate(fileOverride);
  if (err) return {nullptr, err};
  if (header) {
    BorrowedFdWriter w(fd);
    header(w);
  }
  auto [old, derr] = internal::Dup(internal::kStderrFd);
  if (derr) {
    (void)internal::Close(fd);  // the duplication error is the one to report
    return {nullptr, derr};
  }
  auto raw = std::make_shared<FdWriter>(old);
  if (core::Error e = internal::Dup2(fd, internal::kStderrFd)) {
    (void)internal::Close(fd);
    return {nullptr, e};  // `raw` closes the kept descriptor
  }
  // Descriptor 2 now holds the file; the opening descriptor is not needed.
  (void)internal::Close(fd);
  return {LoggerWithLevelRelay(std::make_shared<critLevelRelay>(std::move(raw), NewStderrWriter())), {}};
}

core::Result<PlatformInfo> HostPlatform() {
  struct utsname u;
  if (::uname(&u) != 0) return {{}, core::Error(std::string("uname: ") + std::strerror(errno))};
  return {{u.sysname, u.release}, {}};
}

void PrintOSInfoFrom(core::Writer& w, const core::Result<PlatformInfo>& info) {
  std::string s;
  if (info.err) {
    s = "OS:\t\tERROR " + info.err.Message() + "\n";
  } else {
    s = "OS:\t\t";
    s.append(BuildOS()).append(" ").append(BuildArch()).append(" [] (");
    s.append(info.value.name).append(" ").append(info.value.version).append(")\n");
  }
  // Write errors are ignored: the line is informational.
  (void)w.Write(AsBytes(s));
}

void PrintOSInfo(core::Writer& w) { PrintOSInfoFrom(w, HostPlatform()); }

}  // namespace ingest::log
