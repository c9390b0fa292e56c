// Packages crypto/md5, crypto/sha1, crypto/sha256 (libcrypto's digests) and
// crypto/hmac (Go). A digest keeps libcrypto's context as the bytes of a
// []byte, so a hash is a plain Go value: Write updates the bytes in place,
// Sum finishes a copy and leaves the running state as it was.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#include <openssl/sha.h>

#include <cstring>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// One libcrypto digest with its types erased: how many bytes its context takes, how many bytes its
// digest has, and its three steps over a context passed as raw bytes. Each native below reaches
// the Algo of its own digest through its data pointer.
struct Algo {
  size_t ctxSize;
  size_t outLen;
  void (*init)(void* ctx);
  void (*update)(void* ctx, const void* p, size_t n);
  void (*final)(unsigned char* out, void* ctx);
};

// The lambdas capture nothing, so they convert to plain function pointers. They drop the int that
// libcrypto returns. Being constexpr, the four tables below are built before anything runs.
template <typename Ctx, int (*Init)(Ctx*), int (*Update)(Ctx*, const void*, size_t), int (*Final)(unsigned char*, Ctx*)>
constexpr Algo MakeAlgo(size_t outLen) {
  return Algo{sizeof(Ctx), outLen, [](void* c) { Init(static_cast<Ctx*>(c)); },
              [](void* c, const void* p, size_t n) { Update(static_cast<Ctx*>(c), p, n); },
              [](unsigned char* out, void* c) { Final(out, static_cast<Ctx*>(c)); }};
}

constexpr Algo kMD5 = MakeAlgo<MD5_CTX, MD5_Init, MD5_Update, MD5_Final>(MD5_DIGEST_LENGTH);
constexpr Algo kSHA1 = MakeAlgo<SHA_CTX, SHA1_Init, SHA1_Update, SHA1_Final>(SHA_DIGEST_LENGTH);
constexpr Algo kSHA256 = MakeAlgo<SHA256_CTX, SHA256_Init, SHA256_Update, SHA256_Final>(SHA256_DIGEST_LENGTH);
// SHA-224 uses SHA256_CTX, so its ctxSize equals kSHA256's. Only its init step and its outLen (28
// rather than 32) differ.
constexpr Algo kSHA224 = MakeAlgo<SHA256_CTX, SHA224_Init, SHA224_Update, SHA224_Final>(SHA224_DIGEST_LENGTH);

// The context bytes of a digest, or null when the slice is not one (a
// zero digest value).
void* Ctx(const Algo& a, const Slot* s) {
  // s points at a slice whose slot 0 holds the data pointer and slot 1 the length. The length is
  // all that is checked, so a nil ctx (length 0) gives null.
  if (s[1].u != a.ctxSize) return nullptr;
  return const_cast<void*>(s[0].cp);
}

// newCtx() []byte
void NewCtx(Task* t, Slot*, Slot* res, const void* data) {
  const Algo& a = *static_cast<const Algo*>(data);
  // The buffer starts zeroed and is then initialised by the digest's init. SetBytes makes the
  // result []byte from it, which the Go side keeps as d.ctx.
  std::string buf(a.ctxSize, '\0');
  a.init(buf.data());
  SetBytes(t, res, buf);
}

// update(ctx, p []byte)
void Update(Task*, Slot* args, Slot*, const void* data) {
  const Algo& a = *static_cast<const Algo*>(data);
  void* c = Ctx(a, args);
  // Each []byte takes four slots, so p starts after the ctx slice. When ctx is not a context, or p
  // is empty, nothing is updated.
  std::string_view p = ByteSlice(args + 4);
  if (c != nullptr && !p.empty()) a.update(c, p.data(), p.size());
}

// final(ctx []byte) []byte: the sum of what was written so far.
void Final(Task* t, Slot* args, Slot* res, const void* data) {
  const Algo& a = *static_cast<const Algo*>(data);
  // The sum is finished on a copy, so the running context stays unfinished and later Writes keep
  // extending it. A digest whose ctx is nil sums as empty input, because the copy is freshly
  // initialised instead.
  std::string copy(a.ctxSize, '\0');
  if (void* c = Ctx(a, args)) {
    std::memcpy(copy.data(), c, a.ctxSize);
  } else {
    a.init(copy.data());
  }
  // 64 bytes holds any digest here; the largest is SHA-256 at 32. Only outLen bytes become the
  // result, for example 20 for SHA-1.
  unsigned char out[64];
  a.final(out, copy.data());
  SetBytes(t, res, std::string_view(reinterpret_cast<const char*>(out), a.outLen));
}

// sum(p []byte) []byte
void Sum(Task* t, Slot* args, Slot* res, const void* data) {
  // A one-shot digest: a fresh context lives only for this call, and no Go-side state is involved.
  const Algo& a = *static_cast<const Algo*>(data);
  std::string ctx(a.ctxSize, '\0');
  a.init(ctx.data());
  std::string_view p = ByteSlice(args);
  if (!p.empty()) a.update(ctx.data(), p.data(), p.size());
  unsigned char out[64];
  a.final(out, ctx.data());
  SetBytes(t, res, std::string_view(reinterpret_cast<const char*>(out), a.outLen));
}

// The counts are argument and result slots, at four per slice: update's two slices take 8 and
// final's one result takes 4. The suffix makes names such as "update224", which match the Go
// declarations from DigestSource.
std::vector<native::Fn> Natives(const std::string& suffix, const Algo* a) {
  return {{"newCtx" + suffix, NewCtx, 0, 4, a},
          {"update" + suffix, Update, 8, 0, a},
          {"final" + suffix, Final, 4, 4, a},
          {"sum" + suffix, Sum, 4, 4, a}};
}

// The Go side of one digest type: `digest<suffix>` with its natives.
std::string DigestSource(const std::string& suffix, const std::string& size, const std::string& block) {
  // In this template, '@' becomes the suffix, SIZE becomes the size constant's name and BLOCK the
  // block constant's name.
  std::string s = R"go(
func newCtx@() []byte
func update@(ctx, p []byte)
func final@(ctx []byte) []byte
func sum@(p []byte) []byte

type digest@ struct {
	ctx []byte
}

func (d *digest@) Reset()         { d.ctx = newCtx@() }
func (d *digest@) Size() int      { return SIZE }
func (d *digest@) BlockSize() int { return BLOCK }

func (d *digest@) Write(p []byte) (int, error) {
	if d.ctx == nil {
		d.Reset()
	}
	update@(d.ctx, p)
	return len(p), nil
}

func (d *digest@) Sum(in []byte) []byte {
	return append(in, final@(d.ctx)...)
}
)go";
  std::string out;
  // Matching is case-sensitive, so the method name "Size" is left alone. For SIZE, i moves 3 and
  // the loop's ++ moves a fourth, so all four letters are consumed. For example, with size
  // "Size224", "return SIZE" becomes "return Size224".
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '@') {
      out += suffix;
    } else if (s.compare(i, 4, "SIZE") == 0) {
      out += size, i += 3;
    } else if (s.compare(i, 5, "BLOCK") == 0) {
      out += block, i += 4;
    } else {
      out += s[i];
    }
  }
  return out;
}

// A package with one digest: Size, BlockSize, New and Sum.
native::Package OneDigest(const std::string& path, const std::string& name, size_t size, const Algo* a) {
  // Size comes from the C digest length. The empty suffix gives the type digest and natives named
  // plainly: newCtx, update, final, sum.
  return {path, "package " + name + "\n\nimport \"hash\"\n\nconst Size = " + std::to_string(size) + R"go(
const BlockSize = 64

func New() hash.Hash {
	d := new(digest)
	d.Reset()
	return d
}

func Sum(data []byte) [Size]byte {
	var a [Size]byte
	copy(a[:], sum(data))
	return a
}
)go" + DigestSource("", "Size", "BlockSize"),
          Natives("", a)};
}

}  // namespace

native::Package Md5Package() { return OneDigest("crypto/md5", "md5", MD5_DIGEST_LENGTH, &kMD5); }

native::Package Sha1Package() { return OneDigest("crypto/sha1", "sha1", SHA_DIGEST_LENGTH, &kSHA1); }

// Two sets of natives live in one package: unsuffixed for SHA-256 and "224" for SHA-224. The Go
// source declares both digest types, which share BlockSize.
native::Package Sha256Package() {
  std::vector<native::Fn> fns = Natives("", &kSHA256);
  for (native::Fn& f : Natives("224", &kSHA224)) fns.push_back(std::move(f));
  return {"crypto/sha256",
          R"go(package sha256

import "hash"

const Size = 32
const Size224 = 28
const BlockSize = 64

func New() hash.Hash {
	d := new(digest)
	d.Reset()
	return d
}

func New224() hash.Hash {
	d := new(digest224)
	d.Reset()
	return d
}

func Sum256(data []byte) [Size]byte {
	var a [Size]byte
	copy(a[:], sum(data))
	return a
}

func Sum224(data []byte) [Size224]byte {
	var a [Size224]byte
	copy(a[:], sum224(data))
	return a
}
)go" + DigestSource("", "Size", "BlockSize") +
              DigestSource("224", "Size224", "BlockSize"),
          std::move(fns)};
}

// Pure Go over any hash.Hash. New writes ipad into inner, and Reset rewrites it. Sum finishes
// inner, then hashes opad followed by that inner sum with outer. A key longer than the block size
// is first replaced by its hash.
native::Package HmacPackage() {
  return {"crypto/hmac",
          R"go(// Copyright 2009 The Go Authors. All rights reserved.
// Use of this source code is governed by a BSD-style
// license that can be found in the LICENSE file.

package hmac

import "hash"

type hmac struct {
	opad, ipad   []byte
	outer, inner hash.Hash
}

func (h *hmac) Sum(in []byte) []byte {
	origLen := len(in)
	in = h.inner.Sum(in)
	h.outer.Reset()
	h.outer.Write(h.opad)
	h.outer.Write(in[origLen:])
	return h.outer.Sum(in[:origLen])
}

func (h *hmac) Write(p []byte) (n int, err error) {
	return h.inner.Write(p)
}

func (h *hmac) Size() int      { return h.outer.Size() }
func (h *hmac) BlockSize() int { return h.inner.BlockSize() }

func (h *hmac) Reset() {
	h.inner.Reset()
	h.inner.Write(h.ipad)
}

func New(h func() hash.Hash, key []byte) hash.Hash {
	hm := new(hmac)
	hm.outer = h()
	hm.inner = h()
	unique := true
	func() {
		defer func() {
			_ = recover()
		}()
		if hm.outer == hm.inner {
			unique = false
		}
	}()
	if !unique {
		panic("crypto/hmac: hash generation function does not produce unique values")
	}
	blocksize := hm.inner.BlockSize()
	hm.ipad = make([]byte, blocksize)
	hm.opad = make([]byte, blocksize)
	if len(key) > blocksize {
		hm.outer.Write(key)
		key = hm.outer.Sum(nil)
	}
	copy(hm.ipad, key)
	copy(hm.opad, key)
	for i := range hm.ipad {
		hm.ipad[i] ^= 0x36
	}
	for i := range hm.opad {
		hm.opad[i] ^= 0x5c
	}
	hm.inner.Write(hm.ipad)
	return hm
}

// Equal compares two MACs in time that does not depend on where they differ.
func Equal(mac1, mac2 []byte) bool {
	if len(mac1) != len(mac2) {
		return false
	}
	var v byte
	for i := 0; i < len(mac1); i++ {
		v |= mac1[i] ^ mac2[i]
	}
	return v == 0
}
)go",
          {}};
}

}  // namespace gointerp::lib
