// Compiling and running a Go program in-process for the interpreter's
// benchmarks: the standard packages with their natives, print builtins
// discarded, a failure thrown as std::runtime_error.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace benchgo {

// Runs `src` (package main) once; `ended` is called when main has returned,
// before the program's goroutines are stopped.
inline void RunGo(const std::string& src, const std::function<void(gointerp::runtime::Program&)>& ended = {}) {
  namespace gi = gointerp;
  gi::syntax::Arena arena;
  gi::syntax::Interner names;
  gi::syntax::Diagnostics diags;
  gi::syntax::File* file = gi::syntax::ParseFile("b.go", src, arena, names, diags);
  if (file == nullptr || !diags.empty()) throw std::runtime_error("parse failed");
  gi::types::TypeTable tt;
  gi::types::Universe universe(names);
  gi::types::SourceImporter importer(names, tt, universe);
  gi::lib::Std().AddTo(importer);
  gi::native::Binder binder(gi::lib::Std(), importer);
  gi::types::Config cfg;
  cfg.importer = &binder;
  cfg.universe = &universe;
  gi::types::Checker check(names, tt, diags, cfg);
  gi::syntax::File* files[] = {file};
  check.CheckPackage(files);
  if (!diags.empty()) throw std::runtime_error(diags[0].String());
  gi::runtime::Program prog;
  prog.print = [](std::string_view) {};
  gi::compile::Options opts;
  opts.natives = binder.Resolver(prog);
  for (const gi::types::SourceImporter::Imported& im : importer.imported())
    opts.imports.push_back({std::string(im.path), im.files, im.info});
  std::unique_ptr<gi::compile::Unit> unit = gi::compile::Compile(prog, files, check.info(), diags, opts);
  if (unit == nullptr) throw std::runtime_error(diags.empty() ? "compile failed" : diags[0].String());
  gi::runtime::Slot none[1] = {};
  if (prog.task().Call(unit->entry(), none, none) != gi::runtime::Status::Ok)
    throw std::runtime_error(prog.task().FailureText());
  if (ended) ended(prog);
  prog.StopGoroutines();
}

}  // namespace benchgo
