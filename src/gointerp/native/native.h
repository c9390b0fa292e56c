// gointerp/native/native.h: packages whose functions are written in C++.
//
// A native package is Go source: its types, constants, variables and the
// functions with a body are compiled like the program's own code; every
// function or method declared WITHOUT a body is bound to a C++ `NativeFn`
// registered under its name ("Index", "Builder.Len", "(*Builder).Len").
// The Go signature is written once, in the source; the registered slot
// counts (parameters, receiver first, then results, in runtime slots) are
// checked against it when the package is first imported, and a mismatch (or
// a native with no such bodiless declaration) is an import error naming the
// package and the function. A bodiless declaration without a native is not
// offered: the resolver gives null for it, and the compiler refuses its use
// ("fmt.Sscan is not offered by this engine"). The standard packages have
// none (a test walks them through `Unoffered`). A package made of Go's own
// source (`Package::goSource`) is bound the same way, and a native may also
// name one of its functions with a body, which the native then replaces.
//
// Per program: `Binder` is the `types::Importer` the checker uses (it checks
// each native package as it is imported) and makes the `NativeResolver` the
// compiler asks for the runtime function of a bodiless declaration.
//
// The bridge the other way, C++ calling a method of an interpreted value
// (`Error`, `String`, `Len`/`Less`/`Swap`), is `CallMethod`.
//
// Thread safety: a `Registry` is filled before use and then only read (any
// thread); a `Binder` belongs to one program.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "gointerp/runtime/interp.h"
#include "gointerp/types/importer.h"

namespace gointerp::native {

using NativeResolver = std::function<runtime::Func*(std::string_view pkgPath, std::string_view name)>;

struct Fn {
  std::string name;  // "Index", "Builder.Len", "(*Builder).Len"
  runtime::NativeFn fn;
  // Parameter slots: the receiver's value first (a pointer receiver is a
  // pointer's two slots), then the parameters.
  uint32_t params;
  uint32_t results;  // result slots
  const void* data = nullptr;
  // The package's function (a local name, "(*T).m" for a method) of the same
  // signature that the native may hand a call to with CallSlow; or another
  // package's, by its full name ("net/textproto.readMIMEHeader"), which
  // must be compiled from source in the same program.
  std::string slow = {};
};

struct Package {
  std::string path;
  std::string source;
  std::vector<Fn> fns;
  // The package is Go's own source, which the importer's provider gives
  // (`source` is empty): `fns` bind its bodiless functions and replace the
  // functions and methods with a body that they name.
  bool goSource = false;
  // With `goSource`, `source` may be one more file of the package, which
  // stands for the files of Go's named here (left out).
  std::vector<std::string> replaces = {};
};

class Registry {
 public:
  // Adds a package; a second one at the same path is refused.
  core::Error Register(Package pkg);
  // Offers every package's source to `imp` (replacing the declaration-only
  // packages of the same path), and the registry's provider of Go's own
  // source (for `goSource` packages and what they import), if it has one;
  // a `goSource` package with a file of its own is offered at once, Go's
  // files from `sources` (the registry's provider when null) with its own.
  void AddTo(types::SourceImporter& imp, const types::SourceImporter::Provider* sources = nullptr) const;
  void SetSources(types::SourceImporter::Provider p) { sources_ = std::move(p); }
  const Package* Find(std::string_view path) const;
  // The registered paths, in order.
  std::vector<std::string> Paths() const;
  // The standard packages: fmt, errors, strings, strconv, ...
  static const Registry& Std();

 private:
  std::map<std::string, Package, std::less<>> pkgs_;
  types::SourceImporter::Provider sources_;
};

// The slot layout of a checked type: its size and the slots that hold
// references (what the runtime's TypeDesc gives once it is built).
struct Layout {
  uint32_t slots = 0;
  std::vector<runtime::RefSlot> refs;
};
void AddLayout(const types::Type* t, Layout& l);

// The importer of one program: delegates to `inner`, checking each
// registered package's natives against its declarations on first import.
class Binder final : public types::Importer {
 public:
  // The packages of `inner` import through this binder while it lives.
  Binder(const Registry& reg, types::SourceImporter& inner) : reg_(reg), inner_(inner) { inner_.SetOuter(this); }
  ~Binder() override { inner_.SetOuter(nullptr); }
  Binder(const Binder&) = delete;
  Binder& operator=(const Binder&) = delete;
  const types::Package* Import(std::string_view path, std::string* err) override;
  // Resolves bodiless functions of the packages imported through this
  // binder into runtime functions of `p` (made once per name). Null for a
  // name that is not a native. The resolver refers to this binder and to
  // `p`: it must not outlive them.
  NativeResolver Resolver(runtime::Program& p);
  // The bodiless declarations of the imported package `path` that have no
  // native ("Sscan", "(*File).Close"); empty when every one is offered.
  std::vector<std::string> Unoffered(std::string_view path) const;

 private:
  struct Bound {
    const Fn* fn;
    std::vector<runtime::RefSlot> refs;  // of the parameters
  };
  core::Error Bind(const Package& pkg, const types::Package& checked);
  const types::Package* BindImported(std::string_view path, const types::Package& p, std::string* err);
  const Registry& reg_;
  types::SourceImporter& inner_;
  size_t seen_ = 0;  // inner_.imported() looked at
  std::map<std::string, std::map<std::string, Bound, std::less<>>, std::less<>> bound_;
  std::map<std::string, core::Error, std::less<>> failed_;
  std::map<std::string, std::vector<std::string>, std::less<>> unoffered_;
};

// Calls the method `name` of the dynamic type of the interface value
// `iface` with `args` (the parameters after the receiver; retained by the
// call), leaving its results (owned) in `results`. A nil interface or a
// missing method ends in a nil-dereference panic, as in Go. For native
// functions only (a panic is taken up when the native returns).
// Hands the call of the running native (parameters `a`, results `r`) to its
// Go fallback (Fn::slow), which runs on those parameters once the native
// has returned: the native returns at once, leaving `a` as it got them and
// `r` unwritten. A native without a fallback panics with a nil dereference.
runtime::Status CallSlow(runtime::Task* t, runtime::Slot* a, runtime::Slot* r);

runtime::Status CallMethod(runtime::Task* t, const runtime::Slot iface[2], std::string_view name,
                           const runtime::Slot* args, uint32_t nargs, runtime::Slot* results);

// A native's recover(): after a call into the program (CallMethod) that
// ended Panicked, takes the panics that call raised (those past `mark`, the
// size of t->panics before it) off the task, as a deferred recover in the
// native would, so that the native goes on normally. `value` gets the value
// recover() gives (the last panic's; owned). False, leaving the task as it
// is, when the call did not end Panicked (Fatal and Cancelled are never
// taken).
bool RecoverCall(runtime::Task* t, size_t mark, runtime::Slot value[2]);

}  // namespace gointerp::native
