// Compiling and running a Go program in-process for the interpreter's
// benchmarks: the standard packages with their natives (checked once per
// process, as the plugin engine has them), print builtins discarded, a
// failure thrown as std::runtime_error.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace benchgo {

// A program parsed, checked and compiled (`error` empty) or the first fault.
struct CompiledGo {
  gointerp::syntax::Arena arena;
  gointerp::syntax::Diagnostics diags;
  gointerp::types::TypeTable tt;
  std::unique_ptr<gointerp::types::SourceImporter> importer;
  std::unique_ptr<gointerp::native::Binder> binder;
  std::unique_ptr<gointerp::types::Checker> check;
  std::vector<gointerp::syntax::File*> files;
  std::unique_ptr<gointerp::runtime::Program> prog;
  std::unique_ptr<gointerp::compile::Unit> unit;
  std::string error;
};

// Compiles `src` (package main) with the standard packages of `shared` (the
// process's by default; a fresh one checks them all again).
inline std::unique_ptr<CompiledGo> CompileGo(const std::string& src,
                                             gointerp::types::SharedImporter& shared = gointerp::lib::SharedStd()) {
  namespace gi = gointerp;
  auto c = std::make_unique<CompiledGo>();
  gi::syntax::File* file = gi::syntax::ParseFile("b.go", src, c->arena, shared.names(), c->diags);
  if (file == nullptr || !c->diags.empty()) {
    c->error = c->diags.empty() ? "parse failed" : c->diags[0].String();
    return c;
  }
  c->files.push_back(file);
  c->importer = std::make_unique<gi::types::SourceImporter>(shared.names(), c->tt, shared.universe());
  gi::lib::Std().AddTo(*c->importer);
  c->importer->SetShared(&shared);
  c->binder = std::make_unique<gi::native::Binder>(gi::lib::Std(), *c->importer);
  gi::types::Config cfg;
  cfg.importer = c->binder.get();
  cfg.universe = &shared.universe();
  c->check = std::make_unique<gi::types::Checker>(shared.names(), c->tt, c->diags, cfg);
  c->check->CheckPackage(c->files);
  if (!c->diags.empty()) {
    c->error = c->diags[0].String();
    return c;
  }
  c->prog = std::make_unique<gi::runtime::Program>();
  c->prog->print = [](std::string_view) {};
  c->prog->args = {"b"};  // os.Args[0]: the program's name, as its file's
  gi::compile::Options opts;
  opts.natives = c->binder->Resolver(*c->prog);
  for (const gi::types::SourceImporter::Imported& im : c->importer->imported())
    opts.imports.push_back({std::string(im.path), im.files, im.info});
  c->unit = gi::compile::Compile(*c->prog, c->files, c->check->info(), c->diags, opts);
  if (c->unit == nullptr) c->error = c->diags.empty() ? "compile failed" : c->diags[0].String();
  return c;
}

// Runs `src` (package main) once; `ended` is called when main has returned,
// before the program's goroutines are stopped.
inline void RunGo(const std::string& src, const std::function<void(gointerp::runtime::Program&)>& ended = {}) {
  namespace gi = gointerp;
  std::unique_ptr<CompiledGo> c = CompileGo(src);
  if (!c->error.empty()) throw std::runtime_error(c->error);
  gi::runtime::Slot none[1] = {};
  if (c->prog->task().Call(c->unit->entry(), none, none) != gi::runtime::Status::Ok)
    throw std::runtime_error(c->prog->task().FailureText());
  if (ended) ended(*c->prog);
  c->prog->StopGoroutines();
}

}  // namespace benchgo
