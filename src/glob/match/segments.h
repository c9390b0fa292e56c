// glob/match: lists of match lengths ("segments") and their pools.
//
// `Segments` is a move-only list of byte lengths. It either views a
// read-only list that outlives it (the shared lists below, or a matcher's
// own one-element list) or owns a vector taken from this thread's pools,
// which it gives back when it is destroyed, so that searching allocates
// nothing once the pools are warm. Mutating a view first copies it into a
// pooled list.
//
// Pools: one free list per power-of-two capacity from 16 to 1024 and per
// thread (no locks); each keeps at most a few lists.
//
// Thread safety: a Segments belongs to one thread at a time; the shared
// lists are constant.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace glob::match {

using Segment = std::ptrdiff_t;

inline constexpr size_t cacheFrom = 16;
inline constexpr size_t cacheToAndHigher = 1024;
inline constexpr size_t cacheFromIndex = 15;
inline constexpr size_t cacheToAndHigherIndex = 1023;

// The smallest power of two that is at least v (v >= 1).
size_t toPowerOfTwo(size_t v) noexcept;
// The pool index for a list of capacity c: 15 up to 16, 1023 from 1024 on,
// else toPowerOfTwo(c) - 1.
size_t getTableIndex(size_t c) noexcept;

class Segments;
Segments acquireSegments(size_t c);
void releaseSegments(Segments&& s);
Segments& appendMerge(Segments& target, std::span<const Segment> sub);

class Segments {
 public:
  Segments() noexcept = default;
  Segments(Segments&& o) noexcept;
  Segments& operator=(Segments&& o) noexcept;
  Segments(const Segments&) = delete;
  Segments& operator=(const Segments&) = delete;
  ~Segments();

  // A view of `list`, which must outlive this object and every move of it.
  static Segments Shared(std::span<const Segment> list) noexcept;

  std::span<const Segment> view() const noexcept {
    return shared_ ? std::span<const Segment>(shared_, sharedLen_) : std::span<const Segment>(own_);
  }
  size_t size() const noexcept { return view().size(); }
  bool empty() const noexcept { return size() == 0; }
  Segment operator[](size_t i) const noexcept { return view()[i]; }
  Segment back() const noexcept { return view().back(); }
  auto begin() const noexcept { return view().begin(); }
  auto end() const noexcept { return view().end(); }
  std::vector<Segment> ToVector() const { return {begin(), end()}; }

  void push_back(Segment v);
  void clear() noexcept;
  void assign(std::span<const Segment> list);

 private:
  friend Segments acquireSegments(size_t c);
  friend void releaseSegments(Segments&& s);
  friend Segments& appendMerge(Segments& target, std::span<const Segment> sub);
  void own();

  const Segment* shared_ = nullptr;
  size_t sharedLen_ = 0;
  std::vector<Segment> own_;
};

// An empty owned list of at least capacity c (at least 16), from the pools.
Segments acquireSegments(size_t c);
// Gives a list's storage back to the pools; views and small lists are
// dropped. (Destroying a Segments does this.)
void releaseSegments(Segments&& s);

// The shared read-only lists: [0], and [w] for a character width w (0..4).
std::span<const Segment> segments0() noexcept;
std::span<const Segment> segmentsByRuneLength(size_t w) noexcept;

// Merges the ascending list `sub` into the ascending list `target`; a value
// in both appears once. Returns `target`.
Segments& appendMerge(Segments& target, std::span<const Segment> sub);

}  // namespace glob::match
