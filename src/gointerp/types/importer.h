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

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "gointerp/syntax/arena.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/types/checker.h"

namespace gointerp::types {

class SourceImporter final : public Importer {
 public:
  SourceImporter(syntax::Interner& names, TypeTable& types, const Universe& universe);
  ~SourceImporter() override;

  // Offers the package at `path`, made from `source` (one file).
  void Add(std::string path, std::string source);

  const Package* Import(std::string_view path, std::string* err) override;

  // The faults found in the packages' own sources.
  const syntax::Diagnostics& diags() const noexcept { return diags_; }

 private:
  struct Entry {
    std::string source;
    std::unique_ptr<Package> pkg;
    std::unique_ptr<Checker> checker;
    bool busy = false;
    bool failed = false;
  };
  syntax::Interner& names_;
  TypeTable& types_;
  const Universe& universe_;
  syntax::Arena arena_;
  syntax::Diagnostics diags_;
  std::map<std::string, Entry, std::less<>> entries_;
};


}  // namespace gointerp::types
