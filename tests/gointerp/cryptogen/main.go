// Known answers of the cryptographic packages: digests, MACs, block
// ciphers and their modes over a table of keys, nonces and inputs, the
// errors and panics of misuse. Run under Go 1.19 it gives
// ../testdata/crypto.tsv; the interpreter must print the same.
package main

import (
	"bytes"
	"crypto"
	"crypto/aes"
	"crypto/cipher"
	"crypto/des"
	"crypto/dsa"
	"crypto/ed25519"
	"crypto/elliptic"
	"crypto/hmac"
	"crypto/md5"
	"crypto/rc4"
	"crypto/rsa"
	"crypto/sha1"
	"crypto/sha256"
	"crypto/sha512"
	"crypto/subtle"
	"encoding"
	"fmt"
	"hash"
	"io"
	"math/big"
	"strings"
)

// Deterministic bytes: a 64-bit xorshift stream.
type stream struct{ s uint64 }

func (r *stream) bytes(n int) []byte {
	b := make([]byte, n)
	for i := range b {
		r.s ^= r.s << 13
		r.s ^= r.s >> 7
		r.s ^= r.s << 17
		b[i] = byte(r.s >> 24)
	}
	return b
}

var rnd = &stream{0x9E3779B97F4A7C15}

func row(name string, args ...interface{}) {
	parts := []string{name}
	for _, a := range args {
		switch v := a.(type) {
		case []byte:
			parts = append(parts, fmt.Sprintf("%x", v))
		default:
			parts = append(parts, fmt.Sprint(v))
		}
	}
	fmt.Println(strings.Join(parts, "\t"))
}

// The panic value of f, or "no panic".
func panicOf(f func()) (s string) {
	defer func() {
		if r := recover(); r != nil {
			s = fmt.Sprint(r)
		}
	}()
	f()
	return "no panic"
}

var lengths = []int{0, 1, 3, 15, 16, 17, 31, 32, 55, 56, 63, 64, 65, 111, 112, 127, 128, 129, 255, 1000, 4096 + 7}

type namedHash struct {
	name string
	f    func() hash.Hash
}

var hashes = []namedHash{
	{"md5", md5.New}, {"sha1", sha1.New}, {"sha224", sha256.New224}, {"sha256", sha256.New},
	{"sha384", sha512.New384}, {"sha512", sha512.New}, {"sha512_224", sha512.New512_224},
	{"sha512_256", sha512.New512_256},
}

func digests() {
	for _, n := range lengths {
		data := rnd.bytes(n)
		row("sum.md5", n, md5.Sum(data))
		row("sum.sha1", n, sha1.Sum(data))
		row("sum.sha224", n, sha256.Sum224(data))
		row("sum.sha256", n, sha256.Sum256(data))
		row("sum.sha384", n, sha512.Sum384(data))
		row("sum.sha512", n, sha512.Sum512(data))
		row("sum.sha512_224", n, sha512.Sum512_224(data))
		row("sum.sha512_256", n, sha512.Sum512_256(data))
		for _, h := range hashes {
			// Written in uneven pieces, summed halfway and at the end.
			d := h.f()
			var mid []byte
			for i, p := 0, 1; i < n; p = p*3 + 1 {
				j := i + p
				if j > n {
					j = n
				}
				d.Write(data[i:j])
				i = j
				if mid == nil && i >= n/2 {
					mid = d.Sum([]byte("prefix"))
				}
			}
			state, err := d.(encoding.BinaryMarshaler).MarshalBinary()
			row("hash."+h.name, n, d.Size(), d.BlockSize(), mid, d.Sum(nil), state, err)
			e := h.f()
			err = e.(encoding.BinaryUnmarshaler).UnmarshalBinary(state)
			e.Write([]byte("more"))
			d.Write([]byte("more"))
			row("resume."+h.name, n, err, e.Sum(nil), bytes.Equal(e.Sum(nil), d.Sum(nil)))
			d.Reset()
			row("reset."+h.name, n, d.Sum(nil))
			mac := hmac.New(h.f, data[:n/3])
			mac.Write(data)
			row("hmac."+h.name, n, mac.Sum(nil), mac.Size(), mac.BlockSize())
		}
	}
	// Marshalled states the other digests refuse, and short ones.
	for i, h := range hashes {
		s, _ := h.f().(encoding.BinaryMarshaler).MarshalBinary()
		other, _ := hashes[(i+1)%len(hashes)].f().(encoding.BinaryMarshaler).MarshalBinary()
		u := h.f().(encoding.BinaryUnmarshaler)
		row("unmarshal."+h.name, u.UnmarshalBinary(other), u.UnmarshalBinary(s[:len(s)-1]), u.UnmarshalBinary(nil),
			u.UnmarshalBinary(s))
	}
	for _, c := range []crypto.Hash{crypto.MD5, crypto.SHA1, crypto.SHA224, crypto.SHA256, crypto.SHA384, crypto.SHA512,
		crypto.SHA512_224, crypto.SHA512_256} {
		h := c.New()
		h.Write([]byte("abc"))
		row("crypto.Hash", c, c.Available(), c.Size(), h.Sum(nil))
	}
	row("crypto.Hash", crypto.SHA3_256.Available(), crypto.MD4.Available())
	row("hmac.Equal", hmac.Equal([]byte("ab"), []byte("ab")), hmac.Equal([]byte("ab"), []byte("ac")),
		hmac.Equal(nil, []byte{}), hmac.Equal([]byte("a"), []byte("ab")))
	row("subtle", subtle.ConstantTimeCompare([]byte("xyz"), []byte("xyz")),
		subtle.ConstantTimeCompare([]byte("xyz"), []byte("xy")), subtle.ConstantTimeCompare(nil, nil),
		subtle.ConstantTimeCompare([]byte("xyz"), []byte("xzz")), subtle.ConstantTimeByteEq(3, 3),
		subtle.ConstantTimeEq(-1, 1), subtle.ConstantTimeSelect(1, 5, 7), subtle.ConstantTimeLessOrEq(3, 4))
	dst := []byte("aaaa")
	subtle.ConstantTimeCopy(1, dst, []byte("bbbb"))
	row("subtle.copy", dst, panicOf(func() { subtle.ConstantTimeCopy(1, dst, []byte("b")) }))
}

// xorBlock is a block cipher written here (not one of the packages'): each
// block is XORed with the key and rotated by one byte, so every mode has to
// go through Go's generic code.
type xorBlock struct{ key []byte }

func (b xorBlock) BlockSize() int { return len(b.key) }
func (b xorBlock) Encrypt(dst, src []byte) {
	n := len(b.key)
	var t [32]byte
	for i := 0; i < n; i++ {
		t[(i+1)%n] = src[i] ^ b.key[i]
	}
	copy(dst, t[:n])
}
func (b xorBlock) Decrypt(dst, src []byte) {
	n := len(b.key)
	var t [32]byte
	for i := 0; i < n; i++ {
		t[i] = src[(i+1)%n] ^ b.key[i]
	}
	copy(dst, t[:n])
}

func modes(name string, b cipher.Block) {
	bs := b.BlockSize()
	for _, n := range []int{0, 1, bs - 1, bs, bs + 1, 3 * bs, 100, 1024 + 5} {
		if n < 0 {
			continue
		}
		iv := rnd.bytes(bs)
		pt := rnd.bytes(n)
		whole := pt[:n/bs*bs]
		out := make([]byte, len(whole))
		cipher.NewCBCEncrypter(b, iv).CryptBlocks(out, whole)
		back := make([]byte, len(whole))
		cipher.NewCBCDecrypter(b, iv).CryptBlocks(back, out)
		row(name+".cbc", n, iv, out, bytes.Equal(back, whole))
		for _, m := range []struct {
			mode string
			enc  cipher.Stream
			dec  cipher.Stream
		}{
			{"ctr", cipher.NewCTR(b, iv), cipher.NewCTR(b, iv)},
			{"cfb", cipher.NewCFBEncrypter(b, iv), cipher.NewCFBDecrypter(b, iv)},
			{"ofb", cipher.NewOFB(b, iv), cipher.NewOFB(b, iv)},
		} {
			// Encrypted in pieces of growing size, decrypted in one.
			ct := make([]byte, n)
			for i, p := 0, 1; i < n; p += 5 {
				j := i + p
				if j > n {
					j = n
				}
				m.enc.XORKeyStream(ct[i:j], pt[i:j])
				i = j
			}
			dec := make([]byte, n)
			m.dec.XORKeyStream(dec, ct)
			row(name+"."+m.mode, n, ct, bytes.Equal(dec, pt))
		}
	}
	iv := make([]byte, bs)
	buf := make([]byte, 4*bs)
	row(name+".panics",
		panicOf(func() { cipher.NewCBCEncrypter(b, iv[1:]) }),
		panicOf(func() { cipher.NewCBCDecrypter(b, iv[1:]) }),
		panicOf(func() { cipher.NewCTR(b, iv[1:]) }),
		panicOf(func() { cipher.NewCFBEncrypter(b, iv[1:]) }),
		panicOf(func() { cipher.NewOFB(b, iv[1:]) }),
		panicOf(func() { cipher.NewCBCEncrypter(b, iv).CryptBlocks(buf, buf[:bs+1]) }),
		panicOf(func() { cipher.NewCBCDecrypter(b, iv).CryptBlocks(buf[:bs], buf[:2*bs]) }),
		panicOf(func() { cipher.NewCBCEncrypter(b, iv).CryptBlocks(buf[1:2*bs+1], buf[:2*bs]) }),
		panicOf(func() { cipher.NewCTR(b, iv).XORKeyStream(buf[:1], buf[:2]) }),
		panicOf(func() { cipher.NewCTR(b, iv).XORKeyStream(buf[1:3], buf[:2]) }),
		panicOf(func() { cipher.NewOFB(b, iv).XORKeyStream(buf[:1], buf[:2]) }),
		panicOf(func() { cipher.NewCFBDecrypter(b, iv).XORKeyStream(buf[:1], buf[:2]) }),
		panicOf(func() { b.Encrypt(buf[:bs-1], buf[bs:]) }),
		panicOf(func() { b.Encrypt(buf, buf[:bs-1]) }),
	)
	// SetIV of the CBC modes.
	type ivSetter interface{ SetIV([]byte) }
	enc := cipher.NewCBCEncrypter(b, iv)
	enc.(ivSetter).SetIV(rnd.bytes(bs))
	out := make([]byte, 2*bs)
	enc.CryptBlocks(out, buf[:2*bs])
	row(name+".setiv", out, panicOf(func() { enc.(ivSetter).SetIV(iv[1:]) }))
	// Stream reader and writer.
	var w bytes.Buffer
	sw := cipher.StreamWriter{S: cipher.NewCTR(b, iv), W: &w}
	io.WriteString(sw, "a message through a stream writer, longer than a block")
	sr := cipher.StreamReader{S: cipher.NewCTR(b, iv), R: bytes.NewReader(w.Bytes())}
	got, err := io.ReadAll(sr)
	row(name+".streamio", w.Bytes(), string(got), err, sw.Close())
}

func gcm(name string, b cipher.Block) {
	for _, sizes := range [][2]int{{12, 16}, {12, 12}, {12, 13}, {8, 16}, {1, 16}, {16, 14}, {60, 16}} {
		var g cipher.AEAD
		var err error
		switch {
		case sizes == [2]int{12, 16}:
			g, err = cipher.NewGCM(b)
		case sizes[1] == 16:
			g, err = cipher.NewGCMWithNonceSize(b, sizes[0])
		default:
			g, err = cipher.NewGCMWithTagSize(b, sizes[1])
		}
		if err != nil {
			row(name+".gcm", sizes, err)
			continue
		}
		for _, n := range []int{0, 1, 15, 16, 17, 64, 1000} {
			nonce := rnd.bytes(g.NonceSize())
			pt := rnd.bytes(n)
			ad := rnd.bytes(n % 21)
			ct := g.Seal([]byte("dst"), nonce, pt, ad)
			back, err := g.Open(nil, nonce, ct[3:], ad)
			row(name+".gcm", sizes, n, g.NonceSize(), g.Overhead(), nonce, ad, ct, bytes.Equal(back, pt), err)
			// In place, over the plaintext's own storage.
			buf := append([]byte(nil), pt...)
			sealed := g.Seal(buf[:0], nonce, buf, ad)
			opened, err := g.Open(sealed[:0], nonce, sealed, ad)
			row(name+".gcm.inplace", sizes, n, bytes.Equal(sealed, ct[3:]), bytes.Equal(opened, pt), err)
			bad := append([]byte(nil), ct[3:]...)
			bad[len(bad)-1] ^= 0x80
			r, err := g.Open([]byte("keep"), nonce, bad, ad)
			row(name+".gcm.forged", sizes, n, r == nil, err)
			_, err = g.Open(nil, nonce, ct[3:], append(ad, 0))
			row(name+".gcm.wrongad", sizes, n, err)
		}
		nonce := make([]byte, g.NonceSize())
		buf := make([]byte, 64)
		row(name+".gcm.panics", sizes,
			panicOf(func() { g.Seal(nil, nonce[1:], nil, nil) }),
			panicOf(func() { g.Open(nil, append(nonce, 1), nil, nil) }),
			panicOf(func() { g.Seal(buf[1:1], nonce, buf[:16], nil) }),
		)
		_, err = g.Open(nil, nonce, make([]byte, g.Overhead()-1), nil)
		row(name+".gcm.short", sizes, err)
	}
	for _, bad := range [][2]int{{12, 11}, {12, 17}, {0, 16}, {-1, 16}} {
		var err error
		if bad[1] == 16 {
			_, err = cipher.NewGCMWithNonceSize(b, bad[0])
		} else {
			_, err = cipher.NewGCMWithTagSize(b, bad[1])
		}
		row(name+".gcm.refused", bad, err)
	}
}

func blocks() {
	for _, n := range []int{16, 24, 32} {
		key := rnd.bytes(n)
		b, err := aes.NewCipher(key)
		row("aes.new", key, err, b.BlockSize())
		for i := 0; i < 4; i++ {
			src := rnd.bytes(16)
			dst := make([]byte, 16)
			b.Encrypt(dst, src)
			back := make([]byte, 16)
			b.Decrypt(back, dst)
			row("aes.block", key, src, dst, bytes.Equal(back, src))
		}
		inplace := rnd.bytes(17)
		want := make([]byte, 16)
		b.Encrypt(want, inplace)
		b.Encrypt(inplace, inplace)
		row("aes.inplace", bytes.Equal(want, inplace[:16]),
			panicOf(func() { b.Encrypt(inplace[1:], inplace) }),
			panicOf(func() { b.Decrypt(inplace, inplace[:15]) }),
			panicOf(func() { b.Decrypt(inplace[:15], inplace) }))
		modes(fmt.Sprintf("aes%d", n*8), b)
		gcm(fmt.Sprintf("aes%d", n*8), b)
	}
	for _, n := range []int{0, 1, 7, 15, 17, 33} {
		_, err := aes.NewCipher(make([]byte, n))
		row("aes.keysize", n, err)
	}
	var kse error = aes.KeySizeError(5)
	row("aes.KeySizeError", kse)

	dk := rnd.bytes(8)
	d, err := des.NewCipher(dk)
	row("des.new", dk, err, d.BlockSize())
	tk := rnd.bytes(24)
	td, err := des.NewTripleDESCipher(tk)
	row("des.new3", tk, err, td.BlockSize())
	for _, b := range []cipher.Block{d, td} {
		for i := 0; i < 4; i++ {
			src := rnd.bytes(8)
			dst := make([]byte, 8)
			b.Encrypt(dst, src)
			back := make([]byte, 8)
			b.Decrypt(back, dst)
			row("des.block", src, dst, bytes.Equal(back, src))
		}
	}
	// Triple DES with three equal keys is single DES.
	same, _ := des.NewTripleDESCipher(append(append(append([]byte(nil), dk...), dk...), dk...))
	a, c := make([]byte, 8), make([]byte, 8)
	same.Encrypt(a, []byte("8 bytes!"))
	d.Encrypt(c, []byte("8 bytes!"))
	row("des.ede", bytes.Equal(a, c))
	modes("des", d)
	modes("3des", td)
	_, err = cipher.NewGCM(d)
	row("des.gcm", err)
	for _, n := range []int{0, 7, 9, 16, 23, 25} {
		_, err1 := des.NewCipher(make([]byte, n))
		_, err2 := des.NewTripleDESCipher(make([]byte, n))
		row("des.keysize", n, err1, err2)
	}
	buf := make([]byte, 16)
	row("des.panics", panicOf(func() { d.Encrypt(buf[:7], buf) }), panicOf(func() { td.Decrypt(buf, buf[:7]) }),
		panicOf(func() { d.Encrypt(buf[1:], buf) }))

	for _, n := range []int{1, 5, 16, 256} {
		key := rnd.bytes(n)
		c, err := rc4.NewCipher(key)
		pt := rnd.bytes(300)
		ct := make([]byte, 300)
		c.XORKeyStream(ct[:10], pt[:10])
		c.XORKeyStream(ct[10:], pt[10:])
		row("rc4", key, err, ct)
	}
	for _, n := range []int{0, 257} {
		_, err := rc4.NewCipher(make([]byte, n))
		row("rc4.keysize", n, err)
	}
	r4, _ := rc4.NewCipher([]byte("key"))
	buf = []byte("plaintext")
	r4.XORKeyStream(buf, buf)
	row("rc4.inplace", buf, panicOf(func() { r4.XORKeyStream(buf[1:], buf[:5]) }),
		panicOf(func() { r4.XORKeyStream(buf[:2], buf[:5]) }))
	r4.XORKeyStream(nil, nil)
	r4.Reset()
	r4.XORKeyStream(buf, []byte("after rst"))
	row("rc4.reset", buf)

	// A Go-implemented block through every mode (and GCM over a 16-byte one).
	modes("xor8", xorBlock{rnd.bytes(8)})
	x16 := xorBlock{rnd.bytes(16)}
	modes("xor16", x16)
	gcm("xor16", x16)
	_, err = cipher.NewGCM(xorBlock{rnd.bytes(8)})
	row("xor8.gcm", err)
}

// A prime of the given size drawn from the stream (the top two bits and
// the lowest set), so keys are the same on every run.
func streamPrime(bits int) *big.Int {
	for {
		b := rnd.bytes(bits / 8)
		b[0] |= 0xC0
		b[len(b)-1] |= 1
		p := new(big.Int).SetBytes(b)
		if p.ProbablyPrime(20) {
			return p
		}
	}
}

func rsaKey(bits int) *rsa.PrivateKey {
	for {
		p, q := streamPrime(bits/2), streamPrime(bits/2)
		one := big.NewInt(1)
		phi := new(big.Int).Mul(new(big.Int).Sub(p, one), new(big.Int).Sub(q, one))
		d := new(big.Int).ModInverse(big.NewInt(65537), phi)
		if d == nil || p.Cmp(q) == 0 {
			continue
		}
		k := &rsa.PrivateKey{PublicKey: rsa.PublicKey{N: new(big.Int).Mul(p, q), E: 65537}, D: d, Primes: []*big.Int{p, q}}
		k.Precompute()
		return k
	}
}

// A reader of a stream of its own, seeded from the shared one: what the
// packages take from it at random (Go reads an extra byte half of the time)
// leaves the rest of the rows alone.
type streamReader struct{ s *stream }

func newReader() streamReader { return streamReader{&stream{rnd.s | 1}} }

func (r streamReader) Read(p []byte) (int, error) {
	copy(p, r.s.bytes(len(p)))
	return len(p), nil
}

func publicKeys() {
	for _, bits := range []int{512, 1024, 2048} {
		k := rsaKey(bits)
		row("rsa.key", bits, k.N.BitLen(), k.Size(), k.Validate(), k.Precomputed.Dp, k.Precomputed.Qinv)
		for _, h := range []crypto.Hash{crypto.SHA1, crypto.SHA256, crypto.SHA512, 0} {
			msg := rnd.bytes(40)
			digest := msg[:20]
			if h != 0 {
				hh := h.New()
				hh.Write(msg)
				digest = hh.Sum(nil)
			}
			sig, err := rsa.SignPKCS1v15(nil, k, h, digest)
			sig2, _ := rsa.SignPKCS1v15(newReader(), k, h, digest)
			errV := rsa.VerifyPKCS1v15(&k.PublicKey, h, digest, sig)
			bad := append([]byte(nil), sig...)
			if len(bad) > 0 {
				bad[len(bad)/2] ^= 1
			}
			errBad := rsa.VerifyPKCS1v15(&k.PublicKey, h, digest, bad)
			errShort := rsa.VerifyPKCS1v15(&k.PublicKey, h, digest[1:], sig)
			row("rsa.pkcs1v15", bits, h, sig, err, bytes.Equal(sig, sig2), errV, errBad, errShort)
			if h == 0 {
				continue
			}
			pss, err := rsa.SignPSS(newReader(), k, h, digest, &rsa.PSSOptions{SaltLength: 16})
			errP := rsa.VerifyPSS(&k.PublicKey, h, digest, pss, &rsa.PSSOptions{SaltLength: 16})
			errAuto := rsa.VerifyPSS(&k.PublicKey, h, digest, pss, nil)
			errWrong := rsa.VerifyPSS(&k.PublicKey, h, digest, pss, &rsa.PSSOptions{SaltLength: 20})
			row("rsa.pss", bits, h, pss, err, errP, errAuto, errWrong)
		}
		// Encryption draws padding at random: what is checked is the round
		// trip and the failures.
		for _, n := range []int{0, 1, 11, k.Size() - 11, k.Size() - 10} {
			msg := rnd.bytes(n)
			ct, err := rsa.EncryptPKCS1v15(newReader(), &k.PublicKey, msg)
			var back []byte
			var err2 error
			if err == nil {
				back, err2 = rsa.DecryptPKCS1v15(nil, k, ct)
			}
			row("rsa.encrypt", bits, n, len(ct), err, bytes.Equal(back, msg), err2)
			ct, err = rsa.EncryptOAEP(sha256.New(), newReader(), &k.PublicKey, msg, []byte("label"))
			back, err2 = nil, nil
			var err3 error
			if err == nil {
				back, err2 = rsa.DecryptOAEP(sha256.New(), newReader(), k, ct, []byte("label"))
				_, err3 = rsa.DecryptOAEP(sha256.New(), nil, k, ct, []byte("other"))
			}
			row("rsa.oaep", bits, n, len(ct), err, bytes.Equal(back, msg), err2, err3)
		}
		garbage := rnd.bytes(k.Size())
		_, err1 := rsa.DecryptPKCS1v15(nil, k, garbage)
		_, err2 := rsa.DecryptPKCS1v15(nil, k, garbage[1:])
		key := rnd.bytes(16)
		err3 := rsa.DecryptPKCS1v15SessionKey(nil, k, garbage, key)
		over := new(big.Int).Add(k.N, big.NewInt(1)).FillBytes(make([]byte, k.Size()))
		_, err4 := rsa.DecryptPKCS1v15(nil, k, over)
		row("rsa.decrypt.errors", bits, err1, err2, err3, key, err4)
	}
	k := rsaKey(512)
	broken := *k
	broken.D = new(big.Int).Add(k.D, big.NewInt(2))
	wrongN := *k
	wrongN.N = new(big.Int).Add(k.N, big.NewInt(2))
	smallE := *k
	smallE.E = 1
	row("rsa.validate", broken.Validate(), wrongN.Validate(), smallE.Validate())
	_, err := rsa.SignPKCS1v15(nil, k, crypto.SHA512, make([]byte, 64))
	_, err2 := rsa.SignPSS(newReader(), k, crypto.SHA256, make([]byte, 31), nil)
	_, err3 := rsa.EncryptOAEP(sha512.New(), newReader(), &k.PublicKey, make([]byte, 10), nil)
	_, err4 := rsa.SignPKCS1v15(nil, k, crypto.SHA256, make([]byte, 31))
	_, err5 := rsa.GenerateKey(newReader(), 8)
	_, err6 := rsa.GenerateMultiPrimeKey(newReader(), 3, 32)
	row("rsa.errors", err, err2, err3, err4, err5, err6)
	tiny := &rsa.PublicKey{N: big.NewInt(1000003), E: 65537}
	_, err = rsa.EncryptPKCS1v15(newReader(), tiny, []byte("x"))
	tiny.E = 1 << 40
	_, err2 = rsa.EncryptPKCS1v15(newReader(), tiny, []byte("x"))
	row("rsa.pubkey.errors", err, err2, k.PublicKey.Equal(&k.PublicKey), k.Equal(&broken))

	curves := []elliptic.Curve{elliptic.P224(), elliptic.P256(), elliptic.P384(), elliptic.P521()}
	for _, c := range curves {
		p := c.Params()
		generic := &elliptic.CurveParams{P: p.P, N: p.N, B: p.B, Gx: p.Gx, Gy: p.Gy, BitSize: p.BitSize, Name: p.Name}
		row("ec.params", p.Name, p.BitSize, p.P, p.N, p.B, p.Gx, p.Gy)
		for _, n := range []int{0, 1, (p.BitSize + 7) / 8, (p.BitSize+7)/8 + 9} {
			k := rnd.bytes(n)
			x, y := c.ScalarBaseMult(k)
			gx, gy := generic.ScalarBaseMult(k)
			row("ec.basemult", p.Name, k, x, y, gx.Cmp(x) == 0 && gy.Cmp(y) == 0)
			k2 := rnd.bytes(n)
			x2, y2 := c.ScalarMult(p.Gx, p.Gy, k2)
			sx, sy := c.Add(x, y, x2, y2)
			dx, dy := c.Double(x, y)
			hx, hy := generic.Add(x, y, x2, y2)
			ex, ey := generic.Double(x, y)
			row("ec.arith", p.Name, k2, x2, y2, sx, sy, dx, dy, hx.Cmp(sx) == 0 && hy.Cmp(sy) == 0,
				ex.Cmp(dx) == 0 && ey.Cmp(dy) == 0, c.IsOnCurve(x, y), generic.IsOnCurve(x, y))
			if x.Sign() == 0 {
				continue
			}
			m, mc := elliptic.Marshal(c, x, y), elliptic.MarshalCompressed(c, x, y)
			ux, uy := elliptic.Unmarshal(c, m)
			cx, cy := elliptic.UnmarshalCompressed(c, mc)
			gux, _ := elliptic.Unmarshal(generic, m)
			gcx, gcy := elliptic.UnmarshalCompressed(generic, mc)
			row("ec.marshal", p.Name, m, mc, ux.Cmp(x) == 0 && uy.Cmp(y) == 0, cx.Cmp(x) == 0 && cy.Cmp(y) == 0,
				gux.Cmp(x) == 0, gcx.Cmp(x) == 0 && gcy.Cmp(y) == 0)
			nx, ny := c.Add(x, y, x, new(big.Int).Sub(p.P, y))
			row("ec.inverse", p.Name, nx, ny)
		}
		x, y := c.ScalarBaseMult([]byte{7})
		badY := new(big.Int).Add(y, big.NewInt(1))
		m := elliptic.Marshal(c, x, y)
		m[len(m)-1] ^= 1
		bx, _ := elliptic.Unmarshal(c, m)
		short, _ := elliptic.Unmarshal(c, m[:len(m)-1])
		mc := elliptic.MarshalCompressed(c, x, y)
		mc[0] = 5
		bc, _ := elliptic.UnmarshalCompressed(c, mc)
		overP := append([]byte{2}, new(big.Int).Add(p.P, big.NewInt(1)).FillBytes(make([]byte, (p.BitSize+7)/8))...)
		oc, _ := elliptic.UnmarshalCompressed(c, overP)
		row("ec.invalid", p.Name, c.IsOnCurve(x, badY), c.IsOnCurve(new(big.Int), new(big.Int)),
			c.IsOnCurve(new(big.Int).Neg(x), y), c.IsOnCurve(p.P, y), bx == nil, short == nil, bc == nil, oc == nil,
			panicOf(func() { c.Add(x, badY, x, y) }), panicOf(func() { c.Double(x, badY) }),
			panicOf(func() { c.ScalarMult(x, badY, []byte{1}) }), panicOf(func() { elliptic.Marshal(c, x, badY) }))
		priv, kx, ky, err := elliptic.GenerateKey(c, newReader())
		row("ec.generate", p.Name, priv, kx, ky, err)
	}

	for _, n := range []int{0, 1, 64, 300} {
		seed := rnd.bytes(ed25519.SeedSize)
		priv := ed25519.NewKeyFromSeed(seed)
		pub := priv.Public().(ed25519.PublicKey)
		msg := rnd.bytes(n)
		sig := ed25519.Sign(priv, msg)
		bad := append([]byte(nil), sig...)
		bad[5] ^= 0x10
		row("ed25519", seed, pub, sig, ed25519.Verify(pub, msg, sig), ed25519.Verify(pub, msg, bad),
			ed25519.Verify(pub, append(msg, 0), sig), bytes.Equal(priv.Seed(), seed))
	}
	gpub, gpriv, err := ed25519.GenerateKey(newReader())
	row("ed25519.generate", gpub, gpriv, err, panicOf(func() { ed25519.Sign(make([]byte, 5), nil) }),
		panicOf(func() { ed25519.Verify(make([]byte, 5), nil, nil) }), panicOf(func() { ed25519.NewKeyFromSeed(nil) }))

	var params dsa.Parameters
	err = dsa.GenerateParameters(&params, newReader(), dsa.L1024N160)
	row("dsa.params", err, params.P, params.Q, params.G)
	var dk dsa.PrivateKey
	dk.Parameters = params
	err = dsa.GenerateKey(&dk, newReader())
	row("dsa.key", err, dk.X, dk.Y)
	digest := rnd.bytes(20)
	r, s, err := dsa.Sign(newReader(), &dk, digest)
	r2 := new(big.Int).Add(r, big.NewInt(1))
	row("dsa.sign", err, dsa.Verify(&dk.PublicKey, digest, r, s), dsa.Verify(&dk.PublicKey, digest, r2, s),
		dsa.Verify(&dk.PublicKey, digest[1:], r, s))
	err = dsa.GenerateParameters(&params, newReader(), dsa.ParameterSizes(9))
	var empty dsa.PrivateKey
	err2 = dsa.GenerateKey(&empty, newReader())
	noX := dk
	noX.X = new(big.Int)
	_, _, err3 = dsa.Sign(newReader(), &noX, digest)
	row("dsa.errors", err, err2, err3)
}

func main() {
	digests()
	blocks()
	publicKeys()
}
