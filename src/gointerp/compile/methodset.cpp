// This file implements method sets: for each named type and the pointer to
// it, the methods an interface value holding one can call, including those
// promoted through embedded fields, each behind a wrapper that takes the
// interface's data word as its receiver where the method's own receiver
// differs. The checker's twin is lookup.cpp.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile::internal {

// Declares wrapper g's parameters after its receiver, and its results, from
// the method's signature.
Compiler::WrapSig Compiler::WrapParams(Fn& g, const ty::Signature* sig) {
  WrapSig w;
  for (const ty::Var& v : sig->params->vars) {
    const rt::TypeDesc* d = Desc(v.type);
    w.ps.emplace_back(g.b.Param(d), d);
  }
  for (const ty::Var& v : sig->results->vars) {
    w.rts.push_back(Desc(v.type));
    w.res += w.rts.back()->slots;
  }
  g.b.Results(w.res);
  return w;
}

rt::Func* Compiler::IfaceCallTail(Fn& g, const WrapSig& w, size_t first, int32_t iface, const rt::TypeDesc* id,
                                  std::string_view method) {
  uint32_t im = 0;
  for (size_t i = 0; i < id->imethods.size(); ++i)
    if (id->imethods[i].name == method) im = static_cast<uint32_t>(i);
  // The arguments go after the data word.
  return WrapTail(g, w, first, 1, [&] {
    EmitCA(g, rt::op::CallIface, iface, kCallArea, Keep(rt::op::CallSite{id, im}), false, true);
  });
}

const rt::TypeDesc* Compiler::OneMethodIface(const std::string& name, const ty::Selection& sel) {
  const ty::Type* mt = sel.method != nullptr ? sel.method->type : sel.type;
  return T_.InterfaceOf({rt::Method{name, Desc(mt), nullptr}});
}

rt::Func* Compiler::WrapCall(Fn& g, const WrapSig& w, int32_t off, const rt::Func* target) {
  return WrapTail(g, w, 0, off, [&] { EmitCA(g, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(target), true, false); });
}

rt::Func* Compiler::WrapTail(Fn& g, const WrapSig& w, size_t first, int32_t off, const std::function<void()>& call) {
  for (size_t i = first; i < w.ps.size(); ++i) {
    auto [slot, d] = w.ps[i];
    EmitCA(g, rt::op::Move, kCallArea + off, slot, d->slots, true, false);
    off += static_cast<int32_t>(d->slots);
  }
  CA(g, std::max<uint32_t>(static_cast<uint32_t>(off), w.res));
  call();
  int32_t rb = -1, roff = 0;
  for (const rt::TypeDesc* d : w.rts) {
    int32_t t = Temp(g, d);
    if (rb < 0) rb = t;
    MoveOut(g, t, kCallArea + roff, d);
    roff += static_cast<int32_t>(d->slots);
  }
  g.b.Emit(rt::op::Return, rb < 0 ? 0 : rb, static_cast<int32_t>(w.res));
  return FinishFn(g);
}

// The code an interface value calls for a method: it gets the data word as
// the receiver. A method whose receiver is that word as it is (not boxed,
// and a pointer method in a pointer's set or a value method in a value's)
// is its own entry; otherwise a wrapper unboxes a boxed value, and calls a
// value method in a pointer's set on a copy of the pointee.
rt::Func* Compiler::IfaceWrapper(const rt::TypeDesc* recv, bool ptrSet, const rt::Func* target, bool targetPtr,
                                 const ty::Signature* sig, const std::string& name) {
  // Receivers held inline or as the reference itself are the data word;
  // a receiver without slots (an empty struct) still gets one, unused.
  bool empty = recv->ifaceRep == rt::IfaceRep::Inline && recv->slots == 0;
  if (!empty && recv->ifaceRep != rt::IfaceRep::Boxed && ptrSet == targetPtr) return const_cast<rt::Func*>(target);
  Fn g(p_, name);
  g.b.func()->wrapper = true;
  int32_t box = recv->ifaceRep == rt::IfaceRep::Boxed ? g.b.ObjParam()
                : empty                               ? g.b.Param(T_.Basic(rt::Kind::Uint64))
                                                      : g.b.Param(recv);
  WrapSig w = WrapParams(g, sig);
  int32_t rv = box;
  if (recv->ifaceRep == rt::IfaceRep::Boxed) {
    rv = Temp(g, recv);
    g.b.Emit(rt::op::Unbox, rv, box, rt::AuxArg(recv));
  }
  const rt::TypeDesc* passed = recv;
  if (ptrSet && !targetPtr) {
    // A value method reached through a pointer.
    passed = recv->underlying->elem;
    int32_t v = Temp(g, passed);
    g.b.Emit(rt::op::Load, v, rv, rt::AuxArg(passed));
    rv = v;
  }
  int32_t off = 0;
  if (recv->ifaceRep == rt::IfaceRep::Boxed || passed != recv) {
    EmitCA(g, rt::op::Move, kCallArea, rv, passed->slots, true, false);
  } else {
    EmitCA(g, rt::op::Copy, kCallArea, rv, rt::AuxArg(passed), true, false);
  }
  off += static_cast<int32_t>(passed->slots);
  return WrapCall(g, w, off, target);
}

rt::Func* Compiler::PromotedWrapper(const rt::TypeDesc* recv, bool ptrSet, const std::vector<int>& path,
                                    const rt::Func* target, bool targetPtr, const rt::TypeDesc* iface, uint32_t imethod,
                                    const ty::Signature* sig, const std::string& name) {
  Fn g(p_, name);
  g.b.func()->wrapper = true;
  bool boxed = recv->ifaceRep == rt::IfaceRep::Boxed;
  // An empty struct's data word is one unused slot.
  bool empty = recv->ifaceRep == rt::IfaceRep::Inline && recv->slots == 0;
  int32_t box = boxed ? g.b.ObjParam() : g.b.Param(empty ? T_.Basic(rt::Kind::Uint64) : recv);
  WrapSig w = WrapParams(g, sig);
  int32_t rv = box;
  if (boxed) {
    rv = Temp(g, recv);
    g.b.Emit(rt::op::Unbox, rv, box, rt::AuxArg(recv));
  }
  // Walk the path holding either a pointer to the current value (ptr) or
  // the value's own slots (val).
  int32_t ptr = -1, val = -1;
  const rt::TypeDesc* cur;
  if (ptrSet) {
    ptr = rv;
    cur = recv->underlying->elem;
  } else {
    val = rv;
    cur = recv;
  }
  for (int fi : path) {
    const rt::Field& fl = cur->underlying->fields[static_cast<size_t>(fi)];
    bool fieldPtr = KindOf(fl.type) == Kind::Pointer;
    if (ptr >= 0) {
      int32_t q = Temp(g, T_.PointerTo(fl.type));
      g.b.Emit(rt::op::FieldAddr, q, ptr, fl.offset);
      ptr = q;
      if (fieldPtr) {
        int32_t r = Temp(g, fl.type);
        g.b.Emit(rt::op::Load, r, q, rt::AuxArg(fl.type));
        ptr = r;
      }
    } else if (fieldPtr) {
      ptr = val + static_cast<int32_t>(fl.offset);
    } else {
      val += static_cast<int32_t>(fl.offset);
    }
    cur = fieldPtr ? fl.type->underlying->elem : fl.type;
  }
  int32_t a = 0;
  if (iface == nullptr && targetPtr) {
    EmitCA(g, rt::op::Move, kCallArea, ptr, 2, true, false);
    a = 2;
  } else {
    if (val < 0 || ptr >= 0) {
      val = Temp(g, cur);
      g.b.Emit(rt::op::Load, val, ptr, rt::AuxArg(cur));
    }
    if (iface != nullptr) return IfaceCallTail(g, w, 0, val, iface, iface->imethods[imethod].name);
    EmitCA(g, rt::op::Move, kCallArea, val, cur->slots, true, false);
    a = static_cast<int32_t>(cur->slots);
  }
  return WrapCall(g, w, a, target);
}

std::vector<Compiler::Promoted> Compiler::PromotedMethods(const ty::Type* n) {
  std::vector<Promoted> out;
  if (ty::Underlying(n)->kind != ty::TypeKind::Struct) return out;
  struct Emb {
    const ty::Type* type;  // the embedded field's type, without its pointer
    std::vector<int> path;
    bool ptr;
  };
  std::unordered_set<std::string> blocked;
  if (n->kind == ty::TypeKind::Named)
    for (const ty::Method& m : static_cast<const ty::Named*>(n)->methods) blocked.insert(std::string(m.name->text));
  std::vector<Emb> level;
  std::unordered_set<const ty::Type*> visited{n};
  auto addFields = [&](const ty::Struct* st, const Emb& at, std::vector<Emb>& next,
                       std::unordered_map<std::string, int>* count) {
    for (size_t fi = 0; fi < st->fields.size(); ++fi) {
      const ty::Var& fv = st->fields[fi];
      if (count != nullptr && fv.name != nullptr) ++(*count)[std::string(fv.name->text)];
      if (!fv.embedded) continue;
      bool fp = fv.type->kind == ty::TypeKind::Pointer;
      Emb e{fp ? static_cast<const ty::Pointer*>(fv.type)->elem : fv.type, at.path, at.ptr || fp};
      e.path.push_back(static_cast<int>(fi));
      next.push_back(std::move(e));
    }
  };
  {
    auto* st = static_cast<const ty::Struct*>(ty::Underlying(n));
    for (const ty::Var& fv : st->fields)
      if (fv.name != nullptr) blocked.insert(std::string(fv.name->text));
    addFields(st, Emb{n, {}, false}, level, nullptr);
  }
  while (!level.empty()) {
    std::unordered_map<std::string, int> count;
    std::vector<Promoted> found;
    std::vector<Emb> next;
    for (const Emb& e : level) {
      if (e.type->kind == ty::TypeKind::Named && !visited.insert(e.type).second) continue;
      const ty::Type* u = ty::Underlying(e.type);
      if (u->kind == ty::TypeKind::Interface) {
        for (const ty::Method& m : static_cast<const ty::Interface*>(u)->methods) {
          std::string mn(m.name->text);
          if (++count[mn] == 1) found.push_back({mn, m.sig, e.path, e.ptr, nullptr, false, e.type});
        }
        continue;
      }
      if (e.type->kind == ty::TypeKind::Named) {
        auto* en = static_cast<const ty::Named*>(e.type);
        for (size_t i = 0; i < en->methods.size(); ++i) {
          const ty::Method& m = en->methods[i];
          std::string mn(m.name->text);
          bool ptr = i < en->pointer_recv.size() && en->pointer_recv[i];
          if (++count[mn] == 1) found.push_back({mn, m.sig, e.path, e.ptr, m.obj, ptr, nullptr});
        }
      }
      if (u->kind == ty::TypeKind::Struct) addFields(static_cast<const ty::Struct*>(u), e, next, &count);
    }
    for (Promoted& p : found)
      if (count[p.name] == 1 && !blocked.contains(p.name)) out.push_back(std::move(p));
    for (auto& [name, c] : count) blocked.insert(name);
    level = std::move(next);
  }
  return out;
}

// Adds the methods `promoted` into the type of descriptor `d` to its value
// set `vs` and the set `ps` of the pointer to it; wrappers are named
// `prefix` + `tn` (qualified by the package for a named type).
void Compiler::SetPromoted(const rt::TypeDesc* d, const std::string& prefix, const std::string& tn,
                           const std::vector<Promoted>& promoted, std::vector<rt::Method>& vs,
                           std::vector<rt::Method>& ps) {
  const rt::TypeDesc* pd = T_.PointerTo(d);
  for (const Promoted& m : promoted) {
    const rt::Func* target = nullptr;
    const rt::TypeDesc* iface = nullptr;
    uint32_t im = 0;
    if (m.method != nullptr) {
      auto it = funcs_.find(ty::OriginOf(m.method));
      if (it == funcs_.end()) continue;
      target = it->second;
    } else {
      iface = Desc(m.iface)->underlying;
      for (size_t i = 0; i < iface->imethods.size(); ++i)
        if (iface->imethods[i].name == m.name) im = static_cast<uint32_t>(i);
    }
    const rt::TypeDesc* sd = Desc(m.sig);
    ps.push_back(
        {m.name, sd,
         PromotedWrapper(pd, true, m.path, target, m.targetPtr, iface, im, m.sig, prefix + "(*" + tn + ")." + m.name)});
    if (!m.targetPtr || m.ptrOnPath)
      vs.push_back(
          {m.name, sd,
           PromotedWrapper(d, false, m.path, target, m.targetPtr, iface, im, m.sig, prefix + tn + "." + m.name)});
  }
}

void Compiler::MethodSets() {
  std::vector<std::pair<const ty::Named*, rt::TypeDesc*>> named;
  // Struct types without a name that embed a field (and pointers to them)
  // have the methods promoted through it; each descriptor once, as
  // identical types share one.
  std::vector<std::pair<const ty::Struct*, rt::TypeDesc*>> structs;
  std::unordered_set<const rt::TypeDesc*> seen;
  auto embeds = [](const ty::Type* t) {
    if (t->kind != ty::TypeKind::Struct) return false;
    const auto& fields = static_cast<const ty::Struct*>(t)->fields;
    return std::any_of(fields.begin(), fields.end(), [](const ty::Var& v) { return v.embedded; });
  };
  for (auto [t, d] : descs_) {
    if (t->kind == ty::TypeKind::Named) {
      named.emplace_back(static_cast<const ty::Named*>(t), const_cast<rt::TypeDesc*>(d));
      continue;
    }
    const ty::Type* st = t;
    const rt::TypeDesc* sd = d;
    if (t->kind == ty::TypeKind::Pointer) {
      st = static_cast<const ty::Pointer*>(t)->elem;
      if (!embeds(st)) continue;
      sd = Desc(st);
    }
    if (embeds(st) && seen.insert(sd).second)
      structs.emplace_back(static_cast<const ty::Struct*>(st), const_cast<rt::TypeDesc*>(sd));
  }
  for (auto [st, d] : structs) {
    std::vector<Promoted> promoted = PromotedMethods(st);
    if (promoted.empty()) continue;
    std::vector<rt::Method> vs, ps;
    SetPromoted(d, "", ty::TypeString(st), promoted, vs, ps);
    rt::Types::SetMethods(d, std::move(vs));
    rt::Types::SetMethods(const_cast<rt::TypeDesc*>(T_.PointerTo(d)), std::move(ps));
  }
  for (auto [n, d] : named) {
    if (ty::Underlying(n)->kind == ty::TypeKind::Interface) continue;
    auto* pd = const_cast<rt::TypeDesc*>(T_.PointerTo(d));
    std::string pkg = n->pkg.empty() ? "main" : std::string(n->pkg);
    std::vector<rt::Method> vs, ps;
    // Methods promoted through embedded fields.
    SetPromoted(d, pkg + ".", std::string(n->name->text), PromotedMethods(n), vs, ps);
    for (size_t i = 0; i < n->methods.size(); ++i) {
      const ty::Method& m = n->methods[i];
      auto it = funcs_.find(ty::OriginOf(m.obj));
      if (it == funcs_.end()) continue;
      bool ptr = i < n->pointer_recv.size() && n->pointer_recv[i];
      std::string mn(m.name->text);
      const rt::TypeDesc* sd = Desc(m.sig);
      std::string base = pkg + "." + std::string(n->name->text);
      ps.push_back(
          {mn, sd,
           IfaceWrapper(pd, true, it->second, ptr, m.sig, pkg + ".(*" + std::string(n->name->text) + ")." + mn)});
      if (!ptr) vs.push_back({mn, sd, IfaceWrapper(d, false, it->second, false, m.sig, base + "." + mn)});
    }
    rt::Types::SetMethods(d, std::move(vs));
    rt::Types::SetMethods(pd, std::move(ps));
  }
}

}  // namespace gointerp::compile::internal
