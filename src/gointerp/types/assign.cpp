// Assignability, assignments, variable initialisation and short variable
// declarations.
#include <utility>

#include "core/gofmt.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT
using syntax::Kind;
using syntax::Op;

bool Checker::AssignableTo(Operand& x, const Type* t, std::string* reason) {
  if (x.mode == Mode::Invalid || IsInvalid(t)) return true;
  const Type* v = x.type;
  if (Identical(v, t)) return true;
  const Type* vu = Underlying(v);
  const Type* tu = Underlying(t);
  if (IsUntyped(vu)) {
    if (const Basic* b = AsBasic(tu); b != nullptr && x.mode == Mode::Constant) {
      // An untyped constant fits a basic target only if its value is representable there, for
      // example 255 for uint8 but not 300.
      return types::Representable(x.val, b, nullptr);
    }
    // the rules of implicit conversion
    if (IsNilType(v)) return HasNil(t);
    if (const Basic* b = AsBasic(tu)) {
      switch (static_cast<const Basic*>(vu)->basic) {
        case BasicKind::UntypedBool:
          return (b->info & kIsBoolean) != 0;
        case BasicKind::UntypedString:
          return (b->info & kIsString) != 0;
        default:
          return (b->info & kIsNumeric) != 0;
      }
    }
    // An untyped value that is not a constant, and is not nil, can go only into an interface with
    // no methods.
    if (const Interface* it = AsInterface(tu)) return it->methods.empty();
    return false;
  }
  if (Identical(vu, tu) && (!HasName(v) || !HasName(t))) return true;
  if (IsInterface(tu)) return Implements(v, t, reason);
  // A value of interface type assigned to a concrete type that implements the interface is still
  // rejected, but reason then points the user at a type assertion.
  if (IsInterface(vu) && !IsInterface(tu)) {
    if (Implements(t, v, nullptr)) {
      if (reason != nullptr) *reason = "need type assertion";
      return false;
    }
  }
  if (const Chan* vc = AsChan(vu); vc != nullptr && vc->dir == ChanDir::Both) {
    if (const Chan* tc = AsChan(tu); tc != nullptr && Identical(vc->elem, tc->elem)) {
      // A bidirectional channel fits a directional channel with the same element type, but, as
      // with identical underlying types, at least one of the two types must be unnamed.
      return !HasName(v) || !HasName(t);
    }
  }
  return false;
}

// Checks x for use as a value of type t, gives an untyped x its final type first, and marks x
// invalid after reporting any error. A null t means there is no target type, and an untyped x then
// takes its default type. context is the wording that messages use for the place of the
// assignment, such as "assignment" or "argument to f".
void Checker::Assignment(Operand& x, const Type* t, const char* context) {
  SingleValue(x);
  switch (x.mode) {
    case Mode::Invalid:
      return;
    case Mode::Constant:
    case Mode::Variable:
    case Mode::MapIndex:
    case Mode::Value:
    case Mode::CommaOk:
      break;
    default:
      ErrorOp(x, core::Sprintf("cannot assign %s to %s in %s", x.String(), TypeString(t), context));
      x.mode = Mode::Invalid;
      return;
  }
  // Untyped operands are typed before assignability is checked, so AssignableTo below compares the
  // converted type, except where the target is itself untyped.
  if (IsUntyped(x.type)) {
    const Type* target = t;
    if (IsNilType(x.type)) {
      if (t == nullptr) {
        ErrorOp(x, core::Sprintf("use of untyped nil in %s", context));
        x.mode = Mode::Invalid;
        return;
      }
    } else if (t == nullptr || IsInterface(t)) {
      // With no target, or with an interface target, an untyped non-nil value is converted to
      // Default of its type instead of to t.
      target = Default(x.type);
    }
    int code = kOK;
    constant::Value v;
    const Type* new_type = nullptr;
    if (IsUntyped(target)) {
      new_type = MaxType(x.type, target);
      // When both sides are untyped, MaxType picks the combined untyped type, and a null result
      // means the two kinds do not combine.
      if (new_type == nullptr) code = kInvalid;
    } else if (IsNilType(x.type)) {
      if (HasNil(target)) {
        // nil keeps the untyped nil type unless the target is a basic type that accepts nil, in
        // which case nil takes that basic type.
        new_type = AsBasic(target) != nullptr ? target : x.type;
      } else {
        code = kInvalid;
      }
    } else if (const Basic* b = AsBasic(target)) {
      if (x.mode == Mode::Constant) {
        if (!types::Representable(x.val, b, &v)) {
          code = kInvalid;
          if (AllNumeric(x.type) && (b->info & kIsNumeric)) {
            // A numeric constant that is not representable in a numeric target is classified
            // further. A non-integer constant going into an integer type counts as truncation, for
            // example 1.5 into int. Any other case counts as overflow, for example 256 into uint8.
            code = (!AllInteger(x.type) && (b->info & kIsInteger)) ? kTruncated : kOverflow;
          }
        }
      } else {
        bool ok = false;
        switch (static_cast<const Basic*>(x.type)->basic) {
          case BasicKind::UntypedBool:
            ok = AllBoolean(target);
            break;
          case BasicKind::UntypedString:
            ok = AllString(target);
            break;
          default:
            ok = AllNumeric(target);
            break;
        }
        if (!ok) code = kInvalid;
      }
      new_type = target;
    } else if (const Interface* it = AsInterface(target)) {
      if (!it->methods.empty()) code = kInvalid;
      new_type = Default(x.type);
    } else {
      code = kInvalid;
    }
    if (code != kOK) {
      std::string msg = core::Sprintf("cannot use %s as %s value in %s", x.String(), TypeString(target), context);
      if (code == kTruncated) msg += " (truncated)";
      if (code == kOverflow) msg += " (overflows)";
      ErrorOp(x, msg);
      x.mode = Mode::Invalid;
      return;
    }
    // A shift recorded in untyped_shifts_ can be rejected only now that its final type is known:
    // it becomes an error once the type is a typed non-integer, for example 1 << s assigned to a
    // float64.
    if (untyped_shifts_.contains(x.expr) && !AllInteger(new_type) && !IsUntyped(new_type)) {
      ErrorOp(x,
              core::Sprintf("invalid operation: %s (shift of type %s)", syntax::String(x.expr), TypeString(new_type)));
      x.mode = Mode::Invalid;
      return;
    }
    // Representable fills v only for a constant target check, and v then replaces x's value with
    // the form Representable produced for that basic type.
    if (x.mode == Mode::Constant && v.known()) x.val = v;
    if (new_type != x.type) {
      x.type = new_type;
      UpdateType(x);
    }
  }
  if (t == nullptr) return;
  std::string reason;
  if (!AssignableTo(x, t, &reason)) {
    if (!reason.empty()) {
      ErrorOp(x, core::Sprintf("cannot use %s as type %s in %s:\n\t%s", x.String(), TypeString(t), context, reason));
    } else {
      ErrorOp(x, core::Sprintf("cannot use %s as type %s in %s", x.String(), TypeString(t), context));
    }
    x.mode = Mode::Invalid;
  }
}

// Initialises one declared variable from x, takes the variable's type from x when lhs has none,
// and returns x's final type, or null on failure. On any failure the variable is marked used, and
// it gets the Invalid type if it had none, so no "declared but not used" or missing-type error
// follows.
const Type* Checker::InitVar(Object* lhs, Operand& x, const char* context) {
  if (x.mode == Mode::Invalid || IsInvalid(x.type) || (lhs->type != nullptr && IsInvalid(lhs->type))) {
    if (lhs->type == nullptr) lhs->type = Typ(BasicKind::Invalid);
    lhs->used = true;  // no follow-on "declared but not used"
    return nullptr;
  }
  if (lhs->type == nullptr) {
    const Type* t = x.type;
    if (IsUntyped(t)) {
      if (IsNilType(t)) {
        ErrorOp(x, core::Sprintf("use of untyped nil in %s", context));
        lhs->type = Typ(BasicKind::Invalid);
        return nullptr;
      }
      // An untyped initial value gives the variable the default of its type, while untyped nil has
      // no type to give and is reported instead.
      t = Default(t);
    }
    lhs->type = t;
  }
  Assignment(x, lhs->type, context);
  if (x.mode == Mode::Invalid) {
    lhs->used = true;
    return nullptr;
  }
  return x.type;
}

// Evaluates the right-hand side into out, one operand per value. A single expression whose type is
// a tuple, such as a call returning several results, is spread into one Value operand per result,
// all pointing at that expression. With allow_comma_ok set, a single map index or comma-ok
// expression gets a second, untyped bool operand, as in v, ok := m[k].
void Checker::ExprList(std::vector<Operand>& out, std::span<const syntax::Expr* const> rhs, bool allow_comma_ok,
                       bool* comma_ok) {
  out.clear();
  *comma_ok = false;
  if (rhs.size() == 1) {
    Operand x;
    RawExpr(x, rhs[0], nullptr);
    if (x.mode == Mode::NoValue || x.mode == Mode::TypeExpr || x.mode == Mode::Builtin) {
      Expr(x, rhs[0]);
    }
    if (const Tuple* t = AsTuple(x.type); t != nullptr && x.mode != Mode::Invalid) {
      for (const Var& v : t->vars) {
        Operand o;
        o.mode = Mode::Value;
        o.type = v.type;
        o.expr = rhs[0];
        out.push_back(o);
      }
      return;
    }
    out.push_back(x);
    if (allow_comma_ok && (x.mode == Mode::MapIndex || x.mode == Mode::CommaOk)) {
      Operand ok;
      ok.mode = Mode::Value;
      ok.type = Typ(BasicKind::UntypedBool);
      ok.expr = rhs[0];
      out.push_back(ok);
      *comma_ok = true;
    }
    return;
  }
  for (const syntax::Expr* e : rhs) {
    Operand x;
    Expr(x, e);
    out.push_back(x);
  }
}

// Reports a count mismatch at the first right-hand expression. When that expression is the only
// one and is a call, the message names the callee; for example, 2 variables and 1 value from f
// gives "assignment mismatch: 2 variables but f returns 1 value".
void Checker::AssignError(std::span<const syntax::Expr* const> rhs, size_t nvars, size_t nvals) {
  auto measure = [](size_t n, const char* unit) {
    std::string s = core::Sprintf("%d %s", n, unit);
    if (n != 1) s += 's';
    return s;
  };
  std::string vars = measure(nvars, "variable"), vals = measure(nvals, "value");
  const syntax::Expr* rhs0 = rhs[0];
  if (rhs.size() == 1) {
    if (auto* call = syntax::As<syntax::CallExpr>(syntax::Unparen(const_cast<syntax::Expr*>(rhs0)))) {
      ErrorAt(rhs0, core::Sprintf("assignment mismatch: %s but %s returns %s", vars, syntax::String(call->fun), vals));
      return;
    }
  }
  ErrorAt(rhs0, core::Sprintf("assignment mismatch: %s but %s", vars, vals));
}

// With too many results the error sits on the first surplus one; with too few it sits on the last
// one given, or on the return statement when none is given. For example, with 2 results wanted and
// 3 given, it sits on rhs[2].
void Checker::ReturnError(const syntax::Node* at, const std::vector<const Type*>& want,
                          const std::vector<Operand>& rhs) {
  size_t l = want.size(), r = rhs.size();
  const char* qualifier = "not enough";
  if (r > l) {
    at = rhs[l].expr;
    qualifier = "too many";
  } else if (r > 0) {
    at = rhs[r - 1].expr;
  }
  std::vector<const Type*> have;
  for (const Operand& o : rhs) have.push_back(o.type);
  ErrorAt(at, core::Sprintf("%s return values\n\thave %s\n\twant %s", qualifier, TypesSummary(have, false),
                            TypesSummary(want, false)));
}

// Initialises declared objects, some of which may still lack a type. A non-null return_stmt
// switches the messages to return-statement wording and disables comma-ok, and comma-ok is
// otherwise allowed only for exactly two objects.
void Checker::InitVars(std::span<Object* const> lhs, std::span<const syntax::Expr* const> rhs,
                       const syntax::Node* return_stmt, bool) {
  std::vector<Operand> vals;
  bool comma_ok = false;
  ExprList(vals, rhs, lhs.size() == 2 && return_stmt == nullptr, &comma_ok);
  if (lhs.size() != vals.size()) {
    // On a count mismatch every object is marked used and, if untyped, typed Invalid so later uses
    // stay quiet. The mismatch itself is reported only when every value is valid, since an invalid
    // value has already been reported.
    for (Object* o : lhs) {
      o->used = true;
      if (o->type == nullptr) o->type = Typ(BasicKind::Invalid);
    }
    for (const Operand& x : vals) {
      if (x.mode == Mode::Invalid) return;
    }
    if (return_stmt != nullptr) {
      std::vector<const Type*> want;
      for (Object* o : lhs) want.push_back(o->type);
      ReturnError(return_stmt, want, vals);
      return;
    }
    AssignError(rhs, lhs.size(), vals.size());
    return;
  }
  const char* context = return_stmt != nullptr ? "return statement" : "assignment";
  bool ok = true;
  for (size_t i = 0; i < lhs.size(); i++) {
    if (InitVar(lhs[i], vals[i], context) == nullptr) ok = false;
  }
  if (comma_ok) {
    // the type the ok value gets
    TypeAndValue& tv = info_.types[rhs[0]];
    (void)tv;
  }
  if (!ok) {
    // If one initialisation fails, all the objects on the left are marked used, which suppresses
    // unused-variable errors for the other objects in the same statement.
    for (Object* o : lhs) o->used = true;
  }
}

// Evaluates left-hand expressions that will not be assigned, so errors inside them are still
// reported. A variable named there keeps its earlier used flag, and blank names are skipped.
void Checker::UseLhs(std::span<const syntax::Expr* const> lhs) {
  for (const syntax::Expr* e : lhs) {
    const syntax::Expr* u = syntax::Unparen(const_cast<syntax::Expr*>(e));
    if (auto* n = syntax::As<syntax::NameExpr>(u)) {
      if (n->name == blank_) continue;
      Object* obj = LookupName(n->name);
      if (obj != nullptr && obj->kind == ObjKind::Var) {
        bool used = obj->used;
        Operand x;
        RawExpr(x, e, nullptr);
        // Evaluating the name counts as a use, so restoring the flag stops a failed assignment
        // from hiding an otherwise unused variable.
        if (obj->used != used) obj->used = used;
        continue;
      }
    }
    Operand x;
    RawExpr(x, e, nullptr);
  }
}

// Checks the assignment of x to one existing left-hand expression and returns the assigned type,
// or null. A blank target accepts x with no target type. Any other target must evaluate to a
// Variable or a MapIndex operand.
const Type* Checker::AssignVar(const syntax::Expr* lhs, Operand& x) {
  if (x.mode == Mode::Invalid || IsInvalid(x.type)) {
    UseLhs(std::span<const syntax::Expr* const>(&lhs, 1));
    return nullptr;
  }
  auto* ident = syntax::As<syntax::NameExpr>(syntax::Unparen(const_cast<syntax::Expr*>(lhs)));
  if (ident != nullptr && ident->name == blank_) {
    info_.defs[ident] = nullptr;
    Assignment(x, nullptr, "assignment to _ identifier");
    return x.mode == Mode::Invalid ? nullptr : x.type;
  }
  // assigning to a variable is not a use of it
  Object* v = nullptr;
  bool v_used = false;
  if (ident != nullptr) {
    // Only a variable whose pkg is null has its used flag saved here and restored after lhs is
    // evaluated, because assigning to it does not count as a use.
    if (Object* obj = LookupName(ident->name); obj != nullptr && obj->kind == ObjKind::Var && obj->pkg == nullptr) {
      v = obj;
      v_used = obj->used;
    }
  }
  Operand z;
  Expr(z, lhs);
  if (v != nullptr) v->used = v_used;
  if (z.mode == Mode::Invalid || IsInvalid(z.type)) return nullptr;
  switch (z.mode) {
    case Mode::Variable:
    case Mode::MapIndex:
      break;
    default: {
      // A field of a map element, as in m[k].f = v, is not a variable, and this message names that
      // case instead of the generic one.
      if (auto* sel = syntax::As<syntax::SelectorExpr>(z.expr)) {
        auto it = info_.types.find(sel->x);
        if (it != info_.types.end() && it->second.mode == Mode::MapIndex) {
          ErrorOp(z, core::Sprintf("cannot assign to struct field %s in map", syntax::String(z.expr)));
          return nullptr;
        }
      }
      if (IsNilType(z.type)) {
        ErrorOp(z, "cannot assign to nil");
        return nullptr;
      }
      ErrorOp(z, core::Sprintf("cannot assign to %s", z.String()));
      return nullptr;
    }
  }
  Assignment(x, z.type, "assignment");
  if (x.mode == Mode::Invalid) {
    if (v != nullptr) v->used = true;  // no follow-on "declared but not used"
    return nullptr;
  }
  return x.type;
}

// Plain "=" assignment, where comma-ok is allowed only for exactly two targets. On a count
// mismatch the left side is still evaluated, and the mismatch is reported only if every value is
// valid.
void Checker::AssignVars(std::span<const syntax::Expr* const> lhs, std::span<const syntax::Expr* const> rhs) {
  std::vector<Operand> vals;
  bool comma_ok = false;
  ExprList(vals, rhs, lhs.size() == 2, &comma_ok);
  if (lhs.size() != vals.size()) {
    UseLhs(lhs);
    for (const Operand& x : vals) {
      if (x.mode == Mode::Invalid) return;
    }
    AssignError(rhs, lhs.size(), vals.size());
    return;
  }
  for (size_t i = 0; i < lhs.size(); i++) AssignVar(lhs[i], vals[i]);
}

// Handles ":=". Each name either reuses a variable already declared in the current scope or gets a
// new variable. New variables are declared only after the right side is checked, so they are not
// in scope in their own initialisers, as in x := x. A statement with no new non-blank name is an
// error unless another error was already reported for it.
void Checker::ShortVarDecl(const syntax::AssignStmt* s, std::span<const syntax::Expr* const> lhs,
                           std::span<const syntax::Expr* const> rhs) {
  std::vector<Object*> lhs_vars(lhs.size(), nullptr);
  std::vector<Object*> new_vars;
  std::vector<syntax::NameExpr*> new_ids;
  std::vector<syntax::Name> seen;
  bool has_err = false;
  for (size_t i = 0; i < lhs.size(); i++) {
    auto* ident = syntax::As<syntax::NameExpr>(const_cast<syntax::Expr*>(lhs[i]));
    if (ident == nullptr) {
      UseLhs(lhs.subspan(i, 1));
      ErrorAt(lhs[i], core::Sprintf("non-name %s on left side of :=", syntax::String(lhs[i])));
      has_err = true;
      continue;
    }
    if (ident->name != blank_) {
      // A repeated name is reported and left without an object; the loop below gives it a
      // placeholder.
      if (std::find(seen.begin(), seen.end(), ident->name) != seen.end()) {
        ErrorAt(lhs[i], core::Sprintf("%s repeated on left side of :=", ident->name->text));
        has_err = true;
        continue;
      }
      seen.push_back(ident->name);
    }
    // A name already declared in this same scope is reused rather than redeclared, and it must be
    // a variable. A name declared only in an outer scope gets a new variable that shadows it.
    if (Object* alt = scope_->LookupLocal(ident->name); alt != nullptr && ident->name != blank_) {
      info_.uses[ident] = alt;
      if (alt->kind == ObjKind::Var) {
        lhs_vars[i] = alt;
      } else {
        ErrorAt(lhs[i], core::Sprintf("cannot assign to %s", syntax::String(lhs[i])));
        has_err = true;
      }
      continue;
    }
    Object* obj = NewVar(ident, nullptr);
    lhs_vars[i] = obj;
    if (ident->name != blank_) {
      new_vars.push_back(obj);
      new_ids.push_back(ident);
    }
  }
  // Entries left null by errors get a throwaway blank variable that is already marked used, so
  // InitVars can still pair every value with an object and the counts stay aligned.
  for (size_t i = 0; i < lhs_vars.size(); i++) {
    if (lhs_vars[i] == nullptr) {
      auto obj = std::make_unique<Object>();
      obj->kind = ObjKind::Var;
      obj->name = blank_;
      obj->local = true;
      obj->used = true;
      objects_.push_back(std::move(obj));
      lhs_vars[i] = objects_.back().get();
    }
  }
  InitVars(lhs_vars, rhs, nullptr, false);
  if (new_vars.empty() && !has_err) {
    Error(s->pos, "no new variables on left side of :=");
    return;
  }
  // Declaring after InitVars keeps each new name out of scope for the right-hand side of its own
  // statement.
  for (size_t i = 0; i < new_vars.size(); i++) DeclareLocal(new_ids[i], new_vars[i]);
}

}  // namespace gointerp::types
