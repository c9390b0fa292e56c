// Entries per second from an entry writer to an entry reader on another
// thread, acknowledgements on: 512-byte entries over loopback TCP and a Unix
// socket, plain and with Snappy. Bytes/s counts the entries' data.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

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

void BM_WriterToReader(benchmark::State& state) {
  const bool unixSocket = state.range(0) != 0;
  const bool snappy = state.range(1) != 0;
  auto [client, server] = Connect(unixSocket);
  if (!client || !server) {
    state.SkipWithError("connect failed");
    return;
  }

  // The indexer: reads until the writer closes.
  std::atomic<int64_t> received{0};
  std::shared_ptr<core::net::Conn> serverConn(std::move(server));
  std::thread indexer([&] {
    auto [r, err] = ingest::NewEntryReader(serverConn);
    if (err || r->Start() || r->SetupConnection() || r->IngestOK(true) || r->ConfigureStream()) return;
    for (;;) {
      auto [e, rerr] = r->Read();
      if (rerr) break;
      received.fetch_add(1, std::memory_order_relaxed);
    }
    (void)r->Close();  // the connection is going away; nothing to report
  });

  std::shared_ptr<core::net::Conn> conn(std::move(client));
  auto [w, werr] = ingest::EntryWriter::NewEntryWriter(conn);
  if (werr) {
    state.SkipWithError(werr.Message().c_str());
    indexer.join();
    return;
  }
  w->setServerVersion(ingest::VERSION);
  ingest::StreamConfiguration sc;
  sc.Compression = snappy ? ingest::CompressSnappy : ingest::CompressNone;
  if (w->SendIngesterAPIVersion() || w->IdentifyIngester("bench", "1", "uuid") || w->IngestOK().err ||
      w->ConfigureStream(sc)) {
    state.SkipWithError("set-up failed");
    (void)w->Close();
    indexer.join();
    return;
  }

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
  indexer.join();
  state.counters["received"] = static_cast<double>(received.load());
}
BENCHMARK(BM_WriterToReader)
    ->ArgNames({"unix", "snappy"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
