/*
 * Implements the Logger: name checks and lookups, sink lists guarded by one mutex, and the
 * render-then-deliver path every message takes. outputStructured drops a message below the level,
 * renders the RFC 5424 or raw line into per-thread buffers leased through ScratchLease, and then,
 * under mtx_, hands it to writers (with a line end), relays and level relays, keeping the last
 * sink error. Host and application names sit under their own shared mutex, so rendering never
 * holds mtx_. Close clears hot_; from then on ready() is false and list changes and deliveries
 * report ErrNotOpen.
 */
#include "ingest/log/logging.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#if defined(__APPLE__)
#include <stdlib.h>  // getprogname
#elif defined(__GLIBC__)
#include <errno.h>  // program_invocation_name
#endif

#include "core/gofmt.h"

namespace ingest::log {

namespace {

// Byte limits: LookupHostname cuts the host name to 255 bytes and SetAppname cuts the application
// name to 48.
constexpr size_t kMaxHostname = 255;
constexpr size_t kMaxAppname = 48;

core::Time SystemNow() { return core::Time::Now(); }

// The writer of NewDiscardLogger: it reports every byte as written and closes without effect,
// giving the logger a sink so that ready() holds.
class DiscardCloser final : public Writer {
 public:
  core::Result<int64_t> Write(std::span<const uint8_t> p) override { return {static_cast<int64_t>(p.size()), {}}; }
  core::Error Close() override { return {}; }
};

// The file of NewFile. Writes loop until every byte is out, so a line is
// never cut by a short write; the logger's lock serialises callers.
class FileWriter final : public Writer {
 public:
  explicit FileWriter(int fd) noexcept : fd_(fd) {}
  ~FileWriter() override {
    if (fd_ >= 0) ::close(fd_);
  }
  core::Result<int64_t> Write(std::span<const uint8_t> p) override {
    // After Close, fd_ is -1, so a later write fails here instead of calling write on -1.
    if (fd_ < 0) return {0, core::Error("write: file already closed")};
    size_t done = 0;
    while (done < p.size()) {
      ssize_t n = ::write(fd_, p.data() + done, p.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        // Bytes already written are reported along with the error; EINTR retries the remaining
        // bytes instead.
        return {static_cast<int64_t>(done), core::Error(std::string("write: ") + std::strerror(errno))};
      }
      done += static_cast<size_t>(n);
    }
    return {static_cast<int64_t>(done), {}};
  }
  core::Error Close() override {
    if (fd_ < 0) return core::Error("close: file already closed");
    // The descriptor is cleared before close, so the destructor never closes it a second time,
    // even when this close fails.
    int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return core::Error(std::string("close: ") + std::strerror(errno));
    return {};
  }

 private:
  int fd_;
};

// Bytes are checked one at a time; at the first byte outside the allowed ASCII set, the rune
// starting there is decoded so the error names the whole character, not its first byte. An empty
// name passes.
core::Error CheckName(std::string_view name) {
  for (size_t i = 0; i < name.size();) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
              c == '_' || c == ':';
    if (!ok) {
      core::DecodedRune r = core::DecodeRune(name.substr(i));
      std::string text = "name character ";
      core::AppendRune(text, r.rune);
      text += " is invalid";
      return core::Error(std::move(text));
    }
    ++i;
  }
  return {};
}

// The program's invocation path as the platform reports it; empty elsewhere, which leaves the
// application name empty.
std::string ProgramPath() {
#if defined(__APPLE__)
  const char* p = getprogname();
#elif defined(__GLIBC__)
  const char* p = program_invocation_name;
#else
  const char* p = nullptr;
#endif
  return p != nullptr ? std::string(p) : std::string();
}

void AppendCallLoc(std::string& out, const SourceLoc& loc) {
  std::string_view file = loc.file_name() != nullptr ? loc.file_name() : "";
  if (file.empty()) return;
  std::string_view base = file;
  std::string_view dir = ".";
  if (size_t slash = file.rfind('/'); slash != std::string_view::npos && !loc.full_path()) {
    base = file.substr(slash + 1);
    std::string_view d = file.substr(0, slash);
    if (d.empty()) {
      dir = "/";
    } else if (size_t s2 = d.rfind('/'); s2 != std::string_view::npos) {
      dir = d.substr(s2 + 1);
    } else {
      dir = d;
    }
  }
  if (!loc.full_path()) {
    out.append(dir);
    if (dir != "/") out.push_back('/');
  }
  out.append(base);
  out.push_back(':');
  char buf[16];
  // An unsigned line number has at most 10 digits, so 16 bytes always suffice.
  auto r = std::to_chars(buf, buf + sizeof buf, loc.line());
  out.append(buf, r.ptr);
}

}  // namespace

// Per-thread rendering buffers, reused from line to line so that a message
// allocates nothing once they have grown. A thread that logs again while
// one of its lines is being delivered (a sink writing to another logger)
// gets fresh buffers for the inner line.
namespace {
// have_raw records that raw already holds the plain message (built in raw mode), so the
// level-relay step does not build it again; busy marks the buffers as leased.
struct Scratch {
  std::string loc;
  std::string line;
  std::string raw;
  bool have_raw = false;
  bool busy = false;
};

}  // namespace

std::string CallLoc(const SourceLoc& loc) {
  std::string out;
  AppendCallLoc(out, loc);
  return out;
}

std::string LookupHostname() {
  // gethostname is given one byte less than the buffer, so the final zero survives and strnlen
  // finds an end even for a truncated name; the result is then cut to 255.
  char buf[kMaxHostname + 2] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return {};
  std::string h(buf, ::strnlen(buf, sizeof buf));
  if (h.size() > kMaxHostname) h.resize(kMaxHostname);
  return h;
}

std::string AppnameFromPath(std::string_view path) {
  // For example, "/usr/bin/ingest.bin" gives "ingest", ".hidden" keeps its leading dot because dot
  // is 0, and "a.b.c" drops only ".c".
  if (size_t slash = path.rfind('/'); slash != std::string_view::npos) path = path.substr(slash + 1);
  if (size_t dot = path.rfind('.'); dot != std::string_view::npos && dot != 0) path = path.substr(0, dot);
  return std::string(path);
}

Logger::Logger(std::vector<std::shared_ptr<Writer>> wtrs) : wtrs_(std::move(wtrs)) {
  // hostname_ is written without names_mtx_ because no other thread can reach the logger while it
  // is being constructed.
  hostname_ = LookupHostname();
  std::string prog = ProgramPath();
  if (!prog.empty()) {
    // A program name that fails the name check leaves the name empty.
    (void)SetAppname(AppnameFromPath(prog));
  }
}

core::Error Logger::AddWriter(std::shared_ptr<Writer> w) {
  if (!w) return ErrNilWriter;
  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  wtrs_.push_back(std::move(w));
  return {};
}

core::Error Logger::DeleteWriter(const std::shared_ptr<Writer>& w) {
  if (!w) return ErrNilWriter;
  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  // The match is by pointer, so every entry for this writer is removed; the writer is not closed.
  std::erase_if(wtrs_, [&](const std::shared_ptr<Writer>& x) { return x.get() == w.get(); });
  return {};
}

core::Error Logger::AddRelay(std::shared_ptr<Relay> r) {
  if (!r) return ErrNilRelay;
  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  rls_.push_back(std::move(r));
  return {};
}

core::Error Logger::DeleteRelay(const std::shared_ptr<Relay>& r) {
  if (!r) return ErrNilRelay;
  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  std::erase_if(rls_, [&](const std::shared_ptr<Relay>& x) { return x.get() == r.get(); });
  return {};
}

core::Error Logger::AddLevelRelay(std::shared_ptr<LevelRelay> r) {
  if (!r) return ErrNilRelay;
  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  lrls_.push_back(std::move(r));
  return {};
}

core::Error Logger::SetLevel(Level l) {
  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  // An invalid level is refused after the readiness check and leaves lvl_ unchanged.
  if (!LevelValid(l)) return ErrInvalidLevel;
  lvl_.store(static_cast<int>(l), std::memory_order_relaxed);
  return {};
}

core::Error Logger::SetLevelString(std::string_view s) {
  auto [l, err] = LevelFromString(s);
  if (err) return err;
  return SetLevel(l);
}

// Reports OFF for a closed or sinkless logger, though lvl_ keeps its value; passes reads lvl_
// directly, so such a logger still renders passing messages and then returns ErrNotOpen.
Level Logger::GetLevel() {
  core::MutexLock g(mtx_);
  if (!ready()) return Level::OFF;
  return static_cast<Level>(lvl_.load(std::memory_order_relaxed));
}

core::Error Logger::SetHostname(std::string_view name) {
  std::string h;
  // An empty name repeats the system lookup, which itself yields an empty name when gethostname
  // fails.
  if (name.empty()) {
    h = LookupHostname();
  } else {
    if (core::Error err = CheckName(name)) return err;
    h = std::string(name);
  }
  core::MutexLock g(names_mtx_);
  hostname_ = std::move(h);
  return {};
}

core::Error Logger::SetAppname(std::string_view name) {
  if (!name.empty()) {
    if (core::Error err = CheckName(name)) return err;
  }
  core::MutexLock g(names_mtx_);
  // Checked names are ASCII only, so the 48-byte cut never splits a character.
  appname_ = std::string(name.substr(0, kMaxAppname));
  return {};
}

std::string Logger::Hostname() const {
  core::ReaderLock g(names_mtx_);
  return hostname_;
}

std::string Logger::Appname() const {
  core::ReaderLock g(names_mtx_);
  return appname_;
}

// The store is relaxed: a line being rendered at the same moment may still use the old clock.
void Logger::SetClock(Clock c) noexcept { clock_.store(c, std::memory_order_relaxed); }

namespace {

// Takes this thread's buffers, or fresh ones when they are in use.
class ScratchLease {
 public:
  // The thread's own Scratch is used unless a lease on it is still live (a sink logging again on
  // this thread); then local_, this lease's own empty buffers, serves the inner line. Reused
  // buffers are cleared but keep their capacity.
  ScratchLease() {
    static thread_local Scratch own;
    s_ = own.busy ? &local_ : &own;
    s_->busy = true;
    s_->loc.clear();
    s_->line.clear();
    s_->raw.clear();
    s_->have_raw = false;
  }
  ~ScratchLease() {
    // One huge message must not pin its memory to the thread for good.
    constexpr size_t kKeep = 64 * 1024;
    if (s_->line.capacity() > kKeep) std::string().swap(s_->line);
    if (s_->raw.capacity() > kKeep) std::string().swap(s_->raw);
    s_->busy = false;
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  Scratch& get() noexcept { return *s_; }

 private:
  Scratch local_;
  Scratch* s_;
};

}  // namespace

// Rendering happens before mtx_ is taken, so threads format in parallel and only delivery is
// serialised; this is why readiness is checked only after rendering.
core::Error Logger::outputStructured(Level l, const SourceLoc& loc, std::string_view msg, std::span<const KVPair> fixed,
                                     std::span<const KVPair> pairs) {
  // This test is needed even though structured() tests first, because Log and KVLogger::Log reach
  // here without one.
  if (!passes(l)) return {};
  Clock clock = clock_.load(std::memory_order_relaxed);
  const core::Time now = clock != nullptr ? clock() : SystemNow();
  ScratchLease lease;
  Scratch& s = lease.get();
  AppendCallLoc(s.loc, loc);
  const bool raw_mode = RawMode();
  if (raw_mode) {
    AppendRawMessage(s.raw, msg, fixed, pairs);
    s.have_raw = true;
    AppendRawLine(s.line, now, s.loc, l, s.raw);
  } else {
    // The shared lock is held only while the RFC line copies the names; raw lines carry no names.
    core::ReaderLock g(names_mtx_);
    AppendRFCLine(s.line, now, Priority(l), hostname_, appname_, s.loc, msg, fixed, pairs);
  }

  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  core::Error last;
  if (!wtrs_.empty()) {
    // The line end is added in place for the writers only, so each writer gets line and end in one
    // Write; it is removed again so relays see the bare line.
    s.line.push_back('\n');
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(s.line.data()), s.line.size());
    for (const auto& w : wtrs_) {
      // A failing sink does not stop the others; only the last error is returned.
      if (core::Error err = w->Write(bytes).err) last = std::move(err);
    }
    s.line.pop_back();
  }
  const auto line = std::span(reinterpret_cast<const uint8_t*>(s.line.data()), s.line.size());
  for (const auto& r : rls_) {
    if (core::Error err = r->WriteLog(now, line)) last = std::move(err);
  }
  if (!lrls_.empty()) {
    // The plain message is only needed here, so it is built only when a
    // level relay is present.
    if (!s.have_raw) AppendRawMessage(s.raw, msg, fixed, pairs);
    for (const auto& r : lrls_) {
      if (core::Error err = r->WriteLog(l, now, s.line, s.raw)) last = std::move(err);
    }
  }
  return last;
}

core::Error Logger::outputf(Level l, const SourceLoc& loc, std::string_view msg) {
  // Formatted messages are trimmed of surrounding white space and carry no pairs.
  return outputStructured(l, loc, core::TrimSpace(msg), {}, {});
}

// std::_Exit ends the process without running destructors or atexit handlers.
void Logger::exitNow(int code) noexcept { std::_Exit(code); }

// Raw bytes bypass the level, rendering and the relays; the full length is reported even when a
// writer fails.
core::Result<int64_t> Logger::Write(std::span<const uint8_t> p) {
  core::MutexLock g(mtx_);
  if (!ready()) return {0, ErrNotOpen};
  core::Error last;
  for (const auto& w : wtrs_) {
    if (core::Error err = w->Write(p).err) last = std::move(err);
  }
  return {static_cast<int64_t>(p.size()), last};
}

core::Error Logger::Close() {
  core::MutexLock g(mtx_);
  if (!ready()) return ErrNotOpen;
  // hot_ is cleared before the sinks are closed, so any call that takes mtx_ afterwards, a second
  // Close included, sees the logger as not ready.
  hot_ = false;
  core::Error last;
  for (const auto& w : wtrs_) {
    if (core::Error err = w->Close()) last = std::move(err);
  }
  for (const auto& r : lrls_) {
    if (core::Error err = r->Close()) last = std::move(err);
  }
  return last;
}

core::Result<std::shared_ptr<Logger>> Logger::Clone(std::string_view hostname, std::string_view appname) {
  // The new logger's constructor looks the host and program up again; those values are overwritten
  // below. A clone of a closed logger copies hot_ as false and is closed too.
  auto c = std::make_shared<Logger>(std::vector<std::shared_ptr<Writer>>{});
  {
    core::MutexLock g(mtx_);
    core::MutexLock cg(c->mtx_);  // not shared yet: taken for the analysis only
    c->wtrs_ = wtrs_;
    c->rls_ = rls_;
    c->lrls_ = lrls_;
    c->hot_ = hot_;
  }
  // The atomics are copied outside mtx_, so a SetLevel running at the same time may or may not
  // reach the clone.
  c->lvl_.store(lvl_.load());
  c->raw_.store(raw_.load());
  c->clock_.store(clock_.load());
  {
    core::ReaderLock g(names_mtx_);
    core::MutexLock cg(c->names_mtx_);  // not shared yet: taken for the analysis only
    c->hostname_ = hostname.empty() ? hostname_ : std::string(hostname);
    c->appname_ = appname.empty() ? appname_ : std::string(appname);
  }
  return {std::move(c), {}};
}

core::Result<std::shared_ptr<Logger>> New(std::shared_ptr<Writer> w) {
  if (!w) return {nullptr, ErrNilWriter};
  return {std::make_shared<Logger>(std::vector<std::shared_ptr<Writer>>{std::move(w)}), {}};
}

core::Result<std::shared_ptr<Logger>> NewFile(const std::string& path) {
  // O_APPEND puts every write at the file's current end, and O_CLOEXEC keeps the descriptor out of
  // executed programs.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0660);
  if (fd < 0) {
    // errno is saved before the message is built, since building the string could change it.
    int e = errno;
    return {nullptr, core::Error("open " + path + ": " + std::strerror(e))};
  }
  return New(std::make_shared<FileWriter>(fd));
}

std::shared_ptr<Logger> NewDiscardLogger() {
  return std::make_shared<Logger>(std::vector<std::shared_ptr<Writer>>{std::make_shared<DiscardCloser>()});
}

}  // namespace ingest::log
