// Stored forms of entries and entry lists: what goes to disk comes back.
#include "chancacher/codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/ip.h"
#include "ingest/entry/entry.h"

namespace {

using ingest::entry::Entry;
using EntryPtr = std::shared_ptr<Entry>;
using chancacher::Codec;

// Builds an entry whose seconds and tag are fixed, so the cases differ only in source, nanoseconds
// and data. With withEV it adds one string and one integer enumerated value, and each add must
// report no error.
EntryPtr MakeEntry(core::IP src, int64_t nsec, const std::string& data, bool withEV) {
  auto e = std::make_shared<Entry>();
  e->TS.Sec = 63800000000;
  e->TS.Nsec = nsec;
  e->SRC = src;
  e->Tag = 0x1234;
  e->Data = core::Bytes::Copy(data);
  if (withEV) {
    EXPECT_FALSE(e->AddEnumeratedValueEx("host", std::string("alpha")));
    EXPECT_FALSE(e->AddEnumeratedValueEx("count", int64_t{42}));
  }
  return e;
}

// Exact comparison: the entry's own Compare treats an absent source as equal
// to any other absent one and a 4-byte address as its mapped form.
void ExpectSame(const Entry& got, const Entry& want) {
  EXPECT_FALSE(want.Compare(&got)) << want.Compare(&got).Message();
  // Compare alone would accept a 4-byte source against its mapped 16-byte form, so the source is
  // also compared with == and both lengths are printed. A length change then shows up even when
  // the addresses match.
  EXPECT_TRUE(got.SRC == want.SRC) << "source " << got.SRC.String() << " want " << want.SRC.String() << " (length "
                                   << got.SRC.size() << " want " << want.SRC.size() << ")";
  EXPECT_EQ(got.TS.Nsec, want.TS.Nsec);
  EXPECT_EQ(got.Tag, want.Tag);
  EXPECT_EQ(got.Data.str(), want.Data.str());
  // Only the count of enumerated values is checked directly here.
  EXPECT_EQ(got.EVCount(), want.EVCount());
}

struct EntryCase {
  const char* name;
  EntryPtr entry;
};

std::vector<EntryCase> EntryCases() {
  // An all-zero 16-byte address must come back as 16 bytes, not as an absent source or a 4-byte
  // one.
  const uint8_t zeros[16] = {};
  // Each case covers one edge of the stored form: no source, a 4-byte source, a 16-byte source,
  // enumerated values, empty data, and nanoseconds above 2^32. The list test reuses all of them.
  return {
      {"empty source", MakeEntry(core::IP(), 5, "hello", false)},
      {"ipv4 source", MakeEntry(core::IP::V4(10, 1, 2, 3), 999999999, "x", false)},
      {"ipv6 source", MakeEntry(*core::IP::Parse("fe80::1:2"), 0, "data", false)},
      {"all-zero ipv6 source stays 16 bytes", MakeEntry(core::IP::FromBytes(zeros), 1, "z", false)},
      {"enumerated values", MakeEntry(core::IP::V4(1, 1, 1, 1), 7, "with evs", true)},
      {"empty data", MakeEntry(core::IP(), 0, "", false)},
      {"nanoseconds beyond 32 bits", MakeEntry(core::IP(), int64_t{1} << 40, "n", false)},
  };
}

TEST(EntryCodec, RoundTrip) {
  for (const EntryCase& c : EntryCases()) {
    SCOPED_TRACE(c.name);
    // The buffer already holds two bytes so the test can show that Encode appends after them.
    // Decode is then given only the bytes from offset 2.
    std::vector<uint8_t> buf = {0xAA, 0xBB};  // Encode appends
    ASSERT_FALSE(Codec<EntryPtr>::Encode(c.entry, buf));
    ASSERT_EQ(buf[0], 0xAA);
    auto [got, err] = Codec<EntryPtr>::Decode(core::Bytes::Copy(std::span<const uint8_t>(buf).subspan(2)));
    ASSERT_FALSE(err) << err.Message();
    ASSERT_NE(got, nullptr);
    ExpectSame(*got, *c.entry);
  }
}

TEST(EntryCodec, RefusesDamagedPayloads) {
  std::vector<uint8_t> good;
  // A valid encoding with a source and enumerated values is the base that each damaged case
  // alters.
  ASSERT_FALSE(Codec<EntryPtr>::Encode(MakeEntry(core::IP::V4(1, 2, 3, 4), 1, "abc", true), good));
  struct Case {
    const char* name;
    std::vector<uint8_t> payload;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"source length not 0, 4 or 16", good},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"trailing bytes", good},
  };
  // Per the case name, the first byte holds the source length, and 5 is not one of the allowed
  // lengths.
  cases[1].payload[0] = 5;
  cases[3].payload.push_back(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [got, err] = Codec<EntryPtr>::Decode(core::Bytes::Copy(c.payload));
    // Each damaged payload must fail with ErrBadCacheValue and yield no entry at all.
    EXPECT_TRUE(core::Is(err, chancacher::ErrBadCacheValue)) << err.Message();
    EXPECT_EQ(got, nullptr);
  }
}

TEST(EntryCodec, NullEntryIsEmptyAndNotEncoded) {
  EXPECT_TRUE(Codec<EntryPtr>::Empty(nullptr));
  std::vector<uint8_t> buf;
  // A null entry is reported as an error rather than written.
  EXPECT_TRUE(Codec<EntryPtr>::Encode(nullptr, buf));
}

TEST(EntryListCodec, RoundTripSkipsNullElements) {
  using List = std::vector<EntryPtr>;
  List in;
  for (const EntryCase& c : EntryCases()) in.push_back(c.entry);
  // A null element goes in at index 2. The list encoding drops it, so once it is erased from the
  // expected list the positions line up again.
  in.insert(in.begin() + 2, nullptr);
  std::vector<uint8_t> buf;
  ASSERT_FALSE(Codec<List>::Encode(in, buf));
  auto [got, err] = Codec<List>::Decode(core::Bytes::Copy(buf));
  ASSERT_FALSE(err) << err.Message();
  in.erase(in.begin() + 2);
  ASSERT_EQ(got.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) ExpectSame(*got[i], *in[i]);
}

TEST(EntryListCodec, BoundsCountsBeforeAllocating) {
  using List = std::vector<EntryPtr>;
  EXPECT_TRUE(Codec<List>::Empty(List{}));
  // A count of four billion entries in a 4-byte payload.
  const std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF};
  // The count claims about four billion entries in four bytes, so decoding must fail before it
  // reserves space for that many.
  auto [got, err] = Codec<List>::Decode(core::Bytes::Copy(huge));
  EXPECT_TRUE(core::Is(err, chancacher::ErrBadCacheValue));
  // An element length that runs past the payload.
  std::vector<uint8_t> buf;
  ASSERT_FALSE(Codec<List>::Encode(List{MakeEntry(core::IP(), 0, "a", false)}, buf));
  // Byte 4 comes right after the 4-byte count and lies in the first element's length. Setting it
  // to 0xFF makes that length run past the payload.
  buf[4] = 0xFF;
  auto [got2, err2] = Codec<List>::Decode(core::Bytes::Copy(buf));
  EXPECT_TRUE(core::Is(err2, chancacher::ErrBadCacheValue));
}

}  // namespace
