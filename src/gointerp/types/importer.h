// gointerp/types/importer.h: packages made from Go declaration source.
//
// `SourceImporter` is an `Importer` whose packages are Go source text
// (usually declarations only: functions without bodies, types, constants
// and variables), parsed and checked on first import with the importing
// program's interner, type table and universe. A package may import
// others of the same importer; import cycles are refused.
//
// The standard packages are offered by the library layer
// (`gointerp::lib::Std().AddTo(importer)`), which also binds their
// bodiless functions to native implementations.
//
// Thread safety: one importer is used by one thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/syntax/arena.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/types/checker.h"

namespace gointerp::types {

class SourceImporter final : public Importer {
 public:
  SourceImporter(syntax::Interner& names, TypeTable& types, const Universe& universe);
  ~SourceImporter() override;

  // One file of a package: its name (shown in positions) and its text.
  struct File {
    std::string name;
    std::string source;
  };
  // Offers the package at `path`, made from `source` (one file).
  void Add(std::string path, std::string source);
  // Offers the package at `path`, made from several files.
  void AddFiles(std::string path, std::vector<File> files);
  // Makes every import of `path` fail with `why` (a package that checks
  // but cannot be built).
  void Refuse(std::string path, std::string why);
  // Asked for the files of a path nothing was added at (on its first
  // import): true with `files` filled when it has the package.
  using Provider = std::function<bool(std::string_view path, std::vector<File>& files)>;
  void SetProvider(Provider p) { provider_ = std::move(p); }

  const Package* Import(std::string_view path, std::string* err) override;

  // The importer the packages' own imports go through (this one when
  // null): an importer wrapping this one sets itself here, so that it sees
  // every package, not only those the program names.
  void SetOuter(Importer* outer) noexcept { outer_ = outer; }

  // The faults found in the packages' own sources.
  const syntax::Diagnostics& diags() const noexcept { return diags_; }

  // A package imported without faults: its syntax trees and what the
  // checker found in them (held by the importer).
  struct Imported {
    std::string_view path;
    const Package* pkg;
    std::vector<syntax::File*> files;
    const Info* info;
  };
  // The packages imported so far, each after the packages it imports (the
  // order their code is compiled and initialized in).
  const std::vector<Imported>& imported() const noexcept { return imported_; }

 private:
  struct Entry {
    std::vector<File> files;
    std::unique_ptr<Package> pkg;
    std::unique_ptr<Checker> checker;
    bool busy = false;
    bool failed = false;
    std::string refused;  // why imports of it fail, if they do
  };
  syntax::Interner& names_;
  TypeTable& types_;
  const Universe& universe_;
  Importer* outer_ = nullptr;
  Provider provider_;
  syntax::Arena arena_;
  syntax::Diagnostics diags_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<Imported> imported_;
};

}  // namespace gointerp::types
