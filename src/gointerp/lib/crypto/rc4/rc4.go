package rc4

import "strconv"

// A Cipher is an instance of RC4 using a particular key.
type Cipher struct {
	h []byte
}

type KeySizeError int

func (k KeySizeError) Error() string {
	return "crypto/rc4: invalid key size " + strconv.Itoa(int(k))
}

func newState(key []byte) []byte
func inexactOverlap(x, y []byte) bool
func xorKeyStream(c *Cipher, dst, src []byte)

// NewCipher creates and returns a new Cipher. The key argument should be
// the RC4 key, at least 1 byte and at most 256 bytes.
func NewCipher(key []byte) (*Cipher, error) {
	k := len(key)
	if k < 1 || k > 256 {
		return nil, KeySizeError(k)
	}
	return &Cipher{newState(key)}, nil
}

// Reset zeros the key data and makes the Cipher unusable.
//
// Deprecated: Reset can't guarantee that the key will be entirely removed from
// the process's memory.
func (c *Cipher) Reset()

// XORKeyStream sets dst to the result of XORing src with the key stream.
// Dst and src must overlap entirely or not at all.
func (c *Cipher) XORKeyStream(dst, src []byte) {
	if len(src) == 0 {
		return
	}
	if inexactOverlap(dst[:len(src)], src) {
		panic("crypto/rc4: invalid buffer overlap")
	}
	_ = dst[len(src)-1]
	xorKeyStream(c, dst, src)
}
