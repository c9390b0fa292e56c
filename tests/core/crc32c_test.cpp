#include "core/crc32c.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Crc32c, KnownValues) {
  // Both forms: the instruction (where the machine has it) and the tables.
  for (auto crc : {&core::Crc32c, &core::Crc32cPortable}) {
    EXPECT_EQ(crc(Bytes("123456789"), 0), 0xE3069283u);
    EXPECT_EQ(crc({}, 0), 0u);
    // RFC 3720 B.4: 32 bytes of zeros, and of 0xff.
    EXPECT_EQ(crc(std::vector<uint8_t>(32, 0), 0), 0x8A9136AAu);
    EXPECT_EQ(crc(std::vector<uint8_t>(32, 0xff), 0), 0x62A8AB43u);
    // Extending equals computing at once, at every split (8-byte steps and tail).
    const auto data = Bytes("The quick brown fox jumps over the lazy dog, twice over.");
    for (size_t split = 0; split <= data.size(); ++split) {
      const uint32_t head = crc(std::span(data).first(split), 0);
      EXPECT_EQ(crc(std::span(data).subspan(split), head), crc(data, 0));
    }
  }
  // The two forms agree on every length and alignment.
  std::vector<uint8_t> noise(300);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + (i >> 3));
  for (size_t off = 0; off < 9; ++off) {
    for (size_t n = 0; n + off <= noise.size(); n += 7) {
      const auto part = std::span(noise).subspan(off, n);
      EXPECT_EQ(core::Crc32c(part), core::Crc32cPortable(part)) << off << " " << n;
    }
  }
}

}  // namespace
