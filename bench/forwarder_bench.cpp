// The forwarder preprocessor against an in-process listener that reads and
// discards: entries per second and process CPU per entry, batches of 64
// entries of 512 bytes, per output form and transport. Beside them, a
// stream's chain writing into a muxer with an in-process test indexer,
// without and with the duplicating forwarder (its second muxer writing to a
// second test indexer). The queue (4096
// entries) holds little against a run of millions, so the rate measured at
// Process is the rate of sending; the CPU counter includes the final drain.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/net/socket.h"
#include "ingest/muxer.h"
#include "ingest/muxer_sink.h"
#include "ingest/processors/forward/forwarder.h"
#include "ingest/processors/forward/ostrelixforwarder.h"
#include "testindexer/testindexer.h"

namespace {

using namespace ingest::processors;

// Knows one name, "default", as tag 0. NegotiateTag returns 0 for any name.
class benchTagger final : public Tagger {
 public:
  std::vector<std::string> KnownTags() const override { return {"default"}; }
  std::pair<std::string, bool> LookupTag(ingest::entry::EntryTag t) const override {
    if (t == 0) return {"default", true};
    return {"", false};
  }
  core::Result<ingest::entry::EntryTag> NegotiateTag(std::string_view) override { return {0, {}}; }
};

// Process-wide user plus system CPU time from getrusage, covering every thread. Seconds and
// microseconds are summed separately and then joined, so 1 s 600000 µs plus 2 s 500000 µs gives 3
// + 1.1 = 4.1 s.
double cpuSeconds() {
  rusage ru{};
  ::getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// Reads and discards everything sent to it (stream connections or
// datagrams).
class sink {
 public:
  // For UDP the socket binds loopback port 0, so the kernel picks a free port, which getsockname
  // reads back to form the target. The receive buffer is raised to 8 MiB. The receive loop ends
  // once recv returns 0 or less, which the shutdown in the destructor brings about.
  explicit sink(const std::string& proto) {
    if (proto == "udp") {
      fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      (void)::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
      int big = 8 << 20;
      (void)::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
      socklen_t len = sizeof a;
      (void)::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
      target_ = "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
      th_ = std::thread([this] {
        std::vector<char> buf(65536);
        while (::recv(fd_, buf.data(), buf.size(), 0) > 0) {
        }
      });
      return;
    }
    // The Unix socket path carries the pid so that separate runs do not share a path. TCP asks for
    // port 0 and takes the address actually bound from Addr().
    const std::string addr = proto == "unix" ? "/tmp/varnetta-fwd-bench-" + std::to_string(::getpid()) : "127.0.0.1:0";
    ln_ = std::move(core::net::Listen(proto, addr).value);
    target_ = ln_->Addr().address;
    th_ = std::thread([this] {
      for (;;) {
        auto [c, err] = ln_->Accept();
        if (err) return;
        // The connection moves into a shared_ptr so the reading thread's lambda can hold a copy.
        // Every accepted connection gets its own thread, kept in readers_ so it can be joined.
        std::shared_ptr<core::net::Conn> conn(std::move(c));
        readers_.emplace_back([conn] {
          std::vector<uint8_t> buf(256 * 1024);
          for (;;) {
            auto [n, rerr] = conn->Read(buf);
            if (rerr) return;
          }
        });
      }
    });
  }
  // The order matters. Closing the listener makes Accept fail, and shutdown ends the datagram
  // recv, so th_ can be joined. After that readers_ no longer grows, and each reader is joined
  // once its Read returns an error. The descriptor is closed last, when no thread still uses it.
  ~sink() {
    if (ln_) (void)ln_->Close();  // ends Accept
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    th_.join();
    for (auto& r : readers_) r.join();
    if (fd_ >= 0) ::close(fd_);
  }
  const std::string& target() const { return target_; }

 private:
  int fd_ = -1;
  std::unique_ptr<core::net::Listener> ln_;
  std::string target_;
  std::thread th_;
  std::vector<std::thread> readers_;
};

// The same batch of 64 entries is passed to every Process call. cpu_us_per_entry is cpu × 1e6 / n,
// so 3 s over 1000000 entries gives 3 µs. The n > 0 test keeps a run with no iterations from
// dividing by zero.
void run(benchmark::State& state, const std::string& proto, const std::string& format) {
  sink s(proto);
  ForwarderConfig c;
  c.Target = s.target();
  c.Protocol = proto;
  c.Format = format;
  c.Buffer = 4096;
  c.Timeout = 30;
  auto f = Forwarder::New(c, std::make_shared<benchTagger>());
  // If the forwarder cannot be built, this benchmark is skipped with the error message instead of
  // stopping the whole program.
  if (!f) {
    state.SkipWithError(f.error().Message().c_str());
    return;
  }
  std::vector<EntryPtr> batch;
  for (int i = 0; i < 64; ++i) {
    auto e = std::make_shared<ingest::entry::Entry>();
    // Each entry holds 511 copies of one letter, and the letter changes with the entry's index.
    e->Data = core::Bytes::Copy(std::string(511, static_cast<char>('a' + i % 26)));
    e->TS = ingest::entry::Timestamp::Now();
    batch.push_back(e);
  }
  const double cpu0 = cpuSeconds();
  for (auto _ : state) {
    auto r = (*f)->Process(batch);
    benchmark::DoNotOptimize(r.value);
  }
  (void)(*f)->Close();  // drains the queue; its CPU counts, its error does not matter here
  const double cpu = cpuSeconds() - cpu0;
  const double n = static_cast<double>(state.iterations()) * 64;
  state.SetItemsProcessed(static_cast<int64_t>(n));
  state.counters["cpu_us_per_entry"] = n > 0 ? cpu * 1e6 / n : 0;
  state.counters["dropped"] = static_cast<double>((*f)->Dropped());
}

void BM_ForwarderJSONTCP(benchmark::State& s) { run(s, "tcp", "json"); }
void BM_ForwarderRawTCP(benchmark::State& s) { run(s, "tcp", "raw"); }
void BM_ForwarderSyslogTCP(benchmark::State& s) { run(s, "tcp", "syslog"); }
void BM_ForwarderRawUnix(benchmark::State& s) { run(s, "unix", "raw"); }
void BM_ForwarderRawUDP(benchmark::State& s) { run(s, "udp", "raw"); }

BENCHMARK(BM_ForwarderJSONTCP)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ForwarderRawTCP)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ForwarderSyslogTCP)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ForwarderRawUnix)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ForwarderRawUDP)->UseRealTime()->MinTime(2);

// ---- a chain with and without the duplicating forwarder ----------------------------------------

std::unique_ptr<testindexer::Server> discardingIndexer() {
  // An indexer that discards what it receives, listening on a loopback port the kernel chooses.
  testindexer::Options o;
  o.discard = true;
  return std::move(testindexer::Server::Start("tcp", "127.0.0.1:0", o).value);
}

// Both indexers start in either case, so the two variants do the same setup. Only when `duplicate`
// is true does the OstrelixForwarder join the set and send copies to copyIdx.
void runChain(benchmark::State& state, bool duplicate) {
  auto mainIdx = discardingIndexer();
  auto copyIdx = discardingIndexer();
  ingest::UniformMuxerConfig mc;
  mc.Destinations = {mainIdx->Target()};
  mc.Tags = {"default"};
  mc.Auth = "IngestSecrets";
  mc.IngesterName = "bench";
  auto [m, merr] = ingest::NewUniformMuxer(mc);
  // `||` stops at the first failure, so Start runs only if creation succeeded, and WaitForHot only
  // if Start succeeded. The run is skipped unless the muxer is connected within 30 seconds.
  if (merr || m->Start() || m->WaitForHot(30 * core::Second)) {
    state.SkipWithError("main muxer not connected");
    return;
  }
  auto w = ingest::NewMuxerTagWriter(m);
  ProcessorSet set(w);
  OstrelixForwarder* fwd = nullptr;
  if (duplicate) {
    OstrelixForwarderConfig c;
    // The forwarder gets the copy indexer's target without its first six characters.
    c.Cleartext_Backend_Target = {copyIdx->Target().substr(6)};
    c.Ingest_Secret = "IngestSecrets";
    auto [f, ferr] = OstrelixForwarder::New(c, {.tagger = w});
    if (ferr) {
      state.SkipWithError(ferr.Message().c_str());
      return;
    }
    // A raw pointer is kept before ownership moves into the set, so that Failed() can still be
    // read after the loop while the set holds the forwarder.
    fwd = f.get();
    set.AddProcessor(std::move(f));
  }
  const std::string data(511, 'd');
  const double cpu0 = cpuSeconds();
  for (auto _ : state) {
    // The batch is built inside the timed loop because ProcessBatch takes it by move, so creating
    // the 64 entries counts in the rate.
    std::vector<EntryPtr> batch;
    batch.reserve(64);
    for (int i = 0; i < 64; ++i) {
      auto e = std::make_shared<ingest::entry::Entry>();
      e->Data = core::Bytes::Copy(data);
      e->TS = ingest::entry::Timestamp::Now();
      batch.push_back(std::move(e));
    }
    benchmark::DoNotOptimize(set.ProcessBatch(std::move(batch)));
  }
  const double cpu = cpuSeconds() - cpu0;
  const double n = static_cast<double>(state.iterations()) * 64;
  state.SetItemsProcessed(static_cast<int64_t>(n));
  state.counters["cpu_us_per_entry"] = n > 0 ? cpu * 1e6 / n : 0;
  // copy_failed is reported only for the duplicating variant, the only one with a forwarder.
  if (fwd != nullptr) state.counters["copy_failed"] = static_cast<double>(fwd->Failed());
  (void)set.Close();  // closes the duplicating forwarder; its sync error does not matter here
  (void)m->Close();   // always succeeds
}

void BM_ChainToMuxer(benchmark::State& s) { runChain(s, false); }
void BM_ChainToMuxerDuplicated(benchmark::State& s) { runChain(s, true); }

BENCHMARK(BM_ChainToMuxer)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ChainToMuxerDuplicated)->UseRealTime()->MinTime(2);

}  // namespace
