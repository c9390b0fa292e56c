// gointerp/compile/compile.h: lowers a checked package into runtime code.
//
// `Compile` turns the checked main package (its syntax trees and the
// checker's `Info`) and the packages it imports into functions of a
// `runtime::Program`: each package's variables initialized in the checker's
// order and its `init` functions, imported packages first, then
// `main.main`, all reached through the entry function it returns. Locals
// live in frame slots; a variable captured by a function literal or whose
// address is taken lives in a heap cell. Constants are folded into
// immediates.
//
// Functions declared without a body are natives: the resolver supplies
// them ("Func", or "Type.Method" / "(*Type).Method" for methods); a
// missing one is the compile error "<path>.<name>: no native
// implementation" (in an imported package, where it is used). A function
// with a body of an imported package that the resolver names is replaced by
// its native (Go's own source with natives). Constructs not compiled yet are reported as
// "<construct> not supported" at their position.
//
// Thread safety: one compilation at a time per program.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/types/checker.h"

namespace gointerp::compile {

using NativeResolver = std::function<runtime::Func*(std::string_view pkgPath, std::string_view name)>;

// An imported package whose Go code is compiled with the program.
struct Package {
  std::string path;
  std::span<syntax::File* const> files;
  const types::Info* info;
};

struct Options {
  NativeResolver natives;  // may be empty: every bodiless function is then an error
  // The packages the program imports, each after the packages it imports:
  // their code is compiled with the program's, and their variables and
  // init functions run first, in this order.
  std::vector<Package> imports;
};

// A compiled program's code: the entry function and the side data its
// instructions point into. Keep it as long as the program may run.
class Unit {
 public:
  virtual ~Unit() = default;
  // The entry function (no parameters, no results): package variables,
  // init functions, then main.
  virtual runtime::Func* entry() const = 0;
};

// Compiles the package made of `files`, checked into `info`, into `prog`.
// Null after appending the faults to `diags`.
std::unique_ptr<Unit> Compile(runtime::Program& prog, std::span<syntax::File* const> files, const types::Info& info,
                              syntax::Diagnostics& diags, const Options& opts = {});

}  // namespace gointerp::compile
