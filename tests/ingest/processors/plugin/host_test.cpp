/*
 * Tests the plugin host, which compiles a program with the test engine and runs it until it
 * registers callbacks that the host then configures, starts, feeds, flushes and closes. Each test
 * installs a main function through `build` and drives the resulting PluginProgram through Run,
 * Config, Start, Process, Flush and Close, checking the errors and states at each step. The
 * program's main runs on its own thread, so it reports to the test through a shared Probe of
 * atomics. Gates and WaitFor, bounded by kBound, order the two threads. Run must succeed before
 * any callback can be reached, and Start must come before Process or Flush does anything.
 */
#include "ingest/processors/plugin/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ingest/processors/chain_fakes.h"
#include "ingest/processors/plugin/test_engine.h"
#include "support/assert_ok.h"
#include "support/wait_for.h"

namespace ingest::processors::plugin {
namespace {

using namespace testengine;
using testing::dataOf;
using ::testing::ElementsAre;
using testing::makeEntries;

// A bound for waits on other threads: a safety net, never a measure.
constexpr core::Duration kBound = testsupport::kPatience;

// Installs `main` under the name `program`, then compiles a single main.go whose marker comment
// names that program so the engine binds the source to that main. On a failed compile it records a
// non-fatal failure and returns nullptr; every caller dereferences the result without checking it.
std::unique_ptr<PluginProgram> build(const std::string& program, MainFunc main, bool debug = false,
                                     HostOptions opts = {}) {
  Installed().Define(program, std::move(main));
  auto pp = PluginProgram::NewPlugin(CurrentEngine(), {{"main.go", "// testengine: " + program + "\n"}}, debug, opts);
  EXPECT_TRUE(pp) << pp.error().Message();
  return pp ? std::move(*pp) : nullptr;
}

// What a program's main function reports to its test.
struct Probe {
  // Atomics, because the program thread writes these while the test thread polls them.
  std::atomic<bool> executeReturned{false};
  std::atomic<bool> sawCancel{false};
  std::atomic<bool> ended{false};
  core::Error executeErr;  // written by the program before `ended`
};

// main: registers `reg`, records what Execute returned, returns `exitErr`.
MainFunc registering(std::shared_ptr<Probe> probe, Registration reg, core::Error exitErr = {}) {
  // Copies the shared_ptr so the Probe stays alive as long as the program does, even after the
  // test drops its host. A successful Execute parks until Close, so the later fields are set only
  // once Close releases it; sawCancel records whether the context was already done at that moment.
  return [probe, reg = std::move(reg), exitErr](Env& env) {
    probe->executeErr = env.Execute(reg);
    probe->executeReturned = true;
    probe->sawCancel = env.ctx.Done();
    probe->ended = true;
    return exitErr;
  };
}

// main: waits for its cancellation and returns the context's error.
MainFunc waitsForCancel(std::shared_ptr<Probe> probe) {
  // Never registers, so it is a program that Run can only time out on. It ends when the host
  // cancels its context and returns the context's error, which the time-out test expects to be
  // core::ErrCanceled.
  return [probe](Env& env) {
    env.ctx.Wait();
    probe->sawCancel = true;
    probe->ended = true;
    return env.ctx.Err();
  };
}

// ---- FaultError ------------------------------------------------------------------------------

TEST(PluginFaultError, Forms) {
  // The message is built as the step's text, then " - ", then the value; RawError gives back the
  // step and Backtrace gives back the value.
  auto f = newFaultError(ErrFaultProcess, "runtime error: index out of range [3] with length 3");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Error(), "failed to call Process - runtime error: index out of range [3] with length 3");
  EXPECT_EQ(f->RawError(), ErrFaultProcess);
  EXPECT_EQ(f->Backtrace(), "runtime error: index out of range [3] with length 3");

  const core::Error e = f->AsError();
  EXPECT_EQ(e.Message(), f->Error());
  EXPECT_TRUE(IsFaultError(e));
  EXPECT_TRUE(core::Is(e, ErrFaultProcess));
  // IsFaultError looks only at the outermost error, so wrapping with %w hides the fault from it,
  // while core::Is still finds the fault mark through the chain.
  EXPECT_FALSE(IsFaultError(core::Errorf("wrapped: %w", e))) << "only the fault itself is one";
  EXPECT_TRUE(core::Is(core::Errorf("wrapped: %w", e), errFaultMark));
  auto back = AsFaultError(e);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->RawError(), ErrFaultProcess);
  EXPECT_EQ(back->Backtrace(), f->Backtrace());

  // A null step yields no record, and a default FaultError prints "<nil>", has an empty backtrace
  // and converts to a null error.
  EXPECT_FALSE(newFaultError(core::Error{}, "x")) << "no record without a step";
  EXPECT_EQ(FaultError().Error(), "<nil>");
  EXPECT_EQ(FaultError().Backtrace(), "");
  EXPECT_FALSE(FaultError().AsError());
  EXPECT_FALSE(AsFaultError(ErrFaultProcess)) << "a step alone is no fault";

  // A step from elsewhere keeps its text; an empty value leaves "step - ".
  auto other = newFaultError(core::Error("my step"), "");
  // The step text "my step" joined with " - " and an empty value gives "my step - ", and the
  // result still counts as a fault.
  EXPECT_EQ(other->Error(), "my step - ");
  EXPECT_TRUE(IsFaultError(other->AsError()));
  // This form takes the step as a plain string and returns an error directly: "Process" + " - " +
  // "bad".
  EXPECT_EQ(NewFaultError("Process", "bad").Message(), "Process - bad");
}

TEST(PluginProgram, StateTexts) {
  // States 0 to 4 have their own names and -1 is "bad"; any other value, on either side, reads
  // "unknown".
  const std::pair<int, const char*> cases[] = {{0, "fresh"}, {1, "built"}, {2, "running"}, {3, "registered"},
                                               {4, "done"},  {-1, "bad"},  {5, "unknown"}, {-2, "unknown"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(String(static_cast<pluginState>(v)), text) << v;
}

// ---- Compiling -------------------------------------------------------------------------------

TEST(PluginProgram, CompileOutcomes) {
  // A null `err` means the sources must compile; otherwise `err` is the exact message and `fault`
  // says whether it must be a FaultError.
  struct Case {
    const char* name;
    SourceFiles files;
    const char* err;  // nullptr: compiles
    bool fault;
  } cases[] = {
      {"imports resolve in the table, then the builtin",
       {{"main.go",
         "// testengine: passthrough\nimport (\n\t\"fmt\"\n\t\"ostrelix\"\n\tent \"varnetta/ingest/entry\"\n"
         "\t\"varnetta/lib/jsonparser\"\n)\n"}},
       nullptr,
       false},
      {"unknown import",
       {{"main.go", "// testengine: passthrough\nimport \"varnetta/nosuch\"\n"}},
       "main.go:2:8: could not import varnetta/nosuch",
       false},
      {"compile error in a second file",
       {{"a.go", "// testengine: passthrough\n"}, {"b.go", "package main\n\n// testengine-error: syntax error: x\n"}},
       "b.go:3:1: syntax error: x",
       false},
      {"fault in the compiler",
       {{"main.go", "// testengine: compiler-fault\n"}},
       "failed to build program - index out of range [3] with length 3",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pp = PluginProgram::NewPlugin(CurrentEngine(), c.files, false);
    if (c.err == nullptr) {
      ASSERT_TRUE(pp) << pp.error().Message();
      EXPECT_EQ((*pp)->State(), stateBuilt);
      // A built program that was never run has no callbacks, and its Close must still return no
      // error.
      EXPECT_OK((*pp)->Close());  // a built program closes with nothing to do
      continue;
    }
    ASSERT_FALSE(pp);
    EXPECT_EQ(pp.error().Message(), c.err);
    // Only the compiler's own crash counts as a fault; unknown imports and syntax errors are
    // ordinary errors located by file, line and column.
    EXPECT_EQ(IsFaultError(pp.error()), c.fault);
  }
  // A null engine is refused with ErrNoEngine before the sources matter.
  auto none = PluginProgram::NewPlugin(nullptr, {{"main.go", ""}}, false);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), ErrNoEngine);
}

// ---- Registration ------------------------------------------------------------------------------

TEST(PluginProgram, RunOutcomes) {
  const core::Error boom("boom");
  struct Case {
    // `is` is the error that core::Is must find in Run's result; `cancelled` marks the cases where
    // Run's time-out cancels a program that is still alive.
    const char* name;
    std::function<MainFunc(std::shared_ptr<Probe>)> main;
    const char* err;
    core::Error is;
    bool cancelled;  // the program's context was cancelled by Run
  } cases[] = {
      {"never registers: time-out, program cancelled", waitsForCancel, "Timed out waiting for program to register",
       ErrRegisterTimeout, true},
      {"returns an error before registering", [&](std::shared_ptr<Probe>) { return [&](Env&) { return boom; }; },
       "program exited before registration: boom", boom, false},
      {"returns without error before registering",
       [](std::shared_ptr<Probe>) { return [](Env&) { return core::Error{}; }; },
       "program exited before registration: program returned without error", ErrExitedWithoutError, false},
      {"faults before registering",
       [](std::shared_ptr<Probe>) { return [](Env&) -> core::Error { throw Panic{"nil map"}; }; },
       "program exited before registration: failed to execute program - nil map", ErrFaultExecute, false},
      {"empty name: the program gets the refusal and returns it",
       [](std::shared_ptr<Probe>) { return [](Env& env) { return env.Execute(Passthrough("")); }; },
       "program exited before registration: invalid name", ErrInvalidName, false},
      {"a function missing: the program gets the refusal, Run waits on",
       [](std::shared_ptr<Probe> probe) {
         // Execute refuses the registration because flush is null, but this program does not give
         // up, so Run sees no registration and times out.
         return [probe](Env& env) {
           Registration r = Passthrough("p");
           r.flush = nullptr;
           probe->executeErr = env.Execute(std::move(r));
           env.ctx.Wait();
           probe->ended = true;
           return env.ctx.Err();
         };
       },
       "Timed out waiting for program to register", ErrRegisterTimeout, true},
  };
  // Each case gets its own program name, because `build` installs each main under the name it is
  // given.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto probe = std::make_shared<Probe>();
    auto pp = build("run-" + std::to_string(n++), c.main(probe));
    // The cases that end before registering get a bound no loaded machine
    // reaches, so their own outcome always comes before the time-out.
    const bool timesOut = core::Is(c.is, ErrRegisterTimeout);
    core::Error err = pp->Run(timesOut ? 50 * core::Millisecond : kBound);
    EXPECT_EQ(err.Message(), c.err);
    EXPECT_TRUE(core::Is(err, c.is));
    // None of these outcomes leaves the host ready for Config.
    EXPECT_FALSE(pp->Ready());
    if (c.cancelled) {
      // A cancelled program ends on its own thread after Run has returned, so the test waits,
      // bounded, for `ended` before closing.
      EXPECT_TRUE(testsupport::WaitFor([&] { return probe->ended.load(); }, kBound));
    }
    core::Error cerr = pp->Close();
    // No case registered, so Close has no close callback to call and must not report a fault from
    // one.
    EXPECT_FALSE(core::Is(cerr, ErrFaultClose)) << "no close callback to call: " << cerr.Message();
    // Run is allowed once: after Close, a second Run is refused with ErrBadProgramState.
    EXPECT_EQ(pp->Run(core::Second), ErrBadProgramState) << "runs once";
  }
}

TEST(PluginProgram, RefusedRegistrationsAndSecondExecute) {
  // Empty name and a missing function are refused, then a task of the
  // program's own registers; a second Execute is refused and changes nothing.
  auto probe = std::make_shared<Probe>();
  // Holds the program until the test has seen Run succeed, so the second Execute surely comes
  // after a registration has been accepted.
  Gate afterRun;
  std::atomic<bool> secondDone{false};
  core::Error refusedName, refusedParams, secondErr;
  std::atomic<int> firstCalls{0}, secondCalls{0};
  // Builds a Process callback that counts its calls into `calls` and returns the batch unchanged;
  // the counters live in the test, which outlives every call.
  auto counting = [](std::atomic<int>& calls) {
    return Process([&calls](std::vector<EntryPtr> e) {
      ++calls;
      return core::Result<std::vector<EntryPtr>>{std::move(e), {}};
    });
  };
  auto pp = build("execute-twice", [&, probe](Env& env) {
    refusedName = env.Execute(Passthrough(""));
    Registration partial = Passthrough("p");
    partial.configure = nullptr;
    refusedParams = env.Execute(partial);
    Registration first = Passthrough("first");
    first.process = counting(firstCalls);
    // The accepted Execute parks until Close, so it runs on its own thread while main goes on to
    // try a second registration.
    std::thread task([&, first] {
      probe->executeErr = env.Execute(first);  // parks until Close
      probe->executeReturned = true;
    });
    afterRun.Wait();
    Registration second = Passthrough("second");
    second.process = counting(secondCalls);
    secondErr = env.Execute(second);
    secondDone = true;
    // Joins only after Close releases the first Execute, so main cannot return before the test
    // calls Close.
    task.join();
    probe->ended = true;
    return core::Error{};
  });
  ASSERT_OK(pp->Run(kBound));
  afterRun.Open();
  ASSERT_TRUE(testsupport::WaitFor([&] { return secondDone.load(); }, kBound));
  EXPECT_EQ(refusedName, ErrInvalidName);
  EXPECT_EQ(refusedParams, ErrInvalidParameters);
  EXPECT_EQ(secondErr, ErrAlreadyRegistered);
  EXPECT_TRUE(pp->Ready());
  // The host keeps the first accepted registration; the refused ones and the later one leave no
  // trace in its name or its callbacks.
  EXPECT_EQ(pp->Name(), "first");
  ASSERT_OK(pp->Config(config::VariableConfig{}, nullptr));
  ASSERT_OK(pp->Start());
  ASSERT_OK(pp->Process(makeEntries({"a"})).err);
  EXPECT_EQ(firstCalls.load(), 1);
  EXPECT_EQ(secondCalls.load(), 0);
  EXPECT_OK(pp->Close());
  EXPECT_TRUE(probe->ended);
  EXPECT_OK(probe->executeErr);
}

// ---- Calls in the wrong state --------------------------------------------------------------------

TEST(PluginProgram, CallsFollowTheStates) {
  auto probe = std::make_shared<Probe>();
  std::atomic<int> flushes{0};
  Registration r = Passthrough("states");
  // Counts its calls and yields a single "held" entry, so the test can tell whether Flush reached
  // the callback.
  r.flush = Flush([&] {
    ++flushes;
    return makeEntries({"held"});
  });
  auto pp = build("states", registering(probe, r));

  // Before Run nothing is registered: Config and Process give ErrNotReady, Start names the current
  // state, and Flush returns nothing.
  EXPECT_EQ(pp->Config(config::VariableConfig{}, nullptr), ErrNotReady) << "before registration";
  EXPECT_EQ(pp->Process(makeEntries({"a"})).err, ErrNotReady);
  EXPECT_EQ(pp->Start().Message(), "program is in an invlaid state built");
  EXPECT_TRUE(pp->Flush().empty());

  ASSERT_OK(pp->Run(kBound));
  EXPECT_TRUE(pp->Ready());
  // Registered but not started: Process is refused with a message naming the actual and the
  // expected state, and returns no entries.
  auto [none, err] = pp->Process(makeEntries({"a"}));
  EXPECT_EQ(err.Message(), "bad state, registered != running");
  EXPECT_TRUE(none.empty());
  // Flush before Start neither calls the callback nor returns entries, which `flushes` staying at
  // 0 confirms.
  EXPECT_TRUE(pp->Flush().empty()) << "not flushed before Start";
  EXPECT_EQ(flushes.load(), 0);

  ASSERT_OK(pp->Config(config::VariableConfig{}, nullptr));
  ASSERT_OK(pp->Start());
  // Ready holds only in the registered state, so it turns false once Start moves the program to
  // running.
  EXPECT_FALSE(pp->Ready());
  EXPECT_EQ(pp->State(), stateRunning);
  EXPECT_EQ(pp->Config(config::VariableConfig{}, nullptr).Message(), "bad state, running != registered");
  EXPECT_EQ(pp->Start().Message(), "program is in an invlaid state running");
  EXPECT_THAT(dataOf(pp->Flush()), ElementsAre("held"));

  EXPECT_OK(pp->Close());
  EXPECT_EQ(pp->State(), stateDone);
  // After Close the state is done, and Flush no longer reaches the callback.
  EXPECT_TRUE(pp->Flush().empty()) << "nothing after the end";
  EXPECT_EQ(pp->Process(makeEntries({"a"})).err.Message(), "bad state, done != running");
}

// ---- Callbacks -----------------------------------------------------------------------------------

TEST(PluginProgram, CallbackFaultsAndErrors) {
  const core::Error refused("refused");
  // The first non-null message field names the step expected to fail; steps before it must
  // succeed, and steps after it are skipped. A thrown Panic comes back as a fault prefixed with
  // the step's text, while a returned error comes back unchanged.
  struct Case {
    const char* name;
    std::function<void(Registration&)> patch;
    const char* configErr;
    const char* startErr;
    const char* processErr;
    bool processFault;
  } cases[] = {
      {"configure faults",
       [](Registration& r) { r.configure = Configure([](auto, auto) -> core::Error { throw Panic{"cfg"}; }); },
       "failed to call Config - cfg", nullptr, nullptr, false},
      {"configure fails", [&](Registration& r) { r.configure = Configure([&](auto, auto) { return refused; }); },
       "refused", nullptr, nullptr, false},
      {"start faults", [](Registration& r) { r.start = Start([]() -> core::Error { throw Panic{"st"}; }); }, nullptr,
       "failed to start program - st", nullptr, false},
      {"start fails", [&](Registration& r) { r.start = Start([&] { return refused; }); }, nullptr, "refused", nullptr,
       false},
      {"process faults",
       [](Registration& r) {
         r.process = Process([](std::vector<EntryPtr>) -> core::Result<std::vector<EntryPtr>> {
           throw Panic{"runtime error: invalid memory address or nil pointer dereference"};
         });
       },
       nullptr, nullptr, "failed to call Process - runtime error: invalid memory address or nil pointer dereference",
       true},
      {"process fails",
       [&](Registration& r) {
         r.process = Process([&](std::vector<EntryPtr>) { return core::Result<std::vector<EntryPtr>>{{}, refused}; });
       },
       nullptr, nullptr, "refused", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto probe = std::make_shared<Probe>();
    Registration r = Passthrough("cb");
    c.patch(r);
    auto pp = build("callbacks-" + std::to_string(n++), registering(probe, r));
    ASSERT_OK(pp->Run(kBound));
    core::Error err = pp->Config(config::VariableConfig{}, nullptr);
    if (c.configErr) {
      EXPECT_EQ(err.Message(), c.configErr);
      // A failed Config keeps the program registered, and Close still succeeds afterwards.
      EXPECT_EQ(pp->State(), stateRegistered) << "a failed Config leaves the state";
      EXPECT_OK(pp->Close());
      continue;
    }
    ASSERT_OK(err);
    err = pp->Start();
    if (c.startErr) {
      EXPECT_EQ(err.Message(), c.startErr);
      EXPECT_EQ(pp->State(), stateRegistered) << "a failed Start leaves the state";
      EXPECT_OK(pp->Close());
      continue;
    }
    ASSERT_OK(err);
    // Two batches show that a failing or faulting Process leaves the program running and callable
    // again, with no output each time.
    for (int batch = 0; batch < 2; ++batch) {  // the host stays usable after a fault
      auto [out, perr] = pp->Process(makeEntries({"a", "b"}));
      EXPECT_EQ(perr.Message(), c.processErr);
      EXPECT_EQ(IsFaultError(perr), c.processFault);
      EXPECT_TRUE(out.empty());
      EXPECT_EQ(pp->State(), stateRunning);
    }
    EXPECT_OK(pp->Close());
  }
}

TEST(PluginProgram, FlushFaultIsSilent) {
  auto probe = std::make_shared<Probe>();
  Registration r = Passthrough("flush");
  // Flush has no error to return, so a throw in the callback yields an empty batch and is not
  // reported; Close still succeeds.
  r.flush = Flush([]() -> std::vector<EntryPtr> { throw Panic{"flush"}; });
  auto pp = build("flush-fault", registering(probe, r));
  ASSERT_OK(pp->Run(kBound));
  // Start is reached here straight from registration, with no Config call in between.
  ASSERT_OK(pp->Start());
  EXPECT_TRUE(pp->Flush().empty());
  EXPECT_OK(pp->Close());
}

// ---- Close ----------------------------------------------------------------------------------------

TEST(PluginProgram, CloseReturnRules) {
  // Close returns main's exit error ahead of the close callback's error, and gives no error when
  // neither has one.
  const core::Error exitErr("exit error"), closeErr("close error");
  struct Case {
    const char* name;
    core::Error exit;   // what main returns after Execute
    core::Error close;  // what the close callback returns
    core::Error want;
  } cases[] = {
      {"the exit error first", exitErr, closeErr, exitErr},
      {"then the close callback's error", {}, closeErr, closeErr},
      {"none", {}, {}, {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto probe = std::make_shared<Probe>();
    Registration r = Passthrough("close");
    // Captures the case's error by value, so the callback does not depend on the loop variable.
    r.close = Close([e = c.close] { return e; });
    auto pp = build("close-" + std::to_string(n++), registering(probe, r, c.exit));
    ASSERT_OK(pp->Run(kBound));
    ASSERT_OK(pp->Start());
    EXPECT_EQ(pp->Close(), c.want);
    // Close releases the parked Execute, which returns no error, before Close itself returns.
    EXPECT_TRUE(probe->executeReturned);
    EXPECT_OK(probe->executeErr);
    // A non-null exit error leaves the program in the bad state; otherwise it ends in the done
    // state.
    EXPECT_EQ(pp->State(), c.exit ? stateBad : stateDone);
    EXPECT_EQ(pp->Close(), c.want) << "a second Close gives the same";
  }

  // A program that ended on its own (done or bad): its error.
  const core::Error early("early");
  // This main returns before registering, so Run's error only wraps `early`, the state turns bad,
  // and Close returns `early` itself.
  auto pp = build("close-early", [&](Env&) { return early; });
  EXPECT_TRUE(core::Is(pp->Run(kBound), early));
  EXPECT_EQ(pp->State(), stateBad);
  EXPECT_EQ(pp->Close(), early);
}

TEST(PluginProgram, DebugPrintRouting) {
  // The program's prints reach stdout only when the host is built with debug; otherwise they are
  // dropped.
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "quiet");
    auto probe = std::make_shared<Probe>();
    ::testing::internal::CaptureStdout();
    auto pp = build(
        "print",
        [probe](Env& env) {
          env.print("hello ");
          env.print("world\n");
          return env.Execute(Passthrough("print"));
        },
        debug);
    ASSERT_OK(pp->Run(kBound));
    EXPECT_OK(pp->Close());
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, debug ? "hello world\n" : "");
  }
}

// ---- Close in the states the host must not leave a program in ----------------------------------

// A program whose registration timed out has no close callback: Close
// releases and cancels it instead of faulting on the missing callback, also
// when it registered after the time-out.
TEST(PluginProgram, CloseAfterTimeoutSkipsTheMissingCallback) {
  {
    auto probe = std::make_shared<Probe>();
    auto pp = build("never", waitsForCancel(probe));
    // Run gives up after 20ms while the program, which never registers, is still alive or only
    // starting.
    EXPECT_EQ(pp->Run(20 * core::Millisecond), ErrRegisterTimeout);
    // The program's task may start only after Run gave up (a busy machine),
    // and it may then have seen the cancellation and ended already.
    EXPECT_TRUE(testsupport::WaitFor(
        [&] {
          // The program may still be running or may have ended already; either state lets Close go
          // on without calling a callback.
          const pluginState st = pp->State();
          return st == stateRunning || st == stateBad;
        },
        kBound))
        << String(pp->State());
    core::Error err = pp->Close();
    EXPECT_FALSE(IsFaultError(err)) << err.Message();
    // waitsForCancel returns the context's error, so the cancellation by Close surfaces as
    // core::ErrCanceled.
    EXPECT_EQ(err, core::ErrCanceled) << "the program's exit error";
    EXPECT_TRUE(probe->ended);
  }
  auto probe = std::make_shared<Probe>();
  Gate late;
  auto pp = build("late", [probe, &late](Env& env) {
    // Waits on the gate so that its registration lands strictly after Run has timed out.
    late.Wait();  // registers only after Run gave up
    probe->executeErr = env.Execute(Passthrough("late"));
    probe->executeReturned = true;
    env.ctx.Wait();
    probe->ended = true;
    return core::Error{};
  });
  EXPECT_EQ(pp->Run(20 * core::Millisecond), ErrRegisterTimeout);
  late.Open();
  // The late registration still turns the host ready even though Run has already returned
  // ErrRegisterTimeout.
  ASSERT_TRUE(testsupport::WaitFor([&] { return pp->Ready(); }, kBound));
  core::Error err = pp->Close();
  EXPECT_FALSE(IsFaultError(err)) << err.Message();
  // Close releases the late Execute and cancels the program, whose main returns no error, so Close
  // returns none.
  EXPECT_OK(err);
  EXPECT_TRUE(probe->executeReturned);
  EXPECT_TRUE(probe->ended);
}

// A program that registered but was never started (its configure callback
// failed) is released and cancelled by Close, not left parked in Execute.
TEST(PluginProgram, CloseReleasesAProgramNeverStarted) {
  auto probe = std::make_shared<Probe>();
  std::atomic<int> closes{0};
  Registration r = Passthrough("unstarted");
  // Configure always fails, so the program stays registered and never reaches Start.
  r.configure = Configure([](auto, auto) { return core::Error("bad key"); });
  r.close = Close([&] {
    ++closes;
    return core::Error{};
  });
  auto pp = build("unstarted", registering(probe, r));
  ASSERT_OK(pp->Run(kBound));
  EXPECT_EQ(pp->Config(config::VariableConfig{}, nullptr).Message(), "bad key");
  // Close runs on another thread, so a hang shows up as a failed bounded wait instead of blocking
  // the whole test.
  auto closing = std::async(std::launch::async, [&] { return pp->Close(); });
  ASSERT_EQ(closing.wait_for(std::chrono::nanoseconds(kBound)), std::future_status::ready) << "Close hangs";
  EXPECT_OK(closing.get());
  EXPECT_TRUE(probe->executeReturned);
  // The close callback runs only for a program that was started, so it is skipped here even though
  // Close releases Execute.
  EXPECT_EQ(closes.load(), 0) << "never started: no close callback";
  EXPECT_EQ(pp->State(), stateDone);
}

// A close callback that faults: Close reports the fault and still releases
// the program.
TEST(PluginProgram, CloseFaultStillReleases) {
  auto probe = std::make_shared<Probe>();
  Registration r = Passthrough("closefault");
  r.close = Close([]() -> core::Error { throw Panic{"close"}; });
  auto pp = build("close-fault", registering(probe, r));
  ASSERT_OK(pp->Run(kBound));
  ASSERT_OK(pp->Start());
  core::Error err = pp->Close();
  // The step text "failed to close program" prefixes the thrown value, and the program is still
  // released and ends.
  EXPECT_EQ(err.Message(), "failed to close program - close");
  EXPECT_TRUE(IsFaultError(err));
  EXPECT_TRUE(probe->executeReturned);
  EXPECT_TRUE(probe->ended);
}

// A program that ignores its cancellation cannot hang Close: after the bound
// it is abandoned, and what it still uses stays valid for it.
TEST(PluginProgram, CloseAbandonsAProgramIgnoringCancellation) {
  auto probe = std::make_shared<Probe>();
  // Held by shared_ptr and copied into main, so the gate stays valid after the test drops the host
  // and even after the test body returns.
  auto gate = std::make_shared<Gate>();
  Registration r = Passthrough("stubborn");
  auto pp = build(
      "stubborn",
      [probe, gate, r](Env& env) {
        probe->executeErr = env.Execute(r);
        probe->executeReturned = true;
        // Ignores cancellation entirely, so Close can only wait out its bound and then abandon the
        // program.
        gate->Wait();  // ignores env.ctx
        env.print("still here\n");
        EXPECT_EQ(env.Execute(r), ErrAlreadyRegistered) << "the host's state outlives the host";
        probe->ended = true;
        return core::Error{};
      },
      false, HostOptions{10 * core::Millisecond, 100 * core::Millisecond});
  ASSERT_OK(pp->Run(kBound));
  ASSERT_OK(pp->Start());
  auto closing = std::async(std::launch::async, [&] { return pp->Close(); });
  // If Close hangs, opening the gate lets the program finish before the test fails, so no thread
  // is left parked.
  if (closing.wait_for(std::chrono::nanoseconds(kBound)) != std::future_status::ready) {
    gate->Open();
    FAIL() << "Close waits without a bound";
  }
  core::Error err = closing.get();
  EXPECT_TRUE(core::Is(err, ErrAbandoned)) << err.Message();
  EXPECT_EQ(err.Message(), "program did not stop after cancellation and was abandoned (waited 100ms)");
  EXPECT_TRUE(probe->executeReturned);
  // Drops the host while the program still runs; the program goes on to print and to call Execute
  // again.
  pp.reset();  // the host goes; the program still runs
  gate->Open();
  // The stubborn program finishes on its own thread once the gate opens.
  EXPECT_TRUE(testsupport::WaitFor([&] { return probe->ended.load(); }, kBound));
}

// A callback that has not returned is reported once it has run
// slowCallAfter, and again every slowCallEvery while it lasts, with the
// program's name and the callback's; the report changes nothing for the call.
TEST(PluginProgram, LongCallsAreReported) {
  // Guarded by a mutex, because the slowCall reporter runs off the test thread while the test
  // reads its contents.
  struct Reports {
    std::mutex mu;
    std::vector<std::string> seen;
    std::vector<core::Duration> running;
  };
  auto reports = std::make_shared<Reports>();
  auto gate = std::make_shared<Gate>();
  HostOptions opts;
  opts.callTimeout = 0;
  opts.slowCallAfter = 20 * core::Millisecond;
  opts.slowCallEvery = 20 * core::Millisecond;
  // Records "program callback" together with how long the call has been running at each report.
  opts.slowCall = [reports](std::string_view program, std::string_view callback, core::Duration running) {
    std::lock_guard lk(reports->mu);
    reports->seen.push_back(std::string(program) + " " + std::string(callback));
    reports->running.push_back(running);
  };
  Registration r = Passthrough("sleeper");
  r.process = Process([gate](std::vector<EntryPtr> ents) -> core::Result<std::vector<EntryPtr>> {
    gate->Wait();
    return {std::move(ents), {}};
  });
  auto pp = build("sleeper", registering(std::make_shared<Probe>(), r), false, opts);
  ASSERT_OK(pp->Run(kBound));
  ASSERT_OK(pp->Start());
  // Process runs on another thread because it blocks on the gate until the test has seen enough
  // reports.
  auto call = std::async(std::launch::async, [&] { return pp->Process(makeEntries({"a"})); });
  const bool reported = testsupport::WaitFor(
      [&] {
        std::lock_guard lk(reports->mu);
        // Three reports need at least 20ms, then 20ms more, then 20ms more, which shows both the
        // first report and the repeats.
        return reports->seen.size() >= 3;
      },
      kBound);
  // Opens the gate before checking `reported`, so the blocked call always returns and the async
  // result can be collected.
  gate->Open();
  auto res = call.get();
  ASSERT_TRUE(reported) << "a call that does not return is reported, again while it lasts";
  ASSERT_OK(res.err);
  // The reports changed nothing for the call: it returns its batch unchanged and without error.
  EXPECT_THAT(dataOf(res.value), ElementsAre("a"));
  {
    std::lock_guard lk(reports->mu);
    for (const std::string& s : reports->seen) EXPECT_EQ(s, "sleeper Process");
    for (size_t i = 0; i < reports->running.size(); ++i) {
      // The n-th report comes no earlier than after + (n-1) * every.
      EXPECT_GE(reports->running[i], static_cast<core::Duration>(20 * (i + 1)) * core::Millisecond) << i;
    }
  }
  // The host stays usable after long calls and closes normally.
  ASSERT_OK(pp->Close());
}

}  // namespace
}  // namespace ingest::processors::plugin
