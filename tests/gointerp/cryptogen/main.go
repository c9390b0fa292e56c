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
	"crypto/hmac"
	"crypto/md5"
	"crypto/rc4"
	"crypto/sha1"
	"crypto/sha256"
	"crypto/sha512"
	"crypto/subtle"
	"encoding"
	"fmt"
	"hash"
	"io"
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

func main() {
	digests()
	blocks()
}
