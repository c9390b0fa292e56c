/*
 * Checks IngesterState's JSON form and its framing: MarshalJSON gives a fixed key order with
 * optional members last, EncodedSize must be one more than that text, Write sends a four-byte
 * length and the text, and Read reverses it through a source handing out a few bytes per call.
 * Read is checked for case-insensitive keys, size and depth limits, and leaving the record
 * untouched on failure; Write for its size limit and which error names the failing part. Copy and
 * trimChildConfigs are checked for what they share and what they cut.
 */
#include "ingest/state.h"

#include <gtest/gtest.h>

#include "core/json.h"
#include "support/fake_streams.h"

namespace {

using testsupport::ChunkReader;
using testsupport::LimitedWriter;

// Raw JSON is held by a shared pointer to const text, so copies of a state can share it.
ingest::RawJSON Raw(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

TEST(IngesterState, EmptyState) {
  ingest::IngesterState s;
  auto [text, err] = s.MarshalJSON();
  ASSERT_FALSE(err);
  // An empty state still prints every fixed member with zero values; Configuration, Metadata and
  // Dropped are left out while unset.
  EXPECT_EQ(text,
            R"({"UUID":"","Name":"","Version":"","Label":"","IP":"","Hostname":"","Entries":0,"Size":0,"Uptime":0,)"
            R"("Tags":[],"CacheState":"","CacheSize":0,"LastSeen":"0001-01-01T00:00:00Z","Children":{}})");
  auto [size, serr] = s.EncodedSize();
  ASSERT_FALSE(serr);
  // EncodedSize is one more than the marshalled text.
  EXPECT_EQ(size, text.size() + 1);
}

ingest::IngesterState Full() {
  ingest::IngesterState s;
  s.UUID = "f8a0b9a6-6a7e-4c5e-9d1e-1a2b3c4d5e6f";
  s.Name = "varnetta";
  s.Version = "5.10.3";
  s.Label = "a<b>&c";
  s.IP = *core::IP::Parse("10.1.2.3");
  s.Hostname = "host";
  s.Entries = 12;
  s.Size = 3456;
  // The expected text shows 90000000005, so Second here is 1000000000 units.
  s.Uptime = 90 * core::Second + 5;
  s.Tags = {"default", "syslog"};
  s.CacheState = "fail";
  s.CacheSize = 7;
  // 120000000 below the second prints as .12, trailing zeros dropped.
  s.LastSeen = core::Time::Unix(1700000000, 120000000, core::Location::UTC());
  ingest::IngesterState child;
  child.Name = "child";
  child.Configuration = Raw(R"({"a": 1})");
  // Inserted zeta first, yet the expected text lists alpha first: children come out sorted by key.
  s.Children["zeta"] = child;
  s.Children["alpha"] = child;
  // The whitespace must be dropped, <x> escaped and the raw U+2028 character written as an escape,
  // while Metadata's null stays null.
  s.Configuration = Raw("{ \"Key\" : [1, 2, \"<x>\"],\n \"E\": \"\u2028\" }");
  s.Metadata = Raw("null");
  return s;
}

TEST(IngesterState, FullStateKeyOrderAndEscapes) {
  auto [text, err] = Full().MarshalJSON();
  ASSERT_FALSE(err) << err.Message();
  const std::string child =
      R"({"UUID":"","Name":"child","Version":"","Label":"","IP":"","Hostname":"","Entries":0,"Size":0,"Uptime":0,)"
      R"("Tags":[],"CacheState":"","CacheSize":0,"LastSeen":"0001-01-01T00:00:00Z","Children":{},)"
      R"("Configuration":{"a":1}})";
  EXPECT_EQ(text, R"({"UUID":"f8a0b9a6-6a7e-4c5e-9d1e-1a2b3c4d5e6f","Name":"varnetta","Version":"5.10.3",)"
                  R"("Label":"a\u003cb\u003e\u0026c","IP":"10.1.2.3","Hostname":"host","Entries":12,"Size":3456,)"
                  R"("Uptime":90000000005,"Tags":["default","syslog"],"CacheState":"fail","CacheSize":7,)"
                  R"("LastSeen":"2023-11-14T22:13:20.12Z","Children":{"alpha":)" +
                      child + R"(,"zeta":)" + child +
                      R"(},"Configuration":{"Key":[1,2,"\u003cx\u003e"],"E":"\u2028"},"Metadata":null})");
  auto [size, serr] = Full().EncodedSize();
  ASSERT_FALSE(serr);
  EXPECT_EQ(size, text.size() + 1);
}

// The count of entries dropped for refused tags comes last, and only when
// there is one, so a state without drops reads as before.
TEST(IngesterState, DroppedEntriesComeLastWhenThereAreAny) {
  ingest::IngesterState s;
  s.Metadata = Raw(R"({"k":1})");
  s.Dropped = 42;
  auto [text, err] = s.MarshalJSON();
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(text,
            R"({"UUID":"","Name":"","Version":"","Label":"","IP":"","Hostname":"","Entries":0,"Size":0,"Uptime":0,)"
            R"("Tags":[],"CacheState":"","CacheSize":0,"LastSeen":"0001-01-01T00:00:00Z","Children":{},)"
            R"("Metadata":{"k":1},"Dropped":42})");
  auto [size, serr] = s.EncodedSize();
  ASSERT_FALSE(serr);
  EXPECT_EQ(size, text.size() + 1);
  core::BufferWriter w;
  // Dropped survives Write and a Read through 5-byte pieces.
  ASSERT_FALSE(s.Write(w));
  ChunkReader r(w.bytes(), 5);
  ingest::IngesterState got;
  ASSERT_FALSE(got.Read(r));
  EXPECT_EQ(got.Dropped, 42u);
}

TEST(IngesterState, EncodingErrors) {
  ingest::IngesterState badRaw;
  badRaw.Metadata = Raw("{not json");
  EXPECT_TRUE(badRaw.MarshalJSON().err);
  EXPECT_TRUE(badRaw.EncodedSize().err);
  core::BufferWriter w;
  // With unmarshallable Metadata, Write fails before sending even the length prefix.
  EXPECT_TRUE(badRaw.Write(w));
  EXPECT_TRUE(w.bytes().empty());

  ingest::IngesterState badYear;
  // A five-digit year cannot be formatted, so marshalling fails.
  badYear.LastSeen = core::Time::Date(10000, 1, 1, 0, 0, 0, 0, core::Location::UTC());
  EXPECT_TRUE(badYear.MarshalJSON().err);
}

TEST(IngesterState, WriteReadRoundTrip) {
  const ingest::IngesterState s = Full();
  core::BufferWriter w;
  ASSERT_FALSE(s.Write(w));
  auto [text, err] = s.MarshalJSON();
  ASSERT_FALSE(err);
  // The four-byte prefix equals the MarshalJSON text length, not EncodedSize.
  ASSERT_EQ(core::GetU32(w.bytes().data()), text.size());

  // Read in 7-byte pieces and marshalled again, the text must match byte for byte.
  ChunkReader r(w.bytes(), 7);
  ingest::IngesterState got;
  ASSERT_FALSE(got.Read(r));
  auto [again, err2] = got.MarshalJSON();
  ASSERT_FALSE(err2);
  EXPECT_EQ(again, text);
  EXPECT_EQ(got.Uptime, s.Uptime);
  EXPECT_TRUE(got.LastSeen.Equal(s.LastSeen));
  EXPECT_EQ(got.Children.size(), 2u);
}

TEST(IngesterState, ReadIsCaseInsensitiveAndIgnoresUnknownKeys) {
  // Lowercase and uppercase keys match, the unknown member is skipped, and a member absent from
  // the input, Label here, keeps its earlier value.
  const std::string json = R"({"uuid":"u","NAME":"n","ip":"::1","entries":5,"unknown":{"x":1},"tags":["a"],)"
                           R"("lastseen":"2024-01-02T03:04:05.5+01:00","children":{"c":{"name":"kid"}}})";
  std::vector<uint8_t> wire(4);
  core::PutU32(wire.data(), static_cast<uint32_t>(json.size()));
  wire.insert(wire.end(), json.begin(), json.end());
  ChunkReader r(wire, 3);
  ingest::IngesterState got;
  got.Label = "kept";
  ASSERT_FALSE(got.Read(r));
  EXPECT_EQ(got.UUID, "u");
  EXPECT_EQ(got.Name, "n");
  EXPECT_EQ(got.IP.String(), "::1");
  EXPECT_EQ(got.Entries, 5u);
  EXPECT_EQ(got.Tags, std::vector<std::string>{"a"});
  EXPECT_EQ(got.Label, "kept");
  // The +01:00 offset is applied, so the Unix second lies one hour before the clock time written.
  EXPECT_EQ(got.LastSeen.Unix(), 1704161045);
  EXPECT_EQ(got.Children.at("c").Name, "kid");
}

// A four-byte length followed by `actual` spaces; the two may disagree, which is how the cases
// reach each limit.
std::vector<uint8_t> Body(uint32_t len, size_t actual) {
  std::vector<uint8_t> b(4 + actual, ' ');
  core::PutU32(b.data(), len);
  return b;
}

TEST(IngesterState, ReadLimits) {
  struct Case {
    const char* name;
    std::vector<uint8_t> wire;
    core::Error want;  // empty: success, record unchanged
    const char* text;
  };
  // Zero is refused as a header and a length of 64 MiB plus one at once; a 2 MiB body is read and
  // thrown away without error so the stream stays in step, but cut short it fails with a message
  // naming the discard.
  const Case cases[] = {
      {"zero length", Body(0, 0), ingest::ErrInvalidIngestStateHeader, nullptr},
      {"absurd", Body(64 * 1024 * 1024 + 1, 0), ingest::ErrOversizedIngestState, nullptr},
      {"2 MiB read past", Body(2 * 1024 * 1024, 2 * 1024 * 1024), {}, nullptr},
      {"oversized cut short", Body(2 * 1024 * 1024, 100), core::ErrUnexpectedEOF,
       "failed to discard oversized ingest state: unexpected EOF"},
      {"body cut short", Body(100, 10), core::ErrUnexpectedEOF, "failed to read ingest state: unexpected EOF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChunkReader r(c.wire, 64 * 1024);
    ingest::IngesterState got;
    got.Name = "before";
    core::Error err = got.Read(r);
    if (c.want) {
      EXPECT_TRUE(core::Is(err, c.want)) << err.Message();
      if (c.text) {
        EXPECT_EQ(err.Message(), c.text);
      }
    } else {
      EXPECT_FALSE(err) << err.Message();
      // On success every byte, prefix and discarded body included, must be taken from the source.
      EXPECT_EQ(r.consumed(), c.wire.size());
    }
    // No case, success or failure, may change the record.
    EXPECT_EQ(got.Name, "before");
  }
}

TEST(IngesterState, BadBodyLeavesRecordUnchanged) {
  const std::string json = R"({"Name":"new","Entries":"many"})";
  std::vector<uint8_t> wire(4);
  core::PutU32(wire.data(), static_cast<uint32_t>(json.size()));
  wire.insert(wire.end(), json.begin(), json.end());
  ChunkReader r(wire, 100);
  ingest::IngesterState got;
  got.Name = "old";
  // Entries holds a string, so decoding fails after Name was seen, yet Name keeps its old value.
  EXPECT_TRUE(got.Read(r));
  EXPECT_EQ(got.Name, "old");
}

TEST(IngesterState, WriteSizeLimit) {
  ingest::IngesterState s;
  auto [base, err] = s.MarshalJSON();
  ASSERT_FALSE(err);
  // The label grows the text one byte per character.
  s.Label = std::string(1048576 - base.size(), 'x');
  core::BufferWriter w;
  // At exactly 1048576 bytes of text Write still succeeds, and the prefix carries that length.
  ASSERT_FALSE(s.Write(w));
  EXPECT_EQ(core::GetU32(w.bytes().data()), 1048576u);

  // One byte over: Write refuses with ErrInvalidIngestStateHeader and sends nothing.
  s.Label += 'x';
  core::BufferWriter w2;
  EXPECT_TRUE(core::Is(s.Write(w2), ingest::ErrInvalidIngestStateHeader));
  EXPECT_TRUE(w2.bytes().empty());

  // The two writers fail at different points, and the error tells whether the length prefix or the
  // body could not be written.
  LimitedWriter sw(2, SIZE_MAX);
  EXPECT_TRUE(core::Is(ingest::IngesterState{}.Write(sw), ingest::errStateSizeWrite));
  LimitedWriter sw2(10, SIZE_MAX);
  EXPECT_TRUE(core::Is(ingest::IngesterState{}.Write(sw2), ingest::errStateBodyWrite));
}

TEST(IngesterState, CopyIsDeep) {
  ingest::IngesterState s = Full();
  ingest::IngesterState c = s.Copy();
  c.Children["alpha"].Name = "changed";
  c.Tags.push_back("more");
  EXPECT_EQ(s.Children["alpha"].Name, "child");
  EXPECT_EQ(s.Tags.size(), 2u);
  // Children and Tags were copied, but comparing the shared pointers shows the raw JSON is the
  // same text.
  EXPECT_EQ(c.Configuration, s.Configuration) << "raw JSON is shared";
}

TEST(IngesterState, TrimChildConfigsCutsAtNinthLevel) {
  ingest::IngesterState root;
  ingest::IngesterState* cur = &root;
  for (int level = 1; level <= 10; ++level) {
    ingest::IngesterState& child = cur->Children["c"];
    child.Name = "level" + std::to_string(level);
    child.Configuration = Raw("{}");
    child.Metadata = Raw("[]");
    cur = &child;
  }
  // Ten nested children each hold raw JSON; trimming with 8 must leave a chain of nine ending at
  // level9, with Configuration and Metadata cleared at every kept level.
  ingest::trimChildConfigs(root.Children, 8);
  int depth = 0;
  cur = &root;
  while (!cur->Children.empty()) {
    cur = &cur->Children["c"];
    ++depth;
    EXPECT_EQ(cur->Configuration, nullptr);
    EXPECT_EQ(cur->Metadata, nullptr);
  }
  EXPECT_EQ(depth, 9);
  EXPECT_EQ(cur->Name, "level9");
}

}  // namespace

namespace {

std::vector<uint8_t> Framed(const std::string& json) {
  std::vector<uint8_t> wire(4);
  core::PutU32(wire.data(), static_cast<uint32_t>(json.size()));
  wire.insert(wire.end(), json.begin(), json.end());
  return wire;
}

TEST(IngesterState, DeeplyNestedInputIsRefusedSafely) {
  // Children nested far deeper than any real report.
  std::string deep;
  // 5000 nested Children objects must give ErrJSONTooDeep with no children stored.
  for (int i = 0; i < 5000; ++i) deep += R"({"Children":{"c":)";
  deep += "{}";
  for (int i = 0; i < 5000; ++i) deep += "}}";
  ChunkReader r(Framed(deep), 1 << 20);
  ingest::IngesterState got;
  EXPECT_TRUE(core::Is(got.Read(r), core::ErrJSONTooDeep));
  EXPECT_TRUE(got.Children.empty());

  // A deep value in an ignored member is refused before it is read, too.
  std::string arrays = R"({"Other":)" + std::string(300000, '[') + std::string(300000, ']') + "}";
  ChunkReader r2(Framed(arrays), 1 << 20);
  // 300000 nested arrays under an unknown key are refused as well rather than skipped.
  EXPECT_TRUE(core::Is(got.Read(r2), core::ErrJSONTooDeep));
}

}  // namespace
