// gointerp/loader/policy.h: where each standard package comes from.
//
// One table: a package is
//  - `Native`: hand-written, gointerp/lib (the runtime needs it or speed
//    pays): its declarations are Go source held by the registry, its
//    bodiless functions C++;
//  - `Source`: Go's own files from the Go source tree (gointerp/loader),
//    compiled as they are;
//  - `SourceOverrides`: Go's own files, with natives of the registry
//    (gointerp/lib, a `native::Package` whose `goSource` is set) where Go
//    has none or where one pays: a bodiless function (Go's assembly stub)
//    binds to the native of its name, and a function or method with a body
//    that a native names is replaced by it (its body is checked, not
//    compiled). A bodiless function without a native is refused at compile
//    time where code uses it ("internal/cpu.cpuid is not offered by this
//    engine").
// A published library with natives (varnetta/lib/flock) is listed as
// `SourceOverrides` too; its files are the library's (gointerp/stdsrc's
// libraries.txt), not Go's.
// A standard package that is in none is offered as an empty package by the
// plugin engine. Packages the listed ones import and that are not native
// (internal/...) are compiled from source too.
//
// A package may be built for a fixed architecture (`goarch`), and a fixed
// system (`goos`), in place of the host's: its files, and so its results,
// are then the same on every host (math gives Go's amd64 results
// everywhere; syscall is Linux's, whose natives are written once).
#pragma once

#include <span>
#include <string_view>

namespace gointerp::loader {

enum class Policy : unsigned char {
  Native,
  Source,
  SourceOverrides,
};

struct PackagePolicy {
  std::string_view path;
  Policy policy;
  std::string_view goarch = {};  // empty: the host's
  std::string_view goos = {};    // empty: the host's
};

// The table, sorted by path.
std::span<const PackagePolicy> Policies();

// The policy of `path`, or null when the table does not name it.
const PackagePolicy* FindPolicy(std::string_view path);

}  // namespace gointerp::loader
