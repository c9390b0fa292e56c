// varnetta-log: a stand-in for the macOS log command on hosts without a
// unified log (Linux), for tests, benchmarks and local runs.
//
//   varnetta-log stream --style json|ndjson [--level default|info|debug]
//                [--predicate TEXT] [--process NAME]... [--type TYPE]... [--source]
//
// It takes the same arguments as the real command's streaming mode and
// writes events shaped as the real command writes them: with a filter, the
// line `Filtering the log data using "..."` first; then, in the json style,
// "[{", each event pretty-printed (members one per line, " : " between name
// and value, two blanks of indentation per level), "},{" between events and
// "}]" at a normal end (a killed command leaves the last "}" without "]");
// in the ndjson style one compact event per line with "/" escaped. Times are
// the local time in the form "2026-12-14 13:16:51.123456-0800".
//
// Knobs (environment variables, since the arguments are the real command's):
//   VARNETTA_LOG_COUNT=N       exit after N events (default: run until killed)
//   VARNETTA_LOG_RATE=N        events per second (default 20; 0 = as fast as possible)
//   VARNETTA_LOG_SIZE=N        approximate size of each event in bytes (default 900)
//   VARNETTA_LOG_GARBAGE=N     after N events write text that is not JSON, then exit
//   VARNETTA_LOG_OVERSIZE=N:M  after N events write one event of M bytes
//   VARNETTA_LOG_STDERR=N      write a diagnostic line to standard error every N events
//   VARNETTA_LOG_HANG=1        after the events, close standard output and hang,
//                              ignoring SIGTERM and SIGINT (only SIGKILL ends it)
//   VARNETTA_LOG_ARGS_FILE=P   write the arguments received, one per line, to P
//   VARNETTA_LOG_NO_TIMESTAMP=1  leave the "timestamp" member out
//   VARNETTA_LOG_REPEAT=1      write the first event's text again for every later
//                              event (same time and counters): a source that costs
//                              next to nothing, for throughput runs of the reader
//   VARNETTA_LOG_REPLAY=P      write the events of the file P (the json style's
//                              output: "[{" events separated by lines starting
//                              "},{" and "}]") over and over, VARNETTA_LOG_COUNT
//                              events in all, in large writes as cat would: the
//                              other knobs and the arguments' filters are ignored
// Exit status: 0 after VARNETTA_LOG_COUNT events, 64 for bad arguments, 74
// when standard output fails (a closed pipe).
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct Options {
  std::string style = "json";
  std::string level;
  std::string predicate;
  std::vector<std::string> processes;
  std::vector<std::string> types;
  bool source = false;
};

int64_t envInt(const char* name, int64_t def) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return def;
  return std::strtoll(v, nullptr, 10);
}

int usage(const std::string& why) {
  std::fprintf(stderr,
               "log: %s\nusage: log stream --style json|ndjson [--level L] [--predicate P] "
               "[--process NAME]... [--type TYPE]... [--source]\n",
               why.c_str());
  return 64;
}

// Writes everything or ends the process (a reader that went away).
class Out {
 public:
  void put(std::string_view s) {
    buf_.append(s);
    if (buf_.size() >= 1 << 16) flush();
  }
  // The text put since `mark` (a count of all bytes put); empty when part
  // of it was written out already.
  size_t mark() const { return written_ + buf_.size(); }
  std::string since(size_t mark) const { return mark >= written_ ? buf_.substr(mark - written_) : std::string(); }
  void flush() {
    size_t off = 0;
    while (off < buf_.size()) {
      const ssize_t n = ::write(1, buf_.data() + off, buf_.size() - off);
      if (n <= 0) std::_Exit(74);
      off += static_cast<size_t>(n);
    }
    written_ += buf_.size();
    buf_.clear();
  }

 private:
  std::string buf_;
  size_t written_ = 0;
};

std::string jsonString(std::string_view s, bool escapeSlash) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '/':
        out += escapeSlash ? "\\/" : "/";
        break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          out += b;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

std::string logTime() {
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  tm local{};
  ::localtime_r(&tv.tv_sec, &local);
  char date[64], zone[16];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);
  char out[96];
  std::snprintf(out, sizeof out, "%s.%06ld%s", date, static_cast<long>(tv.tv_usec), zone);
  return out;
}

// One event's members, in the order the command writes them.
struct Member {
  std::string name;
  std::string value;  // JSON text
};

std::vector<Member> makeEvent(const Options& o, uint64_t n, size_t size, bool withTimestamp, bool slash) {
  const std::string proc = o.processes.empty() ? "netd" : o.processes[n % o.processes.size()];
  const std::string type = o.types.empty() ? "logEvent" : o.types[n % o.types.size()];
  const char* kinds[] = {"Default", "Info", "Debug", "Error"};
  const int levels = o.level == "debug" ? 3 : o.level == "info" ? 2 : 1;
  const std::string kind = n % 17 == 16 ? "Error" : kinds[n % static_cast<uint64_t>(levels)];
  std::string message = "event " + std::to_string(n) + " from " + proc + ": connection state changed";
  std::vector<Member> m = {
      {"timezoneName", "\"\""},
      {"messageType", jsonString(kind, slash)},
      {"eventType", jsonString(type, slash)},
      {"source", o.source ? "{\"symbol\":\"handle_event\",\"line\":" + std::to_string(100 + n % 50) +
                                ",\"image\":" + jsonString(proc, slash) + ",\"file\":\"event.c\"}"
                          : "null"},
      {"formatString", jsonString("%{public}s", slash)},
      {"userID", "501"},
      {"activityIdentifier", "0"},
      {"subsystem", jsonString("com.example." + proc, slash)},
      {"category", jsonString("state", slash)},
      {"threadID", std::to_string(21154902 + n % 7)},
      {"senderImageUUID", "\"274C4541-1E1C-3002-9418-7532DA123B8B\""},
      {"bootUUID", "\"8B8CF1C3-7A61-4D1B-9C55-0E1F6C0A8E2D\""},
      {"processImagePath", jsonString("/usr/libexec/" + proc, slash)},
      {"timestamp", ""},
      {"senderImagePath", jsonString("/usr/lib/lib" + proc + ".dylib", slash)},
      {"machTimestamp", std::to_string(20147685420088ull + n)},
      {"eventMessage", ""},
      {"processImageUUID", "\"4044151C-2EEE-3A42-9F88-BDEE75975064\""},
      {"traceID", std::to_string(41979461356879876ull + n)},
      {"processID", std::to_string(99240 + n % 3)},
      {"senderProgramCounter", "103060"},
      {"parentActivityIdentifier", "0"},
  };
  m[13].value = withTimestamp ? jsonString(logTime(), slash) : "";
  if (!withTimestamp) m.erase(m.begin() + 13);
  // Pad the message so the whole event comes to about `size` bytes.
  size_t fixed = 0;
  for (const auto& x : m) fixed += x.name.size() + x.value.size() + 8;
  if (size > fixed + message.size()) message.append(size - fixed - message.size(), 'x');
  for (auto& x : m) {
    if (x.name == "eventMessage") x.value = jsonString(message, slash);
  }
  return m;
}

void writePretty(Out& out, const std::vector<Member>& m) {
  // "{" and "}" are written by the caller, shared with the separators.
  out.put("\n");
  for (size_t i = 0; i < m.size(); ++i) {
    out.put("  ");
    out.put(jsonString(m[i].name, false));
    out.put(" : ");
    out.put(m[i].value);
    out.put(i + 1 < m.size() ? ",\n" : "\n");
  }
}

void writeCompact(Out& out, const std::vector<Member>& m) {
  out.put("{");
  for (size_t i = 0; i < m.size(); ++i) {
    if (i > 0) out.put(",");
    out.put(jsonString(m[i].name, false));
    out.put(":");
    out.put(m[i].value);
  }
  out.put("}\n");
}

// The file's events, written as cat would: the text between its leading "[{"
// and trailing "}]" again and again, joined by "},{", cut after the last event
// wanted. Returns the exit status.
int replay(const char* path, int64_t count) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return usage(std::string("cannot read ") + path);
  std::string body((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (body.size() < 4 || !body.starts_with("[{") || !body.ends_with("}]")) {
    return usage(std::string("not the json style's output: ") + path);
  }
  body = body.substr(2, body.size() - 4);
  // Where each event but the last ends: a line starting "},{" (strings in
  // the pretty form never hold a raw line end).
  std::vector<size_t> ends;
  for (size_t at = 0; (at = body.find("\n},{", at)) != std::string::npos; at += 4) ends.push_back(at + 1);
  const auto perPass = static_cast<int64_t>(ends.size() + 1);
  // One write's worth: the separator and the body, repeated to about 1 MiB.
  const std::string unit = "},{" + body;
  std::string chunk;
  int64_t chunkPasses = 0;
  do {
    chunk += unit;
    ++chunkPasses;
  } while (chunk.size() < (1u << 20));
  auto writeAll = [](std::string_view s) {
    while (!s.empty()) {
      const ssize_t n = ::write(1, s.data(), s.size());
      if (n <= 0) std::_Exit(74);
      s.remove_prefix(static_cast<size_t>(n));
    }
  };
  if (count == 0) {
    writeAll("[]");
    return 0;
  }
  // Whole passes over the body, then the first events of one more.
  const int64_t passes = count < 0 ? INT64_MAX : count / perPass;
  const int64_t rest = count < 0 ? 0 : count % perPass;
  writeAll("[{");
  if (passes > 0) {
    writeAll(body);
    int64_t more = passes - 1;
    for (; more >= chunkPasses; more -= chunkPasses) writeAll(chunk);
    for (; more > 0; --more) writeAll(unit);
  }
  if (rest > 0) {
    if (passes > 0) writeAll("},{");
    writeAll(std::string_view(body).substr(0, ends[static_cast<size_t>(rest - 1)]));
  }
  writeAll("}]");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (const char* p = std::getenv("VARNETTA_LOG_ARGS_FILE"); p != nullptr && *p != '\0') {
    std::ofstream f(p, std::ios::trunc);
    for (const auto& a : args) f << a << "\n";
  }
  if (args.empty() || args[0] != "stream") return usage("only the stream mode is supported");
  Options o;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    const std::string* v = nullptr;
    if (a == "--source") {
      o.source = true;
    } else if (a == "--style" || a == "--level" || a == "--predicate" || a == "--process" || a == "--type") {
      if ((v = value()) == nullptr) return usage("missing value for " + a);
      if (a == "--style") o.style = *v;
      if (a == "--level") o.level = *v;
      if (a == "--predicate") o.predicate = *v;
      if (a == "--process") o.processes.push_back(*v);
      if (a == "--type") o.types.push_back(*v);
    } else {
      return usage("unknown argument " + a);
    }
  }
  if (o.style != "json" && o.style != "ndjson") return usage("unknown style " + o.style);
  if (!o.level.empty() && o.level != "default" && o.level != "info" && o.level != "debug") {
    return usage("unknown level " + o.level);
  }

  const int64_t count = envInt("VARNETTA_LOG_COUNT", -1);
  if (const char* p = std::getenv("VARNETTA_LOG_REPLAY"); p != nullptr && *p != '\0') return replay(p, count);
  const int64_t rate = envInt("VARNETTA_LOG_RATE", 20);
  const auto size = static_cast<size_t>(envInt("VARNETTA_LOG_SIZE", 900));
  const int64_t garbageAt = envInt("VARNETTA_LOG_GARBAGE", -1);
  const int64_t stderrEvery = envInt("VARNETTA_LOG_STDERR", 0);
  const bool hang = envInt("VARNETTA_LOG_HANG", 0) != 0;
  const bool withTimestamp = envInt("VARNETTA_LOG_NO_TIMESTAMP", 0) == 0;
  const bool repeat = envInt("VARNETTA_LOG_REPEAT", 0) != 0;
  std::string repeated;  // the first event's text, with VARNETTA_LOG_REPEAT
  int64_t oversizeAt = -1, oversizeBytes = 0;
  if (const char* v = std::getenv("VARNETTA_LOG_OVERSIZE"); v != nullptr && *v != '\0') {
    oversizeAt = std::strtoll(v, nullptr, 10);
    if (const char* colon = std::strchr(v, ':')) oversizeBytes = std::strtoll(colon + 1, nullptr, 10);
  }

  Out out;
  const bool ndjson = o.style == "ndjson";
  // The filter line the real command prints when it filters.
  std::string filter = o.predicate;
  for (const auto& p : o.processes) {
    filter += (filter.empty() ? "" : " AND ") + std::string("process == \"") + p + "\"";
  }
  for (const auto& t : o.types) filter += (filter.empty() ? "" : " AND ") + std::string("eventType == \"") + t + "\"";
  if (!filter.empty()) out.put("Filtering the log data using \"" + filter + "\"\n");

  const auto start = std::chrono::steady_clock::now();
  for (int64_t n = 0; count < 0 || n < count; ++n) {
    if (n == garbageAt) {
      out.put(ndjson ? "## this is not JSON\n" : n == 0 ? "[## this is not JSON\n" : "},## this is not JSON\n");
      out.flush();
      return 0;
    }
    const size_t thisSize = n == oversizeAt ? static_cast<size_t>(oversizeBytes) : size;
    if (!ndjson) out.put(n == 0 ? "[{" : "},{");
    if (!repeated.empty() && n != oversizeAt) {
      out.put(repeated);
    } else {
      const size_t mark = out.mark();
      const auto ev = makeEvent(o, static_cast<uint64_t>(n), thisSize, withTimestamp, ndjson);
      if (ndjson) {
        writeCompact(out, ev);
      } else {
        writePretty(out, ev);
      }
      if (repeat && n != oversizeAt) repeated = out.since(mark);
    }
    if (stderrEvery > 0 && (n + 1) % stderrEvery == 0) {
      std::fprintf(stderr, "log: diagnostic after %lld events\n", static_cast<long long>(n + 1));
    }
    if (rate > 0) {
      out.flush();
      const auto due = start + std::chrono::nanoseconds(1000000000LL * (n + 1) / rate);
      std::this_thread::sleep_until(due);
    }
  }
  if (!ndjson) out.put(count == 0 ? "[]" : "}]");
  out.flush();
  if (hang) {
    ::signal(SIGTERM, SIG_IGN);
    ::signal(SIGINT, SIG_IGN);
    ::close(1);
    for (;;) ::pause();
  }
  return 0;
}
