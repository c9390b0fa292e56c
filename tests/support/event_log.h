// support/event_log.h: an ordered, thread-safe log of what the parts under
// test did, for tests that check the order of events.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

struct EventLog {
  std::mutex mu;
  std::vector<std::string> events;
  void add(std::string e) {
    std::lock_guard lk(mu);
    events.push_back(std::move(e));
  }
  std::vector<std::string> get() {
    std::lock_guard lk(mu);
    return events;
  }
};

}  // namespace testsupport
