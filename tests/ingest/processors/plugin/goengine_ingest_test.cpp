// Package varnetta/ingest as plugin programs see it: the values and helpers
// against the C++ package they are bound to, and a muxer a program builds,
// sending to a test indexer.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/gofmt.h"
#include "core/io.h"
#include "ingest/api.h"
#include "ingest/auth.h"
#include "ingest/human.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/packages.h"
#include "ingest/tags.h"
#include "testindexer/testindexer.h"

namespace ingest::processors::plugin::goengine {
namespace {

CommandResult run(const std::string& src) {
  Importer imp(Packages(), nullptr);
  return RunCommand({{"main.go", src}}, imp, core::Context::Background());
}

// The helpers give what the C++ package gives, and its error values are the
// package's variables (errors.Is holds, also through a longer text).
TEST(GoIngestPackage, HelpersMatchThePackage) {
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
  ASSERT_EQ(r.status, 0) << r.err;

  auto [hash, herr] = GenAuthHash("IngestSecrets");
  ASSERT_FALSE(herr);
  std::string hex;
  for (uint8_t b : hash) hex += core::Sprintf("%02x", b);
  auto [remapped, rerr] = RemapTag("a b:c", U'_');
  ASSERT_FALSE(rerr);
  core::BufferWriter vw;
  ASSERT_FALSE(PrintVersion(vw));
  std::string want = "true true true true\n" + remapped + " <nil>\n" + "true\n" + HumanSize(1048576) + " | " +
                     HumanRate(2048, 2 * core::Second) + " | " + HumanLineRate(100, 2 * core::Second) + " | " +
                     HumanEntryRate(1500, core::Second) + " | " + HumanCount(2000000000000) + "\n" + hex +
                     " <nil>\n" + "<nil> true " + std::to_string(VERSION) + "\n" + "<nil> <nil>\n" + "true\n" +
                     "true <nil>\n" + "true\n" + std::string(vw.bytes().begin(), vw.bytes().end()) +
                     NEW_ENTRY_MAGIC.String() + " [203 90 201 199] 9 1152921504606846976 1s 1073741823 13303380\n" +
                     "a child\n" + "true\n";
  EXPECT_EQ(r.out, want);
}

std::unique_ptr<testindexer::Server> startIndexer() {
  testindexer::Options o;
  auto [s, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
  EXPECT_FALSE(err) << err.Message();
  return std::move(s);
}

// A program builds a muxer of its own to an indexer, writes through it and
// closes it; the indexer gets the entries with their tags and values.
TEST(GoIngestPackage, ProgramMuxerDeliversEntries) {
  auto idx = startIndexer();
  ASSERT_NE(idx, nullptr);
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
  for (size_t p; (p = src.find("TARGET")) != std::string::npos;) src.replace(p, 6, target);
  CommandResult r = run(src);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_EQ(r.out,
            "true\n<nil> <nil>\n<nil>\n<nil>\nbeta true true\ntrue\n<nil>\n<nil>\n<nil>\n<nil>\n<nil>\n1 <nil>\n"
            "0 true false 5 0\ntrue <nil>\n<nil>\ntrue\n");
  ASSERT_TRUE(idx->WaitEntries(5, 30 * core::Second));
  std::vector<testindexer::Received> got = idx->Entries();
  ASSERT_EQ(got.size(), 5u);
  const char* wantData[] = {"first", "second", "third", "fourth", "fifth"};
  const char* wantTag[] = {"alpha", "beta", "beta", "alpha", "alpha"};
  for (size_t i = 0; i < got.size(); ++i) {
    std::string data(reinterpret_cast<const char*>(got[i].ent->Data.data()), got[i].ent->Data.size());
    EXPECT_EQ(data, wantData[i]);
    EXPECT_EQ(got[i].tag, wantTag[i]);
    EXPECT_EQ(got[i].ingester, "prog");
  }
  EXPECT_EQ(got[0].ent->EVB.Count(), 1u);
}

// A muxer the program leaves open is closed with the program: the indexer's
// connection ends once the program is gone.
TEST(GoIngestPackage, ProgramClosesItsMuxers) {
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
  for (size_t p; (p = src.find("TARGET")) != std::string::npos;) src.replace(p, 6, target);
  std::mutex mu;
  std::condition_variable cv;
  int closed = 0;
  testindexer::Options o;
  o.on_close = [&](std::string_view, const core::Error&) {
    std::lock_guard l(mu);
    ++closed;
    cv.notify_all();
  };
  idx->SetOptions(o);
  CommandResult r = run(src);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "<nil> <nil>\n");
  std::unique_lock l(mu);
  EXPECT_TRUE(cv.wait_for(l, std::chrono::seconds(60), [&] { return closed > 0; }));
}

}  // namespace
}  // namespace ingest::processors::plugin::goengine
