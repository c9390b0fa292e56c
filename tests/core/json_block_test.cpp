// core/json_block.h: every block classifier this processor can run gives
// the masks a byte-at-a-time reading gives, and the escape and string
// masks follow backslash runs and quotes across block boundaries.
#include "core/json_block.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace jb = core::jsonblock;

// The masks a test asks of one block.
struct Masks {
  // Bit i of each mask stands for byte i of the 64-byte block; anyBackslash is true when backslash
  // is nonzero.
  uint64_t quote, backslash, control, ascii, blank, op, digit, bracket, nul;
  bool anyBackslash;
  bool operator==(const Masks&) const = default;
};

// Runs one block classifier over the 64 bytes at p; the masks must match Reference, so op has to
// cover '[' and ']' as well as '{', '}', ':' and ','.
template <class Block>
Masks MasksOf(const uint8_t* p) {
  const Block b(p);
  // OR-ing 0x06 ignores bits 1 and 2: ']' | 0x06 is 0x5F, which 0x59, 0x5B, 0x5D and 0x5F all
  // reach, so bracket marks those four values, as in Reference.
  const uint8_t bracket = ']' | 0x06;
  return {b.Mask('"'),          b.Mask('\\'),
          b.Below(0x20),        b.Below(0x80),
          b.MaskAny(' ', '\n'), b.MaskFolded(0x20, '{', '}') | b.MaskAny(':', ','),
          b.InRange('0', '9'),  b.MaskFolded(0x06, bracket, bracket),
          b.InRange(0, 0),      b.Any('\\')};
}

// Expected masks, decided one byte at a time with plain comparisons.
Masks Reference(const uint8_t* p) {
  Masks m{};
  for (int i = 0; i < 64; ++i) {
    const uint8_t c = p[i];
    const uint64_t bit = uint64_t{1} << i;
    if (c == '"') m.quote |= bit;
    if (c == '\\') m.backslash |= bit;
    if (c < 0x20) m.control |= bit;
    if (c < 0x80) m.ascii |= bit;
    if (c == ' ' || c == '\n') m.blank |= bit;
    if (c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',') m.op |= bit;
    if (c >= '0' && c <= '9') m.digit |= bit;
    if ((c | 0x06) == (']' | 0x06)) m.bracket |= bit;
    if (c == 0) m.nul |= bit;
  }
  m.anyBackslash = m.backslash != 0;
  return m;
}

struct Kernel {
  const char* name;
  std::function<Masks(const uint8_t*)> masks;
};

// word and base always run; AVX2 and AVX-512 (F and BW) join only on x86 builds whose CPU reports
// them, so missing features skip those kernels instead of failing.
std::vector<Kernel> Kernels() {
  std::vector<Kernel> k{{"word", MasksOf<jb::WordBlock>}, {"base", MasksOf<jb::BaseBlock>}};
#if defined(CORE_JSON_BLOCK_X86)
  if (__builtin_cpu_supports("avx2")) k.push_back({"avx2", MasksOf<jb::Avx2Block>});
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
    k.push_back({"avx512", MasksOf<jb::Avx512Block>});
  }
#endif
  return k;
}

// Blocks of JSON's own bytes with some of every other byte among them.
std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t n) {
  static const std::string kJsonish = "\"\\{}[]:, \n\t\r0123456789abcdefnrtu_-+.eE";
  std::vector<uint8_t> out(n);
  for (auto& c : out) {
    // About one byte in four is any value, and the rest come from kJsonish.
    c = rng() % 4 == 0 ? static_cast<uint8_t>(rng()) : static_cast<uint8_t>(kJsonish[rng() % kJsonish.size()]);
  }
  return out;
}

TEST(CoreJsonBlock, EveryKernelGivesTheBytewiseMasks) {
  // A fixed seed makes a failing round repeat.
  std::mt19937 rng(7);
  const auto kernels = Kernels();
  for (int round = 0; round < 2000; ++round) {
    const std::vector<uint8_t> block = RandomBytes(rng, 64);
    const Masks want = Reference(block.data());
    for (const Kernel& k : kernels) {
      ASSERT_EQ(k.masks(block.data()), want) << k.name << " round " << round;
    }
  }
  // Every byte value in every position.
  std::vector<uint8_t> block(64);
  // Byte i is v + i mod 256, so across the 256 starts every value sits at every position.
  for (int v = 0; v < 256; ++v) {
    for (int i = 0; i < 64; ++i) block[i] = static_cast<uint8_t>(v + i);
    const Masks want = Reference(block.data());
    for (const Kernel& k : kernels) ASSERT_EQ(k.masks(block.data()), want) << k.name << " start " << v;
  }
}

TEST(CoreJsonBlock, PrefixXorAndEscapesAcrossBlocks) {
  std::mt19937 rng(11);
  for (int round = 0; round < 300; ++round) {
    // Long runs of backslashes, so that runs cross block boundaries.
    std::vector<uint8_t> data(64 * 4);
    for (auto& c : data) c = rng() % 3 == 0 ? 'a' : (rng() % 5 == 0 ? '"' : '\\');
    // escapedNext and carry both outlive the block, so a backslash run crossing a boundary is read
    // as one run.
    bool escapedNext = false;
    uint64_t carry = 0;
    for (size_t at = 0; at < data.size(); at += 64) {
      uint64_t backslash = 0, want = 0;
      for (int i = 0; i < 64; ++i) {
        if (data[at + i] == '\\') backslash |= uint64_t{1} << i;
        // A backslash that is itself escaped escapes nothing: in "\\\\a" bytes 1 and 3 are escaped
        // and 'a' is not.
        if (escapedNext) {
          want |= uint64_t{1} << i;
          escapedNext = false;
        } else if (data[at + i] == '\\') {
          escapedNext = true;
        }
      }
      ASSERT_EQ(jb::EscapedBytes(backslash, carry), want) << "round " << round << " block " << at / 64;
      // carry ends as 1 only when the block ends on an unescaped backslash, and it feeds the next
      // block's call.
      ASSERT_EQ(carry, escapedNext ? 1U : 0U);

      // Bit i is set when bytes 0 to i hold an odd number of backslashes; nothing carries in from
      // earlier blocks.
      uint64_t xorWant = 0;
      bool odd = false;
      for (int i = 0; i < 64; ++i) {
        odd ^= ((backslash >> i) & 1) != 0;
        if (odd) xorWant |= uint64_t{1} << i;
      }
      ASSERT_EQ(jb::PrefixXor(backslash), xorWant);
#if defined(CORE_JSON_BLOCK_X86)
      // The carry-less multiply variant is checked only when the CPU has pclmul.
      if (__builtin_cpu_supports("pclmul")) ASSERT_EQ(jb::ClmulPrefixXor(backslash), xorWant);
#endif
    }
  }
}

}  // namespace
