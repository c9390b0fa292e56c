#include "gointerp/types/checker.h"

#include <algorithm>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/syntax/literal.h"

namespace gointerp::types {

namespace {

using syntax::Kind;
using syntax::Op;

// Codes of failed constant conversions (the wording depends on them).
enum Code : int { kOK = 0, kTruncated, kOverflow, kInvalid };

const char* ModeString(Mode m) {
  switch (m) {
    case Mode::Invalid: return "invalid operand";
    case Mode::NoValue: return "no value";
    case Mode::Builtin: return "built-in";
    case Mode::TypeExpr: return "type";
    case Mode::Constant: return "constant";
    case Mode::Variable: return "variable";
    case Mode::Value: return "value";
  }
  return "";
}

bool IsInvalid(const Type* t) { return t == nullptr || t == Typ(BasicKind::Invalid); }
bool AllNumeric(const Type* t) { return (Info(t) & kIsNumeric) != 0; }
bool AllInteger(const Type* t) { return (Info(t) & kIsInteger) != 0; }
bool AllString(const Type* t) { return (Info(t) & kIsString) != 0; }
bool AllBoolean(const Type* t) { return (Info(t) & kIsBoolean) != 0; }
bool IsConstType(const Type* t) { return (Info(t) & kIsConstType) != 0; }
bool IsShift(Op op) { return op == Op::Shl || op == Op::Shr; }
bool IsComparison(Op op) {
  return op == Op::Eql || op == Op::Neq || op == Op::Lss || op == Op::Leq || op == Op::Gtr || op == Op::Geq;
}

// The larger of two untyped numeric kinds; null when there is none.
const Type* MaxType(const Type* x, const Type* y) {
  if (x == y) return x;
  if (IsUntyped(x) && IsUntyped(y) && AllNumeric(x) && AllNumeric(y)) {
    return static_cast<const Basic*>(x)->basic > static_cast<const Basic*>(y)->basic ? x : y;
  }
  return nullptr;
}

syntax::Pos OpPos(const syntax::Expr* e) {
  if (e == nullptr) return {};
  if (e->kind == Kind::Operation) return e->pos;
  return syntax::StartPos(e);
}

// The name of an operation for "constant %s overflow".
std::string OpName(const syntax::Expr* e) {
  auto* o = syntax::As<syntax::Operation>(e);
  if (o == nullptr) return "";
  if (o->y == nullptr) return o->op == Op::Xor ? "bitwise complement" : "";
  switch (o->op) {
    case Op::Add: return "addition";
    case Op::Sub: return "subtraction";
    case Op::Xor: return "bitwise XOR";
    case Op::Mul: return "multiplication";
    case Op::Shl: return "shift";
    default: return "";
  }
}

bool UnaryDefined(Op op, const Type* t) {
  switch (op) {
    case Op::Add:
    case Op::Sub: return AllNumeric(t);
    case Op::Xor: return AllInteger(t);
    case Op::Not: return AllBoolean(t);
    default: return false;
  }
}

bool BinaryDefined(Op op, const Type* t) {
  switch (op) {
    case Op::Add: return AllNumeric(t) || AllString(t);
    case Op::Sub:
    case Op::Mul:
    case Op::Div: return AllNumeric(t);
    case Op::Rem:
    case Op::And:
    case Op::Or:
    case Op::Xor:
    case Op::AndNot: return AllInteger(t);
    case Op::AndAnd:
    case Op::OrOr: return AllBoolean(t);
    default: return false;
  }
}

}  // namespace

std::string Operand::String() const {
  std::string e = expr != nullptr ? syntax::String(expr) : "";
  if (type == Typ(BasicKind::UntypedNil)) return "nil";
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

Checker::Checker(syntax::Interner& names, TypeTable& types, syntax::Diagnostics& diags)
    : names_(names), types_(types), diags_(diags), universe_(names), pkg_(&universe_.scope()) {
  main_ = names_.Intern("main");
  init_ = names_.Intern("init");
  blank_ = names_.Intern("_");
}

void Checker::Error(syntax::Pos pos, std::string msg) {
  if (errpos_.Known()) pos = errpos_;
  std::string file = file_ != nullptr ? std::string(file_->filename) : "";
  diags_.push_back(syntax::Diagnostic{std::move(file), pos, std::move(msg)});
}

Object* Checker::NewObject(ObjKind kind, syntax::NameExpr* id) {
  auto obj = std::make_unique<Object>();
  obj->kind = kind;
  obj->name = id->name;
  obj->pos = id->pos;
  obj->decl = id;
  objects_.push_back(std::move(obj));
  return objects_.back().get();
}

void Checker::Declare(Scope& scope, syntax::NameExpr* id, Object* obj) {
  if (id->name == blank_) return;
  if (Object* alt = scope.Insert(obj)) {
    auto it = decls_.find(alt);
    std::string_view alt_file = it != decls_.end() ? it->second.file->filename : file_->filename;
    Error(id->pos, core::Sprintf("%s redeclared in this block\n\t%s:%d:%d: other declaration of %s", id->name->text,
                                 alt_file, alt->pos.line, alt->pos.col, id->name->text));
  }
}

void Checker::CheckPackage(std::span<syntax::File* const> files) {
  std::vector<Object*> order;
  for (syntax::File* f : files) {
    file_ = f;
    std::string name(f->pkg_name->name->text);
    if (pkg_name_.empty()) {
      pkg_name_ = name;
    } else if (name != pkg_name_) {
      Error(f->pkg_name->pos, core::Sprintf("package %s; expected %s", name, pkg_name_));
      continue;
    }
    size_t before = objects_.size();
    Collect(f);
    for (size_t i = before; i < objects_.size(); i++) order.push_back(objects_[i].get());
  }
  for (Object* obj : order) ObjDecl(obj);
  file_ = nullptr;
}

void Checker::Collect(syntax::File* file) {
  int first = -1;  // index of the first ConstDecl of the current group
  const syntax::ConstDecl* last = nullptr;  // the declaration whose values repeat
  auto declare_pkg_obj = [&](syntax::NameExpr* id, Object* obj, DeclInfo d) {
    if (id->name == init_) {
      Error(id->pos, "cannot declare init - must be func");
      return;
    }
    if (id->name == main_ && pkg_name_ == "main") {
      Error(id->pos, "cannot declare main - must be func");
      return;
    }
    Declare(pkg_, id, obj);
    decls_[obj] = d;
  };
  for (size_t index = 0; index < file->decls.size(); index++) {
    syntax::Decl* decl = file->decls[index];
    switch (decl->kind) {
      case Kind::ConstDecl: {
        auto* s = static_cast<syntax::ConstDecl*>(decl);
        auto* prev = index > 0 ? syntax::As<syntax::ConstDecl>(file->decls[index - 1]) : nullptr;
        if (first < 0 || s->group == nullptr || prev == nullptr || prev->group != s->group) {
          first = static_cast<int>(index);
          last = nullptr;
        }
        int64_t iota = static_cast<int64_t>(index) - first;
        bool inherited = true;
        static const syntax::ConstDecl kEmpty{};
        if (s->type != nullptr || s->values != nullptr) {
          last = s;
          inherited = false;
        } else if (last == nullptr) {
          last = &kEmpty;
          inherited = false;
        }
        std::vector<const syntax::Expr*> values;
        if (auto* l = syntax::As<syntax::ListExpr>(last->values)) {
          values.assign(l->elems.begin(), l->elems.end());
        } else if (last->values != nullptr) {
          values.push_back(last->values);
        }
        for (size_t i = 0; i < s->names.size(); i++) {
          Object* obj = NewObject(ObjKind::Const, s->names[i]);
          DeclInfo d;
          d.file = file;
          d.type = last->type;
          d.init = i < values.size() ? values[i] : nullptr;
          d.inherited = inherited;
          d.iota = iota;
          declare_pkg_obj(s->names[i], obj, d);
        }
        // constants must always have values
        if (s->names.size() < values.size()) {
          const syntax::Expr* n = values[s->names.size()];
          if (inherited) {
            Error(s->pos, core::Sprintf("extra init expr at %s:%d:%d", file->filename, n->pos.line, n->pos.col));
          } else {
            ErrorAt(n, "extra init expr");
          }
        } else if (s->names.size() > values.size()) {
          syntax::NameExpr* n = s->names[values.size()];
          Error(n->pos, core::Sprintf("missing init expr for %s", n->name->text));
        }
        break;
      }
      case Kind::VarDecl: {
        first = -1;
        auto* s = static_cast<syntax::VarDecl*>(decl);
        for (syntax::NameExpr* id : s->names) {
          DeclInfo d;
          d.file = file;
          declare_pkg_obj(id, NewObject(ObjKind::Var, id), d);
        }
        break;
      }
      case Kind::TypeDecl: {
        first = -1;
        auto* s = static_cast<syntax::TypeDecl*>(decl);
        if (!s->tparams.empty()) Error(s->name->pos, "generic type/function declarations are not supported");
        DeclInfo d;
        d.file = file;
        d.tdecl = s;
        declare_pkg_obj(s->name, NewObject(ObjKind::TypeName, s->name), d);
        break;
      }
      case Kind::FuncDecl: {
        first = -1;
        auto* s = static_cast<syntax::FuncDecl*>(decl);
        if (!s->tparams.empty()) Error(s->name->pos, "generic type/function declarations are not supported");
        if (s->recv != nullptr || s->name->name == init_) break;  // methods and init: later
        if (s->name->name == main_ && pkg_name_ == "main" &&
            (!s->type->params.empty() || !s->type->results.empty())) {
          Error(s->name->pos, "func main must have no arguments and no return values");
        }
        DeclInfo d;
        d.file = file;
        Object* obj = NewObject(ObjKind::Func, s->name);
        obj->decl = s;
        Declare(pkg_, s->name, obj);
        decls_[obj] = d;
        break;
      }
      default:
        first = -1;
        break;
    }
  }
}

void Checker::ObjDecl(Object* obj) {
  auto it = decls_.find(obj);
  if (it == decls_.end()) return;  // predeclared, or not a package-level object
  Color& c = colors_[obj];
  if (c == Color::Black) return;
  if (c == Color::Grey) {
    // A cycle: constants and types report it where they meet it.
    return;
  }
  c = Color::Grey;
  const DeclInfo d = it->second;
  const syntax::File* saved_file = file_;
  const constant::Value* saved_iota = iota_;
  constant::Value saved_iota_val = iota_val_;
  syntax::Pos saved_errpos = errpos_;
  file_ = d.file;
  iota_ = nullptr;
  errpos_ = {};
  switch (obj->kind) {
    case ObjKind::Const:
      ConstDecl(obj, d);
      break;
    case ObjKind::TypeName:
      TypeDecl(obj, d);
      break;
    case ObjKind::Func: {
      auto* fd = static_cast<const syntax::FuncDecl*>(obj->decl);
      obj->type = fd->tparams.empty() ? static_cast<const Type*>(FuncType(fd->type)) : Typ(BasicKind::Invalid);
      break;
    }
    default:
      break;  // variables: later
  }
  file_ = saved_file;
  iota_ = saved_iota;
  iota_val_ = saved_iota_val;
  errpos_ = saved_errpos;
  colors_[obj] = Color::Black;
}

void Checker::ConstDecl(Object* obj, const DeclInfo& d) {
  iota_val_ = constant::Value::Int64(d.iota);
  iota_ = &iota_val_;
  obj->value = constant::Value{};
  if (d.type != nullptr) {
    const Type* t = TypeExpr(d.type);
    if (!IsConstType(t)) {
      if (!IsInvalid(Underlying(t))) ErrorAt(d.type, core::Sprintf("invalid constant type %s", TypeString(t)));
      obj->type = Typ(BasicKind::Invalid);
      return;
    }
    obj->type = t;
  }
  Operand x;
  if (d.init != nullptr) {
    if (d.inherited) errpos_ = obj->pos;
    Expr(x, d.init);
  }
  // initConst
  if (x.mode == Mode::Invalid || IsInvalid(x.type) || obj->type == Typ(BasicKind::Invalid)) {
    if (obj->type == nullptr) obj->type = Typ(BasicKind::Invalid);
    return;
  }
  if (x.mode != Mode::Constant) {
    ErrorAt(x.expr, core::Sprintf("%s is not constant", x.String()));
    if (obj->type == nullptr) obj->type = Typ(BasicKind::Invalid);
    return;
  }
  if (obj->type == nullptr) obj->type = x.type;
  Assignment(x, obj->type, "constant declaration");
  if (x.mode == Mode::Invalid) return;
  obj->value = x.val;
}

void Checker::TypeDecl(Object* obj, const DeclInfo& d) {
  const syntax::TypeDecl* td = d.tdecl;
  if (!td->tparams.empty()) {  // reported when collected
    obj->type = Typ(BasicKind::Invalid);
    return;
  }
  if (td->alias) {
    obj->type = Typ(BasicKind::Invalid);  // set while resolving, against cycles
    obj->type = TypeExpr(td->type);
    return;
  }
  Named* named = types_.New<Named>(td->name->name);
  obj->type = named;
  const Type* rhs = TypeExpr(td->type);
  const Type* under = Underlying(rhs);
  if (under == nullptr) {
    Error(td->name->pos, core::Sprintf("invalid recursive type %s", td->name->name->text));
    under = Typ(BasicKind::Invalid);
  }
  named->underlying = under;
}

// ---- expressions ----

void Checker::Expr(Operand& x, const syntax::Expr* e) {
  x = Operand{};
  x.expr = e;
  switch (e->kind) {
    case Kind::BasicLit: {
      auto* lit = static_cast<const syntax::BasicLit*>(e);
      if (lit->bad) return;
      x.val = constant::Value::FromLiteral(lit->value, lit->lit);
      if (!x.val.known()) {
        ErrorAt(e, "constant overflow");
        return;
      }
      x.mode = Mode::Constant;
      switch (lit->lit) {
        case syntax::LitKind::Int: x.type = Typ(BasicKind::UntypedInt); break;
        case syntax::LitKind::Float: x.type = Typ(BasicKind::UntypedFloat); break;
        case syntax::LitKind::Imag: x.type = Typ(BasicKind::UntypedComplex); break;
        case syntax::LitKind::Rune: x.type = Typ(BasicKind::UntypedRune); break;
        case syntax::LitKind::String: x.type = Typ(BasicKind::UntypedString); break;
      }
      return;
    }
    case Kind::NameExpr:
      Ident(x, static_cast<const syntax::NameExpr*>(e));
      return;
    case Kind::ParenExpr:
      Expr(x, static_cast<const syntax::ParenExpr*>(e)->x);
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
    case Kind::ArrayType:
    case Kind::SliceType:
    case Kind::StructType:
    case Kind::FuncType:
    case Kind::InterfaceType:
    case Kind::MapType:
    case Kind::ChanType:
      x.type = TypeExpr(e);
      x.mode = IsInvalid(x.type) ? Mode::Invalid : Mode::TypeExpr;
      return;
    default:
      return;  // not checked yet: an invalid operand without an error
  }
}

void Checker::Ident(Operand& x, const syntax::NameExpr* e) {
  if (e->name == blank_) {
    ErrorAt(e, "cannot use _ as value");
    return;
  }
  Object* obj = pkg_.Lookup(e->name);
  if (obj == nullptr) {
    ErrorAt(e, core::Sprintf("undefined: %s", e->name->text));
    return;
  }
  obj->used = true;
  ObjDecl(obj);
  switch (obj->kind) {
    case ObjKind::Const:
      if (obj == universe_.scope().LookupLocal(e->name) && e->name->text == "iota") {
        if (iota_ == nullptr) {
          ErrorAt(e, "cannot use iota outside constant declaration");
          return;
        }
        x.val = *iota_;
      } else {
        if (IsInvalid(obj->type)) return;
        x.val = obj->value;
      }
      x.mode = Mode::Constant;
      x.type = obj->type;
      return;
    case ObjKind::TypeName:
      if (IsInvalid(obj->type)) return;
      x.mode = Mode::TypeExpr;
      x.type = obj->type;
      return;
    case ObjKind::Var:
      if (obj->type == nullptr) return;  // variables: later
      x.mode = Mode::Variable;
      x.type = obj->type;
      return;
    case ObjKind::Func:
      if (IsInvalid(obj->type)) return;
      x.mode = Mode::Value;
      x.type = obj->type;
      return;
    case ObjKind::Builtin:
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

void Checker::Unary(Operand& x, const syntax::Operation* e) {
  if (e->op == Op::Mul) {
    Expr(x, e->x);
    if (x.mode == Mode::TypeExpr) {
      x.type = types_.New<Pointer>(x.type);
      x.expr = e;
      return;
    }
    x = Operand{};  // indirection: later
    return;
  }
  if (e->op == Op::And || e->op == Op::Recv) {
    x = Operand{};  // later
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
    ErrorAt(x.expr, core::Sprintf("invalid operation: operator %s not defined on %s", syntax::OpString(e->op),
                                  x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  if (x.mode == Mode::Constant) {
    if (!x.val.known()) return;
    unsigned prec = 0;
    if (Info(x.type) & kIsUnsigned) prec = AsBasic(x.type)->size * 8;
    x.val = constant::UnaryOp(e->op, x.val, prec);
    x.expr = e;
    Overflow(x, OpPos(e));
    return;
  }
  x.mode = Mode::Value;
  x.expr = e;
}

bool Checker::MatchTypes(Operand& x, Operand& y) {
  auto may_convert = [](const Operand& a, const Operand& b) {
    if (!IsUntyped(a.type) && !IsUntyped(b.type)) return false;
    if (AllNumeric(a.type) != AllNumeric(b.type)) return false;
    if (AllBoolean(a.type) != AllBoolean(b.type)) return false;
    if (AllString(a.type) != AllString(b.type)) return false;
    return true;
  };
  if (may_convert(x, y)) {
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
  if (x.mode == Mode::Invalid || !IsUntyped(x.type) || IsInvalid(target)) return;
  if (IsUntyped(target)) {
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
  const Basic* b = AsBasic(target);
  if (b == nullptr) {
    InvalidConversion(kInvalid, x, Underlying(target));  // non-basic targets: later
    return;
  }
  if (x.mode == Mode::Constant) {
    Representable(x, b);
    if (x.mode == Mode::Invalid) return;
    x.type = target;
    return;
  }
  x.type = target;
}

void Checker::InvalidConversion(int code, Operand& x, const Type* target) {
  const char* fmt = code == kTruncated ? "%s truncated to %s" : code == kOverflow ? "%s overflows %s"
                                                                                  : "cannot convert %s to type %s";
  ErrorAt(x.expr, core::Sprintf(fmt, x.String(), TypeString(target)));
  x.mode = Mode::Invalid;
}

void Checker::Representable(Operand& x, const Basic* t) {
  constant::Value v;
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
  if (!x.val.known()) {
    Error(op_pos, "constant result is not representable");
    return;
  }
  if (!IsUntyped(x.type)) {
    if (const Basic* b = AsBasic(x.type)) Representable(x, b);
    return;
  }
  constexpr size_t kPrec = 512;
  if (x.val.kind() == constant::Kind::Int && constant::BitLen(x.val) > kPrec) {
    Error(op_pos, core::Sprintf("constant %s overflow", OpName(x.expr)));
    x.val = constant::Value{};
  }
}

void Checker::Binary(Operand& x, const syntax::Operation* e) {
  // A left-deep chain (a + b + c ...) is checked in a loop: it may be long.
  std::vector<const syntax::Operation*> chain;
  const syntax::Expr* left = e;
  for (auto* b = e; b != nullptr && b->y != nullptr; b = syntax::As<syntax::Operation>(b->x)) {
    chain.push_back(b);
    left = b->x;
  }
  Expr(x, left);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Operand y;
    Expr(y, (*it)->y);
    BinaryStep(x, y, *it);
  }
}

void Checker::BinaryStep(Operand& x, Operand& y, const syntax::Operation* e) {
  if (x.mode == Mode::Invalid) return;
  if (y.mode == Mode::Invalid) {
    x.mode = Mode::Invalid;
    x.expr = y.expr;
    return;
  }
  if (IsShift(e->op)) {
    Shift(x, y, e);
    return;
  }
  if (!MatchTypes(x, y)) return;
  if (IsComparison(e->op)) {
    Comparison(x, y, e);
    return;
  }
  if (!Identical(x.type, y.type)) {
    if (!IsInvalid(x.type) && !IsInvalid(y.type)) {
      ErrorAt(x.expr, core::Sprintf("invalid operation: %s (mismatched types %s and %s)", syntax::String(e),
                                    TypeString(x.type), TypeString(y.type)));
    }
    x.mode = Mode::Invalid;
    return;
  }
  if (!BinaryDefined(e->op, x.type)) {
    ErrorAt(x.expr, core::Sprintf("invalid operation: operator %s not defined on %s", syntax::OpString(e->op),
                                  x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  if ((e->op == Op::Div || e->op == Op::Rem) && (x.mode == Mode::Constant || AllInteger(x.type)) &&
      y.mode == Mode::Constant && constant::Sign(y.val) == 0) {
    ErrorAt(y.expr, "invalid operation: division by zero");
    x.mode = Mode::Invalid;
    return;
  }
  if (x.mode == Mode::Constant && y.mode == Mode::Constant) {
    if (!x.val.known() || !y.val.known()) {
      x.val = constant::Value{};
      return;
    }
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
  if (x.mode == Mode::Constant) xval = constant::ToInt(x.val);
  if (!(AllInteger(x.type) || (IsUntyped(x.type) && xval.kind() == constant::Kind::Int))) {
    ErrorAt(x.expr, core::Sprintf("invalid operation: shifted operand %s must be integer", x.String()));
    x.mode = Mode::Invalid;
    return;
  }
  if (y.mode != Mode::Constant || x.mode != Mode::Constant) {
    x = Operand{};  // non-constant shifts: later
    return;
  }
  constant::Value yval = constant::ToInt(y.val);
  if (yval.kind() == constant::Kind::Int && constant::Sign(yval) < 0) {
    ErrorAt(y.expr, core::Sprintf("invalid operation: negative shift count %s", y.String()));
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
  if (!x.val.known() || !y.val.known()) {
    x.val = constant::Value{};
    if (!AllInteger(x.type)) x.type = Typ(BasicKind::UntypedInt);
    return;
  }
  constexpr uint64_t kShiftBound = 1023 - 1 + 52;
  auto [s, ok] = y.val.Uint64Val();
  if (!ok || s > kShiftBound) {
    ErrorAt(y.expr, core::Sprintf("invalid operation: invalid shift count %s", y.String()));
    x.mode = Mode::Invalid;
    return;
  }
  if (!AllInteger(x.type)) x.type = Typ(BasicKind::UntypedInt);
  x.val = constant::Shift(xval, e->op, s);
  x.expr = e;
  Overflow(x, OpPos(e));
}

void Checker::Comparison(Operand& x, Operand& y, const syntax::Operation* e) {
  bool ordered = e->op != Op::Eql && e->op != Op::Neq;
  std::string_view op = syntax::OpString(e->op);
  if (!Identical(x.type, y.type)) {
    // Reported at the second operand: only it shows the mismatch.
    ErrorAt(y.expr, core::Sprintf("invalid operation: %s %s %s (mismatched types %s and %s)", syntax::String(x.expr),
                                  op, syntax::String(y.expr), TypeString(x.type), TypeString(y.type)));
    x.mode = Mode::Invalid;
    return;
  }
  if (ordered && (Info(x.type) & kIsOrdered) == 0) {
    ErrorAt(x.expr, core::Sprintf("invalid operation: %s %s %s (operator %s not defined on %s)",
                                  syntax::String(x.expr), op, syntax::String(y.expr), op, TypeString(x.type)));
    x.mode = Mode::Invalid;
    return;
  }
  if (x.mode == Mode::Constant && y.mode == Mode::Constant) {
    x.val = constant::Value::Bool(constant::Compare(x.val, e->op, y.val));
  } else {
    x.mode = Mode::Value;
  }
  x.type = Typ(BasicKind::UntypedBool);
  x.expr = e;
}

void Checker::Call(Operand& x, const syntax::CallExpr* e) {
  Expr(x, e->fun);
  if (x.mode == Mode::TypeExpr) {
    const Type* t = x.type;
    if (e->args.size() != 1 || e->has_dots) {
      x = Operand{};  // reported with conversions later
      return;
    }
    Expr(x, e->args[0]);
    if (x.mode == Mode::Invalid) return;
    Conversion(x, t, e);
    return;
  }
  if (x.mode == Mode::Builtin && x.builtin->builtin == BuiltinId::Len && e->args.size() == 1 && !e->has_dots) {
    Expr(x, e->args[0]);
    if (x.mode == Mode::Constant && AllString(x.type)) {
      x.val = constant::Value::Int64(static_cast<int64_t>(x.val.StringVal().size()));
      x.type = Typ(BasicKind::Int);
      x.expr = e;
      return;
    }
  }
  x = Operand{};  // calls: later
}

void Checker::Conversion(Operand& x, const Type* t, const syntax::CallExpr* e) {
  if (x.mode == Mode::Constant && IsConstType(t)) {
    const Basic* b = AsBasic(t);
    constant::Value v;
    bool ok = false;
    if (types::Representable(x.val, b, &v)) {
      ok = true;
    } else if (AllInteger(x.type) && (b->info & kIsString)) {
      char32_t cp = 0xFFFD;
      if (auto [i, exact] = x.val.Uint64Val(); exact && i <= 0x10FFFF) cp = static_cast<char32_t>(i);
      std::string s;
      core::AppendRune(s, cp);
      v = constant::Value::String(std::move(s));
      ok = true;
    }
    if (!ok) {
      ErrorAt(x.expr, core::Sprintf("cannot convert %s to type %s", x.String(), TypeString(t)));
      x.mode = Mode::Invalid;
      return;
    }
    x.val = v;
    x.type = t;
    x.expr = e;
    return;
  }
  x = Operand{};  // other conversions: later
}

void Checker::Assignment(Operand& x, const Type* t, const char* context) {
  if (x.mode == Mode::Invalid) return;
  if (IsUntyped(x.type)) {
    const Type* target = t;
    if (target == nullptr || Underlying(target)->kind == TypeKind::Interface) target = Default(x.type);
    const Basic* b = AsBasic(target);
    int code = kOK;
    constant::Value v;
    if (IsUntyped(target)) {
      if (MaxType(x.type, target) == nullptr) code = kInvalid;
    } else if (b != nullptr && x.mode == Mode::Constant) {
      if (!types::Representable(x.val, b, &v)) {
        code = kInvalid;
        if (AllNumeric(x.type) && (b->info & kIsNumeric)) {
          code = (!AllInteger(x.type) && (b->info & kIsInteger)) ? kTruncated : kOverflow;
        }
      }
    } else if (b == nullptr) {
      code = kInvalid;
    }
    if (code != kOK) {
      std::string msg = core::Sprintf("cannot use %s as %s value in %s", x.String(), TypeString(target), context);
      if (code == kTruncated) msg += " (truncated)";
      if (code == kOverflow) msg += " (overflows)";
      ErrorAt(x.expr, msg);
      x.mode = Mode::Invalid;
      return;
    }
    if (x.mode == Mode::Constant && v.known()) x.val = v;
    x.type = target;
  }
  if (t != nullptr && !Identical(x.type, t)) {
    ErrorAt(x.expr, core::Sprintf("cannot use %s as %s value in %s", x.String(), TypeString(t), context));
    x.mode = Mode::Invalid;
  }
}

// ---- types ----

const Type* Checker::TypeExpr(const syntax::Expr* e) {
  const Type* invalid = Typ(BasicKind::Invalid);
  switch (e->kind) {
    case Kind::NameExpr: {
      auto* n = static_cast<const syntax::NameExpr*>(e);
      Object* obj = pkg_.Lookup(n->name);
      if (obj == nullptr) {
        ErrorAt(e, core::Sprintf("undefined: %s", n->name->text));
        return invalid;
      }
      obj->used = true;
      ObjDecl(obj);
      if (obj->kind != ObjKind::TypeName) {
        ErrorAt(e, core::Sprintf("%s is not a type", n->name->text));
        return invalid;
      }
      return obj->type != nullptr ? obj->type : invalid;
    }
    case Kind::ParenExpr:
      return TypeExpr(static_cast<const syntax::ParenExpr*>(e)->x);
    case Kind::Operation: {
      auto* o = static_cast<const syntax::Operation*>(e);
      if (o->op == Op::Mul && o->y == nullptr) return types_.New<Pointer>(TypeExpr(o->x));
      return invalid;
    }
    case Kind::SliceType:
      return types_.New<Slice>(TypeExpr(static_cast<const syntax::SliceType*>(e)->elem));
    case Kind::ArrayType: {
      auto* a = static_cast<const syntax::ArrayType*>(e);
      if (a->len == nullptr) return invalid;  // [...]T outside a literal: later
      Operand n;
      Expr(n, a->len);
      const Type* elem = TypeExpr(a->elem);
      if (n.mode != Mode::Constant) return invalid;
      auto [len, ok] = constant::ToInt(n.val).Int64Val();
      if (!ok || len < 0) return invalid;
      return types_.New<Array>(elem, len);
    }
    case Kind::MapType: {
      auto* m = static_cast<const syntax::MapType*>(e);
      return types_.New<Map>(TypeExpr(m->key), TypeExpr(m->value));
    }
    case Kind::ChanType: {
      auto* c = static_cast<const syntax::ChanType*>(e);
      ChanDir dir = c->dir == syntax::ChanDir::Send ? ChanDir::Send
                    : c->dir == syntax::ChanDir::Recv ? ChanDir::Recv
                                                      : ChanDir::Both;
      return types_.New<Chan>(dir, TypeExpr(c->elem));
    }
    case Kind::FuncType:
      return FuncType(static_cast<const syntax::FuncType*>(e));
    case Kind::StructType: {
      auto* s = static_cast<const syntax::StructType*>(e);
      std::vector<Var> fields;
      for (size_t i = 0; i < s->fields.size(); i++) {
        const syntax::Field* f = s->fields[i];
        Var v;
        v.type = TypeExpr(f->type);
        v.embedded = f->name == nullptr;
        if (f->name != nullptr) {
          v.name = f->name->name;
        } else {
          // an embedded field is named by its type's name
          const syntax::Expr* t = f->type;
          if (auto* p = syntax::As<syntax::Operation>(t)) t = p->x;
          if (auto* sel = syntax::As<syntax::SelectorExpr>(t)) t = sel->sel;
          if (auto* n = syntax::As<syntax::NameExpr>(t)) v.name = n->name;
        }
        if (i < s->tags.size() && s->tags[i] != nullptr) {
          if (!syntax::UnquoteString(s->tags[i]->value, &v.tag)) v.tag.clear();
        }
        fields.push_back(std::move(v));
      }
      return types_.New<Struct>(std::move(fields));
    }
    case Kind::InterfaceType: {
      auto* it = static_cast<const syntax::InterfaceType*>(e);
      std::vector<Method> methods;
      for (const syntax::Field* f : it->methods) {
        if (f->name == nullptr) return invalid;  // embedded elements: later
        methods.push_back(Method{f->name->name, FuncType(static_cast<const syntax::FuncType*>(f->type))});
      }
      std::sort(methods.begin(), methods.end(),
                [](const Method& a, const Method& b) { return a.name->text < b.name->text; });
      return types_.New<Interface>(std::move(methods));
    }
    default:
      return invalid;  // qualified names and the rest: later
  }
}

const Tuple* Checker::Params(syntax::List<syntax::Field> fields, bool* variadic) {
  std::vector<Var> vars;
  for (size_t i = 0; i < fields.size(); i++) {
    const syntax::Field* f = fields[i];
    Var v;
    v.name = f->name != nullptr ? f->name->name : nullptr;
    if (auto* dots = syntax::As<syntax::DotsType>(f->type)) {
      v.type = types_.New<Slice>(TypeExpr(dots->elem));
      if (variadic != nullptr && i + 1 == fields.size()) *variadic = true;
    } else {
      // parameters declared together share one type node: resolve it once
      if (i > 0 && fields[i - 1]->type == f->type) {
        v.type = vars.back().type;
      } else {
        v.type = TypeExpr(f->type);
      }
    }
    vars.push_back(v);
  }
  return types_.New<Tuple>(std::move(vars));
}

const Signature* Checker::FuncType(const syntax::FuncType* f) {
  bool variadic = false;
  const Tuple* params = Params(f->params, &variadic);
  const Tuple* results = Params(f->results, nullptr);
  return types_.New<Signature>(params, results, variadic);
}

}  // namespace gointerp::types
