// This file implements the emission layer (emit.h): the helpers every
// construct's lowering emits through, which keep the call area's fix-ups
// and the reference counts of the values they move and copy right.
#include "gointerp/compile/emit.h"

#include "gointerp/runtime/ops.h"

namespace gointerp::compile::internal {

size_t EmitCA(Fn& f, rt::Handler h, int32_t a, int32_t b, int64_t c, bool caA, bool caB) {
  size_t at = f.b.Emit(h, a, b, c);
  if (caA) f.caFixups.emplace_back(at, 0);
  if (caB) f.caFixups.emplace_back(at, 1);
  return at;
}

void NewOf(Fn& f, int32_t p, V v, const rt::TypeDesc* d) {
  if (v.tmp && Movable(d)) {
    f.b.Emit(rt::op::NewMove, p, v.s, rt::AuxArg(d));
    return;
  }
  f.b.Emit(rt::op::New, p, 0, rt::AuxArg(d));
  f.b.Emit(rt::op::Store, p, v.s, rt::AuxArg(d));
}

void MoveOut(Fn& f, int32_t dst, int32_t ca, const rt::TypeDesc* d) {
  if (HasRefs(d)) f.b.Emit(rt::op::Clear, dst, 0, rt::AuxArg(d));
  EmitCA(f, rt::op::Move, dst, ca, d->slots, false, true);
}

V Owned(Fn& f, V v, const rt::TypeDesc* d) {
  if (v.tmp) return v;
  int32_t t = Temp(f, d);
  Copy(f, t, v.s, d);
  return {t, true};
}

void Copy(Fn& f, int32_t dst, int32_t src, const rt::TypeDesc* d) {
  if (dst == src) return;
  if (d->slots == 1 && !HasRefs(d)) {
    f.b.Emit(rt::op::Mov1, dst, src);
  } else if (KindOf(d) == Kind::String) {
    f.b.Emit(rt::op::CopyStr, dst, src);
  } else {
    f.b.Emit(rt::op::Copy, dst, src, rt::AuxArg(d));
  }
}

rt::Func* FinishFn(Fn& f) {
  int32_t ca = f.b.CallArea(f.caSize);
  for (auto [at, field] : f.caFixups) {
    rt::Instr& in = f.b.func()->code[at];
    int32_t& x = field == 0 ? in.a : in.b;
    x = ca + (x - kCallArea);
  }
  return f.b.Finish();
}

}  // namespace gointerp::compile::internal
