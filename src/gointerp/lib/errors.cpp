// Package errors: in Go, with As (which needs the runtime's types) native.
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

using runtime::Kind;
using runtime::TypeDesc;

// Gives 1 only for a non-nil type descriptor marked comparable; a nil interface, whose descriptor
// is null, gives 0.
void Comparable(Task*, Slot* args, Slot* res, const void*) {
  auto* t = static_cast<const TypeDesc*>(args[0].cp);
  res[0].u = t != nullptr && t->comparable ? 1 : 0;
}

// Matches by method name only, so a same-named method with another signature still counts; an
// interface with no methods is implemented by every type.
bool Implements(const TypeDesc* t, const TypeDesc* iface) {
  for (const auto& m : iface->imethods) {
    if (t->FindMethod(m.name) == nullptr) return false;
  }
  return true;
}

// A method of `t` named `name` taking no parameters and giving an error.
bool HasUnwrap(const TypeDesc* t) {
  const runtime::Method* m = t->FindMethod("Unwrap");
  // A method with no recorded signature is accepted; otherwise it needs no parameters and one
  // result of interface kind.
  return m != nullptr && (m->type == nullptr || (m->type->params.empty() && m->type->results.size() == 1 &&
                                                 m->type->results[0]->kind == Kind::Interface));
}

// Follows the chain from err. At each link, a match copies the value into *target and returns 1.
// Otherwise the link's own As method is asked, then Unwrap gives the next link. A nil link, a
// failed call or a missing Unwrap ends the walk without writing a result.
void As(Task* t, Slot* args, Slot* res, const void*) {
  const TypeDesc* eface = t->types.EmptyInterface();
  auto* pt = static_cast<const TypeDesc*>(args[2].cp);
  if (pt == nullptr) {
    PanicString(t, "errors: target cannot be nil");
    return;
  }
  const Slot* pv = nullptr;
  if (pt->kind == Kind::Pointer) {
    // A boxed pointer keeps its value in an object's slots; otherwise the pointer sits in the
    // argument slot itself.
    pv = pt->ifaceRep == runtime::IfaceRep::Boxed ? static_cast<runtime::Object*>(args[3].p)->slots() : &args[3];
  }
  if (pv == nullptr || pv[0].p == nullptr) {
    PanicString(t, "errors: target must be a non-nil pointer");
    return;
  }
  const TypeDesc* want = pt->elem;
  if (!want->IsInterface() && !Implements(want, t->prog.errorType())) {
    PanicString(t, "errors: *target must be interface or implement error");
    return;
  }
  auto* dst = static_cast<Slot*>(pv[0].p);
  Slot err[2] = {args[0], args[1]};
  // This retained copy is released by Drop's destructor on every return, and inside the loop just
  // before err is replaced by its unwrapped successor.
  runtime::RetainValue(eface, err);
  struct Drop {
    const TypeDesc* e;
    Slot* v;
    ~Drop() { runtime::ReleaseValue(e, v); }
  } drop{eface, err};
  while (true) {
    auto* dt = static_cast<const TypeDesc*>(err[0].cp);
    if (dt == nullptr) return;
    if (want->IsInterface() ? Implements(dt, want) : dt == want) {
      if (want->IsInterface()) {
        runtime::CopyValue(want, dst, err);
      } else {
        // A concrete match is first unpacked from the interface into dt->slots slots and then
        // stored; byte kinds are written with StoreElem at the byte address instead of being
        // copied slot by slot.
        std::vector<Slot> v(dt->slots);
        runtime::IfaceValue(dt, err[1], v.data());
        if (runtime::IsByteKind(dt->kind)) {
          runtime::StoreElem(dt, reinterpret_cast<uint8_t*>(dst), v.data());
        } else {
          runtime::CopyValue(dt, dst, v.data());
        }
        runtime::ReleaseValue(dt, v.data());
      }
      res[0].u = 1;
      return;
    }
    if (const runtime::Method* m = dt->FindMethod("As"); m != nullptr) {
      Slot r{};
      if (native::CallMethod(t, err, "As", args + 2, 2, &r) != runtime::Status::Ok) return;
      if (r.u != 0) {
        res[0].u = 1;
        return;
      }
    }
    if (!HasUnwrap(dt)) return;
    Slot next[2] = {};
    if (native::CallMethod(t, err, "Unwrap", nullptr, 0, next) != runtime::Status::Ok) return;
    runtime::ReleaseValue(eface, err);
    err[0] = next[0];
    err[1] = next[1];
  }
}

}  // namespace

native::Package ErrorsPackage() {
  return {"errors",
          std::string(GoFile("errors/errors.go")),
          {
              {"comparable", Comparable, 2, 1},
              {"As", As, 4, 1},
          }};
}

}  // namespace gointerp::lib
