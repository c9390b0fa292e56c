// gointerp/loader/loader.h: the standard packages' Go source, read from Go's
// own source tree or from a pack of it.
//
// `Loader::Load` gives the files of a package (import path "container/heap"
// -> GOROOT/src/container/heap/*.go; golang.org/x/... from GOROOT/src/vendor
// when the tree has no folder of that path) that are built for the loader's
// `BuildContext` (constraint.h; a package the policy table builds for a
// fixed architecture is read for that one), each with its text. The tree is the GOROOT
// the build was configured with (the `VARNETTA_GOROOT` CMake setting,
// `go env GOROOT` by default), or the one named by the environment variable
// VARNETTA_GOROOT at run time. A pack (`WritePack`/`ReadPack`) holds the
// selected files of some packages, so a host without Go's sources runs the
// same packages (gointerp/stdsrc holds the process's loader, over the pack
// built into the program).
//
// Thread safety: a Loader is safe to share; it keeps each package's files
// once read.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "gointerp/loader/constraint.h"

namespace gointerp::loader {

struct File {
  std::string name;  // "heap.go"
  std::string source;
};

using Files = std::vector<File>;

class Loader {
 public:
  // Reads packages from GOROOT `root` (empty: none) and, for packages not
  // found there, from the pack `packed` (the bytes of a pack; empty: none),
  // which must outlive the loader. The pack is read on the first package
  // taken from it: a process that finds its packages in the tree never
  // copies it.
  Loader(std::string root, std::string_view packed, BuildContext ctx);

  // The package's built files, sorted by name (shared, never changed).
  // An error names the path when the package is in neither place or has no
  // file built for the context.
  std::shared_ptr<const Files> Load(std::string_view path, core::Error* err) const;

  // The import paths the files import (sorted, each once).
  static std::vector<std::string> Imports(const Files& files);
  // Rewrites the files' imports of each key of `renames` to import its
  // value (only the path literal of the import changes, so the files'
  // positions stay as they were on every other line). An error names the
  // file when one does not parse.
  static core::Error RenameImports(Files& files, const std::map<std::string, std::string, std::less<>>& renames);

  const std::string& root() const noexcept { return root_; }
  const BuildContext& context() const noexcept { return ctx_; }

 private:
  std::string Dir(std::string_view path) const;
  core::Error ReadDir(std::string_view path, Files& out) const;
  // The package's files in the pack, or null; the caller holds mu_.
  const Files* Packed(std::string_view path) const;

  std::string root_;
  std::string_view pack_;
  mutable bool pack_read_ = false;  // under mu_
  mutable std::map<std::string, Files, std::less<>> packed_;  // under mu_, once pack_read_
  BuildContext ctx_;
  mutable std::mutex mu_;
  mutable std::map<std::string, std::shared_ptr<const Files>, std::less<>> cache_;
};

// The files of the package in folder `dir` (reported as `path`) built for
// `ctx`, sorted by name, appended to `out`.
core::Error ReadPackageDir(const std::string& dir, std::string_view path, const BuildContext& ctx, Files& out);

// The folder of the non-standard package `path` in a tree of Debian's
// packaged Go source (`gocode`/src/`path`), or empty when it has none. A
// module's "/vN" element is dropped when the path is not there as written:
// Debian installs a module at its path without the major version.
std::string PackagedSourceDir(std::string_view gocode, std::string_view path);

// The GOROOT in force: $VARNETTA_GOROOT when set, else the build's setting
// (empty when neither names a folder holding src/).
std::string GoRoot();

// A pack: the files of each package, by import path.
std::string WritePack(const std::map<std::string, Files, std::less<>>& pkgs);
core::Error ReadPack(std::string_view bytes, std::map<std::string, Files, std::less<>>& pkgs);

}  // namespace gointerp::loader
