package rand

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
