// The public-key packages' helpers: crypto/internal/boring/bbig (math/big
// numbers to and from the word slices of a bound crypto library, which this
// engine has not: its functions are never reached; a file of the engine's
// copying the words stands for Go's, which aliases them through unsafe), and
// crypto/elliptic's four named curves over libcrypto's (the rest of the
// package, the generic curve arithmetic and the encodings, is Go's own
// source), and X25519 of golang.org/x/crypto/curve25519 (TLS's key
// exchange) as libcrypto's.
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/obj_mac.h>

#include <cstring>

#include <memory>
#include <string>

#include "gointerp/lib/big.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// P-224, P-256, P-384 and P-521, by the index the Go side names them with.
const EC_GROUP* Group(int64_t id) {
  static const EC_GROUP* groups[4] = {
      EC_GROUP_new_by_curve_name(NID_secp224r1), EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1),
      EC_GROUP_new_by_curve_name(NID_secp384r1), EC_GROUP_new_by_curve_name(NID_secp521r1)};
  return id >= 0 && id < 4 ? groups[id] : nullptr;
}

struct PointFree {
  void operator()(EC_POINT* p) const { EC_POINT_free(p); }
};
using Point = std::unique_ptr<EC_POINT, PointFree>;
using Ctx = BnCtx;

// The point of an encoding (uncompressed, compressed, or the one zero byte
// of the point at infinity), or null when it is not one of the curve.
Point Decode(const EC_GROUP* g, std::string_view b, BN_CTX* ctx) {
  Point p(EC_POINT_new(g));
  if (b.empty() ||
      EC_POINT_oct2point(g, p.get(), reinterpret_cast<const unsigned char*>(b.data()), b.size(), ctx) != 1) {
    return nullptr;
  }
  return p;
}

// The uncompressed encoding of `p` (one zero byte for the point at
// infinity) as a new []byte, or nil when it fails.
void SetPoint(Task* t, Slot* dst, const EC_GROUP* g, const EC_POINT* p, BN_CTX* ctx) {
  std::string out;
  if (EC_POINT_is_at_infinity(g, p) == 1) {
    out.assign(1, '\0');
  } else {
    size_t n = EC_POINT_point2oct(g, p, POINT_CONVERSION_UNCOMPRESSED, nullptr, 0, ctx);
    out.resize(n);
    if (n == 0 || EC_POINT_point2oct(g, p, POINT_CONVERSION_UNCOMPRESSED, reinterpret_cast<unsigned char*>(out.data()),
                                     n, ctx) != n) {
      out.clear();
    }
  }
  if (out.empty()) {
    for (int i = 0; i < 4; ++i) dst[i].u = 0;
    return;
  }
  SetBytes(t, dst, out);
}

void SetBn(Task* t, Slot* dst, const BIGNUM* b) {
  std::string out(static_cast<size_t>(BN_num_bytes(b)), '\0');
  BN_bn2bin(b, reinterpret_cast<unsigned char*>(out.data()));
  SetBytes(t, dst, out);
}

// curveData(id int) (p, n, b, gx, gy []byte): the curve's parameters.
void CurveData(Task* t, Slot* a, Slot* r, const void*) {
  const EC_GROUP* g = Group(a[0].i);
  Ctx ctx(BN_CTX_new());
  Bn p(BN_new()), ca(BN_new()), cb(BN_new()), gx(BN_new()), gy(BN_new());
  EC_GROUP_get_curve(g, p.get(), ca.get(), cb.get(), ctx.get());
  EC_POINT_get_affine_coordinates(g, EC_GROUP_get0_generator(g), gx.get(), gy.get(), ctx.get());
  SetBn(t, r, p.get());
  SetBn(t, r + 4, EC_GROUP_get0_order(g));
  SetBn(t, r + 8, cb.get());
  SetBn(t, r + 12, gx.get());
  SetBn(t, r + 16, gy.get());
}

// pointCheck(id int, p []byte) bool: whether p encodes a point of the
// curve (also the point at infinity's one zero byte).
void PointCheck(Task*, Slot* a, Slot* r, const void*) {
  const EC_GROUP* g = Group(a[0].i);
  Ctx ctx(BN_CTX_new());
  r[0].u = g != nullptr && Decode(g, ByteSlice(a + 1), ctx.get()) != nullptr;
}

// pointAdd(id int, p1, p2 []byte) []byte and pointDouble(id int, p []byte)
// []byte: the encoded sum or double of encoded points (nil for one that is
// not of the curve).
void PointAdd(Task* t, Slot* a, Slot* r, const void*) {
  const EC_GROUP* g = Group(a[0].i);
  Ctx ctx(BN_CTX_new());
  Point p1 = Decode(g, ByteSlice(a + 1), ctx.get()), p2 = Decode(g, ByteSlice(a + 5), ctx.get());
  for (int i = 0; i < 4; ++i) r[i].u = 0;
  if (p1 == nullptr || p2 == nullptr) return;
  Point s(EC_POINT_new(g));
  if (EC_POINT_add(g, s.get(), p1.get(), p2.get(), ctx.get()) == 1) SetPoint(t, r, g, s.get(), ctx.get());
}
void PointDouble(Task* t, Slot* a, Slot* r, const void*) {
  const EC_GROUP* g = Group(a[0].i);
  Ctx ctx(BN_CTX_new());
  Point p = Decode(g, ByteSlice(a + 1), ctx.get());
  for (int i = 0; i < 4; ++i) r[i].u = 0;
  if (p == nullptr) return;
  Point s(EC_POINT_new(g));
  if (EC_POINT_dbl(g, s.get(), p.get(), ctx.get()) == 1) SetPoint(t, r, g, s.get(), ctx.get());
}

// pointMult(id int, p, k []byte) []byte: k (big-endian) times the encoded
// point p, or times the generator when p is empty.
void PointMult(Task* t, Slot* a, Slot* r, const void*) {
  const EC_GROUP* g = Group(a[0].i);
  Ctx ctx(BN_CTX_new());
  std::string_view pb = ByteSlice(a + 1), kb = ByteSlice(a + 5);
  for (int i = 0; i < 4; ++i) r[i].u = 0;
  Bn k(BN_bin2bn(reinterpret_cast<const unsigned char*>(kb.data()), static_cast<int>(kb.size()), nullptr));
  Point out(EC_POINT_new(g));
  int ok;
  if (pb.empty()) {
    ok = EC_POINT_mul(g, out.get(), k.get(), nullptr, nullptr, ctx.get());
  } else {
    Point p = Decode(g, pb, ctx.get());
    if (p == nullptr) return;
    ok = EC_POINT_mul(g, out.get(), nullptr, p.get(), k.get(), ctx.get());
  }
  if (ok == 1) SetPoint(t, r, g, out.get(), ctx.get());
}

// pointDecode(id int, data []byte) []byte: the uncompressed encoding of
// the point data encodes in any form, nil when it is none of the curve.
void PointDecode(Task* t, Slot* a, Slot* r, const void*) {
  const EC_GROUP* g = Group(a[0].i);
  Ctx ctx(BN_CTX_new());
  Point p = Decode(g, ByteSlice(a + 1), ctx.get());
  for (int i = 0; i < 4; ++i) r[i].u = 0;
  if (p != nullptr) SetPoint(t, r, g, p.get(), ctx.get());
}

}  // namespace

native::Package BbigPackage() {
  native::Package p{"crypto/internal/boring/bbig", std::string(GoFile("crypto/internal/boring/bbig/bbig.go")), {}};
  p.goSource = true;
  p.replaces = {"big.go"};
  return p;
}

}  // namespace gointerp::lib

namespace gointerp::lib {

namespace {

// The X25519 function of `scalar` and the u-coordinate `point` (32 bytes
// each) into `out`; false when libcrypto refuses it, which it does for a
// low-order point (the result would be all zeroes).
bool X25519(const uint8_t* scalar, const uint8_t* point, uint8_t* out) {
  using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
  Key priv(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, scalar, 32), EVP_PKEY_free);
  Key peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, point, 32), EVP_PKEY_free);
  if (!priv || !peer) return false;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(priv.get(), nullptr),
                                                                  EVP_PKEY_CTX_free);
  size_t n = 32;
  return ctx && EVP_PKEY_derive_init(ctx.get()) > 0 && EVP_PKEY_derive_set_peer_ex(ctx.get(), peer.get(), 0) > 0 &&
         EVP_PKEY_derive(ctx.get(), out, &n) > 0 && n == 32;
}

// ScalarMult(dst, scalar, point *[32]byte): Go's replaced; as Go's, a
// low-order point gives all zeroes, and dst may be one of the others.
void ScalarMult(Task* t, Slot* a, Slot*, const void*) {
  auto* dst = static_cast<uint8_t*>(a[0].p);
  const auto* scalar = static_cast<const uint8_t*>(a[2].p);
  const auto* point = static_cast<const uint8_t*>(a[4].p);
  if (dst == nullptr || scalar == nullptr || point == nullptr) return (void)t->PanicNil();
  uint8_t out[32];
  if (!X25519(scalar, point, out)) std::memset(out, 0, sizeof out);
  std::memcpy(dst, out, sizeof out);
}

}  // namespace

native::Package Curve25519Package() {
  native::Package p{"golang.org/x/crypto/curve25519", "", {{"ScalarMult", ScalarMult, 6, 0}}};
  p.goSource = true;
  return p;
}

native::Package EllipticPackage() {
  native::Package p{"crypto/elliptic",
                    std::string(GoFile("crypto/elliptic/elliptic.go")),
                    {
                        {"curveData", CurveData, 1, 20},
                        {"pointCheck", PointCheck, 5, 1},
                        {"pointAdd", PointAdd, 9, 4},
                        {"pointDouble", PointDouble, 5, 4},
                        {"pointMult", PointMult, 9, 4},
                        {"pointDecode", PointDecode, 5, 4},
                    }};
  p.goSource = true;
  p.replaces = {"nistec.go", "nistec_p256.go"};
  return p;
}

}  // namespace gointerp::lib
