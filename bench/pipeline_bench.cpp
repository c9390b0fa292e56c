// The whole pipeline under load: the stand-in log command writing ~1 KB
// events as fast as it can -> varnetta (one stream, no preprocessor) -> the
// test indexer (discarding, as `varnetta-testindexer -discard` does), over a
// Unix socket (Pipe-Backend-Target) and over TCP on loopback
// (Cleartext-Backend-Target). Baselines: the stand-in alone writing the same
// events into /dev/null, and into a pipe drained by a reader (what
// `varnetta-log ... | cat >/dev/null` does). The "repeat" cases run the
// pipeline again with the stand-in writing its first event's text over and
// over (VARNETTA_LOG_REPEAT=1): the source then costs next to nothing, and
// what is left is the program's own ceiling. The "replay" cases have the
// stand-in copy a file of distinct events shaped like the unified log's
// (written by this program, about -size bytes each) to its output as cat
// would (VARNETTA_LOG_REPLAY): real-shaped input at next to no cost;
// "pipe-replay" is that source alone into a pipe reader. rss_MB is the
// program's peak resident memory at the N-th entry.
//
//   cmake -S . -B build-pbench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNETTA_SANITIZE=OFF -DVARNETTA_BENCH=ON
//   ninja -C build-pbench pipeline_bench && build-pbench/bench/pipeline_bench -n 1000000 -size 1000
//   build-pbench/bench/pipeline_bench -only unix -perf /tmp/varnetta.perf.data   # profile one case
//
// Flags: -n N events per case (1000000), -size BYTES the stand-in's event
// size knob (1000; the replay events' size too), -only
// devnull|pipe|unix|tcp|unix-repeat|tcp-repeat|pipe-replay|unix-replay|tcp-replay
// (repeatable; all by default), -perf FILE to run `perf record --call-graph dwarf` on varnetta
// from its first entry on (FILE.unix, FILE.tcp).
//
// How it is measured:
//   - The pipeline window runs from the first entry to the N-th entry seen by
//     the indexer (the stand-in exits after N events and the program would
//     restart it a second later: the run ends at the N-th entry). events/s is
//     (N-1) / window; MB/s counts the entries' data bytes (the compact JSON of
//     each event, 1 MB = 10^6 bytes).
//   - Ingester CPU is varnetta's own user+sys time (all its threads, not its
//     children: the stand-in is a separate process) read from /proc/PID/stat
//     at the first and at the N-th entry; µs/ev is that CPU time / (N-1) and
//     cores is that CPU time / window. The indexer runs in this process on its
//     own threads; its CPU (getrusage of this process over the same window) is
//     shown apart. rq_wait is the time varnetta's threads were runnable but
//     had no CPU (/proc/PID/task/*/schedstat) / window: well above 0, the host
//     is busy with other work and the run says little about the program.
//     "faults" (under other) counts varnetta's page faults in the window:
//     the first touch of the memory its queues fill (decoder chunks, the
//     entries waiting in the muxer and in the writer's ring) falls in the
//     window, and where a fault is dear (some virtual machines take 20 µs)
//     a short run's µs/ev carries it.
//   - Baselines time the stand-in from start to exit; their CPU is the
//     stand-in's own (wait4's rusage). MB/s there counts the bytes the command
//     writes (its pretty-printed form, larger than the compact data).
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_util.h"
#include "testindexer/testindexer.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTag = "bench";

struct Flags {
  int64_t n = 1000000;
  int64_t size = 1000;
  std::set<std::string> only;
  std::string perf;
};

// A process's own CPU time (user + sys of all its threads, children not
// counted) in seconds and its page faults (minor and major), from /proc;
// -1 where there is no /proc.
struct ProcStat {
  double cpu = -1;
  long long faults = -1;
};
ProcStat procStat(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto close = s.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream in(s.substr(close + 2));
  // Fields from the 3rd (state) on; minflt and majflt are the 10th and
  // 12th, utime and stime the 14th and 15th.
  std::string field;
  unsigned long long minflt = 0, majflt = 0, utime = 0, stime = 0;
  int i = 3;
  for (; i <= 15 && in >> field; ++i) {
    if (i == 10) minflt = std::stoull(field);
    if (i == 12) majflt = std::stoull(field);
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  if (i <= 15) return {};
  return {static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK)),
          static_cast<long long>(minflt + majflt)};
}

// Time the threads of a process spent waiting for a CPU while runnable
// (Linux schedstat, summed over its threads), in seconds; -1 without it. A
// busy host shows here: the figures of such a run are not the program's own.
double procRunQueueWait(pid_t pid) {
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return -1;
  double sum = 0;
  bool any = false;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream f(dir + "/" + e->d_name + "/schedstat");
    unsigned long long run = 0, wait = 0;
    if (f >> run >> wait) {
      sum += static_cast<double>(wait) / 1e9;
      any = true;
    }
  }
  ::closedir(d);
  return any ? sum : -1;
}

std::string loadAverage() {
  std::ifstream f("/proc/loadavg");
  std::string one, five;
  if (!(f >> one >> five)) return "?";
  return one + " " + five;
}

double selfCPU() {
  struct rusage ru {};
  ::getrusage(RUSAGE_SELF, &ru);
  return bench::CpuSeconds(ru);
}

// ---- the replay source ----------------------------------------------------
//
// A file of events shaped like the unified log's own, for the stand-in's
// VARNETTA_LOG_REPLAY mode: pretty-printed as the json style writes them
// ("/" escaped as "\/", as the system's JSON writer does), each event's
// compact form about `size` bytes. Small events carry the members every
// event has; from about 700 bytes on all of them, the message taking the
// rest: words, paths, numbers, now and then a quote, a tab, a line end or a
// non-ASCII letter. Times step by a few hundred microseconds; most events
// share one zone offset.

struct Rng {
  uint64_t s = 0x9E3779B97F4A7C15ULL;
  uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  size_t below(size_t n) { return static_cast<size_t>(next() % n); }
};

std::string jsonText(std::string_view s) {
  std::string out = "\"";
  for (const unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '/':
        out += "\\/";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out.push_back(static_cast<char>(c));
    }
  }
  return out + "\"";
}

std::string replayTime(int64_t us, int offsetMin) {
  // 2026-12-14 00:00:00 local plus `us`.
  const int64_t sec = us / 1000000;
  char b[64];
  std::snprintf(b, sizeof b, "2026-12-14 %02lld:%02lld:%02lld.%06lld%c%02d%02d",
                static_cast<long long>(sec / 3600 % 24), static_cast<long long>(sec / 60 % 60),
                static_cast<long long>(sec % 60), static_cast<long long>(us % 1000000), offsetMin < 0 ? '-' : '+',
                std::abs(offsetMin) / 60, std::abs(offsetMin) % 60);
  return b;
}

std::string replayMessage(Rng& r, size_t want) {
  static const char* words[] = {
      "connection", "state",     "changed",     "interface",     "en0",       "flow",   "closed",  "bytes",
      "received",   "timeout",   "retry",       "policy",        "allowed",   "denied", "session", "certificate",
      "trust",      "evaluated", "result",      "nw_connection", "[C1234.1]", "ready",  "path",    "satisfied",
      "(Path",      "is",        "satisfied),", "interface:",    "utun3"};
  static const char* paths[] = {"/System/Library/Frameworks/Network.framework/Network", "/usr/libexec/nsurlsessiond",
                                "/private/var/db/analyticsd/events.whitelist"};
  std::string m;
  while (m.size() < want) {
    const size_t k = r.below(40);
    if (k < 29) {
      m += words[k];
    } else if (k < 33) {
      m += paths[k % 3];
    } else if (k < 36) {
      m += std::to_string(r.next() % 100000);
    } else if (k == 36) {
      m += "\"quoted\"";
    } else if (k == 37) {
      m += "caf\xC3\xA9";
    } else if (k == 38) {
      m += "\t";
    } else {
      m += "\n";
    }
    m += ' ';
  }
  m.resize(want);
  // No cut letter: real log output is valid UTF-8, so a sequence the cut
  // left incomplete becomes dots of the same size.
  size_t lead = m.size();
  while (lead > 0 && (static_cast<unsigned char>(m[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead > 0 && static_cast<unsigned char>(m[lead - 1]) >= 0x80) {
    const unsigned char c = static_cast<unsigned char>(m[lead - 1]);
    const size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (m.size() - (lead - 1) < need) std::fill(m.begin() + static_cast<std::ptrdiff_t>(lead - 1), m.end(), '.');
  }
  return m;
}

// Writes `events` events of about `size` bytes each to `path`.
bool writeReplayFile(const std::string& path, int64_t size, int64_t events) {
  Rng r;
  std::string out = "[";
  int64_t us = 0;
  for (int64_t n = 0; n < events; ++n) {
    us += 50 + static_cast<int64_t>(r.below(900));
    const int offset = n % 97 == 96 ? 0 : -480;
    const char* procs[] = {"netd", "nsurlsessiond", "trustd", "mDNSResponder", "WindowServer"};
    const std::string proc = procs[r.below(5)];
    std::vector<std::pair<std::string, std::string>> m;
    const bool full = size >= 700;
    if (full) {
      m = {{"traceID", std::to_string(41979461356879876ULL + r.next() % 1000000)},
           {"eventMessage", ""},
           {"eventType", "\"logEvent\""},
           {"source", "null"},
           {"formatString", jsonText("%{public}s %{public}@")},
           {"activityIdentifier", std::to_string(r.below(100000))},
           {"subsystem", jsonText("com.apple." + proc)},
           {"category", "\"connection\""},
           {"threadID", std::to_string(21154902 + r.below(64))},
           {"senderImageUUID", "\"274C4541-1E1C-3002-9418-7532DA123B8B\""},
           {"backtrace", "{\"frames\":[{\"imageOffset\":" + std::to_string(r.below(1 << 20)) +
                             ",\"imageUUID\":\"274C4541-1E1C-3002-9418-7532DA123B8B\"}]}"},
           {"bootUUID", "\"\""},
           {"processImagePath", jsonText("/usr/libexec/" + proc)},
           {"timestamp", jsonText(replayTime(us, offset))},
           {"senderImagePath", jsonText("/usr/lib/libnetwork.dylib")},
           {"machTimestamp", std::to_string(20147685420088ULL + static_cast<uint64_t>(us) * 24)},
           {"messageType", n % 17 == 16 ? "\"Error\"" : "\"Default\""},
           {"processImageUUID", "\"4044151C-2EEE-3A42-9F88-BDEE75975064\""},
           {"processID", std::to_string(99240 + r.below(3))},
           {"senderProgramCounter", std::to_string(r.below(1 << 20))},
           {"parentActivityIdentifier", "0"},
           {"timezoneName", "\"\""}};
    } else {
      m = {{"timestamp", jsonText(replayTime(us, offset))},
           {"messageType", "\"Default\""},
           {"processID", std::to_string(99240 + r.below(3))},
           {"subsystem", jsonText("com.apple." + proc)},
           {"eventMessage", ""}};
    }
    size_t fixed = 2;
    for (const auto& [k, v] : m) fixed += k.size() + v.size() + 4;
    const size_t msgBytes = static_cast<size_t>(size) > fixed + 8 ? static_cast<size_t>(size) - fixed - 8 : 8;
    for (auto& [k, v] : m) {
      if (k == "eventMessage") v = jsonText(replayMessage(r, msgBytes));
    }
    out += n == 0 ? "{\n" : "},{\n";
    for (size_t i = 0; i < m.size(); ++i) {
      out += "  \"" + m[i].first + "\" : " + m[i].second + (i + 1 < m.size() ? ",\n" : "\n");
    }
  }
  out += "}]";
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << out;
  return static_cast<bool>(f);
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The environment of the children: ours, with the stand-in's knobs set.
class Env {
 public:
  Env(int64_t n, int64_t size, bool repeat, const std::string& replay = "") {
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string_view(*e).starts_with("VARNETTA_LOG_")) continue;
      vars_.emplace_back(*e);
    }
    vars_.push_back("VARNETTA_LOG_RATE=0");
    vars_.push_back("VARNETTA_LOG_SIZE=" + std::to_string(size));
    vars_.push_back("VARNETTA_LOG_COUNT=" + std::to_string(n));
    if (repeat) vars_.push_back("VARNETTA_LOG_REPEAT=1");
    if (!replay.empty()) vars_.push_back("VARNETTA_LOG_REPLAY=" + replay);
    for (auto& v : vars_) ptrs_.push_back(v.data());
    ptrs_.push_back(nullptr);
  }
  char** envp() { return ptrs_.data(); }

 private:
  std::vector<std::string> vars_;
  std::vector<char*> ptrs_;
};

// Starts argv with standard output on `outFd` and standard error on `errFd`
// (-1: inherited). Returns the pid, or -1.
pid_t spawn(std::vector<std::string> args, char** envp, int outFd, int errFd, int closeFd = -1) {
  std::string why;
  const pid_t pid = bench::Spawn(std::move(args), envp, outFd, errFd, closeFd, &why);
  if (pid < 0) std::fprintf(stderr, "pipeline_bench: %s\n", why.c_str());
  return pid;
}

struct Row {
  std::string name;
  int64_t events = 0;
  double wall = 0;        // s
  double bytes = 0;       // counted bytes
  double ingesterCPU = -1;  // s
  double otherCPU = -1;   // s: the stand-in (baselines) or the indexer (pipeline)
  std::string otherName;
  double rqWait = -1;     // s: the ingester's threads runnable but waiting for a CPU
  long long faults = -1;  // the ingester's page faults
  std::string load;       // the host's load average (1 and 5 minutes) at the end
  double rssMB = -1;      // the ingester's peak resident memory (VmHWM), MB
};

// A process's peak resident memory (VmHWM) in MB; -1 without /proc.
double procPeakRSS(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line)) {
    if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
  }
  return -1;
}

void printTable(const std::vector<Row>& rows, const Flags& f) {
  std::printf("\nN=%lld events per case, stand-in VARNETTA_LOG_SIZE=%lld, VARNETTA_LOG_RATE=0, %ld CPUs\n",
              static_cast<long long>(f.n), static_cast<long long>(f.size), ::sysconf(_SC_NPROCESSORS_ONLN));
  std::printf("%-22s %9s %7s %9s %7s %7s %8s %8s %6s %7s %6s %10s  %s\n", "case", "events", "wall_s", "events/s",
              "MB/s", "B/event", "ing_cpu", "us/event", "cores", "rq_wait", "rss_MB", "load", "other");
  for (const auto& r : rows) {
    const double n = static_cast<double>(r.events);
    char cpu[32] = "-", per[32] = "-", cores[32] = "-", rq[32] = "-", rss[32] = "-", other[96] = "";
    if (r.rssMB >= 0) std::snprintf(rss, sizeof rss, "%.1f", r.rssMB);
    if (r.ingesterCPU >= 0) {
      std::snprintf(cpu, sizeof cpu, "%.2f", r.ingesterCPU);
      std::snprintf(per, sizeof per, "%.2f", r.ingesterCPU * 1e6 / n);
      std::snprintf(cores, sizeof cores, "%.2f", r.ingesterCPU / r.wall);
    }
    if (r.rqWait >= 0) std::snprintf(rq, sizeof rq, "%.2f", r.rqWait / r.wall);
    if (r.otherCPU >= 0) {
      std::snprintf(other, sizeof other, "%s %.2f cores, %.2f us/event", r.otherName.c_str(), r.otherCPU / r.wall,
                    r.otherCPU * 1e6 / n);
    }
    if (r.faults >= 0) {
      const size_t used = std::strlen(other);
      std::snprintf(other + used, sizeof other - used, "%sfaults %lld", used > 0 ? "; " : "", r.faults);
    }
    std::printf("%-22s %9lld %7.3f %9.0f %7.1f %7.0f %8s %8s %6s %7s %6s %10s  %s\n", r.name.c_str(),
                static_cast<long long>(r.events), r.wall, n / r.wall, r.bytes / r.wall / 1e6, r.bytes / n, cpu, per,
                cores, rq, rss, r.load.c_str(), other);
  }
  std::printf(
      "goals: >= 200000 events/s through one stream, ingester <= 1 core\n"
      "rq_wait: the ingester's threads runnable but without a CPU, in cores (0 on an idle host)\n");
}

// The stand-in alone, its output into /dev/null or into a pipe we drain.
bool baseline(const Flags& f, Env& env, bool pipe, int64_t knownBytes, Row& row, const char* suffix = "") {
  int fds[2] = {-1, -1};
  int out = -1;
  if (pipe) {
    if (::pipe(fds) != 0) return false;
    out = fds[1];
  } else {
    out = ::open("/dev/null", O_WRONLY);
  }
  const auto start = Clock::now();
  const pid_t pid = spawn({VARNETTA_LOG_PATH, "stream", "--style", "json"}, env.envp(), out, -1, pipe ? fds[0] : -1);
  ::close(out);
  if (pid < 0) return false;
  int64_t bytes = 0;
  if (pipe) {
    std::vector<char> buf(1 << 17);
    for (;;) {
      const ssize_t r = ::read(fds[0], buf.data(), buf.size());
      if (r <= 0) break;
      bytes += r;
    }
    ::close(fds[0]);
  }
  int ws = 0;
  struct rusage ru {};
  ::wait4(pid, &ws, 0, &ru);
  const auto end = Clock::now();
  if (!WIFEXITED(ws) || WEXITSTATUS(ws) != 0) {
    std::fprintf(stderr, "pipeline_bench: the stand-in failed (status %d)\n", ws);
    return false;
  }
  row.name = std::string(pipe ? "standin->pipe reader" : "standin->/dev/null") + suffix;
  row.events = f.n;
  row.wall = seconds(end - start);
  row.bytes = static_cast<double>(pipe ? bytes : knownBytes);
  row.otherCPU = bench::CpuSeconds(ru);
  row.otherName = "stand-in";
  row.load = loadAverage();
  return true;
}

// What the indexer's entry observer records (called on the connection's
// thread; one connection at a time in these runs).
struct Window {
  int64_t want = 0;
  std::atomic<pid_t> ingester{-1};
  std::atomic<int64_t> count{0};
  double bytes = 0;
  Clock::time_point first, last;
  ProcStat statFirst, statLast;
  double selfFirst = 0, selfLast = 0, rqFirst = 0, rqLast = 0, rss = -1;
  std::atomic<bool> done{false};
};

bool pipeline(const Flags& f, Env& env, const std::string& network, const std::string& mode, Row& row) {
  const bool repeat = !mode.empty();
  const bench::TempDir tmp("pipeline_bench");
  const std::string& dir = tmp.path();
  if (dir.empty()) return false;
  Window w;
  w.want = f.n;
  testindexer::Options opts;
  opts.discard = true;
  // The program sends its own log entries too, under another tag.
  opts.on_entry = [&w](const testindexer::Received& r) {
    if (r.tag != kTag) return;
    const int64_t k = w.count.fetch_add(1) + 1;
    if (k > w.want) return;
    w.bytes += static_cast<double>(r.ent->Data.size());
    if (k == 1) {
      w.first = Clock::now();
      w.statFirst = procStat(w.ingester.load());
      w.rqFirst = procRunQueueWait(w.ingester.load());
      w.selfFirst = selfCPU();
    }
    if (k == w.want) {
      w.last = Clock::now();
      w.statLast = procStat(w.ingester.load());
      w.rqLast = procRunQueueWait(w.ingester.load());
      w.selfLast = selfCPU();
      w.rss = procPeakRSS(w.ingester.load());
      w.done = true;
    }
  };
  const std::string sock = dir + "/idx.sock";
  auto [srv, err] = network == "unix" ? testindexer::Server::Start("unix", sock, opts)
                                      : testindexer::Server::Start("tcp", "127.0.0.1:0", opts);
  if (err) {
    std::fprintf(stderr, "pipeline_bench: indexer: %s\n", err.Message().c_str());
    return false;
  }
  std::string target = srv->Target();
  std::string key = "Pipe-Backend-Target=" + sock;
  if (network == "tcp") key = "Cleartext-Backend-Target=" + target.substr(std::string_view("tcp://").size());
  const std::string conf = dir + "/varnetta.conf";
  {
    std::ofstream c(conf);
    c << "[Global]\nIngest-Secret=" << opts.secret << "\n"
      << key << "\nLog-Level=INFO\n\n[Stream \"bench\"]\nTag-Name=" << kTag << "\n";
  }
  const std::string logPath = dir + "/varnetta.out";
  const int logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid =
      spawn({VARNETTA_PATH, "-config-file", conf, "-config-overlays", dir + "/none.d"}, env.envp(), logFd, logFd);
  ::close(logFd);
  if (pid < 0) return false;
  w.ingester = pid;
  pid_t perfPid = -1;

  // Until the N-th entry, or until the entries stop coming for 20 s or the
  // program ends (a broken run).
  bool ok = true, exited = false;
  int64_t seen = 0;
  auto moved = Clock::now();
  while (!w.done) {
    ::usleep(10000);
    if (const int64_t c = w.count.load(); c != seen) {
      seen = c;
      moved = Clock::now();
      // The profiler follows the threads that exist when it attaches: start
      // it once entries flow, when the stream's threads are all there.
      if (!f.perf.empty() && perfPid < 0) {
        perfPid = spawn({"/usr/bin/env", "perf", "record", "--call-graph", "dwarf,16384", "-F", "999", "-q", "-o",
                         f.perf + "." + network + (repeat ? "-" + mode : ""), "-p", std::to_string(pid)},
                        environ, -1, -1);
      }
    }
    exited = ::waitpid(pid, nullptr, WNOHANG) == pid;
    if (exited || Clock::now() - moved > std::chrono::seconds(20)) {
      ok = false;
      break;
    }
  }
  if (perfPid > 0) {
    ::kill(perfPid, SIGINT);
    ::waitpid(perfPid, nullptr, 0);
  }
  if (!exited) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
  (void)srv->Stop();  // the run is over; its errors change nothing
  if (!ok) {
    std::fprintf(stderr, "pipeline_bench: %s: only %lld of %lld entries arrived; varnetta's output (%s):\n",
                 network.c_str(), static_cast<long long>(w.count.load()), static_cast<long long>(f.n), logPath.c_str());
    std::ifstream l(logPath);
    std::fprintf(stderr, "%s\n", std::string(std::istreambuf_iterator<char>(l), {}).c_str());
    return false;
  }
  row.name = "varnetta " + std::string(network == "unix" ? "unix" : "tcp") + (repeat ? " " + mode : "");
  row.events = f.n - 1;  // intervals between the first and the N-th entry
  row.wall = seconds(w.last - w.first);
  row.bytes = w.bytes * static_cast<double>(f.n - 1) / static_cast<double>(f.n);
  if (w.statFirst.cpu >= 0 && w.statLast.cpu >= 0) {  // none without /proc
    row.ingesterCPU = w.statLast.cpu - w.statFirst.cpu;
    row.faults = w.statLast.faults - w.statFirst.faults;
  }
  row.load = loadAverage();
  row.otherCPU = w.selfLast - w.selfFirst;
  row.otherName = "indexer";
  if (w.rqFirst >= 0 && w.rqLast >= 0) row.rqWait = w.rqLast - w.rqFirst;
  row.rssMB = w.rss;
  return true;
}

int parseFlags(int argc, char** argv, Flags& f) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (i + 1 >= argc) return 2;
    const std::string v = argv[++i];
    if (a == "-n") {
      f.n = std::strtoll(v.c_str(), nullptr, 10);
    } else if (a == "-size") {
      f.size = std::strtoll(v.c_str(), nullptr, 10);
    } else if (a == "-only") {
      f.only.insert(v);
    } else if (a == "-perf") {
      f.perf = v;
    } else {
      return 2;
    }
  }
  return f.n >= 2 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  Flags f;
  if (parseFlags(argc, argv, f) != 0) {
    std::fprintf(stderr,
                 "usage: pipeline_bench [-n N] [-size BYTES] [-only "
                 "devnull|pipe|unix|tcp|unix-repeat|tcp-repeat|pipe-replay|unix-replay|tcp-replay]... "
                 "[-perf FILE]\n");
    return 2;
  }
  ::signal(SIGPIPE, SIG_IGN);
  Env env(f.n, f.size, false), repeatEnv(f.n, f.size, true);
  // The replay file: about 4 MB of distinct events (at least 200).
  const bench::TempDir replayDir("pipeline_bench_replay");
  const std::string replayPath = replayDir.path() + "/events.json";
  const int64_t replayEvents = std::max<int64_t>(200, (4 << 20) / std::max<int64_t>(f.size, 1));
  if (!writeReplayFile(replayPath, f.size, replayEvents)) {
    std::fprintf(stderr, "pipeline_bench: cannot write %s\n", replayPath.c_str());
    return 1;
  }
  Env replayEnv(f.n, f.size, false, replayPath);
  auto want = [&f](const char* c) { return f.only.empty() || f.only.contains(c); };
  std::vector<Row> rows;
  int64_t pipeBytes = 0;
  bool failed = false;
  // The pipe run first: it counts the bytes the /dev/null run writes too.
  Row pipeRow;
  if (want("pipe") || want("devnull")) {
    if (baseline(f, env, true, 0, pipeRow)) {
      pipeBytes = static_cast<int64_t>(pipeRow.bytes);
    } else {
      failed = true;
    }
  }
  if (want("devnull")) {
    Row r;
    if (baseline(f, env, false, pipeBytes, r)) {
      rows.push_back(r);
    } else {
      failed = true;
    }
  }
  if (want("pipe") && pipeBytes > 0) rows.push_back(pipeRow);
  if (want("pipe-replay")) {
    Row r;
    if (baseline(f, replayEnv, true, 0, r, " replay")) {
      rows.push_back(r);
    } else {
      failed = true;
    }
  }
  for (const auto& [c, net, mode] : {std::tuple{"unix", "unix", ""},
                                     {"tcp", "tcp", ""},
                                     {"unix-repeat", "unix", "repeat"},
                                     {"tcp-repeat", "tcp", "repeat"},
                                     {"unix-replay", "unix", "replay"},
                                     {"tcp-replay", "tcp", "replay"}}) {
    if (!want(c)) continue;
    Row r;
    const std::string m = mode;
    if (pipeline(f, m == "repeat" ? repeatEnv : m == "replay" ? replayEnv : env, net, m, r)) {
      rows.push_back(r);
    } else {
      failed = true;
    }
  }
  std::fflush(stderr);
  printTable(rows, f);
  return failed ? 1 : 0;
}
