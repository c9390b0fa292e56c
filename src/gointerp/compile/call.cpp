// This file implements calls: the callee (a declared function, a func
// value, a method through embedded fields, an interface method), the
// arguments moved into the call area, go and defer statements (a thunk over
// cells holding the values evaluated now), and method values.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

std::vector<std::pair<V, const rt::TypeDesc*>> Compiler::CollectArgs(Fn& f, const sx::CallExpr* e,
                                                                     const ty::Signature* sig, bool hasRecv, V recv,
                                                                     const rt::TypeDesc* recvDesc) {
  std::vector<std::pair<V, const rt::TypeDesc*>> vals;
  if (hasRecv) vals.emplace_back(recv, recvDesc);
  const auto& ps = sig->params->vars;
  size_t np = ps.size();
  if (e->args.size() == 1 && TV(e->args[0]) != nullptr && TV(e->args[0])->type != nullptr &&
      TV(e->args[0])->type->kind == ty::TypeKind::Tuple) {
    // f(g()): g's results, moved out, become f's arguments.
    auto* tup = static_cast<const ty::Tuple*>(TV(e->args[0])->type);
    V r = Call(f, static_cast<const sx::CallExpr*>(e->args[0]), -1, true);
    int32_t off = 0;
    std::vector<std::pair<V, const rt::TypeDesc*>> outs;
    for (const ty::Var& v : tup->vars) {
      const rt::TypeDesc* d = Desc(v.type);
      int32_t t = Temp(f, d);
      MoveOut(f, t, r.s + off, d);
      off += static_cast<int32_t>(d->slots);
      outs.emplace_back(V{t, true}, d);
    }
    size_t fixed = sig->variadic ? np - 1 : np;
    for (size_t i = 0; i < fixed && i < outs.size(); ++i) {
      const rt::TypeDesc* pd = Desc(ps[i].type);
      vals.emplace_back(AsType(f, outs[i].first, outs[i].second, pd), pd);
    }
    if (sig->variadic) {
      // The remaining results make the variadic slice.
      const rt::TypeDesc* sd = Desc(ps[np - 1].type);
      const rt::TypeDesc* ed = sd->underlying->elem;
      int32_t s = Temp(f, sd);
      size_t n = outs.size() > fixed ? outs.size() - fixed : 0;
      FillSlice(f, s, ed, n, [&](size_t i) { return AsType(f, outs[fixed + i].first, outs[fixed + i].second, ed); });
      vals.emplace_back(V{s, true}, sd);
    }
  } else {
    size_t fixed = sig->variadic && !e->has_dots ? np - 1 : np;
    for (size_t i = 0; i < fixed && i < e->args.size(); ++i) {
      const rt::TypeDesc* pd = Desc(ps[i].type);
      vals.emplace_back(Value(f, e->args[i], pd), pd);
    }
    if (sig->variadic && !e->has_dots) {
      const rt::TypeDesc* sd = Desc(ps[np - 1].type);
      const rt::TypeDesc* ed = sd->underlying->elem;
      int32_t s = Temp(f, sd);
      size_t n = e->args.size() - fixed;
      FillSlice(f, s, ed, n, [&](size_t i) { return Value(f, e->args[fixed + i], ed); });
      vals.emplace_back(V{s, true}, sd);
    }
  }
  return vals;
}

void Compiler::Args(Fn& f, const sx::CallExpr* e, const ty::Signature* sig, uint32_t firstSlot, bool hasRecv, V recv,
                    const rt::TypeDesc* recvDesc, uint32_t* total) {
  std::vector<std::pair<V, const rt::TypeDesc*>> vals = CollectArgs(f, e, sig, hasRecv, recv, recvDesc);
  uint32_t off = firstSlot;
  for (auto& [v, d] : vals) {
    int32_t at = kCallArea + static_cast<int32_t>(off);
    if (HasRefs(d) && !v.tmp) {
      // A borrowed value: copied into the call area with its references
      // taken, as a copy into a temporary moved there would be.
      EmitCA(f, rt::op::CopyIn, at, v.s, rt::AuxArg(d), true, false);
    } else if (v.tmp) {
      EmitCA(f, rt::op::Move, at, v.s, d->slots, true, false);
    } else if (d->slots == 1) {
      EmitCA(f, rt::op::Mov1, at, v.s, 0, true, false);
    } else {
      EmitCA(f, rt::op::Copy, at, v.s, rt::AuxArg(d), true, false);
    }
    off += d->slots;
  }
  *total = off;
}

// A call. Conversions and builtins look like calls but are lowered in place
// (Convert, Builtin). The callee and the arguments are evaluated into the
// frame before any is moved into the call area: once the area is filled
// nothing may panic before the call (interp.h). One result is moved out
// into a temporary; several (`multi`) are left in the area for the caller.
V Compiler::Call(Fn& f, const sx::CallExpr* e, int32_t hint, bool multi) {
  rt::FuncBuilder::LineScope line(f.b, file_, e->pos.line);
  const sx::Expr* fun = e->fun;
  while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
  const ty::TypeAndValue* ftv = TV(fun);
  if (ftv != nullptr && ftv->mode == ty::Mode::TypeExpr) return Convert(f, e->args[0], ftv->type, hint, e);
  if (ftv != nullptr && ftv->mode == ty::Mode::Builtin) {
    auto it = info_->calls.find(e);
    const ty::Object* b = it != info_->calls.end() ? it->second : nullptr;
    if (b == nullptr) {
      if (auto* n = sx::As<sx::NameExpr>(fun)) b = ObjOf(n);
    }
    if (b == nullptr || b->kind != ty::ObjKind::Builtin) Fail(e, "builtin");
    return Builtin(f, e, b->builtin, hint);
  }
  const ty::Signature* sig = static_cast<const ty::Signature*>(ty::Underlying(TypeOf(fun)));
  uint32_t resSlots = 0;
  for (const ty::Var& r : sig->results->vars) resSlots += Desc(r.type)->slots;
  uint32_t total = 0;
  Callee c = Target(f, e, fun);
  // A nil interface panics before the arguments are evaluated, unless one
  // may panic itself (gc evaluates those first).
  if (c.ifaceDesc != nullptr) {
    bool early = true;
    for (const sx::Expr* a : e->args) early = early && !MayPanic(a);
    if (early) f.b.Emit(rt::op::NilCheck, c.iface.s);
  }
  Args(f, e, sig, c.ifaceDesc != nullptr ? 1 : 0, c.hasRecv, c.recv, c.recvDesc, &total);
  CA(f, std::max(total, resSlots));
  if (c.ifaceDesc != nullptr) {
    EmitCA(f, rt::op::CallIface, c.iface.s, kCallArea, Keep(rt::op::CallSite{c.ifaceDesc, c.method}), false, true);
  } else if (c.direct != nullptr) {
    EmitCA(f, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(c.direct), true, false);
  } else {
    EmitCA(f, rt::op::CallFunc, c.fnv.s, kCallArea, 0, false, true);
  }
  if (multi || resSlots == 0) return {kCallArea, false};
  const rt::TypeDesc* d = Desc(sig->results->vars[0].type);
  int32_t dst = hint >= 0 && !HasRefs(d) && d->slots == 1 ? hint : Temp(f, d);
  MoveOut(f, dst, kCallArea, d);
  return {dst, true};
}

// Evaluates what the call calls, before its arguments: nothing for a
// declared function, the func value or interface value into a temporary of
// its own, a method's receiver reached through the embedded fields.
Compiler::Callee Compiler::Target(Fn& f, const sx::Node* e, const sx::Expr* fun) {
  Callee c;
  const rt::Func*& direct = c.direct;
  V& fnv = c.fnv;
  bool& hasRecv = c.hasRecv;
  V& recv = c.recv;
  const rt::TypeDesc*& recvDesc = c.recvDesc;
  if (auto* n = sx::As<sx::NameExpr>(fun)) {
    const ty::Object* o = ObjOf(n);
    if (o != nullptr && o->kind == ty::ObjKind::Func) {
      auto it = funcs_.find(o);
      if (it == funcs_.end()) Unoffered(e, o), Fail(e, "call of " + std::string(n->name->text));
      direct = it->second;
    }
  } else if (auto* s = sx::As<sx::SelectorExpr>(fun)) {
    auto it = info_->selections.find(s);
    if (it == info_->selections.end()) {
      // A qualified identifier: a function of an imported package (a
      // variable of one, flag.Usage, is called as any func value).
      const ty::Object* o = ObjOf(s->sel);
      if (o == nullptr || o->kind == ty::ObjKind::Func) {
        auto fit = o != nullptr ? funcs_.find(o) : funcs_.end();
        if (fit == funcs_.end()) Unoffered(e, o), Fail(e, "call of " + sx::String(fun));
        direct = fit->second;
      }
    } else if (it->second.kind == ty::SelectionKind::MethodVal &&
               (it->second.method != nullptr || it->second.index.size() > 1)) {
      // A declared method, or a method of an interface embedded in a struct.
      const ty::Selection& sel = it->second;
      bool isIface = sel.method == nullptr;
      bool ptrRecv = false;
      if (!isIface) {
        auto fit = funcs_.find(ty::OriginOf(sel.method));
        if (fit == funcs_.end()) Unoffered(e, sel.method), Fail(e, "method call");
        direct = fit->second;
        auto* msig = static_cast<const ty::Signature*>(sel.method->type);
        ptrRecv = msig->recv != nullptr && ty::Underlying(msig->recv)->kind == ty::TypeKind::Pointer &&
                  msig->recv->kind != ty::TypeKind::Named;
        recvDesc = Desc(msig->recv);
        hasRecv = true;
      }
      // Walk the embedded fields to the receiver, holding either the value
      // (slots) or a pointer to it.
      const ty::Type* xt = TypeOf(s->x);
      bool xPtr = ty::Underlying(xt)->kind == ty::TypeKind::Pointer;
      bool pathHasPtr = false;
      {
        const rt::TypeDesc* sd = xPtr ? Desc(static_cast<const ty::Pointer*>(ty::Underlying(xt))->elem) : Desc(xt);
        for (size_t k = 0; k + 1 < sel.index.size(); ++k) {
          const rt::Field& fl = sd->underlying->fields[static_cast<size_t>(sel.index[k])];
          sd = fl.type;
          if (KindOf(sd) == Kind::Pointer) {
            pathHasPtr = true;
            sd = sd->underlying->elem;
          }
        }
        if (isIface) recvDesc = sd;  // the embedded interface
      }
      bool isPtr = xPtr;
      const rt::TypeDesc* cur = xPtr ? Desc(static_cast<const ty::Pointer*>(ty::Underlying(xt))->elem) : Desc(xt);
      V at{-1, false};
      if (xPtr) {
        at = Expr(f, s->x);
      } else if (ptrRecv && !pathHasPtr) {
        at = Addr(f, s->x);
        isPtr = true;
      } else {
        at = Expr(f, s->x);
      }
      for (size_t k = 0; k + 1 < sel.index.size(); ++k) {
        const rt::Field& fl = cur->underlying->fields[static_cast<size_t>(sel.index[k])];
        if (isPtr) {
          int32_t q = Temp(f, T_.PointerTo(fl.type));
          f.b.Emit(rt::op::FieldAddr, q, at.s, fl.offset);
          at = {q, true};
        } else {
          at = {at.s + static_cast<int32_t>(fl.offset), at.tmp};
        }
        cur = fl.type;
        if (KindOf(cur) == Kind::Pointer) {
          if (isPtr) {
            int32_t q = Temp(f, cur);
            f.b.Emit(rt::op::Load, q, at.s, rt::AuxArg(cur));
            at = {q, true};
          }
          isPtr = true;
          cur = cur->underlying->elem;
        }
      }
      if (ptrRecv) {
        if (!isPtr) Fail(e, "call of a pointer method on a value that is not addressable");
        recv = at;
      } else if (isPtr) {
        int32_t t = Temp(f, recvDesc);
        f.b.Emit(rt::op::Load, t, at.s, rt::AuxArg(recvDesc));
        recv = {t, true};
      } else {
        recv = at;
      }
      if (isIface) {
        c.ifaceDesc = recvDesc->underlying;
        c.iface = Owned(f, recv, recvDesc);
        recv = {-1, false};
        recvDesc = nullptr;
        std::string_view mname = s->sel->name->text;
        for (size_t i = 0; i < c.ifaceDesc->imethods.size(); ++i)
          if (c.ifaceDesc->imethods[i].name == mname) c.method = static_cast<uint32_t>(i);
        return c;
      }
    } else if (it->second.kind == ty::SelectionKind::MethodVal) {
      c.ifaceDesc = Desc(TypeOf(s->x))->underlying;
      if (!c.ifaceDesc->IsInterface()) Fail(e, "method call");
      c.iface = Owned(f, Expr(f, s->x), Desc(TypeOf(s->x)));
      std::string_view mname = s->sel->name->text;
      for (size_t i = 0; i < c.ifaceDesc->imethods.size(); ++i)
        if (c.ifaceDesc->imethods[i].name == mname) c.method = static_cast<uint32_t>(i);
      return c;
    }
  }
  if (direct == nullptr) fnv = Owned(f, Expr(f, fun), Desc(TypeOf(fun)));
  return c;
}

// defer f(args): the callee and arguments are evaluated now into heap cells,
// and a closure without arguments that makes the call is deferred.
void Compiler::DeferCall(Fn& f, const sx::CallExpr* e, bool go) {
  const sx::Expr* fun = e->fun;
  while (auto* p = sx::As<sx::ParenExpr>(fun)) fun = p->x;
  const ty::TypeAndValue* ftv = TV(fun);
  const rt::Handler emit = go ? rt::op::Go : rt::op::Defer;
  const std::string wrapName = f.b.func()->name + (go ? ".gowrap" : ".deferwrap");
  if (ftv != nullptr && ftv->mode == ty::Mode::Builtin) {
    // defer println(x), close(ch), copy(a, b), delete(m, k), panic(v): the
    // arguments are bound now into cells; the thunk does the builtin's work
    // on them. recover() deferred itself is not called by a deferred
    // function: it recovers nothing.
    auto it = info_->calls.find(e);
    const ty::Object* b = it != info_->calls.end() ? it->second : nullptr;
    if (b == nullptr) {
      if (auto* n = sx::As<sx::NameExpr>(fun)) b = ObjOf(n);
    }
    if (b == nullptr || b->kind != ty::ObjKind::Builtin) Fail(e, "builtin");
    if (b->builtin == ty::BuiltinId::Recover) return;
    if (!go) f.defers = true;
    std::vector<std::pair<const sx::Expr*, const rt::TypeDesc*>> args;
    for (const sx::Expr* a : e->args) {
      while (auto* p = sx::As<sx::ParenExpr>(a)) a = p->x;
      const ty::TypeAndValue* tv = TV(a);
      if (IsNil(a) || (tv != nullptr && tv->mode == ty::Mode::Constant)) continue;  // the same in the thunk
      args.emplace_back(a, Desc(TypeOf(a)));
    }
    std::vector<int32_t> ptrs;
    for (auto& [a, d] : args) ptrs.push_back(Temp(f, T_.PointerTo(d)));
    for (size_t i = 0; i < args.size(); ++i) {
      V v = Expr(f, args[i].first);
      NewOf(f, ptrs[i], v, args[i].second);
    }
    Fn g(p_, wrapName + std::to_string(++litCount_));
    for (size_t i = 0; i < args.size(); ++i) {
      const rt::TypeDesc* d = args[i].second;
      int32_t p = Temp(g, T_.PointerTo(d));
      g.b.Emit(rt::op::CapturePtr, p, static_cast<int32_t>(i));
      int32_t t = Temp(g, d);
      g.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
      g.bound[args[i].first] = {t, false};
    }
    Builtin(g, e, b->builtin, -1);
    g.b.Emit(rt::op::Return, 0, 0);
    rt::Func* thunk = FinishFn(g);
    int32_t clo = Temp(f, T_.FuncOf({}, {}, false));
    f.b.Emit(rt::op::MakeClosure, clo, ptrs.empty() ? 0 : ptrs[0],
             Keep(rt::op::ClosureArg{thunk, static_cast<uint32_t>(ptrs.size())}));
    f.b.Emit(emit, clo);
    return;
  }
  if (ftv == nullptr || ftv->mode == ty::Mode::TypeExpr) Fail(e, std::string(go ? "go" : "defer") + " of a conversion");
  auto* lit = sx::As<sx::FuncLit>(fun);
  if (!go) f.defers = true;
  if (lit != nullptr && e->args.empty()) {
    V fv = Expr(f, lit);
    f.b.Emit(emit, fv.s);
    return;
  }
  const ty::Signature* sig = static_cast<const ty::Signature*>(ty::Underlying(TypeOf(fun)));
  Callee c = Target(f, e, fun);
  // An interface method call: the interface value is bound (a nil one
  // panics here, before the arguments, as the method value would), its
  // method found when called.
  if (c.ifaceDesc != nullptr) f.b.Emit(rt::op::NilCheck, c.iface.s);
  std::vector<std::pair<V, const rt::TypeDesc*>> vals = CollectArgs(f, e, sig, c.hasRecv, c.recv, c.recvDesc);
  if (c.ifaceDesc != nullptr) {
    vals.insert(vals.begin(), {c.iface, c.ifaceDesc});
  } else if (c.direct == nullptr) {
    vals.insert(vals.begin(), {c.fnv, Desc(TypeOf(fun))});
  }
  // Cells for the values, their pointers side by side for the closure.
  std::vector<int32_t> ptrs;
  for (auto& [v, d] : vals) ptrs.push_back(Temp(f, T_.PointerTo(d)));
  for (size_t i = 0; i < vals.size(); ++i) {
    const rt::TypeDesc* d = vals[i].second;
    f.b.Emit(rt::op::New, ptrs[i], 0, rt::AuxArg(d));
    f.b.Emit(rt::op::Store, ptrs[i], vals[i].first.s, rt::AuxArg(d));
  }
  Fn g(p_, wrapName + std::to_string(++litCount_));
  g.b.func()->wrapper = !go;
  std::vector<V> loaded;
  for (size_t i = 0; i < vals.size(); ++i) {
    const rt::TypeDesc* d = vals[i].second;
    int32_t p = Temp(g, T_.PointerTo(d));
    g.b.Emit(rt::op::CapturePtr, p, static_cast<int32_t>(i));
    int32_t t = Temp(g, d);
    g.b.Emit(rt::op::Load, t, p, rt::AuxArg(d));
    loaded.push_back({t, true});
  }
  size_t first = c.direct == nullptr ? 1 : 0;
  uint32_t off = c.ifaceDesc != nullptr ? 1 : 0;  // the receiver's data word first
  for (size_t i = first; i < vals.size(); ++i) {
    EmitCA(g, rt::op::Move, kCallArea + static_cast<int32_t>(off), loaded[i].s, vals[i].second->slots, true, false);
    off += vals[i].second->slots;
  }
  uint32_t resSlots = 0;
  for (const ty::Var& r : sig->results->vars) resSlots += Desc(r.type)->slots;
  CA(g, std::max(off, resSlots));
  if (c.ifaceDesc != nullptr) {
    EmitCA(g, rt::op::CallIface, loaded[0].s, kCallArea, Keep(rt::op::CallSite{c.ifaceDesc, c.method}), false, true);
  } else if (c.direct != nullptr) {
    EmitCA(g, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(c.direct), true, false);
  } else {
    EmitCA(g, rt::op::CallFunc, loaded[0].s, kCallArea, 0, false, true);
  }
  // Results are dropped: moved into typed slots released on return.
  int32_t roff = 0;
  for (const ty::Var& r : sig->results->vars) {
    const rt::TypeDesc* d = Desc(r.type);
    int32_t t = Temp(g, d);
    MoveOut(g, t, kCallArea + roff, d);
    roff += static_cast<int32_t>(d->slots);
  }
  g.b.Emit(rt::op::Return, 0, 0);
  rt::Func* thunk = FinishFn(g);
  int32_t clo = Temp(f, T_.FuncOf({}, {}, false));
  f.b.Emit(rt::op::MakeClosure, clo, ptrs.empty() ? 0 : ptrs[0],
           Keep(rt::op::ClosureArg{thunk, static_cast<uint32_t>(ptrs.size())}));
  f.b.Emit(emit, clo);
}

// x.M as a value: a closure over a cell holding the receiver, evaluated
// now; T.M and (*T).M: the method itself, whose receiver is its first
// parameter.
V Compiler::MethodValue(Fn& f, const sx::SelectorExpr* e, const ty::Selection& sel) {
  const rt::TypeDesc* fd = Desc(TypeOf(e));
  int32_t r = Temp(f, fd);
  std::string mname(e->sel->name->text);
  if (sel.kind == ty::SelectionKind::MethodExpr) {
    if (sel.method != nullptr && sel.index.size() == 1) {
      auto fit = funcs_.find(ty::OriginOf(sel.method));
      if (fit == funcs_.end()) Unoffered(e, sel.method), Fail(e, "method value");
      auto* msig = static_cast<const ty::Signature*>(sel.method->type);
      bool ptrRecv = msig->recv != nullptr && msig->recv->kind == ty::TypeKind::Pointer;
      bool wantPtr = ty::Underlying(sel.recv)->kind == ty::TypeKind::Pointer;
      if (ptrRecv == wantPtr) {
        f.b.Emit(rt::op::MakeClosure, r, 0, Keep(rt::op::ClosureArg{fit->second, 0}));
        return {r, true};
      }
    }
    // Promoted, reached through a pointer type, or of an interface: a
    // function whose first parameter, the receiver, is called through the
    // method set of its type.
    Fn g(p_, f.b.func()->name + "-fm" + std::to_string(++litCount_));
    g.b.func()->wrapper = true;
    WrapSig w = WrapParams(g, static_cast<const ty::Signature*>(ty::Underlying(TypeOf(e))));
    auto [rslot, rd] = w.ps[0];
    const rt::TypeDesc* id = rd->IsInterface() ? rd : OneMethodIface(mname, sel);
    V iv = rd->IsInterface() ? V{rslot, false} : ToIface(g, {rslot, false}, rd, id);
    rt::Func* thunk = IfaceCallTail(g, w, 1, iv.s, id->underlying, mname);
    f.b.Emit(rt::op::MakeClosure, r, 0, Keep(rt::op::ClosureArg{thunk, 0}));
    return {r, true};
  }
  if (sel.method == nullptr) {
    // A method value of an interface (or of one embedded in a struct): the
    // interface value is evaluated now, the method found when called.
    const rt::TypeDesc* id;
    V iv{-1, false};
    if (sel.index.size() == 1) {
      id = Desc(TypeOf(e->x));
      iv = Owned(f, Expr(f, e->x), id);
    } else {
      Callee c = Target(f, e, e);
      iv = c.iface;
      id = c.ifaceDesc;
    }
    f.b.Emit(rt::op::NilCheck, iv.s);  // a nil interface panics here, as in Go
    return BoundMethod(f, e, r, id, iv.s, [&](Fn& g, const WrapSig& w, int32_t v) {
      return IfaceCallTail(g, w, 0, v, id->underlying, mname);
    });
  }
  auto fit = funcs_.find(ty::OriginOf(sel.method));
  if (fit == funcs_.end()) Unoffered(e, sel.method), Fail(e, "method value");
  Callee c = Target(f, e, e);
  const rt::TypeDesc* rd = c.recvDesc;
  return BoundMethod(f, e, r, rd, c.recv.s, [&](Fn& g, const WrapSig& w, int32_t v) {
    EmitCA(g, rt::op::Move, kCallArea, v, rd->slots, true, false);
    return WrapCall(g, w, static_cast<int32_t>(rd->slots), c.direct);
  });
}

V Compiler::BoundMethod(Fn& f, const sx::SelectorExpr* e, int32_t r, const rt::TypeDesc* rd, int32_t recv,
                        const std::function<rt::Func*(Fn& g, const WrapSig& w, int32_t v)>& tail) {
  int32_t cell = Temp(f, T_.PointerTo(rd));
  f.b.Emit(rt::op::New, cell, 0, rt::AuxArg(rd));
  f.b.Emit(rt::op::Store, cell, recv, rt::AuxArg(rd));
  Fn g(p_, f.b.func()->name + "-fm" + std::to_string(++litCount_));
  g.b.func()->wrapper = true;
  WrapSig w = WrapParams(g, static_cast<const ty::Signature*>(ty::Underlying(TypeOf(e))));
  int32_t p = Temp(g, T_.PointerTo(rd));
  g.b.Emit(rt::op::CapturePtr, p, 0);
  int32_t v = Temp(g, rd);
  g.b.Emit(rt::op::Load, v, p, rt::AuxArg(rd));
  rt::Func* thunk = tail(g, w, v);
  f.b.Emit(rt::op::MakeClosure, r, cell, Keep(rt::op::ClosureArg{thunk, 1}));
  return {r, true};
}

}  // namespace gointerp::compile::internal
