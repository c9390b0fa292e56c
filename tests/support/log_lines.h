// A log writer for tests: keeps every line a logger writes, lets a test wait
// for lines, and picks out the lines of one message and their pairs.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/log/logging.h"
#include "support/wait_for.h"

namespace testsupport {

class LogLines final : public ingest::log::Writer {
 public:
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    std::lock_guard lk(mu_);
    lines_.emplace_back(reinterpret_cast<const char*>(p.data()), p.size());
    cv_.notify_all();
    return {static_cast<int64_t>(p.size()), {}};
  }
  core::Error Close() override { return {}; }

  std::vector<std::string> Get() {
    std::lock_guard lk(mu_);
    return lines_;
  }
  // Every line, each followed by a line end.
  std::string Text() {
    std::string t;
    for (const auto& l : Get()) t += l + "\n";
    return t;
  }
  // Waits (bounded, as a safety net) until `n` lines are there.
  std::vector<std::string> WaitFor(size_t n) {
    std::unique_lock lk(mu_);
    cv_.wait_for(lk, std::chrono::nanoseconds(kPatience), [&] { return lines_.size() >= n; });
    return lines_;
  }
  // The lines whose message is `msg`.
  std::vector<std::string> Matching(std::string_view msg) {
    std::vector<std::string> out;
    for (const auto& l : Get()) {
      if (IsMessage(l, msg)) out.push_back(l);
    }
    return out;
  }
  // Waits (bounded) until `n` lines have the message `msg`; returns them.
  std::vector<std::string> WaitForMatching(std::string_view msg, size_t n) {
    std::unique_lock lk(mu_);
    std::vector<std::string> out;
    cv_.wait_for(lk, std::chrono::nanoseconds(kPatience), [&] {
      out.clear();
      for (const auto& l : lines_) {
        if (IsMessage(l, msg)) out.push_back(l);
      }
      return out.size() >= n;
    });
    return out;
  }

  // Whether the structured line `line` has the message `msg`.
  static bool IsMessage(std::string_view line, std::string_view msg) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const size_t sd = line.rfind("] ");
    return sd != std::string_view::npos && line.substr(sd + 2) == msg;
  }
  // The value of the pair `name` in a structured line, unescaped.
  static std::optional<std::string> Pair(std::string_view line, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = line.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    std::string v;
    for (size_t i = at + key.size(); i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        v += line[++i];
      } else if (line[i] == '"') {
        return v;
      } else {
        v += line[i];
      }
    }
    return std::nullopt;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<std::string> lines_;
};

}  // namespace testsupport
