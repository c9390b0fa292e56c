// core/json_block.h: the 64-byte block classifier of the JSON scanners
// (jsonparser's bracket matching and the varnetta event decoder's block
// scan).
//
// A block class loads 64 bytes once and answers bit masks of them: bit k
// stands for byte k. Every class gives the same answers; they differ in the
// instructions they use:
//   - WordBlock: eight-byte words, plain C++ (any processor);
//   - Sse2Block: SSE2 (x86-64's baseline), where the compiler targets it;
//   - Avx2Block and Avx512Block: AVX2, and AVX-512 with byte instructions
//     (F and BW), defined on x86 with GCC or Clang whatever the compiler
//     targets; their members carry their instruction sets, so they may be
//     used only from functions compiled for those sets (at least) and
//     called where the processor has them (__builtin_cpu_supports).
// `BaseBlock` is the widest that needs no run-time check.
//
// The masks:
//   Mask(c)                bytes equal to c
//   MaskAny(a, b)          bytes equal to a or b
//   MaskFolded(bits, a, b) bytes x with (x | bits) == a or == b: one look for
//                          byte pairs that differ only in `bits` ("[" and
//                          "{" with 0x20)
//   Below(n)               bytes below n (n from 1 to 0x80)
//   InRange(lo, hi)        bytes lo to hi (hi below 0x80)
//   Any(c)                 whether some byte is c
// and over masks: PrefixXor(x) (bit k: the xor of bits 0..k, so with the
// unescaped quotes as x, the bytes inside strings with their opening quote;
// ClmulPrefixXor is the same in one carry-less multiply, for code built for
// PCLMUL) and EscapedBytes (the bytes backslashes escape, carried from block
// to block).
//
// Thread safety: value types; the functions are pure.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CORE_JSON_BLOCK_X86 1
#endif

namespace core::jsonblock {

static_assert(std::endian::native == std::endian::little, "the word masks assume little-endian loads");

inline constexpr uint64_t kOnes = 0x0101010101010101ULL;   // 0x01 in every byte
inline constexpr uint64_t kHighs = 0x8080808080808080ULL;  // 0x80 in every byte

inline uint64_t Load8(const uint8_t* p) noexcept {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// The high bit of each byte of `w` that equals `c` (exact: a carry out of
// one byte never reaches the next).
inline uint64_t BytesEqual(uint64_t w, uint8_t c) noexcept {
  const uint64_t x = w ^ (kOnes * c);
  return ~(((x & ~kHighs) + ~kHighs) | x) & kHighs;
}

// The high bit of each byte of `w` below `n` (n <= 0x80; exact as above).
inline uint64_t BytesBelow(uint64_t w, uint8_t n) noexcept {
  return ~(((w & ~kHighs) + kOnes * static_cast<uint8_t>(0x80 - n)) | w) & kHighs;
}

// Bit k set when an odd number of the bits 0..k of x are.
inline uint64_t PrefixXor(uint64_t x) noexcept {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// The bytes of a block that a backslash escapes. `carry` (0 or 1) tells
// whether the block's first byte is escaped by the block before, and is set
// for the next. A run of backslashes escapes every other byte from its
// start; the byte after an odd run is escaped.
inline uint64_t EscapedBytes(uint64_t backslash, uint64_t& carry) noexcept {
  constexpr uint64_t kEven = 0x5555555555555555ULL;
  backslash &= ~carry;
  const uint64_t follows = backslash << 1 | carry;
  const uint64_t oddStarts = backslash & ~kEven & ~follows;
  uint64_t evenSeqs = 0;
  carry = __builtin_add_overflow(oddStarts, backslash, &evenSeqs) ? 1 : 0;
  return (kEven ^ (evenSeqs << 1)) & follows;
}

class WordBlock {
 public:
  explicit WordBlock(const uint8_t* p) noexcept {
    for (int k = 0; k < 8; ++k) w_[k] = Load8(p + 8 * k);
  }
  uint64_t Mask(uint8_t c) const noexcept {
    return Gather([c](uint64_t w) { return BytesEqual(w, c); });
  }
  uint64_t MaskAny(uint8_t a, uint8_t b) const noexcept {
    return Gather([a, b](uint64_t w) { return BytesEqual(w, a) | BytesEqual(w, b); });
  }
  uint64_t MaskFolded(uint8_t bits, uint8_t a, uint8_t b) const noexcept {
    return Gather([bits, a, b](uint64_t w) {
      const uint64_t f = w | kOnes * bits;
      return BytesEqual(f, a) | BytesEqual(f, b);
    });
  }
  uint64_t Below(uint8_t n) const noexcept {
    return Gather([n](uint64_t w) { return BytesBelow(w, n); });
  }
  uint64_t InRange(uint8_t lo, uint8_t hi) const noexcept {
    return Gather([lo, hi](uint64_t w) { return BytesBelow(w, static_cast<uint8_t>(hi + 1)) & ~BytesBelow(w, lo); });
  }
  bool Any(uint8_t c) const noexcept {
    uint64_t hit = 0;
    for (int k = 0; k < 8; ++k) hit |= BytesEqual(w_[k], c);
    return hit != 0;
  }

 private:
  // The high bits of the eight bytes of `hi` as eight bits.
  static uint64_t GatherHighs(uint64_t hi) noexcept { return ((hi >> 7) * 0x0102040810204080ULL) >> 56; }
  template <class F>
  uint64_t Gather(F highs) const noexcept {
    uint64_t m = 0;
    for (int k = 0; k < 8; ++k) m |= GatherHighs(highs(w_[k])) << (8 * k);
    return m;
  }
  uint64_t w_[8];
};

#if defined(__SSE2__)
class Sse2Block {
 public:
  explicit Sse2Block(const uint8_t* p) noexcept {
    for (int k = 0; k < 4; ++k) v_[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
  }
  uint64_t Mask(uint8_t c) const noexcept {
    const __m128i vc = Splat(c);
    return Gather([vc](__m128i v) { return _mm_cmpeq_epi8(v, vc); });
  }
  uint64_t MaskAny(uint8_t a, uint8_t b) const noexcept {
    const __m128i va = Splat(a), vb = Splat(b);
    return Gather([va, vb](__m128i v) { return _mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)); });
  }
  uint64_t MaskFolded(uint8_t bits, uint8_t a, uint8_t b) const noexcept {
    const __m128i vbits = Splat(bits), va = Splat(a), vb = Splat(b);
    return Gather([vbits, va, vb](__m128i v) {
      const __m128i f = _mm_or_si128(v, vbits);
      return _mm_or_si128(_mm_cmpeq_epi8(f, va), _mm_cmpeq_epi8(f, vb));
    });
  }
  // x < n as min(x, n - 1) == x, unsigned.
  uint64_t Below(uint8_t n) const noexcept {
    const __m128i top = Splat(static_cast<uint8_t>(n - 1));
    return Gather([top](__m128i v) { return _mm_cmpeq_epi8(_mm_min_epu8(v, top), v); });
  }
  uint64_t InRange(uint8_t lo, uint8_t hi) const noexcept {
    const __m128i vlo = Splat(lo), span = Splat(static_cast<uint8_t>(hi - lo));
    return Gather([vlo, span](__m128i v) {
      const __m128i d = _mm_sub_epi8(v, vlo);
      return _mm_cmpeq_epi8(_mm_min_epu8(d, span), d);
    });
  }
  bool Any(uint8_t c) const noexcept {
    const __m128i vc = Splat(c);
    __m128i hit = _mm_setzero_si128();
    for (int k = 0; k < 4; ++k) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v_[k], vc));
    return _mm_movemask_epi8(hit) != 0;
  }

 private:
  static __m128i Splat(uint8_t c) noexcept { return _mm_set1_epi8(static_cast<char>(c)); }
  template <class F>
  uint64_t Gather(F hits) const noexcept {
    uint64_t m = 0;
    for (int k = 0; k < 4; ++k) {
      m |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(hits(v_[k])))} << (16 * k);
    }
    return m;
  }
  __m128i v_[4];
};
using BaseBlock = Sse2Block;
#else
using BaseBlock = WordBlock;
#endif

#if defined(CORE_JSON_BLOCK_X86)
#define CORE_JSON_BLOCK_AVX2 [[gnu::target("avx2")]] inline

class Avx2Block {
 public:
  CORE_JSON_BLOCK_AVX2 explicit Avx2Block(const uint8_t* p) noexcept
      : lo_(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))),
        hi_(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32))) {}
  CORE_JSON_BLOCK_AVX2 uint64_t Mask(uint8_t c) const noexcept {
    const __m256i vc = Splat(c);
    return Join(_mm256_cmpeq_epi8(lo_, vc), _mm256_cmpeq_epi8(hi_, vc));
  }
  CORE_JSON_BLOCK_AVX2 uint64_t MaskAny(uint8_t a, uint8_t b) const noexcept {
    const __m256i va = Splat(a), vb = Splat(b);
    return Join(_mm256_or_si256(_mm256_cmpeq_epi8(lo_, va), _mm256_cmpeq_epi8(lo_, vb)),
                _mm256_or_si256(_mm256_cmpeq_epi8(hi_, va), _mm256_cmpeq_epi8(hi_, vb)));
  }
  CORE_JSON_BLOCK_AVX2 uint64_t MaskFolded(uint8_t bits, uint8_t a, uint8_t b) const noexcept {
    const __m256i vbits = Splat(bits), va = Splat(a), vb = Splat(b);
    const __m256i flo = _mm256_or_si256(lo_, vbits), fhi = _mm256_or_si256(hi_, vbits);
    return Join(_mm256_or_si256(_mm256_cmpeq_epi8(flo, va), _mm256_cmpeq_epi8(flo, vb)),
                _mm256_or_si256(_mm256_cmpeq_epi8(fhi, va), _mm256_cmpeq_epi8(fhi, vb)));
  }
  CORE_JSON_BLOCK_AVX2 uint64_t Below(uint8_t n) const noexcept {
    const __m256i top = Splat(static_cast<uint8_t>(n - 1));
    return Join(_mm256_cmpeq_epi8(_mm256_min_epu8(lo_, top), lo_), _mm256_cmpeq_epi8(_mm256_min_epu8(hi_, top), hi_));
  }
  CORE_JSON_BLOCK_AVX2 uint64_t InRange(uint8_t lo, uint8_t hi) const noexcept {
    const __m256i vlo = Splat(lo), span = Splat(static_cast<uint8_t>(hi - lo));
    const __m256i dlo = _mm256_sub_epi8(lo_, vlo), dhi = _mm256_sub_epi8(hi_, vlo);
    return Join(_mm256_cmpeq_epi8(_mm256_min_epu8(dlo, span), dlo), _mm256_cmpeq_epi8(_mm256_min_epu8(dhi, span), dhi));
  }
  CORE_JSON_BLOCK_AVX2 bool Any(uint8_t c) const noexcept {
    const __m256i vc = Splat(c);
    return _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(lo_, vc), _mm256_cmpeq_epi8(hi_, vc))) != 0;
  }

 private:
  CORE_JSON_BLOCK_AVX2 static __m256i Splat(uint8_t c) noexcept { return _mm256_set1_epi8(static_cast<char>(c)); }
  CORE_JSON_BLOCK_AVX2 static uint64_t Join(__m256i lo, __m256i hi) noexcept {
    return static_cast<uint32_t>(_mm256_movemask_epi8(lo)) |
           static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(hi))) << 32;
  }
  __m256i lo_, hi_;
};

#define CORE_JSON_BLOCK_AVX512 [[gnu::target("avx512f,avx512bw")]] inline

class Avx512Block {
 public:
  CORE_JSON_BLOCK_AVX512 explicit Avx512Block(const uint8_t* p) noexcept : v_(_mm512_loadu_si512(p)) {}
  CORE_JSON_BLOCK_AVX512 uint64_t Mask(uint8_t c) const noexcept { return _mm512_cmpeq_epi8_mask(v_, Splat(c)); }
  CORE_JSON_BLOCK_AVX512 uint64_t MaskAny(uint8_t a, uint8_t b) const noexcept {
    return _mm512_cmpeq_epi8_mask(v_, Splat(a)) | _mm512_cmpeq_epi8_mask(v_, Splat(b));
  }
  CORE_JSON_BLOCK_AVX512 uint64_t MaskFolded(uint8_t bits, uint8_t a, uint8_t b) const noexcept {
    const __m512i f = _mm512_or_si512(v_, Splat(bits));
    return _mm512_cmpeq_epi8_mask(f, Splat(a)) | _mm512_cmpeq_epi8_mask(f, Splat(b));
  }
  CORE_JSON_BLOCK_AVX512 uint64_t Below(uint8_t n) const noexcept { return _mm512_cmplt_epu8_mask(v_, Splat(n)); }
  CORE_JSON_BLOCK_AVX512 uint64_t InRange(uint8_t lo, uint8_t hi) const noexcept {
    return _mm512_cmplt_epu8_mask(_mm512_sub_epi8(v_, Splat(lo)), Splat(static_cast<uint8_t>(hi - lo + 1)));
  }
  CORE_JSON_BLOCK_AVX512 bool Any(uint8_t c) const noexcept { return Mask(c) != 0; }

 private:
  CORE_JSON_BLOCK_AVX512 static __m512i Splat(uint8_t c) noexcept { return _mm512_set1_epi8(static_cast<char>(c)); }
  __m512i v_;
};

// PrefixXor as one carry-less multiply by all ones.
[[gnu::target("pclmul,sse2")]] inline uint64_t ClmulPrefixXor(uint64_t x) noexcept {
  const __m128i r = _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<int64_t>(x)), _mm_set1_epi8(-1), 0);
  return static_cast<uint64_t>(_mm_cvtsi128_si64(r));
}

#undef CORE_JSON_BLOCK_AVX2
#undef CORE_JSON_BLOCK_AVX512
#endif

}  // namespace core::jsonblock
