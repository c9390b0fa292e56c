// The configuration check ends its process, so each case runs validate_child
// (beside this test) with one of the tests' own loaders and looks at its
// standard output and exit status. The child gets an empty environment, so
// no OSTRELIX_* variable of the machine running the tests leaks in.
#include "ingest/config/validate/validate.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ingest::config::validate {
namespace {

// The child's captured standard output and its exit status, with -1 when the child did not exit
// normally.
struct Outcome {
  std::string out;
  int status = -1;
};

// Runs the child with the given arguments, collects everything it writes to standard output until
// end of file, then waits for it; standard error is not captured.
Outcome runChild(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string prog = VALIDATE_CHILD;
  argv.push_back(prog.data());
  // execve needs mutable char pointers, so the arguments are copied into strings owned here that
  // live until the call.
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  // An empty environment keeps the settings of the machine running the tests out of the child.
  char* envp[] = {nullptr};

  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  // In the child, standard output is redirected into the pipe. If execve fails the child exits
  // with 127, which then shows up as a status mismatch.
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execve(argv[0], argv.data(), envp);
    ::_exit(127);
  }
  ::close(fds[1]);
  Outcome o;
  char buf[4096];
  for (;;) {
    // The parent has closed its write end, so read returns 0 once the child exits and its copy
    // closes; a read error also ends the loop.
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    o.out.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int ws = 0;
  ::waitpid(pid, &ws, 0);
  o.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  return o;
}

TEST(ValidateConfig, ProgramLoader) {
  // These paths are relative to the directory the tests run in.
  const std::string good = "../testdata/validate_good.conf";
  const std::string noSecret = "../testdata/validate_no_secret.conf";
  const std::string badValue = "../testdata/validate_bad_value.conf";
  const std::string overlays = "../testdata/validate_overlays";
  const std::string noConf = "../testdata/validate_overlay_no_conf";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    int status;
  } cases[] = {
      {"a missing overlay directory is not named", {"program", good, "/nonexistent/conf.d"}, good + " is valid\n", 0},
      {"an overlay directory without .conf files is named",
       {"program", good, noConf},
       good + " with overlay " + noConf + " is valid\n",
       0},
      {"valid without overlay directory", {"program", good, ""}, good + " is valid\n", 0},
      {"missing secret",
       {"program", noSecret, ""},
       "Config file \"" + noSecret + "\" returned error Ingest-Secret value missing\n",
       255},
      {"secret from an overlay",
       {"program", noSecret, overlays},
       noSecret + " with overlay " + overlays + " is valid\n",
       0},
      {"bad value names position and value",
       {"program", badValue, ""},
       "Config file \"" + badValue +
           "\" returned error 3:19: failed to parse \"deep\" as int64: expected integer at section \"Global\"\n",
       255},
      {"missing file",
       {"program", "/nonexistent/main.conf", ""},
       "Config file \"/nonexistent/main.conf\" returned error open /nonexistent/main.conf: no such file or "
       "directory\n",
       255},
      {"no path", {"program", "", ""}, "No config filepath provided\n", 255},
      {"flag off: returns and prints nothing", {"off", good, ""}, "", 3},
  };
  // Failures print one line and exit with 255. Success prints the file, plus " with overlay DIR"
  // when that directory exists, then "is valid", and exits 0. A missing overlay directory is left
  // out of the message, while an existing one without .conf files is still named.
  for (const auto& c : cases) {
    Outcome o = runChild(c.args);
    EXPECT_EQ(o.out, c.out) << c.name;
    EXPECT_EQ(o.status, c.status) << c.name;
  }
}

TEST(ValidateConfig, LoaderShapes) {
  const std::string good = "../testdata/validate_good.conf";
  const std::string overlays = "../testdata/validate_overlays";
  struct Case {
    const char* mode;
    std::string out;
    int status;
  } cases[] = {
      // A loader without the overlay parameter never read the directory.
      {"one-param", good + " is valid\n", 0},
      {"pair", good + " with overlay " + overlays + " is valid\n", 0},
      {"no-base-not-needed", good + " is valid\n", 0},
      {"expected", "Config file \"" + good + "\" returned error no luck\n", 255},
      {"nil-object", "Config file \"" + good + "\" returned a nil object\n", 255},
      {"verify-fails", "Config Verify function returned error (*validate_child::Strict): strict says no\n", 255},
      {"no-verify",
       "Config Verify function returned error (*validate_child::NoVerify): config object does not implement "
       "Verify interface\n",
       255},
      {"no-base", "config object does not implement IngestBaseConfig interface\n", 255},
      {"empty-function", "Configuration function is invalid\n", 255},
      {"null-pointer", "Configuration function is invalid\n", 255},
      {"nullptr", "Configuration function is invalid\n", 255},
      {"not-a-function", "Given configuration function is not a function\n", 255},
      {"three-params", "Given configuration function expects 3 parameters instead of 1 or 2\n", 255},
      {"one-output", "Given configuration function produces 1 output values instead of 2\n", 255},
      {"three-outputs", "Given configuration function produces 3 output values instead of 2\n", 255},
      {"bad-second", "Given configuration function did not return an error type in second value, got string\n", 255},
  };
  for (const auto& c : cases) {
    // Every mode gets the same file and overlay directory, so differences in output come from the
    // loader's shape alone.
    Outcome o = runChild({c.mode, good, overlays});
    EXPECT_EQ(o.out, c.out) << c.mode;
    EXPECT_EQ(o.status, c.status) << c.mode;
  }
}

TEST(ValidateConfig, FlagDescription) {
  // Flag() reads false here because only the child process ever sets it.
  EXPECT_EQ(kFlagName, "validate");
  EXPECT_EQ(kFlagUsage, "Load configuration file and exit");
  EXPECT_FALSE(Flag());
}

}  // namespace
}  // namespace ingest::config::validate
