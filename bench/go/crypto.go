// SHA-512 and AES-128-GCM over 64 MB, in 1 MB calls and in 16 KB calls;
// prints milliseconds per MB of each; then milliseconds per RSA-2048
// PKCS #1 v1.5 signature (200 of them). Go 1.19's side of
// gointerp_crypto_bench (which runs the same loops in the interpreter):
//
//	GO111MODULE=off taskset -c 4,5 go run bench/go/crypto.go
package main

import (
	"crypto"
	"crypto/aes"
	"crypto/cipher"
	"crypto/rand"
	"crypto/rsa"
	"crypto/sha256"
	"crypto/sha512"
	"fmt"
	"math/big"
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

// The key gointerp_crypto_bench signs with.
const (
	primeP = "ce1e0fe69547aca5700c3c15597e3084ec4666ca5db1ed2be46307b234d7581e" +
		"4c87124990a9a59139ece49019cbfd6707c89b178099cc5f5da0609e79ca8e35" +
		"2abcad669559007f6af3d6d1d6d8648a5d00ac647aab8d35ae666a30ec346026" +
		"1a726e272a1c0f72ec8ce8f31064ed0a7a14b44f5c6739f454a45e0ae70b3cb5"
	primeQ = "cbf6ed21f22c2df920aa13daa263ae1f61bfe3ec46620c363deb6e530ef49189" +
		"36a05e5cfe1509251779e786473bbc051fcee0bc0ee75703eb477c47c30545eb" +
		"950b7e775cd32b47447bbf4595914cbc928b6a30fbf1042e267693f4576cd872" +
		"1fd3dee4a4d2b54f5aff216b7177553f16375c94e1bcb936ee1a915d50286cfd"
)

func fixedKey() *rsa.PrivateKey {
	p, _ := new(big.Int).SetString(primeP, 16)
	q, _ := new(big.Int).SetString(primeQ, 16)
	one := big.NewInt(1)
	phi := new(big.Int).Mul(new(big.Int).Sub(p, one), new(big.Int).Sub(q, one))
	k := &rsa.PrivateKey{PublicKey: rsa.PublicKey{N: new(big.Int).Mul(p, q), E: 65537},
		D: new(big.Int).ModInverse(big.NewInt(65537), phi), Primes: []*big.Int{p, q}}
	k.Precompute()
	return k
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
	k := fixedKey()
	d := sha256.Sum256([]byte("message"))
	start := time.Now()
	for i := 0; i < 200; i++ {
		if _, err := rsa.SignPKCS1v15(rand.Reader, k, crypto.SHA256, d[:]); err != nil {
			panic(err)
		}
	}
	fmt.Printf("%-14s %.3f ms/signature\n", "rsa-2048 sign", float64(time.Since(start).Microseconds())/1000/200)
}
