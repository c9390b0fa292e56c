// Random entries with random enumerated values go through every encoder and
// come back equal from every decoder.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/io.h"
#include "ingest/entry/entry.h"
#include "ingest/entry/entryblock.h"

namespace ingest::entry {
namespace {

// Seeded with a fixed number, so each run produces the same entries, and a failing round named by
// SCOPED_TRACE can be replayed.
class Gen {
 public:
  explicit Gen(uint64_t seed) : rng_(seed) {}

  uint64_t u64() { return rng_(); }
  // Returns a value from 0 to n inclusive: upTo(5) takes the generator's output modulo 6, giving 0
  // through 5.
  size_t upTo(size_t n) { return static_cast<size_t>(rng_() % (n + 1)); }

  core::Bytes bytes(size_t n) {
    std::vector<uint8_t> b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng_());
    return core::Bytes::FromVector(std::move(b));
  }

  EnumeratedData value() {
    // Remainders 0 to 15 each pick one kind of value, and 16 falls to the duration default, so
    // every kind can be drawn.
    switch (rng_() % 17) {
      case 0:
        return SliceEnumData(bytes(upTo(40)));
      case 1:
        return BoolEnumData(rng_() & 1);
      case 2:
        return ByteEnumData(static_cast<uint8_t>(rng_()));
      case 3:
        return Int8EnumData(static_cast<int8_t>(rng_()));
      case 4:
        return Int16EnumData(static_cast<int16_t>(rng_()));
      case 5:
        return Uint16EnumData(static_cast<uint16_t>(rng_()));
      case 6:
        return Int32EnumData(static_cast<int32_t>(rng_()));
      case 7:
        return Uint32EnumData(static_cast<uint32_t>(rng_()));
      case 8:
        return Int64EnumData(static_cast<int64_t>(rng_()));
      case 9:
        return Uint64EnumData(rng_());
      case 10:
        // An int32 divided by 7 gives a finite float with a fractional part, so the value is never
        // NaN or infinite.
        return Float32EnumData(static_cast<float>(static_cast<int32_t>(rng_())) / 7.0f);
      case 11:
        return Float64EnumData(static_cast<double>(static_cast<int64_t>(rng_())) / 3.0);
      case 12:
        return StringEnumData(bytes(upTo(60)).view());
      case 13:
        // The length is even, from 0 to 20 bytes.
        return MACEnumData(bytes(2 * upTo(10)));
      case 14:
        return IPEnumData(ip(false));
      case 15:
        // Shifting right by two keeps the seconds non-negative and below 2^62, and the nanoseconds
        // stay below one second.
        return TSEnumData(Timestamp{static_cast<int64_t>(rng_() >> 2), static_cast<int64_t>(rng_() % 1000000000)});
      default:
        return DurationEnumData(std::chrono::nanoseconds(static_cast<int64_t>(rng_())));
    }
  }

  core::IP ip(bool allowEmpty) {
    // With allowEmpty, a third remainder yields an empty address; otherwise the address is 4 or 16
    // random bytes.
    switch (rng_() % (allowEmpty ? 3 : 2)) {
      case 0:
        return core::IP::FromBytes(bytes(4).span());
      case 1:
        return core::IP::FromBytes(bytes(16).span());
      default:
        return core::IP();
    }
  }

  Entry entry(bool allowEmpty) {
    Entry e;
    // Shifting right by one keeps the seconds non-negative.
    e.TS = Timestamp{static_cast<int64_t>(rng_() >> 1), static_cast<int64_t>(rng_() % 1000000000)};
    // An empty source has no encoded form of its own (it is sent as 16 zero bytes).
    e.SRC = ip(false);
    e.Tag = static_cast<EntryTag>(rng_());
    // Stream decoders refuse empty data.
    e.Data = bytes(allowEmpty ? upTo(300) : 1 + upTo(299));
    // There are zero to five values; names differ in their index digit, and the run of n's varies
    // their length.
    size_t nvals = upTo(5);
    for (size_t i = 0; i < nvals; ++i) {
      std::string name = "ev" + std::to_string(i) + std::string(upTo(8), 'n');
      // A falsy error means the value was added.
      EXPECT_FALSE(e.AddEnumeratedValue(EnumeratedValue(name, value())));
    }
    return e;
  }

 private:
  std::mt19937_64 rng_;
};

void expectEqual(const Entry& got, const Entry& want) {
  core::Error err = got.Compare(&want);
  EXPECT_FALSE(err) << err.Message();
  // Compare treats a 4-byte source and its mapped form alike; the codecs keep the length.
  EXPECT_EQ(got.SRC.size(), want.SRC.size());
  // The enumerated values' size is checked along with Compare, so their encoded size must match as
  // well.
  EXPECT_EQ(got.EVSize(), want.EVSize());
}

TEST(RoundTrip, EveryEncoderEveryDecoder) {
  Gen g(20261214);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // Passing true lets Data be empty, which the buffer codecs accept; the stream part below is
    // then skipped.
    Entry e = g.entry(true);

    // Buffer form, read back by all four buffer decoders.
    auto enc = e.MarshallBytes();
    ASSERT_TRUE(enc.has_value());
    // MarshallBytes and Size must agree, and Encode into a buffer of exactly Size bytes must write
    // the same bytes.
    ASSERT_EQ(enc->size(), e.Size());
    std::vector<uint8_t> buf(e.Size());
    auto [n, err] = e.Encode(buf);
    ASSERT_FALSE(err);
    ASSERT_TRUE(core::Equal(std::span<const uint8_t>(buf), enc->span()));
    {
      // Two decoders take a span and two take the Bytes object; one of each returns a result
      // carrying err, and the other returns the error alone.
      Entry a, b, c, d;
      ASSERT_FALSE(a.Decode(enc->span()).err);
      ASSERT_FALSE(b.DecodeAlt(*enc).err);
      ASSERT_FALSE(c.DecodeEntry(enc->span()));
      ASSERT_FALSE(d.DecodeEntryAlt(*enc));
      for (const Entry* got : {&a, &b, &c, &d}) expectEqual(*got, e);
    }

    // Stream form.
    if (!e.Data.empty()) {
      core::BufferWriter w;
      auto [wn, werr] = e.EncodeWriter(w);
      ASSERT_FALSE(werr);
      ASSERT_TRUE(core::Equal(std::span<const uint8_t>(w.bytes()), enc->span()));
      core::SpanReader r(w.bytes());
      Entry s;
      ASSERT_FALSE(s.DecodeReader(r));
      expectEqual(s, e);
      // The reader must stop exactly at the end of the one entry.
      EXPECT_EQ(r.remaining(), 0u);
    }

    // Deep copies compare equal and re-encode identically.
    Entry copy = e.DeepCopy();
    expectEqual(copy, e);
    // A deep copy re-encodes to the very same bytes as the original.
    EXPECT_TRUE(core::Equal(copy.MarshallBytes()->span(), enc->span()));
  }
}

TEST(RoundTrip, SlicesAndBlocks) {
  Gen g(42);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    EntrySlice slice;
    size_t count = g.upTo(20);
    // entry(false) gives each entry at least one data byte, because the slice goes through the
    // stream codecs.
    for (size_t i = 0; i < count; ++i) slice.Entries.push_back(g.entry(false));

    core::BufferWriter w;
    auto [n, err] = slice.EncodeWriter(w);
    ASSERT_FALSE(err);
    // The byte count EncodeWriter returns must equal the slice's own Size.
    ASSERT_EQ(static_cast<uint64_t>(n), slice.Size());
    EntrySlice back;
    core::SpanReader r(w.bytes());
    ASSERT_FALSE(back.DecodeReader(r));
    ASSERT_EQ(back.Entries.size(), count);
    for (size_t i = 0; i < count; ++i) expectEqual(back.Entries[i], slice.Entries[i]);

    // An empty slice makes no block.
    if (count == 0) continue;
    std::vector<EntryRef> refs;
    // Each block entry is a shared copy, so changing the first one's time below leaves
    // slice.Entries untouched.
    for (auto& e : slice.Entries) refs.push_back(std::make_shared<Entry>(e));
    refs.front()->TS.Sec = 1 + static_cast<int64_t>(g.upTo(1000000));  // a block needs a positive key
    EntryBlock blk = EntryBlock::NewEntryBlock(refs, 0);
    auto enc = blk.Encode();
    ASSERT_TRUE(enc.has_value());
    EntryBlock dec;
    ASSERT_FALSE(dec.Decode(*enc));
    ASSERT_EQ(dec.Count(), count);
    // Key, size and every entry must survive the block's encode and decode.
    EXPECT_EQ(dec.Key(), blk.Key());
    EXPECT_EQ(dec.Size(), blk.Size());
    for (size_t i = 0; i < count; ++i) expectEqual(*dec.Entry(i), *refs[i]);

    EntryBlock deep = EntryBlock::NewDeepCopyEntryBlock(refs, blk.Size());
    for (size_t i = 0; i < count; ++i) expectEqual(*deep.Entry(i), *refs[i]);
  }
}

}  // namespace
}  // namespace ingest::entry
