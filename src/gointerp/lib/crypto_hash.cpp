// Packages crypto/md5, crypto/sha1, crypto/sha256, crypto/sha512 and
// crypto/internal/boring/sig: Go's own source, built for amd64, whose
// assembly stubs are natives. The block functions run libcrypto's
// compression function over the digest's chaining values (the first field
// of Go's digest, one slot a word), so the digest is Go's own value: Write,
// Sum, Reset and the binary marshalling are Go's. The one-shot sums are
// natives over libcrypto's whole digests.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#include <openssl/sha.h>

#include <cstring>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

// block(dig *digest, p []byte): every whole 128-byte chunk of p.
void Block512(Task*, Slot* a, Slot*, const void*) {
  Slot* h = static_cast<Slot*>(a[0].p);
  std::string_view p = ByteSlice(a + 2);
  SHA512_CTX c;
  for (int i = 0; i < 8; ++i) c.h[i] = h[i].u;
  const auto* in = reinterpret_cast<const unsigned char*>(p.data());
  for (size_t off = 0; off + SHA512_CBLOCK <= p.size(); off += SHA512_CBLOCK) SHA512_Transform(&c, in + off);
  for (int i = 0; i < 8; ++i) h[i].u = c.h[i];
}

// The same for the digests of 32-bit words and 64-byte blocks; `data` is
// the number of words and the compression function.
void Block32(Task*, Slot* a, Slot*, const void* data) {
  const auto& spec = *static_cast<const std::pair<int, void (*)(uint32_t*, const unsigned char*)>*>(data);
  Slot* h = static_cast<Slot*>(a[0].p);
  std::string_view p = ByteSlice(a + 2);
  uint32_t w[8];
  for (int i = 0; i < spec.first; ++i) w[i] = static_cast<uint32_t>(h[i].u);
  const auto* in = reinterpret_cast<const unsigned char*>(p.data());
  for (size_t off = 0; off + 64 <= p.size(); off += 64) spec.second(w, in + off);
  for (int i = 0; i < spec.first; ++i) h[i].u = w[i];
}

// One 64-byte block through libcrypto's compression function of each.
void Md5Compress(uint32_t* w, const unsigned char* b) {
  MD5_CTX c;
  c.A = w[0], c.B = w[1], c.C = w[2], c.D = w[3];
  MD5_Transform(&c, b);
  w[0] = c.A, w[1] = c.B, w[2] = c.C, w[3] = c.D;
}
void Sha1Compress(uint32_t* w, const unsigned char* b) {
  SHA_CTX c;
  c.h0 = w[0], c.h1 = w[1], c.h2 = w[2], c.h3 = w[3], c.h4 = w[4];
  SHA1_Transform(&c, b);
  w[0] = c.h0, w[1] = c.h1, w[2] = c.h2, w[3] = c.h3, w[4] = c.h4;
}
void Sha256Compress(uint32_t* w, const unsigned char* b) {
  SHA256_CTX c;
  for (int i = 0; i < 8; ++i) c.h[i] = w[i];
  SHA256_Transform(&c, b);
  for (int i = 0; i < 8; ++i) w[i] = c.h[i];
}
const std::pair<int, void (*)(uint32_t*, const unsigned char*)> kMd5Words{4, Md5Compress}, kSha1Words{5, Sha1Compress},
    kSha256Words{8, Sha256Compress};

// The initial chaining values of SHA-512/224 and SHA-512/256 (FIPS 180-4,
// 5.3.6), which libcrypto's SHA512_CTX has no initialiser for.
constexpr uint64_t kIV512_224[8] = {0x8C3D37C819544DA2, 0x73E1996689DCD4D6, 0x1DFAB7AE32FF9C82, 0x679DD514582F9FCF,
                                    0x0F6D2B697BD44DA8, 0x77E36F7304C48942, 0x3F9D85A86A1D36C8, 0x1112E6AD91D692A1};
constexpr uint64_t kIV512_256[8] = {0x22312194FC2BF72C, 0x9F555FA3C84C64C2, 0x2393B86B6F53B151, 0x963877195940EABD,
                                    0x96283EE2A88EFFE3, 0xBE5E1E2553863992, 0x2B0199FC2C85B8AA, 0x0EB72DDC81C52CA2};

struct Sum512Kind {
  size_t size;
  const uint64_t* iv;  // null: SHA512_Init's or SHA384_Init's own
  bool is384;
};
constexpr Sum512Kind k512{64, nullptr, false}, k384{48, nullptr, true}, k512_224{28, kIV512_224, false},
    k512_256{32, kIV512_256, false};

// The result array [N]byte: its bytes packed into the result slots.
void SetByteArray(Slot* r, const unsigned char* b, size_t n) {
  std::memset(static_cast<void*>(r), 0, (n + 7) / 8 * 8);
  std::memcpy(static_cast<void*>(r), b, n);
}

// The one-shot sums of the 32-bit digests: (data []byte) [N]byte.
template <unsigned char* (*F)(const unsigned char*, size_t, unsigned char*), size_t kSize>
void OneShot(Task*, Slot* a, Slot* r, const void*) {
  std::string_view p = ByteSlice(a);
  unsigned char out[kSize];
  F(reinterpret_cast<const unsigned char*>(p.data()), p.size(), out);
  SetByteArray(r, out, kSize);
}

// Sum512 and its siblings: (data []byte) [N]byte.
void Sum512(Task*, Slot* a, Slot* r, const void* data) {
  const auto& k = *static_cast<const Sum512Kind*>(data);
  SHA512_CTX c;
  if (k.is384) {
    SHA384_Init(&c);
  } else {
    SHA512_Init(&c);
  }
  if (k.iv != nullptr) {
    std::memcpy(c.h, k.iv, sizeof c.h);
    c.md_len = static_cast<unsigned>(k.size);
  }
  std::string_view p = ByteSlice(a);
  SHA512_Update(&c, p.data(), p.size());
  unsigned char out[SHA512_DIGEST_LENGTH];
  SHA512_Final(out, &c);
  SetByteArray(r, out, k.size);
}

void SigNop(Task*, Slot*, Slot*, const void*) {}

}  // namespace

native::Package Md5Package() {
  native::Package p{"crypto/md5",
                    "",
                    {
                        {"block", Block32, 6, 0, &kMd5Words},
                        {"Sum", OneShot<MD5, MD5_DIGEST_LENGTH>, 4, 2},
                    }};
  p.goSource = true;
  return p;
}

native::Package Sha1Package() {
  native::Package p{"crypto/sha1",
                    "",
                    {
                        {"blockAMD64", Block32, 6, 0, &kSha1Words},
                        {"blockAVX2", Block32, 6, 0, &kSha1Words},
                        {"Sum", OneShot<SHA1, SHA_DIGEST_LENGTH>, 4, 3},
                    }};
  p.goSource = true;
  return p;
}

native::Package Sha256Package() {
  native::Package p{"crypto/sha256",
                    "",
                    {
                        {"block", Block32, 6, 0, &kSha256Words},
                        {"Sum256", OneShot<SHA256, SHA256_DIGEST_LENGTH>, 4, 4},
                        {"Sum224", OneShot<SHA224, SHA224_DIGEST_LENGTH>, 4, 4},
                    }};
  p.goSource = true;
  return p;
}

native::Package Sha512Package() {
  native::Package p{"crypto/sha512",
                    "",
                    {
                        {"blockAMD64", Block512, 6, 0},
                        {"blockAVX2", Block512, 6, 0},
                        {"Sum512", Sum512, 4, 8, &k512},
                        {"Sum384", Sum512, 4, 6, &k384},
                        {"Sum512_224", Sum512, 4, 4, &k512_224},
                        {"Sum512_256", Sum512, 4, 4, &k512_256},
                    }};
  p.goSource = true;
  return p;
}

// The markers Go's assembly leaves for tools that tell which crypto a
// binary uses: they do nothing.
native::Package BoringSigPackage() {
  native::Package p{"crypto/internal/boring/sig",
                    "",
                    {{"BoringCrypto", SigNop, 0, 0}, {"FIPSOnly", SigNop, 0, 0}, {"StandardCrypto", SigNop, 0, 0}}};
  p.goSource = true;
  return p;
}

}  // namespace gointerp::lib
