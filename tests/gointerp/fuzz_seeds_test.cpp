// Runs the fixed seed set of the differential fuzzer (fuzzseeds/batchNN.go:
// programs made by fuzzgen/gen.py, a few hundred in all, run one after
// another in each file) through the gointerp command and compares standard
// output, standard error and exit status with what Go 1.19 gives for the same
// file (fuzzseeds/batchNN.out, made by `fuzzgen/run.py --ci`). A file ended
// by a signal fails on its own line, whatever it printed.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

struct SeedResult {
  std::string out, err;
  int status = -1;
};

bool ParseSeedResult(const std::string& text, SeedResult* e) {
  const std::string kOut = "-- stdout --\n", kErr = "-- stderr --\n", kExit = "-- exit --\n";
  size_t o = text.find(kOut), r = text.find(kErr), x = text.find(kExit);
  if (o != 0 || r == std::string::npos || x == std::string::npos || r > x) return false;
  e->out = text.substr(kOut.size(), r - kOut.size());
  e->err = text.substr(r + kErr.size(), x - r - kErr.size());
  e->status = std::stoi(text.substr(x + kExit.size()));
  return true;
}

// How long one file may run before it counts as hung: far above what one
// needs under AddressSanitizer on two busy cores.
constexpr auto kFileLimit = std::chrono::seconds(120);

struct SeedRun {
  SeedResult got;
  int signal = 0;
  bool killed = false;
};

SeedRun RunFile(const std::string& path) {
  testsupport::Child child(GOINTERP_TOOL, {"run", path}, "", testsupport::SanitizerOptions());
  SeedRun r;
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    auto until = std::chrono::steady_clock::now() + kFileLimit;
    while (!done.load() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!done.load()) {
      r.killed = true;
      child.Signal(SIGKILL);
    }
  });
  r.got.status = child.Wait();
  done.store(true);
  watchdog.join();
  r.signal = child.TermSignal();
  r.got.out = std::move(child.out);
  r.got.err = std::move(child.err);
  return r;
}

TEST(GointerpFuzzSeeds, ProgramsBehaveAsUnderGo) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const auto& f : fs::directory_iterator("fuzzseeds")) {
    if (f.path().extension() == ".go") files.push_back(f.path().string());
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  std::vector<SeedRun> runs(files.size());
  std::atomic<size_t> next{0};
  // Two at a time: the files are independent and the test machine has two
  // cores at least.
  std::vector<std::thread> workers;
  for (int w = 0; w < 2; ++w) {
    workers.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < files.size();) runs[i] = RunFile(files[i]);
    });
  }
  for (auto& w : workers) w.join();
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& name = files[i];
    SeedResult want;
    ASSERT_TRUE(ParseSeedResult(testsupport::ReadFile(name.substr(0, name.size() - 3) + ".out"), &want)) << name;
    const SeedRun& r = runs[i];
    EXPECT_FALSE(r.killed) << name << " did not end within " << kFileLimit.count() << " s";
    EXPECT_EQ(r.signal, 0) << name << " ended by signal " << r.signal;
    EXPECT_EQ(r.got.out, want.out) << name;
    EXPECT_EQ(r.got.err, want.err) << name;
    EXPECT_EQ(r.got.status, want.status) << name;
  }
}

}  // namespace
