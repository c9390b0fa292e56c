// gointerp/runtime/ops_internal.h: helpers shared by the handler files.
#pragma once

#include <cstdint>

#include "gointerp/runtime/ops.h"

namespace gointerp::runtime::op {

// gc's bounds error forms.
enum class Bounds { Index, SliceAlen, SliceAcap, SliceB, Slice3Alen, Slice3Acap, Slice3B, Slice3C };

const Instr* BoundsIndex(Task* t, int64_t i, uint64_t len);
const Instr* BoundsSlice(Task* t, Bounds b, int64_t x, uint64_t y);

// Load's, LoadField's or SliceLoad's handler (`h`) for values of type `ty`.
Handler LoadHandlerFor(Handler h, const TypeDesc* ty);

// Sets slice `d` to `v` (4 slots, owned), releasing what it held.
inline void SetSlice(Slot* d, const Slot* v) {
  Release(static_cast<Object*>(d[3].p));
  d[0] = v[0];
  d[1] = v[1];
  d[2] = v[2];
  d[3] = v[3];
}

}  // namespace gointerp::runtime::op
