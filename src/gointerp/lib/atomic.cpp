// Package sync/atomic. A program's goroutines run one at a time under its
// lock and give it up only at calls, backward jumps and blocking operations
// (see runtime/sched.h), so a body with none of them between its read and
// its write is atomic: the functions below are written that way.
#include <string>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

void TypeOf(Task*, Slot* args, Slot* res, const void*) { res[0].u = reinterpret_cast<uintptr_t>(args[0].p); }

// Pointer[T]'s methods: the receiver is a pointer (address, owner) to the
// struct, whose field v is a pointer's two slots (address, owner) whatever T
// is; the blank fields before it take no slots.
Slot* PointerField(Task* t, const Slot* recv) {
  auto* v = static_cast<Slot*>(recv[0].p);
  if (v == nullptr) (void)t->PanicNil();
  return v;
}

// Puts p (the caller's) into v, whose old value the caller takes over.
void SetPointer(Slot* v, const Slot* p) {
  runtime::Retain(static_cast<runtime::Object*>(p[1].p));
  v[0] = p[0];
  v[1] = p[1];
}

void PointerLoad(Task* t, Slot* args, Slot* res, const void*) {
  Slot* v = PointerField(t, args);
  if (v == nullptr) return;
  res[0] = v[0];
  res[1] = v[1];
  runtime::Retain(static_cast<runtime::Object*>(v[1].p));
}

void PointerStore(Task* t, Slot* args, Slot*, const void*) {
  Slot* v = PointerField(t, args);
  if (v == nullptr) return;
  auto* old = static_cast<runtime::Object*>(v[1].p);
  SetPointer(v, args + 2);
  runtime::Release(old);
}

void PointerSwap(Task* t, Slot* args, Slot* res, const void*) {
  Slot* v = PointerField(t, args);
  if (v == nullptr) return;
  res[0] = v[0];
  res[1] = v[1];  // the field's reference goes to the result
  SetPointer(v, args + 2);
}

void PointerCompareAndSwap(Task* t, Slot* args, Slot* res, const void*) {
  Slot* v = PointerField(t, args);
  if (v == nullptr) return;
  res[0].u = 0;
  if (v[0].p != args[2].p) return;
  auto* old = static_cast<runtime::Object*>(v[1].p);
  SetPointer(v, args + 4);
  runtime::Release(old);
  res[0].u = 1;
}

}  // namespace

native::Package AtomicPackage() {
  return {"sync/atomic",
          std::string(GoFile("sync/atomic/atomic.go")),
          {{"typeOf", TypeOf, 2, 1},
           {"(*Pointer).Load", PointerLoad, 2, 2},
           {"(*Pointer).Store", PointerStore, 4, 0},
           {"(*Pointer).Swap", PointerSwap, 4, 2},
           {"(*Pointer).CompareAndSwap", PointerCompareAndSwap, 6, 1}}};
}

}  // namespace gointerp::lib
