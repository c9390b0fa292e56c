/*
 * Tests the record stream that EncodeStream and StreamEncoder write and DecodeStream reads: a CBOR
 * value holding descriptions, followed by the list of StringTagEntry records. The helpers ent, v6
 * and sampleEntries build the shared inputs. The tests check a round trip, the exact bytes of a
 * one-record stream, and agreement with the python cbor2 reader in both directions. They also
 * check that malformed input is rejected with ErrBadStream and a specific message, and the
 * equality rules of StringTagEntry.
 */
#include "client/types/stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/types/types.h"
#include "support/assert_ok.h"
#include "support/record_stream.h"
#include "support/temp_dir.h"

namespace client::types {
namespace {

StringTagEntry ent(core::Time ts, std::string tag, core::IP src, std::string data,
                   std::vector<EnumeratedPair> ev = {}) {
  return StringTagEntry{ts, std::move(tag), src, core::Bytes::Copy(data), std::move(ev)};
}

// Parse is dereferenced unchecked, so this is only for literal addresses that are known to parse.
core::IP v6(std::string_view s) { return *core::IP::Parse(s); }

std::vector<StringTagEntry> sampleEntries() {
  // The fixed zones give offsets of 5*3600+1800 = 19800 and -8*3600 = -28800 seconds, which appear
  // in the expected descriptions below.
  const core::Location* ist = core::Location::Fixed("IST", 5 * 3600 + 1800);
  const core::Location* west = core::Location::Fixed("", -8 * 3600);
  // Covers a zoned time, an all-empty entry, a time one year (-31536000 s) before the epoch with
  // an IPv6 source and binary data containing a NUL, the epoch in UTC, and three pairs including
  // an empty value and an empty raw value.
  return {
      ent(core::Time::Unix(1700000000, 123456789, ist), "syslog", core::IP::V4(10, 0, 0, 1), "first line"),
      ent(core::Time{}, "", core::IP{}, ""),
      ent(core::Time::Unix(-86400 * 365, 5, west), "old", v6("2001:db8::1"), std::string("\0\xff\x01", 3)),
      ent(core::Time::Unix(0, 0), "utc", core::IP{}, "epoch"),
      ent(core::Time::Unix(1, 999999999), "ev", core::IP::V4(1, 2, 3, 4), "x",
          {{"host", "box", {7, core::Bytes::Copy("box")}}, {"n", "", {}}, {"", "v", {2, core::Bytes{}}}}),
  };
}

TEST(Stream, RoundTrip) {
  const std::vector<StringTagEntry> in = sampleEntries();
  std::vector<uint8_t> bb = {1, 2, 3};  // emptied first
  EncodeStream(bb, in);
  auto [out, err] = DecodeStream(bb);
  ASSERT_OK(err);
  ASSERT_EQ(out.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    SCOPED_TRACE(i);
    // Equal ignores the zone and accepts a mapped IPv4 source, so the zone offset and the source
    // are also compared exactly.
    EXPECT_TRUE(in[i].Equal(out[i])) << out[i].TS.Unix() << " " << out[i].Tag << " " << out[i].String();
    EXPECT_EQ(out[i].TS.Zone().offset, in[i].TS.Zone().offset);
    EXPECT_EQ(out[i].SRC, in[i].SRC) << "stored unchanged";
  }
  // The zero time must decode as zero, not as some other instant.
  EXPECT_TRUE(out[1].TS.IsZero());
  // An empty list is a stream too.
  EncodeStream(bb, {});
  auto [none, nerr] = DecodeStream(bb);
  ASSERT_OK(nerr);
  EXPECT_TRUE(none.empty());
}

// The smallest stream, byte for byte: the descriptions, then [{"Tag":"t"}].
TEST(Stream, Bytes) {
  std::vector<uint8_t> bb;
  StreamEncoder enc(bb, 1);
  // A record with only a tag writes only the Tag member, as the expected tail shows.
  enc.Add(nullptr, "t", {}, {});
  ASSERT_GT(bb.size(), 10u);
  const std::vector<uint8_t> tail = {0x81, 0xa1, 0x63, 'T', 'a', 'g', 0x61, 't'};
  // The last 8 bytes form the list. The descriptions are checked as an exact 23-byte prefix.
  EXPECT_EQ(std::vector<uint8_t>(bb.end() - 8, bb.end()), tail);
  const std::string head(bb.begin(), bb.begin() + 23);
  EXPECT_EQ(head, std::string("\xa2\x64type\x70[]StringTagEntry", 23));
}

// cbor2 reads what we write and sees the same values as our reader.
TEST(Stream, ReadByCbor2) {
  if (!testsupport::HaveCbor2()) GTEST_SKIP() << "python3-cbor2 is not installed";
  testsupport::TempDir dir;
  std::vector<uint8_t> bb;
  EncodeStream(bb, sampleEntries());
  const std::string path = dir.path() + "/stream";
  // The stream is written to a file so the python script can read it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bb.data()), bb.size());
  auto [out, err] = DecodeStream(bb);
  ASSERT_OK(err);
  // Stderr is merged so a script failure shows up in the diff. The script must print the same
  // description as our own decode.
  EXPECT_EQ(testsupport::RunCommand("/usr/bin/python3 testdata/read_stream.py " + path + " 2>&1"),
            testsupport::DescribeStream(out));
  // Each line gives seconds, nanoseconds, zone offset, tag, source in hex, data in hex and the
  // number of pairs, with "-" for absent fields. For example 19800 is the IST offset and 0a000001
  // is 10.0.0.1.
  EXPECT_EQ(testsupport::DescribeStream(out),
            "stream 5\n"
            "1700000000 123456789 19800 syslog 0a000001 6669727374206c696e65 0\n"
            "- - - - - - 0\n"
            "-31536000 5 -28800 old 20010db8000000000000000000000001 00ff01 0\n"
            "0 0 0 utc - 65706f6368 0\n"
            "1 999999999 0 ev 01020304 78 3\n");
}

// A stream cbor2 wrote (testdata/SOURCES.md).
TEST(Stream, ReadsCbor2Output) {
  std::ifstream f("testdata/cbor2_two_entries.cbor", std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // An unreadable file would give empty input, which would fail later with an unrelated message.
  ASSERT_FALSE(b.empty());
  auto [out, err] = DecodeStream(core::AsBytes(b));
  ASSERT_OK(err);
  EXPECT_EQ(testsupport::DescribeStream(out),
            "stream 2\n1700000000 5 3600 syslog 0a000001 64617461 0\n- - - - - - 1\n");
  ASSERT_EQ(out[1].Enumerated.size(), 1u);
  EXPECT_EQ(out[1].Enumerated[0].String(), "n:v");
  // The raw type and raw bytes written by cbor2 are kept as they were.
  EXPECT_EQ(out[1].Enumerated[0].RawValue.Type, 3);
  EXPECT_EQ(out[1].Enumerated[0].RawValue.String(), "r");
}

TEST(Stream, MalformedInput) {
  std::vector<uint8_t> good;
  EncodeStream(good, sampleEntries());
  std::vector<uint8_t> small;
  StreamEncoder(small, 1).Add(nullptr, "t", {}, {});
  // The small stream's list takes its last 8 bytes, so descLen is where the descriptions end.
  const size_t descLen = small.size() - 8;  // the descriptions end before the list's head
  // Builds a stream with valid descriptions followed by the given value, so each case damages only
  // the value.
  auto with = [&](std::vector<uint8_t> value) {
    std::vector<uint8_t> b(small.begin(), small.begin() + static_cast<ptrdiff_t>(descLen));
    b.insert(b.end(), value.begin(), value.end());
    return b;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> in;
    const char* want;
  } cases[] = {
      {"empty", {}, "bad record stream: unexpected end at byte 0"},
      {"descriptions only", with({}), "unexpected end"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 1), "unexpected end"},
      {"trailing byte",
       [&] {
         auto b = small;
         b.push_back(0);
         return b;
       }(),
       "bytes after the value"},
      {"value not a list", with({0xa0}), "array expected"},
      {"record not a map", with({0x81, 0x01}), "map expected"},
      {"count beyond the input", with({0x9b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}), "count larger"},
      {"indefinite list", with({0x9f, 0xff}), "indefinite length"},
      {"key not text", with({0x81, 0xa1, 0x01, 0x01}), "text expected"},
      {"tag not text", with({0x81, 0xa1, 0x63, 'T', 'a', 'g', 0x41, 'x'}), "text expected"},
      {"source of 5 bytes", with({0x81, 0xa1, 0x63, 'S', 'R', 'C', 0x45, 1, 2, 3, 4, 5}), "source address"},
      {"nanoseconds out of range",
       with({0x81, 0xa1, 0x62, 'T', 'S', 0xa1, 0x64, 'N', 's', 'e', 'c', 0x1a, 0x3b, 0x9a, 0xca, 0x00}),
       "unsigned integer out of range"},
      {"offset out of range",
       with({0x81, 0xa1, 0x62, 'T', 'S', 0xa1, 0x66, 'O', 'f', 'f', 's', 'e', 't', 0x1a, 0x00, 0x01, 0x51, 0x80}),
       "zone offset out of range"},
      {"seconds beyond int64",
       with({0x81, 0xa1, 0x62, 'T', 'S', 0xa1, 0x63, 'S', 'e', 'c', 0x1b, 0x80, 0, 0, 0, 0, 0, 0, 0}),
       "integer out of range"},
      {"raw type beyond 16 bits",
       with({0x81, 0xa1, 0x6a, 'E', 'n', 'u', 'm',  'e',  'r', 'a', 't', 'e', 'd',  0x81, 0xa1, 0x68, 'R', 'a',
             'w',  'V',  'a',  'l', 'u', 'e', 0xa1, 0x64, 'T', 'y', 'p', 'e', 0x1a, 0,    1,    0,    0}),
       "unsigned integer out of range"},
      {"string longer than the input", with({0x81, 0xa1, 0x63, 'T', 'a', 'g', 0x7a, 0, 1, 0, 0}), "string longer"},
      {"reserved head", with({0x81, 0xa1, 0x63, 'T', 'a', 'g', 0x7c}), "reserved head"},
      {"other value type", {0xa1, 0x64, 't', 'y', 'p', 'e', 0x61, 'x', 0x80}, "value of type \"x\""},
      {"no value type", {0xa0, 0x80}, "no value type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must fail with ErrBadStream and a message containing the expected text, and must
    // return no records at all.
    auto [out, err] = DecodeStream(c.in);
    ASSERT_TRUE(err);
    EXPECT_TRUE(core::Is(err, ErrBadStream));
    EXPECT_NE(err.Message().find(c.want), std::string::npos) << err.Message();
    EXPECT_TRUE(out.empty());
  }
  // Nesting in an unknown member is bounded.
  std::vector<uint8_t> deep = {0x81, 0xa1, 0x61, 'z'};
  deep.insert(deep.end(), 100000, 0x81);
  deep.push_back(0x00);
  auto [out, err] = DecodeStream(with(deep));
  EXPECT_NE(err.Message().find("nesting too deep"), std::string::npos) << err.Message();
}

// Unknown members are skipped, members in any order are taken.
TEST(Stream, UnknownAndReorderedMembers) {
  std::vector<uint8_t> small;
  StreamEncoder(small, 1).Add(nullptr, "t", {}, {});
  // The list is replaced by a hand-made record where Data comes before Tag, and an unknown member
  // between them holds nested values that must be skipped whole.
  std::vector<uint8_t> b(small.begin(), small.end() - 8);
  const std::vector<uint8_t> value = {0x81, 0xa3, 0x64, 'D', 'a',  't',  'a',  0x41, 'd', 0x61, 'z',  0x82,
                                      0xf5, 0xa1, 0x61, 'q', 0xc1, 0x01, 0x63, 'T',  'a', 'g',  0x61, 'g'};
  b.insert(b.end(), value.begin(), value.end());
  auto [out, err] = DecodeStream(b);
  ASSERT_OK(err);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].Tag, "g");
  // String() returns the record's data.
  EXPECT_EQ(out[0].String(), "d");
}

TEST(StringTagEntry, Operations) {
  const core::Time t = core::Time::Unix(100, 5);
  StringTagEntry a = ent(t, "tag", core::IP::V4(192, 0, 2, 1), "data", {{"k", "v", {3, core::Bytes::Copy("raw")}}});
  EXPECT_EQ(a.String(), "data");
  EXPECT_EQ(a.Enumerated[0].String(), "k:v");
  EXPECT_EQ(a.Enumerated[0].RawValue.String(), "raw");
  // A second pair named k is added, and GetEnumerated returns the first match. The lookup is
  // case-sensitive and returns an empty string and false on a miss.
  a.Enumerated.push_back({"k", "second", {}});
  EXPECT_EQ(a.GetEnumerated("k"), std::make_pair(std::string("v"), true));
  EXPECT_EQ(a.GetEnumerated("K"), std::make_pair(std::string(), false));

  struct Case {
    const char* name;
    void (*change)(StringTagEntry&);
    bool equal;
  } cases[] = {
      {"same", [](StringTagEntry&) {}, true},
      {"same instant in another zone", [](StringTagEntry& e) { e.TS = e.TS.In(core::Location::Fixed("", 3600)); },
       true},
      {"IPv4-mapped source", [](StringTagEntry& e) { e.SRC = v6("::ffff:192.0.2.1"); }, true},
      {"other instant", [](StringTagEntry& e) { e.TS = e.TS.Add(1); }, false},
      {"other tag", [](StringTagEntry& e) { e.Tag = "Tag"; }, false},
      {"other data", [](StringTagEntry& e) { e.Data = core::Bytes::Copy("datA"); }, false},
      {"other source", [](StringTagEntry& e) { e.SRC = core::IP::V4(192, 0, 2, 2); }, false},
      {"no source", [](StringTagEntry& e) { e.SRC = core::IP{}; }, false},
      {"fewer pairs", [](StringTagEntry& e) { e.Enumerated.pop_back(); }, false},
      {"pair name", [](StringTagEntry& e) { e.Enumerated[0].Name = "x"; }, false},
      {"pair value", [](StringTagEntry& e) { e.Enumerated[0].Value = "x"; }, false},
      {"raw type", [](StringTagEntry& e) { e.Enumerated[0].RawValue.Type = 4; }, false},
      {"raw data", [](StringTagEntry& e) { e.Enumerated[0].RawValue.Data = core::Bytes::Copy("x"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes a copy, and Equal is checked both ways so it must be symmetric. A zone
    // change or an IPv4-mapped source leaves entries equal, but removing the source does not.
    StringTagEntry b = a;
    c.change(b);
    EXPECT_EQ(a.Equal(b), c.equal);
    EXPECT_EQ(b.Equal(a), c.equal);
  }
}

}  // namespace
}  // namespace client::types
