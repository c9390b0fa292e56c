/*
 * Keeps a list of match lengths either as a borrowed read-only span (shared_, sharedLen_) or as an
 * owned vector, and reads go through view(). Every mutation first calls own(), which copies a view
 * or a small vector into one taken from acquireSegments. The destructor and move assignment hand
 * the owned vector to releaseSegments. releaseSegments files it in this thread's free list for its
 * capacity class, keeping up to kKeepPerClass per class. appendMerge merges a sorted span into an
 * owned list in place.
 */
#include "glob/match/segments.h"

#include <algorithm>
#include <array>
#include <utility>

namespace glob::match {

// Decrementing first keeps exact powers in place; the shifts then copy the highest set bit into
// every lower bit, and the increment carries it up. 20 gives 19 (10011), then 11111 = 31, then 32;
// 16 gives 15, stays 15, then 16.
size_t toPowerOfTwo(size_t v) noexcept {
  v--;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  // The 32-bit shift runs only where size_t is wider than four bytes, since shifting a 32-bit
  // value by 32 is undefined.
  if constexpr (sizeof(size_t) > 4) v |= v >> 32;
  v++;
  return v;
}

// Rounds c up to a power of two and clamps it to 16..1024 before subtracting one: c = 5 gives 15,
// c = 20 gives 31, c = 2000 gives 1023.
size_t getTableIndex(size_t c) noexcept {
  const size_t p = toPowerOfTwo(c);
  if (p >= cacheToAndHigher) return cacheToAndHigherIndex;
  if (p <= cacheFrom) return cacheFromIndex;
  return p - 1;
}

namespace {

// The pools of one thread: free lists for the table indexes 15, 31, ...,
// 1023.
constexpr size_t kPoolClasses = 7;
// A free list keeps at most this many vectors; further releases of that class are freed instead.
constexpr size_t kKeepPerClass = 8;

// Counts doublings of p from 16 until p - 1 reaches tableIndex, mapping 15, 31, ..., 1023 to 0..6;
// for 31 the loop runs once (15 < 31) and stops at p = 32.
size_t ClassOf(size_t tableIndex) noexcept {
  size_t cls = 0;
  for (size_t p = cacheFrom; p - 1 < tableIndex; p <<= 1) cls++;
  return cls;
}

// alive is cleared by the destructor, and acquireSegments and releaseSegments check it before
// touching the free lists.
struct Pools {
  std::array<std::vector<std::vector<Segment>>, kPoolClasses> free;
  bool alive = true;
  Pools() {
    // Reserving the outer vectors up front means filing up to kKeepPerClass vectors never
    // reallocates them.
    for (auto& f : free) f.reserve(kKeepPerClass);
  }
  ~Pools() { alive = false; }
};

Pools& ThreadPools() {
  thread_local Pools pools;
  return pools;
}

// Static constant storage, so spans into these stay valid for the whole run; kByRuneLength[w]
// holds the single value w.
constexpr std::array<Segment, 1> kSegments0{0};
constexpr std::array<std::array<Segment, 1>, 5> kByRuneLength{{{0}, {1}, {2}, {3}, {4}}};

}  // namespace

Segments::Segments(Segments&& o) noexcept
    : shared_(std::exchange(o.shared_, nullptr)), sharedLen_(std::exchange(o.sharedLen_, 0)), own_(std::move(o.own_)) {}

// The current storage goes back to the pool before the fields are taken over; the self check keeps
// a list from releasing what it would then read.
Segments& Segments::operator=(Segments&& o) noexcept {
  if (this != &o) {
    releaseSegments(std::move(*this));
    shared_ = std::exchange(o.shared_, nullptr);
    sharedLen_ = std::exchange(o.sharedLen_, 0);
    own_ = std::move(o.own_);
  }
  return *this;
}

Segments::~Segments() { releaseSegments(std::move(*this)); }

Segments Segments::Shared(std::span<const Segment> list) noexcept {
  Segments s;
  s.shared_ = list.data();
  s.sharedLen_ = list.size();
  return s;
}

// Returns at once for an owned vector of pool size. Otherwise a view, or a vector below 16, is
// copied into a pooled vector, and the move assignment sends the old small vector to
// releaseSegments, which drops it.
void Segments::own() {
  if (shared_ == nullptr && own_.capacity() >= cacheFrom) return;
  Segments fresh = acquireSegments(std::max(sharedLen_, own_.size()));
  if (shared_ != nullptr) {
    fresh.own_.assign(shared_, shared_ + sharedLen_);
  } else {
    fresh.own_.assign(own_.begin(), own_.end());
  }
  *this = std::move(fresh);
}

void Segments::push_back(Segment v) {
  own();
  own_.push_back(v);
}

// A view is only forgotten, never written; owned storage keeps its capacity for reuse.
void Segments::clear() noexcept {
  if (shared_ != nullptr) {
    shared_ = nullptr;
    sharedLen_ = 0;
    return;
  }
  own_.clear();
}

void Segments::assign(std::span<const Segment> list) {
  // The source may be this list's own storage.
  if (shared_ == nullptr && list.data() == own_.data() && list.size() == own_.size()) return;
  if (shared_ != nullptr) {
    clear();
  }
  // Any view was dropped above, so own() here only swaps a small or empty vector for a pooled one
  // before the contents are replaced.
  if (own_.capacity() < cacheFrom) own();
  own_.assign(list.begin(), list.end());
}

// c = 0 or 5 gives index 15 and a fresh reserve of 16; c = 20 gives 31 and a reserve of 32. A
// reused vector is cleared but keeps its capacity.
Segments acquireSegments(size_t c) {
  const size_t idx = getTableIndex(c);
  Segments s;
  Pools& pools = ThreadPools();
  auto& freeList = pools.free[ClassOf(idx)];
  if (pools.alive && !freeList.empty()) {
    s.own_ = std::move(freeList.back());
    freeList.pop_back();
    s.own_.clear();
  } else {
    s.own_.reserve(idx + 1);
  }
  return s;
}

// The list is moved out and s is reset to an empty non-view first, so releasing or destroying s
// afterwards releases nothing.
void releaseSegments(Segments&& s) {
  std::vector<Segment> list = std::move(s.own_);
  s.own_ = {};
  s.shared_ = nullptr;
  s.sharedLen_ = 0;
  // Vectors below capacity 16, and those arriving when their class is full, are freed as list
  // leaves scope.
  if (list.capacity() < cacheFrom) return;
  Pools& pools = ThreadPools();
  if (!pools.alive) return;
  auto& freeList = pools.free[ClassOf(getTableIndex(list.capacity()))];
  if (freeList.size() < kKeepPerClass) freeList.push_back(std::move(list));
}

std::span<const Segment> segments0() noexcept { return kSegments0; }

// w must be 0..4; the index is not checked.
std::span<const Segment> segmentsByRuneLength(size_t w) noexcept { return kByRuneLength[w]; }

Segments& appendMerge(Segments& target, std::span<const Segment> sub) {
  if (sub.empty()) return target;
  if (target.empty()) {
    target.assign(sub);
    return target;
  }
  // Merge from the back into the grown list, then drop the repeats (each
  // list is free of them, so repeats sit side by side).
  const size_t a = target.size();
  // own() comes before taking v, so a view is copied into owned storage first.
  target.own();
  auto& v = target.own_;
  v.resize(a + sub.size());
  // k always equals i + j, so writing at k never overwrites an unread target element, and once j
  // reaches 0 the rest of the target is already in place. On a tie the sub value is written first
  // and the equal target value lands just before it. Target [1,4] and sub [2,4] fill [1,2,4,4],
  // which unique turns into [1,2,4].
  size_t i = a, j = sub.size(), k = v.size();
  while (j > 0) {
    if (i > 0 && v[i - 1] > sub[j - 1]) {
      v[--k] = v[--i];
    } else {
      v[--k] = sub[--j];
    }
  }
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return target;
}

}  // namespace glob::match
