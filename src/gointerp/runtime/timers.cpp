#include "gointerp/runtime/timers.h"

namespace gointerp::runtime {

TimerQueue& TimerQueue::Get() {
  // Never destroyed: programs may end after static destruction began.
  static TimerQueue* q = new TimerQueue;
  return *q;
}

TimerQueue::Clock::time_point TimerQueue::After(std::chrono::nanoseconds d) {
  // A century stands for "never" and keeps every sum far from overflow.
  constexpr std::chrono::nanoseconds kMax = std::chrono::hours(24 * 365 * 100);
  if (d < std::chrono::nanoseconds::zero()) d = std::chrono::nanoseconds::zero();
  if (d > kMax) d = kMax;
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(d);
}

void TimerQueue::Up(size_t i) {
  Entry* e = heap_[i];
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    if (!(e->when_ < heap_[parent]->when_)) break;
    Place(i, heap_[parent]);
    i = parent;
  }
  Place(i, e);
}

void TimerQueue::Down(size_t i) {
  Entry* e = heap_[i];
  const size_t n = heap_.size();
  for (;;) {
    size_t c = 2 * i + 1;
    if (c >= n) break;
    if (c + 1 < n && Less(c + 1, c)) ++c;
    if (!(heap_[c]->when_ < e->when_)) break;
    Place(i, heap_[c]);
    i = c;
  }
  Place(i, e);
}

void TimerQueue::Push(Entry* e) {
  heap_.push_back(e);
  e->at_ = heap_.size() - 1;
  Up(heap_.size() - 1);
}

void TimerQueue::Remove(Entry* e) {
  const size_t i = e->at_;
  e->at_ = Entry::kIdle;
  Entry* last = heap_.back();
  heap_.pop_back();
  if (last == e) return;
  Place(i, last);
  if (i > 0 && last->when_ < heap_[(i - 1) / 2]->when_)
    Up(i);
  else
    Down(i);
}

void TimerQueue::Arm(Entry* e, Clock::time_point when, Clock::duration period) {
  std::lock_guard l(m_);
  if (e->at_ != Entry::kIdle) Remove(e);
  e->when_ = when;
  e->period_ = period;
  Push(e);
  if (!started_) {
    started_ = true;
    thread_ = std::thread([this] { Run(); });
  }
  if (e->at_ == 0) cv_.notify_one();  // the new first deadline
}

bool TimerQueue::Disarm(Entry* e) {
  std::lock_guard l(m_);
  if (e->at_ == Entry::kIdle) return false;
  Remove(e);
  return true;
}

size_t TimerQueue::Armed() const {
  std::lock_guard l(m_);
  return heap_.size();
}

void TimerQueue::Run() {
  std::unique_lock l(m_);
  for (;;) {
    if (heap_.empty()) {
      cv_.wait(l);
      continue;
    }
    Entry* e = heap_.front();
    const Clock::time_point now = Clock::now();
    if (now < e->when_) {
      // A copy: the entry may go while the lock is let go.
      const Clock::time_point until = e->when_;
      cv_.wait_until(l, until);
      continue;
    }
    Remove(e);
    if (e->period_ > Clock::duration::zero()) {
      // Ticks a late thread missed are dropped, as Go drops them.
      e->when_ += e->period_ * (1 + (now - e->when_) / e->period_);
      Push(e);
    }
    e->Fire();
  }
}

}  // namespace gointerp::runtime
