// gointerp: checks or runs a Go program given as source files.
//
//   gointerp check FILE.go...   report compile errors ("x.go:12:5: msg"),
//                               at most 10, on standard error; status 1
//                               when there are any
//   gointerp run FILE.go... [ARG...]
//                               compile and run the program; as `go run`,
//                               the arguments from the first one that does
//                               not end in ".go" are the program's (os.Args
//                               holds the first file's path without ".go",
//                               then them)
//
// Status 2 for a usage error or an unreadable file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/stdsrc/stdsrc.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace {

constexpr size_t kMaxErrors = 10;

int Usage() {
  std::fputs("usage: gointerp check|run FILE.go...\n", stderr);
  return 2;
}

bool ReadAll(const char* path, std::string& out) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  char buf[64 * 1024];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

namespace syn = gointerp::syntax;
namespace ty = gointerp::types;

// The parsed and checked program, kept for the compiler.
struct Session {
  syn::Arena arena;
  syn::Interner names;
  syn::Diagnostics diags;
  std::vector<syn::File*> parsed;
  ty::TypeTable types;
  std::unique_ptr<ty::Universe> universe;
  std::unique_ptr<ty::SourceImporter> importer;
  std::unique_ptr<gointerp::native::Binder> binder;  // binds the standard packages' natives
  std::unique_ptr<ty::Checker> checker;
};

// As the Go compiler: the first ten faults found, shown by position (files
// in the order given), then where the tenth was found.
void PrintDiags(const syn::Diagnostics& diags, const std::vector<const char*>& files) {
  syn::Diagnostics shown(diags.begin(),
                         diags.begin() + static_cast<std::ptrdiff_t>(std::min(diags.size(), kMaxErrors)));
  std::stable_sort(shown.begin(), shown.end(), [&](const syn::Diagnostic& a, const syn::Diagnostic& b) {
    if (a.file != b.file) {
      for (const char* p : files) {
        if (a.file == p) return true;
        if (b.file == p) return false;
      }
    }
    return a.pos < b.pos;
  });
  for (const syn::Diagnostic& d : shown) std::fprintf(stderr, "%s\n", d.String().c_str());
  if (diags.size() >= kMaxErrors) {
    syn::Diagnostic last = diags[kMaxErrors - 1];
    last.msg = "too many errors";
    std::fprintf(stderr, "%s\n", last.String().c_str());
  }
}

// Parses and checks every file; prints the errors and returns false when
// there are any.
bool Check(const std::vector<const char*>& files, Session& ss) {
  syn::Arena& arena = ss.arena;
  syn::Interner& names = ss.names;
  syn::Diagnostics& diags = ss.diags;
  std::vector<syn::File*>& parsed = ss.parsed;
  for (const char* path : files) {
    std::string src;
    if (!ReadAll(path, src)) {
      std::fprintf(stderr, "gointerp: cannot read %s\n", path);
      std::exit(2);
    }
    if (syn::File* f = syn::ParseFile(path, src, arena, names, diags)) parsed.push_back(f);
  }
  // Faults of labels and branches leave the tree whole: the checker still runs.
  if (parsed.size() == files.size()) {
    ss.universe = std::make_unique<ty::Universe>(names);
    ss.importer = std::make_unique<ty::SourceImporter>(names, ss.types, *ss.universe);
    gointerp::lib::Std().AddTo(*ss.importer);
    gointerp::loader::ProvideSources(*ss.importer);
    ss.binder = std::make_unique<gointerp::native::Binder>(gointerp::lib::Std(), *ss.importer);
    ty::Config cfg;
    cfg.importer = ss.binder.get();
    cfg.universe = ss.universe.get();
    ss.checker = std::make_unique<ty::Checker>(names, ss.types, diags, cfg);
    ss.checker->CheckPackage(parsed);
    // A fault in the source of an imported package: the program's own error
    // only says the package has errors.
    for (const syn::Diagnostic& d : ss.importer->diags()) {
      std::fprintf(stderr, "fault in an imported package: %s\n", d.String().c_str());
    }
  }
  PrintDiags(diags, files);
  return diags.empty();
}

// Compiles and runs the checked program with the packages it imports: its
// print builtins write to standard error, os.Stdout and os.Stderr to
// standard output and error; a panic or fatal error is reported as gc's
// programs do (without the goroutine trace), with status 2.
int Run(const std::vector<const char*>& files, const std::vector<const char*>& args, Session& ss) {
  namespace rt = gointerp::runtime;
  // Deep recursion runs as under Go (whose stacks grow to 1 GB); runaway
  // recursion still ends in "stack overflow" within a second or so.
  rt::Program prog(rt::Program::Options{size_t{1} << 24, size_t{1} << 21});
  std::string name = files.front();
  name.resize(name.size() - 3);
  prog.args.push_back(std::move(name));
  prog.args.insert(prog.args.end(), args.begin(), args.end());
  prog.print = [](std::string_view s) { std::fwrite(s.data(), 1, s.size(), stderr); };
  prog.output = [](int fd, std::string_view s) {
    if (fd == 2) std::fflush(stdout);
    std::fwrite(s.data(), 1, s.size(), fd == 2 ? stderr : stdout);
  };
  syn::Diagnostics cdiags;
  gointerp::compile::Options opts;
  opts.natives = ss.binder->Resolver(prog);
  for (const ty::SourceImporter::Imported& im : ss.importer->imported())
    opts.imports.push_back({std::string(im.path), im.files, im.info});
  std::unique_ptr<gointerp::compile::Unit> unit =
      gointerp::compile::Compile(prog, ss.parsed, ss.checker->info(), cdiags, opts);
  if (unit == nullptr) {
    PrintDiags(cdiags, files);
    return 1;
  }
  rt::Slot none[1] = {};
  rt::Status st = prog.task().Call(unit->entry(), none, none);
  // The program ends with main: its goroutines stop here, before the code
  // they run is freed with `unit`.
  prog.StopGoroutines();
  std::fflush(stdout);
  if (st == rt::Status::Ok) return 0;
  if (prog.exitCode >= 0) return prog.exitCode & 0xff;  // os.Exit
  std::string text = prog.task().FailureText();
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += '\n';
  // The panic's value may hold any byte, NUL included.
  std::fwrite(text.data(), 1, text.size(), stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string_view cmd = argv[1];
  std::vector<const char*> files(argv + 2, argv + argc);
  Session ss;
  if (cmd == "check") return Check(files, ss) ? 0 : 1;
  if (cmd == "run") {
    auto first = std::find_if(files.begin(), files.end(),
                              [](std::string_view f) { return f.size() <= 3 || !f.ends_with(".go"); });
    std::vector<const char*> args(first, files.end());
    files.erase(first, files.end());
    if (files.empty()) return Usage();
    if (!Check(files, ss)) return 1;
    return Run(files, args, ss);
  }
  return Usage();
}
