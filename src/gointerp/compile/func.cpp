// This file implements function bodies: parameters, captured variables,
// named results, return statements and the epilogue, and function literals
// (closures over the cells of the variables they capture).
#include <string>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// Lays out a function's frame: its parameters (the receiver first), the
// pointers to the cells of the variables it captures, its named results,
// and the result block that returns fill; then emits the body, the return
// at its end and, when it defers, the epilogue where a recovered panic
// resumes.
void Compiler::CompileBody(Fn& f, const sx::Node* node, const sx::FuncType* ftype, const sx::Field* recv,
                           const sx::BlockStmt* body, const ty::Object* fnObj,
                           const std::vector<const ty::Object*>* caps) {
  f.node = node;
  std::vector<std::pair<const ty::Object*, int32_t>> params;
  auto param = [&](const sx::Field* fd) {
    const ty::Object* o = fd->name != nullptr ? ObjOf(fd->name) : nullptr;
    const rt::TypeDesc* d = Desc(o != nullptr ? o->type : TypeOf(fd->type));
    int32_t s = f.b.Param(d);
    if (o != nullptr) params.emplace_back(o, s);
  };
  if (recv != nullptr) param(recv);
  const ty::Signature* sig = nullptr;
  if (fnObj != nullptr) {
    sig = static_cast<const ty::Signature*>(fnObj->type);
  } else {
    sig = static_cast<const ty::Signature*>(TypeOf(static_cast<const sx::FuncLit*>(node)));
  }
  size_t pi = 0;
  for (const sx::Field* fd : ftype->params) {
    if (fd->name != nullptr && ObjOf(fd->name) != nullptr) {
      param(fd);
    } else {
      f.b.Param(Desc(sig->params->vars[pi].type));
    }
    ++pi;
  }
  for (const ty::Var& r : sig->results->vars) {
    f.resultTypes.push_back(Desc(r.type));
    f.retSlots += Desc(r.type)->slots;
  }
  f.b.Results(f.retSlots);
  for (auto [o, s] : params) {
    if (escapes_.contains(o)) {
      DeclareVar(f, o, s);
    } else {
      f.vars[o] = {s, false};
    }
  }
  if (caps != nullptr) {
    for (size_t i = 0; i < caps->size(); ++i) {
      const ty::Object* o = (*caps)[i];
      int32_t p = Temp(f, T_.PointerTo(Desc(o->type)));
      f.b.Emit(rt::op::CapturePtr, p, static_cast<int32_t>(i));
      f.vars[o] = {p, true};
    }
  }
  for (const sx::Field* fd : ftype->results) {
    if (fd->name == nullptr) continue;
    const ty::Object* o = ObjOf(fd->name);
    if (o == nullptr) continue;
    f.results.push_back(o);
    DeclareVar(f, o);
  }
  if (f.retSlots > 0) {
    f.retBlock = -1;
    for (const rt::TypeDesc* d : f.resultTypes) {
      int32_t s = Temp(f, d);
      if (f.retBlock < 0) f.retBlock = s;
    }
  }
  f.recoverLabel = f.b.NewLabel();
  Block(f, body->stmts);
  EmitReturn(f);
  if (f.defers) {
    f.b.Bind(f.recoverLabel);
    EmitReturn(f);
    f.b.SetRecover(f.recoverLabel);
  }
}

// Returns from f. The deferred calls run first, as they may change the
// named results, which are copied into the result block after them.
void Compiler::EmitReturn(Fn& f) {
  if (f.defers) f.b.Emit(rt::op::RunDefers);
  if (!f.results.empty()) {
    int32_t at = f.retBlock;
    for (size_t i = 0; i < f.results.size(); ++i) {
      const rt::TypeDesc* d = f.resultTypes[i];
      VarLoc l = f.vars[f.results[i]];
      if (l.cell) {
        f.b.Emit(rt::op::Load, at, l.slot, rt::AuxArg(d));
      } else {
        Copy(f, at, l.slot, d);
      }
      at += static_cast<int32_t>(d->slots);
    }
  }
  f.b.Emit(rt::op::Return, f.retSlots > 0 ? f.retBlock : 0, static_cast<int32_t>(f.retSlots));
}

// return with values: stored into the named results when there are some
// (then returned as by a bare return, so that deferred calls see them),
// else straight into the result block.
void Compiler::Return(Fn& f, const sx::ReturnStmt* s) {
  std::vector<const sx::Expr*> rs;
  if (auto* l = sx::As<sx::ListExpr>(s->results)) {
    rs.assign(l->elems.begin(), l->elems.end());
  } else if (s->results != nullptr) {
    rs.push_back(s->results);
  }
  if (rs.empty()) {
    EmitReturn(f);
    return;
  }
  std::vector<V> vals;
  if (rs.size() == 1 && f.resultTypes.size() > 1) {
    // return g(): g's results, as values of the result types.
    std::vector<std::pair<V, const rt::TypeDesc*>> outs = TupleValues(f, rs[0]);
    for (size_t i = 0; i < outs.size(); ++i) vals.push_back(AsType(f, outs[i].first, outs[i].second, f.resultTypes[i]));
  } else {
    // Each in a temporary of its own when there are several: the named
    // results are assigned one by one (return b, a).
    for (auto& [v, d] : ValueList(f, rs, f.resultTypes, rs.size() > 1 && !f.results.empty())) vals.push_back(v);
  }
  if (!f.results.empty()) {
    for (size_t i = 0; i < vals.size(); ++i) {
      VarLoc l = f.vars[f.results[i]];
      const rt::TypeDesc* d = f.resultTypes[i];
      if (l.cell) {
        f.b.Emit(rt::op::Store, l.slot, vals[i].s, rt::AuxArg(d));
      } else {
        Copy(f, l.slot, vals[i].s, d);
      }
    }
    EmitReturn(f);
    return;
  }
  int32_t at = f.retBlock;
  for (size_t i = 0; i < vals.size(); ++i) {
    Copy(f, at, vals[i].s, f.resultTypes[i]);
    at += static_cast<int32_t>(f.resultTypes[i]->slots);
  }
  if (f.defers) f.b.Emit(rt::op::RunDefers);
  f.b.Emit(rt::op::Return, f.retBlock, static_cast<int32_t>(f.retSlots));
}

// A closure: the literal's code compiled as a function of its own, and a
// closure value over the pointers to the cells of the variables it captures
// (escape.cpp put each in a cell), copied into consecutive temporaries, the
// block MakeClosure takes.
V Compiler::FuncLit(Fn& f, const sx::FuncLit* e) {
  static const std::vector<const ty::Object*> kNone;
  auto cit = info_->captures.find(e);
  const std::vector<const ty::Object*>& caps = cit != info_->captures.end() ? cit->second : kNone;
  std::string name = f.b.func()->name + (f.lit ? "." : ".func") + std::to_string(++f.lits);
  Fn g(p_, name);
  g.lit = true;
  CompileBody(g, e, e->type, nullptr, e->body, nullptr, &caps);
  rt::Func* fn = FinishFn(g);
  int32_t block = -1;
  for (const ty::Object* o : caps) {
    const rt::TypeDesc* pd = T_.PointerTo(Desc(o->type));
    int32_t t = Temp(f, pd);
    if (block < 0) block = t;
    auto it = f.vars.find(o);
    if (it == f.vars.end() || !it->second.cell) Fail(e, "capture of " + std::string(o->name->text));
    Copy(f, t, it->second.slot, pd);
  }
  int32_t r = Temp(f, Desc(TypeOf(e)));
  f.b.Emit(rt::op::MakeClosure, r, std::max(block, 0),
           Keep(rt::op::ClosureArg{fn, static_cast<uint32_t>(caps.size())}));
  return {r, true};
}

}  // namespace gointerp::compile::internal
