// gointerp/runtime/sched.h: goroutines and the program lock.
//
// The model. Every goroutine of a program is an OS thread with a `Task` of
// its own; host threads that call into the program (its main function,
// callbacks) are tasks too. Interpreted code runs only while its thread
// holds the program's lock, so heap objects, reference counts, maps and
// channels need no locks of their own and racy plugin code cannot corrupt
// memory. Different programs have different locks and run in parallel.
//
// The lock is handed over in FIFO order (a thread that releases it while
// others wait passes it to the first of them, through that task's grant
// word). A thread that waits for the lock spins on its grant word for two
// microseconds before it sleeps (two threads at most spin at a time), so
// that goroutines passing messages back and forth on free cores hand the
// lock over without a system call; the releasing thread makes a wake-up
// call only when the waiter does sleep. It is given up:
// - when a task blocks on a channel or a `select` (`Park`), until a partner
//   completes its operation and makes it ready again (`Ready`);
// - in blocking native calls (`Blocking`: sleeps, waits for the host), which
//   do not touch the program's objects meanwhile;
// - at safepoints (calls and backward jumps) once the task has run a slice
//   of them while another thread waits (`Yield`).
// The dispatch loop polls one word, `attn`, at each safepoint: zero on the
// fast path; it counts waiting threads and carries the cancel and exit bits.
//
// Cancelling (`Program::Cancel`, any thread) makes every task of the program
// stop at its next safepoint or blocking operation. The program ends as a
// whole (`Die`) when a goroutine panics or fails, or when every goroutine
// is blocked on channels while a host call waits for one of them (gc's
// deadlock); the host calls then end with the failure's text. `StopAll`
// ends every goroutine (main returned, or the program is destroyed) and
// joins their threads.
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
#include <unordered_set>

namespace gointerp::runtime {

class Task;
class Program;
struct Object;

inline constexpr uint32_t kAttnCancel = 1;
inline constexpr uint32_t kAttnExit = 2;
inline constexpr uint32_t kAttnWaiter = 4;  // added per thread waiting for the lock

// What a live goroutine counts against its program's memory limit (Heap):
// the pages of its slot stack, frame records and thread stack it touches
// in a typical life, an estimate (their reservations are far larger and
// mostly never touched).
inline constexpr size_t kGoroutineCharge = size_t{64} << 10;

// The scheduling state of one task.
struct SchedNode {
  // kGrantNone while the task waits for the lock (spinning), kGrantAsleep
  // once it sleeps on the word, kGrantGiven when the lock was handed to it.
  // Written by the waiting thread and by the one handing the lock over.
  static constexpr uint32_t kGrantNone = 0, kGrantGiven = 1, kGrantAsleep = 2;
  std::atomic<uint32_t> grant{kGrantNone};
  std::mutex sleepM;  // for the sleep on `grant`
  std::condition_variable sleepCv;
  bool goroutine = false;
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
  // At a safepoint: lets the waiting threads run once this task used its
  // slice.
  void Yield(Task* me);

  // Host calls: an outermost Call of a task that is not a goroutine.
  void EnterRoot();
  void LeaveRoot();

  // Blocks `me` (holding the lock) until Ready(me); returns holding the
  // lock again. A task nobody will make ready stays until the program is
  // cancelled or ends.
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

  // Any thread, not holding the lock: ends every goroutine and joins them.
  void StopAll();

  // Runs a blocking wait without the lock (a native function's sleep or
  // wait for its host); the task keeps counting as running.
  class Blocking {
   public:
    explicit Blocking(Task* t);
    ~Blocking();
    Blocking(const Blocking&) = delete;
    Blocking& operator=(const Blocking&) = delete;

   private:
    Task* t_;
    bool unlocked_;
  };
  // Sleeps (without the lock, inside a Blocking) until `until`, or until the
  // program is cancelled or ends: false then.
  bool SleepUntil(std::chrono::steady_clock::time_point until);
  // Sleepers that another task can wake early (a stopped timer's): a new
  // one (never 0), a sleep that also ends when the sleeper is woken (false
  // then), the wake (a sleep that has not begun ends at once; an unknown
  // or dropped id is ignored) and the drop once its sleeps are over. Any
  // thread.
  uint64_t NewSleeper();
  bool SleepUntil(std::chrono::steady_clock::time_point until, uint64_t sleeper);
  void WakeSleeper(uint64_t sleeper);
  void DropSleeper(uint64_t sleeper);

  // Pending timers keep the program from being judged deadlocked.
  // Any thread.
  void TimerAdded() {
    std::lock_guard l(m_);
    ++timers_;
  }
  void TimerDone();

 private:
  void HandOffLocked();
  // Waits (not holding m_) until the lock was handed to `me`.
  void WaitGranted(Task* me);
  void DieLocked(std::string text);
  // Every parked task becomes runnable; sleepers wake.
  void WakeAllLocked();
  void CheckDeadlockLocked();
  void ReapLocked();

  struct G {
    std::unique_ptr<Task> task;
    std::thread thread;
    bool done = false;
  };

  Program& prog_;
  mutable std::mutex m_;
  std::condition_variable sleepCv_;
  bool held_ = false;
  std::atomic<std::thread::id> owner_{};
  std::atomic<int> spinners_{0};  // threads waiting for the lock awake (any thread)
  std::deque<Task*> queue_;
  std::unordered_set<Task*> parked_;
  std::list<G> goroutines_;
  int running_ = 0;  // tasks not parked: goroutines and roots
  int roots_ = 0;
  int timers_ = 0;
  std::unordered_map<uint64_t, bool> sleepers_;  // id -> woken
  uint64_t nextSleeper_ = 0;
  bool stopping_ = false;
  std::string exitText_;
};

}  // namespace gointerp::runtime
