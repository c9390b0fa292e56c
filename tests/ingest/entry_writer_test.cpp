/*
 * Tests the ingest entry writer against a recording connection (RecConn) or a live link whose far
 * end, driven from the test or a helper thread, plays the indexer. Entries go out as NEW frames; a
 * bounded ring of unconfirmed entries holds each one until a CONFIRM_ENTRY arrives. The ring is
 * bounded by count and by bytes. The tests cover config defaults, ring bookkeeping, blocking and
 * time-outs when the ring fills, throttling, close, request/response commands and their version
 * gates, and the switch to Snappy framing. Each peer thread must read what the writer sends before
 * answering, so the order of reads in a test mirrors the order the writer writes.
 */
#include "ingest/entry_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ingest/rec_conn.h"
#include "ingest/snappy.h"
#include "ingest/tags.h"
#include "ingest/writer_peer.h"

namespace ingest {
namespace {

using namespace ingest::testing;
using Clock = std::chrono::steady_clock;

// Builds an entry with a fixed timestamp and source so that only tag and data vary between frames;
// the data is copied into the entry, so the caller's view need not outlive it.
EntryPtr makeEntry(std::string_view data, entry::EntryTag tag = 1) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = entry::Timestamp{63800000000, 5};
  e->SRC = core::IP::V4(10, 0, 0, 1);
  e->Tag = tag;
  e->Data = core::Bytes::Copy(data);
  return e;
}

// A Bytes that claims `n` bytes without owning them, for size checks that
// never reach the data.
core::Bytes fakeSize(size_t n) {
  // The single static byte gives the view a valid pointer while its claimed length n is far
  // larger; only code that reads Size() and never the bytes may touch such a value.
  static const uint8_t one = 0;
  return core::Bytes::View(nullptr, &one, n);
}

// Defaults mirror a small, quick-failing writer: 16 outstanding entries, a 2-second ack time-out
// and server version 9, which passes every version gate tested below.
std::unique_ptr<EntryWriter> makeWriter(std::shared_ptr<core::net::Conn> c, int outstanding = 16,
                                        core::Duration ackTimeout = 2 * core::Second, uint16_t version = 9,
                                        int bufferSize = 65536, const StreamTimers& timers = {}) {
  EntryReaderWriterConfig cfg;
  cfg.Timers = timers;
  cfg.Conn = std::move(c);
  cfg.OutstandingEntryCount = outstanding;
  cfg.BufferSize = bufferSize;
  cfg.Timeout = ackTimeout;
  // validate() both checks the config and fills in defaults for zero or negative fields, so it
  // must run before the writer is built.
  EXPECT_FALSE(cfg.validate());
  auto [w, err] = EntryWriter::NewEntryWriterEx(cfg);
  EXPECT_FALSE(err) << err.Message();
  // The server version is normally learned during the handshake; setting it directly lets tests
  // open or close the version-gated requests.
  w->setServerVersion(version);
  return std::move(w);
}

// One NEW frame as the peer sees it.
struct Frame {
  uint64_t id = 0;
  std::string data;
};

// Parses one NEW frame in wire order: the command word, a 34-byte header, the 64-bit entry id,
// then the data. The header's first 32-bit word carries the data length in its low 30 bits and a
// flag in bit 30 for a trailing block. For a 600-byte entry this reads 4+34+8+600 = 646 bytes.
Frame readNew(PeerReader& in) {
  Frame f;
  EXPECT_EQ(in.U32(), kNEW);
  auto hdr = in.Bytes(34);
  const uint32_t word = core::GetU32(hdr.data());
  f.id = in.U64();
  auto d = in.Bytes(word & 0x3FFFFFFF);
  f.data.assign(d.begin(), d.end());
  // The trailing block starts with a 32-bit size that counts its own 4 bytes, hence the size - 4
  // still to skip.
  if (word & (1u << 30)) {
    const uint32_t size = in.U32();
    (void)in.Bytes(size - 4);
  }
  return f;
}

// ---------------------------------------------------------------- settings

TEST(EntryReaderWriterConfig, Validate) {
  // Each row gives raw settings and the values validate() must leave after filling defaults or
  // raising minimums.
  struct Row {
    const char* name;
    EntryReaderWriterConfig in;
    int wantBuffer;
    int wantOutstanding;
    core::Duration wantTimeout;
  };
  auto conn = std::make_shared<RecConn>();
  auto cfg = [&](int buf, int out, core::Duration to) {
    EntryReaderWriterConfig c;
    c.Conn = conn;
    c.BufferSize = buf;
    c.OutstandingEntryCount = out;
    c.Timeout = to;
    return c;
  };
  const Row rows[] = {
      {"defaults", cfg(0, 0, 0), READ_BUFFER_SIZE, MAX_UNCONFIRMED_COUNT, 600 * core::Second},
      {"negative", cfg(-5, -1, -1), READ_BUFFER_SIZE, MAX_UNCONFIRMED_COUNT, 600 * core::Second},
      {"small buffer raised", cfg(10, 7, core::Second), 1024, 7, core::Second},
      {"kept", cfg(5000, 100000, 3 * core::Second), 5000, 100000, 3 * core::Second},
  };
  for (auto r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_FALSE(r.in.validate());
    EXPECT_EQ(r.in.BufferSize, r.wantBuffer);
    EXPECT_EQ(r.in.OutstandingEntryCount, r.wantOutstanding);
    EXPECT_EQ(r.in.Timeout, r.wantTimeout);
    // FlushTimeout and WriteBlockSize are never set in these rows, so every row must show the same
    // defaults for them.
    EXPECT_EQ(r.in.FlushTimeout, 30 * core::Second);
    EXPECT_EQ(r.in.WriteBlockSize, 65536);
  }
  EntryReaderWriterConfig none;
  // A config with no connection fails validation with errNilConnection rather than getting a
  // default.
  EXPECT_TRUE(core::Is(none.validate(), errNilConnection));
}

TEST(EntryWriter, Construction) {
  auto [w, err] = EntryWriter::NewEntryWriter(std::make_shared<RecConn>());
  ASSERT_FALSE(err);
  // With the default config the batch size and open slots are both 4096. The ack buffer is sized
  // at 12 bytes per outstanding entry, so 12 * 4096.
  EXPECT_EQ(w->OptimalBatchWriteSize(), 4096);
  EXPECT_EQ(w->OpenSlots(nullptr), 4096);
  EXPECT_EQ(w->ackBufferSize(), 12u * 4096);

  auto big = makeWriter(std::make_shared<RecConn>(), 100000);
  // With 100000 outstanding entries the batch size is capped at 65535, but the ack buffer still
  // scales: 12 * 100000 = 1200000.
  EXPECT_EQ(big->OptimalBatchWriteSize(), 65535);
  EXPECT_EQ(big->ackBufferSize(), 1200000u);

  EXPECT_TRUE(core::Is(EntryWriter::NewEntryWriter(nullptr).err, errNilConnection));
}

TEST(EntryWriter, OverrideTimeoutsRefuseNonPositive) {
  auto w = makeWriter(std::make_shared<RecConn>());
  // Zero and negative durations are both refused by each override, and a positive one is accepted.
  for (core::Duration d : {core::Duration{0}, core::Duration{-1}}) {
    EXPECT_TRUE(core::Is(w->OverrideAckTimeout(d), ErrInvalidDuration));
    EXPECT_TRUE(core::Is(w->OverrideFlushTimeout(d), ErrInvalidDuration));
  }
  EXPECT_FALSE(w->OverrideAckTimeout(core::Second));
  EXPECT_FALSE(w->OverrideFlushTimeout(core::Second));
}

// ---------------------------------------------------------------- the ring

TEST(EntryConfBuffer, DefaultRingHolds4095) {
  // A ring built for N entries holds N - 1 of them; the tests below rely on this, for instance
  // capacity 4 holding 3.
  entryConfBuffer r(MAX_UNCONFIRMED_COUNT);
  for (uint64_t id = 1; id <= 4095; ++id) ASSERT_FALSE(r.Add({id, nullptr})) << id;
  EXPECT_TRUE(r.Full());
  EXPECT_TRUE(core::Is(r.Add({4096, nullptr}), errFullBuffer));
  EXPECT_EQ(r.Count(), 4095);
}

TEST(EntryConfBuffer, ConfirmationsInAndOutOfOrder) {
  struct Row {
    const char* name;
    int capacity;
    std::vector<uint64_t> preConfirm;  // confirmed after adding ids 1..capacity-1
    std::vector<uint64_t> add;         // then added
    std::vector<uint64_t> confirm;     // then confirmed
    std::vector<uint64_t> want;        // live ids, oldest first
  };
  // Trace for "after wrapping" (capacity 5): ids 1..4 are added and 1, 2, 3 confirmed, leaving
  // {4}. Adding 5, 6, 7 gives {4,5,6,7}. Confirming 6 and then 4 leaves {5,7}, oldest first.
  const Row rows[] = {
      {"in order", 5, {}, {}, {1, 2}, {3, 4}},
      {"two before one", 5, {}, {}, {2, 1}, {3, 4}},
      {"middle", 5, {}, {}, {3}, {1, 2, 4}},
      {"last", 5, {}, {}, {4}, {1, 2, 3}},
      {"after wrapping", 5, {1, 2, 3}, {5, 6, 7}, {6, 4}, {5, 7}},
      {"wrapped, out of order at the seam", 4, {1, 2}, {4, 5}, {5, 3}, {4}},
      {"unknown id ignored", 5, {}, {}, {999}, {1, 2, 3, 4}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    entryConfBuffer ring(r.capacity);
    // Ids 1..capacity-1 fill the ring exactly, since it holds one fewer than its capacity.
    for (uint64_t id = 1; id < static_cast<uint64_t>(r.capacity); ++id) ASSERT_FALSE(ring.Add({id, makeEntry("x")}));
    for (uint64_t id : r.preConfirm) ASSERT_FALSE(ring.Confirm(id));
    for (uint64_t id : r.add) ASSERT_FALSE(ring.Add({id, makeEntry("y")}));
    for (uint64_t id : r.confirm) {
      core::Error err = ring.Confirm(id);
      // Only the 999 row uses an id that was never added; it must report errEntryNotFound and
      // leave the ring unchanged.
      if (id == 999) {
        EXPECT_TRUE(core::Is(err, errEntryNotFound));
      } else {
        EXPECT_FALSE(err) << id << ": " << err.Message();
      }
    }
    EXPECT_EQ(ring.IDs(), r.want);
    EXPECT_EQ(ring.Count(), static_cast<int>(r.want.size()));
    // ejectAll hands back every live entry and empties the ring, so Count drops to zero.
    EXPECT_EQ(ring.ejectAll().size(), r.want.size());
    EXPECT_EQ(ring.Count(), 0);
  }
  entryConfBuffer empty(4);
  // Confirming on an empty ring is a distinct error, errEmptyConfBuff, not errEntryNotFound.
  EXPECT_TRUE(core::Is(empty.Confirm(1), errEmptyConfBuff));
}

// ---------------------------------------------------------------- entries

TEST(EntryWriter, OversizedDataIsRefusedBeforeAnythingIsWritten) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide);
  auto big = makeEntry("");
  // The claimed 2^30 bytes exceed the allowed entry size, so the size check refuses the entry
  // without reading its data.
  big->Data = fakeSize(1073741824);
  EXPECT_TRUE(core::Is(w->WriteSync(big), ErrOversizedEntry));
  ASSERT_FALSE(w->WriteSync(makeEntry("ok")));
  Frame f = readNew(in);
  // Ids are assigned only after the size check passes, so the next good entry still gets id 1.
  EXPECT_EQ(f.id, 1u) << "the refused entry consumed no id";
  EXPECT_EQ(f.data, "ok");
}

TEST(EntryWriter, ConfirmationsOutOfOrderAndUnknownIds) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide, 16);
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(w->WriteSync(makeEntry("e")));
  for (uint64_t id = 1; id <= 3; ++id) EXPECT_EQ(readNew(in).id, id);
  // Only id 2 of three is confirmed. The unknown 999 must neither fail Ack nor free a slot,
  // leaving 16 - 2 open slots.
  Send(*l.peer, WordVal(kCONFIRM_ENTRY, 2));
  Send(*l.peer, WordVal(kCONFIRM_ENTRY, 999));
  ASSERT_FALSE(w->Ack());
  EXPECT_EQ(w->OpenSlots(nullptr), 16 - 2);
  // Ejecting drops all unconfirmed entries and frees every slot, but the id counter is not reset.
  auto left = w->ejectOutstandingEntries();
  EXPECT_EQ(left.size(), 2u);
  EXPECT_EQ(w->OpenSlots(nullptr), 16);
  // Ids continue after an eject.
  ASSERT_FALSE(w->WriteSync(makeEntry("after")));
  EXPECT_EQ(readNew(in).id, 4u);
}

TEST(EntryWriter, FullRingWaitsForConfirmations) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide, 4);  // holds 3
  // Write only buffers. The peer thread can read these three frames only because the blocked
  // WriteSync flushes them before waiting for a confirmation.
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(w->Write(makeEntry("e")));
  std::thread peer([&] {
    for (uint64_t id = 1; id <= 3; ++id) EXPECT_EQ(readNew(in).id, id);
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 1));
  });
  ASSERT_FALSE(w->WriteSync(makeEntry("fourth")));
  peer.join();
  Frame f = readNew(in);
  EXPECT_EQ(f.id, 4u);
  EXPECT_EQ(f.data, "fourth");
}

// The byte bound: the ring counts its records' sizes and is full once they
// reach the bound, whatever the count; an entry larger than the bound still
// goes into an empty ring.
TEST(EntryConfBuffer, ByteBoundCountsWhatTheRecordsHold) {
  const auto kilo = [] { return makeEntry(std::string(1000, 'k')); };
  // The bound is measured with Size(), which covers the whole record and not just the 1000 data
  // bytes.
  const int64_t one = static_cast<int64_t>(kilo()->Size());
  entryConfBuffer ring(100, 3 * one);
  for (uint64_t id = 1; id <= 3; ++id) {
    ASSERT_FALSE(ring.Full()) << id;
    ASSERT_FALSE(ring.Add({id, kilo()}));
  }
  EXPECT_EQ(ring.Bytes(), 3 * one);
  EXPECT_TRUE(ring.Full());
  EXPECT_TRUE(core::Is(ring.Add({4, kilo()}), errFullBuffer));
  // Confirming out of order still subtracts that record's bytes at once, dropping the total from
  // 3*one to 2*one.
  ASSERT_FALSE(ring.Confirm(2));  // out of order
  EXPECT_EQ(ring.Bytes(), 2 * one);
  // After id 2 is confirmed, 2*one plus a small entry stays under the 3*one bound, so the ring is
  // no longer full.
  ASSERT_FALSE(ring.Add({4, makeEntry("small")}));
  EXPECT_FALSE(ring.Full());
  ASSERT_FALSE(ring.Confirm(1));  // in order
  ASSERT_FALSE(ring.Confirm(3));
  EXPECT_EQ(ring.Bytes(), static_cast<int64_t>(makeEntry("small")->Size()));
  EXPECT_EQ(ring.ejectAll().size(), 1u);
  EXPECT_EQ(ring.Bytes(), 0);

  // With a bound of half an entry, the first entry is still admitted so the writer can make
  // progress; the ring is then full until it is confirmed.
  entryConfBuffer tight(100, one / 2);
  ASSERT_FALSE(tight.Add({1, kilo()})) << "an empty ring takes an entry beyond the bound";
  EXPECT_TRUE(tight.Full());
  EXPECT_TRUE(core::Is(tight.Add({2, kilo()}), errFullBuffer));
}

TEST(EntryWriter, ByteBoundWaitsForConfirmationsAndEjectsAll) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  EntryReaderWriterConfig cfg;
  cfg.Conn = l.writerSide;
  cfg.OutstandingEntryCount = 64;
  // All three writes must be accepted before the ring counts as full, so 'd' is the entry that has
  // to wait.
  cfg.OutstandingEntryBytes = 2500;  // two entries of 1000 bytes and a part of the third
  cfg.BufferSize = 65536;
  cfg.Timeout = 2 * core::Second;
  ASSERT_FALSE(cfg.validate());
  // validate() keeps a positive byte bound as given.
  EXPECT_EQ(cfg.OutstandingEntryBytes, 2500);
  auto [w, err] = EntryWriter::NewEntryWriterEx(cfg);
  ASSERT_FALSE(err);
  w->setServerVersion(9);
  const auto entryN = [](char c) { return makeEntry(std::string(1000, c)); };
  for (char c : {'a', 'b', 'c'}) ASSERT_FALSE(w->Write(entryN(c)));
  std::thread peer([&] {
    for (uint64_t id = 1; id <= 3; ++id) EXPECT_EQ(readNew(in).id, id);
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 2));
  });
  ASSERT_FALSE(w->WriteSync(entryN('d'))) << "the fourth entry waits for a confirmation";
  peer.join();
  EXPECT_EQ(readNew(in).data, std::string(1000, 'd'));
  std::string left;
  // Each entry's first data byte identifies it. After id 2 ('b') is confirmed, the remaining a, c
  // and d come back in id order.
  for (const auto& e : w->ejectOutstandingEntries()) left += static_cast<char>(e->Data.span()[0]);
  EXPECT_EQ(left, "acd") << "every unconfirmed entry comes back, oldest first";

  EntryReaderWriterConfig dflt;
  dflt.Conn = l.writerSide;
  ASSERT_FALSE(dflt.validate());
  // A zero byte bound is replaced by defaultOutstandingEntryBytes.
  EXPECT_EQ(dflt.OutstandingEntryBytes, defaultOutstandingEntryBytes);
}

// Once the ring has filled, the writer goes on when the indexer has
// confirmed half of it, or, when the indexer confirms less, after a short
// wait with the room it has: either way the entry goes out once and the
// unconfirmed ones stay in the ring.
TEST(EntryWriter, FullRingWriteGoesOnWhateverTheIndexerConfirms) {
  struct Row {
    const char* name;
    // Confirmations, one send each; three leave half of the ring (4 of 8).
    std::vector<std::vector<uint64_t>> sends;
  };
  const Row rows[] = {
      {"half at once", {{1, 2, 3}}},
      {"half in pieces", {{1}, {2, 3}}},
      {"one only", {{1}}},
      {"one, then a pong", {{1}, {}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Link l = MakeLink();
    PeerReader in(l.peer.get());
    // Capacity 8 holds 7, so seven plain Writes fill the ring and the eighth must wait.
    auto w = makeWriter(l.writerSide, 8);  // holds 7
    for (int i = 0; i < 7; ++i) ASSERT_FALSE(w->Write(makeEntry("e")));
    size_t confirmed = 0;
    std::thread peer([&] {
      for (uint64_t id = 1; id <= 7; ++id) EXPECT_EQ(readNew(in).id, id);
      for (const auto& ids : r.sends) {
        // An empty send puts a PONG on the wire, which confirms nothing but is still traffic from
        // the indexer.
        if (ids.empty()) Send(*l.peer, Word(kPONG));
        for (uint64_t id : ids) Send(*l.peer, WordVal(kCONFIRM_ENTRY, id));
        // The writer may go on before the peer thread finishes, so the bound check below reads
        // this count only after join.
        confirmed += ids.size();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
    ASSERT_FALSE(w->WriteSync(makeEntry("eighth")));
    peer.join();
    Frame f = readNew(in);
    EXPECT_EQ(f.id, 8u);
    EXPECT_EQ(f.data, "eighth");
    // The writer took the confirmations that came before it went on: all of
    // them, or (when a busy machine delayed the later ones past its wait)
    // the first one or more. What it took left the ring; the rest stayed.
    const size_t left = w->ejectOutstandingEntries().size();
    // Before the eighth entry is added the ring holds 7 minus the confirmations taken, and the
    // writer took at least one. So left = 7 - taken + 1 lies between 8 - confirmed and 7. For
    // "half at once", confirmed = 3 gives 5 ≤ left ≤ 7.
    EXPECT_GE(left, 8 - confirmed);
    EXPECT_LE(left, 7u);
  }
}

// A ring that is still full after the wait fails the write before its frame
// is encoded, so the entry the caller will retry never reaches the wire.
TEST(EntryWriter, StillFullRingSendsNothingOfTheRefusedEntry) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide, 4);
  std::thread peer([&] {
    for (uint64_t id = 1; id <= 3; ++id) EXPECT_EQ(readNew(in).id, id);
    // The 999 and 998 confirmations are unknown ids: they are indexer traffic that frees nothing,
    // so the ring stays full through the writer's FORCE_ACK.
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 999));
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 998));
  });
  std::vector<EntryPtr> batch = {makeEntry("1"), makeEntry("2"), makeEntry("3"), makeEntry("4")};
  auto [n, err] = w->WriteBatch(batch);
  peer.join();
  // The first three entries went out and the fourth was refused with errFullBuffer, so the caller
  // still owns it.
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(core::Is(err, errFullBuffer)) << err.Message();
  // Silent checks that no bytes arrive within the given time, proving the fourth frame was never
  // encoded or flushed.
  EXPECT_TRUE(in.Silent(100 * core::Millisecond)) << "nothing of the fourth entry may be sent";

  std::thread confirm([&] {
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    for (uint64_t id = 1; id <= 3; ++id) Send(*l.peer, WordVal(kCONFIRM_ENTRY, id));
  });
  // ForceAck sends FORCE_ACK and takes the three confirmations, emptying the ring so the retry can
  // proceed.
  ASSERT_FALSE(w->ForceAck());
  confirm.join();
  ASSERT_FALSE(w->WriteSync(batch[3]));
  Frame f = readNew(in);
  // The refused entry consumed no id, so the retry becomes id 4.
  EXPECT_EQ(f.id, 4u);
  EXPECT_EQ(f.data, "4");
}

TEST(EntryWriter, WriteBatchStopsAtTheFailingEntry) {
  auto rc = std::make_shared<RecConn>();
  auto w = makeWriter(rc, 16);
  auto bad = makeEntry("");
  bad->Data = fakeSize(1073741824);
  std::vector<EntryPtr> batch = {makeEntry("a"), makeEntry("b"), bad, makeEntry("d")};
  auto [n, err] = w->WriteBatch(batch);
  // The batch stops at the oversized third entry. The two before it are already in the ring, and
  // 'd' is never attempted.
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(core::Is(err, ErrOversizedEntry));
  EXPECT_EQ(w->OpenSlots(nullptr), 16 - 2);
  auto left = w->ejectOutstandingEntries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], batch[0]);
  EXPECT_EQ(left[1], batch[1]);

  // A null entry ends the batch with errNilEntry, after the one entry before it is written.
  std::vector<EntryPtr> withNull = {makeEntry("a"), nullptr};
  auto [m, nerr] = w->WriteBatch(withNull);
  EXPECT_EQ(m, 1);
  EXPECT_TRUE(core::Is(nerr, errNilEntry));
}

// The tagged batch form hands the entries it wrote to the ring (the caller
// keeps no second reference to count) and leaves the rest, from the failing
// one on, with the caller to requeue.
TEST(EntryWriter, TaggedBatchTakesOverWhatItWrote) {
  auto rc = std::make_shared<RecConn>();
  auto w = makeWriter(rc, 16);
  auto bad = makeEntry("");
  bad->Data = fakeSize(1073741824);
  std::vector<EntryPtr> batch = {makeEntry("a", 3), makeEntry("b", 4), bad, makeEntry("d", 5)};
  const std::vector<EntryPtr> orig = batch;
  // The wire tags are sent in place of each entry's own Tag; index i of wire goes with index i of
  // batch.
  const std::vector<entry::EntryTag> wire = {30, 40, 50, 60};
  auto [n, err] = w->WriteBatchTagged(batch, wire);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(core::Is(err, ErrOversizedEntry));
  // Written entries are moved out of the caller's vector (left null), while the failing entry and
  // everything after it stay for requeueing.
  EXPECT_EQ(batch[0], nullptr);
  EXPECT_EQ(batch[1], nullptr);
  EXPECT_EQ(batch[2], orig[2]);
  EXPECT_EQ(batch[3], orig[3]);
  // One reference each: the ring's (and the test's copy).
  EXPECT_EQ(orig[0].use_count(), 2);

  auto left = w->ejectOutstandingEntries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], orig[0]);
  EXPECT_EQ(left[1], orig[1]);
  EXPECT_EQ(left[0]->Tag, 3);  // the entries keep their own numbers
}

// A failed write-out poisons the output: no byte follows a cut frame.
TEST(EntryWriter, OutputErrorsAreSticky) {
  // RecConn(650) accepts 650 bytes and then fails with ErrRecBroken. A 1024-byte buffer forces the
  // flush to happen mid-frame.
  auto rc = std::make_shared<RecConn>(650);
  auto w = makeWriter(rc, 16, core::Second, 9, 1024);
  const std::string data(600, 'x');
  // 646 = 4 command bytes + 34 header + 8 id + 600 data, as readNew parses it.
  ASSERT_FALSE(w->Write(makeEntry(data)));   // 646 bytes buffered
  core::Error err = w->Write(makeEntry(data));  // flushes 692 bytes: cut at 650
  ASSERT_TRUE(core::Is(err, ErrRecBroken)) << err.Message();
  const size_t sent = rc->data.size();
  EXPECT_EQ(sent, 650u);
  for (int i = 0; i < 3; ++i) {
    // After the first failure every call returns the stored error without writing, so the recorded
    // byte count never grows.
    EXPECT_TRUE(core::Is(w->WriteSync(makeEntry("more")), ErrRecBroken));
    EXPECT_TRUE(core::Is(w->ForceAck(), ErrRecBroken));
  }
  EXPECT_EQ(rc->data.size(), sent);
}

TEST(EntryWriter, AckTimeoutSendsForceAckThenFails) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  // Capacity 3 holds 2. The third entry has to wait for a confirmation that never comes.
  auto w = makeWriter(l.writerSide, 3);  // holds 2
  ASSERT_FALSE(w->OverrideAckTimeout(100 * core::Millisecond));
  std::vector<EntryPtr> batch = {makeEntry("1"), makeEntry("2"), makeEntry("3")};
  auto [n, err] = w->WriteBatch(batch);
  EXPECT_EQ(n, 2);
  // Once the ring is still full after the ack time-out, the writer sends one FORCE_ACK, waits
  // again, and then fails with a network time-out.
  EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
  EXPECT_EQ(readNew(in).id, 1u);
  EXPECT_EQ(readNew(in).id, 2u);
  EXPECT_EQ(in.U32(), kFORCE_ACK);
  // Nothing more is written after the single FORCE_ACK.
  EXPECT_TRUE(in.Silent(50 * core::Millisecond));

  auto left = w->ejectOutstandingEntries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], batch[0]);
  // The third entry was never sent, so after the eject it goes out with id 3.
  ASSERT_FALSE(w->WriteSync(batch[2]));
  EXPECT_EQ(readNew(in).id, 3u);
}

TEST(EntryWriter, ThrottlePausesAtMostTheCap) {
  StreamTimers t;
  t.MaxThrottleDur = 300 * core::Millisecond;
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  // The writer is built with a 100 ms ack time-out and a 300 ms throttle cap.
  auto w = makeWriter(l.writerSide, 16, 100 * core::Millisecond, 9, 65536, t);
  ASSERT_FALSE(w->WriteSync(makeEntry("e")));
  EXPECT_EQ(readNew(in).id, 1u);
  // The indexer asks for a 60-second pause, and MaxThrottleDur cuts it to 300 ms.
  Send(*l.peer, WordVal(kTHROTTLE, 60 * core::Second));
  std::thread peer([&] {
    // The writer pauses, then waits out its ack time-out and asks.
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 1));
  });
  const auto start = Clock::now();
  ASSERT_FALSE(w->Ack());
  const auto took = Clock::now() - start;
  peer.join();
  // At least the 300 ms cap elapses before Ack returns; the pause is neither skipped nor left at
  // the full 60 s.
  EXPECT_GE(took, std::chrono::milliseconds(300));
  EXPECT_LT(took, std::chrono::seconds(30)) << "paused for the indexer's 60 s";
  EXPECT_EQ(w->OpenSlots(nullptr), 16);
}

TEST(EntryWriter, ThrottleEndsWhenThePeerSendsAnything) {
  StreamTimers t;
  // Both the throttle cap and the ack time-out are set long, so only the early end of the pause
  // can make Ack return quickly.
  t.MaxThrottleDur = testsupport::kPatience;
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide, 16, testsupport::kPatience, 9, 65536, t);
  ASSERT_FALSE(w->WriteSync(makeEntry("e")));
  EXPECT_EQ(readNew(in).id, 1u);
  // THROTTLE and CONFIRM_ENTRY arrive in a single send. The bytes after the throttle word end the
  // pause, and the confirmation frees the slot.
  std::vector<uint8_t> both = WordVal(kTHROTTLE, 60 * core::Second);
  auto conf = WordVal(kCONFIRM_ENTRY, 1);
  both.insert(both.end(), conf.begin(), conf.end());
  Send(*l.peer, both);
  const auto start = Clock::now();
  ASSERT_FALSE(w->Ack());
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(30)) << "paused for the indexer's 60 s";
  EXPECT_EQ(w->OpenSlots(nullptr), 16);
}

TEST(EntryWriter, CloseConfirmsEverythingThenCloses) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide);
  // The entry is only buffered, so Close must flush it before it can ask for an acknowledgement.
  ASSERT_FALSE(w->Write(makeEntry("e")));
  std::thread peer([&] {
    EXPECT_EQ(readNew(in).id, 1u);
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 1));
  });
  EXPECT_FALSE(w->Close());
  peer.join();
  // The peer then sees EOF, which shows Close closed the connection after the confirmation
  // arrived.
  uint8_t b[1];
  (void)l.peer->SetReadDeadline(core::DeadlineAfter(testsupport::kPatience));
  auto [n, err] = l.peer->Read(b);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(core::Is(err, core::ErrEOF)) << err.Message();
}

TEST(EntryWriter, CloseTimeoutZeroUsesTheTimersLimit) {
  StreamTimers t;
  t.CloseTimeout = 300 * core::Millisecond;
  Link l = MakeLink();
  auto w = makeWriter(l.writerSide, 16, testsupport::kPatience, 9, 65536, t);
  ASSERT_FALSE(w->Write(makeEntry("never confirmed")));
  const auto start = Clock::now();
  // A zero time-out falls back to StreamTimers.CloseTimeout (300 ms here) rather than waiting
  // without limit.
  core::Error err = w->closeTimeout(0);
  EXPECT_TRUE(err) << "an unconfirmed entry makes the close fail";
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(30)) << "waited for the acknowledgement's limit";
  // closeTimeout closes the connection even when it fails, so a later write errors.
  EXPECT_TRUE(w->WriteSync(makeEntry("x"))) << "the connection is closed";
}

// ---------------------------------------------------------------- requests

TEST(EntryWriterRequests, PongsAloneDoNotStretchTheWait) {
  StreamTimers t;
  // CommandResponseTimeout limits the whole wait for the answer, while CommandReadTimeout limits
  // each read. PONGs every 40 ms keep each read alive, but the 300 ms total still ends the wait.
  t.CommandResponseTimeout = 300 * core::Millisecond;
  t.CommandReadTimeout = testsupport::kPatience;  // no pong may come too late for it
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide, 16, 2 * core::Second, 9, 65536, t);
  std::atomic<bool> done{false};
  std::thread peer([&] {
    // IdentifyIngester first forces an ack, then sends the ID command followed by the name,
    // version and UUID strings.
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    EXPECT_EQ(in.U32(), kID);
    EXPECT_EQ(in.Str(), "name");
    EXPECT_EQ(in.Str(), "1.0");
    EXPECT_EQ(in.Str(), "uuid");
    while (!done.load()) {
      Send(*l.peer, Word(kPONG));
      std::this_thread::sleep_for(std::chrono::milliseconds(40));  // a keep-alive cadence
    }
  });
  core::Error err = w->IdentifyIngester("name", "1.0", "uuid");
  done = true;
  peer.join();
  EXPECT_TRUE(core::Is(err, ErrTimeout));
  // The message names the awaited response and the 300 ms limit.
  EXPECT_EQ(err.Message(), "indexer did not respond to [ID_CONFIRM] within 300ms: Timed out waiting for ingesters");
}

TEST(EntryWriterRequests, SilentIndexerFailsWithTheReadTimeout) {
  StreamTimers t;
  t.CommandReadTimeout = 100 * core::Millisecond;
  Link l = MakeLink();
  auto w = makeWriter(l.writerSide, 16, 2 * core::Second, 9, 65536, t);
  // With no bytes ever coming back, the 100 ms per-read limit fails the request with a network
  // time-out.
  core::Error err = w->Ping();
  EXPECT_TRUE(core::net::IsTimeout(err)) << err.Message();
}

TEST(EntryWriterRequests, UnexpectedAnswer) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide);
  // The stray TAG_CONFIRM is already waiting when the request is sent, so it is the first answer
  // read.
  Send(*l.peer, WordVal(kTAG_CONFIRM, 3));
  core::Error err = w->IdentifyIngester("n", "v", "u");
  EXPECT_EQ(err.Message(), "unexpected response TAG_CONFIRM while waiting for [ID_CONFIRM]");
}

TEST(EntryWriterRequests, ConfirmationsWhileWaitingAreTaken) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide);
  ASSERT_FALSE(w->WriteSync(makeEntry("e")));
  EXPECT_EQ(readNew(in).id, 1u);
  std::thread peer([&] {
    // IngestOK sends its command without a FORCE_ACK first, unlike ID, TAG and STATE.
    EXPECT_EQ(in.U32(), kINGEST_OK);
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 1));
    // While waiting for the answer, confirmations are applied, the unknown id 77 is ignored and
    // the PONG is skipped; all open slots come back.
    Send(*l.peer, WordVal(kCONFIRM_ENTRY, 77));
    Send(*l.peer, Word(kPONG));
    Send(*l.peer, WordVal(kINGEST_OK_CONFIRM, 1));
  });
  auto [ok, err] = w->IngestOK();
  peer.join();
  ASSERT_FALSE(err) << err.Message();
  EXPECT_TRUE(ok);
  EXPECT_EQ(w->OpenSlots(nullptr), 16);
}

TEST(EntryWriterRequests, NegotiateTag) {
  struct Row {
    const char* name;
    std::vector<uint8_t> answer;
    entry::EntryTag want;
    core::Error wantErr;
  };
  const Row rows[] = {
      {"confirmed, low 16 bits kept", WordVal(kTAG_CONFIRM, 0x10005), 5, {}},
      {"refused", Word(kTAG_ERROR), 0, errFailedNegotiateTag},
      {"reserved number", WordVal(kTAG_CONFIRM, 0x2FFFF), 0, ErrReservedTagNumber},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Link l = MakeLink();
    PeerReader in(l.peer.get());
    auto w = makeWriter(l.writerSide);
    std::thread peer([&] {
      EXPECT_EQ(in.U32(), kFORCE_ACK);
      EXPECT_EQ(in.U32(), kTAG);
      EXPECT_EQ(in.Str(), "web");
      Send(*l.peer, r.answer);
    });
    auto [tag, err] = w->NegotiateTag("web");
    peer.join();
    if (r.wantErr) {
      EXPECT_TRUE(core::Is(err, r.wantErr)) << err.Message();
    } else {
      ASSERT_FALSE(err) << err.Message();
      EXPECT_EQ(tag, r.want);
    }
  }
}

// Requests that send nothing: the next thing on the wire is the PING that
// follows them.
TEST(EntryWriterRequests, VersionGatesAndRefusalsSendNothing) {
  struct Row {
    const char* name;
    uint16_t version;
    std::function<core::Error(EntryWriter&)> call;
    std::string wantErr;  // "" for success
  };
  const Row rows[] = {
      {"empty tag", 9, [](EntryWriter& w) { return w.NegotiateTag("").err; }, "Tag name is empty"},
      {"tag below 2", 1, [](EntryWriter& w) { return w.NegotiateTag("web").err; },
       "Server version 1 does not meet minimum version 2"},
      {"ingest ok below 4", 3,
       [](EntryWriter& w) {
         // Below version 4, IngestOK sends nothing and reports true with no error; any other
         // result is turned into an error so the row fails.
         auto [ok, err] = w.IngestOK();
         return ok ? err : core::Error("not allowed");
       },
       ""},
      {"api version below 4", 3, [](EntryWriter& w) { return w.SendIngesterAPIVersion(); }, ""},
      {"identity below 3", 2, [](EntryWriter& w) { return w.IdentifyIngester("n", "v", "u"); }, ""},
      {"state below 6", 5, [](EntryWriter& w) { return w.SendIngesterState(IngesterState{}); }, ""},
      {"ditto below 9", 8, [](EntryWriter& w) { return w.WriteDittoBlock({}); },
       "server version 8 is too old to handle ditto (version 9 required)"},
      {"stream config below 5", 4, [](EntryWriter& w) { return w.ConfigureStream({CompressSnappy}); }, ""},
      {"unknown compression", 9, [](EntryWriter& w) { return w.ConfigureStream({CompressionType{3}}); },
       "Unknown compression id 3"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Link l = MakeLink();
    PeerReader in(l.peer.get());
    auto w = makeWriter(l.writerSide, 16, 2 * core::Second, r.version);
    core::Error err = r.call(*w);
    // Gates with an empty wantErr skip the request silently, while the empty tag, old
    // NegotiateTag, old ditto and unknown compression report errors.
    EXPECT_EQ(err.Message(), r.wantErr);
    std::thread peer([&] {
      // The PING being the first word read proves the call before it wrote nothing.
      EXPECT_EQ(in.U32(), kPING);
      Send(*l.peer, Word(kPONG));
    });
    EXPECT_FALSE(w->Ping());
    peer.join();
  }
}

TEST(EntryWriterRequests, IdentitySentFromVersion3) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  // Version 3 is the lowest at which IdentifyIngester sends; the row above shows version 2 sends
  // nothing.
  auto w = makeWriter(l.writerSide, 16, 2 * core::Second, 3);
  std::thread peer([&] {
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    EXPECT_EQ(in.U32(), kID);
    EXPECT_EQ(in.Str(), "n");
    EXPECT_EQ(in.Str(), "v");
    EXPECT_EQ(in.Str(), "u");
    Send(*l.peer, Word(kID_CONFIRM));
  });
  EXPECT_FALSE(w->IdentifyIngester("n", "v", "u"));
  peer.join();
}

TEST(EntryWriterRequests, IngestOKAnswers) {
  for (uint64_t v : {uint64_t{0}, uint64_t{7}}) {
    Link l = MakeLink();
    PeerReader in(l.peer.get());
    auto w = makeWriter(l.writerSide);
    std::thread peer([&] {
      EXPECT_EQ(in.U32(), kINGEST_OK);
      Send(*l.peer, WordVal(kINGEST_OK_CONFIRM, v));
    });
    auto [ok, err] = w->IngestOK();
    peer.join();
    ASSERT_FALSE(err);
    // Any nonzero INGEST_OK_CONFIRM value means true; zero means false.
    EXPECT_EQ(ok, v != 0);
  }
}

TEST(EntryWriterRequests, DittoVerdicts) {
  struct Row {
    const char* name;
    uint64_t verdict;
    core::Error wantErr;
  };
  const Row rows[] = {{"accepted", 0, {}}, {"refused", 1, errDittoRefused}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Link l = MakeLink();
    PeerReader in(l.peer.get());
    auto w = makeWriter(l.writerSide);
    std::thread peer([&] {
      // An empty ditto block sends the DITTO word and an entry count of 0, with no FORCE_ACK
      // first.
      EXPECT_EQ(in.U32(), kDITTO);
      EXPECT_EQ(in.U64(), 0u);
      Send(*l.peer, WordVal(kDITTO_CONFIRM, r.verdict));
    });
    core::Error err = w->WriteDittoBlock({});
    peer.join();
    // Verdict 0 accepts the block; 1 maps to errDittoRefused.
    EXPECT_TRUE(core::Is(err, r.wantErr)) << err.Message();
  }
}

TEST(EntryWriterRequests, DittoWithAnOversizedEntrySendsNothing) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide);
  entry::Entry ok = *makeEntry("ok");
  entry::Entry big = *makeEntry("");
  big.Data = fakeSize(1073741824);
  // Every entry in the block is size-checked before anything is sent, so even the good first entry
  // never reaches the wire.
  EXPECT_TRUE(core::Is(w->WriteDittoBlock({ok, big}), ErrOversizedEntry));
  std::thread peer([&] {
    EXPECT_EQ(in.U32(), kPING);
    Send(*l.peer, Word(kPONG));
  });
  EXPECT_FALSE(w->Ping());
  peer.join();
}

TEST(EntryWriterRequests, IngesterStateIsSentWithLastSeen) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide);
  IngesterState st;
  st.Name = "probe";
  st.UUID = "u-1";
  std::thread peer([&] {
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    EXPECT_EQ(in.U32(), kSTATE);
    // The state is sent as a 32-bit length followed by that many bytes of JSON.
    const uint32_t n = in.U32();
    auto body = in.Bytes(n);
    const std::string json(body.begin(), body.end());
    EXPECT_NE(json.find("\"Name\":\"probe\""), std::string::npos) << json;
    // The zero-time date text must be absent, showing that LastSeen was filled in before encoding.
    EXPECT_EQ(json.find("0001-01-01"), std::string::npos) << "LastSeen is set: " << json;
    Send(*l.peer, Word(kSTATE_CONFIRM));
  });
  EXPECT_FALSE(w->SendIngesterState(st));
  peer.join();
  // The timestamp is set on a copy, so the caller's state keeps its zero LastSeen.
  EXPECT_TRUE(st.LastSeen.IsZero()) << "the caller's state is not changed";
}

TEST(EntryWriterRequests, UnsendableStateLeavesNoCommandWord) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide);
  IngesterState st;
  // A 1,100,000-byte name makes the state header invalid.
  st.Name = std::string(1100000, 'n');
  std::thread peer([&] {
    // The FORCE_ACK still goes out before encoding fails, but no STATE word follows it.
    EXPECT_EQ(in.U32(), kFORCE_ACK);
    EXPECT_EQ(in.U32(), kPING) << "no INGESTER_STATE word may precede";
    Send(*l.peer, Word(kPONG));
  });
  EXPECT_TRUE(core::Is(w->SendIngesterState(st), ErrInvalidIngestStateHeader));
  EXPECT_FALSE(w->Ping());
  peer.join();
}

TEST(EntryWriterRequests, IndexerAnswerDecidesCompression) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  // Version 5 is the lowest that sends the stream config; the version-gate table shows version 4
  // sends nothing.
  auto w = makeWriter(l.writerSide, 16, 2 * core::Second, 5);
  std::thread peer([&] {
    // The request's last byte is the asked-for compression, 0 for CompressNone; the indexer
    // answers with a different last byte.
    EXPECT_EQ(in.Bytes(5), (std::vector<uint8_t>{1, 0, 0, 0, 0}));
    // Answering 0x10 makes both sides switch to Snappy, although the writer asked for none.
    Send(*l.peer, std::vector<uint8_t>{1, 0, 0, 0, 0x10});
    // From here both directions are Snappy framing-format streams.
    SnappyReader sr(l.peer.get());
    PeerReader zin(l.peer.get(), &sr);
    EXPECT_EQ(zin.U32(), kPING);
    SnappyWriter sw(l.peer.get());
    Send(sw, Word(kPONG));
    EXPECT_FALSE(sw.Flush());
    // The NEW frame that follows is compressed too; the 4 data bytes are read directly because the
    // entry is exactly 4 bytes.
    EXPECT_EQ(zin.U32(), kNEW);
    (void)zin.Bytes(34);
    EXPECT_EQ(zin.U64(), 1u);
    EXPECT_EQ(zin.Bytes(4), (std::vector<uint8_t>{'z', 'i', 'p', 'd'}));
    Send(sw, WordVal(kCONFIRM_ENTRY, 1));
    EXPECT_FALSE(sw.Flush());
  });
  ASSERT_FALSE(w->ConfigureStream({CompressNone}));
  EXPECT_FALSE(w->Ping());
  ASSERT_FALSE(w->WriteSync(makeEntry("zipd")));
  EXPECT_FALSE(w->Ack());
  peer.join();
  EXPECT_EQ(w->OpenSlots(nullptr), 16);
}

// The compressed stream may follow the answer in the same read: those bytes
// are not lost when compression starts.
TEST(EntryWriterRequests, CompressedBytesRightBehindTheAnswerAreKept) {
  Link l = MakeLink();
  PeerReader in(l.peer.get());
  auto w = makeWriter(l.writerSide, 16, 2 * core::Second, 9);
  core::BufferWriter z;
  SnappyWriter sw(&z);
  Send(sw, Word(kPONG));
  ASSERT_FALSE(sw.Flush());
  // The 5-byte answer and the compressed PONG arrive in a single send, so the writer's read can
  // take both at once.
  std::vector<uint8_t> burst = {1, 0, 0, 0, 0x10};
  burst.insert(burst.end(), z.bytes().begin(), z.bytes().end());
  Send(*l.peer, burst);
  ASSERT_FALSE(w->ConfigureStream({CompressSnappy}));
  // The request bytes end in 0x10 here, matching CompressSnappy.
  EXPECT_EQ(in.Bytes(5), (std::vector<uint8_t>{1, 0, 0, 0, 0x10}));
  // The PONG bytes that came in with the answer must be passed to the decompressor, or this Ping
  // would wait for a reply that was already consumed.
  EXPECT_FALSE(w->Ping()) << "the PONG sent early answers the PING";
}

TEST(AutoFlushSnappyWriter, WithoutCompressorFails) {
  autoFlushSnappyWriter a;
  const uint8_t b[1] = {1};
  // A writer built with no compressor reports -1 bytes and errBadWriter instead of writing.
  auto [n, err] = a.Write(b);
  EXPECT_EQ(n, -1);
  EXPECT_TRUE(core::Is(err, errBadWriter));
}

}  // namespace
}  // namespace ingest
