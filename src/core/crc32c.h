// core/crc32c.h: CRC-32C (Castagnoli, reflected polynomial 0x82f63b78), the
// checksum of the Snappy framing format and of Go's hash/crc32 Castagnoli
// table.
//
// Thread safety: the functions are reentrant.
#pragma once

#include <cstdint>
#include <span>

namespace core {

// CRC-32C of `data`, or `crc` extended by `data` (both finished checksums,
// as Go's crc32.Update takes and gives them). Crc32c("123456789") ==
// 0xE3069283. Uses the processor's CRC-32C instruction where there is one.
uint32_t Crc32c(std::span<const uint8_t> data, uint32_t crc = 0) noexcept;
// The same by tables alone (the fallback; tests compare the two).
uint32_t Crc32cPortable(std::span<const uint8_t> data, uint32_t crc = 0) noexcept;

}  // namespace core
