// Package fmt: formatting natively (fmt_print.cpp), printing and error
// wrapping in Go.
#include "gointerp/lib/fmt_print.h"
#include "gointerp/lib/fmt_scan.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// The State type from the operand after the []any (an interface; nil
// when the caller offers none).
const runtime::TypeDesc* StateType(const Slot* s) { return static_cast<const runtime::TypeDesc*>(s[0].cp); }

// Sprint reads its []any operand from slots 0 to 3 and the State type from slots 4 and 5, which is
// 6 argument slots. Its string result fills 3 slots. When a callback into the program failed,
// nothing is stored and the native returns at once.
void Sprint(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 4));
  p.Print(args, false);
  if (!p.failed()) SetStr(t, res, p.out());
}

void Sprintln(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 4));
  p.Print(args, true);
  if (!p.failed()) SetStr(t, res, p.out());
}

// The format string fills slots 0 to 2, so here the []any starts at slot 3 and the State type
// interface at slot 7.
void Sprintf(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 7));
  p.Printf(Str(args), args + 3);
  if (!p.failed()) SetStr(t, res, p.out());
}

// Errorf returns 5 slots: the message string in slots 0 to 2 and the wrapped error interface in
// slots 3 and 4, which stay as they are when no %w was recorded.
void Errorf(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 7));
  p.AllowWrap();
  p.Printf(Str(args), args + 3);
  if (p.failed()) return;
  SetStr(t, res, p.out());
  if (const Slot* w = p.wrapped()) {
    res[3] = w[0];
    res[4] = w[1];
    // The printer records the %w operand's slots without retaining them, so the result takes its
    // own reference here.
    runtime::RetainValue(t->types.EmptyInterface(), res + 3);
  }
}

// The State's methods (receiver: the handle). Once its Format call has
// returned, a State writes nowhere and reports nothing set.
void StateWrite(Task* t, Slot* a, Slot* r, const void*) {
  // The receiver's handle is in a[0] and the byte slice's data and length in a[1] and a[2]. Once
  // the Format call is over, the bytes are dropped, yet the full length is still reported as
  // written.
  if (Printer* p = Printer::FromState(a[0].u)) p->out().append(static_cast<const char*>(a[1].cp), a[2].u);
  r[0].i = static_cast<int64_t>(a[2].u);
  (void)t;
}

void StateWriteString(Task* t, Slot* a, Slot* r, const void*) {
  if (Printer* p = Printer::FromState(a[0].u)) p->out().append(runtime::StrView(a + 1));
  // a[2] is the length slot of the string that starts at a[1].
  r[0].i = static_cast<int64_t>(a[2].u);
  (void)t;
}

void StateWidth(Task*, Slot* a, Slot* r, const void*) {
  bool ok = false;
  // The width is written only while the printer is live; otherwise ok stays false.
  if (Printer* p = Printer::FromState(a[0].u)) r[0].i = p->StateWidth(&ok);
  r[1].i = ok ? 1 : 0;
}

void StatePrecision(Task*, Slot* a, Slot* r, const void*) {
  bool ok = false;
  if (Printer* p = Printer::FromState(a[0].u)) r[0].i = p->StatePrecision(&ok);
  r[1].i = ok ? 1 : 0;
}

void StateFlag(Task*, Slot* a, Slot* r, const void*) {
  Printer* p = Printer::FromState(a[0].u);
  r[0].i = p != nullptr && p->StateFlag(static_cast<int>(a[1].i)) ? 1 : 0;
}

}  // namespace

// Each entry is a Go name, its native, its argument slot count and its result slot count. For
// example, sprint takes 6 slots (a 4-slot []any and a 2-slot interface) and returns 3 (a string).
native::Package FmtPackage() {
  native::Package pkg{"fmt",
                      std::string(GoFile("fmt/fmt.go")),
                      {
                          {"sprint", Sprint, 6, 3},
                          {"sprintln", Sprintln, 6, 3},
                          {"sprintf", Sprintf, 9, 3},
                          {"errorf", Errorf, 9, 5},
                          {"pp.Write", StateWrite, 5, 3},
                          {"pp.WriteString", StateWriteString, 4, 3},
                          {"pp.Width", StateWidth, 1, 2},
                          {"pp.Precision", StatePrecision, 1, 2},
                          {"pp.Flag", StateFlag, 2, 1},
                      }};
  // The scanning natives join the same package.
  for (native::Fn& f : FmtScanNatives()) pkg.fns.push_back(std::move(f));
  return pkg;
}

}  // namespace gointerp::lib
