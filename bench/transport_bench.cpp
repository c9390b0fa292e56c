// Entries per second from an entry writer to an entry reader on another
// thread, acknowledgements on: 512-byte entries over loopback TCP and a Unix
// socket, plain and with Snappy. Bytes/s counts the entries' data.
//
// BM_WriterBatches is the muxer's relay side as the pipeline drives it:
// lists of 64 distinct entries (200 B, 1 KB, 8 KB of data, the stream's
// shared "host" value) written with their wire tags, from a pool made on
// another thread and larger than the caches, so the writer reads every
// entry's data cold as the relay does. writer_ns/entry is the writing
// thread's own CPU time per entry (its system calls included), the figure
// to watch; the reader's CPU is not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_util.h"
#include "core/net/socket.h"
#include "ingest/entry_reader.h"
#include "ingest/entry_writer.h"

namespace {

using ConnPtr = std::unique_ptr<core::net::Conn>;

std::pair<ConnPtr, ConnPtr> Connect(bool unixSocket) {
  std::optional<bench::TempDir> dir;  // for the Unix socket; gone once both ends are connected
  std::string path;
  if (unixSocket) {
    dir.emplace("varnetta-bench");
    if (dir->path().empty()) return {};
    path = dir->path() + "/ingest.sock";
  }
  auto [ln, lerr] = core::net::Listen(unixSocket ? "unix" : "tcp", unixSocket ? path : "127.0.0.1:0");
  if (lerr) return {};
  auto [c, derr] = core::net::Dial(unixSocket ? "unix" : "tcp", ln->Addr().address, core::Second * 5);
  auto [s, aerr] = ln->Accept();
  if (derr || aerr) return {};
  return {std::move(c), std::move(s)};
}

// A writer set up against an entry reader on its own thread (the indexer,
// reading until the writer closes and counting into `received`). Null, with
// the benchmark skipped, when the set-up fails.
struct Link {
  std::unique_ptr<ingest::EntryWriter> w;
  std::thread indexer;
  std::atomic<int64_t> received{0};

  Link(benchmark::State& state, bool unixSocket, bool snappy) {
    auto [client, server] = Connect(unixSocket);
    if (!client || !server) {
      state.SkipWithError("connect failed");
      return;
    }
    std::shared_ptr<core::net::Conn> serverConn(std::move(server));
    indexer = std::thread([this, serverConn] {
      auto [r, err] = ingest::NewEntryReader(serverConn);
      if (err || r->Start() || r->SetupConnection() || r->IngestOK(true) || r->ConfigureStream()) return;
      for (;;) {
        if (r->Read().err) break;
        received.fetch_add(1, std::memory_order_relaxed);
      }
      (void)r->Close();  // the connection is going away; nothing to report
    });
    auto [wr, werr] = ingest::EntryWriter::NewEntryWriter(std::shared_ptr<core::net::Conn>(std::move(client)));
    if (werr) {
      state.SkipWithError(werr.Message().c_str());
      return;
    }
    wr->setServerVersion(ingest::VERSION);
    ingest::StreamConfiguration sc;
    sc.Compression = snappy ? ingest::CompressSnappy : ingest::CompressNone;
    if (wr->SendIngesterAPIVersion() || wr->IdentifyIngester("bench", "1", "uuid") || wr->IngestOK().err ||
        wr->ConfigureStream(sc)) {
      state.SkipWithError("set-up failed");
      (void)wr->Close();
      return;
    }
    w = std::move(wr);
  }
  // Closing the writer ends the reader's loop.
  ~Link() {
    if (w) (void)w->Close();
    if (indexer.joinable()) indexer.join();
  }
};

void BM_WriterToReader(benchmark::State& state) {
  Link link(state, state.range(0) != 0, state.range(1) != 0);
  if (!link.w) return;
  auto& w = link.w;

  // 512 bytes of log-like text (compressible, as real lines are).
  std::string line;
  while (line.size() < 512) line += "Dec 14 18:30:01 host kernel: eth0: link up, 1000Mbps, full duplex ";
  line.resize(512);
  auto e = std::make_shared<ingest::entry::Entry>();
  e->TS = ingest::entry::Timestamp{63900000000, 0};
  e->SRC = core::IP::V4(10, 1, 2, 3);
  e->Tag = 1;
  e->Data = core::Bytes::Copy(std::string_view(line));

  for (auto _ : state) {
    if (core::Error err = w->Write(e)) {
      state.SkipWithError(err.Message().c_str());
      break;
    }
  }
  // Every entry confirmed before the clock stops.
  if (core::Error err = w->ForceAck()) state.SkipWithError(err.Message().c_str());
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
  (void)w->Close();  // ends the reader's loop
  if (link.indexer.joinable()) link.indexer.join();
  state.counters["received"] = static_cast<double>(link.received.load());
}
BENCHMARK(BM_WriterToReader)
    ->ArgNames({"unix", "snappy"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->UseRealTime()
    ->MinTime(2.0);

double ThreadCPUSeconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void BM_WriterBatches(benchmark::State& state) {
  const auto size = static_cast<size_t>(state.range(1));
  constexpr size_t kList = 64;
  Link link(state, state.range(0) != 0, false);
  if (!link.w) return;
  auto& w = link.w;

  // At least 96 MiB of data in whole lists, made on another thread.
  const size_t count = std::max<size_t>(4096, ((96u << 20) / size + kList - 1) / kList * kList);
  std::vector<ingest::EntryPtr> pool(count);
  std::thread([&] {
    auto host = std::make_shared<const std::vector<ingest::entry::EnumeratedValue>>(
        1, ingest::entry::EnumeratedValue("host", ingest::entry::StringEnumData("bench-host.example")));
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (auto& e : pool) {
      e = std::make_shared<ingest::entry::Entry>();
      e->TS = ingest::entry::Timestamp{63900000000, 0};
      e->SRC = core::IP::V4(10, 1, 2, 3);
      e->Tag = 1;
      e->Data = core::Bytes::MakeUninit(size);
      for (uint8_t& b : e->Data.mutable_span()) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        b = static_cast<uint8_t>('a' + x % 26);
      }
      e->EVB.Share(host);
    }
  }).join();
  const std::vector<ingest::entry::EntryTag> wire(kList, 7);

  size_t at = 0;
  int64_t entries = 0;
  std::vector<ingest::EntryPtr> list;  // the writer takes the list's entries over
  const double cpu0 = ThreadCPUSeconds();
  for (auto _ : state) {
    list.assign(pool.begin() + static_cast<std::ptrdiff_t>(at), pool.begin() + static_cast<std::ptrdiff_t>(at + kList));
    auto [n, err] = w->WriteBatchTagged(list, wire);
    if (err) {
      state.SkipWithError(err.Message().c_str());
      break;
    }
    entries += n;
    at = (at + kList) % count;
  }
  if (core::Error err = w->ForceAck()) state.SkipWithError(err.Message().c_str());
  const double cpu = ThreadCPUSeconds() - cpu0;
  state.SetItemsProcessed(entries);
  state.SetBytesProcessed(entries * static_cast<int64_t>(size));
  state.counters["writer_ns/entry"] = entries > 0 ? cpu * 1e9 / static_cast<double>(entries) : 0;
}
BENCHMARK(BM_WriterBatches)
    ->ArgNames({"unix", "size"})
    ->Args({1, 200})
    ->Args({1, 1000})
    ->Args({1, 8000})
    ->Args({0, 200})
    ->Args({0, 1000})
    ->Args({0, 8000})
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
