// gotest: runs a standard package's own tests (its _test.go files in Go's
// source tree) with gointerp.
//
//   gotest [-v] [-run REGEXP] [-timeout SECONDS] PATH...
//
// For each import path, the package's test files built for the host are
// compiled with gointerp: the files of `package P` together with P's own
// source files (P is then compiled from source in place of what the engine
// offers), the files of `package P_test` against P (P from source with the
// internal test files when P is compiled from source anyway; the engine's
// own package when it is native, in a second program). A top-level
// declaration of a test file that does not compile (type check or
// compilation) is left out and the others are tried again; a test or
// example left out is reported "not compiled" with the first error of its
// own or of what it needed. Each Test function and each Example with an
// output comment then runs in a recovered call; a fatal error or a test
// running longer than the timeout ends the program, which starts again
// after that test. Benchmarks and fuzz targets are compiled, not run.
//
// Prints per package a line "PATH: run N, passed N, failed N, skipped N,
// not compiled N" and then why each test failed or was not compiled (the
// first line), and, when the package cannot be built at all, why. With -v,
// every test's result and the program's own output.
//
// A published library's path (varnetta/lib/X of
// src/gointerp/stdsrc/libraries.txt) runs the library's own tests, from
// Debian's packaged Go source (VARNETTA_GOCODE, /usr/share/gocode by
// default), against the library as the engine offers it: the test files'
// imports of the library's own path name varnetta/lib/X.
//
// Status 0 when every test run passed and every package built, 1
// otherwise, 2 for a usage error, 77 when Go's source tree is missing.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <re2/re2.h>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/loader/policy.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/stdsrc/stdsrc.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/syntax/scanner.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

#include "gotest_gofiles_decls.inc"

namespace {

namespace fs = std::filesystem;
namespace syn = gointerp::syntax;
namespace ty = gointerp::types;
namespace rt = gointerp::runtime;
namespace nat = gointerp::native;
namespace lib = gointerp::lib;
namespace ld = gointerp::loader;

// The Go files of the packages only the test runner offers (testing and
// internal/testenv under src/gointerp/lib), packed into the program.
constexpr lib::GoFileRef kGoFiles[] = {
#include "gotest_gofiles.inc"
};
std::string_view GoFile(std::string_view name) { return lib::FindGoFile(kGoFiles, name); }

struct Flags {
  bool verbose = false;
  std::unique_ptr<re2::RE2> run;  // -run: the names of the tests and examples to run
  int timeoutSec = 120;
};

// ---- the testing package's natives ----------------------------------------

// mkdirTemp(pattern string) string: a new directory under the temporary
// folder, "" when it cannot be made.
void MkdirTemp(rt::Task* t, rt::Slot* a, rt::Slot* r, const void*) {
  const char* tmp = std::getenv("TMPDIR");
  std::string tmpl =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/gotest" + std::string(lib::Str(a)) + "XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  lib::SetStr(t, r, ::mkdtemp(buf.data()) != nullptr ? std::string_view(buf.data()) : std::string_view());
}

void RemoveAll(rt::Task*, rt::Slot* a, rt::Slot*, const void*) {
  std::error_code ec;
  fs::remove_all(fs::path(std::string(lib::Str(a))), ec);
}

// startIndex() int: the first test or example the program runs (those
// before it ran in an earlier program of the same package).
void StartIndex(rt::Task*, rt::Slot*, rt::Slot* r, const void* data) {
  r[0].u = static_cast<uint64_t>(*static_cast<const int*>(data));
}

// ---- test files -------------------------------------------------------------

struct SrcFile {
  std::string name;  // "strings/strings_test.go", as positions show it
  std::string text;
};

// A top-level declaration's extent: the byte range that holds it, and the
// names it declares.
struct Unit {
  size_t begin = 0, end = 0;  // bytes [begin, end)
  syn::Pos from, to;          // its first token's start and the end of the last
  std::vector<std::string> names;
  bool import = false;
  bool func = false;   // a function (not a method)
};

struct Token {
  syn::Token tok;
  syn::Pos pos;
  std::string_view lit;
};

// The top-level declarations of a file, found from its tokens: a
// declaration runs from its keyword (or, in a group, its first token) to
// the semicolon that ends it at its own depth.
std::vector<Unit> Units(const std::string& text) {
  syn::Interner names;
  syn::Scanner sc(text, names, [](syn::Pos, std::string) {});
  std::vector<Token> toks;
  for (sc.Next(); sc.tok != syn::Token::EOF_; sc.Next()) toks.push_back({sc.tok, sc.pos, sc.lit});
  std::vector<size_t> lineStart{0, 0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineStart.push_back(i + 1);
  auto offset = [&](syn::Pos p) { return lineStart[std::min<size_t>(p.line, lineStart.size() - 1)] + p.col - 1; };
  auto tokEnd = [&](size_t i) {
    size_t off = offset(toks[i].pos);
    syn::Token t = toks[i].tok;
    if (t == syn::Token::Name || t == syn::Token::Literal) return off + toks[i].lit.size();
    if (t == syn::Token::Operator || t == syn::Token::AssignOp || t == syn::Token::IncOp || t == syn::Token::Star ||
        t == syn::Token::Arrow || t == syn::Token::Assign || t == syn::Token::Define)
      return off + 1;  // an operator never ends a declaration
    return off + syn::TokenString(t).size();
  };
  std::vector<Unit> out;
  size_t i = 0;
  auto isDeclKw = [](syn::Token t) {
    return t == syn::Token::Import || t == syn::Token::Const || t == syn::Token::Var || t == syn::Token::Type ||
           t == syn::Token::Func;
  };
  // Runs from token j to the end of the declaration (a semicolon at depth
  // 0, or before a ')' that closes the enclosing group); returns the index
  // after it.
  auto scanTo = [&](size_t j, Unit& u) {
    int depth = 0;
    size_t last = j;
    for (; j < toks.size(); ++j) {
      syn::Token t = toks[j].tok;
      if (t == syn::Token::Lparen || t == syn::Token::Lbrack || t == syn::Token::Lbrace) ++depth;
      if (t == syn::Token::Rparen || t == syn::Token::Rbrack || t == syn::Token::Rbrace) {
        if (depth == 0) break;  // the group's end
        --depth;
      }
      if (t == syn::Token::Semi && depth == 0) {
        if (toks[j].lit == "semicolon") last = j;
        ++j;
        break;
      }
      last = j;
    }
    u.to = toks[last].pos;
    u.end = tokEnd(last);
    return j;
  };
  auto addNames = [&](Unit& u, size_t first, size_t stop, syn::Token kw) {
    if (kw == syn::Token::Func) {
      size_t k = first + 1;
      if (k < stop && toks[k].tok == syn::Token::Lparen) {
        // A method: named after its receiver's base type.
        int depth = 0;
        std::string recv;
        for (; k < stop; ++k) {
          if (toks[k].tok == syn::Token::Lparen) ++depth;
          if (toks[k].tok == syn::Token::Rparen && --depth == 0) break;
          if (toks[k].tok == syn::Token::Name) recv = std::string(toks[k].lit);
        }
        ++k;
        if (k < stop && toks[k].tok == syn::Token::Name) u.names.push_back(recv + "." + std::string(toks[k].lit));
      } else if (k < stop && toks[k].tok == syn::Token::Name) {
        u.names.push_back(std::string(toks[k].lit));
        u.func = true;
      }
      return;
    }
    if (kw == syn::Token::Import) {
      u.import = true;
      // The local name, or the path's last element.
      for (size_t k = first; k < stop; ++k) {
        if (toks[k].tok == syn::Token::Name) {
          u.names.push_back(std::string(toks[k].lit));
          return;
        }
        if (toks[k].tok == syn::Token::Literal) {
          std::string p(toks[k].lit.substr(1, toks[k].lit.size() - 2));
          size_t slash = p.rfind('/');
          u.names.push_back(slash == std::string::npos ? p : p.substr(slash + 1));
          return;
        }
      }
      return;
    }
    // const, var, type: the names before the type or '='.
    for (size_t k = first; k < stop; ++k) {
      if (toks[k].tok == syn::Token::Name) {
        u.names.push_back(std::string(toks[k].lit));
        if (kw == syn::Token::Type) return;
        if (k + 1 < stop && toks[k + 1].tok == syn::Token::Comma) {
          ++k;
          continue;
        }
      }
      return;
    }
  };
  while (i < toks.size()) {
    syn::Token kw = toks[i].tok;
    if (!isDeclKw(kw)) {
      ++i;
      continue;
    }
    if (kw != syn::Token::Func && i + 1 < toks.size() && toks[i + 1].tok == syn::Token::Lparen) {
      size_t j = i + 2;
      while (j < toks.size() && toks[j].tok != syn::Token::Rparen) {
        if (toks[j].tok == syn::Token::Semi) {
          ++j;
          continue;
        }
        Unit u;
        u.from = toks[j].pos;
        u.begin = offset(toks[j].pos);
        size_t first = j;
        j = scanTo(j, u);
        addNames(u, first, j, kw);
        if (kw == syn::Token::Import) u.import = true;
        out.push_back(std::move(u));
      }
      i = j + 1;
      continue;
    }
    Unit u;
    u.from = toks[i].pos;
    u.begin = offset(toks[i].pos);
    size_t first = i;
    i = scanTo(i, u);
    addNames(u, first, i, kw);
    out.push_back(std::move(u));
  }
  return out;
}

// Blanks bytes [b, e) of `text`, keeping its line breaks (positions after
// it stay where they were).
void Blank(std::string& text, size_t b, size_t e) {
  for (size_t i = b; i < e && i < text.size(); ++i)
    if (text[i] != '\n') text[i] = ' ';
}

// The package name of a file (its package clause), "" when unreadable.
std::string PackageName(const std::string& text) {
  syn::Interner names;
  syn::Scanner sc(text, names, [](syn::Pos, std::string) {});
  sc.Next();
  while (sc.tok == syn::Token::Semi) sc.Next();
  if (sc.tok != syn::Token::Package) return "";
  sc.Next();
  return sc.tok == syn::Token::Name ? std::string(sc.lit) : "";
}

// Debian's packaged Go source: $VARNETTA_GOCODE, /usr/share/gocode by default.
std::string Gocode() {
  const char* env = std::getenv("VARNETTA_GOCODE");
  return env != nullptr && *env != '\0' ? env : "/usr/share/gocode";
}

bool ReadFile(const fs::path& p, std::string& out) {
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (f == nullptr) return false;
  char buf[64 * 1024];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return true;
}

// Go's rule for a test function's name: the prefix, then nothing or a
// character that is not a lower-case letter.
bool IsTestName(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  if (name.size() == prefix.size()) return true;
  unsigned char c = static_cast<unsigned char>(name[prefix.size()]);
  return !(c >= 'a' && c <= 'z');
}

// The expected output of an example: the text of the last comment group of
// its body when it starts with "Output:" or "Unordered output:".
std::optional<std::string> ExampleOutput(std::string_view body, bool& unordered) {
  std::vector<std::vector<std::string>> groups;
  bool inGroup = false;
  size_t pos = 0;
  while (pos < body.size()) {
    size_t nl = body.find('\n', pos);
    std::string_view line = body.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? body.size() : nl + 1;
    size_t s = line.find_first_not_of(" \t");
    if (s != std::string_view::npos && line.substr(s, 2) == "//") {
      std::string_view c = line.substr(s + 2);
      if (!c.empty() && c[0] == ' ') c.remove_prefix(1);
      if (!inGroup) groups.emplace_back();
      groups.back().emplace_back(c);
      inGroup = true;
    } else {
      inGroup = false;
    }
  }
  if (groups.empty()) return std::nullopt;
  std::string text;
  for (const std::string& l : groups.back()) {
    std::string t = l;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.pop_back();
    text += t + "\n";
  }
  size_t s = text.find_first_not_of(" \t\n");
  if (s == std::string::npos) return std::nullopt;
  std::string lower;
  for (char c : text.substr(s, 20)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest;
  if (lower.starts_with("output:")) {
    unordered = false;
    rest = std::string_view(text).substr(s + 7);
  } else if (lower.starts_with("unordered output:")) {
    unordered = true;
    rest = std::string_view(text).substr(s + 17);
  } else {
    return std::nullopt;
  }
  return std::string(rest);
}

std::string TrimSpace(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\n\r\v\f");
  if (b == std::string_view::npos) return "";
  size_t e = s.find_last_not_of(" \t\n\r\v\f");
  return std::string(s.substr(b, e - b + 1));
}

std::string SortLines(const std::string& s) {
  std::vector<std::string> lines;
  size_t p = 0;
  while (true) {
    size_t nl = s.find('\n', p);
    lines.push_back(s.substr(p, nl == std::string::npos ? std::string::npos : nl - p));
    if (nl == std::string::npos) break;
    p = nl + 1;
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

std::string FirstLine(std::string_view s) {
  std::string t = TrimSpace(s);
  size_t nl = t.find('\n');
  return nl == std::string::npos ? t : t.substr(0, nl);
}

// Where an example's output differs from the expected: the first line that
// does.
std::string OutputDiff(const std::string& got, const std::string& want) {
  size_t g = 0, w = 0;
  for (int line = 1;; ++line) {
    size_t ge = got.find('\n', g), we = want.find('\n', w);
    std::string gl = g == std::string::npos ? "" : got.substr(g, ge == std::string::npos ? ge : ge - g);
    std::string wl = w == std::string::npos ? "" : want.substr(w, we == std::string::npos ? we : we - w);
    if (gl != wl || (g == std::string::npos) != (w == std::string::npos)) {
      return "output line " + std::to_string(line) + ": got " +
             (g == std::string::npos ? std::string("(end)") : "\"" + gl + "\"") + ", want " +
             (w == std::string::npos ? std::string("(end)") : "\"" + wl + "\"");
    }
    if (g == std::string::npos) return "output differs";
    g = ge == std::string::npos ? ge : ge + 1;
    w = we == std::string::npos ? we : we + 1;
  }
}

// ---- one test program -------------------------------------------------------

struct TestFn {
  std::string name;
  bool external;
  bool example = false;
  std::string want;
  bool unordered = false;
};

struct Result {
  std::string status;  // "pass", "fail", "skip"
  std::string reason;
};

struct PackageReport {
  std::vector<std::string> order;  // tests by name, in the order run
  std::map<std::string, Result> results;
  std::map<std::string, std::string> notCompiled;  // test -> why
  std::vector<std::string> buildErrors;
  std::map<std::string, std::string> dependencyErrors;  // package -> its first fault
};

std::vector<TestFn> Collect(const std::vector<SrcFile>& files, bool external, const Flags& flags);

// The parsed and checked program of one attempt.
struct Session {
  syn::Arena arena;
  syn::Interner names;
  syn::Diagnostics diags;
  std::vector<syn::File*> parsed;
  ty::TypeTable types;
  std::unique_ptr<ty::Universe> universe;
  std::unique_ptr<ty::SourceImporter> importer;
  std::unique_ptr<nat::Binder> binder;
  std::unique_ptr<ty::Checker> checker;
};

class TestProgram {
 public:
  TestProgram(std::string path, const Flags& flags, PackageReport& report)
      : path_(std::move(path)), flags_(flags), report_(report) {}

  std::vector<SrcFile> pkgFiles;  // P's own files when P is compiled from source here
  std::vector<SrcFile> intTests;  // package P
  std::vector<SrcFile> extTests;  // package P_test
  bool replacesNative = false;    // P is native: the registry leaves it out

  void Run();

 private:
  bool Build(Session& ss, std::vector<TestFn>& fns);
  // Leaves out the declarations of the test files that hold one of the
  // faults; false when there is none. `outside` is set for a fault
  // elsewhere.
  bool DropFaulty(const syn::Diagnostics& diags, bool& outside);
  bool InTests(std::string_view file) const;
  // Reports every test and example of the files "not compiled" for `why`.
  // (`all`: also those left out earlier).
  void NotBuilt(const std::string& why, bool all = false);
  std::string MainSource(const std::vector<TestFn>& fns) const;
  void Execute(Session& ss, const std::vector<TestFn>& fns);

  std::string path_;
  const Flags& flags_;
  PackageReport& report_;
  nat::Registry reg_;
  int start_ = 0;
  // Why each dropped declaration was left out, by name.
  std::map<std::string, std::string> dropped_;
  // Packages the tests import that check but do not compile here, with
  // the first fault: their imports fail, so what uses them is left out.
  std::map<std::string, std::string> refused_;
};

// "could not import P (the package has errors)": P's own first fault among
// `diags` (following P's own failed imports). One line.
std::string Trace(std::string why, const syn::Diagnostics& diags) {
  for (int depth = 0; depth < 8; ++depth) {
    static constexpr std::string_view kCould = "could not import ";
    size_t at = why.rfind(kCould);
    if (at == std::string::npos || !why.ends_with("(the package has errors)")) break;
    std::string pkg = why.substr(at + kCould.size());
    pkg = pkg.substr(0, pkg.find(' '));
    const syn::Diagnostic* first = nullptr;
    for (const syn::Diagnostic& e : diags)
      if (e.file.starts_with(pkg + "/") && e.file.find('/', pkg.size() + 1) == std::string::npos) {
        first = &e;
        break;
      }
    if (first == nullptr) break;
    why = why.substr(0, at) + std::string(kCould) + pkg + ": " + first->String();
  }
  for (char& c : why)
    if (c == '\n' || c == '\t') c = ' ';
  return why;
}

// The first cause of an error: for "undefined: x" (or "undefined: x.y")
// where x was left out, why x was.
std::string Root(const std::string& msg, const std::map<std::string, std::string>& dropped) {
  static constexpr std::string_view kUndefined = "undefined: ";
  if (!msg.starts_with(kUndefined)) return msg;
  std::string_view rest = std::string_view(msg).substr(kUndefined.size());
  size_t e = 0;
  while (e < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[e])) || rest[e] == '_')) ++e;
  auto it = dropped.find(std::string(rest.substr(0, e)));
  return it != dropped.end() ? it->second : msg;
}

void TestProgram::NotBuilt(const std::string& why, bool all) {
  std::vector<TestFn> fns = Collect(intTests, false, flags_);
  std::vector<TestFn> ext = Collect(extTests, true, flags_);
  fns.insert(fns.end(), ext.begin(), ext.end());
  for (const TestFn& f : fns)
    if (f.name != "TestMain" && report_.results.count(f.name) == 0) report_.notCompiled.emplace(f.name, why);
  if (all)
    for (const auto& [name, reason] : dropped_)
      if (report_.notCompiled.count(name) != 0) report_.notCompiled[name] = why;
}

bool TestProgram::InTests(std::string_view file) const {
  for (auto* list : {&intTests, &extTests})
    for (const SrcFile& f : *list)
      if (f.name == file) return true;
  return false;
}

bool TestProgram::DropFaulty(const syn::Diagnostics& diags, bool& outside) {
  bool any = false;
  std::set<std::pair<std::string, size_t>> done;
  for (const syn::Diagnostic& d : diags) {
    SrcFile* file = nullptr;
    for (auto* list : {&intTests, &extTests})
      for (SrcFile& f : *list)
        if (f.name == d.file) file = &f;
    if (file == nullptr) {
      outside = true;
      continue;
    }
    std::vector<Unit> units = Units(file->text);
    const Unit* hit = nullptr;
    for (const Unit& u : units)
      if (u.from <= d.pos && d.pos <= u.to) hit = &u;
    if (hit == nullptr) {
      outside = true;
      continue;
    }
    if (!done.insert({file->name, hit->begin}).second) continue;
    std::string why = Root(d.msg, dropped_);
    why = Trace(why, diags);
    for (const std::string& n : hit->names) {
      dropped_.emplace(n, why);
      if (hit->func && (IsTestName(n, "Test") || IsTestName(n, "Example")) && n != "TestMain")
        report_.notCompiled.emplace(n, why);
    }
    Blank(file->text, hit->begin, hit->end);
    any = true;
  }
  return any;
}

std::string TestProgram::MainSource(const std::vector<TestFn>& fns) const {
  bool useInt = false, useExt = false;
  for (const TestFn& f : fns) (f.external ? useExt : useInt) = true;
  std::string s = "package main\n\nimport testing \"testing\"\n";
  if (useInt) s += "import _i \"" + path_ + "\"\n";
  if (useExt) s += "import _x \"" + path_ + "_test\"\n";
  s += "\nvar tests = []testing.InternalTest{\n";
  for (const TestFn& f : fns)
    if (!f.example && f.name != "TestMain")
      s += "\t{\"" + f.name + "\", " + (f.external ? "_x." : "_i.") + f.name + "},\n";
  s += "}\n\nvar examples = []testing.InternalExample{\n";
  for (const TestFn& f : fns)
    if (f.example) s += "\t{Name: \"" + f.name + "\", F: " + (f.external ? "_x." : "_i.") + f.name + "},\n";
  s += "}\n\nfunc main() {\n\tm := testing.MainStart(tests, examples)\n";
  const TestFn* tm = nullptr;
  for (const TestFn& f : fns)
    if (f.name == "TestMain") tm = &f;
  if (tm != nullptr) {
    s += std::string("\t") + (tm->external ? "_x" : "_i") + ".TestMain(m)\n\tm.Run()\n";
  } else {
    s += "\tm.Run()\n";
  }
  s += "}\n";
  return s;
}

// The tests and examples of the files as they stand.
std::vector<TestFn> Collect(const std::vector<SrcFile>& files, bool external, const Flags& flags) {
  std::vector<TestFn> out;
  for (const SrcFile& f : files) {
    for (const Unit& u : Units(f.text)) {
      if (!u.func || u.names.empty()) continue;
      const std::string& n = u.names[0];
      std::string_view text = std::string_view(f.text).substr(u.begin, u.end - u.begin);
      if (n == "TestMain") {
        out.push_back(TestFn{n, external, false, {}, false});
        continue;
      }
      if (IsTestName(n, "Test")) {
        // func TestX(t *testing.T): one parameter.
        if (text.find("*testing.T)") == std::string_view::npos) continue;
      } else if (IsTestName(n, "Example")) {
        size_t lp = text.find('(');
        if (lp == std::string_view::npos || text.substr(lp, 2) != "()") continue;
        TestFn fn{n, external, true, {}, false};
        size_t brace = text.find('{');
        std::optional<std::string> want =
            brace == std::string_view::npos ? std::nullopt : ExampleOutput(text.substr(brace), fn.unordered);
        if (!want) continue;  // compiled, not run
        fn.want = *want;
        if (flags.run && !re2::RE2::PartialMatch(n, *flags.run)) continue;
        out.push_back(std::move(fn));
        continue;
      } else {
        continue;
      }
      if (flags.run && !re2::RE2::PartialMatch(n, *flags.run)) continue;
      out.push_back(TestFn{n, external, false, {}, false});
    }
  }
  return out;
}

bool TestProgram::Build(Session& ss, std::vector<TestFn>& fns) {
  fns = Collect(intTests, false, flags_);
  std::vector<TestFn> ext = Collect(extTests, true, flags_);
  fns.insert(fns.end(), ext.begin(), ext.end());
  // Tests first, then examples, each in file order (the order run).
  std::stable_partition(fns.begin(), fns.end(), [](const TestFn& f) { return !f.example; });
  std::string mainSrc = MainSource(fns);

  ss.universe = std::make_unique<ty::Universe>(ss.names);
  ss.importer = std::make_unique<ty::SourceImporter>(ss.names, ss.types, *ss.universe);
  const auto goFiles = ld::SourceProvider();
  reg_.AddTo(*ss.importer, &goFiles);
  // What a library's tests import beside the library: Debian's packaged Go
  // source, as the library's own non-standard imports are packed.
  ss.importer->SetProvider([std = goFiles](std::string_view path, std::vector<ty::SourceImporter::File>& out) {
    if (std(path, out)) return true;
    if (path.substr(0, path.find('/')).find('.') == std::string_view::npos) return false;
    std::string dir = ld::PackagedSourceDir(Gocode(), path);
    ld::Files files;
    if (dir.empty() || ld::ReadPackageDir(dir, path, ld::StdSource().context(), files)) return false;
    for (ld::File& f : files) out.push_back({std::string(path) + "/" + f.name, std::move(f.source)});
    return !files.empty();
  });
  for (const auto& [pkg, why] : refused_) ss.importer->Refuse(pkg, why);
  ss.importer->Add("internal/testenv", std::string(GoFile("internal/testenv/testenv.go")));
  if (!intTests.empty() && !pkgFiles.empty()) {
    std::vector<ty::SourceImporter::File> files;
    // A package of Go's files with one of the engine's in place of some.
    const nat::Package* own = reg_.Find(path_);
    const bool ownFile = own != nullptr && own->goSource && !own->source.empty();
    for (const SrcFile& f : pkgFiles) {
      const std::string base = f.name.substr(f.name.rfind('/') + 1);
      if (ownFile && std::find(own->replaces.begin(), own->replaces.end(), base) != own->replaces.end()) continue;
      files.push_back({f.name, f.text});
    }
    if (ownFile) files.push_back({path_ + "/engine.go", own->source});
    for (const SrcFile& f : intTests) files.push_back({f.name, f.text});
    ss.importer->AddFiles(path_, std::move(files));
  }
  if (!extTests.empty()) {
    std::vector<ty::SourceImporter::File> files;
    for (const SrcFile& f : extTests) files.push_back({f.name, f.text});
    ss.importer->AddFiles(path_ + "_test", std::move(files));
  }
  ss.binder = std::make_unique<nat::Binder>(reg_, *ss.importer);
  static const std::string kMainName = "_testmain.go";
  syn::File* mf = syn::ParseFile(kMainName, mainSrc, ss.arena, ss.names, ss.diags);
  if (mf == nullptr) {
    report_.buildErrors.push_back("generated main does not parse");
    return false;
  }
  ss.parsed.push_back(mf);
  ty::Config cfg;
  cfg.importer = ss.binder.get();
  cfg.universe = ss.universe.get();
  ss.checker = std::make_unique<ty::Checker>(ss.names, ss.types, ss.diags, cfg);
  ss.checker->CheckPackage(ss.parsed);
  return true;
}

void TestProgram::Execute(Session& ss, const std::vector<TestFn>& fns) {
  std::map<std::string, int> index;
  int n = 0;
  for (const TestFn& f : fns) {
    if (f.name == "TestMain") continue;
    index[f.name] = n++;
  }
  std::map<std::string, const TestFn*> byName;
  for (const TestFn& f : fns) byName[f.name] = &f;
  start_ = 0;
  while (start_ < n) {
    rt::Program prog(rt::Program::Options{size_t{1} << 24, size_t{1} << 21});
    // os.Args[0], as go test names the test binary (package variables such
    // as flag.CommandLine read it).
    prog.args.push_back(path_.substr(path_.rfind('/') + 1) + ".test");
    std::mutex mu;
    std::string current;  // the test running
    auto since = std::chrono::steady_clock::now();
    bool capturing = false, done = false, timedOut = false;
    std::string captured, pending;
    prog.output = [&](int fd, std::string_view s) {
      std::lock_guard<std::mutex> l(mu);
      if (fd == 1 && capturing) captured.append(s);
      if (flags_.verbose) std::fwrite(s.data(), 1, s.size(), fd == 2 ? stderr : stdout);
    };
    prog.print = [&](std::string_view s) {
      std::lock_guard<std::mutex> l(mu);
      pending.append(s);
      size_t nl;
      while ((nl = pending.find('\n')) != std::string::npos) {
        std::string line = pending.substr(0, nl);
        pending.erase(0, nl + 1);
        static constexpr std::string_view kTag = "\x01gotest ";
        if (!line.starts_with(kTag)) {
          if (flags_.verbose) std::fprintf(stderr, "%s\n", line.c_str());
          continue;
        }
        std::string_view ev = std::string_view(line).substr(kTag.size());
        if (ev == "done") {
          done = true;
          current.clear();
          continue;
        }
        size_t sp = ev.find(' ');
        std::string_view kind = ev.substr(0, sp);
        std::string_view rest = sp == std::string_view::npos ? "" : ev.substr(sp + 1);
        sp = rest.find(' ');
        std::string name(rest.substr(0, sp));
        std::string_view tail = sp == std::string_view::npos ? "" : rest.substr(sp + 1);
        if (kind == "run") {
          current = name;
          since = std::chrono::steady_clock::now();
          auto it = byName.find(name);
          capturing = it != byName.end() && it->second->example;
          captured.clear();
          if (flags_.verbose) std::fprintf(stderr, "=== RUN   %s\n", name.c_str());
          continue;
        }
        if (kind != "end") continue;
        sp = tail.find(' ');
        std::string status(tail.substr(0, sp));
        std::string reason(sp == std::string_view::npos ? "" : tail.substr(sp + 1));
        if (status == "output") {
          const TestFn* f = byName[name];
          std::string got = TrimSpace(captured), want = TrimSpace(f->want);
          if (f->unordered) {
            got = SortLines(got);
            want = SortLines(want);
          }
          if (got == want) {
            status = "pass";
          } else {
            status = "fail";
            reason = OutputDiff(got, want);
          }
        }
        capturing = false;
        report_.order.push_back(name);
        report_.results[name] = {status, reason};
        if (flags_.verbose) std::fprintf(stderr, "--- %s: %s %s\n", status.c_str(), name.c_str(), reason.c_str());
        current.clear();
      }
    };
    syn::Diagnostics cdiags;
    gointerp::compile::Options opts;
    opts.natives = ss.binder->Resolver(prog);
    for (const ty::SourceImporter::Imported& im : ss.importer->imported())
      opts.imports.push_back({std::string(im.path), im.files, im.info});
    std::unique_ptr<gointerp::compile::Unit> unit =
        gointerp::compile::Compile(prog, ss.parsed, ss.checker->info(), cdiags, opts);
    if (unit == nullptr) {
      for (const syn::Diagnostic& d : cdiags) report_.buildErrors.push_back(d.String());
      if (!report_.buildErrors.empty()) NotBuilt(report_.buildErrors.front());
      return;
    }
    // The watchdog: a test running past the timeout is cancelled.
    std::atomic<bool> finished{false};
    std::mutex wmu;
    std::condition_variable wcv;
    std::thread watchdog([&] {
      std::unique_lock<std::mutex> wl(wmu);
      while (!finished.load()) {
        wcv.wait_for(wl, std::chrono::milliseconds(200));
        std::lock_guard<std::mutex> l(mu);
        if (!current.empty() && std::chrono::steady_clock::now() - since > std::chrono::seconds(flags_.timeoutSec)) {
          timedOut = true;
          prog.Cancel();
          break;
        }
      }
      // A native call that never returns cannot be cancelled: give up on
      // the whole run.
      if (timedOut && !wcv.wait_for(wl, std::chrono::seconds(30), [&] { return finished.load(); })) {
        std::lock_guard<std::mutex> l(mu);
        std::printf("%s: run stopped: %s did not end within %ds and could not be cancelled\n", path_.c_str(),
                    current.c_str(), flags_.timeoutSec);
        std::fflush(stdout);
        std::_Exit(1);
      }
    });
    rt::Slot none[1] = {};
    rt::Status st = prog.task().Call(unit->entry(), none, none);
    prog.StopGoroutines();
    {
      std::lock_guard<std::mutex> wl(wmu);
      finished = true;
    }
    wcv.notify_all();
    watchdog.join();
    std::fflush(stdout);
    if (done) return;
    std::string why;
    if (timedOut) {
      why = "timed out after " + std::to_string(flags_.timeoutSec) + "s";
    } else if (st == rt::Status::Ok || prog.exitCode >= 0) {
      why = "the program ended before the test did";
      if (prog.exitCode >= 0) why = "os.Exit(" + std::to_string(prog.exitCode) + ")";
    } else {
      why = FirstLine(prog.task().FailureText());
    }
    if (current.empty()) {
      report_.buildErrors.push_back("the test program ended outside a test: " + why);
      return;
    }
    report_.order.push_back(current);
    report_.results[current] = {"fail", why};
    start_ = index[current] + 1;
  }
}

void TestProgram::Run() {
  reg_ = nat::Registry();
  for (const std::string& p : lib::Std().Paths()) {
    if (replacesNative && p == path_) continue;
    (void)reg_.Register(*lib::Std().Find(p));
  }
  (void)reg_.Register(nat::Package{
      "testing",
      std::string(GoFile("testing/testing.go")),
      {{"mkdirTemp", MkdirTemp, 3, 3}, {"removeAll", RemoveAll, 3, 0}, {"startIndex", StartIndex, 0, 1, &start_}}});
  for (int attempt = 0; attempt < 200; ++attempt) {
    auto ss = std::make_unique<Session>();
    std::vector<TestFn> fns;
    if (!Build(*ss, fns)) return;
    syn::Diagnostics all = ss->importer->diags();
    all.insert(all.end(), ss->diags.begin(), ss->diags.end());
    if (all.empty()) {
      // Compile once to find faults the checker leaves to the compiler.
      rt::Program probe;
      syn::Diagnostics cdiags;
      gointerp::compile::Options opts;
      opts.natives = ss->binder->Resolver(probe);
      for (const ty::SourceImporter::Imported& im : ss->importer->imported())
        opts.imports.push_back({std::string(im.path), im.files, im.info});
      if (gointerp::compile::Compile(probe, ss->parsed, ss->checker->info(), cdiags, opts) != nullptr) {
        Execute(*ss, fns);
        return;
      }
      all = cdiags;
      // A package other than the one tested that does not compile (a
      // function declared without a body has no native here): refused
      // from now on.
      bool refused = false;
      for (const syn::Diagnostic& d : all) {
        if (d.file == "_testmain.go" || InTests(d.file)) continue;
        std::string dir = d.file.substr(0, d.file.rfind('/'));
        if (dir == path_ || refused_.count(dir) != 0) continue;
        refused_.emplace(dir, d.String());
        if (report_.dependencyErrors.count(dir) == 0) report_.dependencyErrors[dir] = d.String();
        refused = true;
      }
      if (refused) continue;
    }
    // Faults of the generated main follow from those of the test files.
    std::erase_if(all, [](const syn::Diagnostic& d) { return d.file == "_testmain.go"; });
    bool outside = false;
    const syn::Diagnostic* own = nullptr;
    for (const syn::Diagnostic& d : all)
      for (const SrcFile& f : pkgFiles)
        if (own == nullptr && f.name == d.file) own = &d;
    if (own != nullptr) {
      // The package under test does not build (itself or what it imports).
      std::string why = Trace(own->String(), all);
      report_.buildErrors.push_back(why);
      NotBuilt(why, true);
      return;
    }
    if (all.empty() || !DropFaulty(all, outside)) {
      // Nothing more to leave out: the package itself (or what it imports)
      // does not build.
      std::stable_partition(all.begin(), all.end(), [&](const syn::Diagnostic& d) { return !InTests(d.file); });
      for (const syn::Diagnostic& d : all) {
        report_.buildErrors.push_back(d.String());
        if (report_.buildErrors.size() >= 5) break;
      }
      if (all.empty()) report_.buildErrors.push_back("the generated test main does not compile");
      NotBuilt(report_.buildErrors.front());
      return;
    }
    // Faults in the packages the left-out declarations needed.
    // (the first of each package).
    for (const syn::Diagnostic& d : all) {
      if (InTests(d.file)) continue;
      std::string dir = d.file.substr(0, d.file.rfind('/'));
      if (report_.dependencyErrors.count(dir) == 0) report_.dependencyErrors[dir] = d.String();
    }
  }
  report_.buildErrors.push_back("too many rounds of leaving out declarations");
}

// ---- per package -------------------------------------------------------------

// The published library at `path`: its own import path ("-" for one of
// ours) and the folder of its test files; empty when `path` is none.
struct LibrarySource {
  std::string source;
  fs::path dir;
};

std::optional<LibrarySource> FindLibrary(const std::string& path) {
  std::string list;
  if (!ReadFile(GOTEST_LIBRARIES_FILE, list)) return std::nullopt;
  std::istringstream in(list);
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string p, source;
    if (line.starts_with("#") || !(ls >> p >> source) || p != path) continue;
    if (source == "-") return LibrarySource{source, fs::path(GOTEST_OWN_LIBRARIES) / path};
    std::string dir = ld::PackagedSourceDir(Gocode(), source);
    return LibrarySource{source, dir.empty() ? fs::path(Gocode()) / "src" / source : fs::path(dir)};
  }
  return std::nullopt;
}

// `text` with each import of `from` importing `to`.
std::string RenameImport(std::string text, const std::string& from, const std::string& to) {
  const std::string q = "\"" + from + "\"";
  for (size_t at = text.find(q); at != std::string::npos; at = text.find(q, at + to.size() + 2)) {
    text.replace(at, q.size(), "\"" + to + "\"");
  }
  return text;
}

bool TestPackage(const std::string& path, const Flags& flags) {
  const std::string root = ld::GoRoot();
  fs::path dir = fs::path(root) / "src" / path;
  const std::optional<LibrarySource> lib = FindLibrary(path);
  if (lib) dir = lib->dir;
  PackageReport report;
  std::vector<SrcFile> intTests, extTests;
  std::error_code ec;
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    std::string n = e.path().filename().string();
    if (n.ends_with("_test.go") && e.is_regular_file()) names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  const ld::BuildContext& ctx = ld::StdSource().context();
  std::string pkgName;
  for (const std::string& n : names) {
    std::string asSource = n.substr(0, n.size() - 8) + ".go";
    if (!ld::MatchFileName(asSource, ctx)) continue;
    SrcFile f{path + "/" + n, {}};
    if (!ReadFile(dir / n, f.text) || !ld::MatchBuildLine(f.text, ctx)) continue;
    if (lib) f.text = RenameImport(std::move(f.text), lib->source, path);
    std::string pn = PackageName(f.text);
    (pn.ends_with("_test") ? extTests : intTests).push_back(std::move(f));
  }
  core::Error err;
  std::shared_ptr<const ld::Files> srcs = ld::StdSource().Load(path, &err);
  std::vector<SrcFile> pkgFiles;
  if (srcs != nullptr)
    for (const ld::File& f : *srcs) pkgFiles.push_back({path + "/" + f.name, f.source});
  const ld::PackagePolicy* pol = ld::FindPolicy(path);
  bool native = pol != nullptr && pol->policy == ld::Policy::Native;

  if (!ec && intTests.empty() && extTests.empty()) {
    std::printf("%s: no test files\n", path.c_str());
    return true;
  }
  if (ec) {
    std::printf("%s: cannot read %s\n", path.c_str(), dir.c_str());
    return false;
  }
  if (::chdir(dir.c_str()) != 0) {
    std::printf("%s: cannot enter %s\n", path.c_str(), dir.c_str());
    return false;
  }
  if (native) {
    // Internal tests against P from source; external ones against the engine's P.
    if (!intTests.empty()) {
      TestProgram ip(path, flags, report);
      ip.pkgFiles = pkgFiles;
      ip.intTests = intTests;
      ip.replacesNative = true;
      ip.Run();
    }
    if (!extTests.empty()) {
      TestProgram xp(path, flags, report);
      xp.extTests = extTests;
      xp.Run();
    }
  } else {
    TestProgram p(path, flags, report);
    p.pkgFiles = pkgFiles;
    p.intTests = intTests;
    p.extTests = extTests;
    p.Run();
  }

  int run = 0, passed = 0, failed = 0, skipped = 0;
  for (const auto& [name, r] : report.results) {
    ++run;
    if (r.status == "pass") ++passed;
    if (r.status == "fail") ++failed;
    if (r.status == "skip") ++skipped;
  }
  std::printf("%s: run %d, passed %d, failed %d, skipped %d, not compiled %zu%s\n", path.c_str(), run, passed, failed,
              skipped, report.notCompiled.size(), report.buildErrors.empty() ? "" : ", build failed");
  for (const std::string& e : report.buildErrors) std::printf("  BUILD %s\n", e.c_str());
  for (const auto& [dir, e] : report.dependencyErrors) std::printf("  DEPENDENCY %s\n", e.c_str());
  for (const std::string& name : report.order) {
    const Result& r = report.results[name];
    if (r.status == "fail") std::printf("  FAIL %s: %s\n", name.c_str(), r.reason.c_str());
  }
  for (const std::string& name : report.order) {
    const Result& r = report.results[name];
    if (r.status == "skip" && flags.verbose) std::printf("  SKIP %s: %s\n", name.c_str(), r.reason.c_str());
  }
  for (const auto& [name, why] : report.notCompiled) std::printf("  NOT COMPILED %s: %s\n", name.c_str(), why.c_str());
  std::fflush(stdout);
  return failed == 0 && report.buildErrors.empty();
}

int Usage() {
  std::fputs("usage: gotest [-v] [-run REGEXP] [-timeout SECONDS] PATH...\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "-v") {
      flags.verbose = true;
    } else if (a == "-run" && i + 1 < argc) {
      flags.run = std::make_unique<re2::RE2>(argv[++i], re2::RE2::Quiet);
      if (!flags.run->ok()) return Usage();
    } else if (a == "-timeout" && i + 1 < argc) {
      flags.timeoutSec = std::atoi(argv[++i]);
      if (flags.timeoutSec <= 0) return Usage();
    } else if (a.starts_with("-")) {
      return Usage();
    } else {
      paths.emplace_back(a);
    }
  }
  if (paths.empty()) return Usage();
  std::string root = ld::GoRoot();
  struct stat st;
  if (std::optional<LibrarySource> lib = FindLibrary(paths.front()); lib && !fs::is_directory(lib->dir)) {
    std::fprintf(stderr, "gotest: the library's source is not installed (no %s)\n", lib->dir.c_str());
    return 77;
  }
  if (!FindLibrary(paths.front()) && (root.empty() || ::stat((root + "/src/" + paths.front()).c_str(), &st) != 0)) {
    std::fprintf(stderr, "gotest: Go's source tree is not installed (no %s in it)\n", paths.front().c_str());
    return 77;
  }
  bool ok = true;
  for (const std::string& p : paths) ok &= TestPackage(p, flags);
  return ok ? 0 : 1;
}
