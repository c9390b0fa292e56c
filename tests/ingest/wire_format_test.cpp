// An independent check of the bytes the entry writer puts on the wire: every
// frame is taken apart here by offset and little-endian arithmetic alone,
// without the project's frame or entry decoders.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ingest/entry_writer.h"
#include "ingest/rec_conn.h"
#include "ingest/writer_peer.h"

namespace ingest {
namespace {

using namespace ingest::testing;
using B = std::vector<uint8_t>;

// Bytes are taken with at(), so a frame shorter than expected throws out_of_range rather than
// reading past the buffer.
uint16_t le16(const B& b, size_t off) { return static_cast<uint16_t>(b.at(off) | (b.at(off + 1) << 8)); }
uint32_t le32(const B& b, size_t off) {
  uint32_t v = 0;
  // Builds from the highest byte down: bytes 01 02 03 04 give 0x04030201.
  for (int i = 3; i >= 0; --i) v = (v << 8) | b.at(off + static_cast<size_t>(i));
  return v;
}
// The high 32 bits come from the four bytes after the low word.
uint64_t le64(const B& b, size_t off) { return (static_cast<uint64_t>(le32(b, off + 4)) << 32) | le32(b, off); }

// Little-endian byte strings, built by hand.
B u16(uint16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
// Lowest byte first: 0x11223344 becomes 44 33 22 11.
B u32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
B u64(uint64_t v) {
  B b = u32(static_cast<uint32_t>(v));
  B h = u32(static_cast<uint32_t>(v >> 32));
  b.insert(b.end(), h.begin(), h.end());
  return b;
}
B str(std::string_view s) { return B(s.begin(), s.end()); }
// Joins the pieces in the order given, to spell out an expected frame.
B cat(std::initializer_list<B> parts) {
  B out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// One NEW frame taken apart.
struct Decoded {
  uint32_t cmd = 0;
  uint32_t dataLen = 0;
  bool evFlag = false;
  bool v4Flag = false;
  int64_t sec = 0;
  uint32_t nsec = 0;
  uint16_t tag = 0;
  B src;  // 16 bytes
  uint64_t id = 0;
  B data;
  B evBlock;  // the whole block, header included
  // Total bytes the frame took, so the next frame starts at off + size.
  size_t size = 0;
};

// Takes apart the fixed 46-byte header: command at 0, length word at 4, seconds at 8, nanoseconds
// at 16, tag at 20, 16-byte source at 22 and id at 38. Then come the data and, if flagged, an
// enumerated-value block whose leading 32-bit size counts the whole block, size field included.
Decoded decodeNew(const B& b, size_t off) {
  Decoded d;
  d.cmd = le32(b, off);
  const uint32_t word = le32(b, off + 4);
  // The low 30 bits give the data length, bit 30 marks an enumerated-value block and bit 31 marks
  // an IPv4 source.
  d.dataLen = word & 0x3FFFFFFFu;
  d.evFlag = (word >> 30) & 1u;
  d.v4Flag = (word >> 31) & 1u;
  d.sec = static_cast<int64_t>(le64(b, off + 8));
  d.nsec = le32(b, off + 16);
  d.tag = le16(b, off + 20);
  d.src.assign(b.begin() + static_cast<ptrdiff_t>(off + 22), b.begin() + static_cast<ptrdiff_t>(off + 38));
  d.id = le64(b, off + 38);
  size_t p = off + 46;
  d.data.assign(b.begin() + static_cast<ptrdiff_t>(p), b.begin() + static_cast<ptrdiff_t>(p + d.dataLen));
  p += d.dataLen;
  if (d.evFlag) {
    const uint32_t size = le32(b, p);
    d.evBlock.assign(b.begin() + static_cast<ptrdiff_t>(p), b.begin() + static_cast<ptrdiff_t>(p + size));
    p += size;
  }
  d.size = p - off;
  return d;
}

// Reads one NEW frame from a peer, then takes it apart.
Decoded readNewFrame(PeerReader& in) {
  // Reads from the peer in the order of the frame: the header, the data length taken from its
  // length word, then the value block's 4-byte size and the size minus 4 remaining bytes.
  B b = in.Bytes(46);
  const uint32_t word = le32(b, 4);
  B rest = in.Bytes(word & 0x3FFFFFFFu);
  b.insert(b.end(), rest.begin(), rest.end());
  if ((word >> 30) & 1u) {
    B head = in.Bytes(4);
    B body = in.Bytes(le32(head, 0) - 4);
    b.insert(b.end(), head.begin(), head.end());
    b.insert(b.end(), body.begin(), body.end());
  }
  return decodeNew(b, 0);
}

// Fixed timestamp and tag, so every field of a frame has a known value to compare.
entry::Entry sample(core::IP src, std::string_view data) {
  entry::Entry e;
  e.TS = entry::Timestamp{63850000123, 987654321};  // seconds since year 1
  e.SRC = src;
  e.Tag = 0x1234;
  e.Data = core::Bytes::Copy(data);
  return e;
}

// Sixty-four outstanding entries and a 65536-byte buffer. The server version decides which
// features the writer puts on the wire.
std::unique_ptr<EntryWriter> writerOn(std::shared_ptr<core::net::Conn> c, uint16_t version) {
  EntryReaderWriterConfig cfg;
  cfg.Conn = std::move(c);
  cfg.OutstandingEntryCount = 64;
  cfg.BufferSize = 65536;
  cfg.Timeout = 2 * core::Second;
  EXPECT_FALSE(cfg.validate());
  auto [w, err] = EntryWriter::NewEntryWriterEx(cfg);
  EXPECT_FALSE(err);
  w->setServerVersion(version);
  return std::move(w);
}

// Checks one frame against its entry and the id it should carry.
void checkFields(const Decoded& d, const entry::Entry& e, uint64_t id, bool wantEVs) {
  EXPECT_EQ(d.cmd, 0xC7C95ACBu);
  EXPECT_EQ(d.id, id);
  EXPECT_EQ(d.sec, e.TS.Sec);
  EXPECT_EQ(d.nsec, static_cast<uint32_t>(e.TS.Nsec));
  EXPECT_EQ(d.tag, e.Tag);
  EXPECT_EQ(d.dataLen, e.Data.size());
  EXPECT_EQ(d.data, B(e.Data.span().begin(), e.Data.span().end()));
  auto ip = e.SRC.span();
  // An IPv4 source takes the first 4 of the 16 bytes, followed by 12 zeros, and sets the flag. An
  // IPv6 source fills all 16 bytes.
  if (ip.size() == 4) {
    EXPECT_TRUE(d.v4Flag);
    B want(ip.begin(), ip.end());
    want.resize(16, 0);
    EXPECT_EQ(d.src, want);
  } else {
    EXPECT_FALSE(d.v4Flag);
    EXPECT_EQ(d.src, B(ip.begin(), ip.end()));
  }
  EXPECT_EQ(d.evFlag, wantEVs);
  if (wantEVs) {
    // Eight bytes at least: a 32-bit size, a 16-bit value count and a 16-bit zero.
    ASSERT_GE(d.evBlock.size(), 8u);
    EXPECT_EQ(le32(d.evBlock, 0), d.evBlock.size());
    EXPECT_EQ(le16(d.evBlock, 4), e.EVCount());
    EXPECT_EQ(le16(d.evBlock, 6), 0u);
    auto enc = e.EVB.Encode();
    ASSERT_TRUE(enc.has_value());
    EXPECT_EQ(d.evBlock, B(enc->span().begin(), enc->span().end()));
  } else {
    EXPECT_TRUE(d.evBlock.empty());
  }
}

TEST(WireFormat, NewFrames) {
  struct Row {
    const char* name;
    core::IP src;
    std::string data;
    bool withEVs;
    uint16_t version;
    bool wantEVs;
  };
  // Values travel at versions 8 and 9 but are dropped at version 7, while the entry still has
  // them.
  const Row rows[] = {
      {"IPv4 source", core::IP::V4(192, 168, 7, 9), "hello", false, 9, false},
      {"IPv6 source",
       core::IP::FromBytes(std::array<uint8_t, 16>{0x20, 0x01, 0x0d, 0xb8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
       "six", false, 9, false},
      {"empty data", core::IP::V4(1, 2, 3, 4), "", false, 9, false},
      {"enumerated values", core::IP::V4(10, 0, 0, 1), "with evs", true, 9, true},
      {"enumerated values at version 8", core::IP::V4(10, 0, 0, 1), "with evs", true, 8, true},
      {"version 7 drops enumerated values", core::IP::V4(10, 0, 0, 1), "no evs", true, 7, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto rc = std::make_shared<RecConn>();
    auto w = writerOn(rc, r.version);
    auto e = std::make_shared<entry::Entry>(sample(r.src, r.data));
    if (r.withEVs) {
      ASSERT_FALSE(e->AddEnumeratedValueEx("user", std::string("alice")));
      ASSERT_FALSE(e->AddEnumeratedValueEx("count", int64_t{42}));
    }
    // Sent with WriteSync so both frames are flushed before the bytes are read. They carry ids 1
    // and 2.
    auto second = std::make_shared<entry::Entry>(sample(core::IP::V4(9, 9, 9, 9), "next"));
    ASSERT_FALSE(w->Write(e));
    ASSERT_FALSE(w->WriteSync(second));

    const B& bytes = rc->data;
    Decoded d1 = decodeNew(bytes, 0);
    checkFields(d1, *e, 1, r.wantEVs);
    Decoded d2 = decodeNew(bytes, d1.size);
    checkFields(d2, *second, 2, false);
    // The two frames must account for every byte, so nothing else was written between or after
    // them.
    EXPECT_EQ(d1.size + d2.size, bytes.size()) << "nothing else on the wire";
    EXPECT_EQ(e->EVCount(), r.withEVs ? 2u : 0u) << "the caller's entry keeps its values";
  }
}

// Entries that share one value list (as an ingester's host value) carry it
// on every frame; lists alike in size but not in values, own lists, a
// shared list changed in one entry, and frames too large for the buffer
// each carry their own values.
TEST(WireFormat, SharedValueLists) {
  using List = std::vector<entry::EnumeratedValue>;
  // Builds a shared one-value list with the given host, to be shared by several entries.
  auto list = [](std::string_view host) {
    return std::make_shared<const List>(1, entry::EnumeratedValue("host", entry::StringEnumData(std::string(host))));
  };
  const auto a = list("alpha"), b = list("bravo"), c = list("charlie");
  auto shared = [&](const std::shared_ptr<const List>& l, std::string data) {
    auto e = std::make_shared<entry::Entry>(sample(core::IP::V4(10, 0, 0, 1), data));
    e->EVB.Share(l);
    return e;
  };
  std::vector<EntryPtr> ents = {shared(a, "one"), shared(a, "two"), shared(b, "same size, other value"),
                                shared(a, "back to the first")};
  // Its own list with the first list's values.
  auto own = std::make_shared<entry::Entry>(sample(core::IP::V4(10, 0, 0, 2), "own"));
  ASSERT_FALSE(own->AddEnumeratedValueEx("host", std::string("alpha")));
  ents.push_back(own);
  // A shared list changed in one entry (which then holds its own copy).
  auto changed = shared(a, "changed");
  ASSERT_FALSE(changed->AddEnumeratedValueEx("user", std::string("root")));
  ents.push_back(changed);
  ents.push_back(shared(a, "unchanged"));
  ents.push_back(std::make_shared<entry::Entry>(sample(core::IP::V4(10, 0, 0, 3), "none")));
  // Larger than the writer's whole buffer, then the list of another stream.
  ents.push_back(shared(a, std::string(70000, 'x')));
  ents.push_back(shared(c, "last"));

  auto rc = std::make_shared<RecConn>();
  auto w = writerOn(rc, 9);
  // Every entry but the last goes through Write. The last goes through WriteSync, which sends them
  // all. Ids count from 1 in send order, hence i + 1.
  for (size_t i = 0; i + 1 < ents.size(); ++i) ASSERT_FALSE(w->Write(ents[i]));
  ASSERT_FALSE(w->WriteSync(ents.back()));
  size_t at = 0;
  for (size_t i = 0; i < ents.size(); ++i) {
    SCOPED_TRACE(i);
    Decoded d = decodeNew(rc->data, at);
    // An entry's frame must carry a value block exactly when that entry has values.
    checkFields(d, *ents[i], i + 1, ents[i]->EVB.Populated());
    at += d.size;
  }
  EXPECT_EQ(at, rc->data.size()) << "nothing else on the wire";
}

// The peer runs in a thread because WriteDittoBlock waits for the peer's answer. The peer reads
// the single entry and the ditto header (command and a 64-bit count of 2). It then reads two
// frames with ids 2 and 3, only the second carrying values, and answers with the ditto
// acknowledgement and a zero.
TEST(WireFormat, DittoBlock) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = writerOn(l.writerSide, 9);
  auto first = std::make_shared<entry::Entry>(sample(core::IP::V4(1, 1, 1, 1), "single"));
  ASSERT_FALSE(w->WriteSync(first));
  std::vector<entry::Entry> block = {sample(core::IP::V4(2, 2, 2, 2), "d1"), sample(core::IP::V4(3, 3, 3, 3), "d2")};
  ASSERT_FALSE(block[1].AddEnumeratedValueEx("k", std::string("v")));
  std::thread peer([&] {
    checkFields(readNewFrame(in), *first, 1, false);
    EXPECT_EQ(in.Bytes(12), cat({u32(0xDDCCBBAA), u64(2)}));
    checkFields(readNewFrame(in), block[0], 2, false);
    checkFields(readNewFrame(in), block[1], 3, true);
    Send(*l.peer, cat({u32(0x55667788), u64(0)}));
  });
  EXPECT_FALSE(w->WriteDittoBlock(block));
  peer.join();
  // Ditto entries consume ids but are never held for confirmation.
  EXPECT_EQ(w->OpenSlots(nullptr), 64 - 1);
}

// Each row gets a fresh link. The peer must receive exactly the bytes in want and then sends
// answer, if there is one. The TAG, API_VER and ID rows expect the force-acknowledge word ahead of
// their own command. A name travels as a 32-bit length followed by its bytes.
TEST(WireFormat, Requests) {
  struct Row {
    const char* name;
    std::function<core::Error(EntryWriter&)> call;
    B want;    // exactly what the peer must receive
    B answer;  // what it sends back
  };
  const B forceAck = u32(0x1ADF7350);
  const Row rows[] = {
      {"PING", [](EntryWriter& w) { return w.Ping(); }, u32(0x88770001), u32(0x88770008)},
      {"FORCE ACK with nothing outstanding", [](EntryWriter& w) { return w.ForceAck(); }, forceAck, {}},
      {"TAG", [](EntryWriter& w) { return w.NegotiateTag("syslog").err; },
       cat({forceAck, u32(0x18675300), u32(6), str("syslog")}), cat({u32(0x18675301), u64(3)})},
      {"API_VER", [](EntryWriter& w) { return w.SendIngesterAPIVersion(); }, cat({forceAck, u32(0x22334400), u16(9)}),
       u32(0x22334401)},
      {"ID", [](EntryWriter& w) { return w.IdentifyIngester("varnetta", "1.2.3", "0b8e-uuid"); },
       cat({forceAck, u32(0x22793400), u32(8), str("varnetta"), u32(5), str("1.2.3"), u32(9), str("0b8e-uuid")}),
       u32(0x22793401)},
      {"INGEST_OK", [](EntryWriter& w) { return w.IngestOK().err; }, u32(0x33445500), cat({u32(0x33445501), u64(1)})},
      {"stream configuration", [](EntryWriter& w) { return w.ConfigureStream({CompressSnappy}); },
       B{0x01, 0x00, 0x00, 0x00, 0x10}, B{0x01, 0x00, 0x00, 0x00, 0x00}},
      {"empty ditto block", [](EntryWriter& w) { return w.WriteDittoBlock({}); }, cat({u32(0xDDCCBBAA), u64(0)}),
       cat({u32(0x55667788), u64(0)})},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Link l = MakeLink();
    PeerReader in(l.peer.get());
    auto w = writerOn(l.writerSide, 9);
    std::thread peer([&] {
      EXPECT_EQ(in.Bytes(r.want.size()), r.want);
      if (!r.answer.empty()) Send(*l.peer, r.answer);
    });
    EXPECT_FALSE(r.call(*w));
    peer.join();
    // No further bytes may arrive within 20 ms after the request is answered.
    EXPECT_TRUE(in.Silent(20 * core::Millisecond)) << "no trailing bytes";
  }
}

// After the force-acknowledge word and the state command comes a 32-bit length, then a JSON body.
// Lengths of zero or above 1048576 stop the peer before it reads the body.
TEST(WireFormat, IngesterState) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = writerOn(l.writerSide, 9);
  IngesterState st;
  st.Name = "probe";
  std::thread peer([&] {
    EXPECT_EQ(in.Bytes(8), cat({u32(0x1ADF7350), u32(0x44556600)}));
    B len = in.Bytes(4);
    const uint32_t n = le32(len, 0);
    ASSERT_GT(n, 0u);
    ASSERT_LE(n, 1048576u);
    B body = in.Bytes(n);
    const std::string json(body.begin(), body.end());
    EXPECT_EQ(json.front(), '{');
    EXPECT_NE(json.find("\"Name\":\"probe\""), std::string::npos) << json;
    Send(*l.peer, u32(0x44556601));
  });
  EXPECT_FALSE(w->SendIngesterState(st));
  peer.join();
  EXPECT_TRUE(in.Silent(20 * core::Millisecond));
}

}  // namespace
}  // namespace ingest
