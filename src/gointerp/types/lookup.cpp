// Field and method lookup through embedded fields, method sets, interface
// satisfaction and comparability.
#include <algorithm>
#include <functional>
#include <utility>

#include "core/gofmt.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/internal.h"

namespace gointerp::types {

using namespace internal;  // NOLINT

namespace {

// T for *T when the pointer type is not named; `is_ptr` tells.
const Type* Deref(const Type* t, bool* is_ptr) {
  if (t != nullptr && t->kind == TypeKind::Pointer) {
    *is_ptr = true;
    return static_cast<const Pointer*>(t)->elem;
  }
  *is_ptr = false;
  return t;
}

}  // namespace

// Searches breadth-first by embedding depth. Each entry carries its type, the index path of fields
// that led to it, whether a pointer was passed on the way, and whether that type was reached
// twice. The shallowest match wins, and two matches at one depth return an ambiguous result.
// Embedded fields are queued for the next depth only while nothing has been found.
Checker::Lookup Checker::LookupFieldOrMethod(const Type* t, bool addressable, syntax::Name name, std::string_view pkg) {
  Lookup out;
  // The blank name is never found.
  if (name == blank_ || t == nullptr) return out;
  bool is_ptr = false;
  const Type* typ = Deref(t, &is_ptr);
  // *I for an interface I has no methods
  if (is_ptr && IsInterface(typ)) return out;
  struct Entry {
    const Type* type;
    std::vector<int> index;
    bool indirect;
    bool multiples;
  };
  std::vector<Entry> current{{typ, {}, is_ptr, false}};
  std::vector<const Named*> seen;
  // unexported names of other packages are not visible here
  bool exported = IsExported(name);
  // Unexported names match only when their package is `pkg`, or the configured qualifier when
  // `pkg` is empty.
  const std::string_view here = pkg.empty() ? std::string_view(config_.qualifier) : pkg;
  auto visible = [&](std::string_view p) { return exported || p == here; };
  // The ambiguous result carries the flag and the index {0}.
  auto Ambiguous = [] {
    Lookup a;
    a.ambiguous = true;
    a.index = {0};
    return a;
  };
  while (!current.empty()) {
    std::vector<Entry> next;
    bool found = false;
    for (const Entry& e : current) {
      const Type* et = e.type;
      if (et != nullptr && et->kind == TypeKind::Named) {
        auto* named = static_cast<const Named*>(et);
        // `seen` spans all depths, so a named type is searched only at the first depth where it is
        // reached, which also ends embedding cycles.
        if (std::find(seen.begin(), seen.end(), named) != seen.end()) continue;
        seen.push_back(named);
        bool hit = false;
        for (size_t i = 0; i < named->methods.size(); i++) {
          if (named->methods[i].name != name || !visible(named->pkg)) continue;
          if (found || e.multiples) {
            return Ambiguous();
          }
          found = true;
          hit = true;
          out.method = &named->methods[i];
          // pointer_recv is indexed in parallel with methods.
          out.ptr_recv = named->pointer_recv[i];
          out.index = e.index;
          out.index.push_back(static_cast<int>(i));
          out.indirect = e.indirect;
          break;
        }
        // A method on the named type ends this entry: its underlying fields are neither matched
        // nor queued.
        if (hit) continue;
        et = named->underlying;
      }
      if (et == nullptr) continue;
      if (et->kind == TypeKind::Struct) {
        auto* st = static_cast<const Struct*>(et);
        const auto& fields = st->fields;
        for (size_t i = 0; i < fields.size(); i++) {
          const Var& f = fields[i];
          if (f.name == name && visible(st->pkg)) {
            if (found || e.multiples) {
              return Ambiguous();
            }
            found = true;
            out.field = &f;
            out.field_type = f.type;
            out.index = e.index;
            out.index.push_back(static_cast<int>(i));
            out.indirect = e.indirect;
            // After a match the scan goes on, but no more embedded fields are queued.
            continue;
          }
          if (!found && f.embedded) {
            bool p = false;
            const Type* ft = Deref(f.type, &p);
            // Passing through an embedded *T sets indirect for everything found below it.
            Entry n{ft, e.index, e.indirect || p, e.multiples};
            n.index.push_back(static_cast<int>(i));
            next.push_back(std::move(n));
          }
        }
      } else if (et->kind == TypeKind::Interface) {
        const auto& ms = static_cast<const Interface*>(et)->methods;
        for (size_t i = 0; i < ms.size(); i++) {
          if (ms[i].name != name) continue;
          if (found || e.multiples) {
            return Ambiguous();
          }
          found = true;
          out.method = &ms[i];
          out.index = e.index;
          out.index.push_back(static_cast<int>(i));
          out.indirect = e.indirect;
        }
      }
    }
    if (found) {
      if (out.method != nullptr && out.ptr_recv && !out.indirect && !addressable) {
        // a pointer method on a value that cannot be addressed: reported by the caller
      }
      return out;
    }
    // the same type reached twice at one depth: its names are ambiguous
    std::vector<Entry> merged;
    // Types that are Identical at the same depth are merged into one entry flagged multiples. If A
    // and B both embed C, C's field X is found once with multiples set, and the result is
    // Ambiguous.
    for (Entry& n : next) {
      bool dup = false;
      for (Entry& m : merged) {
        if (Identical(m.type, n.type)) {
          m.multiples = true;
          dup = true;
          break;
        }
      }
      if (!dup) merged.push_back(std::move(n));
    }
    current = std::move(merged);
  }
  return out;
}

// Returns t's first method, in t's order, that v lacks. `wrong` is set when v has a method by that
// name with a different signature or one it cannot use, and `ptr_recv` is set for the
// pointer-receiver case. An empty t is satisfied by every v.
const Method* Checker::MissingMethod(const Type* v, const Interface* t, bool static_, const Method** wrong,
                                     bool* ptr_recv) {
  (void)static_;
  *wrong = nullptr;
  *ptr_recv = false;
  if (t->methods.empty()) return nullptr;
  // For an interface v, methods are matched by name in its own method list (the last match wins)
  // and their signatures must be Identical.
  if (const Interface* vi = AsInterface(v)) {
    for (const Method& m : t->methods) {
      const Method* found = nullptr;
      for (const Method& vm : vi->methods) {
        if (vm.name == m.name) found = &vm;
      }
      if (found == nullptr) return &m;
      if (!Identical(found->sig, m.sig)) {
        *wrong = found;
        return &m;
      }
    }
    return nullptr;
  }
  for (const Method& m : t->methods) {
    Lookup l = LookupFieldOrMethod(v, false, m.name, m.pkg);
    if (l.method == nullptr) return &m;
    if (!Identical(l.method->sig, m.sig)) {
      *wrong = l.method;
      return &m;
    }
    // a pointer method is not in the method set of a value
    if (l.ptr_recv && !l.indirect) {
      *wrong = l.method;
      *ptr_recv = true;
      return &m;
    }
  }
  return nullptr;
}

// Produces the parenthesized tail of the message, for example "(wrong type for Len method)"
// followed by the have and want lines, each with a signature from SigString.
std::string Checker::MissingReason(const Type* v, const Type* t, const Method* m, const Method* wrong, bool ptr_recv) {
  (void)t;
  std::string mname = std::string(m->name->text) + " method";
  if (wrong != nullptr) {
    if (ptr_recv) return core::Sprintf("(%s has pointer receiver)", mname);
    return core::Sprintf("(wrong type for %s)\n\t\thave %s%s\n\t\twant %s%s", mname, wrong->name->text,
                         SigString(wrong->sig), m->name->text, SigString(m->sig));
  }
  if (const Pointer* p = AsPointer(v); p != nullptr && IsInterface(p->elem)) {
    return core::Sprintf("(type %s is pointer to interface, not interface)", TypeString(v));
  }
  return core::Sprintf("(missing %s)", mname);
}

// A non-interface t always fails, with its own reason. An invalid v is accepted, so no second
// error is added for it.
bool Checker::Implements(const Type* v, const Type* t, std::string* reason) {
  const Interface* ti = AsInterface(t);
  if (ti == nullptr) {
    if (reason != nullptr) *reason = core::Sprintf("%s is not an interface", TypeString(t));
    return false;
  }
  if (IsInvalid(v) || IsInvalid(Underlying(v))) return true;
  const Method* wrong = nullptr;
  bool ptr = false;
  const Method* m = MissingMethod(v, ti, true, &wrong, &ptr);
  if (m == nullptr) return true;
  if (reason != nullptr) {
    *reason =
        core::Sprintf("%s does not implement %s %s", TypeString(v), TypeString(t), MissingReason(v, t, m, wrong, ptr));
  }
  return false;
}

// Walks t's structure; a type reached again is taken as comparable, which ends cycles. Only the
// first reason is kept.
bool Checker::Comparable(const Type* t, std::string* why) {
  std::vector<const Type*> seen;
  std::function<bool(const Type*)> cmp = [&](const Type* x) -> bool {
    if (std::find(seen.begin(), seen.end(), x) != seen.end()) return true;
    seen.push_back(x);
    const Type* u = Underlying(x);
    if (u == nullptr) return true;
    switch (u->kind) {
      case TypeKind::Basic:
        return static_cast<const Basic*>(u)->basic != BasicKind::UntypedNil;
      case TypeKind::Pointer:
      case TypeKind::Chan:
      case TypeKind::Interface:
        return true;
      case TypeKind::Struct:
        for (const Var& f : static_cast<const Struct*>(u)->fields) {
          if (!cmp(f.type)) {
            if (why != nullptr && why->empty()) {
              *why = core::Sprintf("struct containing %s cannot be compared", TypeString(f.type));
            }
            return false;
          }
        }
        return true;
      case TypeKind::Array:
        if (!cmp(static_cast<const Array*>(u)->elem)) {
          if (why != nullptr && why->empty()) *why = core::Sprintf("%s cannot be compared", TypeString(x));
          return false;
        }
        return true;
      case TypeKind::Slice:
      case TypeKind::Signature:
      case TypeKind::Map:
        // Only t itself gets this wording; for struct{ f []int }, the struct case writes "struct
        // containing []int cannot be compared" instead.
        if (why != nullptr && why->empty() && x == t) {
          const char* k = u->kind == TypeKind::Slice ? "slice" : u->kind == TypeKind::Map ? "map" : "func";
          *why = core::Sprintf("%s can only be compared to nil", k);
        }
        return false;
      default:
        return false;
    }
  };
  return cmp(t);
}

}  // namespace gointerp::types
