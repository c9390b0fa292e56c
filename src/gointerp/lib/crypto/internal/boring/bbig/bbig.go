package bbig

import (
	"crypto/internal/boring"
	"math/big"
)

// Enc gives the words of b.
func Enc(b *big.Int) boring.BigInt {
	if b == nil {
		return nil
	}
	words := b.Bits()
	out := make(boring.BigInt, len(words))
	for i, w := range words {
		out[i] = uint(w)
	}
	return out
}

// Dec gives the number of the words b.
func Dec(b boring.BigInt) *big.Int {
	if b == nil {
		return nil
	}
	words := make([]big.Word, len(b))
	for i, w := range b {
		words[i] = big.Word(w)
	}
	return new(big.Int).SetBits(words)
}
