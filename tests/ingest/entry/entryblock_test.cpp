/*
 * Tests EntryBlock, a keyed list of shared entry references with a running byte size, and its
 * framed encoding. The frame is a 16-byte header (32-bit entry byte total, 32-bit count, 64-bit
 * key) followed by the entries back to back. sized() builds entries of an exact encoded length so
 * sizes are plain sums. Unless set, a block's key is the first entry's seconds. Cases cover
 * construction, key rules, Merge and Peel, round trips whose decoded data are views of the source
 * buffer, malformed input, appending and deep copies.
 */
#include "ingest/entry/entryblock.h"

#include <gtest/gtest.h>

#include <vector>

namespace ingest::entry {
namespace {

using Bytes = std::vector<uint8_t>;

// An entry of exactly `size` encoded bytes (at least 34).
EntryRef sized(int64_t sec, size_t size, uint8_t fill = 'x') {
  auto e = std::make_shared<Entry>();
  e->TS = Timestamp{sec, 5};
  e->SRC = core::IP::V4(127, 0, 0, 1);
  e->Tag = 2;
  // Data is size minus the 34-byte header, so the entry's Size() equals `size`.
  e->Data = core::Bytes::Copy(std::string(size - ENTRY_HEADER_SIZE, static_cast<char>(fill)));
  return e;
}

EntryRef withValue(int64_t sec) {
  // A 40-byte entry, then a "host" value on top.
  auto e = sized(sec, 40);
  EXPECT_FALSE(e->AddEnumeratedValueEx("host", std::string("box")));
  return e;
}

void expectSameEntries(const EntryBlock& a, const EntryBlock& b) {
  ASSERT_EQ(a.Count(), b.Count());
  for (size_t i = 0; i < a.Count(); ++i) EXPECT_FALSE(a.Entry(i)->Compare(b.Entry(i).get())) << i;
}

TEST(EntryBlock, Construction) {
  // An empty block has key 0 and cannot be encoded.
  EntryBlock empty = EntryBlock::NewEntryBlock({}, 0);
  EXPECT_EQ(empty.Key(), 0);
  EXPECT_EQ(empty.Size(), 0u);
  EXPECT_TRUE(core::Is(empty.Encode().error(), ErrInvalidEntryBlock));
  EXPECT_EQ(empty.Encode().error().Message(), "EntryBlock is invalid");

  // Null elements add nothing to Size (50 + 60 = 110); EncodedSize adds the 16-byte header, giving
  // 126.
  EntryBlock b = EntryBlock::NewEntryBlock({sized(9, 50), nullptr, sized(10, 60)}, 0);
  EXPECT_EQ(b.Key(), 9);
  EXPECT_EQ(b.Size(), 110u);
  EXPECT_EQ(b.EncodedSize(), 126u);
  // A nonzero size hint is taken as the block size in place of the sum.
  EXPECT_EQ(EntryBlock::NewEntryBlock({sized(9, 50)}, 1234).Size(), 1234u);
  // The key comes from the first element; a null first element leaves it 0.
  EXPECT_EQ(EntryBlock::NewEntryBlock({nullptr, sized(9, 50)}, 0).Key(), 0);

  std::vector<Entry> values{*sized(3, 40), *sized(4, 40)};
  // NewEntryBlockNP points at the caller's vector elements, so that vector must outlive the block
  // and must not reallocate.
  EntryBlock np = EntryBlock::NewEntryBlockNP(values, 0);
  EXPECT_EQ(np.Key(), 3);
  EXPECT_EQ(np.Size(), 80u);
  EXPECT_EQ(np.Entry(1).get(), &values[1]);  // refers to the caller's entries in place
}

TEST(EntryBlock, KeysAddMerge) {
  EntryBlock b = EntryBlock::NewEntryBlock({sized(0, 40)}, 0);
  EXPECT_EQ(b.Key(), 0);
  // Key 0, here from second 0, makes Encode fail. Negative keys are rejected, and a key can be set
  // only once.
  EXPECT_TRUE(core::Is(b.Encode().error(), ErrInvalidEntryBlock));
  EXPECT_TRUE(core::Is(b.SetKey(-1), ErrBadKey));
  EXPECT_EQ(b.SetKey(-1).Message(), "EntryBlock key is invalid");
  ASSERT_FALSE(b.SetKey(5));
  EXPECT_TRUE(core::Is(b.SetKey(6), ErrKeyAlreadySet));
  EXPECT_EQ(b.SetKey(6).Message(), "Entry key for block already set");
  EXPECT_TRUE(b.Encode().has_value());

  EntryBlock c;
  // Add on an unkeyed block takes the key from the first entry added; later entries leave it
  // alone.
  c.Add(sized(7, 40));
  EXPECT_EQ(c.Key(), 7);
  c.Add(sized(8, 50));
  EXPECT_EQ(c.Key(), 7);
  EXPECT_EQ(c.Size(), 90u);

  EntryBlock five = EntryBlock::NewEntryBlock({sized(5, 40)}, 0);
  EntryBlock six = EntryBlock::NewEntryBlock({sized(6, 40)}, 0);
  // Merge needs equal keys. On failure neither block changes; on success the other block keeps its
  // entries.
  EXPECT_TRUE(core::Is(five.Merge(six), ErrBadKey));
  EXPECT_EQ(five.Count(), 1u);
  EXPECT_EQ(six.Count(), 1u);
  EntryBlock alsoFive = EntryBlock::NewEntryBlock({sized(5, 60)}, 0);
  ASSERT_FALSE(five.Merge(alsoFive));
  EXPECT_EQ(five.Count(), 2u);
  EXPECT_EQ(five.Size(), 100u);
  EXPECT_EQ(alsoFive.Count(), 1u);

  // Index 2 is past the end and gives -1; a null element gives 0 with its own message. Entry()
  // returns null out of range.
  auto [k, err] = five.EntryKey(1);
  EXPECT_FALSE(err);
  EXPECT_EQ(k, 5);
  auto [k2, err2] = five.EntryKey(2);
  EXPECT_EQ(k2, -1);
  EXPECT_EQ(err2.Message(), "invalid index");
  EntryBlock holes = EntryBlock::NewEntryBlock({sized(1, 40), nullptr}, 0);
  auto [k3, err3] = holes.EntryKey(1);
  EXPECT_EQ(k3, 0);
  EXPECT_EQ(err3.Message(), "Invalid entry");
  EXPECT_EQ(holes.Entry(5), nullptr);
}

TEST(EntryBlock, Peel) {
  struct Case {
    const char* name;
    int count;
    uint64_t limit;
    size_t wantTaken;
    uint64_t wantSize;
    int64_t wantKey;
  };
  // Five 60-byte entries. With limit 100 the first takes 60, the second brings 120 and is still
  // taken, then Peel stops, so the entry that crosses the limit goes too. Limit 0 takes nothing
  // and leaves key 0; count 0 takes nothing but keeps key 11. The source keeps key 11 in every
  // case.
  const Case cases[] = {
      {"size limit passed by the last one", 10, 100, 2, 120, 11},
      {"count limit", 1, 1000, 1, 60, 11},
      {"everything", 10, 1000, 5, 300, 11},
      {"limit zero gives an empty block", 10, 0, 0, 0, 0},
      {"count zero keeps the key", 0, 1000, 0, 0, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryBlock b;
    for (int i = 0; i < 5; ++i) b.Add(sized(11, 60));
    EntryBlock p = b.Peel(c.count, c.limit);
    EXPECT_EQ(p.Count(), c.wantTaken);
    EXPECT_EQ(p.Size(), c.wantSize);
    EXPECT_EQ(p.Key(), c.wantKey);
    EXPECT_EQ(b.Count(), 5 - c.wantTaken);
    EXPECT_EQ(b.Size(), 300 - c.wantSize);
    EXPECT_EQ(b.Key(), 11);
  }
  EntryBlock none;
  EXPECT_EQ(none.Peel(3, 100).Count(), 0u);
}

TEST(EntryBlock, EncodeDecode) {
  // sized(44, 34) has empty data.
  EntryBlock b = EntryBlock::NewEntryBlock({sized(42, 50, 'a'), withValue(43), sized(44, 34)}, 0);
  auto enc = b.Encode();
  ASSERT_TRUE(enc.has_value());
  ASSERT_EQ(enc->size(), b.EncodedSize());
  // The header holds the entry byte total, the count and the key (the first entry's 42).
  EXPECT_EQ(core::GetU32(enc->data()), b.Size());
  EXPECT_EQ(core::GetU32(enc->data() + 4), 3u);
  EXPECT_EQ(core::GetU64(enc->data() + 8), 42u);

  // EncodeInto accepts a larger buffer and returns the entry bytes, not counting the 16-byte
  // header; 10 bytes is too small.
  Bytes into(b.EncodedSize() + 5);
  auto [n, err] = b.EncodeInto(into);
  ASSERT_FALSE(err);
  EXPECT_EQ(static_cast<uint64_t>(n), b.Size());
  EXPECT_TRUE(core::Is(b.EncodeInto(std::span(into).subspan(0, 10)).err, ErrInvalidDestBuff));

  EntryBlock d;
  ASSERT_FALSE(d.Decode(*enc));
  EXPECT_EQ(d.Key(), 42);
  EXPECT_EQ(d.Size(), b.Size());
  expectSameEntries(d, b);
  // Decoded data are views of the decoded buffer.
  EXPECT_EQ(d.Entry(0)->Data.data(), enc->data() + 16 + 34);
  EXPECT_EQ(d.Entry(1)->EnumeratedValues().size(), 1u);
}

TEST(EntryBlock, DecodeErrors) {
  // Entry one spans 16..66 and entry two starts at 16 + 50, the offsets the corruptions below use.
  EntryBlock two = EntryBlock::NewEntryBlock({sized(42, 50), sized(42, 40)}, 0);
  Bytes good = [&] {
    auto e = two.Encode();
    return Bytes(e->span().begin(), e->span().end());
  }();

  Bytes cut(good.begin(), good.end() - 1);
  Bytes tooBig = good;
  core::PutU32(tooBig.data(), 0x80000001);
  // Header size matching the length, two entries stated, but under 34 bytes after the first.
  Bytes shortSecond(good.begin(), good.begin() + 16 + 50 + 20);
  core::PutU32(shortSecond.data(), 70);
  // The second entry's header states more data than there is.
  Bytes longData = good;
  // The IPv4 flag plus a length of 100, where only 6 data bytes remain.
  core::PutU32(longData.data() + 16 + 50, 0x80000000 | 100);
  // Fewer entries stated than the bytes hold.
  Bytes leftovers = good;
  core::PutU32(leftovers.data() + 4, 1);
  // A corrupt enumerated-value block inside an entry.
  EntryBlock ev = EntryBlock::NewEntryBlock({withValue(7)}, 0);
  Bytes badEV = [&] {
    auto e = ev.Encode();
    return Bytes(e->span().begin(), e->span().end());
  }();
  // 16-byte header, 40 bytes of header and data, then 6 into the value block: its reserved
  // half-word.
  badEV[16 + 40 + 6] = 1;

  struct Case {
    const char* name;
    Bytes buf;
    core::Error want;
  };
  const Case cases[] = {
      {"under a header", Bytes(15), ErrInvalidSrcBuff},
      {"one byte cut", cut, ErrInvalidSrcBuff},
      {"stated size too large", tooBig, ErrBlockTooLarge},
      {"second entry header cut", shortSecond, ErrInvalidBufferSize},
      {"second entry data too long", longData, ErrInvalidSrcBuff},
      {"bytes left over", leftovers, ErrPartialDecode},
      {"corrupt values", badEV, ErrInvalidSrcBuff},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryBlock d;
    core::Error err = d.Decode(core::Bytes::Copy(c.buf));
    EXPECT_TRUE(core::Is(err, c.want)) << err.Message();
    EXPECT_EQ(d.Size(), 0u);
    EXPECT_EQ(d.Key(), 0);
  }
}

TEST(EntryBlock, EncodeEntriesAndAppend) {
  EntryBlock hundred = EntryBlock::NewEntryBlock({sized(1, 60), sized(1, 40)}, 0);
  EntryBlock fifty = EntryBlock::NewEntryBlock({sized(2, 50)}, 0);

  Bytes exact(100);
  // EncodeEntries writes the entries only, with no header, so exactly 100 bytes fit; 99 returns 0
  // and an error.
  auto [n, err] = hundred.EncodeEntries(exact);
  ASSERT_FALSE(err);
  EXPECT_EQ(n, 100);
  Bytes small(99);
  auto [n2, err2] = hundred.EncodeEntries(small);
  EXPECT_EQ(n2, 0);
  EXPECT_TRUE(core::Is(err2, ErrInvalidDestBuff));
  Bytes into(116);
  EXPECT_EQ(hundred.EncodeInto(into).value, 100);

  // From an empty buffer, EncodeAppend writes a header with key 0. Appending the next block adds
  // to the totals: 100 + 50 = 150 bytes and 2 + 1 = 3 entries.
  auto a = hundred.EncodeAppend({});
  ASSERT_TRUE(a.has_value());
  ASSERT_EQ(a->size(), 116u);
  EXPECT_EQ(core::GetU32(a->data()), 100u);
  EXPECT_EQ(core::GetU32(a->data() + 4), 2u);
  EXPECT_EQ(core::GetU64(a->data() + 8), 0u);
  auto b = fifty.EncodeAppend(std::move(*a));
  ASSERT_TRUE(b.has_value());
  ASSERT_EQ(b->size(), 166u);
  EXPECT_EQ(core::GetU32(b->data()), 150u);
  EXPECT_EQ(core::GetU32(b->data() + 4), 3u);

  // Once keyed, the appended buffer decodes to all three entries.
  core::PutU64(b->data() + 8, 1);
  EntryBlock d;
  ASSERT_FALSE(d.Decode(core::Bytes::FromVector(std::move(*b))));
  EXPECT_EQ(d.Count(), 3u);
  EXPECT_EQ(d.Size(), 150u);

  // A null entry has no encoded form.
  EntryBlock holes = EntryBlock::NewEntryBlock({sized(1, 40), nullptr}, 0);
  Bytes buf(200);
  // Size skips null entries, but EncodeEntries refuses them.
  EXPECT_TRUE(core::Is(holes.EncodeEntries(buf).err, ErrNilEntry));
}

TEST(EntryBlock, DeepCopy) {
  struct Case {
    const char* name;
    uint64_t hint;
  };
  // Hints of none, too small (storage must grow) and exact.
  const Case cases[] = {{"no hint", 0}, {"small hint", 40}, {"exact hint", 0xFFFF}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<EntryRef> src;
    // Every seventh entry carries a value, and the others grow by 10 bytes each (34 + 10i). The
    // trailing null is appended last.
    for (int i = 0; i < 50; ++i) src.push_back(i % 7 == 0 ? withValue(100 + i) : sized(100 + i, 34 + i * 10));
    src.push_back(nullptr);
    uint64_t hint = c.hint == 0xFFFF ? EntryBlock::NewEntryBlock(src, 0).Size() : c.hint;
    EntryBlock copy = EntryBlock::NewDeepCopyEntryBlock(src, hint);
    ASSERT_EQ(copy.Count(), 50u);  // the null element is skipped
    EXPECT_EQ(copy.Key(), 100);
    EXPECT_EQ(copy.Size(), EntryBlock::NewEntryBlock(src, 0).Size());
    // The copies stand alone: changing the originals leaves them be.
    std::vector<Bytes> before;
    for (const auto& e : copy.Entries()) before.emplace_back(e->Data.span().begin(), e->Data.span().end());
    for (const auto& e : src) {
      // Entries with empty data (i = 0, 34 bytes) are skipped, since there is no byte to flip.
      if (e && !e->Data.empty()) e->Data.mutable_data()[0] ^= 0xFF;
    }
    for (size_t i = 0; i < copy.Count(); ++i) {
      EXPECT_EQ(Bytes(copy.Entry(i)->Data.span().begin(), copy.Entry(i)->Data.span().end()), before[i]);
    }
  }
  EXPECT_EQ(EntryBlock::NewDeepCopyEntryBlock({}, 100).Count(), 0u);

  EntryBlock b = EntryBlock::NewEntryBlock({sized(3, 40), withValue(4)}, 0);
  EntryBlock c = b.DeepCopy();
  expectSameEntries(b, c);
  EXPECT_EQ(c.Key(), 3);
  // DeepCopy makes new Entry objects rather than sharing the references.
  EXPECT_NE(c.Entry(0).get(), b.Entry(0).get());
}

}  // namespace
}  // namespace ingest::entry
