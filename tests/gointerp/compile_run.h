// Runs a Go program through the parser, checker and compiler on a fresh
// Program and collects what it printed, as the compiler's tests check it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace gointerp::compile::runtest {

struct Outcome {
  std::string printed;  // what print/println wrote
  std::string failure;  // the panic chain or fatal error; compile errors
  runtime::Status status = runtime::Status::Ok;
  bool compiled = false;
  size_t live = 0;  // heap objects left after the run
};

inline Outcome RunProgram(const std::string& src) {
  Outcome o;
  syntax::Arena arena;
  syntax::Interner names;
  syntax::Diagnostics diags;
  syntax::File* file = syntax::ParseFile("p.go", src, arena, names, diags);
  if (file == nullptr || !diags.empty()) {
    o.failure = diags.empty() ? "parse failed" : diags[0].String();
    return o;
  }
  types::TypeTable tt;
  types::Universe universe(names);
  types::SourceImporter importer(names, tt, universe);
  gointerp::lib::Std().AddTo(importer);
  types::Config cfg;
  cfg.importer = &importer;
  cfg.universe = &universe;
  types::Checker check(names, tt, diags, cfg);
  syntax::File* files[] = {file};
  check.CheckPackage(files);
  if (!diags.empty()) {
    o.failure = diags[0].String();
    return o;
  }
  runtime::Program prog(runtime::Program::Options{size_t{1} << 18, 10000});
  prog.print = [&](std::string_view s) { o.printed += s; };
  std::unique_ptr<Unit> unit = Compile(prog, files, check.info(), diags);
  if (unit == nullptr) {
    o.failure = diags.empty() ? "no entry" : diags[0].String();
    return o;
  }
  o.compiled = true;
  runtime::Slot none[1] = {};
  o.status = prog.task().Call(unit->entry(), none, none);
  o.failure = prog.task().FailureText();
  // As when main returns: the goroutines left end with the program.
  prog.StopGoroutines();
  runtime::Slot pv[2];
  prog.task().TakePanicValue(pv);
  runtime::ReleaseValue(prog.types().EmptyInterface(), pv);
  o.live = prog.heap().Live();
  return o;
}

// A program run with the standard packages and their natives, as plugin
// programs get them: what it wrote to os.Stdout, how it failed, and the heap
// objects left once it ended.
struct StdOutcome {
  std::string out;      // os.Stdout
  std::string failure;  // compile errors, or the panic or fatal error
  size_t live = 0;      // heap objects left after the run
  runtime::Status status = runtime::Status::Ok;
};

struct StdRunOptions {
  runtime::Program::Options program{size_t{1} << 16, 4096};
  // Called when main has returned, before the program's goroutines stop.
  std::function<void(runtime::Program&)> ended;
  // The standard packages, checked once for every program (the process's
  // by default, as the plugin engine has them).
  types::SharedImporter* shared = nullptr;
  // Called just before main starts (to hand the program to another thread).
  std::function<void(runtime::Program&)> started;
};

inline StdOutcome RunWithStd(const std::string& src, const StdRunOptions& ro = {}) {
  StdOutcome r;
  types::SharedImporter& shared = ro.shared != nullptr ? *ro.shared : gointerp::lib::SharedStd();
  syntax::Arena arena;
  syntax::Interner& names = shared.names();
  syntax::Diagnostics diags;
  syntax::File* file = syntax::ParseFile("p.go", src, arena, names, diags);
  if (file == nullptr || !diags.empty()) {
    r.failure = diags.empty() ? "parse failed" : diags[0].String();
    return r;
  }
  types::TypeTable tt;
  const types::Universe& universe = shared.universe();
  types::SourceImporter importer(names, tt, universe);
  gointerp::lib::Std().AddTo(importer);
  importer.SetShared(&shared);
  native::Binder binder(gointerp::lib::Std(), importer);
  types::Config cfg;
  cfg.importer = &binder;
  cfg.universe = &universe;
  types::Checker check(names, tt, diags, cfg);
  std::vector<syntax::File*> files = {file};
  check.CheckPackage(files);
  if (!diags.empty()) {
    r.failure = diags[0].String();
    return r;
  }
  runtime::Program prog(ro.program);
  prog.output = [&](int, std::string_view s) { r.out += s; };
  Options opts;
  opts.natives = binder.Resolver(prog);
  for (const types::SourceImporter::Imported& im : importer.imported())
    opts.imports.push_back({std::string(im.path), im.files, im.info});
  std::unique_ptr<Unit> unit = Compile(prog, files, check.info(), diags, opts);
  if (unit == nullptr) {
    r.failure = diags.empty() ? "no entry" : diags[0].String();
    return r;
  }
  runtime::Slot none[1] = {};
  if (ro.started) ro.started(prog);
  r.status = prog.task().Call(unit->entry(), none, none);
  r.failure = prog.task().FailureText();
  if (ro.ended) ro.ended(prog);
  prog.StopGoroutines();
  runtime::Slot pv[2];
  prog.task().TakePanicValue(pv);
  runtime::ReleaseValue(prog.types().EmptyInterface(), pv);
  r.live = prog.heap().Live();
  return r;
}

struct Case {
  const char* name;
  const char* body;  // the program after "package main\n"
  const char* printed;
  const char* failure = "";
};

inline void RunCases(const std::vector<Case>& cases, bool checkLeaks = true) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = RunProgram(std::string("package main\n") + c.body);
    ASSERT_TRUE(o.compiled) << o.failure;
    EXPECT_EQ(o.printed, c.printed);
    EXPECT_EQ(o.failure, c.failure);
    if (checkLeaks && o.status == runtime::Status::Ok) {
      EXPECT_EQ(o.live, 0u) << "objects left after the run";
    }
  }
}

}  // namespace gointerp::compile::runtest
