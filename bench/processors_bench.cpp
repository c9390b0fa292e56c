// Preprocessors over batches of 64 realistic syslog lines (about 200 bytes
// each), one core: entries per second for each type. Every batch starts
// from the same entries (data, tags and sources restored), so each
// iteration does the same work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_tagger.h"
#include "bench_util.h"
#include "ingest/processors/regex/regexdrop.h"
#include "ingest/processors/regex/regexextract.h"
#include "ingest/processors/regex/regexreplace.h"
#include "ingest/processors/regex/regextimestamp.h"
#include "ingest/processors/routers/csvrouter.h"
#include "ingest/processors/routers/regexrouter.h"
#include "ingest/processors/routers/srcrouter.h"
#include "ingest/processors/routers/tagrouter.h"

namespace {

using namespace ingest::processors;

// Every batch holds exactly this many entries, and both fresh() and the items count in run() rely
// on it.
constexpr int kBatch = 64;

using benchTagger = bench::Tagger;

const char* const kApps[] = {"sshd", "cron", "kernel", "sudo", "systemd", "postfix", "nginx", "dhcpd"};

std::string syslogLine(int i) { return bench::SyslogLine(i, "session opened"); }

// The app name from kApps is the second comma-separated field, which BM_CSVRouter routes on. For
// example, i = 9 gives kApps[9 % 8], which is "cron". The quoted message carries a comma of its
// own.
std::string csvLine(int i) {
  char b[256];
  // snprintf cuts anything past 255 characters, and the lines built here stay well under that.
  std::snprintf(b, sizeof b,
                "2026-12-14T10:%02d:%02d.%06dZ,%s,mac-build-%02d,info,\"session opened, user u%04d\",10.%d.%d.%d,%d,"
                "Qm9vT2ZmU2VjcmV0S2V5RmluZ2VycHJpbnQ%04dABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
                i % 60, (i * 7) % 60, i * 15601, kApps[i % 8], i % 16, i * 37 % 10000, i % 40, (i * 3) % 256, i % 256,
                40000 + i, i);
  return b;
}

// The batch and what to restore before each run.
struct batch {
  // The same shared entries are handed to every run, and the originals are kept alongside them.
  std::vector<EntryPtr> ents;
  std::vector<core::Bytes> data;
  std::vector<ingest::entry::EntryTag> tags;

  // `line` builds the data of entry i, and `tag` is the tag every entry starts with and gets back
  // in fresh().
  batch(std::string (*line)(int), ingest::entry::EntryTag tag = 0) {
    for (int i = 0; i < kBatch; ++i) {
      auto e = std::make_shared<ingest::entry::Entry>();
      e->Data = core::Bytes::Copy(line(i));
      e->Tag = tag;
      // Sources are spread as 10.(i%40).(i*3%256).7, so i = 5 gives 10.5.15.7.
      e->SRC = core::IP::V4(10, static_cast<uint8_t>(i % 40), static_cast<uint8_t>((i * 3) % 256), 7);
      // The timestamp is set once here and is not put back by fresh().
      e->TS = ingest::entry::Timestamp::Now();
      data.push_back(e->Data);
      tags.push_back(tag);
      ents.push_back(std::move(e));
    }
  }
  // Data and Tag are put back because replacing, extracting and routing processors change them.
  // The vector is returned by value, so Process can take it without emptying ents.
  std::vector<EntryPtr> fresh() {
    for (int i = 0; i < kBatch; ++i) {
      ents[i]->Data = data[i];
      ents[i]->Tag = tags[i];
    }
    return ents;
  }
};

// The restore in fresh() runs inside the timed loop, so its cost is part of each figure.
void run(benchmark::State& state, Processor& p, batch& b) {
  for (auto _ : state) {
    auto r = p.Process(b.fresh());
    benchmark::DoNotOptimize(r.value.data());
  }
  // Each iteration processes one batch, so items per second is iterations times 64.
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_RegexDrop(benchmark::State& state) {
  auto p = RegexDropper::New(RegexDropConfig{R"(sshd\[\d+\]: Failed)", false});
  batch b(syslogLine);
  run(state, **p, b);
}
BENCHMARK(BM_RegexDrop);

void BM_RegexRouter(benchmark::State& state) {
  auto tg = std::make_shared<benchTagger>();
  // The named group `app` captures the program name before '[', and the route list maps its values
  // to tags.
  auto p = RegexRouter::New(
      RegexRouteConfig{
          R"(^\S+ +\d+ \S+ \S+ (?P<app>[a-z]+)\[)", "app", {"sshd:ssh", "cron:cron", "kernel:", "sudo:auth"}, false},
      tg);
  batch b(syslogLine);
  run(state, **p, b);
}
BENCHMARK(BM_RegexRouter);

void BM_RegexExtract(benchmark::State& state) {
  // The template rebuilds Data from the two captured groups as "app: msg".
  auto p = RegexExtractor::New(
      RegexExtractConfig{true, false, R"((?P<app>[a-z]+)\[\d+\]: (?P<msg>[^:]*))", "${app}: ${msg}", {"app"}});
  batch b(syslogLine);
  run(state, **p, b);
}
BENCHMARK(BM_RegexExtract);

void BM_RegexReplace(benchmark::State& state) {
  auto p = RegexReplacer::New(RegexReplaceConfig{R"(port \d+)", "port X", true});
  batch b(syslogLine);
  run(state, **p, b);
}
BENCHMARK(BM_RegexReplace);

void BM_RegexTimestamp(benchmark::State& state) {
  RegexTimestampConfig c;
  c.Regex = R"(^(?P<ts>\w{3} +\d+ \d\d:\d\d:\d\d))";
  c.TS_Match_Name = "ts";
  auto p = RegexTimestamp::New(c);
  batch b(syslogLine);
  run(state, **p, b);
}
BENCHMARK(BM_RegexTimestamp);

void BM_CSVRouter(benchmark::State& state) {
  auto tg = std::make_shared<benchTagger>();
  // The column 1 used here is the field of the app names from kApps.
  auto p = CSVRouter::New(CSVRouteConfig{1, {"sshd:ssh", "cron:cron", "kernel:", "sudo:auth"}, false}, tg);
  batch b(csvLine);
  run(state, **p, b);
}
BENCHMARK(BM_CSVRouter);

void BM_SrcRouter10k(benchmark::State& state) {
  auto tg = std::make_shared<benchTagger>();
  SrcRouteConfig c;
  for (int i = 0; i < 10000; ++i) {
    c.Route.push_back("10." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ".0/24:net" +
                      std::to_string(i % 50));
  }
  auto p = SrcRouter::New(c, tg);
  batch b(syslogLine);
  run(state, **p, b);
}
BENCHMARK(BM_SrcRouter10k);

void BM_TagRouter(benchmark::State& state) {
  auto tg = std::make_shared<benchTagger>();
  // The entries carry the tag negotiated for "syslog", so the route keyed on that name applies to
  // them.
  const ingest::entry::EntryTag syslog = tg->NegotiateTag("syslog").value;
  auto p = TagSrcRouter::New(TagSrcRouterConfig{{"syslog:auth", "other:x:10.0.0.0/8"}}, tg);
  batch b(syslogLine, syslog);
  run(state, **p, b);
}
BENCHMARK(BM_TagRouter);

}  // namespace
