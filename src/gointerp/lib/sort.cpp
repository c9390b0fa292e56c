// Package sort: Go's own source (so programs see Less and Swap called in the
// order Go calls them), with the slice access of Slice, SliceStable and
// SliceIsSorted native (lib/sort/slice.go stands for Go's file reaching
// them through reflection), and Ints native.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

using runtime::Kind;
using runtime::TypeDesc;

// The slice an `any` holds (its 4 slots, in the box), or null after a panic.
const Slot* SliceOf(Task* t, const Slot* x, const char* method) {
  auto* dt = static_cast<const TypeDesc*>(x[0].cp);
  if (dt == nullptr || dt->kind != Kind::Slice) {
    static constexpr const char* kNames[] = {
        "bool",   "int",    "int8",    "int16",   "int32",   "int64",     "uint",       "uint8",    "uint16",
        "uint32", "uint64", "uintptr", "float32", "float64", "complex64", "complex128", "string",   "unsafe.Pointer",
        "ptr",    "slice",  "array",   "struct",  "map",     "chan",      "func",       "interface"};
    std::string kind = dt == nullptr ? "zero" : kNames[static_cast<int>(dt->kind)];
    PanicString(t, "reflect: call of " + std::string(method) + " on " + kind + " Value");
    return nullptr;
  }
  return static_cast<runtime::Object*>(x[1].p)->slots();
}

void Length(Task* t, Slot* a, Slot* r, const void*) {
  if (const Slot* s = SliceOf(t, a, "Swapper")) r[0].i = s[1].i;
}

void Swap(Task* t, Slot* a, Slot*, const void*) {
  const Slot* s = SliceOf(t, a, "Swapper");
  if (s == nullptr) return;
  uint64_t n = s[1].u;
  if (a[2].u >= n) {
    (void)t->PanicIndex(a[2].i, n);
    return;
  }
  if (a[3].u >= n) {
    (void)t->PanicIndex(a[3].i, n);
    return;
  }
  const TypeDesc* dt = static_cast<const TypeDesc*>(a[0].cp);
  uint64_t size = dt->elem->ElemBytes();
  auto* base = static_cast<uint8_t*>(s[0].p);
  uint8_t* x = base + a[2].u * size;
  uint8_t* y = base + a[3].u * size;
  if (x == y) return;
  // References move with their elements: no count changes.
  uint8_t tmp[64];
  while (size > 0) {
    uint64_t k = size < sizeof tmp ? size : sizeof tmp;
    std::memcpy(tmp, x, k);
    std::memcpy(x, y, k);
    std::memcpy(y, tmp, k);
    x += k;
    y += k;
    size -= k;
  }
}

// Ints(x []int): the slice's elements in place (ints that compare equal are
// the same, so an unstable sort gives Go's result).
void SortInts(Task*, Slot* a, Slot*, const void*) {
  auto* p = static_cast<int64_t*>(a[0].p);
  std::sort(p, p + a[1].i);
}

}  // namespace

native::Package SortPackage() {
  native::Package p{"sort",
                    std::string(GoFile("sort/slice.go")),
                    {{"length", Length, 2, 1}, {"swap", Swap, 4, 0}, {"Ints", SortInts, 4, 0}}};
  p.goSource = true;
  p.replaces = {"slice_go113.go"};
  return p;
}

}  // namespace gointerp::lib
