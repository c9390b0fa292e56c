// gointerp/runtime/hash_internal.h: the hash and equality functions of each
// kind of comparable type, which Finish (type.cpp) puts into a type's
// descriptor as its `hash` and `equal`. Private to the runtime.
//
// Each has the shape of HashFn or EqualFn: `t` is the type the value has,
// and `*bad` is set to a dynamic type that is not comparable (met inside an
// interface), which the caller turns into Go's run-time panic.
#pragma once

#include <cstdint>

#include "gointerp/runtime/value.h"

namespace gointerp::runtime {

// Booleans, integers, channels and unsafe pointers: one word.
uint64_t HashScalar(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
bool EqualScalar(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad);
// Floats and complex numbers: +0 equals -0, and NaN equals nothing.
uint64_t HashFloat(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
bool EqualFloat(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad);
uint64_t HashString(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
bool EqualString(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad);
// Pointers: the address only (the owner slot is not part of the value).
uint64_t HashPointer(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
uint64_t HashIface(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
bool EqualIface(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad);
// Structs (blank fields left out) and arrays: member by member.
uint64_t HashStruct(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
bool EqualStruct(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad);
uint64_t HashArray(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
bool EqualArray(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad);

}  // namespace gointerp::runtime
