/*
 * Holds the native packages by path and offers their Go source to a source importer, and works out
 * the runtime slot layout of checked types. Binder wraps a source importer: on the first import of
 * a registered package it matches that package's bodiless functions (and, for Go's own source, the
 * functions a native names) against the registered slot counts, and records each match as a bound
 * native. Resolver later turns those records into runtime functions, one per name. CallSlow,
 * CallMethod and RecoverCall are what a running native uses to pass its call to a Go fallback, to
 * call an interpreted method, and to recover from a panic raised in that call.
 */
#include "gointerp/native/native.h"

#include <algorithm>

#include "core/gofmt.h"
#include "gointerp/syntax/ast.h"
#include "gointerp/types/object.h"

namespace gointerp::native {

using runtime::RefKind;
using runtime::RefSlot;
using runtime::Slot;

core::Error Registry::Register(Package pkg) {
  // A second package at the same path is refused, and the first one registered stays.
  if (pkgs_.contains(pkg.path)) return core::Errorf("native package %s registered twice", pkg.path);
  // The key is copied first because `pkg` is moved in the same call, and the order in which the
  // arguments are evaluated is unspecified.
  std::string path = pkg.path;
  pkgs_.emplace(std::move(path), std::move(pkg));
  return {};
}

void Registry::AddTo(types::SourceImporter& imp, const types::SourceImporter::Provider* sources) const {
  // A null `sources` falls back to the registry's own provider, which may itself be empty.
  if (sources == nullptr) sources = &sources_;
  for (const auto& [path, pkg] : pkgs_) {
    if (!pkg.goSource) {
      imp.Add(path, pkg.source);
      continue;
    }
    std::vector<types::SourceImporter::File> files;
    // A goSource package without a file of its own, or whose Go files cannot be fetched, is
    // skipped here and left to the provider set at the end.
    if (pkg.source.empty() || !*sources || !(*sources)(path, files)) continue;
    std::erase_if(files, [&](const types::SourceImporter::File& f) {
      // Files are matched by base name, so "strings/x.go" is compared as "x.go"; with no '/',
      // rfind gives npos and npos + 1 wraps to 0, keeping the whole name.
      std::string_view base = std::string_view(f.name).substr(f.name.rfind('/') + 1);
      return std::find(pkg.replaces.begin(), pkg.replaces.end(), base) != pkg.replaces.end();
    });
    // The package's own source joins Go's remaining files as one more file named engine.go.
    files.push_back({path + "/engine.go", pkg.source});
    imp.AddFiles(path, std::move(files));
  }
  if (sources_) imp.SetProvider(sources_);
}

std::vector<std::string> Registry::Paths() const {
  std::vector<std::string> out;
  // pkgs_ is a std::map, so the paths come out sorted.
  for (const auto& [path, pkg] : pkgs_) out.push_back(path);
  return out;
}

const Package* Registry::Find(std::string_view path) const {
  auto it = pkgs_.find(path);
  return it == pkgs_.end() ? nullptr : &it->second;
}

// Appends the slots of `t` at l.slots and records its reference slots at absolute offsets. For
// example, struct{ s string; p *T } takes 3 + 2 = 5 slots, with references at 2 and 4.
void AddLayout(const types::Type* t, Layout& l) {
  using types::TypeKind;
  t = types::Underlying(t);
  uint32_t off = l.slots;
  switch (t->kind) {
    case TypeKind::Basic: {
      auto b = static_cast<const types::Basic*>(t)->basic;
      if (b == types::BasicKind::String || b == types::BasicKind::UntypedString) {
        l.refs.push_back({off + 2, RefKind::Obj});
        l.slots += 3;
      } else if (b == types::BasicKind::Complex64 || b == types::BasicKind::Complex128) {
        l.slots += 2;
      } else {
        l.slots += 1;
      }
      return;
    }
    case TypeKind::Pointer:
      l.refs.push_back({off + 1, RefKind::Obj});
      l.slots += 2;
      return;
    case TypeKind::Slice:
      l.refs.push_back({off + 3, RefKind::Obj});
      l.slots += 4;
      return;
    case TypeKind::Map:
    case TypeKind::Chan:
    case TypeKind::Signature:
      l.refs.push_back({off, RefKind::Obj});
      l.slots += 1;
      return;
    case TypeKind::Interface:
      l.refs.push_back({off + 1, RefKind::IfaceData});
      l.slots += 2;
      return;
    case TypeKind::Array: {
      auto* a = static_cast<const types::Array*>(t);
      const types::Basic* eb = types::AsBasic(a->elem);
      // Byte-sized arrays are packed eight elements to a slot and hold no references: a [10]byte
      // takes (10 + 7) / 8 = 2 slots.
      if (eb != nullptr && (eb->basic == types::BasicKind::Int8 || eb->basic == types::BasicKind::Uint8)) {
        l.slots += static_cast<uint32_t>((a->len + 7) / 8);
        return;
      }
      for (int64_t i = 0; i < a->len; ++i) AddLayout(a->elem, l);
      return;
    }
    case TypeKind::Struct:
      for (const auto& f : static_cast<const types::Struct*>(t)->fields) AddLayout(f.type, l);
      return;
    case TypeKind::Tuple:
      for (const auto& v : static_cast<const types::Tuple*>(t)->vars) AddLayout(v.type, l);
      return;
    case TypeKind::Named:
      return;  // unreachable: Underlying resolved it
  }
}

namespace {

bool Bodiless(const types::Object* o) {
  const auto* d = o->decl;
  if (d == nullptr || d->kind != syntax::Kind::FuncDecl) return false;
  return static_cast<const syntax::FuncDecl*>(d)->body == nullptr;
}

}  // namespace

core::Error Binder::Bind(const Package& pkg, const types::Package& checked) {
  // A local copy of the package's natives: each is erased once bound, so whatever remains at the
  // end names a native with no matching declaration.
  std::map<std::string, const Fn*, std::less<>> table;
  for (const Fn& f : pkg.fns) table.emplace(f.name, &f);
  // Creates the package's bound entry up front; BindImported erases it again if Bind fails.
  auto& bound = bound_[pkg.path];
  // Clears any earlier list, so the unoffered names describe only this binding.
  unoffered_.erase(pkg.path);
  auto bind = [&](const std::string& name, const types::Signature* sig, const types::Type* recv) -> core::Error {
    auto it = table.find(name);
    if (it == table.end()) {  // not offered: the resolver gives null
      unoffered_[pkg.path].push_back(name);
      return {};
    }
    Layout in, out;
    if (recv != nullptr) AddLayout(recv, in);
    AddLayout(sig->params, in);
    AddLayout(sig->results, out);
    const Fn* f = it->second;
    // The counts must match the declaration: func Index(s string, c byte) int gives 3 + 1 = 4
    // parameter slots and 1 result slot.
    if (f->params != in.slots || f->results != out.slots) {
      return core::Errorf(
          "native package %s: %s is registered with %d parameter and %d result slots, "
          "its declaration has %d and %d",
          pkg.path, name, f->params, f->results, in.slots, out.slots);
    }
    bound.emplace(name, Bound{f, std::move(in.refs)});
    table.erase(it);
    return {};
  };
  // In Go's own source, a function with a body is replaced when a native
  // names it.
  auto wanted = [&](const types::Object* o, const std::string& name) {
    // Without goSource, only bodiless declarations are bound; a function with a body is replaced
    // only in Go's own source, and only when a native names it.
    return Bodiless(o) || (pkg.goSource && table.contains(name));
  };
  for (const types::Object* o : checked.scope.Objects()) {
    if (o->kind == types::ObjKind::Func && wanted(o, std::string(o->name->text))) {
      if (auto e = bind(std::string(o->name->text), static_cast<const types::Signature*>(o->type), nullptr)) return e;
    }
    if (o->kind != types::ObjKind::TypeName || o->type == nullptr || o->type->kind != types::TypeKind::Named) continue;
    auto* named = static_cast<const types::Named*>(o->type);
    for (size_t i = 0; i < named->methods.size(); ++i) {
      const auto& m = named->methods[i];
      if (m.obj == nullptr) continue;
      // pointer_recv may be shorter than methods; a missing entry counts as a value receiver, so a
      // method Len of Builder is named "Builder.Len" and not "(*Builder).Len".
      bool ptr = i < named->pointer_recv.size() && named->pointer_recv[i];
      std::string name = ptr ? "(*" + std::string(named->name->text) + ")." : std::string(named->name->text) + ".";
      name += m.name->text;
      if (!wanted(m.obj, name)) continue;
      // The receiver comes from the signature when it has one, otherwise from the named type, and
      // it fills the first input slots.
      const types::Type* recv = m.sig->recv != nullptr ? m.sig->recv : named;
      if (auto e = bind(name, m.sig, recv)) return e;
    }
  }
  if (!table.empty()) {
    if (pkg.goSource)
      return core::Errorf("package %s: %s is registered but not declared", pkg.path, table.begin()->first);
    return core::Errorf("native package %s: %s is registered but not declared without a body", pkg.path,
                        table.begin()->first);
  }
  return {};
}

const types::Package* Binder::Import(std::string_view path, std::string* err) {
  const types::Package* p = inner_.Import(path, err);
  if (p == nullptr) return p;
  // A package taken whole from a shared importer brings the packages it
  // imports without their imports passing here: they are bound now.
  if (inner_.imported().size() != seen_) {
    for (; seen_ < inner_.imported().size(); ++seen_) {
      const types::SourceImporter::Imported& im = inner_.imported()[seen_];
      if (im.path == path) continue;
      std::string e;
      if (BindImported(im.path, *im.pkg, &e) == nullptr) {
        if (err != nullptr) *err = std::move(e);
        return nullptr;
      }
    }
  }
  return BindImported(path, *p, err);
}

const types::Package* Binder::BindImported(std::string_view path, const types::Package& p, std::string* err) {
  const Package* pkg = reg_.Find(path);
  // A path with no registered natives passes through untouched.
  if (pkg == nullptr) return &p;
  // A failed binding is kept and reported again on every later import, with no retry.
  if (auto f = failed_.find(path); f != failed_.end()) {
    if (err != nullptr) *err = f->second.Message();
    return nullptr;
  }
  if (bound_.contains(path)) return &p;
  if (core::Error e = Bind(*pkg, p)) {
    // Drops the partial bound entry so the package does not count as bound.
    bound_.erase(std::string(path));
    if (err != nullptr) *err = e.Message();
    failed_.emplace(std::string(path), std::move(e));
    return nullptr;
  }
  return &p;
}

std::vector<std::string> Binder::Unoffered(std::string_view path) const {
  auto it = unoffered_.find(path);
  return it == unoffered_.end() ? std::vector<std::string>{} : it->second;
}

NativeResolver Binder::Resolver(runtime::Program& p) {
  // The cache sits in a shared_ptr, so copies of the returned std::function share it and every
  // request for a name gets the same runtime::Func.
  auto made = std::make_shared<std::map<std::string, runtime::Func*, std::less<>>>();
  return [this, &p, made](std::string_view pkgPath, std::string_view name) -> runtime::Func* {
    std::string key = std::string(pkgPath) + "\x00" + std::string(name);
    if (auto it = made->find(key); it != made->end()) return it->second;
    auto pk = bound_.find(pkgPath);
    if (pk == bound_.end()) return nullptr;
    auto b = pk->second.find(name);
    if (b == pk->second.end()) return nullptr;
    const Fn* f = b->second.fn;
    // The runtime function is named "pkg.name" and carries the parameter reference slots computed
    // at binding time.
    runtime::Func* fn = p.NewNative(std::string(pkgPath) + "." + std::string(name), f->fn, f->params, f->results,
                                    b->second.refs, f->data);
    fn->slowName = f->slow;
    made->emplace(std::move(key), fn);
    return fn;
  };
}

runtime::Status CallSlow(runtime::Task* t, Slot*, Slot*) {
  // The fallback named is that of the running native (t->ci->fn); toSlow tells the task to run it
  // after the native returns.
  if (t->ci->fn->slow == nullptr) {
    (void)t->PanicNil();
    return runtime::Status::Panicked;
  }
  t->toSlow = true;
  return runtime::Status::Ok;
}

runtime::Status CallMethod(runtime::Task* t, const Slot iface[2], std::string_view name, const Slot* args,
                           uint32_t nargs, Slot* results) {
  // iface[0] holds the dynamic type descriptor and iface[1] the data word, which becomes the
  // receiver in a[0].
  auto* dt = static_cast<const runtime::TypeDesc*>(iface[0].cp);
  const runtime::Method* m = dt == nullptr ? nullptr : dt->FindMethod(name);
  if (m == nullptr) {
    (void)t->PanicNil();
    return runtime::Status::Panicked;
  }
  Slot small[8];
  std::vector<Slot> big;
  Slot* a = small;
  // Up to seven arguments plus the receiver fit the stack array; nargs = 8 needs nine slots, so a
  // vector is used.
  if (nargs + 1 > 8) {
    big.resize(nargs + 1);
    a = big.data();
  }
  a[0] = iface[1];
  for (uint32_t i = 0; i < nargs; ++i) a[i + 1] = args[i];
  return t->Call(m->fn, a, results);
}

bool RecoverCall(runtime::Task* t, size_t mark, Slot value[2]) {
  if (t->status != runtime::Status::Panicked || t->panics.size() <= mark) return false;
  // The last record is the panic under way; any before it (down to the
  // mark) were aborted by it.
  value[0] = t->panics.back().value[0];
  value[1] = t->panics.back().value[1];
  t->panics.pop_back();
  while (t->panics.size() > mark) {
    Slot w[2] = {t->panics.back().value[0], t->panics.back().value[1]};
    // Each earlier panic value is released as an empty-interface value, while ownership of the
    // last one passes to `value`.
    runtime::ReleaseValue(t->types.EmptyInterface(), w);
    t->panics.pop_back();
  }
  t->status = runtime::Status::Ok;
  return true;
}

}  // namespace gointerp::native
