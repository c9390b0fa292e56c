#include "gointerp/runtime/sched.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <boost/context/detail/fcontext.hpp>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "gointerp/runtime/interp.h"
#include "gointerp/runtime/timers.h"

#if defined(__SANITIZE_ADDRESS__)
#define GOINTERP_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GOINTERP_ASAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define GOINTERP_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GOINTERP_TSAN 1
#endif
#endif

#ifdef GOINTERP_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif
#ifdef GOINTERP_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace gointerp::runtime {

namespace fctx = boost::context::detail;

namespace {
// Safepoints a task passes while others are ready before it yields: long
// enough that switching stays rare, short enough (microseconds) that a
// spinning goroutine cannot hold up the others.
constexpr uint32_t kSlice = 2048;

// How long a thread waiting for the lock spins before it sleeps until woken.
// The lock's holder hands it on within a microsecond or two when it has a
// core of its own, far sooner than a sleep and a wake-up through the kernel
// take; when it has none (a busy machine), spinning longer would only take
// CPU from it. Bounded, so a blocked program costs no CPU.
constexpr auto kSpin = std::chrono::microseconds(2);

constexpr uint32_t kGrantNone = 0, kGrantGiven = 1, kGrantAsleep = 2;

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield" ::: "memory");
#endif
}

size_t PageSize() {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}
}  // namespace

// A thread running a program's code: a host thread (made on its first use)
// or a program's pool thread.
struct Carrier {
  // kGrantNone while the thread waits for the lock (spinning), kGrantAsleep
  // once it sleeps on the word, kGrantGiven when the lock was handed to it.
  // Written by the waiting thread and by the one handing the lock over.
  std::atomic<uint32_t> grant{kGrantNone};
  std::mutex sleepM;  // for the sleep on `grant`
  std::condition_variable sleepCv;
  bool pool = false;
  bool stop = false;  // a pool thread: leave (under the program's m_)
  std::thread thread;
  // The thread's own context while a fiber runs on it.
  fctx::fcontext_t native = nullptr;
  Fiber* running = nullptr;  // the fiber running on the thread (null: its own context)
  Fiber* ended = nullptr;    // a fiber left for good, marked so once off its stack
  // The thread's own stack.
  uintptr_t stackLow = 0;
  size_t stackSize = 0;
  void* tsan = nullptr;

  void Init() {
    pthread_attr_t attr;
    void* addr = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      pthread_attr_getstack(&attr, &addr, &size);
      pthread_attr_destroy(&attr);
    }
    stackLow = reinterpret_cast<uintptr_t>(addr);
    stackSize = size;
#ifdef GOINTERP_TSAN
    tsan = __tsan_get_current_fiber();
#endif
  }
};

// A goroutine's stack (a guard page below it) and saved context.
struct Fiber {
  Sched* sched = nullptr;
  Sched::G* g = nullptr;
  void* map = nullptr;
  size_t mapSize = 0;
  uintptr_t stackLow = 0;
  fctx::fcontext_t ctx = nullptr;
  void* tsan = nullptr;

  // A fresh context on a new mapping, or on `reuse` (a mapping a fiber
  // left by Keep).
  bool Make(Sched* s, Sched::G* owner, void* reuse = nullptr);
  // Gives the mapping up for another fiber (the context is dropped).
  void* Keep();
  void Free();
};

// A timer of the program (AddTimer: its pointer and reference) or a
// sleeping task's (on its stack).
struct Sched::Timer final : TimerQueue::Entry {
  Sched* sched = nullptr;
  uint64_t id = 0;
  Task* sleeper = nullptr;  // a sleep's task
  bool fired = false;       // a sleep's deadline came (under m_)
  bool queued = false;      // among fired_ (under m_)
  bool periodic = false;
  void* addr = nullptr;
  Object* owner = nullptr;
  void Fire() override { sched->TimerFired(this); }
};

struct Sched::G {
  std::unique_ptr<Task> task;
  Object* clo = nullptr;
  Fiber fiber;
  bool done = false;  // its fiber was left for good
};

namespace {

thread_local Carrier* tCurrent = nullptr;

// The thread's carrier. Never inlined: code on a fiber may go on on another
// thread after a switch, and must not keep a thread-local address from
// before it.
[[gnu::noinline]] Carrier* Current() {
  asm volatile("" ::: "memory");
  if (tCurrent == nullptr) {
    thread_local Carrier host;
    host.Init();
    tCurrent = &host;
  }
  return tCurrent;
}

[[gnu::noinline]] void SetCurrent(Carrier* c) { tCurrent = c; }

void Landed(fctx::transfer_t r);

// Switches the current thread from `from` (null: the thread's own context)
// to `to` (null: likewise); `ended`: `from` is never resumed. Returns when
// `from` runs again, possibly on another thread.
void Jump(Carrier* c, Fiber* from, Fiber* to, bool ended) {
  fctx::fcontext_t target = to != nullptr ? to->ctx : c->native;
#ifdef GOINTERP_ASAN
  void* fake = nullptr;
  if (to != nullptr)
    __sanitizer_start_switch_fiber(ended ? nullptr : &fake, reinterpret_cast<void*>(to->stackLow), kFiberStack);
  else
    __sanitizer_start_switch_fiber(ended ? nullptr : &fake, reinterpret_cast<void*>(c->stackLow), c->stackSize);
#endif
#ifdef GOINTERP_TSAN
  __tsan_switch_to_fiber(to != nullptr ? to->tsan : c->tsan, 0);
#endif
  c->running = to;
  if (ended) c->ended = from;
  fctx::fcontext_t* save = ended ? nullptr : (from != nullptr ? &from->ctx : &c->native);
  fctx::transfer_t r = fctx::jump_fcontext(target, save);
#ifdef GOINTERP_ASAN
  __sanitizer_finish_switch_fiber(fake, nullptr, nullptr);
#endif
  Landed(r);
}

}  // namespace

// The first code of a goroutine's fiber.
void FiberMain(void* p);

namespace {

void FiberEntry(fctx::transfer_t r) {
#ifdef GOINTERP_ASAN
  __sanitizer_finish_switch_fiber(nullptr, nullptr, nullptr);
#endif
  Landed(r);
  FiberMain(Current()->running);
}

}  // namespace

void FiberMain(void* p) {
  auto* f = static_cast<Fiber*>(p);
  f->sched->RunGoroutine(f->g);
  std::abort();  // an ended goroutine's fiber is never resumed
}

bool Fiber::Make(Sched* s, Sched::G* owner, void* reuse) {
  sched = s;
  g = owner;
  const size_t page = PageSize();
  mapSize = kFiberStack + page;
  void* m = reuse;
  if (m == nullptr) {
    m = mmap(nullptr, mapSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (m == MAP_FAILED) return false;
    if (mprotect(m, page, PROT_NONE) != 0) {
      munmap(m, mapSize);
      return false;
    }
  }
  map = m;
  stackLow = reinterpret_cast<uintptr_t>(m) + page;
  ctx = fctx::make_fcontext(static_cast<char*>(m) + mapSize, kFiberStack, FiberEntry);
#ifdef GOINTERP_TSAN
  tsan = __tsan_create_fiber(0);
#endif
  return true;
}

void* Fiber::Keep() {
#ifdef GOINTERP_ASAN
  // Frames left on the stack keep their poisoning; the next fiber on it, or
  // the next mapping at these addresses, must not inherit it.
  __asan_unpoison_memory_region(reinterpret_cast<void*>(stackLow), kFiberStack);
#endif
#ifdef GOINTERP_TSAN
  if (tsan != nullptr) __tsan_destroy_fiber(tsan);
  tsan = nullptr;
#endif
  return std::exchange(map, nullptr);
}

void Fiber::Free() {
  if (map == nullptr) return;
  const size_t size = mapSize;
  munmap(Keep(), size);
}

namespace {

// Right after a switch, on the context switched to: the context left is
// saved where it asked, and a goroutine left for good is marked so.
void Landed(fctx::transfer_t r) {
  if (r.data != nullptr) *static_cast<fctx::fcontext_t*>(r.data) = r.fctx;
  Carrier* c = Current();
  if (Fiber* f = std::exchange(c->ended, nullptr)) f->sched->Ended(f);
}

}  // namespace

uintptr_t StackLow() {
  Carrier* c = Current();
  return c->running != nullptr ? c->running->stackLow : c->stackLow;
}

Sched::Sched(Program& p) : prog_(p) {}

Sched::~Sched() { StopAll(); }

void Sched::Ended(Fiber* f) {
  std::lock_guard l(m_);
  f->g->done = true;
  doneCv_.notify_all();
}

void Sched::PushLocked(Runnable r, bool front) {
  if (front)
    runq_.push_front(r);
  else
    runq_.push_back(r);
  attn.fetch_add(kAttnWaiter, std::memory_order_relaxed);
}

Sched::Runnable Sched::PopLocked() {
  Runnable r = runq_.front();
  runq_.pop_front();
  attn.fetch_sub(kAttnWaiter, std::memory_order_relaxed);
  return r;
}

bool Sched::FiberNextLocked(const Carrier* c) const {
  if (runq_.empty() || runq_.front().fiber == nullptr) return false;
  return c->pool || !runq_.front().fiber->node.wantPool;
}

namespace {
void Grant(Carrier* w) {
  // Under the program's m_: the thread cannot go away before the
  // notification is out (it takes m_ before it ends or leaves its call).
  if (w->grant.exchange(kGrantGiven, std::memory_order_acq_rel) == kGrantAsleep) {
    std::lock_guard sl(w->sleepM);
    w->sleepCv.notify_one();
  }
}
}  // namespace

void Sched::HandOffLocked() {
  owner_.store(std::thread::id{}, std::memory_order_relaxed);
  if (!runq_.empty()) {
    if (runq_.front().thread != nullptr) {
      Grant(PopLocked().thread);
      return;
    }
    // A goroutine: a pool thread takes the lock to run it.
    if (!idle_.empty()) {
      Carrier* p = idle_.back();
      idle_.pop_back();
      Grant(p);
      return;
    }
    if (SpawnCarrierLocked()) return;
    // No thread to be had: the program cannot go on as written.
    if ((attn.load(std::memory_order_relaxed) & kAttnExit) == 0) {
      exitText_ = "runtime: failed to create new OS thread\nfatal error: newosproc\n";
      attn.fetch_or(kAttnExit, std::memory_order_relaxed);
    }
  }
  held_ = false;
}

bool Sched::SpawnCarrierLocked() {
  auto c = std::make_unique<Carrier>();
  c->pool = true;
  Carrier* cp = c.get();
  try {
    c->thread = std::thread([this, cp] { CarrierMain(cp); });
  } catch (const std::system_error&) {
    return false;
  }
  pool_.push_back(std::move(c));
  return true;
}

void Sched::CarrierMain(Carrier* c) {
  SetCurrent(c);
  c->Init();
  // Started holding the lock.
  std::unique_lock l(m_);
  for (;;) {
    Taken(nullptr);
    RunFibersLocked(l, c);
    if (c->stop) return;
    idle_.push_back(c);
    l.unlock();
    WaitGranted(c);
    l.lock();
    if (c->stop) return;
  }
}

void Sched::RunFibersLocked(std::unique_lock<std::mutex>& l, Carrier* c) {
  while (FiberNextLocked(c)) {
    Task* n = PopLocked().fiber;
    l.unlock();
    Jump(c, nullptr, n->node.fiber, false);
    l.lock();
  }
  HandOffLocked();
}

void Sched::SwitchAwayLocked(std::unique_lock<std::mutex>& l, Task* me, bool ended) {
  Carrier* c = Current();
  Fiber* to = nullptr;
  if (FiberNextLocked(c)) {
    Task* n = PopLocked().fiber;
    if (n == me) return;  // queued by a yield, and next
    to = n->node.fiber;
  }
  l.unlock();
  Jump(c, me->node.fiber, to, ended);
  me->node.slice = 0;
}

void Sched::MoveToPool(Task* me) {
  std::unique_lock l(m_);
  me->node.wantPool = true;
  PushLocked({me, nullptr}, true);
  l.unlock();
  // The host thread's own context hands the lock to a pool thread, which
  // takes this goroutine up first.
  Jump(Current(), me->node.fiber, nullptr, false);
  me->node.wantPool = false;
}

void Sched::WaitGranted(Carrier* c) {
  std::atomic<uint32_t>& g = c->grant;
  if (g.load(std::memory_order_acquire) == kGrantGiven) {  // handed over by this thread itself
    g.store(kGrantNone, std::memory_order_relaxed);
    return;
  }
  // Two waiters at most spin (the one the lock goes to next, and one that
  // may just be seeing the lock come): many would take the CPU from the
  // lock's holder.
  if (spinners_.fetch_add(1, std::memory_order_relaxed) < 2) {
    const auto until = std::chrono::steady_clock::now() + kSpin;
    for (uint32_t i = 1; g.load(std::memory_order_acquire) != kGrantGiven; ++i) {
      CpuRelax();
      if (i % 32 == 0 && std::chrono::steady_clock::now() >= until) break;
    }
  }
  spinners_.fetch_sub(1, std::memory_order_relaxed);
  if (g.load(std::memory_order_acquire) != kGrantGiven) {
    std::unique_lock sl(c->sleepM);
    uint32_t awake = kGrantNone;
    if (g.compare_exchange_strong(awake, kGrantAsleep, std::memory_order_acq_rel))
      c->sleepCv.wait(sl, [&g] { return g.load(std::memory_order_acquire) == kGrantGiven; });
  }
  g.store(kGrantNone, std::memory_order_relaxed);
}

void Sched::Taken(Task* me) {
  owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  if (me != nullptr) me->node.slice = 0;
}

bool Sched::Lock(Task* me) {
  if (HeldByMe()) return false;
  Carrier* c = Current();
  std::unique_lock l(m_);
  if (!held_ && runq_.empty()) {
    held_ = true;
    Taken(me);
    return true;
  }
  PushLocked({nullptr, c});
  if (!held_) {
    held_ = true;
    HandOffLocked();
  }
  l.unlock();
  WaitGranted(c);
  Taken(me);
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
  if (runq_.empty()) return;
  if (me->node.fiber != nullptr) {
    PushLocked({me, nullptr});
    SwitchAwayLocked(l, me, false);
    return;
  }
  Carrier* c = Current();
  PushLocked({nullptr, c});
  RunFibersLocked(l, c);
  l.unlock();
  WaitGranted(c);
  Taken(me);
}

void Sched::YieldNow(Task* me) {
  me->node.slice = kSlice;
  Yield(me);
}

void Sched::EnterRoot(Task* t) {
  std::lock_guard l(m_);
  rootTasks_.push_back(t);
  ++roots_;
  ++running_;
}

void Sched::LeaveRoot(Task* t) {
  std::lock_guard l(m_);
  if (auto it = std::find(rootTasks_.rbegin(), rootTasks_.rend(), t); it != rootTasks_.rend()) {
    rootTasks_.erase(std::next(it).base());
  }
  --roots_;
  --running_;
}

std::vector<Sched::TaskInfo> Sched::Tasks() const {
  std::lock_guard l(m_);
  std::vector<TaskInfo> out;
  auto parked = [](const Task* t) { return t->node.parkedAt != SchedNode::kNotParked; };
  for (Task* t : rootTasks_) {
    if (std::none_of(out.begin(), out.end(), [t](const TaskInfo& o) { return o.task == t; })) {
      out.push_back({t, nullptr, parked(t)});
    }
  }
  for (const G& g : goroutines_) {
    if (g.done) continue;
    const Func* start = g.clo != nullptr ? static_cast<const Func*>(g.clo->slots()[0].cp) : nullptr;
    out.push_back({g.task.get(), start, parked(g.task.get())});
  }
  return out;
}

void Sched::Park(Task* me) {
  std::unique_lock l(m_);
  ParkLocked(l, me);
}

void Sched::ParkLocked(std::unique_lock<std::mutex>& l, Task* me) {
  Carrier* c = Current();
  if ((attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0) return;
  me->node.parkedAt = parked_.size();
  parked_.push_back(me);
  me->node.carrier = c;
  --running_;
  CheckDeadlockLocked();
  if (me->node.fiber != nullptr) {
    SwitchAwayLocked(l, me, false);
    return;
  }
  // A plain task: its thread runs the ready goroutines meanwhile.
  RunFibersLocked(l, c);
  l.unlock();
  WaitGranted(c);
  Taken(me);
}

void Sched::UnparkLocked(Task* t) {
  ++running_;
  PushLocked(t->node.fiber != nullptr ? Runnable{t, nullptr} : Runnable{nullptr, t->node.carrier});
}

bool Sched::ReadyLocked(Task* t) {
  const size_t at = t->node.parkedAt;
  if (at == SchedNode::kNotParked) return false;
  t->node.parkedAt = SchedNode::kNotParked;
  if (at + 1 != parked_.size()) {
    parked_[at] = parked_.back();
    parked_[at]->node.parkedAt = at;
  }
  parked_.pop_back();
  UnparkLocked(t);
  return true;
}

void Sched::Ready(Task* t) {
  std::lock_guard l(m_);
  ReadyLocked(t);
}

void Sched::CheckDeadlockLocked() {
  if (running_ == 0 && roots_ > 0 && timers_ == 0) DieLocked("fatal error: all goroutines are asleep - deadlock!\n");
}

void Sched::WakeAllLocked() {
  for (Waker* w : wakers_) w->Wake();
  for (Task* t : parked_) {
    t->node.parkedAt = SchedNode::kNotParked;
    UnparkLocked(t);
  }
  parked_.clear();
  // Called from a thread without the lock (Cancel, StopAll) while nobody
  // holds it: the first woken task takes it at once.
  if (!held_ && !runq_.empty()) {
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
    // The next goroutines take its task and stack as they are: mapping them
    // afresh (page tables, faults, and the unmapping's flushes on every
    // thread of the process) costs a new goroutine milliseconds.
    if (!stopping_ && spare_.size() < kSpareGoroutines && it->task != nullptr && it->fiber.map != nullptr) {
      spare_.push_back({std::move(it->task), it->fiber.Keep()});
    } else {
      it->fiber.Free();
    }
    it = goroutines_.erase(it);
  }
  if (stopping_) FreeSpareLocked();
}

void Sched::FreeSpareLocked() {
  // Their stacks were made clean for the next fiber when kept.
  for (Spare& sp : spare_) munmap(sp.stack, kFiberStack + PageSize());
  spare_.clear();
}

void Sched::RunGoroutine(G* g) {
  Task* t = g->task.get();
  {
    Status st = t->CallClosure(g->clo, nullptr, nullptr);
    Release(g->clo);
    g->clo = nullptr;
    prog_.heap().Uncharge(kGoroutineCharge);  // still holding the program's lock
    std::string failure = st == Status::Panicked || st == Status::Fatal ? t->FailureText() : std::string();
    std::lock_guard l(m_);
    if (!failure.empty()) DieLocked(std::move(failure));
    --running_;
    CheckDeadlockLocked();
  }
  // Nothing on this stack may need its destructor from here on.
  std::unique_lock l(m_);
  SwitchAwayLocked(l, t, true);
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
  void* stack = nullptr;
  if (!spare_.empty()) {
    g.task = std::move(spare_.back().task);
    g.task->Reset();
    stack = spare_.back().stack;
    spare_.pop_back();
  } else {
    try {
      g.task = std::make_unique<Task>(prog_, prog_.options().stackSlots, prog_.options().maxFrames);
    } catch (...) {
      goroutines_.pop_back();
      l.unlock();
      prog_.heap().Uncharge(kGoroutineCharge);
      Release(clo);
      throw;
    }
  }
  if (!g.fiber.Make(this, &g, stack)) {
    // No stack to be had: the program cannot go on as written.
    goroutines_.pop_back();
    DieLocked("runtime: cannot allocate memory\nfatal error: out of memory\n");
    l.unlock();
    prog_.heap().Uncharge(kGoroutineCharge);
    Release(clo);
    return;
  }
  g.clo = clo;
  g.task->node.goroutine = true;
  g.task->node.fiber = &g.fiber;
  ++running_;
  PushLocked({g.task.get(), nullptr});
}

void Sched::StopAll() {
  std::vector<std::unique_ptr<Carrier>> pool;
  {
    std::unique_lock l(m_);
    stopping_ = true;
    attn.fetch_or(kAttnExit, std::memory_order_relaxed);
    WakeAllLocked();
    // The goroutines run to their ends on the threads holding the lock.
    doneCv_.wait(l, [this] {
      for (const G& g : goroutines_)
        if (!g.done) return false;
      return true;
    });
    ReapLocked();
    for (auto& c : pool_) c->stop = true;
    for (Carrier* c : idle_) Grant(c);
    idle_.clear();
    pool.swap(pool_);
  }
  for (auto& c : pool) c->thread.join();
  // The timers' references are dropped under the program's lock (a host
  // call may still be on its way out).
  const bool locked = Lock(nullptr);
  DropTimers();
  if (locked) Unlock();
}

Sched::Blocking::Blocking(Task* t, Waker* waker) : t_(t), waker_(waker), unlocked_(t->sched.HeldByMe()) {
  if (waker_ != nullptr) {
    std::lock_guard l(t->sched.m_);
    t->sched.wakers_.push_back(waker_);
    if (t->sched.Stopping()) waker_->Wake();
  }
  if (!unlocked_) return;
  // A goroutine on a host thread it borrowed blocks on a pool thread
  // instead: the host's own task may be made ready meanwhile.
  if (t->node.fiber != nullptr && !Current()->pool) t->sched.MoveToPool(t);
  t->sched.Unlock();
}

Sched::Blocking::~Blocking() {
  if (waker_ != nullptr) {
    std::lock_guard l(t_->sched.m_);
    auto& ws = t_->sched.wakers_;
    ws.erase(std::find(ws.begin(), ws.end(), waker_));
  }
  if (unlocked_) t_->sched.Lock(t_);
}

// ---- timers ----

void Sched::TimerFired(Timer* tm) {
  std::lock_guard l(m_);
  Task* wake;
  if (tm->sleeper != nullptr) {
    tm->fired = true;
    --timers_;
    wake = tm->sleeper;
  } else {
    // A ticker whose last tick was not handed over yet drops this one.
    if (!tm->queued) {
      tm->queued = true;
      fired_.push_back(tm);
    }
    wake = procTask_;
  }
  if (wake == nullptr || !ReadyLocked(wake)) return;
  // Nobody holds the lock: a thread takes it to run the task.
  if (!held_) {
    held_ = true;
    HandOffLocked();
  }
}

void Sched::Sleep(Task* me, int64_t ns) {
  if (ns <= 0) return;
  Timer tm;
  tm.sched = this;
  tm.sleeper = me;
  {
    std::lock_guard l(m_);
    if ((attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0) return;
    ++timers_;
  }
  TimerQueue& q = TimerQueue::Get();
  q.Arm(&tm, TimerQueue::After(std::chrono::nanoseconds(ns)));
  {
    std::unique_lock l(m_);
    if (!tm.fired) ParkLocked(l, me);
  }
  // Woken early (the program is cancelled or ends): the deadline goes.
  if (q.Disarm(&tm)) {
    std::lock_guard l(m_);
    --timers_;
  }
}

uint64_t Sched::AddTimer(int64_t ns, int64_t period, void* addr, Object* owner, bool* startProc) {
  *startProc = false;
  auto tm = std::make_unique<Timer>();
  {
    std::lock_guard l(m_);
    if (stopping_ || (attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0) return 0;
    ++timers_;
    if (!procAlive_) {
      procAlive_ = true;
      *startProc = true;
    }
  }
  Timer* t = tm.get();
  t->sched = this;
  t->id = ++nextTimer_;
  t->periodic = period > 0;
  t->addr = addr;
  t->owner = owner;
  Retain(owner);
  timerById_.emplace(t->id, std::move(tm));
  TimerQueue::Get().Arm(t, TimerQueue::After(std::chrono::nanoseconds(ns)),
                        t->periodic
                            ? std::chrono::duration_cast<TimerQueue::Clock::duration>(std::chrono::nanoseconds(period))
                            : TimerQueue::Clock::duration::zero());
  return t->id;
}

bool Sched::StopTimer(uint64_t id) {
  auto it = timerById_.find(id);
  if (it == timerById_.end()) return false;
  Timer* t = it->second.get();
  bool pending = TimerQueue::Get().Disarm(t);
  {
    std::lock_guard l(m_);
    if (t->queued) {
      fired_.erase(std::find(fired_.begin(), fired_.end(), t));
      t->queued = false;
      pending = true;
    }
    if (pending || t->periodic) --timers_;
  }
  Object* owner = t->owner;
  timerById_.erase(it);
  Release(owner);
  return pending;
}

bool Sched::NextFired(Task* me, void** addr, Object** owner) {
  std::unique_lock l(m_);
  for (;;) {
    procTask_ = nullptr;
    if (stopping_ || (attn.load(std::memory_order_relaxed) & (kAttnExit | kAttnCancel)) != 0) {
      procAlive_ = false;
      return false;
    }
    if (!fired_.empty()) {
      Timer* t = fired_.front();
      fired_.pop_front();
      t->queued = false;
      if (!t->periodic) --timers_;
      l.unlock();
      *addr = t->addr;
      *owner = t->owner;
      if (t->periodic) {
        Retain(t->owner);
      } else {
        timerById_.erase(t->id);  // its reference goes to the caller
      }
      return true;
    }
    procTask_ = me;
    ParkLocked(l, me);
    if (!l.owns_lock()) l.lock();
  }
}

size_t Sched::PendingTimers() const {
  std::lock_guard l(m_);
  return static_cast<size_t>(timers_);
}

void Sched::DropTimers() {
  TimerQueue& q = TimerQueue::Get();
  for (auto& [id, t] : timerById_) q.Disarm(t.get());
  {
    std::lock_guard l(m_);
    fired_.clear();
    procTask_ = nullptr;
    procAlive_ = false;
    timers_ -= static_cast<int>(timerById_.size());  // each counted once
  }
  std::unordered_map<uint64_t, std::unique_ptr<Timer>> gone;
  gone.swap(timerById_);
  for (auto& [id, t] : gone) Release(t->owner);
}

}  // namespace gointerp::runtime
