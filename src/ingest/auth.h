// ingest/auth.h: the authentication handshake and the negotiation messages
// exchanged before any frame of the ingest protocol, the derivation of the
// secret's hash, and the indexer side's challenges with the locked random
// generators behind them.
//
// Order on a fresh connection: indexer Challenge; ingester ChallengeResponse;
// indexer StateResponse; ingester TagRequest; indexer TagResponse; ingester
// StateResponse (STATE_HOT). All integers are little-endian.
//   Challenge          36 bytes: u16 Iterate, 32 random bytes, u16 Version.
//   ChallengeResponse  the 32 response bytes, or (tenant form) the 32-byte
//                      marker, the 32 response bytes, u16 Version, u16 name
//                      length (at most 512) and the tenant name.
//   StateResponse      u16 length (at most 4096) and JSON {"ID":n,"Info":s}.
//   TagRequest         u32 length (at most 0x2000000), JSON {"Count":n,"Tags":[...]}.
//   TagResponse        u32 length (at most 0x2000000), JSON {"Count":n,"Tags":{name:number}}.
// Every fixed-size piece is read completely, however the stream splits it:
// a stream that ends early gives ErrShortRead for response pieces and
// ErrUnexpectedEOF/ErrEOF elsewhere; other errors of the reader or writer
// come back unchanged. JSON members are matched without regard to case and
// unknown members are ignored.
//
// Thread safety: GenAuthHash, GenerateResponse and VerifyResponse are pure;
// NewChallenge serialises on a package mutex; a LockedSource (and so every
// generator from NewRNG or NewInsecureRNG) may be shared between threads.
// Message records are plain values owned by one handshake.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/io.h"
#include "ingest/api.h"
#include "ingest/entry/entry.h"

namespace ingest {

// Status numbers of a StateResponse.
inline constexpr uint32_t STATE_AUTHENTICATED = 0xBEEF42;
inline constexpr uint32_t STATE_NOT_AUTHENTICATED = 0xFEED51;
inline constexpr uint32_t STATE_HOT = 0xCAFE54;

// Rounds of SHA-256(MD5(h)) that turn the SHA-512 of the secret into the
// auth hash. Fixed: ingester and indexer must agree on it.
inline constexpr int HASH_ITERATIONS = 4096;
// Range from which NewChallenge draws a challenge's Iterate: [min, max].
inline constexpr uint16_t kChallengeIterateMin = 0x1000;
inline constexpr uint16_t kChallengeIterateMax = 0x1FFF;

inline constexpr size_t MaxTenantNameLength = 512;
// The empty tenant name: no tenant.
inline constexpr std::string_view SystemTenant = "";

inline constexpr size_t kMaxStateResponseLen = 4096;
inline constexpr size_t kMaxTagRequestLen = 0x2000000;
inline constexpr size_t kMaxTagResponseLen = 0x2000000;

inline const core::Error ErrShortRead{"Failed to read complete buffer"};
inline const core::Error ErrShortWrite{"Failed to write complete buffer"};
inline const core::Error ErrInvalidAuthVersion{"auth version is invalid"};
inline const core::Error ErrInvalidTenantName{"auth tenant name is invalid"};
inline const core::Error ErrInvalidStateResponseLen{"Invalid state response length"};
inline const core::Error ErrInvalidTagRequestLen{"Invalid tag request length"};
inline const core::Error ErrInvalidTagResponseLen{"Invalid tag response length"};
inline const core::Error ErrUnderFill{"short cryptographic buffer read"};
inline const core::Error errVerificationFailed{"Verification Failed"};
inline const core::Error errStateResponseWrite{"Failed to write entire state response"};
inline const core::Error errMD5Write{"Failed to write to MD5"};

// The 16-byte hash of the shared secret; it never travels on the wire.
using AuthHash = std::array<uint8_t, 16>;

struct Challenge {
  uint16_t Iterate = 0;
  std::array<uint8_t, 32> RandChallenge{};
  uint16_t Version = 0;

  // Reads the 36 bytes; a stream that ends early gives ErrEOF (nothing read)
  // or ErrUnexpectedEOF.
  core::Error Read(core::Reader& r);
  // Writes the 36 bytes in one write; a short write gives ErrShortWrite.
  core::Error Write(core::Writer& w) const;
};

struct ChallengeResponse {
  std::array<uint8_t, 32> Response{};
  uint16_t Version = 0;
  std::string Tenant;

  // Reads either form (see the top of this file). The plain form leaves
  // Version and Tenant untouched. Tenant form: a version below 7 gives
  // ErrInvalidAuthVersion, a name length above 512 ErrInvalidTenantName;
  // a stream that ends early anywhere gives ErrShortRead.
  core::Error Read(core::Reader& r);
  // Tenant form when Version > 6 and Tenant is not empty (a name above 512
  // bytes gives ErrInvalidTenantName before anything is written), else the
  // 32 response bytes alone. One write; a short write gives ErrShortWrite.
  core::Error Write(core::Writer& w) const;
};

struct StateResponse {
  uint32_t ID = 0;
  std::string Info;

  // JSON above 4096 bytes gives ErrInvalidStateResponseLen and writes
  // nothing; a short write gives errStateResponseWrite.
  core::Error Write(core::Writer& w) const;
  // A length above 4096 gives ErrInvalidStateResponseLen; bad JSON the JSON
  // reader's error.
  core::Error Read(core::Reader& r);
};

struct TagRequest {
  uint32_t Count = 0;
  std::vector<std::string> Tags;

  core::Error Write(core::Writer& w) const;  // ErrInvalidTagRequestLen above 0x2000000 bytes
  core::Error Read(core::Reader& r);         // ErrInvalidTagRequestLen above 0x2000000 bytes
};

struct TagResponse {
  uint32_t Count = 0;
  std::map<std::string, entry::EntryTag> Tags;

  core::Error Write(core::Writer& w) const;  // ErrInvalidTagResponseLen above 0x2000000 bytes
  // ErrInvalidTagResponseLen above 0x2000000 bytes; a tag number outside
  // 0..65535 is a JSON error. Names read are added to Tags.
  core::Error Read(core::Reader& r);
};

// SHA-512 of the secret, then HASH_ITERATIONS rounds of h = SHA-256(MD5(h));
// the first 16 bytes. Errors only when the digest library fails.
core::Result<AuthHash> GenAuthHash(std::string_view secret);

// SHA-512 of the 32 challenge bytes followed by the 16 hash bytes, then
// `Iterate` rounds of h = SHA-256(MD5(h)); the first 32 bytes. The
// response's Version is the challenge's; Tenant is empty.
core::Result<ChallengeResponse> GenerateResponse(const AuthHash& auth, const Challenge& ch);

// No error when `resp.Response` is the response GenerateResponse computes
// (compared in constant time; Version and Tenant play no part); else
// errVerificationFailed.
core::Error VerifyResponse(const AuthHash& auth, const Challenge& ch, const ChallengeResponse& resp);

// A new challenge from the package's shared generator: Iterate drawn from
// [kChallengeIterateMin, kChallengeIterateMax], 32 bytes drawn from 0..254,
// Version = VERSION. The generator is reseeded from the secure source every
// 1024 to 2047 challenges. The hash is not used. Never fails.
core::Result<Challenge> NewChallenge(const AuthHash& auth);

// ---- Random generators -----------------------------------------------------------

// A seedable pseudo-random source with 63-bit output.
class Source {
 public:
  virtual ~Source() = default;
  // The next value in [0, 2^63).
  virtual int64_t Int63() = 0;
  // Restarts the sequence from `seed`.
  virtual void Seed(int64_t seed) = 0;
};

// A source of our own (xoshiro256**, seeded through SplitMix64).
std::unique_ptr<Source> NewSource(int64_t seed);

// A source guarded by a mutex: every call runs entirely under it.
class LockedSource final : public Source {
 public:
  explicit LockedSource(std::unique_ptr<Source> src) : src_(std::move(src)) {}
  int64_t Int63() override;
  void Seed(int64_t seed) override;

 private:
  std::mutex mu_;
  std::unique_ptr<Source> src_;
};

std::unique_ptr<LockedSource> NewLockedSource(std::unique_ptr<Source> src);

// A random generator over a source; as safe to share as its source.
class Rand {
 public:
  explicit Rand(std::unique_ptr<Source> src) : src_(std::move(src)) {}
  int64_t Int63() { return src_->Int63(); }
  void Seed(int64_t seed) { src_->Seed(seed); }
  // Uniform in [0, n); n must be positive.
  int64_t Int63n(int64_t n);
  int Intn(int n) { return static_cast<int>(Int63n(n)); }

 private:
  std::unique_ptr<Source> src_;
};

// A generator over a LockedSource seeded by SecureSeed (whose error it
// returns, with no generator).
core::Result<std::unique_ptr<Rand>> NewRNG();
// The same, seeded from the process-wide pseudo-random generator.
std::unique_ptr<Rand> NewInsecureRNG();

// 8 bytes of the system's secure random source as a little-endian signed
// number. Tries three times; then -1 and the last error (ErrUnderFill for a
// short read).
core::Result<int64_t> SecureSeed();

}  // namespace ingest
