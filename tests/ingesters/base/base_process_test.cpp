// Process-level behaviour of the base: each case runs base_child with a
// command line and checks its exit status, standard output and standard
// error. The child gets an empty environment, so no OSTRELIX_* variable of
// the machine running the tests leaks in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ingesters/base/base.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/version_output.h"

namespace ingesters::base {
namespace {

struct Outcome {
  std::string out, err;
  int status = -1;
};

// Runs base_child MODE ARGS... and collects both streams until it ends.
Outcome run(const std::string& mode, const std::vector<std::string>& args) {
  // MODE goes first; base_child then overwrites its own argv[1] with the program name and hands
  // argv+1 to Init, so Init sees the program name followed by exactly the ARGS given here.
  std::vector<std::string> all = {mode};
  all.insert(all.end(), args.begin(), args.end());
  testsupport::Child c(BASE_CHILD, all);
  // Both streams are read only after Wait returns, so an Outcome holds everything the child wrote,
  // not a partial capture.
  const int status = c.Wait();
  return {c.out, c.err, status};
}

// A target nobody listens on: the fixed port 1.
constexpr const char* kDeadTarget = "127.0.0.1:1";

// Each test gets a fresh TempDir, so a main.conf rewritten by one test, for example with a UUID
// inserted, never reaches another.
class BaseProcess : public testing::Test {
 protected:
  // Every key lands in the single [Global] section because `extra` is appended after the last
  // line, so `Connection-Timeout=200ms` in `extra` becomes a global setting.
  std::string config(const std::string& extra = "") {
    return dir_.Write("main.conf", std::string("[Global]\nIngest-Secret=s3cret\nCleartext-Backend-Target=") +
                                       kDeadTarget + "\nTag=proc\n" + extra);
  }
  testsupport::TempDir dir_;
};

// Flag errors are expected to give status 2. A missing file under -validate gives 255. A
// configuration error that Init returns gives 1, which is the status base_child chooses for that
// path.
TEST_F(BaseProcess, CommandLineRequests) {
  const std::string good = config();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;      // exact, unless empty
    std::string errHas;   // a piece of standard error
  } cases[] = {
      {"version ends before any configuration is read",
       {"-version", "-config-file", "/nonexistent"},
       0,
       testsupport::VersionOutput(),
       ""},
      {"version with two dashes", {"--version"}, 0, testsupport::VersionOutput(), ""},
      {"undefined flag", {"-nope"}, 2, "", "flag provided but not defined: -nope\nUsage of "},
      {"missing value", {"-config-file"}, 2, "", "flag needs an argument: -config-file\n"},
      {"bad boolean", {"-v=maybe"}, 2, "", "invalid boolean value \"maybe\" for -v: parse error\n"},
      {"help", {"-h"}, 0, "", "  -validate-uuid-config\n"},
      {"validate names no overlay folder it did not read",
       {"-validate", "-config-file", good, "-config-overlays", "/nonexistent/conf.d"},
       0,
       good + " is valid\n",
       ""},
      {"validate a missing file",
       {"--validate", "--config-file=/nonexistent/x.conf", "-config-overlays="},
       255,
       "Config file \"/nonexistent/x.conf\" returned error open /nonexistent/x.conf: no such file or directory\n",
       ""},
      {"configuration error returns to the program",
       {"-config-file", "/nonexistent/x.conf"},
       1,
       "",
       "failed to get configuration Config file \"/nonexistent/x.conf\" returned error open /nonexistent/x.conf: no "
       "such file or directory\n"},
      {"flags after a non-flag are ignored", {"-config-file", good, "extra", "-nope"}, 0, "", ""},
  };
  // Every case runs in "init" mode. Cases that end before Init returns, such as -version, -h and
  // -validate, never reach base_child's "uuid" line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with an empty `out` leaves stdout unchecked, which is needed for "flags after a
    // non-flag": that child prints a "uuid ..." line whose value is not known in advance.
    const Outcome o = run("init", c.args);
    EXPECT_EQ(o.status, c.status) << o.err;
    if (!c.out.empty()) {
      EXPECT_EQ(o.out, c.out);
    }
    // An empty errHas matches any stderr, because find("") returns 0, so cases with an empty
    // errHas put no requirement on standard error.
    EXPECT_NE(o.err.find(c.errHas), std::string::npos) << o.err;
  }
}

// The child is run twice on the same file: the first run must add the UUID line, and the second
// must find it and leave the file untouched.
TEST_F(BaseProcess, ValidateUUIDConfigWritesOnceAndExits) {
  const std::string path = config();
  const Outcome first = run("init", {"-validate-uuid-config", "-config-file", path});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "configuration is valid and Ingester-UUID is populated\n");
  const std::string written = testsupport::ReadFile(path);
  const size_t at = written.find("Ingester-UUID");
  ASSERT_NE(at, std::string::npos) << written;
  EXPECT_LT(at, written.find("Ingest-Secret")) << "inserted right after the section header";

  // The whole file is compared byte for byte with the first result, so any rewrite at all, even
  // one that adds nothing new, fails this check.
  const Outcome second = run("init", {"-validate-uuid-config", "-config-file", path});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(testsupport::ReadFile(path), written) << "a second run leaves the file alone";
}

TEST_F(BaseProcess, ValidateUUIDConfigWriteFailureIsStatus5) {
  // The main file has no global section (the overlay gives every key), so
  // the UUID cannot be written back into it.
  const std::string path = dir_.Write("main.conf", "");
  // The overlay supplies the secret, target and tag, so loading succeeds and only the write-back
  // step can fail.
  std::filesystem::create_directory(dir_.path() + "/conf.d");
  dir_.Write("conf.d/a.conf",
             std::string("[Global]\nIngest-Secret=s\nCleartext-Backend-Target=") + kDeadTarget + "\nTag=x\n");
  const Outcome o =
      run("init", {"-validate-uuid-config", "-config-file", path, "-config-overlays", dir_.path() + "/conf.d"});
  EXPECT_EQ(o.status, 5) << o.err;
  EXPECT_NE(o.err.find("failed to validate and write back UUID"), std::string::npos) << o.err;
  // Stdout stays empty because the "configuration is valid" line is printed only after a
  // successful write-back.
  EXPECT_EQ(o.out, "");
}

// Seeding an all-zeros Ingester-UUID checks that Init replaces it in both the record and the file.
TEST_F(BaseProcess, InitWritesTheUUIDIntoRecordAndFile) {
  const std::string path = config("Ingester-UUID=\"00000000-0000-0000-0000-000000000000\"\n");
  const Outcome o = run("init", {"-config-file", path});
  ASSERT_EQ(o.status, 0) << o.err;
  ASSERT_TRUE(o.out.starts_with("uuid ")) << o.out;
  // "uuid " is 5 characters, and a canonical UUID is 36 (32 hex digits and 4 hyphens), so
  // substr(5, 36) takes exactly the value base_child printed.
  const std::string uuid = o.out.substr(5, 36);
  EXPECT_NE(uuid, "00000000-0000-0000-0000-000000000000");
  // Finding the printed value in the file shows that the record and the file got the same UUID.
  EXPECT_NE(testsupport::ReadFile(path).find(uuid), std::string::npos);
}

// GetMuxer fails against the dead target, and base_child then calls FatalCode(0, ...), so the
// status is 0 even though "connected" is never printed.
TEST_F(BaseProcess, ConnectionTimeoutIsFatalWithStatusZero) {
  const std::string path = config("Connection-Timeout=200ms\n");
  const Outcome o = run("muxer", {"-v", "-config-file", path});
  EXPECT_EQ(o.status, 0) << o.err;
  // These lines appear only because -v is given; QuietWithoutVerbose checks the opposite case.
  EXPECT_NE(o.out.find("Handling 1 tags over 1 targets\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("Rate limiting connection to 0 bps\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("INSECURE skip TLS certificate verification: false\n"), std::string::npos) << o.out;
  // The "Waiting ..." text ends in a space with no newline, so the timeout message that follows
  // continues the same line.
  EXPECT_NE(o.out.find("Started ingester muxer\nWaiting for connections to indexers ... "), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("connected"), std::string::npos) << o.out;
  EXPECT_NE(o.err.find("timeout waiting for backend connections"), std::string::npos) << o.err;
}

// The 100ms Connection-Timeout keeps the child's wait for the dead target short.
TEST_F(BaseProcess, QuietWithoutVerbose) {
  const std::string path = config("Connection-Timeout=100ms\n");
  const Outcome o = run("muxer", {"-config-file", path});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.find("Handling"), std::string::npos) << o.out;
}

TEST_F(BaseProcess, StderrRedirectStaysInItsDirectory) {
  // Putting the test program's pid in the name keeps concurrent runs from sharing one redirect
  // file.
  const std::string name = "basechild-" + std::to_string(::getpid()) + ".err";
  const std::string target = RedirectDir() + "/" + name;
  // Removing any leftover file first means a stale file from an earlier run cannot satisfy the
  // checks below.
  std::filesystem::remove(target);
  const std::string path = config("Connection-Timeout=100ms\n");
  // A path that tries to climb out of the directory lands inside it.
  const Outcome o = run("muxer", {"-stderr", "../../../tmp/" + name, "-config-file", path});
  EXPECT_EQ(o.status, 0) << o.err;
  const std::string body = testsupport::ReadFile(target);
  std::filesystem::remove(target);
  ASSERT_FALSE(body.empty()) << "no redirect file at " << target;
  // The redirect file starts with the version text and an "OS:" line, so this header is written
  // before any log output.
  EXPECT_TRUE(body.starts_with(testsupport::VersionOutput() + "OS:\t\t")) << body;
  EXPECT_NE(body.find("\nUUID:\t\t"), std::string::npos) << body;
  EXPECT_NE(body.find("timeout waiting for backend connections"), std::string::npos) << body;
  // The former standard error still gets the plain message.
  EXPECT_NE(o.err.find("timeout waiting for backend connections"), std::string::npos) << o.err;
}

// With the preferred directory pointed elsewhere: the redirect file goes
// into it when it is a directory and into the temporary directory (the
// child's TMPDIR) when it is not; a name that climbs out lands inside the
// chosen directory either way.
TEST_F(BaseProcess, StderrRedirectIntoShmOrTemporaryDirectory) {
  // Both directories live under dir_, so they are removed with it.
  const std::string shm = dir_.path() + "/shm";
  const std::string tmp = dir_.path() + "/tmp";
  std::filesystem::create_directory(shm);
  std::filesystem::create_directory(tmp);
  const std::string path = config("Connection-Timeout=100ms\n");
  // "shm path is a file" reuses the config file's path as an existing path that is not a
  // directory.
  struct Case {
    const char* name;
    std::string shmDir;
    std::string want;  // the directory the file must land in
  } cases[] = {
      {"shm directory", shm, shm},
      {"no shm directory", dir_.path() + "/missing", tmp},
      {"shm path is a file", path, tmp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The name climbs three levels, yet each case expects the file directly inside `want`. The tmp
    // argument is what makes the temporary-directory fallback visible in this test's own tree.
    testsupport::Child ch(BASE_CHILD, {"muxer", "-stderr", "../../../escape/child.err", "-config-file", path}, tmp,
                          {"BASE_CHILD_SHM_DIR=" + c.shmDir});
    EXPECT_EQ(ch.Wait(), 0) << ch.err;
    const std::string target = c.want + "/child.err";
    const std::string body = testsupport::ReadFile(target);
    EXPECT_TRUE(body.starts_with(testsupport::VersionOutput() + "OS:\t\t")) << target << ":\n" << body;
    EXPECT_NE(body.find("timeout waiting for backend connections"), std::string::npos) << body;
    EXPECT_NE(ch.err.find("timeout waiting for backend connections"), std::string::npos) << ch.err;
    // Only the chosen directory got the file.
    EXPECT_EQ(testsupport::ReadFile(shm + "/child.err").empty(), c.want != shm);
    EXPECT_EQ(testsupport::ReadFile(tmp + "/child.err").empty(), c.want != tmp);
    // Without this removal, the first case's file in shm would remain and make the second case's
    // shm check fail.
    std::filesystem::remove(target);
  }
}

// "" and "." mean no redirect and are not errors, while ".." is rejected. The rejection shows up
// as status 1, the status base_child returns when Init fails.
TEST_F(BaseProcess, StderrRedirectEmptyOrDotDoesNothing) {
  const std::string path = config();
  for (const char* v : {"", "."}) {
    SCOPED_TRACE(v);
    const Outcome o = run("init", {"-stderr", v, "-config-file", path});
    EXPECT_EQ(o.status, 0) << o.err;
  }
  const Outcome bad = run("init", {"-stderr", "..", "-config-file", path});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("Failed to get stderr logger: invalid stderr redirect name \"..\"\n"), std::string::npos)
      << bad.err;
}

}  // namespace
}  // namespace ingesters::base
