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
  return {"crypto/rand",
          R"go(package rand

import (
	"errors"
	"io"
	"math/big"
)

// Reader is a global, shared instance of a cryptographically secure random
// number generator: the operating system's.
var Reader io.Reader = &reader{}

type reader struct{}

func fill(b []byte) bool

func (r *reader) Read(b []byte) (n int, err error) {
	if !fill(b) {
		return 0, errors.New("crypto/rand: the system's random source failed")
	}
	return len(b), nil
}

// Read is a helper function that calls Reader.Read using io.ReadFull.
// On return, n == len(b) if and only if err == nil.
func Read(b []byte) (n int, err error) {
	return io.ReadFull(Reader, b)
}

// maybeReadByte reads one byte from r half of the time, so that callers
// cannot count on how many bytes they take from r.
func maybeReadByte(r io.Reader) {
	var coin [1]byte
	fill(coin[:])
	if coin[0]&1 == 0 {
		var b [1]byte
		r.Read(b[:])
	}
}

// Prime returns a number of the given bit length that is prime with high
// probability. Prime will return error for any error returned by rand.Read
// or if bits < 2.
func Prime(rand io.Reader, bits int) (*big.Int, error) {
	if bits < 2 {
		return nil, errors.New("crypto/rand: prime size must be at least 2-bit")
	}
	maybeReadByte(rand)
	top := uint(bits % 8)
	if top == 0 {
		top = 8
	}
	buf := make([]byte, (bits+7)/8)
	p := new(big.Int)
	for {
		if _, err := io.ReadFull(rand, buf); err != nil {
			return nil, err
		}
		// At most `bits` bits, the two highest set, and odd.
		buf[0] &= uint8(int(1<<top) - 1)
		if top >= 2 {
			buf[0] |= 3 << (top - 2)
		} else {
			buf[0] |= 1
			if len(buf) > 1 {
				buf[1] |= 0x80
			}
		}
		buf[len(buf)-1] |= 1
		p.SetBytes(buf)
		if p.ProbablyPrime(20) {
			return p, nil
		}
	}
}

// Int returns a uniform random value in [0, max). It panics if max <= 0.
func Int(rand io.Reader, max *big.Int) (n *big.Int, err error) {
	if max.Sign() <= 0 {
		panic("crypto/rand: argument to Int is <= 0")
	}
	n = new(big.Int).Sub(max, big.NewInt(1))
	bitLen := n.BitLen()
	if bitLen == 0 {
		return n, nil
	}
	top := uint(bitLen % 8)
	if top == 0 {
		top = 8
	}
	buf := make([]byte, (bitLen+7)/8)
	for {
		if _, err = io.ReadFull(rand, buf); err != nil {
			return nil, err
		}
		// Draw again until the candidate is below max.
		buf[0] &= uint8(int(1<<top) - 1)
		n.SetBytes(buf)
		if n.Cmp(max) < 0 {
			return n, nil
		}
	}
}
)go",
          {{"fill", Fill, 4, 1}}};
}

native::Package SubtlePackage() {
  native::Package p{"crypto/subtle", "", {{"ConstantTimeCompare", ConstantTimeCompare, 8, 1}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
