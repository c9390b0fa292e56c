#include "ingesters/version/version.h"

#include <cstdint>
#include <span>

#include <fmt/format.h>

namespace ingesters::version {

namespace {

constexpr int64_t kBuildDateUnix = 1793404799;  // 2026-10-30 23:59:59 UTC

}  // namespace

core::Time BuildDate() noexcept { return core::Time::Unix(kBuildDateUnix, 0, core::Location::UTC()); }

std::string GetVersion() { return fmt::format("{}.{}.{}", MajorVersion, MinorVersion, PointVersion); }

std::string RuntimeVersion() {
#if defined(__clang__)
  return fmt::format("{}.{}.{}", __clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__GNUC__)
  return fmt::format("{}.{}.{}", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
  return "0";
#endif
}

void PrintVersion(core::Writer& w) {
  const std::string report =
      fmt::format("Version:\t{}.{}.{}\nBuildDate:\t{}\nRuntime:\t{}\n", MajorVersion, MinorVersion, PointVersion,
                  BuildDate().Format("2006-01-02 15:04:05"), RuntimeVersion());
  // The report goes to a terminal or a fresh file; a failed write has no one
  // to tell, so its result is dropped on purpose.
  (void)w.Write(std::span(reinterpret_cast<const uint8_t*>(report.data()), report.size()));
}

}  // namespace ingesters::version
