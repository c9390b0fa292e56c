// gointerp/runtime/chan.h: Go channels.
//
// A `Chan` lives inside a heap object (ObjKind::Chan). Buffered values are
// kept in slot form in a ring; tasks blocked on the channel wait in FIFO
// queues of `ChanWaiter`s that live on the blocked task's C++ stack (its
// fiber or thread is parked, see sched.h) until a partner completes them. A
// `select` enqueues one waiter per case, all sharing a `SelectWait`: the
// first partner to reach any of them wins, and the others are skipped and
// removed.
//
// Values cross by copy: a sender keeps its own value (the channel or the
// receiver retains what it takes), a receiver's destination is released
// before it is overwritten.
//
// Thread safety: none of its own; used under the program's lock.
#pragma once

#include <cstdint>
#include <vector>

#include "gointerp/runtime/value.h"

namespace gointerp::runtime {

struct SelectWait {
  bool done = false;
  int32_t chosen = -1;
};

struct ChanWaiter {
  Task* task = nullptr;
  Slot* val = nullptr;  // sender: its value; receiver: the destination (null: dropped)
  SelectWait* sel = nullptr;
  int32_t index = 0;    // the case of the select
  bool done = false;    // completed by a partner
  bool ok = false;      // receive: a value (false: the close); send: delivered (false: closed)
  bool queued = false;  // in a channel's queue (WaitQueue's links below)
  ChanWaiter* prev = nullptr;
  ChanWaiter* next = nullptr;
};

// A FIFO queue of waiters linked through the waiters themselves: a channel
// nobody waits on costs two words for it, and a waiter leaves from anywhere
// at once.
class WaitQueue {
 public:
  bool empty() const { return head_ == nullptr; }
  void PushBack(ChanWaiter* w) {
    w->prev = tail_;
    w->next = nullptr;
    (tail_ != nullptr ? tail_->next : head_) = w;
    tail_ = w;
    w->queued = true;
  }
  ChanWaiter* PopFront() {
    ChanWaiter* w = head_;
    if (w != nullptr) Remove(w);
    return w;
  }
  // Takes `w` out when it is in the queue.
  void Remove(ChanWaiter* w) {
    if (!w->queued) return;
    (w->prev != nullptr ? w->prev->next : head_) = w->next;
    (w->next != nullptr ? w->next->prev : tail_) = w->prev;
    w->prev = w->next = nullptr;
    w->queued = false;
  }

 private:
  ChanWaiter* head_ = nullptr;
  ChanWaiter* tail_ = nullptr;
};

class Chan {
 public:
  Chan(const TypeDesc* elem, uint64_t cap);

  const TypeDesc* Elem() const { return elem_; }
  uint64_t Len() const { return count_; }
  uint64_t Cap() const { return cap_; }
  bool Closed() const { return closed_; }

  enum class Result { Done, Block, Closed };
  // Sends a copy of `v` when a receiver waits or the buffer has room.
  Result TrySend(Task* t, const Slot* v);
  // Receives into `dst` (null: the value is dropped) when a sender waits, a
  // value is buffered or the channel is closed (`*ok` false, zero value).
  Result TryRecv(Task* t, Slot* dst, bool* ok);
  // Closes the channel: waiting receivers get the zero value, waiting
  // senders fail. False when it was closed already.
  bool Close(Task* t);

  void Wait(ChanWaiter* w, bool send) { (send ? sendq_ : recvq_).PushBack(w); }
  void Unwait(ChanWaiter* w, bool send);

  // Releases the buffered values (the channel's object is being freed).
  void ReleaseAll();

 private:
  Slot* At(uint64_t i) { return buf_.data() + ((head_ + i) % cap_) * elem_->slots; }
  void TakeHead(Slot* dst);
  void PutTail(const Slot* v);

  const TypeDesc* elem_;
  uint64_t cap_;
  std::vector<Slot> buf_;
  uint64_t head_ = 0, count_ = 0;
  bool closed_ = false;
  WaitQueue recvq_, sendq_;
};

inline Chan* ChanOfObject(Object* o) { return reinterpret_cast<Chan*>(o->slots()); }
// A channel object of channel type `type` with room for `cap` values.
Object* NewChan(Heap& h, const TypeDesc* type, uint64_t cap);
void DestroyChan(Object* o);
void ReleaseChanValues(Object* o);

}  // namespace gointerp::runtime
