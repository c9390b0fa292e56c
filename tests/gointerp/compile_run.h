// Runs a Go program through the parser, checker and compiler on a fresh
// Program and collects what it printed, as the compiler's tests check it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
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
