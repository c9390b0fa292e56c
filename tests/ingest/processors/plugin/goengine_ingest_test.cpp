// Package varnetta/ingest as plugin programs see it: the values and helpers
// against the C++ package they are bound to, and a muxer a program builds,
// sending to a test indexer.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/context.h"
#include "core/gofmt.h"
#include "core/io.h"
#include "core/net/socket.h"
#include "ingest/api.h"
#include "ingest/auth.h"
#include "ingest/entry_reader.h"
#include "ingest/entry_writer.h"
#include "ingest/human.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/state.h"
#include "ingest/tags.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingest::processors::plugin::goengine {
namespace {

// Runs src as the single file main.go of a program, importing through Packages() under a
// background context; each test reads the returned status, standard output (out) and error text
// (err).
CommandResult run(const std::string& src) {
  Importer imp(Packages(), nullptr);
  return RunCommand({{"main.go", src}}, imp, core::Context::Background());
}

// The helpers give what the C++ package gives, and its error values are the
// package's variables (errors.Is holds, also through a longer text).
TEST(GoIngestPackage, HelpersMatchThePackage) {
  // The expected text is not spelled out but built below from the C++ functions the package is
  // bound to. A helper whose result differs from its C++ counterpart changes one line of out and
  // fails the comparison.
  CommandResult r = run(R"(package main

import (
	"bytes"
	"errors"
	"fmt"
	"time"

	"varnetta/ingest"
)

func main() {
	fmt.Println(ingest.CheckTag("good") == nil, errors.Is(ingest.CheckTag(""), ingest.ErrEmptyTag),
		errors.Is(ingest.CheckTag("a b"), ingest.ErrForbiddenTag), ingest.CheckTag("a b") == ingest.ErrForbiddenTag)
	s, err := ingest.RemapTag("a b:c", '_')
	fmt.Println(s, err)
	_, err = ingest.RemapTag("ab", ' ')
	fmt.Println(errors.Is(err, ingest.ErrBadTagCharacter))
	fmt.Println(ingest.HumanSize(1048576), "|", ingest.HumanRate(2048, 2*time.Second), "|",
		ingest.HumanLineRate(100, 2*time.Second), "|", ingest.HumanEntryRate(1500, time.Second), "|",
		ingest.HumanCount(2000000000000))
	h, err := ingest.GenAuthHash("IngestSecrets")
	fmt.Printf("%x %v\n", h, err)
	ch, err := ingest.NewChallenge(h)
	fmt.Println(err, ch.Iterate >= 0x1000, ch.Version)
	resp, err := ingest.GenerateResponse(h, ch)
	fmt.Println(err, ingest.VerifyResponse(h, ch, *resp))
	other, _ := ingest.GenAuthHash("other")
	fmt.Println(ingest.VerifyResponse(other, ch, *resp) != nil)
	c, err := ingest.ParseCompression("snappy")
	fmt.Println(c == ingest.CompressSnappy, err)
	_, err = ingest.ParseCompression("lz4")
	fmt.Println(err != nil)
	var buf bytes.Buffer
	ingest.PrintVersion(&buf)
	fmt.Print(buf.String())
	fmt.Println(ingest.NEW_ENTRY_MAGIC, ingest.NEW_ENTRY_MAGIC.Buff(), ingest.VERSION, ingest.YB, ingest.DIAL_TIMEOUT,
		ingest.MAX_ENTRY_SIZE, ingest.STATE_HOT)
	st := ingest.IngesterState{Name: "n", Tags: []string{"a"}, Children: map[string]ingest.IngesterState{"c": {Name: "child"}}}
	cp := st.Copy()
	cp.Tags[0] = "b"
	fmt.Println(st.Tags[0], cp.Children["c"].Name)
	fmt.Println(ingest.NoLogger().Errorf("x") == nil)
}
)");
  // A non-zero status means the program failed to compile or panicked; r.err carries the reason
  // into the failure message.
  ASSERT_EQ(r.status, 0) << r.err;

  // The expected hex line rests on GenAuthHash giving the same hash for the same secret on both
  // sides. The program prints it with %x, so each byte is formatted here with %02x to give the
  // same lowercase hex text.
  auto [hash, herr] = GenAuthHash("IngestSecrets");
  ASSERT_FALSE(herr);
  std::string hex;
  for (uint8_t b : hash) hex += core::Sprintf("%02x", b);
  // U'_' is the same replacement rune as the program's '_', so remapped is exactly the text the
  // program's first Println of RemapTag prints before " <nil>".
  auto [remapped, rerr] = RemapTag("a b:c", U'_');
  ASSERT_FALSE(rerr);
  // PrintVersion writes the same bytes the program collects in its bytes.Buffer and prints with
  // fmt.Print. The expected text takes them verbatim, newline and all.
  core::BufferWriter vw;
  ASSERT_FALSE(PrintVersion(vw));
  // One piece per Println of the program, in order. "true true true true" holds only if CheckTag's
  // errors are the package's own variables, since the fourth compares with == rather than
  // errors.Is. "<nil> true VERSION" is the challenge line: no error, Iterate at least 0x1000, and
  // Version equal to VERSION. "a child" shows Copy gave cp its own Tags slice, leaving st.Tags[0]
  // as "a", while keeping the child. The literal constants line pins those values exactly.
  std::string want = "true true true true\n" + remapped + " <nil>\n" + "true\n" + HumanSize(1048576) + " | " +
                     HumanRate(2048, 2 * core::Second) + " | " + HumanLineRate(100, 2 * core::Second) + " | " +
                     HumanEntryRate(1500, core::Second) + " | " + HumanCount(2000000000000) + "\n" + hex + " <nil>\n" +
                     "<nil> true " + std::to_string(VERSION) + "\n" + "<nil> <nil>\n" + "true\n" + "true <nil>\n" +
                     "true\n" + std::string(vw.bytes().begin(), vw.bytes().end()) + NEW_ENTRY_MAGIC.String() +
                     " [203 90 201 199] 9 1152921504606846976 1s 1073741823 13303380\n" + "a child\n" + "true\n";
  EXPECT_EQ(r.out, want);
}

// Starts a test indexer on a loopback port chosen by the system, speaking the given protocol
// version. EXPECT rather than ASSERT is used because a fatal assertion cannot return a value, so
// each caller checks the result against nullptr itself.
std::unique_ptr<testindexer::Server> startIndexer(uint16_t version = VERSION) {
  testindexer::Options o;
  o.version = version;
  auto [s, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
  EXPECT_FALSE(err) << err.Message();
  return std::move(s);
}

// A program builds a muxer of its own to an indexer, writes through it and
// closes it; the indexer gets the entries with their tags and values.
TEST(GoIngestPackage, ProgramMuxerDeliversEntries) {
  auto idx = startIndexer();
  ASSERT_NE(idx, nullptr);
  // TARGET stands for the indexer's address and is substituted below before the program runs. The
  // first NewUniformMuxer lacks Auth and must fail with ErrEmptyAuth; the second must reach the
  // hot state.
  std::string src = R"(package main

import (
	"errors"
	"fmt"
	"time"

	"varnetta/ingest"
	"varnetta/ingest/entry"
)

func main() {
	_, err := ingest.NewUniformMuxer(ingest.UniformMuxerConfig{Destinations: []string{"TARGET"}})
	fmt.Println(errors.Is(err, ingest.ErrEmptyAuth))
	m, err := ingest.NewUniformMuxer(ingest.UniformMuxerConfig{
		Destinations: []string{"TARGET"},
		Tags:         []string{"alpha"},
		Auth:         "IngestSecrets",
		IngesterName: "prog",
		Logger:       ingest.NoLogger(),
	})
	if err != nil {
		panic(err)
	}
	fmt.Println(m.Start(), m.WaitForHot(30*time.Second))
	alpha, err := m.GetTag("alpha")
	fmt.Println(err)
	beta, err := m.NegotiateTag("beta")
	fmt.Println(err)
	name, ok := m.LookupTag(beta)
	fmt.Println(name, ok, len(m.KnownTags()) >= 2)
	_, err = m.GetTag("nosuch")
	fmt.Println(err != nil)
	e := &entry.Entry{TS: entry.Now(), Tag: alpha, Data: []byte("first")}
	e.AddEnumeratedValueEx("n", int64(7))
	fmt.Println(m.WriteEntry(e))
	fmt.Println(m.WriteBatch([]*entry.Entry{{TS: entry.Now(), Tag: beta, Data: []byte("second")},
		{TS: entry.Now(), Tag: beta, Data: []byte("third")}}))
	fmt.Println(m.WriteEntryTimeout(&entry.Entry{TS: entry.Now(), Tag: alpha, Data: []byte("fourth")}, 10*time.Second))
	fmt.Println(m.Write(entry.Now(), alpha, []byte("fifth")))
	fmt.Println(m.Sync(30 * time.Second))
	hot, err := m.Hot()
	fmt.Println(hot, err)
	dead, _ := m.Dead()
	size, _ := m.Size()
	fmt.Println(dead, size >= 0, m.WillBlock(), m.EntryCount(), len(m.Errors()))
	ip, err := m.SourceIP()
	fmt.Println(ip.IsLoopback(), err)
	fmt.Println(m.Close())
	fmt.Println(errors.Is(m.WriteEntry(&entry.Entry{Tag: alpha, Data: []byte("late")}), ingest.ErrNotRunning))
}
)";
  std::string target = idx->Target();
  // Each pass searches again from the start and replaces six characters, the length of "TARGET".
  // This ends because the indexer's target text does not itself contain "TARGET".
  for (size_t p; (p = src.find("TARGET")) != std::string::npos;) src.replace(p, 6, target);
  CommandResult r = run(src);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  // Line by line: no muxer without Auth; Start and WaitForHot succeed; both tags resolve; "beta
  // true true"; the unknown tag fails; the five writes and Sync succeed. "1 <nil>" is one hot
  // connection for the one destination. "0 true false 5 0" gives Dead, Size, WillBlock, EntryCount
  // of the five writes, and no errors. The last "true" is a write after Close reporting
  // ErrNotRunning.
  EXPECT_EQ(r.out,
            "true\n<nil> <nil>\n<nil>\n<nil>\nbeta true true\ntrue\n<nil>\n<nil>\n<nil>\n<nil>\n<nil>\n1 <nil>\n"
            "0 true false 5 0\ntrue <nil>\n<nil>\ntrue\n");
  // Sync returning in the program does not prove the indexer has stored every entry yet, so the
  // test waits for all five.
  ASSERT_TRUE(idx->WaitEntries(5, testsupport::kPatience));
  std::vector<testindexer::Received> got = idx->Entries();
  ASSERT_EQ(got.size(), 5u);
  // Writes of different forms may pass each other on the way: by data.
  std::map<std::string, std::string> tags;
  size_t values = 0;
  for (const testindexer::Received& g : got) {
    std::string data(reinterpret_cast<const char*>(g.ent->Data.data()), g.ent->Data.size());
    tags[data] = g.tag;
    EXPECT_EQ(g.ingester, "prog");
    // Only "first" was given an enumerated value ("n" = 7), so its value block must hold exactly
    // one.
    if (data == "first") values = g.ent->EVB.Count();
  }
  EXPECT_EQ(tags,
            (std::map<std::string, std::string>{
                {"first", "alpha"}, {"second", "beta"}, {"third", "beta"}, {"fourth", "alpha"}, {"fifth", "alpha"}}));
  EXPECT_EQ(values, 1u);
}

// A muxer the program leaves open is closed with the program: the indexer's
// connection ends once the program is gone.
TEST(GoIngestPackage, ProgramClosesItsMuxers) {
  // The program starts a muxer and returns without calling Close. The only sign that the muxer was
  // closed for it is the indexer seeing the connection end.
  auto idx = startIndexer();
  ASSERT_NE(idx, nullptr);
  std::string src = R"(package main

import (
	"fmt"
	"time"

	"varnetta/ingest"
)

func main() {
	m, err := ingest.NewUniformMuxer(ingest.UniformMuxerConfig{Destinations: []string{"TARGET"}, Auth: "IngestSecrets",
		Tags: []string{"t"}, IngesterName: "left-open"})
	if err != nil {
		panic(err)
	}
	fmt.Println(m.Start(), m.WaitForHot(30*time.Second))
}
)";
  std::string target = idx->Target();
  // Same TARGET substitution as above.
  for (size_t p; (p = src.find("TARGET")) != std::string::npos;) src.replace(p, 6, target);
  std::mutex mu;
  std::condition_variable cv;
  int closed = 0;
  // The on_close hook runs outside the test's thread, so the count is guarded by mu and each close
  // wakes the waiter.
  testindexer::Options o;
  o.on_close = [&](std::string_view, const core::Error&) {
    std::lock_guard l(mu);
    ++closed;
    cv.notify_all();
  };
  // The options are set before the program runs, so the hook is in place before the muxer
  // connects.
  idx->SetOptions(o);
  CommandResult r = run(src);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "<nil> <nil>\n");
  std::unique_lock l(mu);
  // The predicate covers a close that lands before wait_for begins and guards against spurious
  // wakeups. Sixty seconds bounds a muxer that is never closed.
  EXPECT_TRUE(cv.wait_for(l, std::chrono::seconds(60), [&] { return closed > 0; }));
}

// A program opens connections of its own: the set-up forms, the writes and
// the tag calls; the indexer gets the entries. The indexer speaks a version
// that takes no stream configuration, which only a muxer sends.
TEST(GoIngestPackage, ProgramConnectionsDeliverEntries) {
  // Per the comment above, this indexer speaks MINIMUM_INGEST_OK_VERSION, a version that takes no
  // stream configuration, which only a muxer sends. Bare connections work against it.
  auto idx = startIndexer(MINIMUM_INGEST_OK_VERSION);
  ASSERT_NE(idx, nullptr);
  // ConnectionType must split TARGET into scheme "tcp" and a loopback address and reject a udp
  // target. The second connection, built with NewTCPConnection from the raw address and a hash,
  // must deliver "five"; a hash of the wrong secret must fail to connect.
  std::string src = R"(package main

import (
	"errors"
	"fmt"
	"strings"

	"varnetta/ingest"
	"varnetta/ingest/entry"
)

func main() {
	scheme, addr, err := ingest.ConnectionType("TARGET")
	fmt.Println(scheme, strings.HasPrefix(addr, "127.0.0.1:"), err)
	_, _, err = ingest.ConnectionType("udp://1.2.3.4:5")
	fmt.Println(errors.Is(err, ingest.ErrInvalidConnectionType))
	c, err := ingest.InitializeConnection("TARGET", "IngestSecrets", []string{"alpha", "beta"}, "", "", false)
	if err != nil {
		panic(err)
	}
	fmt.Println(c.IdentifyIngester("conn", "1.0", "6f1d2c3b-9a8e-4f70-8b6a-5c4d3e2f1a0b"))
	allowed, err := c.IngestOK()
	fmt.Println(allowed, err)
	alpha, ok := c.GetTag("alpha")
	fmt.Println(ok, c.Running(), c.String() != "")
	beta, err := c.NegotiateTag("beta")
	fmt.Println(err, beta != alpha)
	_, ok = c.GetTag("delta")
	fmt.Println(ok)
	fmt.Println(c.WriteEntry(&entry.Entry{TS: entry.Now(), Tag: alpha, Data: []byte("one")}))
	fmt.Println(c.WriteEntrySync(&entry.Entry{TS: entry.Now(), Tag: beta, Data: []byte("two")}))
	fmt.Println(c.WriteBatchEntry([]*entry.Entry{{TS: entry.Now(), Tag: alpha, Data: []byte("three")}}))
	fmt.Println(c.Write(entry.Now(), beta, []byte("four")))
	fmt.Println(c.Sync())
	ip, err := c.Source()
	fmt.Println(len(ip) > 0, err)
	fmt.Println(c.Close(), c.Running())
	fmt.Println(errors.Is(c.Sync(), ingest.ErrNotRunning))

	h, _ := ingest.GenAuthHash("IngestSecrets")
	c2, err := ingest.NewTCPConnection(addr, h, []string{"gamma"})
	if err != nil {
		panic(err)
	}
	c2.IdentifyIngester("conn2", "1.0", "6f1d2c3b-9a8e-4f70-8b6a-5c4d3e2f1a0c")
	c2.IngestOK()
	gamma, _ := c2.GetTag("gamma")
	fmt.Println(c2.WriteEntrySync(&entry.Entry{TS: entry.Now(), Tag: gamma, Data: []byte("five")}), c2.Close())
	bad, _ := ingest.GenAuthHash("wrong")
	_, err = ingest.NewTCPConnection(addr, bad, []string{"gamma"})
	fmt.Println(err != nil)
}
)";
  std::string target = idx->Target();
  for (size_t p; (p = src.find("TARGET")) != std::string::npos;) src.replace(p, 6, target);
  CommandResult r = run(src);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  // Among the lines, "false" is GetTag of the never-listed "delta", and "<nil> false" is Close
  // then Running. The "true" after it is Sync on the closed connection giving ErrNotRunning.
  EXPECT_EQ(r.out,
            "tcp true <nil>\ntrue\n<nil>\ntrue <nil>\ntrue true true\n<nil> "
            "true\nfalse\n<nil>\n<nil>\n<nil>\n<nil>\n<nil>\ntrue <nil>\n"
            "<nil> false\ntrue\n<nil> <nil>\ntrue\n");
  // Unlike the muxer test, order is checked: the first connection writes one to four in sequence
  // and is closed before the second connection writes "five".
  ASSERT_TRUE(idx->WaitEntries(5, testsupport::kPatience));
  std::vector<testindexer::Received> got = idx->Entries();
  ASSERT_EQ(got.size(), 5u);
  const char* wantData[] = {"one", "two", "three", "four", "five"};
  const char* wantTag[] = {"alpha", "beta", "alpha", "beta", "gamma"};
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(got[i].ent->Data.data()), got[i].ent->Data.size()),
              wantData[i]);
    EXPECT_EQ(got[i].tag, wantTag[i]);
  }
}

// A writer a program builds over its own TCP connection feeds the system's
// entry reader on the other end: entries in order with their time, tag and
// data (a writer that knows no indexer version sends no values), confirmed
// by ForceAck; Close ends the stream.
TEST(GoIngestPackage, ProgramEntryWriterFeedsReaderPeer) {
  // A loopback listener on a port the system picks; its address replaces ADDR in the program.
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr) << lerr.Message();
  // got and readEnd are written only by the peer thread and read only after peer.join(), so they
  // need no lock.
  std::vector<EntryPtr> got;
  core::Error readEnd;
  // The peer accepts one connection and reads entries until the first error, which is kept in
  // readEnd for the failure message. That error is expected once the program closes its writer.
  std::thread peer([&] {
    auto [c, aerr] = ln->Accept();
    if (aerr) return;
    std::shared_ptr<core::net::Conn> conn(std::move(c));
    auto [rd, rerr] = NewEntryReader(conn);
    if (rerr) return;
    (void)rd->Start();  // its failure shows as the reads' failure
    for (;;) {
      auto [e, err] = rd->Read();
      if (err) {
        readEnd = err;
        break;
      }
      got.push_back(e);
    }
    (void)rd->Close();  // the stream is over either way
  });
  // Expected output: NewEntryWriter(nil) fails with "nil connection". OptimalBatchWriteSize and
  // OpenSlots both show the OutstandingEntryCount of 16. WriteBatch reports 2 written, and after
  // ForceAck all 16 slots are open again. OverrideAckTimeout(0) returns an error, so errors.Is
  // against nil prints false, and -1 gives "invalid duration". Without a known indexer version the
  // writer returns nil for the state and refuses the ditto block.
  std::string src = R"(package main

import (
	"errors"
	"fmt"
	"net"
	"time"

	"varnetta/ingest"
	"varnetta/ingest/entry"
)

func main() {
	_, err := ingest.NewEntryWriter(nil)
	fmt.Println(err)
	c, err := net.Dial("tcp", "ADDR")
	if err != nil {
		panic(err)
	}
	ingest.EnableKeepAlive(c, 0)
	w, err := ingest.NewEntryWriterEx(ingest.EntryReaderWriterConfig{Conn: c, OutstandingEntryCount: 16, BufferSize: 4096, Timeout: time.Minute})
	if err != nil {
		panic(err)
	}
	fmt.Println(w.OptimalBatchWriteSize(), w.OpenSlots(nil))
	e := &entry.Entry{TS: entry.UnixTime(1700000000, 5), Tag: 3, Data: []byte("one")}
	e.AddEnumeratedValueEx("n", int64(7))
	fmt.Println(w.Write(e))
	fmt.Println(w.WriteSync(&entry.Entry{TS: entry.UnixTime(1700000001, 0), Tag: 4, Data: []byte("two")}))
	n, err := w.WriteBatch([]*entry.Entry{{Tag: 5, Data: []byte("three")}, {Tag: 6, Data: []byte("four")}})
	fmt.Println(n, err)
	fmt.Println(w.ForceAck(), w.OpenSlots(nil))
	fmt.Println(errors.Is(w.OverrideAckTimeout(0), nil), w.OverrideAckTimeout(-1))
	// A writer that knows no indexer version sends no state and no ditto block.
	fmt.Println(w.SendIngesterState(ingest.IngesterState{Name: "n"}))
	fmt.Println(w.WriteDittoBlock([]entry.Entry{{Data: []byte("d")}}))
	fmt.Println(w.Close())
	fmt.Println(w.WriteSync(e) != nil)
}
)";
  // Four characters, the length of "ADDR", replaced by the listener's address text.
  for (size_t p; (p = src.find("ADDR")) != std::string::npos;) src.replace(p, 4, ln->Addr().address);
  CommandResult r = run(src);
  (void)ln->Close();  // a program that never dialed leaves the peer waiting in Accept
  // The join must precede the checks on got and readEnd, which the peer thread writes.
  peer.join();
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(r.out,
            "nil connection\n16 16\n<nil>\n<nil>\n2 <nil>\n<nil> 16\nfalse invalid duration\n<nil>\n"
            "server version 0 is too old to handle ditto (version " +
                std::to_string(MINIMUM_DITTO_VERSION) + " required)\n<nil>\ntrue\n");
  // Four entries: one, two and the two from WriteBatch. readEnd explains a short count.
  ASSERT_EQ(got.size(), 4u) << readEnd.Message();
  const char* wantData[] = {"one", "two", "three", "four"};
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(got[i]->Data.data()), got[i]->Data.size()), wantData[i]);
    // Tags 3, 4, 5, 6 were set in the program in write order, so entry i carries tag 3+i.
    EXPECT_EQ(got[i]->Tag, 3 + i);
    // Even "one", which was given a value in the program, arrives with none, because a writer that
    // knows no indexer version sends no values.
    EXPECT_EQ(got[i]->EVB.Count(), 0u);
  }
  // The expected seconds come from the C++ UnixTime with the program's arguments, so the test does
  // not depend on how Timestamp stores its epoch.
  EXPECT_EQ(got[0]->TS.Sec, entry::Timestamp::UnixTime(1700000000, 5).Sec);
  EXPECT_EQ(got[0]->TS.Nsec, 5);
}

// A reader a program builds over its own TCP connection takes what the
// system's entry writer sends: each entry whole (time, tag, data, values),
// then io.EOF when the writer closes.
TEST(GoIngestPackage, ProgramEntryReaderTakesWriterPeer) {
  // Here the C++ side writes and the program reads; a single write error ends the peer and is
  // checked after the join.
  auto [ln, lerr] = core::net::Listen("tcp", "127.0.0.1:0");
  ASSERT_FALSE(lerr) << lerr.Message();
  core::Error writeErr;
  std::thread peer([&] {
    auto [c, aerr] = ln->Accept();
    if (aerr) return;
    std::shared_ptr<core::net::Conn> conn(std::move(c));
    auto [w, werr] = EntryWriter::NewEntryWriter(conn);
    if (werr) {
      writeErr = werr;
      return;
    }
    // Setting the server version to VERSION lets this writer send values, ingester state and ditto
    // blocks. Without it the writer would behave like the program's writer in the previous test.
    w->setServerVersion(VERSION);
    for (int i = 0; i < 3; ++i) {
      auto e = std::make_shared<entry::Entry>();
      // Entry i gets seconds offset by i, Nsec i, tag 10+i and data "entry i", which is what each
      // "tag data nsec" line of the expected output shows.
      e->TS = entry::Timestamp{63800000000 + i, i};
      e->Tag = static_cast<entry::EntryTag>(10 + i);
      e->Data = core::Bytes::Copy(std::string_view("entry " + std::to_string(i)));
      if (i == 1) (void)e->AddEnumeratedValueEx("host", std::string("h1"));  // a fresh entry takes any value
      if (core::Error err = w->WriteSync(e)) {
        writeErr = err;
        return;
      }
    }
    IngesterState st;
    st.Name = "peer";
    st.Tags = {"a", "b"};
    st.Entries = 3;
    if (core::Error err = w->SendIngesterState(st)) {
      writeErr = err;
      return;
    }
    // Two entries sent as one ditto block: the first keeps tag 0, the second has tag 7, giving the
    // "ditto 0" and "ditto 7" lines.
    std::vector<entry::Entry> block(2);
    block[0].Data = core::Bytes::Copy(std::string_view("ditto 0"));
    block[1].Data = core::Bytes::Copy(std::string_view("ditto 1"));
    block[1].Tag = 7;
    if (core::Error err = w->WriteDittoBlock(std::move(block))) {
      writeErr = err;
      return;
    }
    // ForceAck waits for the reader to confirm what was sent; its result is the peer's last
    // recorded error before Close.
    writeErr = w->ForceAck();
    (void)w->Close();  // the reader sees the end of the stream
  });
  // The reader is told of a ditto block by an error whose text is "Received ditto block". The
  // program then takes the block and acks it twice; the second ack must find nothing pending. A
  // second Start and a second Close must each report an error rather than succeed.
  std::string src = R"(package main

import (
	"fmt"
	"net"

	"varnetta/ingest"
)

func main() {
	c, err := net.Dial("tcp", "ADDR")
	if err != nil {
		panic(err)
	}
	r, err := ingest.NewEntryReaderEx(ingest.EntryReaderWriterConfig{Conn: c, BufferSize: 10})
	if err != nil {
		panic(err)
	}
	fmt.Println(r.Start(), r.Start())
	for {
		e, err := r.Read()
		if err != nil && err.Error() == "Received ditto block" {
			b, err := r.GetPendingDittoBlock()
			for _, e := range b {
				fmt.Println("ditto", e.Tag, string(e.Data))
			}
			fmt.Println(err, r.AckDittoBlock(), r.AckDittoBlock())
			continue
		}
		if err != nil {
			fmt.Println(err)
			break
		}
		v, ok := e.GetEnumeratedValue("host")
		fmt.Println(e.Tag, string(e.Data), e.TS.Nsec, e.EVB.Count(), v, ok)
	}
	st := r.GetIngesterState()
	fmt.Println(st.Name, st.Tags, st.Entries)
	fmt.Println(r.Close(), r.Close())
}
)";
  for (size_t p; (p = src.find("ADDR")) != std::string::npos;) src.replace(p, 4, ln->Addr().address);
  // The program runs in this thread while the peer thread writes to it.
  CommandResult r = run(src);
  (void)ln->Close();  // a program that never dialed leaves the peer waiting in Accept
  peer.join();
  // A non-nil writeErr means the peer stopped early, so the program's output would be short as
  // well.
  EXPECT_FALSE(writeErr) << writeErr.Message();
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  // "10 entry 0 0 0 <nil> false" is tag, data, Nsec, value count, and the missing "host" value
  // with its flag. Only entry 1 carries h1. After the ditto lines comes the acks' "<nil> <nil> No
  // pending block", then EOF when the peer closes, then the state the peer sent.
  EXPECT_EQ(r.out,
            "<nil> Already started\n10 entry 0 0 0 <nil> false\n11 entry 1 1 1 h1 true\n12 entry 2 2 0 <nil> "
            "false\nditto 0 ditto 0\nditto 7 ditto 1\n<nil> <nil> No pending block\nEOF\npeer [a b] 3\n"
            "<nil> Close on closed EntryTransport\n");
}

// Every declaration the package offers compiles in a program (a binding
// that goes missing names itself here); the few it does not offer are
// undefined.
TEST(GoIngestPackage, EveryOfferedDeclarationCompiles) {
  // Names used as values, each compiled as ingest.Name, so each must resolve to a function,
  // variable or constant of the package.
  const std::vector<std::string> values = {
      "CheckTag", "ConnectionType", "GenAuthHash", "GenerateResponse", "HumanCount", "HumanEntryRate", "HumanLineRate",
      "HumanRate", "HumanSize", "InitializeConnection", "NewChallenge", "NewIngestMuxer", "NewCircularIndex",
      "NewEntryBuffer", "NewIngestMuxerExt", "NewInsecureRNG", "NewLockedSource", "NewMuxer", "NewPipeConnection",
      "NewRNG", "NewTCPConnection", "NewTLSConnection", "NewUniformIngestMuxer", "NewUniformIngestMuxerExt",
      "NewUniformMuxer", "NoLogger", "ParseCompression", "PrintVersion", "RemapTag", "SecureSeed", "VerifyResponse",
      // error values
      "ErrAllConnsDown", "ErrBadTagCharacter", "ErrConnectionTimeout", "ErrEmergencyListOverflow", "ErrEmptyAuth",
      "ErrEmptyConfigBlock", "ErrEmptyTag", "ErrFailedAuth", "ErrFailedAuthHashGen", "ErrFailedParseLocalIP",
      "ErrFailedTagNegotiation", "ErrForbiddenTag", "ErrInvalidAuthVersion", "ErrInvalidBuffer", "ErrInvalidCerts",
      "ErrInvalidConnectionType", "ErrInvalidCount", "ErrInvalidDest", "ErrInvalidEntry", "ErrInvalidIngestStateHeader",
      "ErrInvalidRemoteKeySize", "ErrInvalidSecret", "ErrInvalidStateResponseLen", "ErrInvalidTagRequestLen",
      "ErrInvalidTagResponseLen", "ErrInvalidTenantName", "ErrMalformedDestination", "ErrNilChallengeResponse",
      "ErrNoTargets", "ErrNotReady", "ErrNotRunning", "ErrOversizedConfigBlock", "ErrOversizedEntry", "ErrOversizedTag",
      "ErrShortRead", "ErrShortWrite", "ErrSyncTimeout", "ErrTagMapInvalid", "ErrTagNotFound",
      "ErrTenantAuthUnsupported", "ErrTimeout", "ErrUnderFill", "ErrWriteTimeout",
      // constants and variables
      "ABSOLUTE_MAX_UNCONFIRMED_WRITES", "ACK_SIZE", "ACK_WRITER_BUFFER_SIZE", "ACK_WRITER_CAN_WRITE",
      "API_VERSION_MAJOR", "API_VERSION_MINOR", "API_VER_MAGIC", "BUFFERED_ACK_READER_SIZE", "CHANNEL_BUFFER",
      "CLOSING_SERVICE_ACK_TIMEOUT", "CONFIRM_API_VER_MAGIC", "CONFIRM_ENTRY_MAGIC", "CONFIRM_ID_MAGIC",
      "CONFIRM_INGESTER_STATE_MAGIC", "CONFIRM_INGEST_OK_MAGIC", "CONFIRM_TAG_MAGIC", "CacheModeAlways",
      "CacheModeFail", "CompressNone", "CompressSnappy", "DEFAULT_CLEAR_PORT", "DEFAULT_TLS_PORT", "DIAL_TIMEOUT",
      "ERROR_TAG_MAGIC", "FORBIDDEN_TAG_SET", "FORCE_ACK_MAGIC", "G", "GB", "HASH_ITERATIONS", "ID_MAGIC",
      "INGESTER_STATE_MAGIC", "INGEST_OK_MAGIC", "INVALID_MAGIC", "K", "KB", "M", "MAX_ENTRY_SIZE", "MAX_TAG_LENGTH",
      "MAX_UNCONFIRMED_COUNT", "MAX_WRITE_ERROR", "MB", "MINIMUM_DYN_CONFIG_VERSION", "MINIMUM_ID_VERSION",
      "MINIMUM_INGEST_EV_VERSION", "MINIMUM_INGEST_OK_VERSION", "MINIMUM_INGEST_STATE_VERSION",
      "MINIMUM_TAG_RENEGOTIATE_VERSION", "MaxTenantNameLength", "MinTenantAuthVersion", "NEW_ENTRY_MAGIC", "NsPerSec",
      "P", "PB", "PING_MAGIC", "PONG_MAGIC", "READ_BUFFER_SIZE", "READ_ENTRY_HEADER_SIZE", "STATE_AUTHENTICATED",
      "STATE_HOT", "STATE_NOT_AUTHENTICATED", "SystemTenant", "T", "TAG_MAGIC", "TB", "THROTTLE_MAGIC", "VERSION",
      "WRITE_BUFFER_SIZE", "Y", "YB",
      // over a program's own connection
      "EnableKeepAlive", "NewEntryReader", "NewEntryReaderEx", "NewEntryWriter", "NewEntryWriterEx"};
  // Types are compiled as pointer declarations, which only need the name to resolve, whatever kind
  // of type it is.
  const std::vector<std::string> types = {"AuthHash",
                                          "Challenge",
                                          "ChallengeResponse",
                                          "CompressionType",
                                          "IngestCommand",
                                          "IngestConnection",
                                          "IngestLogger",
                                          "IngestMuxer",
                                          "IngesterState",
                                          "IngesterStateCallback",
                                          "LockedSource",
                                          "Logger",
                                          "MuxerConfig",
                                          "StateResponse",
                                          "TLSCerts",
                                          "TagManager",
                                          "TagRequest",
                                          "TagResponse",
                                          "Target",
                                          "TargetError",
                                          "UniformMuxerConfig",
                                          "EntryReader",
                                          "EntryWriter",
                                          "EntryReaderWriterConfig"};
  // Not offered: no value the package defines.
  const std::vector<std::string> notOffered = {
      "DEFAULT_PIPE_PATH",  "MIN_REMOTE_KEYSIZE",     "ConstraintSpecials",      "ErrCacheMissingTagMap",
      "ErrInvalidDuration", "ErrInvalidMaxEntrySize", "ErrOversizedIngestState", "ErrPendingDittoBlock",
      "ErrTooManyTags",     "ErrUnknownTag"};
  // One program holds every offered name, so a single successful compile covers them all, and
  // r.err names any binding that fails to resolve.
  std::string src = "package main\n\nimport \"varnetta/ingest\"\n\nfunc main() {}\n\n";
  for (const std::string& v : values) src += "var _ = ingest." + v + "\n";
  for (const std::string& t : types) src += "var _ *ingest." + t + "\n";
  CommandResult r = run(src);
  EXPECT_EQ(r.status, 0) << r.err;
  // Each name that is not offered gets a program of its own, so each one's "undefined" error is
  // checked separately.
  for (const std::string& n : notOffered) {
    CommandResult nr =
        run("package main\n\nimport \"varnetta/ingest\"\n\nfunc main() {}\n\nvar _ = ingest." + n + "\n");
    EXPECT_NE(nr.err.find("undefined: ingest." + n), std::string::npos) << n << ": " << nr.err;
  }
}

// The ring of entries overwrites its oldest and gives them back oldest first.
TEST(GoIngestPackage, EntryRing) {
  // Expected: both zero-capacity constructors fail with ErrInvalidCount. The one-slot buffer keeps
  // only "b", and a second Pop finds nothing. Adding five one-entry blocks to a four-slot buffer
  // overwrites "1", giving counts 4 0 4. PopBlock(2) yields "23", PopBlock(0) yields none, and
  // Drain yields "45". The two-slot index hands out 0, 1, then 0 again over the oldest, after
  // which Pop gives slot 1 first.
  CommandResult r = run(R"(package main

import (
	"errors"
	"fmt"

	"varnetta/ingest"
	"varnetta/ingest/entry"
)

func main() {
	_, err := ingest.NewEntryBuffer(0)
	_, err2 := ingest.NewCircularIndex(0)
	fmt.Println(errors.Is(err, ingest.ErrInvalidCount), err2 == ingest.ErrInvalidCount)
	one, _ := ingest.NewEntryBuffer(1)
	one.Add(entry.Entry{Data: []byte("a")})
	one.Add(entry.Entry{Data: []byte("b")})
	e, ok := one.Pop()
	_, ok2 := one.Pop()
	fmt.Println(string(e.Data), ok, ok2, one.Count())
	eb, _ := ingest.NewEntryBuffer(4)
	for _, s := range []string{"1", "2", "3", "4", "5"} {
		eb.AddBlock([]entry.Entry{{Data: []byte(s)}})
	}
	fmt.Println(eb.Count(), eb.Free(), eb.Size())
	for _, x := range eb.PopBlock(2) {
		fmt.Print(string(x.Data))
	}
	fmt.Print(" ", len(eb.PopBlock(0)), " ")
	for _, x := range eb.Drain() {
		fmt.Print(string(x.Data))
	}
	fmt.Println(" ", eb.Count())
	ci, _ := ingest.NewCircularIndex(2)
	fmt.Println(ci.Add(), ci.Add(), ci.Add(), ci.Count(), ci.Size(), ci.Free())
	slot, ok := ci.Pop()
	fmt.Println(slot, ok)
	var sc ingest.StreamConfiguration
	fmt.Println(sc.Compression == ingest.CompressNone)
}
)");
  ASSERT_EQ(r.status, 0) << r.err;
  // The two spaces in "45  0" come from Println putting a space between the " " argument and the
  // count.
  EXPECT_EQ(r.out, "true true\nb true false 0\n4 0 4\n23 0 45  0\n0 1 0 2 2 0\n1 true\ntrue\n");
}

// Random sources: a secure seed, generators over a locked source.
TEST(GoIngestPackage, RandomSources) {
  // A locked source seeded 7 must give the same first Int63 as a plain math/rand source seeded 7,
  // and the same again after both are reseeded with 9. This shows the wrapper passes both calls
  // through to the source it holds.
  CommandResult r = run(R"(package main

import (
	"fmt"
	"math/rand"

	"varnetta/ingest"
)

func main() {
	_, err := ingest.SecureSeed()
	fmt.Println(err)
	g, err := ingest.NewRNG()
	fmt.Println(err, g.Intn(10) < 10, ingest.NewInsecureRNG().Intn(5) < 5)
	a := ingest.NewLockedSource(rand.NewSource(7))
	b := rand.NewSource(7)
	fmt.Println(a.Int63() == b.Int63())
	a.Seed(9)
	b.Seed(9)
	fmt.Println(a.Int63() == b.Int63())
}
)");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "<nil>\n<nil> true true\ntrue\ntrue\n");
}

}  // namespace
}  // namespace ingest::processors::plugin::goengine
