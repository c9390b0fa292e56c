#include "gointerp/types/importer.h"

#include <utility>

#include "gointerp/syntax/parser.h"

namespace gointerp::types {

SourceImporter::SourceImporter(syntax::Interner& names, TypeTable& types, const Universe& universe)
    : names_(names), types_(types), universe_(universe) {}

SourceImporter::~SourceImporter() = default;

void SourceImporter::Add(std::string path, std::string source) {
  std::erase_if(imported_, [&](const Imported& i) { return i.path == path; });
  std::string name = path + ".go";
  AddFiles(std::move(path), {File{std::move(name), std::move(source)}});
}

void SourceImporter::AddFiles(std::string path, std::vector<File> files) {
  std::erase_if(imported_, [&](const Imported& i) { return i.path == path; });
  Entry& e = entries_[std::move(path)];
  e = Entry{};
  e.files = std::move(files);
}

void SourceImporter::Refuse(std::string path, std::string why) {
  std::erase_if(imported_, [&](const Imported& i) { return i.path == path; });
  Entry& e = entries_[std::move(path)];
  e = Entry{};
  e.refused = std::move(why);
}

const Package* SourceImporter::Import(std::string_view path, std::string* err) {
  auto it = entries_.find(path);
  if (it != entries_.end() && !it->second.refused.empty()) {
    if (err != nullptr) *err = it->second.refused;
    return nullptr;
  }
  if (it == entries_.end()) {
    std::vector<File> files;
    if (!provider_ || !provider_(path, files) || files.empty()) {
      if (err != nullptr) *err = "file not found";
      return nullptr;
    }
    it = entries_.emplace(std::string(path), Entry{}).first;
    it->second.files = std::move(files);
  }
  Entry& e = it->second;
  if (e.pkg != nullptr) return e.pkg.get();
  if (e.busy) {
    if (err != nullptr) *err = "import cycle not allowed";
    return nullptr;
  }
  if (e.failed) {
    if (err != nullptr) *err = "the package has errors";
    return nullptr;
  }
  e.busy = true;
  size_t before = diags_.size();
  std::vector<syntax::File*> files;
  for (const File& src : e.files) {
    syntax::File* f = syntax::ParseFile(src.name, src.source, arena_, names_, diags_);
    if (f == nullptr) {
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
  imported_.push_back(Imported{it->first, e.pkg.get(), std::move(files), &e.checker->info()});
  return e.pkg.get();
}

}  // namespace gointerp::types
