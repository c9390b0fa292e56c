// gointerp/stdsrc/stdsrc.h: the standard packages' source for the process.
//
// `StdSource()` is the process's loader: GoRoot() for the host's build
// context, and behind it `StdPack()`, the pack built into the program at
// build time (gointerp_gopack; it carries Go's LICENSE as path "LICENSE"),
// which also holds the published libraries of libraries.txt under their
// varnetta/lib paths, each library's licence notice as path
// "LICENSE/varnetta/lib/NAME".
// `ProvideSources` makes a program's importer compile every package it has
// not been given (a `Source` package of the policy table, or a package such a
// package imports) from that loader's files.
#pragma once

#include "gointerp/loader/loader.h"
#include "gointerp/types/importer.h"

namespace gointerp::loader {

std::string_view StdPack();
const Loader& StdSource();

void ProvideSources(types::SourceImporter& imp);
// The same provider, for an importer yet to be made (the standard
// registry's, gointerp/lib).
types::SourceImporter::Provider SourceProvider();

}  // namespace gointerp::loader
