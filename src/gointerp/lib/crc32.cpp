// Package hash/crc32: Go's source (built for amd64), whose processor-specific
// paths are natives: they report themselves available, need no set-up, and
// update the IEEE polynomial's checksum by zlib's crc32 and Castagnoli's by
// core's CRC-32C. Other polynomials take Go's own table-driven path.
#include <zlib.h>

#include <span>

#include "core/crc32c.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

void Available(Task*, Slot*, Slot* r, const void*) { r[0].u = 1; }

// archUpdateIEEE(crc uint32, p []byte) uint32: zlib's crc32 takes and gives
// the finished checksum, as Go's update functions do.
void UpdateIEEE(Task*, Slot* a, Slot* r, const void*) {
  std::string_view p = ByteSlice(a + 1);
  r[0].u = crc32_z(static_cast<uint32_t>(a[0].u), reinterpret_cast<const Bytef*>(p.data()), p.size());
}

// archUpdateCastagnoli(crc uint32, p []byte) uint32.
void UpdateCastagnoli(Task*, Slot* a, Slot* r, const void*) {
  std::string_view p = ByteSlice(a + 1);
  r[0].u = core::Crc32c(std::span(reinterpret_cast<const uint8_t*>(p.data()), p.size()), static_cast<uint32_t>(a[0].u));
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
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
