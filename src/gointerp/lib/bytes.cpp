// Package bytes: in Go, over the strings package's natives; results that
// Go gives as parts of the argument are slices of it here too.
#include <string_view>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// A []byte argument takes four slots (data, length, capacity, owner).
constexpr int kSlice = 4;

int64_t Pos(size_t p) { return p == std::string_view::npos ? -1 : static_cast<int64_t>(p); }

void Compare(Task*, Slot* a, Slot* r, const void*) {
  const int c = ByteSlice(a).compare(ByteSlice(a + kSlice));
  r[0].i = c < 0 ? -1 : (c > 0 ? 1 : 0);
}
void Equal(Task*, Slot* a, Slot* r, const void*) { r[0].u = ByteSlice(a) == ByteSlice(a + kSlice); }
void Index(Task*, Slot* a, Slot* r, const void*) { r[0].i = Pos(ByteSlice(a).find(ByteSlice(a + kSlice))); }
void LastIndex(Task*, Slot* a, Slot* r, const void*) { r[0].i = Pos(ByteSlice(a).rfind(ByteSlice(a + kSlice))); }
void IndexByte(Task*, Slot* a, Slot* r, const void*) {
  r[0].i = Pos(ByteSlice(a).find(static_cast<char>(a[kSlice].u)));
}
void LastIndexByte(Task*, Slot* a, Slot* r, const void*) {
  r[0].i = Pos(ByteSlice(a).rfind(static_cast<char>(a[kSlice].u)));
}
// count(s, sep) with sep not empty: the matches that do not overlap.
void Count(Task*, Slot* a, Slot* r, const void*) {
  const std::string_view s = ByteSlice(a), sep = ByteSlice(a + kSlice);
  int64_t n = 0;
  for (size_t i = s.find(sep); i != std::string_view::npos; i = s.find(sep, i + sep.size())) ++n;
  r[0].i = n;
}

}  // namespace

native::Package BytesPackage() {
  return {"bytes",
          std::string(GoFile("bytes/bytes.go")),
          {{"Compare", Compare, 2 * kSlice, 1},
           {"Equal", Equal, 2 * kSlice, 1},
           {"Index", Index, 2 * kSlice, 1},
           {"LastIndex", LastIndex, 2 * kSlice, 1},
           {"IndexByte", IndexByte, kSlice + 1, 1},
           {"LastIndexByte", LastIndexByte, kSlice + 1, 1},
           {"count", Count, 2 * kSlice, 1}}};
}

}  // namespace gointerp::lib
