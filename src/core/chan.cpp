/*
 * Implements the blocking side of Select and the Waiter that channels and contexts wake. Run tries
 * every case once in random order; if blocking and none fired, it registers one Waiter with each
 * watched channel and, through OnDone, with each Done context. It then loops: Arm clears the
 * signal, TryAll retries, and WaitUntil sleeps until a signal or the earliest Until deadline.
 * Because Arm comes before the retry, a change that lands between the retry and the sleep leaves
 * signaled_ set, so no wake-up is lost.
 */
#include "core/chan.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <thread>

namespace core {

namespace chan_internal {

void Waiter::Signal() {
  MutexLock l(mu_);
  signaled_ = true;
  cv_.notify_one();
}

void Waiter::Arm() {
  MutexLock l(mu_);
  signaled_ = false;
}

void Waiter::WaitUntil(Deadline t) {
  UniqueLock l(mu_);
  if (t == Deadline{}) {
    cv_.wait(l, [this]() REQUIRES(mu_) { return signaled_; });
  } else {
    cv_.wait_until(l, t, [this]() REQUIRES(mu_) { return signaled_; });
  }
}

void ChanBase::AddWaiter(Waiter* w) {
  MutexLock l(mu_);
  waiters_.push_back(w);
}

void ChanBase::RemoveWaiter(Waiter* w) {
  MutexLock l(mu_);
  auto it = std::find(waiters_.begin(), waiters_.end(), w);
  if (it != waiters_.end()) waiters_.erase(it);
}

void ChanBase::SignalWaitersLocked() {
  // Called with the channel's mu_ held; each Signal takes only that waiter's own mutex.
  for (Waiter* w : waiters_) w->Signal();
}

}  // namespace chan_internal

struct Select::DoneCase final : Case {
  DoneCase(Context c, std::function<void()> f) : ctx(std::move(c)), fn(std::move(f)) {}
  bool TryFire() override { return ctx.Done(); }
  void Run() override {
    if (fn) fn();
  }
  Context ctx;
  std::function<void()> fn;
};

struct Select::UntilCase final : Case {
  UntilCase(Deadline d, std::function<void()> f) : t(d), fn(std::move(f)) {}
  bool TryFire() override { return t != Deadline{} && std::chrono::steady_clock::now() >= t; }
  void Run() override {
    if (fn) fn();
  }
  Deadline t;
  std::function<void()> fn;
};

Select& Select::Done(const Context& ctx, std::function<void()> fn) {
  cases_.push_back(std::make_unique<DoneCase>(ctx, std::move(fn)));
  contexts_.push_back(ctx);
  return *this;
}

Select& Select::Until(Deadline t, std::function<void()> fn) {
  cases_.push_back(std::make_unique<UntilCase>(t, std::move(fn)));
  // Deadline{} never fires, so it is skipped; e.g. Until(5s) then Until(3s) leaves earliest_ at
  // 3s.
  if (t != Deadline{} && (earliest_ == Deadline{} || t < earliest_)) earliest_ = t;
  return *this;
}

namespace {

// A small per-thread generator for the order in which cases are tried.
uint64_t NextRandom() {
  thread_local uint64_t state = [] {
    uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= std::hash<std::thread::id>{}(std::this_thread::get_id()) * 0x9E3779B97F4A7C15ull;
    // Setting the low bit keeps the xorshift state nonzero, since a zero state would stay zero
    // forever.
    return seed | 1;
  }();
  // xorshift64*
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1Dull;
}

}  // namespace

size_t Select::TryAll() {
  const size_t n = cases_.size();
  // A random permutation (Fisher-Yates) so that every ready case is as
  // likely to be picked as any other.
  constexpr size_t kInline = 16;
  std::array<size_t, kInline> small{};
  std::vector<size_t> large;
  size_t* order = small.data();
  if (n > kInline) {
    large.resize(n);
    order = large.data();
  }
  for (size_t i = 0; i < n; ++i) order[i] = i;
  // Run returns early when there are no cases, so n is at least 1 here and n - 1 cannot wrap.
  for (size_t i = n - 1; i > 0; --i) std::swap(order[i], order[NextRandom() % (i + 1)]);
  for (size_t k = 0; k < n; ++k) {
    if (cases_[order[k]]->TryFire()) return order[k];
  }
  return npos;
}

size_t Select::Run(bool block) {
  if (cases_.empty()) return npos;
  size_t fired = TryAll();
  if (fired == npos && block) {
    chan_internal::Waiter waiter;
    std::vector<chan_internal::ChanBase*> watched;
    for (auto& c : cases_) {
      if (chan_internal::ChanBase* ch = c->Watched()) {
        ch->AddWaiter(&waiter);
        watched.push_back(ch);
      }
    }
    {
      std::vector<DoneRegistration> regs;
      regs.reserve(contexts_.size());
      for (const Context& ctx : contexts_) regs.push_back(ctx.OnDone([&waiter] { waiter.Signal(); }));
      for (;;) {
        waiter.Arm();
        fired = TryAll();
        if (fired != npos) break;
        waiter.WaitUntil(earliest_);
      }
      // The registrations end here, before the waiter they signal.
    }
    // The waiter is a local, so it must be off every channel's list before it goes out of scope.
    for (chan_internal::ChanBase* ch : watched) ch->RemoveWaiter(&waiter);
  }
  // The callback runs with no lock held, so it may use the same channels.
  if (fired != npos) cases_[fired]->Run();
  return fired;
}

}  // namespace core
