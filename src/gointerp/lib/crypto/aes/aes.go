package aes

import (
	"crypto/cipher"
	"errors"
)

// The block and its modes are the crypto library's; Go's own files give
// the package's declarations and NewCipher, which checks the key's size
// before it calls newCipher. Go's key schedule and block functions stay
// (its tests compare them with its tables), but no cipher uses them.

func newKey(key []byte) []byte
func newMode(h []byte, mode int, iv []byte) []byte
func newGCM(h []byte, nonceSize int) []byte

type aesCipherGCM struct {
	h []byte
}

var _ gcmAble = (*aesCipherGCM)(nil)
var _ cbcEncAble = (*aesCipherGCM)(nil)
var _ cbcDecAble = (*aesCipherGCM)(nil)
var _ ctrAble = (*aesCipherGCM)(nil)

func newCipher(key []byte) (cipher.Block, error) {
	return &aesCipherGCM{newKey(key)}, nil
}

func expandKey(key []byte, enc, dec []uint32) {
	expandKeyGo(key, enc, dec)
}

func (c *aesCipherGCM) BlockSize() int { return BlockSize }
func (c *aesCipherGCM) Encrypt(dst, src []byte)
func (c *aesCipherGCM) Decrypt(dst, src []byte)

type aesCBC struct {
	h []byte
}

func (x *aesCBC) BlockSize() int { return BlockSize }
func (x *aesCBC) CryptBlocks(dst, src []byte)
func (x *aesCBC) SetIV(iv []byte)

type aesCTR struct {
	h []byte
}

func (x *aesCTR) XORKeyStream(dst, src []byte)

func (c *aesCipherGCM) NewCBCEncrypter(iv []byte) cipher.BlockMode {
	return &aesCBC{newMode(c.h, 0, iv)}
}

func (c *aesCipherGCM) NewCBCDecrypter(iv []byte) cipher.BlockMode {
	return &aesCBC{newMode(c.h, 1, iv)}
}

func (c *aesCipherGCM) NewCTR(iv []byte) cipher.Stream {
	if len(iv) != BlockSize {
		panic("cipher.NewCTR: IV length must equal block size")
	}
	return &aesCTR{newMode(c.h, 2, iv)}
}

type gcmAsm struct {
	h         []byte
	nonceSize int
	tagSize   int
}

var errOpen = errors.New("cipher: message authentication failed")

// NewGCM is what crypto/cipher's NewGCM* call once they checked the sizes;
// called directly, it refuses the same sizes they do.
func (c *aesCipherGCM) NewGCM(nonceSize, tagSize int) (cipher.AEAD, error) {
	if tagSize < 12 || tagSize > 16 {
		return nil, errors.New("cipher: incorrect tag size given to GCM")
	}
	if nonceSize <= 0 {
		return nil, errors.New("cipher: the nonce can't have zero length, or the security of the key will be immediately compromised")
	}
	return &gcmAsm{newGCM(c.h, nonceSize), nonceSize, tagSize}, nil
}

func (g *gcmAsm) NonceSize() int { return g.nonceSize }
func (g *gcmAsm) Overhead() int  { return g.tagSize }
func (g *gcmAsm) Seal(dst, nonce, plaintext, data []byte) []byte

func gcmOpen(g *gcmAsm, dst, nonce, ciphertext, data []byte) ([]byte, bool)

func (g *gcmAsm) Open(dst, nonce, ciphertext, data []byte) ([]byte, error) {
	out, ok := gcmOpen(g, dst, nonce, ciphertext, data)
	if !ok {
		return nil, errOpen
	}
	return out, nil
}
