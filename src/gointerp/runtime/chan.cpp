/*
 * Implements Go channels and the interpreter operations on them: make, send, receive, close, len,
 * cap, select and go. A Chan keeps buffered values in a ring of slots and hands values directly to
 * tasks waiting in its receive and send queues. Each blocking operation places a ChanWaiter on its
 * own stack, parks the task, and on waking checks whether a partner completed that waiter; if none
 * did, it takes the waiter off the queue and stops. Select polls its cases in shuffled order and,
 * only when none is ready and it has no default, waits on every non-nil case at once through one
 * shared SelectWait.
 */
#include "gointerp/runtime/chan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "gointerp/runtime/ops.h"

// S(x) is slot x of the running task's frame.
#define S(x) (t->base[(x)])

namespace gointerp::runtime {

namespace {

// The first waiter of `q` still to be served; a select's other waiters are
// skipped once one of its cases was taken.
ChanWaiter* Dequeue(WaitQueue& q) {
  while (!q.empty()) {
    ChanWaiter* w = q.PopFront();
    // The first select waiter reached claims its select and records its case; later waiters of the
    // same select are popped and dropped.
    if (w->sel != nullptr) {
      if (w->sel->done) continue;
      w->sel->done = true;
      w->sel->chosen = w->index;
    }
    return w;
  }
  return nullptr;
}

void Complete(Task* t, ChanWaiter* w, bool ok) {
  w->done = true;
  w->ok = ok;
  // Completing a waiter marks it done and makes its task ready; the partner has already moved the
  // value.
  t->sched.Ready(w->task);
}

}  // namespace

Chan::Chan(const TypeDesc* elem, uint64_t cap) : elem_(elem), cap_(cap), buf_(cap * elem->slots) {}

void Chan::TakeHead(Slot* dst) {
  if (elem_->slots == 0) {  // struct{}: only the count moves
    head_ = (head_ + 1) % cap_;
    --count_;
    return;
  }
  Slot* p = At(0);
  if (dst != nullptr) {
    ReleaseValue(elem_, dst);
    // The destination's old value is released, then ownership of the buffered value moves into it
    // by raw copy, with no retain.
    std::memcpy(dst, p, size_t{elem_->slots} * sizeof(Slot));
  } else {
    ReleaseValue(elem_, p);
  }
  // The vacated ring slot is zeroed so that it holds no stale references.
  std::memset(p, 0, size_t{elem_->slots} * sizeof(Slot));
  head_ = (head_ + 1) % cap_;
  --count_;
}

void Chan::PutTail(const Slot* v) {
  if (elem_->slots == 0) {
    ++count_;
    return;
  }
  Slot* p = At(count_);
  std::memcpy(p, v, size_t{elem_->slots} * sizeof(Slot));
  // The buffer retains its copy, so the sender keeps ownership of its own value.
  RetainValue(elem_, p);
  ++count_;
}

Chan::Result Chan::TrySend(Task* t, const Slot* v) {
  // A closed channel has no waiting receivers, because Close empties that queue.
  if (closed_) return Result::Closed;
  if (ChanWaiter* w = Dequeue(recvq_)) {
    if (w->val != nullptr) CopyValue(elem_, w->val, v);
    Complete(t, w, true);
    return Result::Done;
  }
  if (count_ < cap_) {
    PutTail(v);
    return Result::Done;
  }
  return Result::Block;
}

Chan::Result Chan::TryRecv(Task* t, Slot* dst, bool* ok) {
  if (ChanWaiter* w = Dequeue(sendq_)) {
    // Unbuffered: the value goes straight from the waiting sender to the receiver.
    if (cap_ == 0) {
      if (dst != nullptr) CopyValue(elem_, dst, w->val);
    } else {
      // A full buffer: the oldest value goes out, the sender's goes in.
      TakeHead(dst);
      PutTail(w->val);
    }
    Complete(t, w, true);
    *ok = true;
    return Result::Done;
  }
  if (count_ > 0) {
    TakeHead(dst);
    *ok = true;
    return Result::Done;
  }
  if (closed_) {
    if (dst != nullptr) ClearValue(elem_, dst);
    *ok = false;
    return Result::Done;
  }
  return Result::Block;
}

bool Chan::Close(Task* t) {
  if (closed_) return false;
  closed_ = true;
  while (ChanWaiter* w = Dequeue(recvq_)) {
    if (w->val != nullptr) ClearValue(elem_, w->val);
    Complete(t, w, false);
  }
  while (ChanWaiter* w = Dequeue(sendq_)) Complete(t, w, false);
  return true;
}

void Chan::Unwait(ChanWaiter* w, bool send) { (send ? sendq_ : recvq_).Remove(w); }

void Chan::ReleaseAll() {
  while (count_ > 0) TakeHead(nullptr);
}

Object* NewChan(Heap& h, const TypeDesc* type, uint64_t cap) {
  Object* o = h.Alloc(sizeof(Chan));
  try {
    new (o->slots()) Chan(type->elem, cap);
  } catch (...) {
    h.Discard(o, sizeof(Chan));
    throw;
  }
  return h.Link(o, ObjKind::Chan, type, cap);
}

void DestroyChan(Object* o) { ChanOfObject(o)->~Chan(); }
void ReleaseChanValues(Object* o) { ChanOfObject(o)->ReleaseAll(); }

// ---- operations ----

namespace op {

namespace {

Chan* ChanAt(Task* t, int32_t slot) {
  auto* o = static_cast<Object*>(S(slot).p);
  GOINTERP_TRUST(o == nullptr || o->okind == ObjKind::Chan, "channel operation");
  return o == nullptr ? nullptr : ChanOfObject(o);
}

// A nil channel, or a select without cases: blocks until the program stops.
const Instr* BlockForever(Task* t) {
  t->sched.Park(t);
  return t->Stop();
}

// The remaining waiters of a woken task are taken off their queues.
void Unwait(Task* t, const SelectArg* sa, std::vector<ChanWaiter>& ws) {
  for (size_t i = 0; i < sa->cases.size(); ++i) {
    if (ws[i].task == nullptr || ws[i].done) continue;
    if (Chan* c = ChanAt(t, sa->cases[i].chan)) c->Unwait(&ws[i], sa->cases[i].send);
  }
}

}  // namespace

const Instr* MakeChan(Task* t, const Instr* ip) {
  const TypeDesc* ct = Aux<TypeDesc>(ip);
  // A negative b means no size operand, which gives an unbuffered channel.
  int64_t n = ip->b >= 0 ? S(ip->b).i : 0;
  // gc's limit: the buffer must fit the address space it may allocate.
  uint64_t elemBytes = std::max<uint64_t>(ct->elem->goSize, 1);
  if (n < 0 || static_cast<uint64_t>(n) > (uint64_t{1} << 40) / elemBytes)
    return t->PanicPlain("makechan: size out of range");
  Object* o = NewChan(t->heap, ct, static_cast<uint64_t>(n));
  Slot* d = &S(ip->a);
  // The object previously held in the destination slot is released before it is overwritten.
  Release(static_cast<Object*>(d->p));
  d->p = o;
  return ip + 1;
}

const Instr* ChanSend(Task* t, const Instr* ip) {
  Chan* c = ChanAt(t, ip->a);
  if (c == nullptr) return BlockForever(t);
  // The value sent has the channel's element type (named by the compiler).
  GOINTERP_TRUST(ip->c == 0 || Aux<TypeDesc>(ip) == c->Elem(), "ChanSend");
  Slot* v = &S(ip->b);
  switch (c->TrySend(t, v)) {
    case Chan::Result::Done:
      return ip + 1;
    case Chan::Result::Closed:
      return t->PanicPlain("send on closed channel");
    case Chan::Result::Block:
      break;
  }
  ChanWaiter w;
  w.task = t;
  w.val = v;
  c->Wait(&w, true);
  t->sched.Park(t);
  // Park can return without a partner completing the waiter; since the waiter lives in this frame,
  // it leaves the queue before the task stops.
  if (!w.done) {
    c->Unwait(&w, true);
    return t->Stop();
  }
  if (!w.ok) return t->PanicPlain("send on closed channel");
  return ip + 1;
}

const Instr* ChanRecv(Task* t, const Instr* ip) {
  Chan* c = ChanAt(t, ip->b);
  if (c == nullptr) return BlockForever(t);
  // A negative a drops the received value, and a negative c means there is no comma-ok result.
  Slot* dst = ip->a >= 0 ? &S(ip->a) : nullptr;
  bool ok = false;
  if (c->TryRecv(t, dst, &ok) == Chan::Result::Block) {
    ChanWaiter w;
    w.task = t;
    w.val = dst;
    c->Wait(&w, false);
    t->sched.Park(t);
    if (!w.done) {
      c->Unwait(&w, false);
      return t->Stop();
    }
    ok = w.ok;
  }
  if (ip->c >= 0) S(ip->c).u = ok ? 1 : 0;
  return ip + 1;
}

const Instr* ChanClose(Task* t, const Instr* ip) {
  Chan* c = ChanAt(t, ip->a);
  if (c == nullptr) return t->PanicPlain("close of nil channel");
  if (!c->Close(t)) return t->PanicPlain("close of closed channel");
  return ip + 1;
}

const Instr* ChanLen(Task* t, const Instr* ip) {
  Chan* c = ChanAt(t, ip->b);
  // A nil channel reports length 0, and ChanCap below reports capacity 0 for it.
  S(ip->a).i = c == nullptr ? 0 : static_cast<int64_t>(c->Len());
  return ip + 1;
}

const Instr* ChanCap(Task* t, const Instr* ip) {
  Chan* c = ChanAt(t, ip->b);
  S(ip->a).i = c == nullptr ? 0 : static_cast<int64_t>(c->Cap());
  return ip + 1;
}

const Instr* Select(Task* t, const Instr* ip) {
  const SelectArg* sa = Aux<SelectArg>(ip);
  const size_t n = sa->cases.size();
  // Cases are polled in a random order, as gc does, so that no ready case
  // starves another.
  std::vector<uint32_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
  // A Fisher-Yates shuffle driven by the xorshift state t->node.rng: for n = 3, positions 2 and
  // then 1 are each swapped with a random earlier-or-same index.
  for (size_t i = n; i > 1; --i) {
    uint64_t& x = t->node.rng;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    std::swap(order[i - 1], order[x % i]);
  }
  bool any = false;
  for (uint32_t i : order) {
    const SelectCase& sc = sa->cases[i];
    Chan* c = ChanAt(t, sc.chan);
    // Nil channels are never ready; `any` records whether at least one case could ever proceed.
    if (c == nullptr) continue;
    any = true;
    if (sc.send) {
      Chan::Result r = c->TrySend(t, &S(sc.val));
      if (r == Chan::Result::Closed) return t->PanicPlain("send on closed channel");
      if (r == Chan::Result::Block) continue;
    } else {
      bool ok = false;
      if (c->TryRecv(t, sc.val >= 0 ? &S(sc.val) : nullptr, &ok) == Chan::Result::Block) continue;
      if (sc.ok >= 0) S(sc.ok).u = ok ? 1 : 0;
    }
    S(ip->a).i = i;
    return ip + 1;
  }
  if (sa->hasDefault) {
    // -1 in the result slot selects the default case.
    S(ip->a).i = -1;
    return ip + 1;
  }
  if (!any) return BlockForever(t);
  SelectWait sw;
  std::vector<ChanWaiter> ws(n);
  for (size_t i = 0; i < n; ++i) {
    const SelectCase& sc = sa->cases[i];
    Chan* c = ChanAt(t, sc.chan);
    if (c == nullptr) continue;
    ChanWaiter& w = ws[i];
    w.task = t;
    // A receive case with no destination gets a null val, and its value is dropped.
    w.val = sc.send || sc.val >= 0 ? &S(sc.val) : nullptr;
    w.sel = &sw;
    w.index = static_cast<int32_t>(i);
    c->Wait(&w, sc.send);
  }
  t->sched.Park(t);
  // Every other waiter is removed before ws, which lives on this stack, goes out of scope.
  Unwait(t, sa, ws);
  // Stops unless a partner actually completed the chosen waiter.
  if (!sw.done || sw.chosen < 0 || !ws[static_cast<size_t>(sw.chosen)].done) return t->Stop();
  const size_t k = static_cast<size_t>(sw.chosen);
  const SelectCase& sc = sa->cases[k];
  if (sc.send && !ws[k].ok) return t->PanicPlain("send on closed channel");
  if (!sc.send && sc.ok >= 0) S(sc.ok).u = ws[k].ok ? 1 : 0;
  S(ip->a).i = static_cast<int64_t>(k);
  return ip + 1;
}

const Instr* Go(Task* t, const Instr* ip) {
  auto* clo = static_cast<Object*>(S(ip->a).p);
  if (clo == nullptr) return t->Fatal("fatal error: go of nil func value");
  // The scheduler keeps its own reference to the closure, so the caller's slot still owns the one
  // it holds.
  Retain(clo);
  t->sched.Go(clo);
  return ip + 1;
}

}  // namespace op

}  // namespace gointerp::runtime
