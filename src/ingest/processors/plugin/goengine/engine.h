// ingest/processors/plugin/goengine/engine.h: the gointerp script engine
// behind the plugin host's Engine interface.
//
// Compile parses and checks a program's files against the packages of the
// host's Importer: the interpreter's standard packages for the standard
// paths of the table, the system's packages varnetta/ingest/entry,
// varnetta/ingest, varnetta/ingest/config, varnetta/ipfix, varnetta/glob
// and varnetta/jsonparser (under both its paths), and the program's
// builtin package ostrelix (bound to the program's Builtin). An import of a
// table path this engine has no package for yet is a compile error at the
// import ("package PATH is not offered by this engine"), as is an import the
// table does not hold. Errors read "file.go:LINE:COL: message", the first
// ten by position, one a line.
//
// Run calls the program's main on the calling thread. When the program calls
// ostrelix.Execute, the engine hands the host a Registration and parks that
// call inside Builtin::Execute without holding the program: host threads then
// call the callbacks directly on the program's task, one at a time (a lock
// per program orders them with the main task). A panic in a callback comes
// back as a Fault with the value's text (fmt's %v); a fatal error, or a call
// stopped through its context, also does, and the program then refuses
// further calls. The run's context and each call's context stop the program
// at its next call or backward jump.
//
// Thread safety: Compile may run on several threads at once; a program as
// engine.h describes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ingest/processors/plugin/engine.h"

namespace ingest::processors::plugin::goengine {

std::shared_ptr<Engine> NewEngine();

// The objects alive in the heap of a program this engine compiled (0 for
// any other program): what a program keeps between calls, for tests and
// debugging. Call it only while no call of the program runs.
size_t HeapObjects(Program& p);

// How a program run as a plain Go command ended.
struct CommandResult {
  std::string out, err;  // what it wrote to standard output and error
  int status = 0;        // its exit status, as a gc-built program's
};

// Compiles `files` against `imp`'s packages and runs main as a plain
// command would (no host: a call of Execute gets `imp`'s builtin): the
// print builtins and os.Stderr write to err, os.Stdout to out. A compile
// error gives its text in err and status 1; a panic or fatal error its text
// and a blank line in err and status 2, as gc's programs report it (without
// the goroutine trace); os.Exit its status. For tools and tests.
CommandResult RunCommand(const SourceFiles& files, const Importer& imp, const core::Context& ctx);

}  // namespace ingest::processors::plugin::goengine
