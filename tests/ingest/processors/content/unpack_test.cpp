// The "gzip" and "vpc" preprocessors: gzip detection and decompression
// (members, trailers, damaged headers, the size limit), buffer sizing and
// flow-log batch splitting.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "core/gotime.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/content/gzip.h"
#include "ingest/processors/content/vpc.h"
#include "ingest/processors/section.h"

namespace ingest::processors {
namespace {

using testing::dataOf;
using testing::makeEntry;
using testing::section;

// Read in binary mode so gzip bytes come back unchanged.
std::string readFile(const std::string& name) {
  std::ifstream f("testdata/gzip/" + name, std::ios::binary);
  EXPECT_TRUE(f.good()) << name;
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// `s` as one gzip member, made by zlib.
std::string gz(std::string_view s, int level = 6) {
  z_stream zs{};
  // Adding 16 to MAX_WBITS makes zlib write a gzip header and trailer around the deflate data
  // instead of a zlib wrapper.
  EXPECT_EQ(deflateInit2(&zs, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound plus 64 bytes of slack is enough for one Z_FINISH call to finish the whole
  // stream, which the next EXPECT checks.
  std::string out(deflateBound(&zs, s.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(s.data()));
  zs.avail_in = static_cast<uInt>(s.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  // Cut the buffer to the bytes actually written.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

std::string flip(std::string s, size_t at) {
  // Flips the lowest bit of one byte, corrupting exactly that byte.
  s[at] = static_cast<char>(s[at] ^ 0x01);
  return s;
}

// Sends a single entry and fails the test if Process returns an error.
std::vector<EntryPtr> run(Processor& p, std::string_view data) {
  auto [out, err] = p.Process({makeEntry(data)});
  EXPECT_FALSE(err);
  return out;
}

// ---- gzip -----------------------------------------------------------------------------------

TEST(GzipDecompressor, EntriesTable) {
  const std::string hello = gz("hello, world\n");
  std::string badMethod = hello;
  // Byte 2 of a gzip header is the compression method, which is 8 for deflate; 7 makes the header
  // invalid.
  badMethod[2] = 7;
  std::string reservedFlag = hello;
  // Byte 3 holds the header flags; 0x20 is one of the reserved bits, which RFC 1952 requires to be
  // zero.
  reservedFlag[3] = static_cast<char>(0x20);
  const std::string log = readFile("log.json");
  struct Case {
    std::string name;
    std::string in;
    bool passthrough;
    std::optional<std::string> want;  // none: dropped
  };
  // With passthrough on, only input that is not gzip at all is kept. Once a valid header is seen,
  // a bad CRC, bad length, cut trailer, cut body or trailing garbage drops the entry. Byte size-6
  // falls in the 4-byte CRC and size-2 in the 4-byte length that end every member; 14 bytes is the
  // 10-byte header plus a little body.
  const std::vector<Case> cases = {
      {"plain text dropped", "hello", false, std::nullopt},
      {"plain text passed on", "hello", true, "hello"},
      {"two magic bytes only are not gzip", "\x1f\x8b", true, "\x1f\x8b"},
      {"two magic bytes only dropped", "\x1f\x8b", false, std::nullopt},
      {"truncated header is not gzip", "\x1f\x8b\x08\x00", true, "\x1f\x8b\x08\x00"},
      {"damaged header passed on", badMethod, true, badMethod},
      {"damaged header dropped", badMethod, false, std::nullopt},
      {"reserved flag is a damaged header", reservedFlag, true, reservedFlag},
      {"one member", hello, false, "hello, world\n"},
      {"empty member", gz(""), false, ""},
      {"flipped CRC byte", flip(hello, hello.size() - 6), true, std::nullopt},
      {"flipped length byte", flip(hello, hello.size() - 2), true, std::nullopt},
      {"truncated trailer", hello.substr(0, hello.size() - 3), true, std::nullopt},
      {"truncated body", hello.substr(0, 14), true, std::nullopt},
      {"garbage after the member", hello + "xyz", true, std::nullopt},
      {"two members (gzip)", readFile("two_members.gz"), false, "first member\nsecond member\n"},
      {"zlib members", hello + gz("again\n", 1), false, "hello, world\nagain\n"},
      {"pigz blocks", readFile("log_pigz.gz"), false, log},
      {"gzip file", readFile("log_gzip.gz"), false, log},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new processor per case, so no buffer state carries over from one case to the next.
    auto [p, err] = GzipDecompressor::New({.Passthrough_Non_Gzip = c.passthrough});
    ASSERT_FALSE(err);
    auto e = makeEntry(c.in, 7);
    // Tag 7 and the nanosecond part 5 are checked below to show both are copied to the result.
    e->TS = entry::Timestamp::UnixTime(1000, 5);
    auto [out, perr] = p->Process({e});
    ASSERT_FALSE(perr);
    if (!c.want) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->Data.view(), *c.want);
    EXPECT_EQ(out[0]->Tag, 7);
    EXPECT_TRUE(out[0]->TS.Equal(entry::Timestamp::UnixTime(1000, 5)));
  }
}

TEST(GzipDecompressor, MixedBatchKeepsOrderAndOwnsItsData) {
  auto [p, err] = GzipDecompressor::New({.Passthrough_Non_Gzip = true});
  ASSERT_FALSE(err);
  auto [out, perr] =
      p->Process({makeEntry(gz("one")), makeEntry("two"), makeEntry(flip(gz("x"), 12)), makeEntry(gz("three"))});
  ASSERT_FALSE(perr);
  EXPECT_EQ(dataOf(out), (std::vector<std::string>{"one", "two", "three"}));
  // Each result is its own copy: the reused buffer must not show through.
  EXPECT_NE(out[0]->Data.data(), out[2]->Data.data());
}

TEST(GzipDecompressor, BufferSizes) {
  // Sizes are in MiB. A minimum of 0 gives a 4 MiB base. A maximum of 0 gives the larger of 32 MiB
  // and twice the base, so 40 gives 80. An explicit maximum is used as given, even below the base.
  constexpr size_t M = 1048576;
  struct Case {
    uint64_t minMB, maxMB;
    size_t base, max;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 4 * M, 32 * M},
                                         {20, 0, 20 * M, 32 * M},
                                         {32, 0, 32 * M, 32 * M},
                                         {40, 0, 40 * M, 80 * M},
                                         {40, 10, 40 * M, 10 * M},
                                         {1, 3, 1 * M, 3 * M}}) {
    const bufferSizes s = BufferSizes(c.minMB, c.maxMB);
    EXPECT_EQ(s.base, c.base) << c.minMB << "," << c.maxMB;
    EXPECT_EQ(s.max, c.max) << c.minMB << "," << c.maxMB;
  }
}

// A buffer size that cannot be allocated once ended the process at start;
// every way of making the two types refuses it with the key and the limit.
TEST(GzipDecompressor, BufferSizesAreBounded) {
  // The load-time parse and New both check the range 0 to 1024, and the message names the key and
  // the value given.
  EXPECT_EQ(GzipLoadConfig(section("Type = gzip\nMin-Buff-MB = 100000000\n")).error().Message(),
            "Min-Buff-MB 100000000 is out of range (0 to 1024)");
  EXPECT_EQ(VpcLoadConfig(section("Type = vpc\nMax-Buff-MB = 1025\n")).error().Message(),
            "Max-Buff-MB 1025 is out of range (0 to 1024)");
  GzipDecompressorConfig g;
  g.Min_Buff_MB = 100000000;
  EXPECT_EQ(GzipDecompressor::New(g).err.Message(), "Min-Buff-MB 100000000 is out of range (0 to 1024)");
  VpcConfig v;
  // 1 << 50 is 1125899906842624, far past the limit; the message prints it in full.
  v.Min_Buff_MB = uint64_t{1} << 50;
  EXPECT_EQ(Vpc::New(v).err.Message(), "Min-Buff-MB 1125899906842624 is out of range (0 to 1024)");
  g.Min_Buff_MB = 1024;
  g.Max_Buff_MB = 1024;
  EXPECT_TRUE(GzipLoadConfig(section("Type = gzip\nMin-Buff-MB = 1\nMax-Buff-MB = 1024\n")));
  // 1024 is the top of the range and is accepted for both keys.
  EXPECT_FALSE(checkBufferSizes(g.Min_Buff_MB, g.Max_Buff_MB));
}

TEST(GzipDecompressor, BufferIsReplacedAboveMax) {
  constexpr size_t M = 1048576;
  // The base is 1 MiB and the maximum is 2 MiB.
  auto [p, err] = GzipDecompressor::New({.Min_Buff_MB = 1, .Max_Buff_MB = 2});
  ASSERT_FALSE(err);
  // The buffer starts at the base size.
  EXPECT_EQ(p->Unzipper().Capacity(), M);
  // 1.5 MiB grows the buffer to 2 MiB, which is kept.
  ASSERT_EQ(run(*p, gz(std::string(M + M / 2, 'a'))).at(0)->Data.size(), M + M / 2);
  EXPECT_EQ(p->Unzipper().Capacity(), 2 * M);
  // 3 MiB grows it past 2 MiB: a fresh 1 MiB buffer afterwards.
  ASSERT_EQ(run(*p, gz(std::string(3 * M, 'b'))).at(0)->Data.view(), std::string(3 * M, 'b'));
  EXPECT_EQ(p->Unzipper().Capacity(), M);
  // A max below the base replaces the buffer after any growth.
  auto [q, qerr] = GzipDecompressor::New({.Min_Buff_MB = 2, .Max_Buff_MB = 1});
  ASSERT_FALSE(qerr);
  ASSERT_EQ(run(*q, gz("small")).size(), 1u);
  // "small" fits in the base and causes no growth, so the 2 MiB buffer stays.
  EXPECT_EQ(q->Unzipper().Capacity(), 2 * M);
}

TEST(GzipDecompressor, ResultAboveTheEntryLimitIsDroppedWithoutGrowingPastIt) {
  constexpr size_t M = 1048576;
  auto [p, err] = GzipDecompressor::New({.Min_Buff_MB = 1, .Max_Buff_MB = 64});
  ASSERT_FALSE(err);
  // A result larger than 3 MiB is dropped.
  p->Unzipper().SetLimit(3 * M);
  // Zeros at level 9 compress about a thousandfold, so a small input would expand to 16 times the
  // limit.
  const std::string bomb = gz(std::string(48 * M, '\0'), 9);  // about 48 KiB
  EXPECT_TRUE(run(*p, bomb).empty());
  EXPECT_EQ(p->Unzipper().Oversized(), 1u);
  // Reading stops one byte past the limit, so the buffer never grows beyond limit + 1.
  EXPECT_LE(p->Unzipper().Capacity(), 3 * M + 1);
  // Exactly at the limit passes, and the reader is sound afterwards.
  EXPECT_EQ(run(*p, gz(std::string(3 * M, 'z'))).at(0)->Data.size(), 3 * M);
  // One byte over the limit is dropped, and the Oversized counter goes up again.
  EXPECT_EQ(run(*p, gz(std::string(3 * M + 1, 'z'))).size(), 0u);
  EXPECT_EQ(p->Unzipper().Oversized(), 2u);
  // A later entry still decodes after the oversized results.
  EXPECT_EQ(dataOf(run(*p, gz("after"))), std::vector<std::string>{"after"});
}

TEST(GzipDecompressor, ConfigReplacesSettings) {
  auto [p, err] = GzipDecompressor::New({});
  ASSERT_FALSE(err);
  // The default config drops input that is not gzip.
  EXPECT_TRUE(run(*p, "plain").empty());
  // Config swaps in the new passthrough setting for later Process calls on the same processor.
  EXPECT_FALSE(p->Config(LoadedConfig::Of(GzipDecompressorConfig{.Passthrough_Non_Gzip = true})));
  EXPECT_EQ(run(*p, "plain").size(), 1u);
  EXPECT_EQ(p->Config(LoadedConfig{}).Message(), "Nil configuration");
  // A config of another processor's type is refused by name.
  EXPECT_EQ(p->Config(LoadedConfig::Of(VpcConfig{})).Message(),
            "Invalid configuration, unknown type type ingest::processors::VpcConfig");
}

// ---- vpc ------------------------------------------------------------------------------------

const core::Time kNow = core::Time::Unix(1714600000, 0);

// The clock is fixed at kNow, so timestamp bounds are measured from 1714600000.
std::unique_ptr<Vpc> newVpc(bool extractJSON = false) {
  VpcConfig c;
  c.Extract_JSON = extractJSON;
  auto [p, err] = Vpc::New(c, nullptr, [] { return kNow; });
  EXPECT_FALSE(err) << err.Message();
  return std::move(p);
}

// Wraps the event objects in a logEvents array, with commas between them.
std::string batch(const std::vector<std::string>& events) {
  std::string s = R"({"owner":"1","logEvents":[)";
  for (size_t i = 0; i < events.size(); ++i) s += (i ? "," : "") + events[i];
  return s + "]}";
}

// start is inserted as raw JSON text, so a case can pass a quoted string or a bare number.
std::string event(std::string_view msg, std::string_view start) {
  return std::string(R"({"id":"x","message":")") + std::string(msg) + R"(","extractedFields":{"start":)" +
         std::string(start) + "}}";
}

TEST(Vpc, BatchesTable) {
  // inBounds is 10000 seconds before kNow; the fixture starts at 1714564800 are 35200 seconds
  // before it, also inside the bounds.
  const int64_t inBounds = 1714590000, tooOld = 1600000000;
  // The batch entry's own time; an event whose start cannot be used keeps it.
  const entry::Timestamp batchTS = entry::Timestamp::UnixTime(5, 0);
  struct Case {
    std::string name;
    std::string in;
    bool extract;
    std::vector<std::string> want;
    std::vector<entry::Timestamp> ts;
  };
  const std::string fixture = readFile("vpc_batch.json");
  const std::string msg1 =
      "2 123456789012 eni-0a1b2c3d 10.0.0.5 10.0.1.9 443 51514 6 10 840 1714564800 1714564860 ACCEPT OK";
  const std::string msg2 =
      "2 123456789012 eni-0a1b2c3d 10.0.0.7 10.0.1.9 22 40022 6 3 180 1714564801 1714564861 REJECT OK";
  const std::vector<entry::Timestamp> fixtureTS = {entry::Timestamp::UnixTime(1714564800, 0),
                                                   entry::Timestamp::UnixTime(1714564801, 0)};
  // Any bad event drops the whole batch: missing message, missing extractedFields, or a start that
  // is not a quoted integer that fits in int64. A gzipped batch is decompressed first, and damaged
  // gzip is dropped rather than passed on.
  const std::vector<Case> cases = {
      {"plain fixture", fixture, false, {msg1, msg2}, fixtureTS},
      {"compressed fixture", readFile("vpc_batch.json.gz"), false, {msg1, msg2}, fixtureTS},
      {"extracted fields verbatim",
       fixture,
       true,
       {R"({ "start" : "1714564800", "action":"ACCEPT",  "srcaddr":"10.0.0.5"})",
        R"({"start":"1714564801","action":"REJECT","srcaddr":"10.0.0.7"})"},
       fixtureTS},
      {"escapes kept as written",
       batch({event(R"(a\"b\u0041)", "\"1714590000\"")}),
       false,
       {R"(a\"b\u0041)"},
       {entry::Timestamp::UnixTime(inBounds, 0)}},
      {"start outside the bounds keeps the batch time",
       batch({event("old", "\"1600000000\"")}),
       false,
       {"old"},
       {batchTS}},
      {"negative start keeps the batch time", batch({event("neg", "\"-5\"")}), false, {"neg"}, {batchTS}},
      {"start with a plus sign",
       batch({event("plus", "\"+1714590000\"")}),
       false,
       {"plus"},
       {entry::Timestamp::UnixTime(inBounds, 0)}},
      {"second event without message drops the batch",
       batch({event("a", "\"1714590000\""), R"({"extractedFields":{"start":"1714590000"}})",
              event("c", "\"1714590000\"")}),
       false,
       {},
       {}},
      {"start as a number drops the batch",
       batch({event("a", "\"1714590000\""), event("b", "1714590000")}),
       false,
       {},
       {}},
      {"start not a number drops the batch", batch({event("a", "\"17x\"")}), false, {}, {}},
      {"start out of int64 drops the batch", batch({event("a", "\"99999999999999999999\"")}), false, {}, {}},
      {"missing extractedFields drops the batch", batch({R"({"message":"m"})"}), false, {}, {}},
      {"no events yields nothing", batch({}), false, {}, {}},
      {"missing logEvents", R"({"owner":"1"})", false, {}, {}},
      {"not JSON", "hello", false, {}, {}},
      {"damaged gzip header", std::string("\x1f\x8b\x07\x00", 4) + std::string(20, 'x'), false, {}, {}},
      {"damaged gzip stream", flip(gz(fixture), gz(fixture).size() - 6), false, {}, {}},
  };
  (void)tooOld;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = newVpc(c.extract);
    auto e = makeEntry(c.in, 3);
    e->TS = batchTS;
    auto [out, err] = p->Process({e});
    ASSERT_FALSE(err);
    EXPECT_EQ(dataOf(out), c.want);
    // Only entries present in both lists are compared; the result count is checked against want
    // above.
    for (size_t i = 0; i < out.size() && i < c.ts.size(); ++i) {
      EXPECT_TRUE(out[i]->TS.Equal(c.ts[i])) << i << ": " << out[i]->TS.Sec;
      // Each event keeps the tag of the batch entry.
      EXPECT_EQ(out[i]->Tag, 3);
    }
  }
}

TEST(Vpc, BadBatchDoesNotAffectItsNeighbours) {
  auto p = newVpc();
  // The second batch has a numeric start, so only it is dropped; the third is gzipped and yields
  // two events.
  auto [out, err] = p->Process({makeEntry(batch({event("a", "\"1714590000\"")})), makeEntry(batch({event("b", "1")})),
                                makeEntry(gz(batch({event("c", "\"1714590000\""), event("d", "\"1714590001\"")})))});
  ASSERT_FALSE(err);
  EXPECT_EQ(dataOf(out), (std::vector<std::string>{"a", "c", "d"}));
}

TEST(Vpc, ConfigChecksBounds) {
  auto p = newVpc();
  VpcConfig bad;
  bad.Timestamp_Max_Past_Delta = "soon";
  // An unparsable past delta makes Config fail.
  EXPECT_TRUE(p->Config(LoadedConfig::Of(bad)));
  VpcConfig good;
  good.Extract_JSON = true;
  EXPECT_FALSE(p->Config(LoadedConfig::Of(good)));
  // With Extract_JSON on, an event without a message is still emitted; its start of 1 is out of
  // bounds, so the batch time is kept.
  EXPECT_EQ(dataOf(run(*p, batch({R"({"extractedFields":{"start":"1"}})"}))),
            std::vector<std::string>{R"({"start":"1"})"});
  EXPECT_EQ(p->Config(LoadedConfig::Of(GzipDecompressorConfig{})).Message(),
            "Invalid configuration, unknown type type ingest::processors::GzipDecompressorConfig");
  // New checks the same bounds and returns no processor.
  auto [q, qerr] = Vpc::New(bad);
  EXPECT_TRUE(qerr);
  EXPECT_EQ(q, nullptr);
}

}  // namespace
}  // namespace ingest::processors
