// Fuzzes the Go interpreter's front end with untrusted source texts.
//
// Checks: nothing crashes or hangs; a parse either gives a tree or exactly
// one error, whose position lies inside the text (or just after its end);
// printing every top-level declaration's expressions does not crash.
//
//   clang build:  cmake -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DVARNETTA_FUZZ=ON -DVARNETTA_TESTS=OFF
//   run:          mkdir -p /tmp/gocorpus && build/fuzz/fuzz/gointerp_fuzz -max_total_time=60 /tmp/gocorpus fuzz/corpus/gointerp_fuzz
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gointerp/syntax/parser.h"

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
  if (f == nullptr) {
    check(diags.size() == 1);
    uint32_t lines = 1;
    for (char c : src) lines += c == '\n';
    check(diags[0].pos.line >= 1 && diags[0].pos.line <= lines);
    return 0;
  }
  check(diags.empty());
  for (const syn::Decl* d : f->decls) {
    if (auto* v = syn::As<syn::VarDecl>(d); v != nullptr && v->values != nullptr) {
      (void)syn::String(v->values);
      (void)syn::StartPos(v->values);
    }
    if (auto* fn = syn::As<syn::FuncDecl>(d)) (void)syn::String(fn->type);
  }
  return 0;
}
