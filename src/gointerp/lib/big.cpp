// Package math/big: Go's own source (the portable build), whose vector
// loops over words (the assembly stubs of other builds) are natives, as are
// modular exponentiation and the primality test (libcrypto's BIGNUMs), the
// work under every public-key operation.
#include <openssl/bn.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "gointerp/lib/big.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

using Word = uint64_t;
__extension__ typedef unsigned __int128 U128;

namespace {

// A []Word's words.
Word* Words(const Slot* s) { return static_cast<Word*>(s[0].p); }

// addVV(z, x, y []Word) (c Word) and subVV.
void AddVV(Task*, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4), *y = Words(a + 8);
  size_t n = std::min({SliceLen(a), SliceLen(a + 4), SliceLen(a + 8)});
  Word c = 0;
  for (size_t i = 0; i < n; ++i) {
    U128 s = static_cast<U128>(x[i]) + y[i] + c;
    z[i] = static_cast<Word>(s);
    c = static_cast<Word>(s >> 64);
  }
  r[0].u = c;
}
void SubVV(Task*, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4), *y = Words(a + 8);
  size_t n = std::min({SliceLen(a), SliceLen(a + 4), SliceLen(a + 8)});
  Word c = 0;
  for (size_t i = 0; i < n; ++i) {
    Word xi = x[i], yi = y[i];
    Word d = xi - yi - c;
    c = ((yi & ~xi) | ((yi | ~xi) & d)) >> 63;
    z[i] = d;
  }
  r[0].u = c;
}

// addVW(z, x []Word, y Word) (c Word) and subVW.
void AddVW(Task*, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4);
  size_t n = std::min(SliceLen(a), SliceLen(a + 4));
  Word c = a[8].u;
  for (size_t i = 0; i < n; ++i) {
    Word s = x[i] + c;
    c = s < c ? 1 : 0;
    z[i] = s;
  }
  r[0].u = c;
}
void SubVW(Task*, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4);
  size_t n = std::min(SliceLen(a), SliceLen(a + 4));
  Word c = a[8].u;
  for (size_t i = 0; i < n; ++i) {
    Word xi = x[i];
    z[i] = xi - c;
    c = xi < c ? 1 : 0;
  }
  r[0].u = c;
}

// shlVU(z, x []Word, s uint) (c Word): z = x << s, from the top word down
// (z may be x or overlap it above).
void ShlVU(Task* t, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4);
  size_t n = SliceLen(a);
  unsigned s = static_cast<unsigned>(a[8].u);
  r[0].u = 0;
  if (s == 0) {
    if (size_t k = std::min(n, SliceLen(a + 4)); k > 0) std::memmove(z, x, k * sizeof(Word));
    return;
  }
  if (n == 0) return;
  if (SliceLen(a + 4) < n) {
    PanicString(t, "runtime error: index out of range");
    return;
  }
  s &= 63;
  unsigned sh = (64 - s) & 63;
  r[0].u = x[n - 1] >> sh;
  for (size_t i = n - 1; i > 0; --i) z[i] = x[i] << s | x[i - 1] >> sh;
  z[0] = x[0] << s;
}

// shrVU(z, x []Word, s uint) (c Word): z = x >> s, from the bottom word up.
void ShrVU(Task* t, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4);
  size_t n = SliceLen(a);
  unsigned s = static_cast<unsigned>(a[8].u);
  r[0].u = 0;
  if (s == 0) {
    if (size_t k = std::min(n, SliceLen(a + 4)); k > 0) std::memmove(z, x, k * sizeof(Word));
    return;
  }
  if (n == 0) return;
  if (SliceLen(a + 4) != n) {
    PanicString(t, "len(x) != len(z)");
    return;
  }
  s &= 63;
  unsigned sh = (64 - s) & 63;
  r[0].u = x[0] << sh;
  for (size_t i = 1; i < n; ++i) z[i - 1] = x[i - 1] >> s | x[i] << sh;
  z[n - 1] = x[n - 1] >> s;
}

// mulAddVWW(z, x []Word, y, r Word) (c Word): z = x*y + r.
void MulAddVWW(Task*, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4);
  size_t n = std::min(SliceLen(a), SliceLen(a + 4));
  Word y = a[8].u, c = a[9].u;
  for (size_t i = 0; i < n; ++i) {
    U128 p = static_cast<U128>(x[i]) * y + c;
    z[i] = static_cast<Word>(p);
    c = static_cast<Word>(p >> 64);
  }
  r[0].u = c;
}

// addMulVVW(z, x []Word, y Word) (c Word): z += x*y.
void AddMulVVW(Task*, Slot* a, Slot* r, const void*) {
  Word *z = Words(a), *x = Words(a + 4);
  size_t n = std::min(SliceLen(a), SliceLen(a + 4));
  Word y = a[8].u, c = 0;
  for (size_t i = 0; i < n; ++i) {
    U128 p = static_cast<U128>(x[i]) * y + z[i] + c;
    z[i] = static_cast<Word>(p);
    c = static_cast<Word>(p >> 64);
  }
  r[0].u = c;
}

// (z nat) expNN(x, y, m nat) nat: x**y mod m (m empty: x**y).
void ExpNN(Task* t, Slot* a, Slot* r, const void*) {
  Bn x = NatToBn(a + 4), y = NatToBn(a + 8), m = NatToBn(a + 12), z(BN_new());
  BnCtx ctx(BN_CTX_new());
  bool ok;
  if (BN_is_zero(m.get())) {
    ok = BN_exp(z.get(), x.get(), y.get(), ctx.get()) == 1;
  } else if (BN_is_one(m.get())) {
    BN_zero(z.get());
    ok = true;
  } else {
    ok = BN_mod_exp(z.get(), x.get(), y.get(), m.get(), ctx.get()) == 1;
  }
  if (!ok) {
    PanicString(t, "math/big: exponentiation too large");
    return;
  }
  SetNat(t, r, z.get());
}

// (x *Int) ProbablyPrime(n int) bool: libcrypto's test (trial division,
// then 64 Miller-Rabin rounds of random bases, 128 from 2048 bits on: more
// than Go's n rounds plus its Lucas test ask for, for the n programs use).
void ProbablyPrime(Task* t, Slot* a, Slot* r, const void*) {
  if (a[2].i < 0) {
    PanicString(t, "negative n for ProbablyPrime");
    return;
  }
  const Slot* x = static_cast<const Slot*>(a[0].p);
  r[0].u = 0;
  if (x[0].u != 0) return;  // negative
  Bn n = NatToBn(x + 1);
  BnCtx ctx(BN_CTX_new());
  r[0].u = BN_check_prime(n.get(), ctx.get(), nullptr) == 1 ? 1 : 0;
}

}  // namespace

Bn NatToBn(const Slot* nat) {
  Bn b(BN_lebin2bn(reinterpret_cast<const unsigned char*>(Words(nat)), static_cast<int>(SliceLen(nat) * sizeof(Word)),
                   nullptr));
  return b;
}

void SetNat(Task* t, Slot* dst, const BIGNUM* b) {
  size_t words = (static_cast<size_t>(BN_num_bytes(b)) + sizeof(Word) - 1) / sizeof(Word);
  std::memset(static_cast<void*>(dst), 0, 4 * sizeof(Slot));
  if (words == 0) return;
  runtime::Object* o = t->heap.NewData(t->types.Basic(runtime::Kind::Uint), words);
  auto* w = reinterpret_cast<unsigned char*>(o->slots());
  BN_bn2lebinpad(b, w, static_cast<int>(words * sizeof(Word)));
  dst[0].p = o->slots();
  dst[1].u = words;
  dst[2].u = words;
  dst[3].p = o;
}

native::Package BigPackage() {
  native::Package p{"math/big",
                    "",
                    {
                        {"addVV", AddVV, 12, 1},
                        {"subVV", SubVV, 12, 1},
                        {"addVW", AddVW, 9, 1},
                        {"subVW", SubVW, 9, 1},
                        {"shlVU", ShlVU, 9, 1},
                        {"shrVU", ShrVU, 9, 1},
                        {"mulAddVWW", MulAddVWW, 10, 1},
                        {"addMulVVW", AddMulVVW, 9, 1},
                        {"nat.expNN", ExpNN, 16, 4},
                        {"(*Int).ProbablyPrime", ProbablyPrime, 3, 1},
                    }};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
