// Calls, builtins, conversions and selectors.
#include <algorithm>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT
using syntax::Kind;
using syntax::Op;

// Formats a type list for mismatch messages. Invalid types print as <T>, untyped numeric kinds as
// "number", and other untyped kinds lose their "untyped " prefix. With variadic set, the last type
// prints as ...elem; for example, (int, untyped string, []int) prints as "(int, string, ...int)".
std::string internal::TypesSummary(const std::vector<const Type*>& list, bool variadic) {
  std::string out = "(";
  for (size_t i = 0; i < list.size(); i++) {
    if (i > 0) out += ", ";
    const Type* t = list[i];
    if (IsInvalid(t)) {
      out += "<T>";
    } else if (IsUntyped(t)) {
      if (AllNumeric(t)) {
        out += "number";
      } else {
        std::string n = static_cast<const Basic*>(t)->name;
        // 8 is the length of "untyped ", so "untyped bool" prints as "bool".
        if (n.starts_with("untyped ")) n = n.substr(8);
        out += n;
      }
    } else if (variadic && i + 1 == list.size()) {
      out += "..." + TypeString(static_cast<const Slice*>(t)->elem);
    } else {
      out += TypeString(t);
    }
  }
  return out + ")";
}

namespace {

// True for slices whose elements are Uint8 or Int32, the kinds behind byte and rune, which are the
// slices that convert to and from strings.
bool IsBytesOrRunes(const Type* t) {
  const Slice* s = AsSlice(t);
  if (s == nullptr) return false;
  const Basic* b = AsBasic(s->elem);
  return b != nullptr && (b->basic == BasicKind::Uint8 || b->basic == BasicKind::Int32);
}

}  // namespace

// Evaluates the call's arguments into args. A lone argument whose Value has a tuple type, as in
// f(g()), is spread into one operand per result, and tuple_spread is then set.
void Checker::Args(std::vector<Operand>& args, const syntax::CallExpr* e, bool* tuple_spread) {
  *tuple_spread = false;
  args.clear();
  if (e->args.size() == 1) {
    Operand x;
    RawExpr(x, e->args[0], nullptr);
    if (x.mode == Mode::NoValue || x.mode == Mode::TypeExpr || x.mode == Mode::Builtin) {
      Expr(x, e->args[0]);
    }
    if (const Tuple* t = AsTuple(x.type); t != nullptr && x.mode == Mode::Value) {
      *tuple_spread = true;
      for (const Var& v : t->vars) {
        Operand a;
        a.mode = Mode::Value;
        a.type = v.type;
        a.expr = x.expr;
        args.push_back(a);
      }
      return;
    }
    args.push_back(x);
    return;
  }
  for (const syntax::Expr* a : e->args) {
    Operand x;
    Expr(x, a);
    args.push_back(x);
  }
}

// Matches args to sig's parameters and checks each argument with Assignment. In a variadic call
// without "...", the final slice parameter is replaced by its element type once per extra
// argument: parameters (string, ...int) with 3 arguments become (string, int, int). With "...",
// the counts must match exactly, and the last argument is checked against the slice type itself.
void Checker::Arguments(const syntax::CallExpr* e, const Signature* sig, std::vector<Operand>& args, bool spread,
                        const std::string& callee) {
  for (const Operand& a : args) {
    // An invalid argument has already been reported, so the arity is not checked.
    if (a.mode == Mode::Invalid) return;
  }
  size_t nargs = args.size();
  size_t npars = sig->params->vars.size();
  std::vector<const Type*> params;
  for (const Var& v : sig->params->vars) params.push_back(v.type);
  if (sig->variadic) {
    if (e->has_dots) {
      if (e->args.size() == 1 && nargs > 1) {
        ErrorAt(e, core::Sprintf("cannot use ... with %d-valued %s", nargs, syntax::String(e->args[0])));
        return;
      }
    } else if (nargs + 1 >= npars) {
      // The underlying type of the final parameter is taken as a slice, and each extra argument is
      // checked against its element type.
      const Type* elem = static_cast<const Slice*>(Underlying(params.back()))->elem;
      params.pop_back();
      while (params.size() < nargs) params.push_back(elem);
      npars = nargs;
    } else {
      // Too few arguments even to cover the fixed parameters, for example 0 arguments for (string,
      // ...int). The count drops the variadic parameter, so the mismatch below compares against 1.
      npars--;
    }
  } else if (e->has_dots) {
    ErrorAt(e, core::Sprintf("cannot use ... in call to non-variadic %s", syntax::String(e->fun)));
    return;
  }
  (void)spread;
  if (nargs != npars) {
    const syntax::Node* at = e;
    const char* qualifier = "not enough";
    if (nargs > npars) {
      // With too many arguments the error sits on the first surplus one; with too few it sits on
      // the last argument given, or on the call when there are none.
      at = args[npars].expr;
      qualifier = "too many";
    } else if (nargs > 0) {
      at = args[nargs - 1].expr;
    }
    std::vector<const Type*> have, want;
    for (const Operand& a : args) have.push_back(a.type);
    for (const Var& v : sig->params->vars) want.push_back(v.type);
    ErrorAt(at, core::Sprintf("%s arguments in call to %s\n\thave %s\n\twant %s", qualifier, callee,
                              TypesSummary(have, false), TypesSummary(want, sig->variadic)));
    return;
  }
  std::string context = "argument to " + callee;
  for (size_t i = 0; i < nargs; i++) Assignment(args[i], params[i], context.c_str());
}

// Checks a call by what its function part denotes. A type makes the call a conversion, and a
// builtin goes to Builtin; anything else must have a signature. When the callee object is known,
// it is recorded in info_.calls. The result mode depends on the number of results: none gives
// NoValue, one gives that result's type, and several give the results tuple.
void Checker::Call(Operand& x, const syntax::CallExpr* e) {
  ExprOrType(x, e->fun);
  switch (x.mode) {
    case Mode::Invalid:
      // The arguments are still evaluated, so errors inside them are reported even though the
      // callee is invalid.
      for (const syntax::Expr* a : e->args) {
        Operand y;
        RawExpr(y, a, nullptr);
      }
      x.mode = Mode::Invalid;
      return;
    case Mode::TypeExpr: {
      const Type* t = x.type;
      x.mode = Mode::Invalid;
      if (e->args.empty()) {
        ErrorAt(e, core::Sprintf("missing argument in conversion to %s", TypeString(t)));
        return;
      }
      if (e->args.size() > 1) {
        for (const syntax::Expr* a : e->args) {
          Operand y;
          RawExpr(y, a, nullptr);
        }
        ErrorAt(e->args.back(), core::Sprintf("too many arguments in conversion to %s", TypeString(t)));
        return;
      }
      Expr(x, e->args[0]);
      if (x.mode == Mode::Invalid) return;
      if (e->has_dots) {
        ErrorAt(e->args[0], core::Sprintf("invalid use of ... in conversion to %s", TypeString(t)));
        x.mode = Mode::Invalid;
        return;
      }
      Conversion(x, t, e);
      return;
    }
    case Mode::Builtin: {
      const Object* b = x.builtin;
      info_.calls[e] = b;
      Builtin(x, e, b->builtin);
      // A builtin with a non-constant result counts as a call for has_call_or_recv_, and a
      // constant one does not; len and cap read this flag through their arguments.
      if (x.mode != Mode::Invalid && x.mode != Mode::Constant) has_call_or_recv_ = true;
      return;
    }
    default:
      break;
  }
  const Signature* sig = AsSignature(x.type);
  if (sig == nullptr) {
    ErrorOp(x, core::Sprintf("invalid operation: cannot call non-function %s", x.String()));
    x.mode = Mode::Invalid;
    for (const syntax::Expr* a : e->args) {
      Operand y;
      RawExpr(y, a, nullptr);
    }
    return;
  }
  // the called object, when the target names one
  const syntax::Expr* fun = syntax::Unparen(const_cast<syntax::Expr*>(e->fun));
  // For a plain name, the object recorded in uses is the call target only when it is a func. For a
  // selector, a recorded method selection takes priority, and otherwise the selector name's use is
  // taken if that object is a func.
  if (auto* n = syntax::As<syntax::NameExpr>(fun)) {
    auto it = info_.uses.find(n);
    if (it != info_.uses.end() && it->second->kind == ObjKind::Func) info_.calls[e] = it->second;
  } else if (auto* s = syntax::As<syntax::SelectorExpr>(fun)) {
    auto it = info_.selections.find(s);
    if (it != info_.selections.end()) {
      if (it->second.method != nullptr) info_.calls[e] = it->second.method;
    } else if (auto u = info_.uses.find(s->sel); u != info_.uses.end() && u->second->kind == ObjKind::Func) {
      info_.calls[e] = u->second;
    }
  }
  std::vector<Operand> args;
  bool spread = false;
  Args(args, e, &spread);
  Arguments(e, sig, args, spread, syntax::String(e->fun));
  // Marks that the expression being checked contains a call, which, for example, keeps an
  // enclosing len of an array from being constant.
  has_call_or_recv_ = true;
  const auto& res = sig->results->vars;
  if (res.empty()) {
    // A call with no results gets no type, and the NoValue mode stops it from being used as a
    // value.
    x.mode = Mode::NoValue;
    x.type = nullptr;
  } else if (res.size() == 1) {
    x.mode = Mode::Value;
    x.type = res[0].type;
  } else {
    x.mode = Mode::Value;
    x.type = sig->results;
  }
  x.expr = e;
}

// Checks a builtin call. Spec holds the minimum argument count and whether more arguments are
// allowed. make, new and Offsetof handle their arguments themselves, because make and new begin
// with a type and only the operand of Offsetof's selector is evaluated. Every other builtin has
// its arguments evaluated first through Args.
void Checker::Builtin(Operand& x, const syntax::CallExpr* e, BuiltinId id) {
  std::string name(x.builtin->name->text);
  struct Spec {
    size_t nargs;
    bool variadic;
  };
  Spec spec{1, false};
  switch (id) {
    case BuiltinId::Append:
      spec = {1, true};
      break;
    case BuiltinId::Complex:
    case BuiltinId::Copy:
    case BuiltinId::Delete:
      spec = {2, false};
      break;
    case BuiltinId::Make:
      spec = {1, true};
      break;
    case BuiltinId::Print:
    case BuiltinId::Println:
      spec = {0, true};
      break;
    case BuiltinId::Recover:
      spec = {0, false};
      break;
    default:
      break;
  }
  if (e->has_dots && id != BuiltinId::Append) {
    ErrorAt(e, core::Sprintf("invalid operation: invalid use of ... with built-in %s", name));
    for (const syntax::Expr* a : e->args) {
      Operand y;
      RawExpr(y, a, nullptr);
    }
    x.mode = Mode::Invalid;
    return;
  }
  // make and new take a type first
  std::vector<Operand> args;
  size_t nargs = e->args.size();
  // unsafe.Offsetof's argument is a selector whose operand alone is
  // evaluated
  if (id != BuiltinId::Make && id != BuiltinId::New && id != BuiltinId::Offsetof) {
    bool spread = false;
    // has_call_or_recv_ is cleared around the evaluation of the arguments to find out whether they
    // contain a call or receive, and then it is or-ed back so the enclosing expression still sees
    // any earlier one.
    bool saved = has_call_or_recv_;
    has_call_or_recv_ = false;
    Args(args, e, &spread);
    bool calls = has_call_or_recv_;
    has_call_or_recv_ = saved || calls;
    nargs = args.size();
    for (const Operand& a : args) {
      if (a.mode == Mode::Invalid) {
        x.mode = Mode::Invalid;
        return;
      }
    }
    // For len and cap, the first argument's builtin field is set when the arguments contained a
    // call or receive, and the Len/Cap case below reads a non-null value there as that flag.
    if (id == BuiltinId::Len || id == BuiltinId::Cap) {
      // len and cap of arrays are constant when nothing is called
      if (calls && !args.empty()) args[0].builtin = universe_->scope().LookupLocal(x.builtin->name);
    }
  }
  // Copy with 3 arguments has spec {2, false}, for example, so it reports "too many ... (expected
  // 2, found 3)". For make and new, nargs is the raw argument count, and their own cases check the
  // range again.
  if (nargs < spec.nargs || (!spec.variadic && nargs > spec.nargs)) {
    ErrorAt(e, core::Sprintf("invalid operation: %s arguments for %s (expected %d, found %d)",
                             nargs < spec.nargs ? "not enough" : "too many", syntax::String(e), spec.nargs, nargs));
    x.mode = Mode::Invalid;
    return;
  }
  const Type* int_t = Typ(BasicKind::Int);
  switch (id) {
    case BuiltinId::Len:
    case BuiltinId::Cap: {
      Operand& a = args[0];
      bool calls = a.builtin != nullptr;
      const Type* u = Underlying(a.type);
      // A pointer to an array is measured like the array, so len of a *[4]int is 4.
      if (const Pointer* p = AsPointer(a.type); p != nullptr && AsArray(p->elem) != nullptr) u = Underlying(p->elem);
      // kind_ok is 0 for an invalid argument, 1 for a constant result and 2 for a run-time value.
      int kind_ok = 0;  // 1 constant possible, 2 value
      constant::Value val;
      if (u != nullptr) {
        switch (u->kind) {
          case TypeKind::Basic:
            if (AllString(u) && id == BuiltinId::Len) {
              kind_ok = 2;
              if (a.mode == Mode::Constant && a.val.known()) {
                kind_ok = 1;
                // A constant string gives a constant length, the number of bytes in its value.
                val = constant::Value::Int64(static_cast<int64_t>(a.val.StringVal().size()));
              }
            }
            break;
          case TypeKind::Array:
            kind_ok = calls ? 2 : 1;
            val = constant::Value::Int64(static_cast<const Array*>(u)->len);
            break;
          case TypeKind::Slice:
          case TypeKind::Chan:
            kind_ok = 2;
            break;
          case TypeKind::Map:
            if (id == BuiltinId::Len) kind_ok = 2;
            break;
          default:
            break;
        }
      }
      if (kind_ok == 0) {
        a.builtin = nullptr;
        ErrorOp(a, core::Sprintf("invalid argument: %s for %s", a.String(), name));
        x.mode = Mode::Invalid;
        return;
      }
      // An untyped argument is recorded as string through UpdateType on a copy, which leaves the
      // operand a unchanged.
      if (IsUntyped(a.type)) {
        Operand t = a;
        t.type = Typ(BasicKind::String);
        UpdateType(t);
      }
      x.mode = kind_ok == 1 ? Mode::Constant : Mode::Value;
      x.val = kind_ok == 1 ? val : constant::Value{};
      x.type = int_t;
      return;
    }
    case BuiltinId::Append: {
      Operand& s = args[0];
      const Slice* st = AsSlice(s.type);
      if (st == nullptr) {
        if (IsNilType(s.type)) {
          ErrorOp(s, "first argument to append must be a slice; have untyped nil");
        } else {
          ErrorOp(s, core::Sprintf("first argument to append must be a slice; have %s", s.String()));
        }
        x.mode = Mode::Invalid;
        return;
      }
      // append([]byte, string...)
      if (nargs == 2 && e->has_dots && AsBasic(st->elem) != nullptr && AsBasic(st->elem)->basic == BasicKind::Uint8) {
        Operand& b = args[1];
        if (AllString(b.type)) {
          ConvertUntyped(b, Typ(BasicKind::String));
          x.mode = Mode::Value;
          x.type = s.type;
          return;
        }
      }
      // Every other append is checked as a call to a variadic func(S, ...S) S, where S is the
      // first argument's type. Arguments therefore expands the extra arguments to S's element
      // type, and a "..." argument must itself be an S.
      std::vector<Var> pv{Var{nullptr, s.type}, Var{nullptr, s.type}};
      const Signature* sig = types_.New<Signature>(types_.New<Tuple>(std::move(pv)),
                                                   types_.New<Tuple>(std::vector<Var>{Var{nullptr, s.type}}), true);
      Arguments(e, sig, args, false, "append");
      x.mode = Mode::Value;
      x.type = s.type;
      return;
    }
    case BuiltinId::Close: {
      Operand& c = args[0];
      const Chan* ch = AsChan(c.type);
      if (ch == nullptr) {
        ErrorOp(c, core::Sprintf("invalid operation: cannot close non-channel %s", c.String()));
        x.mode = Mode::Invalid;
        return;
      }
      if (ch->dir == ChanDir::Recv) {
        ErrorOp(c, core::Sprintf("invalid operation: cannot close receive-only channel %s", c.String()));
        x.mode = Mode::Invalid;
        return;
      }
      x.mode = Mode::NoValue;
      x.type = nullptr;
      return;
    }
    case BuiltinId::Complex: {
      Operand &re = args[0], &im = args[1];
      // Untyped numeric constants become untyped float constants where possible, so complex(1, 2)
      // yields an untyped complex constant.
      auto to_float = [&](Operand& o) {
        if (IsUntyped(o.type) && o.mode == Mode::Constant && AllNumeric(o.type)) {
          constant::Value f = constant::ToFloat(o.val);
          if (f.kind() == constant::Kind::Float) {
            o.val = f;
            o.type = Typ(BasicKind::UntypedFloat);
          }
        }
      };
      to_float(re);
      to_float(im);
      // When exactly one side is untyped, it is converted to the other side's type, so complex(x,
      // 1) with x a float32 yields complex64.
      if (IsUntyped(re.type) != IsUntyped(im.type)) {
        if (IsUntyped(re.type))
          ConvertUntyped(re, im.type);
        else
          ConvertUntyped(im, re.type);
        if (re.mode == Mode::Invalid || im.mode == Mode::Invalid) {
          x.mode = Mode::Invalid;
          return;
        }
      }
      if (!Identical(re.type, im.type)) {
        ErrorOp(re, core::Sprintf("invalid operation: %s (mismatched types %s and %s)", syntax::String(e),
                                  TypeString(re.type), TypeString(im.type)));
        x.mode = Mode::Invalid;
        return;
      }
      const Type* res = nullptr;
      if (const Basic* b = AsBasic(re.type)) {
        switch (b->basic) {
          case BasicKind::Float32:
            res = Typ(BasicKind::Complex64);
            break;
          case BasicKind::Float64:
            res = Typ(BasicKind::Complex128);
            break;
          case BasicKind::UntypedFloat:
            res = Typ(BasicKind::UntypedComplex);
            break;
          default:
            break;
        }
      }
      if (res == nullptr) {
        ErrorOp(re, core::Sprintf("invalid operation: %s (arguments have type %s, expected floating-point)",
                                  syntax::String(e), TypeString(re.type)));
        x.mode = Mode::Invalid;
        return;
      }
      if (re.mode == Mode::Constant && im.mode == Mode::Constant) {
        x.mode = Mode::Constant;
        constant::Value r = constant::ToFloat(re.val), i = constant::ToFloat(im.val);
        // If either part's value is unknown, the result is a constant with an unknown value rather
        // than an error.
        x.val = r.known() && i.known() ? constant::Value::Complex(r.Real(), i.Real()) : constant::Value{};
      } else {
        x.mode = Mode::Value;
      }
      x.type = res;
      return;
    }
    case BuiltinId::Real:
    case BuiltinId::Imag: {
      Operand& c = args[0];
      // An untyped numeric constant is treated as untyped complex, so real(1) yields an untyped
      // float constant.
      if (IsUntyped(c.type) && c.mode == Mode::Constant && AllNumeric(c.type)) {
        constant::Value v = constant::ToComplex(c.val);
        if (v.kind() == constant::Kind::Complex) {
          c.val = v;
          c.type = Typ(BasicKind::UntypedComplex);
        }
      }
      const Type* res = nullptr;
      if (const Basic* b = AsBasic(c.type)) {
        switch (b->basic) {
          case BasicKind::Complex64:
            res = Typ(BasicKind::Float32);
            break;
          case BasicKind::Complex128:
            res = Typ(BasicKind::Float64);
            break;
          case BasicKind::UntypedComplex:
            res = Typ(BasicKind::UntypedFloat);
            break;
          default:
            break;
        }
      }
      if (res == nullptr) {
        ErrorOp(c, core::Sprintf("invalid argument: %s must be of complex type", c.String()));
        x.mode = Mode::Invalid;
        return;
      }
      if (c.mode == Mode::Constant) {
        x.mode = Mode::Constant;
        x.val = c.val.known() ? constant::Value::Float(id == BuiltinId::Real ? c.val.Real() : c.val.Imag())
                              : constant::Value{};
      } else {
        x.mode = Mode::Value;
      }
      x.type = res;
      return;
    }
    case BuiltinId::Copy: {
      Operand &dst = args[0], &src = args[1];
      const Slice* d = AsSlice(dst.type);
      const Type* selem = nullptr;
      // A string source counts as a slice of bytes, so copy(dst, "abc") needs a dst whose element
      // type is the byte type.
      if (const Slice* s = AsSlice(src.type))
        selem = s->elem;
      else if (AllString(src.type))
        selem = ByteType();
      if (d == nullptr || selem == nullptr) {
        ErrorOp(dst, core::Sprintf("invalid argument: copy expects slice arguments; found %s and %s", dst.String(),
                                   src.String()));
        x.mode = Mode::Invalid;
        return;
      }
      if (!Identical(d->elem, selem)) {
        ErrorOp(dst,
                core::Sprintf("invalid argument: arguments to copy %s and %s have different element types %s and %s",
                              dst.String(), src.String(), TypeString(d->elem), TypeString(selem)));
        x.mode = Mode::Invalid;
        return;
      }
      if (IsUntyped(src.type)) ConvertUntyped(src, Typ(BasicKind::String));
      x.mode = Mode::Value;
      x.type = int_t;
      return;
    }
    case BuiltinId::Delete: {
      Operand &m = args[0], &k = args[1];
      const Map* mt = AsMap(m.type);
      if (mt == nullptr) {
        ErrorOp(m, core::Sprintf("invalid argument: %s is not a map", m.String()));
        x.mode = Mode::Invalid;
        return;
      }
      std::string reason;
      // AssignableTo is checked first so that delete can report its own message; Assignment then
      // gives an untyped key its final type.
      if (!AssignableTo(k, mt->key, &reason)) {
        ErrorOp(k, core::Sprintf("invalid argument: %s is not assignable to %s", k.String(), TypeString(mt->key)));
        x.mode = Mode::Invalid;
        return;
      }
      Assignment(k, mt->key, "argument to delete");
      x.mode = Mode::NoValue;
      x.type = nullptr;
      return;
    }
    case BuiltinId::Make: {
      const Type* t = TypeExpr(e->args[0]);
      if (IsInvalid(t)) {
        x.mode = Mode::Invalid;
        return;
      }
      // min counts the type argument. A slice also needs a length, so min is 2, while a map or
      // channel needs only the type, so min is 1. One more size argument is allowed in either
      // case.
      size_t min = 1;
      const Type* u = Underlying(t);
      switch (u->kind) {
        case TypeKind::Slice:
          min = 2;
          break;
        case TypeKind::Map:
        case TypeKind::Chan:
          break;
        default:
          ErrorAt(e->args[0], core::Sprintf("invalid argument: cannot make %s; type must be slice, map, or channel",
                                            syntax::String(e->args[0])));
          x.mode = Mode::Invalid;
          return;
      }
      if (nargs < min || nargs > min + 1) {
        ErrorAt(e, core::Sprintf("invalid operation: %s expects %d or %d arguments; found %d", syntax::String(e), min,
                                 min + 1, nargs));
        x.mode = Mode::Invalid;
        return;
      }
      std::vector<int64_t> sizes;
      bool types_ok = true;
      for (size_t i = 1; i < nargs; i++) {
        Operand k;
        Expr(k, e->args[i]);
        ConvertUntyped(k, int_t);
        if (k.mode == Mode::Invalid) {
          types_ok = false;
          continue;
        }
        // A size must have an integer type or be an untyped constant, and it is checked after
        // ConvertUntyped has tried to make it an int.
        if (!AllInteger(k.type) && !(k.mode == Mode::Constant && IsUntyped(k.type))) {
          ErrorOp(k, core::Sprintf("cannot convert %s to type int", k.String()));
          types_ok = false;
          continue;
        }
        if (k.mode == Mode::Constant && k.val.known()) {
          if (constant::Sign(k.val) < 0) {
            ErrorOp(k, core::Sprintf("invalid argument: index %s must not be negative", k.String()));
            types_ok = false;
            continue;
          }
          auto [v, ok] = k.val.Int64Val();
          if (ok) sizes.push_back(v);
        }
      }
      // Length and capacity are compared only when both are known constants that fit in int64, as
      // in make([]int, 10, 5).
      if (types_ok && sizes.size() == 2 && sizes[0] > sizes[1]) {
        ErrorAt(e->args[1], "invalid argument: length and capacity swapped");
      }
      x.mode = Mode::Value;
      x.type = t;
      return;
    }
    case BuiltinId::New: {
      const Type* t = TypeExpr(e->args[0]);
      if (nargs != 1) {
        ErrorAt(e, core::Sprintf("invalid operation: %s arguments for %s (expected 1, found %d)",
                                 nargs < 1 ? "not enough" : "too many", syntax::String(e), nargs));
        x.mode = Mode::Invalid;
        return;
      }
      if (IsInvalid(t)) {
        x.mode = Mode::Invalid;
        return;
      }
      x.mode = Mode::Value;
      x.type = types_.New<Pointer>(t);
      return;
    }
    case BuiltinId::Panic: {
      // panic accepts any value, checked as an assignment to the universe's any type.
      Assignment(args[0], universe_->AnyType(), "argument to panic");
      x.mode = Mode::NoValue;
      x.type = nullptr;
      return;
    }
    case BuiltinId::Print:
    case BuiltinId::Println: {
      std::string ctx = "argument to built-in " + name;
      for (Operand& a : args) {
        // With a null target, each untyped argument takes its default type, and untyped nil is
        // rejected.
        Assignment(a, nullptr, ctx.c_str());
        if (a.mode == Mode::Invalid) {
          x.mode = Mode::Invalid;
          return;
        }
      }
      x.mode = Mode::NoValue;
      x.type = nullptr;
      return;
    }
    case BuiltinId::Recover:
      x.mode = Mode::Value;
      x.type = universe_->AnyType();
      return;
    case BuiltinId::Sizeof:
    case BuiltinId::Alignof: {
      bool size = id == BuiltinId::Sizeof;
      Assignment(args[0], nullptr, size ? "argument to unsafe.Sizeof" : "argument to unsafe.Alignof");
      if (args[0].mode == Mode::Invalid) {
        x.mode = Mode::Invalid;
        return;
      }
      x.mode = Mode::Constant;
      x.type = Typ(BasicKind::Uintptr);
      // The result is always a uintptr constant whose value GcSizeof or GcAlignof computes from
      // the argument's final type.
      x.val = constant::Value::Int64(size ? GcSizeof(args[0].type) : GcAlignof(args[0].type));
      return;
    }
    case BuiltinId::Offsetof: {
      x.mode = Mode::Invalid;
      const syntax::Expr* arg = e->args[0];
      auto* sel = syntax::As<syntax::SelectorExpr>(syntax::Unparen(const_cast<syntax::Expr*>(arg)));
      if (sel == nullptr) {
        ErrorAt(arg, core::Sprintf("invalid argument: %s is not a selector expression", syntax::String(arg)));
        Operand y;
        RawExpr(y, arg, nullptr);
        return;
      }
      Operand y;
      Expr(y, sel->x);
      if (y.mode == Mode::Invalid) return;
      // a pointer to a struct stands for the struct
      const Type* base = y.type;
      // A pointer to a struct is looked through, so for p of type *S, the offset is taken within
      // S.
      if (auto* p = AsPointer(base); p != nullptr && Underlying(p->elem)->kind == TypeKind::Struct) base = p->elem;
      Lookup l = LookupFieldOrMethod(base, false, sel->sel->name);
      if (l.field == nullptr && l.method == nullptr) {
        ErrorOp(y,
                core::Sprintf("invalid argument: %s has no single field %s", TypeString(base), sel->sel->name->text));
        return;
      }
      if (l.field == nullptr) {
        ErrorAt(arg, core::Sprintf("invalid argument: %s is a method value", syntax::String(arg)));
        return;
      }
      // A field reached through an embedded pointer lies in a different allocation, so it has no
      // offset from the start of the value.
      if (l.indirect) {
        ErrorOp(y, core::Sprintf("invalid argument: field %s is embedded via a pointer in %s", sel->sel->name->text,
                                 TypeString(base)));
        return;
      }
      // the offset of the field within the struct that holds it, plus those
      // of the embedded fields on the way
      int64_t offset = 0;
      const Type* t = base;
      // Follows the path of field indices through embedded structs and adds each step's offset.
      // For S embedding T, Offsetof(s.c) with c declared in T is T's offset in S plus c's offset
      // in T.
      for (int i : l.index) {
        const Type* u = Underlying(t);
        if (u->kind != TypeKind::Struct) break;
        const Struct* st = static_cast<const Struct*>(u);
        offset += GcOffsetof(st, static_cast<size_t>(i));
        t = st->fields[static_cast<size_t>(i)].type;
      }
      x.mode = Mode::Constant;
      x.type = Typ(BasicKind::Uintptr);
      x.val = constant::Value::Int64(offset);
      return;
    }
  }
  // Reached only for builtin ids that have no case above.
  x.mode = Mode::Invalid;
}

// Applies the rules for conversions that do not stay constant, working on a copy of x0 because
// AssignableTo takes a non-const operand. The accepted cases are: assignable values; identical
// underlying types, also for the pointed-to types of two pointers; numeric to numeric; integers
// and byte or rune slices to strings; strings to byte or rune slices; a slice to a pointer to an
// array with the same element type; and pointers or uintptr to and from unsafe.Pointer.
bool Checker::Convertible(const Operand& x0, const Type* t) {
  Operand x = x0;
  if (AssignableTo(x, t, nullptr)) return true;
  const Type* v = x.type;
  const Type* vu = Underlying(v);
  const Type* tu = Underlying(t);
  if (Identical(vu, tu)) return true;
  if (v->kind == TypeKind::Pointer && t->kind == TypeKind::Pointer) {
    if (Identical(Underlying(static_cast<const Pointer*>(v)->elem), Underlying(static_cast<const Pointer*>(t)->elem))) {
      return true;
    }
  }
  // Integer and float types convert to each other in either direction, while complex types convert
  // only among themselves.
  auto int_or_float = [](const Type* x) { return (BasicInfoOf(x) & (kIsInteger | kIsFloat)) != 0; };
  if (int_or_float(vu) && int_or_float(tu)) return true;
  if (AllComplex(vu) && AllComplex(tu)) return true;
  if ((AllInteger(vu) || IsBytesOrRunes(vu)) && AllString(tu)) return true;
  if (AllString(vu) && IsBytesOrRunes(tu)) return true;
  if (const Slice* s = AsSlice(vu)) {
    if (const Pointer* p = AsPointer(tu)) {
      if (const Array* a = AsArray(p->elem); a != nullptr && Identical(s->elem, a->elem)) return true;
    }
  }
  // A pointer or a uintptr to unsafe.Pointer and back.
  auto unsafe_ptr = [](const Type* u) {
    const Basic* b = AsBasic(u);
    return b != nullptr && b->basic == BasicKind::UnsafePointer;
  };
  auto ptr_or_uintptr = [](const Type* u) {
    const Basic* b = AsBasic(u);
    return u->kind == TypeKind::Pointer || (b != nullptr && b->basic == BasicKind::Uintptr);
  };
  // unsafe.Pointer is the only bridge between pointer types and uintptr; a *T cannot convert
  // directly to uintptr.
  if ((unsafe_ptr(vu) && ptr_or_uintptr(tu)) || (ptr_or_uintptr(vu) && unsafe_ptr(tu))) return true;
  return false;
}

// Converts x to t. When x is a constant and t is a constant type, the result stays constant and
// its value must be representable in t. The one exception is an integer constant converted to a
// string type, which becomes the UTF-8 text of that code point. Every other conversion goes
// through Convertible and yields a non-constant value.
void Checker::Conversion(Operand& x, const Type* t, const syntax::Expr* e) {
  bool const_arg = x.mode == Mode::Constant;
  bool ok = false;
  if (const_arg && IsConstType(t)) {
    const Basic* b = AsBasic(t);
    constant::Value v;
    if (types::Representable(x.val, b, &v)) {
      ok = true;
    } else if (AllInteger(x.type) && (b->info & kIsString)) {
      // A negative value, a value that is not an exact uint64, or one above the largest Unicode
      // code point 0x10FFFF becomes U+FFFD; so converting 0x110000 to a string yields the
      // replacement character.
      char32_t cp = 0xFFFD;
      if (auto [i, exact] = x.val.Uint64Val(); exact && i <= 0x10FFFF) cp = static_cast<char32_t>(i);
      std::string s;
      core::AppendRune(s, cp);
      v = constant::Value::String(std::move(s));
      ok = true;
    }
    if (ok) x.val = v;
  } else if (Convertible(x, t)) {
    ok = true;
    x.mode = Mode::Value;
  }
  if (!ok) {
    ErrorOp(x, core::Sprintf("cannot convert %s to type %s", x.String(), TypeString(t)));
    x.mode = Mode::Invalid;
    return;
  }
  if (IsUntyped(x.type)) {
    const Type* final_t = t;
    // The untyped operand's recorded type becomes Default of its type when t is an interface, when
    // a constant goes to a non-constant type, or when x is nil. An integer-to-string constant
    // keeps its untyped type, and every other case records t.
    if (IsInterface(t) || (const_arg && !IsConstType(t)) || IsNilType(x.type)) {
      final_t = Default(x.type);
    } else if (const_arg && AllInteger(x.type) && AllString(t)) {
      final_t = x.type;
    }
    Operand f = x;
    f.type = final_t;
    UpdateType(f);
  }
  x.type = t;
  x.expr = e;
}

// Checks x.sel. When x names an imported package, sel is looked up in that package's scope as a
// qualified identifier. Otherwise the operand is evaluated and LookupFieldOrMethod finds a field
// or method. A type operand gives a method expression, and a value gives either a field or a
// method value, which is recorded in info_.selections.
void Checker::Selector(Operand& x, const syntax::SelectorExpr* e, bool want_type) {
  (void)want_type;
  // want_generic_ is read and cleared here, so it applies only to this selector and not to the
  // operand evaluated below.
  bool want_generic = want_generic_;
  want_generic_ = false;
  syntax::Name sel = e->sel->name;
  // a qualified identifier: pkg.Name
  if (auto* id = syntax::As<syntax::NameExpr>(e->x)) {
    Object* obj = LookupName(id->name);
    if (obj != nullptr && obj->kind == ObjKind::PkgName) {
      obj->used = true;
      info_.uses[id] = obj;
      const Package* pkg = obj->pkg;
      Object* exp = pkg->scope.LookupLocal(sel);
      // A package flagged fake yields an invalid operand without reporting any error.
      if (pkg->fake) {
        x.mode = Mode::Invalid;
        return;
      }
      // A name that is not exported is reported as undefined even when the package scope holds it.
      if (exp == nullptr || !IsExported(sel)) {
        ErrorAt(e->sel, core::Sprintf("undefined: %s.%s", id->name->text, sel->text));
        x.mode = Mode::Invalid;
        return;
      }
      info_.uses[e->sel] = exp;
      switch (exp->kind) {
        case ObjKind::Const:
          x.mode = Mode::Constant;
          x.type = exp->type;
          x.val = exp->value;
          break;
        case ObjKind::TypeName:
          if (IsGeneric(exp->type) && !want_generic) {
            ErrorAt(e, core::Sprintf("cannot use generic type %s without instantiation",
                                     GenericString(static_cast<const Named*>(exp->type))));
            x.mode = Mode::Invalid;
            return;
          }
          x.mode = Mode::TypeExpr;
          x.type = exp->type;
          break;
        case ObjKind::Var:
          x.mode = Mode::Variable;
          x.type = exp->type;
          break;
        case ObjKind::Func:
          x.mode = Mode::Value;
          x.type = exp->type;
          break;
        case ObjKind::Builtin:
          x.mode = Mode::Builtin;
          x.builtin = exp;
          x.expr = e;
          return;
        default:
          x.mode = Mode::Invalid;
          break;
      }
      if (IsInvalid(x.type)) x.mode = Mode::Invalid;
      x.expr = e;
      return;
    }
  }
  ExprOrType(x, e->x);
  if (x.mode == Mode::Invalid) return;
  if (x.mode == Mode::Builtin) {
    ErrorOp(x, core::Sprintf("%s (built-in) must be called", syntax::String(e->x)));
    x.mode = Mode::Invalid;
    return;
  }
  bool type_expr = x.mode == Mode::TypeExpr;
  Lookup l = LookupFieldOrMethod(x.type, x.mode == Mode::Variable, sel);
  // Also rejected are a pointer-receiver method selected on an operand that is neither a variable
  // nor reached through a pointer, and a field selected from a type rather than from a value.
  if (!l.found() || (l.method != nullptr && l.ptr_recv && !l.indirect && x.mode != Mode::Variable && !type_expr) ||
      (type_expr && l.field != nullptr)) {
    // An operand whose underlying type is invalid has already been reported.
    if (IsInvalid(Underlying(x.type))) {
      x.mode = Mode::Invalid;
      return;
    }
    if (l.ambiguous) {
      ErrorAt(e->sel, core::Sprintf("ambiguous selector %s.%s", syntax::String(e->x), sel->text));
    } else if (l.method != nullptr && l.ptr_recv) {
      ErrorAt(e->sel, core::Sprintf("cannot call pointer method %s on %s", sel->text, TypeString(x.type)));
    } else {
      std::string why;
      const Pointer* p = AsPointer(x.type);
      if (p != nullptr && IsInterface(p->elem)) {
        why = core::Sprintf("type %s is pointer to interface, not interface", TypeString(x.type));
      } else {
        why = core::Sprintf("type %s has no field or method %s", TypeString(x.type), sel->text);
        std::string changed(sel->text);
        // When the first letter is ASCII, the name with that letter's case flipped is looked up
        // too, so selecting "name" on a type that has "Name" adds ", but does have Name".
        if (!changed.empty() && static_cast<unsigned char>(changed[0]) < 0x80) {
          char c = changed[0];
          changed[0] = (c >= 'A' && c <= 'Z')   ? static_cast<char>(c - 'A' + 'a')
                       : (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A')
                                                : c;
          if (syntax::Name other = names_.Find(changed); other != nullptr && other != sel) {
            if (LookupFieldOrMethod(x.type, x.mode == Mode::Variable, other).found()) {
              why += ", but does have " + changed;
            }
          }
        }
      }
      ErrorAt(e->sel, core::Sprintf("%s.%s undefined (%s)", syntax::String(e->x), sel->text, why));
    }
    x.mode = Mode::Invalid;
    return;
  }
  Selection s;
  s.recv = x.type;
  s.index = l.index;
  s.indirect = l.indirect;
  if (type_expr) {
    // a method expression T.M: a function with the receiver first
    const Method* m = l.method;
    // T.M for a pointer-receiver method M is an error that points to (*T).M, unless the method is
    // reached through an embedded pointer.
    if (l.ptr_recv && !l.indirect && AsPointer(x.type) == nullptr) {
      ErrorAt(e->sel, core::Sprintf("invalid method expression %s.%s (needs pointer receiver (*%s).%s)",
                                    syntax::String(e->x), sel->text, TypeString(x.type), sel->text));
      x.mode = Mode::Invalid;
      return;
    }
    // The method expression's type is the method's signature with the receiver type added as the
    // first parameter, so T.M for M(int) string has type func(T, int) string.
    std::vector<Var> params{Var{nullptr, x.type}};
    for (const Var& v : m->sig->params->vars) params.push_back(v);
    const Signature* sig =
        types_.New<Signature>(types_.New<Tuple>(std::move(params)), m->sig->results, m->sig->variadic);
    s.kind = SelectionKind::MethodExpr;
    s.method = m->obj;
    s.type = m->sig;
    if (m->obj != nullptr) {
      info_.uses[e->sel] = m->obj;
      RecordDep(m->obj);
    }
    info_.selections[e] = std::move(s);
    x.mode = Mode::Value;
    x.type = sig;
    x.expr = e;
    return;
  }
  if (l.field != nullptr) {
    s.kind = SelectionKind::FieldVal;
    s.type = l.field_type;
    // A field is a variable when the operand is one, or when the field path passes through a
    // pointer, so p.f is assignable even when the pointer p itself is only a value.
    if (x.mode == Mode::Variable || l.indirect) {
      x.mode = Mode::Variable;
    } else {
      x.mode = Mode::Value;
    }
    x.type = l.field_type;
  } else {
    s.kind = SelectionKind::MethodVal;
    s.method = l.method->obj;
    s.type = l.method->sig;
    // The selected method's object is recorded as a use and as a dependency only when the method
    // has one.
    if (l.method->obj != nullptr) {
      info_.uses[e->sel] = l.method->obj;
      RecordDep(l.method->obj);
    }
    x.mode = Mode::Value;
    x.type = l.method->sig;
  }
  info_.selections[e] = std::move(s);
  x.expr = e;
}

}  // namespace gointerp::types
