// gointerp: checks or runs a Go program given as source files.
//
//   gointerp check FILE.go...   report compile errors ("x.go:12:5: msg"),
//                               at most 10, on standard error; status 1
//                               when there are any
//   gointerp run FILE.go...     compile and run the program
//
// Status 2 for a usage error or an unreadable file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

// Parses every file; prints the errors and returns false when there are any.
bool Check(const std::vector<const char*>& files) {
  namespace syn = gointerp::syntax;
  syn::Arena arena;
  syn::Interner names;
  syn::Diagnostics diags;
  std::vector<syn::File*> parsed;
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
    namespace ty = gointerp::types;
    ty::TypeTable types;
    ty::Universe universe(names);
    ty::SourceImporter importer(names, types, universe);
    importer.AddStd();
    ty::Config cfg;
    cfg.importer = &importer;
    cfg.universe = &universe;
    ty::Checker check(names, types, diags, cfg);
    check.CheckPackage(parsed);
  }
  // As the Go compiler: the first ten faults found, shown by position
  // (files in the order given), then where the tenth was found.
  syn::Diagnostics shown(diags.begin(), diags.begin() + static_cast<std::ptrdiff_t>(std::min(diags.size(), kMaxErrors)));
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
  return diags.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string_view cmd = argv[1];
  std::vector<const char*> files(argv + 2, argv + argc);
  if (cmd == "check") return Check(files) ? 0 : 1;
  if (cmd == "run") {
    if (!Check(files)) return 1;
    std::fputs("gointerp: run: programs cannot be run yet\n", stderr);
    return 2;
  }
  return Usage();
}
