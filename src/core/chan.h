// core/chan.h: channels (Go's buffered chan) and a select over them.
//
// `Chan<T>` is a bounded first-in first-out queue that can be closed. Senders
// block while it is full, receivers while it is empty; every blocking form has
// a context or deadline variant. After `Close`, sends fail and receivers still
// get the buffered values, then "closed". T may be move-only (unique_ptr) or a
// shared_ptr; values are moved in and out, never copied.
//
// Weight: a channel may also be bounded by the weight of what it holds
// (bytes, say): a value then goes in while the queued values weigh less than
// the bound, or when the channel is empty, so a value heavier than the bound
// still passes alone.
//
// Capacity: at least 1. Go's unbuffered (rendezvous) channel is not
// supported: a capacity of 0 is taken as 1, so a send completes once the value
// is queued, not when a receiver has taken it.
//
// `Select` waits on several channel operations, contexts and a deadline and
// runs exactly one ready case (a random one when several are ready, so no
// case starves). It waits by registering itself with the channels it watches
// and with the contexts (through OnDone), never by polling.
//
// A context that has ended wins over a ready channel in the context forms of
// Send and Recv: they then return ctx.Err() and move no value.
//
// Thread safety: every member of Chan may be called from any thread at any
// time. A Chan must outlive every call on it (including a Select's Wait) and
// every thread blocked in one. A Select is built and waited on by one thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/error.h"
#include "core/mutex.h"
#include "core/thread_annotations.h"

namespace core {

inline const Error ErrChanClosed{"send on closed channel"};

// What RecvUntil ended with.
enum class RecvStatus : uint8_t {
  kValue,    // a value was received
  kClosed,   // the channel is closed and drained
  kTimeout,  // the deadline passed first
};

template <class T>
struct RecvResult {
  RecvStatus status = RecvStatus::kTimeout;
  std::optional<T> value;  // set only with kValue
};

class Select;

namespace chan_internal {

// A blocked Select: the channels it watches signal it on every change.
class Waiter {
 public:
  void Signal();
  // Clears the signal before the cases are tried again.
  void Arm();
  // Blocks until signalled or until `t` (Deadline{}: no limit).
  void WaitUntil(Deadline t);

 private:
  Mutex mu_;
  CondVar cv_;
  bool signaled_ GUARDED_BY(mu_) = false;
};

// The part of a channel that does not depend on T.
class ChanBase {
 public:
  ChanBase() = default;
  ChanBase(const ChanBase&) = delete;
  ChanBase& operator=(const ChanBase&) = delete;

  void AddWaiter(Waiter* w);
  void RemoveWaiter(Waiter* w);

  // Every value received from now on adds 1 to `*counter` while the
  // channel's lock is held, so a value is always either still queued or
  // already counted (null: stop counting). The counter must outlive the
  // channel's use.
  void CountReceivesInto(std::atomic<int64_t>* counter) noexcept { recvCounter_.store(counter); }

 protected:
  // Wakes every registered Select; mu_ held.
  void SignalWaitersLocked() REQUIRES(mu_);

  mutable Mutex mu_;
  std::condition_variable_any recv_cv_;  // a value arrived or the channel closed
  std::condition_variable_any send_cv_;  // room appeared or the channel closed
  std::vector<Waiter*> waiters_ GUARDED_BY(mu_);
  bool closed_ GUARDED_BY(mu_) = false;
  std::atomic<std::atomic<int64_t>*> recvCounter_{nullptr};
};

}  // namespace chan_internal

template <class T>
class Chan : public chan_internal::ChanBase {
 public:
  explicit Chan(size_t capacity) : cap_(capacity == 0 ? 1 : capacity) {}
  // Also bounded by weight: `weight` gives a value's weight, as it goes in
  // and again as it leaves (called under the channel's lock; it must not use
  // the channel). A value whose weight changed in between cannot upset the
  // bound for long: the count restarts from 0 whenever the channel empties.
  // maxWeight 0 means no such bound.
  Chan(size_t capacity, size_t maxWeight, std::function<size_t(const T&)> weight)
      : cap_(capacity == 0 ? 1 : capacity), maxWeight_(weight ? maxWeight : 0), weigh_(std::move(weight)) {}

  // Blocks until there is room; false (and `v` is dropped) when the channel
  // is or becomes closed.
  bool Send(T v) { return !SendWait(v, nullptr); }
  // The same, giving up when `ctx` ends: ErrChanClosed or ctx.Err().
  Error Send(T v, const Context& ctx) { return SendWait(v, &ctx); }
  // Queues `v` when there is room right now; otherwise returns false and
  // leaves `v` untouched (full or closed).
  bool TrySend(T&& v) {
    MutexLock l(mu_);
    if (closed_ || !RoomLocked()) return false;
    PushLocked(std::move(v));
    return true;
  }
  bool TrySend(const T& v)
    requires std::copy_constructible<T>
  {
    T copy(v);
    return TrySend(std::move(copy));
  }

  // Queues the values of `vals` in order, as many as there is room for
  // right now, under one lock and with one wake-up of the waiting
  // receivers; returns how many were queued (moved from), 0 when the
  // channel is full or closed.
  size_t TrySendMany(std::span<T> vals) {
    MutexLock l(mu_);
    if (closed_) return 0;
    size_t n = 0;
    for (; n < vals.size() && RoomLocked(); ++n) PushRawLocked(std::move(vals[n]));
    if (n > 0) {
      recv_cv_.notify_all();
      SignalWaitersLocked();
    }
    return n;
  }

  // Blocks for a value; nullopt once the channel is closed and drained.
  std::optional<T> Recv() {
    RecvResult<T> r = RecvWait(nullptr, Deadline{});
    return std::move(r.value);
  }
  // The same, giving up when `ctx` ends: {nullopt, ctx.Err()}. A closed,
  // drained channel gives {nullopt, no error}.
  Result<std::optional<T>> Recv(const Context& ctx) {
    Result<std::optional<T>> out;
    RecvResult<T> r = RecvWait(&ctx, Deadline{});
    if (r.status == RecvStatus::kTimeout) {
      out.err = ctx.Err();
    } else {
      out.value = std::move(r.value);
    }
    return out;
  }
  // A value if one is buffered right now; nullopt when empty (Closed() tells
  // whether more can come).
  std::optional<T> TryRecv() {
    MutexLock l(mu_);
    if (q_.empty()) return std::nullopt;
    return PopLocked();
  }
  // Blocks for a value until `t` (Deadline{}: no limit).
  RecvResult<T> RecvUntil(Deadline t) { return RecvWait(nullptr, t); }
  // Moves up to `max` values queued right now to the end of `out`, oldest
  // first, under one lock and with one wake-up of the waiting senders;
  // returns how many moved (0 when empty or closed and drained).
  size_t TryRecvMany(std::vector<T>& out, size_t max) {
    MutexLock l(mu_);
    const size_t n = std::min(max, q_.size());
    if (n == 0) return 0;
    for (size_t i = 0; i < n; ++i) out.push_back(PopRawLocked());
    if (std::atomic<int64_t>* c = recvCounter_.load(std::memory_order_relaxed)) c->fetch_add(static_cast<int64_t>(n));
    send_cv_.notify_all();
    SignalWaitersLocked();
    return n;
  }

  // Closes the channel: later sends fail, blocked senders return failure,
  // blocked receivers drain what is buffered and then get "closed". Calling
  // it again does nothing.
  void Close() {
    MutexLock l(mu_);
    if (closed_) return;
    closed_ = true;
    recv_cv_.notify_all();
    send_cv_.notify_all();
    SignalWaitersLocked();
  }

  size_t Len() const {
    MutexLock l(mu_);
    return q_.size();
  }
  size_t Cap() const noexcept { return cap_; }
  // The weight of the values queued now (0 without a weight bound).
  size_t Weight() const {
    MutexLock l(mu_);
    return weight_;
  }
  bool Closed() const {
    MutexLock l(mu_);
    return closed_;
  }

 private:
  friend class Select;

  bool RoomLocked() const REQUIRES(mu_) {
    return q_.size() < cap_ && (maxWeight_ == 0 || weight_ < maxWeight_ || q_.empty());
  }
  void PushRawLocked(T&& v) REQUIRES(mu_) {
    if (maxWeight_ != 0) weight_ += weigh_(v);
    q_.push_back(std::move(v));
  }
  T PopRawLocked() REQUIRES(mu_) {
    T v = std::move(q_.front());
    q_.pop_front();
    if (maxWeight_ != 0) weight_ = q_.empty() ? 0 : weight_ - std::min(weight_, weigh_(v));
    return v;
  }
  void PushLocked(T&& v) REQUIRES(mu_) {
    PushRawLocked(std::move(v));
    recv_cv_.notify_one();
    SignalWaitersLocked();
  }
  T PopLocked() REQUIRES(mu_) {
    T v = PopRawLocked();
    if (std::atomic<int64_t>* c = recvCounter_.load(std::memory_order_relaxed)) c->fetch_add(1);
    // One value out may make room for several lighter ones.
    if (maxWeight_ != 0) {
      send_cv_.notify_all();
    } else {
      send_cv_.notify_one();
    }
    SignalWaitersLocked();
    return v;
  }

  Error SendWait(T& v, const Context* ctx) {
    const std::stop_token token = ctx ? ctx->StopToken() : std::stop_token();
    UniqueLock l(mu_);
    for (;;) {
      if (closed_) return ErrChanClosed;
      if (ctx && ctx->Done()) {
        // Pass on a wake-up this sender may have taken from another one.
        if (RoomLocked()) send_cv_.notify_one();
        return ctx->Err();
      }
      if (RoomLocked()) {
        PushLocked(std::move(v));
        return {};
      }
      send_cv_.wait(l, token, [&]() REQUIRES(mu_) { return closed_ || RoomLocked() || (ctx && ctx->Done()); });
    }
  }

  // kTimeout stands for "the context ended" when ctx is given.
  RecvResult<T> RecvWait(const Context* ctx, Deadline t) {
    const std::stop_token token = ctx ? ctx->StopToken() : std::stop_token();
    UniqueLock l(mu_);
    const auto ready = [&]() REQUIRES(mu_) { return !q_.empty() || closed_ || (ctx && ctx->Done()); };
    for (;;) {
      if (ctx && ctx->Done()) {
        if (!q_.empty()) recv_cv_.notify_one();
        return {RecvStatus::kTimeout, std::nullopt};
      }
      if (!q_.empty()) return {RecvStatus::kValue, PopLocked()};
      if (closed_) return {RecvStatus::kClosed, std::nullopt};
      if (t == Deadline{}) {
        recv_cv_.wait(l, token, ready);
      } else if (!recv_cv_.wait_until(l, token, t, ready)) {
        if (ctx && ctx->Done()) continue;
        return {RecvStatus::kTimeout, std::nullopt};
      }
    }
  }

  // For Select: one attempt under the lock. Receive: true with a value, or
  // true with nullopt when closed and drained.
  bool SelectRecv(std::optional<T>& out) {
    MutexLock l(mu_);
    if (!q_.empty()) {
      out.emplace(PopLocked());
      return true;
    }
    if (closed_) {
      out.reset();
      return true;
    }
    return false;
  }
  // Send: true once `v` is queued (err empty) or the channel is closed
  // (err = ErrChanClosed, `v` kept).
  bool SelectSend(T& v, Error& err) {
    MutexLock l(mu_);
    if (closed_) {
      err = ErrChanClosed;
      return true;
    }
    if (!RoomLocked()) return false;
    PushLocked(std::move(v));
    err = Error();
    return true;
  }

  const size_t cap_;
  const size_t maxWeight_ = 0;
  const std::function<size_t(const T&)> weigh_;
  std::deque<T> q_;
  size_t weight_ GUARDED_BY(mu_) = 0;  // of the values in q_, with a weight bound
};

// Go's select statement:
//
//   core::Select sel;
//   sel.Recv(in, [&](std::optional<Item> v) { ... })   // nullopt: closed
//      .Send(out, std::move(item), [&](core::Error err) { ... })  // ErrChanClosed
//      .Done(ctx, [&] { ... })
//      .Until(deadline, [&] { ... });
//   sel.Wait();
//
// `Wait` blocks until at least one case is ready, performs exactly one of
// them (picked at random among the ready ones) and runs its callback after
// every lock is released, so callbacks may use the same channels. A receive
// on a closed, drained channel is ready (callback with nullopt), as is a send
// on a closed channel (callback with ErrChanClosed; the value is not sent).
// `Until(Deadline{})` never fires. Returns the index of the case run, in the
// order the cases were added. With no cases, Wait returns npos at once.
// `Try` is Go's select with a default: it runs a ready case or returns npos.
// A send case whose value went out sends nothing more if waited on again.
class Select {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  Select() = default;
  Select(const Select&) = delete;
  Select& operator=(const Select&) = delete;

  template <class T, class F>
    requires std::invocable<F&, std::optional<T>>
  Select& Recv(Chan<T>& ch, F fn) {
    cases_.push_back(std::make_unique<RecvCase<T, F>>(ch, std::move(fn)));
    return *this;
  }
  template <class T, class F>
    requires std::invocable<F&, Error>
  Select& Send(Chan<T>& ch, std::type_identity_t<T> value, F fn) {
    cases_.push_back(std::make_unique<SendCase<T, F>>(ch, std::move(value), std::move(fn)));
    return *this;
  }
  Select& Done(const Context& ctx, std::function<void()> fn);
  Select& Until(Deadline t, std::function<void()> fn);

  size_t Wait() { return Run(true); }
  size_t Try() { return Run(false); }

 private:
  struct Case {
    virtual ~Case() = default;
    // The channel to watch, if any.
    virtual chan_internal::ChanBase* Watched() { return nullptr; }
    // Performs the operation if it is ready now.
    virtual bool TryFire() = 0;
    // Runs the callback of a fired case.
    virtual void Run() = 0;
  };

  template <class T, class F>
  struct RecvCase final : Case {
    RecvCase(Chan<T>& c, F f) : ch(c), fn(std::move(f)) {}
    chan_internal::ChanBase* Watched() override { return &ch; }
    bool TryFire() override { return ch.SelectRecv(got); }
    void Run() override { fn(std::move(got)); }
    Chan<T>& ch;
    F fn;
    std::optional<T> got;
  };

  template <class T, class F>
  struct SendCase final : Case {
    SendCase(Chan<T>& c, T v, F f) : ch(c), fn(std::move(f)), value(std::move(v)) {}
    chan_internal::ChanBase* Watched() override { return &ch; }
    bool TryFire() override {
      if (sent || !ch.SelectSend(value, err)) return false;
      sent = !err;
      return true;
    }
    void Run() override { fn(err); }
    Chan<T>& ch;
    F fn;
    T value;
    Error err;
    bool sent = false;
  };

  struct DoneCase;
  struct UntilCase;

  size_t Run(bool block);
  // Tries the cases in a random order; the index of the one that fired or npos.
  size_t TryAll();

  std::vector<std::unique_ptr<Case>> cases_;
  std::vector<Context> contexts_;  // of the Done cases
  Deadline earliest_{};            // of the Until cases; Deadline{} if none
};

}  // namespace core
