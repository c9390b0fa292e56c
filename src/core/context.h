// core/context.h: cancellation contexts (Go's context package without values).
//
// A `Context` is a cheap shared handle on a cancellation state. It ends once,
// with an error that never changes afterwards: `ErrCanceled` when its cancel
// function is called, `ErrDeadlineExceeded` when its deadline passes, or its
// parent's error when the parent ends first. Contexts form trees: a child made
// by `WithCancel`, `WithDeadline` or `WithTimeout` ends when its parent ends;
// ending a child leaves the parent alone. `Background()` (also what a
// default-constructed Context is) never ends and costs nothing.
//
// Deadlines and time-outs use `Deadline` (a steady-clock time point); a
// default-constructed `Deadline{}` means "no deadline" wherever one is taken.
//
// Ending a context marks it and all its descendants under one lock shared by
// the tree (so when a cancel function returns, every descendant reports Done),
// then, outside that lock and in the ending thread, wakes the waiters and runs
// the `OnDone` callbacks. Deadlines need no thread per context: one timer
// thread for the whole process, started at the first deadline, keeps the
// pending deadlines in a sorted map and ends each context when its time comes
// (so `Err` turns to ErrDeadlineExceeded when that thread gets to it, as in
// Go, normally well under a millisecond late). Ending or dropping a context
// removes its timer entry and its link in the parent, so making and cancelling
// many children leaks nothing. The timer thread is joined at exit; deadlines
// still pending during static destruction no longer fire.
//
// Lifetime: the state lives while a Context handle, its CancelFunc, one of its
// children or an OnDone registration refers to it. Parents do not keep their
// children alive: a child nobody refers to any more simply disappears (a
// stop_token taken from it then never sees a stop request).
//
// fork(): a child process may only exec (or _exit); contexts are not usable
// there, as the timer thread and any lock held at the fork stay behind.
//
// Thread safety: every function may be called from any thread at any time;
// Context and CancelFunc handles may be copied freely.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "core/duration.h"
#include "core/error.h"

namespace core {

// A point in time for time-outs; Deadline{} means "no deadline".
using Deadline = std::chrono::steady_clock::time_point;

inline const Error ErrCanceled{"context canceled"};
inline const Error ErrDeadlineExceeded{"context deadline exceeded"};

// The steady-clock time `d` from now, saturated at the clock's limits; d <= 0
// gives the current time.
Deadline DeadlineAfter(Duration d);

namespace context_internal {
struct State;
}  // namespace context_internal

class CancelFunc;

// The handle an `OnDone` registration returns. Destroying it (or calling
// `Reset`) unregisters the callback; if the callback is running in another
// thread at that moment, it waits for it to finish, so objects the callback
// uses may be destroyed right after. A callback may destroy its own handle.
class DoneRegistration {
 public:
  DoneRegistration() noexcept;
  DoneRegistration(DoneRegistration&&) noexcept;
  DoneRegistration& operator=(DoneRegistration&&) noexcept;
  DoneRegistration(const DoneRegistration&) = delete;
  DoneRegistration& operator=(const DoneRegistration&) = delete;
  ~DoneRegistration();

  // Unregisters now (no-op when empty).
  void Reset() noexcept;
  // True while it holds a registration.
  explicit operator bool() const noexcept { return impl_ != nullptr; }

 private:
  friend class Context;
  struct Impl;
  explicit DoneRegistration(std::unique_ptr<Impl> impl) noexcept;
  std::unique_ptr<Impl> impl_;
};

class Context {
 public:
  // The background context.
  Context() noexcept = default;
  // The root of every tree: never ends, has no deadline.
  static Context Background() noexcept { return Context(); }

  // Empty while the context lives; afterwards ErrCanceled,
  // ErrDeadlineExceeded or the error its parent ended with, never changing.
  Error Err() const;
  // True once the context has ended.
  bool Done() const noexcept;
  // The deadline, the earliest of its own and its ancestors'; nullopt when
  // there is none.
  std::optional<Deadline> GetDeadline() const noexcept;

  // Block until the context ends or until `t` (Deadline{}: no limit); return
  // Done().
  bool WaitUntil(Deadline t) const;
  // The same for a span of time; d <= 0 does not wait.
  bool WaitFor(Duration d) const;
  // Block until the context ends (forever for Background).
  void Wait() const;

  // A token on which stop is requested when the context ends, for
  // std::stop_callback and std::condition_variable_any. Background's token
  // can never be stopped (stop_possible() is false). The request comes after
  // Err() has turned non-empty.
  std::stop_token StopToken() const noexcept;

  // Runs `fn` once when the context ends: at once in this thread when it has
  // already ended, otherwise in the thread that ends it (which may be the
  // deadline timer thread, so `fn` must be short and must not block). Never
  // runs for Background (the handle is empty). `fn` must not throw, and must
  // not take a lock that the code ending the context holds.
  [[nodiscard]] DoneRegistration OnDone(std::function<void()> fn) const;

 private:
  friend std::pair<Context, CancelFunc> WithDeadline(const Context&, Deadline);
  explicit Context(std::shared_ptr<context_internal::State> s) noexcept : s_(std::move(s)) {}
  std::shared_ptr<context_internal::State> s_;  // null for Background
};

// Ends its context with ErrCanceled (and its descendants with it). Calling it
// again, or after the context ended otherwise, does nothing. A
// default-constructed CancelFunc does nothing. When the call returns, the
// context and every descendant report Done; their OnDone callbacks have run
// unless another thread was ending the same context at the same time.
class CancelFunc {
 public:
  CancelFunc() noexcept = default;
  void operator()() const;

 private:
  friend std::pair<Context, CancelFunc> WithDeadline(const Context&, Deadline);
  explicit CancelFunc(std::shared_ptr<context_internal::State> s) noexcept : s_(std::move(s)) {}
  std::shared_ptr<context_internal::State> s_;
};

// A child of `parent` that ends when `cancel` is called or the parent ends.
// A child of an ended parent is born ended with the parent's error.
std::pair<Context, CancelFunc> WithCancel(const Context& parent);
// As WithCancel, and also ends with ErrDeadlineExceeded at `d`. The child's
// deadline is never later than the parent's (a later one is ignored); a
// deadline already past gives a child born ended. Deadline{} means none.
std::pair<Context, CancelFunc> WithDeadline(const Context& parent, Deadline d);
// WithDeadline(parent, DeadlineAfter(d)); d <= 0 gives an ended child.
std::pair<Context, CancelFunc> WithTimeout(const Context& parent, Duration d);

}  // namespace core
