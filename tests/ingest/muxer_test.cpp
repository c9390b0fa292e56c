// The muxer's own behaviour: construction and tag numbering, the tag cache,
// write checks, the tag translator and emergency queue, tags added while
// connected, synchronisation and waiting rules, state pushes, self-ingest.
// End-to-end delivery under faults is in muxer_e2e_test.cpp.
#include "ingest/muxer.h"
#include "ingest/muxer_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "core/ascii.h"
#include "ingest/api.h"
#include "ingest/muxer_e2e_util.h"
#include "inibind/inibind.h"
#include "support/assert_ok.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "testindexer/testindexer.h"

namespace ingest {

namespace {

const std::string kSecret = "IngestSecrets";

using e2e::FastTimers;

EntryPtr makeEntry(entry::EntryTag tag, std::string_view data) {
  auto e = std::make_shared<entry::Entry>();
  e->TS = entry::Timestamp::Now();
  e->Tag = tag;
  e->Data = core::Bytes::Copy(data);
  return e;
}

UniformMuxerConfig baseConfig(const std::string& target, std::vector<std::string> tags) {
  UniformMuxerConfig c;
  c.Destinations = {target};
  c.Tags = std::move(tags);
  c.Auth = kSecret;
  c.IngesterName = "muxtest";
  return c;
}

UniformMuxerConfig withTimers(UniformMuxerConfig c, const MuxerTimers& t) {
  c.Timers = t;
  return c;
}

// Records the parts of the muxer built with `c`.
UniformMuxerConfig observed(UniformMuxerConfig c, MuxerParts* parts) {
  c.Hooks.Built = [parts](const MuxerParts& p) { *parts = p; };
  return c;
}

struct AttachFile {
  attach::AttachConfig Attach;
};
INIBIND_FIELDS(AttachFile, INIBIND_FIELD(Attach))

attach::AttachConfig loadAttach(std::string_view ini) {
  AttachFile f;
  core::Error err = inibind::ReadStringInto(&f, ini);
  EXPECT_FALSE(err) << err.Message();
  return f.Attach;
}

// The names of the pairs of a structured log line, in order.
std::vector<std::string> pairNames(std::string_view line) {
  std::vector<std::string> names;
  size_t i = line.find("[qz@1");
  if (i == std::string_view::npos) return names;
  i += 5;
  while (i < line.size() && line[i] == ' ') {
    const size_t eq = line.find('=', i);
    if (eq == std::string_view::npos) break;
    names.emplace_back(line.substr(i + 1, eq - i - 1));
    i = eq + 2;  // past ="
    while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
    ++i;  // past the closing quote
  }
  return names;
}

// Runs `body` on a thread of its own and waits for it at most `limit`. A
// body still running then is left behind (blocked, as a deadlocked muxer
// would leave it), so a deadlock fails the test instead of hanging it;
// everything the body uses must therefore be its own.
bool finishesWithin(core::Duration limit, std::function<void()> body) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> fut = done->get_future();
  std::thread t([done, body = std::move(body)] {
    body();
    done->set_value();
  });
  if (fut.wait_for(std::chrono::nanoseconds(limit)) != std::future_status::ready) {
    t.detach();
    return false;
  }
  t.join();
  return true;
}

// A muxer connected to a fresh test indexer.
struct Connected {
  std::unique_ptr<testindexer::Server> srv;
  MuxerPtr m;
  MuxerParts parts;

  explicit Connected(std::vector<std::string> tags, testindexer::Options o = {},
                     std::function<void(UniformMuxerConfig&)> edit = {}) {
    auto [s, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
    EXPECT_FALSE(serr) << serr.Message();
    srv = std::move(s);
    UniformMuxerConfig c = baseConfig(srv->Target(), std::move(tags));
    c.Timers = e2e::FastMuxerTimers();
    if (edit) edit(c);
    auto [mm, err] = NewUniformMuxer(observed(c, &parts));
    EXPECT_FALSE(err) << err.Message();
    m = std::move(mm);
    EXPECT_FALSE(m->Start());
    core::Error werr = m->WaitForHot(testsupport::kPatience);
    EXPECT_FALSE(werr) << werr.Message();
  }
  ~Connected() {
    if (m) (void)m->Close();
  }
};

TEST(MuxerBuild, WritesArriveOnceWithTheirNames) {
  FastTimers ft;
  Connected c({"alpha", "beta"});
  std::vector<EntryPtr> singles;
  for (int i = 0; i < 1000; ++i) {
    singles.push_back(makeEntry(i % 2, "entry " + std::to_string(i)));
    ASSERT_OK(c.m->WriteEntry(singles.back()));
  }
  std::vector<EntryPtr> batch;
  for (int i = 0; i < 100; ++i) batch.push_back(makeEntry(1, "batch " + std::to_string(i)));
  ASSERT_OK(c.m->WriteBatch(batch));
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  // The indexer confirms an entry just before it records it.
  ASSERT_TRUE(c.srv->WaitEntries(1100, testsupport::kPatience));
  auto got = c.srv->Entries();
  ASSERT_EQ(got.size(), 1100u);
  size_t alpha = 0;
  for (const auto& r : got) {
    alpha += r.tag == "alpha";
    EXPECT_TRUE(r.tag == "alpha" || r.tag == "beta") << r.tag;
  }
  EXPECT_EQ(alpha, 500u);
  // The indexer numbers from 100; the entries the caller handed over keep
  // their local numbers, and an empty source was filled with the
  // connection's.
  EXPECT_EQ(singles[3]->Tag, 1);
  EXPECT_EQ(batch[7]->Tag, 1);
  EXPECT_EQ(singles[3]->SRC, localSrc);
  EXPECT_EQ(c.parts.queues->HeldCount(), 0);
  EXPECT_EQ(c.m->EntryCount(), 1100u);
}

// Lists carry runs of one tag, translated once per run: each entry of a list
// that changes tags, and of single entries taken as one run, still arrives
// under its own name.
TEST(MuxerBuild, ListsThatChangeTagsKeepEachEntrysName) {
  FastTimers ft;
  Connected c({"alpha", "beta", "gamma"});
  const std::vector<entry::EntryTag> tags = {0, 0, 1, 1, 1, 0, 2, 2, 0, 1};
  const char* const names[] = {"alpha", "beta", "gamma"};
  std::vector<EntryPtr> batch;
  for (size_t i = 0; i < tags.size(); ++i) batch.push_back(makeEntry(tags[i], "b" + std::to_string(i)));
  ASSERT_OK(c.m->WriteBatch(batch));
  for (size_t i = 0; i < tags.size(); ++i) ASSERT_OK(c.m->WriteEntry(makeEntry(tags[i], "s" + std::to_string(i))));
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  ASSERT_TRUE(c.srv->WaitEntries(2 * tags.size(), testsupport::kPatience));
  std::map<std::string, std::string> got;
  for (const auto& r : c.srv->Entries()) got[r.ent->Data.str()] = r.tag;
  ASSERT_EQ(got.size(), 2 * tags.size());
  for (size_t i = 0; i < tags.size(); ++i) {
    EXPECT_EQ(got["b" + std::to_string(i)], names[tags[i]]) << i;
    EXPECT_EQ(got["s" + std::to_string(i)], names[tags[i]]) << i;
  }
}

TEST(MuxerBuild, ConfigurationChecks) {
  struct Case {
    const char* name;
    std::function<void(UniformMuxerConfig&)> edit;
    const core::Error* want;  // null: some error with `text`
    const char* text;
  };
  std::vector<std::string> tooMany;
  for (int i = 0; i < 65536; ++i) tooMany.push_back("t" + std::to_string(i));
  const Case cases[] = {
      {"empty secret", [](auto& c) { c.Auth.clear(); }, &ErrEmptyAuth, nullptr},
      {"no destination", [](auto& c) { c.Destinations.clear(); }, &ErrNoTargets, nullptr},
      {"max entry size too big", [](auto& c) { c.MaxEntrySize = 1073741824; }, &ErrInvalidMaxEntrySize, nullptr},
      {"max entry size negative", [](auto& c) { c.MaxEntrySize = -1; }, &ErrInvalidMaxEntrySize, nullptr},
      {"too many tags", [&](auto& c) { c.Tags = tooMany; }, &ErrTooManyTags, nullptr},
      {"bad tag",
       [](auto& c) {
         c.Tags = {"ok", "b*d"};
       },
       nullptr, "Invalid tag \"b*d\" "},
      {"bad uuid", [](auto& c) { c.IngesterUUID = "not-a-uuid"; }, nullptr, "failed to parse ingester UUID "},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a"});
    tc.edit(c);
    auto [m, err] = NewUniformMuxer(c);
    ASSERT_TRUE(err);
    EXPECT_EQ(m, nullptr);
    if (tc.want != nullptr) {
      EXPECT_TRUE(core::Is(err, *tc.want)) << err.Message();
    } else {
      EXPECT_EQ(err.Message().rfind(tc.text, 0), 0u) << err.Message();
    }
  }
}

TEST(MuxerBuild, NumbersQueueDepthAndLimits) {
  {
    UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"alpha", "beta", "alpha", " padded "});
    c.RateLimitBps = 8000000;  // bits per second
    MuxerParts parts;
    auto [m, err] = NewUniformMuxer(observed(c, &parts));
    ASSERT_OK(err);
    // Numbered in the order given, a padded name as it is.
    EXPECT_EQ(m->LookupTag(2), (std::pair<std::string, bool>{" padded ", true}));
    EXPECT_FALSE(m->LookupTag(3).second);
    EXPECT_EQ(m->GetTag("alpha").value, 0);
    EXPECT_EQ(m->GetTag("beta").value, 1);
    EXPECT_EQ(m->GetTag(" padded ").value, 2);
    EXPECT_TRUE(core::Is(m->GetTag("padded").err, ErrTagNotFound));
    EXPECT_EQ(m->LookupTag(1), (std::pair<std::string, bool>{"beta", true}));
    EXPECT_EQ(m->LookupTag(entry::OstrelixTagId), (std::pair<std::string, bool>{"", false}));
    ASSERT_TRUE(parts.dialer->Config().Rate.has_value());
    EXPECT_EQ(parts.dialer->Config().Rate->burst, 1000000);  // bytes per second
    EXPECT_EQ(parts.maxEntrySize, 1073741823);
    EXPECT_EQ(parts.queues->Depth(), 128u);
  }
  const std::pair<int64_t, size_t> depths[] = {{0, 128}, {-5, 128}, {10000, 4096}, {7, 7}};
  for (auto [asked, want] : depths) {
    UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a"});
    c.CacheDepth = asked;
    MuxerParts parts;
    auto [m, err] = NewUniformMuxer(observed(c, &parts));
    ASSERT_OK(err);
    EXPECT_EQ(parts.queues->Depth(), want) << asked;
  }
  std::vector<std::string> most;
  for (int i = 0; i < 65535; ++i) most.push_back("t" + std::to_string(i));
  auto [m, err] = NewUniformMuxer(baseConfig("tcp://127.0.0.1:1", most));
  ASSERT_OK(err);
  EXPECT_EQ(m->GetTag("t65534").value, 0xFFFE);
  EXPECT_TRUE(core::Is(m->NegotiateTag("one-more").err, ErrTooManyTags));
}

TEST(MuxerTagCache, KeepsNumbersAndGuardsTheCache) {
  testsupport::TempDir dir;
  ASSERT_OK(writeTagCache({{"x", 0}, {"y", 1}}, dir.path()));
  {
    UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"y", "z"});
    c.CachePath = dir.path();
    c.CacheMode = "always";
    auto [m, err] = NewUniformMuxer(c);
    ASSERT_OK(err);
    EXPECT_EQ(m->GetTag("x").value, 0);
    EXPECT_EQ(m->GetTag("y").value, 1);
    EXPECT_EQ(m->GetTag("z").value, 2);
    auto [onDisk, rerr] = readTagCache(dir.path());
    ASSERT_OK(rerr);
    EXPECT_EQ(onDisk, (TagNumberMap{{"x", 0}, {"y", 1}, {"z", 2}}));
    ASSERT_OK(m->Close());
  }
  // Closed with nothing on disk: the map went with it.
  EXPECT_TRUE(testsupport::ReadFile(dir.path() + "/tagcache").empty());

  // Cached entries without the map that names their tags are refused.
  testsupport::TempDir dir2;
  ASSERT_EQ(::mkdir((dir2.path() + "/e").c_str(), 0755), 0);
  std::ofstream(dir2.path() + "/e/cache_a") << "x";
  UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a"});
  c.CachePath = dir2.path();
  auto [m, err] = NewUniformMuxer(c);
  EXPECT_TRUE(core::Is(err, ErrCacheMissingTagMap)) << err.Message();
  EXPECT_NE(err.Message().find("refusing to replay cache in"), std::string::npos);

  // An undecodable map is an error of its own.
  std::ofstream(dir2.path() + "/tagcache") << "\x01\x02garbage";
  auto [m2, err2] = NewUniformMuxer(c);
  EXPECT_EQ(err2.Message().rfind("Could not decode tagcache: ", 0), 0u) << err2.Message();
}

// A map that cannot name the cached entries' tags (two names on one
// number, a gap, a name the check refuses) is refused like a missing one:
// entries must never go out under another stream's name.
TEST(MuxerTagCache, RefusesMapsThatCannotNameTheCache) {
  struct Case {
    const char* name;
    const char* file;
    const char* why;
  } cases[] = {
      {"shared number", R"({"s1": 0, "zz": 0})", "tags \"s1\" and \"zz\" share number 0"},
      {"gap", R"({"s1": 8})", "tag \"s1\" has number 8, but 1 names must use 0 to 0"},
      {"bad name", R"({"a b": 0})", "invalid tag \"a b\""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    testsupport::TempDir dir;
    std::ofstream(dir.path() + "/tagcache") << tc.file;
    UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"s1"});
    c.CachePath = dir.path();
    auto [m, err] = NewUniformMuxer(c);
    EXPECT_TRUE(core::Is(err, ErrCacheBadTagMap)) << err.Message();
    EXPECT_NE(err.Message().find(tc.why), std::string::npos) << err.Message();
    EXPECT_NE(err.Message().find("refusing to replay cache in"), std::string::npos) << err.Message();
    EXPECT_EQ(testsupport::ReadFile(dir.path() + "/tagcache"), tc.file);  // left as found
  }
}

TEST(MuxerTagCache, FailedConstructionReleasesTheCacheDirectory) {
  testsupport::TempDir dir;
  UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a"});
  c.CachePath = dir.path();
  c.IngesterUUID = "bad";  // fails after the disk-backed queues were built
  auto [m, err] = NewUniformMuxer(c);
  ASSERT_TRUE(err);
  c.IngesterUUID.clear();
  auto [m2, err2] = NewUniformMuxer(c);
  ASSERT_OK(err2);  // the directory's lock was released
  ASSERT_OK(m2->Close());
}

TEST(MuxerWrites, ChecksBeforeQueueing) {
  UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a", "b"});
  c.MaxEntrySize = 10;
  c.Attach = loadAttach("[Attach]\nsite = \"x\"\n");
  auto [m, err] = NewUniformMuxer(c);
  ASSERT_OK(err);
  EXPECT_TRUE(core::Is(m->WriteEntry(makeEntry(0, "x")), ErrNotRunning));  // not started
  ASSERT_OK(m->Start());
  ASSERT_OK(m->WriteEntry(nullptr));
  EXPECT_EQ(m->EntryCount(), 0u);
  EXPECT_TRUE(core::Is(m->WriteEntry(makeEntry(0, "eleven byte")), ErrOversizedEntry));
  EXPECT_TRUE(core::Is(m->WriteEntry(makeEntry(7, "x")), ErrUnknownTag));
  ASSERT_OK(m->WriteEntry(makeEntry(entry::OstrelixTagId, "system")));

  struct Case {
    const char* name;
    EntryPtr third;
    const core::Error& want;
  };
  const Case cases[] = {
      {"absent", nullptr, ErrInvalidEntry},
      {"oversized", makeEntry(0, "far too long"), ErrOversizedEntry},
      {"unknown tag", makeEntry(9, "x"), ErrUnknownTag},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::vector<EntryPtr> b = {makeEntry(0, "1"), makeEntry(1, "2"), tc.third};
    EXPECT_TRUE(core::Is(m->WriteBatch(b), tc.want));
    EXPECT_FALSE(b[0]->EVB.Populated());  // the attacher never saw them
    EXPECT_FALSE(b[1]->EVB.Populated());
  }
  EXPECT_EQ(m->EntryCount(), 1u);
  ASSERT_OK(m->Close());
  EXPECT_TRUE(core::Is(m->WriteEntry(makeEntry(0, "x")), ErrNotRunning));
  EXPECT_TRUE(core::Is(m->WriteBatch({makeEntry(0, "x")}), ErrNotRunning));
}

TEST(MuxerWrites, FullQueueTimesOutAndCloseReleasesWaiters) {
  UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a"});
  c.CacheDepth = 2;
  auto [m, err] = NewUniformMuxer(c);
  ASSERT_OK(err);
  ASSERT_OK(m->Start());
  ASSERT_OK(m->WriteEntry(makeEntry(0, "1")));
  ASSERT_OK(m->WriteEntry(makeEntry(0, "2")));
  EXPECT_TRUE(core::Is(m->WriteEntryTimeout(makeEntry(0, "3"), 50 * core::Millisecond), ErrWriteTimeout));
  auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 50 * core::Millisecond);
  EXPECT_TRUE(core::Is(m->WriteEntryContext(ctx, makeEntry(0, "3")), core::ErrDeadlineExceeded));
  cancel();
  std::atomic<bool> done{false};
  core::Error blocked;
  std::thread w([&] {
    blocked = m->WriteEntry(makeEntry(0, "3"));
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(done.load());
  ASSERT_OK(m->Close());
  w.join();
  EXPECT_TRUE(core::Is(blocked, ErrNotRunning));
}

TEST(MuxerWrites, CacheModes) {
  // "always": writes never wait, what does not fit goes to disk. "fail":
  // before the first connection nothing is cached and writers wait.
  for (const char* mode : {"always", "ALWAYS", "fail", "Fail"}) {
    SCOPED_TRACE(mode);
    testsupport::TempDir dir;
    UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a"});
    c.CachePath = dir.path();
    c.CacheMode = mode;
    c.CacheDepth = 2;
    auto [m, err] = NewUniformMuxer(c);
    ASSERT_OK(err);
    ASSERT_OK(m->Start());
    const bool always = core::EqualFoldASCII(mode, "always");
    // With caching on, every write is taken (the disk takes the overflow);
    // the generous limit only absorbs a slow disk on a loaded machine.
    const core::Duration limit = always ? testsupport::kPatience : 20 * core::Millisecond;
    int accepted = 0;
    for (; accepted < 300; ++accepted) {
      if (m->WriteEntryTimeout(makeEntry(0, "v"), limit)) break;
    }
    if (always) {
      EXPECT_EQ(accepted, 300);
    } else {
      EXPECT_LT(accepted, 300);
    }
    ASSERT_OK(m->Close());
  }
}

// In "fail" mode the disk cache takes overflow exactly while no connection
// is live (the queue set's own test races the switch directly). Here with
// real connections: two destinations in "fail" mode come and
// go at once, over and over (both dropped, one swapped for the other, both
// stopped and started again) while a writer keeps writing. Whenever things
// settle the cache takes entries only while no connection is live, and in
// the end every entry reaches an indexer.
TEST(MuxerCaching, FailModeFollowsConnectionsThatComeAndGo) {
  FastTimers ft;
  testsupport::TempDir dir;
  auto ixa = e2e::StartIndexer("tcp", "127.0.0.1:0");
  auto ixb = e2e::StartIndexer("tcp", "127.0.0.1:0");
  ASSERT_TRUE(ixa && ixb);
  e2e::Indexer* ix[2] = {ixa.get(), ixb.get()};
  UniformMuxerConfig c = baseConfig(ixa->Target(), {"a"});
  c.Timers = ft.mux;
  c.Destinations.push_back(ixb->Target());
  c.CachePath = dir.path();
  c.CacheMode = "fail";
  c.CacheDepth = 4;
  c.CacheSize = 64;
  MuxerParts parts;
  auto [m, err] = NewUniformMuxer(observed(c, &parts));
  ASSERT_OK(err);
  ASSERT_OK(m->Start());

  std::atomic<uint64_t> next{0};
  std::mutex acceptedMu;
  std::vector<std::string> accepted;
  auto write = [&](core::Duration limit) {
    const std::string data = "e" + std::to_string(next.fetch_add(1));
    if (m->WriteEntryTimeout(makeEntry(0, data), limit)) return false;
    std::lock_guard lk(acceptedMu);
    accepted.push_back(data);
    return true;
  };
  // Settled when `hot` connections are live and each indexer in `fresh`
  // has a connection made since the count in `since`.
  auto settle = [&](int hot, std::vector<int> fresh, const size_t since[2]) {
    return e2e::WaitFor(
        [&] {
          for (int i : fresh) {
            if (ix[i]->Connections() <= since[i]) return false;
          }
          return m->Hot().value == hot;
        },
        testsupport::kPatience);
  };
  auto counts = [&](size_t out[2]) {
    out[0] = ix[0]->Connections();
    out[1] = ix[1]->Connections();
  };
  auto both = [&](auto&& f) {
    std::thread t([&] { f(0); });
    f(1);
    t.join();
  };
  auto check = [&](const char* where, int round) {
    const QueueSet::Switch sw = parts.queues->CacheSwitch();
    EXPECT_EQ(sw.entries, sw.batches) << "the entry and the batch queue switched apart";
    EXPECT_EQ(sw.entries, sw.live == 0) << where << ", round " << round << ", " << sw.live << " live";
  };

  size_t since[2] = {0, 0};
  ASSERT_TRUE(settle(2, {0, 1}, since));
  check("started", -1);
  std::jthread writer([&](std::stop_token st) {
    while (!st.stop_requested()) {
      // While both are down the disk takes everything; a refused write is
      // a fault only then, and counted there.
      (void)write(20 * core::Millisecond);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  for (int round = 0; round < 4; ++round) {
    // Both dropped at once, each reconnecting at its own pace.
    counts(since);
    both([&](int i) { ix[i]->DropAll(round % 2 == 0); });
    ASSERT_TRUE(settle(2, {0, 1}, since));
    check("both dropped and back", round);
    // One stopped, then swapped for the other.
    E2E_ASSERT_OK(ix[1]->Stop());
    ASSERT_TRUE(settle(1, {}, since));
    check("second stopped", round);
    counts(since);
    both([&](int i) {
      if (i == 0) EXPECT_OK(ix[0]->Stop());
      if (i == 1) EXPECT_OK(ix[1]->Start());
    });
    ASSERT_TRUE(settle(1, {1}, since));
    check("swapped", round);
    // Both down: the disk takes whatever is written.
    E2E_ASSERT_OK(ix[1]->Stop());
    ASSERT_TRUE(settle(0, {}, since));
    check("both stopped", round);
    int refused = 0;
    for (int i = 0; i < 200 && refused == 0; ++i) refused += !write(testsupport::kPatience);
    EXPECT_EQ(refused, 0) << "round " << round;
    counts(since);
    both([&](int i) { EXPECT_OK(ix[i]->Start()); });
    ASSERT_TRUE(settle(2, {0, 1}, since));
    check("both started", round);
  }
  writer.request_stop();
  writer.join();
  ASSERT_OK(e2e::SyncWithin(*m, testsupport::kPatience));
  E2E_ASSERT_OK(ixa->Stop());
  E2E_ASSERT_OK(ixb->Stop());
  ASSERT_OK(m->Close());
  std::set<std::string> arrived;
  for (auto* i : ix) {
    for (const auto& r : i->Entries()) arrived.insert(r.ent->Data.str());
  }
  size_t missing = 0;
  for (const auto& d : accepted) missing += !arrived.contains(d);
  EXPECT_EQ(missing, 0u) << "of " << accepted.size();
}

TEST(MuxerTags, TranslatorRules) {
  auto [srv, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_OK(serr);
  const std::vector<std::string> names = {"a", "b"};
  auto [ig, err] = InitializeConnection(srv->Target(), kSecret, names, "", "", false,
                                        ConnectionOptions{e2e::FastMuxerTimers().Stream, {}});
  ASSERT_OK(err);
  ASSERT_OK(ig->IdentifyIngester("t", "1", ""));
  ASSERT_TRUE(ig->IngestOK().value);
  ASSERT_OK(ig->configureStream(StreamConfiguration{}));
  auto [tt, terr] = newTagTransFor({{"a", 0}, {"b", 1}}, *ig);
  ASSERT_OK(terr);
  EXPECT_EQ(tt->translate(0), (std::pair<entry::EntryTag, bool>{100, true}));
  EXPECT_EQ(tt->translate(1), (std::pair<entry::EntryTag, bool>{101, true}));
  EXPECT_FALSE(tt->translate(2).second);
  EXPECT_EQ(tt->translate(entry::OstrelixTagId).first, entry::OstrelixTagId);
  EXPECT_EQ(tt->reverse(101), 1);
  EXPECT_EQ(tt->reverse(555), 0);
  EXPECT_EQ(tt->reverse(entry::OstrelixTagId), entry::OstrelixTagId);
  EXPECT_TRUE(core::Is(newTagTransFor({{"a", 0}, {"b", 5}}, *ig).err, ErrTagMapInvalid));
  // A name the indexer did not number is covered as refused: it never
  // translates and is not negotiated on this connection.
  auto [partial, perr] = newTagTransFor({{"a", 0}, {"zz", 1}}, *ig);
  ASSERT_OK(perr);
  EXPECT_EQ(partial->activeLen(), 2u);
  EXPECT_EQ(partial->translate(0), (std::pair<entry::EntryTag, bool>{100, true}));
  EXPECT_FALSE(partial->translate(1).second);
  EXPECT_TRUE(partial->refused(1));
  EXPECT_FALSE(partial->refused(0));
  EXPECT_TRUE(core::Is(connSet{ig, partial, srv->Target(), localSrc}.translateTag(1).err, ErrTagRefused));

  EXPECT_EQ(tt->registerTag(5, 200).Message(), "Cannot register tag, local tag out of sync with tag translator");
  ASSERT_OK(tt->registerTagForNegotiation("c", 2));
  ASSERT_OK(tt->registerTagForNegotiation("d", 3));
  EXPECT_TRUE(tt->registerTagForNegotiation("b*d", 4));
  // Translating a pending name negotiates every name pending, in order.
  connSet cs{ig, tt, srv->Target(), localSrc};
  auto [t3, e3] = cs.translateTag(3);
  ASSERT_FALSE(e3) << e3.Message();
  EXPECT_EQ(t3, 103);
  EXPECT_EQ(tt->translate(2).first, 102);
  EXPECT_TRUE(tt->pending().empty());
  EXPECT_TRUE(core::Is(cs.translateTag(9).err, ErrUnknownTag));
  ASSERT_OK(tt->registerTagForNegotiation("e", 4));
  tt->clearToNegotiate(10);
  EXPECT_TRUE(tt->pending().empty());
  (void)ig->Close();
}

TEST(MuxerTags, TagAddedWhileConnectedIsNegotiatedBeforeItsFirstEntry) {
  FastTimers ft;
  Connected c({"a"});
  auto [known, kerr] = c.m->NegotiateTag("a");
  ASSERT_OK(kerr);
  EXPECT_EQ(known, 0);
  auto [num, err] = c.m->NegotiateTag("late");
  ASSERT_OK(err);
  EXPECT_EQ(num, 1);
  EXPECT_EQ(c.m->LookupTag(1).first, "late");
  ASSERT_OK(c.m->WriteEntry(makeEntry(num, "late entry")));
  ASSERT_OK(c.m->WriteEntry(makeEntry(0, "early entry")));
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  ASSERT_TRUE(c.srv->WaitEntries(2, testsupport::kPatience));
  auto got = c.srv->Entries();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].tag, "late");
  EXPECT_EQ(got[1].tag, "a");
}

// An entry whose tag the live connection refuses to number is requeued with
// its local number and the connection renewed; the next handshake carries
// the tag (each connection numbers tags differently here). The line logged
// about it has the pairs tag, tagvalue, ingester, ingesteruuid and error,
// in that order.
TEST(MuxerTags, EntryWithARefusedTagWaitsForTheNextHandshake) {
  FastTimers ft;
  const std::string uuid = "5c0ffee0-1234-4abc-8def-0123456789ab";
  auto lines = std::make_shared<testsupport::LogLines>();
  auto [lg, lerr] = log::New(lines);
  ASSERT_OK(lerr);
  testindexer::Options o;
  o.tag_base = 1;
  o.tag_base_step = 1;
  o.tag_errors_once = {"late"};
  Connected c({"a"}, o, [&](UniformMuxerConfig& mc) {
    mc.Logger = AdaptLogger(lg);
    mc.IngesterUUID = uuid;
  });
  auto [late, err] = c.m->NegotiateTag("late");
  ASSERT_OK(err);
  ASSERT_EQ(late, 1);
  ASSERT_OK(c.m->WriteEntry(makeEntry(late, "late entry")));
  ASSERT_OK(c.m->WriteEntry(makeEntry(0, "early entry")));
  ASSERT_TRUE(c.srv->WaitEntries(2, testsupport::kPatience));
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  ASSERT_OK(c.m->Close());
  ASSERT_OK(c.srv->Stop());
  std::map<std::string, std::string> tagOf;
  for (const auto& r : c.srv->Entries()) tagOf[r.ent->Data.str()] = r.tag;
  EXPECT_EQ(tagOf, (std::map<std::string, std::string>{{"late entry", "late"}, {"early entry", "a"}}));
  EXPECT_GE(c.srv->Connections(), 2u);

  const auto found = lines->Matching("Got entry with new tag, need to renegotiate connection");
  ASSERT_EQ(found.size(), 1u) << lines->Text();
  EXPECT_EQ(pairNames(found[0]), (std::vector<std::string>{"tag", "tagvalue", "ingester", "ingesteruuid", "error"}))
      << found[0];
  EXPECT_EQ(testsupport::LogLines::Pair(found[0], "tag"), "late");
  EXPECT_EQ(testsupport::LogLines::Pair(found[0], "tagvalue"), "1");
  EXPECT_EQ(testsupport::LogLines::Pair(found[0], "ingester"), "muxtest");
  EXPECT_EQ(testsupport::LogLines::Pair(found[0], "ingesteruuid"), uuid);
}

// An indexer that will not number one tag among several costs only that
// tag: the destination stays up for the others, and the refused tag's
// entries (single, in runs, in batches, requeued into the emergency queue)
// are dropped and counted, in the state report too, with one ERROR line
// naming the tag per connection. A ditto block holding it is refused to its
// writer without costing the connection. A name added while connected that
// the indexer refuses costs the connection once (the next handshake asks
// for it); its entries are then dropped the same way. Every reconnection
// asks again: once the indexer numbers both, their entries arrive.
TEST(MuxerTags, ARefusedTagCostsOnlyItsOwnEntries) {
  FastTimers ft;
  auto lines = std::make_shared<testsupport::LogLines>();
  auto [lg, lerr] = log::New(lines);
  ASSERT_OK(lerr);
  std::atomic<uint64_t> reported{0};
  testindexer::Options o;
  o.tag_errors = {"refused", "late"};
  o.on_state = [&reported](const IngesterState& st) { reported.store(st.Dropped); };
  const std::string refusedLine = "indexer refused tag, dropping its entries";
  Connected c({"a", "refused", "b"}, o, [&](UniformMuxerConfig& mc) {
    mc.Logger = AdaptLogger(lg);
    // The connections are counted: a slow synchronisation on a busy machine
    // must not renew one.
    mc.Timers.TickSyncTimeout = testsupport::kPatience;
  });
  ASSERT_TRUE(c.m);
  const entry::EntryTag a = c.m->GetTag("a").value, refused = c.m->GetTag("refused").value, b = c.m->GetTag("b").value;

  // Singles (taken off the queue in runs) and a mixed batch.
  size_t want = 0;
  uint64_t dropped = 0;
  for (int i = 0; i < 30; ++i) {
    const entry::EntryTag t = i % 3 == 0 ? a : i % 3 == 1 ? refused : b;
    ASSERT_OK(c.m->WriteEntry(makeEntry(t, "single " + std::to_string(i))));
    (t == refused ? dropped : want) += 1;
  }
  std::vector<EntryPtr> batch;
  for (int i = 0; i < 9; ++i) {
    const entry::EntryTag t = i % 3 == 0 ? refused : i % 3 == 1 ? a : b;
    batch.push_back(makeEntry(t, "batch " + std::to_string(i)));
    (t == refused ? dropped : want) += 1;
  }
  ASSERT_OK(c.m->WriteBatch(batch));
  std::vector<entry::Entry> blk(2);
  for (size_t i = 0; i < blk.size(); ++i) {
    blk[i].TS = entry::Timestamp::Now();
    blk[i].Tag = i == 0 ? a : refused;
    blk[i].Data = core::Bytes::Copy(std::string_view("ditto"));
  }
  auto [dctx, dcancel] = core::WithTimeout(core::Context::Background(), testsupport::kPatience);
  const core::Error derr = c.m->DittoWriteContext(dctx, blk);
  dcancel();
  ASSERT_TRUE(derr);
  EXPECT_TRUE(core::Is(derr, ErrTagRefused)) << derr.Message();
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  ASSERT_TRUE(c.srv->WaitEntries(want, testsupport::kPatience));
  std::map<std::string, size_t> byTag;
  for (const auto& r : c.srv->Entries()) ++byTag[r.tag];
  EXPECT_EQ(byTag, (std::map<std::string, size_t>{{"a", 13}, {"b", 13}}));
  EXPECT_EQ(c.m->DroppedCount(), dropped);
  EXPECT_EQ(c.srv->Connections(), 1u);  // the destination stayed up
  EXPECT_TRUE(testsupport::WaitFor([&] { return reported.load() == dropped; }, testsupport::kPatience))
      << reported.load();
  auto found = lines->Matching(refusedLine);
  ASSERT_EQ(found.size(), 1u) << lines->Text();
  EXPECT_EQ(testsupport::LogLines::Pair(found[0], "tag"), "refused");
  EXPECT_EQ(found[0].rfind("<11>", 0), 0u) << found[0];  // ERROR

  // A name added while connected, refused: the entry is requeued, the
  // connection renewed, and on the new one the entry is dropped.
  auto [late, nerr] = c.m->NegotiateTag("late");
  ASSERT_OK(nerr);
  ASSERT_OK(c.m->WriteEntry(makeEntry(late, "late entry")));
  ASSERT_TRUE(testsupport::WaitFor([&] { return c.m->DroppedCount() == dropped + 1; }, testsupport::kPatience))
      << c.m->DroppedCount();
  ++dropped;
  ASSERT_OK(c.m->WriteEntry(makeEntry(a, "after late")));
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  ASSERT_TRUE(c.srv->WaitEntries(want + 1, testsupport::kPatience));
  EXPECT_EQ(c.srv->Connections(), 2u);
  found = lines->Matching(refusedLine);
  std::multiset<std::string> named;
  for (const auto& l : found) named.insert(testsupport::LogLines::Pair(l, "tag").value_or(""));
  EXPECT_EQ(named, (std::multiset<std::string>{"refused", "refused", "late"})) << lines->Text();

  // The next connection asks again, and this time both are numbered.
  testindexer::Options again;
  again.on_state = o.on_state;
  c.srv->SetOptions(again);
  c.srv->DropAll(false);
  ASSERT_TRUE(testsupport::WaitFor([&] { return c.srv->Established() >= 3; }, testsupport::kPatience));
  ASSERT_OK(c.m->WriteEntry(makeEntry(refused, "refused no more")));
  ASSERT_OK(c.m->WriteEntry(makeEntry(late, "late no more")));
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  ASSERT_TRUE(c.srv->WaitEntries(want + 3, testsupport::kPatience));
  byTag.clear();
  for (const auto& r : c.srv->Entries()) ++byTag[r.tag];
  EXPECT_EQ(byTag, (std::map<std::string, size_t>{{"a", 14}, {"b", 13}, {"refused", 1}, {"late", 1}}));
  EXPECT_EQ(c.m->DroppedCount(), dropped);
  ASSERT_OK(c.m->Close());
  ASSERT_OK(c.srv->Stop());
}

// "reconnecting" is written before a destination connects again, never
// before its first connection.
TEST(MuxerConnections, ReconnectingIsLoggedOnlyForAReconnection) {
  FastTimers ft;
  auto lines = std::make_shared<testsupport::LogLines>();
  auto [lg, lerr] = log::New(lines);
  ASSERT_OK(lerr);
  Connected c({"a"}, {}, [&](UniformMuxerConfig& mc) { mc.Logger = AdaptLogger(lg); });
  ASSERT_TRUE(c.m);
  ASSERT_EQ(lines->WaitForMatching("connected", 1).size(), 1u);
  EXPECT_TRUE(lines->Matching("reconnecting").empty()) << lines->Text();
  c.srv->DropAll(false);
  const auto found = lines->WaitForMatching("reconnecting", 1);
  ASSERT_EQ(found.size(), 1u) << lines->Text();
  EXPECT_EQ(found[0].rfind("<12>", 0), 0u) << found[0];  // WARN
  EXPECT_EQ(testsupport::LogLines::Pair(found[0], "indexer"), c.srv->Target());
  ASSERT_EQ(lines->WaitForMatching("re-connected", 1).size(), 1u) << lines->Text();
}

// A live connection that ends is logged once with its destination and the
// cause before the next attempt; after a timed-out confirmation the line
// also says how long the pause before reconnecting is.
TEST(MuxerConnections, LostConnectionIsLoggedWithItsCause) {
  testindexer::Options reset;
  reset.drop_after = 3;
  reset.drop_with_rst = true;
  testindexer::Options silent;
  silent.stop_reading = true;
  const struct Row {
    const char* name;
    testindexer::Options o;
    const char* msg;
    std::vector<std::string> causes;  // the error holds one of these
    bool pause;
  } rows[] = {
      {"reset by the indexer",
       reset,
       "indexer connection lost, reconnecting",
       {"connection reset by peer", "broken pipe"},
       false},
      {"confirmation never arrives",
       silent,
       "indexer connection lost, pausing before reconnecting",
       {"timeout", "Timeout", "deadline"},
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FastTimers ft;
    ft.mux.TickSyncTimeout = 300 * core::Millisecond;
    ft.mux.ReconnectPause = 1500 * core::Millisecond;
    auto lines = std::make_shared<testsupport::LogLines>();
    auto [lg, lerr] = log::New(lines);
    ASSERT_OK(lerr);
    Connected c({"a"}, row.o, [&](UniformMuxerConfig& mc) {
      mc.Logger = AdaptLogger(lg);
      mc.Timers = ft.mux;
    });
    for (int i = 0; i < 20; ++i) ASSERT_OK(c.m->WriteEntry(makeEntry(0, "entry " + std::to_string(i))));
    const auto found = lines->WaitForMatching(row.msg, 1);
    ASSERT_FALSE(found.empty()) << lines->Text();
    EXPECT_EQ(testsupport::LogLines::Pair(found[0], "indexer"), c.srv->Target());
    const std::string cause = testsupport::LogLines::Pair(found[0], "error").value_or("");
    EXPECT_TRUE(std::any_of(row.causes.begin(), row.causes.end(), [&](const std::string& w) {
      return cause.find(w) != std::string::npos;
    })) << found[0];
    EXPECT_EQ(testsupport::LogLines::Pair(found[0], "pause"),
              row.pause ? std::optional<std::string>("1.5s") : std::nullopt)
        << found[0];
    (void)c.m->Close();
  }
}

// A tag map that is not dense is the muxer's own fault, which no retry can
// mend: the destination ends for good with ErrTagMapInvalid instead of
// reconnecting for ever.
TEST(MuxerConnections, BrokenTagMapEndsTheDestination) {
  FastTimers ft;
  // From the next set-up on, a known name's number lies past the end of the
  // map (a gap).
  auto broken = std::make_shared<std::atomic<bool>>(false);
  Connected c({"a", "b"}, {}, [broken](UniformMuxerConfig& mc) {
    mc.Hooks.DialTagMap = [broken](TagNumberMap& m) {
      if (broken->load()) m["b"] = static_cast<entry::EntryTag>(m.size() + 5);
    };
  });
  broken->store(true);
  c.srv->DropAll(false);
  ASSERT_TRUE(testsupport::WaitFor([&] { return !c.m->Errors().empty(); }, testsupport::kPatience));
  const auto errs = c.m->Errors();
  ASSERT_EQ(errs.size(), 1u);
  EXPECT_EQ(errs[0].Address, c.srv->Target());
  EXPECT_TRUE(core::Is(errs[0].Error, ErrTagMapInvalid)) << errs[0].Error.Message();
  (void)c.m->Close();
}

TEST(MuxerSync, CountsTheEmergencyQueue) {
  FastTimers ft;
  ft.mux.RelayTickBase = 300 * core::Millisecond;
  ft.mux.RelayTickJitter = 1;
  Connected c({"a"}, {}, [&](UniformMuxerConfig& mc) { mc.Timers = ft.mux; });
  c.parts.queues->Emergency().push(makeEntry(0, "stranded"), {makeEntry(0, "s1"), makeEntry(0, "s2")});
  // The next tick drains the queue; Sync must not report success before.
  ASSERT_OK(c.m->Sync(testsupport::kPatience));
  EXPECT_EQ(c.parts.queues->Emergency().len(), 0u);
  EXPECT_EQ(c.parts.queues->HeldCount(), 0);
  ASSERT_TRUE(c.srv->WaitEntries(3, testsupport::kPatience));
  EXPECT_EQ(c.srv->Entries().size(), 3u);
}

TEST(MuxerSync, AllDownAndTimeouts) {
  FastTimers ft;
  UniformMuxerConfig c = baseConfig("tcp://127.0.0.1:1", {"a"});
  c.Timers = ft.mux;
  MuxerParts parts;
  auto [m, err] = NewUniformMuxer(observed(c, &parts));
  ASSERT_OK(err);
  ASSERT_OK(m->Start());
  EXPECT_TRUE(core::Is(m->Sync(core::Second), ErrAllConnsDown));
  EXPECT_TRUE(core::Is(m->WaitForHot(-1), ErrConnectionTimeout));
  EXPECT_TRUE(core::Is(m->WaitForHot(60 * core::Millisecond), ErrConnectionTimeout));
  // A went-live signal from a connection that died since is stale.
  parts.queues->Up();
  parts.queues->Down();
  EXPECT_TRUE(core::Is(m->WaitForHot(100 * core::Millisecond), ErrConnectionTimeout));
  EXPECT_EQ(m->SourceIP().err.Message(), "No active connections");
  ASSERT_OK(m->Close());
  EXPECT_TRUE(core::Is(m->WaitForHot(0), ErrNotRunning));
  EXPECT_TRUE(core::Is(m->Hot().err, ErrNotRunning));
}

TEST(MuxerSync, AllDestinationsFailed) {
  FastTimers ft;
  UniformMuxerConfig c = baseConfig("udp://127.0.0.1:1", {"a"});
  c.Timers = ft.mux;
  c.Destinations.push_back("bogus");
  auto [m, err] = NewUniformMuxer(c);
  ASSERT_OK(err);
  ASSERT_OK(m->Start());
  core::Error werr = m->WaitForHot(0);
  ASSERT_TRUE(werr);
  EXPECT_EQ(werr.Message().rfind("All connections failed ", 0), 0u) << werr.Message();
  auto dead = m->Errors();
  ASSERT_EQ(dead.size(), 2u);
  ASSERT_OK(m->Close());
}

TEST(MuxerDitto, WriterMayGiveUpUntilARelayTakesTheBlock) {
  FastTimers ft;
  auto [srv, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_OK(serr);
  auto [m, err] = NewUniformMuxer(withTimers(baseConfig(srv->Target(), {"a"}), ft.mux));
  ASSERT_OK(err);
  std::vector<entry::Entry> blk(3);
  for (auto& e : blk) e.Data = core::Bytes::Copy("d");
  {
    auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 50 * core::Millisecond);
    EXPECT_TRUE(core::Is(m->DittoWriteContext(ctx, blk), core::ErrDeadlineExceeded));  // no relay yet
    cancel();
  }
  blk[1].Tag = 4;
  EXPECT_TRUE(core::Is(m->DittoWriteContext(core::Context::Background(), blk), ErrUnknownTag));
  blk[1].Tag = 0;
  ASSERT_OK(m->Start());
  ASSERT_OK(m->WaitForHot(testsupport::kPatience));
  ASSERT_OK(m->DittoWriteContext(core::Context::Background(), blk));
  ASSERT_OK(m->Sync(testsupport::kPatience));
  ASSERT_OK(m->Close());
  ASSERT_OK(srv->Stop());  // every connection thread has recorded what it read
  EXPECT_EQ(srv->Entries().size(), 3u);  // the abandoned block was never sent
  EXPECT_EQ(blk[0].Tag, 0);              // the caller's entries keep their numbers
}

// A ditto block that fails can be written again as it was: handed over a
// second time (after a tag refused part-way through it, or on a new
// connection that numbers the tags differently) it reaches the indexer
// under the right names. The numbers the indexer hands out overlap the
// local ones, so an entry sent with a stale number would arrive under
// another name. A refused tag costs the connection, as it does for an
// entry: otherwise the connection would keep a name its indexer refused.
TEST(MuxerDitto, FailedBlockIsRetriedWithItsOwnTags) {
  testindexer::Options refuse;
  refuse.tag_base = 1;
  refuse.tag_errors_once = {"late"};
  testindexer::Options renumber;
  renumber.tag_base = 1;
  renumber.tag_base_step = 10;
  // "late" is added while connected: the first entry with it negotiates it.
  const struct Row {
    const char* name;
    testindexer::Options o;
    std::vector<std::string> block;  // the tags of the block's entries
    bool reset;                      // the indexer resets the connection before the block
    const char* wantErr;             // start of the first attempt's error; null: any
  } rows[] = {
      {"a tag refused part-way through the block",
       refuse,
       {"alpha", "beta", "late", "alpha"},
       false,
       "Block contained entry with unexpected tag, aborting "},
      {"the connection reset under the block", renumber, {"alpha", "beta", "alpha", "beta"}, true, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FastTimers ft;
    ft.mux.RelayTickBase = 60 * core::Second;  // the relay meets the reset with the block
    auto lines = std::make_shared<testsupport::LogLines>();
    auto [lg, lerr] = log::New(lines);
    ASSERT_OK(lerr);
    Connected c({"alpha", "beta"}, row.o, [&](UniformMuxerConfig& mc) {
      mc.Logger = AdaptLogger(lg);
      mc.Timers = ft.mux;
    });
    // The relay is done with its new connection once it says so.
    ASSERT_EQ(lines->WaitForMatching("connected", 1).size(), 1u);
    ASSERT_OK(c.m->NegotiateTag("late").err);
    std::vector<entry::EntryTag> tags;
    for (const auto& name : row.block) tags.push_back(c.m->GetTag(name).value);
    std::vector<entry::Entry> blk;
    for (size_t i = 0; i < tags.size(); ++i) {
      entry::Entry e;
      e.TS = entry::Timestamp::Now();
      e.Tag = tags[i];
      e.Data = core::Bytes::Copy(std::string_view("ditto " + std::to_string(i)));
      blk.push_back(std::move(e));
    }
    if (row.reset) c.srv->DropAll(true);
    const core::Error first = c.m->DittoWriteContext(core::Context::Background(), blk);
    ASSERT_TRUE(first);
    if (row.wantErr != nullptr) {
      EXPECT_EQ(first.Message().rfind(row.wantErr, 0), 0u) << first.Message();
    }
    // Either way the connection is renewed, and the next handshake numbers
    // every name.
    EXPECT_TRUE(testsupport::WaitFor([&] { return c.srv->Connections() >= 2; }, testsupport::kPatience));
    ASSERT_OK(c.m->DittoWriteContext(core::Context::Background(), blk));
    ASSERT_OK(c.m->Sync(testsupport::kPatience));
    ASSERT_OK(c.m->Close());
    ASSERT_OK(c.srv->Stop());
    std::vector<std::string> names;
    for (const auto& r : c.srv->Entries()) names.push_back(r.tag);
    EXPECT_EQ(names, row.block);
  }
}

// The push rule, with the clock in the test's hands: the first tick always
// pushes; a change pushes once; accepted entries push after 30 s; anything
// after 300 s; a different amount in the disk cache pushes.
TEST(MuxerState, PushRule) {
  IngesterState init;
  init.Name = "muxtest";
  init.Tags = {"a"};
  StateBook book(init, 300 * core::Second, 30 * core::Second);
  const core::Time start = core::Time::Unix(1700000000, 0);
  book.SetStart(start);
  const core::Time now = start.Add(3600 * core::Second);
  const StateBook::Live idle{.entries = 0, .bytes = 0, .cacheSize = std::nullopt};
  const StateBook::Snapshot first = book.Take(now, core::Time(), 0, 0, idle);
  EXPECT_TRUE(first.push);  // the first tick always pushes
  EXPECT_EQ(first.st.Name, "muxtest");
  EXPECT_EQ(first.st.Uptime, 3600 * core::Second);
  EXPECT_FALSE(book.Take(now, now, 0, first.gen, idle).push);
  ASSERT_OK(book.SetConfiguration(std::nullopt));
  EXPECT_FALSE(book.Take(now, now, 0, first.gen, idle).push);
  EXPECT_TRUE(book.SetMetadata(std::string("{not json")));
  ASSERT_OK(book.SetMetadata(std::string(R"({"k":1})")));
  const StateBook::Snapshot changed = book.Take(now, now, 0, first.gen, idle);
  EXPECT_TRUE(changed.push);
  ASSERT_NE(changed.st.Metadata, nullptr);
  // Pushed once for the change, not at every tick after it.
  EXPECT_FALSE(book.Take(now, now, 0, changed.gen, idle).push);
  const StateBook::Live five{.entries = 5, .bytes = 50, .cacheSize = std::nullopt};
  EXPECT_FALSE(book.Take(now, now.Add(-20 * core::Second), 5, changed.gen, five).push);  // nothing new
  EXPECT_FALSE(book.Take(now, now.Add(-20 * core::Second), 0, changed.gen, five).push);
  EXPECT_TRUE(book.Take(now, now.Add(-31 * core::Second), 0, changed.gen, five).push);
  EXPECT_FALSE(book.Take(now, now.Add(-299 * core::Second), 0, changed.gen, idle).push);
  EXPECT_TRUE(book.Take(now, now.Add(-301 * core::Second), 0, changed.gen, idle).push);
  EXPECT_EQ(changed.st.IP, core::IP());
  // Every setter raises the generation; so does a different cache amount.
  const struct {
    const char* name;
    std::function<void()> change;
    StateBook::Live live;
  } changes[] = {
      {"a new tag",
       [&] {
         book.SetTags({"a", "b"});
       },
       idle},
      {"a child", [&] { book.RegisterChild("c", IngesterState{}, now); }, idle},
      {"a child gone", [&] { book.UnregisterChild("c"); }, idle},
      {"the cache grew", [] {}, StateBook::Live{.entries = 0, .bytes = 0, .cacheSize = 4096}},
  };
  uint64_t gen = changed.gen;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    c.change();
    const StateBook::Snapshot s = book.Take(now, now, 0, gen, c.live);
    EXPECT_TRUE(s.push);
    EXPECT_FALSE(book.Take(now, now, 0, s.gen, c.live).push);
    gen = s.gen;
  }
  const StateBook::Snapshot last = book.Take(now, core::Time(), 0, 0, idle);
  EXPECT_EQ(last.st.Tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(last.st.Children.empty());
}

TEST(MuxerState, TrimsInOrderUntilSmallEnough) {
  const std::string big(15000, 'x');
  const std::string cfgJSON = "\"" + std::string(600000, 'c') + "\"";
  struct Case {
    const char* name;
    bool bigOwnConfig;
    int children;
    bool childConfigs;
    bool ownKept;
    size_t childrenKept;
  };
  const Case cases[] = {
      {"child configurations go first", true, 100, true, true, 100},
      {"then the own configuration", true, 40, false, false, 40},
      {"then all but 64 children", false, 100, false, true, 64},
  };
  const StateBook::Live idle{};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    IngesterState init;
    init.Name = "muxtest";
    StateBook book(init, 300 * core::Second, 30 * core::Second);
    if (tc.bigOwnConfig) ASSERT_OK(book.SetConfiguration(cfgJSON));
    for (int i = 0; i < tc.children; ++i) {
      IngesterState ch;
      ch.Name = "child" + std::to_string(i);
      ch.Label = tc.childConfigs ? "" : big;  // fills the report without a configuration
      if (tc.childConfigs) ch.Configuration = std::make_shared<const std::string>("\"" + big + "\"");
      book.RegisterChild(ch.Name, ch, core::Time::Now());
    }
    StateBook::Snapshot s = book.Take(core::Time::Now(), core::Time(), 0, 0, idle);
    ASSERT_TRUE(s.push);
    ASSERT_OK(StateBook::Trim(s));
    EXPECT_LE(s.st.EncodedSize().value, maxStateReportSize);
    EXPECT_EQ(s.st.Configuration != nullptr, tc.ownKept && tc.bigOwnConfig);
    EXPECT_EQ(s.st.Children.size(), tc.childrenKept);
  }
  // Too large whatever is trimmed.
  IngesterState huge;
  huge.Label = std::string(1100000, 'L');
  StateBook book(huge, 300 * core::Second, 30 * core::Second);
  StateBook::Snapshot s = book.Take(core::Time::Now(), core::Time(), 0, 0, idle);
  StateBook::TooLarge sizes;
  const core::Error serr = StateBook::Trim(s, &sizes);
  EXPECT_EQ(serr.Message().rfind("failed to send ingester state, too large: post trim ", 0), 0u) << serr.Message();
  EXPECT_GT(sizes.original, maxStateReportSize);
  EXPECT_GT(sizes.trimmed, maxStateReportSize);
}

TEST(MuxerSelfIngest, KeepsTheLatestLinesUntilConnected) {
  FastTimers ft;
  auto [srv, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_OK(serr);
  MuxerParts parts;
  auto [m, err] = NewUniformMuxer(observed(withTimers(baseConfig(srv->Target(), {"a"}), ft.mux), &parts));
  ASSERT_OK(err);
  const core::Time t0 = core::Time::Now();
  for (int i = 0; i < 5000; ++i) {
    const std::string line = "line " + std::to_string(i);
    ASSERT_OK(m->WriteLog(t0, std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size())));
  }
  EXPECT_EQ(parts.logLines->Count(), 4096u);
  ASSERT_OK(m->Start());
  ASSERT_OK(m->WaitForHot(testsupport::kPatience));
  const std::string last = "  \t last line \n";
  ASSERT_OK(m->WriteLog(t0, std::span(reinterpret_cast<const uint8_t*>(last.data()), last.size())));
  EXPECT_EQ(parts.logLines->Count(), 0u);
  ASSERT_OK(m->Sync(testsupport::kPatience));
  ASSERT_TRUE(srv->WaitEntries(4097, testsupport::kPatience));
  auto got = srv->Entries();
  ASSERT_EQ(got.size(), 4097u);
  EXPECT_EQ(got[0].ent->Data.str(), "line 904");
  EXPECT_EQ(got[4095].ent->Data.str(), "line 4999");
  EXPECT_EQ(got[4096].ent->Data.str(), "last line");
  EXPECT_EQ(got[4096].ent->Tag, entry::OstrelixTagId);
  EXPECT_EQ(got[4096].ent->TS, entry::Timestamp::FromStandard(t0));
  ASSERT_OK(m->Close());
}

// A log sink that takes the muxer's lock, as the lock order lets any sink
// do (the logger's lock comes first): a muxer task that logged while holding
// that lock would deadlock with it.
class MuxerLockProbe final : public log::Relay {
 public:
  explicit MuxerLockProbe(std::weak_ptr<IngestMuxer> m) : m_(std::move(m)) {}
  core::Error WriteLog(const core::Time&, std::span<const uint8_t>) override {
    // A name the muxer knows: the lookup takes the lock exclusively.
    if (auto m = m_.lock()) (void)m->NegotiateTag("alpha");
    return {};
  }

 private:
  std::weak_ptr<IngestMuxer> m_;
};

// Writers that keep the muxer's queue full until stopped.
struct BusyWriters {
  core::Context ctx;
  core::CancelFunc stop;
  std::vector<std::thread> threads;

  BusyWriters(IngestMuxer& m, int n) {
    std::tie(ctx, stop) = core::WithCancel(core::Context::Background());
    for (int i = 0; i < n; ++i) {
      threads.emplace_back([this, &m, i] {
        for (uint64_t k = 0; !ctx.Done(); ++k) {
          // Refused only once stopped.
          (void)m.WriteEntryContext(ctx, makeEntry(0, "w" + std::to_string(i) + "-" + std::to_string(k)));
        }
      });
    }
  }
  ~BusyWriters() { Join(); }
  void Join() {
    stop();
    for (auto& t : threads) {
      if (t.joinable()) t.join();
    }
  }
};

// The muxer as the relay of its own logger, the way an ingester sets it up,
// while its connections are dropped over and over (so that its connection
// and relay tasks log a lot) and writers keep its small queue full. No task
// of the muxer may wait for room for its own log line (it may be the one
// that makes the room), and none may log while it holds the muxer's lock (a
// sink here takes that lock too): either would stop the muxer for good, as
// the wait for room is made far longer than the test's limit while only the
// muxer's own tasks log. The lines kept while they could not be queued
// reach the indexer once it is connected, and Close returns.
TEST(MuxerSelfIngest, LoggingNeverStopsTheMuxer) {
  FastTimers ft;
  for (const size_t dests : {1u, 2u}) {
    SCOPED_TRACE(std::to_string(dests) + " destination(s)");
    const bool finished = finishesWithin(5 * testsupport::kPatience, [dests, timers = ft.mux] {
      // Self-ingest's wait for room, read per line.
      auto logWait = std::make_shared<std::atomic<core::Duration>>(3600 * core::Second);
      std::vector<std::unique_ptr<testindexer::Server>> ixs;
      for (size_t i = 0; i < dests; ++i) {
        testindexer::Options o;
        o.drop_after = 40 + 25 * static_cast<int64_t>(i);
        o.drop_with_rst = i % 2 == 1;
        auto [srv, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
        ASSERT_OK(serr);
        ixs.push_back(std::move(srv));
      }
      auto lines = std::make_shared<testsupport::LogLines>();
      auto [lg, lerr] = log::New(lines);
      ASSERT_OK(lerr);
      UniformMuxerConfig c = baseConfig(ixs[0]->Target(), {"alpha"});
      c.Timers = timers;
      for (size_t i = 1; i < dests; ++i) c.Destinations.push_back(ixs[i]->Target());
      c.CacheDepth = 4;
      c.Logger = AdaptLogger(lg);
      c.Hooks.LogTimeout = [logWait] { return logWait->load(); };
      MuxerParts parts;
      auto [m, merr] = NewUniformMuxer(observed(c, &parts));
      ASSERT_OK(merr);
      auto probe = std::make_shared<MuxerLockProbe>(m);
      ASSERT_OK(lg->AddRelay(m));
      ASSERT_OK(lg->AddRelay(probe));
      // The logger and the muxer hold each other until the relays go.
      struct Unhook {
        std::shared_ptr<log::Logger> lg;
        std::shared_ptr<log::Relay> a, b;
        ~Unhook() { unhook(); }
        void unhook() {
          if (!lg) return;
          (void)lg->DeleteRelay(a);  // both were added above
          (void)lg->DeleteRelay(b);
          lg.reset();
        }
      } unhook{lg, m, probe};
      ASSERT_OK(m->Start());
      // (WaitForHot would log from this thread: only the muxer's tasks log
      // while the queue is full.)
      ASSERT_TRUE(e2e::WaitFor([&] { return m->Hot().value > 0; }, testsupport::kPatience));
      auto connections = [&] {
        size_t n = 0;
        for (const auto& ix : ixs) n += ix->Connections();
        return n;
      };
      {
        BusyWriters writers(*m, 3);
        EXPECT_TRUE(e2e::WaitFor([&] { return connections() >= 10 * dests; }, testsupport::kPatience))
            << connections() << " connections";
      }
      // Healed: the next connections stay.
      std::vector<size_t> before;
      for (auto& ix : ixs) {
        ix->SetOptions({});
        before.push_back(ix->Connections());
        ix->DropAll(false);
      }
      ASSERT_TRUE(e2e::WaitFor(
          [&] {
            for (size_t i = 0; i < dests; ++i) {
              if (ixs[i]->Connections() <= before[i]) return false;
            }
            return m->Hot().value == static_cast<int>(dests);
          },
          testsupport::kPatience));
      // A line from outside the muxer takes the kept ones along. It may wait
      // for room (as long as it usually may) while a relay that has just
      // reconnected logs; the lines it could not queue are kept for the next.
      logWait->store(MuxerTimers{}.LogTimeout);
      const core::Deadline until = core::DeadlineAfter(testsupport::kPatience);
      do {
        ASSERT_OK(lg->Info("self-ingest marker"));
      } while (parts.logLines->Count() != 0 && core::Deadline::clock::now() < until);
      ASSERT_OK(e2e::SyncWithin(*m, testsupport::kPatience));
      for (auto& ix : ixs) ASSERT_OK(ix->Stop());
      unhook.unhook();
      ASSERT_OK(m->Close());

      std::multiset<std::string> arrived;
      for (const auto& ix : ixs) {
        for (const auto& r : ix->Entries()) {
          if (r.ent->Tag == entry::OstrelixTagId) arrived.insert(r.ent->Data.str());
        }
      }
      std::vector<std::string> logged = lines->Get();
      const auto lastMarker = std::find_if(logged.rbegin(), logged.rend(), [](const std::string& l) {
        return core::TrimSpace(l).ends_with(" self-ingest marker");  // a line without pairs
      });
      ASSERT_NE(lastMarker, logged.rend());
      logged.erase(lastMarker.base(), logged.end());
      EXPECT_GT(logged.size(), 10 * dests);
      size_t missing = 0;
      for (const auto& l : logged) {
        auto it = arrived.find(std::string(core::TrimSpace(l)));
        if (it == arrived.end()) {
          if (++missing <= 5) ADD_FAILURE() << "log line never arrived: " << l;
          continue;
        }
        arrived.erase(it);
      }
      EXPECT_EQ(missing, 0u) << "of " << logged.size() << " lines";
    });
    ASSERT_TRUE(finished) << "still running after " << core::Duration(5 * testsupport::kPatience) / core::Second
                          << " s: the muxer is stuck in its own logging";
  }
}

// An indexer that stopped reading must not hold Close: after the grace
// period the connection is cut, and what it never confirmed goes to the
// disk cache with everything else, for the next muxer on the directory.
TEST(MuxerClose, StalledIndexerIsCutAndNothingIsLost) {
  FastTimers ft;
  ft.mux.CloseGrace = 200 * core::Millisecond;
  testsupport::TempDir dir;
  constexpr int kEntries = 2000;
  auto startCached = [&](const std::string& target) -> MuxerPtr {
    UniformMuxerConfig c = baseConfig(target, {"a"});
    c.Timers = ft.mux;
    c.CachePath = dir.path();
    c.CacheMode = "always";
    auto [m, err] = NewUniformMuxer(c);
    EXPECT_OK(err);
    if (err) return nullptr;
    EXPECT_OK(m->Start());
    EXPECT_OK(m->WaitForHot(testsupport::kPatience));
    return m;
  };
  {
    testindexer::Options o;
    o.stop_reading = true;
    auto [srv, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
    ASSERT_OK(serr);
    MuxerPtr m = startCached(srv->Target());
    ASSERT_TRUE(m);
    const std::string body(4096, 'x');
    for (int i = 0; i < kEntries; ++i) {
      ASSERT_OK(m->WriteEntryTimeout(makeEntry(0, std::to_string(i) + ":" + body), testsupport::kPatience));
    }
    ASSERT_OK(m->Close());
  }
  auto [srv, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", {});
  ASSERT_OK(serr);
  MuxerPtr m = startCached(srv->Target());
  ASSERT_TRUE(m);
  ASSERT_TRUE(srv->WaitEntries(kEntries, testsupport::kPatience)) << srv->Entries().size();
  ASSERT_OK(m->Sync(testsupport::kPatience));
  std::set<int> seen;
  for (const auto& r : srv->Entries()) {
    const std::string d = r.ent->Data.str();
    seen.insert(std::stoi(d.substr(0, d.find(':'))));
    EXPECT_EQ(r.tag, "a");
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kEntries));
  ASSERT_OK(m->Close());
}

// An indexer that accepts the connection and never answers (a black hole)
// beside a healthy one: its handshake, allowed far longer than the test runs,
// holds up neither the healthy destination going live, nor a tag added
// meanwhile, nor Close. The healthy indexer approves ingest only once the
// black hole holds its connection, so the healthy hand-over always meets the
// dead destination mid-handshake.
TEST(MuxerSetup, BlackHoleIndexerDelaysNeitherStartNorTagsNorClose) {
  FastTimers ft;
  ft.mux.Stream.NegotiateTimeout = 3600 * core::Second;
  testindexer::Options hole;
  hole.no_challenge = true;
  std::atomic<int> holeEnded{0};
  hole.on_close = [&](std::string_view, const core::Error&) { holeEnded.fetch_add(1); };
  auto [dead, derr] = testindexer::Server::Start("tcp", "127.0.0.1:0", hole);
  ASSERT_OK(derr);
  testindexer::Options slow;
  slow.refuse_ingest = 1 << 30;
  auto [live, lerr] = testindexer::Server::Start("tcp", "127.0.0.1:0", slow);
  ASSERT_OK(lerr);

  UniformMuxerConfig c = baseConfig(dead->Target(), {"early"});
  c.Timers = ft.mux;
  c.Destinations.push_back(live->Target());
  auto [m, err] = NewUniformMuxer(c);
  ASSERT_OK(err);
  ASSERT_OK(m->Start());
  ASSERT_TRUE(testsupport::WaitFor([&] { return dead->Connections() >= 1; }, testsupport::kPatience));
  live->SetOptions({});

  ASSERT_TRUE(finishesWithin(testsupport::kPatience, [m] { EXPECT_OK(m->WaitForHot(0)); }))
      << "the healthy destination waited for the black hole's handshake";
  auto late = std::make_shared<std::atomic<entry::EntryTag>>(0);
  ASSERT_TRUE(finishesWithin(testsupport::kPatience, [m, late] {
    auto [t, terr] = m->NegotiateTag("late");
    EXPECT_OK(terr);
    late->store(t);
  })) << "a new tag waited for the black hole's handshake";
  ASSERT_OK(m->WriteEntry(makeEntry(0, "early entry")));
  ASSERT_OK(m->WriteEntry(makeEntry(late->load(), "late entry")));
  ASSERT_TRUE(live->WaitEntries(2, testsupport::kPatience));
  EXPECT_EQ(holeEnded.load(), 0) << "the black hole's connection ended before the checks";

  ASSERT_TRUE(finishesWithin(testsupport::kPatience, [m] { EXPECT_OK(m->Close()); }))
      << "Close waited for the black hole's handshake";
  EXPECT_TRUE(testsupport::WaitFor([&] { return holeEnded.load() >= 1; }, testsupport::kPatience))
      << "Close left the black hole's connection open";
  std::map<std::string, std::string> tagOf;
  for (const auto& r : live->Entries()) tagOf[r.ent->Data.str()] = r.tag;
  EXPECT_EQ(tagOf, (std::map<std::string, std::string>{{"early entry", "early"}, {"late entry", "late"}}));
}

// The program closes the muxer and its destructor closes it again; the
// exit is logged once.
TEST(MuxerClose, ExitLoggedOnce) {
  FastTimers ft;
  auto lines = std::make_shared<testsupport::LogLines>();
  auto [lg, lerr] = log::New(lines);
  ASSERT_OK(lerr);
  {
    Connected c({"a"}, {}, [&](UniformMuxerConfig& mc) { mc.Logger = AdaptLogger(lg); });
    ASSERT_OK(c.m->Close());
    ASSERT_OK(c.m->Close());
  }  // ~Connected closes once more, and the muxer's destructor after it
  EXPECT_EQ(lines->Matching("Ingester exiting").size(), 1u) << lines->Text();
}

TEST(MuxerMisc, MergeError) {
  const core::Error a("first"), b("second");
  EXPECT_EQ(mergeError(a, a), a);
  EXPECT_EQ(mergeError({}, b), b);
  EXPECT_EQ(mergeError(a, {}), a);
  const core::Error both = mergeError(a, b);
  EXPECT_EQ(both.Message(), "first second");
  EXPECT_TRUE(core::Is(both, a));
}

}  // namespace
}  // namespace ingest
