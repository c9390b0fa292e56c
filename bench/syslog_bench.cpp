// Throughput of the syslog parsers on records of real producers (100 to 200
// bytes, as logger and rsyslog write them): records/s per parser, one core.
//
//   cmake -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_TESTS=OFF && ninja -C build/rel syslog_bench
//   build/rel/bench/syslog_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/gotime.h"
#include "ingest/processors/routers/syslogrouter.h"
#include "syslogparser/syslogparser.h"

namespace {

using namespace syslogparser;

// A fixed moment is handed to each RFC 3164 parser as its time source, so results do not depend on
// the wall clock.
core::Time pinned() { return core::Time::Date(2026, 6, 15, 12, 0, 0, 0, core::Location::UTC()); }

// The second record pads its day with a space ("Dec  5") as RFC 3164 writers do.
const std::vector<std::string> k3164 = {
    "<13>Dec 15 04:21:32 mail-relay-03 postfix/smtpd[4242]: connect from unknown[192.0.2.17] port 51234 tls=1",
    "<155>Dec  5 04:21:32 build-host-12 withpid[4242]: job 1187 finished in 12.4s, 3 warnings, artifacts uploaded",
    "<30>Jan 01 00:00:01 db-primary-01 postgres[991]: checkpoint complete: wrote 4211 buffers (3.2%); 0 WAL file(s) "
    "added",
};
// The records vary in the use of "-" for absent fields and in the presence of structured data. The
// third record has none.
const std::vector<std::string> k5424 = {
    "<165>1 2026-12-15T04:21:32.567275+00:00 mail-relay-03 evnts - ID47 [timeQuality tzKnown=\"1\" isSynced=\"0\"] "
    "with a message id and some more text",
    "<13>1 2026-12-15T04:21:32.611950+01:00 build-host-12 evnts 4242 ID48 [exampleSDID@32473 iut=\"3\" "
    "eventSource=\"Application\"] job finished",
    "<34>1 2003-10-11T22:14:15.003Z mymachine.example.com su - ID47 - 'su root' failed for lonvick on /dev/pts/8",
};

// This total feeds SetBytesProcessed, giving bytes per second over one pass of the list.
size_t bytesOf(const std::vector<std::string>& v) {
  size_t n = 0;
  for (const auto& s : v) n += s.size();
  return n;
}

void BM_RFC3164(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& r : k3164) {
      // The parser is built inside the loop, so its construction is part of the measured time.
      rfc3164::Parser p(r, r.size(), core::Location::UTC(), pinned);
      core::Error err = p.Parse();
      benchmark::DoNotOptimize(err);
      benchmark::DoNotOptimize(p.Content().data());
    }
  }
  state.SetItemsProcessed(state.iterations() * k3164.size());
  state.SetBytesProcessed(state.iterations() * bytesOf(k3164));
}
BENCHMARK(BM_RFC3164);

void BM_RFC5424(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& r : k5424) {
      rfc5424::Parser p(r, r.size());
      core::Error err = p.Parse();
      benchmark::DoNotOptimize(err);
      benchmark::DoNotOptimize(p.Message().data());
    }
  }
  state.SetItemsProcessed(state.iterations() * k5424.size());
  state.SetBytesProcessed(state.iterations() * bytesOf(k5424));
}
BENCHMARK(BM_RFC5424);

void BM_DetectRFC(benchmark::State& state) {
  for (auto _ : state) {
    // Detection runs only on the RFC 5424 records.
    for (const auto& r : k5424) benchmark::DoNotOptimize(DetectRFC(r));
  }
  state.SetItemsProcessed(state.iterations() * k5424.size());
}
BENCHMARK(BM_DetectRFC);

// A tagger that knows every name at once (the router asks only for new ones).
class countingTagger final : public ingest::processors::Tagger {
 public:
  std::vector<std::string> KnownTags() const override { return names_; }
  std::pair<std::string, bool> LookupTag(ingest::entry::EntryTag t) const override {
    // A tag is an index into names_, and any index past the end is reported as unknown.
    return t < names_.size() ? std::pair{names_[t], true} : std::pair{std::string(), false};
  }
  // Every call appends, even for a name already present, and the new index becomes the tag. The
  // first call returns 0 and the second returns 1.
  core::Result<ingest::entry::EntryTag> NegotiateTag(std::string_view name) override {
    names_.emplace_back(name);
    return {static_cast<ingest::entry::EntryTag>(names_.size() - 1), {}};
  }

 private:
  std::vector<std::string> names_;
};

// The syslog router on batches of 64 records, its names resolved: entries/s.
void BM_SyslogRouter(benchmark::State& state) {
  ingest::processors::SyslogRouterConfig c;
  c.Template = "syslog_${Appname}";
  // The template names each tag after the record's app name, with "syslog_" in front.
  auto r = ingest::processors::SyslogRouter::New(c, std::make_shared<countingTagger>());
  std::vector<ingest::processors::EntryPtr> batch;
  for (size_t i = 0; i < 64; ++i) {
    // i % 2 picks the list and i % 3 picks the record. So i = 0 gives k3164[0], i = 1 gives
    // k5424[1], and i = 3 gives k5424[0], a pattern that repeats every six entries.
    const std::string& rec = (i % 2 == 0 ? k3164 : k5424)[i % 3];
    auto e = std::make_shared<ingest::entry::Entry>();
    e->Data = core::Bytes::Copy(rec);
    batch.push_back(std::move(e));
  }
  // The batch is not restored between runs, so entries keep whatever the router set on the
  // previous run.
  for (auto _ : state) {
    auto res = (*r)->Process(batch);
    benchmark::DoNotOptimize(res.value.data());
  }
  state.SetItemsProcessed(state.iterations() * batch.size());
}
BENCHMARK(BM_SyslogRouter);

}  // namespace
