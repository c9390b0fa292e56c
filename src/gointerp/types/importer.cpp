/*
 * Turns Go source text into checked packages on first import, caches each result per path, and
 * lists successful packages in `imported_` in the order they finish. `SourceImporter::Import`
 * first asks a `SharedImporter` through `ImportShared`. It falls back to its own entries, the
 * shared importer's given sources, or the provider, then parses and runs a `Checker` whose
 * importer is `outer_` or itself, so nested imports re-enter `Import`. A `SharedImporter` wraps
 * one inner `SourceImporter` behind a mutex and memoizes each path as a `Done`, whose closure
 * indexes the inner importer's `imported()`.
 */
#include "gointerp/types/importer.h"

#include <utility>

#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/parser.h"

namespace gointerp::types {

SourceImporter::SourceImporter(syntax::Interner& names, TypeTable& types, const Universe& universe)
    : names_(names), types_(types), universe_(universe) {}

SourceImporter::~SourceImporter() = default;

void SourceImporter::Add(std::string path, std::string source) {
  std::erase_if(imported_, [&](const Imported& i) { return i.path == path; });
  // The single file is named after the path, so "fmt" shows as "fmt.go" in positions.
  std::string name = path + ".go";
  AddFiles(std::move(path), {File{std::move(name), std::move(source)}});
}

void SourceImporter::AddFiles(std::string path, std::vector<File> files) {
  std::erase_if(imported_, [&](const Imported& i) { return i.path == path; });
  // Re-adding forgets an earlier shared result, and `Entry{}` clears pkg, checker, busy, failed
  // and refused, so the next import checks the new files.
  if (auto it = fromShared_.find(path); it != fromShared_.end()) fromShared_.erase(it);
  Entry& e = entries_[std::move(path)];
  e = Entry{};
  e.files = std::move(files);
}

const Package* SourceImporter::ImportShared(std::string_view path, std::string* err, bool* local) {
  *local = false;
  // A cached null from a failed shared import gives the same error again without asking the shared
  // importer.
  if (auto it = fromShared_.find(path); it != fromShared_.end()) {
    if (it->second == nullptr && err != nullptr) *err = "the package has errors";
    return it->second;
  }
  auto own = entries_.find(path);
  // Checked locally when the path is known to clash, or this importer was given files whose text
  // differs from what the shared one offers.
  if (notShared_.contains(path) || (own != entries_.end() && !shared_->Offers(path, own->second.files))) {
    *local = true;
    return nullptr;
  }
  std::vector<Imported> closure;
  syntax::Diagnostics faults;
  const Package* p = shared_->Import(path, err, &closure, &faults);
  if (p == nullptr) {
    if (faults.empty()) {  // not there: this importer may have it some other way
      *local = true;
      return nullptr;
    }
    // The shared faults are copied into `diags_` once; the cached null makes later imports fail
    // without copying them again.
    diags_.insert(diags_.end(), faults.begin(), faults.end());
    fromShared_.emplace(std::string(path), nullptr);
    return nullptr;
  }
  // A package the shared one imports that this importer has a package of
  // its own for (or checked itself already) would be there twice: this
  // package is then checked here as well.
  for (const Imported& im : closure) {
    if (fromShared_.contains(im.path)) continue;
    auto e = entries_.find(im.path);
    // A dependency clashes if this importer has built it, is building it (`busy`), failed on it,
    // or holds different source for it.
    if (e != entries_.end() && (e->second.pkg != nullptr || e->second.busy || e->second.failed ||
                                !shared_->Offers(im.path, e->second.files))) {
      // Recording the clash sends every later import of `path` straight to the local check.
      notShared_.emplace(path);
      *local = true;
      return nullptr;
    }
  }
  for (const Imported& im : closure) {
    // `.second` is true only for a new path, so a package reached through several shared imports
    // enters `imported_` once, still after its own imports.
    if (fromShared_.emplace(std::string(im.path), im.pkg).second) imported_.push_back(im);
  }
  return p;
}

void SourceImporter::Refuse(std::string path, std::string why) {
  std::erase_if(imported_, [&](const Imported& i) { return i.path == path; });
  Entry& e = entries_[std::move(path)];
  e = Entry{};
  e.refused = std::move(why);
}

const Package* SourceImporter::Import(std::string_view path, std::string* err) {
  if (shared_ != nullptr) {
    bool local = false;
    const Package* p = ImportShared(path, err, &local);
    // When not local, the shared result is final, including a null failure.
    if (!local) return p;
  }
  auto it = entries_.find(path);
  if (it != entries_.end() && !it->second.refused.empty()) {
    if (err != nullptr) *err = it->second.refused;
    return nullptr;
  }
  if (it == entries_.end()) {
    std::vector<File> files;
    // A package checked here in place of the shared one has the shared
    // one's source.
    if (const std::vector<File>* given = shared_ != nullptr ? shared_->Given(path) : nullptr) files = *given;
    // The provider is asked only when the shared importer gave nothing; a provider answering true
    // with no files still counts as not found.
    if (files.empty() && (!provider_ || !provider_(path, files) || files.empty())) {
      if (err != nullptr) *err = "file not found";
      return nullptr;
    }
    // An entry is created only once files exist, so a missing path is looked up again on its next
    // import.
    it = entries_.emplace(std::string(path), Entry{}).first;
    it->second.files = std::move(files);
  }
  Entry& e = it->second;
  if (e.pkg != nullptr) return e.pkg.get();
  // `busy` stays set while this package is checked, so its own nested import of the same path
  // arrives here as a cycle.
  if (e.busy) {
    if (err != nullptr) *err = "import cycle not allowed";
    return nullptr;
  }
  if (e.failed) {
    if (err != nullptr) *err = "the package has errors";
    return nullptr;
  }
  e.busy = true;
  // Any fault added to `diags_` from here on, including faults from imports this check reaches
  // through this importer, marks the package failed.
  size_t before = diags_.size();
  std::vector<syntax::File*> files;
  for (const File& src : e.files) {
    syntax::File* f = syntax::ParseFile(src.name, src.source, arena_, names_, diags_);
    if (f == nullptr) {
      // `busy` is cleared so a later import reports errors, not a cycle.
      e.busy = false;
      e.failed = true;
      if (err != nullptr) *err = "the package has errors";
      return nullptr;
    }
    files.push_back(f);
  }
  auto pkg = std::make_unique<Package>();
  pkg->path = std::string(path);
  pkg->name = std::string(files.front()->pkg_name->name->text);
  Config cfg;
  cfg.importer = outer_ != nullptr ? outer_ : this;
  cfg.universe = &universe_;
  cfg.qualifier = pkg->name;
  // The checker is kept in the entry because the `Info` pointer recorded below points into it.
  e.checker = std::make_unique<Checker>(names_, types_, diags_, cfg);
  e.checker->CheckPackage(files);
  e.busy = false;
  if (diags_.size() != before) {
    e.failed = true;
    if (err != nullptr) *err = "the package has errors";
    return nullptr;
  }
  for (Object* obj : e.checker->PackageScope().Objects()) {
    obj->pkg = pkg.get();
    pkg->scope.Insert(obj);
    // Go's own unsafe.go describes the package; its Pointer is the unsafe
    // pointer, which converts to and from every pointer and uintptr.
    if (path == "unsafe" && obj->kind == ObjKind::TypeName && obj->name->text == "Pointer" && obj->type != nullptr &&
        obj->type->kind == TypeKind::Named) {
      const_cast<Named*>(static_cast<const Named*>(obj->type))->underlying = Typ(BasicKind::UnsafePointer);
    }
    // Sizeof, Offsetof and Alignof are built-in: their argument may be of
    // any type and their results are constants.
    if (path == "unsafe" && obj->kind == ObjKind::Func) {
      static constexpr std::pair<std::string_view, BuiltinId> kBuiltins[] = {
          {"Sizeof", BuiltinId::Sizeof}, {"Offsetof", BuiltinId::Offsetof}, {"Alignof", BuiltinId::Alignof}};
      for (auto [name, id] : kBuiltins) {
        if (obj->name->text == name) {
          obj->kind = ObjKind::Builtin;
          obj->builtin = id;
        }
      }
    }
  }
  e.pkg = std::move(pkg);
  // Dependencies were imported during `CheckPackage`, so they precede this package in `imported_`;
  // the `string_view` refers to the map key, which stays in place.
  imported_.push_back(Imported{it->first, e.pkg.get(), std::move(files), &e.checker->info()});
  return e.pkg.get();
}

SharedImporter::SharedImporter(const std::function<void(SourceImporter&)>& setup)
    : universe_(names_), imp_(names_, types_, universe_) {
  setup(imp_);
  // `given_` is a snapshot of what `setup` added, so packages only the provider supplies are never
  // offered.
  for (const auto& [path, e] : imp_.entries_) given_.emplace(path, e.files);
}

const std::vector<SourceImporter::File>* SharedImporter::Given(std::string_view path) const {
  auto it = given_.find(path);
  return it == given_.end() ? nullptr : &it->second;
}

bool SharedImporter::Offers(std::string_view path, const std::vector<SourceImporter::File>& files) const {
  auto it = given_.find(path);
  // Only the count and the text of each file, in order, are compared; file names are ignored.
  if (it == given_.end() || it->second.size() != files.size()) return false;
  for (size_t i = 0; i < files.size(); ++i) {
    if (it->second[i].source != files[i].source) return false;
  }
  return true;
}

const Package* SharedImporter::Import(std::string_view path, std::string* err,
                                      std::vector<SourceImporter::Imported>* closure, syntax::Diagnostics* diags) {
  // The lock is held for the whole check, including the recursion in `ImportLocked`, which takes
  // no lock itself.
  std::lock_guard lk(mu_);
  const Done& d = ImportLocked(path);
  if (d.pkg == nullptr) {
    if (err != nullptr) *err = d.err;
    if (diags != nullptr) diags->insert(diags->end(), d.diags.begin(), d.diags.end());
    return nullptr;
  }
  if (closure != nullptr) {
    for (size_t i : d.closure) closure->push_back(imp_.imported()[i]);
  }
  return d.pkg;
}

const SharedImporter::Done& SharedImporter::ImportLocked(std::string_view path) {
  // Failures are memoized too, so a broken package is checked once per process.
  if (auto it = done_.find(path); it != done_.end()) return it->second;
  Done d;
  size_t before = imp_.diags().size();
  d.pkg = imp_.Import(path, &d.err);
  if (d.pkg == nullptr) {
    // Only the faults added during this import are kept, so a later caller receives this package's
    // faults alone.
    d.diags.assign(imp_.diags().begin() + static_cast<std::ptrdiff_t>(before), imp_.diags().end());
    return done_.emplace(std::string(path), std::move(d)).first->second;
  }
  const std::vector<SourceImporter::Imported>& all = imp_.imported();
  // `self` starts as `all.size()`, meaning not found; it then holds the last index whose path
  // matches.
  size_t self = all.size();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].path == path) self = i;
  }
  std::set<size_t> closure;
  if (self < all.size()) {
    closure.insert(self);
    std::vector<std::string> deps;
    for (const syntax::File* f : all[self].files) {
      for (const syntax::Node* n : f->decls) {
        if (n->kind != syntax::Kind::ImportDecl) continue;
        const auto* imp = static_cast<const syntax::ImportDecl*>(n);
        if (imp->path == nullptr || imp->path->value.size() < 2) continue;
        std::string_view lit = imp->path->value;
        // The quotes are stripped, so the literal "\"fmt\"" gives the path fmt.
        deps.emplace_back(lit.substr(1, lit.size() - 2));
      }
    }
    for (const std::string& dep : deps) {
      // Each dependency is already imported or cached, so the recursion ends; `std::set` keeps the
      // union ascending, which is the order of `imported()`, dependencies first.
      const Done& dd = ImportLocked(dep);
      closure.insert(dd.closure.begin(), dd.closure.end());
    }
  }
  d.closure.assign(closure.begin(), closure.end());
  // Programs checking at once read these objects; nothing marks them again.
  for (Object* o : d.pkg->scope.Objects()) o->used = true;
  // `std::map` nodes do not move, so the returned reference stays valid after later insertions.
  return done_.emplace(std::string(path), std::move(d)).first->second;
}

}  // namespace gointerp::types
