#include "core/crc32c.h"

#if defined(__aarch64__) && defined(__ARM_FEATURE_CRC32)
#include <arm_acle.h>
#endif

#include <array>
#include <cstring>

namespace core {

namespace {

constexpr uint32_t kCastagnoli = 0x82f63b78;

// Slicing-by-8 tables: t[0] is the classic byte table, t[k][b] the CRC of
// byte b followed by k zero bytes.
struct CrcTables {
  std::array<std::array<uint32_t, 256>, 8> t{};
  constexpr CrcTables() {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ kCastagnoli : c >> 1;
      t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i) {
      for (size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xff];
    }
  }
};

constexpr CrcTables kCrc;
}  // namespace

uint32_t Crc32cPortable(std::span<const uint8_t> data, uint32_t crc) noexcept {
  uint32_t c = ~crc;
  const uint8_t* p = data.data();
  size_t n = data.size();
  while (n >= 8) {
    const uint32_t lo = c ^ (static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    c = kCrc.t[7][lo & 0xff] ^ kCrc.t[6][(lo >> 8) & 0xff] ^ kCrc.t[5][(lo >> 16) & 0xff] ^ kCrc.t[4][lo >> 24] ^
        kCrc.t[3][p[4]] ^ kCrc.t[2][p[5]] ^ kCrc.t[1][p[6]] ^ kCrc.t[0][p[7]];
    p += 8;
    n -= 8;
  }
  while (n-- > 0) c = (c >> 8) ^ kCrc.t[0][(c ^ *p++) & 0xff];
  return ~c;
}

namespace {

// The processors' own CRC-32C instructions (SSE 4.2 on x86-64, the CRC
// extension on 64-bit ARM) when the machine has them: several times faster
// than the tables, which matters because every Snappy chunk is checksummed.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("sse4.2"))) uint32_t Crc32cHardware(std::span<const uint8_t> data, uint32_t crc) noexcept {
  uint64_t c = ~crc;
  const uint8_t* p = data.data();
  size_t n = data.size();
  while (n >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    c = __builtin_ia32_crc32di(c, w);
    p += 8;
    n -= 8;
  }
  uint32_t c32 = static_cast<uint32_t>(c);
  while (n-- > 0) c32 = __builtin_ia32_crc32qi(c32, *p++);
  return ~c32;
}
bool HaveCrcInstruction() noexcept {
  static const bool have = __builtin_cpu_supports("sse4.2");
  return have;
}
#elif defined(__aarch64__) && defined(__ARM_FEATURE_CRC32)
uint32_t Crc32cHardware(std::span<const uint8_t> data, uint32_t crc) noexcept {
  uint32_t c = ~crc;
  const uint8_t* p = data.data();
  size_t n = data.size();
  while (n >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    c = __crc32cd(c, w);
    p += 8;
    n -= 8;
  }
  while (n-- > 0) c = __crc32cb(c, *p++);
  return ~c;
}
bool HaveCrcInstruction() noexcept { return true; }
#else
uint32_t Crc32cHardware(std::span<const uint8_t> data, uint32_t crc) noexcept { return Crc32cPortable(data, crc); }
bool HaveCrcInstruction() noexcept { return false; }
#endif

}  // namespace

uint32_t Crc32c(std::span<const uint8_t> data, uint32_t crc) noexcept {
  return HaveCrcInstruction() ? Crc32cHardware(data, crc) : Crc32cPortable(data, crc);
}

}  // namespace core
