// gointerp/syntax/arena.h: a bump allocator for syntax trees and the
// compiler's other short-lived, trivially destructible records.
//
// An `Arena` hands out memory from blocks it owns and frees all of it at
// once when it is destroyed; objects placed in it are never destroyed one by
// one, so they must be trivially destructible (`New` checks this). `Span<T>`
// is a counted array inside an arena.
//
// Thread safety: an arena is used by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gointerp::syntax {

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // `n` bytes aligned to `align` (a power of two no larger than 16).
  void* Allocate(size_t n, size_t align) {
    uintptr_t p = (cur_ + align - 1) & ~(uintptr_t{align} - 1);
    if (p + n > end_) return Grow(n, align);
    cur_ = p + n;
    return reinterpret_cast<void*>(p);
  }

  template <class T, class... Args>
  T* New(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    return ::new (Allocate(sizeof(T), alignof(T))) T{std::forward<Args>(args)...};
  }

  // A copy of `items` in the arena.
  template <class T>
  std::span<T> Copy(std::span<const T> items) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (items.empty()) return {};
    T* p = static_cast<T*>(Allocate(sizeof(T) * items.size(), alignof(T)));
    std::memcpy(p, items.data(), sizeof(T) * items.size());
    return {p, items.size()};
  }
  template <class T>
  std::span<T> Copy(const std::vector<T>& items) {
    return Copy(std::span<const T>(items));
  }

  // A copy of `s` in the arena.
  std::string_view CopyString(std::string_view s) {
    if (s.empty()) return {};
    char* p = static_cast<char*>(Allocate(s.size(), 1));
    std::memcpy(p, s.data(), s.size());
    return {p, s.size()};
  }

  // Bytes held in blocks (for tests and statistics).
  size_t Reserved() const noexcept { return reserved_; }

 private:
  void* Grow(size_t n, size_t align);

  static constexpr size_t kBlock = 32 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  uintptr_t cur_ = 0;
  uintptr_t end_ = 0;
  size_t reserved_ = 0;
};

inline void* Arena::Grow(size_t n, size_t align) {
  size_t size = n + align > kBlock ? n + align : kBlock;
  blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
  reserved_ += size;
  uintptr_t base = reinterpret_cast<uintptr_t>(blocks_.back().get());
  uintptr_t p = (base + align - 1) & ~(uintptr_t{align} - 1);
  if (n + align > kBlock) {
    // An outsized request gets a block of its own; the current block stays.
    return reinterpret_cast<void*>(p);
  }
  cur_ = p + n;
  end_ = base + size;
  return reinterpret_cast<void*>(p);
}

}  // namespace gointerp::syntax
