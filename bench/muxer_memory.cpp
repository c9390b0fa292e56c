// Memory per queued entry of the ingest muxer. One indexer (the in-process
// test indexer with stop_reading) accepts the connection, finishes the set-up
// and then never reads, so every entry written stays in the muxer: in its
// entry or batch queue (depth 4096, the most a memory queue takes, and at
// most 6 MiB of entries), in a relay's hands, in the entry writer's output
// buffer and its ring of unconfirmed entries (at most 4 MiB of them), and in
// the emergency queue once a stalled connection is given up. The program
// writes until a write waits longer than 300 ms (or a batch run reaches its
// cap), then reads the resident set size.
//
//   ninja -C build-bench muxer_memory && build-bench/bench/muxer_memory
//   build-bench/bench/muxer_memory batch 512     # one case
//
// Columns, per entry and in bytes beyond the entry's data:
//   avg      RSS growth / N - data size, fixed costs (the entry writer's 1 MiB
//            output buffer, queue storage) included;
//   marginal the same over the second half of the fill only, i.e. what one
//            more queued entry costs;
//   entry    the caller's own cost of such an entry (the shared Entry and
//            its data buffer, without any pointer to it), measured by
//            holding N more in a vector reserved beforehand;
//   muxer    marginal - entry: what the muxer adds per queued entry (its
//            queue slot or ring record, the batch's pointer array, ...).
// close_s is how long Close took with the stalled indexer.
// Each case runs in a child process of its own (forked before any thread
// starts), so memory freed by one case cannot hide the growth of the next.
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "ingest/entry/entry.h"
#include "ingest/muxer.h"
#include "testindexer/testindexer.h"

namespace {

using ingest::EntryPtr;
using ingest::entry::Entry;
using ingest::entry::Timestamp;

constexpr size_t kBatch = 64;
// A batch run stops here: the batch queue alone would take 4096 x 64 entries.
constexpr size_t kBatchCap = 2048 * kBatch;
constexpr size_t kSampleEvery = 1024;

// Resident set size in bytes: /proc where there is one, else the peak the
// kernel reports (which only grows, as the memory of these runs does).
int64_t RSS() {
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    long size = 0, resident = 0;
    const int n = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    if (n == 2) return static_cast<int64_t>(resident) * ::sysconf(_SC_PAGESIZE);
  }
  struct rusage ru {};
  ::getrusage(RUSAGE_SELF, &ru);
#ifdef __APPLE__
  return ru.ru_maxrss;
#else
  return static_cast<int64_t>(ru.ru_maxrss) * 1024;
#endif
}

std::string Line(size_t size) {
  std::string s;
  while (s.size() < size) s += "Dec 14 18:30:01 web-01 sshd[4242]: Accepted publickey for ops from 10.1.2.3 ";
  s.resize(size);
  return s;
}

struct Result {
  size_t n = 0;
  int64_t delta = 0;        // RSS growth over the whole fill
  double marginal = 0;      // bytes per entry over the second half of the fill
  double entry = 0;         // bytes per entry held by the caller alone
  double closeSecs = 0;     // how long Close took
};

// One case; false (with a message) when it could not run.
bool Run(bool batch, size_t size, Result* out) {
  testindexer::Options o;
  o.stop_reading = true;
  auto [srv, serr] = testindexer::Server::Start("tcp", "127.0.0.1:0", o);
  if (serr) {
    std::fprintf(stderr, "muxer_memory: %s\n", serr.Message().c_str());
    return false;
  }
  ingest::UniformMuxerConfig mc;
  mc.Destinations = {srv->Target()};
  mc.Tags = {"bench"};
  mc.Auth = o.secret;
  mc.IngesterName = "muxer_memory";
  mc.IngesterVersion = "1.0.0";
  mc.CacheDepth = 4096;
  auto [mux, merr] = ingest::NewUniformMuxer(mc);
  if (merr) {
    std::fprintf(stderr, "muxer_memory: %s\n", merr.Message().c_str());
    return false;
  }
  core::Error err = mux->Start();
  if (!err) err = mux->WaitForHot(10 * core::Second);
  auto [tag, terr] = mux->GetTag("bench");
  if (!err) err = terr;
  if (err) {
    std::fprintf(stderr, "muxer_memory: %s\n", err.Message().c_str());
    (void)mux->Close();  // nothing to measure
    return false;
  }

  const std::string line = Line(size);
  const Timestamp ts = Timestamp::Now();
  auto make = [&] {
    auto e = std::make_shared<Entry>();
    e->TS = ts;
    e->Tag = tag;
    e->Data = core::Bytes::Copy(line);
    return e;
  };

  std::vector<int64_t> samples;  // RSS after every kSampleEvery entries
  // The unit the muxer refused (the fill's end) stays alive here until the
  // readings are done, and what making it took is taken off the growth:
  // freed, its memory would still count as resident and then be reused by
  // the caller's own entries below (a batch of 64 entries of 4 KB is 270 KB,
  // a good part of a 3,072-entry fill).
  std::vector<EntryPtr> refused;
  int64_t refusedBytes = 0;
  const int64_t rss0 = RSS();
  size_t n = 0;
  for (;;) {
    if (batch && n >= kBatchCap) break;
    const int64_t pre = RSS();
    std::vector<EntryPtr> unit;
    unit.reserve(batch ? kBatch : 1);
    for (size_t i = 0; i < (batch ? kBatch : 1); ++i) unit.push_back(make());
    const int64_t made = RSS();
    if (batch) {
      auto [ctx, cancel] = core::WithTimeout(core::Context::Background(), 300 * core::Millisecond);
      err = mux->WriteBatchContext(ctx, unit);
      cancel();
    } else {
      err = mux->WriteEntryTimeout(unit.front(), 300 * core::Millisecond);
    }
    if (err) {
      refused = std::move(unit);
      refusedBytes = made - pre;
      break;
    }
    n += unit.size();
    if (n % kSampleEvery == 0) samples.push_back(RSS());
  }
  if (err && !core::Is(err, ingest::ErrWriteTimeout) && !core::Is(err, core::ErrDeadlineExceeded)) {
    std::fprintf(stderr, "muxer_memory: write: %s\n", err.Message().c_str());
  }
  // Let the relay settle what it was moving.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const int64_t rss1 = RSS() - refusedBytes;

  // The caller's own cost of N such entries, on fresh memory (nothing of
  // the muxer's was freed); the pointers' array is not counted.
  std::vector<EntryPtr> held;
  held.reserve(n);
  std::memset(static_cast<void*>(held.data()), 0, n * sizeof(EntryPtr));  // touch it before the reading
  const int64_t rssR = RSS();
  for (size_t i = 0; i < n; ++i) held.push_back(make());
  const int64_t rss2 = RSS();

  out->n = n;
  out->delta = rss1 - rss0;
  const size_t half = samples.size() / 2;
  if (half > 0 && n > half * kSampleEvery) {
    out->marginal = static_cast<double>(rss1 - samples[half - 1]) / static_cast<double>(n - half * kSampleEvery);
  }
  out->entry = static_cast<double>(rss2 - rssR) / static_cast<double>(n ? n : 1);
  held.clear();
  refused.clear();
  const auto c0 = std::chrono::steady_clock::now();
  (void)mux->Close();  // the stalled indexer never confirms; what is queued is dropped
  out->closeSecs = std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count();
  (void)srv->Stop();
  return true;
}

int RunOne(bool batch, size_t size) {
  Result r;
  if (!Run(batch, size, &r)) return 1;
  const double d = static_cast<double>(size);
  std::printf("%-7s %6zu %8zu %10.1f %9.0f %9.0f %7.0f %7.0f %8.1f\n", batch ? "batch64" : "single", size, r.n,
              static_cast<double>(r.delta) / (1 << 20), static_cast<double>(r.delta) / static_cast<double>(r.n) - d,
              r.marginal - d, r.entry - d, r.marginal - r.entry, r.closeSecs);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("%-7s %6s %8s %10s %9s %9s %7s %7s %8s\n", "mode", "size", "N", "RSS MiB", "avg", "marginal", "entry",
              "muxer", "close_s");
  std::fflush(stdout);
  if (argc == 3) {
    const std::string_view mode = argv[1];
    if (mode != "single" && mode != "batch") {
      std::fprintf(stderr, "usage: muxer_memory [single|batch SIZE]\n");
      return 2;
    }
    return RunOne(mode == "batch", static_cast<size_t>(std::strtoul(argv[2], nullptr, 10)));
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: muxer_memory [single|batch SIZE]\n");
    return 2;
  }
  int rc = 0;
  for (bool batch : {false, true}) {
    for (size_t size : {size_t{64}, size_t{512}, size_t{4096}}) {
      const pid_t pid = ::fork();
      if (pid < 0) return 1;
      if (pid == 0) {
        const int code = RunOne(batch, size);
        std::fflush(nullptr);
        ::_exit(code);
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) rc = 1;
    }
  }
  return rc;
}
