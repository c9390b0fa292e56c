// Function bodies and statements: scopes, local declarations, assignments,
// control flow, unused variables and missing returns.
#include <algorithm>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT
using syntax::Kind;
using syntax::Op;
using syntax::Token;

namespace {

// Flattens a comma list into its elements so callers handle `a, b` and `a` alike. For `x, y = 1,
// 2` the lhs ListExpr gives {x, y}, and for `x = 1` it gives {x}. A null expression, such as an
// absent value list or a bare return, gives an empty vector. Only the top level is flattened.
std::vector<const syntax::Expr*> Unpack(const syntax::Expr* e) {
  std::vector<const syntax::Expr*> out;
  if (e == nullptr) return out;
  if (auto* l = syntax::As<syntax::ListExpr>(e)) {
    out.assign(l->elems.begin(), l->elems.end());
  } else {
    out.push_back(e);
  }
  return out;
}

// The builtins whose calls may stand as statements.
bool IsStatementBuiltin(BuiltinId id) {
  // Each builtin not listed falls to default and is refused as a statement. Stmt reports it as not
  // used, and go or defer report that they discard its result.
  switch (id) {
    case BuiltinId::Copy:
    case BuiltinId::Panic:
    case BuiltinId::Print:
    case BuiltinId::Println:
    case BuiltinId::Recover:
    case BuiltinId::Close:
    case BuiltinId::Delete:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The new scope's parent is the current one. scopes_ owns every scope ever opened and CloseScope
// frees nothing, so Scope pointers kept by objects or later lookups stay valid as long as the
// Checker does. Every call must be paired with CloseScope.
void Checker::OpenScope() {
  scopes_.push_back(std::make_unique<Scope>(scope_));
  scope_ = scopes_.back().get();
}

// Only moves scope_ back to its parent; the closed scope and its objects stay alive in scopes_.
// Calls must match OpenScope exactly, or the scope restored by FuncBody and the statement checkers
// would be the wrong one.
void Checker::CloseScope() { scope_ = const_cast<Scope*>(scope_->parent()); }

// A new variable starts unused, and func_vars_ records it so FuncBody can report it if it stays
// unused. fn is the enclosing function's node, or null outside any function. FuncBody reports only
// variables whose fn is its own node.
Object* Checker::NewVar(syntax::NameExpr* id, const Type* t) {
  Object* obj = NewObject(ObjKind::Var, id);
  obj->type = t;
  obj->local = true;
  obj->fn = func_ != nullptr ? func_->node : nullptr;
  func_vars_.push_back(obj);
  return obj;
}

// The blank name is never inserted, so `_` may be declared any number of times in one block.
// Insert returns the object already bound to the name, if any, and the new object then stays out
// of the scope. The message combines the current file's name with the earlier object's line and
// column.
void Checker::DeclareLocal(syntax::NameExpr* id, Object* obj, syntax::Pos) {
  if (id->name == blank_) return;
  if (Object* alt = scope_->Insert(obj)) {
    std::string_view alt_file = file_->filename;
    Error(id->pos, core::Sprintf("%s redeclared in this block\n\t%s:%d:%d: other declaration of %s", id->name->text,
                                 alt_file, alt->pos.line, alt->pos.col, id->name->text));
  }
}

// Checks one function or method body. The enclosing function context, scope and iota are saved on
// entry and restored at the end, so a function literal inside a body can be checked by a nested
// call without disturbing its parent. Parameters and results are declared in one new scope before
// the statements run. After the walk, a signature with results requires the body to end in a
// terminating statement, and variables this function declared but never used are reported.
void Checker::FuncBody(const syntax::Node* fn, const Signature* sig, const syntax::FuncType* ftype,
                       const syntax::BlockStmt* body, const syntax::Field* recv) {
  FuncCtx ctx;
  ctx.node = fn;
  ctx.sig = sig;
  ctx.outer = func_;
  Scope* saved_scope = scope_;
  FuncCtx* saved_func = func_;
  // iota_ is cleared so that an iota written inside the body doesn't resolve to the iota of a
  // constant declaration being checked around it.
  const constant::Value* saved_iota = iota_;
  iota_ = nullptr;
  func_ = &ctx;
  // Marks where this function's variables begin in func_vars_. Every entry appended after this
  // point belongs to this function, because nested bodies trim their own entries before returning.
  size_t vars_start = func_vars_.size();
  OpenScope();
  // Parameters and results are marked used at once, because an unused parameter is never an error.
  auto declare_param = [&](syntax::NameExpr* id, const Type* t) {
    Object* obj = NewVar(id, t);
    obj->used = true;
    DeclareLocal(id, obj);
    return obj;
  };
  if (recv != nullptr && recv->name != nullptr && sig->recv != nullptr) declare_param(recv->name, sig->recv);
  // ftype->params[i] and sig->params->vars[i] are read at the same index, so the signature must
  // hold exactly one var per syntax field. Unnamed parameters get no object and can't be
  // referenced in the body.
  for (size_t i = 0; i < ftype->params.size(); i++) {
    if (syntax::NameExpr* id = ftype->params[i]->name) declare_param(id, sig->params->vars[i].type);
  }
  // Named results become scope variables that ReturnStmt checks for shadowing. Each unnamed result
  // still gets an anonymous Var owned by objects_, so ctx.results always holds one object per
  // result, and a return with values can be matched against their types.
  for (size_t i = 0; i < ftype->results.size(); i++) {
    syntax::NameExpr* id = ftype->results[i]->name;
    if (id != nullptr) {
      ctx.results.push_back(declare_param(id, sig->results->vars[i].type));
      ctx.has_named_results = true;
    } else {
      auto o = std::make_unique<Object>();
      o->kind = ObjKind::Var;
      o->type = sig->results->vars[i].type;
      o->local = true;
      o->used = true;
      objects_.push_back(std::move(o));
      ctx.results.push_back(objects_.back().get());
    }
  }
  // The missing-return check runs after the walk because IsTerminating recognises panic through
  // info_.calls, which the walk fills. Example: a body ending in `panic("x")` terminates, while
  // one ending in `for x { ... }` does not.
  Stmts(body->stmts);
  if (!sig->results->vars.empty() && !IsTerminatingList(body->stmts, nullptr)) {
    Error(body->rbrace, "missing return");
  }
  CloseScope();
  // unused variables, by position
  std::vector<Object*> unused;
  // Unused variables are only collected once the whole body has been walked, because a use may
  // come after the declaration, in a later statement or in a nested closure. Blank names are never
  // reported.
  for (size_t i = vars_start; i < func_vars_.size(); i++) {
    Object* v = func_vars_[i];
    if (!v->used && v->name != blank_ && v->fn == fn) unused.push_back(v);
  }
  // Sorting by position reports the errors in source order, whatever order the variables were
  // created in.
  std::sort(unused.begin(), unused.end(), [](Object* a, Object* b) { return a->pos < b->pos; });
  for (Object* v : unused) Error(v->pos, core::Sprintf("%s declared but not used", v->name->text));
  // Dropping this function's entries leaves func_vars_ as the caller had it, so an enclosing
  // FuncBody never reports these variables a second time.
  func_vars_.resize(vars_start);
  func_ = saved_func;
  scope_ = saved_scope;
  iota_ = saved_iota;
}

void Checker::Stmts(syntax::List<syntax::Stmt> list) {
  for (const syntax::Stmt* s : list) Stmt(s);
}

void Checker::BlockStmt(const syntax::BlockStmt* b) {
  OpenScope();
  Stmts(b->stmts);
  CloseScope();
}

void Checker::SimpleStmt(const syntax::Stmt* s) {
  if (s != nullptr) Stmt(s);
}

// Dispatches on the statement kind. Empty statements and branch statements need no type check
// here, and a labelled statement is checked through its inner statement. Every kind not listed is
// reported as an invalid statement.
void Checker::Stmt(const syntax::Stmt* s) {
  switch (s->kind) {
    case Kind::EmptyStmt:
    case Kind::BranchStmt:
      return;
    case Kind::LabeledStmt:
      Stmt(static_cast<const syntax::LabeledStmt*>(s)->stmt);
      return;
    case Kind::BlockStmt:
      BlockStmt(static_cast<const syntax::BlockStmt*>(s));
      return;
    case Kind::ExprStmt: {
      const syntax::Expr* e = static_cast<const syntax::ExprStmt*>(s)->x;
      Operand x;
      // RawExpr runs with no type hint, and the resulting mode picks the message. Example: `len`
      // alone gives "must be called", a type gives "is not an expression", and `x + 1` gives "is
      // not used".
      RawExpr(x, e, nullptr);
      const char* msg = nullptr;
      switch (x.mode) {
        case Mode::Invalid:
          return;
        case Mode::Builtin:
          msg = "must be called";
          break;
        case Mode::TypeExpr:
          msg = "is not an expression";
          break;
        default: {
          const syntax::Expr* u = syntax::Unparen(const_cast<syntax::Expr*>(e));
          // A call is allowed unless it calls a value-producing builtin or is a conversion.
          // `len(s)` finds a builtin in info_.calls that isn't a statement builtin, so it falls
          // through to "is not used". `int(x)` has a type as its callee in info_.types, so it gets
          // the same message. `f()` returns early. A unary receive `<-ch` is allowed; binary
          // operators are not.
          if (auto* call = syntax::As<syntax::CallExpr>(u)) {
            auto it = info_.calls.find(call);
            if (it != info_.calls.end() && it->second->kind == ObjKind::Builtin) {
              if (IsStatementBuiltin(it->second->builtin)) return;
            } else {
              auto ft = info_.types.find(call->fun);
              if (ft == info_.types.end() || ft->second.mode != Mode::TypeExpr) return;
            }
          } else if (auto* op = syntax::As<syntax::Operation>(u); op != nullptr && op->op == Op::Recv && !op->y) {
            return;
          }
          msg = "is not used";
          break;
        }
      }
      ErrorOp(x, core::Sprintf("%s %s", x.String(), msg));
      return;
    }
    case Kind::SendStmt: {
      auto* ss = static_cast<const syntax::SendStmt*>(s);
      Operand ch, val;
      // Both operands are evaluated before any check so each records its own errors. Only a
      // receive-only channel fails the direction test. The value must then be assignable to the
      // element type, so sending "a" on a chan int fails in Assignment.
      Expr(ch, ss->chan);
      Expr(val, ss->value);
      if (ch.mode == Mode::Invalid || val.mode == Mode::Invalid) return;
      const Chan* c = AsChan(ch.type);
      if (c == nullptr) {
        ErrorAt(ss, core::Sprintf("invalid operation: cannot send to non-channel %s", ch.String()));
        return;
      }
      if (c->dir == ChanDir::Recv) {
        ErrorAt(ss, core::Sprintf("invalid operation: cannot send to receive-only channel %s", ch.String()));
        return;
      }
      Assignment(val, c->elem, "send");
      return;
    }
    case Kind::DeclStmt:
      DeclStmt(static_cast<const syntax::DeclStmt*>(s));
      return;
    case Kind::AssignStmt:
      AssignStmt(static_cast<const syntax::AssignStmt*>(s));
      return;
    case Kind::CallStmt: {
      auto* cs = static_cast<const syntax::CallStmt*>(s);
      // go and defer accept any function call, even one whose results are dropped. They reject
      // conversions such as `defer int(x)` and value-producing builtins such as `go len(s)`. The
      // conversion test runs first and returns, so a conversion gets only that one error.
      const char* keyword = cs->tok == Token::Go ? "go" : "defer";
      Operand x;
      RawExpr(x, cs->call, nullptr);
      if (x.mode == Mode::Invalid) return;
      auto ft = info_.types.find(cs->call->fun);
      if (ft != info_.types.end() && ft->second.mode == Mode::TypeExpr) {
        ErrorOp(x, core::Sprintf("%s requires function call, not conversion %s", keyword, x.String()));
        return;
      }
      auto it = info_.calls.find(cs->call);
      if (it != info_.calls.end() && it->second->kind == ObjKind::Builtin && !IsStatementBuiltin(it->second->builtin)) {
        ErrorOp(x, core::Sprintf("%s discards result of %s", keyword, x.String()));
      }
      return;
    }
    case Kind::ReturnStmt:
      ReturnStmt(static_cast<const syntax::ReturnStmt*>(s));
      return;
    case Kind::IfStmt:
      IfStmt(static_cast<const syntax::IfStmt*>(s));
      return;
    case Kind::ForStmt:
      ForStmt(static_cast<const syntax::ForStmt*>(s));
      return;
    case Kind::SwitchStmt:
      SwitchStmt(static_cast<const syntax::SwitchStmt*>(s));
      return;
    case Kind::SelectStmt:
      SelectStmt(static_cast<const syntax::SelectStmt*>(s));
      return;
    default:
      ErrorAt(s, "invalid statement");
      return;
  }
}

void Checker::AssignStmt(const syntax::AssignStmt* s) {
  std::vector<const syntax::Expr*> lhs = Unpack(s->lhs);
  // With no right side the statement is x++ or x--, and op holds Add for ++ or Sub for --. The
  // target must be numeric. The update is then checked as x op 1 through BinaryStep, using an
  // untyped constant 1 and a temporary Operation at the statement whose operands both point at the
  // lhs. Example: for b of type byte, b++ converts 1 to byte and yields a byte value, which
  // AssignVar then stores back into b.
  if (s->rhs == nullptr) {
    // x++ and x--
    Operand x;
    Expr(x, s->lhs);
    if (x.mode == Mode::Invalid) return;
    if (!AllNumeric(x.type)) {
      ErrorAt(s->lhs, core::Sprintf("invalid operation: %s%s (non-numeric type %s)", syntax::String(s->lhs),
                                    s->op == Op::Add ? "++" : "--", TypeString(x.type)));
      return;
    }
    Operand one;
    one.mode = Mode::Constant;
    one.type = Typ(BasicKind::UntypedInt);
    one.val = constant::Value::Int64(1);
    syntax::Operation tmp{};
    tmp.kind = Kind::Operation;
    tmp.pos = s->pos;
    tmp.op = s->op;
    tmp.x = s->lhs;
    tmp.y = s->lhs;
    BinaryStep(x, one, &tmp);
    // x.expr is reset to the lhs so AssignVar's messages name the variable, not the temporary
    // operation.
    x.expr = s->lhs;
    if (x.mode == Mode::Invalid) return;
    AssignVar(s->lhs, x);
    return;
  }
  std::vector<const syntax::Expr*> rhs = Unpack(s->rhs);
  // := declares and a plain = assigns; every remaining operator is a compound assignment.
  if (s->op == Op::Def) {
    ShortVarDecl(s, lhs, rhs);
    return;
  }
  if (s->op == Op::None) {
    AssignVars(lhs, rhs);
    return;
  }
  // x op= y
  if (lhs.size() != 1 || rhs.size() != 1) {
    // Example: `a, b += 1, 2` has two expressions on each side and is refused with this message.
    Error(s->pos,
          core::Sprintf("assignment operation %s= requires single-valued expressions", syntax::OpString(s->op)));
    return;
  }
  // The operands go through the same BinaryStep as `a + b` would, and the result must be
  // assignable back to the single left side.
  Operand x, y;
  Expr(x, lhs[0]);
  Expr(y, rhs[0]);
  syntax::Operation tmp{};
  tmp.kind = Kind::Operation;
  tmp.pos = s->pos;
  tmp.op = s->op;
  tmp.x = const_cast<syntax::Expr*>(lhs[0]);
  tmp.y = const_cast<syntax::Expr*>(rhs[0]);
  BinaryStep(x, y, &tmp);
  if (x.mode == Mode::Invalid) return;
  x.expr = lhs[0];
  AssignVar(lhs[0], x);
}

void Checker::DeclStmt(const syntax::DeclStmt* ds) {
  // Tracks iota and implicit repetition across the specs of a declaration. A ConstDecl spec's
  // group identifies the parenthesised block it came from. iota restarts at 0 on the first spec,
  // on an ungrouped spec, or at a new group, and counts up within one group. Var, type and other
  // declarations set first, so a const spec that follows them restarts too.
  const syntax::ConstDecl* last = nullptr;
  const syntax::Group* group = nullptr;
  int64_t iota = 0;
  bool first = true;
  for (const syntax::Decl* decl : ds->decls) {
    switch (decl->kind) {
      case Kind::ConstDecl: {
        auto* s = static_cast<const syntax::ConstDecl*>(decl);
        if (first || s->group == nullptr || s->group != group) {
          iota = 0;
          last = nullptr;
        } else {
          iota++;
        }
        first = false;
        group = s->group;
        bool inherited = true;
        static const syntax::ConstDecl kEmpty{};
        // A spec with neither type nor values repeats the values of the last spec that had them,
        // evaluated with the current iota. Example: `const ( a = iota * 2; b; c )` gives a = 0, b
        // = 2 and c = 4. If a group's first spec has neither, last becomes a static spec with no
        // type and no values, and inherited is false.
        if (s->type != nullptr || s->values != nullptr) {
          last = s;
          inherited = false;
        } else if (last == nullptr) {
          last = &kEmpty;
          inherited = false;
        }
        std::vector<const syntax::Expr*> values = Unpack(last->values);
        std::vector<Object*> objs;
        for (size_t i = 0; i < s->names.size(); i++) {
          Object* obj = NewObject(ObjKind::Const, s->names[i]);
          obj->local = true;
          DeclInfo d;
          d.file = file_;
          d.type = last->type;
          d.init = i < values.size() ? values[i] : nullptr;
          d.inherited = inherited;
          d.iota = iota;
          // ConstDecl changes iota_, iota_val_ and errpos_. Restoring them after each name keeps
          // the values that the code around this statement relies on.
          const constant::Value* saved_iota = iota_;
          constant::Value saved_val = iota_val_;
          syntax::Pos saved_errpos = errpos_;
          ConstDecl(obj, d);
          iota_ = saved_iota;
          iota_val_ = saved_val;
          errpos_ = saved_errpos;
          objs.push_back(obj);
        }
        ConstArity(s, values, inherited);
        // Names are declared only after every value is checked, so in `const x = x + 1` the
        // right-hand x still refers to an outer x.
        for (size_t i = 0; i < objs.size(); i++) DeclareLocal(s->names[i], objs[i]);
        break;
      }
      case Kind::VarDecl: {
        first = true;
        auto* s = static_cast<const syntax::VarDecl*>(decl);
        std::vector<Object*> lhs0;
        // Variables are created with no type before the type expression is evaluated; they receive
        // t, or a type inferred from their initializer, below. With one value and several names,
        // as in `var a, b = f()`, InitVars matches all the names against the call's results
        // together.
        for (syntax::NameExpr* id : s->names) lhs0.push_back(NewVar(id, nullptr));
        std::vector<const syntax::Expr*> values = Unpack(s->values);
        const Type* t = s->type != nullptr ? TypeExpr(s->type) : nullptr;
        if (values.size() == 1 && lhs0.size() > 1) {
          for (Object* o : lhs0) o->type = t;
          InitVars(lhs0, values, nullptr, false);
        } else {
          for (size_t i = 0; i < lhs0.size(); i++) {
            lhs0[i]->type = t;
            const syntax::Expr* init = nullptr;
            if (values.size() == lhs0.size() || i < values.size()) init = i < values.size() ? values[i] : nullptr;
            // A name without an initializer keeps the declared type. If there is no type either,
            // it becomes Invalid, and Arity below reports the count mismatch.
            if (init == nullptr) {
              if (t == nullptr) lhs0[i]->type = Typ(BasicKind::Invalid);
              continue;
            }
            Operand x;
            Expr(x, init);
            InitVar(lhs0[i], x, "variable declaration");
          }
        }
        // Arity is skipped only for `var a, b T`, where a type and no values is legal. The names
        // are declared afterwards, so `var x = x` reads an outer x.
        if (s->type == nullptr || !values.empty()) Arity(s->names, values);
        for (size_t i = 0; i < lhs0.size(); i++) DeclareLocal(s->names[i], lhs0[i]);
        break;
      }
      case Kind::TypeDecl: {
        first = true;
        auto* s = static_cast<const syntax::TypeDecl*>(decl);
        // A declaration with type parameters is rejected and skipped entirely, so its name isn't
        // declared in this block.
        if (!s->tparams.empty()) {
          Error(s->name->pos, "generic type/function declarations are not supported");
          continue;
        }
        Object* obj = NewObject(ObjKind::TypeName, s->name);
        obj->local = true;
        // The type name is declared before TypeDecl resolves it, so a recursive type such as `type
        // node struct{ next *node }` can refer to itself.
        DeclareLocal(s->name, obj);
        DeclInfo d;
        d.file = file_;
        d.tdecl = s;
        TypeDecl(obj, d);
        break;
      }
      default:
        first = true;
        break;
    }
  }
}

void Checker::ReturnStmt(const syntax::ReturnStmt* s) {
  std::vector<const syntax::Expr*> results = Unpack(s->results);
  // res holds the objects FuncBody put in ctx.results, one per result. A bare return is fine with
  // no results, or with named results that aren't shadowed at this point. LookupName finds the
  // innermost object for each name, and if that isn't the result itself, both the return and the
  // inner declaration are reported. A bare return with unnamed results reports the wanted types
  // against none.
  const auto& res = func_->results;
  if (results.empty()) {
    if (!res.empty() && func_->has_named_results) {
      for (Object* r : res) {
        Object* alt = LookupName(r->name);
        if (alt != nullptr && alt != r) {
          Error(s->pos, core::Sprintf("result parameter %s not in scope at return", r->name->text));
          Error(alt->pos, core::Sprintf("\tinner declaration of %s", r->name->text));
        }
      }
    } else if (!res.empty()) {
      std::vector<const Type*> want;
      for (Object* r : res) want.push_back(r->type);
      ReturnError(s, want, {});
    }
    return;
  }
  // A return with values is checked like initializing the result variables. Passing s lets
  // InitVars word count mismatches as return errors.
  InitVars(res, results, s, false);
}

void Checker::IfStmt(const syntax::IfStmt* s) {
  // This scope holds the init statement's variables. So in `if v, ok := m[k]; ok`, v is visible in
  // both branches but not after the if. An else branch is another if or a block and is checked as
  // an ordinary statement.
  OpenScope();
  SimpleStmt(s->init);
  Operand x;
  Expr(x, s->cond);
  // AllBoolean accepts named boolean types too. An invalid condition was already reported and gets
  // no second message.
  if (x.mode != Mode::Invalid && !AllBoolean(x.type)) {
    ErrorAt(s->cond, "non-boolean condition in if statement");
  }
  BlockStmt(s->then);
  if (s->els != nullptr) Stmt(s->els);
  CloseScope();
}

void Checker::ForStmt(const syntax::ForStmt* s) {
  // A range loop keeps its clause in init and is checked by RangeStmt instead.
  if (auto* r = syntax::As<syntax::RangeClause>(s->init)) {
    RangeStmt(s, r);
    return;
  }
  OpenScope();
  SimpleStmt(s->init);
  if (s->cond != nullptr) {
    Operand x;
    Expr(x, s->cond);
    if (x.mode != Mode::Invalid && !AllBoolean(x.type)) {
      ErrorAt(s->cond, "non-boolean condition in for statement");
    }
  }
  if (s->post != nullptr) {
    // A := in the post statement is reported but still checked, so errors inside it are found as
    // well.
    if (auto* a = syntax::As<syntax::AssignStmt>(s->post); a != nullptr && a->op == Op::Def) {
      ErrorAt(s->post, "cannot declare in post statement of for loop");
    }
    SimpleStmt(s->post);
  }
  BlockStmt(s->body);
  CloseScope();
}

void Checker::RangeStmt(const syntax::ForStmt* s, const syntax::RangeClause* r) {
  Operand x;
  // The range expression is evaluated before the loop scope opens, so in `for x := range x` the
  // right-hand x is the outer one.
  Expr(x, r->x);
  std::vector<const syntax::Expr*> lhs = Unpack(r->lhs);
  if (lhs.size() > 2) ErrorAt(lhs[2], "range clause permits at most two iteration variables");
  const syntax::Expr* skey = lhs.size() > 0 ? lhs[0] : nullptr;
  const syntax::Expr* sval = lhs.size() > 1 ? lhs[1] : nullptr;
  const Type* key = nullptr;
  const Type* val = nullptr;
  if (x.mode != Mode::Invalid) {
    const Type* u = Underlying(x.type);
    // A pointer to an array ranges like the array itself; a pointer to anything else is refused.
    if (const Pointer* p = AsPointer(u); p != nullptr && AsArray(p->elem) != nullptr) u = Underlying(p->elem);
    std::string cause;
    if (u != nullptr) {
      // Key and value types follow the kind of the range expression. A string gives int and rune,
      // and an array or slice gives int and its element. A map gives its key and element, and a
      // channel gives only its element, with val Invalid. Every other kind, including non-string
      // basic types, leaves key null and gets "cannot range over". Example: `for i, r := range
      // "héllo"` gives i int and r rune.
      switch (u->kind) {
        case TypeKind::Basic:
          if (AllString(u)) {
            key = Typ(BasicKind::Int);
            val = RuneType();
          }
          break;
        case TypeKind::Array:
          key = Typ(BasicKind::Int);
          val = static_cast<const Array*>(u)->elem;
          break;
        case TypeKind::Slice:
          key = Typ(BasicKind::Int);
          val = static_cast<const Slice*>(u)->elem;
          break;
        case TypeKind::Map:
          key = static_cast<const Map*>(u)->key;
          val = static_cast<const Map*>(u)->elem;
          break;
        case TypeKind::Chan: {
          auto* c = static_cast<const Chan*>(u);
          // A channel yields one value per iteration, so a second variable is reported. Receiving
          // from a send-only channel is reported through cause, using the shared message below.
          if (sval != nullptr) {
            ErrorAt(sval, core::Sprintf("range over %s permits only one iteration variable", x.String()));
          }
          if (c->dir == ChanDir::Send) cause = "receive from send-only channel";
          key = c->elem;
          val = Typ(BasicKind::Invalid);
          break;
        }
        default:
          break;
      }
    }
    if (key == nullptr || !cause.empty()) {
      if (cause.empty()) {
        ErrorOp(x, core::Sprintf("cannot range over %s", x.String()));
      } else {
        ErrorOp(x, core::Sprintf("cannot range over %s (%s)", x.String(), cause));
      }
    }
  }
  OpenScope();
  const syntax::Expr* lhs2[2] = {skey, sval};
  const Type* rhs2[2] = {key, val};
  // With :=, each identifier becomes a new variable initialized from the key or value type, and a
  // non-identifier such as `a[i]` can't be declared. When the type is unknown, for example after a
  // failed range expression, the variable is Invalid and marked used so it raises no second error.
  // A blank name gets a variable but isn't counted, so `for _ := range x` reports no new
  // variables.
  if (r->def) {
    std::vector<std::pair<syntax::NameExpr*, Object*>> vars;
    for (int i = 0; i < 2; i++) {
      if (lhs2[i] == nullptr) continue;
      Object* obj = nullptr;
      auto* ident = syntax::As<syntax::NameExpr>(const_cast<syntax::Expr*>(lhs2[i]));
      if (ident != nullptr) {
        obj = NewVar(ident, nullptr);
        if (ident->name != blank_) vars.emplace_back(ident, obj);
      } else {
        ErrorAt(lhs2[i], core::Sprintf("cannot declare %s", syntax::String(lhs2[i])));
        continue;
      }
      if (rhs2[i] != nullptr) {
        Operand v;
        v.mode = Mode::Value;
        v.expr = lhs2[i];
        v.type = rhs2[i];
        InitVar(obj, v, "range clause");
      } else {
        obj->type = Typ(BasicKind::Invalid);
        obj->used = true;
      }
    }
    if (!vars.empty()) {
      // Declaration waits until both variables are initialized, so they become visible only inside
      // the body.
      for (auto& [id, obj] : vars) DeclareLocal(id, obj);
    } else {
      Error(r->pos, "no new variables on left side of :=");
    }
  } else {
    // With =, the key and value are assigned to existing operands as values of those types. A side
    // with an unknown type is skipped.
    for (int i = 0; i < 2; i++) {
      if (lhs2[i] == nullptr || rhs2[i] == nullptr) continue;
      Operand v;
      v.mode = Mode::Value;
      v.expr = lhs2[i];
      v.type = rhs2[i];
      AssignVar(lhs2[i], v);
    }
  }
  BlockStmt(s->body);
  CloseScope();
}

void Checker::SwitchStmt(const syntax::SwitchStmt* s) {
  OpenScope();
  // One scope covers the init statement and the whole switch, and each clause body below gets its
  // own nested scope.
  SimpleStmt(s->init);
  // more than one default
  const syntax::CaseClause* first_default = nullptr;
  // A clause with null cases is a default. Every default after the first is reported, citing the
  // first one's position.
  for (const syntax::CaseClause* c : s->body) {
    if (c->cases != nullptr) continue;
    if (first_default != nullptr) {
      ErrorAt(c, core::Sprintf("multiple defaults (first at %s:%d:%d)", file_->filename, first_default->pos.line,
                               first_default->pos.col));
    } else {
      first_default = c;
    }
  }
  if (auto* g = syntax::As<syntax::TypeSwitchGuard>(s->tag)) {
    TypeSwitch(s, g);
    CloseScope();
    return;
  }
  Operand x;
  syntax::NameExpr true_expr{};
  if (s->tag != nullptr) {
    Expr(x, s->tag);
    // Assignment with no target type gives an untyped tag its default type, so `switch 1 {`
    // switches on int. The tag must be comparable or have nil, so a slice tag is accepted for
    // `case nil`.
    Assignment(x, nullptr, "switch expression");
    if (x.mode != Mode::Invalid && !Comparable(x.type, nullptr) && !HasNil(x.type)) {
      ErrorOp(x, core::Sprintf("cannot switch on %s (%s is not comparable)", x.String(), TypeString(x.type)));
      x.mode = Mode::Invalid;
    }
  } else {
    // A missing tag means switching on true. It is built as a constant bool with a name expression
    // that exists only during this call. That expression is placed at the first clause, or at the
    // closing brace when there are no clauses, so errors about the implied tag point there.
    x.mode = Mode::Constant;
    x.type = Typ(BasicKind::Bool);
    x.val = constant::Value::Bool(true);
    true_expr.kind = Kind::NameExpr;
    true_expr.pos = s->body.empty() ? s->rbrace : s->body[0]->pos;
    true_expr.name = names_.Intern("true");
    x.expr = &true_expr;
  }
  struct Seen {
    std::string key;
    const Type* type;
    syntax::Pos pos;
  };
  std::vector<Seen> seen;
  for (const syntax::CaseClause* clause : s->body) {
    for (const syntax::Expr* e : Unpack(clause->cases)) {
      Operand v;
      Expr(v, e);
      if (x.mode == Mode::Invalid || v.mode == Mode::Invalid) continue;
      // Each case value is converted to the tag's type and compared as `v == x`, with switch_case_
      // set only for that Comparison. Invalid operands are skipped so one error doesn't cascade.
      ConvertUntyped(v, x.type);
      if (v.mode == Mode::Invalid) continue;
      Operand res = v;
      Operand xx = x;
      syntax::Operation tmp{};
      tmp.kind = Kind::Operation;
      tmp.pos = e->pos;
      tmp.op = Op::Eql;
      tmp.x = const_cast<syntax::Expr*>(v.expr);
      tmp.y = const_cast<syntax::Expr*>(x.expr);
      switch_case_ = true;
      Comparison(res, xx, &tmp);
      switch_case_ = false;
      if (res.mode == Mode::Invalid) continue;
      // Only known constants enter the duplicate check. Integer and float values are keyed by
      // their exact float form with an "n:" prefix, so equal numbers written differently share a
      // key and never match a string key. A match also needs identical types. Example: with an int
      // tag, `case 1:` then `case 1.0:` both convert to int 1, and the second is reported.
      if (v.mode != Mode::Constant || !v.val.known()) continue;
      std::string key = v.val.ExactString();
      if (v.val.kind() == constant::Kind::Int || v.val.kind() == constant::Kind::Float) {
        key = "n:" + constant::ToFloat(v.val).ExactString();
      }
      bool dup = false;
      for (const Seen& o : seen) {
        if (o.key == key && Identical(o.type, v.type)) {
          ErrorOp(v, core::Sprintf("duplicate case %s in expression switch\n\t%s:%d:%d: previous case", v.String(),
                                   file_->filename, o.pos.line, o.pos.col));
          dup = true;
          break;
        }
      }
      // The first occurrence is kept with its start position, which a later duplicate cites as the
      // previous case.
      if (!dup) seen.push_back(Seen{key, v.type, syntax::StartPos(e)});
    }
    OpenScope();
    Stmts(clause->body);
    CloseScope();
  }
  CloseScope();
}

void Checker::TypeSwitch(const syntax::SwitchStmt* s, const syntax::TypeSwitchGuard* g) {
  syntax::NameExpr* lhs = g->lhs;
  // A blank symbolic variable, as in `switch _ := x.(type)`, is reported and then treated as
  // absent. Otherwise defs maps the name to null, because each clause gets its own object,
  // recorded in implicits instead.
  if (lhs != nullptr) {
    if (lhs->name == blank_) {
      ErrorAt(lhs, "no new variable on left side of :=");
      lhs = nullptr;
    } else {
      info_.defs[lhs] = nullptr;
    }
  }
  Operand x;
  Expr(x, g->x);
  // If the guard expression is invalid, nothing more is checked, including the clause bodies. A
  // non-interface guard is reported but checking continues, with xi null so no impossible-case
  // test runs.
  if (x.mode == Mode::Invalid) return;
  const Interface* xi = AsInterface(x.type);
  if (xi == nullptr) {
    ErrorOp(x, core::Sprintf("%s is not an interface", x.String()));
  }
  std::vector<Object*> lhs_vars;
  std::vector<std::pair<const Type*, const syntax::Expr*>> seen;
  bool nil_seen = false;
  syntax::Pos nil_pos;
  for (const syntax::CaseClause* clause : s->body) {
    std::vector<const syntax::Expr*> cases = Unpack(clause->cases);
    const Type* t = nullptr;
    for (const syntax::Expr* e : cases) {
      const Type* ct = nullptr;
      bool is_nil = false;
      // A case counts as nil only when its name resolves to the predeclared nil object, and the
      // Expr call records that use. Anything else must be a type. An invalid one clears t and
      // skips the remaining checks for that case.
      if (auto* n = syntax::As<syntax::NameExpr>(syntax::Unparen(const_cast<syntax::Expr*>(e)))) {
        Object* obj = LookupName(n->name);
        if (obj != nullptr && obj->kind == ObjKind::Nil) {
          is_nil = true;
          Operand nx;
          Expr(nx, e);
        }
      }
      if (!is_nil) {
        ct = TypeExpr(e);
        if (IsInvalid(ct)) {
          t = nullptr;
          continue;
        }
      }
      // nil duplicates are tracked apart from types. Types are compared with Identical against
      // every earlier case in the switch, not just those in this clause.
      bool dup = false;
      if (is_nil) {
        if (nil_seen) {
          ErrorAt(e, core::Sprintf("duplicate case nil in type switch\n\t%s:%d:%d: previous case", file_->filename,
                                   nil_pos.line, nil_pos.col));
          dup = true;
        } else {
          nil_pos = syntax::StartPos(e);
        }
        nil_seen = true;
      } else {
        for (auto& [st, se] : seen) {
          if (Identical(st, ct)) {
            syntax::Pos p = syntax::StartPos(se);
            ErrorAt(e, core::Sprintf("duplicate case %s in type switch\n\t%s:%d:%d: previous case", TypeString(ct),
                                     file_->filename, p.line, p.col));
            dup = true;
            break;
          }
        }
        if (!dup) seen.emplace_back(ct, e);
      }
      t = ct;
      if (dup) continue;
      // A concrete case type must have every method of the guard's interface, or no value of it
      // can be held by x. Example: with x of type io.Reader, `case int:` is impossible and is
      // reported with the missing method. Interface case types skip this test.
      if (xi != nullptr && ct != nullptr && !IsInterface(ct)) {
        const Method* wrong = nullptr;
        bool ptr = false;
        if (const Method* m = MissingMethod(ct, xi, false, &wrong, &ptr)) {
          ErrorAt(e, core::Sprintf("impossible type switch case: %s\n\t%s cannot have dynamic type %s %s",
                                   syntax::String(e), x.String(), TypeString(ct),
                                   MissingReason(ct, x.type, m, wrong, ptr)));
        }
      }
    }
    OpenScope();
    if (lhs != nullptr) {
      // t ends as the type of the clause's last case. The clause variable takes it only when the
      // clause lists exactly one valid case; a multi-type clause, a nil case or default gives it
      // the guard's type. Example: in `case int:` v is int, while in `case int, string:` v has x's
      // type.
      if (cases.size() != 1 || t == nullptr) t = x.type;
      Object* obj = NewObject(ObjKind::Var, lhs);
      obj->type = t;
      obj->local = true;
      obj->fn = func_ != nullptr ? func_->node : nullptr;
      info_.defs[lhs] = nullptr;
      info_.implicits[clause] = obj;
      // The clause variable is inserted directly rather than through NewVar, so it isn't in
      // func_vars_ and FuncBody's unused check skips it. The check after the loop covers it
      // instead.
      scope_->Insert(obj);
      lhs_vars.push_back(obj);
    }
    Stmts(clause->body);
    CloseScope();
  }
  if (lhs != nullptr) {
    bool used = false;
    // The symbolic variable must be used in at least one clause. So the error is given once, at
    // the guard, only when every clause's copy went unused; a switch with no clauses therefore
    // reports it too.
    for (Object* v : lhs_vars) used = used || v->used;
    if (!used) ErrorAt(lhs, core::Sprintf("%s declared but not used", lhs->name->text));
  }
}

void Checker::SelectStmt(const syntax::SelectStmt* s) {
  // Each comm clause has one scope covering its communication and body, so in `case v := <-ch:` v
  // is visible only in that body. Allowed forms are a send, a bare receive, or an = or := whose
  // right side is a single unary receive. Any other form is reported and not checked, but the body
  // is always checked; a default clause has null comm.
  for (const syntax::CommClause* c : s->body) {
    OpenScope();
    if (c->comm != nullptr) {
      bool valid = false;
      const syntax::Stmt* comm = c->comm;
      auto is_recv = [](const syntax::Expr* e) {
        auto* o = syntax::As<syntax::Operation>(syntax::Unparen(const_cast<syntax::Expr*>(e)));
        return o != nullptr && o->op == Op::Recv && o->y == nullptr;
      };
      if (comm->kind == Kind::SendStmt) {
        valid = true;
      } else if (auto* es = syntax::As<syntax::ExprStmt>(comm)) {
        valid = is_recv(es->x);
      } else if (auto* as = syntax::As<syntax::AssignStmt>(comm)) {
        valid = as->rhs != nullptr && (as->op == Op::Def || as->op == Op::None) && is_recv(as->rhs);
      }
      if (!valid) {
        ErrorAt(comm, "select case must be receive, send or assign recv");
      } else {
        Stmt(comm);
      }
    }
    Stmts(c->body);
    CloseScope();
  }
}

// ---- terminating statements ----

bool Checker::IsTerminatingList(syntax::List<syntax::Stmt> list, const syntax::Stmt* label) {
  // The last statement that isn't empty decides, so `return x` followed by stray empty statements
  // still terminates; an empty list never does.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i]->kind != Kind::EmptyStmt) return IsTerminating(list[i], label);
  }
  return false;
}

// Decides whether s ends the flow of control. A labelled statement passes itself as label, so a
// `break L` aimed at it counts. Only a call that info_.calls resolved to the panic builtin
// terminates, so a local function named panic does not. An if needs an else, and both branches
// must terminate.
bool Checker::IsTerminating(const syntax::Stmt* s, const syntax::Stmt* label) {
  switch (s->kind) {
    case Kind::LabeledStmt:
      return IsTerminating(static_cast<const syntax::LabeledStmt*>(s)->stmt, s);
    case Kind::ExprStmt: {
      auto* call = syntax::As<syntax::CallExpr>(syntax::Unparen(static_cast<const syntax::ExprStmt*>(s)->x));
      if (call != nullptr) {
        auto it = info_.calls.find(call);
        return it != info_.calls.end() && it->second->kind == ObjKind::Builtin &&
               it->second->builtin == BuiltinId::Panic;
      }
      return false;
    }
    case Kind::ReturnStmt:
      return true;
    case Kind::BranchStmt: {
      Token t = static_cast<const syntax::BranchStmt*>(s)->tok;
      return t == Token::Goto || t == Token::Fallthrough;
    }
    case Kind::BlockStmt:
      return IsTerminatingList(static_cast<const syntax::BlockStmt*>(s)->stmts, nullptr);
    case Kind::IfStmt: {
      auto* is = static_cast<const syntax::IfStmt*>(s);
      return is->els != nullptr && IsTerminating(is->then, nullptr) && IsTerminating(is->els, nullptr);
    }
    case Kind::SwitchStmt: {
      // A switch terminates only if it has a default and every clause ends in a terminating
      // statement without a break that leaves this switch; a select needs no default. Example:
      // `switch { case a: return 1; default: panic(x) }` terminates, but adding `break` before
      // that return does not.
      auto* ss = static_cast<const syntax::SwitchStmt*>(s);
      bool has_default = false;
      for (const syntax::CaseClause* cc : ss->body) {
        if (cc->cases == nullptr) has_default = true;
        if (!IsTerminatingList(cc->body, nullptr)) return false;
        for (const syntax::Stmt* b : cc->body) {
          if (HasBreak(b, label != nullptr ? label : s, true)) return false;
        }
      }
      return has_default;
    }
    case Kind::SelectStmt: {
      auto* ss = static_cast<const syntax::SelectStmt*>(s);
      for (const syntax::CommClause* cc : ss->body) {
        if (!IsTerminatingList(cc->body, nullptr)) return false;
        for (const syntax::Stmt* b : cc->body) {
          if (HasBreak(b, label != nullptr ? label : s, true)) return false;
        }
      }
      return true;
    }
    case Kind::ForStmt: {
      auto* fs = static_cast<const syntax::ForStmt*>(s);
      // A range loop never counts as terminating. Any other for loop counts only with no condition
      // and no break leaving it. Example: `for { select { case <-c: break } }` still terminates,
      // because the break only leaves the select.
      if (syntax::As<syntax::RangeClause>(fs->init) != nullptr) return false;
      return fs->cond == nullptr && !HasBreak(fs->body, label != nullptr ? label : s, true);
    }
    default:
      return false;
  }
}

// Whether `s` contains a break leaving `target` (the statement, or its
// label): unlabelled breaks count while `implicit` (not inside a nested
// breakable statement).
bool Checker::HasBreak(const syntax::Stmt* s, const syntax::Stmt* target, bool implicit) {
  switch (s->kind) {
    case Kind::LabeledStmt:
      return HasBreak(static_cast<const syntax::LabeledStmt*>(s)->stmt, target, implicit);
    case Kind::BranchStmt: {
      auto* b = static_cast<const syntax::BranchStmt*>(s);
      if (b->tok != Token::Break) return false;
      // An unlabelled break leaves target only while implicit holds. A labelled break whose target
      // the parser left unresolved counts as leaving nothing.
      if (b->label == nullptr) return implicit;
      if (b->target == nullptr) return false;
      // the parser resolves a labelled break to the statement it leaves
      if (auto* ls = syntax::As<syntax::LabeledStmt>(target)) return b->target == ls->stmt;
      return b->target == target;
    }
    case Kind::BlockStmt:
      for (const syntax::Stmt* x : static_cast<const syntax::BlockStmt*>(s)->stmts) {
        if (HasBreak(x, target, implicit)) return true;
      }
      return false;
    // Both branches are searched with the same target and implicit, since an if is not itself left
    // by break.
    case Kind::IfStmt: {
      auto* is = static_cast<const syntax::IfStmt*>(s);
      return HasBreak(is->then, target, implicit) || (is->els != nullptr && HasBreak(is->els, target, implicit));
    }
    // Inside a nested switch, select or for, implicit becomes false. An unlabelled break there
    // leaves the inner statement, so only a labelled break naming target still counts.
    case Kind::SwitchStmt:
      for (const syntax::CaseClause* cc : static_cast<const syntax::SwitchStmt*>(s)->body) {
        for (const syntax::Stmt* x : cc->body) {
          if (HasBreak(x, target, false)) return true;
        }
      }
      return false;
    case Kind::SelectStmt:
      for (const syntax::CommClause* cc : static_cast<const syntax::SelectStmt*>(s)->body) {
        for (const syntax::Stmt* x : cc->body) {
          if (HasBreak(x, target, false)) return true;
        }
      }
      return false;
    case Kind::ForStmt:
      return HasBreak(static_cast<const syntax::ForStmt*>(s)->body, target, false);
    default:
      return false;
  }
}

}  // namespace gointerp::types
