// A script engine for the plugin host's tests: its "programs" are C++
// functions that behave like Go plugin programs (register, never register,
// return early, fault in a callback, ignore cancellation, print).
//
// A source file selects its program by a comment line
//
//   // testengine: <name>
//
// naming a program defined with TestEngine::Define (the engine defines
// "passthrough" itself). The engine also checks the file's imports through
// the importer, the way a real compiler resolves them, and reports errors as
// "file.go:LINE:COL: message":
//
//   - an import the importer does not know: "could not import <path>";
//   - a line "// testengine-error: <message>": that message at that line;
//   - no program comment, or an unknown name: at line 1.
//
// A file "// testengine: compiler-fault" makes the compiler itself fault.
// A program faults (a Go panic) by throwing Panic; the engine turns it into
// a Fault, in main and in every callback made with the helpers below.
//
// The engine installed for the whole test program (Installed()) is the
// process's engine (plugin::SetEngine), so the real registry and chain use
// it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/error.h"
#include "ingest/processors/plugin/configmap.h"
#include "ingest/processors/plugin/engine.h"

namespace ingest::processors::plugin::testengine {

// Thrown by a test program to fault, with the fault's value.
struct Panic {
  std::string value;
};

// What a test program's main function is given.
struct Env {
  core::Context ctx;
  PrintSink print;
  std::shared_ptr<Builtin> builtin;

  core::Error Execute(Registration r) const { return builtin->Execute(std::move(r)); }
};

// A program's main function: returns its exit error; throws Panic to fault.
using MainFunc = std::function<core::Error(Env& env)>;

// Callbacks written as plain functions; a Panic they throw becomes a Fault.
ConfigFunc Configure(std::function<core::Error(std::shared_ptr<const ConfigMap>, std::shared_ptr<Tagger>)> fn);
StartFunc Start(std::function<core::Error()> fn);
CloseFunc Close(std::function<core::Error()> fn);
ProcessFunc Process(std::function<core::Result<std::vector<EntryPtr>>(std::vector<EntryPtr>)> fn);
FlushFunc Flush(std::function<std::vector<EntryPtr>()> fn);

// A registration whose callbacks do nothing and pass batches on.
Registration Passthrough(std::string name);

class TestEngine final : public Engine {
 public:
  TestEngine();

  std::string_view Name() const noexcept override { return "testengine"; }
  Guarded<CompileResult> Compile(const SourceFiles& files, const Importer& imp) override;

  // Defines (or replaces) the program named `name`.
  void Define(const std::string& name, MainFunc main);
  // How many programs were compiled so far.
  int Compiled() const { return compiled_.load(); }

 private:
  mutable std::mutex mu_;
  std::map<std::string, MainFunc, std::less<>> programs_;
  std::atomic<int> compiled_{0};
};

// The engine installed as the process's engine for the whole test program.
TestEngine& Installed();

// A gate a test opens once; programs wait on it.
class Gate {
 public:
  void Open() {
    std::lock_guard lk(mu_);
    open_ = true;
    cv_.notify_all();
  }
  void Wait() {
    std::unique_lock lk(mu_);
    cv_.wait(lk, [&] { return open_; });
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool open_ = false;
};

}  // namespace ingest::processors::plugin::testengine
