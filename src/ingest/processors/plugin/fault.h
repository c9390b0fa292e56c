// ingest/processors/plugin/fault.h: the error a fault inside a plugin program
// (or one of its callbacks) comes back as.
//
// A `FaultError` pairs the step that failed (an error such as "failed to
// call Process") with the fault's value in its text form. Callers see it as
// a core::Error whose text is "<step> - <fault value>", whose immediate
// cause is the step and whose step's cause is the package's fault mark. The
// preprocessor chain tells such an error apart from every other by that
// shape: an error that IS a fault (IsFaultError) lets the chain skip the
// faulting preprocessor for one batch, while an error that merely wraps one
// (Errorf("...: %w", fault)) fails the call like any other error.
// `core::Is(err, errFaultMark)` finds a fault anywhere in a chain of causes,
// `AsFaultError` gives back the record with its step and value.
//
// Header only, so that the chain can recognise faults without linking the
// plugin host. Thread safety: plain values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/error.h"
#include "core/gofmt.h"

namespace ingest::processors::plugin {

// The cause of every step error; its own text is never shown.
inline const core::Error errFaultMark{"plugin program fault"};

class FaultError;
std::optional<FaultError> newFaultError(const core::Error& err, std::string value);
std::optional<FaultError> AsFaultError(const core::Error& err);

// A fault caught inside a program: which step failed and the fault's value.
class FaultError {
 public:
  // A record without a step: Error() is "<nil>".
  FaultError() = default;

  // "%v - %s": the step's text, then the fault's value; "<nil>" without a
  // step.
  std::string Error() const {
    if (!err_) return "<nil>";
    return core::Sprintf("%v - %s", err_.Message(), backtrace_);
  }
  // The step that failed (empty for a record without one).
  core::Error RawError() const { return err_; }
  // The fault's value as text; empty without a step.
  std::string Backtrace() const { return err_ ? backtrace_ : std::string(); }
  // The record as the error callers see (empty without a step).
  core::Error AsError() const {
    if (!err_) return {};
    return core::Error(Error(), err_);
  }

 private:
  friend std::optional<FaultError> newFaultError(const core::Error& err, std::string value);
  friend std::optional<FaultError> AsFaultError(const core::Error& err);
  FaultError(core::Error err, std::string backtrace) : err_(std::move(err)), backtrace_(std::move(backtrace)) {}

  core::Error err_;
  std::string backtrace_;
};

// A fault of step `err` with the fault's value `value`; nothing when `err`
// is empty. A step that is not a step error of this package (one whose
// cause is errFaultMark) is taken by its text.
inline std::optional<FaultError> newFaultError(const core::Error& err, std::string value) {
  if (!err) return std::nullopt;
  core::Error step = err.Unwrap() == errFaultMark ? err : core::Error(err.Message(), errFaultMark);
  return FaultError(std::move(step), std::move(value));
}

// True when `err` itself is a FaultError (not an error wrapping one).
inline bool IsFaultError(const core::Error& err) noexcept {
  if (!err) return false;
  const core::Error step = err.Unwrap();
  return step && step.Unwrap() == errFaultMark;
}

// The record `err` was made from, when it is a FaultError itself.
inline std::optional<FaultError> AsFaultError(const core::Error& err) {
  if (!IsFaultError(err)) return std::nullopt;
  core::Error step = err.Unwrap();
  const std::string& text = err.Message();
  const size_t skip = step.Message().size() + 3;  // "<step> - "
  return FaultError(step, skip <= text.size() ? text.substr(skip) : std::string());
}

// A fault of the step named `step` with the fault's value as text, as the
// error callers see: "%v - %s".
inline core::Error NewFaultError(std::string_view step, std::string_view value) {
  return newFaultError(core::Error(std::string(step), errFaultMark), std::string(value))->AsError();
}

}  // namespace ingest::processors::plugin
