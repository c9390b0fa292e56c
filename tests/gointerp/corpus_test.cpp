// Runs every program of corpus/<group>/<name>.go through the gointerp
// command and compares its standard output, standard error and exit status
// with what Go 1.19 gives (corpus/<group>/<name>.out, made by
// gen_golden.py). corpus/known_failures.txt lists the programs that do not
// pass yet; it may only shrink: a listed program that passes fails the test,
// so that it is taken off the list.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

struct Expected {
  std::string out, err;
  int status = -1;
};

// Splits a .out file into its "-- stdout --", "-- stderr --" and "-- exit --"
// sections.
bool ParseExpected(const std::string& text, Expected* e) {
  const std::string kOut = "-- stdout --\n", kErr = "-- stderr --\n", kExit = "-- exit --\n";
  size_t o = text.find(kOut), r = text.find(kErr), x = text.find(kExit);
  if (o != 0 || r == std::string::npos || x == std::string::npos || r > x) return false;
  e->out = text.substr(kOut.size(), r - kOut.size());
  e->err = text.substr(r + kErr.size(), x - r - kErr.size());
  e->status = std::stoi(text.substr(x + kExit.size()));
  return true;
}

// Waits for the program, killing it once it runs past `limit`: a deadlock the
// interpreter does not detect or an endless loop must fail its program, not
// hang the whole test. Sets *killed when the program was killed.
int WaitBounded(testsupport::Child& child, std::chrono::seconds limit, bool* killed) {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mu);
    if (!cv.wait_for(lock, limit, [&] { return done; })) {
      *killed = true;
      child.Signal(SIGKILL);
    }
  });
  int status = child.Wait();
  {
    std::lock_guard lock(mu);
    done = true;
  }
  cv.notify_one();
  watchdog.join();
  return status;
}

// gc's programs print a signal line after a nil dereference's panic; the
// expected outputs leave it out, as they leave out the goroutine trace.
std::string WithoutSignalLine(std::string s) {
  size_t at = s.find("\n[signal ");
  if (at == std::string::npos) return s;
  size_t end = s.find('\n', at + 1);
  return s.erase(at + 1, end == std::string::npos ? std::string::npos : end - at);
}

std::string Strip(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// The cores this process may run on (its affinity, which a CI runner or
// taskset may narrow below the machine's).
unsigned Cores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

// How long a program may run before it counts as hung and is killed.
constexpr std::chrono::seconds kProgramLimit{300};

TEST(GointerpCorpus, ProgramsBehaveAsUnderGo) {
  namespace fs = std::filesystem;
  std::set<std::string> known;
  for (const std::string& line : testsupport::ReadLines("corpus/known_failures.txt")) {
    std::string l = Strip(line);
    if (!l.empty() && l[0] != '#') known.insert(l);
  }
  std::vector<std::string> programs;
  for (const auto& group : fs::directory_iterator("corpus")) {
    if (!group.is_directory()) continue;
    for (const auto& f : fs::directory_iterator(group.path())) {
      if (f.path().extension() == ".go") programs.push_back(f.path().lexically_relative("corpus").string());
    }
  }
  std::sort(programs.begin(), programs.end());
  ASSERT_FALSE(programs.empty());

  // The entries group imports the system's entry package, which this tool
  // does not offer: ingest_processors_goengine_test runs it with the plugin
  // engine's packages (GoEngineCorpus.EntriesProgramsBehaveAsUnderGo), under
  // the same list.
  std::erase_if(programs, [](const std::string& name) { return name.starts_with("entries/"); });

  // The programs run side by side, one per core this process may use: each
  // is a process of its own, most of whose time is compiling its packages.
  struct Result {
    Expected want;
    bool parsed = false, killed = false;
    int status = -1;
    std::string out, err;
  };
  std::vector<Result> results(programs.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < programs.size(); i = next++) {
      Result& r = results[i];
      std::string path = "corpus/" + programs[i];
      r.parsed = ParseExpected(testsupport::ReadFile(path.substr(0, path.size() - 3) + ".out"), &r.want);
      if (!r.parsed) continue;
      testsupport::Child child(GOINTERP_TOOL, {"run", path}, "", testsupport::SanitizerOptions());
      // Far above what any program of the corpus needs, even on a slow
      // machine: on two busy cores beside the other tests a goroutine
      // program that takes 7 s alone went past 60 s.
      r.status = WaitBounded(child, kProgramLimit, &r.killed);
      r.out = std::move(child.out);
      r.err = WithoutSignalLine(std::move(child.err));
    }
  };
  std::vector<std::thread> workers;
  for (unsigned n = std::max(1u, Cores()); n > 0; --n) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();

  size_t passed = 0;
  for (size_t i = 0; i < programs.size(); ++i) {
    const std::string& name = programs[i];
    const Result& r = results[i];
    ASSERT_TRUE(r.parsed) << name;
    bool ok = !r.killed && r.status == r.want.status && r.out == r.want.out && r.err == r.want.err;
    passed += ok;
    if (known.contains(name)) {
      EXPECT_FALSE(ok) << name << " passes now: take it off corpus/known_failures.txt";
      continue;
    }
    EXPECT_FALSE(r.killed) << name << " did not end within " << kProgramLimit.count() << " s and was killed";
    EXPECT_EQ(r.out, r.want.out) << name;
    EXPECT_EQ(r.err, r.want.err) << name;
    EXPECT_EQ(r.status, r.want.status) << name;
  }
  for (const std::string& k : known) {
    EXPECT_TRUE(std::find(programs.begin(), programs.end(), k) != programs.end())
        << k << " is listed as a known failure but does not exist";
  }
  std::printf("gointerp corpus: %zu of %zu programs pass\n", passed, programs.size());
}

// As `go run`: the arguments after the program's files are its own, and
// os.Args starts with the program's name.
TEST(GointerpTool, ArgumentsAfterTheFilesReachTheProgram) {
  testsupport::TempDir dir("gointerp-args");
  std::string main = dir.Write("prog.go", R"(package main

import (
	"fmt"
	"os"
)

func main() {
	fmt.Printf("%d %q\n", len(os.Args), os.Args[1:])
	fmt.Println(os.Args[0])
	say()
}
)");
  dir.Write("say.go", "package main\n\nfunc say() { println(\"say\") }\n");
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{}, "1 []\n" + dir.path() + "/prog\n"},
      {{"a", "b c"}, "3 [\"a\" \"b c\"]\n" + dir.path() + "/prog\n"},
      // After the first argument every one is the program's, .go or not.
      {{"-x", "other.go", ""}, "4 [\"-x\" \"other.go\" \"\"]\n" + dir.path() + "/prog\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {"run", main, dir.path() + "/say.go"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    testsupport::Child child(GOINTERP_TOOL, argv);
    bool killed = false;
    EXPECT_EQ(WaitBounded(child, kProgramLimit, &killed), 0) << child.err;
    EXPECT_EQ(child.out, c.out);
    EXPECT_EQ(child.err, "say\n");
  }
}

}  // namespace
