// gointerp/lib/gofiles.h: the Go files written here, as bytes of the library.
//
// The Go half of the native packages (their declarations and the Go code of
// our own) lives as .go files under src/gointerp/lib/<import path>/, which the
// build packs into the library (cmake/go_files.cmake); varnetta/, testing/
// and internal/testenv/ are packed elsewhere (the source pack and the test
// runner). Callable from any thread: the bytes never change.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace gointerp::lib {

// One packed file: its name below src/gointerp/lib and its bytes, which a
// zero byte follows.
struct GoFileRef {
  std::string_view name;
  const char* begin;
  const char* end;
  std::string_view bytes() const { return {begin, static_cast<size_t>(end - begin)}; }
};

// The bytes of the packed file `name` ("encoding/json/json.go"); empty when
// the library has no such file.
std::string_view GoFile(std::string_view name);
// The packed files of the package folder `dir` ("encoding/json"), in name
// order; none of a folder below it.
std::vector<GoFileRef> GoFiles(std::string_view dir);

// The same two lookups over a table of packed files sorted by name (a
// program that packs files of its own holds such a table).
std::string_view FindGoFile(std::span<const GoFileRef> table, std::string_view name);
std::vector<GoFileRef> FindGoFiles(std::span<const GoFileRef> table, std::string_view dir);

}  // namespace gointerp::lib
