// Package compress/flate: Go's own source, with matchLen native (the
// length of the common prefix of two byte runs, the inner loop of the
// compressor's match search).
#include <cstring>

#include "core/gofmt.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// matchLen(a, b []byte, max int) int: a[:max] against b[:max] (both
// resliced up to their capacity, as Go's body does), the index of the first
// difference or max.
void MatchLen(Task* t, Slot* a, Slot* r, const void*) {
  const auto* x = static_cast<const unsigned char*>(a[0].cp);
  const auto* y = static_cast<const unsigned char*>(a[4].cp);
  const int64_t max = a[8].i;
  const uint64_t xcap = a[2].u, ycap = a[6].u;
  if (max < 0 || static_cast<uint64_t>(max) > xcap || static_cast<uint64_t>(max) > ycap) {
    // Go's reslicing would fail the same way (no caller in the package
    // passes such a max).
    const uint64_t cap = static_cast<uint64_t>(max) > xcap ? xcap : ycap;
    PanicString(t, core::Sprintf("runtime error: slice bounds out of range [:%d] with capacity %d", max, cap));
    return;
  }
  int64_t i = 0;
  // Eight bytes at a time, then the rest.
  for (; i + 8 <= max; i += 8) {
    uint64_t u, v;
    std::memcpy(&u, x + i, 8);
    std::memcpy(&v, y + i, 8);
    if (u != v) break;
  }
  while (i < max && x[i] == y[i]) ++i;
  r[0].i = i;
}

}  // namespace

native::Package FlatePackage() {
  native::Package p{"compress/flate", "", {{"matchLen", MatchLen, 9, 1}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
