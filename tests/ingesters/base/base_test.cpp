// The base's pieces in process: the loader checks, the UUID write-back into
// the record and the file, AssignConfig, the stderr redirect target, the
// host description, and a full start-up against the test indexer.
#include "ingesters/base/base.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"
#include "test_config.h"
#include "testindexer/testindexer.h"

namespace ingesters::base {

// Reaches into IngesterBase's internal members so tests can drive the loader, Load, validateUUID
// and writebackUUID directly, without Init and its command-line parsing.
struct IngesterBaseTestPeer {
  // Make builds a base with only a loader and paths set; no record is held until Load is called.
  static std::unique_ptr<IngesterBase> Make(ConfigLoader loader, std::string file, std::string overlay = "") {
    std::unique_ptr<IngesterBase> ib(new IngesterBase());
    ib->Config.GetConfigFunc = std::move(loader);
    ib->configFile_ = std::move(file);
    ib->configOverlay_ = std::move(overlay);
    return ib;
  }
  static core::Result<std::shared_ptr<base_internal::ConfigHolder>> GetConfig(IngesterBase& ib) {
    return ib.getConfig();
  }
  // Load keeps the value and drops the error, so with a loader that fails but still returns a
  // record, that record is held anyway.
  static void Load(IngesterBase& ib) { ib.cfg_ = ib.getConfig().value; }
  static core::Error ValidateUUID(IngesterBase& ib, const std::string& path, ingest::config::IngestConfig& copy) {
    return ib.validateUUID(path, copy);
  }
  static core::Error Writeback(IngesterBase& ib, const ingest::config::UUID& id) { return ib.writebackUUID(id); }
};

namespace {

using Peer = IngesterBaseTestPeer;

// ---- records of various shapes ----

struct Helper {
  // Helper supplies the members the helper check wants (Verify, AttachConfig, IngestBaseConfig,
  // Tags) with fixed results. Tags gives the single tag "t".
  core::Error Verify() { return {}; }
  ingest::attach::AttachConfig AttachConfig() const { return {}; }
  ingest::config::IngestConfig IngestBaseConfig() const { return {}; }
  core::Result<std::vector<std::string>> Tags() const { return {{"t"}, {}}; }
};
// OwnField has the field both at the top level and under Global, so the test can see which one the
// write-back picks.
struct OwnField : Helper {
  std::string Ingester_UUID;
  struct {
    std::string Ingester_UUID;
  } Global;
};
struct NestedOnly : Helper {
  struct {
    std::string Ingester_UUID;
  } Global;
};
// Global exists here but lacks the field, which produces the "nested Global" failure rather than
// the "config type" one.
struct GlobalWithoutField : Helper {
  struct {
    int Other = 0;
  } Global;
};
struct NoField : Helper {};
// NotText has the field name with an int type, which gives the "is not a string" failure.
struct NotText : Helper {
  int Ingester_UUID = 0;
};
// NoHelper has Verify only, so it fails the helper check.
struct NoHelper {
  core::Error Verify() { return {}; }
};

// Each call returns the same captured record and error, so a test can compare the held pointer
// with `rec` itself.
template <class C>
ConfigLoader loaderOf(std::shared_ptr<C> rec, core::Error err = {}) {
  return [rec, err](std::string_view) { return core::Result<std::shared_ptr<C>>{rec, err}; };
}

TEST(GetConfig, LoaderOutcomes) {
  const core::Error loadErr("no such thing");
  {
    // An empty ConfigLoader is reported before any file is touched.
    auto ib = Peer::Make(ConfigLoader(), "/x.conf");
    EXPECT_EQ(Peer::GetConfig(*ib).err.Message(), "nil get config func");
  }
  {
    // The record that comes with an error is handed back with it.
    auto rec = std::make_shared<Helper>();
    auto ib = Peer::Make(loaderOf(rec, loadErr), "/x.conf");
    auto [h, err] = Peer::GetConfig(*ib);
    // The message quotes the file name, appends the loader's own message and ends in a newline.
    // core::Is still matches the original error, so the wrapping keeps it.
    EXPECT_EQ(err.Message(), "Config file \"/x.conf\" returned error no such thing\n");
    EXPECT_TRUE(core::Is(err, loadErr));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Ptr(), rec);
  }
  {
    // A loader that returns no record and no error is still an error.
    auto ib = Peer::Make(loaderOf<Helper>(nullptr), "/x.conf");
    EXPECT_EQ(Peer::GetConfig(*ib).err.Message(), "Config file \"/x.conf\" returned a nil object\n");
  }
  {
    auto ib = Peer::Make(loaderOf(std::make_shared<NoHelper>()), "/x.conf");
    const std::string msg = Peer::GetConfig(*ib).err.Message();
    EXPECT_TRUE(msg.starts_with("Config type *")) << msg;
    EXPECT_TRUE(msg.ends_with("NoHelper does not implement the helper interface")) << msg;
  }
}

// Only the two-parameter loader receives the overlay path; seenOverlay stays "unset" unless that
// path is passed through.
TEST(GetConfig, LoaderShapes) {
  // One or two parameters; shared, unique, raw pointer or value; Result,
  // expected or pair. Each must reach the same record type.
  std::string seenOverlay = "unset";
  const std::vector<std::pair<const char*, ConfigLoader>> loaders = {
      {"two parameters",
       [&](const std::string&, const std::string& o) {
         seenOverlay = o;
         return core::Result<std::shared_ptr<Helper>>{std::make_shared<Helper>(), {}};
       }},
      {"unique_ptr",
       [](std::string_view) {
         return core::Result<std::unique_ptr<Helper>>{std::make_unique<Helper>(), {}};
       }},
      {"raw pointer",
       [](std::string_view) {
         return core::Result<Helper*>{new Helper(), {}};
       }},
      {"expected value", [](std::string_view) -> std::expected<Helper, core::Error> { return Helper{}; }},
      {"pair",
       [](std::string_view) {
         return std::pair<std::shared_ptr<Helper>, core::Error>{std::make_shared<Helper>(), {}};
       }},
  };
  for (const auto& [name, loader] : loaders) {
    SCOPED_TRACE(name);
    auto ib = Peer::Make(loader, "/x.conf", "/x.conf.d");
    auto [h, err] = Peer::GetConfig(*ib);
    ASSERT_FALSE(err) << err.Message();
    ASSERT_TRUE(h);
    // Whatever wrapper the loader used, the holder reports the plain record type Helper, not a
    // pointer or result type.
    EXPECT_EQ(h->Type(), typeid(Helper));
  }
  EXPECT_EQ(seenOverlay, "/x.conf.d");
}

TEST(WritebackUUID, FindsTheField) {
  const auto id = ingest::config::UUID::New();
  {
    auto rec = std::make_shared<OwnField>();
    auto ib = Peer::Make(loaderOf(rec), "");
    Peer::Load(*ib);
    ASSERT_FALSE(Peer::Writeback(*ib, id));
    EXPECT_EQ(rec->Ingester_UUID, id.String()) << "the record's own field is preferred";
    EXPECT_EQ(rec->Global.Ingester_UUID, "");
  }
  {
    auto rec = std::make_shared<NestedOnly>();
    auto ib = Peer::Make(loaderOf(rec), "");
    Peer::Load(*ib);
    ASSERT_FALSE(Peer::Writeback(*ib, id));
    EXPECT_EQ(rec->Global.Ingester_UUID, id.String());
  }
  {
    // basetest::Config reaches Global.Ingester_UUID through an embedded record, not a direct
    // member.
    auto rec = std::make_shared<basetest::Config>();
    auto ib = Peer::Make(loaderOf(rec), "");
    Peer::Load(*ib);
    ASSERT_FALSE(Peer::Writeback(*ib, id));
    EXPECT_EQ(rec->Global.Ingester_UUID, id.String()) << "through the embedded shared record";
  }
}

TEST(WritebackUUID, Failures) {
  const auto id = ingest::config::UUID::New();
  struct Case {
    const char* name;
    ConfigLoader loader;
    std::string prefix, suffix;
  } cases[] = {
      {"no record", ConfigLoader(), "ingester base pointers are bad", ""},
      {"no field at all", loaderOf(std::make_shared<NoField>()), "Failed to find Ingester_UUID in config type *",
       "NoField"},
      {"Global without the field", loaderOf(std::make_shared<GlobalWithoutField>()),
       "Failed to find Ingester_UUID in nested Global type ", ""},
      {"field is not text", loaderOf(std::make_shared<NotText>()), "Cannot set Ingester_UUID, type *",
       "is not a string"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto ib = Peer::Make(c.loader, "");
    // The no-record case is not loaded, so the write-back meets an empty holder.
    if (c.loader) Peer::Load(*ib);
    const core::Error err = Peer::Writeback(*ib, id);
    ASSERT_TRUE(err);
    // The middle of each message is a type name whose spelling is not fixed text, so only the two
    // ends are compared; an empty suffix matches any ending.
    EXPECT_TRUE(err.Message().starts_with(c.prefix)) << err.Message();
    EXPECT_TRUE(err.Message().ends_with(c.suffix)) << err.Message();
  }
}

TEST(ValidateUUID, WritesFileAndRecord) {
  testsupport::TempDir dir;
  const std::string zero = "00000000-0000-0000-0000-000000000000";
  const std::string given = "4bd6c5f5-3b05-4b8e-9b55-6c7cb8b70c5c";
  struct Case {
    const char* name;
    std::string uuidLine;  // in the file's global section; empty: none
    bool expectNew;
  } cases[] = {
      {"none in the file", "", true},
      {"all zeros counts as none", "Ingester-UUID=\"" + zero + "\"\n", true},
      {"a valid one is kept", "Ingester-UUID=\"" + given + "\"\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // basetest::GetConfig reads this file, so the UUID line, when present, sits in the global
    // section right after its header.
    const std::string body = "[Global]\n" + c.uuidLine + "Ingest-Secret=s\nCleartext-Backend-Target=127.0.0.1\nTag=x\n";
    const std::string path = dir.Write("main.conf", body);
    auto ib = Peer::Make(basetest::GetConfig, path);
    Peer::Load(*ib);
    std::shared_ptr<basetest::Config> rec;
    ASSERT_FALSE(ib->AssignConfig(&rec));
    ingest::config::IngestConfig copy = rec->IngestBaseConfig();
    ASSERT_FALSE(Peer::ValidateUUID(*ib, path, copy));
    const std::string after = testsupport::ReadFile(path);
    // A valid UUID already in the file leaves the file byte-identical and is copied into the
    // record unchanged.
    if (!c.expectNew) {
      EXPECT_EQ(after, body);
      EXPECT_EQ(rec->Global.Ingester_UUID, given);
      continue;
    }
    auto parsed = ingest::config::UUID::Parse(rec->Global.Ingester_UUID);
    ASSERT_TRUE(parsed.has_value()) << rec->Global.Ingester_UUID;
    EXPECT_FALSE(parsed->IsZero());
    EXPECT_EQ((parsed->bytes[6] >> 4), 4) << "a version 4 UUID";
    EXPECT_NE(after.find(rec->Global.Ingester_UUID), std::string::npos) << after;
    // Loading the file again finds the same UUID: a second run changes nothing.
    auto ib2 = Peer::Make(basetest::GetConfig, path);
    Peer::Load(*ib2);
    std::shared_ptr<basetest::Config> rec2;
    ASSERT_FALSE(ib2->AssignConfig(&rec2));
    ingest::config::IngestConfig copy2 = rec2->IngestBaseConfig();
    ASSERT_FALSE(Peer::ValidateUUID(*ib2, path, copy2));
    EXPECT_EQ(testsupport::ReadFile(path), after);
    EXPECT_EQ(rec2->Global.Ingester_UUID, rec->Global.Ingester_UUID);
  }
}

// With an empty path, only the record is given a parseable UUID and no file is written.
TEST(ValidateUUID, WithoutPathOnlyTheRecord) {
  auto rec = std::make_shared<NestedOnly>();
  auto ib = Peer::Make(loaderOf(rec), "");
  Peer::Load(*ib);
  ingest::config::IngestConfig copy;
  ASSERT_FALSE(Peer::ValidateUUID(*ib, "", copy));
  EXPECT_TRUE(ingest::config::UUID::Parse(rec->Global.Ingester_UUID).has_value());
}

TEST(ValidateUUID, FileFailureNamesThePath) {
  auto rec = std::make_shared<NestedOnly>();
  auto ib = Peer::Make(loaderOf(rec), "");
  Peer::Load(*ib);
  ingest::config::IngestConfig copy;
  const core::Error err = Peer::ValidateUUID(*ib, "/nonexistent/dir/main.conf", copy);
  ASSERT_TRUE(err);
  EXPECT_TRUE(err.Message().starts_with("failed to update the ingester UUID in /nonexistent/dir/main.conf - "))
      << err.Message();
  EXPECT_EQ(rec->Global.Ingester_UUID, "") << "the record learns nothing when the file cannot be written";
}

// The checks run in this order: a null destination gives ErrInvalidParameter even before a record
// is loaded, and a non-null destination before Load gives ErrNotReady.
TEST(AssignConfig, Outcomes) {
  auto rec = std::make_shared<NestedOnly>();
  auto ib = Peer::Make(loaderOf(rec), "");
  std::shared_ptr<NestedOnly> out;
  EXPECT_TRUE(core::Is(ib->AssignConfig<NestedOnly>(nullptr), ErrInvalidParameter));
  EXPECT_TRUE(core::Is(ib->AssignConfig(&out), ErrNotReady)) << "before a record is loaded";
  Peer::Load(*ib);
  std::shared_ptr<NoField> wrong;
  const core::Error err = ib->AssignConfig(&wrong);
  ASSERT_TRUE(err);
  // A wrong record type gives an error and leaves the destination empty; the right type shares the
  // very record the loader returned.
  EXPECT_TRUE(err.Message().starts_with("Type Mismatch: **")) << err.Message();
  EXPECT_FALSE(wrong);
  ASSERT_FALSE(ib->AssignConfig(&out));
  EXPECT_EQ(out, rec) << "the caller shares the loaded record";
}

// Debug prints only when Verbose is set. Fragments without a newline join into one line, which is
// how the process test sees "Waiting for connections to indexers ... " run into the next message.
TEST(Debug, OnlyWhenVerbose) {
  auto ib = Peer::Make(ConfigLoader(), "");
  testing::internal::CaptureStdout();
  ib->Debug("quiet %d\n", 1);
  ib->Verbose = true;
  ib->Debug("Waiting for connections to indexers ... ");
  ib->Debug("Successfully connected to ingesters\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Waiting for connections to indexers ... Successfully connected to ingesters\n");
}

// Only the last path element is kept and joined onto the directory. For example,
// "../../etc/cron.d/x" keeps "x" and gives "/shm/x", and "a//b/" keeps "b". "a/.." reduces to
// nothing and means no redirect, but a value made only of ".." or "/" is an error.
TEST(Redirect, TargetStaysInsideTheDirectory) {
  struct Case {
    const char* value;
    std::string want;  // empty: no redirect
    bool err = false;
  } cases[] = {
      {"", ""},
      {".", ""},
      {"./", ""},
      {"a/..", ""},
      {"varnetta.err", "/shm/varnetta.err"},
      {"/etc/passwd", "/shm/passwd"},
      {"../../etc/cron.d/x", "/shm/x"},
      {"a//b/", "/shm/b"},
      {"..", "", true},
      {"../..", "", true},
      {"/", "", true},
      {"/..", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto [got, err] = RedirectTarget(c.value, "/shm");
    EXPECT_EQ(static_cast<bool>(err), c.err) << err.Message();
    if (c.err) {
      // The error message quotes the raw value with %q.
      EXPECT_EQ(err.Message(), core::Sprintf("invalid stderr redirect name %q", c.value));
    } else {
      EXPECT_EQ(got, c.want);
    }
  }
}

TEST(Redirect, DirectoryExists) {
  std::error_code ec;
  // RedirectDir with no argument must name an existing directory on the machine running the tests.
  EXPECT_TRUE(std::filesystem::is_directory(RedirectDir(), ec)) << RedirectDir();
}

// The shared-memory directory when it is one, else the temporary directory;
// either way a name that climbs out lands inside the chosen directory.
TEST(Redirect, ShmDirectoryOrTemporaryDirectory) {
  testsupport::TempDir shm("varnetta-shm"), tmp("varnetta-tmp");
  const std::string file = shm.Write("plain-file", "");
  // ScopedEnv restores TMPDIR afterwards, so the fallback directory is this test's tmp only while
  // the test runs.
  testsupport::ScopedEnv env;
  env.Set("TMPDIR", tmp.path());
  struct Case {
    const char* name;
    std::string shm;
    std::string want;
  } cases[] = {
      {"shm directory", shm.path(), shm.path()},
      {"shm directory with a trailing slash", shm.path() + "/", shm.path() + "/"},
      {"no shm directory", shm.path() + "/missing", tmp.path()},
      {"shm path is a file", file, tmp.path()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = RedirectDir(c.shm);
    EXPECT_EQ(dir, c.want);
    std::string prefix = dir;
    if (prefix.back() != '/') prefix += '/';
    // A plain name, a climbing name and an absolute path all reduce to "varnetta.err" inside the
    // chosen directory.
    for (const char* value : {"varnetta.err", "../../../etc/varnetta.err", "/var/tmp/varnetta.err"}) {
      auto [target, err] = RedirectTarget(value, dir);
      EXPECT_FALSE(err) << err.Message();
      EXPECT_EQ(target, prefix + "varnetta.err") << value;
    }
  }
}

TEST(HostInfo, NamesTheRealPlatform) {
  struct utsname u;
  ASSERT_EQ(::uname(&u), 0);
  std::string sys = u.sysname;
  // The expected os is the uname system name in lower case, for example "Linux" becomes "linux".
  std::transform(sys.begin(), sys.end(), sys.begin(), [](unsigned char c) { return std::tolower(c); });
  const HostInfo h = GetHostInfo();
  EXPECT_EQ(h.os, sys);
  EXPECT_EQ(h.arch, GoArch(u.machine));
  EXPECT_EQ(h.kernelVersion, u.release);
#if defined(__APPLE__)
  // macOS has no os-release file: the product and its version come from
  // the kernel's sysctl.
  EXPECT_EQ(h.family, "macOS");
  EXPECT_FALSE(h.familyVersion.empty());
#else
  // The distribution as its os-release file names it ("debian", "12").
  const std::string release = testsupport::ReadFile("/etc/os-release");
  if (release.empty()) {
    EXPECT_EQ(h.family, "");
  } else {
    ASSERT_FALSE(h.family.empty()) << release;
    // An os-release ID line can be unquoted or quoted, or it can be the first line, which has no
    // preceding newline; any one of these forms counts.
    const bool named = release.find("\nID=" + h.family + "\n") != std::string::npos ||
                       release.find("\nID=\"" + h.family + "\"\n") != std::string::npos ||
                       release.starts_with("ID=" + h.family + "\n");
    EXPECT_TRUE(named) << h.family << " in\n" << release;
  }
#endif
}

TEST(HostInfo, GoArchNames) {
  struct Case {
    const char *machine, *want;
  } cases[] = {{"x86_64", "amd64"}, {"aarch64", "arm64"},   {"arm64", "arm64"},    {"i686", "386"},
               {"armv7l", "arm"},   {"riscv64", "riscv64"}, {"sparc64", "sparc64"}};
  // Machine names already in the target spelling, such as riscv64 or arm64, are expected to pass
  // through unchanged.
  for (const auto& c : cases) EXPECT_EQ(GoArch(c.machine), c.want) << c.machine;
}

#if defined(__linux__)
TEST(LimitToOneProcessor, BindsThisThreadAndItsChildren) {
  // In a child process: the binding must not narrow the test program itself.
  EXPECT_EXIT(
      {
        LimitToOneProcessor();
        int count = -1;
        std::thread([&] {
          cpu_set_t set;
          CPU_ZERO(&set);
          if (::sched_getaffinity(0, sizeof set, &set) == 0) count = CPU_COUNT(&set);
        }).join();
        ::_exit(count == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}
#endif

// ---- a whole start-up in process, against the test indexer ----

class StartUp : public testing::Test {
 protected:
  void SetUp() override {
    auto [srv, err] = testindexer::Server::Start("tcp", "127.0.0.1:0", testindexer::Options{});
    ASSERT_FALSE(err) << err.Message();
    srv_ = std::move(srv);
  }
  std::string writeConfig(const std::string& extra) {
    return dir_.Write("main.conf", "[Global]\nIngest-Secret=IngestSecrets\nCleartext-Backend-Target=" +
                                       srv_->Target().substr(std::string("tcp://").size()) +
                                       "\nLog-Level=INFO\nConnection-Timeout=30s\nTag=basetest\n" + extra);
  }
  core::Result<std::unique_ptr<IngesterBase>> init(const std::string& path) {
    IngesterBaseConfig ibc;
    ibc.IngesterName = "BaseTest";
    ibc.AppName = "basetest";
    ibc.DefaultConfigLocation = "/nonexistent.conf";
    ibc.GetConfigFunc = basetest::GetConfig;
    // The empty -config-overlays value means no overlay directory is read; argc 5 counts the
    // program name and four arguments.
    const char* argv[] = {"basetest", "-config-file", path.c_str(), "-config-overlays", ""};
    return Init(ibc, 5, argv);
  }
  std::vector<std::string> startingLines() {
    std::vector<std::string> out;
    for (const auto& r : srv_->Entries()) {
      const std::string s(r.ent->Data.view());
      // Only lines ending in "] starting" are kept, which picks out the AnnounceStartup entries
      // from everything else the indexer recorded.
      if (s.ends_with("] starting")) out.push_back(s);
    }
    return out;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<testindexer::Server> srv_;
};

TEST_F(StartUp, AnnouncesTheRealPlatformThroughSelfIngest) {
  const std::string path = writeConfig("");
  auto [ib, err] = init(path);
  ASSERT_FALSE(err) << err.Message();
  auto [mux, merr] = ib->GetMuxer();
  ASSERT_FALSE(merr) << merr.Message();
  EXPECT_FALSE(ib->ID().IsZero()) << "Init wrote a UUID back; GetMuxer hands it on";
  EXPECT_NE(testsupport::ReadFile(path).find(ib->ID().String()), std::string::npos);
  ib->AnnounceStartup();
  // Sync waits for the indexer to confirm what was sent; the comment below explains why the line
  // may still arrive later.
  ASSERT_FALSE(mux->Sync(testsupport::kPatience));
  // The indexer confirms an entry when it reads it and records it just
  // after: the line may arrive a moment after Sync returns.
  testsupport::WaitFor([&] { return !startingLines().empty(); }, testsupport::kPatience);
  const auto lines = startingLines();
  // On failure, the lambda appends every recorded entry to the message so the unexpected lines can
  // be seen.
  ASSERT_EQ(lines.size(), 1u) << [&] {
    std::string all;
    for (const auto& r : srv_->Entries()) all += std::string(r.ent->Data.view()) + "\n";
    return all;
  }();
  const HostInfo h = GetHostInfo();
  EXPECT_NE(lines[0].find("os=\"" + h.os + "\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("arch=\"" + h.arch + "\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("ingesteruuid=\"" + ib->ID().String() + "\""), std::string::npos) << lines[0];
  // The relay is removed from the Logger before the muxer is closed, the same order base_child
  // uses.
  ib->AnnounceShutdown();
  (void)ib->Logger->DeleteRelay(mux);
  (void)mux->Close();
}

TEST_F(StartUp, DisableSelfIngestKeepsLinesLocal) {
  auto [ib, err] = init(writeConfig("Disable-Self-Ingest=true\n"));
  ASSERT_FALSE(err) << err.Message();
  auto [mux, merr] = ib->GetMuxer();
  ASSERT_FALSE(merr) << merr.Message();
  ib->AnnounceStartup();
  ASSERT_FALSE(mux->Sync(testsupport::kPatience));
  // With self-ingest disabled, no "starting" line reaches the indexer, although AnnounceStartup
  // still ran.
  EXPECT_TRUE(startingLines().empty());
  ib->AnnounceShutdown();
  (void)mux->Close();
}

TEST_F(StartUp, NegativeStatsIntervalFails) {
  auto [ib, err] = init(writeConfig("Stats-Sample-Interval=-1s\n"));
  ASSERT_TRUE(err);
  // Init itself fails on the negative interval, and the error wraps utils::ErrInvalidInterval.
  EXPECT_EQ(err.Message(), "failed to get Stats Manager with interval -1s - invalid interval");
  EXPECT_TRUE(core::Is(err, utils::ErrInvalidInterval));
}

TEST_F(StartUp, MissingTagsAreReported) {
  // Tags come from the record; this record names none.
  const std::string path =
      dir_.Write("main.conf",
                 "[Global]\nIngest-Secret=IngestSecrets\nCleartext-Backend-Target=" + srv_->Target().substr(6) + "\n");
  auto [ib, err] = init(path);
  ASSERT_FALSE(err) << err.Message();
  auto [mux, merr] = ib->GetMuxer();
  // Init succeeds without tags; GetMuxer is the step that fails, returning no muxer.
  EXPECT_FALSE(mux);
  EXPECT_EQ(merr.Message(), "Failed to get tags no tags specified");
}

}  // namespace
}  // namespace ingesters::base
