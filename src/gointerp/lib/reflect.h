// gointerp/lib/reflect.h: what other natives need to know of reflect's
// values (fmt prints a reflect.Value as the value it holds).
#pragma once

#include "gointerp/runtime/interp.h"

namespace gointerp::lib {

// Whether t is reflect.Value.
bool IsReflectValue(const runtime::TypeDesc* t);
// The value a reflect.Value (its slots at v) holds, as an interface value
// in `out` (owned), also when it was reached through an unexported field;
// false for the zero Value.
bool ReflectValueIface(runtime::Task* t, const runtime::Slot* v, runtime::Slot out[2]);

}  // namespace gointerp::lib
