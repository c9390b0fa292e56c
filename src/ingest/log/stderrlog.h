// ingest/log/stderrlog.h: the standard-error logger and the OS line.
//
// Defines `critLevelRelay`, the level relay that shows ERROR, CRITICAL and
// FATAL messages on standard error, `newStderrLogger`, the start-up logger
// built on it (optionally moving descriptor 2 into a file first), and
// `PrintOSInfo`, the one-line description of the host's operating system.
//
// Thread safety: the relay is called by its logger under the logger's lock
// and has no lock of its own. `newStderrLogger` changes descriptor 2 of the
// whole process; call it once, at start, before other threads write there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/io.h"
#include "ingest/log/logging.h"

namespace ingest::log {

// Writes messages of level ERROR and above: the plain message and "\n" to
// `raw` (when present: the standard error the process had before a
// redirect), then the RFC 5424 line and "\n" to `rfc` (when present: the
// process's standard error). Lower levels write nothing.
class critLevelRelay final : public LevelRelay {
 public:
  critLevelRelay(std::shared_ptr<Writer> raw, std::shared_ptr<Writer> rfc) noexcept
      : raw_(std::move(raw)), rfc_(std::move(rfc)) {}

  // Both writers are written even when the first fails, so a broken
  // terminal never costs the redirect file its line; the first write error
  // is returned.
  core::Error WriteLog(Level l, const core::Time& t, std::string_view line, std::string_view raw) override;
  // Closes `raw`, then `rfc`; results are ignored, no error.
  core::Error Close() override;

 private:
  std::shared_ptr<Writer> raw_;
  std::shared_ptr<Writer> rfc_;
};

// A writer on the process's standard error (descriptor 2). Its Close does
// not release descriptor 2 but points it at "/dev/null", so a file opened
// later can never take the number over and receive stray standard-error
// output; writes after Close are then discarded.
std::shared_ptr<Writer> NewStderrWriter();

// Receives the redirect file before descriptor 2 is moved onto it.
using HeaderWriter = std::function<void(core::Writer&)>;

// The start-up logger: INFO, whose one sink is a critLevelRelay.
// - `fileOverride` empty: no redirect, `header` is not called; ERROR lines
//   go to standard error as RFC 5424 lines.
// - otherwise the file is opened read-write, created with mode 0660 (before
//   the umask) and truncated; `header`, when set, writes to it; the current
//   standard error is kept on a new descriptor ("raw") and descriptor 2 is
//   moved onto the file ("rfc"). A failure of the open or of either
//   duplication is returned with no logger (and the file closed).
core::Result<std::shared_ptr<Logger>> newStderrLogger(const std::string& fileOverride, const HeaderWriter& header);

// Writes "OS:\t\t<os> <arch> [] (<platform> <version>)\n" (the build's OS
// and processor names in Go's spelling, the host's system name and
// release), or "OS:\t\tERROR <message>\n" when the host cannot be asked.
// Write errors are ignored.
void PrintOSInfo(core::Writer& w);

// The platform name and version as `PrintOSInfo` prints them.
struct PlatformInfo {
  std::string name;
  std::string version;
};
// Asks the host for its PlatformInfo.
core::Result<PlatformInfo> HostPlatform();
// `PrintOSInfo` with the answer given (for callers that have it, and tests).
void PrintOSInfoFrom(core::Writer& w, const core::Result<PlatformInfo>& info);

}  // namespace ingest::log
