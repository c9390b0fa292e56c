// Packages crypto/rand (the operating system's randomness through
// getentropy, /dev/urandom where that fails) and crypto/subtle (Go's own
// source; ConstantTimeCompare is libcrypto's CRYPTO_memcmp).
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>
// After sys/types.h (macOS).
#include <openssl/crypto.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// Fills `p` from /dev/urandom; false when it cannot.
bool FromURandom(uint8_t* p, size_t n) {
  int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  while (n > 0) {
    ssize_t got = ::read(fd, p, n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      return false;
    }
    p += got, n -= static_cast<size_t>(got);
  }
  ::close(fd);
  return true;
}

// fill(b []byte) bool: b filled with random bytes.
void Fill(Task*, Slot* a, Slot* r, const void*) {
  auto* p = static_cast<uint8_t*>(a[0].p);
  size_t n = a[1].u;
  bool ok = true;
  for (size_t off = 0; off < n && ok;) {
    const size_t k = n - off < 256 ? n - off : 256;  // getentropy's most
    if (::getentropy(p + off, k) == 0) {
      off += k;
    } else {
      ok = FromURandom(p + off, n - off);
      break;
    }
  }
  r[0].u = ok;
}

// ConstantTimeCompare(x, y []byte) int
void ConstantTimeCompare(Task*, Slot* a, Slot* r, const void*) {
  std::string_view x = ByteSlice(a), y = ByteSlice(a + 4);
  r[0].i = x.size() == y.size() && (x.empty() || CRYPTO_memcmp(x.data(), y.data(), x.size()) == 0) ? 1 : 0;
}

}  // namespace

native::Package CryptoRandPackage() {
  return {"crypto/rand", std::string(GoFile("crypto/rand/rand.go")), {{"fill", Fill, 4, 1}}};
}

native::Package SubtlePackage() {
  native::Package p{"crypto/subtle", "", {{"ConstantTimeCompare", ConstantTimeCompare, 8, 1}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
