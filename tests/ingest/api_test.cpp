/*
 * Tests the ingest wire helpers: command words and their names, acknowledgement encoding and
 * decoding through a core::BufReader, the length-prefixed stream configuration block, compression
 * parsing, and the version and address helpers. ChunkReader serves bytes in reads of a fixed size
 * and counts its reads and consumed bytes. This lets each decode be checked with its input split
 * in different places and without extra reads.
 */
#include "ingest/api.h"

#include <gtest/gtest.h>

#include "support/fake_streams.h"

namespace {

using testsupport::Bytes;
using testsupport::ChunkReader;

TEST(IngestCommand, StringAndBuff) {
  struct Case {
    ingest::IngestCommand cmd;
    const char* name;
  };
  const Case cases[] = {
      {ingest::NEW_ENTRY_MAGIC, "NEW"},
      {ingest::DITTO_BLOCK_MAGIC, "DITTO_BLOCK"},
      {ingest::FORCE_ACK_MAGIC, "FORCE ACK"},
      {ingest::TAG_MAGIC, "TAG"},
      {ingest::CONFIRM_TAG_MAGIC, "TAG_CONFIRM"},
      {ingest::ERROR_TAG_MAGIC, "TAG_ERROR"},
      {ingest::API_VER_MAGIC, "API_VER"},
      {ingest::CONFIRM_API_VER_MAGIC, "API_VER_CONFIRM"},
      {ingest::ID_MAGIC, "ID"},
      {ingest::CONFIRM_ID_MAGIC, "ID_CONFIRM"},
      {ingest::INGEST_OK_MAGIC, "INGEST_OK"},
      {ingest::CONFIRM_INGEST_OK_MAGIC, "INGEST_OK_CONFIRM"},
      {ingest::INGESTER_STATE_MAGIC, "INGESTER_STATE"},
      {ingest::CONFIRM_INGESTER_STATE_MAGIC, "INGESTER_STATE_CONFIRM"},
      {ingest::CONFIRM_DITTO_BLOCK_MAGIC, "DITTO_BLOCK_CONFIRM"},
      {ingest::PING_MAGIC, "PING"},
      {ingest::PONG_MAGIC, "PONG"},
      {ingest::THROTTLE_MAGIC, "THROTTLE"},
      {ingest::CONFIRM_ENTRY_MAGIC, "CONFIRM ENTRY"},
      {ingest::INVALID_MAGIC, "INVALID"},
      {0x12345678, "UNKNOWN"},
  };
  for (const auto& c : cases) {
    // Each listed command word maps to its name, and any other word gives "UNKNOWN".
    EXPECT_EQ(c.cmd.String(), c.name);
  }
  EXPECT_EQ(ingest::NEW_ENTRY_MAGIC.Buff(), (std::array<uint8_t, 4>{0xCB, 0x5A, 0xC9, 0xC7}));
}

TEST(AckCommand, Encode) {
  struct Case {
    const char* name;
    ingest::ackCommand ack;
    std::vector<uint8_t> bytes;
    bool flush;
  };
  const Case cases[] = {
      {"tag confirm", {ingest::CONFIRM_TAG_MAGIC, 7}, {0x01, 0x53, 0x67, 0x18, 7, 0, 0, 0, 0, 0, 0, 0}, true},
      {"throttle", {ingest::THROTTLE_MAGIC, 0x0102}, {0x1E, 0xCC, 0xEA, 0xBD, 2, 1, 0, 0, 0, 0, 0, 0}, true},
      {"pong", {ingest::PONG_MAGIC, 99}, {0x08, 0x00, 0x77, 0x88}, true},
      {"tag error", {ingest::ERROR_TAG_MAGIC, 0}, {0x02, 0x53, 0x67, 0x18}, true},
      {"entry", {ingest::CONFIRM_ENTRY_MAGIC, 5}, {0x7E, 0x30, 0xE0, 0xF6, 5, 0, 0, 0, 0, 0, 0, 0}, false},
      {"entry id 0", {ingest::CONFIRM_ENTRY_MAGIC, 0}, {}, true},
      {"force ack", {ingest::FORCE_ACK_MAGIC, 0}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<uint8_t, ingest::ACK_SIZE> buf{};
    // The cases show the layout: tag confirm and throttle write the 4-byte command word and then
    // the value as 8 little-endian bytes, so 0x0102 becomes 2, 1, 0, 0, 0, 0, 0, 0. Pong and tag
    // error write only the 4-byte word and drop the value. An entry confirm with a nonzero id
    // writes 12 bytes without flush, while id 0 and force ack write nothing but ask for a flush.
    auto e = c.ack.encode(buf);
    ASSERT_FALSE(e.err);
    EXPECT_EQ(e.flush, c.flush);
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + static_cast<ptrdiff_t>(e.n)), c.bytes);
    // size() must agree with encode on both the byte count and the flush flag.
    auto s = c.ack.size();
    EXPECT_EQ(s.n, e.n);
    EXPECT_EQ(s.flush, e.flush);
  }
  std::array<uint8_t, ingest::ACK_SIZE> buf{};
  // A non-ack command word cannot be encoded and gives errUnknownCommand.
  EXPECT_TRUE(core::Is(ingest::ackCommand{ingest::NEW_ENTRY_MAGIC, 0}.encode(buf).err, ingest::errUnknownCommand));
  EXPECT_EQ(ingest::errUnknownCommand.Message(), "Unknown command id");
  std::array<uint8_t, 4> small{};
  // A 4-byte buffer cannot hold the 12 bytes of a tag confirm.
  EXPECT_TRUE(core::Is(ingest::ackCommand{ingest::CONFIRM_TAG_MAGIC, 1}.encode(small).err, ingest::ErrInvalidBuffer));
}

TEST(AckCommand, DecodeRoundTripOneByteAtATime) {
  const ingest::ackCommand acks[] = {
      {ingest::CONFIRM_TAG_MAGIC, 3},
      {ingest::CONFIRM_INGEST_OK_MAGIC, 1},
      {ingest::CONFIRM_DITTO_BLOCK_MAGIC, 0},
      {ingest::THROTTLE_MAGIC, 1000000},
      {ingest::CONFIRM_ENTRY_MAGIC, 42},
      {ingest::ERROR_TAG_MAGIC, 0},
      {ingest::CONFIRM_API_VER_MAGIC, 0},
      {ingest::CONFIRM_ID_MAGIC, 0},
      {ingest::CONFIRM_INGESTER_STATE_MAGIC, 0},
      {ingest::PONG_MAGIC, 0},
  };
  std::vector<uint8_t> wire;
  for (const auto& a : acks) {
    std::array<uint8_t, ingest::ACK_SIZE> buf{};
    auto e = a.encode(buf);
    ASSERT_FALSE(e.err);
    wire.insert(wire.end(), buf.begin(), buf.begin() + static_cast<ptrdiff_t>(e.n));
  }
  // FORCE ACK is never encoded, but a peer may send its command word.
  const auto force = ingest::FORCE_ACK_MAGIC.Buff();
  wire.insert(wire.end(), force.begin(), force.end());

  // A byte at a time, and in reads that leave whole commands buffered (read
  // in place) or a command split across two reads.
  for (const size_t chunk : {size_t{1}, size_t{5}, size_t{12}, wire.size()}) {
    SCOPED_TRACE(chunk);
    ChunkReader src(wire, chunk);
    core::BufReader rdr(&src, 64);
    for (const auto& want : acks) {
      // got starts as INVALID so that each check proves decode overwrote the command.
      ingest::ackCommand got{ingest::INVALID_MAGIC, 0};
      auto [ok, err] = got.decode(rdr, true);
      ASSERT_FALSE(err) << err.Message();
      ASSERT_TRUE(ok);
      EXPECT_EQ(got.cmd, want.cmd);
      EXPECT_EQ(got.val, want.val);
    }
    ingest::ackCommand got{ingest::INVALID_MAGIC, 77};
    auto [ok, err] = got.decode(rdr, true);
    ASSERT_FALSE(err);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got.cmd, ingest::FORCE_ACK_MAGIC);
    EXPECT_EQ(got.val, 77u) << "a command without a value leaves the value alone";
    auto [ok2, err2] = got.decode(rdr, true);
    EXPECT_FALSE(ok2);
    // Once every command has been consumed, decode reports not ok with ErrEOF.
    EXPECT_TRUE(core::Is(err2, core::ErrEOF));
  }
}

TEST(AckCommand, NonBlockingDecodeWithThreeBytesLeavesThem) {
  std::vector<uint8_t> wire = {0x08, 0x00, 0x77};
  ChunkReader src(wire, 3);
  core::BufReader rdr(&src, 64);
  // Peek pulls the three bytes into the buffer first, so the decode below finds them already
  // buffered.
  auto [p, perr] = rdr.Peek(3);
  ASSERT_FALSE(perr);
  const int reads = src.reads;
  ingest::ackCommand ack;
  // A non-blocking decode with fewer than 4 bytes buffered returns not ok and no error. It leaves
  // those bytes in place and makes no read.
  auto [ok, err] = ack.decode(rdr, false);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(err);
  EXPECT_EQ(rdr.Buffered(), 3u);
  EXPECT_EQ(src.reads, reads) << "the underlying stream was touched";

  // Nothing buffered at all: still no read.
  ChunkReader empty(Bytes("PONGPONG"), 8);
  core::BufReader rdr2(&empty, 64);
  // With nothing buffered, the non-blocking decode still does not read, even though a full word is
  // waiting in the stream.
  auto [ok3, err3] = ack.decode(rdr2, false);
  EXPECT_FALSE(ok3);
  EXPECT_FALSE(err3);
  EXPECT_EQ(empty.reads, 0);
}

TEST(AckCommand, DecodeUnknownCommand) {
  // The unknown word is consumed, whether read alone or buffered with what
  // follows it: the next decode starts right behind it.
  std::vector<uint8_t> wire = {0x78, 0x56, 0x34, 0x12};
  std::array<uint8_t, ingest::ACK_SIZE> buf{};
  auto e = ingest::ackCommand{ingest::CONFIRM_ENTRY_MAGIC, 9}.encode(buf);
  ASSERT_FALSE(e.err);
  wire.insert(wire.end(), buf.begin(), buf.begin() + static_cast<ptrdiff_t>(e.n));
  // With a chunk of 4 the unknown word arrives alone. With the whole size it is buffered together
  // with the entry confirm that follows.
  for (const size_t chunk : {size_t{4}, wire.size()}) {
    SCOPED_TRACE(chunk);
    ChunkReader src(wire, chunk);
    core::BufReader rdr(&src, 64);
    ingest::ackCommand ack;
    auto [ok, err] = ack.decode(rdr, true);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(core::Is(err, ingest::errUnknownCommand));
    auto [ok2, err2] = ack.decode(rdr, true);
    ASSERT_FALSE(err2) << err2.Message();
    EXPECT_TRUE(ok2);
    EXPECT_EQ(ack.cmd, ingest::CONFIRM_ENTRY_MAGIC);
    EXPECT_EQ(ack.val, 9u);
  }
}

TEST(StreamConfiguration, WriteIsFiveBytes) {
  core::BufferWriter w;
  ingest::StreamConfiguration cfg{ingest::CompressSnappy};
  ASSERT_FALSE(cfg.Write(w));
  // The block is a 4-byte little-endian length of 1, followed by the single compression byte, 0x10
  // for snappy.
  EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x00, 0x10}));

  testsupport::LimitedWriter shortW(3, SIZE_MAX);
  // When LimitedWriter stops the write early, Write reports errFailedConfigWrite.
  EXPECT_TRUE(core::Is(cfg.Write(shortW), ingest::errFailedConfigWrite));
}

// Returns the 4-byte length followed by len bytes of 0xAB, with the first byte set to first. For
// example, Block(1, 0x10) is the same five bytes that Write produces above.
std::vector<uint8_t> Block(uint32_t len, uint8_t first) {
  std::vector<uint8_t> b(4 + static_cast<size_t>(len), 0xAB);
  core::PutU32(b.data(), len);
  if (len > 0) b[4] = first;
  return b;
}

TEST(StreamConfiguration, Read) {
  struct Case {
    const char* name;
    std::vector<uint8_t> wire;
    size_t chunk;
    core::Error err;
    ingest::CompressionType want;
  };
  // The header claims 10 bytes of payload, but only 4 remain after the length.
  std::vector<uint8_t> truncated = Block(10, 0x10);
  truncated.resize(8);
  const Case cases[] = {
      {"snappy", Block(1, 0x10), 5, {}, ingest::CompressSnappy},
      {"none", Block(1, 0x00), 5, {}, ingest::CompressNone},
      {"one byte per read", Block(1, 0x10), 1, {}, ingest::CompressSnappy},
      {"largest block, first byte used", Block(1048576, 0x10), 1000, {}, ingest::CompressSnappy},
      {"too large", Block(1048577, 0x10), 1 << 20, ingest::ErrOversizedConfigBlock, {}},
      {"empty", Block(0, 0), 4, ingest::ErrEmptyConfigBlock, {}},
      {"cut short", truncated, 3, ingest::errFailedConfigRead, {}},
      {"no length", {1, 0}, 4, core::ErrUnexpectedEOF, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChunkReader r(c.wire, c.chunk);
    // cfg starts at 0x7F so that a successful Read must overwrite Compression.
    ingest::StreamConfiguration cfg{0x7F};
    core::Error err = cfg.Read(r);
    if (c.err) {
      EXPECT_TRUE(core::Is(err, c.err)) << err.Message();
    } else {
      ASSERT_FALSE(err) << err.Message();
      EXPECT_EQ(cfg.Compression, c.want);
      // The whole block must be consumed even when only its first byte is used. This includes the
      // 1048576-byte block, the largest accepted; one byte more is refused.
      EXPECT_EQ(r.consumed(), c.wire.size());
    }
  }
  ChunkReader bad(Block(1, 1), 5);
  ingest::StreamConfiguration cfg;
  // An unknown id is reported in hex in the message.
  EXPECT_EQ(cfg.Read(bad).Message(), "Unknown compression id 1");
}

TEST(Compression, ParseAndValidate) {
  struct Case {
    const char* text;
    ingest::CompressionType want;
    const char* err;
  };
  const Case cases[] = {
      {"  SnAppY \t", ingest::CompressSnappy, nullptr},  {"", ingest::CompressNone, nullptr},
      {"none", ingest::CompressNone, nullptr},           {" NONE ", ingest::CompressNone, nullptr},
      {"gzip", {}, "Unknown compression type \"gzip\""}, {" Zstd ", {}, "Unknown compression type \" Zstd \""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing trims whitespace and ignores case, and empty text means none. The error for an
    // unknown type quotes the original, untrimmed text.
    auto [ct, err] = ingest::ParseCompression(c.text);
    if (c.err) {
      EXPECT_EQ(err.Message(), c.err);
    } else {
      EXPECT_FALSE(err);
      EXPECT_EQ(ct, c.want);
    }
  }
  EXPECT_FALSE(ingest::CompressNone.validate());
  EXPECT_FALSE(ingest::CompressSnappy.validate());
  // The id appears in hex in the message, so 0xab reads "ab".
  EXPECT_EQ(ingest::CompressionType{0xab}.validate().Message(), "Unknown compression id ab");
}

TEST(Api, PrintVersionAndAddresses) {
  core::BufferWriter w;
  ASSERT_FALSE(ingest::PrintVersion(w));
  EXPECT_EQ(core::AsString(w.bytes()), "API Version:\t0.9\n");
  EXPECT_EQ(ingest::localSrc.size(), 16u);
  // localSrc is held in a 16-byte form, yet it prints in dotted IPv4 notation.
  EXPECT_EQ(ingest::localSrc.String(), "127.0.0.1");
  EXPECT_EQ(ingest::localhostAddr.String(), "::1");
}

}  // namespace
