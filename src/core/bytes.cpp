#include "core/bytes.h"

#include <cstring>

namespace core {

namespace {
// Non-nil empty slices point here; nothing is ever read through it.
const uint8_t kEmptyByte = 0;

// The first 8 bytes of a buffer; the rest follow it in the same allocation.
struct Head {
  alignas(8) uint8_t b[8];
};

// Allocates the shared count block of a Head with `tail` more bytes after
// it, so that a buffer is a single allocation with no more than the counts
// (and this allocator) in front of its bytes. A shared array would also
// keep its length, a pointer and alignment slack there: 31 more bytes on
// every entry's data.
template <class T>
struct TailAllocator {
  using value_type = T;
  size_t tail;
  explicit TailAllocator(size_t n) noexcept : tail(n) {}
  template <class U>
  TailAllocator(const TailAllocator<U>& o) noexcept : tail(o.tail) {}
  T* allocate(size_t k) { return static_cast<T*>(::operator new(k * sizeof(T) + tail)); }
  // The unsized form: clang offers the sized one only with -fsized-deallocation.
  void deallocate(T* p, size_t) noexcept { ::operator delete(p); }
  template <class U>
  bool operator==(const TailAllocator<U>& o) const noexcept {
    return tail == o.tail;
  }
};

// A new buffer of `n` (> 0) bytes, contents unspecified. The Head lies
// inside the count block, so its bytes and the `n - 8` after the block
// are all allocated.
Bytes NewBuffer(size_t n) {
  std::shared_ptr<Head> buf = std::allocate_shared<Head>(TailAllocator<Head>(n > sizeof(Head) ? n - sizeof(Head) : 0));
  uint8_t* p = buf->b;
  return Bytes::View(std::move(buf), p, n);
}
}  // namespace

Bytes Bytes::Make(size_t n) {
  if (n == 0) return Empty();
  Bytes b = NewBuffer(n);
  std::memset(b.mutable_data(), 0, n);
  return b;
}

Bytes Bytes::MakeUninit(size_t n) {
  if (n == 0) return Empty();
  return NewBuffer(n);
}

Bytes Bytes::Copy(std::span<const uint8_t> src) {
  Bytes b = MakeUninit(src.size());
  if (!src.empty()) std::memcpy(b.mutable_data(), src.data(), src.size());
  return b;
}

Bytes Bytes::Copy(std::string_view src) { return Copy(AsBytes(src)); }

Bytes Bytes::FromVector(std::vector<uint8_t>&& v) {
  if (v.empty()) return Empty();
  auto owner = std::make_shared<std::vector<uint8_t>>(std::move(v));
  const uint8_t* p = owner->data();
  size_t n = owner->size();
  return View(std::move(owner), p, n);
}

Bytes Bytes::Empty() noexcept {
  Bytes b;
  b.ptr_ = &kEmptyByte;
  return b;
}

Bytes Bytes::View(std::shared_ptr<const void> owner, const uint8_t* p, size_t n) noexcept {
  Bytes b;
  b.owner_ = std::move(owner);
  b.ptr_ = p != nullptr ? p : &kEmptyByte;
  b.len_ = n;
  return b;
}

Bytes Bytes::Sub(size_t from, size_t to) const noexcept {
  if (ptr_ == nullptr) return Bytes();
  return View(owner_, ptr_ + from, to - from);
}

bool Equal(std::span<const uint8_t> a, std::span<const uint8_t> b) noexcept {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

bool Equal(const Bytes& a, const Bytes& b) noexcept { return Equal(a.span(), b.span()); }

}  // namespace core
