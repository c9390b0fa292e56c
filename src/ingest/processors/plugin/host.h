// ingest/processors/plugin/host.h: the host of one plugin program.
//
// A `PluginProgram` compiles a program with the script engine (engine.h),
// runs its main function on a thread of its own, waits for the program to
// register its callbacks through `Execute` of its builtin package
// "ostrelix", and then calls those callbacks on behalf of the plugin
// preprocessor: configure, start, process batches, flush, close. A fault
// inside the program or a callback never escapes: it comes back as a
// FaultError (fault.h), on which the chain skips the preprocessor for that
// batch.
//
// Lifecycle (states and their texts):
//
//   fresh (0) --compiled--> built (1) --Run--> running (2)
//   running --Execute in the program--> registered (3) --Start--> running
//   running/registered --main returns--> done (4), or bad (-1) with an error
//   compile error: bad
//
// The preprocessor calls NewPlugin, Run (1 s), Config, Start, then Process
// per batch and Flush once at shutdown, and Close last (also right after a
// failed Run, Config or Start).
//
// The program's main task stays parked inside Execute from its registration
// until Close releases it (a release counter the task raises before running
// the program and Close lowers); Close then gives the program a short grace
// to return (250 ms), cancels its context and waits for its end, at most
// `HostOptions::abandonAfter`: a program still running after that is
// abandoned (its thread is detached, never joined) and Close says so. What
// the program's thread uses (the compiled program, the callbacks, the
// release counter and queues) is shared with it, so nothing is freed under
// an abandoned program.
//
// Close, by state: a program that was started (running) gets its close
// callback; any program whose task was started (running, registered, after
// a failed Run, Config or Start too) is released, cancelled and waited for;
// a close callback that was never registered is skipped. done or bad:
// the program's error. fresh or built: nothing.
//
// Thread safety: the callbacks are not serialised here (the chain's lock
// does that): Config, Start, Process, Flush and Close must not run at once
// on one program; they may come from different threads one after another.
// The state is guarded by the program's lock; Ready may be called at any
// time.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/chan.h"
#include "core/context.h"
#include "core/duration.h"
#include "core/error.h"
#include "ingest/config/variable.h"
#include "ingest/processors/plugin/configmap.h"
#include "ingest/processors/plugin/engine.h"
#include "ingest/processors/plugin/fault.h"
#include "ingest/processors/plugin/slowcall.h"

namespace ingest::processors::plugin {

// ---- Errors --------------------------------------------------------------------------------

inline const core::Error ErrNotReady{"not ready"};
inline const core::Error ErrInvalidName{"invalid name"};
inline const core::Error ErrInvalidParameters{"invalid parameters"};
inline const core::Error ErrAlreadyRegistered{"already registered"};
inline const core::Error ErrBadProgramState{"bad program state"};
inline const core::Error ErrRegisterTimeout{"Timed out waiting for program to register"};
inline const core::Error ErrNotCompiled{"plugin not compiled"};
// Wrapped by "program exited before registration: %w" when the program
// ended without an error of its own.
inline const core::Error ErrExitedWithoutError{"program returned without error"};
// The program did not end within the bound after its cancellation.
inline const core::Error ErrAbandoned{"program did not stop after cancellation and was abandoned"};
// No script engine was set (SetEngine).
inline const core::Error ErrNoEngine{"no plugin engine available"};

// The steps a FaultError names.
inline const core::Error ErrFaultBuild{"failed to build program", errFaultMark};
inline const core::Error ErrFaultExecute{"failed to execute program", errFaultMark};
inline const core::Error ErrFaultConfig{"failed to call Config", errFaultMark};
inline const core::Error ErrFaultStart{"failed to start program", errFaultMark};
inline const core::Error ErrFaultProcess{"failed to call Process", errFaultMark};
inline const core::Error ErrFaultClose{"failed to close program", errFaultMark};

// ---- States --------------------------------------------------------------------------------

enum pluginState : int {
  stateFresh = 0,
  stateBuilt = 1,
  stateRunning = 2,
  stateRegistered = 3,
  stateDone = 4,
  stateBad = -1,
};

// "fresh", "built", "running", "registered", "done", "bad"; "unknown" for
// any other value.
std::string_view String(pluginState s) noexcept;

// ---- The host ------------------------------------------------------------------------------

struct HostOptions {
  // How long Close lets a released program return before cancelling it.
  core::Duration closeGrace = 250 * core::Millisecond;
  // How long Close waits for a cancelled program before abandoning it.
  core::Duration abandonAfter = 10 * core::Second;
  // How long one callback may run. A callback still running then (a loop
  // without end, a wait nobody ends) is stopped by cancelling the program:
  // the call fails with a FaultError "<step> - <Name> did not return within
  // <callTimeout>", and the program refuses every later call. Zero or
  // less: no bound.
  core::Duration callTimeout = 30 * core::Second;
  // The most memory the program's own values (the engine's heap, goroutine
  // stacks) may take, in bytes; an allocation beyond it fails the program
  // with a fault naming the limit. Zero: no limit. Handed to the engine.
  size_t memoryLimit = size_t{256} << 20;
  // Telling that a callback runs long: `slowCall` (empty: no reports) is
  // called, from another thread, with the program's registered name, the
  // callback's name and the time it has run, once a callback has run
  // `slowCallAfter`, and again every `slowCallEvery` while it lasts. It
  // only reports.
  core::Duration slowCallAfter = 10 * core::Second;
  core::Duration slowCallEvery = core::Minute;
  std::function<void(std::string_view program, std::string_view callback, core::Duration running)> slowCall = {};
};

class PluginProgram {
 public:
  // Compiles `files` with `eng`. The program's print builtins write to
  // standard output when `debug` is set and nowhere otherwise. Errors: the
  // engine's compile error ("file.go:LINE:COL: message"), a FaultError
  // "failed to build program - <fault>" for a fault in the compiler,
  // ErrNoEngine for a null engine.
  static std::expected<std::unique_ptr<PluginProgram>, core::Error> NewPlugin(std::shared_ptr<Engine> eng,
                                                                              const SourceFiles& files, bool debug,
                                                                              HostOptions opts = {});

  PluginProgram(const PluginProgram&) = delete;
  PluginProgram& operator=(const PluginProgram&) = delete;
  // Closes the program when Close was not called (errors dropped).
  ~PluginProgram();

  // Starts the program's task and waits until the program registers, at
  // most `timeout`. Errors: ErrBadProgramState unless built; the error the
  // registration was refused with; "program exited before registration:
  // %w" wrapping the program's exit error (ErrExitedWithoutError when it had
  // none; a FaultError when it faulted); ErrRegisterTimeout, after which the
  // program's context is cancelled.
  core::Error Run(core::Duration timeout);

  // Calls the configure callback with `vc` and `tg`. ErrNotReady before
  // registration; "bad state, %s != registered" in another state; the
  // callback's error; a FaultError "failed to call Config".
  core::Error Config(const config::VariableConfig& vc, std::shared_ptr<Tagger> tg);
  // Calls the start callback; the state turns running when it succeeds.
  // "program is in an invlaid state %v" unless registered; the callback's
  // error (state stays registered); a FaultError "failed to start program".
  core::Error Start();
  // Calls the process callback with `ents`, its result unchanged. ErrNotReady
  // before registration; "bad state, %s != running" before Start; a
  // FaultError "failed to call Process" (no entries). `ctx` is handed to
  // the engine for the call.
  core::Result<std::vector<EntryPtr>> Process(std::vector<EntryPtr> ents,
                                              const core::Context& ctx = core::Context::Background());
  // The flush callback's entries when registered and running; none
  // otherwise, and none (no error) when it faults.
  std::vector<EntryPtr> Flush();
  // Closes the program (see the file comment). Returns the program's exit
  // error, else the error its run ended with, else the close callback's
  // error; a FaultError "failed to close program" when the close callback
  // faults (the program is still released); an error wrapping ErrAbandoned
  // when the program did not end in time. A second Close returns the first
  // one's result.
  core::Error Close();
  // True in state registered.
  bool Ready() const;

  // The current state.
  pluginState State() const;
  // The name the program registered with ("" before).
  std::string Name() const;

  struct shared;  // what the program's thread shares with the host

 private:
  PluginProgram(std::shared_ptr<shared> s, HostOptions opts);
  core::Error closeOnce();
  // Calls `call` with a context derived from `parent` that ends after
  // callTimeout; a fault the bound caused names the callback `what`.
  template <class F>
  auto bounded(const core::Context& parent, std::string_view what, F&& call) -> decltype(call(parent));
  // Releases the program, gives it closeGrace, cancels it and waits for
  // its end at most abandonAfter. The exit error (or the error it ran with),
  // or ErrAbandoned wrapped.
  core::Error releaseAndWait();

  std::shared_ptr<shared> s_;
  HostOptions opts_;
  std::shared_ptr<SlowCallWatch> watch_;
  std::thread task_;
  // The program's end when Run already took it off the queue.
  std::optional<core::Error> pendingExit_;
  bool closed_ = false;
  core::Error closeErr_;
};

}  // namespace ingest::processors::plugin
