// gointerp/loader/policy.h: where each standard package comes from.
//
// One table: a package is `Native` (hand-written, gointerp/lib: the runtime
// needs it or speed pays) or `Source` (Go's own files from the Go source
// tree, gointerp/loader). A standard package that is in neither is offered
// as an empty package by the plugin engine. Packages the listed ones import
// and that are not native (internal/...) are compiled from source too.
#pragma once

#include <span>
#include <string_view>

namespace gointerp::loader {

enum class Policy : unsigned char {
  Native,
  Source,
};

struct PackagePolicy {
  std::string_view path;
  Policy policy;
};

// The table, sorted by path.
std::span<const PackagePolicy> Policies();

// The policy of `path`, or null when the table does not name it.
const PackagePolicy* FindPolicy(std::string_view path);

}  // namespace gointerp::loader
