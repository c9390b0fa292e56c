// A settable clock for code that reads the current time through a
// std::function<core::Time()> (timestamp windows, year inference, ...).
#pragma once

#include <functional>
#include <memory>

#include "core/duration.h"
#include "core/gotime.h"

namespace testsupport {

class FakeClock {
 public:
  explicit FakeClock(core::Time now) : now_(std::make_shared<core::Time>(now)) {}

  // The clock function; it follows later Set and Advance calls.
  std::function<core::Time()> Func() const {
    return [now = now_] { return *now; };
  }
  core::Time Now() const { return *now_; }
  void Set(core::Time t) { *now_ = t; }
  void Advance(core::Duration d) { *now_ = now_->Add(d); }

 private:
  std::shared_ptr<core::Time> now_;
};

}  // namespace testsupport
