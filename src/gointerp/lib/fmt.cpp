// Package fmt: formatting natively (fmt_print.cpp), printing and error
// wrapping in Go.
#include "gointerp/lib/fmt_print.h"
#include "gointerp/lib/fmt_scan.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kFmtSource = R"(package fmt

import (
	"errors"
	"io"
	"os"
)

type Stringer interface {
	String() string
}

type GoStringer interface {
	GoString() string
}

type State interface {
	Write(b []byte) (n int, err error)
	Width() (wid int, ok bool)
	Precision() (prec int, ok bool)
	Flag(c int) bool
}

type Formatter interface {
	Format(f State, verb rune)
}

// pp is the State a Format method is given: a handle on the printer that
// called it, good for that call only.
type pp uintptr

func (p pp) Write(b []byte) (ret int, err error)
func (p pp) WriteString(s string) (ret int, err error)
func (p pp) Width() (wid int, ok bool)
func (p pp) Precision() (prec int, ok bool)
func (p pp) Flag(b int) bool

// The printers take the State's type from their last operand.
func sprint(a []any, s State) string
func sprintln(a []any, s State) string
func sprintf(format string, a []any, s State) string

func Sprint(a ...any) string {
	return sprint(a, pp(0))
}

func Sprintln(a ...any) string {
	return sprintln(a, pp(0))
}

func Sprintf(format string, a ...any) string {
	return sprintf(format, a, pp(0))
}

func Print(a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprint(a, pp(0)))
}

func Println(a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprintln(a, pp(0)))
}

func Printf(format string, a ...any) (n int, err error) {
	return os.Stdout.WriteString(sprintf(format, a, pp(0)))
}

func Fprint(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(sprint(a, pp(0))))
}

func Fprintln(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(sprintln(a, pp(0))))
}

func Fprintf(w io.Writer, format string, a ...any) (n int, err error) {
	return w.Write([]byte(sprintf(format, a, pp(0))))
}

func Append(b []byte, a ...any) []byte {
	return append(b, sprint(a, pp(0))...)
}

func Appendf(b []byte, format string, a ...any) []byte {
	return append(b, sprintf(format, a, pp(0))...)
}

func Appendln(b []byte, a ...any) []byte {
	return append(b, sprintln(a, pp(0))...)
}

type wrapError struct {
	msg string
	err error
}

func (e *wrapError) Error() string {
	return e.msg
}

func (e *wrapError) Unwrap() error {
	return e.err
}

// errorf formats as Sprintf and gives the operand of a valid %w.
func errorf(format string, a []any, s State) (string, error)

func Errorf(format string, a ...any) error {
	s, wrapped := errorf(format, a, pp(0))
	if wrapped == nil {
		return errors.New(s)
	}
	return &wrapError{s, wrapped}
}

)";

// The State type from the operand after the []any (an interface; nil
// when the caller offers none).
const runtime::TypeDesc* StateType(const Slot* s) { return static_cast<const runtime::TypeDesc*>(s[0].cp); }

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

void Sprintf(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.SetStateType(StateType(args + 7));
  p.Printf(Str(args), args + 3);
  if (!p.failed()) SetStr(t, res, p.out());
}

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
    runtime::RetainValue(t->types.EmptyInterface(), res + 3);
  }
}

// The State's methods (receiver: the handle). Once its Format call has
// returned, a State writes nowhere and reports nothing set.
void StateWrite(Task* t, Slot* a, Slot* r, const void*) {
  if (Printer* p = Printer::FromState(a[0].u)) p->out().append(static_cast<const char*>(a[1].cp), a[2].u);
  r[0].i = static_cast<int64_t>(a[2].u);
  (void)t;
}

void StateWriteString(Task* t, Slot* a, Slot* r, const void*) {
  if (Printer* p = Printer::FromState(a[0].u)) p->out().append(runtime::StrView(a + 1));
  r[0].i = static_cast<int64_t>(a[2].u);
  (void)t;
}

void StateWidth(Task*, Slot* a, Slot* r, const void*) {
  bool ok = false;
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

native::Package FmtPackage() {
  native::Package pkg{"fmt",
                      std::string(kFmtSource) + std::string(FmtScanSource()),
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
  for (native::Fn& f : FmtScanNatives()) pkg.fns.push_back(std::move(f));
  return pkg;
}

}  // namespace gointerp::lib
