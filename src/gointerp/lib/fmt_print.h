// gointerp/lib/fmt_print.h: Go's fmt formatting of interpreted values.
//
// `Printer` formats values by their runtime type descriptors as Go's fmt
// package does: Print/Println operand spacing, Printf verbs, flags, width
// and precision (also '*'), explicit argument indexes, the "%!verb(type=value)"
// forms of misuse, maps with sorted keys, and Error()/String() methods of
// the program's values (called back into the program).
//
// Formatter, GoStringer, error and Stringer methods are called as Go calls
// them, their panics caught into "%!v(PANIC=String method: ...)" (a nil
// pointer receiver that panics prints "<nil>"). Format is consulted only
// when the printer knows the type of its State (SetStateType).
//
// Thread safety: a Printer belongs to one call of one task.
#pragma once

#include <string>
#include <string_view>

#include "core/gofmt_verb.h"
#include "gointerp/runtime/interp.h"

namespace gointerp::lib {

class Printer {
 public:
  explicit Printer(runtime::Task* t) : t_(t) {}

  // The operands: an []any slice (4 slots) read in place.
  void Print(const runtime::Slot* args, bool ln);
  void Printf(std::string_view format, const runtime::Slot* args);
  // With wrapping on (Errorf), a %w operand that is an error is recorded
  // (its interface slots, not retained) instead of being a bad verb.
  void AllowWrap() { wrapErrs_ = true; }
  const runtime::Slot* wrapped() const { return wrapped_; }

  // The type of the State handed to Format methods: an integer type whose
  // value is the handle FromState takes (fmt's `pp`).
  void SetStateType(const runtime::TypeDesc* t) { stateType_ = t; }
  // The printer a State's handle stands for while its Format call runs,
  // else null.
  static Printer* FromState(uint64_t handle);
  // The State's answers: its flags, width and precision.
  bool StateFlag(int c) const;
  int StateWidth(bool* ok) const {
    *ok = f_.widPresent;
    return f_.wid;
  }
  int StatePrecision(bool* ok) const {
    *ok = f_.precPresent;
    return f_.prec;
  }

  std::string& out() { return buf_; }
  // A callback into the program failed: the caller returns at once.
  bool failed() const { return failed_; }

 private:
  using TD = runtime::TypeDesc;
  using Slot = runtime::Slot;

  // A handle registered for the duration of one Format call.
  struct StateHandle {
    explicit StateHandle(Printer* p);
    ~StateHandle();
    StateHandle(const StateHandle&) = delete;
    StateHandle& operator=(const StateHandle&) = delete;
    uint64_t id;
  };

  void ClearFlags();
  bool IsFormatter(const TD* t) const;
  bool CallGuarded(const TD* t, const Slot* v, std::string_view name, const Slot* args, uint32_t nargs, Slot* res,
                   char32_t verb);
  void PrintArg(const Slot* iface, char32_t verb);
  void PrintValue(const TD* t, const Slot* v, char32_t verb, int depth);
  bool HandleMethods(const TD* t, const Slot* v, char32_t verb);
  void BadVerb(char32_t verb, const TD* t, const Slot* v);
  void FmtBool(bool b, char32_t verb, const TD* t, const Slot* v);
  void FmtInteger(uint64_t u, bool isSigned, char32_t verb, const TD* t, const Slot* v);
  void FmtFloat(double f, int size, char32_t verb, const TD* t, const Slot* v);
  void FmtComplex(double re, double im, int size, char32_t verb, const TD* t, const Slot* v);
  void FmtString(std::string_view s, char32_t verb, const TD* t, const Slot* v);
  void FmtBytes(std::string_view b, bool isNil, char32_t verb, std::string_view typeName, const TD* t, const Slot* v);
  void FmtPointer(const TD* t, const Slot* v, char32_t verb);

  runtime::Task* t_;
  std::string buf_;
  core::FmtFlags f_;
  core::VerbPrinter fmt_{buf_, f_};  // one value under one verb
  bool erroring_ = false;
  bool panicking_ = false;
  const TD* stateType_ = nullptr;
  bool failed_ = false;
  bool wrapErrs_ = false;
  const Slot* wrapped_ = nullptr;
  const Slot* curArg_ = nullptr;  // the top-level operand (an interface)
  int hidden_ = 0;  // inside unexported fields: no method calls
  bool embedRO_ = false;  // the value printed next is an unexported embedded field
  bool reordered_ = false, goodArgNum_ = true;
};

}  // namespace gointerp::lib
