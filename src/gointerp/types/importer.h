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
// `SharedImporter` checks packages once per process for every program: a
// program's importer given one (`SetShared`) takes from it each package it
// offers with the same source (every package it was not given otherwise),
// with all the packages that one imports, instead of checking its own copy.
// Such a program is parsed and checked with the shared importer's interner
// and universe, so that names and predeclared types are the same objects.
// A shared package is made once and then only read: its objects are marked
// used, its trees and `Info` never change; each program compiles it into
// its own runtime, with its own package variables and init run.
//
// Thread safety: one `SourceImporter` is used by one thread; a
// `SharedImporter` by any number.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gointerp/syntax/arena.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/types/checker.h"

namespace gointerp::types {

class SharedImporter;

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

  // Takes packages from `shared` (which must outlive this importer) where
  // it offers the same source; this importer must be made with its
  // interner and universe.
  void SetShared(SharedImporter* shared) noexcept { shared_ = shared; }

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
  friend class SharedImporter;
  struct Entry {
    std::vector<File> files;
    std::unique_ptr<Package> pkg;
    std::unique_ptr<Checker> checker;
    bool busy = false;
    bool failed = false;
    std::string refused;  // why imports of it fail, if they do
  };
  // The package at `path` from the shared importer, with what it imports;
  // null when it is not to be taken from there (`local` set) or failed.
  const Package* ImportShared(std::string_view path, std::string* err, bool* local);

  syntax::Interner& names_;
  TypeTable& types_;
  const Universe& universe_;
  Importer* outer_ = nullptr;
  SharedImporter* shared_ = nullptr;
  // Paths taken from the shared importer, and those it must not give
  // (a package it imports is this importer's own here).
  std::map<std::string, const Package*, std::less<>> fromShared_;
  std::set<std::string, std::less<>> notShared_;
  Provider provider_;
  syntax::Arena arena_;
  syntax::Diagnostics diags_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<Imported> imported_;
};

class SharedImporter {
 public:
  // `setup` gives the inner importer its packages and provider (once).
  explicit SharedImporter(const std::function<void(SourceImporter&)>& setup);
  SharedImporter(const SharedImporter&) = delete;
  SharedImporter& operator=(const SharedImporter&) = delete;

  syntax::Interner& names() noexcept { return names_; }
  const Universe& universe() const noexcept { return universe_; }

  // Whether the package at `path` made of `files` is the one this importer
  // offers there (the same source text).
  bool Offers(std::string_view path, const std::vector<SourceImporter::File>& files) const;
  // The source this importer was given for `path` (not one its provider
  // gives), or null.
  const std::vector<SourceImporter::File>* Given(std::string_view path) const;

  // The package at `path`, checked on its first import in the process.
  // `closure` receives the package and every package it imports, each after
  // those it imports. On failure, null with `err` set and the package's
  // faults appended to `diags`.
  const Package* Import(std::string_view path, std::string* err, std::vector<SourceImporter::Imported>* closure,
                        syntax::Diagnostics* diags);

 private:
  struct Done {
    const Package* pkg = nullptr;
    std::vector<size_t> closure;  // indices into imp_.imported(), ascending
    std::string err;
    syntax::Diagnostics diags;
  };
  const Done& ImportLocked(std::string_view path);

  std::mutex mu_;
  syntax::Interner names_;
  TypeTable types_;
  Universe universe_;
  SourceImporter imp_;
  // The sources given by `setup`, by path (read without the lock).
  std::map<std::string, std::vector<SourceImporter::File>, std::less<>> given_;
  std::map<std::string, Done, std::less<>> done_;
};

}  // namespace gointerp::types
