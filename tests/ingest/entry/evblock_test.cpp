/*
 * Exercises EVBlock, a list of named enumerated values whose byte size is kept in step with its
 * encoding: an 8-byte header (32-bit size, 16-bit count, 16-bit reserved half-word that must be
 * zero) followed by the encoded values. Small helpers build values, raw headers and bulk blocks,
 * so each test can state its expected sizes as sums; a text value costs 8 bytes plus the lengths
 * of its name and text. The tests cover adding and replacing by name, the three encoders, the
 * buffer, reader, gob and JSON decoders, and the count and size limits. They also check that
 * blocks sharing one immutable list copy it before any change, that failed binary decodes leave an
 * empty block, and that failed JSON reads leave the block as it was.
 */
#include "ingest/entry/evblock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/fake_streams.h"

namespace ingest::entry {
namespace {

using ByteVec = std::vector<uint8_t>;

// Copies the bytes out so results can be compared with ByteVec literals and gtest can print any
// difference.
ByteVec VecOf(const core::Bytes& b) { return ByteVec(b.data(), b.data() + b.size()); }

// Builds a text-typed value; by the sums in these tests it takes 8 bytes plus its name and text
// lengths, so Text("a", "x") is 10 bytes.
EnumeratedValue Text(std::string name, std::string_view value) {
  return EnumeratedValue(std::move(name), StringEnumData(value));
}

// The golden block: one text value "a" = "x".
const ByteVec kBlockAX = {18, 0, 0, 0, 1, 0, 0, 0, 10, 0, 1, 0, 1, 0, 13, 0, 'a', 'x'};

// A block header followed by the given value bytes.
ByteVec Block(uint32_t size, uint16_t count, uint16_t pad, const ByteVec& values) {
  // Lays out the header low byte first, as kBlockAX shows: the 32-bit size at offset 0, the count
  // at 4 and the reserved half-word at 6. Arguments are written as given, so a test can state
  // sizes and counts that disagree with the appended values.
  ByteVec b(8);
  core::PutU32(b.data(), size);
  core::PutU16(b.data() + 4, count);
  core::PutU16(b.data() + 6, pad);
  b.insert(b.end(), values.begin(), values.end());
  return b;
}

// The encoding of one value with no block header, used to assemble raw blocks by hand.
ByteVec ValueBytes(const EnumeratedValue& ev) { return VecOf(ev.Encode()); }

ByteVec Cat(ByteVec a, const ByteVec& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `n` values named "a" sharing one data buffer, cheap to build in bulk; an
// empty block takes them as they stand, repeated names included.
EVBlock BulkBlock(size_t n, size_t dataLen) {
  const core::Bytes data = core::Bytes::Make(dataLen);
  // Every value refers to the same buffer, so 521 values of 64512 bytes need one allocation; with
  // dataLen 0 each value is 9 bytes (8 plus the one-letter name).
  std::vector<EnumeratedValue> evs(n, EnumeratedValue("a", SliceEnumData(data)));
  EVBlock b;
  // AddSet on an empty block keeps the list as given, so the per-name replacement that Add does is
  // skipped and all n values stay.
  b.AddSet(std::move(evs));
  return b;
}

// Checks all three signs of emptiness; `what` labels the failing case.
void ExpectEmpty(const EVBlock& b, const char* what) {
  EXPECT_EQ(b.Size(), 0U) << what;
  EXPECT_EQ(b.Count(), 0U) << what;
  EXPECT_FALSE(b.Populated()) << what;
}

TEST(EVBlock, EmptyBlock) {
  EVBlock b;
  ExpectEmpty(b, "new block");
  // Valid returns an error that converts to false when there is none, so an empty block passes.
  EXPECT_FALSE(b.Valid());
  EXPECT_EQ(b.Get("a"), nullptr);

  // An empty block encodes to nothing at all, not to an 8-byte header with count 0.
  auto enc = b.Encode();
  ASSERT_TRUE(enc.has_value());
  EXPECT_TRUE(enc->empty());
  // The 0xEE fill shows that EncodeBuffer writes no byte for an empty block.
  ByteVec buf(4, 0xEE);
  auto [n, err] = b.EncodeBuffer(buf);
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(err);
  EXPECT_EQ(buf, ByteVec(4, 0xEE));
  core::BufferWriter w;
  EXPECT_EQ(b.EncodeWriter(w).value, 0);
  EXPECT_TRUE(w.bytes().empty());

  EXPECT_EQ(*b.MarshalJSON(), "[]");

  // Decoding zero bytes is not an error and yields the empty block, whereas DecodeAlt below
  // rejects an empty buffer as too small for a header.
  auto [dn, derr] = b.Decode({});
  EXPECT_EQ(dn, 0);
  EXPECT_FALSE(derr);
  ExpectEmpty(b, "decoded from nothing");

  auto [an, aerr] = b.DecodeAlt(core::Bytes());
  EXPECT_EQ(an, -1);
  EXPECT_TRUE(core::Is(aerr, ErrInvalidBufferSize));
  EXPECT_EQ(aerr.Message(), "Invalid buffer size, too small");

  // Compare also returns an error; ok() holds when the copy matches.
  EXPECT_TRUE(b.DeepCopy().Compare(b).ok());
}

TEST(EVBlock, GoldenBlock) {
  EVBlock b;
  b.Add(Text("a", "x"));
  // 18 is the 8-byte header plus the 10-byte value, the length of kBlockAX.
  EXPECT_EQ(b.Size(), 18U);
  EXPECT_EQ(b.Count(), 1U);
  EXPECT_TRUE(b.Populated());

  auto enc = b.Encode();
  ASSERT_TRUE(enc.has_value());
  EXPECT_EQ(VecOf(*enc), kBlockAX);
  EXPECT_EQ(VecOf(*b.GobEncode()), kBlockAX);

  // The buffer is larger than needed: only the first 18 bytes are written, and byte 18 keeps its
  // fill.
  ByteVec buf(30, 0xEE);
  auto [n, err] = b.EncodeBuffer(buf);
  ASSERT_FALSE(err);
  EXPECT_EQ(n, 18);
  EXPECT_EQ(ByteVec(buf.begin(), buf.begin() + 18), kBlockAX);
  EXPECT_EQ(buf[18], 0xEE);

  core::BufferWriter w;
  auto [wn, werr] = b.EncodeWriter(w);
  ASSERT_FALSE(werr);
  EXPECT_EQ(wn, 18);
  EXPECT_EQ(w.bytes(), kBlockAX);

  // One byte short of the block: the encoder reports ErrInvalidBufferSize with a count of 0, not
  // the -1 it returns when a value itself is invalid.
  ByteVec small(17);
  auto [sn, serr] = b.EncodeBuffer(small);
  EXPECT_EQ(sn, 0);
  EXPECT_TRUE(core::Is(serr, ErrInvalidBufferSize));
}

TEST(EVBlock, AddReplacesInPlace) {
  EVBlock b;
  b.Add(Text("a", "1"));
  b.Add(Text("b", "22"));
  b.Add(Text("c", "333"));
  // Header 8 plus 10, 11 and 12 for values with one-, two- and three-letter texts, 41 in all.
  EXPECT_EQ(b.Size(), 8U + 10 + 11 + 12);

  // Same name, so the value at index 1 is replaced where it stands rather than appended, and the
  // size grows by the difference: 11 becomes 16, 46 in all.
  b.Add(Text("b", "bbbbbbb"));
  ASSERT_EQ(b.Count(), 3U);
  EXPECT_EQ(b.Values()[1].Name, "b");
  EXPECT_EQ(b.Values()[1].Value.String(), "bbbbbbb");
  EXPECT_EQ(b.Size(), 8U + 10 + 16 + 12);

  // A replacement may change the type too: the int64 value takes 17 bytes (8 + 1 + 8), up from 10.
  b.Add(EnumeratedValue("a", Int64EnumData(5)));
  EXPECT_EQ(b.Values()[0].TypeID(), EVTypeInt64);
  EXPECT_EQ(b.Size(), 8U + 17 + 16 + 12);

  ASSERT_NE(b.Get("c"), nullptr);
  EXPECT_EQ(b.Get("c")->Value.String(), "333");
  // Lookup by name is exact: "C" does not find "c".
  EXPECT_EQ(b.Get("C"), nullptr);

  // The size always matches the encoding.
  EXPECT_EQ(b.Encode()->size(), b.Size());
}

TEST(EVBlock, AddSet) {
  // Two values with the same name, to show where duplicates survive.
  const std::vector<EnumeratedValue> dup = {Text("a", "first"), Text("a", "second!")};

  EVBlock fresh;
  fresh.AddSet(dup);
  ASSERT_EQ(fresh.Count(), 2U) << "an empty block takes the list as it stands";
  // 8 + 14 + 16 = 38; Get returns the first match, "first".
  EXPECT_EQ(fresh.Size(), 8U + 14 + 16);
  EXPECT_EQ(fresh.Get("a")->Value.String(), "first");
  EXPECT_EQ(fresh.Encode()->size(), fresh.Size());

  EVBlock used;
  // A populated block makes AddSet go through Add: "a"="first" is appended after "z", then
  // "second!" replaces it, leaving z and a at 8 + 10 + 16 = 34.
  used.Add(Text("z", "0"));
  used.AddSet(dup);
  ASSERT_EQ(used.Count(), 2U) << "a block with values adds one by one";
  EXPECT_EQ(used.Values()[1].Value.String(), "second!");
  EXPECT_EQ(used.Size(), 8U + 10 + 16);

  EVBlock moved;
  // An rvalue list taken by an empty block; the second call, on the now populated block, replaces
  // "y" with "22" (10 to 11 bytes) and appends "w", giving 8 + 10 + 11 + 10 = 39.
  moved.AddSet(std::vector<EnumeratedValue>{Text("x", "1"), Text("y", "2")});
  EXPECT_EQ(moved.Count(), 2U);
  EXPECT_EQ(moved.Size(), 8U + 10 + 10);
  moved.AddSet(std::vector<EnumeratedValue>{Text("y", "22"), Text("w", "3")});
  EXPECT_EQ(moved.Count(), 3U);
  EXPECT_EQ(moved.Size(), 8U + 10 + 11 + 10);

  EVBlock none;
  // An empty span leaves the block empty, with no header size counted.
  none.AddSet(std::span<const EnumeratedValue>{});
  ExpectEmpty(none, "empty list");
}

TEST(EVBlock, AppendSkipsInvalid) {
  EVBlock src;
  // AddSet on an empty block keeps the list unchecked, so src holds two values that Append should
  // refuse: a 7-byte MAC value and a value with an empty name.
  src.AddSet(std::vector<EnumeratedValue>{Text("a", "1"), EnumeratedValue("bad", MACEnumData(core::Bytes::Make(7))),
                                          Text("", "noname"), Text("b", "2")});
  EVBlock dst;
  dst.Add(Text("b", "old"));
  // Append adds src's values one by one as Add does and drops the invalid ones: "a" is appended,
  // and "b"="2" replaces "old" at index 0, giving 8 + 10 + 10 = 28.
  dst.Append(src);
  ASSERT_EQ(dst.Count(), 2U);
  EXPECT_EQ(dst.Values()[0].Name, "b");
  EXPECT_EQ(dst.Values()[0].Value.String(), "2");
  EXPECT_EQ(dst.Values()[1].Name, "a");
  EXPECT_EQ(dst.Size(), 8U + 10 + 10);

  // Appending a block to itself: the same as appending a copy of it.
  EVBlock self;
  self.AddSet(std::vector<EnumeratedValue>{Text("a", "1"), Text("a", "22")});
  // Each of the two "a" values replaces the first "a": index 0 becomes "1" and then "22", while
  // index 1 keeps "22". The count stays 2 and the size goes from 29 to 8 + 11 + 11 = 30.
  self.Append(self);
  ASSERT_EQ(self.Count(), 2U);
  EXPECT_EQ(self.Values()[0].Value.String(), "22");
  EXPECT_EQ(self.Size(), 8U + 11 + 11);
}

TEST(EVBlock, ResetAndDeepCopy) {
  const core::Bytes shared = core::Bytes::Copy(std::string_view("abc"));
  EVBlock b;
  // SliceEnumData refers to the caller's buffer, so a later write to `shared` shows through b.
  b.Add(EnumeratedValue("s", SliceEnumData(shared)));
  // DeepCopy takes its own copy of the data and so keeps "abc" after the write.
  const EVBlock copy = b.DeepCopy();
  shared.mutable_data()[0] = 'X';
  EXPECT_EQ(b.Values()[0].Value.String(), "Xbc");
  EXPECT_EQ(copy.Values()[0].Value.String(), "abc");
  EXPECT_EQ(copy.Size(), b.Size());

  // After Reset the block can be filled again; one text value gives 18 bytes, like the golden
  // block.
  b.Reset();
  ExpectEmpty(b, "reset");
  b.Add(Text("n", "v"));
  EXPECT_EQ(b.Size(), 18U);
}

TEST(EVBlock, SharedListCopiedOnChange) {
  // A shared, immutable list of one value "a"="x", read by both a and its copy b.
  auto list = std::make_shared<const std::vector<EnumeratedValue>>(1, Text("a", "x"));
  EVBlock a;
  a.Share(list);
  // Copying a block that shares a list gives a block reading the same list.
  EVBlock b = a;
  ASSERT_EQ(a.Size(), kBlockAX.size());
  ASSERT_EQ(VecOf(*a.Encode()), kBlockAX);

  // Every kind of change leaves the shared list and the other block alone.
  using Change = void (*)(EVBlock&);
  // Captureless lambdas convert to plain function pointers; each changes a block in a different
  // way, and Decode of nothing and UnmarshalJSON("[]") both empty it.
  const Change changes[] = {
      [](EVBlock& e) { e.Add(Text("a", "yy")); },
      [](EVBlock& e) { e.Add(Text("b", "z")); },
      [](EVBlock& e) {
        e.AddSet(std::vector<EnumeratedValue>{Text("a", "q"), Text("c", "w")});
      },
      [](EVBlock& e) { e.Reset(); },
      [](EVBlock& e) { (void)e.Decode({}); },
      [](EVBlock& e) { (void)e.UnmarshalJSON("[]"); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    // A fresh copy of b each time, so the changes do not build on one another; Compare returning
    // an error proves the change reached c.
    EVBlock c = b;
    changes[i](c);
    EXPECT_TRUE(static_cast<bool>(c.Compare(b)));  // each one changes the block
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(ValueBytes((*list)[0]), ValueBytes(Text("a", "x")));
    EXPECT_EQ(VecOf(*a.Encode()), kBlockAX);
    EXPECT_EQ(b.Size(), kBlockAX.size());
  }

  // A change sizes the block from the copied values.
  b.Add(Text("b", "z"));
  // 18 + 10 = 28: the copied value plus the new one.
  EXPECT_EQ(b.Size(), kBlockAX.size() + Text("b", "z").Size());
  EXPECT_EQ(b.Count(), 2u);
  ASSERT_NE(b.Get("a"), nullptr);

  // Sharing an empty or absent list gives the empty block.
  EVBlock e;
  // An empty list and a null pointer both leave size 0 and an unpopulated block.
  e.Share(std::make_shared<const std::vector<EnumeratedValue>>());
  EXPECT_EQ(e.Size(), 0u);
  e.Share(nullptr);
  EXPECT_FALSE(e.Populated());
}

// Assigning a block that shares a list makes the target share it too,
// whatever the target held before (nothing, its own values, the same list,
// another list), and keeps the list alive after the source and the giver
// are gone. Only blocks holding one shared list share it.
TEST(EVBlock, AssigningSharedBlocks) {
  // Each target is prepared with `make` before the shared source is assigned over it.
  struct Target {
    const char* name;
    std::function<void(EVBlock&, const EVBlock& src)> make;
  };
  const Target targets[] = {
      {"empty", [](EVBlock&, const EVBlock&) {}},
      {"own values", [](EVBlock& t, const EVBlock&) { t.Add(Text("b", "z")); }},
      {"the same list", [](EVBlock& t, const EVBlock& src) { t = src; }},
      {"another list",
       [](EVBlock& t, const EVBlock&) {
         t.Share(std::make_shared<const std::vector<EnumeratedValue>>(1, Text("c", "w")));
       }},
  };
  for (const auto& tc : targets) {
    SCOPED_TRACE(tc.name);
    EVBlock target;
    {
      // The source lives on the heap inside this scope, so it and the only other pointer to the
      // list are destroyed before the checks that follow the scope.
      auto src = std::make_unique<EVBlock>();
      src->Share(std::make_shared<const std::vector<EnumeratedValue>>(1, Text("a", "x")));
      tc.make(target, *src);
      target = *src;
      EXPECT_TRUE(target.SharesList(*src));
      EXPECT_TRUE(src->SharesList(target));
      const EVBlock& alias = target;
      target = alias;  // assigning a block to itself keeps the list
      EXPECT_TRUE(target.SharesList(*src));
    }  // the source and the giver's pointer are gone
    // The target alone now keeps the list alive, and reading it still gives the golden block.
    EXPECT_EQ(target.Size(), kBlockAX.size());
    ASSERT_EQ(VecOf(*target.Encode()), kBlockAX);
  }

  EVBlock own, shared, empty, other;
  own.Add(Text("a", "x"));
  shared.Share(std::make_shared<const std::vector<EnumeratedValue>>(1, Text("a", "x")));
  other.Share(std::make_shared<const std::vector<EnumeratedValue>>(1, Text("a", "x")));
  // SharesList needs both blocks to read the same list object: own values, an empty block, or a
  // mix of own and shared values all give false.
  EXPECT_FALSE(own.SharesList(own));
  EXPECT_FALSE(empty.SharesList(empty));
  EXPECT_FALSE(own.SharesList(shared));
  EXPECT_FALSE(shared.SharesList(own));
  EXPECT_FALSE(shared.SharesList(other)) << "equal values in two lists";
  // The change makes `changed` copy the values into its own list, so it no longer shares.
  EVBlock changed = shared;
  changed.Add(Text("b", "z"));
  EXPECT_FALSE(changed.SharesList(shared));
}

// A block's own values belong to it alone: copies and assignments take
// their own list, a move leaves the empty block behind.
TEST(EVBlock, CopiesOwnTheirValues) {
  EVBlock a;
  a.Add(Text("a", "x"));
  // Copy construction, and copy assignment over c's own "q" value, both give independent lists.
  EVBlock b = a;
  EVBlock c;
  c.Add(Text("q", "w"));
  c = a;
  // Replacing "x" with "yy" adds one byte, 19 in all, while a keeps its 18-byte encoding.
  b.Add(Text("a", "yy"));
  c.Add(Text("b", "z"));
  EXPECT_EQ(VecOf(*a.Encode()), kBlockAX);
  EXPECT_EQ(b.Size(), kBlockAX.size() + 1);
  EXPECT_EQ(c.Count(), 2u);

  EVBlock& self = a;
  // Self-assignment through a reference keeps the values.
  a = self;
  EXPECT_EQ(VecOf(*a.Encode()), kBlockAX);

  EVBlock moved = std::move(b);
  EXPECT_EQ(moved.Size(), kBlockAX.size() + 1);
  EXPECT_EQ(b.Size(), 0u);  // NOLINT(bugprone-use-after-move): a moved-from block is the empty block
  EXPECT_FALSE(b.Populated());
  b.Add(Text("a", "x"));  // and usable
  EXPECT_EQ(VecOf(*b.Encode()), kBlockAX);
  // Move assignment replaces c's two values and again leaves b empty.
  c = std::move(b);
  EXPECT_EQ(VecOf(*c.Encode()), kBlockAX);
  EXPECT_EQ(b.Size(), 0u);  // NOLINT(bugprone-use-after-move)

  // A block that never had values costs no list: copies stay empty.
  const EVBlock none;
  // A copy of a block that never had values has an empty Values() and size 0.
  EVBlock none2 = none;
  EXPECT_EQ(none2.Size(), 0u);
  EXPECT_TRUE(none2.Values().empty());
}

TEST(EVBlock, Limits) {
  // MaxEvBlockCount values with empty data, the highest count Valid accepts, at 9 bytes each plus
  // the header.
  EVBlock max = BulkBlock(MaxEvBlockCount, 0);
  EXPECT_FALSE(max.Valid());
  EXPECT_EQ(max.Size(), 8U + 9 * MaxEvBlockCount);
  auto enc = max.Encode();
  ASSERT_TRUE(enc.has_value()) << enc.error().Message();
  EXPECT_EQ(enc->size(), max.Size());
  // The writer encoder must give the same bytes and count as Encode.
  core::BufferWriter w;
  auto [wn, werr] = max.EncodeWriter(w);
  ASSERT_FALSE(werr);
  EXPECT_EQ(static_cast<uint64_t>(wn), max.Size());
  EXPECT_EQ(w.bytes(), VecOf(*enc));
  EVBlock back;
  // The largest allowed block decodes back with all its values.
  ASSERT_FALSE(back.Decode(enc->span()).err);
  EXPECT_EQ(back.Count(), MaxEvBlockCount);

  EVBlock tooMany = BulkBlock(MaxEvBlockCount + 1, 0);
  EXPECT_TRUE(core::Is(tooMany.Valid(), ErrEnumeratedValueBlockInvalidCount));
  EXPECT_EQ(tooMany.Valid().Message(), "enumerated value block has too many evs");

  // 521 values of 64512 bytes each pass 32 MiB (without 32 MiB of data).
  EVBlock tooLarge = BulkBlock(521, MaxEvDataLength);
  EXPECT_GT(tooLarge.Size(), MaxEvBlockSize);
  EXPECT_TRUE(core::Is(tooLarge.Valid(), ErrEnumeratedValueBlockInvalidSize));

  struct Case {
    const char* name;
    const EVBlock* b;
    core::Error want;
  };
  // Both limits must stop every encoder before it writes anything to the returned bytes, the
  // caller's buffer or the writer.
  const Case cases[] = {{"count", &tooMany, ErrEnumeratedValueBlockInvalidCount},
                        {"size", &tooLarge, ErrEnumeratedValueBlockInvalidSize}};
  for (const Case& c : cases) {
    auto e = c.b->Encode();
    ASSERT_FALSE(e.has_value()) << c.name;
    EXPECT_TRUE(core::Is(e.error(), c.want)) << c.name;

    // 16 bytes is too small for either block, yet the expected error is the limit error, so the
    // limits are checked before the buffer size.
    ByteVec buf(16, 0xEE);
    EXPECT_TRUE(core::Is(c.b->EncodeBuffer(buf).err, c.want)) << c.name;
    EXPECT_EQ(buf, ByteVec(16, 0xEE)) << c.name << ": nothing written";

    core::BufferWriter cw;
    EXPECT_TRUE(core::Is(c.b->EncodeWriter(cw).err, c.want)) << c.name;
    EXPECT_TRUE(cw.bytes().empty()) << c.name << ": nothing written";
  }
}

TEST(EVBlock, EncodersRefuseInvalidValues) {
  // A value that no decoder would take back must not be reported as encoded.
  EVBlock b;
  // Built by AddSet on an empty block, so the IP value with 8 bytes of data is kept; every encoder
  // then rejects it with ErrInvalid.
  b.AddSet(std::vector<EnumeratedValue>{Text("a", "x"),
                                        EnumeratedValue("ip", EnumeratedData::Make(EVTypeIP, core::Bytes::Make(8)))});
  auto enc = b.Encode();
  ASSERT_FALSE(enc.has_value());
  EXPECT_TRUE(core::Is(enc.error(), ErrInvalid));
  // The buffer is exactly Size() bytes, so the failure comes from the value, and it is signalled
  // with -1 rather than 0.
  ByteVec buf(b.Size());
  auto [n, err] = b.EncodeBuffer(buf);
  EXPECT_EQ(n, -1);
  EXPECT_TRUE(core::Is(err, ErrInvalid));
  core::BufferWriter w;
  EXPECT_TRUE(core::Is(b.EncodeWriter(w).err, ErrInvalid));

  // An over-long text would not even fit the 16-bit size fields.
  EVBlock longText;
  longText.Add(Text("t", std::string(70000, 'x')));
  EXPECT_TRUE(core::Is(longText.Encode().error(), ErrInvalid));
}

TEST(EVBlock, DecodeRoundTrip) {
  EVBlock b;
  // One value each of text, uint16, IP and timestamp, so the round trip covers several types.
  b.Add(Text("host", "example"));
  b.Add(EnumeratedValue("port", Uint16EnumData(514)));
  b.Add(EnumeratedValue("ip", IPEnumData(*core::IP::Parse("2001:db8::1"))));
  b.Add(EnumeratedValue("ts", TSEnumData(Timestamp{1, 2})));
  const core::Bytes wire = *b.Encode();

  EVBlock copied, shared, streamed, gob;
  auto [cn, cerr] = copied.Decode(wire.span());
  auto [sn, serr] = shared.DecodeAlt(wire);
  // Serves at most 5 bytes per read, so the reader decoder must assemble the header and values
  // across reads.
  testsupport::ChunkReader r(wire.span(), 5);
  auto [rn, rerr] = streamed.DecodeReader(r);
  ASSERT_FALSE(gob.GobDecode(wire.span()));
  // Each counted decoder must report having consumed exactly the block size.
  for (auto [n, err] : {std::pair{cn, cerr}, std::pair{sn, serr}, std::pair{rn, rerr}}) {
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(static_cast<uint64_t>(n), b.Size());
  }
  for (const EVBlock* got : {&copied, &shared, &streamed, &gob}) {
    EXPECT_FALSE(got->Compare(b)) << got->Compare(b).Message();
  }
  // The reader decoder reads no byte past the block.
  EXPECT_EQ(r.consumed(), wire.size());

  // Decode copies; DecodeAlt leaves the data in the caller's buffer.
  wire.mutable_data()[8 + 8 + 4] = 'E';  // first letter of "example"
  EXPECT_EQ(copied.Get("host")->Value.String(), "example");
  EXPECT_EQ(shared.Get("host")->Value.String(), "Example");

  // Bytes after the block are not the block's.
  ByteVec longer = VecOf(wire);
  longer.push_back(0xFF);
  EVBlock prefix;
  // Decode returns the block's size, one byte less than the buffer it was given.
  EXPECT_EQ(static_cast<uint64_t>(prefix.Decode(longer).value), b.Size());
}

TEST(EVBlock, DecodeKeepsRepeatedNames) {
  // Two 10-byte values named "a", so the header states 8 + 10 + 10 = 28.
  const ByteVec values = Cat(ValueBytes(Text("a", "1")), ValueBytes(Text("a", "2")));
  EVBlock b;
  // Unlike Add, decoding keeps both values with the same name.
  ASSERT_FALSE(b.Decode(Block(28, 2, 0, values)).err);
  EXPECT_EQ(b.Count(), 2U);
  EXPECT_EQ(b.Size(), 28U);
}

TEST(EVBlock, DecodeFailuresLeaveEmptyBlock) {
  const ByteVec ax = ValueBytes(Text("a", "x"));  // 10 bytes
  const ByteVec twoValues = Cat(ax, ValueBytes(Text("b", "y")));
  struct Case {
    const char* name;
    ByteVec buf;
    core::Error want;
  };
  // Sizes traced: "sizes add up to less" states 28 bytes and one value, but that 10-byte value
  // ends at 18; "sizes add up to more" states 18 bytes for two values ending at 28; "second value
  // truncated" is 27 bytes under a header of 28.
  const Case cases[] = {
      {"shorter than a header", ByteVec{18, 0, 0, 0, 1}, ErrInvalidBufferSize},
      {"reserved half-word 1", Block(18, 1, 1, ax), ErrEnumeratedValueBlockCorrupt},
      {"size 33554433", Block(33554433, 1, 0, ax), ErrEnumeratedValueBlockCorrupt},
      {"size beyond the buffer", Block(19, 1, 0, ax), ErrEnumeratedValueBlockCorrupt},
      {"header says 20, the value is 10", Block(20, 1, 0, Cat(ax, {0, 0})), ErrCorruptedEnumeratedValue},
      {"sizes add up to less", Block(28, 1, 0, twoValues), ErrCorruptedEnumeratedValue},
      {"sizes add up to more", Block(18, 2, 0, twoValues), ErrCorruptedEnumeratedValue},
      {"second value truncated", Block(28, 2, 0, ByteVec(twoValues.begin(), twoValues.end() - 1)),
       ErrEnumeratedValueBlockCorrupt},
      {"value truncated", Block(17, 1, 0, ByteVec(ax.begin(), ax.end() - 1)), ErrTruncatedEnumeratedValue},
      {"invalid value",
       Block(18, 1, 0,
             [&] {
               // One byte of an otherwise correct value is overwritten so the value no longer
               // decodes, while the header still matches the buffer.
               ByteVec v = ax;
               v[6] = 18;
               return v;
             }()),
       ErrCorruptedEnumeratedValue},
  };
  for (const Case& c : cases) {
    EVBlock a, s, r;
    // Each starts full, to show that a failure leaves nothing behind.
    for (EVBlock* b : {&a, &s, &r}) b->Add(Text("old", "value"));

    // Decode and DecodeAlt must name the specific error; failure gives -1 and empties the block.
    auto [an, aerr] = a.Decode(c.buf);
    EXPECT_EQ(an, -1) << c.name;
    EXPECT_TRUE(core::Is(aerr, c.want)) << c.name << ": " << aerr.Message();
    ExpectEmpty(a, c.name);

    auto [sn, serr] = s.DecodeAlt(core::Bytes::Copy(c.buf));
    EXPECT_EQ(sn, -1) << c.name;
    EXPECT_TRUE(core::Is(serr, c.want)) << c.name << ": " << serr.Message();
    ExpectEmpty(s, c.name);

    // The reader decoder only has to fail, since its error can differ from the buffer decoders'
    // (end of input for a short stream); it must still leave the block empty.
    testsupport::ChunkReader reader(c.buf, 7);
    auto [rn, rerr] = r.DecodeReader(reader);
    EXPECT_EQ(rn, -1) << c.name;
    EXPECT_TRUE(rerr) << c.name;
    ExpectEmpty(r, c.name);

    EVBlock g;
    // GobDecode returns an error for every bad buffer.
    EXPECT_TRUE(g.GobDecode(c.buf)) << c.name;
  }
  EXPECT_EQ(ErrEnumeratedValueBlockCorrupt.Message(), "enumerated value block buffer is corrupted");
}

TEST(EVBlock, HeaderOfNoValuesIsTheEmptyBlock) {
  // The size of a block without values is 0, so that it agrees with the
  // encoders, which write nothing for it.
  const ByteVec buf = Block(8, 0, 0, {});
  EVBlock a, s, r;
  EXPECT_EQ(a.Decode(buf).value, 8);
  EXPECT_EQ(s.DecodeAlt(core::Bytes::Copy(buf)).value, 8);
  testsupport::ChunkReader reader(buf, 8);
  EXPECT_EQ(r.DecodeReader(reader).value, 8);
  for (const EVBlock* b : {&a, &s, &r}) ExpectEmpty(*b, "no values");
}

TEST(EVBlock, DecodeReaderErrors) {
  const ByteVec ax = ValueBytes(Text("a", "x"));
  struct Case {
    const char* name;
    ByteVec stream;
    core::Error want;
  };
  // Read in 3-byte chunks. In "size mismatch" the stream holds exactly the one counted value,
  // ending at 18 against a stated 19, so the error is about the value and not end of input.
  const Case cases[] = {
      {"ends inside the header", ByteVec{18, 0, 0}, core::ErrEOF},
      {"ends inside a value", Block(18, 1, 0, ByteVec(ax.begin(), ax.begin() + 9)), core::ErrEOF},
      {"fewer values than counted", Block(28, 2, 0, ax), core::ErrEOF},
      {"reserved half-word", Block(18, 1, 7, ax), ErrEnumeratedValueBlockCorrupt},
      {"size 33554433", Block(33554433, 1, 0, ax), ErrEnumeratedValueBlockCorrupt},
      {"size mismatch", Block(19, 1, 0, ax), ErrCorruptedEnumeratedValue},
  };
  for (const Case& c : cases) {
    EVBlock b;
    testsupport::ChunkReader r(c.stream, 3);
    auto [n, err] = b.DecodeReader(r);
    EXPECT_EQ(n, -1) << c.name;
    EXPECT_TRUE(core::Is(err, c.want)) << c.name << ": " << err.Message();
    ExpectEmpty(b, c.name);
  }
  EVBlock b;
  testsupport::StuckReader stuck;
  // With testsupport::StuckReader the decoder reports ErrFailedBodyRead.
  EXPECT_TRUE(core::Is(b.DecodeReader(stuck).err, ErrFailedBodyRead));
}

TEST(EVBlock, DecodeReaderStopsAtTheStatedSize) {
  // A header that counts 65535 values but states 28 bytes, followed by an
  // endless stream of values: reading stops at the first value past 28
  // bytes instead of reading 65535 values.
  const ByteVec ax = ValueBytes(Text("a", "x"));
  EVBlock b;
  // The header comes first, then the values repeat.
  class HeadThenEndless final : public core::Reader {
   public:
    HeadThenEndless(ByteVec head, ByteVec pattern) : head_(std::move(head)), endless_(std::move(pattern)) {}
    // Hands out only header bytes until they run out, even when p has room for more, then passes
    // every later read to the endless reader.
    core::Result<int64_t> Read(std::span<uint8_t> p) override {
      if (pos_ < head_.size()) {
        const size_t n = std::min(p.size(), head_.size() - pos_);
        std::copy_n(head_.begin() + static_cast<ptrdiff_t>(pos_), n, p.begin());
        pos_ += n;
        return {static_cast<int64_t>(n), {}};
      }
      return endless_.Read(p);
    }
    // Total bytes handed out, so the test can see how far the decoder read.
    uint64_t consumed() const { return pos_ + endless_.consumed(); }

   private:
    ByteVec head_;
    size_t pos_ = 0;
    testsupport::EndlessReader endless_;
  };
  // Header of 28 bytes and count 65535 with no values; the values come from the endless reader.
  HeadThenEndless r(Block(28, 65535, 0, {}), ax);
  auto [n, err] = b.DecodeReader(r);
  EXPECT_EQ(n, -1);
  EXPECT_TRUE(core::Is(err, ErrCorruptedEnumeratedValue));
  // Two 10-byte values reach 28 exactly; the third brings the total to 38, past the stated size,
  // so the decoder stops after reading 8 + 3 × 10 bytes.
  EXPECT_EQ(r.consumed(), 8U + 3 * ax.size());
  ExpectEmpty(b, "after a hostile count");
}

TEST(EVBlock, DecodeEVBlockHeader) {
  // Reads the first 8 bytes of kBlockAX into Size, Count and pad.
  auto [h, err] = DecodeEVBlockHeader(kBlockAX);
  ASSERT_FALSE(err);
  EXPECT_EQ(h.Size, 18U);
  EXPECT_EQ(h.Count, 1U);
  EXPECT_EQ(h.pad, 0U);

  EXPECT_TRUE(core::Is(DecodeEVBlockHeader(Block(18, 1, 1, {})).err, ErrEnumeratedValueBlockCorrupt));
  EXPECT_TRUE(core::Is(DecodeEVBlockHeader(Block(33554433, 1, 0, {})).err, ErrEnumeratedValueBlockCorrupt));
  // 33,554,432 (32 MiB) is the largest size accepted; one more is corrupt.
  EXPECT_FALSE(DecodeEVBlockHeader(Block(33554432, 1, 0, {})).err);
  // Three bytes are shorter than a header.
  EXPECT_TRUE(core::Is(DecodeEVBlockHeader(ByteVec{1, 2, 3}).err, ErrInvalidBufferSize));
}

TEST(EVBlock, Compare) {
  EVBlock ab, ba, a, longer;
  ab.Add(Text("a", "1"));
  ab.Add(Text("b", "2"));
  ba.Add(Text("b", "2"));
  ba.Add(Text("a", "1"));
  a.Add(Text("a", "1"));
  longer.Add(Text("a", "1"));
  longer.Add(Text("b", "22"));
  EVBlock sameSizeFewer;
  // "a" with 11 characters is 8 + 1 + 11 = 20 bytes, so this block is 28 bytes like ab but holds
  // one value.
  sameSizeFewer.Add(Text("a", std::string(11, '1')));

  struct Case {
    const char* name;
    const EVBlock* x;
    const EVBlock* y;
    const char* want;
  };
  // Compare checks size first, then count, then each value by position. ab and ba match in size
  // and count, so the names at 0 differ; longer is 8 + 10 + 11 = 29.
  const Case cases[] = {
      {"equal", &ab, &ab, nullptr},
      {"order matters", &ab, &ba, "EV compare on 0 failed: Names do not"},
      {"size", &ab, &a, "mismatch size: 28 != 18"},
      {"size other way", &a, &longer, "mismatch size: 18 != 29"},
      {"count", &ab, &sameSizeFewer, "mismatch count: 2 != 1"},
  };
  for (const Case& c : cases) {
    core::Error err = c.x->Compare(*c.y);
    if (c.want == nullptr) {
      EXPECT_FALSE(err) << c.name << ": " << err.Message();
    } else {
      EXPECT_EQ(err.Message(), c.want) << c.name;
    }
  }
  // Replacing "2" with "3" keeps size and count, so only the data at index 1 differs.
  EVBlock changed = ab.DeepCopy();
  changed.Add(Text("b", "3"));
  EXPECT_EQ(ab.Compare(changed).Message(), "EV compare on 1 failed: data buffers do not match");
}

TEST(EVBlock, JSON) {
  EVBlock texts;
  texts.Add(Text("host", "a\"b"));
  texts.Add(Text("app", "<x>"));
  auto j = texts.MarshalJSON();
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ(*j, R"([{"Name":"host","Value":"a\"b"},{"Name":"app","Value":"\u003cx\u003e"}])");

  EVBlock back;
  // The stale value in back must be replaced by what the JSON holds.
  back.Add(Text("stale", "value"));
  ASSERT_FALSE(back.UnmarshalJSON(*j));
  EXPECT_FALSE(back.Compare(texts)) << back.Compare(texts).Message();
  EXPECT_EQ(back.Size(), texts.Size());

  // Other types come back as JSON reading infers them.
  EVBlock mixed;
  // The int16 comes back as an 8-byte float64, 6 bytes more, which accounts for the size
  // difference checked below.
  mixed.Add(EnumeratedValue("n", Int16EnumData(7)));
  mixed.Add(EnumeratedValue("ok", BoolEnumData(true)));
  EVBlock mixedBack;
  ASSERT_FALSE(mixedBack.UnmarshalJSON(*mixed.MarshalJSON()));
  ASSERT_EQ(mixedBack.Count(), 2U);
  EXPECT_EQ(mixedBack.Values()[0].TypeID(), EVTypeFloat64);
  EXPECT_EQ(mixedBack.Values()[1].TypeID(), EVTypeBool);
  EXPECT_EQ(mixedBack.Size(), mixed.Size() + 6);

  struct Empties {
    const char* name;
    const char* json;
  };
  // Empty input, null and [] are not errors, and each empties a populated block.
  for (const Empties& c : {Empties{"empty input", ""}, Empties{"null", "null"}, Empties{"empty array", "[]"}}) {
    EVBlock b = texts.DeepCopy();
    ASSERT_FALSE(b.UnmarshalJSON(c.json)) << c.name;
    ExpectEmpty(b, c.name);
  }

  struct Bad {
    const char* name;
    const char* json;
  };
  const Bad bad[] = {
      {"object", R"({"Name":"a","Value":"b"})"},
      {"not JSON", "[{"},
      {"bad value", R"([{"Name":"a","Value":"b"},{"Name":"c","Value":[1]}])"},
      {"number", "5"},
  };
  // Each bad input returns an error and leaves the block as it was, unlike the binary decoders,
  // which empty it.
  for (const Bad& c : bad) {
    EVBlock b = texts.DeepCopy();
    EXPECT_TRUE(b.UnmarshalJSON(c.json)) << c.name;
    EXPECT_FALSE(b.Compare(texts)) << c.name << ": changed on failure";
  }

  EVBlock nan;
  // NaN has no JSON form, so MarshalJSON returns no value.
  nan.Add(EnumeratedValue("f", Float64EnumData(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_FALSE(nan.MarshalJSON().has_value());
}

}  // namespace
}  // namespace ingest::entry
