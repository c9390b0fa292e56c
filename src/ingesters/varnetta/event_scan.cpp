// ingesters/varnetta/event_scan.cpp: one event, 64 bytes at a time.
//
// The body (event_scan_body.inc) is compiled once per instruction set
// where the processor may have more than the baseline: for the baseline
// (SSE2 on x86-64, plain C++ elsewhere), AVX2 and AVX-512, chosen at run
// time. Each set names its block classifier of core/json_block.h (`Block`)
// and its way to compact the kept bytes (`compact`).
#include "ingesters/varnetta/event_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/ascii.h"
#include "core/json.h"
#include "core/json_block.h"

#if defined(CORE_JSON_BLOCK_X86)
#define VARNETTA_SCAN_AVX2 1
#endif

namespace ingesters::varnetta {

// (Namespaces of their own: the sources may be compiled as one unit.)
namespace blockscan {
namespace {

// The bit masks of one block of 64 bytes: bit i stands for byte i.
struct blockMasks {
  uint64_t quote = 0;      // '"'
  uint64_t backslash = 0;  // '\\'
  uint64_t control = 0;    // below 0x20
  uint64_t blank = 0;      // ' ' and '\n', the blanks between tokens that are dropped (tab and carriage return
                           // are left to the exact reader)
  uint64_t op = 0;         // { } [ ] : ,
  uint64_t digit = 0;      // 0-9
};

// The builtins, not the <bit> templates: the latter may be emitted out of
// line and shared between code built for different instruction sets.
inline int lowestBit(uint64_t x) noexcept { return __builtin_ctzll(x); }
inline int countBits(uint64_t x) noexcept { return __builtin_popcountll(x); }

// The bits below bit n (n <= 64).
inline uint64_t below(unsigned n) noexcept { return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

// Bit i: the xor of bits 0..i of x; with the quotes as x, the bytes from
// an opening quote up to (not including) its closing one.
using core::jsonblock::PrefixXor;

// What may follow a backslash in a string: 1 a letter of its own, 2 'u'
// (four hexadecimal digits follow).
constexpr auto kEscape = [] {
  std::array<uint8_t, 256> t{};
  for (uint8_t c : {'"', '\\', '/', 'b', 'f', 'n', 'r', 't'}) t[c] = 1;
  t['u'] = 2;
  return t;
}();

inline bool isDigit(uint8_t c) noexcept { return c >= '0' && c <= '9'; }
inline bool isHex(uint8_t c) noexcept { return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

// A number or literal at q, outside strings: true when it is one and is
// followed, before `end`, by a byte that may end a value (' ', '\n', ',',
// '}' or ']'; what may come next is the caller's matter).
inline bool scalarOK(const uint8_t* q, const uint8_t* end) noexcept {
  const uint8_t c = *q;
  if (c == 't' || c == 'f' || c == 'n') {
    const std::string_view word = c == 't' ? "true" : c == 'f' ? "false" : "null";
    if (static_cast<size_t>(end - q) <= word.size() || std::memcmp(q, word.data(), word.size()) != 0) return false;
    q += word.size();
  } else {
    if (*q == '-') ++q;
    if (q == end) return false;
    if (*q == '0') {
      ++q;
    } else if (isDigit(*q)) {
      while (q < end && isDigit(*q)) ++q;
    } else {
      return false;
    }
    if (q < end && *q == '.') {
      ++q;
      if (q == end || !isDigit(*q)) return false;
      while (q < end && isDigit(*q)) ++q;
    }
    if (q < end && (*q | 0x20) == 'e') {
      ++q;
      if (q < end && (*q == '+' || *q == '-')) ++q;
      if (q == end || !isDigit(*q)) return false;
      while (q < end && isDigit(*q)) ++q;
    }
  }
  if (q == end) return false;
  const uint8_t n = *q;
  return n == ',' || n == '}' || n == ']' || n == ' ' || n == '\n';
}

// The common number, an integer such as 501 or -12 that ends in its block,
// read off the digit mask: true when the token at bit i of the block at b
// is one, followed (before the end of the valid bits) by a byte that may
// end a value. False leaves it to scalarOK.
inline bool integerHere(uint64_t digit, uint64_t valid, const uint8_t* b, int i) noexcept {
  const int s = i + (b[i] == '-' ? 1 : 0);  // the first digit
  if (s >= 64) return false;
  const uint64_t other = ~(digit >> s);  // the bytes from s on that are no digits (and the bits shifted in)
  if ((other & 1) != 0 || other == 0) return false;
  const int n = lowestBit(other);
  if (s + n >= 64 || ((valid >> (s + n)) & 1) == 0) return false;
  if (n > 1 && b[s] == '0') return false;
  const uint8_t next = b[s + n];
  return next == ',' || next == '}' || next == ']' || next == ' ' || next == '\n';
}

// Copies the kept bytes of the block at b (bit i of keep: byte i) to o, one
// run of kept bytes at a time, in words of 16 bytes; returns the end of the
// copy (words are stored up to 15 bytes past it).
inline uint8_t* compactRuns(uint8_t* o, const uint8_t* b, uint64_t keep) noexcept {
  auto copy = [](uint8_t* to, const uint8_t* from, int n) {
    for (int k = 0; k < n; k += 16) std::memcpy(to + k, from + k, 16);
  };
  if (keep == ~uint64_t{0}) {
    copy(o, b, 64);
    return o + 64;
  }
  while (keep != 0) {
    const int s = lowestBit(keep);
    const uint64_t run = ~(keep >> s);
    const int n = run == 0 ? 64 - s : lowestBit(run);
    copy(o, b + s, n);
    o += n;
    keep = s + n >= 64 ? 0 : keep & (~uint64_t{0} << (s + n));
  }
  return o;
}

}  // namespace
}  // namespace blockscan

// ---- The baseline ------------------------------------------------------------------------------

namespace blockscan::base {
namespace {

using Block = core::jsonblock::BaseBlock;

inline uint8_t* compact(uint8_t* o, const uint8_t* b, uint64_t keep) noexcept { return compactRuns(o, b, keep); }

#include "ingesters/varnetta/event_scan_body.inc"

}  // namespace
}  // namespace blockscan::base

// ---- AVX2 -----------------------------------------------------------------------------------------

#if defined(VARNETTA_SCAN_AVX2)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,popcnt")
#endif

namespace blockscan::avx2 {
namespace {

using Block = core::jsonblock::Avx2Block;

// For each mask of eight bytes, the places of its kept bytes in order
// (then zeros), as shuffle indices.
struct shuffleTable {
  alignas(8) uint8_t index[256][8];
};
constexpr shuffleTable kShuffle = [] {
  shuffleTable t{};
  for (int m = 0; m < 256; ++m) {
    int n = 0;
    for (int i = 0; i < 8; ++i) {
      if ((m >> i) & 1) t.index[m][n++] = static_cast<uint8_t>(i);
    }
  }
  return t;
}();

// The kept bytes of the block, sixteen at a time by a byte shuffle.
inline uint8_t* compact(uint8_t* o, const uint8_t* b, uint64_t keep) noexcept {
  if (keep == ~uint64_t{0}) {
    std::memcpy(o, b, 64);
    return o + 64;
  }
  const __m128i eight = _mm_set1_epi8(8);
  for (int k = 0; k < 4; ++k) {
    const auto lo = static_cast<unsigned>(keep >> (16 * k)) & 0xFF;
    const auto hi = static_cast<unsigned>(keep >> (16 * k + 8)) & 0xFF;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * k));
    const __m128i index =
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kShuffle.index[lo])),
                           _mm_add_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kShuffle.index[hi])), eight));
    const __m128i packed = _mm_shuffle_epi8(v, index);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o), packed);
    o += countBits(lo);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_unpackhi_epi64(packed, packed));
    o += countBits(hi);
  }
  return o;
}

#include "ingesters/varnetta/event_scan_body.inc"

}  // namespace
}  // namespace blockscan::avx2

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

// ---- AVX-512 (byte instructions and byte compression) -----------------------------------------

#if defined(VARNETTA_SCAN_AVX2)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512bw,avx512vbmi2,bmi,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vbmi2,bmi,popcnt")
#endif

namespace blockscan::avx512 {
namespace {

using Block = core::jsonblock::Avx512Block;

// The kept bytes, compressed in a register (compression straight to
// memory is slow on some processors) and stored whole.
inline uint8_t* compact(uint8_t* o, const uint8_t* b, uint64_t keep) noexcept {
  const __m512i v = _mm512_loadu_si512(b);
  _mm512_storeu_si512(o, _mm512_maskz_compress_epi8(keep, v));
  return o + countBits(keep);
}

#include "ingesters/varnetta/event_scan_body.inc"

}  // namespace
}  // namespace blockscan::avx512

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

namespace {

#if defined(VARNETTA_SCAN_AVX2)
bool haveAVX2() noexcept {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt");
}
bool haveAVX512() noexcept {
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt");
}
#endif

scanFunc chooseScan() noexcept {
#if defined(VARNETTA_SCAN_AVX2)
  if (haveAVX512()) return blockscan::avx512::scan;
  if (haveAVX2()) return blockscan::avx2::scan;
#endif
  return blockscan::base::scan;
}

}  // namespace

scanResult scanEvent(const uint8_t* p, const uint8_t* end, uint8_t* out) noexcept {
  static const scanFunc chosen = chooseScan();
  return chosen(p, end, out);
}

std::vector<scanVariant> scanVariants() {
  std::vector<scanVariant> v{{"base", blockscan::base::scan}};
#if defined(VARNETTA_SCAN_AVX2)
  if (haveAVX2()) v.push_back({"avx2", blockscan::avx2::scan});
  if (haveAVX512()) v.push_back({"avx512", blockscan::avx512::scan});
#endif
  return v;
}

}  // namespace ingesters::varnetta
