/*
 * Exercises the ingest authentication handshake and its wire messages. The secret hash and the
 * challenge responses are recomputed independently with OpenSSL EVP digests and compared byte for
 * byte. Challenge, ChallengeResponse, StateResponse, TagRequest and TagResponse are written to a
 * BufferWriter and read back through a ChunkReader that hands out a few bytes at a time, so every
 * reader must gather partial reads. Length limits, version rules, JSON field parsing and nesting
 * bounds are checked on hand-built wires. The random seed and generators are checked for retrying,
 * repeatability and use from several threads.
 */
#include "ingest/auth.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <set>
#include <thread>

#include "core/json.h"
#include "ingest/auth_internal.h"
#include "support/fake_streams.h"

namespace {

using testsupport::ChunkReader;
using testsupport::LimitedWriter;

// The buffer is sized for the largest digest and then cut to the length EVP reports: 64 bytes for
// SHA-512, 32 for SHA-256, 16 for MD5.
std::vector<uint8_t> Digest(const EVP_MD* md, std::span<const uint8_t> in) {
  std::vector<uint8_t> out(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  EXPECT_EQ(EVP_Digest(in.data(), in.size(), out.data(), &n, md, nullptr), 1);
  out.resize(n);
  return out;
}

// The auth hash computed step by step, independent of the code under test's
// loop.
ingest::AuthHash ReferenceHash(std::string_view secret) {
  std::vector<uint8_t> h = Digest(EVP_sha512(), core::AsBytes(secret));
  for (int i = 0; i < ingest::HASH_ITERATIONS; ++i) h = Digest(EVP_sha256(), Digest(EVP_md5(), h));
  ingest::AuthHash out;
  std::copy_n(h.begin(), 16, out.begin());
  return out;
}

ingest::Challenge SomeChallenge(uint16_t iterate) {
  ingest::Challenge ch;
  ch.Iterate = iterate;
  // Deterministic bytes i*13+1, wrapping at 256, so every position differs from its neighbours.
  for (size_t i = 0; i < ch.RandChallenge.size(); ++i) ch.RandChallenge[i] = static_cast<uint8_t>(i * 13 + 1);
  ch.Version = 9;
  return ch;
}

TEST(Auth, HashIsStableAndMatchesReference) {
  // The empty and non-ASCII secrets show the hash works on raw bytes of any length.
  for (std::string_view secret : {"", "IngestSecrets", "pässwörd"}) {
    SCOPED_TRACE(std::string(secret));
    auto [a, err] = ingest::GenAuthHash(secret);
    ASSERT_FALSE(err);
    auto [b, err2] = ingest::GenAuthHash(secret);
    ASSERT_FALSE(err2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, ReferenceHash(secret));
  }
  EXPECT_NE(ingest::GenAuthHash("a").value, ingest::GenAuthHash("b").value);
}

TEST(Auth, ResponseWithZeroIterationsIsPlainSha512) {
  auto [hash, herr] = ingest::GenAuthHash("secret");
  ASSERT_FALSE(herr);
  const ingest::Challenge ch = SomeChallenge(0);
  auto [resp, err] = ingest::GenerateResponse(hash, ch);
  ASSERT_FALSE(err);
  // With zero iterations the response is SHA-512 over the 32 challenge bytes followed by the 16
  // hash bytes. Only the first Response.size() bytes are compared, since the response holds 32 of
  // the 64.
  std::vector<uint8_t> in(ch.RandChallenge.begin(), ch.RandChallenge.end());
  in.insert(in.end(), hash.begin(), hash.end());
  const auto want = Digest(EVP_sha512(), in);
  EXPECT_TRUE(std::equal(resp.Response.begin(), resp.Response.end(), want.begin()));
  EXPECT_EQ(resp.Version, 9);
  EXPECT_TRUE(resp.Tenant.empty());

  // Three rounds, by hand.
  auto [resp3, err3] = ingest::GenerateResponse(hash, SomeChallenge(3));
  ASSERT_FALSE(err3);
  auto h = want;
  for (int i = 0; i < 3; ++i) h = Digest(EVP_sha256(), Digest(EVP_md5(), h));
  EXPECT_TRUE(std::equal(resp3.Response.begin(), resp3.Response.end(), h.begin()));
}

TEST(Auth, VerifyResponse) {
  auto [hash, herr] = ingest::GenAuthHash("secret");
  auto [other, oerr] = ingest::GenAuthHash("wrong");
  ASSERT_FALSE(herr);
  ASSERT_FALSE(oerr);
  const ingest::Challenge ch = SomeChallenge(100);
  auto [good, gerr] = ingest::GenerateResponse(hash, ch);
  ASSERT_FALSE(gerr);
  // Version and tenant are not part of what is verified, so changing them keeps the response
  // valid.
  good.Version = 2;
  good.Tenant = "anyone";
  EXPECT_FALSE(ingest::VerifyResponse(hash, ch, good));

  auto [bad, berr] = ingest::GenerateResponse(other, ch);
  ASSERT_FALSE(berr);
  core::Error err = ingest::VerifyResponse(hash, ch, bad);
  EXPECT_TRUE(core::Is(err, ingest::errVerificationFailed));
  EXPECT_EQ(err.Message(), "Verification Failed");
  // Flipping the lowest bit of the last response byte is enough to fail verification.
  good.Response[31] ^= 1;
  EXPECT_TRUE(core::Is(ingest::VerifyResponse(hash, ch, good), ingest::errVerificationFailed));
}

TEST(Auth, ChallengeRoundTripInPieces) {
  const ingest::Challenge ch = SomeChallenge(0x1234);
  core::BufferWriter w;
  ASSERT_FALSE(ch.Write(w));
  // The challenge takes 36 bytes: Iterate in the first two, little-endian (0x1234 as 0x34, 0x12),
  // then the 32 random bytes, then Version starting at byte 34.
  ASSERT_EQ(w.bytes().size(), 36u);
  EXPECT_EQ(w.bytes()[0], 0x34);
  EXPECT_EQ(w.bytes()[1], 0x12);
  EXPECT_EQ(w.bytes()[34], 9);
  // A chunk size of 1 makes Read assemble the challenge one byte at a time.
  ChunkReader r(w.bytes(), 1);
  ingest::Challenge got;
  ASSERT_FALSE(got.Read(r));
  EXPECT_EQ(got.Iterate, ch.Iterate);
  EXPECT_EQ(got.RandChallenge, ch.RandChallenge);
  EXPECT_EQ(got.Version, ch.Version);

  // Twenty of the 36 bytes, read in 7-byte pieces, run out early and give ErrUnexpectedEOF.
  std::vector<uint8_t> cut(w.bytes().begin(), w.bytes().begin() + 20);
  ChunkReader rc(cut, 7);
  EXPECT_TRUE(core::Is(got.Read(rc), core::ErrUnexpectedEOF));
}

TEST(Auth, ChallengeResponseForms) {
  // The plain form is the 32 response bytes alone. The tenant form is 68 bytes plus the name, so
  // "acme" gives 72 and a 512-byte name gives 580. A 513-byte name is refused with nothing
  // written, and version 6 falls back to the plain form even when a tenant is set.
  struct Case {
    const char* name;
    uint16_t version;
    std::string tenant;
    size_t wireSize;  // 0: the write fails
    core::Error writeErr;
  };
  const Case cases[] = {
      {"plain", 9, "", 32, {}},
      {"tenant", 9, "acme", 68 + 4, {}},
      {"tenant of 512 bytes", 7, std::string(512, 't'), 68 + 512, {}},
      {"tenant of 513 bytes", 9, std::string(513, 't'), 0, ingest::ErrInvalidTenantName},
      {"old indexer drops tenant", 6, "acme", 32, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ingest::ChallengeResponse resp;
    for (size_t i = 0; i < 32; ++i) resp.Response[i] = static_cast<uint8_t>(200 - i);
    resp.Version = c.version;
    resp.Tenant = c.tenant;
    core::BufferWriter w;
    core::Error err = resp.Write(w);
    if (c.writeErr) {
      EXPECT_TRUE(core::Is(err, c.writeErr));
      EXPECT_TRUE(w.bytes().empty());
      continue;
    }
    ASSERT_FALSE(err);
    EXPECT_EQ(w.bytes().size(), c.wireSize);
    for (size_t chunk : {1u, 5u, 1000u}) {
      ChunkReader r(w.bytes(), chunk);
      ingest::ChallengeResponse got;
      // Presetting 1234 shows whether Read sets Version: the plain form leaves it untouched.
      got.Version = 1234;
      ASSERT_FALSE(got.Read(r));
      EXPECT_EQ(got.Response, resp.Response);
      if (c.wireSize == 32) {
        EXPECT_EQ(got.Version, 1234) << "plain form leaves the version";
        EXPECT_TRUE(got.Tenant.empty());
      } else {
        EXPECT_EQ(got.Version, c.version);
        EXPECT_EQ(got.Tenant, c.tenant);
      }
    }
  }
}

// Builds a tenant-form wire by hand: an eight-byte marker, zeros to byte 24, eight bytes of text,
// 0x55 filler to byte 64, then version and name length as 16-bit values at 64 and 66, then
// nameBytes bytes of 'n'. nameLen and nameBytes differ when a case needs a name cut short.
std::vector<uint8_t> TenantWire(uint16_t version, uint16_t nameLen, size_t nameBytes) {
  std::vector<uint8_t> b = {'o', 's', 't', 'r', 'e', 'l', 'i', 'x'};
  b.resize(24, 0);
  for (char c : std::string_view("tenant01")) b.push_back(static_cast<uint8_t>(c));
  b.resize(64, 0x55);
  b.resize(68);
  core::PutU16(b.data() + 64, version);
  core::PutU16(b.data() + 66, nameLen);
  b.resize(68 + nameBytes, 'n');
  return b;
}

// Keeps only the first 32 bytes, the marker part, with no response after it.
std::vector<uint8_t> MarkerOnly() {
  auto b = TenantWire(9, 0, 0);
  b.resize(32);
  return b;
}

TEST(Auth, ChallengeResponseReadErrors) {
  struct Case {
    const char* name;
    std::vector<uint8_t> wire;
    core::Error want;
  };
  // Each wire is read in 3-byte pieces. Version 6 is refused in the tenant form, and a name
  // declared as 10 bytes with only 4 present ends in ErrShortRead.
  const Case cases[] = {
      {"bad version", TenantWire(6, 4, 4), ingest::ErrInvalidAuthVersion},
      {"name too long", TenantWire(9, 513, 513), ingest::ErrInvalidTenantName},
      {"name cut short", TenantWire(9, 10, 4), ingest::ErrShortRead},
      {"response cut short", std::vector<uint8_t>(20, 1), ingest::ErrShortRead},
      {"marker then nothing", MarkerOnly(), ingest::ErrShortRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChunkReader r(c.wire, 3);
    ingest::ChallengeResponse got;
    EXPECT_TRUE(core::Is(got.Read(r), c.want));
  }
  // A marker with an empty name is the tenant form with no tenant.
  ChunkReader r(TenantWire(9, 0, 0), 3);
  ingest::ChallengeResponse got;
  ASSERT_FALSE(got.Read(r));
  EXPECT_EQ(got.Version, 9);
  EXPECT_EQ(got.Response[0], 0x55);
}

TEST(Auth, StateResponse) {
  ingest::StateResponse sr{ingest::STATE_AUTHENTICATED, "hello <world> & \"you\""};
  core::BufferWriter w;
  ASSERT_FALSE(sr.Write(w));
  const auto& b = w.bytes();
  ASSERT_GE(b.size(), 2u);
  // The first two bytes give the JSON length, not counting themselves.
  EXPECT_EQ(core::GetU16(b.data()), b.size() - 2);
  EXPECT_EQ(core::AsString(std::span(b).subspan(2)),
            "{\"ID\":" + std::to_string(ingest::STATE_AUTHENTICATED) +
                ",\"Info\":\"hello \\u003cworld\\u003e \\u0026 \\\"you\\\"\"}");
  ChunkReader r(b, 1);
  ingest::StateResponse got;
  ASSERT_FALSE(got.Read(r));
  EXPECT_EQ(got.ID, sr.ID);
  EXPECT_EQ(got.Info, sr.Info);
}

TEST(Auth, StateResponseLimits) {
  // {"ID":1,"Info":"..."} is 18 bytes around the info text.
  ingest::StateResponse exact{1, std::string(4096 - 18, 'x')};
  core::BufferWriter w;
  ASSERT_FALSE(exact.Write(w));
  EXPECT_EQ(w.bytes().size(), 2u + 4096u);

  ingest::StateResponse over{1, std::string(4096 - 17, 'x')};
  core::BufferWriter w2;
  EXPECT_TRUE(core::Is(over.Write(w2), ingest::ErrInvalidStateResponseLen));
  EXPECT_TRUE(w2.bytes().empty());

  // A declared length of 4097 is refused on reading as well.
  std::vector<uint8_t> wire(2);
  core::PutU16(wire.data(), 4097);
  wire.resize(2 + 4097, ' ');
  ChunkReader r(wire, 100);
  ingest::StateResponse got;
  EXPECT_TRUE(core::Is(got.Read(r), ingest::ErrInvalidStateResponseLen));

  // This LimitedWriter makes the write fail, and the failure is reported as errStateResponseWrite.
  LimitedWriter sw(10, SIZE_MAX);
  EXPECT_TRUE(core::Is(ingest::StateResponse{1, "x"}.Write(sw), ingest::errStateResponseWrite));
}

// Prefixes the JSON with its length in 2 or 4 bytes, the two prefix widths these messages use.
std::vector<uint8_t> JSONWire(std::string_view json, size_t lenBytes) {
  std::vector<uint8_t> b(lenBytes);
  if (lenBytes == 2) {
    core::PutU16(b.data(), static_cast<uint16_t>(json.size()));
  } else {
    core::PutU32(b.data(), static_cast<uint32_t>(json.size()));
  }
  b.insert(b.end(), json.begin(), json.end());
  return b;
}

TEST(Auth, JSONReading) {
  {
    // Field names match regardless of case, and unknown fields such as "extra" are ignored.
    ChunkReader r(JSONWire(R"({"id":5,"INFO":"lower","extra":[1,2]})", 2), 4);
    ingest::StateResponse got;
    ASSERT_FALSE(got.Read(r));
    EXPECT_EQ(got.ID, 5u);
    EXPECT_EQ(got.Info, "lower");
  }
  struct Case {
    const char* name;
    const char* json;
  };
  // ID must be a JSON integer in uint32 range; 4294967296 is one past it. Negative, string,
  // truncated and empty input fail too.
  const Case bad[] = {
      {"id too large", R"({"ID":4294967296})"},
      {"id negative", R"({"ID":-1})"},
      {"id a string", R"({"ID":"1"})"},
      {"not json", R"({"ID":)"},
      {"empty", ""},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    ChunkReader r(JSONWire(c.json, 2), 4);
    ingest::StateResponse got;
    EXPECT_TRUE(got.Read(r));
  }
  ChunkReader r(JSONWire(R"({"ID":4294967296})", 2), 4);
  ingest::StateResponse got;
  EXPECT_EQ(got.Read(r).Message(),
            "json: cannot unmarshal number 4294967296 into Go struct field StateResponse.ID of type uint32");
}

TEST(Auth, TagRequestAndResponse) {
  ingest::TagRequest req{3, {"default", "syslog", "weird<&>"}};
  core::BufferWriter w;
  ASSERT_FALSE(req.Write(w));
  // The 4-byte length prefix is skipped to compare the JSON; tag names get the same escaping as
  // StateResponse.
  EXPECT_EQ(core::AsString(std::span(w.bytes()).subspan(4)),
            R"({"Count":3,"Tags":["default","syslog","weird\u003c\u0026\u003e"]})");
  ChunkReader r(w.bytes(), 2);
  ingest::TagRequest gotReq;
  ASSERT_FALSE(gotReq.Read(r));
  EXPECT_EQ(gotReq.Count, 3u);
  EXPECT_EQ(gotReq.Tags, req.Tags);

  // Tag values up to 65535 are accepted, and the map is written with its keys sorted.
  ingest::TagResponse resp{2, {{"syslog", 1}, {"default", 0}, {"big", 65535}}};
  core::BufferWriter w2;
  ASSERT_FALSE(resp.Write(w2));
  EXPECT_EQ(core::AsString(std::span(w2.bytes()).subspan(4)),
            R"({"Count":2,"Tags":{"big":65535,"default":0,"syslog":1}})");
  ChunkReader r2(w2.bytes(), 3);
  ingest::TagResponse gotResp;
  ASSERT_FALSE(gotResp.Read(r2));
  EXPECT_EQ(gotResp.Count, 2u);
  EXPECT_EQ(gotResp.Tags, resp.Tags);

  // Each of these is refused: 65536 and -1 fall outside unsigned 16 bits, 1.5 is not an integer,
  // and an array is not a map.
  for (const char* json : {R"({"Count":1,"Tags":{"a":65536}})", R"({"Count":1,"Tags":{"a":-1}})",
                           R"({"Count":1,"Tags":{"a":1.5}})", R"({"Count":1,"Tags":["a"]})"}) {
    SCOPED_TRACE(json);
    ChunkReader rb(JSONWire(json, 4), 100);
    ingest::TagResponse bad;
    EXPECT_TRUE(bad.Read(rb));
  }
  // Lowercase field names are read as Count and Tags.
  ChunkReader rc(JSONWire(R"({"count":1,"tags":{"a":7}})", 4), 100);
  ingest::TagResponse lower;
  ASSERT_FALSE(lower.Read(rc));
  EXPECT_EQ(lower.Count, 1u);
  EXPECT_EQ(lower.Tags.at("a"), 7);
}

TEST(Auth, TagMessageLengthLimits) {
  std::vector<uint8_t> wire(4);
  // 0x2000001 is 33554433. The wire holds only the length, so both readers refuse on the length
  // alone, before any body is read.
  core::PutU32(wire.data(), 0x2000001);
  ChunkReader r(wire, 4);
  ingest::TagRequest req;
  EXPECT_TRUE(core::Is(req.Read(r), ingest::ErrInvalidTagRequestLen));
  ChunkReader r2(wire, 4);
  ingest::TagResponse resp;
  EXPECT_TRUE(core::Is(resp.Read(r2), ingest::ErrInvalidTagResponseLen));
}

// A peer's answer nested far deeper than any real one is refused before it
// is read into a document: 1 MB of 100,000 levels, and just past the bound.
TEST(Auth, DeeplyNestedAnswersAreRefused) {
  // About 1 MB: 800000 bytes of padding, then 100000 nested arrays in Tags.
  const std::string deep = R"({"Count":1,"Pad":")" + std::string(800000, 'x') + R"(","Tags":)" +
                           std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::string past = std::string(core::kMaxJSONDepth + 1, '[') + std::string(core::kMaxJSONDepth + 1, ']');
  // The outer object and the Tags object are two levels, so kMaxJSONDepth-2 arrays inside them
  // reach exactly kMaxJSONDepth.
  const std::string within = R"({"Count":1,"Tags":{"a":)" + std::string(core::kMaxJSONDepth - 2, '[') +
                             std::string(core::kMaxJSONDepth - 2, ']') + "}}";
  for (const std::string& json : {deep, past}) {
    // Large chunks deliver each wire in few reads.
    ChunkReader r(JSONWire(json, 4), 1 << 20);
    ingest::TagResponse resp;
    EXPECT_TRUE(core::Is(resp.Read(r), core::ErrJSONTooDeep));
    ChunkReader r2(JSONWire(json, 4), 1 << 20);
    ingest::TagRequest req;
    EXPECT_TRUE(core::Is(req.Read(r2), core::ErrJSONTooDeep));
  }
  // Within the bound the document is read, and the wrong shape named.
  ChunkReader r(JSONWire(within, 4), 1 << 20);
  ingest::TagResponse resp;
  const core::Error err = resp.Read(r);
  EXPECT_TRUE(err);
  // At the bound the document parses, and the error comes from arrays standing where a number is
  // wanted, not from depth.
  EXPECT_FALSE(core::Is(err, core::ErrJSONTooDeep)) << err.Message();
}

TEST(Auth, NewChallenge) {
  std::set<std::vector<uint8_t>> seen;
  for (int i = 0; i < 3000; ++i) {  // passes at least one reseed
    // An empty hash is enough for NewChallenge in this test.
    auto [ch, err] = ingest::NewChallenge({});
    ASSERT_FALSE(err);
    EXPECT_EQ(ch.Version, ingest::VERSION);
    EXPECT_GE(ch.Iterate, ingest::kChallengeIterateMin);
    EXPECT_LE(ch.Iterate, ingest::kChallengeIterateMax);
    // No random challenge byte is ever 255.
    for (uint8_t b : ch.RandChallenge) ASSERT_NE(b, 255);
    seen.insert(std::vector<uint8_t>(ch.RandChallenge.begin(), ch.RandChallenge.end()));
  }
  // All 3000 challenges must differ.
  EXPECT_EQ(seen.size(), 3000u);
}

TEST(Auth, HandshakeBetweenBothSides) {
  auto [hash, herr] = ingest::GenAuthHash("shared");
  ASSERT_FALSE(herr);
  // The same hash feeds NewChallenge, the response and the check, as both sides of a real
  // handshake would share it.
  auto [ch, cerr] = ingest::NewChallenge(hash);
  ASSERT_FALSE(cerr);
  auto [resp, rerr] = ingest::GenerateResponse(hash, ch);
  ASSERT_FALSE(rerr);
  EXPECT_FALSE(ingest::VerifyResponse(hash, ch, resp));
}

TEST(Auth, SecureSeedRetries) {
  int calls = 0;
  // Returns 4 bytes on the first two calls, then fills the whole buffer with 1, 2, 3 and so on.
  // The seed reads those eight bytes little-endian, giving 0x0807060504030201.
  auto shortThenGood = [&](std::span<uint8_t> b) -> core::Result<size_t> {
    ++calls;
    if (calls < 3) return {4, {}};
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i + 1);
    return {b.size(), {}};
  };
  auto [seed, err] = ingest::auth_internal::SecureSeedFrom(shortThenGood);
  ASSERT_FALSE(err);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(seed, 0x0807060504030201);

  calls = 0;
  // A source that always comes up short is tried three times; then the seed is -1 with
  // ErrUnderFill.
  auto alwaysShort = [&](std::span<uint8_t>) -> core::Result<size_t> {
    ++calls;
    return {7, {}};
  };
  auto [bad, berr] = ingest::auth_internal::SecureSeedFrom(alwaysShort);
  EXPECT_EQ(bad, -1);
  EXPECT_TRUE(core::Is(berr, ingest::ErrUnderFill));
  EXPECT_EQ(calls, 3);

  // The system source only has to succeed; its value cannot be predicted.
  auto [real, rerr] = ingest::SecureSeed();
  EXPECT_FALSE(rerr);
  (void)real;
}

TEST(Auth, GeneratorsAreSeedableAndShareable) {
  // Two sources seeded alike must produce the same non-negative sequence.
  auto a = ingest::NewSource(42);
  auto b = ingest::NewSource(42);
  for (int i = 0; i < 100; ++i) {
    const int64_t v = a->Int63();
    EXPECT_GE(v, 0);
    EXPECT_EQ(v, b->Int63());
  }
  auto [rng, err] = ingest::NewRNG();
  ASSERT_FALSE(err);
  auto insecure = ingest::NewInsecureRNG();
  // One secure and one insecure generator are shared by four threads, and every draw must stay in
  // range.
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        const int64_t v = rng->Int63n(255);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 255);
        EXPECT_LT(insecure->Intn(10), 10);
      }
    });
  }
  for (auto& t : threads) t.join();
}

}  // namespace
