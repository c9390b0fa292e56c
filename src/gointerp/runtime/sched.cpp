#include "gointerp/runtime/sched.h"

#include "gointerp/runtime/interp.h"

namespace gointerp::runtime {

namespace {
// Safepoints a task passes while others wait before it yields: long enough
// that handing the lock over stays rare, short enough (microseconds) that a
// spinning goroutine cannot hold up the others.
constexpr uint32_t kSlice = 2048;

// How long a thread waiting for the lock spins before it sleeps until woken.
// The partner of a goroutine passing messages answers within a microsecond
// or two when it has a core of its own, far sooner than a sleep and a
// wake-up through the kernel take; when it has none (a busy machine),
// spinning longer would only take CPU from it. Bounded, so a blocked
// program costs no CPU.
constexpr auto kSpin = std::chrono::microseconds(2);

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield" ::: "memory");
#endif
}
}  // namespace

Sched::Sched(Program& p) : prog_(p) {}

Sched::~Sched() { StopAll(); }

void Sched::HandOffLocked() {
  owner_.store(std::thread::id{}, std::memory_order_relaxed);
  if (queue_.empty()) {
    held_ = false;
    return;
  }
  Task* w = queue_.front();
  queue_.pop_front();
  attn.fetch_sub(kAttnWaiter, std::memory_order_relaxed);
  // Under m_: the task cannot go away before the notification is out (it
  // takes m_ before it ends or leaves its host call).
  if (w->node.grant.exchange(SchedNode::kGrantGiven, std::memory_order_acq_rel) == SchedNode::kGrantAsleep) {
    std::lock_guard sl(w->node.sleepM);
    w->node.sleepCv.notify_one();
  }
}

void Sched::WaitGranted(Task* me) {
  std::atomic<uint32_t>& g = me->node.grant;
  // Two waiters at most spin (the one the lock goes to next, and one that
  // may just be seeing the lock come): many would take the CPU from the
  // lock's holder.
  if (spinners_.fetch_add(1, std::memory_order_relaxed) < 2) {
    const auto until = std::chrono::steady_clock::now() + kSpin;
    for (uint32_t i = 1; g.load(std::memory_order_acquire) != SchedNode::kGrantGiven; ++i) {
      CpuRelax();
      if (i % 32 == 0 && std::chrono::steady_clock::now() >= until) break;
    }
  }
  spinners_.fetch_sub(1, std::memory_order_relaxed);
  if (g.load(std::memory_order_acquire) != SchedNode::kGrantGiven) {
    std::unique_lock sl(me->node.sleepM);
    uint32_t awake = SchedNode::kGrantNone;
    if (g.compare_exchange_strong(awake, SchedNode::kGrantAsleep, std::memory_order_acq_rel))
      me->node.sleepCv.wait(sl, [&g] { return g.load(std::memory_order_acquire) == SchedNode::kGrantGiven; });
  }
  g.store(SchedNode::kGrantNone, std::memory_order_relaxed);
  me->node.slice = 0;
  owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

bool Sched::Lock(Task* me) {
  if (HeldByMe()) return false;
  std::unique_lock l(m_);
  if (!held_ && queue_.empty()) {
    held_ = true;
    me->node.slice = 0;
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
  }
  queue_.push_back(me);
  attn.fetch_add(kAttnWaiter, std::memory_order_relaxed);
  l.unlock();
  WaitGranted(me);
  return true;
}

void Sched::Unlock() {
  std::lock_guard l(m_);
  HandOffLocked();
}

void Sched::Yield(Task* me) {
  if (++me->node.slice < kSlice) return;
  me->node.slice = 0;
  std::unique_lock l(m_);
  if (queue_.empty()) return;
  queue_.push_back(me);
  attn.fetch_add(kAttnWaiter, std::memory_order_relaxed);
  HandOffLocked();
  l.unlock();
  WaitGranted(me);
}

void Sched::EnterRoot() {
  std::lock_guard l(m_);
  ++roots_;
  ++running_;
}

void Sched::LeaveRoot() {
  std::lock_guard l(m_);
  --roots_;
  --running_;
}

void Sched::Park(Task* me) {
  std::unique_lock l(m_);
  if ((attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0) return;
  parked_.insert(me);
  --running_;
  CheckDeadlockLocked();
  HandOffLocked();
  l.unlock();
  WaitGranted(me);
}

void Sched::Ready(Task* t) {
  std::lock_guard l(m_);
  if (parked_.erase(t) == 0) return;
  ++running_;
  queue_.push_back(t);
  attn.fetch_add(kAttnWaiter, std::memory_order_relaxed);
}

void Sched::CheckDeadlockLocked() {
  if (running_ == 0 && roots_ > 0 && timers_ == 0) DieLocked("fatal error: all goroutines are asleep - deadlock!\n");
}

void Sched::WakeAllLocked() {
  for (Task* t : parked_) {
    ++running_;
    queue_.push_back(t);
    attn.fetch_add(kAttnWaiter, std::memory_order_relaxed);
  }
  parked_.clear();
  sleepCv_.notify_all();
  // Called from a thread without the lock (Cancel, StopAll) while nobody
  // holds it: the first woken task takes it at once.
  if (!held_ && !queue_.empty()) {
    held_ = true;
    HandOffLocked();
  }
}

void Sched::DieLocked(std::string text) {
  if ((attn.load(std::memory_order_relaxed) & kAttnExit) != 0) return;
  exitText_ = std::move(text);
  attn.fetch_or(kAttnExit, std::memory_order_relaxed);
  WakeAllLocked();
}

void Sched::Die(std::string text) {
  std::lock_guard l(m_);
  DieLocked(std::move(text));
}

std::string Sched::ExitText() const {
  std::lock_guard l(m_);
  return exitText_;
}

void Sched::Cancel() {
  std::lock_guard l(m_);
  attn.fetch_or(kAttnCancel, std::memory_order_relaxed);
  WakeAllLocked();
}

void Sched::ReapLocked() {
  for (auto it = goroutines_.begin(); it != goroutines_.end();) {
    if (!it->done) {
      ++it;
      continue;
    }
    it->thread.join();
    it = goroutines_.erase(it);
  }
}

void Sched::Go(Object* clo) {
  // Its stacks count against the program's memory while it lives.
  try {
    prog_.heap().Charge(kGoroutineCharge);
  } catch (...) {
    Release(clo);
    throw;
  }
  std::unique_lock l(m_);
  ReapLocked();
  if (stopping_ || (attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0) {
    l.unlock();
    prog_.heap().Uncharge(kGoroutineCharge);
    Release(clo);
    return;
  }
  G& g = goroutines_.emplace_back();
  g.task = std::make_unique<Task>(prog_, prog_.options().stackSlots, prog_.options().maxFrames);
  g.task->node.goroutine = true;
  ++running_;
  G* gp = &g;
  try {
    g.thread = std::thread([this, gp, clo] {
      Task* t = gp->task.get();
      Lock(t);
      Status st = t->CallClosure(clo, nullptr, nullptr);
      Release(clo);
      prog_.heap().Uncharge(kGoroutineCharge);  // still holding the program's lock
      std::string failure = st == Status::Panicked || st == Status::Fatal ? t->FailureText() : std::string();
      std::lock_guard l2(m_);
      if (!failure.empty()) DieLocked(std::move(failure));
      --running_;
      gp->done = true;
      CheckDeadlockLocked();
      HandOffLocked();
    });
  } catch (const std::system_error&) {
    // No thread to be had: the program cannot go on as written.
    goroutines_.pop_back();
    --running_;
    DieLocked("runtime: failed to create new OS thread\nfatal error: newosproc\n");
    l.unlock();
    prog_.heap().Uncharge(kGoroutineCharge);
    Release(clo);
  }
}

void Sched::StopAll() {
  std::list<G> all;
  {
    std::lock_guard l(m_);
    stopping_ = true;
    attn.fetch_or(kAttnExit, std::memory_order_relaxed);
    WakeAllLocked();
    all.splice(all.end(), goroutines_);
  }
  for (G& g : all) g.thread.join();
}

Sched::Blocking::Blocking(Task* t) : t_(t), unlocked_(t->sched.HeldByMe()) {
  if (unlocked_) t->sched.Unlock();
}

Sched::Blocking::~Blocking() {
  if (unlocked_) t_->sched.Lock(t_);
}

bool Sched::SleepUntil(std::chrono::steady_clock::time_point until) {
  std::unique_lock l(m_);
  return !sleepCv_.wait_until(
      l, until, [this] { return (attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0; });
}

uint64_t Sched::NewSleeper() {
  std::lock_guard l(m_);
  uint64_t id = ++nextSleeper_;
  sleepers_.emplace(id, false);
  return id;
}

bool Sched::SleepUntil(std::chrono::steady_clock::time_point until, uint64_t sleeper) {
  std::unique_lock l(m_);
  auto it = sleepers_.find(sleeper);
  if (it == sleepers_.end()) return false;
  bool& woken = it->second;  // stays valid while other sleepers come and go
  auto ended = [&] { return woken || (attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0; };
  sleepCv_.wait_until(l, until, ended);
  bool early = ended();
  woken = false;
  return !early;
}

void Sched::WakeSleeper(uint64_t sleeper) {
  std::lock_guard l(m_);
  auto it = sleepers_.find(sleeper);
  if (it == sleepers_.end()) return;
  it->second = true;
  sleepCv_.notify_all();
}

void Sched::DropSleeper(uint64_t sleeper) {
  std::lock_guard l(m_);
  sleepers_.erase(sleeper);
}

void Sched::TimerDone() {
  std::lock_guard l(m_);
  --timers_;
  CheckDeadlockLocked();
}

}  // namespace gointerp::runtime
