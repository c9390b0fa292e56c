// ingest/processors/plugin/goengine/packages.h: the system's packages as
// gointerp native packages.
//
// The packages offered to plugin programs that the interpreter itself does
// not know:
//
//   ostrelix               the builtin package of one program: Execute,
//                          ConfigMap, Tagger, Config, Process, Flush. Its
//                          Execute is bound to that program's host record
//                          (`ExecuteHost`), so a registry holding it is made
//                          per program.
//   varnetta/ingest/entry  entries, tags and timestamps, laid out so that the
//                          engine hands entries across whole (entries.h),
//                          and the package's codecs over the C++ ones.
//   varnetta/glob          the glob matcher (glob.cpp).
//   varnetta/jsonparser    the JSON byte parser, also as
//                          varnetta/lib/jsonparser (jsonparser.cpp).
//
// Both are Go source whose bodiless functions are natives (see
// gointerp/native/native.h). A ConfigMap or Tagger the host hands to a
// program is a Go value holding the address of the C++ object, which the
// host keeps alive for the program's life.
//
// Thread safety: the functions build new values; `ExecuteHost::Execute` is
// called on the program's task.
#pragma once

#include <string>
#include <string_view>

#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"

namespace ingest::processors::plugin::goengine {

inline constexpr std::string_view kOstrelixPath = "ostrelix";
inline constexpr std::string_view kEntryPath = "varnetta/ingest/entry";
inline constexpr std::string_view kGlobPath = "varnetta/glob";

// What a program hands to Execute. Closure objects, borrowed from the call
// (the host retains what it keeps); a nil function is null.
struct Execution {
  std::string name;
  // The program's callbacks: configure, start, close, process, flush.
  gointerp::runtime::Object* configure = nullptr;
  gointerp::runtime::Object* start = nullptr;
  gointerp::runtime::Object* close = nullptr;
  gointerp::runtime::Object* process = nullptr;
  gointerp::runtime::Object* flush = nullptr;
  // The functions of package ostrelix the host calls them through; each
  // recovers a panic of the callback and gives back its text:
  //   callConfig(f, cm, tg uintptr) (msg string, bad bool, fault string, ok bool)
  //   callStart(f) (msg string, bad bool, fault string, ok bool)   (start and close)
  //   callProcess(f, []*Entry) (out []*Entry, msg string, bad bool, fault string, ok bool)
  //   callFlush(f) (out []*Entry, fault string, ok bool)
  gointerp::runtime::Object* callConfig = nullptr;
  gointerp::runtime::Object* callStart = nullptr;
  gointerp::runtime::Object* callProcess = nullptr;
  gointerp::runtime::Object* callFlush = nullptr;
  // The type []*entry.Entry of this program.
  const gointerp::runtime::TypeDesc* batchType = nullptr;
};

// The host side of one program's Execute.
class ExecuteHost {
 public:
  virtual ~ExecuteHost() = default;
  // Registers the program and blocks the calling task until the host
  // releases it. Returns the error's text, empty for none.
  virtual std::string Execute(gointerp::runtime::Task* t, const Execution& ex) = 0;
};

// Package ostrelix bound to `host` (which must outlive the program).
gointerp::native::Package OstrelixPackage(ExecuteHost* host);
// Package varnetta/ingest/entry.
gointerp::native::Package EntryPackage();
// Package varnetta/glob (glob.cpp).
gointerp::native::Package GlobPackage();
// The JSON byte parser as the package at `path` (jsonparser.cpp).
gointerp::native::Package JsonparserPackage(std::string_view path);

}  // namespace ingest::processors::plugin::goengine
