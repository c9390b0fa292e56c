// The ingest logger interface, its adapters and the entry ring.
#include "ingest/logger.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ingest/log/format.h"
#include "ingest/log/logging.h"

namespace {

using ingest::entry::Entry;

// Builds an entry whose Data holds a copy of the string, so tests can follow entries by their
// content.
Entry Named(const std::string& data) {
  Entry e;
  e.Data = core::Bytes::Copy(data);
  return e;
}
// Turns entries back into their strings, keeping their order, so whole sequences can be compared.
std::vector<std::string> Datas(const std::vector<Entry>& es) {
  std::vector<std::string> out;
  for (const Entry& e : es) out.push_back(e.Data.str());
  return out;
}

// ---- ring and buffer ---------------------------------------------------------

TEST(EntryBuffer, SizeZeroIsRefused) {
  // Both constructors refuse a size of zero with ErrInvalidCount.
  auto [ci, err] = ingest::NewCircularIndex(0);
  EXPECT_TRUE(core::Is(err, ingest::ErrInvalidCount));
  EXPECT_EQ(err.Message(), "invalid buffer size");
  auto [eb, err2] = ingest::NewEntryBuffer(0);
  EXPECT_TRUE(core::Is(err2, ingest::ErrInvalidCount));
}

TEST(CircularIndex, SlotsWrapAndOverwriteTheOldest) {
  auto [ci, err] = ingest::NewCircularIndex(3);
  ASSERT_FALSE(err);
  std::vector<uint64_t> added;
  // With three slots the fourth and fifth Add reuse slots 0 and 1 and drop the two oldest items;
  // the ring then holds slots 2, 0, 1 from oldest to newest, which is the Pop order.
  for (int i = 0; i < 5; ++i) added.push_back(ci.Add());
  EXPECT_EQ(added, (std::vector<uint64_t>{0, 1, 2, 0, 1}));
  EXPECT_EQ(ci.Count(), 3u);
  EXPECT_EQ(ci.Free(), 0u);
  std::vector<uint64_t> popped;
  // Pop returns a slot and a flag; the loop stops when the flag turns false, which is when the
  // ring is empty.
  for (auto [slot, ok] = ci.Pop(); ok; std::tie(slot, ok) = ci.Pop()) popped.push_back(slot);
  EXPECT_EQ(popped, (std::vector<uint64_t>{2, 0, 1}));  // oldest first
  EXPECT_EQ(ci.Count(), 0u);
  EXPECT_EQ(ci.Size(), 3u);
  // Empty again: the next item goes to slot 0.
  EXPECT_EQ(ci.Add(), 0u);
}

TEST(EntryBuffer, Operations) {
  struct Case {
    const char* name;
    uint64_t size;
    std::vector<std::string> add;
    uint64_t popBlock;  // PopBlock(popBlock) first, then Drain
    std::vector<std::string> popped;
    std::vector<std::string> drained;
  };
  // Worked example from the last case: three slots fed a to e keep c, d and e, PopBlock(1) takes c
  // and Drain returns d and e. A PopBlock larger than the count returns everything present.
  const Case cases[] = {
      {"ring of one keeps the last", 1, {"a", "b"}, 0, {}, {"b"}},
      {"overwrites the oldest", 3, {"a", "b", "c", "d"}, 0, {}, {"b", "c", "d"}},
      {"pop block takes the oldest", 8, {"a", "b", "c", "d", "e"}, 2, {"a", "b"}, {"c", "d", "e"}},
      {"pop block larger than the count", 4, {"a", "b"}, 10, {"a", "b"}, {}},
      {"after wrapping", 3, {"a", "b", "c", "d", "e"}, 1, {"c"}, {"d", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [eb, err] = ingest::NewEntryBuffer(c.size);
    ASSERT_FALSE(err);
    for (const std::string& s : c.add) eb.Add(Named(s));
    EXPECT_EQ(Datas(eb.PopBlock(c.popBlock)), c.popped);
    EXPECT_EQ(Datas(eb.Drain()), c.drained);
    // After PopBlock and Drain the ring is empty, so Free is back to the full size.
    EXPECT_EQ(eb.Count(), 0u);
    EXPECT_EQ(eb.Free(), c.size);
    EXPECT_EQ(eb.Size(), c.size);
  }
}

TEST(EntryBuffer, PopAndAddBlock) {
  auto [eb, err] = ingest::NewEntryBuffer(2);
  ASSERT_FALSE(err);
  auto [none, ok] = eb.Pop();
  EXPECT_FALSE(ok);
  // Pop on an empty buffer returns false with a default Entry whose Data is nil.
  EXPECT_TRUE(none.Data.IsNil());
  const std::vector<Entry> block = {Named("a"), Named("b"), Named("c")};
  // AddBlock of three entries into two slots keeps only the last two, so the oldest left is "b".
  eb.AddBlock(block);
  EXPECT_EQ(eb.Count(), 2u);
  auto [first, ok1] = eb.Pop();
  EXPECT_TRUE(ok1);
  EXPECT_EQ(first.Data.str(), "b");
  EXPECT_EQ(eb.Free(), 1u);
}

TEST(EntryBuffer, SharesDataAndKeepsNothingItGaveAway) {
  auto [eb, err] = ingest::NewEntryBuffer(4);
  ASSERT_FALSE(err);
  Entry e = Named("payload");
  // use_count counts the owners of the payload buffer, so Add raising it by exactly one shows the
  // buffer was shared rather than copied.
  const long alone = e.Data.owner().use_count();
  eb.Add(e);
  EXPECT_EQ(e.Data.owner().use_count(), alone + 1);  // shared, not copied
  {
    auto [out, ok] = eb.Pop();
    ASSERT_TRUE(ok);
    EXPECT_EQ(out.Data.data(), e.Data.data());
  }
  // Once the popped entry leaves scope the count is back to its start, so Pop also cleared the
  // slot's own reference.
  EXPECT_EQ(e.Data.owner().use_count(), alone);  // the slot was reset
}

TEST(EntryBuffer, WithoutSlotsAddDoesNothing) {
  // A default-constructed buffer has no slots; Add and AddBlock then do nothing, without reporting
  // an error.
  ingest::EntryBuffer eb;
  eb.Add(Named("a"));
  const std::vector<Entry> block = {Named("b")};
  eb.AddBlock(block);
  EXPECT_EQ(eb.Count(), 0u);
  EXPECT_EQ(eb.Size(), 0u);
  EXPECT_FALSE(eb.Pop().second);
  EXPECT_TRUE(eb.Drain().empty());
}

TEST(EntryBuffer, ConcurrentUse) {
  auto [eb, err] = ingest::NewEntryBuffer(16);
  ASSERT_FALSE(err);
  std::vector<std::jthread> ts;
  for (int t = 0; t < 4; ++t) {
    ts.emplace_back([&eb, t] {
      for (int i = 0; i < 500; ++i) {
        eb.Add(Named(std::to_string(t)));
        if (i % 3 == 0) (void)eb.PopBlock(2);
      }
    });
  }
  // jthreads join when destroyed, so clearing the vector waits for all four workers before the
  // checks run.
  ts.clear();
  EXPECT_LE(eb.Count(), 16u);
  // Whatever the interleaving, Count plus Free must equal the size.
  EXPECT_EQ(eb.Count() + eb.Free(), 16u);
}

// ---- loggers -------------------------------------------------------------------

TEST(NoLogger, DiscardsEverything) {
  // Every call returns no error and both names are empty; AdaptLogger(nullptr) hands back the very
  // same NoLogger instance, compared by pointer.
  std::shared_ptr<ingest::Logger> lg = ingest::NoLogger();
  EXPECT_EQ(lg->Hostname(), "");
  EXPECT_EQ(lg->Appname(), "");
  EXPECT_FALSE(lg->Errorf("x %d", 1));
  EXPECT_FALSE(lg->Error("x", ingest::log::KV("k", "v")));
  EXPECT_FALSE(lg->WarnfWithDepth(4, "x"));
  EXPECT_FALSE(lg->InfoWithDepth(4, "x"));
  EXPECT_EQ(ingest::AdaptLogger(nullptr), ingest::NoLogger());
}

// Records what reaches a Logger implementation.
struct Recorder final : ingest::Logger {
  // One record per call, with the level, depth, text and number of pairs that reached the
  // implementation.
  struct Call {
    ingest::log::Level level;
    int depth;
    std::string text;
    size_t pairs;
  };
  std::vector<Call> calls;
  // Calls that carry pairs arrive here; formatted calls arrive at LogText with the text already
  // formatted.
  ingest::log::Status LogKV(ingest::log::Level l, int depth, const ingest::log::Msg& m,
                            std::span<const ingest::log::KVPair> pairs) override {
    calls.push_back({l, depth, std::string(m.text), pairs.size()});
    return {};
  }
  ingest::log::Status LogText(ingest::log::Level l, int depth, const ingest::log::Msg&,
                              std::string_view text) override {
    calls.push_back({l, depth, std::string(text), 0});
    return {};
  }
  std::string Appname() override { return "app"; }
  std::string Hostname() override { return "host"; }
};

TEST(Logger, OperationsReachTheImplementation) {
  Recorder rec;
  // Calls made through the IngestLogger reference check that this interface reaches the same
  // overrides.
  ingest::IngestLogger& plugin = rec;  // the plugin programs' view
  using ingest::log::KV;
  using L = ingest::log::Level;
  EXPECT_FALSE(plugin.Error("e", KV("a", 1), KV("b", 2)));
  EXPECT_FALSE(plugin.Errorf("ef %d", 7));
  EXPECT_FALSE(plugin.Info("i"));
  EXPECT_FALSE(plugin.Infof("if %s", "x"));
  EXPECT_FALSE(plugin.Warn("w", KV("a", 1)));
  EXPECT_FALSE(plugin.Warnf("wf"));
  EXPECT_FALSE(rec.ErrorWithDepth(4, "ed"));
  EXPECT_FALSE(rec.InfofWithDepth(5, "id %d", 1));
  EXPECT_FALSE(rec.WarnfWithDepth(6, "wd %q", "q"));
  // Plain calls pass depth 0 and the WithDepth variants pass their depth through unchanged; %q
  // puts its argument in double quotes.
  const std::vector<std::tuple<L, int, std::string, size_t>> want = {
      {L::ERROR, 0, "e", 2},   {L::ERROR, 0, "ef 7", 0}, {L::INFO, 0, "i", 0},
      {L::INFO, 0, "if x", 0}, {L::WARN, 0, "w", 1},     {L::WARN, 0, "wf", 0},
      {L::ERROR, 4, "ed", 0},  {L::INFO, 5, "id 1", 0},  {L::WARN, 6, "wd \"q\"", 0},
  };
  ASSERT_EQ(rec.calls.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rec.calls[i].level, std::get<0>(want[i]));
    EXPECT_EQ(rec.calls[i].depth, std::get<1>(want[i]));
    EXPECT_EQ(rec.calls[i].text, std::get<2>(want[i]));
    EXPECT_EQ(rec.calls[i].pairs, std::get<3>(want[i]));
  }
}

// A process-logger writer that keeps its lines.
struct Lines final : ingest::log::Writer {
  std::mutex mu;
  std::vector<std::string> lines;
  // Guarded by mu so lines from several threads are appended one at a time.
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    std::lock_guard l(mu);
    lines.emplace_back(core::AsString(p));
    return {static_cast<int64_t>(p.size()), {}};
  }
  core::Error Close() override { return {}; }
};

TEST(AdaptLogger, WritesThroughTheProcessLogger) {
  auto lines = std::make_shared<Lines>();
  // New builds a process logger that hands each formatted line to this writer.
  auto [plg, err] = ingest::log::New(lines);
  ASSERT_FALSE(err);
  ASSERT_FALSE(plg->SetHostname("box"));
  ASSERT_FALSE(plg->SetAppname("varnetta"));
  std::shared_ptr<ingest::Logger> lg = ingest::AdaptLogger(plg);
  EXPECT_EQ(lg->Hostname(), "box");
  EXPECT_EQ(lg->Appname(), "varnetta");

  EXPECT_FALSE(lg->Warn("disk slow", ingest::log::KV("path", "/x")));
  EXPECT_FALSE(lg->Errorf("failed %d times: %s", 3, "boom"));
  // "100%%" is a format string, so the logged text holds a single percent sign.
  EXPECT_FALSE(lg->Infof("100%% done"));
  ASSERT_EQ(lines->lines.size(), 3u);
  // Levels travel as the syslog priority: user facility, warning 4, error 3, info 6.
  EXPECT_EQ(lines->lines[0].rfind("<12>", 0), 0u) << lines->lines[0];
  EXPECT_NE(lines->lines[0].find("disk slow"), std::string::npos);
  EXPECT_NE(lines->lines[0].find("path=\"/x\""), std::string::npos) << lines->lines[0];
  EXPECT_EQ(lines->lines[1].rfind("<11>", 0), 0u) << lines->lines[1];
  EXPECT_NE(lines->lines[1].find("failed 3 times: boom"), std::string::npos);
  EXPECT_EQ(lines->lines[2].rfind("<14>", 0), 0u) << lines->lines[2];
  EXPECT_NE(lines->lines[2].find("100% done"), std::string::npos) << lines->lines[2];
  // The caller's location, not the adapter's.
  for (const std::string& l : lines->lines) {
    // Each line's location must name this test file and never logger.cpp, the adapter's own
    // source.
    EXPECT_NE(l.find("logger_test.cpp:"), std::string::npos) << l;
    EXPECT_EQ(l.find("logger.cpp:"), std::string::npos) << l;
  }

  // The process logger's level applies.
  ASSERT_FALSE(plg->SetLevel(ingest::log::Level::ERROR));
  EXPECT_FALSE(lg->Info("quiet"));
  EXPECT_FALSE(lg->Warnf("quiet %d", 1));
  EXPECT_EQ(lines->lines.size(), 3u);
}

}  // namespace
