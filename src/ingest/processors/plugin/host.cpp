#include "ingest/processors/plugin/host.h"

#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include "core/gofmt.h"
#include "core/mutex.h"
#include "ingest/processors/plugin/packages.h"

namespace ingest::processors::plugin {

std::string_view String(pluginState s) noexcept {
  switch (s) {
    case stateFresh:
      return "fresh";
    case stateBuilt:
      return "built";
    case stateRunning:
      return "running";
    case stateRegistered:
      return "registered";
    case stateDone:
      return "done";
    case stateBad:
      return "bad";
  }
  return "unknown";
}

// What the program's thread, its builtin package and the host share. The
// thread holds it for as long as it runs, so an abandoned program never
// loses what it uses.
struct PluginProgram::shared {
  mutable core::Mutex mu;  // guards everything below up to the queues
  pluginState state GUARDED_BY(mu) = stateFresh;
  bool registered GUARDED_BY(mu) = false;
  bool started GUARDED_BY(mu) = false;  // Start succeeded once
  Registration reg GUARDED_BY(mu);      // callbacks: set once, by the first Execute
  core::Error err GUARDED_BY(mu);       // what the program's run ended with

  // The release counter: raised for the program's run, lowered by Close;
  // Execute returns once it is back at zero.
  int release GUARDED_BY(mu) = 0;
  core::CondVar released;

  // Registration (or the failure to start) and the program's end, one
  // announcement each.
  core::Chan<core::Error> rc{1};
  core::Chan<core::Error> dc{1};

  core::Context ctx;
  core::CancelFunc cancel;
  bool debug = false;
  std::shared_ptr<Program> pgrm;

  core::Error execute(Registration reg);
  void lowerRelease() {
    core::MutexLock lk(mu);
    if (release > 0 && --release == 0) released.notify_all();
  }
};

namespace {

// Execute of one program's builtin package.
class builtinPackage final : public Builtin {
 public:
  explicit builtinPackage(std::weak_ptr<PluginProgram::shared> s) : s_(std::move(s)) {}
  core::Error Execute(Registration reg) override {
    auto s = s_.lock();
    if (!s) return ErrNotReady;  // the host is gone: nothing to register with
    return s->execute(std::move(reg));
  }

 private:
  // Weak: the program holds its builtin, the shared state holds the program.
  std::weak_ptr<PluginProgram::shared> s_;
};

// Runs an engine call, turning a C++ exception that escapes the engine into
// a Fault.
template <class F>
auto guarded(F&& fn) -> decltype(fn()) {
  try {
    return fn();
  } catch (const std::exception& e) {
    return std::unexpected(Fault{e.what()});
  } catch (...) {
    return std::unexpected(Fault{"unknown exception"});
  }
}

// The engine's deadline fault of a call that ran out of time, told apart
// from a program that ended its own context.
bool ranOutOfTime(const core::Context& bound, const core::Context& parent) {
  return bound.Err() == core::ErrDeadlineExceeded && !parent.Done();
}

// The watch's report of a program: the host's, with the name the program
// registered with. Weak: the watch may outlive the program by one report.
SlowCallWatch::Report slowCallReport(const std::shared_ptr<PluginProgram::shared>& s,
                                     std::function<void(std::string_view, std::string_view, core::Duration)> report) {
  if (!report) return {};
  return [w = std::weak_ptr(s), report = std::move(report)](std::string_view callback, core::Duration running) {
    std::string name;
    if (auto s = w.lock()) {
      core::MutexLock lk(s->mu);
      name = s->reg.name;
    }
    report(name, callback, running);
  };
}

core::Error faultOf(const core::Error& step, const Fault& f) { return newFaultError(step, f.value)->AsError(); }

void printToStdout(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

core::Error PluginProgram::shared::execute(Registration r) {
  if (r.name.empty()) return ErrInvalidName;
  if (!r.configure || !r.start || !r.close || !r.process || !r.flush) return ErrInvalidParameters;
  {
    core::MutexLock lk(mu);
    if (registered) return ErrAlreadyRegistered;
    registered = true;
    reg = std::move(r);
    state = stateRegistered;
  }
  (void)rc.TrySend(core::Error{});  // room for one, and this is the only success
  rc.Close();
  core::UniqueLock lk(mu);
  released.wait(lk, [&]() REQUIRES(mu) { return release == 0; });
  return {};
}

template <class F>
auto PluginProgram::bounded(const core::Context& parent, std::string_view what, F&& call) -> decltype(call(parent)) {
  // `what` is one of the callbacks' names, a literal.
  watch_->Begin(what.data());
  struct ender {
    SlowCallWatch& w;
    ~ender() { w.End(); }
  } endAtReturn{*watch_};
  if (opts_.callTimeout <= 0) return guarded([&] { return call(parent); });
  auto [ctx, cancel] = core::WithTimeout(parent, opts_.callTimeout);
  auto res = guarded([&] { return call(ctx); });
  if (!res && ranOutOfTime(ctx, parent)) {
    res = std::unexpected(
        Fault{core::Sprintf("%s did not return within %s", what, core::FormatDuration(opts_.callTimeout))});
  }
  cancel();
  return res;
}

std::expected<std::unique_ptr<PluginProgram>, core::Error> PluginProgram::NewPlugin(std::shared_ptr<Engine> eng,
                                                                                    const SourceFiles& files,
                                                                                    bool debug, HostOptions opts) {
  if (!eng) return std::unexpected(ErrNoEngine);
  auto s = std::make_shared<shared>();
  s->debug = debug;
  std::tie(s->ctx, s->cancel) = core::WithCancel(core::Context::Background());
  Importer imp(Packages(), std::make_shared<builtinPackage>(s));
  auto res = guarded([&]() -> Guarded<CompileResult> { return eng->Compile(files, imp); });
  if (!res) {
    s->cancel();
    return std::unexpected(faultOf(ErrFaultBuild, res.error()));
  }
  if (!*res) {
    {
      core::MutexLock lk(s->mu);
      s->state = stateBad;
    }
    s->cancel();
    return std::unexpected(res->error());
  }
  s->pgrm = std::shared_ptr<Program>(std::move(**res));
  if (!s->pgrm) {
    s->cancel();
    return std::unexpected(ErrNotCompiled);
  }
  s->pgrm->SetMemoryLimit(opts.memoryLimit);
  {
    core::MutexLock lk(s->mu);
    s->state = stateBuilt;
  }
  return std::unique_ptr<PluginProgram>(new PluginProgram(std::move(s), opts));
}

PluginProgram::PluginProgram(std::shared_ptr<shared> s, HostOptions opts)
    : s_(std::move(s)),
      opts_(std::move(opts)),
      watch_(SlowCallWatch::New(opts_.slowCallAfter, opts_.slowCallEvery, slowCallReport(s_, opts_.slowCall))) {}

PluginProgram::~PluginProgram() {
  if (!closed_) (void)Close();  // errors of an implicit close have nobody to go to
  if (task_.joinable()) task_.detach();
}

pluginState PluginProgram::State() const {
  core::MutexLock lk(s_->mu);
  return s_->state;
}

bool PluginProgram::Ready() const { return State() == stateRegistered; }

std::string PluginProgram::Name() const {
  core::MutexLock lk(s_->mu);
  return s_->reg.name;
}

core::Error PluginProgram::Run(core::Duration timeout) {
  {
    core::MutexLock lk(s_->mu);
    if (s_->state != stateBuilt) return ErrBadProgramState;
    // Raised here for the task, so that a Close racing a slow start can
    // never lower it first.
    ++s_->release;
  }
  task_ = std::thread([s = s_] {
    if (!s->pgrm) {
      core::MutexLock lk(s->mu);
      s->err = ErrNotCompiled;
      s->state = stateBad;
      (void)s->rc.TrySend(s->err);
      s->dc.Close();
      return;
    }
    {
      core::MutexLock lk(s->mu);
      s->state = stateRunning;
    }
    PrintSink sink = s->debug ? PrintSink(printToStdout) : PrintSink([](std::string_view) {});
    auto res = guarded([&]() -> Guarded<core::Error> { return s->pgrm->Run(s->ctx, sink); });
    if (!res) {
      (void)s->dc.TrySend(faultOf(ErrFaultExecute, res.error()));
      s->dc.Close();
      return;
    }
    core::Error exitErr = *res;
    {
      core::MutexLock lk(s->mu);
      s->err = exitErr;
      s->state = exitErr ? stateBad : stateDone;
    }
    (void)s->dc.TrySend(exitErr);
    s->dc.Close();
  });

  enum { none, registeredOk, refused, ended, timedOut } outcome = none;
  core::Error got;
  core::Select sel;
  sel.Recv(s_->rc,
           [&](std::optional<core::Error> v) {
             got = v.value_or(core::Error{});
             outcome = got ? refused : registeredOk;
           })
      .Recv(s_->dc,
            [&](std::optional<core::Error> v) {
              got = v.value_or(core::Error{});
              outcome = ended;
            })
      .Until(core::DeadlineAfter(timeout), [&] { outcome = timedOut; });
  sel.Wait();
  if (outcome == ended) {
    // A program that registered from a task of its own and then returned
    // from main announced both; the registration counts.
    if (auto r = s_->rc.TryRecv(); r && !*r) {
      outcome = registeredOk;
      pendingExit_ = got;
    }
  }
  switch (outcome) {
    case registeredOk: {
      core::MutexLock lk(s_->mu);
      if (s_->state == stateRunning) s_->state = stateRegistered;
      return {};
    }
    case refused:
      return got;
    case ended:
      pendingExit_ = got;
      return core::Errorf("program exited before registration: %w", got ? got : ErrExitedWithoutError);
    case timedOut:
    case none:
      break;
  }
  s_->cancel();
  return ErrRegisterTimeout;
}

core::Error PluginProgram::Config(const config::VariableConfig& vc, std::shared_ptr<Tagger> tg) {
  ConfigFunc cf;
  {
    core::MutexLock lk(s_->mu);
    if (!s_->registered || !s_->reg.configure) return ErrNotReady;
    if (s_->state != stateRegistered)
      return core::Errorf("bad state, %s != %s", String(s_->state), String(stateRegistered));
    cf = s_->reg.configure;
  }
  auto cm = std::make_shared<const VariableConfigMap>(vc);
  auto res = bounded(s_->ctx, "Config",
                     [&](const core::Context& ctx) -> Guarded<core::Error> { return cf(ctx, cm, std::move(tg)); });
  if (!res) return faultOf(ErrFaultConfig, res.error());
  return *res;
}

core::Error PluginProgram::Start() {
  StartFunc sf;
  {
    core::MutexLock lk(s_->mu);
    if (s_->state != stateRegistered) return core::Errorf("program is in an invlaid state %v", String(s_->state));
    sf = s_->reg.start;
  }
  auto res = bounded(s_->ctx, "Start", [&](const core::Context& ctx) -> Guarded<core::Error> { return sf(ctx); });
  if (!res) return faultOf(ErrFaultStart, res.error());
  if (*res) return *res;
  core::MutexLock lk(s_->mu);
  s_->started = true;
  if (s_->state == stateRegistered) s_->state = stateRunning;
  return {};
}

core::Result<std::vector<EntryPtr>> PluginProgram::Process(std::vector<EntryPtr> ents, const core::Context& ctx) {
  ProcessFunc pf;
  {
    core::MutexLock lk(s_->mu);
    if (!s_->registered) return {{}, ErrNotReady};
    if (s_->state != stateRunning)
      return {{}, core::Errorf("bad state, %s != %s", String(s_->state), String(stateRunning))};
    pf = s_->reg.process;
  }
  auto res = bounded(ctx, "Process", [&](const core::Context& c) -> Guarded<core::Result<std::vector<EntryPtr>>> {
    return pf(c, std::move(ents));
  });
  if (!res) return {{}, faultOf(ErrFaultProcess, res.error())};
  return std::move(*res);
}

std::vector<EntryPtr> PluginProgram::Flush() {
  FlushFunc ff;
  {
    core::MutexLock lk(s_->mu);
    if (!s_->registered || s_->state != stateRunning) return {};
    ff = s_->reg.flush;
  }
  auto res =
      bounded(s_->ctx, "Flush", [&](const core::Context& ctx) -> Guarded<std::vector<EntryPtr>> { return ff(ctx); });
  if (!res) return {};  // a flush fault is not reported
  return std::move(*res);
}

core::Error PluginProgram::Close() {
  if (!closed_) {
    closeErr_ = closeOnce();
    closed_ = true;
  }
  return closeErr_;
}

core::Error PluginProgram::closeOnce() {
  pluginState st;
  bool started, taskRuns;
  CloseFunc cf;
  {
    core::MutexLock lk(s_->mu);
    st = s_->state;
    started = s_->started;
    cf = s_->reg.close;
  }
  taskRuns = task_.joinable();
  switch (st) {
    case stateFresh:
    case stateBuilt:
      s_->cancel();
      return {};
    case stateDone:
    case stateBad: {
      if (taskRuns) {
        (void)releaseAndWait();  // it has ended or is about to
      }
      core::MutexLock lk(s_->mu);
      return s_->err;
    }
    case stateRunning:
    case stateRegistered:
      break;
  }
  // The close callback only for a program that was started; a callback
  // that was never registered is skipped.
  core::Error closeErr;
  if (started && cf) {
    auto res = bounded(s_->ctx, "Close", [&](const core::Context& ctx) -> Guarded<core::Error> { return cf(ctx); });
    if (!res) {
      (void)releaseAndWait();  // released all the same: never left parked
      return faultOf(ErrFaultClose, res.error());
    }
    closeErr = *res;
  }
  if (!taskRuns) return closeErr;
  core::Error exitErr = releaseAndWait();
  if (core::Is(exitErr, ErrAbandoned)) return exitErr;
  if (exitErr) return exitErr;
  {
    core::MutexLock lk(s_->mu);
    if (s_->err) return s_->err;
  }
  return closeErr;
}

core::Error PluginProgram::releaseAndWait() {
  s_->lowerRelease();
  // The exit error announced earlier (to Run) or now.
  auto take = [&](core::RecvResult<core::Error> r) -> std::optional<core::Error> {
    switch (r.status) {
      case core::RecvStatus::kValue:
        return *r.value;
      case core::RecvStatus::kClosed:
        return pendingExit_.value_or(core::Error{});
      case core::RecvStatus::kTimeout:
        return std::nullopt;
    }
    return std::nullopt;
  };
  std::optional<core::Error> exitErr = take(s_->dc.RecvUntil(core::DeadlineAfter(opts_.closeGrace)));
  s_->cancel();
  if (!exitErr) exitErr = take(s_->dc.RecvUntil(core::DeadlineAfter(opts_.abandonAfter)));
  if (!exitErr) {
    task_.detach();  // it keeps the shared state alive for as long as it runs
    return core::Errorf("%w (waited %s)", ErrAbandoned, core::FormatDuration(opts_.abandonAfter));
  }
  task_.join();
  return *exitErr;
}

}  // namespace ingest::processors::plugin
