// The disk-backed queue: overflow and replay, restarts and locks across
// processes, damaged files, the size limit, the caching switch and Commit.
#include "chancacher/chancacher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "chancacher/store_internal.h"
#include "core/gofmt.h"
#include "core/io.h"
#include "ingest/entry/entry.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using ingest::entry::Entry;
using EntryPtr = std::shared_ptr<Entry>;
using chancacher::NewChanCacher;
using Cacher = chancacher::ChanCacher<EntryPtr>;

// An entry whose data is "v" and a zero-padded number, so that all stored
// records have the same size.
EntryPtr Numbered(int i) {
  auto e = std::make_shared<Entry>();
  e->TS.Sec = 1000 + i;
  e->Data = core::Bytes::Copy(core::Sprintf("v%04d", i));
  return e;
}
int Number(const EntryPtr& e) { return std::stoi(e->Data.str().substr(1)); }
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i < to; ++i) v.push_back(i);
  return v;
}

// Collects what a cacher reports.
struct Reports {
  std::mutex mu;
  std::vector<core::Error> errs;
  chancacher::ErrorHandler Handler() {
    return [this](const core::Error& e) {
      std::lock_guard l(mu);
      errs.push_back(e);
    };
  }
  size_t Count(const core::Error& target) {
    std::lock_guard l(mu);
    return static_cast<size_t>(
        std::count_if(errs.begin(), errs.end(), [&](const core::Error& e) { return core::Is(e, target); }));
  }
};

// Replays what the directory holds: opens a cacher, closes its input and
// reads Out until the cacher has replayed its files and closed it.
struct Replayed {
  std::vector<int> values;
  uint64_t damaged = 0;
  int64_t sizeAfter = -1;
};
Replayed ReplayAll(const std::string& dir, Reports* reports = nullptr) {
  Replayed r;
  auto [cc, err] = NewChanCacher<EntryPtr>(4, dir, 0, reports ? reports->Handler() : chancacher::ErrorHandler{});
  EXPECT_FALSE(err) << err.Message();
  if (err) return r;
  cc->In.Close();
  while (std::optional<EntryPtr> v = cc->Out.Recv()) r.values.push_back(Number(*v));
  r.damaged = cc->Damaged();
  cc->Commit();
  r.sizeAfter = cc->Size();
  return r;
}

// Writes records for `values` straight into the directory's write file
// ("cache_b"), as a run that crashed after writing them would leave it.
void WriteRecords(const std::string& dir, const std::vector<int>& values,
                  uint8_t codec = chancacher::Codec<EntryPtr>::kId) {
  chancacher::internal::Store s(codec, nullptr);
  ASSERT_FALSE(s.Open(dir));
  for (int v : values) {
    std::vector<uint8_t> rec(chancacher::internal::kRecordHeaderSize);
    ASSERT_FALSE(chancacher::Codec<EntryPtr>::Encode(Numbered(v), rec));
    ASSERT_FALSE(s.Append(rec));
  }
  ASSERT_FALSE(s.SyncAndClose());
}

size_t RecordSize() {
  std::vector<uint8_t> rec;
  EXPECT_FALSE(chancacher::Codec<EntryPtr>::Encode(Numbered(0), rec));
  return chancacher::internal::kRecordHeaderSize + rec.size();
}

using testsupport::ReadFile;
void WriteFile(const std::string& path, const std::string& body) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << body;
}

// The bound of a wait for a condition (testsupport::WaitFor): no time-based
// assertion, only a generous limit so that a fault ends the test instead of
// hanging it.
constexpr core::Duration kWaitLimit = 60 * core::Second;

// The helper program as a child process with pipes on its standard input
// and output.
class Child {
 public:
  explicit Child(const std::vector<std::string>& args) {
    int in[2], out[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::vector<std::string> all = {CHANCACHER_HELPER};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(::posix_spawn(&pid_, CHANCACHER_HELPER, &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
  }
  ~Child() {
    CloseStdin();
    if (stdout_ >= 0) ::close(stdout_);
    if (pid_ > 0) (void)Wait();
  }
  // The next line of output, without its newline; empty at the end.
  std::string ReadLine() {
    std::string line;
    char c;
    while (::read(stdout_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  void CloseStdin() {
    if (stdin_ >= 0) ::close(stdin_);
    stdin_ = -1;
  }
  // The exit status (-1 when it did not exit normally).
  int Wait() {
    int st = 0;
    const pid_t p = pid_;
    pid_ = -1;
    if (p <= 0 || ::waitpid(p, &st, 0) != p) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
};

// ---- construction ----------------------------------------------------------

TEST(NewChanCacher, PathThatIsAFileFails) {
  testsupport::TempDir tmp;
  const std::string file = tmp.Write("plain", "x");
  auto [cc, err] = NewChanCacher<EntryPtr>(10, file, 0);
  EXPECT_EQ(cc, nullptr);
  EXPECT_TRUE(core::Is(err, chancacher::ErrInvalidCachePath));
  EXPECT_EQ(err.Message(), "Cache Path \"" + file + "\" is not a directory: Invalid cache path");
}

TEST(NewChanCacher, Depth) {
  struct Case {
    const char* name;
    int64_t depth;
    size_t cap;
  };
  const Case cases[] = {
      {"minus one is the largest", -1, 1000000},
      {"above the largest is cut", 5000000, 1000000},
      {"ordinary", 7, 7},
      {"zero holds one (no rendezvous channel)", 0, 1},
      {"other negatives do not fail", -42, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [cc, err] = NewChanCacher<EntryPtr>(c.depth, "", 0);
    ASSERT_FALSE(err);
    EXPECT_EQ(cc->Out.Cap(), c.cap);
  }
}

TEST(NewChanCacher, CreatesDirectoryWithParentsAndItsFiles) {
  testsupport::TempDir tmp;
  const std::string dir = tmp.path() + "/a/b/e";
  auto [cc, err] = NewChanCacher<EntryPtr>(1, dir, 0);
  ASSERT_FALSE(err) << err.Message();
  struct stat st {};
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777 & ~0750, 0u);
  ASSERT_EQ(::stat((dir + "/lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777 & ~0600, 0u);
  EXPECT_TRUE(fs::exists(dir + "/cache_a"));
  EXPECT_TRUE(fs::exists(dir + "/cache_b"));
  EXPECT_EQ(cc->Size(), 0);
}

TEST(NewChanCacher, RefusesAFileOfAnotherValueType) {
  testsupport::TempDir tmp;
  WriteRecords(tmp.path(), Range(0, 3), chancacher::Codec<std::vector<EntryPtr>>::kId);
  fs::rename(tmp.path() + "/cache_b", tmp.path() + "/cache_a");
  const std::string before = ReadFile(tmp.path() + "/cache_a");
  auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  EXPECT_EQ(cc, nullptr);
  EXPECT_TRUE(core::Is(err, chancacher::ErrForeignCacheFile)) << err.Message();
  EXPECT_EQ(ReadFile(tmp.path() + "/cache_a"), before);
  // And the lock was released.
  auto [again, err2] = NewChanCacher<EntryPtr>(1, tmp.path() + "/other", 0);
  EXPECT_FALSE(err2);
}

// ---- the queue ---------------------------------------------------------------

TEST(ChanCacher, WithoutDiskCacheIsAPlainQueue) {
  auto [cc, err] = NewChanCacher<EntryPtr>(3, "", 0);
  ASSERT_FALSE(err);
  std::jthread producer([&] {
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));
    cc->In.Close();
  });
  std::vector<int> got;
  while (std::optional<EntryPtr> v = cc->Out.Recv()) got.push_back(Number(*v));
  EXPECT_EQ(got, Range(0, 50));
  cc->CacheStart();  // nothing to switch
  cc->Commit();
  EXPECT_EQ(cc->Size(), 0);
  EXPECT_FALSE(cc->CacheHasData());
}

// Pending sees every value sent to In until a consumer took it from Out,
// wherever it waits (In, the pump, the disk, Out); a consumer counting its
// receives from Out sees the rest.
TEST(ChanCacher, PendingUntilReceivedFromOut) {
  testsupport::TempDir tmp;
  auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  ASSERT_FALSE(err);
  std::atomic<int64_t> taken{0};
  cc->Out.CountReceivesInto(&taken);
  auto settle = [&] {
    (void)testsupport::WaitFor([&] { return !cc->Pending(); }, testsupport::kPatience, 10 * core::Millisecond);
  };
  settle();  // the start-up replay pass over the empty directory
  EXPECT_FALSE(cc->Pending());
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));  // most go to disk
  int got = 0;
  while (got < 20) {
    ASSERT_TRUE(cc->Pending() || taken.load() == 20);
    if (cc->Out.RecvUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5)).value) ++got;
  }
  EXPECT_EQ(taken.load(), 20);
  settle();  // the replay pass ends shortly after the last value left the disk
  EXPECT_FALSE(cc->Pending());
  cc->In.Close();
  cc->Commit();
}

// The longest strictly decreasing run of values picked in order: values that
// went through Out directly and those that went through the disk each keep
// their order, so no three values can appear in falling order.
size_t LongestDecreasing(const std::vector<int>& v) {
  std::vector<size_t> best(v.size(), 1);
  size_t top = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (v[j] > v[i]) best[i] = std::max(best[i], best[j] + 1);
    }
    top = std::max(top, best[i]);
  }
  return top;
}

TEST(ChanCacher, OverflowGoesToDiskAndComesBack) {
  testsupport::TempDir tmp;
  Reports reports;
  auto [cc, err] = NewChanCacher<EntryPtr>(2, tmp.path(), 0, reports.Handler());
  ASSERT_FALSE(err);
  // No consumer yet: all but the first values must go to disk, or the sends
  // would never complete.
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));
  cc->In.Close();
  std::vector<int> got;
  while (std::optional<EntryPtr> v = cc->Out.Recv()) got.push_back(Number(*v));
  std::vector<int> sorted = got;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Range(0, 300));
  EXPECT_LE(LongestDecreasing(got), 2u);
  EXPECT_EQ(cc->Lost(), 0u);
  EXPECT_EQ(cc->Damaged(), 0u);
  EXPECT_EQ(cc->Size(), 0);
  cc->Commit();
  EXPECT_EQ(cc->Size(), 0);
  std::lock_guard l(reports.mu);
  EXPECT_TRUE(reports.errs.empty());
}

TEST(ChanCacher, DiskRecordsReplayInOrder) {
  testsupport::TempDir tmp;
  WriteRecords(tmp.path(), Range(0, 500));
  const Replayed r = ReplayAll(tmp.path());
  EXPECT_EQ(r.values, Range(0, 500));
  EXPECT_EQ(r.sizeAfter, 0);
}

TEST(ChanCacher, CommitKeepsQueuedValuesForTheNextStart) {
  testsupport::TempDir tmp;
  {
    auto [cc, err] = NewChanCacher<EntryPtr>(5, tmp.path(), 0);
    ASSERT_FALSE(err);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));
    cc->In.Close();
    cc->Commit();
    cc->Commit();  // again: nothing more happens
    EXPECT_GT(cc->Size(), 0);
    EXPECT_EQ(cc->Lost(), 0u);
    // Out is closed once the pump task has seen the commit.
    EXPECT_FALSE(cc->Out.Recv().has_value());
  }
  const Replayed r = ReplayAll(tmp.path());
  std::vector<int> sorted = r.values;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Range(0, 40));
  EXPECT_EQ(r.sizeAfter, 0);
  // Everything was replayed: a third start finds nothing.
  EXPECT_TRUE(ReplayAll(tmp.path()).values.empty());
}

TEST(ChanCacher, DestructionWithoutCommitLosesNothing) {
  testsupport::TempDir tmp;
  {
    auto [cc, err] = NewChanCacher<EntryPtr>(3, tmp.path(), 0);
    ASSERT_FALSE(err);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));
  }
  std::vector<int> got = ReplayAll(tmp.path()).values;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, Range(0, 20));
}

TEST(ChanCacher, CommitWithNothingQueuedLeavesNothing) {
  testsupport::TempDir tmp;
  auto [cc, err] = NewChanCacher<EntryPtr>(3, tmp.path(), 0);
  ASSERT_FALSE(err);
  cc->In.Close();
  cc->Commit();
  EXPECT_EQ(cc->Size(), 0);
  EXPECT_EQ(fs::file_size(tmp.path() + "/cache_a") + fs::file_size(tmp.path() + "/cache_b"), 0u);
}

// ---- start-up: rename, merge, temporaries ----------------------------------

TEST(Start, LoneWriteFileIsRenamed) {
  testsupport::TempDir tmp;
  WriteRecords(tmp.path(), Range(0, 5));
  {
    auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
    ASSERT_FALSE(err);
    cc->CacheStop();  // keep the replayed values in memory
    EXPECT_GT(fs::file_size(tmp.path() + "/cache_a"), 0u);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(Number(*cc->Out.Recv()));
    EXPECT_EQ(got, Range(0, 5));
  }
}

TEST(Start, BothFilesAreMergedFirstAThenB) {
  testsupport::TempDir tmp;
  WriteRecords(tmp.path(), Range(0, 10));
  fs::rename(tmp.path() + "/cache_b", tmp.path() + "/cache_a");
  WriteRecords(tmp.path(), Range(10, 25));
  ASSERT_GT(fs::file_size(tmp.path() + "/cache_a"), 0u);
  ASSERT_GT(fs::file_size(tmp.path() + "/cache_b"), 0u);
  tmp.Write("merge1234", "left behind by a crash");
  tmp.Write("mergeX", "");
  const Replayed r = ReplayAll(tmp.path());
  EXPECT_EQ(r.values, Range(0, 25));
  EXPECT_EQ(tmp.Names(), (std::vector<std::string>{"cache_a", "cache_b", "lock"}));
}

// ---- damaged files -----------------------------------------------------------

TEST(Damage, DamagedRecordsAreSkippedAndTheRestReplayed) {
  const size_t rec = RecordSize();
  const size_t hdr = chancacher::internal::kStreamHeaderSize;
  const auto at = [&](int k) { return hdr + rec * static_cast<size_t>(k); };
  const auto flip = [](size_t off) { return [off](std::string& f) { f[off] = static_cast<char>(f[off] ^ 0x10); }; };
  // Rewrites a record's length and seals its header again, as only a
  // deliberate forgery (or a damage the checksum misses) would.
  const auto forgeLength = [](size_t off, uint32_t len) {
    return [off, len](std::string& f) {
      auto* h = reinterpret_cast<uint8_t*>(f.data() + off);
      core::PutU32(h + 4, len);
      core::PutU32(h + 12, static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), h, 12)));
    };
  };
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    std::vector<int> missing;
    uint64_t damaged;
    bool reported = true;  // a cut between records leaves a sound, shorter file
  };
  const std::vector<Case> cases = {
      {"bit flip in a payload", flip(at(3) + 16 + 20), {3}, 1},
      {"bit flip in a length field", flip(at(3) + 5), {3}, 1},
      {"record marker destroyed", flip(at(0)), {0}, 1},
      {"stream header damaged", flip(2), {}, 1},
      {"two damaged records",
       [&](std::string& f) {
         flip(at(2) + 30)(f);
         flip(at(7) + 9)(f);
       },
       {2, 7},
       2},
      {"garbage between records", [&](std::string& f) { f.insert(at(5), "\x01\x02VNCr\x03"); }, {}, 1},
      {"cut inside a record's payload", [&](std::string& f) { f.resize(at(9) + 30); }, {9}, 1},
      {"sound header with a length beyond the file", forgeLength(at(4), 0x7FFFFFF0u), {4}, 1},
      {"cut inside a record header", [&](std::string& f) { f.resize(at(9) + 8); }, {9}, 0},
      {"cut after a whole record", [&](std::string& f) { f.resize(at(9)); }, {9}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir tmp;
    WriteRecords(tmp.path(), Range(0, 10));
    const std::string path = tmp.path() + "/cache_b";
    std::string file = ReadFile(path);
    ASSERT_EQ(file.size(), at(10));
    c.damage(file);
    WriteFile(path, file);
    Reports reports;
    const Replayed r = ReplayAll(tmp.path(), &reports);
    std::vector<int> want;
    for (int i = 0; i < 10; ++i) {
      if (std::find(c.missing.begin(), c.missing.end(), i) == c.missing.end()) want.push_back(i);
    }
    EXPECT_EQ(r.values, want);
    EXPECT_EQ(r.damaged, c.damaged);
    EXPECT_EQ(r.sizeAfter, 0);
    EXPECT_EQ(reports.Count(chancacher::ErrCacheDamaged) > 0, c.reported);
  }
}

// A whole record whose list does not decode is skipped, and the report says
// how much went with it: the entries the list held and the record's bytes.
TEST(Damage, UndecodableListSaysWhatWasLost) {
  using List = std::vector<EntryPtr>;
  using ListCodec = chancacher::Codec<List>;
  testsupport::TempDir tmp;
  size_t badSize = 0;
  {
    chancacher::internal::Store s(ListCodec::kId, nullptr);
    ASSERT_FALSE(s.Open(tmp.path()));
    for (int first : {0, 3, 6}) {
      std::vector<uint8_t> rec(chancacher::internal::kRecordHeaderSize);
      ASSERT_FALSE(ListCodec::Encode(List{Numbered(first), Numbered(first + 1), Numbered(first + 2)}, rec));
      if (first == 3) {
        // The second entry's source length: neither 0, 4 nor 16.
        const size_t second = chancacher::internal::kRecordHeaderSize + 4 + 4 +
                              core::GetU32(rec.data() + chancacher::internal::kRecordHeaderSize + 4) + 4;
        rec[second] = 7;
        badSize = rec.size() - chancacher::internal::kRecordHeaderSize;
      }
      ASSERT_FALSE(s.Append(rec));
    }
    ASSERT_FALSE(s.SyncAndClose());
  }
  Reports reports;
  auto [cc, err] = NewChanCacher<List>(4, tmp.path(), 0, reports.Handler());
  ASSERT_FALSE(err) << err.Message();
  cc->In.Close();
  std::vector<int> got;
  while (std::optional<List> v = cc->Out.Recv()) {
    for (const auto& e : *v) got.push_back(Number(e));
  }
  cc->Commit();
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 6, 7, 8}));
  ASSERT_EQ(reports.Count(chancacher::ErrCacheDamaged), 1u);
  std::lock_guard l(reports.mu);
  EXPECT_EQ(reports.errs[0].Message(),
            "damaged cache record skipped: cached value cannot be decoded (a list of 3 entries), " +
                std::to_string(badSize) + " bytes lost");
}

TEST(Damage, MergeSkipsDamageAndKeepsBothFiles) {
  testsupport::TempDir tmp;
  WriteRecords(tmp.path(), Range(0, 6));
  fs::rename(tmp.path() + "/cache_b", tmp.path() + "/cache_a");
  WriteRecords(tmp.path(), Range(6, 12));
  std::string a = ReadFile(tmp.path() + "/cache_a");
  a[chancacher::internal::kStreamHeaderSize + RecordSize() + 40] ^= 1;  // record 1
  WriteFile(tmp.path() + "/cache_a", a);
  const Replayed r = ReplayAll(tmp.path());
  std::vector<int> want = Range(0, 12);
  want.erase(want.begin() + 1);
  EXPECT_EQ(r.values, want);
  EXPECT_EQ(r.damaged, 1u);
}

// ---- size limit ----------------------------------------------------------------

TEST(SizeLimit, BoundsTheFilesAndEverythingArrives) {
  testsupport::TempDir tmp;
  const int64_t limit = static_cast<int64_t>(chancacher::internal::kStreamHeaderSize + 4 * RecordSize());
  auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), limit);
  ASSERT_FALSE(err);
  std::jthread producer([&] {
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));
    cc->In.Close();
  });
  std::vector<int> got;
  int64_t largest = 0;
  while (std::optional<EntryPtr> v = cc->Out.Recv()) {
    got.push_back(Number(*v));
    largest = std::max(largest, cc->Size());
  }
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, Range(0, 200));
  // A write starts only below the limit, so one record at most goes over it.
  EXPECT_LE(largest, limit + static_cast<int64_t>(RecordSize()));
}

TEST(SizeLimit, CommitAtTheLimitDoesNotHang) {
  testsupport::TempDir tmp;
  const int64_t limit = static_cast<int64_t>(chancacher::internal::kStreamHeaderSize + 3 * RecordSize());
  auto [cc, err] = NewChanCacher<EntryPtr>(2, tmp.path(), limit);
  ASSERT_FALSE(err);
  std::atomic<int> sent{0};
  std::jthread producer([&] {
    for (int i = 0; i < 100; ++i) {
      if (!cc->In.Send(Numbered(i))) return;  // In closed under a blocked send
      sent.fetch_add(1);
    }
  });
  // No consumer: the files fill up and the pump task waits for room.
  ASSERT_TRUE(testsupport::WaitFor([&] { return cc->Size() >= limit; }, kWaitLimit));
  cc->In.Close();
  cc->Commit();
  producer.join();
  EXPECT_EQ(cc->Lost(), 0u);
  cc.reset();
  std::vector<int> got = ReplayAll(tmp.path()).values;
  std::sort(got.begin(), got.end());
  // Every value whose send completed is on disk (the pump may have taken one
  // more whose send was still under way).
  EXPECT_GE(static_cast<int>(got.size()), sent.load());
  EXPECT_EQ(got, Range(0, static_cast<int>(got.size())));
}

// ---- caching switch --------------------------------------------------------------

TEST(Caching, OffKeepsOverflowInMemory) {
  testsupport::TempDir tmp;
  auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  ASSERT_FALSE(err);
  cc->CacheStop();
  std::jthread producer([&] {
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));
  });
  std::vector<int> got;
  for (int i = 0; i < 30; ++i) {
    got.push_back(Number(*cc->Out.Recv()));
    EXPECT_EQ(cc->Size(), 0);
  }
  EXPECT_EQ(got, Range(0, 30));  // nothing went through the disk
}

TEST(Caching, SwitchingOnReleasesABlockedPump) {
  testsupport::TempDir tmp;
  auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  ASSERT_FALSE(err);
  cc->CacheStop();
  ASSERT_TRUE(cc->In.Send(Numbered(0)));  // into Out
  ASSERT_TRUE(cc->In.Send(Numbered(1)));  // held by the pump task: Out is full
  ASSERT_TRUE(testsupport::WaitFor([&] { return cc->Out.Len() == 1 && cc->In.Len() == 0; }, kWaitLimit));
  cc->CacheStart();
  // The pump task writes the value it held to disk and takes more.
  for (int i = 2; i < 10; ++i) ASSERT_TRUE(cc->In.Send(Numbered(i)));
  ASSERT_TRUE(testsupport::WaitFor([&] { return cc->CacheHasData(); }, kWaitLimit));
  cc->In.Close();
  std::vector<int> got;
  while (std::optional<EntryPtr> v = cc->Out.Recv()) got.push_back(Number(*v));
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, Range(0, 10));
}

// ---- values that cannot be stored ---------------------------------------------------

// Strings, refusing to encode "bad".
struct PickyCodec {
  static constexpr uint8_t kId = 99;
  static bool Empty(const std::string& v) { return v.empty(); }
  static core::Error Encode(const std::string& v, std::vector<uint8_t>& out) {
    if (v == "bad") return core::Error("refused");
    out.insert(out.end(), v.begin(), v.end());
    return {};
  }
  static core::Result<std::string> Decode(const core::Bytes& b) { return {b.str(), {}}; }
};

TEST(Lost, AValueThatCannotBeEncodedIsCountedAndReported) {
  testsupport::TempDir tmp;
  Reports reports;
  {
    auto [cc, err] = NewChanCacher<std::string, PickyCodec>(1, tmp.path(), 0, reports.Handler());
    ASSERT_FALSE(err);
    for (const char* v : {"first", "second", "bad", "", "third"}) ASSERT_TRUE(cc->In.Send(v));
    cc->In.Close();
    cc->Commit();
    EXPECT_EQ(cc->Lost(), 1u);
    EXPECT_EQ(reports.Count(chancacher::ErrValueLost), 1u);
  }
  auto [cc, err] = NewChanCacher<std::string, PickyCodec>(1, tmp.path(), 0);
  ASSERT_FALSE(err);
  cc->In.Close();
  std::multiset<std::string> got;
  while (std::optional<std::string> v = cc->Out.Recv()) got.insert(*v);
  // The empty value is dropped on purpose; the refused one is the loss.
  EXPECT_EQ(got, (std::multiset<std::string>{"first", "second", "third"}));
}

// ---- across processes -----------------------------------------------------------------

TEST(CrossProcess, ReplayAfterRestartInANewProcess) {
  testsupport::TempDir tmp;
  {
    Child child({"fill", tmp.path(), "200"});
    EXPECT_EQ(child.ReadLine(), "ok");
    EXPECT_EQ(child.Wait(), 0);
  }
  const Replayed r = ReplayAll(tmp.path());
  std::vector<int> got = r.values;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, Range(0, 200));
  EXPECT_EQ(r.damaged, 0u);
}

TEST(CrossProcess, FailedWritesAreCountedAndLeaveASoundFile) {
  testsupport::TempDir tmp;
  int lost = -1;
  {
    // Files may not grow past 200 KiB in the child while it queues about
    // 470 KiB: the pump's writes (at most one 128 KiB buffer each) succeed
    // at first and fail once the file is near the cap.
    Child child({"fill", tmp.path(), "2000", "204800"});
    const std::string line = child.ReadLine();
    ASSERT_EQ(line.rfind("lost ", 0), 0u) << line;
    lost = std::stoi(line.substr(5));
    EXPECT_EQ(child.Wait(), 0);
  }
  EXPECT_GT(lost, 0);
  Reports reports;
  const Replayed r = ReplayAll(tmp.path(), &reports);
  EXPECT_GT(r.values.size(), 0u);
  EXPECT_EQ(static_cast<int>(r.values.size()) + lost, 2000);
  EXPECT_EQ(r.damaged, 0u);
  EXPECT_EQ(reports.Count(chancacher::ErrCacheDamaged), 0u);
  std::set<int> unique(r.values.begin(), r.values.end());
  EXPECT_EQ(unique.size(), r.values.size());
}

TEST(CrossProcess, ASecondProcessIsLockedOutAndTouchesNothing) {
  testsupport::TempDir tmp;
  Child holder({"hold", tmp.path()});
  ASSERT_EQ(holder.ReadLine(), "ok");
  // What a live cache may hold: a temporary of its own and data in its write
  // file (which an opener without the lock would rename to "cache_a"). The
  // holder itself does not touch either while idle.
  tmp.Write("merge-live", "in use");
  WriteFile(tmp.path() + "/cache_b", "live b");
  auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  EXPECT_EQ(cc, nullptr);
  EXPECT_TRUE(core::Is(err, chancacher::ErrCacheLocked)) << err.Message();
  EXPECT_EQ(err.Message(), "could not get file lock!");
  EXPECT_TRUE(fs::exists(tmp.path() + "/merge-live"));
  EXPECT_EQ(ReadFile(tmp.path() + "/cache_b"), "live b");

  holder.CloseStdin();
  EXPECT_EQ(holder.Wait(), 0);
  WriteFile(tmp.path() + "/cache_b", "");
  auto [after, err2] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  EXPECT_FALSE(err2) << err2.Message();
  EXPECT_FALSE(fs::exists(tmp.path() + "/merge-live"));
}

TEST(CrossProcess, AnotherProcessIsLockedOutWhileWeHoldTheDirectory) {
  testsupport::TempDir tmp;
  auto [cc, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  ASSERT_FALSE(err);
  {
    Child other({"hold", tmp.path()});
    EXPECT_EQ(other.ReadLine(), "locked");
    EXPECT_EQ(other.Wait(), 3);
  }
  cc->In.Close();
  cc->Commit();  // releases the lock
  Child later({"hold", tmp.path()});
  EXPECT_EQ(later.ReadLine(), "ok");
}

TEST(Lock, ASecondCacherInTheSameProcessIsLockedOut) {
  testsupport::TempDir tmp;
  auto [first, err] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  ASSERT_FALSE(err);
  auto [second, err2] = NewChanCacher<EntryPtr>(1, tmp.path(), 0);
  EXPECT_TRUE(core::Is(err2, chancacher::ErrCacheLocked));
}

}  // namespace
