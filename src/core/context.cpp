#include "core/context.h"

#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include <unistd.h>

#include "core/mutex.h"

namespace core {

namespace context_internal {

// One cancellable context. Fields marked "tree" are guarded by the mutex its
// whole tree shares; fields marked "timer" by the timer service's mutex.
struct State : std::enable_shared_from_this<State> {
  std::shared_ptr<std::mutex> tree;
  std::shared_ptr<State> parent;  // null when the parent is Background
  std::optional<Deadline> deadline;
  std::stop_source stop;
  std::atomic<bool> done{false};  // set (release) after err, under tree
  Error err;                      // written once, under tree, before done
  std::unordered_set<State*> children;  // tree: live children not yet ended
  bool armed = false;                   // timer: has an entry in the timer map
  std::multimap<Deadline, State*>::iterator timer_it;  // timer

  ~State();
};

}  // namespace context_internal

using context_internal::State;

namespace {

// The process's one deadline thread. The map holds raw pointers: a State
// removes its own entry (under the service's mutex) before it is destroyed.
class TimerService {
 public:
  // Adds the entry for `s` unless it has ended already.
  void Arm(State& s) {
    MutexLock l(mu_);
    if (stopping_ || s.done.load(std::memory_order_acquire) || s.armed) return;
    s.timer_it = timers_.emplace(*s.deadline, &s);
    s.armed = true;
    if (!started_) {
      started_ = true;
      owner_ = getpid();
      thread_ = std::thread([this] { Run(); });
      static Joiner joiner;  // stops and joins the thread at exit
    } else if (*s.deadline < wakeAt_) {
      // Only a deadline before the thread's next wake-up needs it sooner.
      // Entries disarmed since it went to sleep stay in wakeAt_: it wakes
      // then for nothing and sleeps again until the first entry left, so a
      // context made and ended per call, each armed later than the last,
      // costs the thread one wake-up per time-out rather than one per call.
      cv_.notify_one();
    }
  }

  void Disarm(State& s) {
    MutexLock l(mu_);
    if (!s.armed) return;
    timers_.erase(s.timer_it);
    s.armed = false;
  }

 private:
  struct Joiner {
    ~Joiner() { Service().Stop(); }
  };

  void Stop() {
    // A child made by fork() has no timer thread, and its copy of mu_ may be
    // held by a thread that did not come along: exit() there must not hang.
    if (owner_ != getpid()) return;
    {
      MutexLock l(mu_);
      stopping_ = true;
      cv_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
  }

  void Run();

 public:
  static TimerService& Service() {
    // Never destroyed, so contexts dropped during static destruction may
    // still disarm; only the thread is stopped at exit.
    static TimerService* const service = new TimerService;
    return *service;
  }

 private:
  Mutex mu_;
  CondVar cv_;
  std::multimap<Deadline, State*> timers_ GUARDED_BY(mu_);
  std::thread thread_;  // started under mu_, joined by Stop
  std::atomic<pid_t> owner_{0};  // the process that started thread_
  bool started_ GUARDED_BY(mu_) = false;
  bool stopping_ GUARDED_BY(mu_) = false;
  // When the thread wakes by itself: the deadline it sleeps until, the
  // latest time point while it waits without one, the earliest while it is
  // awake (it reads the map again before it sleeps).
  Deadline wakeAt_ GUARDED_BY(mu_) = Deadline::min();
};

void End(State& s, const Error& err);

void TimerService::Run() {
  UniqueLock l(mu_);
  std::vector<std::shared_ptr<State>> due;
  while (!stopping_) {
    if (timers_.empty()) {
      wakeAt_ = Deadline::max();
      cv_.wait(l);
      wakeAt_ = Deadline::min();
      continue;
    }
    const Deadline now = std::chrono::steady_clock::now();
    const Deadline first = timers_.begin()->first;
    if (now < first) {
      wakeAt_ = first;
      cv_.wait_until(l, first);
      wakeAt_ = Deadline::min();
      continue;
    }
    for (auto it = timers_.begin(); it != timers_.end() && it->first <= now;) {
      State* s = it->second;
      s->armed = false;
      // A State whose last owner is going away cannot be locked; its
      // destructor finds it disarmed.
      if (auto sp = s->weak_from_this().lock()) due.push_back(std::move(sp));
      it = timers_.erase(it);
    }
    l.unlock();
    for (auto& s : due) End(*s, ErrDeadlineExceeded);
    due.clear();  // may destroy States, which take mu_: not held here
    l.lock();
  }
}

// Marks `s` and its live descendants as ended with `err`; collects those it
// could keep alive for the wake-up that follows outside the tree lock.
void MarkLocked(State& s, const Error& err, std::vector<std::shared_ptr<State>>& ended) {
  s.err = err;
  s.done.store(true, std::memory_order_release);
  for (State* c : s.children) {
    // A child whose last owner is dropping it waits on the tree lock in its
    // destructor; it has no live children of its own (they would own it).
    auto sp = c->weak_from_this().lock();
    if (!sp || sp->done.load(std::memory_order_relaxed)) continue;
    MarkLocked(*sp, err, ended);
    ended.push_back(std::move(sp));
  }
  s.children.clear();
}

void Wake(State& s) {
  TimerService::Service().Disarm(s);
  s.stop.request_stop();
}

void End(State& s, const Error& err) {
  std::vector<std::shared_ptr<State>> ended;
  {
    std::lock_guard l(*s.tree);
    if (s.done.load(std::memory_order_relaxed)) return;
    MarkLocked(s, err, ended);
    if (s.parent) s.parent->children.erase(&s);
  }
  Wake(s);
  for (auto& c : ended) Wake(*c);
}

}  // namespace

context_internal::State::~State() {
  TimerService::Service().Disarm(*this);
  if (parent && !done.load(std::memory_order_acquire)) {
    std::lock_guard l(*tree);
    parent->children.erase(this);
  }
}

Deadline DeadlineAfter(Duration d) {
  const Deadline now = std::chrono::steady_clock::now();
  if (d <= 0) return now;
  using Nanos = std::chrono::nanoseconds;
  const auto room = std::chrono::duration_cast<Nanos>(Deadline::max() - now).count();
  if (d >= room) return Deadline::max();
  return now + std::chrono::duration_cast<Deadline::duration>(Nanos(d));
}

// ---- DoneRegistration ------------------------------------------------------

struct DoneRegistration::Impl {
  Impl(std::shared_ptr<State> s, std::function<void()> fn)
      : state(std::move(s)), cb(state->stop.get_token(), std::move(fn)) {}
  std::shared_ptr<State> state;  // keeps the source alive while registered
  std::stop_callback<std::function<void()>> cb;
};

DoneRegistration::DoneRegistration() noexcept = default;
DoneRegistration::DoneRegistration(std::unique_ptr<Impl> impl) noexcept : impl_(std::move(impl)) {}
DoneRegistration::DoneRegistration(DoneRegistration&&) noexcept = default;
DoneRegistration& DoneRegistration::operator=(DoneRegistration&& other) noexcept {
  if (this != &other) {
    Reset();
    impl_ = std::move(other.impl_);
  }
  return *this;
}
DoneRegistration::~DoneRegistration() { Reset(); }

void DoneRegistration::Reset() noexcept {
  // Move out first: the callback may be destroying this very handle.
  std::unique_ptr<Impl> impl = std::move(impl_);
}

// ---- Context ---------------------------------------------------------------

Error Context::Err() const {
  if (s_ && s_->done.load(std::memory_order_acquire)) return s_->err;
  return {};
}

bool Context::Done() const noexcept { return s_ && s_->done.load(std::memory_order_acquire); }

std::optional<Deadline> Context::GetDeadline() const noexcept { return s_ ? s_->deadline : std::nullopt; }

std::stop_token Context::StopToken() const noexcept { return s_ ? s_->stop.get_token() : std::stop_token(); }

bool Context::WaitUntil(Deadline t) const {
  if (Done()) return true;
  std::mutex m;
  std::condition_variable_any cv;
  std::unique_lock l(m);
  const std::stop_token token = StopToken();
  const auto done = [this] { return Done(); };
  if (t == Deadline{}) {
    cv.wait(l, token, done);
  } else {
    cv.wait_until(l, token, t, done);
  }
  return Done();
}

bool Context::WaitFor(Duration d) const {
  if (d <= 0) return Done();
  return WaitUntil(DeadlineAfter(d));
}

void Context::Wait() const { (void)WaitUntil(Deadline{}); }

DoneRegistration Context::OnDone(std::function<void()> fn) const {
  if (!s_) return DoneRegistration();
  return DoneRegistration(std::make_unique<DoneRegistration::Impl>(s_, std::move(fn)));
}

void CancelFunc::operator()() const {
  if (s_) End(*s_, ErrCanceled);
}

// ---- constructors ----------------------------------------------------------

std::pair<Context, CancelFunc> WithDeadline(const Context& parent, Deadline d) {
  const std::shared_ptr<State>& p = parent.s_;
  auto s = std::make_shared<State>();
  s->deadline = parent.GetDeadline();
  bool own_timer = false;
  if (d != Deadline{} && (!s->deadline || d < *s->deadline)) {
    s->deadline = d;
    own_timer = true;
  }
  if (p) {
    s->tree = p->tree;
    s->parent = p;
  } else {
    s->tree = std::make_shared<std::mutex>();
  }
  Error born_with;
  {
    std::lock_guard l(*s->tree);
    if (p && p->done.load(std::memory_order_relaxed)) {
      born_with = p->err;
    } else if (own_timer && std::chrono::steady_clock::now() >= d) {
      born_with = ErrDeadlineExceeded;
    } else if (p) {
      p->children.insert(s.get());
    }
    if (born_with) {
      s->err = born_with;
      s->done.store(true, std::memory_order_release);
    }
  }
  if (born_with) {
    s->stop.request_stop();
  } else if (own_timer) {
    TimerService::Service().Arm(*s);
  }
  return {Context(s), CancelFunc(s)};
}

std::pair<Context, CancelFunc> WithCancel(const Context& parent) { return WithDeadline(parent, Deadline{}); }

std::pair<Context, CancelFunc> WithTimeout(const Context& parent, Duration d) {
  return WithDeadline(parent, DeadlineAfter(d));
}

}  // namespace core
