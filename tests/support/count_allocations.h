// Counts every allocation through operator new in the program that includes
// this header. Include it in exactly one source file of a test program of its
// own (it replaces the global operator new and delete).
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace testsupport {

inline std::atomic<long> g_allocations{0};

// The number of allocations so far.
inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

namespace count_allocations_internal {
inline void* Alloc(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
inline void* AlignedAlloc(std::size_t n, std::align_val_t al) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(al);
  if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace count_allocations_internal

}  // namespace testsupport

void* operator new(std::size_t n) { return testsupport::count_allocations_internal::Alloc(n); }
void* operator new[](std::size_t n) { return testsupport::count_allocations_internal::Alloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  testsupport::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  testsupport::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new(std::size_t n, std::align_val_t al) {
  return testsupport::count_allocations_internal::AlignedAlloc(n, al);
}
void* operator new[](std::size_t n, std::align_val_t al) {
  return testsupport::count_allocations_internal::AlignedAlloc(n, al);
}
// GCC sees malloc behind these operators only after inlining and then
// takes every delete for a mismatched free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
