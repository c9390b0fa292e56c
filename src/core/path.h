// core/path.h: slash-separated path helpers (Go's path.Clean and
// os.TempDir for POSIX hosts).
//
// Both functions are pure or read only the environment and file system;
// any thread may call them.
#pragma once

#include <string>
#include <string_view>

namespace core {

// CleanPath returns the shortest path equivalent to `p` by lexical
// processing alone (Go's path.Clean / filepath.Clean with '/' separators):
// repeated slashes collapse to one, "." elements go, and each ".." removes
// the element before it. A ".." at the start of a rooted path is dropped
// ("/../a" -> "/a"); at the start of a relative path it is kept ("../a").
// Trailing slashes go except for the root itself. An empty result, and an
// empty input, become ".". Never fails; symbolic links are not looked at.
std::string CleanPath(std::string_view p);

// BasePath returns the last element of `p` (Go's path.Base / filepath.Base
// with '/' separators): trailing slashes are removed first; "." for an
// empty path, "/" for a path of slashes only.
std::string BasePath(std::string_view p);

// TempDir returns the directory for temporary files: the one
// std::filesystem::temp_directory_path() names (from $TMPDIR and its kin
// when set and non-empty, else "/tmp"), or "/tmp" when that call reports an
// error (for example because the named path is not a directory). Never
// returns an empty string.
std::string TempDir();

}  // namespace core
