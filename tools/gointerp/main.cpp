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
//   gointerp runall [-j N] [-t SECONDS] DIR FILE.go...
//                               run each file as a program of its own, as
//                               `run FILE.go` would, N at a time (default:
//                               the cores this process may use), each for
//                               at most SECONDS (default 300); the i-th
//                               file's standard output and error go to
//                               DIR/<i>.stdout and DIR/<i>.stderr, its exit
//                               status (or "signal N", or "killed" past the
//                               limit) to DIR/<i>.status
//
// Every program is checked against the standard packages of one shared
// importer, as the plugin engine's programs are. `runall` checks the
// packages each file imports in its own process, then forks a child that
// checks and runs the program: a package is checked once for all the files
// (a test corpus of hundreds of programs spends most of its time there).
//
// Status 2 for a usage error or an unreadable file.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/loader/loader.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/stdsrc/stdsrc.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace {

constexpr size_t kMaxErrors = 10;

int Usage() {
  std::fputs("usage: gointerp check|run FILE.go...\n       gointerp runall [-j N] [-t SECONDS] DIR FILE.go...\n",
             stderr);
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

// The parsed and checked program, kept for the compiler. Its names and
// predeclared types are the shared importer's, which checks each standard
// package once in the process.
struct Session {
  syn::Arena arena;
  syn::Interner& names = gointerp::lib::SharedStd().names();
  syn::Diagnostics diags;
  std::vector<syn::File*> parsed;
  ty::TypeTable types;
  const ty::Universe& universe = gointerp::lib::SharedStd().universe();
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
    ss.importer = std::make_unique<ty::SourceImporter>(names, ss.types, ss.universe);
    gointerp::lib::Std().AddTo(*ss.importer);
    gointerp::loader::ProvideSources(*ss.importer);
    ss.importer->SetShared(&gointerp::lib::SharedStd());
    ss.binder = std::make_unique<gointerp::native::Binder>(gointerp::lib::Std(), *ss.importer);
    ty::Config cfg;
    cfg.importer = ss.binder.get();
    cfg.universe = &ss.universe;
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

// Checks and runs one program (`run`): its status.
int CheckAndRun(const std::vector<const char*>& files, const std::vector<const char*>& args) {
  Session ss;
  if (!Check(files, ss)) return 1;
  return Run(files, args, ss);
}

// The cores this process may run on (its affinity, which a CI runner or
// taskset may narrow below the machine's).
unsigned Cores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Checks in this process every package `path` imports, so that the
// children forked after it find them checked.
void CheckImports(const char* path) {
  std::string src;
  if (!ReadAll(path, src)) return;  // the child reports it
  for (const std::string& imp : gointerp::loader::Loader::Imports({{path, std::move(src)}})) {
    std::string err;
    std::vector<ty::SourceImporter::Imported> closure;
    syn::Diagnostics diags;
    // A package that fails is the child's to report, as `run` would.
    (void)gointerp::lib::SharedStd().Import(imp, &err, &closure, &diags);
  }
}

bool WriteText(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

// Makes `fd` the file at `path` (opened with `flags`) in a child; ends the
// child when it cannot.
void Redirect(int fd, const std::string& path, int flags) {
  int f = ::open(path.c_str(), flags, 0644);
  if (f < 0 || ::dup2(f, fd) < 0) {
    std::perror(path.c_str());
    ::_exit(2);
  }
  ::close(f);
}

int RunAll(int argc, char** argv) {
  unsigned jobs = Cores();
  long limit = 300;
  int i = 2;
  for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
    std::string_view flag = argv[i];
    char* end = nullptr;
    long v = std::strtol(argv[i + 1], &end, 10);
    if (*end != '\0' || v <= 0 || (flag != "-j" && flag != "-t")) return Usage();
    if (flag == "-j") jobs = static_cast<unsigned>(v);
    if (flag == "-t") limit = v;
  }
  if (argc - i < 2) return Usage();
  const std::string dir = argv[i++];
  std::vector<const char*> files(argv + i, argv + argc);

  struct Running {
    size_t index;
    std::chrono::steady_clock::time_point deadline;
    bool killed = false;
  };
  std::map<pid_t, Running> running;
  bool ok = true;
  auto file = [&](size_t index, const char* ext) { return dir + "/" + std::to_string(index) + ext; };
  // Reaps the children that ended, killing those past their deadline;
  // with `wait`, first waits for one to end.
  auto reap = [&](bool wait) {
    for (;;) {
      int st = 0;
      pid_t pid = ::waitpid(-1, &st, WNOHANG);
      if (pid > 0) {
        auto it = running.find(pid);
        if (it == running.end()) continue;
        std::string status = it->second.killed ? "killed"
                             : WIFEXITED(st)   ? std::to_string(WEXITSTATUS(st))
                                               : "signal " + std::to_string(WTERMSIG(st));
        ok &= WriteText(file(it->second.index, ".status"), status + "\n");
        running.erase(it);
        wait = false;
        continue;
      }
      if (!wait || running.empty()) return;
      auto now = std::chrono::steady_clock::now();
      for (auto& [p, r] : running) {
        if (!r.killed && now >= r.deadline) {
          r.killed = true;
          ::kill(p, SIGKILL);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  for (size_t n = 0; n < files.size(); ++n) {
    CheckImports(files[n]);
    while (running.size() >= jobs) reap(true);
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
      std::perror("gointerp: fork");
      return 2;
    }
    if (pid == 0) {
      Redirect(0, "/dev/null", O_RDONLY);
      Redirect(1, file(n, ".stdout"), O_WRONLY | O_CREAT | O_TRUNC);
      Redirect(2, file(n, ".stderr"), O_WRONLY | O_CREAT | O_TRUNC);
      std::exit(CheckAndRun({files[n]}, {}));
    }
    running[pid] = Running{n, std::chrono::steady_clock::now() + std::chrono::seconds(limit)};
    reap(false);
  }
  while (!running.empty()) reap(true);
  if (!ok) std::fprintf(stderr, "gointerp: cannot write the results in %s\n", dir.c_str());
  return ok ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string_view cmd = argv[1];
  if (cmd == "runall") return RunAll(argc, argv);
  std::vector<const char*> files(argv + 2, argv + argc);
  if (cmd == "check") {
    Session ss;
    return Check(files, ss) ? 0 : 1;
  }
  if (cmd == "run") {
    auto first = std::find_if(files.begin(), files.end(),
                              [](std::string_view f) { return f.size() <= 3 || !f.ends_with(".go"); });
    std::vector<const char*> args(first, files.end());
    files.erase(first, files.end());
    if (files.empty()) return Usage();
    return CheckAndRun(files, args);
  }
  return Usage();
}
