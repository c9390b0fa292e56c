/*
 * Formats interpreted Go values into one output buffer by their runtime type descriptors,
 * following Go's fmt rules. Print and Printf walk the []any operands and pass each one to
 * PrintArg. PrintArg deals with nil, reflect.Value, %T, %p and unnamed []byte, then lets
 * HandleMethods try Format, GoString, Error or String; anything left goes to PrintValue, which
 * recurses by kind and leaves scalars to core's VerbPrinter. A verb that does not apply goes to
 * BadVerb, which prints the value again under %v with methods turned off. Calls into the program
 * go through CallGuarded, which turns panics into text and sets failed_ when printing must stop,
 * and every loop checks failed_.
 */
#include "gointerp/lib/fmt_print.h"

#include "gointerp/lib/reflect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "core/gofmt.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/map.h"

namespace gointerp::lib {

using runtime::Kind;
using runtime::Slot;
using runtime::TypeDesc;

namespace {

// Bounds a '*' width or precision. An operand such as 2000000 is treated as not an int, which
// gives BADWIDTH or BADPREC.
bool TooLarge(int x) { return x > 1000000 || x < -1000000; }

// These checks need the Kind enum to list Int..Int64 and Uint..Uintptr without gaps.
bool IsSigned(Kind k) { return k >= Kind::Int && k <= Kind::Int64; }
bool IsUnsigned(Kind k) { return k >= Kind::Uint && k <= Kind::Uintptr; }

// The value's bytes when it is a byte slice or byte array.
std::string_view ByteView(const TypeDesc* t, const Slot* v) {
  // A slice holds its data pointer in slot 0 and its length in slot 1. A byte array is packed into
  // its own slots, t->len bytes long.
  if (t->kind == Kind::Slice) return {static_cast<const char*>(v[0].cp), static_cast<size_t>(v[1].u)};
  return {reinterpret_cast<const char*>(v), static_cast<size_t>(t->len)};
}

// Element i of a backing array; byte kinds widened into `tmp`.
const Slot* ElemAt(const TypeDesc* elem, const uint8_t* data, uint64_t i, Slot* tmp) {
  // Byte kinds are packed one per byte, so element i sits at data+i and must be widened into a
  // full slot. Other kinds are ElemBytes wide and are read in place.
  if (runtime::IsByteKind(elem->kind)) {
    runtime::LoadElem(elem, data + i, tmp);
    return tmp;
  }
  return reinterpret_cast<const Slot*>(data + i * elem->ElemBytes());
}

// The slots of the value an interface holds, read in place.
const Slot* Peek(const TypeDesc* t, const Slot* data, Slot* tmp) {
  // Unboxed representations keep the value in the data slot itself; boxed ones point to a heap
  // object.
  if (t->ifaceRep != runtime::IfaceRep::Boxed) return data;
  auto* box = static_cast<runtime::Object*>(data->p);
  if (runtime::IsByteKind(t->kind)) {
    runtime::LoadElem(t, box->bytes(), tmp);
    return tmp;
  }
  return box->slots();
}

int Compare(const TypeDesc* t, const Slot* a, const Slot* b);

// Cmp3 uses only <, so it also orders string_views. For example, Cmp3(2, 5) is -1.
int Cmp3(auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); }

int CompareFloat(double a, double b) {
  // NaN sorts before every number and ties with NaN, which keeps the order strict weak for
  // stable_sort. For example, keys 3, NaN and -1 sort as NaN, -1, 3.
  if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
  if (std::isnan(b)) return 1;
  return Cmp3(a, b);
}

// The order of fmt's sorted map keys.
int Compare(const TypeDesc* t, const Slot* a, const Slot* b) {
  switch (t->kind) {
    case Kind::Bool:
      // false sorts before true.
      return Cmp3(a[0].u, b[0].u);
    case Kind::Int:
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
      return Cmp3(a[0].i, b[0].i);
    case Kind::Float32:
    case Kind::Float64:
      return CompareFloat(a[0].f, b[0].f);
    case Kind::Complex64:
    case Kind::Complex128:
      if (int c = CompareFloat(a[0].f, b[0].f)) return c;
      return CompareFloat(a[1].f, b[1].f);
    case Kind::String:
      return Cmp3(runtime::StrView(a), runtime::StrView(b));
    case Kind::Array: {
      if (runtime::IsByteKind(t->elem->kind)) {
        // Packed byte arrays are compared byte by byte in place, and the memcmp sign is reduced to
        // -1, 0 or 1.
        int c = std::memcmp(a, b, t->len);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
      }
      for (uint64_t i = 0; i < t->len; ++i) {
        // Every other array element takes elem->slots slots.
        if (int c = Compare(t->elem, a + i * t->elem->slots, b + i * t->elem->slots)) return c;
      }
      return 0;
    }
    case Kind::Struct:
      for (const auto& f : t->fields) {
        if (int c = Compare(f.type, a + f.offset, b + f.offset)) return c;
      }
      return 0;
    case Kind::Interface: {
      auto* ta = static_cast<const TypeDesc*>(a[0].cp);
      auto* tb = static_cast<const TypeDesc*>(b[0].cp);
      // A nil interface sorts first: with a nil and b not nil, this gives Cmp3(false, true), which
      // is -1.
      if (ta == nullptr || tb == nullptr) return Cmp3(ta != nullptr, tb != nullptr);
      // Different dynamic types are ordered by their type names; with the same type, the held
      // values are compared.
      if (ta != tb) return Cmp3(ta->String(), tb->String());
      Slot x{}, y{};
      return Compare(ta, Peek(ta, &a[1], &x), Peek(tb, &b[1], &y));
    }
    default:  // unsigned integers, pointers, channels
      // The raw first slot is compared as unsigned, which for pointers and channels means by
      // address.
      return Cmp3(a[0].u, b[0].u);
  }
}

// A method `name` of `t` with the signature func() string.
const runtime::Method* StringMethod(const TypeDesc* t, std::string_view name) {
  // A method with no type information is accepted as it is. One with parameters, or with a result
  // other than a single string, is rejected, so fmt never calls something like String(int).
  const runtime::Method* m = t->FindMethod(name);
  if (m == nullptr || m->type == nullptr) return m;
  if (!m->type->params.empty() || m->type->results.size() != 1 || m->type->results[0]->kind != Kind::String)
    return nullptr;
  return m;
}

// The printers whose Format call is under way, by the handle their State
// carries. A State the program keeps past the call finds no printer: it
// writes nowhere and reports no flags.
std::mutex gStatesMu;
// Entries live only from StateHandle construction to destruction. Ids come from a counter that
// only grows, so a stale handle never matches a later printer.
std::vector<std::pair<uint64_t, Printer*>> gStates;
uint64_t gNextState = 1;

Printer* FindState(uint64_t id) {
  std::lock_guard<std::mutex> lk(gStatesMu);
  for (auto& [k, p] : gStates)
    if (k == id) return p;
  return nullptr;
}

}  // namespace

// The table is shared by every printer and task, so it is changed only under the mutex.
Printer::StateHandle::StateHandle(Printer* p) {
  std::lock_guard<std::mutex> lk(gStatesMu);
  id = gNextState++;
  gStates.emplace_back(id, p);
}

// Only this handle's entry is erased, so a Format that prints another formatter keeps the outer
// handle valid.
Printer::StateHandle::~StateHandle() {
  std::lock_guard<std::mutex> lk(gStatesMu);
  std::erase_if(gStates, [this](const auto& e) { return e.first == id; });
}

Printer* Printer::FromState(uint64_t handle) { return FindState(handle); }

bool Printer::StateFlag(int c) const {
  switch (c) {
    case '-':
      return f_.minus;
    case '+':
      // For a v verb, MoveToV carries these flags into plusV and sharpV, so both forms are
      // checked.
      return f_.plus || f_.plusV;
    case '#':
      return f_.sharp || f_.sharpV;
    case ' ':
      return f_.space;
    case '0':
      return f_.zero;
    default:
      return false;
  }
}

// This runs at the start of each directive. The presence of a width and precision is reset, but
// their values stay.
void Printer::ClearFlags() {
  // Go keeps the last width and precision; only their presence goes.
  const int wid = f_.wid, prec = f_.prec;
  f_ = core::FmtFlags{};
  f_.wid = wid;
  f_.prec = prec;
}

// ---- by kind ----
// The verbs of each kind are core's (VerbPrinter); what is left here is the
// report of a verb that does not apply, which prints the value by its type.

void Printer::BadVerb(char32_t verb, const TD* t, const Slot* v) {
  // erroring_ stops HandleMethods during the nested %v print, so a bad verb never calls the
  // value's String or Error. For example, %d of "hi" gives %!d(string=hi).
  erroring_ = true;
  buf_ += "%!";
  core::AppendRune(buf_, verb);
  buf_ += '(';
  if (t == nullptr) {
    buf_ += "<nil>";
  } else {
    buf_ += t->String();
    buf_ += '=';
    PrintValue(t, v, 'v', 0);
  }
  buf_ += ')';
  erroring_ = false;
}

void Printer::FmtBool(bool b, char32_t verb, const TD* t, const Slot* v) {
  if (!fmt_.FormatBool(b, verb)) BadVerb(verb, t, v);
}

void Printer::FmtInteger(uint64_t u, bool isSigned, char32_t verb, const TD* t, const Slot* v) {
  if (!fmt_.FormatInteger(u, isSigned, verb)) BadVerb(verb, t, v);
}

void Printer::FmtFloat(double x, int size, char32_t verb, const TD* t, const Slot* v) {
  if (!fmt_.FormatFloat(x, size, verb)) BadVerb(verb, t, v);
}

void Printer::FmtComplex(double re, double im, int size, char32_t verb, const TD* t, const Slot* v) {
  if (!fmt_.FormatComplex(re, im, size, verb)) BadVerb(verb, t, v);
}

void Printer::FmtString(std::string_view s, char32_t verb, const TD* t, const Slot* v) {
  if (!fmt_.FormatString(s, verb)) BadVerb(verb, t, v);
}

// Verbs other than the byte slice's own apply to each byte, as to the
// elements of any slice.
void Printer::FmtBytes(std::string_view b, bool isNil, char32_t verb, std::string_view typeName, const TD* t,
                       const Slot* v) {
  // When core rejects the verb for bytes, the slice is printed element by element. For example, %d
  // of []byte("hi") gives [104 105].
  if (!fmt_.FormatBytes(b, isNil, verb, typeName)) PrintValue(t, v, verb, 0);
}

void Printer::FmtPointer(const TD* t, const Slot* v, char32_t verb) {
  switch (t->kind) {
    case Kind::Chan:
    case Kind::Func:
    case Kind::Map:
    case Kind::Pointer:
    case Kind::Slice:
    case Kind::UnsafePointer:
      // The type is named only by %#v.
      if (!fmt_.FormatPointer(v[0].u, verb, f_.sharpV ? t->String() : std::string())) BadVerb(verb, t, v);
      return;
    default:
      // Any other kind under %p is a bad verb, for example %!p(int=5).
      BadVerb(verb, t, v);
  }
}

// The methods fmt consults, as Go does: Format (any verb), GoString (%#v),
// Error() or String() (the verbs that print text). True when the value was
// printed (or a callback failed).
bool Printer::HandleMethods(const TD* t, const Slot* v, char32_t verb) {
  // BadVerb is reprinting the value, so no methods run.
  if (erroring_) return false;
  const runtime::Method* errm = StringMethod(t, "Error");
  // %w is accepted only in Errorf, for an error operand at top level (curArg_ set), and only once.
  // In any other case wrapping is turned off for the rest of the call, so a second %w also cancels
  // the first.
  if (verb == 'w') {
    if (errm == nullptr || !wrapErrs_ || wrapped_ != nullptr || curArg_ == nullptr) {
      wrapped_ = nullptr;
      wrapErrs_ = false;
      BadVerb(verb, t, v);
      return true;
    }
    // These are the top-level interface slots, not retained. The operand is then printed as %v.
    wrapped_ = curArg_;
    verb = 'v';
  }
  // Format beats every other method for any verb, but it is consulted only when the State type is
  // known.
  if (stateType_ != nullptr && IsFormatter(t)) {
    StateHandle h(this);
    Slot args[3];
    args[0].cp = stateType_;
    args[1].u = h.id;
    args[2].i = static_cast<int64_t>(verb);
    // Format writes through its State into buf_ by way of FromState. The handle is unregistered
    // when h leaves scope, right after the call.
    CallGuarded(t, v, "Format", args, 3, nullptr, verb);
    return true;
  }
  const runtime::Method* m;
  if (f_.sharpV) {
    m = StringMethod(t, "GoString");
    if (m == nullptr) return false;
  } else {
    // Only text verbs go through Error or String; for example, %d of a Stringer int prints the
    // number.
    if (verb != 'v' && verb != 's' && verb != 'x' && verb != 'X' && verb != 'q') return false;
    m = errm != nullptr ? errm : StringMethod(t, "String");
    if (m == nullptr) return false;
  }
  Slot res[3] = {};
  // On false, either the panic was already printed or printing must stop, and res holds no string
  // to release.
  if (!CallGuarded(t, v, m->name, nullptr, 0, res, verb)) return true;
  if (f_.sharpV) {
    // GoString's result is written as it is. The result of Error or String goes through the verb,
    // so %q quotes it.
    fmt_.String(runtime::StrView(res));
  } else {
    FmtString(runtime::StrView(res), verb, t, v);
  }
  // The returned string belongs to this call and is released after being copied into buf_.
  runtime::ReleaseValue(t_->types.Basic(Kind::String), res);
  return true;
}

bool Printer::IsFormatter(const TD* t) const {
  const runtime::Method* m = t->FindMethod("Format");
  if (m == nullptr || m->type == nullptr) return false;
  const TD* ft = m->type;
  // The signature must be exactly Format(fmt.State, rune): an interface named State from package
  // fmt, then an unnamed int32.
  return !ft->variadic && ft->results.empty() && ft->params.size() == 2 && ft->params[0]->IsInterface() &&
         ft->params[0]->name == "State" && ft->params[0]->pkg == "fmt" && ft->params[1]->kind == Kind::Int32 &&
         !ft->params[1]->Named();
}

// Calls method `name` of the value, catching its panic as Go's fmt does: a
// nil pointer prints "<nil>", anything else "%!verb(PANIC=name method:
// value)". False when there are no results to print (the panic was
// printed, or the program must stop: failed_ is set then).
bool Printer::CallGuarded(const TD* t, const Slot* v, std::string_view name, const Slot* args, uint32_t nargs,
                          Slot* res, char32_t verb) {
  Slot iface[2];
  iface[0].cp = t;
  // The value is wrapped in an interface so its method can be called dynamically; that reference
  // is released right after the call.
  iface[1] = runtime::IfaceData(t_->heap, t, v);
  // The mark lets RecoverCall recover only a panic raised by this call.
  const size_t mark = t_->panics.size();
  runtime::Status st = native::CallMethod(t_, iface, name, args, nargs, res);
  runtime::ReleaseValue(t_->types.EmptyInterface(), iface);
  if (st == runtime::Status::Ok) return true;
  Slot pv[2] = {};
  // A status other than Panicked, or a panic that cannot be recovered, stops all printing.
  if (st != runtime::Status::Panicked || !native::RecoverCall(t_, mark, pv)) {
    failed_ = true;
    return false;
  }
  // recover() gives nil for panic(nil): nothing is printed.
  if (pv[0].cp == nullptr) return false;
  // For example, String on a nil *T that panics prints <nil>.
  if (t->kind == Kind::Pointer && v[0].p == nullptr) {
    runtime::ReleaseValue(t_->types.EmptyInterface(), pv);
    buf_ += "<nil>";
    return false;
  }
  // For example, a String method panics with a value whose own String also panics.
  if (panicking_) {
    // A panic while printing a panic's value: raised again, for the
    // program to see.
    (void)t_->Panic(pv);
    failed_ = true;
    return false;
  }
  // Drop releases the recovered value on every path below.
  struct Drop {
    runtime::Task* t;
    Slot* v;
    ~Drop() { runtime::ReleaseValue(t->types.EmptyInterface(), v); }
  } drop{t_, pv};
  // The panic value is printed with flags cleared. For example, %08v gives %!v(PANIC=String
  // method: boom) with no padding, and then the caller's flags come back.
  const core::FmtFlags old = f_;
  ClearFlags();
  buf_ += "%!";
  core::AppendRune(buf_, verb);
  buf_ += "(PANIC=";
  buf_ += name;
  buf_ += " method: ";
  panicking_ = true;
  // The inner PrintArg's Reset clears curArg_ while the outer operand is still being printed, so
  // it is saved and restored.
  const Slot* arg = curArg_;
  PrintArg(pv, 'v');
  curArg_ = arg;
  panicking_ = false;
  buf_ += ')';
  f_ = old;
  return false;
}

void Printer::PrintArg(const Slot* iface, char32_t verb) {
  if (failed_) return;
  auto* t = static_cast<const TD*>(iface[0].cp);
  if (t == nullptr) {
    // Only %T and %v print a nil operand as a padded <nil>; %d, for example, gives %!d(<nil>).
    if (verb == 'T' || verb == 'v') {
      fmt_.Pad("<nil>");
    } else {
      BadVerb(verb, nullptr, nullptr);
    }
    return;
  }
  Slot tmp{};
  const Slot* v = Peek(t, &iface[1], &tmp);
  // %T and %p describe the reflect.Value itself; every other verb prints what it holds.
  if (verb != 'T' && verb != 'p' && IsReflectValue(t)) {
    // A reflect.Value prints as the value it holds (its methods too).
    Slot held[2] = {};
    if (!ReflectValueIface(t_, v, held)) {
      if (verb == 'v') {
        fmt_.Pad("<invalid reflect.Value>");
      } else {
        BadVerb(verb, nullptr, nullptr);
      }
      return;
    }
    PrintArg(held, verb);
    runtime::ReleaseValue(t_->types.EmptyInterface(), held);
    return;
  }
  curArg_ = iface;
  struct Reset {
    const Slot*& p;
    // The reset runs on every return, so curArg_ is non-null only while a top-level operand is
    // printed.
    ~Reset() { p = nullptr; }
  } reset{curArg_};
  if (verb == 'T') {
    fmt_.String(t->String());
    return;
  }
  if (verb == 'p') {
    FmtPointer(t, v, 'p');
    return;
  }
  // Only the unnamed []byte type is taken here, so named byte slices get their methods tried
  // first. It counts as nil when slots 0 and 3 are both null.
  if (!t->Named() && t->kind == Kind::Slice && t->elem->kind == Kind::Uint8 && !t->elem->Named()) {
    if (verb == 'w') {
      // An unnamed []byte has no Error method, so this reports a bad verb.
      HandleMethods(t, v, verb);
      return;
    }
    FmtBytes(ByteView(t, v), v[3].p == nullptr && v[0].p == nullptr, verb, "[]byte", t, v);
    return;
  }
  // Methods are tried here at depth 0; PrintValue tries them only at depth > 0, so no method is
  // consulted twice.
  if (!HandleMethods(t, v, verb)) PrintValue(t, v, verb, 0);
}

void Printer::PrintValue(const TD* t, const Slot* v, char32_t verb, int depth) {
  if (failed_) return;
  // An unexported embedded field: its own methods are out of reach, its
  // exported fields are not (as with reflect); whatever else it holds
  // (elements, keys, values) is out of reach as under any unexported field.
  bool embedded = std::exchange(embedRO_, false);
  // For a non-struct, non-pointer embedded value, hidden_ is raised for everything inside it. A
  // struct or pointer skips only its own methods, and its exported fields stay reachable.
  if (embedded && t->kind != Kind::Struct && t->kind != Kind::Pointer) {
    ++hidden_;
    PrintValue(t, v, verb, depth);
    --hidden_;
    return;
  }
  // Values inside unexported fields (hidden_ > 0) never have their methods called.
  if (depth > 0 && hidden_ == 0 && !embedded && HandleMethods(t, v, verb)) return;
  switch (t->kind) {
    case Kind::Bool:
      FmtBool(v[0].u != 0, verb, t, v);
      return;
    case Kind::Int:
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
      FmtInteger(static_cast<uint64_t>(v[0].i), true, verb, t, v);
      return;
    case Kind::Uint:
    case Kind::Uint8:
    case Kind::Uint16:
    case Kind::Uint32:
    case Kind::Uint64:
    case Kind::Uintptr:
      FmtInteger(v[0].u, false, verb, t, v);
      return;
    case Kind::Float32:
      FmtFloat(v[0].f, 32, verb, t, v);
      return;
    case Kind::Float64:
      FmtFloat(v[0].f, 64, verb, t, v);
      return;
    case Kind::Complex64:
      FmtComplex(v[0].f, v[1].f, 64, verb, t, v);
      return;
    case Kind::Complex128:
      FmtComplex(v[0].f, v[1].f, 128, verb, t, v);
      return;
    case Kind::String:
      FmtString(runtime::StrView(v), verb, t, v);
      return;
    // %v prints map[k:v k:v]; %#v prints the type, then {k:v, k:v}, or (nil) for a nil map.
    case Kind::Map: {
      auto* obj = static_cast<runtime::Object*>(v[0].p);
      if (f_.sharpV) {
        buf_ += t->String();
        if (obj == nullptr) {
          buf_ += "(nil)";
          return;
        }
        buf_ += '{';
      } else {
        buf_ += "map[";
      }
      if (obj != nullptr) {
        runtime::Map* m = runtime::MapOf(obj);
        // Live positions are stable-sorted by Compare, so the output does not depend on iteration
        // order. For example, map[string]int{"b":2,"a":1} prints map[a:1 b:2].
        std::vector<size_t> pos;
        for (size_t i = 0; i < m->End(); ++i) {
          if (m->LiveAt(i)) pos.push_back(i);
        }
        std::stable_sort(pos.begin(), pos.end(),
                         [&](size_t a, size_t b) { return Compare(t->key, m->KeyAt(a), m->KeyAt(b)) < 0; });
        for (size_t i = 0; i < pos.size(); ++i) {
          if (i > 0) buf_ += f_.sharpV ? ", " : " ";
          PrintValue(t->key, m->KeyAt(pos[i]), verb, depth + 1);
          buf_ += ':';
          PrintValue(t->elem, m->ValAt(pos[i]), verb, depth + 1);
        }
      }
      buf_ += f_.sharpV ? '}' : ']';
      return;
    }
    case Kind::Struct: {
      if (f_.sharpV) buf_ += t->String();
      buf_ += '{';
      for (size_t i = 0; i < t->fields.size(); ++i) {
        const auto& fd = t->fields[i];
        if (i > 0) buf_ += f_.sharpV ? ", " : " ";
        // %+v and %#v print field names; a field with an empty name prints only its value.
        if ((f_.plusV || f_.sharpV) && !fd.name.empty()) {
          buf_ += fd.name;
          buf_ += ':';
        }
        // An unexported, non-embedded field hides everything beneath it. An unexported embedded
        // field flags only its own value through embedRO_.
        bool sticky = !fd.exported && !fd.embedded;
        if (sticky) ++hidden_;
        embedRO_ = !fd.exported && fd.embedded;
        PrintValue(fd.type, v + fd.offset, verb, depth + 1);
        embedRO_ = false;
        if (sticky) --hidden_;
      }
      buf_ += '}';
      return;
    }
    case Kind::Interface: {
      auto* dt = static_cast<const TD*>(v[0].cp);
      if (dt == nullptr) {
        if (f_.sharpV) {
          buf_ += t->String();
          buf_ += "(nil)";
        } else {
          buf_ += "<nil>";
        }
        return;
      }
      Slot tmp{};
      PrintValue(dt, Peek(dt, &v[1], &tmp), verb, depth + 1);
      return;
    }
    case Kind::Array:
    case Kind::Slice: {
      bool bytes = t->elem->kind == Kind::Uint8;
      // Any byte array or slice, named or not, prints as text under s, q, x and X.
      if (bytes && (verb == 's' || verb == 'q' || verb == 'x' || verb == 'X')) {
        FmtBytes(ByteView(t, v), false, verb, t->String(), t, v);
        return;
      }
      const uint8_t* data;
      uint64_t n;
      if (t->kind == Kind::Slice) {
        data = static_cast<const uint8_t*>(v[0].cp);
        n = v[1].u;
      } else {
        data = reinterpret_cast<const uint8_t*>(v);
        n = t->len;
      }
      if (f_.sharpV) {
        buf_ += t->String();
        // Under %#v a nil slice prints as []int(nil), while an empty non-nil one prints as
        // []int{}.
        if (t->kind == Kind::Slice && v[0].p == nullptr && v[3].p == nullptr) {
          buf_ += "(nil)";
          return;
        }
        buf_ += '{';
      } else {
        buf_ += '[';
      }
      for (uint64_t i = 0; i < n; ++i) {
        if (i > 0) buf_ += f_.sharpV ? ", " : " ";
        Slot tmp{};
        // Non-byte array elements are read in place at a stride of elem->slots. Slice elements and
        // packed bytes go through ElemAt.
        const Slot* e = t->kind == Kind::Array && !runtime::IsByteKind(t->elem->kind) ? v + i * t->elem->slots
                                                                                      : ElemAt(t->elem, data, i, &tmp);
        PrintValue(t->elem, e, verb, depth + 1);
        // Stopping here keeps any more program methods from running after a failure.
        if (failed_) return;
      }
      buf_ += f_.sharpV ? '}' : ']';
      return;
    }
    case Kind::Pointer:
      // Only a top-level pointer to a composite value prints as &{...}. A deeper one, such as an
      // element of []*T, prints its address through FmtPointer.
      if (depth == 0 && v[0].p != nullptr) {
        const TD* e = t->elem;
        if (e->kind == Kind::Array || e->kind == Kind::Slice || e->kind == Kind::Struct || e->kind == Kind::Map) {
          buf_ += '&';
          PrintValue(e, static_cast<const Slot*>(v[0].cp), verb, depth + 1);
          return;
        }
      }
      FmtPointer(t, v, verb);
      return;
    case Kind::Chan:
    case Kind::Func:
    case Kind::UnsafePointer:
      FmtPointer(t, v, verb);
      return;
  }
}

// ---- operands ----

void Printer::Print(const Slot* args, bool ln) {
  // The []any holds its data pointer in slot 0 and its length in slot 1, and each element is a
  // 2-slot interface.
  const auto* a = static_cast<const Slot*>(args[0].cp);
  uint64_t n = args[1].u;
  bool prevString = false;
  for (uint64_t i = 0; i < n && !failed_; ++i) {
    const Slot* arg = a + 2 * i;
    auto* t = static_cast<const TD*>(arg[0].cp);
    bool isString = t != nullptr && t->kind == Kind::String;
    // Println always separates operands. Print adds a space only between two operands that are
    // both non-strings: Sprint(1, 2, "a", 3) gives "1 2a3".
    if (i > 0 && (ln || (!isString && !prevString))) buf_ += ' ';
    f_ = core::FmtFlags{};
    PrintArg(arg, 'v');
    prevString = isString;
  }
  if (ln) buf_ += '\n';
}

void Printer::Printf(std::string_view format, const Slot* args) {
  const auto* a = static_cast<const Slot*>(args[0].cp);
  const int nargs = static_cast<int>(args[1].u);
  auto arg = [&](int i) { return a + 2 * i; };
  // An int operand for '*'.
  auto intFromArg = [&](int argNum, int* num, bool* isInt) {
    *num = 0;
    *isInt = false;
    // With no operand left, the operand index is returned unchanged and isInt stays false. A
    // signed value counts only if it survives narrowing to int; an unsigned one only if it is
    // below 2^63 and fits.
    if (argNum >= nargs) return argNum;
    const Slot* x = arg(argNum);
    auto* t = static_cast<const TD*>(x[0].cp);
    if (t != nullptr) {
      Slot tmp{};
      const Slot* v = Peek(t, &x[1], &tmp);
      if (IsSigned(t->kind)) {
        *num = static_cast<int>(v[0].i);
        *isInt = static_cast<int64_t>(*num) == v[0].i;
      } else if (IsUnsigned(t->kind)) {
        *num = static_cast<int>(v[0].u);
        *isInt = v[0].i >= 0 && static_cast<uint64_t>(*num) == v[0].u;
      }
    }
    // For example, an operand of 2000000 leaves num at 0 and isInt false.
    if (TooLarge(*num)) {
      *num = 0;
      *isInt = false;
    }
    return argNum + 1;
  };
  struct ArgNum {
    int argNum;
    size_t i;
    bool found;
  };
  // Parses "[n]" at i, where n counts from 1. For example, "[2]d" with 3 operands gives index 1,
  // with i moved past ']'. An index that is malformed, zero or out of range clears goodArgNum_;
  // without a ']' only the '[' is skipped.
  auto argNumber = [&](int argNum, size_t i) -> ArgNum {
    if (format.size() <= i || format[i] != '[') return {argNum, i, false};
    // Any '[' marks the call as reordered, and that turns off the EXTRA report.
    reordered_ = true;
    std::string_view rest = format.substr(i);
    int index = 0;
    size_t wid = 1;
    bool ok = false;
    if (rest.size() >= 3) {
      for (size_t j = 1; j < rest.size(); ++j) {
        if (rest[j] == ']') {
          const core::FmtNum n = core::ParseFmtNum(rest, 1, j);
          // The digits must fill the brackets exactly, so "[1x]" is bad.
          if (!n.ok || n.next != j) {
            wid = j + 1;
          } else {
            index = n.num - 1;
            wid = j + 1;
            ok = true;
          }
          break;
        }
      }
    }
    if (ok && index >= 0 && index < nargs) return {index, i + wid, true};
    goodArgNum_ = false;
    return {argNum, i + wid, ok};
  };

  const size_t end = format.size();
  int argNum = 0;
  bool afterIndex = false;
  reordered_ = false;
  size_t i = 0;
  // Each pass copies literal text up to the next '%', then parses one directive.
  while (i < end && !failed_) {
    goodArgNum_ = true;
    size_t lasti = i;
    while (i < end && format[i] != '%') ++i;
    if (i > lasti) buf_.append(format.substr(lasti, i - lasti));
    if (i >= end) break;
    ++i;
    ClearFlags();
    bool simple = false;
    // This is a fast path for flags followed straight by a lowercase verb with an operand left,
    // such as "%+d". Digits, '*', '[', '.', upper-case verbs and a missing operand fall to the
    // general path.
    for (; i < end; ++i) {
      const char c = format[i];
      if (!f_.Parse(c)) {
        if (c >= 'a' && c <= 'z' && argNum < nargs) {
          if (c == 'v') f_.MoveToV();
          PrintArg(arg(argNum), static_cast<char32_t>(c));
          ++argNum;
          ++i;
          simple = true;
        }
        break;
      }
    }
    if (simple) continue;

    ArgNum an = argNumber(argNum, i);
    argNum = an.argNum;
    i = an.i;
    afterIndex = an.found;

    if (i < end && format[i] == '*') {
      ++i;
      argNum = intFromArg(argNum, &f_.wid, &f_.widPresent);
      // For example, Sprintf("%*d", "x", 5) gives %!(BADWIDTH)5, because the non-int width operand
      // is still consumed.
      if (!f_.widPresent) buf_ += "%!(BADWIDTH)";
      // A negative '*' width means left-justify and drops zero padding, so Sprintf("%*d|", -4, 7)
      // gives "7   |".
      if (f_.wid < 0) {
        f_.wid = -f_.wid;
        f_.minus = true;
        f_.zero = false;
      }
      afterIndex = false;
    } else {
      const core::FmtNum n = core::ParseFmtNum(format, i, end);
      f_.wid = n.num;
      f_.widPresent = n.ok;
      i = n.next;
      // An index followed by a literal width, as in "%[1]5d", is a bad index.
      if (afterIndex && f_.widPresent) goodArgNum_ = false;
    }

    if (i + 1 < end && format[i] == '.') {
      ++i;
      if (afterIndex) goodArgNum_ = false;
      an = argNumber(argNum, i);
      argNum = an.argNum;
      i = an.i;
      afterIndex = an.found;
      if (i < end && format[i] == '*') {
        ++i;
        argNum = intFromArg(argNum, &f_.prec, &f_.precPresent);
        // A negative '*' precision means no precision, and it is reported as BADPREC.
        if (f_.prec < 0) {
          f_.prec = 0;
          f_.precPresent = false;
        }
        if (!f_.precPresent) buf_ += "%!(BADPREC)";
        afterIndex = false;
      } else {
        const core::FmtNum n = core::ParseFmtNum(format, i, end);
        f_.prec = n.num;
        f_.precPresent = n.ok;
        i = n.next;
        // A '.' with no digits means precision 0, so "%.f" of 3.7 gives 4.
        if (!f_.precPresent) {
          f_.prec = 0;
          f_.precPresent = true;
        }
      }
    }

    // An index may also stand just before the verb, as in "%5[2]d", unless one was just read.
    if (!afterIndex) {
      an = argNumber(argNum, i);
      argNum = an.argNum;
      i = an.i;
      afterIndex = an.found;
    }

    // For example, a format that ends in "%5" gives %!(NOVERB).
    if (i >= end) {
      buf_ += "%!(NOVERB)";
      break;
    }

    char32_t verb = static_cast<unsigned char>(format[i]);
    size_t size = 1;
    // The verb is decoded as UTF-8 so that a multi-byte verb is echoed whole in the error forms.
    if (verb >= 0x80) {
      auto d = core::DecodeRune(format.substr(i));
      verb = d.rune;
      size = d.size;
    }
    i += size;

    // "%%" consumes no operand.
    if (verb == '%') {
      buf_ += '%';
    } else if (!goodArgNum_) {
      buf_ += "%!";
      core::AppendRune(buf_, verb);
      buf_ += "(BADINDEX)";
    } else if (argNum >= nargs) {
      buf_ += "%!";
      core::AppendRune(buf_, verb);
      buf_ += "(MISSING)";
    } else {
      if (verb == 'v') f_.MoveToV();
      PrintArg(arg(argNum), verb);
      ++argNum;
    }
  }

  // Unused operands are reported unless an explicit index appeared. For example, Sprintf("%d", 1,
  // "x") gives 1%!(EXTRA string=x).
  if (!failed_ && !reordered_ && argNum < nargs) {
    ClearFlags();
    buf_ += "%!(EXTRA ";
    for (int k = argNum; k < nargs; ++k) {
      if (k > argNum) buf_ += ", ";
      auto* t = static_cast<const TD*>(arg(k)[0].cp);
      if (t == nullptr) {
        buf_ += "<nil>";
      } else {
        buf_ += t->String();
        buf_ += '=';
        PrintArg(arg(k), 'v');
      }
    }
    buf_ += ')';
  }
}

}  // namespace gointerp::lib
