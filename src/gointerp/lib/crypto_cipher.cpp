// Block ciphers over libcrypto: crypto/des and crypto/rc4 are native
// packages with Go's declarations; crypto/aes is Go's own source (built for
// amd64) whose assembly-backed block and GCM files stand aside for one of
// ours over libcrypto; crypto/cipher and crypto/internal/subtle are Go's own
// source (crypto/cipher built for amd64), with natives for what Go writes in
// assembly or through unsafe: the XOR of two byte runs, and whether two
// slices share memory.
//
// An AES block offers the mode constructors that Go's crypto/cipher looks
// for (NewCBCEncrypter, NewCBCDecrypter, NewCTR, NewGCM), so the modes over
// it run in libcrypto (AES-NI where the processor has it); every other
// block goes through Go's mode code. A key or a mode's running state is a
// C++ object held by an adopted []byte (its "handle"), shared by copies of
// the Go value and freed with the last of them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>
#include <openssl/evp.h>
#include <openssl/rc4.h>

#include <cstring>
#include <memory>

#include "core/bytes.h"

#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

using runtime::Object;

// ---- handles ----

// The handle in the first field of the struct a pointer receiver points to.
template <typename T>
T* Field0(const Slot* recv) {
  const auto* fields = static_cast<const Slot*>(recv[0].cp);
  return fields == nullptr ? nullptr : HandleOwner<T>(fields);
}

// ---- slices ----

uint8_t* Data(const Slot* s) { return static_cast<uint8_t*>(s[0].p); }
size_t Cap(const Slot* s) { return s[2].u; }

// Whether the bytes of two slices share memory (AnyOverlap), and whether
// they do without starting at the same place (InexactOverlap).
bool Overlap(const uint8_t* x, size_t nx, const uint8_t* y, size_t ny) {
  if (nx == 0 || ny == 0) return false;
  auto xa = reinterpret_cast<uintptr_t>(x), ya = reinterpret_cast<uintptr_t>(y);
  return xa <= ya + ny - 1 && ya <= xa + nx - 1;
}
bool InexactOverlap(const uint8_t* x, size_t nx, const uint8_t* y, size_t ny) {
  return nx != 0 && ny != 0 && x != y && Overlap(x, nx, y, ny);
}

// Go's sliceForAppend(in, n): `res` gets in extended by n bytes (in place
// when its capacity allows, else a copy); returns where the n bytes start.
uint8_t* SliceForAppend(Task* t, const Slot* in, size_t n, Slot* res) {
  const size_t total = SliceLen(in) + n;
  if (Cap(in) >= total) {
    res[0] = in[0];
    res[1].u = total;
    res[2] = in[2];
    res[3] = in[3];
    runtime::Retain(static_cast<Object*>(in[3].p));
  } else {
    Object* o = t->heap.NewBytes(total);
    if (SliceLen(in) != 0) std::memcpy(o->bytes(), Data(in), SliceLen(in));
    res[0].p = o->bytes();
    res[1].u = total;
    res[2].u = total;
    res[3].p = o;
  }
  return Data(res) + SliceLen(in);
}

// ---- libcrypto's contexts ----

struct EvpCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using EvpCtx = std::unique_ptr<EVP_CIPHER_CTX, EvpCtxFree>;

// A context for `cipher` with `key` and `iv` (null: set later), padding
// off; null when libcrypto refuses.
EvpCtx NewEvpCtx(const EVP_CIPHER* cipher, const uint8_t* key, const uint8_t* iv, bool encrypt) {
  EvpCtx c(EVP_CIPHER_CTX_new());
  if (c == nullptr || EVP_CipherInit_ex(c.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1) return nullptr;
  EVP_CIPHER_CTX_set_padding(c.get(), 0);
  return c;
}

// Runs `n` bytes through a context (in pieces that fit an int).
bool EvpUpdate(EVP_CIPHER_CTX* c, uint8_t* out, const uint8_t* in, size_t n) {
  constexpr size_t kPiece = size_t{1} << 30;
  while (n > 0) {
    const size_t k = n < kPiece ? n : kPiece;
    int got = 0;
    if (EVP_CipherUpdate(c, out, &got, in, static_cast<int>(k)) != 1) return false;
    out += k, in += k, n -= k;
  }
  return true;
}

void Fail(Task* t) { PanicString(t, "crypto: libcrypto failed"); }

// ---- AES ----

struct AesKey {
  std::string key;
  EvpCtx enc, dec;  // ECB, one block at a time
};

const EVP_CIPHER* AesCipher(size_t keyLen, const char* mode) {
  const bool gcm = mode[0] == 'g', ctr = mode[0] == 'c' && mode[1] == 't', cbc = mode[0] == 'c' && mode[1] == 'b';
  switch (keyLen) {
    case 16:
      return gcm ? EVP_aes_128_gcm() : ctr ? EVP_aes_128_ctr() : cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24:
      return gcm ? EVP_aes_192_gcm() : ctr ? EVP_aes_192_ctr() : cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    default:
      return gcm ? EVP_aes_256_gcm() : ctr ? EVP_aes_256_ctr() : cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
  }
}

// newKey(key []byte) []byte: the key's handle (its length is checked).
void AesNewKey(Task* t, Slot* a, Slot* r, const void*) {
  auto k = std::make_shared<AesKey>();
  k->key.assign(reinterpret_cast<const char*>(Data(a)), SliceLen(a));
  const auto* kb = reinterpret_cast<const uint8_t*>(k->key.data());
  k->enc = NewEvpCtx(AesCipher(SliceLen(a), "ecb"), kb, nullptr, true);
  k->dec = NewEvpCtx(AesCipher(SliceLen(a), "ecb"), kb, nullptr, false);
  if (k->enc == nullptr || k->dec == nullptr) return Fail(t);
  SetHandle(t, r, std::move(k));
}

// One block of a block cipher, with Go's checks: (*T).Encrypt(dst, src).
template <size_t kBlock>
bool BlockArgs(Task* t, Slot* a, const char* pkg) {
  const Slot* dst = a + 2;
  const Slot* src = a + 6;
  if (SliceLen(src) < kBlock) {
    PanicString(t, std::string(pkg) + ": input not full block");
    return false;
  }
  if (SliceLen(dst) < kBlock) {
    PanicString(t, std::string(pkg) + ": output not full block");
    return false;
  }
  if (InexactOverlap(Data(dst), kBlock, Data(src), kBlock)) {
    PanicString(t, std::string(pkg) + ": invalid buffer overlap");
    return false;
  }
  return true;
}

template <bool kEncrypt>
void AesBlock(Task* t, Slot* a, Slot*, const void*) {
  if (!BlockArgs<16>(t, a, "crypto/aes")) return;
  AesKey* k = Field0<AesKey>(a);
  if (k == nullptr) return (void)t->PanicNil();
  uint8_t tmp[16];
  std::memcpy(tmp, Data(a + 6), 16);
  if (!EvpUpdate((kEncrypt ? k->enc : k->dec).get(), Data(a + 2), tmp, 16)) Fail(t);
}

// A mode's running state over an AES key.
struct AesMode {
  EvpCtx ctx;
  bool encrypt = true;
  const EVP_CIPHER* cipher = nullptr;
};

// newMode(h []byte, mode int, iv []byte) []byte: 0 CBC encrypting, 1 CBC
// decrypting, 2 CTR. The IV is the block's size (crypto/cipher checked it).
void AesNewMode(Task* t, Slot* a, Slot* r, const void*) {
  AesKey* k = HandleOwner<AesKey>(a);
  if (k == nullptr) return (void)t->PanicNil();
  const int64_t mode = a[4].i;
  uint8_t iv[16] = {};
  std::memcpy(iv, Data(a + 5), SliceLen(a + 5) < 16 ? SliceLen(a + 5) : 16);
  auto m = std::make_shared<AesMode>();
  m->encrypt = mode != 1;
  m->cipher = AesCipher(k->key.size(), mode == 2 ? "ctr" : "cbc");
  m->ctx = NewEvpCtx(m->cipher, reinterpret_cast<const uint8_t*>(k->key.data()), iv, m->encrypt);
  if (m->ctx == nullptr) return Fail(t);
  SetHandle(t, r, std::move(m));
}

// (*aesCBC).CryptBlocks(dst, src []byte)
void AesCryptBlocks(Task* t, Slot* a, Slot*, const void*) {
  const Slot* dst = a + 2;
  const Slot* src = a + 6;
  if (SliceLen(src) % 16 != 0) return PanicString(t, "crypto/cipher: input not full blocks");
  if (SliceLen(dst) < SliceLen(src)) return PanicString(t, "crypto/cipher: output smaller than input");
  if (InexactOverlap(Data(dst), SliceLen(src), Data(src), SliceLen(src)))
    return PanicString(t, "crypto/cipher: invalid buffer overlap");
  AesMode* m = Field0<AesMode>(a);
  if (m == nullptr) return (void)t->PanicNil();
  if (!EvpUpdate(m->ctx.get(), Data(dst), Data(src), SliceLen(src))) Fail(t);
}

// (*aesCBC).SetIV(iv []byte)
void AesSetIV(Task* t, Slot* a, Slot*, const void*) {
  if (SliceLen(a + 2) != 16) return PanicString(t, "cipher: incorrect length IV");
  AesMode* m = Field0<AesMode>(a);
  if (m == nullptr) return (void)t->PanicNil();
  if (EVP_CipherInit_ex(m->ctx.get(), nullptr, nullptr, nullptr, Data(a + 2), m->encrypt ? 1 : 0) != 1) Fail(t);
}

// (*aesCTR).XORKeyStream(dst, src []byte)
void AesXORKeyStream(Task* t, Slot* a, Slot*, const void*) {
  const Slot* dst = a + 2;
  const Slot* src = a + 6;
  if (SliceLen(dst) < SliceLen(src)) return PanicString(t, "crypto/cipher: output smaller than input");
  if (InexactOverlap(Data(dst), SliceLen(src), Data(src), SliceLen(src)))
    return PanicString(t, "crypto/cipher: invalid buffer overlap");
  AesMode* m = Field0<AesMode>(a);
  if (m == nullptr) return (void)t->PanicNil();
  if (!EvpUpdate(m->ctx.get(), Data(dst), Data(src), SliceLen(src))) Fail(t);
}

// GCM: one context a direction, the key set once and the nonce each call.
struct AesGCM {
  EvpCtx seal, open;
};

// newGCM(h []byte, nonceSize int) []byte
void AesNewGCM(Task* t, Slot* a, Slot* r, const void*) {
  AesKey* k = HandleOwner<AesKey>(a);
  if (k == nullptr) return (void)t->PanicNil();
  const int64_t nonceSize = a[4].i;
  auto g = std::make_shared<AesGCM>();
  const EVP_CIPHER* cipher = AesCipher(k->key.size(), "gcm");
  for (bool enc : {true, false}) {
    EvpCtx c = NewEvpCtx(cipher, nullptr, nullptr, enc);
    if (c == nullptr || nonceSize <= 0 || nonceSize > INT32_MAX ||
        EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize), nullptr) != 1 ||
        EVP_CipherInit_ex(c.get(), nullptr, nullptr, reinterpret_cast<const uint8_t*>(k->key.data()), nullptr,
                          enc ? 1 : 0) != 1)
      return Fail(t);
    (enc ? g->seal : g->open) = std::move(c);
  }
  SetHandle(t, r, std::move(g));
}

// The fields of gcmAsm: h []byte, nonceSize, tagSize int.
struct GCMFields {
  AesGCM* g;
  int64_t nonceSize, tagSize;
};
GCMFields GCMOf(const Slot* recv) {
  const auto* f = static_cast<const Slot*>(recv[0].cp);
  if (f == nullptr) return {nullptr, 0, 0};
  return {HandleOwner<AesGCM>(f), f[4].i, f[5].i};
}

bool AddAD(EVP_CIPHER_CTX* c, const Slot* data) {
  int got = 0;
  return SliceLen(data) == 0 || EVP_CipherUpdate(c, nullptr, &got, Data(data), static_cast<int>(SliceLen(data))) == 1;
}

constexpr uint64_t kMaxGCMPlain = ((uint64_t{1} << 32) - 2) * 16;

// (*gcmAsm).Seal(dst, nonce, plaintext, data []byte) []byte
void GCMSeal(Task* t, Slot* a, Slot* r, const void*) {
  GCMFields f = GCMOf(a);
  if (f.g == nullptr) return (void)t->PanicNil();
  const Slot *dst = a + 2, *nonce = a + 6, *plain = a + 10, *data = a + 14;
  if (static_cast<int64_t>(SliceLen(nonce)) != f.nonceSize)
    return PanicString(t, "crypto/cipher: incorrect nonce length given to GCM");
  if (SliceLen(plain) > kMaxGCMPlain) return PanicString(t, "crypto/cipher: message too large for GCM");
  if (f.tagSize < 12 || f.tagSize > 16) return Fail(t);  // NewGCM refuses these
  const size_t n = SliceLen(plain);
  Slot res[4];
  uint8_t* out = SliceForAppend(t, dst, n + static_cast<size_t>(f.tagSize), res);
  if (InexactOverlap(out, n, Data(plain), n)) {
    runtime::Release(static_cast<Object*>(res[3].p));
    return PanicString(t, "crypto/cipher: invalid buffer overlap");
  }
  EVP_CIPHER_CTX* c = f.g->seal.get();
  uint8_t tag[16] = {};
  int got = 0;
  if (SliceLen(data) > INT32_MAX || EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, Data(nonce), 1) != 1 ||
      !AddAD(c, data) || !EvpUpdate(c, out, Data(plain), n) || EVP_CipherFinal_ex(c, out + n, &got) != 1 ||
      EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, 16, tag) != 1) {
    runtime::Release(static_cast<Object*>(res[3].p));
    return Fail(t);
  }
  std::memcpy(out + n, tag, static_cast<size_t>(f.tagSize));
  std::memcpy(static_cast<void*>(r), res, sizeof res);
}

// gcmOpen(g *gcmAsm, dst, nonce, ciphertext, data []byte) ([]byte, bool)
void GCMOpen(Task* t, Slot* a, Slot* r, const void*) {
  GCMFields f = GCMOf(a);
  if (f.g == nullptr) return (void)t->PanicNil();
  const Slot *dst = a + 2, *nonce = a + 6, *ct = a + 10, *data = a + 14;
  if (static_cast<int64_t>(SliceLen(nonce)) != f.nonceSize)
    return PanicString(t, "crypto/cipher: incorrect nonce length given to GCM");
  if (f.tagSize < 12) return PanicString(t, "crypto/cipher: incorrect GCM tag size");
  std::memset(static_cast<void*>(r), 0, 5 * sizeof(Slot));
  const size_t tagSize = static_cast<size_t>(f.tagSize);
  if (SliceLen(ct) < tagSize || SliceLen(ct) > kMaxGCMPlain + tagSize || tagSize > 16) return;
  const size_t n = SliceLen(ct) - tagSize;
  uint8_t tag[16];
  std::memcpy(tag, Data(ct) + n, tagSize);
  Slot res[4];
  uint8_t* out = SliceForAppend(t, dst, n, res);
  if (InexactOverlap(out, n, Data(ct), n)) {
    runtime::Release(static_cast<Object*>(res[3].p));
    return PanicString(t, "crypto/cipher: invalid buffer overlap");
  }
  EVP_CIPHER_CTX* c = f.g->open.get();
  int got = 0;
  if (SliceLen(data) > INT32_MAX || EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, Data(nonce), 0) != 1 ||
      !AddAD(c, data) || !EvpUpdate(c, out, Data(ct), n) ||
      EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize), tag) != 1) {
    runtime::Release(static_cast<Object*>(res[3].p));
    return Fail(t);
  }
  uint8_t scratch[16];
  if (EVP_CipherFinal_ex(c, scratch, &got) != 1) {
    if (n != 0) std::memset(out, 0, n);
    runtime::Release(static_cast<Object*>(res[3].p));
    return;
  }
  std::memcpy(static_cast<void*>(r), res, sizeof res);
  r[4].u = 1;
}

// ---- DES ----

struct DesKey {
  DES_key_schedule ks[3];
  bool triple = false;
};

// newKey(key []byte) []byte: one 8-byte key or three.
void DesNewKey(Task* t, Slot* a, Slot* r, const void*) {
  auto k = std::make_shared<DesKey>();
  k->triple = SliceLen(a) == 24;
  for (size_t i = 0; i < (k->triple ? 3u : 1u); ++i) {
    DES_cblock b;
    std::memcpy(b, Data(a) + 8 * i, 8);
    DES_set_key_unchecked(&b, &k->ks[i]);
  }
  SetHandle(t, r, std::move(k));
}

template <bool kEncrypt>
void DesBlock(Task* t, Slot* a, Slot*, const void*) {
  if (!BlockArgs<8>(t, a, "crypto/des")) return;
  DesKey* k = Field0<DesKey>(a);
  if (k == nullptr) return (void)t->PanicNil();
  DES_cblock in, out;
  std::memcpy(in, Data(a + 6), 8);
  if (k->triple) {
    DES_ecb3_encrypt(&in, &out, &k->ks[0], &k->ks[1], &k->ks[2], kEncrypt ? DES_ENCRYPT : DES_DECRYPT);
  } else {
    DES_ecb_encrypt(&in, &out, &k->ks[0], kEncrypt ? DES_ENCRYPT : DES_DECRYPT);
  }
  std::memcpy(Data(a + 2), out, 8);
}

// ---- RC4 ----

// newState(key []byte) []byte
void Rc4NewState(Task* t, Slot* a, Slot* r, const void*) {
  auto k = std::make_shared<RC4_KEY>();
  RC4_set_key(k.get(), static_cast<int>(SliceLen(a)), Data(a));
  SetHandle(t, r, std::move(k));
}

// (*Cipher).Reset(): the state Go's Reset leaves, all zero, whose key
// stream is zero bytes.
void Rc4Reset(Task*, Slot* a, Slot*, const void*) {
  if (RC4_KEY* k = Field0<RC4_KEY>(a)) std::memset(k, 0, sizeof *k);
}

// xorKeyStream(c *Cipher, dst, src []byte): the checks are made.
void Rc4XOR(Task*, Slot* a, Slot*, const void*) {
  const Slot* dst = a + 2;
  const Slot* src = a + 6;
  RC4_KEY* k = Field0<RC4_KEY>(a);
  if (k == nullptr) {
    // The zero Cipher: a zero state.
    if (Data(dst) != Data(src)) std::memmove(Data(dst), Data(src), SliceLen(src));
    return;
  }
  RC4(k, SliceLen(src), Data(src), Data(dst));
}

// ---- crypto/cipher and crypto/internal/subtle ----

// xorBytesSSE2(dst, a, b *byte, n int): dst[i] = a[i] ^ b[i] for i < n.
void XorBytes(Task*, Slot* a, Slot*, const void*) {
  auto* dst = static_cast<uint8_t*>(a[0].p);
  const auto* x = static_cast<const uint8_t*>(a[2].cp);
  const auto* y = static_cast<const uint8_t*>(a[4].cp);
  const int64_t n = a[6].i;
  for (int64_t i = 0; i < n; ++i) dst[i] = x[i] ^ y[i];
}

void AnyOverlapFn(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = Overlap(Data(a), SliceLen(a), Data(a + 4), SliceLen(a + 4));
}
void InexactOverlapFn(Task*, Slot* a, Slot* r, const void*) {
  r[0].u = InexactOverlap(Data(a), SliceLen(a), Data(a + 4), SliceLen(a + 4));
}

}  // namespace

native::Package AesPackage() {
  native::Package p{"crypto/aes",
                    std::string(GoFile("crypto/aes/aes.go")),
                    {
                        {"newKey", AesNewKey, 4, 4},
                        {"newMode", AesNewMode, 9, 4},
                        {"newGCM", AesNewGCM, 5, 4},
                        {"(*aesCipherGCM).Encrypt", AesBlock<true>, 10, 0},
                        {"(*aesCipherGCM).Decrypt", AesBlock<false>, 10, 0},
                        {"(*aesCBC).CryptBlocks", AesCryptBlocks, 10, 0},
                        {"(*aesCBC).SetIV", AesSetIV, 6, 0},
                        {"(*aesCTR).XORKeyStream", AesXORKeyStream, 10, 0},
                        {"(*gcmAsm).Seal", GCMSeal, 18, 4},
                        {"gcmOpen", GCMOpen, 18, 5},
                    }};
  p.goSource = true;
  // Go's assembly-backed block and GCM.
  p.replaces = {"cipher_asm.go", "aes_gcm.go"};
  return p;
}

native::Package DesPackage() {
  return {"crypto/des",
          std::string(GoFile("crypto/des/des.go")),
          {
              {"newKey", DesNewKey, 4, 4},
              {"(*desCipher).Encrypt", DesBlock<true>, 10, 0},
              {"(*desCipher).Decrypt", DesBlock<false>, 10, 0},
              {"(*tripleDESCipher).Encrypt", DesBlock<true>, 10, 0},
              {"(*tripleDESCipher).Decrypt", DesBlock<false>, 10, 0},
          }};
}

native::Package Rc4Package() {
  return {"crypto/rc4",
          std::string(GoFile("crypto/rc4/rc4.go")),
          {
              {"newState", Rc4NewState, 4, 4},
              {"inexactOverlap", InexactOverlapFn, 8, 1},
              {"xorKeyStream", Rc4XOR, 10, 0},
              {"(*Cipher).Reset", Rc4Reset, 2, 0},
          }};
}

native::Package CipherPackage() {
  native::Package p{"crypto/cipher", "", {{"xorBytesSSE2", XorBytes, 7, 0}}};
  p.goSource = true;
  return p;
}

native::Package InternalSubtlePackage() {
  native::Package p{
      "crypto/internal/subtle", "", {{"AnyOverlap", AnyOverlapFn, 8, 1}, {"InexactOverlap", InexactOverlapFn, 8, 1}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
