package des

import (
	"crypto/cipher"
	"strconv"
)

// The DES block size in bytes.
const BlockSize = 8

type KeySizeError int

func (k KeySizeError) Error() string {
	return "crypto/des: invalid key size " + strconv.Itoa(int(k))
}

func newKey(key []byte) []byte

// desCipher is an instance of DES encryption.
type desCipher struct {
	h []byte
}

// NewCipher creates and returns a new cipher.Block.
func NewCipher(key []byte) (cipher.Block, error) {
	if len(key) != 8 {
		return nil, KeySizeError(len(key))
	}
	return &desCipher{newKey(key)}, nil
}

func (c *desCipher) BlockSize() int { return BlockSize }
func (c *desCipher) Encrypt(dst, src []byte)
func (c *desCipher) Decrypt(dst, src []byte)

// A tripleDESCipher is an instance of TripleDES encryption.
type tripleDESCipher struct {
	h []byte
}

// NewTripleDESCipher creates and returns a new cipher.Block.
func NewTripleDESCipher(key []byte) (cipher.Block, error) {
	if len(key) != 24 {
		return nil, KeySizeError(len(key))
	}
	return &tripleDESCipher{newKey(key)}, nil
}

func (c *tripleDESCipher) BlockSize() int { return BlockSize }
func (c *tripleDESCipher) Encrypt(dst, src []byte)
func (c *tripleDESCipher) Decrypt(dst, src []byte)
