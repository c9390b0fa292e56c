// Sinks for the logger's tests that keep what they are given.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/gotime.h"
#include "ingest/log/logging.h"

namespace ingest::log::logtest {

// Every line of the logger's tests carries this time (a -07:00 zone).
inline core::Time FixedNow() {
  return core::Time::Date(2026, 1, 2, 3, 4, 5, 250000000, core::Location::Fixed("", -7 * 3600));
}
inline constexpr std::string_view kStamp = "2026-01-02T03:04:05.25-07:00";

// Keeps every write; answers with `fail` (no error unless set).
class CaptureWriter final : public Writer {
 public:
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    std::lock_guard g(mu);
    writes.emplace_back(reinterpret_cast<const char*>(p.data()), p.size());
    return {static_cast<int64_t>(p.size()), fail};
  }
  core::Error Close() override {
    ++closes;
    return {};
  }
  std::mutex mu;
  std::vector<std::string> writes;
  core::Error fail;
  int closes = 0;
};

}  // namespace ingest::log::logtest
