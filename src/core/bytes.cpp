#include "core/bytes.h"

#include <cstring>

namespace core {

namespace {
// Non-nil empty slices point here; nothing is ever read through it.
const uint8_t kEmptyByte = 0;
}  // namespace

Bytes Bytes::Make(size_t n) {
  if (n == 0) return Empty();
  std::shared_ptr<uint8_t[]> buf = std::make_shared<uint8_t[]>(n);
  return View(buf, buf.get(), n);
}

Bytes Bytes::MakeUninit(size_t n) {
  if (n == 0) return Empty();
  std::shared_ptr<uint8_t[]> buf = std::make_shared_for_overwrite<uint8_t[]>(n);
  return View(buf, buf.get(), n);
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
