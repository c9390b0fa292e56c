/*
 * Implements a fake script engine whose programs are C++ functions chosen by a comment line in the
 * source, not compiled from it. Compile scans each file line by line for the program-selecting
 * comment, a forced-error comment and import specs, and checks each import against the importer.
 * It then pairs the chosen MainFunc with the importer's builtin in a testProgram. Running that
 * program builds an Env and calls the function, and the callback helpers wrap plain functions the
 * same way, so a thrown Panic comes back as a Fault instead of escaping. Programs live in a
 * mutex-guarded map that Define fills, and Installed creates the engine once and makes it the
 * process engine.
 */
#include "ingest/processors/plugin/test_engine.h"

#include <optional>
#include <sstream>

#include "core/gofmt.h"
#include "ingest/processors/plugin/packages.h"

namespace ingest::processors::plugin::testengine {
namespace {

// Runs fn and returns its value; only a Panic is caught, turned into an unexpected Fault carrying
// the panic's value, while any other exception passes through unchanged.
template <class T, class F>
Guarded<T> catchPanic(F&& fn) {
  try {
    return fn();
  } catch (const Panic& p) {
    return std::unexpected(Fault{p.value});
  }
}

class testProgram final : public Program {
 public:
  testProgram(MainFunc main, std::shared_ptr<Builtin> builtin) : main_(std::move(main)), builtin_(std::move(builtin)) {}
  // Each run gets a fresh Env built from the caller's context and print sink plus the builtin
  // captured at compile time, so separate runs share only that builtin.
  Guarded<core::Error> Run(const core::Context& ctx, PrintSink print) override {
    Env env{ctx, std::move(print), builtin_};
    return catchPanic<core::Error>([&] { return main_(env); });
  }

 private:
  MainFunc main_;
  std::shared_ptr<Builtin> builtin_;
};

// Compile errors are ordinary results, not Faults: the CompileResult holds a core::Error whose
// text reads like "main.go:4:9: could not import x".
Guarded<CompileResult> compileError(std::string_view file, size_t line, size_t col, std::string_view msg) {
  return CompileResult(std::unexpected(core::Error(core::Sprintf("%s:%d:%d: %s", file, line, col, msg))));
}

}  // namespace

// Each adapter drops the context it is handed and runs the plain function under catchPanic, so a
// Panic in a test callback is reported as a Fault just like one thrown from main.
ConfigFunc Configure(std::function<core::Error(std::shared_ptr<const ConfigMap>, std::shared_ptr<Tagger>)> fn) {
  return [fn = std::move(fn)](const core::Context&, std::shared_ptr<const ConfigMap> cm, std::shared_ptr<Tagger> tg) {
    return catchPanic<core::Error>([&] { return fn(std::move(cm), std::move(tg)); });
  };
}
StartFunc Start(std::function<core::Error()> fn) {
  return [fn = std::move(fn)](const core::Context&) { return catchPanic<core::Error>(fn); };
}
CloseFunc Close(std::function<core::Error()> fn) {
  return [fn = std::move(fn)](const core::Context&) { return catchPanic<core::Error>(fn); };
}
ProcessFunc Process(std::function<core::Result<std::vector<EntryPtr>>(std::vector<EntryPtr>)> fn) {
  return [fn = std::move(fn)](const core::Context&, std::vector<EntryPtr> ents) {
    return catchPanic<core::Result<std::vector<EntryPtr>>>([&] { return fn(std::move(ents)); });
  };
}
FlushFunc Flush(std::function<std::vector<EntryPtr>()> fn) {
  return [fn = std::move(fn)](const core::Context&) { return catchPanic<std::vector<EntryPtr>>(fn); };
}

// Configure, Start and Close return no error, Process hands back the batch it was given unchanged,
// and Flush yields an empty batch.
Registration Passthrough(std::string name) {
  return Registration{
      std::move(name),
      Configure([](std::shared_ptr<const ConfigMap>, std::shared_ptr<Tagger>) { return core::Error{}; }),
      Start([] { return core::Error{}; }),
      Close([] { return core::Error{}; }),
      Process([](std::vector<EntryPtr> ents) {
        return core::Result<std::vector<EntryPtr>>{std::move(ents), {}};
      }),
      Flush([] { return std::vector<EntryPtr>{}; }),
  };
}

TestEngine::TestEngine() {
  // The built-in program registers the passthrough callbacks through the builtin and returns
  // whatever Execute returns as its exit error.
  Define("passthrough", [](Env& env) { return env.Execute(Passthrough("passthrough")); });
}

// Assigning through operator[] replaces an existing program of the same name; the lock serialises
// this with the lookups Compile makes.
void TestEngine::Define(const std::string& name, MainFunc main) {
  std::lock_guard lk(mu_);
  programs_[name] = std::move(main);
}

namespace {

// Blanks are spaces and tabs at the front; at the back a carriage return is dropped as well, so
// CRLF lines read by getline still match.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The text after `prefix` (and blanks) when `line` is "// <prefix>...".
std::optional<std::string_view> comment(std::string_view line, std::string_view prefix) {
  // Example: "  //   testengine:  passthrough " yields "passthrough"; a line whose text after "//"
  // does not start with prefix yields nullopt.
  line = trim(line);
  if (!line.starts_with("//")) return std::nullopt;
  line = trim(line.substr(2));
  if (!line.starts_with(prefix)) return std::nullopt;
  return trim(line.substr(prefix.size()));
}

// The quoted path of an import spec line ("fmt", alias "path"), with the
// column of its opening quote.
std::optional<std::pair<std::string, size_t>> importPath(std::string_view line) {
  // The column is the 1-based position of the first quote in the untrimmed line, so a tab followed
  // by "fmt" gives path fmt at column 2; a line with no closing quote yields nullopt.
  const size_t open = line.find('"');
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = line.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::pair{std::string(line.substr(open + 1, close - open - 1)), open + 1};
}

}  // namespace

Guarded<CompileResult> TestEngine::Compile(const SourceFiles& files, const Importer& imp) {
  MainFunc main;
  // Files are read in the container's iteration order, and each later program comment, in the same
  // or another file, overwrites main, so the last one read wins.
  for (const auto& [name, content] : files) {
    std::istringstream in(content);
    std::string line;
    // Import-block state starts over for every file.
    bool inImports = false;
    for (size_t n = 1; std::getline(in, line); ++n) {
      const std::string_view t = trim(line);
      std::optional<std::pair<std::string, size_t>> imported;
      // The program comment is tested before the import rules, so it is recognised even inside an
      // import block.
      if (auto prog = comment(line, "testengine:")) {
        // This name ends the compile with a Fault rather than an error, before any lookup.
        if (*prog == "compiler-fault") return std::unexpected(Fault{"index out of range [3] with length 3"});
        std::lock_guard lk(mu_);
        auto it = programs_.find(*prog);
        if (it == programs_.end()) return compileError(name, 1, 1, "undefined: " + std::string(*prog));
        main = it->second;
      } else if (auto msg = comment(line, "testengine-error:")) {
        return compileError(name, n, 1, *msg);
      } else if (t == "import (") {
        inImports = true;
      } else if (inImports && t == ")") {
        inImports = false;
      } else if (inImports || t.starts_with("import ")) {
        imported = importPath(line);
      }
      // A null from the importer fails the whole compile, reported at this line and the column of
      // the path's opening quote.
      if (imported && imp.Import(imported->first) == nullptr) {
        return compileError(name, n, imported->second, core::Sprintf("could not import %s", imported->first));
      }
    }
  }
  // Without any program comment, the error names the first file, or main.go when no files were
  // given.
  if (!main) {
    const std::string first = files.empty() ? std::string("main.go") : files.begin()->first;
    return compileError(first, 1, 1, "no test program named");
  }
  // Only successful compiles are counted.
  ++compiled_;
  return CompileResult(std::make_unique<testProgram>(std::move(main), imp.BuiltinImpl()));
}

TestEngine& Installed() {
  // The static initialiser runs once even under concurrent calls, so SetEngine is called a single
  // time and the engine lives until the program exits.
  static const std::shared_ptr<TestEngine> eng = [] {
    auto e = std::make_shared<TestEngine>();
    SetEngine(e);
    return e;
  }();
  return *eng;
}

namespace {
// Installed before any test runs, so the registry's "plugin" row builds.
[[maybe_unused]] const bool installedAtStart = (Installed(), true);
}  // namespace

}  // namespace ingest::processors::plugin::testengine
