// This file implements declarations: local variables (in a frame slot, or
// in a heap cell when they escape) and var statements, and the
// initialization of package variables by the entry function.
#include <unordered_map>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// Gives obj its storage in f and its initial value (the slots at `init`,
// or the zero value). An escaping variable gets a new heap cell each time
// its declaration runs, so that the closures made in different iterations
// of a loop capture different variables; one in the frame keeps its slot,
// overwritten or cleared each time.
void Compiler::DeclareVar(Fn& f, const ty::Object* obj, int32_t init) {
  const rt::TypeDesc* d = Desc(obj->type);
  if (escapes_.contains(obj)) {
    int32_t p = Temp(f, T_.PointerTo(d));
    f.b.Emit(rt::op::New, p, 0, rt::AuxArg(d));
    if (init >= 0) f.b.Emit(rt::op::Store, p, init, rt::AuxArg(d));
    f.vars[obj] = {p, true};
    return;
  }
  auto it = f.vars.find(obj);
  int32_t s;
  if (it == f.vars.end()) {
    s = Temp(f, d);
    f.vars[obj] = {s, false};
  } else {
    s = it->second.slot;
  }
  if (init >= 0) {
    Copy(f, s, init, d);
  } else {
    f.b.Emit(rt::op::Clear, s, 0, rt::AuxArg(d));
  }
}

void Compiler::VarDecls(Fn& f, const sx::DeclStmt* s) {
  for (const sx::Decl* d : s->decls) {
    auto* vd = sx::As<sx::VarDecl>(d);
    if (vd == nullptr) continue;
    std::vector<const sx::Expr*> vals;
    if (auto* l = sx::As<sx::ListExpr>(vd->values)) {
      vals.assign(l->elems.begin(), l->elems.end());
    } else if (vd->values != nullptr) {
      vals.push_back(vd->values);
    }
    if (vals.size() == 1 && vd->names.size() > 1) {
      // var a, b T = f(); var v, ok = m[k], x.(T), <-ch
      std::unordered_map<const sx::Expr*, V> before = f.bound;
      Hoist(f, vals[0], false);
      std::vector<std::pair<V, const rt::TypeDesc*>> outs = TupleValues(f, vals[0]);
      f.bound = std::move(before);
      for (size_t i = 0; i < vd->names.size(); ++i) {
        const ty::Object* o = ObjOf(vd->names[i]);
        if (o == nullptr) continue;
        DeclareVar(f, o, AsType(f, outs[i].first, outs[i].second, Desc(o->type)).s);
      }
      continue;
    }
    std::vector<const rt::TypeDesc*> to;
    for (size_t i = 0; i < vals.size(); ++i) {
      const ty::Object* o = ObjOf(vd->names[i]);
      to.push_back(o != nullptr ? Desc(o->type) : nullptr);
    }
    // gc declares the variables one after another: each value is
    // evaluated as a statement of its own.
    std::vector<std::pair<V, const rt::TypeDesc*>> vs;
    for (size_t i = 0; i < vals.size(); ++i) {
      std::unordered_map<const sx::Expr*, V> before = f.bound;
      Hoist(f, vals[i], true);
      const rt::TypeDesc* d = to[i] != nullptr ? to[i] : Desc(TypeOf(vals[i]));
      vs.emplace_back(Value(f, vals[i], d), d);
      f.bound = std::move(before);
    }
    for (size_t i = 0; i < vd->names.size(); ++i) {
      const ty::Object* o = ObjOf(vd->names[i]);
      if (o == nullptr) continue;
      DeclareVar(f, o, vs.empty() ? -1 : vs[i].first.s);
    }
  }
}

void Compiler::PackageVars(Fn& f) {
  for (const ty::Initializer& in : info_->init_order) {
    if (in.lhs.size() == 1) {
      const ty::Object* o = in.lhs[0];
      const rt::TypeDesc* d = Desc(o->type);
      V v = Value(f, in.rhs, d);
      int32_t p = Temp(f, T_.PointerTo(d));
      f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(globals_.at(o)));
      f.b.Emit(rt::op::Store, p, v.s, rt::AuxArg(d));
      continue;
    }
    // var a, b T = f(); var v, ok = m[k], x.(T), <-ch
    std::vector<std::pair<V, const rt::TypeDesc*>> outs = TupleValues(f, in.rhs);
    for (size_t i = 0; i < in.lhs.size(); ++i) {
      const ty::Object* o = in.lhs[i];
      auto g = globals_.find(o);
      if (g == globals_.end()) continue;  // _
      const rt::TypeDesc* d = Desc(o->type);
      V v = AsType(f, outs[i].first, outs[i].second, d);
      int32_t p = Temp(f, T_.PointerTo(d));
      f.b.Emit(rt::op::GlobalAddr, p, 0, rt::AuxArg(g->second));
      f.b.Emit(rt::op::Store, p, v.s, rt::AuxArg(d));
    }
  }
}

}  // namespace gointerp::compile::internal
