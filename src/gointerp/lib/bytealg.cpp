// Package internal/bytealg: Go's source for amd64, whose assembly routines
// are natives here. Each takes byte slices or strings, which share their
// first two slots (data, length): kW is the width of one in slots (a slice
// 4, a string 3).
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

std::string_view View(const Slot* s) { return {static_cast<const char*>(s[0].cp), static_cast<size_t>(s[1].u)}; }

// Compare(a, b []byte) int and cmpstring(a, b string) int: -1, 0 or +1.
template <int kW>
void Compare(Task*, Slot* a, Slot* r, const void*) {
  int c = View(a).compare(View(a + kW));
  r[0].i = c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Count(b []byte, c byte) int and CountString(s string, c byte) int.
template <int kW>
void Count(Task*, Slot* a, Slot* r, const void*) {
  std::string_view s = View(a);
  r[0].i = std::count(s.begin(), s.end(), static_cast<char>(a[kW].u));
}

// Index(a, b []byte) int and IndexString(a, b string) int: the first b in a,
// or -1.
template <int kW>
void Index(Task*, Slot* a, Slot* r, const void*) {
  size_t i = View(a).find(View(a + kW));
  r[0].i = i == std::string_view::npos ? -1 : static_cast<int64_t>(i);
}

// IndexByte(b []byte, c byte) int and IndexByteString(s string, c byte) int.
template <int kW>
void IndexByte(Task*, Slot* a, Slot* r, const void*) {
  size_t i = View(a).find(static_cast<char>(a[kW].u));
  r[0].i = i == std::string_view::npos ? -1 : static_cast<int64_t>(i);
}

// The runtime's memequal and memequal_varlen, declared for the ABI only:
// nothing in Go's packages calls them, and a program may not read memory
// through bare addresses.
void NotOffered(Task* t, Slot*, Slot*, const void* name) {
  PanicString(t, std::string("internal/bytealg.") + static_cast<const char*>(name) + " is not offered by this engine");
}

}  // namespace

native::Package BytealgPackage() {
  native::Package p{"internal/bytealg",
                    "",
                    {
                        {"Compare", Compare<4>, 8, 1},
                        {"abigen_runtime_cmpstring", Compare<3>, 6, 1},
                        {"Count", Count<4>, 5, 1},
                        {"CountString", Count<3>, 4, 1},
                        {"Index", Index<4>, 8, 1},
                        {"IndexString", Index<3>, 6, 1},
                        {"IndexByte", IndexByte<4>, 5, 1},
                        {"IndexByteString", IndexByte<3>, 4, 1},
                        {"abigen_runtime_memequal", NotOffered, 3, 1, "abigen_runtime_memequal"},
                        {"abigen_runtime_memequal_varlen", NotOffered, 2, 1, "abigen_runtime_memequal_varlen"},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
