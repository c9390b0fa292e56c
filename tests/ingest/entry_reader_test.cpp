// Tests of the indexer-side entry reader. The ingester is played by the test
// over a real socket pair: frames are built byte by byte from the wire
// layout (little-endian command words, 34-byte entry headers, u64 ids) and
// the acknowledgements are read back and decoded the same way.
#include "ingest/entry_reader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/context.h"
#include "core/net/socket.h"
#include "ingest/api.h"
#include "ingest/snappy.h"
#include "ingest/state.h"
#include "ingest/tags.h"
#include "support/wait_for.h"

namespace ingest {
namespace {

using Buf = std::vector<uint8_t>;

// ---- Byte-level frame builders --------------------------------------------------

void put32(Buf& b, uint32_t v) {
  // Little-endian: 0x11223344 is written as 44 33 22 11.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put64(Buf& b, uint64_t v) {
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(Buf& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void putStr(Buf& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
void append(Buf& b, const Buf& more) { b.insert(b.end(), more.begin(), more.end()); }

// A bare 4-byte command word.
Buf cmd(uint32_t c) {
  Buf b;
  put32(b, c);
  return b;
}

// An enumerated-value block holding one string value.
Buf evBlock(std::string_view name, std::string_view data) {
  // The value record: a u16 total length of 8 header bytes plus name and data, u16 name length,
  // u16 data length, type byte 13 and a zero byte, then the name and the data bytes.
  Buf ev;
  put16(ev, static_cast<uint16_t>(8 + name.size() + data.size()));
  put16(ev, static_cast<uint16_t>(name.size()));
  put16(ev, static_cast<uint16_t>(data.size()));
  ev.push_back(13);  // string
  ev.push_back(0);
  putStr(ev, name);
  putStr(ev, data);
  // The block header: a u32 length that counts its own 8 bytes, a u16 count of 1 and a u16 zero.
  // For "host" and "a" the value takes 13 bytes and the block 21.
  Buf b;
  put32(b, static_cast<uint32_t>(8 + ev.size()));
  put16(b, 1);
  put16(b, 0);
  append(b, ev);
  return b;
}

struct NewFrame {
  uint64_t id = 1;
  std::string data = "hello";
  Buf src = {10, 1, 2, 3};  // 4 or 16 bytes
  uint16_t tag = 7;
  int64_t sec = 63840000000;
  uint32_t nsec = 12345;
  Buf evs{};  // a block, or empty
  // When nonzero, this is written as the length instead of the real one, so a claimed length of 0
  // cannot be sent.
  uint32_t claimLen = 0;  // a data length to put in the header instead of data.size()
};

Buf newFrame(const NewFrame& f) {
  Buf b = cmd(NEW_ENTRY_MAGIC.value);
  // The length fills the low 30 bits; bit 30 is set when a block of values follows, and bit 31
  // when the source is 4 bytes long.
  uint32_t word = f.claimLen ? f.claimLen : static_cast<uint32_t>(f.data.size());
  if (!f.evs.empty()) word |= 1u << 30;
  if (f.src.size() == 4) word |= 1u << 31;
  put32(b, word);
  put64(b, static_cast<uint64_t>(f.sec));
  put32(b, f.nsec);
  put16(b, f.tag);
  // The source field is always 16 bytes, so a 4-byte address takes its first four and the rest are
  // zero.
  Buf src = f.src;
  src.resize(16);
  append(b, src);
  // The id follows the header, and then the data and any block of values.
  put64(b, f.id);
  putStr(b, f.data);
  append(b, f.evs);
  return b;
}

Buf tagFrame(std::string_view name) {
  Buf b = cmd(TAG_MAGIC.value);
  // A u32 length, then the tag name.
  put32(b, static_cast<uint32_t>(name.size()));
  putStr(b, name);
  return b;
}

Buf idFrame(std::string_view name, std::string_view version, std::string_view uuid) {
  Buf b = cmd(ID_MAGIC.value);
  // Three length-prefixed strings in the order name, version, uuid.
  for (auto s : {name, version, uuid}) {
    put32(b, static_cast<uint32_t>(s.size()));
    putStr(b, s);
  }
  return b;
}

Buf apiVerFrame(uint16_t v) {
  Buf b = cmd(API_VER_MAGIC.value);
  put16(b, v);
  return b;
}

Buf stateFrame(const Buf& body) {
  Buf b = cmd(INGESTER_STATE_MAGIC.value);
  // A u32 body length, then the body.
  put32(b, static_cast<uint32_t>(body.size()));
  append(b, body);
  return b;
}

Buf dittoHead(uint64_t count) {
  Buf b = cmd(DITTO_BLOCK_MAGIC.value);
  // A u64 count of the entries the block holds.
  put64(b, count);
  return b;
}

// ---- The ingester's end -------------------------------------------------------------

// An acknowledgement frame as read off the wire.
struct Ack {
  uint32_t cmd = 0;
  uint64_t val = 0;
  bool operator==(const Ack&) const = default;
};

// Lets gtest print an Ack as its command name and value.
void PrintTo(const Ack& a, std::ostream* os) { *os << IngestCommand{a.cmd}.String() << "(" << a.val << ")"; }

bool carriesValue(uint32_t c) {
  // These five commands are followed by a u64; every other acknowledgement is a bare 4-byte word.
  return c == CONFIRM_TAG_MAGIC.value || c == CONFIRM_INGEST_OK_MAGIC.value || c == CONFIRM_DITTO_BLOCK_MAGIC.value ||
         c == THROTTLE_MAGIC.value || c == CONFIRM_ENTRY_MAGIC.value;
}

// The ingester's end of the socket. Reads go straight to the socket until decompress() puts a
// Snappy reader in front of it.
class Peer {
 public:
  explicit Peer(core::net::Conn* c) : c_(c) {}

  void send(const Buf& b) {
    // One Write must take the whole buffer.
    auto [n, err] = c_->Write(b);
    ASSERT_FALSE(err) << err.Message();
    ASSERT_EQ(static_cast<size_t>(n), b.size());
  }
  // Sends from another thread (for payloads larger than the socket buffers);
  // gives up should the reader stop reading.
  std::jthread sendAsync(Buf b) {
    // The returned jthread joins when it is destroyed, so a test's scope waits for the send; the
    // write deadline keeps the thread from blocking for good once the reader has stopped.
    return std::jthread([this, b = std::move(b)] {
      (void)c_->SetWriteDeadline(core::DeadlineAfter(testsupport::kPatience));
      (void)c_->Write(b);
      (void)c_->SetWriteDeadline(core::Deadline{});
    });
  }

  // Reads exactly n bytes within `limit`; fewer on failure.
  Buf read(size_t n, core::Duration limit = testsupport::kPatience) {
    Buf b(n);
    (void)c_->SetReadDeadline(core::DeadlineAfter(limit));
    core::Error err = core::ReadFull(*src(), b);
    (void)c_->SetReadDeadline(core::Deadline{});
    // A partial read is returned as empty, so the caller never sees half a frame.
    if (err) b.clear();
    return b;
  }
  Ack ack(core::Duration limit = testsupport::kPatience) {
    Buf h = read(4, limit);
    // 0xFFFFFFFF marks a failed read, so the comparison fails instead of blocking.
    if (h.size() != 4) return {0xFFFFFFFF, 0};
    Ack a{core::GetU32(h.data()), 0};
    if (carriesValue(a.cmd)) {
      Buf v = read(8, limit);
      if (v.size() != 8) return {0xFFFFFFFF, 0};
      a.val = core::GetU64(v.data());
    }
    return a;
  }
  // True when nothing arrives within `limit`.
  bool quiet(core::Duration limit) {
    uint8_t b;
    (void)c_->SetReadDeadline(core::DeadlineAfter(limit));
    auto [n, err] = src()->Read(std::span(&b, 1));
    (void)c_->SetReadDeadline(core::Deadline{});
    // True only for a timeout with no byte read; a byte, end of stream or any other error gives
    // false.
    return n == 0 && core::net::IsTimeout(err);
  }

  // From now on acknowledgements arrive Snappy-compressed.
  void decompress() { snappyIn_ = std::make_unique<SnappyReader>(c_); }

 private:
  // After decompress() every read goes through the Snappy reader, which itself reads the socket.
  core::Reader* src() { return snappyIn_ ? static_cast<core::Reader*>(snappyIn_.get()) : c_; }
  core::net::Conn* c_;
  std::unique_ptr<SnappyReader> snappyIn_;
};

// Passes everything to a socket and counts the writes, so that tests can see
// how acknowledgements are batched.
class CountingConn final : public core::net::Conn {
 public:
  explicit CountingConn(core::net::Conn* c) : c_(c) {}
  core::Result<int64_t> Read(std::span<uint8_t> p) override { return c_->Read(p); }
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    ++writes;
    return c_->Write(p);
  }
  core::Error Close() override { return c_->Close(); }
  core::net::Addr LocalAddr() const override { return c_->LocalAddr(); }
  core::net::Addr RemoteAddr() const override { return c_->RemoteAddr(); }
  core::Error SetDeadline(core::Deadline t) override { return c_->SetDeadline(t); }
  core::Error SetReadDeadline(core::Deadline t) override { return c_->SetReadDeadline(t); }
  core::Error SetWriteDeadline(core::Deadline t) override { return c_->SetWriteDeadline(t); }
  // Atomic because it is read from the test thread while the reader may be writing from another.
  std::atomic<int> writes{0};

 private:
  core::net::Conn* c_;
};

class FixedTags final : public TagManager {
 public:
  FixedTags(entry::EntryTag tag, core::Error err = {}) : tag_(tag), err_(std::move(err)) {}
  // Records each name it is asked for, and answers every name with the same tag and error.
  core::Result<entry::EntryTag> GetAndPopulate(std::string_view name) override {
    names.emplace_back(name);
    return {tag_, err_};
  }
  std::vector<std::string> names;

 private:
  entry::EntryTag tag_;
  core::Error err_;
};

// A reader on one end of a socket pair and the ingester on the other. The
// keep-alive interval is long so that PONGs only appear in the test that
// asks for them.
class EntryReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reader takes this interval when it is made; at 30 s no timer fires within a test unless
    // the test lowers it first.
    timers_.KeepAliveInterval = 30 * core::Second;
    auto [pair, err] = core::net::SocketPair();
    ASSERT_FALSE(err) << err.Message();
    mine_ = std::move(pair.first);
    // Tests that loop call SetUp again; the assignment here drops the previous pair of sockets.
    theirs_ = std::move(pair.second);
    peer_ = std::make_unique<Peer>(theirs_.get());
  }
  // Only the reader is dropped; the sockets stay open until the next SetUp replaces them.
  void TearDown() override { rdr_.reset(); }

  // Builds the reader (on `conn`, or the socket) without starting it.
  void make(std::shared_ptr<core::net::Conn> conn = nullptr, core::Duration timeout = 0,
            std::shared_ptr<TagManager> tm = nullptr) {
    EntryReaderWriterConfig cfg;
    // Without a conn the reader gets the socket itself; a wrapper such as CountingConn can be put
    // in its place.
    cfg.Conn = conn ? std::move(conn) : mine_;
    cfg.Timeout = timeout;
    cfg.TagMan = std::move(tm);
    cfg.Timers = timers_;
    auto [r, err] = NewEntryReaderEx(std::move(cfg));
    ASSERT_FALSE(err) << err.Message();
    rdr_ = std::move(r);
  }
  void start(std::shared_ptr<core::net::Conn> conn = nullptr, core::Duration timeout = 0,
             std::shared_ptr<TagManager> tm = nullptr) {
    make(std::move(conn), timeout, std::move(tm));
    ASSERT_FALSE(rdr_->Start());
  }

  std::shared_ptr<core::net::SocketConn> mine_, theirs_;
  std::unique_ptr<Peer> peer_;
  std::unique_ptr<EntryReader> rdr_;
  StreamTimers timers_;  // taken by the reader when it is made
};

// ---- Construction and lifecycle ----------------------------------------------------

TEST_F(EntryReaderTest, NilConnectionIsRefused) {
  // Both constructors refuse a config that has no connection.
  EXPECT_TRUE(core::Is(NewEntryReader(nullptr).err, errNilConnection));
  EXPECT_TRUE(core::Is(NewEntryReaderEx(EntryReaderWriterConfig{}).err, errNilConnection));
}

TEST_F(EntryReaderTest, StartAndCloseOnlyOnce) {
  make();
  ASSERT_FALSE(rdr_->Start());
  // Start, Close and Start after Close each fail with their own error.
  EXPECT_TRUE(core::Is(rdr_->Start(), errAlreadyStarted));
  ASSERT_FALSE(rdr_->Close());
  EXPECT_TRUE(core::Is(rdr_->Close(), errCloseClosed));
  EXPECT_TRUE(core::Is(rdr_->Start(), errReaderClosed));
  // The connection is the owner's: still usable.
  peer_->send(cmd(PING_MAGIC.value));
}

TEST_F(EntryReaderTest, CloseWithoutStart) {
  make();
  EXPECT_FALSE(rdr_->Close());
  EXPECT_TRUE(core::Is(rdr_->Close(), errCloseClosed));
}

TEST_F(EntryReaderTest, NothingCanBeAcknowledgedBeforeStart) {
  make();
  peer_->send(newFrame({}));
  // Without Start, Read fails with errAckRoutineClosed even though a whole entry is waiting, and
  // returns no entry.
  auto [e, err] = rdr_->Read();
  EXPECT_TRUE(core::Is(err, errAckRoutineClosed)) << err.Message();
  EXPECT_EQ(e, nullptr);

  peer_->send(cmd(FORCE_ACK_MAGIC.value));
  EXPECT_TRUE(core::Is(rdr_->SetupConnection(), errAckRoutineClosed));
  EXPECT_TRUE(core::Is(rdr_->SendThrottle(core::Second), errAckRoutineClosed));
}

// ---- Preamble and ingest permission -----------------------------------------------------

TEST_F(EntryReaderTest, PreambleThenIngestOK) {
  start();
  EXPECT_EQ(rdr_->GetIngesterAPIVersion(), 0);
  // FORCE_ACK words in the preamble are skipped; the API version and the identity are each
  // confirmed.
  Buf b = cmd(FORCE_ACK_MAGIC.value);
  append(b, apiVerFrame(9));
  append(b, cmd(FORCE_ACK_MAGIC.value));
  append(b, idFrame("ingester-a", "1.2.3", "2b1c7e3a-0000-4000-8000-000000000001"));
  append(b, cmd(INGEST_OK_MAGIC.value));
  peer_->send(b);

  // SetupConnection stops at INGEST_OK without taking it, which is why the version is still 0
  // before this call.
  ASSERT_FALSE(rdr_->SetupConnection());
  EXPECT_EQ(rdr_->GetIngesterAPIVersion(), 9);
  const auto info = rdr_->GetIngesterInfo();
  EXPECT_EQ(info.name, "ingester-a");
  EXPECT_EQ(info.version, "1.2.3");
  EXPECT_EQ(info.uuid, "2b1c7e3a-0000-4000-8000-000000000001");
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_API_VER_MAGIC.value, 0}));
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ID_MAGIC.value, 0}));

  // INGEST_OK was left for IngestOK.
  ASSERT_FALSE(rdr_->IngestOK(false));
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_INGEST_OK_MAGIC.value, 0}));
  peer_->send(cmd(INGEST_OK_MAGIC.value));
  ASSERT_FALSE(rdr_->IngestOK(true));
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_INGEST_OK_MAGIC.value, 1}));
}

TEST_F(EntryReaderTest, IngestOKRefusesOtherWordsAndLeavesThem) {
  start();
  peer_->send(newFrame({.id = 1, .data = "x"}));
  // The refused frame is not taken, so the following Read still returns that entry.
  EXPECT_TRUE(core::Is(rdr_->IngestOK(true), errUnknownIngestOKMessage));
  auto [e, err] = rdr_->Read();
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(e->Data.str(), "x");
}

TEST_F(EntryReaderTest, PreambleWithoutAPIVersionMeansVersion3) {
  start();
  Buf b = idFrame("n", "v", "u");
  append(b, cmd(INGEST_OK_MAGIC.value));
  peer_->send(b);
  // With no API version frame the reader assumes version 3.
  ASSERT_FALSE(rdr_->SetupConnection());
  EXPECT_EQ(rdr_->GetIngesterAPIVersion(), 3);
  ASSERT_FALSE(rdr_->IngestOK(true));
  // Below version 5 there is no stream configuration: the next frame is an entry.
  ASSERT_FALSE(rdr_->ConfigureStream());
  peer_->send(newFrame({.id = 1, .data = "plain"}));
  auto [e, err] = rdr_->Read();
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(e->Data.str(), "plain");
}

// ---- Entries -----------------------------------------------------------------------------

TEST_F(EntryReaderTest, ReadsEntriesAndSkipsUnknownWords) {
  start();
  Buf b = newFrame({.id = 1, .data = "first", .src = {10, 1, 2, 3}, .tag = 7, .evs = evBlock("host", "a")});
  // An unknown word and a PING between entries are skipped without an answer.
  append(b, cmd(0x12345678));
  append(b, cmd(PING_MAGIC.value));
  // Sixteen bytes with only the last set to 1 make the address ::1.
  Buf v6(16);
  v6[15] = 1;
  // The negative seconds go out as a u64 in two's complement and must read back as -5.
  append(b, newFrame({.id = 2, .data = "", .src = v6, .tag = 0xFFFE, .sec = -5, .nsec = 999999999}));
  peer_->send(b);

  auto [e1, err1] = rdr_->Read();
  ASSERT_FALSE(err1) << err1.Message();
  EXPECT_EQ(e1->Data.str(), "first");
  EXPECT_EQ(e1->Tag, 7);
  EXPECT_EQ(e1->SRC.String(), "10.1.2.3");
  EXPECT_EQ(e1->TS.Sec, 63840000000);
  EXPECT_EQ(e1->TS.Nsec, 12345);
  ASSERT_EQ(e1->EVCount(), 1u);
  EXPECT_EQ(e1->EnumeratedValues()[0].Name, "host");

  auto [e2, err2] = rdr_->Read();
  ASSERT_FALSE(err2) << err2.Message();
  EXPECT_TRUE(e2->Data.empty());
  EXPECT_EQ(e2->Tag, 0xFFFE);
  EXPECT_EQ(e2->SRC.String(), "::1");
  EXPECT_EQ(e2->TS.Sec, -5);
  EXPECT_EQ(e2->TS.Nsec, 999999999);
  EXPECT_EQ(e2->EVCount(), 0u);

  // Close writes out what is still batched.
  ASSERT_FALSE(rdr_->Close());
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, 1}));
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, 2}));
}

TEST_F(EntryReaderTest, LargeEntryDataArrivesWhole) {
  start();
  std::string data(3 * 1024 * 1024 + 5, '\0');
  // The payload is over 3 MiB, more than the socket buffers hold, so it is sent from another
  // thread while the reader takes it in.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + i / 4096);
  auto sender = peer_->sendAsync(newFrame({.id = 1, .data = data}));
  auto [e, err] = rdr_->Read();
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(e->Data.size(), data.size());
  EXPECT_TRUE(e->Data.view() == data);
}

TEST_F(EntryReaderTest, ClaimedHugeDataThatNeverComesEndsTheStream) {
  start();
  // The header claims the largest length; only a few bytes follow.
  peer_->send(newFrame({.id = 1, .data = "short", .claimLen = 0x3FFFFFFF}));
  ASSERT_FALSE(theirs_->Close());
  auto [e, err] = rdr_->Read();
  EXPECT_TRUE(core::Is(err, core::ErrUnexpectedEOF)) << err.Message();
  EXPECT_EQ(e, nullptr);
}

TEST_F(EntryReaderTest, ConfirmationsAreBatchedAndForceAckFlushesThem) {
  // Writes are counted on the reader's side; the peer still reads the raw socket.
  auto counting = std::make_shared<CountingConn>(mine_.get());
  start(counting);
  Buf b;
  for (uint64_t id = 1; id <= 3; ++id) append(b, newFrame({.id = id, .data = "e" + std::to_string(id)}));
  append(b, cmd(FORCE_ACK_MAGIC.value));
  append(b, newFrame({.id = 4, .data = "e4"}));
  peer_->send(b);
  for (int i = 0; i < 4; ++i) {
    auto [e, err] = rdr_->Read();
    ASSERT_FALSE(err) << err.Message();
  }
  // The keep-alive timer is 30 s away: the first three confirmations come
  // now only because FORCE ACK pushed them out.
  for (uint64_t id = 1; id <= 3; ++id) EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, id}));
  // The three confirmations went out in fewer than three writes, so they were batched.
  EXPECT_LT(counting->writes.load(), 3);
  ASSERT_FALSE(rdr_->Close());
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, 4}));
}

// ---- Tags --------------------------------------------------------------------------------------

TEST_F(EntryReaderTest, TagNegotiation) {
  struct Case {
    const char* name;
    std::string tag;
    std::shared_ptr<FixedTags> manager;
    Ack want;
  };
  // "bad|tag" fails CheckTag, so the manager is never asked; a missing manager, an error from the
  // manager and the reserved number 0xFFFF each give ERROR_TAG, while 0xFFFE is still confirmed.
  const Case cases[] = {
      {"accepted", "syslog", std::make_shared<FixedTags>(42), {CONFIRM_TAG_MAGIC.value, 42}},
      {"forbidden name", "bad|tag", std::make_shared<FixedTags>(42), {ERROR_TAG_MAGIC.value, 0}},
      {"no manager", "syslog", nullptr, {ERROR_TAG_MAGIC.value, 0}},
      {"manager refuses", "syslog", std::make_shared<FixedTags>(1, core::Error("no room")), {ERROR_TAG_MAGIC.value, 0}},
      {"reserved number", "syslog", std::make_shared<FixedTags>(0xFFFF), {ERROR_TAG_MAGIC.value, 0}},
      {"highest usable number", "syslog", std::make_shared<FixedTags>(0xFFFE), {CONFIRM_TAG_MAGIC.value, 0xFFFE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs on a fresh socket pair and reader, and TearDown ends it.
    SetUp();
    start(nullptr, 0, std::make_shared<FixedTags>(9));
    rdr_->SetTagManager(c.manager);  // replaces the one given at construction
    Buf b = tagFrame(c.tag);
    append(b, newFrame({.id = 1}));
    peer_->send(b);
    auto [e, err] = rdr_->Read();
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(peer_->ack(), c.want);
    // The manager is asked exactly once, with the name as sent, but only for names that pass
    // CheckTag.
    if (c.manager && !CheckTag(c.tag)) {
      EXPECT_EQ(c.manager->names, std::vector<std::string>{c.tag});
    }
    // The entry's confirmation follows the tag's answer.
    ASSERT_FALSE(rdr_->Close());
    EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, 1}));
    TearDown();
  }
}

// ---- Limits on what the peer may announce ------------------------------------------------

TEST_F(EntryReaderTest, OversizedAndMalformedFramesAreRefused) {
  // The second frame counted by the outer block is itself a ditto header, which must be refused.
  Buf nested = dittoHead(2);
  append(nested, newFrame({.id = 1}));
  append(nested, dittoHead(1));
  // Only the first length is sent; it is one over the limit, so the frame is refused from the
  // length alone.
  Buf idLong = cmd(ID_MAGIC.value);
  put32(idLong, maxIdentityStringSize + 1);
  Buf idLongLast = idFrame("n", "v", std::string(maxIdentityStringSize, 'u'));
  // Erasing the last maxIdentityStringSize + 4 bytes removes the uuid's length and bytes; a length
  // one over the limit takes their place, after a valid name and version.
  idLongLast.erase(idLongLast.end() - (maxIdentityStringSize + 4), idLongLast.end());
  put32(idLongLast, maxIdentityStringSize + 1);
  struct Case {
    const char* name;
    Buf frames;
    bool setup;  // read with SetupConnection instead of Read
    core::Error want;
  };
  const Case cases[] = {
      {"tag name of 4097 bytes", tagFrame(std::string(4097, 'a')), false, ErrOversizedTag},
      {"ingester state of length 0", stateFrame({}), false, ErrInvalidIngestStateHeader},
      {"ingester state of 67108865 bytes",
       [] {
         Buf b = cmd(INGESTER_STATE_MAGIC.value);
         put32(b, maxIngestStateStupidSize + 1);
         return b;
       }(),
       false, ErrOversizedIngestState},
      {"ditto block count above the bound", dittoHead(maxDittoBlockEntries + 1), false, ErrOversizedDittoBlock},
      {"ditto block count of 2^64-1", dittoHead(~uint64_t{0}), false, ErrOversizedDittoBlock},
      {"ditto block inside a ditto block", nested, false, ErrNestedDittoBlock},
      {"ID name too long", idLong, true, ErrOversizedIdentity},
      {"ID UUID too long", idLongLast, true, ErrOversizedIdentity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    start();
    peer_->send(c.frames);
    // ID frames belong to the preamble, so those cases go through SetupConnection.
    core::Error err = c.setup ? rdr_->SetupConnection() : rdr_->Read().err;
    EXPECT_TRUE(core::Is(err, c.want)) << err.Message();
    TearDown();
  }
}

// ---- Ingester state ----------------------------------------------------------------------------

TEST_F(EntryReaderTest, IngesterStateIsConfirmedAndAppliedWhenUsable) {
  struct Case {
    const char* name;
    Buf body;
    std::string wantName;  // "" when the state must not be applied
  };
  Buf big;
  putStr(big, "{\"Name\":\"");
  // The body is padded with x's to 2 MiB and then closed, so it is valid JSON that is too large to
  // apply.
  big.resize(2 * 1024 * 1024, 'x');
  putStr(big, "\"}");
  const Case cases[] = {
      {"decodable",
       [] {
         Buf b;
         putStr(b, R"({"Name":"relay","UUID":"u-1","Entries":3})");
         return b;
       }(),
       "relay"},
      {"not JSON",
       [] {
         Buf b;
         putStr(b, "{not json");
         return b;
       }(),
       ""},
      {"2 MiB, too big to apply", big, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    start();
    std::vector<IngesterState> seen;
    rdr_->AddIngesterStateCallback([&](IngesterState st) { seen.push_back(std::move(st)); });
    Buf b = stateFrame(c.body);
    append(b, newFrame({.id = 1}));
    // The 2 MiB body can exceed the socket buffers, so it is sent from another thread.
    auto sender = peer_->sendAsync(std::move(b));
    auto [e, err] = rdr_->Read();
    ASSERT_FALSE(err) << err.Message();
    // The state is confirmed even when it is not applied.
    EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_INGESTER_STATE_MAGIC.value, 0}));
    const IngesterState got = rdr_->GetIngesterState();
    EXPECT_EQ(got.Name, c.wantName);
    if (c.wantName.empty()) {
      EXPECT_TRUE(seen.empty());
    } else {
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0].Name, c.wantName);
      EXPECT_EQ(seen[0].Entries, 3u);
      // The body has no time of its own, so a nonzero LastSeen can only come from the reader.
      EXPECT_FALSE(seen[0].LastSeen.IsZero());
    }
    sender.join();
    TearDown();
  }
}

// ---- Ditto blocks ----------------------------------------------------------------------------

TEST_F(EntryReaderTest, DittoBlockWaitsForAVerdict) {
  struct Case {
    const char* name;
    bool accept;
    uint64_t want;
  };
  // Acceptance answers with value 0 and refusal with value 1.
  for (const Case& c : {Case{"accepted", true, 0}, Case{"refused", false, 1}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    start();
    EXPECT_TRUE(core::Is(rdr_->GetPendingDittoBlock().err, ErrNoPendingDittoBlock));
    Buf b = dittoHead(3);
    append(b, newFrame({.id = 1, .data = "d1"}));
    append(b, cmd(PING_MAGIC.value));  // other frames may sit between the entries
    append(b, newFrame({.id = 2, .data = "d2"}));
    append(b, newFrame({.id = 3, .data = "d3"}));
    append(b, newFrame({.id = 4, .data = "after"}));
    peer_->send(b);

    // Read collects all three entries, skipping the PING between them, and then reports the block
    // as pending instead of returning an entry.
    EXPECT_TRUE(core::Is(rdr_->Read().err, ErrPendingDittoBlock));
    auto [ents, err] = rdr_->GetPendingDittoBlock();
    ASSERT_FALSE(err);
    ASSERT_EQ(ents.size(), 3u);
    EXPECT_EQ(ents[0]->Data.str(), "d1");
    EXPECT_EQ(ents[2]->Data.str(), "d3");
    // Reading the pending block does not clear it; only Ack or Nack does.
    EXPECT_EQ(rdr_->GetPendingDittoBlock().value.size(), 3u);  // still pending

    ASSERT_FALSE(c.accept ? rdr_->AckDittoBlock() : rdr_->NackDittoBlock());
    // The verdict is the first thing on the wire: no entry of the block was confirmed.
    EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_DITTO_BLOCK_MAGIC.value, c.want}));
    EXPECT_TRUE(core::Is(rdr_->AckDittoBlock(), ErrNoPendingDittoBlock));
    EXPECT_TRUE(core::Is(rdr_->NackDittoBlock(), ErrNoPendingDittoBlock));

    auto [e, rerr] = rdr_->Read();
    ASSERT_FALSE(rerr);
    EXPECT_EQ(e->Data.str(), "after");
    ASSERT_FALSE(rdr_->Close());
    // Entry 4 is the only entry confirmed; ids 1 to 3 never get CONFIRM_ENTRY.
    EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, 4}));
    TearDown();
  }
}

TEST_F(EntryReaderTest, EmptyDittoBlockStillGetsAVerdict) {
  start();
  // A count of 0 still makes a pending block that needs a verdict.
  peer_->send(dittoHead(0));
  EXPECT_TRUE(core::Is(rdr_->Read().err, ErrPendingDittoBlock));
  auto [ents, err] = rdr_->GetPendingDittoBlock();
  ASSERT_FALSE(err);
  EXPECT_TRUE(ents.empty());
  ASSERT_FALSE(rdr_->AckDittoBlock());
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_DITTO_BLOCK_MAGIC.value, 0}));
}

// ---- Keep-alive and throttling -----------------------------------------------------------------

TEST_F(EntryReaderTest, IdleConnectionGetsPongs) {
  // Set before start, since the reader copies timers_ when it is made; at 20 ms three PONGs arrive
  // well within the patience limit.
  timers_.KeepAliveInterval = 20 * core::Millisecond;
  start();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(peer_->ack(), (Ack{PONG_MAGIC.value, 0}));
}

TEST_F(EntryReaderTest, ThrottleIsSentAtOnce) {
  start();
  ASSERT_FALSE(rdr_->SendThrottle(60 * core::Second));
  // The value carried is the duration itself, sent at once rather than batched.
  EXPECT_EQ(peer_->ack(), (Ack{THROTTLE_MAGIC.value, static_cast<uint64_t>(60 * core::Second)}));
  ASSERT_FALSE(rdr_->Close());
  // After Close there is no task left to send a throttle.
  EXPECT_TRUE(core::Is(rdr_->SendThrottle(core::Second), errAckRoutineClosed));
}

// ---- Stream configuration and compression -----------------------------------------------------

TEST_F(EntryReaderTest, SnappyInBothDirectionsAfterConfigureStream) {
  start();
  // Each step waits for its answer, as an ingester does.
  Buf b = apiVerFrame(9);
  append(b, cmd(INGEST_OK_MAGIC.value));
  peer_->send(b);
  ASSERT_FALSE(rdr_->SetupConnection());
  ASSERT_FALSE(rdr_->IngestOK(true));
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_API_VER_MAGIC.value, 0}));
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_INGEST_OK_MAGIC.value, 1}));
  // A 4-byte word and then the compression id byte; the reader answers with the same five bytes,
  // still uncompressed.
  peer_->send(Buf{1, 0, 0, 0, CompressSnappy.value});
  ASSERT_FALSE(rdr_->ConfigureStream());
  EXPECT_EQ(peer_->read(5), (Buf{1, 0, 0, 0, CompressSnappy.value}));

  // The ingester's side of the stream is now compressed, and so are the answers.
  SnappyWriter sw(theirs_.get());
  Buf frames = newFrame({.id = 1, .data = "squeezed squeezed squeezed"});
  append(frames, cmd(FORCE_ACK_MAGIC.value));
  append(frames, newFrame({.id = 2, .data = "two"}));
  ASSERT_FALSE(sw.Write(frames).err);
  ASSERT_FALSE(sw.Flush());
  auto [e, err] = rdr_->Read();
  ASSERT_FALSE(err) << err.Message();
  EXPECT_EQ(e->Data.str(), "squeezed squeezed squeezed");
  // The FORCE_ACK between the two entries has been read by now, so confirmation 1 is already on
  // the wire, compressed.
  ASSERT_FALSE(rdr_->Read().err);
  peer_->decompress();
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, 1}));
  ASSERT_FALSE(rdr_->Close());
  EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_ENTRY_MAGIC.value, 2}));
}

TEST_F(EntryReaderTest, ConfigureStreamWithoutCompressionAndWithAnUnknownOne) {
  struct Case {
    const char* name;
    uint8_t compression;
    std::string wantErr;
  };
  // A compression id of 0 leaves the stream plain, while the unknown id 3 fails with its own
  // message.
  for (const Case& c : {Case{"none", 0, ""}, Case{"unknown id", 3, "Unknown compression id 3"}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    start();
    Buf b = apiVerFrame(5);
    append(b, cmd(INGEST_OK_MAGIC.value));
    peer_->send(b);
    ASSERT_FALSE(rdr_->SetupConnection());
    ASSERT_FALSE(rdr_->IngestOK(true));
    EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_API_VER_MAGIC.value, 0}));
    EXPECT_EQ(peer_->ack(), (Ack{CONFIRM_INGEST_OK_MAGIC.value, 1}));
    peer_->send(Buf{1, 0, 0, 0, c.compression});
    core::Error err = rdr_->ConfigureStream();
    if (!c.wantErr.empty()) {
      EXPECT_EQ(err.Message(), c.wantErr);
      TearDown();
      continue;
    }
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(peer_->read(5), (Buf{1, 0, 0, 0, 0}));
    peer_->send(newFrame({.id = 1, .data = "plain"}));
    auto [e, rerr] = rdr_->Read();
    ASSERT_FALSE(rerr) << rerr.Message();
    EXPECT_EQ(e->Data.str(), "plain");
    TearDown();
  }
}

// ---- End of stream ---------------------------------------------------------------------------------

TEST_F(EntryReaderTest, TimeoutAndClosedPeerEndTheStream) {
  // With a 50 ms timeout and nothing sent, Read reports end of stream rather than a timeout.
  start(nullptr, 50 * core::Millisecond);
  auto [e, err] = rdr_->Read();
  EXPECT_TRUE(core::Is(err, core::ErrEOF)) << err.Message();

  TearDown();
  SetUp();
  start();
  peer_->send(newFrame({.id = 1}));
  ASSERT_FALSE(theirs_->Close());
  // An entry sent before the peer closed is still returned; only the next Read reports end of
  // stream.
  ASSERT_FALSE(rdr_->Read().err);
  EXPECT_TRUE(core::Is(rdr_->Read().err, core::ErrEOF));
}

// A connection whose reads fail with a given error; writes are dropped.
class FailingConn final : public core::net::Conn {
 public:
  // Each Read fails at once with the given error; writes report success, so the acknowledgement
  // side never fails.
  explicit FailingConn(core::Error err) : err_(std::move(err)) {}
  core::Result<int64_t> Read(std::span<uint8_t>) override { return {0, err_}; }
  core::Result<int64_t> Write(std::span<const uint8_t> p) override { return {static_cast<int64_t>(p.size()), {}}; }
  core::Error Close() override { return {}; }
  core::net::Addr LocalAddr() const override { return {}; }
  core::net::Addr RemoteAddr() const override { return {}; }
  core::Error SetDeadline(core::Deadline) override { return {}; }
  core::Error SetReadDeadline(core::Deadline) override { return {}; }
  core::Error SetWriteDeadline(core::Deadline) override { return {}; }

 private:
  core::Error err_;
};

TEST_F(EntryReaderTest, ReadFailuresThatMeanTheIngesterIsGone) {
  const core::Error reset = core::SysError("read", ECONNRESET);
  struct Case {
    const char* name;
    core::Error readErr;
    core::Error want;
  };
  // A timeout and a broken pipe both mean the ingester is gone and become ErrEOF; a connection
  // reset comes back as it is.
  const Case cases[] = {
      {"time-out", core::Error("read unix @->@: i/o timeout", core::net::ErrTimeout), core::ErrEOF},
      {"broken pipe",
       core::Error("read unix @->@: " + core::SysError("read", EPIPE).Message(), core::SysError("read", EPIPE)),
       core::ErrEOF},
      {"other failures pass through", reset, reset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(std::make_shared<FailingConn>(c.readErr));
    core::Error err = rdr_->Read().err;
    EXPECT_TRUE(core::Is(err, c.want)) << err.Message();
    // Each case makes a new reader on its own FailingConn, and the old one is dropped here.
    rdr_.reset();
  }
}

TEST_F(EntryReaderTest, AFailedAcknowledgementWriteClosesTheConnection) {
  start();
  // With the peer closed, the next acknowledgement write must fail.
  ASSERT_FALSE(theirs_->Close());
  // The THROTTLE cannot be delivered: the task fails and closes our end of
  // the connection, so that the reading side fails as well. The task may
  // fail before SendThrottle looks at its error (which it then returns) or
  // after: both orders are right, but only the write's failure may come
  // back, never a refusal to queue.
  if (core::Error err = rdr_->SendThrottle(core::Second)) {
    EXPECT_FALSE(core::Is(err, errAckRoutineClosed)) << err.Message();
  }
  EXPECT_TRUE(rdr_->Read().err);
  // Close waits for the task; the failed output cannot be flushed.
  EXPECT_TRUE(rdr_->Close());
  // The reader closed our socket itself, so closing it again reports ErrClosed.
  EXPECT_TRUE(core::Is(mine_->Close(), core::net::ErrClosed));
}

}  // namespace
}  // namespace ingest
