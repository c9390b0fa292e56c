// Package hash/maphash: Go's source, whose hooks into Go's runtime are
// natives here: the seeded hash of a run of bytes is the runtime's own (the
// one its maps use), and seeds come from a random source of each thread.
// String and (*Hash).WriteString, which reach a string's bytes through
// unsafe in Go, are natives too, hashing as Write does.
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// The hash of n bytes at p from state seed (rthash): the seed itself for
// no bytes.
uint64_t Rthash(const void* p, size_t n, uint64_t seed) { return n == 0 ? seed : runtime::HashBytes(p, n, seed); }

// runtime_memhash(p unsafe.Pointer, seed, s uintptr) uintptr
void Memhash(Task*, Slot* a, Slot* r, const void*) { r[0].u = Rthash(a[0].cp, static_cast<size_t>(a[2].u), a[1].u); }

uint64_t NewSeed() {
  thread_local std::mt19937_64 gen{(uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()};
  return gen();
}

// runtime_fastrand64() uint64
void Fastrand64(Task*, Slot*, Slot* r, const void*) { r[0].u = NewSeed(); }

constexpr size_t kBufSize = 128;

// String(seed Seed, s string) uint64: Seed is one word, 0 when not made by
// MakeSeed.
void String(Task* t, Slot* a, Slot* r, const void*) {
  uint64_t state = a[0].u;
  if (state == 0) return PanicString(t, "maphash: use of uninitialized Seed");
  std::string_view s = Str(a + 1);
  for (; s.size() > kBufSize; s.remove_prefix(kBufSize)) state = Rthash(s.data(), kBufSize, state);
  r[0].u = Rthash(s.data(), s.size(), state);
}

// A Hash's slots: its seed and state words, then its buffer's bytes, then
// how many of them are in use (the [0]func() field takes none).
struct HashSlots {
  Slot* h;
  uint64_t& seed() { return h[0].u; }
  uint64_t& state() { return h[1].u; }
  char* buf() { return reinterpret_cast<char*>(h + 2); }
  int64_t& n() { return h[2 + kBufSize / 8].i; }
  // initSeed: a zero Hash picks a random seed.
  void InitSeed() {
    if (seed() != 0) return;
    uint64_t s;
    do s = NewSeed();
    while (s == 0);
    seed() = state() = s;
    n() = 0;
  }
};

// (*Hash).WriteString(s string) (int, error): Go's Write, over a string.
void WriteString(Task*, Slot* a, Slot* r, const void*) {
  HashSlots h{static_cast<Slot*>(a[0].p)};
  std::string_view s = Str(a + 2);
  r[0].i = static_cast<int64_t>(s.size());
  r[1].p = r[2].p = nullptr;
  if (h.n() > 0 && h.n() <= static_cast<int64_t>(kBufSize)) {
    size_t k = std::min(s.size(), kBufSize - static_cast<size_t>(h.n()));
    std::memcpy(h.buf() + h.n(), s.data(), k);
    h.n() += static_cast<int64_t>(k);
    if (h.n() < static_cast<int64_t>(kBufSize)) return;
    s.remove_prefix(k);
    h.InitSeed();
    h.state() = Rthash(h.buf(), kBufSize, h.state());
    h.n() = 0;
  }
  if (s.size() > kBufSize) {
    h.InitSeed();
    for (; s.size() > kBufSize; s.remove_prefix(kBufSize)) h.state() = Rthash(s.data(), kBufSize, h.state());
  }
  if (!s.empty()) std::memcpy(h.buf(), s.data(), s.size());
  h.n() = static_cast<int64_t>(s.size());
}

}  // namespace

native::Package MaphashPackage() {
  native::Package p{"hash/maphash",
                    "",
                    {
                        {"runtime_memhash", Memhash, 3, 1},
                        {"runtime_fastrand64", Fastrand64, 0, 1},
                        {"String", String, 4, 1},
                        {"(*Hash).WriteString", WriteString, 5, 3},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
