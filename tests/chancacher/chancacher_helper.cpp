// A second process for the chancacher tests: it opens a cache directory the
// way another run of the program would.
//
//   chancacher_helper hold DIR      open; print "ok" (or "locked"/"error: ...");
//                                   keep the cacher until standard input ends
//   chancacher_helper fill DIR N    open; queue entries "v0".."v<N-1>" with no
//                                   consumer; close the input; commit; print "ok"
//   chancacher_helper fill DIR N CAP  the same with files limited to CAP bytes
//                                   (RLIMIT_FSIZE), so that writes fail; prints
//                                   "lost" and the number of values lost. Each
//                                   value is padded to 200 bytes, so N values
//                                   can outgrow a cap that still takes one
//                                   whole write buffer (however the pump task
//                                   happens to gather them)
//
// Exit status 0 when the cacher was opened, 3 when it was locked, 1 otherwise.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "chancacher/chancacher.h"
#include "ingest/entry/entry.h"

namespace {

using EntryPtr = std::shared_ptr<ingest::entry::Entry>;

int Report(const core::Error& err) {
  if (core::Is(err, chancacher::ErrCacheLocked)) {
    std::printf("locked\n");
    return 3;
  }
  std::printf("error: %s\n", err.Message().c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string mode = argv[1];
  const std::string dir = argv[2];
  const bool capped = mode == "fill" && argc == 5;
  if (capped) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlim_t cap = std::strtoull(argv[4], nullptr, 10);
    const struct rlimit rl = {cap, cap};
    if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) return 1;
  }
  auto [cc, err] = chancacher::NewChanCacher<EntryPtr>(1, dir, 0);
  if (err) return Report(err);
  if (mode == "hold") {
    std::printf("ok\n");
    std::fflush(stdout);
    char buf[64];
    while (::read(0, buf, sizeof buf) > 0) {
    }
  } else if (mode == "fill" && (argc == 4 || capped)) {
    const int n = std::atoi(argv[3]);
    for (int i = 0; i < n; ++i) {
      auto e = std::make_shared<ingest::entry::Entry>();
      e->TS.Sec = 1000 + i;
      e->Tag = static_cast<ingest::entry::EntryTag>(i % 7);
      std::string data = "v" + std::to_string(i);
      if (capped) data.resize(200, ' ');
      e->Data = core::Bytes::Copy(data);
      if (!cc->In.Send(e)) return 1;
    }
    cc->In.Close();
    cc->Commit();
    if (capped) {
      std::printf("lost %llu\n", static_cast<unsigned long long>(cc->Lost()));
    } else {
      if (cc->Lost() != 0) return 1;
      std::printf("ok\n");
    }
  } else {
    return 2;
  }
  std::fflush(stdout);
  return 0;
}
