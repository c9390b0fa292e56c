// gointerp/loader/constraint.h: which files of a Go package are built.
//
// A `BuildContext` is the target (GOOS, GOARCH) and the build tags that are
// set. A file is built when its name's suffixes (`_GOOS`, `_GOARCH`,
// `_GOOS_GOARCH`; a suffix counts only when it names a known system or
// architecture) match the target, it is not a test file (`_test.go`), and
// its `//go:build` line, if it has one before the package clause, holds.
// Expressions combine tags with `!`, `&&`, `||` and parentheses, `!` binding
// tightest and `&&` tighter than `||`. A tag holds when it is GOOS, GOARCH,
// `unix` on a Unix-like GOOS, or one of the set tags.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace gointerp::loader {

struct BuildContext {
  std::string goos;
  std::string goarch;
  std::set<std::string, std::less<>> tags;

  bool Holds(std::string_view tag) const;
  // The host this program was built for, with the tags that select the
  // standard packages' portable code.
  static BuildContext Host();
};

// The value of a build expression (the text after "//go:build"), or nothing
// when it is malformed.
std::optional<bool> EvalBuildExpr(std::string_view expr, const BuildContext& ctx);

// Whether a file named `name` (no directory) may be built for `ctx` by its
// name alone.
bool MatchFileName(std::string_view name, const BuildContext& ctx);

// Whether a file of this text is built for `ctx` by its `//go:build` line
// (true without one; false for a malformed one).
bool MatchBuildLine(std::string_view source, const BuildContext& ctx);

bool KnownOS(std::string_view s);
bool KnownArch(std::string_view s);

}  // namespace gointerp::loader
