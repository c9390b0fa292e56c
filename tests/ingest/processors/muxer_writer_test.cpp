/*
 * Tests the tag writer that puts a processor chain in front of a real muxer. The test rig starts a
 * test indexer on a loopback port and builds a uniform muxer aimed at it with the single tag
 * default, starting the muxer and waiting until it is ready when asked to. One test sends entries
 * through each of the four entry points of the processor set and checks that the indexer received
 * all of them under a tag negotiated inside the chain. The other checks that errors from a muxer
 * that was never started come back as the muxer's own values.
 */
#include "ingest/muxer_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ingest/muxer.h"
#include "ingest/processors/chain_fakes.h"
#include "ingest/tags.h"
#include "support/assert_ok.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingest::processors {
namespace {

using ::testing::UnorderedElementsAre;
using namespace ingest::processors::testing;

// A muxer with one test indexer; started when `start` is set.
struct Rig {
  std::unique_ptr<testindexer::Server> srv;
  MuxerPtr m;

  explicit Rig(bool start) {
    testindexer::Options o;
    // Port 0 lets the system pick a free port; Target then gives the real address.
    auto [s, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
    EXPECT_FALSE(serr) << serr.Message();
    srv = std::move(s);
    UniformMuxerConfig c;
    c.Destinations = {srv->Target()};
    c.Tags = {"default"};
    // The muxer authenticates with the indexer's own secret.
    c.Auth = o.secret;
    c.IngesterName = "chaintest";
    auto [mm, err] = NewUniformMuxer(c);
    EXPECT_FALSE(err) << err.Message();
    m = std::move(mm);
    if (start) {
      EXPECT_FALSE(m->Start());
      core::Error werr = m->WaitForHot(testsupport::kPatience);
      EXPECT_FALSE(werr) << werr.Message();
    }
  }
  ~Rig() {
    if (m) (void)m->Close();  // the muxer's Close always succeeds
  }
};

TEST(MuxerTagWriter, ChainWritesIntoTheMuxer) {
  Rig rig(true);
  auto w = NewMuxerTagWriter(rig.m);
  ProcessorSet set(w);
  std::shared_ptr<Tagger> tagger = w;
  set.AddProcessor(
      std::make_unique<FnProc>("retag", [tagger](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
        // The tag is negotiated inside the step, so the muxer knows it before any entry carrying
        // it is written.
        auto [tag, err] = tagger->NegotiateTag("chained");
        if (err) return {{}, err};
        for (auto& e : ents) {
          e->Tag = tag;
          e->TS = entry::Timestamp::Now();
        }
        return {std::move(ents), {}};
      }));
  ASSERT_OK(set.Process(makeEntry("one")));
  ASSERT_OK(set.ProcessContext(makeEntry("two"), core::Context::Background()));
  ASSERT_OK(set.ProcessBatch(makeEntries({"three", "four"})));
  ASSERT_OK(set.ProcessBatchContext(makeEntries({"five"}), core::Context::Background()));
  // The entries come from four separate calls, so only their count and set are checked, not their
  // order.
  ASSERT_TRUE(rig.srv->WaitEntries(5, testsupport::kPatience));
  std::vector<std::string> got;
  for (const auto& r : rig.srv->Entries()) {
    EXPECT_EQ(r.tag, "chained");
    got.emplace_back(r.ent->Data.view());
  }
  EXPECT_THAT(got, UnorderedElementsAre("one", "two", "three", "four", "five"));

  // The writer maps the muxer's tag number back to the negotiated name.
  auto [t, ok] = w->LookupTag(rig.m->GetTag("chained").value);
  EXPECT_TRUE(ok);
  EXPECT_EQ(t, "chained");
  // The known tags are the configured default plus the one negotiated in the chain.
  EXPECT_THAT(w->KnownTags(), UnorderedElementsAre("default", "chained"));
  ASSERT_OK(set.Close());
}

TEST(MuxerTagWriter, MuxerErrorsComeBackUnchanged) {
  Rig rig(false);  // never started: not running
  auto w = NewMuxerTagWriter(rig.m);
  ProcessorSet set(w);
  EXPECT_EQ(set.Process(makeEntry("x")), ingest::ErrNotRunning);
  auto e = makeEntry("x");
  e->Tag = 77;  // never handed out
  EXPECT_EQ(w->WriteEntry(e), ingest::ErrUnknownTag);
  // A name with a space is refused; the error only wraps ErrForbiddenTag, so it is matched with
  // core::Is rather than compared for equality.
  EXPECT_TRUE(core::Is(w->NegotiateTag("bad tag").err, ingest::ErrForbiddenTag));
}

}  // namespace
}  // namespace ingest::processors
