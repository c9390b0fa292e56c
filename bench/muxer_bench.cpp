// Load generator for the ingest muxer: the real muxer (NewUniformMuxer,
// Start, WaitForHot) writing log-like entries to one or two test indexers
// over loopback TCP, a Unix socket or TLS, with and without Snappy, as
// single writes (WriteEntry) or batches of 64 (WriteBatch). Every case
// writes flat out for --seconds, then waits in Sync until the indexers have
// confirmed everything; the clock covers both.
//
// Print the table (about 2 minutes):
//
//   ninja -C build-bench muxer_bench varnetta-testindexer
//   build-bench/bench/muxer_bench --benchmark_counters_tabular=true
//
// Only the headline figures (512-byte entries, indexers in child processes):
//
//   build-bench/bench/muxer_bench --benchmark_counters_tabular=true --benchmark_filter='^child/'
//
// Own flags, given before or among the benchmark's: --seconds=S (load time
// per case, default 1), --indexer=PATH (the varnetta-testindexer program).
//
// Two families of cases:
//   inproc/NET/COMP/SIZE/MODE/Ndest  the test indexer runs in this process;
//       it observes every entry, so the write->receive latency is measured
//       (p50_us, p99_us: from just before the write call to the moment the
//       indexer's reader hands the entry over, sampled on every 16th entry;
//       this is receive at the indexer, not its confirmation). Its share of
//       the process CPU is read from its connection threads' CPU clocks
//       (idx_us); the muxer's and the writer's share is cpu_us - idx_us.
//   child/NET/COMP/512B/MODE/Ndest  each indexer is the varnetta-testindexer
//       program in a child process (-discard), so cpu_us is this process
//       alone (writer thread plus the muxer) and idx_us the children's CPU.
// The paced inproc cases write at a fixed rate instead of flat out, to show
// the latency of a muxer that is not saturated.
//
// Counters: ent/s entries per second; MB/s entry data (10^6 bytes) per
// second; cpu_us and idx_us CPU microseconds per entry as above; lost is the
// number of written entries the indexers did not count (must be 0).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench_util.h"
#include "core/duration.h"
#include "core/error.h"
#include "ingest/entry/entry.h"
#include "ingest/muxer.h"
#include "testindexer/testindexer.h"

extern char** environ;

namespace {

using ingest::EntryPtr;
using ingest::entry::Entry;
using ingest::entry::EntryTag;
using ingest::entry::Timestamp;

struct Flags {
  double seconds = 1.0;
  std::string indexer = VARNETTA_TESTINDEXER_PATH;
  std::string certs = VARNETTA_TEST_CERTS;
};
Flags gFlags;

constexpr std::string_view kSecret = "IngestSecrets";
constexpr std::string_view kTagName = "bench";
// Width of the sequence number at the start of each entry's data, and the
// space after it.
constexpr size_t kSeqWidth = 12;
constexpr size_t kSeqPrefix = kSeqWidth + 1;
// Latency is sampled on entries whose sequence number is a multiple of this.
constexpr uint64_t kSampleEvery = 16;
// Write stamps are kept by sequence number modulo this (far more than can
// be in flight: the muxer's queues and an entry writer's ring hold 8k).
constexpr uint64_t kStampSlots = uint64_t{1} << 20;

enum class Net { kTCP, kUnix, kTLS };

const char* NetName(Net n) {
  switch (n) {
    case Net::kTCP:
      return "tcp";
    case Net::kUnix:
      return "unix";
    case Net::kTLS:
      return "tls";
  }
  return "?";
}

struct Case {
  Net net = Net::kTCP;
  bool snappy = false;
  size_t size = 512;
  size_t batch = 1;  // 1: WriteEntry; otherwise WriteBatch of this many
  int dests = 1;
  bool child = false;  // indexers in child processes
  int64_t rate = 0;    // entries per second; 0: flat out
};

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t ClockNs(clockid_t id) {
  struct timespec ts {};
  if (::clock_gettime(id, &ts) != 0) return 0;
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// ---- Payloads -------------------------------------------------------------------------

// A few hundred distinct log-like lines of exactly `size` bytes, built from
// a fixed seed: syslog-style headers, words from a small vocabulary, numbers
// and addresses, so that Snappy finds what it finds in real logs and no more.
// The first kSeqPrefix bytes of each line are overwritten with the entry's
// sequence number.
std::vector<std::string> MakeLines(size_t size) {
  static constexpr const char* kWords[] = {
      "accepted", "connection", "from",    "port",   "user",     "session", "opened",  "closed",  "for",
      "failed",   "password",   "invalid", "kernel", "eth0",     "link",    "up",      "down",    "request",
      "GET",      "POST",       "/api/v1", "status", "latency",  "bytes",   "client",  "server",  "timeout",
      "retrying", "disk",       "usage",   "cache",  "miss",     "hit",     "worker",  "started", "stopped",
      "error",    "warning",    "info",    "debug",  "database", "query",   "took",    "ms",      "id",
      "token",    "expired",    "renewed", "queue",  "depth",    "backlog", "dropped", "packet",  "checksum"};
  static constexpr const char* kHosts[] = {"web-01", "web-02", "db-primary", "cache-3", "lb-edge", "batch-7"};
  static constexpr const char* kProgs[] = {"sshd", "nginx", "kernel", "postgres", "cron", "systemd", "app"};
  std::mt19937_64 rng(0x5eed + size);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  std::vector<std::string> lines;
  lines.reserve(256);
  for (int i = 0; i < 256; ++i) {
    std::string s(kSeqPrefix, '0');
    char head[128];
    std::snprintf(head, sizeof head, "<%zu>Dec 14 %02zu:%02zu:%02zu %s %s[%zu]: ", 8 + pick(16), pick(24), pick(60),
                  pick(60), kHosts[pick(std::size(kHosts))], kProgs[pick(std::size(kProgs))], 100 + pick(60000));
    s += head;
    while (s.size() < size) {
      switch (pick(6)) {
        case 0: {
          char ip[48];
          std::snprintf(ip, sizeof ip, "10.%zu.%zu.%zu ", pick(256), pick(256), pick(256));
          s += ip;
          break;
        }
        case 1:
          s += std::to_string(rng() % 100000);
          s += ' ';
          break;
        default:
          s += kWords[pick(std::size(kWords))];
          s += ' ';
      }
    }
    s.resize(size);
    lines.push_back(std::move(s));
  }
  return lines;
}

void PutSeq(uint8_t* p, uint64_t seq) {
  for (size_t i = kSeqWidth; i-- > 0;) {
    p[i] = static_cast<uint8_t>('0' + seq % 10);
    seq /= 10;
  }
  p[kSeqWidth] = ' ';
}

bool GetSeq(const core::Bytes& b, uint64_t* seq) {
  if (b.size() < kSeqPrefix) return false;
  uint64_t v = 0;
  for (size_t i = 0; i < kSeqWidth; ++i) {
    const uint8_t c = b[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *seq = v;
  return true;
}

// ---- In-process indexers ----------------------------------------------------------------

// What the in-process indexers' observers share with the writer: write
// stamps by sequence number, latency samples, and each connection thread's
// latest CPU clock reading.
struct Probe {
  std::unique_ptr<std::atomic<int64_t>[]> stamps{new std::atomic<int64_t>[kStampSlots]};
  std::mutex mu;
  std::vector<int64_t> latencies;
  std::map<std::thread::id, int64_t> threadCpu;

  Probe() {
    for (uint64_t i = 0; i < kStampSlots; ++i) stamps[i].store(0, std::memory_order_relaxed);
  }

  void Stamp(uint64_t seq) { stamps[seq % kStampSlots].store(NowNs(), std::memory_order_relaxed); }

  void Observe(const testindexer::Received& r) {
    uint64_t seq = 0;
    if (!GetSeq(r.ent->Data, &seq) || seq % kSampleEvery != 0) return;
    const int64_t now = NowNs();
    const int64_t sent = stamps[seq % kStampSlots].load(std::memory_order_relaxed);
    const int64_t cpu = ClockNs(CLOCK_THREAD_CPUTIME_ID);
    std::lock_guard g(mu);
    if (sent > 0) latencies.push_back(now - sent);
    threadCpu[std::this_thread::get_id()] = cpu;
  }

  int64_t IndexerCpuNs() {
    std::lock_guard g(mu);
    int64_t sum = 0;
    for (const auto& [id, ns] : threadCpu) sum += ns;
    return sum;
  }

  // The q-quantile of the samples in microseconds; -1 without samples.
  double QuantileUs(double q) {
    std::lock_guard g(mu);
    if (latencies.empty()) return -1;
    const size_t k = std::min(latencies.size() - 1, static_cast<size_t>(q * static_cast<double>(latencies.size())));
    std::nth_element(latencies.begin(), latencies.begin() + static_cast<ptrdiff_t>(k), latencies.end());
    return static_cast<double>(latencies[k]) / 1000.0;
  }
};

testindexer::Options IndexerOptions(Net net) {
  testindexer::Options o;
  o.secret = std::string(kSecret);
  o.discard = true;
  if (net == Net::kTLS) {
    o.cert_file = gFlags.certs + "server.pem";
    o.key_file = gFlags.certs + "server.key";
  }
  return o;
}

// ---- Child-process indexers ---------------------------------------------------------------

// The varnetta-testindexer program in a child process, entries discarded.
// Its standard error is drained by a thread of ours: the first line names
// the listener, the last one (after SIGTERM) counts the entries.
class ChildIndexer {
 public:
  static std::unique_ptr<ChildIndexer> Start(Net net, std::string* why) {
    auto c = std::unique_ptr<ChildIndexer>(new ChildIndexer());
    std::vector<std::string> args{gFlags.indexer, "-discard", "-secret", std::string(kSecret)};
    switch (net) {
      case Net::kTCP:
        args.insert(args.end(), {"-tcp", "127.0.0.1:0"});
        break;
      case Net::kUnix:
        args.insert(args.end(), {"-unix", c->dir_.path() + "/ingest.sock"});
        break;
      case Net::kTLS:
        args.insert(args.end(),
                    {"-tls", "127.0.0.1:0", "-cert", gFlags.certs + "server.pem", "-key", gFlags.certs + "server.key"});
        break;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
      *why = "pipe failed";
      return nullptr;
    }
    (void)::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    (void)::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    c->pid_ = bench::Spawn(std::move(args), environ, bench::kDevNull, fds[1], -1, why);
    ::close(fds[1]);
    if (c->pid_ < 0) {
      ::close(fds[0]);
      return nullptr;
    }
    c->fd_ = fds[0];
    // The listener line, within 10 s.
    std::string buf;
    const int64_t until = NowNs() + 10 * core::Second;
    size_t at = std::string::npos;
    while ((at = buf.find('\n')) == std::string::npos) {
      struct pollfd p {
        c->fd_, POLLIN, 0
      };
      const int64_t left = (until - NowNs()) / core::Millisecond;
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char tmp[512];
      const ssize_t n = ::read(c->fd_, tmp, sizeof tmp);
      if (n <= 0) break;
      buf.append(tmp, static_cast<size_t>(n));
    }
    constexpr std::string_view kListening = "listening on ";
    const size_t pos = buf.find(kListening);
    if (at == std::string::npos || pos == std::string::npos || pos > at) {
      *why = "test indexer did not start: " + buf;
      return nullptr;  // the destructor stops the child
    }
    c->target_ = buf.substr(pos + kListening.size(), at - pos - kListening.size());
    c->out_ = buf.substr(at + 1);
    ChildIndexer* p = c.get();
    c->drain_ = std::thread([p] { p->Drain(); });
    return c;
  }

  ~ChildIndexer() {
    uint64_t n = 0;
    int64_t cpu = 0;
    (void)Stop(&n, &cpu);
  }
  ChildIndexer(const ChildIndexer&) = delete;
  ChildIndexer& operator=(const ChildIndexer&) = delete;

  const std::string& Target() const { return target_; }

  // Stops the child with SIGTERM and waits for it: the entries it counted
  // and the CPU time it used over its whole life (start and stop are
  // small beside a load run). False when its summary line is missing.
  bool Stop(uint64_t* entries, int64_t* cpuNs) {
    if (pid_ <= 0) return false;
    (void)::kill(pid_, SIGTERM);
    int status = 0;
    struct rusage ru {};
    (void)::wait4(pid_, &status, 0, &ru);
    pid_ = -1;
    if (drain_.joinable()) drain_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    *cpuNs = std::llround(bench::CpuSeconds(ru) * 1e9);
    std::lock_guard g(mu_);
    const size_t at = out_.find("stopped by");
    if (at == std::string::npos) return false;
    size_t conns = 0;
    unsigned long long n = 0;
    const size_t colon = out_.find(": ", at);
    if (colon == std::string::npos ||
        std::sscanf(out_.c_str() + colon + 2, "%zu connections, %llu entries", &conns, &n) != 2) {
      return false;
    }
    *entries = n;
    return true;
  }

 private:
  ChildIndexer() = default;

  void Drain() {
    char tmp[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, tmp, sizeof tmp);
      if (n <= 0) return;
      std::lock_guard g(mu_);
      out_.append(tmp, static_cast<size_t>(n));
    }
  }

  bench::TempDir dir_;  // for a Unix socket
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string target_;
  std::mutex mu_;
  std::string out_;
  std::thread drain_;
};

// ---- One case ---------------------------------------------------------------------------

void RunCase(benchmark::State& state, const Case& c) {
  for (auto _ : state) {  // exactly one iteration; the case times itself
    std::shared_ptr<Probe> probe;
    std::vector<bench::TempDir> dirs(static_cast<size_t>(c.dests));  // for Unix sockets
    std::vector<std::unique_ptr<testindexer::Server>> servers;
    std::vector<std::unique_ptr<ChildIndexer>> children;
    std::vector<std::string> targets;
    for (int i = 0; i < c.dests; ++i) {
      if (c.child) {
        std::string why;
        auto ch = ChildIndexer::Start(c.net, &why);
        if (!ch) {
          state.SkipWithError(why.c_str());
          return;
        }
        targets.push_back(ch->Target());
        children.push_back(std::move(ch));
      } else {
        if (!probe) probe = std::make_shared<Probe>();
        testindexer::Options o = IndexerOptions(c.net);
        o.on_entry = [probe](const testindexer::Received& r) { probe->Observe(r); };
        const bool unixSocket = c.net == Net::kUnix;
        auto [srv, err] = testindexer::Server::Start(unixSocket ? "unix" : (c.net == Net::kTLS ? "tls" : "tcp"),
                                                     unixSocket ? dirs[i].path() + "/ingest.sock" : "127.0.0.1:0", o);
        if (err) {
          state.SkipWithError(err.Message().c_str());
          return;
        }
        targets.push_back(srv->Target());
        servers.push_back(std::move(srv));
      }
    }

    ingest::UniformMuxerConfig mc;
    mc.Enable_Compression = c.snappy;
    mc.Destinations = targets;
    mc.Tags = {std::string(kTagName)};
    mc.Auth = std::string(kSecret);
    mc.IngesterName = "muxer_bench";
    mc.IngesterVersion = "1.0.0";
    mc.VerifyCert = false;  // the test certificates' authority is not trusted here
    auto [mux, merr] = ingest::NewUniformMuxer(mc);
    if (merr) {
      state.SkipWithError(merr.Message().c_str());
      return;
    }
    if (core::Error err = mux->Start()) {
      state.SkipWithError(err.Message().c_str());
      return;
    }
    if (core::Error err = mux->WaitForHot(10 * core::Second)) {
      state.SkipWithError(err.Message().c_str());
      (void)mux->Close();  // the case is lost anyway
      return;
    }
    for (int64_t until = NowNs() + 10 * core::Second; NowNs() < until;) {
      auto [hot, herr] = mux->Hot();
      if (!herr && hot >= c.dests) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto [tag, terr] = mux->GetTag(kTagName);
    if (terr) {
      state.SkipWithError(terr.Message().c_str());
      (void)mux->Close();  // the case is lost anyway
      return;
    }

    const std::vector<std::string> lines = MakeLines(c.size);
    uint64_t seq = 0;
    Timestamp ts = Timestamp::Now();
    auto make = [&]() -> EntryPtr {
      auto e = std::make_shared<Entry>();
      e->TS = ts;
      e->Tag = tag;
      e->Data = core::Bytes::Copy(lines[seq % lines.size()]);
      PutSeq(e->Data.mutable_data(), seq);
      if (probe && seq % kSampleEvery == 0) probe->Stamp(seq);
      ++seq;
      return e;
    };

    const int64_t runNs = static_cast<int64_t>(gFlags.seconds * 1e9);
    const int64_t cpu0 = ClockNs(CLOCK_PROCESS_CPUTIME_ID);
    const int64_t idx0 = probe ? probe->IndexerCpuNs() : 0;
    const int64_t t0 = NowNs();
    core::Error werr;
    for (int64_t now = t0; now - t0 < runNs;) {
      if (c.rate > 0) {
        const int64_t due = t0 + static_cast<int64_t>(static_cast<double>(seq) * 1e9 / static_cast<double>(c.rate));
        if (due > now) std::this_thread::sleep_for(std::chrono::nanoseconds(due - now));
      }
      if (c.batch <= 1) {
        for (int i = 0; i < 64 && !werr; ++i) {
          werr = mux->WriteEntry(make());
          if (c.rate > 0) break;
        }
      } else {
        std::vector<EntryPtr> batch;
        batch.reserve(c.batch);
        for (size_t i = 0; i < c.batch; ++i) batch.push_back(make());
        werr = mux->WriteBatch(std::move(batch));
      }
      if (werr) break;
      now = NowNs();
      ts = Timestamp::Now();
    }
    core::Error serr = werr ? core::Error{} : mux->Sync(60 * core::Second);
    const int64_t t1 = NowNs();
    const int64_t cpu1 = ClockNs(CLOCK_PROCESS_CPUTIME_ID);
    state.SetIterationTime(static_cast<double>(t1 - t0) / 1e9);

    (void)mux->Close();  // everything was confirmed by Sync (or the case already failed)
    uint64_t received = 0;
    int64_t idxCpu = 0;
    bool counted = true;
    if (c.child) {
      for (auto& ch : children) {
        uint64_t n = 0;
        int64_t cpu = 0;
        counted = ch->Stop(&n, &cpu) && counted;
        received += n;
        idxCpu += cpu;
      }
    } else {
      // Sync returns once the indexers confirmed; their observers may still
      // be running for the last entries.
      for (int64_t until = NowNs() + 5 * core::Second; NowNs() < until;) {
        received = 0;
        for (auto& s : servers) received += s->Count();
        if (received >= seq) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      idxCpu = probe->IndexerCpuNs() - idx0;
      for (auto& s : servers) (void)s->Stop();  // the entries are counted; nothing else to learn
    }

    if (werr || serr) {
      state.SkipWithError(("write: " + (werr ? werr.Message() : serr.Message())).c_str());
      return;
    }
    if (!counted) {
      state.SkipWithError("a test indexer gave no summary");
      return;
    }
    const double secs = static_cast<double>(t1 - t0) / 1e9;
    const double n = static_cast<double>(seq);
    state.counters["ent/s"] = n / secs;
    state.counters["MB/s"] = n * static_cast<double>(c.size) / secs / 1e6;
    state.counters["cpu_us"] = static_cast<double>(cpu1 - cpu0) / 1e3 / n;
    state.counters["idx_us"] = static_cast<double>(idxCpu) / 1e3 / n;
    if (probe) {
      state.counters["p50_us"] = probe->QuantileUs(0.50);
      state.counters["p99_us"] = probe->QuantileUs(0.99);
    }
    state.counters["lost"] = received >= seq ? 0.0 : static_cast<double>(seq - received);
  }
}

void Register(const Case& c) {
  std::string name = c.child ? "child/" : "inproc/";
  name += NetName(c.net);
  name += c.snappy ? "/snappy/" : "/plain/";
  name += std::to_string(c.size) + "B/";
  name += c.batch > 1 ? "batch" + std::to_string(c.batch) : std::string("single");
  name += "/" + std::to_string(c.dests) + "dest";
  if (c.rate > 0) name += "/paced" + std::to_string(c.rate / 1000) + "k";
  benchmark::RegisterBenchmark(name.c_str(), [c](benchmark::State& s) { RunCase(s, c); })
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

void RegisterAll() {
  for (Net net : {Net::kTCP, Net::kUnix}) {
    for (bool snappy : {false, true}) {
      for (size_t batch : {size_t{1}, size_t{64}}) {
        for (int dests : {1, 2}) Register({net, snappy, 512, batch, dests, true, 0});
      }
    }
  }
  for (Net net : {Net::kTCP, Net::kUnix, Net::kTLS}) {
    for (bool snappy : {false, true}) {
      for (size_t size : {size_t{64}, size_t{512}, size_t{4096}}) {
        for (size_t batch : {size_t{1}, size_t{64}}) {
          for (int dests : {1, 2}) Register({net, snappy, size, batch, dests, false, 0});
        }
      }
    }
  }
  for (size_t batch : {size_t{1}, size_t{64}}) Register({Net::kTCP, false, 512, batch, 1, false, 10000});
}

// Takes our own flags out of argv, leaving the benchmark's.
bool ParseOwnFlags(int* argc, char** argv) {
  int out = 1;
  for (int i = 1; i < *argc; ++i) {
    std::string_view a = argv[i];
    if (a.starts_with("--seconds=")) {
      gFlags.seconds = std::atof(std::string(a.substr(10)).c_str());
      if (gFlags.seconds <= 0) {
        std::fprintf(stderr, "muxer_bench: --seconds wants a positive number\n");
        return false;
      }
    } else if (a.starts_with("--indexer=")) {
      gFlags.indexer = std::string(a.substr(10));
    } else {
      argv[out++] = argv[i];
    }
  }
  *argc = out;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ParseOwnFlags(&argc, argv)) return 2;
  // A child indexer that dies early must not kill us through a pipe.
  (void)::signal(SIGPIPE, SIG_IGN);
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
