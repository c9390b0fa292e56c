// ingest/processors/plugin/fault.h: the error a fault inside a plugin program
// (or one of its callbacks) comes back as.
//
// A `FaultError` is a core::Error whose text is "<step> - <fault value>" and
// whose immediate cause is the package's fault mark. The preprocessor chain
// tells such an error apart from every other by that mark: an error that IS a
// fault (IsFaultError) lets the chain skip the faulting preprocessor for one
// batch, while an error that merely wraps one (Errorf("...: %w", fault))
// fails the call like any other error. `core::Is(err, errFaultMark)` finds a
// fault anywhere in a chain of causes.
//
// Header only, so that the chain can recognise faults without linking the
// plugin engine. Thread safety: plain values.
#pragma once

#include <string_view>

#include "core/error.h"
#include "core/gofmt.h"

namespace ingest::processors::plugin {

// The cause every FaultError carries; its own text is never shown.
inline const core::Error errFaultMark{"plugin program fault"};

// A fault of the step `step` (what was being run) with the fault's value as
// text: "%v - %s".
inline core::Error NewFaultError(std::string_view step, std::string_view value) {
  return core::Error(core::Sprintf("%v - %s", step, value), errFaultMark);
}

// True when `err` itself is a FaultError (not an error wrapping one).
inline bool IsFaultError(const core::Error& err) noexcept { return err && err.Unwrap() == errFaultMark; }

}  // namespace ingest::processors::plugin
