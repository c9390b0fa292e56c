// Package fmt: formatting natively (fmt_print.cpp), printing and error
// wrapping in Go.
#include "gointerp/lib/fmt_print.h"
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

func Sprint(a ...any) string
func Sprintln(a ...any) string
func Sprintf(format string, a ...any) string

func Print(a ...any) (n int, err error) {
	return os.Stdout.WriteString(Sprint(a...))
}

func Println(a ...any) (n int, err error) {
	return os.Stdout.WriteString(Sprintln(a...))
}

func Printf(format string, a ...any) (n int, err error) {
	return os.Stdout.WriteString(Sprintf(format, a...))
}

func Fprint(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(Sprint(a...)))
}

func Fprintln(w io.Writer, a ...any) (n int, err error) {
	return w.Write([]byte(Sprintln(a...)))
}

func Fprintf(w io.Writer, format string, a ...any) (n int, err error) {
	return w.Write([]byte(Sprintf(format, a...)))
}

func Append(b []byte, a ...any) []byte {
	return append(b, Sprint(a...)...)
}

func Appendf(b []byte, format string, a ...any) []byte {
	return append(b, Sprintf(format, a...)...)
}

func Appendln(b []byte, a ...any) []byte {
	return append(b, Sprintln(a...)...)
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
func errorf(format string, a []any) (string, error)

func Errorf(format string, a ...any) error {
	s, wrapped := errorf(format, a)
	if wrapped == nil {
		return errors.New(s)
	}
	return &wrapError{s, wrapped}
}

func Sscan(str string, a ...any) (n int, err error)
func Sscanf(str string, format string, a ...any) (n int, err error)
func Sscanln(str string, a ...any) (n int, err error)
)";

void Sprint(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.Print(args, false);
  if (!p.failed()) SetStr(t, res, p.out());
}

void Sprintln(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.Print(args, true);
  if (!p.failed()) SetStr(t, res, p.out());
}

void Sprintf(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
  p.Printf(Str(args), args + 3);
  if (!p.failed()) SetStr(t, res, p.out());
}

void Errorf(Task* t, Slot* args, Slot* res, const void*) {
  Printer p(t);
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

}  // namespace

native::Package FmtPackage() {
  return {"fmt",
          std::string(kFmtSource),
          {
              {"Sprint", Sprint, 4, 3},
              {"Sprintln", Sprintln, 4, 3},
              {"Sprintf", Sprintf, 7, 3},
              {"errorf", Errorf, 7, 5},
          }};
}

}  // namespace gointerp::lib
