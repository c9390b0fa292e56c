/*
 * Tests the persistent buffer preprocessor: how it parses byte sizes, how it checks its config and
 * builds its file, how it stores each nonempty batch as one record, how it drops the oldest
 * records when the file is full, and how it counts and logs failures while passing every batch on.
 * Each test builds a buffer on a file in a fresh TempDir through mustBuild and works on it with
 * Process, Flush and Close. Only after Close does `records` reopen the same file with
 * buffer::Buffer and decode what was stored.
 */
#include "ingest/processors/buffer/persistent_buffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "buffer/buffer.h"
#include "client/types/stream.h"
#include "core/io.h"
#include "ingest/config/load.h"
#include "ingest/processors/chain_fakes.h"
#include "support/assert_ok.h"
#include "support/log_lines.h"
#include "support/record_stream.h"
#include "support/scoped_tz.h"
#include "support/temp_dir.h"

namespace ingest::processors {
namespace {

using namespace ingest::processors::testing;

// Names tags 0..n-1 and counts the questions asked.
class CountingTagger final : public Tagger {
 public:
  // Tags 0..n-1 resolve to the given names; any larger number reports not-found, which lets a test
  // see whether the buffer asks again for a tag it cannot name.
  explicit CountingTagger(std::vector<std::string> names) : names_(std::move(names)) {}
  std::vector<std::string> KnownTags() const override { return names_; }
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const override {
    // `asked` is mutable because LookupTag is const, so the count can still grow on each lookup.
    ++asked[t];
    if (t < names_.size()) return {names_[t], true};
    return {"", false};
  }
  // Always fails, so nothing can be negotiated through this tagger.
  core::Result<entry::EntryTag> NegotiateTag(std::string_view) override { return {0, core::Error("no")}; }
  mutable std::map<entry::EntryTag, int> asked;

 private:
  std::vector<std::string> names_;
};

PersistentBufferConfig cfgOf(const std::string& file, const std::string& size) { return {file, size}; }

// EXPECT_TRUE only records a build failure and the function returns nullptr, so callers follow it
// with ASSERT_TRUE before they dereference.
std::unique_ptr<PersistentBuffer> mustBuild(const std::string& file, const std::string& size,
                                            std::shared_ptr<Tagger> tg, std::shared_ptr<log::Logger> lg = nullptr) {
  auto p = NewPersistentBuffer(cfgOf(file, size), std::move(tg), std::move(lg));
  EXPECT_TRUE(p) << p.error().Message();
  return p ? std::move(*p) : nullptr;
}

// Every record of the file, oldest first, decoded.
std::vector<std::vector<client::types::StringTagEntry>> records(const std::string& file,
                                                                std::vector<core::Bytes>* raw = nullptr) {
  std::vector<std::vector<client::types::StringTagEntry>> out;
  // Must run after the buffer under test has been closed, or the same file would be opened twice.
  auto b = buffer::Buffer::Open(file, 0);
  EXPECT_TRUE(b) << b.error().Message();
  if (!b) return out;
  // Pops records until one comes back nil or an error is returned; when `raw` is given, each
  // undecoded record is kept in the same order as the decoded one.
  for (;;) {
    auto [rec, err] = (*b)->Pop();
    EXPECT_OK(err);
    if (err || rec.IsNil()) break;
    if (raw) raw->push_back(rec);
    auto [ents, derr] = client::types::DecodeStream(rec.span());
    EXPECT_OK(derr);
    out.push_back(std::move(ents));
  }
  EXPECT_OK((*b)->Close());
  return out;
}

TEST(PersistentBuffer, ByteSizes) {
  struct Case {
    const char* text;
    uint64_t want;
    const char* err;
  } cases[] = {
      {"512MB", 536870912, nullptr},
      {"512 mb", 536870912, nullptr},
      {"  7 Bytes ", 7, nullptr},
      {"1kilobyte", 1024, nullptr},
      {"3 GigaBytes", uint64_t{3} << 30, nullptr},
      {"2TB", uint64_t{2} << 40, nullptr},
      {"1 petabyte", uint64_t{1} << 50, nullptr},
      {"15EB", uint64_t{15} << 60, nullptr},
      {"0MB", 0, nullptr},
      {"1.5GB", 0, "Unrecognized size suffix .5GB"},
      {"4096", 0, "Unrecognized size suffix"},
      {"12 parsecs", 0, "Unrecognized size suffix parsecs"},
      {"MB", 0, "Invalid size \"MB\": no number"},
      {"16EB", 0, "Size \"16EB\" does not fit in 64 bits"},
      {"99999999999999999999B", 0, "Size \"99999999999999999999B\" does not fit in 64 bits"},
      {"18446744073709551615B", UINT64_MAX, nullptr},
      {"18446744073709551616B", 0, "Size \"18446744073709551616B\" does not fit in 64 bits"},
  };
  // Every unit is a power of 1024; for example "512MB" is 512 * 2^20 = 536870912. "15EB" is 15 <<
  // 60 and still fits, but "16EB" is 2^64 and is refused. A number with no suffix, such as "4096",
  // is refused as well. "1.5GB" fails on ".5GB" because the number stops at the dot.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto [n, err] = ParseByteSize(c.text);
    if (c.err == nullptr) {
      ASSERT_OK(err);
      EXPECT_EQ(n, c.want);
    } else {
      EXPECT_EQ(err.Message(), c.err);
    }
  }
}

TEST(PersistentBuffer, ConfigurationAndConstruction) {
  testsupport::TempDir dir;
  auto tg = std::make_shared<FakeWriter>();
  const std::string file = dir.path() + "/pb";
  struct Case {
    const char* name;
    PersistentBufferConfig cfg;
    std::shared_ptr<Tagger> tagger;
    const char* err;
  } cases[] = {
      {"no filename", cfgOf("", "1MB"), tg, "Missing filename"},
      {"no size", cfgOf(file, ""), tg, "Missing buffersize"},
      {"bad size", cfgOf(file, "1.5GB"), tg, "Unrecognized size suffix .5GB"},
      {"no tagger", cfgOf(file, "1MB"), nullptr, "Tagger is nil"},
      {"0MB on a new file", cfgOf(file, "0MB"), tg, "Bad capacity"},
      {"55 bytes on a new file", cfgOf(file, "55B"), tg, "Bad capacity"},
      {"a size beyond the file system", cfgOf(file, "15EB"), tg, nullptr},
  };
  // Every one of these configs must fail. Only the last case has no expected text: there the file
  // system, not validation, refuses the size.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = NewPersistentBuffer(c.cfg, c.tagger);
    ASSERT_FALSE(p);
    if (c.err) {
      EXPECT_EQ(p.error().Message(), c.err);
    }
    struct stat st;
    // A failed build may leave no file at all or an empty one, but never one with content.
    EXPECT_TRUE(::stat(file.c_str(), &st) != 0 || st.st_size == 0) << "no file with content is left";
  }
  // 512MB makes a file of that size.
  {
    auto p = mustBuild(file, "512MB", tg);
    ASSERT_TRUE(p);
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // A new file is created at exactly the size asked for, here 512 * 2^20 bytes.
    EXPECT_EQ(st.st_size, 536870912);
    // A second preprocessor on the same file: locked.
    auto again = NewPersistentBuffer(cfgOf(file, "1MB"), tg);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().Message(), "File is already locked");
    ASSERT_OK(p->Close());
    // A second Close reports "Not open" instead of succeeding.
    EXPECT_EQ(p->Close().Message(), "Not open");
    ::unlink(file.c_str());
  }
  // An existing file of another size is used as it is, with its records.
  {
    auto p = mustBuild(file, "4KB", tg);
    ASSERT_OK(p->Process(makeEntries({"kept"})).err);
    ASSERT_OK(p->Close());
    // Reopening with "1MB" keeps the 4096-byte file and its record; the configured size only
    // applies when the file is new.
    p = mustBuild(file, "1MB", tg);
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 4096);
    ASSERT_OK(p->Close());
    auto recs = records(file);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0][0].String(), "kept");
  }
  // Config takes a valid record.
  auto p = mustBuild(file, "4KB", tg);
  // Config refuses an empty LoadedConfig and checks the same fields that construction checks.
  EXPECT_EQ(p->Config(LoadedConfig{}).Message(), "Nil configuration");
  PersistentBufferConfig bad = cfgOf("", "1MB");
  EXPECT_EQ(p->Config(LoadedConfig::Of(bad)).Message(), "Missing filename");
  PersistentBufferConfig good = cfgOf(file, "2MB");
  EXPECT_OK(p->Config(LoadedConfig::Of(good)));
  ASSERT_OK(p->Close());
}

struct Sections {
  std::optional<inibind::SectionMap<config::VariableConfig>> Preprocessor;
};
// Binds every `[Preprocessor "name"]` section of an INI body into a map keyed by its quoted name.
INIBIND_FIELDS(Sections, INIBIND_FIELD(Preprocessor))

TEST(PersistentBuffer, LoadConfigAndJSON) {
  struct Case {
    const char* body;
    const char* err;
  } cases[] = {
      {"Type = persistent-buffer\n", "Missing filename"},
      {"Filename = /x/<z>&\n", "Missing buffersize"},
      {"Filename = /x/<z>&\nBufferSize = 512 mb\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Sections f;
    // Each case body is placed under a section named "p", which is then looked up with Find.
    ASSERT_OK(config::LoadConfigBytes(&f, std::string("[Preprocessor \"p\"]\n") + c.body));
    auto [cfg, err] = PersistentBufferLoadConfig(*f.Preprocessor->Find("p"));
    if (c.err) {
      EXPECT_EQ(err.Message(), c.err);
      continue;
    }
    ASSERT_OK(err);
    EXPECT_EQ(*cfg.MarshalJSON(), R"({"Filename":"/x/\u003cz\u003e\u0026","BufferSize":"512 mb"})");
  }
}

TEST(PersistentBuffer, StoresBatchesAsStreams) {
  // Pins the time zone so that the zone offset printed for the timestamp in the stream description
  // stays the same on every machine.
  testsupport::ScopedTZ tz("Asia/Kolkata");
  testsupport::TempDir dir;
  const std::string file = dir.path() + "/pb";
  auto tg = std::make_shared<CountingTagger>(std::vector<std::string>{"default", "syslog"});
  auto p = mustBuild(file, "64KB", tg);
  ASSERT_TRUE(p);

  auto a = makeEntry("first", 1);
  a->TS = entry::Timestamp::UnixTime(1700000000, 250);
  a->SRC = core::IP::V4(192, 0, 2, 7);
  // Tag 9 is beyond the tagger's two names, so its lookup fails; the description prints "-" for
  // fields this entry lacks.
  auto b = makeEntry("", 9);  // a tag the tagger cannot name, no time, no data
  b->SRC = *core::IP::Parse("2001:db8::5");
  ASSERT_OK(b->AddEnumeratedValueEx("host", std::string("box")));
  // The null in the middle is skipped, so this batch is stored as a stream of 2 entries.
  std::vector<EntryPtr> batch = {a, nullptr, b};
  auto [out, err] = p->Process(batch);
  ASSERT_OK(err);
  EXPECT_EQ(out, batch) << "the batch passes on as it came";
  ASSERT_OK(p->Process(makeEntries({"second batch"})).err);
  ASSERT_OK(p->Process({makeEntry("again", 9), makeEntry("x", 1)}).err);
  EXPECT_TRUE(p->Process({}).value.empty());
  // Tag 1 appears in the first and third batches but is looked up once, so a resolved name is
  // cached. Tag 9 fails both times and is looked up again on each use.
  EXPECT_EQ(tg->asked[1], 1) << "a known name is cached";
  EXPECT_EQ(tg->asked[9], 2) << "an unknown number is asked again";
  // Only three records exist, because the empty Process call stores nothing.
  EXPECT_EQ(p->Counters().Stored, 3u);
  EXPECT_TRUE(p->Flush().empty());
  ASSERT_OK(p->Close());

  std::vector<core::Bytes> raw;
  auto recs = records(file, &raw);
  ASSERT_EQ(recs.size(), 3u);
  const std::string want0 =
      "stream 2\n"
      "1700000000 250 19800 syslog c0000207 6669727374 0\n"
      "- - - - 20010db8000000000000000000000005 - 0\n";
  EXPECT_EQ(testsupport::DescribeStream(recs[0]), want0);
  EXPECT_EQ(testsupport::DescribeStream(recs[1]), "stream 1\n- - - default - 7365636f6e64206261746368 0\n");
  // The remaining check writes each raw record to its own file and has a Python reader decode them
  // all. Its output must match the C++ descriptions, and the check is skipped when the Python
  // package is not installed.
  if (!testsupport::HaveCbor2()) GTEST_SKIP() << "python3-cbor2 is not installed";
  std::string files, want;
  for (size_t i = 0; i < raw.size(); ++i) {
    const std::string path = dir.path() + "/rec" + std::to_string(i);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(raw[i].data()), raw[i].size());
    files += " " + path;
    want += testsupport::DescribeStream(recs[i]);
  }
  EXPECT_EQ(testsupport::RunCommand("/usr/bin/python3 ../../client/types/testdata/read_stream.py" + files + " 2>&1"),
            want);
}

TEST(PersistentBuffer, FullFileDropsOldestBatches) {
  testsupport::TempDir dir;
  const std::string file = dir.path() + "/pb";
  auto p = mustBuild(file, "2KB", std::make_shared<FakeWriter>());
  // Forty two-entry batches are far more than a 2KB file can hold, so older records get
  // overwritten.
  for (int i = 0; i < 40; ++i) ASSERT_OK(p->Process(makeEntries({"batch " + std::to_string(i), "second"})).err);
  EXPECT_EQ(p->Counters().Stored, 40u);
  ASSERT_OK(p->Close());
  auto recs = records(file);
  ASSERT_GT(recs.size(), 2u);
  ASSERT_LT(recs.size(), 40u);
  // The records that remain must be the newest ones in a row: if 10 survive, they are batches 30
  // to 39, in order.
  const size_t first = 40 - recs.size();
  for (size_t i = 0; i < recs.size(); ++i) {
    ASSERT_EQ(recs[i].size(), 2u);
    EXPECT_EQ(recs[i][0].String(), "batch " + std::to_string(first + i));
  }
}

// Nothing that goes wrong while storing holds a batch back or fails it;
// the failures are counted and logged, one line a minute for each kind.
TEST(PersistentBuffer, FailuresPassTheBatchOn) {
  testsupport::TempDir dir;
  const std::string file = dir.path() + "/pb";
  auto lines = std::make_shared<testsupport::LogLines>();
  auto [lg, lerr] = log::New(lines);
  ASSERT_OK(lerr);
  auto p = mustBuild(file, "1KB", std::make_shared<FakeWriter>(), lg);
  ASSERT_TRUE(p);
  // Too large for the file.
  for (int i = 0; i < 3; ++i) {
    // A 2000-byte entry cannot fit in a 1KB file, yet Process must return no error and the same
    // batch.
    auto batch = makeEntries({std::string(2000, 'x')});
    auto [out, err] = p->Process(batch);
    ASSERT_OK(err);
    EXPECT_EQ(out, batch);
  }
  EXPECT_EQ(p->Counters().NotStored, 3u);
  EXPECT_EQ(p->Counters().Stored, 0u);
  auto logged = lines->Matching("persistent buffer could not store a batch");
  // Three failures of the same kind within a minute produce only one log line.
  ASSERT_EQ(logged.size(), 1u) << lines->Text();
  EXPECT_THAT(logged[0], ::testing::HasSubstr("write exceeds file capacity"));
  // A damaged file.
  ASSERT_OK(p->Process(makeEntries({"ok"})).err);
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites eight bytes inside the file behind the open buffer, so that the next store fails.
    f.seekp(48);
    f.write("\xff\xff\xff\x00\x00\x00\x00\x00", 8);
  }
  auto [out, err] = p->Process(makeEntries({std::string(900, 'y')}));
  ASSERT_OK(err);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(p->Counters().NotStored, 4u);
  // The "ok" batch stored before the damage is the only one that counts as Stored.
  EXPECT_EQ(p->Counters().Stored, 1u);
  // A failed write-back at Flush.
  ASSERT_OK(p->Close());
  // Flush after Close still returns nothing, but its write-back fails with "Not open" and is
  // counted in SyncFailures.
  EXPECT_TRUE(p->Flush().empty());
  EXPECT_EQ(p->Counters().SyncFailures, 1u);
  logged = lines->Matching("persistent buffer could not write its file back");
  ASSERT_EQ(logged.size(), 1u) << lines->Text();
  EXPECT_THAT(logged[0], ::testing::HasSubstr("Not open"));
  // Even a closed buffer passes batches on without an error.
  EXPECT_OK(p->Process(makeEntries({"after close"})).err);
}

}  // namespace
}  // namespace ingest::processors
