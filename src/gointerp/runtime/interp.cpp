/*
 * Runs the interpreted functions of one task: each instruction's handler returns the next
 * instruction, and a null return ends the dispatch loop in Call. A Task keeps call frames
 * (CallInfo) over one slot stack; Enter and CallNative push them, while Leave, PopFrame and
 * AfterPanicDefer pop them, and the deferred closures of a frame sit in defers_ above its
 * deferBase. A panic goes on the chain in `panics`, and Unwind walks down the frames, running
 * defers that return through kAfterPanicDefer, until one recovers or an entry frame is reached,
 * where Escaped prints the chain if it was the outermost call. Program owns the types, heap,
 * scheduler, functions and globals, and FuncBuilder lays out a function's slots and code and
 * resolves its labels in Finish.
 */
#include "gointerp/runtime/interp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

#include "gointerp/runtime/ops.h"

namespace gointerp::runtime {

namespace {

// Handler of kExit, the return address of every call started by Call: returning null ends its
// dispatch loop.
const Instr* ExitLoop(Task*, const Instr*) { return nullptr; }
// Handler of kAfterPanicDefer, the return address of each deferred call that Unwind starts.
const Instr* AfterPanicDeferOp(Task* t, const Instr*) { return t->AfterPanicDefer(); }

const Instr kExit{ExitLoop, 0, 0, 0};
const Instr kAfterPanicDefer{AfterPanicDeferOp, 0, 0, 0};
// The function of the bottom frame, which the constructor and Reset install so that frame zero has
// a function whose fields Call and Enter can read.
const Func kSentinel{};

// An Obj slot holds an object pointer; an interface's data word at `offset` holds an object only
// when the type word before it (offset - 1) is set and its representation is not Inline.
inline void ReleaseRef(Slot* b, const RefSlot& r) {
  if (r.kind == RefKind::Obj) {
    Release(static_cast<Object*>(b[r.offset].p));
  } else {
    auto* dt = static_cast<const TypeDesc*>(b[r.offset - 1].cp);
    if (dt != nullptr && dt->ifaceRep != IfaceRep::Inline) Release(static_cast<Object*>(b[r.offset].p));
  }
}

// Small frames are the common case: a plain loop beats a call to memset.
inline void ZeroSlots(Slot* s, uint32_t n) {
  // Up to 16 slots are cleared one by one, more through memset.
  if (n > 16) {
    std::memset(s, 0, size_t{n} * sizeof(Slot));
    return;
  }
  for (uint32_t i = 0; i < n; ++i) {
    s[i].u = 0;
    asm("" ::: "memory");  // keep the loop a loop (not a memset call)
  }
}

// A task's stack and frames are large and mostly untouched: they are mapped
// zeroed pages, committed on first use, so that a goroutine costs little
// until it runs deep (a sanitizer's allocator would poison every byte of
// them on each start and end). The mapping's size sits in a header before
// the returned block.
constexpr size_t kMapHeader = 64;

// Maps n elements of `size` bytes plus the header, with MAP_NORESERVE so that pages are committed
// only when touched; the total length is stored at the mapping's start for Unmap. For example,
// 4096 slots of 8 bytes map 32832 bytes.
void* MapZeroed(size_t n, size_t size) {
  size_t bytes = n * size + kMapHeader;
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  *static_cast<size_t*>(p) = bytes;
  return static_cast<char*>(p) + kMapHeader;
}

// Steps back over the header to find the mapping and the length MapZeroed stored there; a null
// block does nothing.
void Unmap(void* block) {
  if (block == nullptr) return;
  char* p = static_cast<char*>(block) - kMapHeader;
  munmap(p, *reinterpret_cast<size_t*>(p));
}

}  // namespace

// ---- task ----

Task::Task(Program& p, size_t stackSlots, size_t maxFrames)
    : prog(p),
      heap(p.heap()),
      types(p.types()),
      sched(p.sched()),
      attn(&p.sched().attn),
      stack_(static_cast<Slot*>(MapZeroed(stackSlots, sizeof(Slot))), Unmap),
      stackSlots_(stackSlots),
      frames_(static_cast<CallInfo*>(MapZeroed(maxFrames + 1, sizeof(CallInfo))), Unmap),
      maxFrames_(maxFrames) {
  // frames_ has maxFrames + 1 entries: frame zero is the sentinel frame, and Enter refuses a push
  // once ci is maxFrames_ entries above it.
  ci = frames_.get();
  ci->fn = &kSentinel;
  ci->base = stack_.get();
  ci->panicIdx = -1;
  base = ci->base;
}

// Returns the task to the state of a new one; the stack is not cleared here, because Enter and
// CallNative zero every new frame's locals and results.
void Task::Reset() {
  ci = frames_.get();
  *ci = CallInfo{};
  ci->fn = &kSentinel;
  ci->base = stack_.get();
  ci->panicIdx = -1;
  base = ci->base;
  node = SchedNode{};
  toSlow = false;
  nativeMemo[0] = nativeMemo[1] = nativeMemo[2] = nullptr;
  nativeClosure = nullptr;
  panics.clear();
  status = Status::Ok;
  inNative_ = 0;
  pending_ = pendingSegv_ = false;
  pendingValue_[0].p = pendingValue_[1].p = nullptr;
  defers_.clear();
  failure_.clear();
  panicValue_[0].p = panicValue_[1].p = nullptr;
}

Task::~Task() {
  // The heap frees every object when the program goes; nothing to release.
}

// Hands the escaped panic value over with its reference and leaves the task holding none, so a
// later Call does not release it.
void Task::TakePanicValue(Slot out[2]) {
  out[0] = panicValue_[0];
  out[1] = panicValue_[1];
  panicValue_[0].p = panicValue_[1].p = nullptr;
}

// Checks the scheduler's attention word: exit or cancel stops the task and returns false; a value
// of kAttnWaiter or more yields to the waiting side, and the task then goes on.
bool Task::Safepoint() {
  uint32_t a = attn->load(std::memory_order_relaxed);
  if ((a & (kAttnExit | kAttnCancel)) != 0) {
    Stop();
    return false;
  }
  if (a >= kAttnWaiter) sched.Yield(this);
  return true;
}

// On exit with a message from the scheduler, that message becomes the failure unless a fatal error
// is already recorded; otherwise the task ends as cancelled.
const Instr* Task::Stop() {
  uint32_t a = attn->load(std::memory_order_relaxed);
  if ((a & kAttnExit) != 0) {
    std::string text = sched.ExitText();
    if (!text.empty()) {
      if (status != Status::Fatal) {
        status = Status::Fatal;
        failure_ = std::move(text);
      }
      return nullptr;
    }
  }
  return Cancelled();
}

// Pushes a frame for fn at nb, whose parameters the caller has already stored there, and takes
// over the reference to clo, which is released on each early return. A native fn is run at once
// through CallNative with clo as nativeClosure, so no interpreted frame is pushed for it. It
// returns fn's first instruction, or null after a stop or a stack overflow.
const Instr* Task::Enter(const Func* fn, Slot* nb, const Instr* ret, Object* clo) {
  if (attn->load(std::memory_order_relaxed) != 0 && !Safepoint()) {
    Release(clo);
    return nullptr;
  }
  if (static_cast<size_t>(ci - frames_.get()) >= maxFrames_ || nb + fn->frameSlots > stack_.get() + stackSlots_) {
    Release(clo);
    return Fatal("runtime: goroutine stack exceeds 1000000000-byte limit\nfatal error: stack overflow");
  }
  if (fn->native != nullptr) {
    // A native function reached through a func value or an interface.
    Object* saved = std::exchange(nativeClosure, clo);
    const Instr* next = CallNative(fn, nb, ret, false);
    nativeClosure = saved;
    Release(clo);
    return next;
  }
  // Only a wrapper's panic passes on, to the function called in its place.
  const int32_t panicIdx = ci->fn->wrapper ? ci->panicIdx : -1;
  ++ci;
  ci->fn = fn;
  ci->ret = ret;
  ci->base = nb;
  ci->closure = clo;
  ci->deferBase = static_cast<uint32_t>(defers_.size());
  ci->panicIdx = panicIdx;
  ci->entry = false;
  // Locals and results start zeroed: Leave and PopFrame release every non-null reference slot, so
  // a stale word would be released as if owned.
  ZeroSlots(nb + fn->paramSlots, fn->frameSlots - fn->paramSlots);
  base = nb;
  return fn->code.data();
}

// Pushes a frame for a native function and runs it with inNative_ raised, which makes Panic store
// the panic as pending instead of unwinding. Results are written at nb + paramSlots and then moved
// down to nb, and the parameters' references are dropped after the call. If the native set toSlow
// and has a slow fallback, its frame is popped and the fallback is entered over the same
// arguments.
const Instr* Task::CallNative(const Func* fn, Slot* nb, const Instr* next, bool entry) {
  if (nb + fn->paramSlots + fn->resultSlots > stack_.get() + stackSlots_)
    return Fatal("runtime: goroutine stack exceeds 1000000000-byte limit\nfatal error: stack overflow");
  Slot* res = nb + fn->paramSlots;
  ZeroSlots(res, fn->resultSlots);
  ++ci;
  ci->fn = fn;
  ci->ret = next;
  ci->base = nb;
  ci->closure = nullptr;
  ci->deferBase = static_cast<uint32_t>(defers_.size());
  ci->panicIdx = -1;
  ci->entry = entry;
  base = nb;
  ++inNative_;
  fn->native(this, nb, res, fn->nativeData);
  --inNative_;
  if (toSlow) {
    toSlow = false;
    if (fn->slow != nullptr && status == Status::Ok && !pending_) {
      // The fallback's frame takes over the arguments where they are; its
      // results come back to nb as the native's would.
      --ci;
      base = ci->base;
      const Instr* ip = Enter(fn->slow, nb, next, nullptr);
      if (ip == nullptr) {
        // Enter did not take the arguments into a frame, so their references are dropped here.
        for (const RefSlot& r : fn->refs) ReleaseRef(nb, r);
      } else if (entry) {
        // The fallback's frame becomes the boundary of the outer Call, as the native's frame would
        // have been.
        ci->entry = true;
      }
      return ip;
    }
  }
  for (const RefSlot& r : fn->refs) ReleaseRef(nb, r);
  // Without parameters, res already equals nb. Otherwise this is a forward copy to lower slots,
  // which overlap cannot spoil: with 2 parameter and 3 result slots, nb[0..2] take nb[2..4] in
  // that order.
  if (fn->paramSlots != 0) {
    const uint32_t nres = fn->resultSlots;
    for (uint32_t i = 0; i < nres; ++i) {  // down over the parameters
      nb[i] = res[i];
      asm("" ::: "memory");
    }
  }
  // The native frame stays on top; Call's PopFrame loop removes it.
  if (status == Status::Fatal || status == Status::Cancelled) return nullptr;
  // A panic raised by the function, or one that escaped a callback into the
  // program, unwinds from the native frame on.
  if (pending_) {
    pending_ = false;
    Slot v[2] = {pendingValue_[0], pendingValue_[1]};
    // inNative_ is back down, so this Panic records the panic and unwinds starting at the native
    // frame still on top.
    return Panic(v, pendingSegv_);
  }
  // A panic left an inner Call through its entry frame and is still on the chain: unwinding goes
  // on from here.
  if (status == Status::Panicked) {
    status = Status::Ok;
    return Unwind();
  }
  --ci;
  base = ci->base;
  return next;
}

// Releases the frame's references except those in the result range, moves the results to the
// frame's start, drops the closure and pops the frame. For resStart 5 and resCount 2, offsets 5
// and 6 give 0 and 1 and are kept, while offset 3 wraps to a huge unsigned value and is released.
const Instr* Task::Leave(const Instr*, uint32_t resStart, uint32_t resCount) {
  const Func* fn = ci->fn;
  Slot* b = base;
  // The frame's references but those of the results ([resStart,
  // resStart + resCount), as one unsigned comparison).
  for (uint32_t off : fn->objRefs) {
    auto* o = static_cast<Object*>(b[off].p);
    if (o == nullptr || off - resStart < resCount) continue;
    Release(o);
  }
  for (uint32_t off : fn->ifaceRefs) {
    auto* o = static_cast<Object*>(b[off].p);
    if (o == nullptr || off - resStart < resCount) continue;
    auto* dt = static_cast<const TypeDesc*>(b[off - 1].cp);
    if (dt == nullptr || dt->ifaceRep == IfaceRep::Inline) continue;
    Release(o);
  }
  if (resStart != 0) {
    // Down to the frame's start: a forward copy of the few result slots.
    for (uint32_t i = 0; i < resCount; ++i) {
      b[i] = b[resStart + i];
      asm("" ::: "memory");
    }
  }
  Release(ci->closure);
  const Instr* ret = ci->ret;
  --ci;
  base = ci->base;
  return ret;
}

// Pops the top frame without running anything: an interpreted frame's reference slots are
// released, and the deferred closures it registered are dropped unrun.
void Task::PopFrame() {
  const Func* fn = ci->fn;
  if (fn->native == nullptr)
    for (const RefSlot& r : fn->refs) ReleaseRef(base, r);
  while (defers_.size() > ci->deferBase) {
    Release(defers_.back());
    defers_.pop_back();
  }
  Release(ci->closure);
  --ci;
  base = ci->base;
}

// Runs one deferred call per visit, the last registered first; each returns to this same
// instruction, so the handler comes back until no defers remain above deferBase and then moves on
// to ip + 1. The closure's reference passes to the new frame, which starts just past the current
// frame's slots.
const Instr* Task::RunDefers(const Instr* ip) {
  if (defers_.size() <= ci->deferBase) return ip + 1;
  Object* d = defers_.back();
  defers_.pop_back();
  if (d == nullptr) return PanicNil();
  auto* fn = static_cast<const Func*>(d->slots()[0].cp);
  // The deferred call returns to this same instruction, which runs the next.
  return Enter(fn, base + ci->fn->frameSlots, ip, d);
}

// Takes over the reference in value (an empty-interface pair). Inside a native only the newest
// pending panic is kept, any earlier one being released; otherwise a record goes on the chain and
// unwinding starts.
const Instr* Task::Panic(Slot value[2], bool sigsegv) {
  if (inNative_ > 0) {
    // Raised inside a native function: taken up when it returns.
    if (pending_) {
      Slot old[2] = {pendingValue_[0], pendingValue_[1]};
      ReleaseValue(prog.types().EmptyInterface(), old);
    }
    pending_ = true;
    pendingSegv_ = sigsegv;
    pendingValue_[0] = value[0];
    pendingValue_[1] = value[1];
    return nullptr;
  }
  PanicRec p;
  p.value[0] = value[0];
  p.value[1] = value[1];
  p.sigsegv = sigsegv;
  panics.push_back(p);
  return Unwind();
}

// Each pass either starts the frame's most recent deferred call, stops at an entry frame, or pops
// one frame and tries again.
const Instr* Task::Unwind() {
  for (;;) {
    if (defers_.size() > ci->deferBase) {
      Object* d = defers_.back();
      defers_.pop_back();
      if (d == nullptr) {
        // Calling a deferred nil func panics anew; the panic it interrupts
        // is aborted, as when a deferred call panics.
        panics.back().aborted = true;
        return PanicNil();
      }
      auto* fn = static_cast<const Func*>(d->slots()[0].cp);
      const Instr* next = Enter(fn, base + ci->fn->frameSlots, &kAfterPanicDefer, d);
      // A native deferred call has already run and been popped inside Enter, leaving no frame to
      // mark.
      if (next == nullptr || fn->native != nullptr) return next;
      // Ties the deferred frame to the panic on top, which is the only one Recover in it may take.
      ci->panicIdx = static_cast<int32_t>(panics.size() - 1);
      return next;
    }
    // The boundary of a Call: status Panicked tells Call, or the CallNative below it, that the
    // panic left. Back at frame zero, the panic escaped the task and its chain is printed.
    if (ci->entry) {
      PopFrame();
      status = Status::Panicked;
      if (ci == frames_.get()) Escaped();
      return nullptr;
    }
    // A frame that had been running a deferred call for an earlier panic is being unwound by a
    // newer one, so that earlier panic is aborted.
    if (ci->panicIdx >= 0 && static_cast<size_t>(ci->panicIdx) < panics.size())
      panics[static_cast<size_t>(ci->panicIdx)].aborted = true;
    PopFrame();
  }
}

// Where each deferred call started by Unwind returns. Without recovery, unwinding goes on. After
// recovery, the panic and the aborted ones directly beneath it are released, and the deferring
// frame either jumps to its recover epilogue or returns zero results.
const Instr* Task::AfterPanicDefer() {
  PanicRec& p = panics.back();
  if (!p.recovered) return Unwind();
  Slot v[2] = {p.value[0], p.value[1]};
  ReleaseValue(prog.types().EmptyInterface(), v);
  panics.pop_back();
  while (!panics.empty() && panics.back().aborted) {
    Slot w[2] = {panics.back().value[0], panics.back().value[1]};
    ReleaseValue(prog.types().EmptyInterface(), w);
    panics.pop_back();
  }
  const Func* fn = ci->fn;
  if (fn->recover >= 0) return fn->code.data() + fn->recover;
  // No recovery epilogue: return zero results.
  for (const RefSlot& r : fn->refs) ReleaseRef(base, r);
  // Results live at the frame's start, as Leave leaves them, so zeroing resultSlots there returns
  // zero values.
  std::memset(base, 0, size_t{fn->resultSlots} * sizeof(Slot));
  Release(ci->closure);
  const Instr* ret = ci->ret;
  --ci;
  base = ci->base;
  return ret;
}

// Only a frame that Unwind tied to the top panic gets its value, and only once; every other call
// yields nil. The copy is retained because the record keeps its own reference until
// AfterPanicDefer releases it.
void Task::Recover(Slot out[2]) {
  out[0].p = out[1].p = nullptr;
  if (ci->panicIdx < 0 || panics.empty() || static_cast<size_t>(ci->panicIdx) != panics.size() - 1) return;
  PanicRec& p = panics.back();
  if (p.recovered) return;
  p.recovered = true;
  out[0] = p.value[0];
  out[1] = p.value[1];
  RetainValue(prog.types().EmptyInterface(), out);
}

// The first fatal message is kept; later ones are dropped.
const Instr* Task::Fatal(std::string msg) {
  if (status != Status::Fatal) {
    status = Status::Fatal;
    failure_ = std::move(msg) + "\n";
  }
  return nullptr;
}

const Instr* Task::Cancelled() {
  if (status != Status::Fatal) status = Status::Cancelled;
  return nullptr;
}

// Runs fn to completion on this task, either from the host or from a native. The new frame starts
// past the caller's frame, or past a native caller's parameters and results. Arguments are copied
// and their references retained, so the caller keeps its own. Memory exceptions become fatal
// errors, frames above the caller are popped, and results are copied out only on Ok.
Status Task::Call(const Func* fn, const Slot* args, Slot* results, Object* clo) {
  // A call from a thread without the program's lock takes it (a host call:
  // the outermost call of a task, or a host thread calling on a task whose
  // own thread waits in a blocking native); calls from natives already hold it.
  struct Hold {
    Task* t;
    bool locked, root;
    Hold(Task* task, bool outermost) : t(task), locked(task->sched.Lock(task)) {
      // Only a task that is not a goroutine registers as the scheduler's root, and only for an
      // outermost call or one that had to take the lock.
      root = (outermost || locked) && !t->node.goroutine;
      if (root) t->sched.EnterRoot(t);
    }
    ~Hold() {
      if (root) t->sched.LeaveRoot(t);
      if (locked) t->sched.Unlock();
    }
  } hold(this, ci == frames_.get());
  CallInfo* saved = ci;
  Slot* nb = ci->base + ci->fn->frameSlots;
  if (saved != frames_.get() && ci->fn->native != nullptr) nb = ci->base + ci->fn->paramSlots + ci->fn->resultSlots;
  // Room for the larger of an interpreted frame and a native's parameters plus results.
  uint32_t need = std::max(fn->frameSlots, fn->paramSlots + fn->resultSlots);
  if (nb + need > stack_.get() + stackSlots_) {
    Fatal("runtime: goroutine stack exceeds 1000000000-byte limit\nfatal error: stack overflow");
    return status;
  }
  if (fn->paramSlots > 0) std::memcpy(nb, args, size_t{fn->paramSlots} * sizeof(Slot));
  for (const RefSlot& r : fn->refs) {
    // Only parameter slots are copied in, so only references among them are retained.
    if (r.offset >= fn->paramSlots) continue;
    if (r.kind == RefKind::Obj) {
      Retain(static_cast<Object*>(nb[r.offset].p));
    } else {
      auto* dt = static_cast<const TypeDesc*>(nb[r.offset - 1].cp);
      if (dt != nullptr && dt->ifaceRep != IfaceRep::Inline) Retain(static_cast<Object*>(nb[r.offset].p));
    }
  }
  // An outermost call starts clean: an earlier failure text and escaped panic value are dropped.
  if (saved == frames_.get()) {
    status = Status::Ok;
    failure_.clear();
    ReleaseValue(prog.types().EmptyInterface(), panicValue_);
    panicValue_[0].p = panicValue_[1].p = nullptr;
  }
  // A nested call must not overwrite the caller's status: it is kept here and restored on success.
  Status outer = status;
  status = Status::Ok;
  // Interpreted code called from a native panics as interpreted code does
  // (unwinding its own frames first), not as the native itself.
  const int outerNative = inNative_;
  inNative_ = 0;
  const Instr* ip;
  if (fn->native != nullptr) {
    Object* saved = std::exchange(nativeClosure, clo);
    ip = CallNative(fn, nb, &kExit, true);
    nativeClosure = saved;
  } else {
    Retain(clo);
    ip = Enter(fn, nb, &kExit, clo);
    if (ip != nullptr) ci->entry = true;
  }
  try {
    while (ip) ip = ip->h(this, ip);
  } catch (const HeapLimitExceeded& e) {
    // The program's values reached their limit: the same end, with the
    // limit named.
    inNative_ = 0;
    pending_ = false;
    Fatal(std::string("fatal error: ") + e.what());
  } catch (const std::bad_alloc&) {
    // The machine's memory ran out inside a handler: end the task as Go
    // does, releasing the frames above this call.
    inNative_ = 0;
    pending_ = false;
    Fatal("fatal error: out of memory");
  }
  inNative_ = outerNative;
  while (ci != saved) PopFrame();
  Status st = status;
  if (st == Status::Ok) {
    if (fn->resultSlots > 0) std::memcpy(results, nb, size_t{fn->resultSlots} * sizeof(Slot));
    status = outer;
  } else if (saved == frames_.get()) {
    if (st == Status::Cancelled) failure_ = "context canceled\n";
    // After an escaped panic, Escaped has already emptied the chain; other endings release
    // whatever is left on it.
    if (st != Status::Panicked) {
      for (PanicRec& p : panics) ReleaseValue(prog.types().EmptyInterface(), p.value);
      panics.clear();
    }
  }
  return st;
}

// ---- runtime errors ----

namespace {
// Builds an interface value of `type` holding msg: the string's three slots are boxed through
// IfaceData, and the string reference in s[2] is then released.
Slot MakeErrorValue(Task* t, const TypeDesc* type, std::string_view msg, Slot out[2]) {
  Slot s[3];
  NewString(t->heap, s, msg);
  out[0].cp = type;
  out[1] = IfaceData(t->heap, type, s);
  Release(static_cast<Object*>(s[2].p));
  return out[0];
}
}  // namespace

const Instr* Task::PanicRuntime(std::string_view msg) {
  Slot v[2];
  MakeErrorValue(this, prog.errorStringType(), std::string("runtime error: ").append(msg), v);
  return Panic(v);
}

const Instr* Task::PanicIndex(int64_t i, uint64_t len) {
  Slot v[2];
  std::string m = "runtime error: index out of range [" + std::to_string(i) + "] with length " + std::to_string(len);
  MakeErrorValue(this, prog.boundsErrorType(), m, v);
  return Panic(v);
}

// Each '%' followed by a character puts x for 'x' and y for anything else; a '%' at the end is
// copied as it is. For example, "[%x:%y]" with x = 3 and y = 1 gives "runtime error: [3:1]".
const Instr* Task::PanicSlice(std::string_view form, int64_t x, int64_t y) {
  // form is gc's: "[:%x] with capacity %y", "[:%x] with length %y",
  // "[%x:%y]", "[%x:%y:]", "[::%x] with capacity %y", "[:%x:%y]"
  std::string m = "runtime error: ";
  for (size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size()) {
      m += std::to_string(form[i + 1] == 'x' ? x : y);
      ++i;
    } else {
      m += form[i];
    }
  }
  Slot v[2];
  MakeErrorValue(this, prog.boundsErrorType(), m, v);
  return Panic(v);
}

const Instr* Task::PanicNil() {
  Slot v[2];
  MakeErrorValue(this, prog.errorStringType(), "runtime error: invalid memory address or nil pointer dereference", v);
  return Panic(v, true);
}

const Instr* Task::PanicDivide() {
  Slot v[2];
  MakeErrorValue(this, prog.errorStringType(), "runtime error: integer divide by zero", v);
  return Panic(v);
}

const Instr* Task::PanicPlain(std::string_view msg) {
  Slot v[2];
  MakeErrorValue(this, prog.plainErrorType(), msg, v);
  return Panic(v);
}

// The message tells hashing apart from comparing, as the caller asks.
const Instr* Task::PanicUncomparable(const TypeDesc* t, bool hash) {
  return PanicRuntime((hash ? "hash of unhashable type " : "comparing uncomparable type ") + t->String());
}

// Three forms: a nil interface, a missing method, or a dynamic type that is not the asserted one.
const Instr* Task::PanicAssert(const TypeDesc* iface, const TypeDesc* have, const TypeDesc* want,
                               std::string_view missing) {
  std::string m = "interface conversion: ";
  if (have == nullptr) {
    // Asserting to an interface type, Go names no static type.
    m += (iface != nullptr ? iface->String() : std::string("interface")) + " is nil, not " + want->String();
  } else if (!missing.empty()) {
    m += have->String() + " is not " + want->String() + ": missing method " + std::string(missing);
  } else {
    m += iface->String() + " is " + have->String() + ", not " + want->String();
  }
  Slot v[2];
  MakeErrorValue(this, prog.assertErrorType(), m, v);
  return Panic(v);
}

// ---- the printed form of an escaped panic ----

namespace {

// A method that takes no parameters, returns one string, and has a function to call.
bool IsStringMethod(const Method* m) {
  return m != nullptr && m->type != nullptr && m->type->params.empty() && m->type->results.size() == 1 &&
         m->type->results[0]->kind == Kind::String && m->fn != nullptr;
}

// The text of a panic value that has no usable Error or String method. A boxed value is read
// through its box, and a named type wraps the text, for example T(5) or T("x"). Kinds other than
// booleans, numbers and strings print the type and the data word in hex.
std::string PrintValueText(const TypeDesc* t, Slot data) {
  std::string out;
  Slot v[2] = {data, {}};
  const Slot* s = &data;
  if (t->ifaceRep == IfaceRep::Boxed) s = static_cast<Object*>(data.p)->slots();
  switch (t->kind) {
    case Kind::Bool:
      out = s->u ? "true" : "false";
      break;
    case Kind::Int:
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
      out = std::to_string(s->i);
      break;
    case Kind::Uint:
    case Kind::Uint8:
    case Kind::Uint16:
    case Kind::Uint32:
    case Kind::Uint64:
    case Kind::Uintptr:
      out = std::to_string(s->u);
      break;
    case Kind::Float32:
    case Kind::Float64:
      op::AppendPrintFloat(out, s->f);
      break;
    case Kind::Complex64:
    case Kind::Complex128:
      out = "(";
      op::AppendPrintFloat(out, s[0].f);
      op::AppendPrintFloat(out, s[1].f);
      out += "i)";
      break;
    case Kind::String:
      out = std::string(StrView(s));
      break;
    default: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(data.p)));
      return "(" + t->String() + ") " + buf;
    }
  }
  (void)v;
  if (!t->Named()) return out;
  if (t->kind == Kind::String) return t->String() + "(\"" + out + "\")";
  return t->String() + "(" + out + ")";
}

}  // namespace

std::string Task::PanicText(PanicRec& p) {
  auto* t = static_cast<const TypeDesc*>(p.value[0].cp);
  if (t == nullptr) return "nil";
  const Method* m = t->FindMethod("Error");
  if (!IsStringMethod(m)) m = t->FindMethod("String");
  if (IsStringMethod(m)) {
    Slot arg = p.value[1];
    Slot res[3] = {};
    // The receiver is the interface's data word; results are the string's three slots, and the
    // owner reference in res[2] is released after copying.
    Status st = Call(m->fn, &arg, res);
    if (st == Status::Ok) {
      std::string s(StrView(res));
      Release(static_cast<Object*>(res[2].p));
      return s;
    }
    // The method failed itself: fall back to the value's own form.
  }
  return PrintValueText(t, p.value[1]);
}

// Lines follow Go's format, each after the first starting with a tab. The values of all but the
// last panic are released, and the last one is kept in panicValue_ for TakePanicValue.
void Task::Escaped() {
  // Method calls below run on a clean stack; keep the chain aside meanwhile.
  std::vector<PanicRec> chain = std::move(panics);
  panics.clear();
  std::string out;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (i > 0) out += '\t';
    out += "panic: ";
    out += PanicText(chain[i]);
    if (chain[i].recovered) out += " [recovered]";
    out += '\n';
  }
  if (!chain.empty() && chain.back().sigsegv)
    out += "[signal SIGSEGV: segmentation violation code=0x1 addr=0x0 pc=0x0]\n";
  for (size_t i = 0; i + 1 < chain.size(); ++i) ReleaseValue(prog.types().EmptyInterface(), chain[i].value);
  if (!chain.empty()) {
    ReleaseValue(prog.types().EmptyInterface(), panicValue_);
    panicValue_[0] = chain.back().value[0];
    panicValue_[1] = chain.back().value[1];
  }
  failure_ = std::move(out);
  status = Status::Panicked;
}

// ---- program ----

Program::Program() : Program(Options{}) {}

Program::Program(Options o)
    : types_(std::make_unique<Types>()),
      heap_(std::make_unique<Heap>()),
      opts_(o),
      sched_(std::make_unique<Sched>(*this)) {
  // By default, program output goes to standard error.
  print = [](std::string_view s) { std::fwrite(s.data(), 1, s.size(), stderr); };
  MakeRuntimeTypes();
  task_ = std::make_unique<Task>(*this, o.stackSlots, o.maxFrames);
}

// The scheduler stops first, then the task, then the heap, which frees all remaining objects.
Program::~Program() {
  sched_->StopAll();
  task_.reset();
  // Objects go with the heap; globals and literals need no release.
  heap_.reset();
}

Func* Program::NewFunc(std::string name) {
  funcs_.push_back(std::make_unique<Func>());
  funcs_.back()->name = std::move(name);
  return funcs_.back().get();
}

// Finds the function whose code covers pc. The sorted index is rebuilt whenever the function count
// has changed, and a function without code covers the bytes of its Func object. upper_bound finds
// the first range starting above pc, so the one before it is the only candidate.
const Func* Program::FuncAt(uintptr_t pc) {
  if (funcsIndexed_ != funcs_.size()) {
    funcsByAddr_.clear();
    for (const auto& f : funcs_) {
      if (!f->code.empty()) {
        auto lo = reinterpret_cast<uintptr_t>(f->code.data());
        funcsByAddr_.push_back({lo, lo + f->code.size() * sizeof(Instr), f.get()});
      } else {
        auto lo = reinterpret_cast<uintptr_t>(f.get());
        funcsByAddr_.push_back({lo, lo + sizeof(Func), f.get()});
      }
    }
    std::sort(funcsByAddr_.begin(), funcsByAddr_.end(),
              [](const CodeRange& a, const CodeRange& b) { return a.lo < b.lo; });
    funcsIndexed_ = funcs_.size();
  }
  auto it = std::upper_bound(funcsByAddr_.begin(), funcsByAddr_.end(), pc,
                             [](uintptr_t x, const CodeRange& r) { return x < r.lo; });
  if (it == funcsByAddr_.begin()) return nullptr;
  --it;
  return pc < it->hi ? it->fn : nullptr;
}

Func* Program::NewNative(std::string name, NativeFn fn, uint32_t paramSlots, uint32_t resultSlots,
                         std::vector<RefSlot> paramRefs, const void* data) {
  Func* f = NewFunc(std::move(name));
  f->native = fn;
  f->nativeData = data;
  f->paramSlots = paramSlots;
  f->resultSlots = resultSlots;
  f->frameSlots = paramSlots + resultSlots;
  f->refs = std::move(paramRefs);
  return f;
}

// Stores a copy of s and returns a pointer to a view of that copy.
const std::string_view* Program::Literal(std::string_view s) {
  literals_.emplace_back(s);
  views_.emplace_back(literals_.back());
  return &views_.back();
}

// Reserving first means globalTypes_'s push_back cannot throw after globals_ has grown, which
// keeps the two in step; each global gets at least one slot.
Slot* Program::AddGlobal(const TypeDesc* t) {
  globalTypes_.reserve(globals_.size() + 1);
  globals_.push_back(std::make_unique<Slot[]>(std::max<uint32_t>(1, t->slots)));
  globalTypes_.push_back(t);
  return globals_.back().get();
}

// ptr is a pointer pair (address, owner object). Inside a data object, the offset is taken within
// one element; without an owner, the address is looked up among the globals.
bool Program::PointsAtInt8Slot(const Slot* ptr) {
  auto addr = reinterpret_cast<uintptr_t>(ptr[0].p);
  auto* owner = static_cast<Object*>(ptr[1].p);
  if (owner != nullptr) {
    // Map values are reached by pointer only for `m[k] op= v`: a whole
    // value, never a packed byte.
    if (owner->okind == ObjKind::Map) return true;
    if (owner->okind != ObjKind::Data || owner->type == nullptr || owner->type->slots == 0) return false;
    uint64_t off = addr - reinterpret_cast<uintptr_t>(owner->bytes());
    // For 3-slot elements (24 bytes), byte 52 of the payload is byte 52 % 24 = 4 of an element.
    return Int8HasSlot(owner->type, off % (uint64_t{owner->type->slots} * 8));
  }
  if (globalsByAddr_.size() != globals_.size()) {
    globalsByAddr_.clear();
    for (size_t i = 0; i < globals_.size(); ++i)
      globalsByAddr_.emplace_back(reinterpret_cast<uintptr_t>(globals_[i].get()), i);
    std::sort(globalsByAddr_.begin(), globalsByAddr_.end());
  }
  auto it =
      std::upper_bound(globalsByAddr_.begin(), globalsByAddr_.end(), std::pair<uintptr_t, size_t>{addr, SIZE_MAX});
  if (it == globalsByAddr_.begin()) return false;
  --it;
  const TypeDesc* t = globalTypes_[it->second];
  uint64_t off = addr - it->first;
  // The address lies past the end of the nearest global below it.
  if (off >= uint64_t{std::max<uint32_t>(1, t->slots)} * 8) return false;
  return Int8HasSlot(t, off);
}

void Program::ReleaseGlobals() {
  for (size_t i = 0; i < globals_.size(); ++i) ClearValue(globalTypes_[i], globals_[i].get());
}

namespace {
// Error() of the runtime's error values: the receiver is the interface data
// word, a box holding the message.
void RuntimeErrorText(Task*, Slot* args, Slot* results, const void*) {
  // Copies the boxed string's three slots out and retains the owner, since the caller now holds a
  // reference.
  auto* box = static_cast<Object*>(args[0].p);
  Slot* s = box->slots();
  results[0] = s[0];
  results[1] = s[1];
  results[2] = s[2];
  Retain(static_cast<Object*>(s[2].p));
}
void RuntimeErrorMark(Task*, Slot*, Slot*, const void*) {}
}  // namespace

// Creates the error interface and the runtime's error types. All of them share one native Error
// method, and all but the plain string form get the RuntimeError marker.
void Program::MakeRuntimeTypes() {
  const TypeDesc* str = types_->Basic(Kind::String);
  const TypeDesc* sig = types_->FuncOf({}, {str}, false);
  const TypeDesc* mark = types_->FuncOf({}, {}, false);
  error_ = types_->Named("", "error", types_->InterfaceOf({{"Error", sig, nullptr}}));
  Func* text = NewNative("runtime.Error.Error", RuntimeErrorText, 1, 3, {{0, RefKind::Obj}});
  text->type = sig;
  Func* rt = NewNative("runtime.Error.RuntimeError", RuntimeErrorMark, 1, 0, {{0, RefKind::Obj}});
  rt->type = mark;
  auto make = [&](const char* name, bool runtimeError) {
    TypeDesc* t = types_->Named("runtime", name, str);
    std::vector<Method> ms{{"Error", sig, text}};
    if (runtimeError) ms.push_back({"RuntimeError", mark, rt});
    Types::SetMethods(t, std::move(ms));
    // Boxed as a string, so the data word is always a box.
    return t;
  };
  boundsError_ = make("boundsError", true);
  errorString_ = make("errorString", true);
  plainError_ = make("plainError", true);
  auto* ta = types_->Named("runtime", "TypeAssertionError", str);
  Types::SetMethods(ta, {{"Error", sig, text}, {"RuntimeError", mark, rt}});
  // gc's dynamic type is *runtime.TypeAssertionError; %T shows that form.
  ta->name = "TypeAssertionError";
  assertError_ = ta;
}

// ---- builder ----

FuncBuilder::FuncBuilder(Program& p, std::string name) : p_(p), fn_(p.NewFunc(std::move(name))) {}

// paramSlots becomes the end of the latest parameter, so parameters must be declared before any
// local.
int32_t FuncBuilder::Param(const TypeDesc* t) {
  int32_t at = Local(t);
  fn_->paramSlots = next_;
  return at;
}

// The type's reference slots are recorded at the offsets they get in the frame.
int32_t FuncBuilder::Local(const TypeDesc* t) {
  auto at = static_cast<int32_t>(next_);
  for (const RefSlot& r : t->refs) fn_->refs.push_back({next_ + r.offset, r.kind});
  next_ += t->slots;
  return at;
}

int32_t FuncBuilder::ObjLocal() {
  auto at = static_cast<int32_t>(next_);
  fn_->refs.push_back({next_, RefKind::Obj});
  next_ += 1;
  return at;
}

int32_t FuncBuilder::ObjParam() {
  int32_t at = ObjLocal();
  fn_->paramSlots = next_;
  return at;
}

// The area's offset is where the locals end now, so this is called once the locals are declared;
// Finish reserves the largest area asked for.
int32_t FuncBuilder::CallArea(uint32_t slots) {
  callArea_ = std::max(callArea_, slots);
  return static_cast<int32_t>(next_);
}

FuncBuilder::Label FuncBuilder::NewLabel() {
  labels_.push_back(-1);
  return Label{static_cast<int32_t>(labels_.size() - 1)};
}

void FuncBuilder::Bind(Label l) { labels_[static_cast<size_t>(l.id)] = static_cast<int64_t>(Here()); }

void FuncBuilder::SetRecover(Label l) { recoverLabel_ = l.id; }

size_t FuncBuilder::Emit(Handler h, int32_t a, int32_t b, int64_t c) {
  fn_->code.push_back(Instr{h, a, b, c});
  return fn_->code.size() - 1;
}

// lines holds (instruction index, line) pairs in index order. If no instruction has been emitted
// since the last entry, that entry is rewritten, and it is dropped when it now repeats the line
// before it.
void FuncBuilder::SetLine(std::string_view file, uint32_t line) {
  if (fn_->file.empty() && !file.empty()) fn_->file = std::string(file);
  if (line == line_) return;
  line_ = line;
  auto at = static_cast<uint32_t>(Here());
  auto& lines = fn_->lines;
  if (!lines.empty() && lines.back().first == at) {
    lines.back().second = line;
    if (lines.size() > 1 && lines[lines.size() - 2].second == line) lines.pop_back();
  } else {
    lines.emplace_back(at, line);
  }
}

// The line of the last entry at or before index; 0 before the first entry.
uint32_t Func::LineAt(size_t index) const {
  auto it = std::upper_bound(lines.begin(), lines.end(), index,
                             [](size_t i, const std::pair<uint32_t, uint32_t>& l) { return i < l.first; });
  return it == lines.begin() ? 0 : std::prev(it)->second;
}

// The target goes into `b` in Finish, once every label is bound.
size_t FuncBuilder::EmitJump(Handler h, Label l, int32_t a, int64_t c) {
  size_t at = Emit(h, a, 0, c);
  fixups_.emplace_back(at, l.id);
  return at;
}

// Each jump's b becomes target minus its own index; for index 10 and target 4, b is -6. Any b of
// zero or less turns a plain Jump into JumpBack, and any other backward jump is an error.
// frameSlots is at least resultSlots, so the results always fit in the frame.
Func* FuncBuilder::Finish() {
  for (auto [at, id] : fixups_) {
    int64_t target = labels_[static_cast<size_t>(id)];
    if (target < 0) throw std::logic_error("unbound label in " + fn_->name);
    Instr& in = fn_->code[at];
    in.b = static_cast<int32_t>(target - static_cast<int64_t>(at));
    if (in.b <= 0) {
      if (in.h == op::Jump) {
        in.h = op::JumpBack;
      } else {
        throw std::logic_error("backward jumps must be plain jumps in " + fn_->name);
      }
    }
  }
  for (Instr& in : fn_->code) op::Specialize(in);
  fn_->objRefs.clear();
  fn_->ifaceRefs.clear();
  for (const RefSlot& r : fn_->refs) (r.kind == RefKind::Obj ? fn_->objRefs : fn_->ifaceRefs).push_back(r.offset);
  if (recoverLabel_ >= 0) fn_->recover = labels_[static_cast<size_t>(recoverLabel_)];
  fn_->frameSlots = std::max(next_ + callArea_, fn_->resultSlots);
  return fn_;
}

}  // namespace gointerp::runtime
