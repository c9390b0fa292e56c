// Expressions: operands, identifiers, operators, untyped conversions,
// composite and function literals, index, slice and assertion expressions.
#include <algorithm>
#include <map>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT
using syntax::Kind;
using syntax::Op;

namespace {

// Gives the word that Operand::String prints for each mode, such as "variable" in "x (variable of
// type int)". A mode without a case here yields an empty string.
const char* ModeString(Mode m) {
  switch (m) {
    case Mode::Invalid:
      return "invalid operand";
    case Mode::NoValue:
      return "no value";
    case Mode::Builtin:
      return "built-in";
    case Mode::TypeExpr:
      return "type";
    case Mode::Constant:
      return "constant";
    case Mode::Variable:
      return "variable";
    case Mode::MapIndex:
      return "map index expression";
    case Mode::Value:
      return "value";
    case Mode::CommaOk:
      return "comma, ok expression";
  }
  return "";
}

// Gives the position for constant-overflow errors. An Operation node reports its own pos, any
// other expression reports its start, and a null expression gives a default Pos.
syntax::Pos OpPos(const syntax::Expr* e) {
  if (e == nullptr) return {};
  if (e->kind == Kind::Operation) return e->pos;
  return syntax::StartPos(e);
}

// The name of an operation for "constant %s overflow".
std::string OpName(const syntax::Expr* e) {
  // Only Operation nodes have a name here. A unary operation (y null) is named only for ^, and
  // only the five binary operators listed are named. Every other operator gives an empty name.
  auto* o = syntax::As<syntax::Operation>(e);
  if (o == nullptr) return "";
  if (o->y == nullptr) return o->op == Op::Xor ? "bitwise complement" : "";
  switch (o->op) {
    case Op::Add:
      return "addition";
    case Op::Sub:
      return "subtraction";
    case Op::Xor:
      return "bitwise XOR";
    case Op::Mul:
      return "multiplication";
    case Op::Shl:
      return "shift";
    default:
      return "";
  }
}

// Unary reaches this only for the operators it has not already handled (*, &, <- and ~ return
// earlier). In practice that means +, -, ^ and !, each checked against every type in t's type set
// through the All* helpers.
bool UnaryDefined(Op op, const Type* t) {
  switch (op) {
    case Op::Add:
    case Op::Sub:
      return AllNumeric(t);
    case Op::Xor:
      return AllInteger(t);
    case Op::Not:
      return AllBoolean(t);
    default:
      return false;
  }
}

// Shifts and comparisons never get here, because BinaryStep sends them elsewhere before calling
// this. + is also allowed on strings (concatenation), while %, &, |, ^ and &^ need integers.
bool BinaryDefined(Op op, const Type* t) {
  switch (op) {
    case Op::Add:
      return AllNumeric(t) || AllString(t);
    case Op::Sub:
    case Op::Mul:
    case Op::Div:
      return AllNumeric(t);
    case Op::Rem:
    case Op::And:
    case Op::Or:
    case Op::Xor:
    case Op::AndNot:
      return AllInteger(t);
    case Op::AndAnd:
    case Op::OrOr:
      return AllBoolean(t);
    default:
      return false;
  }
}

// "slice", "map", ... for messages about operators.
std::string KindString(const Type* t) {
  // For composite types it names the kind of the underlying type, so a named slice type prints as
  // "slice". Basic types, and types with a null underlying type, fall back to the full type
  // string, for example "int".
  const Type* u = Underlying(t);
  if (u != nullptr) {
    switch (u->kind) {
      case TypeKind::Array:
        return "array";
      case TypeKind::Slice:
        return "slice";
      case TypeKind::Struct:
        return "struct";
      case TypeKind::Pointer:
        return "pointer";
      case TypeKind::Signature:
        return "func";
      case TypeKind::Interface:
        return "interface";
      case TypeKind::Map:
        return "map";
      case TypeKind::Chan:
        return "chan";
      default:
        break;
    }
  }
  return TypeString(t);
}

}  // namespace

// Drops the first four characters, which relies on TypeString of a Signature starting with "func".
// For example, "func(int) string" becomes "(int) string".
std::string internal::SigString(const Signature* s) {
  std::string t = TypeString(s);
  return t.substr(4);  // without "func"
}

// Builds text such as "x (variable of type int)" or "a + 1 (untyped int constant 3)". An untyped
// type is named before the mode word, and a typed type is appended after it as "of type T". The
// parentheses appear only when the operand has an expression.
std::string Operand::String() const {
  std::string e = expr != nullptr ? syntax::String(expr) : "";
  // Untyped nil prints as plain "nil" whatever its expression. An invalid operand with the nil
  // type falls through and prints as an invalid operand instead.
  if (type == Typ(BasicKind::UntypedNil) && mode != Mode::Invalid) return "nil";
  std::string out;
  if (!e.empty()) out = e + " (";
  bool has_type = false;
  switch (mode) {
    case Mode::Invalid:
    case Mode::NoValue:
    case Mode::Builtin:
    case Mode::TypeExpr:
      break;
    default:
      if (type != nullptr) {
        if (IsUntyped(type)) {
          out += static_cast<const Basic*>(type)->name;
          out += ' ';
        } else {
          has_type = true;
        }
      }
  }
  out += ModeString(mode);
  // The constant's value is added only when it reads differently from the source text. So the
  // literal 5 prints "5 (untyped int constant)", while 2 + 3 prints "2 + 3 (untyped int constant
  // 5)".
  if (mode == Mode::Constant) {
    std::string s = val.String();
    if (s != e) {
      out += ' ';
      out += s;
    }
  }
  if (has_type) {
    if (!IsInvalid(type)) {
      out += " of type ";
      out += TypeString(type);
    } else {
      out += " with invalid type";
    }
  }
  if (!e.empty()) out += ')';
  return out;
}

// ---- entry points ----

void Checker::Record(const Operand& x) {
  // Stores the operand's mode and type under its syntax node. A constant value is pushed onto
  // info_.constants and referenced by pointer. That container must therefore keep element
  // addresses stable across later push_back calls.
  if (x.expr == nullptr) return;
  TypeAndValue& tv = info_.types[x.expr];
  tv.mode = x.mode;
  tv.type = x.type;
  if (x.mode == Mode::Constant) {
    info_.constants.push_back(x.val);
    tv.value = &info_.constants.back();
  }
}

// Needed once an untyped operand gets its final type, because RawExpr already recorded the untyped
// one for each level.
void Checker::UpdateType(const Operand& x) {
  // The expression and those it holds in parentheses: (1 << 3) used as a
  // float64 is a float64 inside the parentheses too.
  const constant::Value* val = nullptr;
  // Walks from the expression inward through each ParenExpr and stops at the first node with no
  // recorded entry. A value is replaced only where one was recorded. The converted value is pushed
  // once and shared by every level.
  for (const syntax::Expr* e = x.expr; e != nullptr;) {
    auto it = info_.types.find(e);
    if (it == info_.types.end()) return;
    it->second.type = x.type;
    if (x.mode == Mode::Constant && it->second.value != nullptr) {
      if (val == nullptr) {
        info_.constants.push_back(x.val);
        val = &info_.constants.back();
      }
      it->second.value = val;
    }
    auto* p = syntax::As<syntax::ParenExpr>(e);
    e = p != nullptr ? p->x : nullptr;
  }
}

// Every expression check passes through here. An invalid operand gets the Invalid type so its
// recorded entry always has a type. x.expr is reset to e because the handlers often leave it
// pointing at an inner operand, as Unary does after Expr(x, e->x).
void Checker::RawExpr(Operand& x, const syntax::Expr* e, const Type* hint) {
  ExprInternal(x, e, hint);
  if (x.mode == Mode::Invalid) {
    x.type = Typ(BasicKind::Invalid);
  }
  x.expr = e;
  Record(x);
}

void Checker::SingleValue(Operand& x) {
  // A value whose type is a tuple comes from a call with several results. Such a value cannot be
  // used where one value is expected.
  if (x.mode == Mode::Value && AsTuple(x.type) != nullptr) {
    ErrorOp(x, core::Sprintf("multiple-value %s in single-value context", x.String()));
    x.mode = Mode::Invalid;
  }
}

// Accepts only operands that are values. An expression with no value, a built-in that is not
// called, or a type all get their own message and become invalid. The single-value check then runs
// on what remains.
void Checker::Expr(Operand& x, const syntax::Expr* e) {
  RawExpr(x, e, nullptr);
  switch (x.mode) {
    case Mode::NoValue:
      ErrorOp(x, core::Sprintf("%s (no value) used as value", syntax::String(e)));
      x.mode = Mode::Invalid;
      break;
    case Mode::Builtin:
      ErrorOp(x, core::Sprintf("%s (built-in) must be called", syntax::String(e)));
      x.mode = Mode::Invalid;
      break;
    case Mode::TypeExpr:
      ErrorOp(x, core::Sprintf("%s (type) is not an expression", syntax::String(e)));
      x.mode = Mode::Invalid;
      break;
    default:
      break;
  }
  SingleValue(x);
}

void Checker::ValueExpr(Operand& x, const syntax::Expr* e) { Expr(x, e); }

// Like Expr, but types (and built-ins) pass through. This is used where the operand may be either
// a value or a type, as for * in Unary and the operand of an IndexExpr.
void Checker::ExprOrType(Operand& x, const syntax::Expr* e) {
  RawExpr(x, e, nullptr);
  if (x.mode == Mode::NoValue) {
    ErrorOp(x, core::Sprintf("%s (no value) used as value or type", syntax::String(e)));
    x.mode = Mode::Invalid;
  }
  SingleValue(x);
}

void Checker::ExprInternal(Operand& x, const syntax::Expr* e, const Type* hint) {
  // The operand is reset first so nothing from an earlier check leaks in. Each branch that returns
  // without setting a mode leaves it in that reset state.
  x = Operand{};
  x.expr = e;
  switch (e->kind) {
    case Kind::BadExpr:
      return;
    case Kind::BasicLit: {
      auto* lit = static_cast<const syntax::BasicLit*>(e);
      // A literal the parser already marked bad is skipped without a second message.
      if (lit->bad) return;
      x.val = constant::Value::FromLiteral(lit->value, lit->lit);
      // FromLiteral gives Unknown for a malformed literal or one beyond the size bound of constant
      // values. Both are reported here as overflow.
      if (!x.val.known()) {
        ErrorAt(e, "constant overflow");
        return;
      }
      x.mode = Mode::Constant;
      // The untyped kind follows the literal kind. For example, 'a' becomes UntypedRune even
      // though its value is an integer, and 2i becomes UntypedComplex.
      switch (lit->lit) {
        case syntax::LitKind::Int:
          x.type = Typ(BasicKind::UntypedInt);
          break;
        case syntax::LitKind::Float:
          x.type = Typ(BasicKind::UntypedFloat);
          break;
        case syntax::LitKind::Imag:
          x.type = Typ(BasicKind::UntypedComplex);
          break;
        case syntax::LitKind::Rune:
          x.type = Typ(BasicKind::UntypedRune);
          break;
        case syntax::LitKind::String:
          x.type = Typ(BasicKind::UntypedString);
          break;
      }
      return;
    }
    case Kind::NameExpr:
      Ident(x, static_cast<const syntax::NameExpr*>(e), false);
      return;
    case Kind::ParenExpr:
      // The hint is passed through the parentheses so that a composite literal with an elided type
      // still gets its type when it is parenthesized.
      RawExpr(x, static_cast<const syntax::ParenExpr*>(e)->x, hint);
      // RawExpr bound x to the inner expression, so it is pointed back at the ParenExpr here.
      x.expr = e;
      return;
    case Kind::Operation: {
      auto* o = static_cast<const syntax::Operation*>(e);
      if (o->y == nullptr) {
        Unary(x, o);
      } else {
        Binary(x, o);
      }
      return;
    }
    case Kind::CallExpr:
      Call(x, static_cast<const syntax::CallExpr*>(e));
      return;
    case Kind::CompositeLit:
      CompositeLit(x, static_cast<const syntax::CompositeLit*>(e), hint);
      return;
    case Kind::FuncLit:
      FuncLit(x, static_cast<const syntax::FuncLit*>(e));
      return;
    case Kind::SelectorExpr:
      Selector(x, static_cast<const syntax::SelectorExpr*>(e), false);
      return;
    case Kind::IndexExpr:
      Index(x, static_cast<const syntax::IndexExpr*>(e));
      return;
    case Kind::SliceExpr:
      SliceExpr(x, static_cast<const syntax::SliceExpr*>(e));
      return;
    case Kind::AssertExpr:
      TypeAssert(x, static_cast<const syntax::AssertExpr*>(e));
      return;
    case Kind::KeyValueExpr:
      ErrorAt(e, "no key:value expected");
      return;
    case Kind::TypeSwitchGuard:
      ErrorAt(e, "use of .(type) outside type switch");
      return;
    case Kind::ListExpr:
      ErrorAt(e, "unexpected list of expressions");
      return;
    case Kind::ArrayType:
    case Kind::SliceType:
    case Kind::StructType:
    case Kind::FuncType:
    case Kind::InterfaceType:
    case Kind::MapType:
    case Kind::ChanType:
      // A type literal in an expression position gives an operand in TypeExpr mode. Callers that
      // want values, such as Expr, reject it afterwards.
      x.type = TypeExpr(e);
      x.mode = IsInvalid(x.type) ? Mode::Invalid : Mode::TypeExpr;
      return;
    case Kind::DotsType:
      ErrorAt(e, "invalid use of ...");
      return;
    default:
      ErrorAt(e, "not an expression");
      return;
  }
}

void Checker::Ident(Operand& x, const syntax::NameExpr* e, bool want_type) {
  (void)want_type;
  // The request for a generic type is read and cleared on entry. So only the identifier checked
  // directly after Index sets the flag sees it, and nested names never do.
  bool want_generic = want_generic_;
  want_generic_ = false;
  if (e->name == blank_) {
    ErrorAt(e, "cannot use _ as value or type");
    return;
  }
  Object* obj = LookupName(e->name);
  if (obj == nullptr) {
    ErrorAt(e, core::Sprintf("undefined: %s", e->name->text));
    return;
  }
  info_.uses[e] = obj;
  // Any object other than a package name whose pkg is set is taken to come from a dot import.
  // Every dot import of that package in the current file is marked used.
  if (obj->pkg != nullptr && obj->kind != ObjKind::PkgName) {
    // an object of a dot-imported package
    for (auto& [imp, f] : dot_imports_) {
      if (imp->pkg == obj->pkg && f == file_) imp->used = true;
    }
  }
  // The object's declaration is handled and the dependency recorded before the switch below reads
  // obj->type and obj->value.
  ObjDecl(obj);
  RecordDep(obj);
  switch (obj->kind) {
    case ObjKind::PkgName:
      ErrorAt(e, core::Sprintf("use of package %s without selector", e->name->text));
      MarkUsed(obj);
      return;
    case ObjKind::Const:
      MarkUsed(obj);
      // Only the universe's own iota takes the value of the enclosing constant declaration. A
      // constant the user declared with that name uses its own value. iota_ is set only while a
      // constant declaration is being checked.
      if (obj == universe_->scope().LookupLocal(e->name) && e->name->text == "iota") {
        if (iota_ == nullptr) {
          ErrorAt(e, "cannot use iota outside constant declaration");
          return;
        }
        x.val = *iota_;
      } else {
        // A constant whose type failed to check leaves the operand invalid without another
        // message, since the error was reported at its declaration.
        if (IsInvalid(obj->type)) return;
        x.val = obj->value;
      }
      x.mode = Mode::Constant;
      x.type = obj->type;
      return;
    case ObjKind::TypeName:
      MarkUsed(obj);
      if (IsInvalid(obj->type)) return;
      // A bare generic type name is rejected unless the caller was an IndexExpr about to
      // instantiate it, as in List[int].
      if (IsGeneric(obj->type) && !want_generic) {
        ErrorAt(e, core::Sprintf("cannot use generic type %s without instantiation",
                                 GenericString(static_cast<const Named*>(obj->type))));
        return;
      }
      x.mode = Mode::TypeExpr;
      x.type = obj->type;
      return;
    case ObjKind::Var:
      MarkUsed(obj);
      if (IsInvalid(obj->type)) return;
      // Walks the function contexts outward from the current one until it reaches the function
      // that declared the variable. Each function literal passed on the way gets the variable in
      // its capture list once. For example, with func F() { v := 0; func() { func() { _ = v } } },
      // both inner literals capture v.
      if (obj->local && func_ != nullptr && obj->fn != func_->node) {
        // a variable of an enclosing function: captured by each function
        // literal between here and there
        for (FuncCtx* f = func_; f != nullptr && f->node != obj->fn; f = f->outer) {
          if (auto* lit = syntax::As<syntax::FuncLit>(f->node)) {
            auto& caps = info_.captures[lit];
            if (std::find(caps.begin(), caps.end(), obj) == caps.end()) caps.push_back(obj);
          }
        }
      }
      x.mode = Mode::Variable;
      x.type = obj->type;
      return;
    case ObjKind::Func:
      MarkUsed(obj);
      if (IsInvalid(obj->type)) return;
      x.mode = Mode::Value;
      x.type = obj->type;
      return;
    case ObjKind::Builtin:
      // A built-in gets no type; it must be called, which Expr enforces. It is not marked used
      // here.
      x.mode = Mode::Builtin;
      x.builtin = obj;
      return;
    case ObjKind::Nil:
      x.mode = Mode::Value;
      x.type = Typ(BasicKind::UntypedNil);
      return;
    default:
      return;
  }
}

// ---- operators ----

void Checker::Unary(Operand& x, const syntax::Operation* e) {
  // The operand of * may be a type, so *T in an expression position yields a pointer type rather
  // than a dereference.
  if (e->op == Op::Mul) {
    ExprOrType(x, e->x);
    if (x.mode == Mode::Invalid) return;
    if (x.mode == Mode::TypeExpr) {
      x.type = types_.New<Pointer>(x.type);
      x.expr = e;
      return;
    }
    // nil gets its own message before the pointer test.
    if (IsNilType(x.type)) {
      ErrorOp(x, "invalid operation: cannot indirect nil");
      x.mode = Mode::Invalid;
      return;
    }
    const Pointer* p = AsPointer(x.type);
    if (p == nullptr) {
      ErrorOp(x, core::Sprintf("invalid operation: cannot indirect %s", x.String()));
      x.mode = Mode::Invalid;
      return;
    }
    // Dereferencing a pointer gives an addressable operand, so &*p and assignments through *p pass
    // the later checks.
    x.mode = Mode::Variable;
    x.type = p->elem;
    return;
  }
  if (e->op == Op::And) {
    // &T{} takes the address of a composite literal
    const syntax::Expr* inner = syntax::Unparen(e->x);
    // Parentheses are stripped first, so &(T{}) also qualifies. A composite literal is a Value,
    // not a Variable, so it must be handled before the addressability test below would reject it.
    if (auto* lit = syntax::As<syntax::CompositeLit>(inner)) {
      RawExpr(x, lit, nullptr);
      if (x.mode == Mode::Invalid) return;
      x.mode = Mode::Value;
      x.type = types_.New<Pointer>(x.type);
      return;
    }
    Expr(x, e->x);
    if (x.mode == Mode::Invalid) return;
    // Only addressable operands, those in Variable mode, may have their address taken. A map index
    // expression is in MapIndex mode and so is rejected here, as are plain values and constants.
    if (x.mode != Mode::Variable) {
      ErrorOp(x, core::Sprintf("invalid operation: cannot take address of %s", x.String()));
      x.mode = Mode::Invalid;
      return;
    }
    x.mode = Mode::Value;
    x.type = types_.New<Pointer>(x.type);
    return;
  }
  if (e->op == Op::Recv) {
    Expr(x, e->x);
    if (x.mode == Mode::Invalid) return;
    const Chan* c = AsChan(x.type);
    if (c == nullptr) {
      ErrorOp(x, core::Sprintf("invalid operation: cannot receive from non-channel %s", x.String()));
      x.mode = Mode::Invalid;
      return;
    }
    if (c->dir == ChanDir::Send) {
      ErrorOp(x, core::Sprintf("invalid operation: cannot receive from send-only channel %s", x.String()));
      x.mode = Mode::Invalid;
      return;
    }
    // A receive is in CommaOk mode so that v, ok := <-c can take two results. Receive-only and
    // bidirectional channels are accepted.
    x.mode = Mode::CommaOk;
    x.type = c->elem;
    has_call_or_recv_ = true;
    return;
  }
  if (e->op == Op::Tilde) {
    ErrorAt(e, "cannot use ~ outside of interface or type constraint");
    x = Operand{};
    return;
  }
  Expr(x, e->x);
  if (x.mode == Mode::Invalid) return;
  if (!UnaryDefined(e->op, x.type)) {
    ErrorOp(x, core::Sprintf("invalid operation: operator %s not defined on %s", syntax::OpString(e->op), x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  if (x.mode == Mode::Constant) {
    // A constant whose value is already unknown stays an unknown constant and gets no further
    // message.
    if (!x.val.known()) return;
    // prec is nonzero only for a typed unsigned operand, and equals the type's size in bits. For
    // example, ^uint8(1) gets prec 8, while ^int8(1) and ^1 get 0.
    unsigned prec = 0;
    if (BasicInfoOf(x.type) & kIsUnsigned) prec = AsBasic(x.type)->size * 8;
    x.val = constant::UnaryOp(e->op, x.val, prec);
    x.expr = e;
    // Checks the folded value against its typed type, or against the 512-bit limit if untyped.
    Overflow(x, OpPos(e));
    return;
  }
  x.mode = Mode::Value;
  x.expr = e;
}

bool Checker::MatchTypes(Operand& x, Operand& y) {
  // Converts only when at least one side is untyped and both sides are in the same class (numeric,
  // boolean, string), or when nil meets a type that has nil. A mismatch returns true with the
  // types unchanged, and BinaryStep's identity test then reports it.
  auto may_convert = [](const Operand& a, const Operand& b) {
    if (!IsUntyped(a.type) && !IsUntyped(b.type)) return false;
    if (AllNumeric(a.type) != AllNumeric(b.type)) return false;
    if (AllBoolean(a.type) != AllBoolean(b.type)) return false;
    if (AllString(a.type) != AllString(b.type)) return false;
    if (IsNilType(a.type)) return HasNil(b.type);
    if (IsNilType(b.type)) return HasNil(a.type);
    // Apart from nil, an untyped operand never matches a pointer. nil against a pointer was
    // already decided by the tests above this one.
    if (AsPointer(a.type) != nullptr || AsPointer(b.type) != nullptr) return false;
    return true;
  };
  if (may_convert(x, y)) {
    // x is converted first, towards y's type, and y is then converted towards x's possibly new
    // type. For 1 + 2.0 this gives x the type untyped float, and y already has that type. For 1 +
    // f with f a float64, x becomes float64 and y, being typed, is unchanged.
    ConvertUntyped(x, y.type);
    if (x.mode == Mode::Invalid) return false;
    ConvertUntyped(y, x.type);
    if (y.mode == Mode::Invalid) {
      x.mode = Mode::Invalid;
      return false;
    }
  }
  return true;
}

void Checker::ConvertUntyped(Operand& x, const Type* target) {
  // Typed operands, invalid operands and invalid targets are left as they are, so callers may pass
  // any operand.
  if (x.mode == Mode::Invalid || !IsUntyped(x.type) || IsInvalid(target)) return;
  if (IsUntyped(target)) {
    // Between two untyped types the wider one wins. For example, untyped int with untyped float
    // gives untyped float, and a constant value is widened to Float to match. A null result (such
    // as untyped string against untyped int) is an invalid conversion.
    if (const Type* m = MaxType(x.type, target)) {
      if (x.mode == Mode::Constant && m != x.type) {
        // the value takes the wider kind
        const Basic* b = static_cast<const Basic*>(m);
        if (b->info & kIsFloat) x.val = constant::ToFloat(x.val);
        if (b->info & kIsComplex) x.val = constant::ToComplex(x.val);
      }
      x.type = m;
      return;
    }
    InvalidConversion(kInvalid, x, target);
    return;
  }
  const Type* u = Underlying(target);
  if (IsNilType(x.type)) {
    if (!HasNil(target)) {
      InvalidConversion(kInvalid, x, u);
      return;
    }
    // nil converted to a non-basic type such as a slice or pointer keeps the untyped nil type.
    // Only a basic target takes the target type.
    if (u->kind != TypeKind::Basic) return;  // nil stays untyped
    x.type = target;
    return;
  }
  if (const Basic* b = AsBasic(target)) {
    if (x.mode == Mode::Constant) {
      // For a constant, Representable checks and rounds the value. For example, 300 to uint8 fails
      // as an overflow and 1.5 to int fails as truncated.
      Representable(x, b);
      if (x.mode == Mode::Invalid) return;
      x.type = target;
      UpdateType(x);
      return;
    }
    bool ok = false;
    // Untyped non-constant operands come from comparisons (untyped bool) or from shifts of untyped
    // constants by non-constant counts. The untyped kind decides which targets are allowed.
    switch (static_cast<const Basic*>(x.type)->basic) {
      case BasicKind::UntypedBool:
        ok = AllBoolean(target);
        break;
      case BasicKind::UntypedInt:
      case BasicKind::UntypedRune:
      case BasicKind::UntypedFloat:
      case BasicKind::UntypedComplex:
        ok = AllNumeric(target);
        break;
      case BasicKind::UntypedString:
        ok = AllString(target);
        break;
      default:
        break;
    }
    if (!ok) {
      InvalidConversion(kInvalid, x, u);
      return;
    }
    // A shift recorded by Shift takes the context's type for its shifted operand, so that type
    // must be an integer type. For example, var f float64 = 1 << s fails here.
    if (untyped_shifts_.contains(x.expr) && !AllInteger(target)) {
      ErrorOp(x, core::Sprintf("invalid operation: %s (shift of type %s)", syntax::String(x.expr), TypeString(target)));
      x.mode = Mode::Invalid;
      return;
    }
    x.type = target;
    UpdateType(x);
    return;
  }
  if (const Interface* it = AsInterface(target)) {
    // Untyped values can go only to an interface without methods. There they take their default
    // type, such as int for 1 or float64 for 1.5.
    if (!it->methods.empty()) {
      InvalidConversion(kInvalid, x, u);
      return;
    }
    x.type = Default(x.type);
    UpdateType(x);
    return;
  }
  InvalidConversion(kInvalid, x, u);
}

void Checker::InvalidConversion(int code, Operand& x, const Type* target) {
  // The code only chooses the wording of the message. The operand always becomes invalid.
  const char* fmt = code == kTruncated  ? "%s truncated to %s"
                    : code == kOverflow ? "%s overflows %s"
                                        : "cannot convert %s to %s";
  ErrorOp(x, core::Sprintf(fmt, x.String(), TypeString(target)));
  x.mode = Mode::Invalid;
}

void Checker::Representable(Operand& x, const Basic* t) {
  constant::Value v;
  // On success x.val becomes the value as the target type holds it. On failure with numeric source
  // and target types, a non-integer type going to an integer type is reported as truncation (1.5
  // to int) and anything else as overflow (300 to int8).
  if (!types::Representable(x.val, t, &v)) {
    int code = kInvalid;
    if (AllNumeric(x.type) && (t->info & kIsNumeric)) {
      code = (!AllInteger(x.type) && (t->info & kIsInteger)) ? kTruncated : kOverflow;
    }
    InvalidConversion(code, x, t);
    return;
  }
  x.val = v;
}

void Checker::Overflow(Operand& x, syntax::Pos op_pos) {
  // An Unknown result from a constant operation means the operation refused or failed. Only that
  // message is given.
  if (!x.val.known()) {
    Error(op_pos, "constant result is not representable");
    return;
  }
  // A typed result must be representable in its own type. For example, int8(100) * 2 fails here
  // with an overflow.
  if (!IsUntyped(x.type)) {
    if (const Basic* b = AsBasic(x.type)) Representable(x, b);
    return;
  }
  constexpr size_t kPrec = 512;
  // Untyped integer results are limited to 512 bits. An over-long result is reported once and then
  // made Unknown, so expressions built on it fold silently to Unknown without repeating the error.
  if (x.val.kind() == constant::Kind::Int && constant::BitLen(x.val) > kPrec) {
    Error(op_pos, core::Sprintf("constant %s overflow", OpName(x.expr)));
    x.val = constant::Value{};
  }
}

void Checker::Binary(Operand& x, const syntax::Operation* e) {
  // A left-deep chain (a + b + c ...) is checked in a loop: it may be long.
  std::vector<const syntax::Operation*> chain;
  const syntax::Expr* left = e;
  // a + b + c parses as (a + b) + c, so the walk follows the x side. chain becomes [(a+b)+c, a+b]
  // and left becomes a.
  for (auto* b = e; b != nullptr && b->y != nullptr; b = syntax::As<syntax::Operation>(b->x)) {
    chain.push_back(b);
    left = b->x;
  }
  Expr(x, left);
  // The steps run innermost first: a with b, then that result with c. Every right operand is
  // checked even after x turns invalid, so its errors are still reported.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Operand y;
    Expr(y, (*it)->y);
    BinaryStep(x, y, *it);
    // The outermost node is recorded by the caller's RawExpr, but the intermediate nodes never
    // pass through RawExpr. So they are recorded here, with the same Invalid-type rule that
    // RawExpr applies.
    if (it + 1 != chain.rend()) {
      if (x.mode == Mode::Invalid) x.type = Typ(BasicKind::Invalid);
      x.expr = *it;
      Record(x);
    }
  }
}

void Checker::BinaryStep(Operand& x, Operand& y, const syntax::Operation* e) {
  if (x.mode == Mode::Invalid) return;
  if (y.mode == Mode::Invalid) {
    x.mode = Mode::Invalid;
    x.expr = y.expr;
    return;
  }
  // Shifts are sent off before the types are matched, because a shift's operands need not have
  // matching types.
  if (IsShift(e->op)) {
    Shift(x, y, e);
    return;
  }
  if (!MatchTypes(x, y)) return;
  if (IsComparison(e->op)) {
    Comparison(x, y, e);
    return;
  }
  // After matching, the types must be identical. For example, int + int64 and a string plus an int
  // are rejected here.
  if (!Identical(x.type, y.type)) {
    if (!IsInvalid(x.type) && !IsInvalid(y.type)) {
      ErrorOp(x, core::Sprintf("invalid operation: %s (mismatched types %s and %s)", syntax::String(e),
                               TypeString(x.type), TypeString(y.type)));
    }
    x.mode = Mode::Invalid;
    return;
  }
  if (!BinaryDefined(e->op, x.type)) {
    ErrorOp(x, core::Sprintf("invalid operation: operator %s not defined on %s", syntax::OpString(e->op), x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  // A constant zero divisor is an error when x is a constant of any kind (1.0 / 0) or any integer
  // (n / 0). A non-constant float divided by a constant 0 is allowed.
  if ((e->op == Op::Div || e->op == Op::Rem) && (x.mode == Mode::Constant || AllInteger(x.type)) &&
      y.mode == Mode::Constant && y.val.known() && constant::Sign(y.val) == 0) {
    ErrorOp(y, "invalid operation: division by zero");
    x.mode = Mode::Invalid;
    return;
  }
  if (x.mode == Mode::Constant && y.mode == Mode::Constant) {
    // An unknown operand makes the result unknown without a new message, since it was already
    // reported.
    if (!x.val.known() || !y.val.known()) {
      x.val = constant::Value{};
      return;
    }
    // Integer division truncates: 7 / 2 gives 3. With 7.0 / 2, untyped float, the result is the
    // exact rational 7/2.
    bool int_div = e->op == Op::Div && AllInteger(x.type);
    x.val = constant::BinaryOp(x.val, e->op, y.val, int_div);
    x.expr = e;
    Overflow(x, OpPos(e));
    return;
  }
  x.mode = Mode::Value;
  x.expr = e;
}

void Checker::Shift(Operand& x, Operand& y, const syntax::Operation* e) {
  constant::Value xval;
  // The shifted operand as an Int. Unknown when it has a fraction, so the untyped 1.0 << 2 is
  // accepted as an integer while 1.5 << 2 is rejected below.
  if (x.mode == Mode::Constant) xval = constant::ToInt(x.val);
  if (!(AllInteger(x.type) || (IsUntyped(x.type) && xval.kind() == constant::Kind::Int))) {
    ErrorOp(x, core::Sprintf("invalid operation: shifted operand %s must be integer", x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  // the shift count
  if (y.mode == Mode::Constant) {
    // A constant count must not be negative, and if untyped it must fit in uint. So 1 << -1 and 1
    // << 1e30 both fail.
    constant::Value yval = constant::ToInt(y.val);
    if (yval.kind() == constant::Kind::Int && constant::Sign(yval) < 0) {
      ErrorOp(y, core::Sprintf("invalid operation: negative shift count %s", y.String()));
      x.mode = Mode::Invalid;
      return;
    }
    if (IsUntyped(y.type)) {
      Representable(y, Typ(BasicKind::Uint));
      if (y.mode == Mode::Invalid) {
        x.mode = Mode::Invalid;
        return;
      }
    }
  } else {
    // A non-constant untyped count is converted to uint before the integer test.
    if (IsUntyped(y.type)) {
      ConvertUntyped(y, Typ(BasicKind::Uint));
      if (y.mode == Mode::Invalid) {
        x.mode = Mode::Invalid;
        return;
      }
    }
    if (!AllInteger(y.type)) {
      ErrorOp(y, core::Sprintf("invalid operation: shift count %s must be integer", y.String()));
      x.mode = Mode::Invalid;
      return;
    }
  }
  if (x.mode == Mode::Constant) {
    if (y.mode == Mode::Constant) {
      if (!x.val.known() || !y.val.known()) {
        x.val = constant::Value{};
        if (!AllInteger(x.type)) x.type = Typ(BasicKind::UntypedInt);
        return;
      }
      // This evaluates to 1074. A constant count above it, or one not fitting uint64, is rejected.
      // So 1 << 1074 folds, while 1 << 1075 is an error.
      constexpr uint64_t kShiftBound = 1023 - 1 + 52;
      auto [s, ok] = y.val.Uint64Val();
      if (!ok || s > kShiftBound) {
        ErrorOp(y, core::Sprintf("invalid operation: invalid shift count %s", y.String()));
        x.mode = Mode::Invalid;
        return;
      }
      // An untyped float constant with an integral value is shifted as an untyped int. For
      // example, 2.0 << 3 gives untyped int 16. Typed integer operands keep their type.
      if (!AllInteger(x.type)) x.type = Typ(BasicKind::UntypedInt);
      x.val = constant::Shift(xval, e->op, s);
      x.expr = e;
      Overflow(x, OpPos(e));
      return;
    }
    if (IsUntyped(x.type)) {
      // a non-constant shift of an untyped constant: the operand takes
      // the type the context gives the whole expression
      untyped_shifts_.insert(e);
      // The result stays untyped, keeping x's type, but is no longer constant. ConvertUntyped
      // later checks the type it takes.
      x.mode = Mode::Value;
      x.expr = e;
      return;
    }
  }
  // A non-constant shift keeps the type of the shifted operand, whatever the count's type.
  x.mode = Mode::Value;
  x.expr = e;
}

void Checker::Comparison(Operand& x, Operand& y, const syntax::Operation* e) {
  std::string_view op = syntax::OpString(e->op);
  const Operand* err_op = &x;
  std::string cause;
  // Each operand must be assignable to the other's type in at least one direction. Otherwise the
  // cause names both types.
  bool ok = AssignableTo(x, y.type, nullptr) || AssignableTo(y, x.type, nullptr);
  if (!ok) {
    err_op = &y;
    cause = core::Sprintf("mismatched types %s and %s", TypeString(x.type), TypeString(y.type));
  } else if (e->op == Op::Eql || e->op == Op::Neq) {
    // For == and !=, nil can only be compared with a type that has nil. Other operands must both
    // be comparable, and Comparable fills in the cause when they are not.
    if (IsNilType(x.type) || IsNilType(y.type)) {
      const Type* t = IsNilType(x.type) ? y.type : x.type;
      if (!HasNil(t)) {
        err_op = &y;
        ok = false;
      }
    } else if (!Comparable(x.type, &cause)) {
      err_op = &x;
      ok = false;
    } else if (!Comparable(y.type, &cause)) {
      err_op = &y;
      ok = false;
    }
  } else {
    // Ordered comparisons need the kIsOrdered flag on both types. For example, < on two slices
    // fails here with "operator < not defined on slice".
    if ((BasicInfoOf(x.type) & kIsOrdered) == 0) {
      err_op = &x;
      ok = false;
    } else if ((BasicInfoOf(y.type) & kIsOrdered) == 0) {
      err_op = &y;
      ok = false;
    }
  }
  if (!ok) {
    if (cause.empty()) cause = core::Sprintf("operator %s not defined on %s", op, KindString(err_op->type));
    // Inside a switch case, the error describes the case against the switch tag instead of a
    // comparison.
    if (switch_case_) {
      ErrorOp(x, core::Sprintf("invalid case %s in switch on %s (%s)", syntax::String(x.expr), syntax::String(y.expr),
                               cause));
      x.mode = Mode::Invalid;
      return;
    }
    ErrorOp(*err_op, core::Sprintf("invalid operation: %s %s %s (%s)", syntax::String(x.expr), op,
                                   syntax::String(y.expr), cause));
    x.mode = Mode::Invalid;
    return;
  }
  // Two constants fold to an untyped bool constant, which is Unknown if either value is unknown.
  // Otherwise the result is a non-constant value, and any untyped non-nil operand is recorded with
  // its default type.
  if (x.mode == Mode::Constant && y.mode == Mode::Constant) {
    if (x.val.known() && y.val.known()) {
      x.val = constant::Value::Bool(constant::Compare(x.val, e->op, y.val));
    } else {
      x.val = constant::Value{};
    }
  } else {
    x.mode = Mode::Value;
    // the operands take their default types
    if (IsUntyped(x.type) && !IsNilType(x.type)) {
      Operand t = x;
      t.type = Default(x.type);
      UpdateType(t);
    }
    if (IsUntyped(y.type) && !IsNilType(y.type)) {
      Operand t = y;
      t.type = Default(y.type);
      UpdateType(t);
    }
  }
  // The result type is untyped bool, for constant and non-constant comparisons alike.
  x.type = Typ(BasicKind::UntypedBool);
  x.expr = e;
}

// ---- literals ----

void Checker::FuncLit(Operand& x, const syntax::FuncLit* e) {
  // The body is checked right away, inside the current context. Variables it uses from enclosing
  // functions are therefore captured while the body is checked. A literal without a body only gets
  // its signature.
  const Signature* sig = FuncType(e->type);
  if (e->body != nullptr) {
    FuncBody(e, sig, e->type, e->body, nullptr);
  }
  x.mode = Mode::Value;
  x.type = sig;
}

void Checker::CompositeLit(Operand& x, const syntax::CompositeLit* e, const Type* hint) {
  const Type* typ = nullptr;
  const Type* base = nullptr;
  bool open_array = false;
  const Type* open_elem = nullptr;
  // The literal's type comes from one of three places: its own type expression, the [...]T form
  // whose length is counted from the elements, or the hint an enclosing literal gives for an
  // elided element type.
  if (e->type != nullptr) {
    auto* at = syntax::As<syntax::ArrayType>(e->type);
    if (at != nullptr && at->len == nullptr) {
      open_array = true;
      open_elem = TypeExpr(at->elem);
    } else {
      typ = TypeExpr(e->type);
      base = typ;
    }
  } else if (hint != nullptr) {
    typ = hint;
    base = typ;
    // With a pointer hint, the elements are checked against the pointed-to type while the result
    // keeps the pointer type. So an element of []*T written {…} is a *T.
    if (const Pointer* p = AsPointer(typ)) base = p->elem;  // &T{} may be written {}
  } else {
    ErrorAt(e, "missing type in composite literal");
    return;
  }
  Operand v;
  // Gives each element its index: a key sets it, and an unkeyed element follows the previous one.
  // Returns the largest index plus one. For example, [...]int{5: 1, 2} uses indices 5 and 6 and
  // returns 7. A length of -1 means there is no bound, as for slices and [...]T.
  auto indexed = [&](const Type* elem, int64_t length) -> int64_t {
    std::unordered_map<int64_t, bool> visited;
    int64_t index = 0, max = 0;
    for (const syntax::Expr* el : e->elems) {
      bool valid_index = false;
      const syntax::Expr* eval = el;
      if (auto* kv = syntax::As<syntax::KeyValueExpr>(el)) {
        Operand k;
        // A constant key is checked against the length. A non-constant key leaves the operand
        // valid but returns -1, which is reported here as not constant.
        int64_t i = IndexValue(kv->key, length, false, &k);
        if (k.mode != Mode::Invalid) {
          if (i >= 0) {
            index = i;
            valid_index = true;
          } else {
            ErrorAt(el, core::Sprintf("index %s must be integer constant", syntax::String(kv->key)));
          }
        }
        eval = kv->value;
      } else if (length >= 0 && index >= length) {
        ErrorAt(el, core::Sprintf("index %d is out of bounds (>= %d)", index, length));
      } else {
        valid_index = true;
      }
      if (valid_index) {
        // Duplicates are tracked only for indices that passed. For example, [...]int{1, 0: 2}
        // reports index 0 twice.
        if (visited[index]) ErrorAt(el, core::Sprintf("duplicate index %d in array or slice literal", index));
        visited[index] = true;
      }
      // The index advances even after an error, so the next elements keep their positions.
      index++;
      if (index > max) max = index;
      RawExpr(v, eval, elem);
      // The element is checked with the element type as its hint. A non-value operand is checked
      // again through Expr to get Expr's message, and Assignment then checks and converts the
      // value against the element type.
      if (v.mode == Mode::NoValue || v.mode == Mode::TypeExpr || v.mode == Mode::Builtin) {
        Expr(v, eval);
      } else {
        SingleValue(v);
      }
      Assignment(v, elem, "array or slice literal");
    }
    return max;
  };
  if (open_array) {
    int64_t n = indexed(open_elem, -1);
    typ = types_.New<Array>(open_elem, n);
    // The [...]T type expression is recorded with the array type derived from the elements. For
    // example, [...]int{1, 2, 3} records [3]int.
    info_.types[e->type] = TypeAndValue{Mode::TypeExpr, typ, {}};
    x.mode = Mode::Value;
    x.type = typ;
    return;
  }
  const Type* u = Underlying(base);
  auto elem_expr = [&](const syntax::Expr* ex, const Type* hint_t) {
    RawExpr(v, ex, hint_t);
    if (v.mode == Mode::NoValue || v.mode == Mode::TypeExpr || v.mode == Mode::Builtin) {
      Expr(v, ex);
    } else {
      SingleValue(v);
    }
  };
  // A null underlying type goes to the default branch, which rejects the literal.
  switch (u == nullptr ? TypeKind::Basic : u->kind) {
    case TypeKind::Struct: {
      auto* st = static_cast<const Struct*>(u);
      if (e->elems.empty()) break;
      const auto& fields = st->fields;
      // The first element decides between keyed and positional form. Any element in the other form
      // is reported as a mixture.
      if (syntax::As<syntax::KeyValueExpr>(e->elems[0]) != nullptr) {
        std::vector<bool> visited(fields.size());
        for (const syntax::Expr* el : e->elems) {
          auto* kv = syntax::As<syntax::KeyValueExpr>(el);
          if (kv == nullptr) {
            ErrorAt(el, "mixture of field:value and value elements in struct literal");
            continue;
          }
          auto* key = syntax::As<syntax::NameExpr>(kv->key);
          size_t i = 0;
          // The field is looked up by name in declaration order. i equals fields.size() when the
          // name is missing.
          if (key != nullptr) {
            while (i < fields.size() && fields[i].name != key->name) i++;
          }
          // The value is checked even when the key is bad, with no hint in that case, so errors
          // inside it are still reported.
          elem_expr(kv->value, key != nullptr && i < fields.size() ? fields[i].type : nullptr);
          if (key == nullptr) {
            ErrorAt(kv, core::Sprintf("invalid field name %s in struct literal", syntax::String(kv->key)));
            continue;
          }
          if (i == fields.size()) {
            ErrorAt(kv->key, core::Sprintf("unknown field '%s' in struct literal of type %s", key->name->text,
                                           TypeString(base)));
            continue;
          }
          Assignment(v, fields[i].type, "struct literal");
          // The value is checked before the duplicate test, so a duplicated field's value is still
          // checked.
          if (visited[i]) {
            Error(kv->pos, core::Sprintf("duplicate field name %s in struct literal", key->name->text));  // at the :
            continue;
          }
          visited[i] = true;
        }
      } else {
        // Positional values match fields by position. A keyed element in this form still uses up
        // its position. After the first surplus value the loop stops, and a short list is reported
        // at the closing brace.
        for (size_t i = 0; i < e->elems.size(); i++) {
          const syntax::Expr* el = e->elems[i];
          if (auto* kv = syntax::As<syntax::KeyValueExpr>(el)) {
            ErrorAt(kv, "mixture of field:value and value elements in struct literal");
            continue;
          }
          elem_expr(el, i < fields.size() ? fields[i].type : nullptr);
          if (i >= fields.size()) {
            ErrorOp(v, core::Sprintf("too many values in %s{…}", TypeString(base)));
            break;
          }
          Assignment(v, fields[i].type, "struct literal");
        }
        // For example, struct{ a, b int }{1} is reported as too few values.
        if (e->elems.size() < fields.size()) {
          Error(e->rbrace, core::Sprintf("too few values in %s{…}", TypeString(base)));
        }
      }
      break;
    }
    case TypeKind::Array: {
      auto* a = static_cast<const Array*>(u);
      indexed(a->elem, a->len);
      break;
    }
    case TypeKind::Slice:
      indexed(static_cast<const Slice*>(u)->elem, -1);
      break;
    case TypeKind::Map: {
      auto* m = static_cast<const Map*>(u);
      std::vector<std::pair<std::string, const Type*>> seen;
      for (const syntax::Expr* el : e->elems) {
        auto* kv = syntax::As<syntax::KeyValueExpr>(el);
        if (kv == nullptr) {
          ErrorAt(el, "missing key in map literal");
          continue;
        }
        elem_expr(kv->key, m->key);
        Assignment(v, m->key, "map literal");
        // Only known constant keys are checked for duplicates. Numeric keys are compared by their
        // Float form, so 1 and 1.0 are the same key. The "n:" prefix keeps numeric keys apart from
        // other kinds.
        if (v.mode == Mode::Constant && v.val.known()) {
          std::string key = v.val.ExactString();
          if (v.val.kind() == constant::Kind::Float || v.val.kind() == constant::Kind::Int) {
            key = "n:" + constant::ToFloat(v.val).ExactString();
          }
          // With an interface key type, equal values count as duplicates only when their types are
          // identical. So int(1) and float64(1) in a map[any]T are different keys.
          bool iface = IsInterface(m->key);
          bool dup = false;
          for (auto& [k, t] : seen) {
            if (k == key && (!iface || Identical(t, v.type))) dup = true;
          }
          if (dup) {
            ErrorOp(v, core::Sprintf("duplicate key %s in map literal", v.val.String()));
            // A duplicate key skips the check of its value.
            continue;
          }
          seen.emplace_back(key, v.type);
        }
        elem_expr(kv->value, m->elem);
        Assignment(v, m->elem, "map literal");
      }
      break;
    }
    default:
      // For a type that cannot have a literal, the elements are still checked to report their
      // errors. The operand stays invalid, and no message is given if the type is already invalid.
      for (const syntax::Expr* el : e->elems) {
        if (auto* kv = syntax::As<syntax::KeyValueExpr>(el)) el = kv->value;
        RawExpr(v, el, nullptr);
      }
      if (!IsInvalid(u)) ErrorAt(e, core::Sprintf("invalid composite literal type %s", TypeString(typ)));
      return;
  }
  x.mode = Mode::Value;
  x.type = typ;
}

// ---- index, slice, assertion ----

int64_t Checker::IndexValue(const syntax::Expr* e, int64_t max, bool allow_negative, Operand* out) {
  Operand& x = *out;
  Expr(x, e);
  // An untyped index is converted to int first. So 1.0 passes as 1 and 1.5 fails as truncated.
  ConvertUntyped(x, Typ(BasicKind::Int));
  if (x.mode == Mode::Invalid) return -1;
  if (!AllInteger(x.type)) {
    ErrorOp(x, core::Sprintf("invalid argument: index %s must be integer", x.String()));
    x.mode = Mode::Invalid;
    return -1;
  }
  if (x.mode != Mode::Constant) return -1;
  if (!x.val.known()) return -1;
  if (!allow_negative && constant::Sign(x.val) < 0) {
    ErrorOp(x, core::Sprintf("invalid argument: index %s must not be negative", x.String()));
    x.mode = Mode::Invalid;
    return -1;
  }
  auto [v, ok] = x.val.Int64Val();
  if (!ok) {
    ErrorOp(x, core::Sprintf("invalid argument: index %s overflows int", x.String()));
    x.mode = Mode::Invalid;
    return -1;
  }
  if (max >= 0 && v >= max) {
    ErrorOp(x, core::Sprintf("invalid argument: index %s out of bounds [0:%d]", x.val.String(), max));
    x.mode = Mode::Invalid;
    return -1;
  }
  return v;
}

void Checker::Index(Operand& x, const syntax::IndexExpr* e) {
  // The flag lets Ident accept a bare generic type name as the indexed operand. It is cleared
  // right after, so the index expressions themselves do not get it.
  want_generic_ = true;
  ExprOrType(x, e->x);
  want_generic_ = false;
  if (x.mode == Mode::Invalid) return;
  // A generic type with its index list is instantiated. For example, List[int] becomes a type
  // operand.
  if (x.mode == Mode::TypeExpr && IsGeneric(x.type)) {
    x.type = Instantiate(static_cast<const Named*>(x.type), e);
    if (IsInvalid(x.type)) x.mode = Mode::Invalid;
    x.expr = e;
    return;
  }
  if (x.mode == Mode::TypeExpr) {
    ErrorOp(x, core::Sprintf("%s is not a generic type", TypeString(x.type)));
    x.mode = Mode::Invalid;
    return;
  }
  bool valid = false;
  int64_t length = -1;
  const Type* u = Underlying(x.type);
  switch (u == nullptr ? TypeKind::Tuple : u->kind) {
    case TypeKind::Basic:
      // Indexing a string gives a byte value that is not addressable. For a constant string the
      // length bounds the index, so "abc"[3] is rejected.
      if (AllString(u)) {
        valid = true;
        if (x.mode == Mode::Constant && x.val.known()) length = static_cast<int64_t>(x.val.StringVal().size());
        x.mode = Mode::Value;
        x.type = ByteType();
      }
      break;
    case TypeKind::Array: {
      valid = true;
      length = static_cast<const Array*>(u)->len;
      // An array element is addressable only when the array is.
      if (x.mode != Mode::Variable) x.mode = Mode::Value;
      x.type = static_cast<const Array*>(u)->elem;
      break;
    }
    case TypeKind::Pointer:
      // A pointer to an array is indexed through the pointer, and its elements are always
      // addressable.
      if (const Array* a = AsArray(static_cast<const Pointer*>(u)->elem)) {
        valid = true;
        length = a->len;
        x.mode = Mode::Variable;
        x.type = a->elem;
      }
      break;
    case TypeKind::Slice:
      valid = true;
      x.mode = Mode::Variable;
      x.type = static_cast<const Slice*>(u)->elem;
      break;
    case TypeKind::Map: {
      auto* m = static_cast<const Map*>(u);
      Operand k;
      // A map key is checked against the key type, with that type as its hint. A type in the key
      // position is rejected by hand because RawExpr accepts types. The integer index checks below
      // are skipped.
      RawExpr(k, e->index, m->key);
      SingleValue(k);
      if (k.mode == Mode::TypeExpr) {
        ErrorOp(k, core::Sprintf("%s (type) is not an expression", syntax::String(e->index)));
        k.mode = Mode::Invalid;
      }
      Assignment(k, m->key, "map index");
      x.mode = Mode::MapIndex;
      x.type = m->elem;
      return;
    }
    default:
      break;
  }
  if (!valid) {
    // The index is still checked so its own errors are reported.
    Error(e->pos, core::Sprintf("invalid operation: cannot index %s", x.String()));  // at the [
    Operand k;
    Expr(k, e->index);
    x.mode = Mode::Invalid;
    return;
  }
  // A list such as a[i, j] is only valid for instantiating generic types, which were handled
  // above.
  if (syntax::As<syntax::ListExpr>(e->index) != nullptr) {
    ErrorAt(e->index, core::Sprintf("invalid operation: more than one index"));
    x.mode = Mode::Invalid;
    return;
  }
  Operand k;
  // The result's mode and type are already set. IndexValue here only reports a bad index, and its
  // result is not used.
  IndexValue(e->index, length, false, &k);
}

void Checker::SliceExpr(Operand& x, const syntax::SliceExpr* e) {
  Expr(x, e->x);
  if (x.mode == Mode::Invalid) return;
  bool valid = false;
  int64_t length = -1;
  const Type* u = Underlying(x.type);
  switch (u == nullptr ? TypeKind::Tuple : u->kind) {
    case TypeKind::Basic:
      if (AllString(u)) {
        if (e->full) {
          ErrorAt(e, "invalid operation: 3-index slice of string");
          x.mode = Mode::Invalid;
          return;
        }
        valid = true;
        if (x.mode == Mode::Constant && x.val.known()) length = static_cast<int64_t>(x.val.StringVal().size());
        // An untyped string constant becomes string when sliced. The result is never constant,
        // since the mode becomes Value below.
        if (IsUntyped(x.type)) x.type = Typ(BasicKind::String);
      }
      break;
    case TypeKind::Array: {
      valid = true;
      auto* a = static_cast<const Array*>(u);
      length = a->len;
      // Slicing an array needs an addressable array. A pointer to an array needs no such check.
      if (x.mode != Mode::Variable) {
        ErrorOp(x, core::Sprintf("invalid operation: %s (slice of unaddressable value)", x.String()));
        x.mode = Mode::Invalid;
        return;
      }
      x.type = types_.New<Slice>(a->elem);
      break;
    }
    case TypeKind::Pointer:
      if (const Array* a = AsArray(static_cast<const Pointer*>(u)->elem)) {
        valid = true;
        length = a->len;
        x.type = types_.New<Slice>(a->elem);
      }
      break;
    case TypeKind::Slice:
      valid = true;
      break;
    default:
      break;
  }
  if (!valid) {
    ErrorOp(x, core::Sprintf("cannot slice %s", x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  x.mode = Mode::Value;
  // A 3-index slice needs both its high and max indices. For example, a[1::3] is rejected.
  if (e->full && (e->index[1] == nullptr || e->index[2] == nullptr)) {
    ErrorAt(e, "2nd and 3rd index required in 3-index slice");
    x.mode = Mode::Invalid;
    return;
  }
  int64_t ind[3];
  for (int i = 0; i < 3; i++) {
    int64_t v = -1;
    if (e->index[i] != nullptr) {
      // The bound is length + 1 because slice indices may equal the length. On a [5]int, a[0:5]
      // passes and a[0:6] fails.
      int64_t max = length >= 0 ? length + 1 : -1;
      Operand k;
      int64_t got = IndexValue(e->index[i], max, false, &k);
      if (got >= 0) v = got;
    } else if (i == 0) {
      v = 0;
    } else if (length >= 0) {
      v = length;
    }
    ind[i] = v;
  }
  // Known indices must not decrease. Only an explicitly written later index is reported, and the
  // scan stops after the first error. For example, s[3:1] reports "1 < 3". A start of 0 needs no
  // test.
  for (int i = 0; i < 2; i++) {
    if (ind[i] > 0) {
      for (int j = i + 1; j < 3; j++) {
        if (ind[j] >= 0 && ind[j] < ind[i] && e->index[j] != nullptr) {
          ErrorAt(e->index[j], core::Sprintf("invalid slice indices: %d < %d", ind[j], ind[i]));
          return;
        }
      }
    }
  }
}

void Checker::TypeAssert(Operand& x, const syntax::AssertExpr* e) {
  Expr(x, e->x);
  if (x.mode == Mode::Invalid) return;
  // Only interface values can be asserted. The x.(type) form is allowed only as a type switch
  // guard, which is handled outside this method.
  const Interface* xi = AsInterface(x.type);
  if (xi == nullptr) {
    ErrorOp(x, core::Sprintf("invalid operation: %s is not an interface", x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  if (e->type == nullptr) {
    ErrorAt(e, "use of .(type) outside type switch");
    x.mode = Mode::Invalid;
    return;
  }
  const Type* t = TypeExpr(e->type);
  if (IsInvalid(t)) {
    x.mode = Mode::Invalid;
    return;
  }
  // A concrete asserted type must implement the operand's interface, or the assertion is reported
  // as impossible with the reason. An interface target is always allowed.
  if (!IsInterface(t)) {
    const Method* wrong = nullptr;
    bool ptr = false;
    if (const Method* m = MissingMethod(t, xi, false, &wrong, &ptr)) {
      ErrorAt(e, core::Sprintf("impossible type assertion: %s\n\t%s does not implement %s %s", syntax::String(e),
                               TypeString(t), TypeString(x.type), MissingReason(t, x.type, m, wrong, ptr)));
      x.mode = Mode::Invalid;
      return;
    }
  }
  // The result is in CommaOk mode so that v, ok := x.(T) can take two results.
  x.mode = Mode::CommaOk;
  x.type = t;
}

}  // namespace gointerp::types
