// SHA-512 and AES-128-GCM over 64 MB, in 1 MB calls and in 16 KB calls;
// prints milliseconds per MB of each. Go 1.19's side of
// gointerp_crypto_bench (which runs the same loops in the interpreter):
//
//	GO111MODULE=off taskset -c 4,5 go run bench/go/crypto.go
package main

import (
	"crypto/aes"
	"crypto/cipher"
	"crypto/sha512"
	"fmt"
	"time"
)

const total = 64 << 20

func sha(piece int, buf []byte) {
	h := sha512.New()
	for done := 0; done < total; done += piece {
		h.Write(buf[:piece])
	}
	h.Sum(nil)
}

func gcm(piece int, buf []byte) {
	b, _ := aes.NewCipher(make([]byte, 16))
	g, _ := cipher.NewGCM(b)
	nonce := make([]byte, 12)
	out := make([]byte, 0, piece+16)
	for done := 0; done < total; done += piece {
		out = g.Seal(out[:0], nonce, buf[:piece], nil)
	}
}

func main() {
	buf := make([]byte, 1<<20)
	for i := range buf {
		buf[i] = byte(i)
	}
	for _, c := range []struct {
		name  string
		f     func(int, []byte)
		piece int
	}{
		{"sha512 1MB", sha, 1 << 20}, {"sha512 16KB", sha, 16 << 10},
		{"aes-gcm 1MB", gcm, 1 << 20}, {"aes-gcm 16KB", gcm, 16 << 10},
	} {
		start := time.Now()
		c.f(c.piece, buf)
		ms := float64(time.Since(start).Microseconds()) / 1000
		fmt.Printf("%-14s %.3f ms/MB\n", c.name, ms/float64(total>>20))
	}
}
