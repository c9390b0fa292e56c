/*
 * Tests Entry's binary layout and its codecs. An entry is a 34-byte header, then its data, then an
 * optional enumerated-value block. The header holds a 32-bit word with the source-family flag, the
 * values flag and the data length, then seconds, nanoseconds, tag and 16 source bytes. Golden-byte
 * cases pin that layout. The buffer, stream and slice cases check that each decoder agrees with
 * the encoders, which decoders copy and which keep views, and the error and consumed count each
 * malformed input yields. Many cases start from sampleEntry and change one field.
 */
#include "ingest/entry/entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/io.h"
#include "support/fake_streams.h"
#include "support/scoped_tz.h"

namespace ingest::entry {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the text so the entry owns writable data; DeepCopy tests later write into it through
// mutable_data.
core::Bytes text(std::string_view s) { return core::Bytes::Copy(s); }

// A Bytes that claims `n` bytes without owning them, for size checks that
// never touch the data (so a gigabyte need not be allocated).
core::Bytes fakeSize(size_t n) {
  // Static so the view's pointer stays valid after return; only its address is used while the view
  // claims n bytes.
  static const uint8_t one = 0;
  return core::Bytes::View(nullptr, &one, n);
}

Entry sampleEntry() {
  Entry e;
  // Each field gets distinct byte values, so a field written at the wrong offset shows up in the
  // golden comparison.
  e.TS = Timestamp{0x0102030405060708, 0x11223344};
  e.SRC = core::IP::V4(10, 1, 2, 3);
  e.Tag = 0xBEEF;
  e.Data = text("hi");
  return e;
}

// ---------------------------------------------------------------- header

TEST(EntryHeader, GoldenBytes) {
  const core::IP v6 = *core::IP::Parse("2001:db8::1");
  const core::IP mapped = *core::IP::Parse("::ffff:10.1.2.3");
  struct Case {
    const char* name;
    core::IP src;
    bool withEV;
    Bytes want;  // 34 header bytes
  };
  // Builds expected bytes: word at 0, seconds at 4, nanoseconds at 12, tag at 16 and source from
  // 18. Unlisted source bytes stay zero from the initial fill, which is how the empty-source case
  // gets 16 zeros.
  auto header = [](uint32_t word, std::initializer_list<uint8_t> src) {
    Bytes b(34, 0);
    core::PutU32(b.data(), word);
    core::PutU64(b.data() + 4, 0x0102030405060708);
    core::PutU32(b.data() + 12, 0x11223344);
    core::PutU16(b.data() + 16, 0xBEEF);
    std::copy(src.begin(), src.end(), b.begin() + 18);
    return b;
  };
  // Only 4-byte sources set the top bit of the word (0x80000002 against 0x00000002), and values
  // add 0x40000000. IPv6, IPv4-mapped and empty sources all take the full 16 bytes.
  const Case cases[] = {
      {"ipv4", core::IP::V4(10, 1, 2, 3), false, header(0x80000002, {10, 1, 2, 3})},
      {"ipv4 with values", core::IP::V4(10, 1, 2, 3), true, header(0xC0000002, {10, 1, 2, 3})},
      {"ipv6", v6, false, header(0x00000002, {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
      {"ipv4-mapped stays 16 bytes", mapped, false,
       header(0x00000002, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 1, 2, 3})},
      {"empty source", core::IP(), false, header(0x00000002, {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Entry e = sampleEntry();
    e.SRC = c.src;
    if (c.withEV) {
      // AddEnumeratedValue returns an error that tests false on success, so ASSERT_FALSE means it
      // was accepted.
      ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("host", StringEnumData("a"))));
    }
    // A reused buffer full of old bytes: nothing of them may survive in the header.
    Bytes buf(40, 0xAA);
    // EncodeHeader gives back whether the entry has values alongside the error, and is expected to
    // touch exactly 34 bytes.
    auto [hasEVs, err] = e.EncodeHeader(buf);
    ASSERT_FALSE(err);
    EXPECT_EQ(hasEVs, c.withEV);
    EXPECT_EQ(Bytes(buf.begin(), buf.begin() + 34), c.want);
    EXPECT_EQ(buf[34], 0xAA) << "wrote past the header";

    // The free DecodeHeader takes a bare pointer and checks no length, so the caller must supply
    // at least 34 readable bytes.
    HeaderFields h = DecodeHeader(buf.data());
    EXPECT_TRUE(h.TS.Equal(e.TS));
    EXPECT_EQ(h.Tag, e.Tag);
    EXPECT_EQ(h.DataLen, 2u);
    EXPECT_EQ(h.HasEVs, c.withEV);
    // An empty source reads back as the 16-byte all-zero address.
    EXPECT_EQ(h.SRC, c.src.empty() ? core::IP::FromBytes(Bytes(16, 0)) : c.src);

    // DecodeHeaderTagSec pulls out only tag and seconds. DecodePartialHeader reports the IPv4 flag
    // but leaves SRC empty, so it is no substitute for a full decode when the source matters.
    auto [tag, sec] = DecodeHeaderTagSec(buf.data());
    EXPECT_EQ(tag, 0xBEEF);
    EXPECT_EQ(sec, 0x0102030405060708);
    HeaderFields p = DecodePartialHeader(buf.data());
    EXPECT_EQ(p.IPv4, c.src.size() == 4);
    EXPECT_TRUE(p.SRC.empty());
  }
}

TEST(EntryHeader, Errors) {
  Entry e = sampleEntry();
  Bytes small(33);
  // 33 bytes is one short of the header; both the encoder and the member decoder refuse it.
  EXPECT_TRUE(core::Is(e.EncodeHeader(small).err, ErrInvalidBufferSize));
  EXPECT_TRUE(core::Is(e.DecodeHeader(small).err, ErrInvalidBufferSize));

  Bytes buf(34);
  e.Data = fakeSize(MaxDataSize);
  auto [flag, err] = e.EncodeHeader(buf);
  ASSERT_FALSE(err);
  // The low 30 bits carry the data length; MaxDataSize fills them exactly (0x3FFFFFFF =
  // 1073741823), and one byte more is refused with the message checked below.
  EXPECT_EQ(core::GetU32(buf.data()) & 0x3FFFFFFF, 1073741823u);
  e.Data = fakeSize(size_t{MaxDataSize} + 1);
  EXPECT_TRUE(core::Is(e.EncodeHeader(buf).err, ErrDataSizeTooLarge));
  EXPECT_EQ(e.EncodeHeader(buf).err.Message(), "Entry data size is too large, must be < 1GB");
  // MarshallBytes reports the same size error through its expected-style result.
  EXPECT_TRUE(core::Is(e.MarshallBytes().error(), ErrDataSizeTooLarge));
}

TEST(EntryHeader, MethodDecodeCopiesSource) {
  Entry e = sampleEntry();
  Bytes buf(34);
  ASSERT_FALSE(e.EncodeHeader(buf).err);
  Entry d;
  d.Data = text("kept");
  // The member DecodeHeader returns the data length but leaves Data untouched ("kept" survives).
  // It copies the source out, so clearing buffer bytes 18–21 afterwards changes nothing.
  auto r = d.DecodeHeader(buf);
  ASSERT_FALSE(r.err);
  EXPECT_EQ(r.dataLen, 2u);
  std::memset(buf.data() + 18, 0, 4);  // the decoded source does not follow the buffer
  EXPECT_EQ(d.SRC, core::IP::V4(10, 1, 2, 3));
  EXPECT_EQ(d.Data.view(), "kept");
}

TEST(EntrySize, Cases) {
  Entry e = sampleEntry();
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("host", StringEnumData("a"))));
  Bytes full = [&] {
    auto b = e.MarshallBytes();
    return Bytes(b->span().begin(), b->span().end());
  }();
  // 36 = 34-byte header + 2 bytes of "hi"; the value block starts at this offset.
  const int64_t need = 34 + 2;
  ASSERT_EQ(full.size(), e.Size());

  struct Case {
    const char* name;
    Bytes buf;
    int64_t want;
    core::Error err;
  };
  Bytes badPad = full;
  // Offset need+6 is the block header's reserved half-word; any nonzero value makes the block
  // corrupt.
  badPad[need + 6] = 1;
  Bytes bigBlock = full;
  // Overwrites the block's leading size field with a value EntrySize must reject as too large.
  core::PutU32(bigBlock.data() + need, 33554433);
  Bytes noEV = full;
  // With the flag gone, EntrySize stops at 36 and ignores the block bytes that still follow.
  noEV[3] &= 0xBF;  // clear bit 30
  // Even on error EntrySize reports how far a valid entry would reach: 0 when the header is short,
  // need when data or block is cut. A set flag with nothing after the data is an error here,
  // though Decode accepts it.
  const Case cases[] = {
      {"whole entry", full, static_cast<int64_t>(full.size()), {}},
      {"header too short", Bytes(full.begin(), full.begin() + 33), 0, ErrInvalidHeader},
      {"data cut", Bytes(full.begin(), full.begin() + 35), need, ErrInvalidBufferSize},
      {"ends after data", Bytes(full.begin(), full.begin() + need), need, ErrInvalidBufferSize},
      {"reserved half-word set", badPad, need, ErrEnumeratedValueBlockCorrupt},
      {"block too large", bigBlock, need, ErrEnumeratedValueBlockCorrupt},
      {"no block flag", noEV, need, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [n, err] = EntrySize(c.buf);
    EXPECT_EQ(n, c.want);
    EXPECT_TRUE(core::Is(err, c.err)) << err.Message();
  }
}

// ---------------------------------------------------------------- buffers

TEST(EntryBuffer, GoldenEntryWithValue) {
  Entry e = sampleEntry();
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("host", StringEnumData("a"))));
  auto enc = e.MarshallBytes();
  ASSERT_TRUE(enc.has_value());
  Bytes want(34, 0);
  core::PutU32(want.data(), 0xC0000002);
  core::PutU64(want.data() + 4, 0x0102030405060708);
  core::PutU32(want.data() + 12, 0x11223344);
  core::PutU16(want.data() + 16, 0xBEEF);
  want[18] = 10, want[19] = 1, want[20] = 2, want[21] = 3;
  want.insert(want.end(), {'h', 'i'});
  // The encoded value block follows the data directly, with no padding after "hi".
  want.insert(want.end(), {21, 0, 0, 0, 1, 0, 0, 0, 13, 0, 4, 0, 1, 0, 13, 0, 'h', 'o', 's', 't', 'a'});
  EXPECT_EQ(Bytes(enc->span().begin(), enc->span().end()), want);
  EXPECT_EQ(e.Size(), want.size());
}

// Checks the four decoders against one entry. Decode and DecodeEntry take a span, DecodeAlt and
// DecodeEntryAlt take core::Bytes. The counted forms return exactly e.Size(), leaving the three
// trailing bytes unread.
TEST(EntryBuffer, DecodersAgree) {
  Entry e = sampleEntry();
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("host", StringEnumData("box"))));
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("n", Int64EnumData(-7))));
  core::Bytes enc = *e.MarshallBytes();
  // Trailing bytes after the entry are not consumed.
  Bytes padded(enc.span().begin(), enc.span().end());
  padded.insert(padded.end(), {1, 2, 3});
  core::Bytes paddedB = core::Bytes::Copy(padded);

  Entry a, b, c, d;
  auto [na, ea] = a.Decode(padded);
  ASSERT_FALSE(ea);
  EXPECT_EQ(static_cast<uint64_t>(na), e.Size());
  auto [nb, eb] = b.DecodeAlt(paddedB);
  ASSERT_FALSE(eb);
  EXPECT_EQ(static_cast<uint64_t>(nb), e.Size());
  ASSERT_FALSE(c.DecodeEntry(padded));
  ASSERT_FALSE(d.DecodeEntryAlt(paddedB));
  for (const Entry* got : {&a, &b, &c, &d}) {
    // Compare returns an error that is empty on a match; its message explains the first
    // difference.
    EXPECT_FALSE(got->Compare(&e)) << got->Compare(&e).Message();
    ASSERT_EQ(got->EVCount(), 2u);
    EXPECT_EQ(got->EnumeratedValues()[0].Name, "host");
    EXPECT_EQ(got->EnumeratedValues()[1].Name, "n");
  }
  // The copying decoders stand apart from the caller's buffer.
  std::fill(padded.begin(), padded.end(), 0xEE);
  for (const Entry* got : {&a, &c}) {
    EXPECT_FALSE(got->Compare(&e)) << got->Compare(&e).Message();
  }
  // The Alt decoders leave data as views of the caller's buffer; the others copy.
  EXPECT_EQ(b.Data.data(), paddedB.data() + 34);
  EXPECT_EQ(d.Data.data(), paddedB.data() + 34);
  EXPECT_NE(a.Data.data(), padded.data() + 34);
  // Re-encoding an Alt-decoded entry into its own buffer works in place.
  auto [n, err] = b.Encode(paddedB.mutable_span());
  ASSERT_FALSE(err);
  EXPECT_EQ(static_cast<uint64_t>(n), e.Size());
  EXPECT_TRUE(core::Equal(paddedB.Sub(0, enc.size()), enc));
}

TEST(EntryBuffer, DecodeErrors) {
  Entry e = sampleEntry();
  core::Bytes enc = *e.MarshallBytes();
  core::Bytes cut = enc.Sub(0, enc.size() - 1);
  Entry x;
  auto [n1, e1] = x.Decode(cut.span());
  // On a short buffer, Decode returns -1 but DecodeAlt returns 0; callers must check the error,
  // not the count.
  EXPECT_EQ(n1, -1);
  EXPECT_TRUE(core::Is(e1, ErrInvalidBufferSize));
  EXPECT_EQ(e1.Message(), "Invalid buffer size, too small");
  auto [n2, e2] = x.DecodeAlt(cut);
  EXPECT_EQ(n2, 0);
  EXPECT_TRUE(core::Is(e2, ErrInvalidBufferSize));
  EXPECT_TRUE(core::Is(x.DecodeEntry(enc.span().subspan(0, 20)), ErrInvalidBufferSize));
  EXPECT_TRUE(core::Is(x.DecodeEntryAlt(enc.Sub(0, 20)), ErrInvalidBufferSize));

  // A block flag with nothing after the data reads as no values.
  core::Bytes flagged = core::Bytes::Copy(enc.span());
  // Sets bit 30, the values flag, in the word's high byte, as byte 3 was cleared in the EntrySize
  // test.
  flagged.mutable_data()[3] |= 0x40;
  Entry f;
  auto [nf, ef] = f.Decode(flagged.span());
  EXPECT_FALSE(ef);
  // 36 bytes consumed: header plus data, with no values.
  EXPECT_EQ(nf, 36);
  EXPECT_EQ(f.EVCount(), 0u);

  // A corrupt block after good data: Decode reports how far it got.
  Entry withEV = sampleEntry();
  ASSERT_FALSE(withEV.AddEnumeratedValue(EnumeratedValue("k", StringEnumData("v"))));
  core::Bytes ev = *withEV.MarshallBytes();
  ev.mutable_data()[36 + 6] = 1;  // reserved half-word of the block header
  auto [n3, e3] = x.Decode(ev.span());
  // Decode still reports the 36 good bytes before the bad block; DecodeAlt reports 0 for the same
  // input.
  EXPECT_EQ(n3, 36);
  EXPECT_TRUE(core::Is(e3, ErrEnumeratedValueBlockCorrupt));
  auto [n4, e4] = x.DecodeAlt(ev);
  EXPECT_EQ(n4, 0);
  EXPECT_TRUE(core::Is(e4, ErrEnumeratedValueBlockCorrupt));
}

TEST(EntryBuffer, EncodeErrors) {
  Entry e = sampleEntry();
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("k", StringEnumData("v"))));
  Bytes tooShortForData(35);
  // Encode returns -1 when the buffer cannot hold header and data; a buffer one byte short of
  // Size() fails at the block.
  EXPECT_EQ(e.Encode(tooShortForData).value, -1);
  EXPECT_TRUE(core::Is(e.Encode(tooShortForData).err, ErrInvalidBufferSize));
  Bytes tooShortForBlock(e.Size() - 1);
  EXPECT_TRUE(core::Is(e.Encode(tooShortForBlock).err, ErrInvalidBufferSize));
}

// ---------------------------------------------------------------- streams

using testsupport::ChunkReader;
using testsupport::ScriptWriter;

TEST(EntryStream, EncodeWriterAndDecodeReader) {
  Entry e = sampleEntry();
  // With an empty source the word below lacks the top bit: 0x40000002 is the values flag plus a
  // length of 2.
  e.SRC = core::IP();  // an empty source travels as 16 zero bytes
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("host", StringEnumData("a"))));
  core::BufferWriter w;
  auto [n, err] = e.EncodeWriter(w);
  ASSERT_FALSE(err);
  EXPECT_EQ(static_cast<uint64_t>(n), e.Size());
  EXPECT_EQ(core::GetU32(w.bytes().data()), 0x40000002u);
  EXPECT_EQ(Bytes(w.bytes().begin() + 18, w.bytes().begin() + 34), Bytes(16, 0));

  // Chunk sizes of 1, 7 and 1000 make DecodeReader gather the header and body across many partial
  // reads, or one oversized read.
  for (size_t chunk : {size_t{1}, size_t{7}, size_t{1000}}) {
    SCOPED_TRACE(chunk);
    ChunkReader r(w.bytes(), chunk);
    Entry d;
    ASSERT_FALSE(d.DecodeReader(r));
    // A decoded empty source comes back as 16 zero bytes, not empty, so it is reset before
    // Compare.
    EXPECT_EQ(d.SRC, core::IP::FromBytes(Bytes(16, 0)));
    d.SRC = core::IP();
    EXPECT_FALSE(d.Compare(&e));
  }
}

// A reader decode replaces values left from before, even when the stream carries no block.
TEST(EntryStream, DecodeReaderClearsValuesWithoutBlock) {
  Entry e = sampleEntry();
  core::BufferWriter w;
  ASSERT_FALSE(e.EncodeWriter(w).err);
  Entry d;
  ASSERT_FALSE(d.AddEnumeratedValue(EnumeratedValue("old", StringEnumData("x"))));
  core::SpanReader r(w.bytes());
  ASSERT_FALSE(d.DecodeReader(r));
  EXPECT_EQ(d.EVCount(), 0u);
  EXPECT_EQ(d.EVSize(), 0u);
}

TEST(EntryStream, DecodeReaderRefusesBadLengths) {
  // Both a zero length and this large length are refused as a bad header before any body is read.
  for (uint32_t len : {0u, 1073741790u}) {
    SCOPED_TRACE(len);
    Bytes hdr(34, 0);
    core::PutU32(hdr.data(), len);
    core::SpanReader r(hdr);
    Entry d;
    auto err = d.DecodeReader(r);
    EXPECT_TRUE(core::Is(err, ErrInvalidHeader));
    EXPECT_EQ(err.Message(), "Invalid Entry header in decode");
  }
}

TEST(EntryStream, ReaderErrors) {
  Entry e = sampleEntry();
  core::BufferWriter w;
  ASSERT_FALSE(e.EncodeWriter(w).err);
  const core::Error cut{"connection reset"};
  struct Case {
    const char* name;
    size_t keep;
    core::Error atEnd;
    core::Error want;
  };
  // EOF and reader errors pass through unchanged. A read that returns nothing without an error
  // becomes ErrFailedBodyRead.
  const Case cases[] = {
      {"ends inside header", 20, core::ErrEOF, core::ErrEOF},
      {"ends inside data", 35, core::ErrEOF, core::ErrEOF},
      {"reader error", 35, cut, cut},
      {"zero read without error", 35, core::Error(), ErrFailedBodyRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Serves only the first `keep` bytes, five at a time, then returns atEnd.
    ChunkReader r(std::span(w.bytes()).subspan(0, c.keep), 5, c.atEnd);
    Entry d;
    EXPECT_TRUE(core::Is(d.DecodeReader(r), c.want));
  }
}

TEST(EntryStream, WriterErrors) {
  Entry e = sampleEntry();
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("k", StringEnumData("v"))));
  using M = ScriptWriter::Mode;
  struct Case {
    const char* name;
    std::vector<M> script;
    core::Error want;
  };
  // Each script step answers one write call: header, data, then block. Writer failures pass
  // through, a short header write and a zero-byte data write get their own errors, and every
  // failure returns -1.
  const Case cases[] = {
      {"header write fails", {M::kFail}, ScriptWriter::failure},
      {"short header write", {M::kShort}, ErrFailedHeaderWrite},
      {"data write accepts nothing", {M::kAll, M::kZero}, ErrFailedBodyWrite},
      {"data write fails", {M::kAll, M::kFail}, ScriptWriter::failure},
      {"block write fails", {M::kAll, M::kAll, M::kFail}, ScriptWriter::failure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptWriter w(c.script);
    auto [n, err] = e.EncodeWriter(w);
    EXPECT_EQ(n, -1);
    EXPECT_TRUE(core::Is(err, c.want)) << err.Message();
  }
  // Short data writes are retried until everything is written.
  ScriptWriter w({M::kAll, M::kShort, M::kAll, M::kShort, M::kAll});
  auto [n, err] = e.EncodeWriter(w);
  ASSERT_FALSE(err);
  core::Bytes want = *e.MarshallBytes();
  EXPECT_EQ(w.bytes(), Bytes(want.span().begin(), want.span().end()));
}

TEST(EntrySlice, StreamForm) {
  EntrySlice empty;
  core::BufferWriter w0;
  auto [n0, e0] = empty.EncodeWriter(w0);
  ASSERT_FALSE(e0);
  EXPECT_EQ(n0, 8);
  // An empty slice is just its 8-byte prefix: a count of 0 and a total of 8, since the total
  // includes the prefix.
  EXPECT_EQ(w0.bytes(), (Bytes{0, 0, 0, 0, 8, 0, 0, 0}));

  EntrySlice s;
  for (int i = 0; i < 3; ++i) {
    Entry e = sampleEntry();
    e.Tag = static_cast<EntryTag>(i);
    if (i == 1) {
      ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("i", Int64EnumData(i))));
    }
    s.Entries.push_back(std::move(e));
  }
  core::BufferWriter w;
  auto [n, err] = s.EncodeWriter(w);
  ASSERT_FALSE(err);
  EXPECT_EQ(static_cast<uint64_t>(n), s.Size());
  EXPECT_EQ(core::GetU32(w.bytes().data()), 3u);
  // The second word is the slice's whole encoded size, the same figure Size() returns.
  EXPECT_EQ(core::GetU32(w.bytes().data() + 4), s.Size());

  EntrySlice d;
  core::SpanReader r(w.bytes());
  ASSERT_FALSE(d.DecodeReader(r));
  ASSERT_EQ(d.Entries.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(d.Entries[i].Compare(&s.Entries[i]));
}

TEST(EntrySlice, UntrustedCounts) {
  Entry e = sampleEntry();
  core::BufferWriter one;
  ASSERT_FALSE(e.EncodeWriter(one).err);

  // A count far beyond what follows: nothing is allocated up front, and the
  // stream simply runs dry.
  Bytes huge{0xFF, 0xFF, 0xFF, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF};
  huge.insert(huge.end(), one.bytes().begin(), one.bytes().end());
  EntrySlice s;
  core::SpanReader r1(huge);
  EXPECT_TRUE(core::Is(s.DecodeReader(r1), core::ErrEOF));
  // The entry before the stream ran dry stays in Entries.
  EXPECT_EQ(s.Entries.size(), 1u);

  // Above the largest count.
  Bytes tooMany{0x00, 0x00, 0x00, 0x40, 8, 0, 0, 0};
  core::SpanReader r2(tooMany);
  // 0x40000000 is above the largest count allowed, so it is refused before any entry is read.
  EXPECT_TRUE(core::Is(s.DecodeReader(r2), ErrSliceLenTooLarge));

  // Entries that pass the stated total stop the read.
  Bytes lying{2, 0, 0, 0, 8, 0, 0, 0};
  lying.insert(lying.end(), one.bytes().begin(), one.bytes().end());
  lying.insert(lying.end(), one.bytes().begin(), one.bytes().end());
  core::SpanReader r3(lying);
  EXPECT_TRUE(core::Is(s.DecodeReader(r3), ErrSliceSizeMismatch));
  EXPECT_TRUE(s.Entries.empty());
}

// ---------------------------------------------------------------- values and others

TEST(EntryValues, AddAndGet) {
  Entry e = sampleEntry();
  // An empty name is invalid, and so is a MAC value of three bytes.
  EXPECT_TRUE(core::Is(e.AddEnumeratedValue(EnumeratedValue("", StringEnumData("x"))), ErrInvalid));
  EXPECT_TRUE(core::Is(e.AddEnumeratedValue(EnumeratedValue("mac", MACEnumData(text("abc")))), ErrInvalid));

  // A list with one invalid value adds nothing.
  std::vector<EnumeratedValue> list{EnumeratedValue("a", StringEnumData("1")),
                                    EnumeratedValue("b", StringEnumData(std::string(MaxEvDataLength + 1, 'x')))};
  // The list is checked as a whole, so the valid "a" is not added either; an empty list is
  // accepted.
  EXPECT_TRUE(core::Is(e.AddEnumeratedValues(list), ErrInvalid));
  EXPECT_EQ(e.EVCount(), 0u);
  EXPECT_FALSE(e.AddEnumeratedValues({}));

  // AddEnumeratedValueEx takes a plain variant; a name already present is replaced, and a
  // monostate value has no type to encode.
  ASSERT_FALSE(e.AddEnumeratedValueEx("n", int64_t{42}));
  ASSERT_FALSE(e.AddEnumeratedValueEx("s", std::string("text")));
  EXPECT_TRUE(core::Is(e.AddEnumeratedValueEx("", int64_t{1}), ErrInvalidName));
  EXPECT_TRUE(core::Is(e.AddEnumeratedValueEx("x", std::monostate{}), ErrUnknownType));
  ASSERT_FALSE(e.AddEnumeratedValueEx("n", int64_t{43}));  // replaces
  EXPECT_EQ(e.EVCount(), 2u);
  // 8 for the block, then per value 8 plus name plus value bytes: "n" with an 8-byte int64, "s"
  // with 4 bytes of "text".
  EXPECT_EQ(e.EVSize(), 8u + (8 + 1 + 8) + (8 + 1 + 4));

  auto n = e.GetEnumeratedValue("n");
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(std::get<int64_t>(*n), 43);
  // Lookup is by exact name; "N" does not find "n".
  EXPECT_FALSE(e.GetEnumeratedValue("N").has_value());

  e.ClearEnumeratedValues();
  EXPECT_EQ(e.EVCount(), 0u);
  // With the values cleared, Size falls back to header plus data: 34 + 2 = 36.
  EXPECT_EQ(e.Size(), 36u);
}

TEST(EntryValues, CopyEnumeratedBlock) {
  Entry a = sampleEntry(), b = sampleEntry();
  ASSERT_FALSE(a.AddEnumeratedValueEx("x", int64_t{1}));
  ASSERT_FALSE(b.AddEnumeratedValueEx("x", int64_t{2}));
  ASSERT_FALSE(b.AddEnumeratedValueEx("y", int64_t{3}));
  // A null source changes nothing; a real one replaces a's values with b's, so "x" becomes 2.
  a.CopyEnumeratedBlock(nullptr);
  EXPECT_EQ(a.EVCount(), 1u);
  a.CopyEnumeratedBlock(&b);
  ASSERT_EQ(a.EVCount(), 2u);
  EXPECT_EQ(std::get<int64_t>(*a.GetEnumeratedValue("x")), 2);
  EXPECT_EQ(std::get<int64_t>(*a.GetEnumeratedValue("y")), 3);
}

TEST(Entry, DeepCopyIsIndependent) {
  Entry e = sampleEntry();
  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("k", SliceEnumData(text("shared")))));
  Entry c = e.DeepCopy();
  e.Data.mutable_data()[0] = 'X';
  // Writes into the originals' data and value bytes after the copy; the copy must keep its own
  // bytes.
  e.EVB.Values()[0].Value.Data().mutable_data()[0] = 'X';
  EXPECT_EQ(c.Data.view(), "hi");
  EXPECT_EQ(c.EnumeratedValues()[0].Value.Data().view(), "shared");
  EXPECT_EQ(c.EVSize(), e.EVSize());

  Entry nil;
  // DeepCopy keeps nil data nil and empty data empty-but-not-nil, so the two stay distinguishable.
  EXPECT_TRUE(nil.DeepCopy().Data.IsNil());
  Entry empty;
  empty.Data = core::Bytes::Empty();
  EXPECT_FALSE(empty.DeepCopy().Data.IsNil());
}

TEST(Entry, Compare) {
  Entry base = sampleEntry();
  struct Case {
    const char* name;
    void (*change)(Entry&);
    const char* want;
  };
  // Compare checks timestamp, tag, source, data and values in that order and reports only the
  // first difference, as "time and data" shows. Messages are matched verbatim. An IPv4-mapped
  // source counts as equal to the plain IPv4 one. 25 = 8 + (8 + 1 + 8) for the int64 value "k".
  const Case cases[] = {
      {"equal", [](Entry&) {}, ""},
      {"time", [](Entry& e) { e.TS.Nsec++; }, "differing timestamp"},
      {"time and data",
       [](Entry& e) {
         e.TS.Sec++;
         e.Data = text("other");
       },
       "differing timestamp"},
      {"tag", [](Entry& e) { e.Tag++; }, "differing tags"},
      {"source", [](Entry& e) { e.SRC = core::IP::V4(10, 1, 2, 4); }, "differeing source values"},
      {"mapped source is the same", [](Entry& e) { e.SRC = *core::IP::Parse("::ffff:10.1.2.3"); }, ""},
      {"data", [](Entry& e) { e.Data = text("ho"); }, "differing data"},
      {"values", [](Entry& e) { (void)e.AddEnumeratedValueEx("k", int64_t{1}); }, "mismatch size: 0 != 25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Entry other = base.DeepCopy();
    c.change(other);
    EXPECT_EQ(base.Compare(&other).Message(), c.want);
  }
  // A null other is a mismatch, while two nulls compare equal through CompareEntries.
  EXPECT_EQ(base.Compare(nullptr).Message(), "mismatched nil");
  EXPECT_FALSE(CompareEntries(nullptr, nullptr));
}

TEST(Entry, JSON) {
  // Pins the zone so the timestamp renders as UTC "Z". Data is Base64, an empty source renders as
  // "", and values appear as name/value pairs.
  testsupport::ScopedTZ tz("UTC");
  Entry e;
  e.TS = Timestamp::UnixTime(1709294400, 500000000);
  e.SRC = core::IP::V4(1, 2, 3, 4);
  e.Tag = 7;
  e.Data = text("<hi>");
  auto j = e.MarshalJSON();
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ(*j, R"({"TS":"2024-03-01T12:00:00.5Z","SRC":"1.2.3.4","Tag":7,"Data":"PGhpPg==","EVB":[]})");

  ASSERT_FALSE(e.AddEnumeratedValue(EnumeratedValue("host", StringEnumData("a"))));
  e.SRC = core::IP();
  j = e.MarshalJSON();
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ(
      *j, R"({"TS":"2024-03-01T12:00:00.5Z","SRC":"","Tag":7,"Data":"PGhpPg==","EVB":[{"Name":"host","Value":"a"}]})");
}

}  // namespace
}  // namespace ingest::entry
