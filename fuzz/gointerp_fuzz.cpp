// Fuzzes the Go interpreter's front end (scanner, parser, checker) with
// untrusted source texts.
//
// Checks: nothing crashes or hangs; a failed parse gives errors whose lines
// lie inside the text; a tree is checked, and every error of the checker
// lies inside the text too; printing every top-level declaration's
// expressions does not crash.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/gocorpus && build/fuzz/fuzz/gointerp_fuzz -max_total_time=60 /tmp/gocorpus fuzz/corpus/gointerp_fuzz
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gointerp/lib/std.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace syn = gointerp::syntax;
  std::string_view src(reinterpret_cast<const char*>(data), size);
  syn::Arena arena;
  syn::Interner names;
  syn::Diagnostics diags;
  syn::File* f = syn::ParseFile("f.go", src, arena, names, diags);
  uint32_t lines = 1;
  for (char c : src) lines += c == '\n';
  auto inside = [&] {
    for (const auto& d : diags) check(d.pos.line >= 1 && d.pos.line <= lines);
  };
  if (f == nullptr) {
    check(!diags.empty());
    inside();
    return 0;
  }
  check(diags.empty());
  gointerp::types::TypeTable types;
  gointerp::types::Universe universe(names);
  gointerp::types::SourceImporter importer(names, types, universe);
  gointerp::lib::Std().AddTo(importer);
  gointerp::types::Checker checker(names, types, diags, gointerp::types::Config{&importer, &universe, {}});
  syn::File* const files[] = {f};
  checker.CheckPackage(files);
  inside();
  for (const syn::Decl* d : f->decls) {
    if (auto* v = syn::As<syn::VarDecl>(d); v != nullptr && v->values != nullptr) {
      (void)syn::String(v->values);
      (void)syn::StartPos(v->values);
    }
    if (auto* fn = syn::As<syn::FuncDecl>(d)) (void)syn::String(fn->type);
  }
  return 0;
}
