// core/bytes.h: a reference-counted byte slice.
//
// `Bytes` is the C++ form of a Go byte slice: a view (pointer and length) into
// a buffer that is shared by reference count, so a view cut out of a larger
// buffer keeps that buffer alive and stays valid however long it is kept.
// Copying a `Bytes` copies the view, never the bytes; `Copy` makes an owned
// copy. Absent ("nil") and empty are different values: `IsNil` tells them
// apart, and both have `size() == 0`.
//
// Thread safety: like a Go slice. Copies may be handed to other threads; the
// bytes themselves are not locked, so a buffer that one thread changes must
// not be read by another at the same time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class Bytes {
 public:
  // Absent (nil).
  Bytes() noexcept = default;

  // `n` zero bytes in a new buffer.
  static Bytes Make(size_t n);
  // `n` bytes in a new buffer whose contents are unspecified; for callers that
  // fill every byte at once.
  static Bytes MakeUninit(size_t n);
  // A new buffer holding a copy of `src` (empty but not nil when `src` is empty).
  static Bytes Copy(std::span<const uint8_t> src);
  static Bytes Copy(std::string_view src);
  // Takes over a vector without copying it.
  static Bytes FromVector(std::vector<uint8_t>&& v);
  // An empty, non-nil slice.
  static Bytes Empty() noexcept;
  // A view of `n` bytes at `p` inside storage kept alive by `owner`.
  static Bytes View(std::shared_ptr<const void> owner, const uint8_t* p, size_t n) noexcept;

  bool IsNil() const noexcept { return ptr_ == nullptr; }
  bool empty() const noexcept { return len_ == 0; }
  size_t size() const noexcept { return len_; }
  const uint8_t* data() const noexcept { return ptr_; }
  // Bytes are shared like a Go slice's: writing through one view is seen by
  // every other view of the same buffer.
  uint8_t* mutable_data() const noexcept { return const_cast<uint8_t*>(ptr_); }
  uint8_t operator[](size_t i) const noexcept { return ptr_[i]; }

  std::span<const uint8_t> span() const noexcept { return {ptr_, len_}; }
  std::span<uint8_t> mutable_span() const noexcept { return {mutable_data(), len_}; }
  std::string_view view() const noexcept { return {reinterpret_cast<const char*>(ptr_), len_}; }
  std::string str() const { return std::string(view()); }

  // The view of bytes [from, to) of this one, sharing the buffer. The caller
  // guarantees from <= to <= size().
  Bytes Sub(size_t from, size_t to) const noexcept;
  Bytes Sub(size_t from) const noexcept { return Sub(from, len_); }

  // The storage that keeps these bytes alive (empty for nil and static views).
  const std::shared_ptr<const void>& owner() const noexcept { return owner_; }

 private:
  std::shared_ptr<const void> owner_;
  const uint8_t* ptr_ = nullptr;
  size_t len_ = 0;
};

// Byte-wise equality of contents; nil equals empty (as Go's bytes.Equal).
bool Equal(const Bytes& a, const Bytes& b) noexcept;
bool Equal(std::span<const uint8_t> a, std::span<const uint8_t> b) noexcept;

inline std::span<const uint8_t> AsBytes(std::string_view s) noexcept {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
inline std::string_view AsString(std::span<const uint8_t> b) noexcept {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

}  // namespace core
