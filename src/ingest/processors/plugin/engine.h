// ingest/processors/plugin/engine.h: the script engine a plugin program runs in.
//
// The plugin host (host.h) compiles and runs users' preprocessors, written as
// Go programs, through this interface only; it knows nothing of how an
// engine works inside. An engine provides:
//
//   - Engine::Compile: compiles a set of in-memory source files (base name to
//     content, read-only) against an Importer. The importer resolves import
//     paths in the package table (packages.h) first, then in the program's
//     own builtin package "ostrelix" (Builtin below). A compile error is a
//     core::Error whose text is "file.go:LINE:COL: message" (the first error;
//     later ones may follow on further lines).
//   - Program::Run: runs the compiled program's main function on the calling
//     thread until it returns, under a cancellation context, with everything
//     the program prints through its print builtins handed to a print sink.
//   - program functions as callable values (the Registration's five
//     callbacks): the program hands them to Builtin::Execute, and host
//     threads call them while the program's own main task is parked inside
//     Execute.
//   - faults: when something inside the engine or the program ends
//     abnormally (a Go panic, a run-time error, a fault of the engine itself)
//     the operation returns a Fault holding the fault's value in its default
//     text form (what Go's fmt would print for the panic value) instead of
//     returning normally. Nothing escapes an engine call as a C++ exception
//     (the host still catches one and treats it as a Fault).
//
// Sequence, as the host drives it:
//
//   1. Compile (any thread). The engine may keep copies of the files; it
//      keeps the Importer's Builtin (a shared_ptr) for the program's life.
//   2. Run, once, on a thread of the host's (the program's main task). The
//      program calls Builtin::Execute from main, or from a task it started,
//      with its name and five functions; Execute blocks that task until the
//      host releases the program (normally at close), then returns.
//   3. While the main task is blocked in Execute, host threads call the
//      registered functions: configure and start on the start-up thread,
//      process and flush on the stream's thread, close on the closing
//      thread. The host never runs two of them at once for one program, but
//      successive calls may come from different threads. The program's own
//      tasks (goroutines) keep running meanwhile; the engine schedules them.
//   4. The host releases Execute and cancels the run's context; Run should
//      then return soon. A program that ignores cancellation may keep Run's
//      thread forever: the host then abandons that thread (never joins it)
//      and keeps the Program, its functions and the Builtin alive for it
//      (shared ownership), so the engine must not depend on anything the
//      host owns besides what it holds through these interfaces.
//
// Contexts: every call takes a core::Context; when it ends, a call that
// waits inside the program (a channel receive, a sleep, a lock) should end
// too, with a Fault or the program's own result. An engine that cannot
// interrupt a wait may ignore the context; the host bounds its own waits.
//
// Thread safety: Engine::Compile may be called from several threads at once
// (one engine serves every plugin preprocessor of the process). A Program's
// Run is called once; its registered functions as described above.
#pragma once

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/error.h"
#include "ingest/entry/entry.h"
#include "ingest/processors/plugin/tagger.h"

namespace ingest::processors::plugin {

class ConfigMap;  // configmap.h
struct Package;   // packages.h
class PackageTable;  // packages.h

// Entries are shared between the chain, the host and the program, which may
// change them in place or return new ones.
using EntryPtr = std::shared_ptr<entry::Entry>;

// The program's source files: base name ("main.go") to the file's whole
// content. Read-only for the engine.
using SourceFiles = std::map<std::string, std::string, std::less<>>;

// An abnormal end inside the engine or the program.
struct Fault {
  // The fault's value in its default text form (for a Go panic, what fmt's
  // %v prints for the recovered value). May be empty.
  std::string value;
};

// The result of an engine call: what the call returned, or the Fault it
// ended with.
template <class T>
using Guarded = std::expected<T, Fault>;

// ---- Program functions -----------------------------------------------------------------------
//
// The five callbacks a program registers through Execute, as callable
// values. An empty std::function stands for a function the program left out
// (a nil function value). Each value keeps what it needs of its program alive
// for as long as the host holds it.

// The program's configure callback: reads its preprocessor section and keeps
// the tagger (both shared, the program may hold on to them). Returns the
// callback's error (empty for none).
using ConfigFunc = std::function<Guarded<core::Error>(const core::Context& ctx, std::shared_ptr<const ConfigMap> cm,
                                                      std::shared_ptr<Tagger> tg)>;
// The start callback: the callback's error.
using StartFunc = std::function<Guarded<core::Error>(const core::Context& ctx)>;
// The close callback: the callback's error.
using CloseFunc = std::function<Guarded<core::Error>(const core::Context& ctx)>;
// The process callback: the batch to pass on (the same entries, fewer, more
// or new ones) and the callback's error.
using ProcessFunc =
    std::function<Guarded<core::Result<std::vector<EntryPtr>>>(const core::Context& ctx, std::vector<EntryPtr> ents)>;
// The flush callback: entries the program still holds.
using FlushFunc = std::function<Guarded<std::vector<EntryPtr>>(const core::Context& ctx)>;

// What a program hands to Execute.
struct Registration {
  std::string name;
  ConfigFunc configure;
  StartFunc start;
  CloseFunc close;
  ProcessFunc process;
  FlushFunc flush;
};

// ---- The builtin package ---------------------------------------------------------------------

// The package "ostrelix" of one program, implemented by the host and bound
// to that program's host record. Its declarations, for the engine to bind,
// are those of BuiltinPackage() in packages.h: the function Execute, the
// function types Config (ConfigFunc), Flush (FlushFunc) and Process
// (ProcessFunc), and the interface types ConfigMap and Tagger (configmap.h).
class Builtin {
 public:
  virtual ~Builtin() = default;

  // Execute of package ostrelix, called by the program (from its main task or
  // a task it started). Refuses a bad registration at once ("invalid name",
  // "invalid parameters", "already registered"); otherwise registers the
  // program and blocks the calling task until the host releases it, then
  // returns no error. The engine must keep other host threads able to call
  // the registered functions while this call blocks.
  virtual core::Error Execute(Registration reg) = 0;
};

// ---- Compiling and running ------------------------------------------------------------------

// What the print builtins of a running program produce, in order, each
// value already in its text form (the engine adds blanks and line ends the
// way the builtin does). Called from any task of the program.
using PrintSink = std::function<void(std::string_view text)>;

// Resolves the imports of one program: the package table first, then the
// program's builtin package.
class Importer {
 public:
  Importer(const PackageTable& table, std::shared_ptr<Builtin> builtin)
      : table_(&table), builtin_(std::move(builtin)) {}

  // The package imported as `path`: the table's, else the builtin package
  // for "ostrelix"; nullptr for any other path (the engine reports the
  // import as a compile error at the import's position).
  const Package* Import(std::string_view path) const;
  // The program's builtin package, to which the builtin's Execute is bound.
  // The engine keeps it for the program's life.
  const std::shared_ptr<Builtin>& BuiltinImpl() const noexcept { return builtin_; }

 private:
  const PackageTable* table_;
  std::shared_ptr<Builtin> builtin_;
};

// A compiled program.
class Program {
 public:
  virtual ~Program() = default;

  // Runs the program's main function on the calling thread until it
  // returns. `ctx` ends when the host cancels the program: waits inside the
  // program should then end. `print` receives the print builtins' output.
  // Returns the program's exit error (empty when main returned normally; an
  // error when the engine reports the program as failed, such as an exit
  // with a non-zero status), or the Fault it ended with.
  virtual Guarded<core::Error> Run(const core::Context& ctx, PrintSink print) = 0;
  // Limits the memory the program's own values may take to `bytes` (0: no
  // limit); an allocation beyond it ends the program (or the callback) with
  // a fault naming the limit. Called before Run. An engine that cannot
  // count its memory ignores it.
  virtual void SetMemoryLimit(size_t bytes) { (void)bytes; }
};

// The result of a compile: the program, or the compile error
// ("file.go:LINE:COL: message").
using CompileResult = std::expected<std::unique_ptr<Program>, core::Error>;

class Engine {
 public:
  virtual ~Engine() = default;

  // The engine's name, as `Plugin-Engine` names it.
  virtual std::string_view Name() const noexcept = 0;
  // Compiles `files` as one program of package main. Imports are resolved
  // through `imp` only. A Fault is a fault of the compiler itself.
  virtual Guarded<CompileResult> Compile(const SourceFiles& files, const Importer& imp) = 0;
};

// ---- The process's engine --------------------------------------------------------------------

// The name of the one engine there is, the value `Plugin-Engine` accepts
// besides the empty text.
inline constexpr std::string_view kEngineName = "gointerp";

// Sets the engine that plugin preprocessors use (null: none). The program
// sets it once at start; tests set their own. Thread-safe.
void SetEngine(std::shared_ptr<Engine> eng);
// The engine set by SetEngine, or null when none is. Thread-safe.
std::shared_ptr<Engine> CurrentEngine();

}  // namespace ingest::processors::plugin
