// gointerp/runtime/timers.h: the one timer thread of the process.
//
// Every program's timers (time.Sleep, time.After, timers, tickers and what
// is built on them, such as context deadlines) wait in one min-heap of
// deadlines served by one thread, started on first use and kept for the
// process's life. A pending timer costs its entry and nothing else; a fired
// or disarmed one leaves nothing in the queue. The scheduler (sched.h) owns
// the entries and decides what a firing does.
//
// Thread safety: every member may be called from any thread. `Fire` runs on
// the timer thread while the queue's own lock is held, so it must not call
// back into the queue; whoever calls Arm or Disarm must not hold a lock that
// a `Fire` takes (the order is: the queue's lock, then the scheduler's).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace gointerp::runtime {

class TimerQueue {
 public:
  using Clock = std::chrono::steady_clock;

  // A deadline in the queue. The owner keeps it alive while it is armed;
  // once Disarm returned (or, for an entry without a period, once Fire was
  // called) the queue no longer touches it.
  class Entry {
   public:
    // Called on the timer thread, under the queue's lock, once `when` has
    // come. An entry with a period is armed again (at the next multiple of
    // the period after now) before Fire is called.
    virtual void Fire() = 0;

   protected:
    ~Entry() = default;

   private:
    friend class TimerQueue;
    static constexpr size_t kIdle = ~size_t{0};
    Clock::time_point when_{};
    Clock::duration period_{};
    size_t at_ = kIdle;  // place in the heap; kIdle when not armed
  };

  // The process's queue (its thread starts with the first Arm).
  static TimerQueue& Get();

  // Arms `e` (disarming it first when armed) to fire at `when` and then,
  // with a positive `period`, every period after.
  void Arm(Entry* e, Clock::time_point when, Clock::duration period = {});
  // Takes `e` out of the queue: true when it was armed (it will not fire),
  // false when it was not (it fired already or was never armed). When it
  // returns, no Fire of `e` is running.
  bool Disarm(Entry* e);
  // Entries armed now (for tests).
  size_t Armed() const;

  // `d` from now, saturated so that the sum does not overflow.
  static Clock::time_point After(std::chrono::nanoseconds d);

 private:
  TimerQueue() = default;
  void Run();
  bool Less(size_t i, size_t j) const { return heap_[i]->when_ < heap_[j]->when_; }
  void Place(size_t i, Entry* e) {
    heap_[i] = e;
    e->at_ = i;
  }
  void Up(size_t i);
  void Down(size_t i);
  void Push(Entry* e);
  void Remove(Entry* e);

  mutable std::mutex m_;
  std::condition_variable cv_;
  std::vector<Entry*> heap_;
  bool started_ = false;
  std::thread thread_;
};

}  // namespace gointerp::runtime
