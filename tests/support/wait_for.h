// A bounded wait for a condition that another thread or process makes true.
// The bound is a safety net that ends a broken test instead of hanging it,
// never a measure of speed.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "core/duration.h"

namespace testsupport {

// The usual bound of a wait for something that must happen. A slow, busy
// machine (two cores shared with another build, a sanitizer's overhead) can
// take many times as long as a quiet one, so it is generous: only a broken
// test ever waits it out.
inline constexpr core::Duration kPatience = 120 * core::Second;

// Polls `cond` every `every` for at most `limit`; its last answer.
inline bool WaitFor(const std::function<bool()>& cond, core::Duration limit,
                    core::Duration every = 5 * core::Millisecond) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::nanoseconds(limit);
  for (;;) {
    if (cond()) return true;
    if (std::chrono::steady_clock::now() >= until) return cond();
    std::this_thread::sleep_for(std::chrono::nanoseconds(every));
  }
}

}  // namespace testsupport
