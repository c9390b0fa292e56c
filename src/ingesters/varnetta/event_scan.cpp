// ingesters/varnetta/event_scan.cpp: one event, 64 bytes at a time.
//
// The body (event_scan_body.inc) is compiled twice where the processor may
// have AVX2: once for the baseline (SSE2 on x86-64, plain C++ elsewhere)
// and once for AVX2, chosen at run time.
#include "ingesters/varnetta/event_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VARNETTA_SCAN_AVX2 1
#endif

#include "core/ascii.h"
#include "core/json.h"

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

// Bit i of the result is the xor of bits 0..i of x: with the quotes as x,
// the bytes from an opening quote up to (not including) its closing one.
inline uint64_t prefixXor(uint64_t x) noexcept {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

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

#if defined(__SSE2__)
inline void classify(const uint8_t* p, blockMasks& m) noexcept {
  const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(' '),
                newline = _mm_set1_epi8('\n'), c1f = _mm_set1_epi8(0x1F), c20 = _mm_set1_epi8(0x20),
                open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), colon = _mm_set1_epi8(':'),
                comma = _mm_set1_epi8(',');
  const __m128i zero = _mm_set1_epi8('0'), nine = _mm_set1_epi8(9);
  uint64_t q = 0, bs = 0, ctl = 0, bl = 0, op = 0, dg = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    // '[' and ']' are '{' and '}' without the bit 0x20.
    const __m128i folded = _mm_or_si128(v, c20);
    const int shift = 16 * k;
    q |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)))} << shift;
    bs |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash)))} << shift;
    ctl |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, c1f), v)))} << shift;
    bl |= uint64_t{static_cast<uint16_t>(
              _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, newline))))}
          << shift;
    op |= uint64_t{static_cast<uint16_t>(
              _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(folded, open), _mm_cmpeq_epi8(folded, close)),
                                             _mm_or_si128(_mm_cmpeq_epi8(v, colon), _mm_cmpeq_epi8(v, comma)))))}
          << shift;
    const __m128i d = _mm_sub_epi8(v, zero);
    dg |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d, nine), d)))} << shift;
  }
  m.quote = q;
  m.backslash = bs;
  m.control = ctl;
  m.blank = bl;
  m.op = op;
  m.digit = dg;
}
#else
constexpr auto kByteClass = [] {
  std::array<uint8_t, 256> t{};
  t['"'] |= 1;
  t['\\'] |= 2;
  for (int c = 0; c < 0x20; ++c) t[c] |= 4;
  t[' '] |= 8;
  t['\n'] |= 8;
  for (uint8_t c : {'{', '}', '[', ']', ':', ','}) t[c] |= 16;
  for (int c = '0'; c <= '9'; ++c) t[c] |= 32;
  return t;
}();

inline void classify(const uint8_t* p, blockMasks& m) noexcept {
  for (unsigned i = 0; i < 64; ++i) {
    const uint64_t c = kByteClass[p[i]];
    m.quote |= (c & 1) << i;
    m.backslash |= ((c >> 1) & 1) << i;
    m.control |= ((c >> 2) & 1) << i;
    m.blank |= ((c >> 3) & 1) << i;
    m.op |= ((c >> 4) & 1) << i;
    m.digit |= ((c >> 5) & 1) << i;
  }
}
#endif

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

inline void classify(const uint8_t* p, blockMasks& m) noexcept {
  const __m256i quote = _mm256_set1_epi8('"'), backslash = _mm256_set1_epi8('\\'), space = _mm256_set1_epi8(' '),
                newline = _mm256_set1_epi8('\n'), c1f = _mm256_set1_epi8(0x1F), c20 = _mm256_set1_epi8(0x20),
                open = _mm256_set1_epi8('{'), close = _mm256_set1_epi8('}'), colon = _mm256_set1_epi8(':'),
                comma = _mm256_set1_epi8(',');
  const __m256i zero = _mm256_set1_epi8('0'), nine = _mm256_set1_epi8(9);
  uint64_t q = 0, bs = 0, ctl = 0, bl = 0, op = 0, dg = 0;
  for (int k = 0; k < 2; ++k) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
    const __m256i folded = _mm256_or_si256(v, c20);
    const int shift = 32 * k;
    auto bits = [shift](__m256i x) { return uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(x))} << shift; };
    q |= bits(_mm256_cmpeq_epi8(v, quote));
    bs |= bits(_mm256_cmpeq_epi8(v, backslash));
    ctl |= bits(_mm256_cmpeq_epi8(_mm256_min_epu8(v, c1f), v));
    bl |= bits(_mm256_or_si256(_mm256_cmpeq_epi8(v, space), _mm256_cmpeq_epi8(v, newline)));
    op |= bits(_mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(folded, open), _mm256_cmpeq_epi8(folded, close)),
                               _mm256_or_si256(_mm256_cmpeq_epi8(v, colon), _mm256_cmpeq_epi8(v, comma))));
    const __m256i d = _mm256_sub_epi8(v, zero);
    dg |= bits(_mm256_cmpeq_epi8(_mm256_min_epu8(d, nine), d));
  }
  m.quote = q;
  m.backslash = bs;
  m.control = ctl;
  m.blank = bl;
  m.op = op;
  m.digit = dg;
}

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

inline void classify(const uint8_t* p, blockMasks& m) noexcept {
  const __m512i v = _mm512_loadu_si512(p);
  const __m512i folded = _mm512_or_si512(v, _mm512_set1_epi8(0x20));
  m.quote = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('"'));
  m.backslash = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\\'));
  m.control = _mm512_cmplt_epu8_mask(v, _mm512_set1_epi8(0x20));
  m.blank = _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(' ')) | _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\n'));
  m.op = _mm512_cmpeq_epi8_mask(folded, _mm512_set1_epi8('{')) | _mm512_cmpeq_epi8_mask(folded, _mm512_set1_epi8('}')) |
         _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(':')) | _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(','));
  m.digit = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(v, _mm512_set1_epi8('0')), _mm512_set1_epi8(10));
}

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
