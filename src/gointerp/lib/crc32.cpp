// Package hash/crc32: Go's source (built for amd64), whose processor-specific
// paths are natives: they report themselves available, need no set-up, and
// update the IEEE polynomial's checksum by zlib's crc32 and Castagnoli's by
// core's CRC-32C. Other polynomials take Go's own table-driven path. The
// assembly routines those paths stand for are natives as well, over the
// same functions: the raw (not inverted) CRC of their bytes.
#include <zlib.h>

#include <span>

#include "core/crc32c.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

void Available(Task*, Slot*, Slot* r, const void*) { r[0].u = 1; }

// The IEEE checksum crc extended by p. zlib's crc32 takes and gives the
// finished checksum, as Go's update functions do, but answers 0 for a null
// buffer (a nil slice): no bytes leave crc as it is.
uint32_t UpdateIEEEBy(uint32_t crc, std::string_view p) {
  if (p.empty()) return crc;
  return static_cast<uint32_t>(crc32_z(crc, reinterpret_cast<const Bytef*>(p.data()), p.size()));
}

// archUpdateIEEE(crc uint32, p []byte) uint32.
void UpdateIEEE(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = UpdateIEEEBy(static_cast<uint32_t>(a[0].u), ByteSlice(a + 1));
}

// archUpdateCastagnoli(crc uint32, p []byte) uint32.
void UpdateCastagnoli(Task*, Slot* a, Slot* r, const void*) {
  std::string_view p = ByteSlice(a + 1);
  r[0].u = core::Crc32c(std::span(reinterpret_cast<const uint8_t*>(p.data()), p.size()), static_cast<uint32_t>(a[0].u));
}

// The raw CRC-32C (no inversion before or after) of crc extended by p.
uint32_t RawCastagnoli(uint32_t crc, std::string_view p) {
  return ~core::Crc32c(std::span(reinterpret_cast<const uint8_t*>(p.data()), p.size()), ~crc);
}

// castagnoliSSE42(crc uint32, p []byte) uint32 and ieeeCLMUL, the same for
// the IEEE polynomial.
void CastagnoliSSE42(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = RawCastagnoli(static_cast<uint32_t>(a[0].u), ByteSlice(a + 1));
}
void IeeeCLMUL(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = ~UpdateIEEEBy(~static_cast<uint32_t>(a[0].u), ByteSlice(a + 1));
}

// castagnoliSSE42Triple(crcA, crcB, crcC uint32, a, b, c []byte, rounds
// uint32) (retA, retB, retC uint32): the raw CRC-32Cs of 24 bytes a round of
// each slice (at most its length).
void CastagnoliSSE42Triple(Task*, Slot* a, Slot* r, const void*) {
  const uint64_t n = a[15].u * 24;
  for (int i = 0; i < 3; ++i) {
    std::string_view p = ByteSlice(a + 3 + 4 * i);
    r[i].u = RawCastagnoli(static_cast<uint32_t>(a[i].u), p.substr(0, n));
  }
}

}  // namespace

native::Package Crc32Package() {
  native::Package p{"hash/crc32",
                    "",
                    {
                        {"archAvailableIEEE", Available, 0, 1},
                        {"archInitIEEE", Nothing, 0, 0},
                        {"archUpdateIEEE", UpdateIEEE, 5, 1},
                        {"archAvailableCastagnoli", Available, 0, 1},
                        {"archInitCastagnoli", Nothing, 0, 0},
                        {"archUpdateCastagnoli", UpdateCastagnoli, 5, 1},
                        {"castagnoliSSE42", CastagnoliSSE42, 5, 1},
                        {"castagnoliSSE42Triple", CastagnoliSSE42Triple, 16, 3},
                        {"ieeeCLMUL", IeeeCLMUL, 5, 1},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
