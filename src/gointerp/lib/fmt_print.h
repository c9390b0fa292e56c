// gointerp/lib/fmt_print.h: Go's fmt formatting of interpreted values.
//
// `Printer` formats values by their runtime type descriptors as Go's fmt
// package does: Print/Println operand spacing, Printf verbs, flags, width
// and precision (also '*'), explicit argument indexes, the "%!verb(type=value)"
// forms of misuse, maps with sorted keys, and Error()/String() methods of
// the program's values (called back into the program).
//
// Known differences from Go: a panic inside an Error or String method is
// not caught into "%!v(PANIC=...)" but propagates; a nil pointer receiver
// prints "<nil>" without calling the method; %b and %x/%X of floats and
// complex numbers are not offered (they print as bad verbs); Formatter and
// GoStringer are not consulted.
//
// Thread safety: a Printer belongs to one call of one task.
#pragma once

#include <string>
#include <string_view>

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

  std::string& out() { return buf_; }
  // A callback into the program failed: the caller returns at once.
  bool failed() const { return failed_; }

 private:
  struct Flags {
    bool plus = false, minus = false, sharp = false, space = false, zero = false;
    bool plusV = false, sharpV = false;
    bool widPresent = false, precPresent = false;
    int wid = 0, prec = 0;
  };
  using TD = runtime::TypeDesc;
  using Slot = runtime::Slot;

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

  // The fmt primitives.
  void Pad(std::string_view s);
  void WritePadding(int n);
  void Integer(uint64_t u, int base, bool isSigned, char32_t verb, bool upper);
  void Fmt0x64(uint64_t v, bool leading0x);
  void Unicode(uint64_t u);
  void C(uint64_t u);
  void Qc(uint64_t u);
  void Float(double v, int size, char verb, int prec);
  void S(std::string_view s);
  void Q(std::string_view s);
  void Sbx(std::string_view s, bool upper);
  std::string_view Truncate(std::string_view s) const;

  runtime::Task* t_;
  std::string buf_;
  Flags f_;
  bool erroring_ = false;
  bool failed_ = false;
  bool wrapErrs_ = false;
  const Slot* wrapped_ = nullptr;
  const Slot* curArg_ = nullptr;  // the top-level operand (an interface)
  int hidden_ = 0;  // inside unexported fields: no method calls
  bool reordered_ = false, goodArgNum_ = true;
};

}  // namespace gointerp::lib
