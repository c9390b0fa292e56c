/*
 * Checks the snappy framing layer: SnappyWriter turns writes into a stream identifier followed by
 * data chunks, and SnappyReader turns that stream back into the bytes. Helpers compress through
 * the writer in fixed write sizes and decompress through a source fed in pieces, so chunk
 * boundaries fall at arbitrary points. Other helpers build chunks by hand to drive the reader
 * through each accepted and refused chunk type. Errors on both sides are checked to repeat on
 * later calls, and the writer's Flush and Close are checked for what they emit.
 */
#include "ingest/snappy.h"

#include <gtest/gtest.h>
#include <snappy.h>

#include <random>
#include <string>

#include "core/bufio.h"
#include "core/crc32c.h"
#include "support/fake_streams.h"

namespace {

using testsupport::Bytes;
using testsupport::ChunkReader;

// Repeats the 18 characters of the literal (its terminating NUL is never indexed), so the data
// compresses well.
std::vector<uint8_t> Compressible(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>("varnetta log line "[i % 18]);
  return v;
}

// A fixed seed gives the same bytes on every run, and random bytes hardly compress.
std::vector<uint8_t> Random(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(gen());
  return v;
}

// Feeds data in writeSize slices and expects each Write to take the whole slice, then Close to
// emit what is still buffered; the last slice may be short, e.g. 150000 bytes in 7000-byte writes
// gives 21 full slices and one of 3000.
std::vector<uint8_t> Compress(const std::vector<uint8_t>& data, size_t writeSize) {
  core::BufferWriter out;
  ingest::SnappyWriter w(&out);
  for (size_t i = 0; i < data.size(); i += writeSize) {
    const size_t n = std::min(writeSize, data.size() - i);
    auto [k, err] = w.Write(std::span(data).subspan(i, n));
    EXPECT_FALSE(err);
    EXPECT_EQ(k, static_cast<int64_t>(n));
  }
  EXPECT_FALSE(w.Close());
  return out.bytes();
}

// Reads into a readSize buffer until EOF; a small buffer makes one decoded block span several
// reads.
core::Result<std::vector<uint8_t>> Decompress(const std::vector<uint8_t>& framed, size_t chunk, size_t readSize) {
  ChunkReader src(framed, chunk);
  ingest::SnappyReader r(&src);
  std::vector<uint8_t> out;
  std::vector<uint8_t> buf(readSize);
  while (true) {
    auto [n, err] = r.Read(buf);
    // Bytes are kept before the error is looked at, since a read may return data together with an
    // error.
    out.insert(out.end(), buf.begin(), buf.begin() + n);
    // EOF is the normal end and yields the collected bytes without error; any other error comes
    // back with the partial output.
    if (core::Is(err, core::ErrEOF)) return {out, {}};
    if (err) return {out, err};
  }
}

TEST(Snappy, RoundTrip) {
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    size_t writeSize;
  };
  // Write sizes below, at and above 65536 move block boundaries relative to the writes; the random
  // case reaches uncompressed chunks.
  const Case cases[] = {
      {"empty", {}, 1},
      {"small", Bytes("hello, snappy"), 3},
      {"exactly one block", Compressible(65536), 65536},
      {"several blocks, small writes", Compressible(200000), 1000},
      {"several blocks, one write", Compressible(200000), 200000},
      {"incompressible", Random(150000, 1), 7000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto framed = Compress(c.data, c.writeSize);
    // Non-empty output must start with the 10-byte identifier chunk: type 0xff, a three-byte
    // length of 6 written low byte first, then the six identifier characters.
    if (!c.data.empty()) {
      ASSERT_GE(framed.size(), 10u);
      EXPECT_EQ(std::vector<uint8_t>(framed.begin(), framed.begin() + 10),
                (std::vector<uint8_t>{0xff, 6, 0, 0, 's', 'N', 'a', 'P', 'p', 'Y'}));
    }
    // Source pieces of 1 byte, 13 bytes and 1 MiB split chunk headers and bodies at different
    // places, or not at all.
    for (size_t chunk : {size_t{1}, size_t{13}, size_t{1} << 20}) {
      auto [got, err] = Decompress(framed, chunk, 4096);
      ASSERT_FALSE(err) << err.Message();
      EXPECT_EQ(got, c.data);
    }
  }
}

TEST(Snappy, ChunkKinds) {
  // Compressible data gives a compressed chunk; random data an uncompressed one.
  const auto z = Compress(Compressible(1000), 1000);
  // Byte 10 is the type of the first chunk after the identifier; an uncompressed chunk is 4 bytes
  // of type and length, a 4-byte CRC and the 1000 raw bytes, 1018 after the identifier.
  EXPECT_EQ(z[10], 0x00);
  const auto u = Compress(Random(1000, 2), 1000);
  EXPECT_EQ(u[10], 0x01);
  EXPECT_EQ(u.size(), 10u + 4 + 4 + 1000);
}

TEST(Snappy, FlushWritesWhatIsBuffered) {
  core::BufferWriter out;
  ingest::SnappyWriter w(&out);
  ASSERT_FALSE(w.Write(Bytes("abc")).err);
  // The three bytes stay in the writer; nothing reaches the sink before Flush.
  EXPECT_TRUE(out.bytes().empty());
  ASSERT_FALSE(w.Flush());
  const size_t afterFirst = out.bytes().size();
  // The first flush writes the identifier and one chunk, so more than 10 bytes.
  EXPECT_GT(afterFirst, 10u);
  ASSERT_FALSE(w.Flush());
  EXPECT_EQ(out.bytes().size(), afterFirst) << "an empty flush writes nothing";
  ASSERT_FALSE(w.Write(Bytes("def")).err);
  ASSERT_FALSE(w.Close());
  // After Close, Write fails with ErrSnappyWriterClosed, while a second Close still reports no
  // error.
  EXPECT_TRUE(core::Is(w.Write(Bytes("x")).err, ingest::ErrSnappyWriterClosed));
  EXPECT_FALSE(w.Close());
  // With 1-byte source pieces and a 2-byte buffer, the bytes of both writes come back joined.
  auto [got, err] = Decompress(out.bytes(), 1, 2);
  ASSERT_FALSE(err);
  EXPECT_EQ(core::AsString(got), "abcdef");
}

TEST(Snappy, WriterErrorsAreSticky) {
  const core::Error boom{"boom"};
  struct FailingWriter final : core::Writer {
    core::Error err;
    int calls = 0;
    core::Result<int64_t> Write(std::span<const uint8_t>) override {
      ++calls;
      return {0, err};
    }
  } fw;
  fw.err = boom;
  ingest::SnappyWriter w(&fw);
  ASSERT_FALSE(w.Write(Bytes("abc")).err);
  // The buffered bytes first reach the failing writer at Flush; later Write and Close return the
  // same error, and the single call count shows the underlying writer is not called again.
  EXPECT_TRUE(core::Is(w.Flush(), boom));
  EXPECT_TRUE(core::Is(w.Write(Bytes("more")).err, boom));
  EXPECT_TRUE(core::Is(w.Close(), boom));
  EXPECT_EQ(fw.calls, 1);
}

// Builds a chunk by hand.
std::vector<uint8_t> Chunk(uint8_t type, const std::vector<uint8_t>& body) {
  // One type byte, then the body length in three bytes, low byte first: a 6-byte body gives 6, 0,
  // 0.
  std::vector<uint8_t> c = {type, static_cast<uint8_t>(body.size()), static_cast<uint8_t>(body.size() >> 8),
                            static_cast<uint8_t>(body.size() >> 16)};
  c.insert(c.end(), body.begin(), body.end());
  return c;
}

uint32_t Masked(const std::vector<uint8_t>& data) {
  const uint32_t c = core::Crc32c(data);
  // Rotates the CRC-32C of the data right by 15 bits and adds a fixed constant; data chunks carry
  // this masked value rather than the raw checksum.
  return ((c >> 15) | (c << 17)) + 0xa282ead8;
}

std::vector<uint8_t> DataChunk(uint8_t type, const std::vector<uint8_t>& payload, uint32_t crc) {
  // The first four body bytes hold the checksum as PutU32 writes it, ahead of the payload; cases
  // pass a wrong value to reach the CRC check.
  std::vector<uint8_t> body(4);
  core::PutU32(body.data(), crc);
  body.insert(body.end(), payload.begin(), payload.end());
  return Chunk(type, body);
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Snappy, ReaderValidation) {
  const auto header = Chunk(0xff, Bytes("sNaPpY"));
  const auto hello = Bytes("hello");
  std::string compressed;
  snappy::Compress(reinterpret_cast<const char*>(hello.data()), hello.size(), &compressed);
  const auto zchunk = DataChunk(0x00, Bytes(compressed), Masked(hello));
  // 65537 bytes, one more than a 65536-byte block, so both chunk kinds built from it must be
  // refused as too large.
  const auto big = std::vector<uint8_t>(65537, 'a');
  std::string bigCompressed;
  snappy::Compress(reinterpret_cast<const char*>(big.data()), big.size(), &bigCompressed);
  // Dropping the last byte leaves the compressed chunk one byte short of its stated length.
  auto truncated = Cat({header, zchunk});
  truncated.pop_back();

  struct Case {
    const char* name;
    std::vector<uint8_t> wire;
    core::Error err;  // empty: decodes to "hello" (or nothing)
    bool empty = false;
  };
  // Padding (0xfe) and skippable chunks (0x80 to 0xfd) are passed over, as is a repeated
  // identifier; types 0x02 to 0x7f stop the read as unsupported.
  const Case cases[] = {
      {"compressed chunk", Cat({header, zchunk}), {}},
      {"uncompressed chunk", Cat({header, DataChunk(0x01, hello, Masked(hello))}), {}},
      {"padding and skippable chunks",
       Cat({header, Chunk(0xfe, {0, 0, 0}), Chunk(0x80, {1}), Chunk(0xfd, {}), zchunk}),
       {}},
      {"repeated stream identifier", Cat({header, header, zchunk}), {}},
      {"empty stream", {}, {}, true},
      {"identifier only", header, {}, true},
      {"no stream identifier", zchunk, ingest::ErrSnappyCorrupt},
      {"bad identifier", Cat({Chunk(0xff, Bytes("sNaPpX")), zchunk}), ingest::ErrSnappyCorrupt},
      {"bad identifier length", Cat({Chunk(0xff, Bytes("sNaPpYY")), zchunk}), ingest::ErrSnappyCorrupt},
      {"bad crc", Cat({header, DataChunk(0x01, hello, Masked(hello) ^ 1)}), ingest::ErrSnappyCorrupt},
      {"bad crc compressed", Cat({header, DataChunk(0x00, Bytes(compressed), 1)}), ingest::ErrSnappyCorrupt},
      {"reserved unskippable", Cat({header, Chunk(0x02, {1, 2})}), ingest::ErrSnappyUnsupported},
      {"reserved unskippable 0x7f", Cat({header, Chunk(0x7f, {})}), ingest::ErrSnappyUnsupported},
      {"chunk too short for crc", Cat({header, Chunk(0x01, {1, 2})}), ingest::ErrSnappyCorrupt},
      {"uncompressed chunk too large", Cat({header, DataChunk(0x01, big, Masked(big))}), ingest::ErrSnappyCorrupt},
      {"compressed block too large", Cat({header, DataChunk(0x00, Bytes(bigCompressed), Masked(big))}),
       ingest::ErrSnappyCorrupt},
      {"garbage block", Cat({header, DataChunk(0x00, {0x05, 0xff, 0xff, 0xff}, 0)}), ingest::ErrSnappyCorrupt},
      {"truncated chunk", truncated, ingest::ErrSnappyCorrupt},
      {"truncated header", Cat({header, {0x00, 0x05}}), ingest::ErrSnappyCorrupt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs with 1-byte and 1000-byte source pieces and a 3-byte buffer, so the outcome
    // must not depend on how the input is split.
    for (size_t chunk : {size_t{1}, size_t{1000}}) {
      auto [got, err] = Decompress(c.wire, chunk, 3);
      if (c.err) {
        EXPECT_TRUE(core::Is(err, c.err)) << err.Message();
      } else {
        ASSERT_FALSE(err) << err.Message();
        EXPECT_EQ(got, c.empty ? std::vector<uint8_t>{} : hello);
      }
    }
  }
}

TEST(Snappy, ReaderErrorIsSticky) {
  const auto wire = Cat({Chunk(0xff, Bytes("sNaPpY")), Chunk(0x02, {})});
  ChunkReader src(wire, 100);
  ingest::SnappyReader r(&src);
  uint8_t b[8];
  // The unsupported chunk's error comes back again on the next Read instead of the reader moving
  // on.
  EXPECT_TRUE(core::Is(r.Read(b).err, ingest::ErrSnappyUnsupported));
  EXPECT_TRUE(core::Is(r.Read(b).err, ingest::ErrSnappyUnsupported));
}

TEST(Snappy, OverBufferedStreams) {
  // As the protocol layers it: snappy over buffered writer and reader.
  const auto data = Random(100000, 3);
  core::BufferWriter sink;
  core::BufWriter bw(&sink, 4096);
  ingest::SnappyWriter sw(&bw);
  // Random data makes uncompressed chunks; the snappy Flush only hands them to the 4096-byte
  // buffered writer, whose own Flush must follow before the sink holds them.
  ASSERT_FALSE(sw.Write(data).err);
  ASSERT_FALSE(sw.Flush());
  ASSERT_FALSE(bw.Flush());
  // The reader goes through a 512-byte buffer over a source fed one byte at a time; ReadFull must
  // fill exactly the 100000 bytes.
  ChunkReader src(sink.bytes(), 1);
  core::BufReader br(&src, 512);
  ingest::SnappyReader sr(&br);
  std::vector<uint8_t> got(data.size());
  ASSERT_FALSE(core::ReadFull(sr, got));
  EXPECT_EQ(got, data);
}

}  // namespace
