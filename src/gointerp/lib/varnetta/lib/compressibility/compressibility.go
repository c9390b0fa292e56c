// Package compressibility estimates how well data compresses from the
// frequencies of its bytes, without compressing it.
//
// The estimate is the order-0 Shannon entropy of the bytes: the least number
// of bits per byte a coder that sees each byte on its own (as Huffman and
// arithmetic coders of single bytes do) needs on average. Data whose bytes
// repeat in longer runs or patterns compresses better than this estimate
// with a dictionary coder (flate, gzip); data whose bytes are close to
// uniform (already compressed or encrypted) has an entropy close to 8 bits
// per byte and compresses hardly at all.
package compressibility

import "math"

// Estimator counts the bytes written to it. The zero value is an empty
// estimator ready to use. An Estimator is not safe for use by several
// goroutines at once.
type Estimator struct {
	counts [256]uint64
	n      uint64
}

// Write counts the bytes of p. It never fails.
func (e *Estimator) Write(p []byte) (int, error) {
	for _, b := range p {
		e.counts[b]++
	}
	e.n += uint64(len(p))
	return len(p), nil
}

// Reset forgets every byte counted.
func (e *Estimator) Reset() {
	*e = Estimator{}
}

// Len returns the number of bytes counted.
func (e *Estimator) Len() uint64 {
	return e.n
}

// Entropy returns the Shannon entropy of the bytes counted, in bits per
// byte, from 0 (no bytes, or one byte value only) to 8 (every byte value
// equally often).
func (e *Estimator) Entropy() float64 {
	if e.n == 0 {
		return 0
	}
	total := float64(e.n)
	h := 0.0
	for _, c := range e.counts {
		if c == 0 {
			continue
		}
		p := float64(c) / total
		h -= p * math.Log2(p)
	}
	if h < 0 { // -0 and rounding below zero for a single byte value
		h = 0
	}
	return h
}

// Bits returns the Shannon entropy of all the bytes counted, in bits: the
// least size, by the estimate, the counted data compresses to.
func (e *Estimator) Bits() float64 {
	return e.Entropy() * float64(e.n)
}

// Ratio returns the estimated size of the counted data once compressed, as a
// fraction of its size: Entropy divided by 8, from 0 (compresses to nothing)
// to 1 (does not compress). It is 0 when no bytes were counted.
func (e *Estimator) Ratio() float64 {
	return e.Entropy() / 8
}

// Entropy returns the Shannon entropy of data in bits per byte (0 to 8).
func Entropy(data []byte) float64 {
	var e Estimator
	e.Write(data)
	return e.Entropy()
}

// Ratio returns the estimated compressed size of data as a fraction of its
// size (0 to 1), Entropy(data) / 8.
func Ratio(data []byte) float64 {
	var e Estimator
	e.Write(data)
	return e.Ratio()
}
