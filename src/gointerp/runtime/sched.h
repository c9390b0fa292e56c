// gointerp/runtime/sched.h: goroutines and the program lock.
//
// The model. Interpreted code runs only while its thread holds the
// program's lock, so heap objects, reference counts, maps and channels need
// no locks of their own and racy plugin code cannot corrupt memory.
// Different programs have different locks and run in parallel.
//
// Goroutines are fibers: each has a `Task` and a stack of its own (mapped,
// with a guard page below it) and runs on whichever thread holds the lock.
// Host threads that call into the program (its main function, callbacks)
// are plain tasks on their own stacks. Every thread that runs the program's
// code is a carrier: a host thread, or one of the program's pool threads,
// started when a ready goroutine finds no thread to run it and kept until
// StopAll.
//
// Ready tasks wait in one FIFO run queue: goroutines (any carrier may run
// them) and threads waiting for the lock (a host call coming in, a plain
// task made ready, a goroutine back from a blocking native call). A task
// gives up its turn:
// - when it blocks on a channel or a `select` (`Park`), until a partner
//   completes its operation and makes it ready again (`Ready`);
// - at safepoints (calls and backward jumps) once it has run a slice of
//   them while others are ready (`Yield`);
// - when it ends.
// The thread holding the lock then switches straight to the next goroutine
// in the queue, keeping the lock: a message between two goroutines costs
// two user-mode context switches and no system call. A host thread whose
// task parks runs the ready goroutines itself meanwhile. When the head of
// the queue is a waiting thread (or nothing), the lock goes to that thread
// (or is free), and the carrier's own context hands it over: a fiber is
// never made runnable elsewhere before its context is saved.
//
// Sleeps and timers cost no thread: a sleeping task is parked with a
// deadline in the process's one timer queue (timers.h), whose thread makes
// it ready again (handing the lock to a thread when nobody holds it); a
// timer is an entry there whose firing is handed to one goroutine of the
// program (NextFired), which runs what the timer does.
//
// Blocking native calls (`Blocking`: waits for the host, I/O) run
// without the lock on the goroutine's carrier, which hands the lock on, so
// another carrier runs the ready goroutines meanwhile (a goroutine on a
// borrowed host thread moves to a pool thread first, so the host's own
// task is never held up by it). Back from the call, the goroutine waits for
// the lock as a thread, and goes on holding it.
//
// The dispatch loop polls one word, `attn`, at each safepoint: zero on the
// fast path; it counts queued tasks and carries the cancel and exit bits.
//
// Cancelling (`Program::Cancel`, any thread) makes every task of the program
// stop at its next safepoint or blocking operation. The program ends as a
// whole (`Die`) when a goroutine panics or fails, or when every goroutine
// is blocked on channels while a host call waits for one of them (gc's
// deadlock); the host calls then end with the failure's text. `StopAll`
// ends every goroutine (main returned, the program was stopped, or it is
// destroyed), joins the pool threads and drops the program's timers.
//
// Thread safety: every member is for the thread holding the program lock,
// except where noted.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace gointerp::runtime {

class Task;
class Program;
struct Object;
struct Func;

inline constexpr uint32_t kAttnCancel = 1;
inline constexpr uint32_t kAttnExit = 2;
inline constexpr uint32_t kAttnWaiter = 4;  // added per queued task

// What a live goroutine counts against its program's memory limit (Heap):
// the pages of its slot stack, frame records and fiber stack it touches
// in a typical life, an estimate (their reservations are far larger and
// mostly never touched).
inline constexpr size_t kGoroutineCharge = size_t{64} << 10;

// The room of a goroutine's stack for native code (an OS thread's usual
// default): Go calls do not nest on it, only natives that call back into
// the program do. Reserved, touched only as used.
inline constexpr size_t kFiberStack = size_t{8} << 20;

// The lowest address the running code's stack may grow to (a goroutine's
// fiber stack or the thread's), for code that bounds its own recursion.
// Any thread.
uintptr_t StackLow();

struct Carrier;  // a thread running a program's code (sched.cpp)
struct Fiber;    // a goroutine's stack and saved context (sched.cpp)

// The scheduling state of one task.
struct SchedNode {
  Fiber* fiber = nullptr;      // goroutines: their own
  Carrier* carrier = nullptr;  // a parked plain task: the thread it waits on
  bool goroutine = false;
  bool wantPool = false;       // to be taken up by a pool thread
  size_t parkedAt = kNotParked;  // its place among the parked tasks
  static constexpr size_t kNotParked = ~size_t{0};
  uint32_t slice = 0;    // safepoints passed while others waited
  uint64_t rng = 0x9E3779B97F4A7C15;  // the order in which select polls its cases
};

class Sched {
 public:
  explicit Sched(Program& p);
  ~Sched();
  Sched(const Sched&) = delete;
  Sched& operator=(const Sched&) = delete;

  std::atomic<uint32_t> attn{0};

  // Takes the lock for `me` (any thread); false when this thread holds it
  // already (then nothing is to be undone).
  bool Lock(Task* me);
  void Unlock();
  bool HeldByMe() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }
  // At a safepoint: lets the queued tasks run once this task used its
  // slice.
  void Yield(Task* me);
  // runtime.Gosched: lets the queued tasks run now.
  void YieldNow(Task* me);

  // Host calls: an outermost Call of a task that is not a goroutine.
  void EnterRoot(Task* t);
  void LeaveRoot(Task* t);
  // The program's tasks: those in host calls, then the goroutines that have
  // not ended, each with the function a goroutine starts with (null for
  // the others) and whether it is parked. Holding the lock (the tasks
  // other than the caller's stand still until it is given up).
  struct TaskInfo {
    Task* task;
    const Func* start;
    bool parked;
  };
  std::vector<TaskInfo> Tasks() const;

  // Blocks `me` (holding the lock) until Ready(me); returns holding the
  // lock again (a goroutine possibly on another thread). A task nobody will
  // make ready stays until the program is cancelled or ends.
  void Park(Task* me);
  // Makes a parked task runnable (holding the lock). No effect on a task
  // that is not parked.
  void Ready(Task* t);

  // Starts a goroutine running the no-argument closure `clo` (the reference
  // passes to the goroutine).
  void Go(Object* clo);
  size_t Goroutines() const { return goroutines_.size(); }

  // Ends the program with `text` as its failure (a goroutine's panic, a
  // deadlock): every task stops at its next safepoint; parked ones wake.
  // Holding the lock.
  void Die(std::string text);
  // The failure text given to Die (empty when none). Any thread.
  std::string ExitText() const;

  // Any thread: sets the cancel bit and wakes every parked or sleeping task.
  void Cancel();
  void ResetCancel() { attn.fetch_and(~kAttnCancel); }

  // Any thread, not holding the lock: ends every goroutine, waits for their
  // ends, joins the pool threads and drops the timers. New goroutines and
  // timers are refused from then on.
  void StopAll();

  // What ends a blocking wait early when the program is cancelled or ends
  // (a socket's wait, say): Wake is called once, from the thread that
  // cancels, under the scheduler's mutex, so it must only signal (never
  // block or call back into the scheduler).
  class Waker {
   public:
    virtual void Wake() = 0;

   protected:
    ~Waker() = default;
  };

  // Runs a blocking wait without the lock (a native function's wait for
  // its host, I/O); the task keeps counting as running. With a `waker`,
  // the wait is cut short when the program is cancelled or ends: the waker
  // is woken then (at once when that happened already), until the Blocking
  // is left.
  class Blocking {
   public:
    explicit Blocking(Task* t, Waker* waker = nullptr);
    ~Blocking();
    Blocking(const Blocking&) = delete;
    Blocking& operator=(const Blocking&) = delete;

   private:
    Task* t_;
    Waker* waker_;
    bool unlocked_;
  };
  // Whether the program was cancelled or is ending. Any thread.
  bool Stopping() const { return (attn.load(std::memory_order_relaxed) & (kAttnCancel | kAttnExit)) != 0; }
  // ---- timers ----
  // The program's timers wait in the process's one timer queue
  // (timers.h): a pending timer is an entry there and costs no thread and
  // no goroutine; a fired or stopped one leaves nothing behind. Pending
  // timers keep the program from being judged deadlocked.
  //
  // Parks `me` (holding the lock) for `ns` nanoseconds (returns at once for
  // ns <= 0); ends early when the program is cancelled or ends.
  void Sleep(Task* me, int64_t ns);
  // A timer that fires after `ns` (at once for ns <= 0) and then, with a
  // positive `period`, every period until stopped. It holds a reference to
  // `owner` (retained here), the object of the pointer {addr, owner} that
  // NextFired hands over for each firing. Holding the lock. Returns the
  // timer's id (never 0), or 0 when the program is ending (no timer made).
  // `*startProc` is set when no timer goroutine runs: the caller starts
  // one (a goroutine looping on NextFired).
  uint64_t AddTimer(int64_t ns, int64_t period, void* addr, Object* owner, bool* startProc);
  // Stops timer `id` (holding the lock) and drops its reference: true when
  // it had not fired yet, or its firing was not handed over yet (it then
  // never is); false for a timer that fired or an unknown id.
  bool StopTimer(uint64_t id);
  // For the timer goroutine (holding the lock): parks until a timer fired
  // and gives its pointer (the reference is the caller's); false when the
  // program is ending, after which the goroutine ends.
  bool NextFired(Task* me, void** addr, Object** owner);
  // Timers of the program in the queue or fired and not handed over, and
  // sleeps; for tests. Any thread.
  size_t PendingTimers() const;

  // A goroutine's fiber was left for good (right after the switch away
  // from it, on the context switched to).
  void Ended(Fiber* f);

  struct G;      // a goroutine (sched.cpp)
  struct Timer;  // a timer in the process's queue (sched.cpp)

 private:
  // A ready task: a goroutine to switch to, or a thread waiting for the lock.
  struct Runnable {
    Task* fiber;
    Carrier* thread;
  };

  void PushLocked(Runnable r, bool front = false);
  Runnable PopLocked();
  // Whether the head of the queue is a goroutine that carrier `c` may run.
  bool FiberNextLocked(const Carrier* c) const;
  // Gives the lock to the head of the queue (a pool thread for a goroutine)
  // or frees it. Called by the thread releasing the lock, outside of any
  // fiber the queue holds.
  void HandOffLocked();
  // The current thread, in its own context: runs the ready goroutines while
  // they come, then hands the lock on.
  void RunFibersLocked(std::unique_lock<std::mutex>& l, Carrier* c);
  // The goroutine `me` stops running here (parked, queued or ended): the
  // thread goes on with the next goroutine or its own context. Returns when
  // `me` runs again (never when it ended).
  void SwitchAwayLocked(std::unique_lock<std::mutex>& l, Task* me, bool ended);
  // Moves the running goroutine `me` to a pool thread (it is about to block
  // on a host thread it borrows).
  void MoveToPool(Task* me);
  // Waits (not holding m_) until carrier `c` was handed the lock.
  void WaitGranted(Carrier* c);
  void Taken(Task* me);
  bool SpawnCarrierLocked();
  void CarrierMain(Carrier* c);
  void RunGoroutine(G* g);
  void DieLocked(std::string text);
  // Every parked task becomes runnable; sleepers wake.
  void WakeAllLocked();
  void CheckDeadlockLocked();
  void ReapLocked();
  void FreeSpareLocked();
  void UnparkLocked(Task* t);
  // Makes `t` runnable when it is parked (false when it is not).
  bool ReadyLocked(Task* t);
  // Parks `me` under `l` (see Park); `l` may or may not be held on return.
  void ParkLocked(std::unique_lock<std::mutex>& l, Task* me);
  // On the timer thread: `tm` fired.
  void TimerFired(Timer* tm);
  // Disarms and drops every timer (the program's tasks have ended).
  void DropTimers();

  friend void FiberMain(void* p);

  Program& prog_;
  mutable std::mutex m_;
  std::condition_variable doneCv_;  // a goroutine's fiber was left for good
  bool held_ = false;
  std::atomic<std::thread::id> owner_{};
  std::atomic<int> spinners_{0};  // threads waiting for the lock awake (any thread)
  std::deque<Runnable> runq_;
  std::vector<Task*> parked_;
  std::vector<Waker*> wakers_;  // of the blocking calls in progress
  std::list<G> goroutines_;
  // Tasks and fiber stacks of ended goroutines kept for the next ones (at
  // most kSpareGoroutines; freed when the program stops).
  struct Spare {
    std::unique_ptr<Task> task;
    void* stack;
  };
  static constexpr size_t kSpareGoroutines = 16;
  std::vector<Spare> spare_;
  std::vector<std::unique_ptr<Carrier>> pool_;
  std::vector<Carrier*> idle_;
  int running_ = 0;  // tasks not parked: goroutines and roots
  int roots_ = 0;
  std::vector<Task*> rootTasks_;  // in host calls (one entry per call)
  int timers_ = 0;  // pending timers and sleeps
  // The program's timers by id (under the program lock), those fired and
  // not handed over yet (under m_), the timer goroutine while it is parked
  // waiting for them and whether one runs (under m_).
  std::unordered_map<uint64_t, std::unique_ptr<Timer>> timerById_;
  uint64_t nextTimer_ = 0;
  std::deque<Timer*> fired_;
  Task* procTask_ = nullptr;
  bool procAlive_ = false;
  bool stopping_ = false;
  std::string exitText_;
};

}  // namespace gointerp::runtime
