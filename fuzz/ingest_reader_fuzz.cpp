// Fuzzes everything on the indexer side that reads bytes an ingester (or a
// peer in the handshake) sends: the handshake messages, the ingester state
// block, the stream configuration block, acknowledgement frames, the Snappy
// framing format, and a whole EntryReader session over an in-memory
// connection. The first input byte picks the target; the rest is what the
// peer sends.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/corpus && build/fuzz/fuzz/ingest_reader_fuzz -max_total_time=60 /tmp/corpus fuzz/corpus/ingest_reader_fuzz
//   seeds:        python3 fuzz/make_reader_seeds.py
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "core/bufio.h"
#include "core/io.h"
#include "core/net/conn.h"
#include "ingest/api.h"
#include "ingest/auth.h"
#include "ingest/entry_reader.h"
#include "ingest/snappy.h"
#include "ingest/state.h"

namespace {

using namespace ingest;

void check(bool ok) {
  if (!ok) std::abort();
}

// A connection whose peer sent exactly `in` and then hung up; what we write
// is counted and dropped. Reads come from the reading thread, writes from
// the acknowledgement task.
class SpanConn final : public core::net::Conn {
 public:
  explicit SpanConn(std::span<const uint8_t> in) : in_(in) {}

  core::Result<int64_t> Read(std::span<uint8_t> p) override {
    std::lock_guard l(mu_);
    if (closed_) return {0, core::Error("read: " + core::net::ErrClosed.Message(), core::net::ErrClosed)};
    if (in_.empty()) return {0, p.empty() ? core::Error() : core::ErrEOF};
    // Small, uneven pieces exercise the readers' loops.
    size_t n = std::min({p.size(), in_.size(), size_t{1} + in_.size() % 61});
    std::memcpy(p.data(), in_.data(), n);
    in_ = in_.subspan(n);
    return {static_cast<int64_t>(n), {}};
  }
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    std::lock_guard l(mu_);
    if (closed_) return {0, core::Error("write: " + core::net::ErrClosed.Message(), core::net::ErrClosed)};
    written_ += p.size();
    return {static_cast<int64_t>(p.size()), {}};
  }
  core::Error Close() override {
    std::lock_guard l(mu_);
    if (closed_) return core::Error("close: " + core::net::ErrClosed.Message(), core::net::ErrClosed);
    closed_ = true;
    return {};
  }
  core::net::Addr LocalAddr() const override { return {}; }
  core::net::Addr RemoteAddr() const override { return {}; }
  core::Error SetDeadline(core::Deadline) override { return {}; }
  core::Error SetReadDeadline(core::Deadline) override { return {}; }
  core::Error SetWriteDeadline(core::Deadline) override { return {}; }

 private:
  std::mutex mu_;
  std::span<const uint8_t> in_;
  size_t written_ = 0;
  bool closed_ = false;
};

// Hands out tag numbers by name length, the reserved 0xFFFF included, and
// refuses some names.
class LengthTags final : public TagManager {
 public:
  core::Result<entry::EntryTag> GetAndPopulate(std::string_view name) override {
    if (name.size() % 7 == 3) return {0, core::Error("refused")};
    return {static_cast<entry::EntryTag>(name.size() * 4099u), {}};
  }
};

void readerSession(std::span<const uint8_t> in) {
  EntryReaderWriterConfig cfg;
  cfg.Conn = std::make_shared<SpanConn>(in);
  cfg.OutstandingEntryCount = 8;
  cfg.BufferSize = 1024;
  cfg.Timeout = core::Second;
  cfg.TagMan = std::make_shared<LengthTags>();
  cfg.Timers.KeepAliveInterval = 60 * core::Second;  // no PONGs in the middle of short sessions
  auto [rdr, err] = NewEntryReaderEx(std::move(cfg));
  check(!err && rdr);
  rdr->AddIngesterStateCallback([](IngesterState st) { check(!st.LastSeen.IsZero()); });
  check(!rdr->Start());
  if (!rdr->SetupConnection() && !rdr->IngestOK(in.size() % 2 == 0) && !rdr->ConfigureStream()) {
    for (int i = 0; i < 10000; ++i) {
      auto [e, rerr] = rdr->Read();
      if (core::Is(rerr, ErrPendingDittoBlock)) {
        auto [ents, perr] = rdr->GetPendingDittoBlock();
        check(!perr);
        for (const auto& d : ents) check(d && d->Data.size() <= in.size());
        check(!(i % 2 ? rdr->AckDittoBlock() : rdr->NackDittoBlock()));
        check(core::Is(rdr->AckDittoBlock(), ErrNoPendingDittoBlock));
        continue;
      }
      if (rerr) break;
      check(e && e->Data.size() <= in.size());
      if (i == 1) (void)rdr->SendThrottle(core::Millisecond);
    }
  }
  (void)rdr->GetIngesterState();
  (void)rdr->GetIngesterInfo();
  // Our output never fails here, so closing must succeed.
  check(!rdr->Close());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0] % 10;
  std::span<const uint8_t> in(data + 1, size - 1);
  core::SpanReader r(in);

  switch (mode) {
    case 0: {
      Challenge c;
      if (!c.Read(r)) {
        core::BufferWriter w;
        check(!c.Write(w));
        core::SpanReader back(w.bytes());
        Challenge c2;
        check(!c2.Read(back) && c2.Iterate == c.Iterate && c2.Version == c.Version &&
              c2.RandChallenge == c.RandChallenge);
      }
      break;
    }
    case 1: {
      ChallengeResponse c;
      (void)c.Read(r);
      break;
    }
    case 2: {
      StateResponse s;
      (void)s.Read(r);
      break;
    }
    case 3: {
      TagRequest t;
      (void)t.Read(r);
      break;
    }
    case 4: {
      TagResponse t;
      (void)t.Read(r);
      break;
    }
    case 5: {
      IngesterState st;
      if (!st.Read(r)) {
        core::BufferWriter w;
        (void)st.Write(w);  // a decoded state may still be unwritable (empty JSON is not)
      }
      break;
    }
    case 6: {
      StreamConfiguration sc;
      if (!sc.Read(r)) {
        check(!sc.Compression.validate());
        core::BufferWriter w;
        check(!sc.Write(w) && w.bytes().size() == 5);
      }
      break;
    }
    case 7: {
      core::BufReader br(&r, 16);
      for (int i = 0; i < 4096; ++i) {
        ackCommand a;
        auto [got, err] = a.decode(br, i % 3 != 0);
        if (err) break;
        if (!got) {
          if (br.Buffered() >= 4) std::abort();
          // Non-blocking with too little buffered: take a byte to move on.
          uint8_t b;
          if (br.Read(std::span(&b, 1)).err) break;
          continue;
        }
        uint8_t buf[ACK_SIZE];
        auto enc = a.encode(buf);
        check(!enc.err && enc.n <= sizeof(buf));
      }
      break;
    }
    case 8: {
      SnappyReader sr(&r);
      uint8_t buf[4096];
      for (;;) {
        auto [n, err] = sr.Read(buf);
        check(n >= 0 && static_cast<size_t>(n) <= sizeof(buf));
        if (err) break;
      }
      break;
    }
    case 9:
      readerSession(in);
      break;
  }
  return 0;
}
