// ingest/log/logging.h: the process logger.
//
// Defines `Logger`, the logger every subsystem writes through, with its sink
// interfaces (`Writer`, `Relay`, `LevelRelay`), the constructors `New`,
// `NewFile` and `NewDiscardLogger`, and `Msg`, a message text together with
// the source location of the call that logs it.
//
// A message below the logger's level is dropped before anything else is done.
// A message that passes is rendered once (format.h: an RFC 5424 line, or the
// raw line in raw mode) into a per-thread buffer, then handed, under the
// logger's one lock, to every writer (the line plus "\n" in one Write call),
// every relay (the line alone) and every level relay (level, line and the
// plain message with its pairs). Sinks are therefore called with the lock
// held: a sink must never log through the same logger, and a sink shared with
// a `Clone` (which has its own lock) must take concurrent calls.
//
// Call locations. The plain operations take `Msg`, which is built implicitly
// from a string at the call site and records SourceLoc::current()
// there, so `log->Info("x")` names the caller's "dir/file.cpp:line". The
// `...WithDepth` forms keep the depth argument of the interface but take the
// location from their `Msg` as well: a wrapper that wants its own caller named
// takes a `Msg` (or a defaulted SourceLoc) from that caller and
// passes it on, e.g.
//
//   log::Status MyWarn(log::Msg m) { return lg->WarnWithDepth(4, m); }
//
// which is what climbing the stack by `depth` levels would have found.
//
// Thread safety: every operation may be called from any thread. The level and
// the raw-mode flag are atomics read without the lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/gofmt.h"
#include "core/gotime.h"
#include "core/io.h"
#include "core/mutex.h"
#include "ingest/log/format.h"

namespace ingest::log {

inline const core::Error ErrNotOpen{"Logger is not open"};
inline const core::Error ErrNilWriter{"Invalid writer, is nil"};
inline const core::Error ErrNilRelay{"Nil relay"};

// What a log call returns: empty when every sink took the line (or the level
// dropped it), else the last sink's error (ErrNotOpen when the logger is not
// ready). Unlike a plain core::Error it may be dropped without a word: code
// that can do nothing about a lost log line just logs, and the sinks report
// their own failures where they can; code that cares reads it as the
// core::Error it is.
class Status : public core::Error {
 public:
  Status() noexcept = default;
  Status(core::Error err) noexcept : core::Error(std::move(err)) {}  // NOLINT(google-explicit-constructor)
};

// A byte sink that can be closed (a file, the rotating file, the UDP relay).
class Writer : public core::Writer {
 public:
  virtual core::Error Close() = 0;
};

// Takes each line (no line end) with the time of its message. `line` is only
// valid during the call: a relay that keeps the bytes copies them.
class Relay {
 public:
  virtual ~Relay() = default;
  virtual core::Error WriteLog(const core::Time& t, std::span<const uint8_t> line) = 0;
};

// Takes each message's level, time, rendered line (no line end) and plain
// message with its pairs. The views are valid only during the call.
class LevelRelay {
 public:
  virtual ~LevelRelay() = default;
  virtual core::Error Close() = 0;
  virtual core::Error WriteLog(Level l, const core::Time& t, std::string_view line, std::string_view raw) = 0;
};

// A source position: file and line of a call. Made by `SourceLoc::current()`
// as a default argument, which (like std::source_location, and convertible
// from it where the library has it) names the caller; written with the
// compilers' __builtin_FILE/__builtin_LINE so that it also works where
// std::source_location is missing (clang 14 with libstdc++ 12).
class SourceLoc {
 public:
  constexpr SourceLoc() noexcept = default;
  constexpr SourceLoc(const char* file, unsigned line) noexcept : file_(file), line_(line) {}
#if defined(__cpp_lib_source_location)
  constexpr SourceLoc(const std::source_location& l) noexcept  // NOLINT: implicit
      : file_(l.file_name()), line_(static_cast<unsigned>(l.line())) {}
#endif
  static constexpr SourceLoc current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept {
    return SourceLoc(file, line);
  }
  // A location that lines name by the file's whole path ("/src/a/b.cpp:7")
  // rather than by its last directory and name.
  static constexpr SourceLoc FullPath(const char* file, unsigned line) noexcept {
    SourceLoc l(file, line);
    l.full_path_ = true;
    return l;
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr unsigned line() const noexcept { return line_; }
  constexpr bool full_path() const noexcept { return full_path_; }

 private:
  const char* file_ = "";
  unsigned line_ = 0;
  bool full_path_ = false;
};

// A message text (or format) and where it was logged. Built implicitly from
// anything convertible to std::string_view; the text is a view and must stay
// alive for the call (a temporary does).
struct Msg {
  std::string_view text;
  SourceLoc loc;

  template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
  Msg(const S& s, SourceLoc l = SourceLoc::current()) noexcept  // NOLINT: implicit
      : text(s), loc(l) {}
};

// "dir/file.cpp:42": the last directory element of the location's file, "/",
// the file's name, ":" and the line; "." stands for a file without directory;
// empty when the location has no file name. A FullPath location gives the
// file as it stands, ":" and the line.
std::string CallLoc(const SourceLoc& loc);

class KVLogger;

template <class... Ps>
concept KVPairs = (std::is_convertible_v<Ps, KVPair> && ...);

// The structured calls shared by `Logger` and `KVLogger`: a message and KV
// pairs at one level. Each forwards to the owner's private
// `structured(level, msg, pairs...)`. The depth argument of the WithDepth
// forms is kept for callers written against it: the source location travels
// in `Msg`, which a wrapper takes from its own caller and passes on.
template <class Derived>
class StructuredCalls {
 public:
  template <class... Ps>
    requires KVPairs<Ps...>
  Status Debug(Msg m, Ps&&... ps) {
    return self().structured(Level::DEBUG, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status Info(Msg m, Ps&&... ps) {
    return self().structured(Level::INFO, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status Warn(Msg m, Ps&&... ps) {
    return self().structured(Level::WARN, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status Error(Msg m, Ps&&... ps) {
    return self().structured(Level::ERROR, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status Critical(Msg m, Ps&&... ps) {
    return self().structured(Level::CRITICAL, m, std::forward<Ps>(ps)...);
  }

  template <class... Ps>
    requires KVPairs<Ps...>
  Status DebugWithDepth(int, Msg m, Ps&&... ps) {
    return self().structured(Level::DEBUG, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status InfoWithDepth(int, Msg m, Ps&&... ps) {
    return self().structured(Level::INFO, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status WarnWithDepth(int, Msg m, Ps&&... ps) {
    return self().structured(Level::WARN, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status ErrorWithDepth(int, Msg m, Ps&&... ps) {
    return self().structured(Level::ERROR, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  Status CriticalWithDepth(int, Msg m, Ps&&... ps) {
    return self().structured(Level::CRITICAL, m, std::forward<Ps>(ps)...);
  }

 private:
  Derived& self() noexcept { return static_cast<Derived&>(*this); }
};

class Logger : public StructuredCalls<Logger> {
 public:
  // The time source of log lines (Time::Now by default; tests pin it).
  using Clock = core::Time (*)();

  // An open logger at INFO with the given writers, the system's host name
  // and the program's name (see SetHostname, SetAppname). Use the New*
  // functions below.
  explicit Logger(std::vector<std::shared_ptr<Writer>> wtrs);
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;
  ~Logger() = default;

  // ---- sinks (argument checked first, then readiness: ErrNotOpen) ----
  // ErrNilWriter for a null writer.
  core::Error AddWriter(std::shared_ptr<Writer> w);
  // Removes every entry that is `w` (not closing it); no error when none is.
  core::Error DeleteWriter(const std::shared_ptr<Writer>& w);
  // ErrNilRelay for a null relay.
  core::Error AddRelay(std::shared_ptr<Relay> r);
  core::Error DeleteRelay(const std::shared_ptr<Relay>& r);
  core::Error AddLevelRelay(std::shared_ptr<LevelRelay> r);

  // ---- level, mode, names ----
  // ErrNotOpen when not ready; ErrInvalidLevel outside 0..6 (level kept).
  core::Error SetLevel(Level l);
  core::Error SetLevelString(std::string_view s);
  // OFF when not ready.
  Level GetLevel();
  // Switches raw lines on, for good.
  void EnableRawMode() noexcept { raw_.store(true, std::memory_order_relaxed); }
  bool RawMode() const noexcept { return raw_.load(std::memory_order_relaxed); }
  // A non-empty name must hold only ASCII letters, digits, "-", ".", "_"
  // and ":" ("name character %c is invalid" otherwise) and is kept whole; an
  // empty one looks the system's host name up again.
  core::Error SetHostname(std::string_view name);
  // A non-empty name is checked as above; the name (empty too) is then kept,
  // cut to 48 bytes.
  core::Error SetAppname(std::string_view name);
  std::string Hostname() const;
  std::string Appname() const;
  // Replaces the time source of log lines; a null clock restores Time::Now.
  void SetClock(Clock c) noexcept;

  // ---- structured logging: a message and KV pairs ----
  // Each returns the last sink error, ErrNotOpen when the logger is not
  // ready, and no error when the level drops the message.
  // Debug, Info, Warn, Error, Critical and their WithDepth forms come from
  // StructuredCalls.

  // A structured message whose pairs are already in a list.
  Status Log(Level l, Msg m, std::span<const KVPair> pairs) { return outputStructured(l, m.loc, m.text, {}, pairs); }

  // ---- formatted logging: core::Sprintf verbs, result trimmed ----
  template <class... As>
  Status Debugf(Msg f, const As&... as) {
    return formatted(Level::DEBUG, f, as...);
  }
  template <class... As>
  Status Infof(Msg f, const As&... as) {
    return formatted(Level::INFO, f, as...);
  }
  template <class... As>
  Status Warnf(Msg f, const As&... as) {
    return formatted(Level::WARN, f, as...);
  }
  template <class... As>
  Status Errorf(Msg f, const As&... as) {
    return formatted(Level::ERROR, f, as...);
  }
  template <class... As>
  Status Criticalf(Msg f, const As&... as) {
    return formatted(Level::CRITICAL, f, as...);
  }
  template <class... As>
  Status DebugfWithDepth(int, Msg f, const As&... as) {
    return formatted(Level::DEBUG, f, as...);
  }
  template <class... As>
  Status InfofWithDepth(int, Msg f, const As&... as) {
    return formatted(Level::INFO, f, as...);
  }
  template <class... As>
  Status WarnfWithDepth(int, Msg f, const As&... as) {
    return formatted(Level::WARN, f, as...);
  }
  template <class... As>
  Status ErrorfWithDepth(int, Msg f, const As&... as) {
    return formatted(Level::ERROR, f, as...);
  }
  template <class... As>
  Status CriticalfWithDepthf(int, Msg f, const As&... as) {
    return formatted(Level::CRITICAL, f, as...);
  }

  // ---- fatal: log at FATAL (whatever the level), then end the process at
  // once with `code` (-1, seen as 255, for the forms without a code) ----
  template <class... Ps>
    requires KVPairs<Ps...>
  [[noreturn]] void Fatal(Msg m, Ps&&... ps) {
    FatalCode(-1, m, std::forward<Ps>(ps)...);
  }
  template <class... Ps>
    requires KVPairs<Ps...>
  [[noreturn]] void FatalCode(int code, Msg m, Ps&&... ps) {
    structured(Level::FATAL, m, std::forward<Ps>(ps)...);
    exitNow(code);
  }
  template <class... As>
  [[noreturn]] void Fatalf(Msg f, const As&... as) {
    FatalfCode(-1, f, as...);
  }
  template <class... As>
  [[noreturn]] void FatalfCode(int code, Msg f, const As&... as) {
    formatted(Level::FATAL, f, as...);
    exitNow(code);
  }

  // ---- other ----
  // Writes `p` unchanged to every writer; the full length and the last
  // writer error; {0, ErrNotOpen} when not ready.
  core::Result<int64_t> Write(std::span<const uint8_t> p);
  // Clears the open flag, closes every writer then every level relay (not
  // the relays); the last close error; ErrNotOpen when not ready.
  core::Error Close();
  // A new logger with new lists holding the same sinks, the same level,
  // open and raw flags and clock; names from the arguments when not empty
  // (unchecked), else copied. Never fails.
  core::Result<std::shared_ptr<Logger>> Clone(std::string_view hostname, std::string_view appname);

 private:
  friend class KVLogger;
  friend class StructuredCalls<Logger>;

  bool passes(Level l) const noexcept {
    int lvl = lvl_.load(std::memory_order_relaxed);
    return lvl != 0 && static_cast<int>(l) >= lvl;
  }
  bool ready() const noexcept REQUIRES(mtx_) { return hot_ && (!wtrs_.empty() || !rls_.empty() || !lrls_.empty()); }

  template <class... Ps>
  Status structured(Level l, const Msg& m, Ps&&... ps) {
    if (!passes(l)) return {};
    if constexpr (sizeof...(Ps) == 0) {
      return outputStructured(l, m.loc, m.text, {}, {});
    } else {
      const KVPair pairs[] = {KVPair(std::forward<Ps>(ps))...};
      return outputStructured(l, m.loc, m.text, {}, pairs);
    }
  }
  template <class... As>
  Status formatted(Level l, const Msg& f, const As&... as) {
    if (!passes(l)) return {};
    return outputf(l, f.loc, core::Sprintf(f.text, as...));
  }

  // Renders and delivers a structured message (the pairs of `fixed` first).
  core::Error outputStructured(Level l, const SourceLoc& loc, std::string_view msg, std::span<const KVPair> fixed,
                               std::span<const KVPair> pairs);
  // Renders and delivers a formatted message (trimmed here).
  core::Error outputf(Level l, const SourceLoc& loc, std::string_view msg);
  [[noreturn]] static void exitNow(int code) noexcept;

  // Host and application names, read by every rendering (shared) and
  // replaced by SetHostname/SetAppname (exclusive).
  mutable core::SharedMutex names_mtx_;
  std::string hostname_ GUARDED_BY(names_mtx_);
  std::string appname_ GUARDED_BY(names_mtx_);

  core::Mutex mtx_;  // guards the three lists and hot_
  std::vector<std::shared_ptr<Writer>> wtrs_ GUARDED_BY(mtx_);
  std::vector<std::shared_ptr<Relay>> rls_ GUARDED_BY(mtx_);
  std::vector<std::shared_ptr<LevelRelay>> lrls_ GUARDED_BY(mtx_);
  std::atomic<int> lvl_{static_cast<int>(Level::INFO)};
  bool hot_ GUARDED_BY(mtx_) = true;
  std::atomic<bool> raw_{false};
  std::atomic<Clock> clock_{nullptr};
};

// A logger with one writer (which must not be null; ErrNilWriter otherwise).
core::Result<std::shared_ptr<Logger>> New(std::shared_ptr<Writer> w);
// A logger writing to the file at `path`, opened for appending and created
// with mode 0660 (before the umask) when missing; the open error unchanged.
core::Result<std::shared_ptr<Logger>> NewFile(const std::string& path);
// A logger whose one writer discards everything.
std::shared_ptr<Logger> NewDiscardLogger();

// The system's host name, cut to 255 bytes; empty when the lookup fails.
std::string LookupHostname();
// The application name of a program path: its last element without its
// extension (unless the extension is the whole element).
std::string AppnameFromPath(std::string_view path);

}  // namespace ingest::log
