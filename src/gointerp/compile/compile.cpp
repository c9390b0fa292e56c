// This file implements the driver: it declares every package's functions
// and variables (natives standing in for bodiless ones), finds the escaping
// variables, compiles the bodies, emits the entry function (package
// variables and init functions, imported packages first, then main.main),
// builds the method sets, and turns a fault into a diagnostic.
#include "gointerp/compile/compile.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gointerp/compile/compiler.h"

namespace gointerp::compile {

namespace internal {

rt::Func* Compiler::Run(std::span<sx::File* const> files) {
  struct Decl {
    std::unique_ptr<Fn> fn;
    const sx::FuncDecl* decl;
    const ty::Object* obj;
    std::string_view file;
  };
  struct Pkg {
    std::string path;
    std::span<sx::File* const> files;
    const ty::Info* info;
    std::vector<Decl> decls;
    std::vector<rt::Func*> inits;
  };
  std::vector<Pkg> pkgs;
  for (const Package& ip : opts_.imports) pkgs.push_back(Pkg{ip.path, ip.files, ip.info, {}, {}});
  pkgs.push_back(Pkg{"main", files, info_, {}, {}});
  // The path of the package declaring each named type, for its descriptor.
  for (const Pkg& pk : pkgs) {
    for (const auto& [ident, obj] : pk.info->defs) {
      if (obj != nullptr && obj->kind == ty::ObjKind::TypeName && obj->type != nullptr &&
          obj->type->kind == ty::TypeKind::Named)
        namedPaths_.emplace(obj->type, pk.path);
    }
  }
  auto enter = [&](const Pkg& pk) {
    info_ = pk.info;
    file_ = pk.files.empty() ? std::string_view() : std::string_view(pk.files[0]->filename);
  };
  const ty::Object* mainObj = nullptr;
  std::map<std::string, rt::Func*, std::less<>> byName;  // of the packages' Go functions
  std::vector<std::pair<rt::Func*, std::string>> withSlow;  // natives and their fallbacks' names
  // Every package's functions and variables are declared before any body is
  // compiled, so that a body may call what later files and packages declare.
  for (Pkg& pk : pkgs) {
    enter(pk);
    bool isMain = &pk == &pkgs.back();
    for (sx::File* file : pk.files) {
      file_ = file->filename;
      for (const sx::Decl* d : file->decls) {
        if (auto* fd = sx::As<sx::FuncDecl>(d)) {
          const ty::Object* o = ObjOf(fd->name);
          std::string local;
          if (fd->recv != nullptr) {
            const ty::Type* rt0 = TypeOf(fd->recv->type);
            bool ptr = rt0->kind == ty::TypeKind::Pointer;
            const ty::Type* base = ptr ? static_cast<const ty::Pointer*>(rt0)->elem : rt0;
            std::string tn =
                base->kind == ty::TypeKind::Named ? std::string(static_cast<const ty::Named*>(base)->name->text) : "?";
            local = ptr ? "(*" + tn + ")." : tn + ".";
          }
          local += fd->name->name->text;
          std::string name = pk.path + "." + local;
          if (fd->body == nullptr) {
            rt::Func* nf = opts_.natives ? opts_.natives(pk.path, local) : nullptr;
            if (nf == nullptr) {
              // The program's own: an error now; an imported package's: an
              // error where it is used.
              if (isMain) throw Unsupported{fd->name->pos, name + ": no native implementation"};
              if (o != nullptr) unoffered_[o] = name;
              continue;
            }
            if (o != nullptr) funcs_[o] = nf;
            if (!nf->slowName.empty()) withSlow.emplace_back(nf, pk.path + "." + nf->slowName);
            continue;
          }
          // An imported package's function that a native replaces.
          if (!isMain && opts_.natives && o != nullptr) {
            if (rt::Func* nf = opts_.natives(pk.path, local)) {
              funcs_[o] = nf;
              if (!nf->slowName.empty()) withSlow.emplace_back(nf, pk.path + "." + nf->slowName);
              continue;
            }
          }
          auto fn = std::make_unique<Fn>(p_, name);
          byName[name] = fn->b.func();
          if (fd->recv == nullptr && fd->name->name->text == "init") {
            pk.inits.push_back(fn->b.func());
          } else if (o != nullptr) {
            funcs_[o] = fn->b.func();
            if (isMain && fd->recv == nullptr && fd->name->name->text == "main") mainObj = o;
          }
          pk.decls.push_back({std::move(fn), fd, o, file->filename});
          FindEscapes(fd->body);
        } else if (auto* vd = sx::As<sx::VarDecl>(d)) {
          FindEscapes(vd->values);
          for (const sx::NameExpr* n : vd->names) {
            const ty::Object* o = ObjOf(n);
            if (o != nullptr) globals_[o] = p_.AddGlobal(Desc(o->type));
          }
        }
      }
    }
  }
  // Natives with a fallback in Go are linked to it now that every Go
  // function has its name.
  // A fallback is the native's package's function, or, when the package has
  // none of that name, another package's by its full name (a function Go
  // links into a package under a local name).
  for (auto& [nf, slow] : withSlow) {
    auto it = byName.find(slow);
    if (it == byName.end()) it = byName.find(nf->slowName);
    if (it == byName.end()) throw Unsupported{{}, nf->name + ": no function " + slow + " to fall back to"};
    nf->slow = it->second;
  }
  for (Pkg& pk : pkgs) {
    enter(pk);
    for (Decl& d : pk.decls) {
      file_ = d.file;
      const ty::Object* fo = d.obj;
      if (fo == nullptr) {
        // init functions are not in defs' objects by name; build their signature from the tree.
        Fn& f = *d.fn;
        f.node = d.decl;
        f.recoverLabel = f.b.NewLabel();
        Block(f, d.decl->body->stmts);
        EmitReturn(f);
        if (f.defers) {
          f.b.Bind(f.recoverLabel);
          EmitReturn(f);
          f.b.SetRecover(f.recoverLabel);
        }
      } else {
        CompileBody(*d.fn, d.decl, d.decl->type, d.decl->recv, d.decl->body, fo, nullptr);
      }
      FinishFn(*d.fn);
    }
  }
  // The entry: each package's variables and init functions, imported
  // packages first; then main.
  Fn f(p_, "main.init");
  f.recoverLabel = f.b.NewLabel();
  CA(f, 0);
  for (Pkg& pk : pkgs) {
    enter(pk);
    PackageVars(f);
    for (rt::Func* in : pk.inits) EmitCA(f, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(in), true, false);
  }
  if (mainObj == nullptr) throw Unsupported{{}, "function main is undeclared in the main package"};
  EmitCA(f, rt::op::CallDirect, kCallArea, 0, rt::AuxArg(funcs_.at(mainObj)), true, false);
  f.b.Emit(rt::op::Return, 0, 0);
  rt::Func* entry = FinishFn(f);
  MethodSets();
  return entry;
}

}  // namespace internal

namespace {

namespace rt = gointerp::runtime;
namespace sx = gointerp::syntax;
namespace ty = gointerp::types;
using internal::Compiler;
using internal::Unsupported;

struct CompiledUnit final : Unit {
  CompiledUnit(rt::Program& p, const ty::Info& info, sx::Diagnostics& diags, const Options& o)
      : compiler(p, info, diags, o) {}
  rt::Func* entry() const override { return entry_; }
  Compiler compiler;  // holds the instructions' side data
  rt::Func* entry_ = nullptr;
};

}  // namespace

std::unique_ptr<Unit> Compile(rt::Program& prog, std::span<sx::File* const> files, const ty::Info& info,
                              sx::Diagnostics& diags, const Options& opts) {
  auto unit = std::make_unique<CompiledUnit>(prog, info, diags, opts);
  try {
    unit->entry_ = unit->compiler.Run(files);
    return unit;
  } catch (const Unsupported& u) {
    std::string file = std::string(unit->compiler.file());
    if (file.empty() && !files.empty()) file = std::string(files[0]->filename);
    diags.push_back(sx::Diagnostic{
        file, u.pos,
        u.what.ends_with("implementation") || u.what.ends_with("by this engine") || u.what.starts_with("function main")
            ? u.what
            : u.what + " not supported"});
    return nullptr;
  }
}

}  // namespace gointerp::compile
