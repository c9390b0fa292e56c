/*
 * Implements the ingest handshake: fixed-layout binary challenge and response messages,
 * length-prefixed JSON state and tag messages, and the hashes that prove knowledge of a shared
 * secret. GenAuthHash turns the secret into a hash. GenerateResponse mixes that hash with a
 * challenge's random bytes through Iterate rounds of SHA-256 over MD5. VerifyResponse recomputes
 * the response and compares it. The second half supplies pseudo-random sources: a xoshiro256**
 * generator, a mutex-wrapped source, a clock-seeded process generator, and the challenge
 * generator, which reseeds from OpenSSL's random bytes after a randomized number of challenges.
 */
#include "ingest/auth.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include "core/bufio.h"
#include "core/json.h"
#include "ingest/auth_internal.h"
#include "ingest/json_internal.h"

namespace ingest {

namespace {

namespace js = json_internal;

// A response whose first 32 bytes equal this marker carries a tenant section. Otherwise those 32
// bytes are the response itself.
constexpr uint8_t kTenantAuthHeader[32] = {'o', 's', 't', 'r', 'e', 'l', 'i', 'x', 0,   0,  0,
                                           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  0,
                                           0,   0,   't', 'e', 'n', 'a', 'n', 't', '0', '1'};

// The text of OpenSSL's latest error, for failures of the digest calls.
core::Error opensslError(std::string_view what) {
  char buf[256] = {};
  const unsigned long e = ERR_get_error();
  // Text is appended only when OpenSSL's error queue holds an error. Otherwise the message is just
  // `what`.
  if (e != 0) ERR_error_string_n(e, buf, sizeof buf);
  return core::Error(std::string(what) + (e != 0 ? std::string(": ") + buf : std::string()));
}

// One-shot digest. `out` needs room for the digest's full size, and the written length is not
// checked.
bool digest(const EVP_MD* md, std::span<const uint8_t> in, uint8_t* out) {
  unsigned int n = 0;
  return EVP_Digest(in.data(), in.size(), out, &n, md, nullptr) == 1;
}

// One digest of `in` into `out` on a context made for the rounds.
bool digestOn(EVP_MD_CTX* ctx, const EVP_MD* md, std::span<const uint8_t> in, uint8_t* out) {
  unsigned int n = 0;
  // A null `md` means the fetch at startup failed, and the round reports failure instead of
  // calling OpenSSL with it.
  return md != nullptr && EVP_DigestInit_ex(ctx, md, nullptr) == 1 &&
         EVP_DigestUpdate(ctx, in.data(), in.size()) == 1 && EVP_DigestFinal_ex(ctx, out, &n) == 1;
}

// h (64 bytes of room; `len` valid) goes through `rounds` of
// h = SHA-256(MD5(h)); returns the new valid length.
core::Result<size_t> hashRounds(uint8_t* h, size_t len, int rounds) {
  // The digests are fetched once for the process (kept until it ends) and
  // one context serves every round: a one-shot digest fetches its method and
  // makes a context at every call, which over the thousands of rounds of a
  // handshake costs far more than the hashing itself.
  static EVP_MD* const kMD5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  static EVP_MD* const kSHA256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx) return {0, opensslError("digest context")};
  uint8_t md5[16];
  for (int i = 0; i < rounds; ++i) {
    // The first round hashes `len` bytes (64 after the SHA-512 seeds). Every later round hashes
    // the 32-byte SHA-256 result. With zero rounds the input length is returned unchanged.
    if (!digestOn(ctx.get(), kMD5, std::span<const uint8_t>(h, len), md5)) return {0, errMD5Write};
    if (!digestOn(ctx.get(), kSHA256, md5, h)) return {0, opensslError("sha256")};
    len = 32;
  }
  return {len, {}};
}

// Writes `b` in one write; fewer bytes without an error give ErrShortWrite.
core::Error writeOnce(core::Writer& w, std::span<const uint8_t> b, const core::Error& shortErr) {
  auto [n, err] = w.Write(b);
  if (err) return err;
  if (n != static_cast<int64_t>(b.size())) return shortErr;
  return {};
}

// Reads one piece of a challenge response; a stream ending early is ErrShortRead.
core::Error readPiece(core::Reader& r, std::span<uint8_t> b) {
  core::Error err = core::ReadFull(r, b);
  // A stream ending before the piece is full becomes ErrShortRead. Other errors pass through.
  if (core::Is(err, core::ErrEOF) || core::Is(err, core::ErrUnexpectedEOF)) return ErrShortRead;
  return err;
}

// Reads a length-prefixed JSON body: `lenBytes` (2 or 4) of length, at most
// `max` bytes of JSON.
core::Error readJSONBody(core::Reader& r, size_t lenBytes, size_t max, const core::Error& tooLong, js::Json& out) {
  uint8_t lb[4] = {};
  if (core::Error err = core::ReadFull(r, std::span(lb, lenBytes))) return err;
  // `lb` was zeroed and only its first `lenBytes` are read, so a 2-byte prefix leaves the rest
  // unused.
  const size_t len = lenBytes == 2 ? core::GetU16(lb) : core::GetU32(lb);
  // The length is checked before allocating, so a huge prefix never allocates its body.
  if (len > max) return tooLong;
  std::vector<uint8_t> body(len);
  if (core::Error err = core::ReadFull(r, body)) return err;
  return js::Parse(body, out);
}

// Writes a length prefix of `lenBytes` and the JSON text in one write.
core::Error writeJSONBody(core::Writer& w, size_t lenBytes, size_t max, const core::Error& tooLong,
                          const std::string& json, const core::Error& shortErr) {
  if (json.size() > max) return tooLong;
  // Prefix and body go out in a single buffer so one Write carries the whole message.
  std::vector<uint8_t> b(lenBytes + json.size());
  if (lenBytes == 2) {
    core::PutU16(b.data(), static_cast<uint16_t>(json.size()));
  } else {
    core::PutU32(b.data(), static_cast<uint32_t>(json.size()));
  }
  std::memcpy(b.data() + lenBytes, json.data(), json.size());
  auto [n, err] = w.Write(b);
  if (err) return err;
  if (n != static_cast<int64_t>(b.size()) && shortErr) return shortErr;
  return {};
}

void appendUint(std::string& out, uint64_t v) { out += std::to_string(v); }

}  // namespace

// ---- Messages -----------------------------------------------------------------

core::Error Challenge::Read(core::Reader& r) {
  // Fixed 36-byte layout: Iterate in bytes 0-1, 32 random bytes in 2-33, Version in 34-35.
  uint8_t b[36];
  if (core::Error err = core::ReadFull(r, b)) return err;
  Iterate = core::GetU16(b);
  std::memcpy(RandChallenge.data(), b + 2, 32);
  Version = core::GetU16(b + 34);
  return {};
}

core::Error Challenge::Write(core::Writer& w) const {
  uint8_t b[36];
  core::PutU16(b, Iterate);
  std::memcpy(b + 2, RandChallenge.data(), 32);
  core::PutU16(b + 34, Version);
  return writeOnce(w, b, ErrShortWrite);
}

core::Error ChallengeResponse::Read(core::Reader& r) {
  uint8_t first[32];
  if (core::Error err = readPiece(r, first)) return err;
  // Without the marker, the plain 32-byte form is taken, and Version and Tenant keep their
  // previous values.
  if (std::memcmp(first, kTenantAuthHeader, sizeof first) != 0) {
    std::memcpy(Response.data(), first, sizeof first);
    return {};
  }
  uint8_t resp[32];
  if (core::Error err = readPiece(r, resp)) return err;
  uint8_t nums[4];
  if (core::Error err = readPiece(r, nums)) return err;
  const uint16_t version = core::GetU16(nums);
  const uint16_t nameLen = core::GetU16(nums + 2);
  // Version and name length are checked before the name is read, so an oversized length never
  // allocates.
  if (version < MinTenantAuthVersion) return ErrInvalidAuthVersion;
  if (nameLen > MaxTenantNameLength) return ErrInvalidTenantName;
  std::string name(nameLen, '\0');
  if (core::Error err = readPiece(r, std::span(reinterpret_cast<uint8_t*>(name.data()), name.size()))) return err;
  // Fields are assigned only after every piece has been read and checked, so a failed read leaves
  // the response as it was.
  std::memcpy(Response.data(), resp, sizeof resp);
  Version = version;
  Tenant = std::move(name);
  return {};
}

core::Error ChallengeResponse::Write(core::Writer& w) const {
  // Old versions and tenant-less responses are sent as the bare 32 bytes, the form Read accepts
  // without the marker.
  if (Version <= 6 || Tenant.empty()) return writeOnce(w, Response, ErrShortWrite);
  if (Tenant.size() > MaxTenantNameLength) return ErrInvalidTenantName;
  if (Version < MinTenantAuthVersion) return ErrInvalidAuthVersion;
  // Layout: marker in 0-31, response in 32-63, version at 64, name length at 66, name from 68. A
  // tenant "abc" gives 71 bytes.
  std::vector<uint8_t> b(32 + 32 + 2 + 2 + Tenant.size());
  std::memcpy(b.data(), kTenantAuthHeader, 32);
  std::memcpy(b.data() + 32, Response.data(), 32);
  core::PutU16(b.data() + 64, Version);
  core::PutU16(b.data() + 66, static_cast<uint16_t>(Tenant.size()));
  std::memcpy(b.data() + 68, Tenant.data(), Tenant.size());
  return writeOnce(w, b, ErrShortWrite);
}

core::Error StateResponse::Write(core::Writer& w) const {
  std::string json = "{\"ID\":";
  appendUint(json, ID);
  json += ",\"Info\":";
  core::AppendJSONString(json, Info);
  json += '}';
  return writeJSONBody(w, 2, kMaxStateResponseLen, ErrInvalidStateResponseLen, json, errStateResponseWrite);
}

core::Error StateResponse::Read(core::Reader& r) {
  js::Json doc;
  if (core::Error err = readJSONBody(r, 2, kMaxStateResponseLen, ErrInvalidStateResponseLen, doc)) return err;
  // A JSON null leaves every field as it was.
  if (doc.is_null()) return {};
  if (!doc.is_object()) return js::TypeError(doc, "StateResponse", "ingest.StateResponse");
  // Keys other than ID and Info are skipped.
  for (const auto& [key, v] : doc.items()) {
    if (js::NameMatches(key, "ID")) {
      uint64_t id = ID;
      // The decoder starts from the current ID and rejects values above UINT32_MAX, so the
      // narrowing cast cannot wrap.
      if (core::Error err = js::DecodeUint(v, UINT32_MAX, "StateResponse.ID", "uint32", &id)) return err;
      ID = static_cast<uint32_t>(id);
    } else if (js::NameMatches(key, "Info")) {
      if (core::Error err = js::DecodeString(v, "StateResponse.Info", &Info)) return err;
    }
  }
  return {};
}

core::Error TagRequest::Write(core::Writer& w) const {
  std::string json = "{\"Count\":";
  appendUint(json, Count);
  json += ",\"Tags\":[";
  for (size_t i = 0; i < Tags.size(); ++i) {
    if (i > 0) json += ',';
    core::AppendJSONString(json, Tags[i]);
  }
  json += "]}";
  return writeJSONBody(w, 4, kMaxTagRequestLen, ErrInvalidTagRequestLen, json, {});
}

core::Error TagRequest::Read(core::Reader& r) {
  js::Json doc;
  if (core::Error err = readJSONBody(r, 4, kMaxTagRequestLen, ErrInvalidTagRequestLen, doc)) return err;
  if (doc.is_null()) return {};
  if (!doc.is_object()) return js::TypeError(doc, "TagRequest", "ingest.TagRequest");
  for (const auto& [key, v] : doc.items()) {
    if (js::NameMatches(key, "Count")) {
      uint64_t c = Count;
      if (core::Error err = js::DecodeUint(v, UINT32_MAX, "TagRequest.Count", "uint32", &c)) return err;
      Count = static_cast<uint32_t>(c);
    } else if (js::NameMatches(key, "Tags")) {
      // A null Tags empties the list. Null elements in the array become empty strings.
      if (v.is_null()) {
        Tags.clear();
        continue;
      }
      if (!v.is_array()) return js::TypeError(v, "TagRequest.Tags", "[]string");
      std::vector<std::string> tags;
      tags.reserve(v.size());
      for (const auto& t : v) {
        if (!t.is_string() && !t.is_null()) return js::TypeError(t, "TagRequest.Tags", "string");
        tags.push_back(t.is_string() ? t.get<std::string>() : std::string());
      }
      // Tags is replaced only once every element has passed, so a bad element leaves the old list.
      Tags = std::move(tags);
    }
  }
  return {};
}

core::Error TagResponse::Write(core::Writer& w) const {
  std::string json = "{\"Count\":";
  appendUint(json, Count);
  json += ",\"Tags\":{";
  bool first = true;
  for (const auto& [name, tag] : Tags) {
    if (!first) json += ',';
    first = false;
    core::AppendJSONString(json, name);
    json += ':';
    appendUint(json, tag);
  }
  json += "}}";
  return writeJSONBody(w, 4, kMaxTagResponseLen, ErrInvalidTagResponseLen, json, {});
}

core::Error TagResponse::Read(core::Reader& r) {
  js::Json doc;
  if (core::Error err = readJSONBody(r, 4, kMaxTagResponseLen, ErrInvalidTagResponseLen, doc)) return err;
  if (doc.is_null()) return {};
  if (!doc.is_object()) return js::TypeError(doc, "TagResponse", "ingest.TagResponse");
  for (const auto& [key, v] : doc.items()) {
    if (js::NameMatches(key, "Count")) {
      uint64_t c = Count;
      if (core::Error err = js::DecodeUint(v, UINT32_MAX, "TagResponse.Count", "uint32", &c)) return err;
      Count = static_cast<uint32_t>(c);
    } else if (js::NameMatches(key, "Tags")) {
      // A null Tags leaves the map unchanged. Decoded names are merged into the existing map
      // rather than replacing it.
      if (v.is_null()) continue;
      if (!v.is_object()) return js::TypeError(v, "TagResponse.Tags", "map[string]entry.EntryTag");
      for (const auto& [name, num] : v.items()) {
        uint64_t t = 0;
        // Each tag number is limited to 0xFFFF before the cast to EntryTag.
        if (core::Error err = js::DecodeUint(num, 0xFFFF, "TagResponse.Tags", "entry.EntryTag", &t)) return err;
        Tags[name] = static_cast<entry::EntryTag>(t);
      }
    }
  }
  return {};
}

// ---- Hashes -------------------------------------------------------------------

core::Result<AuthHash> GenAuthHash(std::string_view secret) {
  // The secret's SHA-512 seeds HASH_ITERATIONS rounds, and the first out.size() bytes of the
  // result become the hash.
  uint8_t h[64];
  if (!digest(EVP_sha512(), core::AsBytes(secret), h)) return {{}, opensslError("sha512")};
  auto [len, err] = hashRounds(h, 64, HASH_ITERATIONS);
  if (err) return {{}, err};
  AuthHash out;
  std::memcpy(out.data(), h, out.size());
  return {out, {}};
}

core::Result<ChallengeResponse> GenerateResponse(const AuthHash& auth, const Challenge& ch) {
  // Input is the 32 challenge bytes followed by the first 16 bytes of the auth hash.
  uint8_t in[32 + 16];
  std::memcpy(in, ch.RandChallenge.data(), 32);
  std::memcpy(in + 32, auth.data(), 16);
  uint8_t h[64];
  if (!digest(EVP_sha512(), in, h)) return {{}, opensslError("sha512")};
  // Iterate rounds follow. With Iterate 0, the response is the first 32 bytes of the SHA-512.
  auto [len, err] = hashRounds(h, 64, ch.Iterate);
  if (err) return {{}, err};
  ChallengeResponse resp;
  std::memcpy(resp.Response.data(), h, 32);
  // The challenge's version is echoed so the writer picks the matching form.
  resp.Version = ch.Version;
  return {std::move(resp), {}};
}

core::Error VerifyResponse(const AuthHash& auth, const Challenge& ch, const ChallengeResponse& resp) {
  auto [want, err] = GenerateResponse(auth, ch);
  if (err) return err;
  // CRYPTO_memcmp takes the same time wherever the bytes differ. Only Response is compared, not
  // Version or Tenant.
  if (CRYPTO_memcmp(want.Response.data(), resp.Response.data(), want.Response.size()) != 0) {
    return errVerificationFailed;
  }
  return {};
}

// ---- Random generators ------------------------------------------------------------

namespace {

// Advances x by a fixed step and mixes the result. Seed calls it four times to spread one 64-bit
// seed over the whole state.
uint64_t splitmix64(uint64_t& x) noexcept {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) noexcept { return (x << k) | (x >> (64 - k)); }

// xoshiro256**: fast, 256 bits of state, good statistical quality.
class XoshiroSource final : public Source {
 public:
  explicit XoshiroSource(int64_t seed) { Seed(seed); }
  // The low bit is dropped so the value fits in 63 bits and is never negative.
  int64_t Int63() override { return static_cast<int64_t>(next() >> 1); }
  void Seed(int64_t seed) override {
    uint64_t x = static_cast<uint64_t>(seed);
    for (auto& v : s_) v = splitmix64(x);
  }

 private:
  uint64_t next() noexcept {
    // One xoshiro256** step: the output comes from s_[1] before the state words are mixed and
    // rotated.
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }
  uint64_t s_[4];
};

// The process-wide pseudo-random generator, seeded once from the clock and
// the platform's random device.
Rand& processRand() {
  static Rand r([] {
    std::random_device rd;
    // Two draws from the random device, the first shifted up, XOR-ed with the steady clock count.
    const uint64_t seed = (static_cast<uint64_t>(rd()) << 32) ^ rd() ^
                          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The source is wrapped in a lock because the generator is shared across threads.
    return std::unique_ptr<Source>(NewLockedSource(NewSource(static_cast<int64_t>(seed))));
  }());
  return r;
}

// The generator behind NewChallenge, with the countdown to its next reseed.
struct ChallengeGen {
  std::mutex mu;
  std::unique_ptr<Rand> prng;
  int64_t counter;
};

ChallengeGen& challengeGen() {
  // Built on first use. Without a securely seeded generator no challenge can be made, so the
  // process aborts.
  static ChallengeGen g = [] {
    auto [rng, err] = NewRNG();
    if (err) {
      std::fprintf(stderr, "failed to create the challenge generator: %s\n", err.Message().c_str());
      std::abort();
    }
    // The first reseed comes after 1024 to 2047 challenges.
    return ChallengeGen{{}, std::move(rng), 1024 + processRand().Int63n(1024)};
  }();
  return g;
}

}  // namespace

std::unique_ptr<Source> NewSource(int64_t seed) { return std::make_unique<XoshiroSource>(seed); }

int64_t LockedSource::Int63() {
  std::lock_guard lock(mu_);
  return src_->Int63();
}

void LockedSource::Seed(int64_t seed) {
  std::lock_guard lock(mu_);
  src_->Seed(seed);
}

std::unique_ptr<LockedSource> NewLockedSource(std::unique_ptr<Source> src) {
  return std::make_unique<LockedSource>(std::move(src));
}

int64_t Rand::Int63n(int64_t n) {
  if (n <= 0) return 0;
  // For a power of two the low bits are used directly, e.g. n = 8 masks with 7.
  if ((n & (n - 1)) == 0) return Int63() & (n - 1);
  // Reject the top partial range so every value is equally likely.
  const int64_t max = static_cast<int64_t>((uint64_t{1} << 63) - 1 - ((uint64_t{1} << 63) % static_cast<uint64_t>(n)));
  int64_t v = Int63();
  while (v > max) v = Int63();
  return v % n;
}

namespace auth_internal {

core::Result<int64_t> SecureSeedFrom(const SecureReadFn& read) {
  core::Error last;
  for (int attempt = 0; attempt < 3; ++attempt) {
    uint8_t b[8] = {};
    auto [n, err] = read(b);
    // A partial fill counts as a failure. After three failures the last error is returned with
    // seed -1.
    if (!err && n < sizeof b) err = ErrUnderFill;
    if (!err) return {static_cast<int64_t>(core::GetU64(b)), {}};
    last = err;
  }
  return {-1, last};
}

}  // namespace auth_internal

core::Result<int64_t> SecureSeed() {
  return auth_internal::SecureSeedFrom([](std::span<uint8_t> b) -> core::Result<size_t> {
    // RAND_bytes fills the whole span or fails, so success reports the full size.
    if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) return {0, opensslError("RAND_bytes")};
    return {b.size(), {}};
  });
}

core::Result<std::unique_ptr<Rand>> NewRNG() {
  auto [seed, err] = SecureSeed();
  if (err) return {nullptr, err};
  return {std::make_unique<Rand>(NewLockedSource(NewSource(seed))), {}};
}

std::unique_ptr<Rand> NewInsecureRNG() {
  // Seeded from the clock-seeded process generator rather than from RAND_bytes.
  return std::make_unique<Rand>(NewLockedSource(NewSource(processRand().Int63())));
}

core::Result<Challenge> NewChallenge(const AuthHash&) {
  ChallengeGen& g = challengeGen();
  Challenge ch;
  {
    std::lock_guard lock(g.mu);
    // When the countdown runs out, the generator is reseeded from SecureSeed. If that fails, the
    // current stream continues, and the countdown is reset either way.
    if (--g.counter <= 0) {
      auto [seed, err] = SecureSeed();
      if (!err) g.prng->Seed(seed);
      g.counter = 1024 + processRand().Int63n(1024);
    }
    // The +1 makes the range inclusive, so Iterate falls anywhere from kChallengeIterateMin to
    // kChallengeIterateMax.
    ch.Iterate = static_cast<uint16_t>(kChallengeIterateMin +
                                       g.prng->Int63n(int64_t{kChallengeIterateMax} - kChallengeIterateMin + 1));
    for (auto& b : ch.RandChallenge) b = static_cast<uint8_t>(g.prng->Int63n(255));
  }
  // Set outside the lock, since it does not depend on the generator.
  ch.Version = VERSION;
  return {ch, {}};
}

}  // namespace ingest
