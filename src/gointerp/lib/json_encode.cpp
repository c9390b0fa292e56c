// gointerp/lib/json_encode.cpp: Marshal. The encoder walks a value by its
// type descriptor and appends its JSON to one string, calling MarshalJSON
// and MarshalText back into the program where a type has them; an outcome
// other than success is a code and texts the Go half makes the error of.
#include "gointerp/lib/json_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "core/gofmt.h"
#include "core/json.h"
#include "gointerp/runtime/map.h"

namespace gointerp::lib::json {

void AppendString(std::string& out, std::string_view s, bool escapeHTML) {
  if (escapeHTML) {
    core::AppendJSONString(out, s);
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<uint8_t>(s[i]);
    if (c < 0x80) {
      if (c >= 0x20 && c != '"' && c != '\\') {
        out += static_cast<char>(c);
      } else {
        out += '\\';
        switch (c) {
          case '"':
          case '\\':
            out += static_cast<char>(c);
            break;
          case '\n':
            out += 'n';
            break;
          case '\r':
            out += 'r';
            break;
          case '\t':
            out += 't';
            break;
          default:
            out += "u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
      }
      ++i;
      continue;
    }
    core::DecodedRune d = core::DecodeRune(s.substr(i));
    if (d.rune == 0xFFFD && d.size == 1) {
      out += "\\ufffd";
    } else if (d.rune == 0x2028 || d.rune == 0x2029) {
      out += "\\u202";
      out += kHex[d.rune & 0xF];
    } else {
      out.append(s.substr(i, d.size));
    }
    i += d.size;
  }
  out += '"';
}

namespace {

// Calls the no-argument method `name` (results: []byte, error) on the value
// `v` of type `t`. False when the call did not end normally.
bool CallBytesMethod(Task* task, const TD* t, const Slot* v, std::string_view name, std::string& out, Slot err[2]) {
  Slot iface[2];
  iface[0].cp = t;
  iface[1] = runtime::IfaceData(task->heap, t, v);
  Slot res[6] = {};
  runtime::Status st = native::CallMethod(task, iface, name, nullptr, 0, res);
  runtime::ReleaseValue(task->types.EmptyInterface(), iface);
  if (st != runtime::Status::Ok) return false;
  out.assign(static_cast<const char*>(res[0].cp), res[1].u);
  runtime::ReleaseValue(task->types.SliceOf(task->types.Basic(Kind::Uint8)), res);
  err[0] = res[4];
  err[1] = res[5];
  return true;
}

class Encoder {
 public:
  Encoder(Task* t, bool escapeHTML, const TD* numberT, const TD* rawT)
      : t_(t), escapeHTML_(escapeHTML), numberT_(numberT), rawT_(rawT), ptrs_(t->types) {}

  // Appends the value `v` of type `td`; `addr` when it lives in storage a
  // pointer can refer to (owned by `owner`). False when it failed (the
  // outcome is set) or the program stopped (`aborted`).
  bool Encode(const TD* td, const Slot* v, bool addr, Object* owner, bool quoted = false);

  std::string out;
  int64_t code = kOK;
  std::string s1, s2, s3;
  Slot err[2] = {};
  bool aborted = false;

 private:
  bool Marshaler(const TD* reported, const TD* recvT, const Slot* recv, bool text);
  [[gnu::noinline]] int Methods(const TD* td, const Slot* v, bool addr, Object* owner);
  [[gnu::noinline]] bool String(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool Byte(const TD* td, const uint8_t* p);
  [[gnu::noinline]] bool Integer(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool Float(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool TooDeep();
  [[gnu::noinline]] bool Pointer(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool Struct(const TD* td, const Slot* v, bool addr, Object* owner);
  [[gnu::noinline]] bool List(const TD* td, const Slot* v, bool addr, Object* owner);
  bool EnterRef(const TD* td, const void* id);
  [[gnu::noinline]] bool MapValue(const TD* td, const Slot* v);
  [[gnu::noinline]] bool KeyNames(const TD* kt, const std::vector<Slot>& ks, size_t n,
                                  std::vector<std::pair<std::string, size_t>>& names);
  bool Unsupported(const TD* td) {
    code = kUnsupportedType;
    s1 = td->String();
    return false;
  }

  Task* t_;
  StackGuard stack_;
  bool escapeHTML_;
  const TD* numberT_;
  const TD* rawT_;
  PointerTypes ptrs_;
  FieldCache fields_;
  int ptrLevel_ = 0;
  std::set<const void*> seen_;
};

bool Encoder::Marshaler(const TD* reported, const TD* recvT, const Slot* recv, bool text) {
  if (recvT->kind == Kind::Pointer && recv[0].p == nullptr) {
    out += "null";
    return true;
  }
  std::string b;
  Slot e[2] = {};
  if (!text && (recvT == rawT_ || (recvT->kind == Kind::Pointer && recvT->elem == rawT_))) {
    // RawMessage's own method, without the call: its bytes, or null.
    const Slot* m = recvT == rawT_ ? recv : static_cast<const Slot*>(recv[0].cp);
    if (m[0].p == nullptr && m[3].p == nullptr) {
      b = "null";
    } else {
      b.assign(static_cast<const char*>(m[0].cp), m[1].u);
    }
  } else if (!CallBytesMethod(t_, recvT, recv, text ? "MarshalText" : "MarshalJSON", b, e)) {
    aborted = true;
    return false;
  }
  if (e[0].p != nullptr) {
    code = kMarshaler;
    s1 = reported->String();
    s2 = text ? "MarshalText" : "MarshalJSON";
    err[0] = e[0];
    err[1] = e[1];
    return false;
  }
  if (text) {
    AppendString(out, b, escapeHTML_);
    return true;
  }
  // As in Go, a MarshalJSON's output is checked and compacted into place
  // (with the encoder's HTML escaping), never copied as it came.
  std::string msg = Compact(out, b, escapeHTML_);
  if (!msg.empty()) {
    code = kMarshalerSyntax;
    s1 = reported->String();
    s2 = "MarshalJSON";
    s3 = msg;
    return false;
  }
  return true;
}

// Past 1000 nested references, a reference met again is a cycle.
bool Encoder::EnterRef(const TD* td, const void* id) {
  if (++ptrLevel_ <= 1000) return true;
  if (!seen_.insert(id).second) {
    code = kUnsupportedValue;
    s1 = "encountered a cycle via " + td->String();
    return false;
  }
  return true;
}

bool IsEmptyValue(const TD* t, const Slot* v) {
  switch (t->kind) {
    case Kind::Array:
      return t->len == 0;
    case Kind::Map:
      return v[0].p == nullptr || runtime::MapOf(static_cast<Object*>(v[0].p))->Len() == 0;
    case Kind::Slice:
    case Kind::String:
      return v[1].u == 0;
    case Kind::Bool:
      return v[0].u == 0;
    case Kind::Float32:
    case Kind::Float64:
      return v[0].f == 0;
    case Kind::Interface:
    case Kind::Pointer:
      return v[0].p == nullptr;
    default:
      if (IsSigned(t->kind) || IsUnsigned(t->kind)) return v[0].u == 0;
      return false;
  }
}

bool Encoder::MapValue(const TD* td, const Slot* v) {
  auto* obj = static_cast<Object*>(v[0].p);
  const TD* kt = td->key;
  if (kt->kind != Kind::String && !IsSigned(kt->kind) && !IsUnsigned(kt->kind) &&
      kt->FindMethod("MarshalText") == nullptr)
    return Unsupported(td);
  if (obj == nullptr) {
    out += "null";
    return true;
  }
  if (!EnterRef(td, obj)) return false;
  // Keys and values are copied out first: methods called while writing
  // may change the map, and what is written is the map as it was.
  runtime::Map* m = runtime::MapOf(obj);
  const TD* vt = td->elem;
  size_t n = m->Len();
  std::vector<Slot> ks(n * kt->slots), vs(n * vt->slots);
  size_t j = 0;
  for (size_t i = 0; i < m->End() && j < n; ++i) {
    if (!m->LiveAt(i)) continue;
    runtime::CopyValue(kt, &ks[j * kt->slots], m->KeyAt(i));
    runtime::CopyValue(vt, &vs[j * vt->slots], m->ValAt(i));
    ++j;
  }
  std::vector<std::pair<std::string, size_t>> names;
  bool ok = KeyNames(kt, ks, n, names);
  // Members are written sorted by their key text, as Go writes them.
  if (ok) std::sort(names.begin(), names.end());
  out += '{';
  for (size_t k = 0; k < names.size() && ok; ++k) {
    if (k > 0) out += ',';
    AppendString(out, names[k].first, escapeHTML_);
    out += ':';
    ok = Encode(vt, &vs[names[k].second * vt->slots], false, nullptr);
  }
  out += '}';
  for (size_t k = 0; k < n; ++k) {
    runtime::ReleaseValue(kt, &ks[k * kt->slots]);
    runtime::ReleaseValue(vt, &vs[k * vt->slots]);
  }
  --ptrLevel_;
  return ok;
}

// The text of each of the `n` keys at `ks`, with its number.
bool Encoder::KeyNames(const TD* kt, const std::vector<Slot>& ks, size_t n,
                       std::vector<std::pair<std::string, size_t>>& names) {
  names.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const Slot* k = &ks[i * kt->slots];
    std::string name;
    if (kt->kind == Kind::String) {
      name = runtime::StrView(k);
    } else if (kt->FindMethod("MarshalText") != nullptr) {
      if (kt->kind != Kind::Pointer || k[0].p != nullptr) {
        Slot e[2];
        if (!CallBytesMethod(t_, kt, k, "MarshalText", name, e)) {
          aborted = true;
          return false;
        }
        if (e[0].p != nullptr) {
          code = kMarshaler;
          s1 = kt->String();
          s2 = "MarshalText";
          err[0] = e[0];
          err[1] = e[1];
          return false;
        }
      }
    } else if (IsSigned(kt->kind)) {
      name = std::to_string(k[0].i);
    } else {
      name = std::to_string(k[0].u);
    }
    names.emplace_back(std::move(name), i);
  }
  return true;
}

// The methods' forms; 0 when the value has none (-1 when it failed).
// MarshalJSON wins over MarshalText; an addressable value is asked through
// its pointer, whose method set holds the value's own methods too. An
// interface's methods are its dynamic value's, met when that is encoded.
int Encoder::Methods(const TD* td, const Slot* v, bool addr, Object* owner) {
  if (td->methods.empty() && (!addr || !td->Named())) return 0;
  if (td->kind != Kind::Interface) {
    if (td->kind != Kind::Pointer && addr) {
      const TD* pt = ptrs_.Of(td);
      Slot p[2];
      PointerSlots(p, const_cast<Slot*>(v), owner);
      if (pt->FindMethod("MarshalJSON") != nullptr) return Marshaler(td, pt, p, false) ? 1 : -1;
      if (td->FindMethod("MarshalJSON") == nullptr && pt->FindMethod("MarshalText") != nullptr)
        return Marshaler(td, pt, p, true) ? 1 : -1;
    }
    if (td->FindMethod("MarshalJSON") != nullptr) return Marshaler(td, td, v, false) ? 1 : -1;
    if (td->FindMethod("MarshalText") != nullptr) return Marshaler(td, td, v, true) ? 1 : -1;
  }
  return 0;
}

bool Encoder::Encode(const TD* td, const Slot* v, bool addr, Object* owner, bool quoted) {
  if (!stack_.Ok()) return TooDeep();
  if (int m = Methods(td, v, addr, owner); m != 0) return m > 0;
  switch (td->kind) {
    case Kind::Bool:
      if (quoted) out += '"';
      out += v[0].u != 0 ? "true" : "false";
      if (quoted) out += '"';
      return true;
    case Kind::Float32:
    case Kind::Float64:
      return Float(td, v, quoted);
    case Kind::String:
      return String(td, v, quoted);
    case Kind::Interface: {
      auto* dt = static_cast<const TD*>(v[0].cp);
      if (dt == nullptr) {
        out += "null";
        return true;
      }
      if (dt->ifaceRep != runtime::IfaceRep::Boxed) return Encode(dt, &v[1], false, nullptr);
      auto* box = static_cast<Object*>(v[1].p);
      if (runtime::IsByteKind(dt->kind)) return Byte(dt, box->bytes());
      runtime::Retain(box);
      bool ok = Encode(dt, box->slots(), false, nullptr);
      runtime::Release(box);
      return ok;
    }
    case Kind::Pointer:
      return Pointer(td, v, quoted);
    case Kind::Map:
      return MapValue(td, v);
    case Kind::Struct:
      return Struct(td, v, addr, owner);
    case Kind::Slice:
    case Kind::Array:
      return List(td, v, addr, owner);
    case Kind::Chan:
    case Kind::Func:
    case Kind::Complex64:
    case Kind::Complex128:
    case Kind::UnsafePointer:
      return Unsupported(td);
    default:
      return Integer(td, v, quoted);
  }
}

bool Encoder::Integer(const TD* td, const Slot* v, bool quoted) {
  if (quoted) out += '"';
  if (IsSigned(td->kind)) {
    out += std::to_string(v[0].i);
  } else {
    out += std::to_string(v[0].u);
  }
  if (quoted) out += '"';
  return true;
}

bool Encoder::Float(const TD* td, const Slot* v, bool quoted) {
  size_t at = out.size();
  if (quoted) out += '"';
  bool ok = td->kind == Kind::Float32 ? core::AppendJSONFloat32(out, static_cast<float>(v[0].f))
                                      : core::AppendJSONFloat(out, v[0].f);
  if (!ok) {
    out.resize(at);
    code = kUnsupportedValue;
    s1 = std::isnan(v[0].f) ? "NaN" : (v[0].f > 0 ? "+Inf" : "-Inf");
    return false;
  }
  if (quoted) out += '"';
  return true;
}

bool Encoder::TooDeep() {
  code = kUnsupportedValue;
  s1 = "exceeded max depth";
  return false;
}

// A byte-sized value held packed.
bool Encoder::Byte(const TD* td, const uint8_t* p) {
  Slot tmp[2] = {};  // one slot used; two keep the compiler's bounds check quiet
  runtime::LoadElem(td, p, tmp);
  return Encode(td, tmp, false, nullptr);
}

// A Number is written as its text (checked, "" as 0); with the ,string
// option a string is quoted twice, its JSON text as a JSON string.
bool Encoder::String(const TD* td, const Slot* v, bool quoted) {
  std::string_view s = runtime::StrView(v);
  if (td == numberT_) {
    if (s.empty()) s = "0";
    if (!ValidNumber(s)) {
      code = kText;
      s1 = "json: invalid number literal " + core::Quote(s);
      return false;
    }
    if (quoted) out += '"';
    out.append(s);
    if (quoted) out += '"';
    return true;
  }
  if (quoted) {
    std::string inner;
    AppendString(inner, s, escapeHTML_);
    AppendString(out, inner, false);
  } else {
    AppendString(out, s, escapeHTML_);
  }
  return true;
}

bool Encoder::Pointer(const TD* td, const Slot* v, bool quoted) {
  if (v[0].p == nullptr) {
    out += "null";
    return true;
  }
  if (!EnterRef(td, v[0].p)) return false;
  bool ok;
  if (runtime::IsByteKind(td->elem->kind)) {
    Slot tmp{};
    runtime::LoadElem(td->elem, static_cast<const uint8_t*>(v[0].cp), &tmp);
    ok = Encode(td->elem, &tmp, false, nullptr, quoted);
  } else {
    // Held while it is written: a method called meanwhile may drop the
    // pointer.
    auto* owner = static_cast<Object*>(v[1].p);
    runtime::Retain(owner);
    ok = Encode(td->elem, static_cast<const Slot*>(v[0].cp), true, owner, quoted);
    runtime::Release(owner);
  }
  --ptrLevel_;
  return ok;
}

// A field promoted through an embedded pointer that is nil is left out.
bool Encoder::Struct(const TD* td, const Slot* v, bool addr, Object* owner) {
  out += '{';
  bool first = true;
  for (const JField& f : fields_.Get(td)) {
    const TD* ct = td;
    const Slot* cv = v;
    bool caddr = addr;
    Object* cown = owner;
    Object* pinned = nullptr;
    bool skip = false;
    for (size_t k = 0; k < f.index.size(); ++k) {
      if (k > 0 && ct->kind == Kind::Pointer) {
        if (cv[0].p == nullptr) {
          skip = true;
          break;
        }
        cown = static_cast<Object*>(cv[1].p);
        cv = static_cast<const Slot*>(cv[0].cp);
        caddr = true;
        ct = ct->elem;
        pinned = cown;
      }
      const runtime::Field& fd = ct->fields[f.index[k]];
      cv += fd.offset;
      ct = fd.type;
    }
    if (skip || (f.omitEmpty && IsEmptyValue(ct, cv))) continue;
    runtime::Retain(pinned);
    if (!first) out += ',';
    first = false;
    if (escapeHTML_) {
      out += f.key;
    } else {
      AppendString(out, f.name, false);
      out += ':';
    }
    bool ok = Encode(ct, cv, caddr, cown, f.quoted);
    runtime::Release(pinned);
    if (!ok) return false;
  }
  out += '}';
  return true;
}

// A []byte is written as base64 text unless a pointer to its element type
// has a marshaler (then it is an array of the elements, as in Go).
bool Encoder::List(const TD* td, const Slot* v, bool addr, Object* owner) {
  const TD* et = td->elem;
  const uint8_t* data;
  uint64_t n;
  bool eaddr = addr;
  Object* eown = owner;
  if (td->kind == Kind::Slice) {
    if (v[0].p == nullptr && v[3].p == nullptr) {
      out += "null";
      return true;
    }
    data = static_cast<const uint8_t*>(v[0].cp);
    n = v[1].u;
    eaddr = true;
    eown = static_cast<Object*>(v[3].p);
    if (et->kind == Kind::Uint8) {
      const TD* pe = ptrs_.Of(et);
      if (pe->FindMethod("MarshalJSON") == nullptr && pe->FindMethod("MarshalText") == nullptr) {
        out += '"';
        core::AppendBase64(out, {data, n});
        out += '"';
        return true;
      }
    }
    if (!EnterRef(td, data)) return false;
  } else {
    data = reinterpret_cast<const uint8_t*>(v);
    n = td->len;
  }
  out += '[';
  if (td->kind == Kind::Slice) runtime::Retain(eown);
  bool ok = true;
  for (uint64_t i = 0; i < n && ok; ++i) {
    if (i > 0) out += ',';
    ok = runtime::IsByteKind(et->kind)
             ? Byte(et, data + i)
             : Encode(et, reinterpret_cast<const Slot*>(data + i * et->ElemBytes()), eaddr, eown);
  }
  if (td->kind == Kind::Slice) {
    runtime::Release(eown);
    --ptrLevel_;
  }
  out += ']';
  return ok;
}

}  // namespace

// marshal(v any, escapeHTML bool, numberProto, rawProto any)
//   (b []byte, code int, s1, s2, s3 string, off int64, err error)
void Marshal(Task* t, Slot* a, Slot* r, const void*) {
  Encoder e(t, a[2].u != 0, DynType(a + 3), DynType(a + 5));
  auto* dt = static_cast<const TD*>(a[0].cp);
  bool ok = true;
  if (dt == nullptr) {
    e.out = "null";
  } else {
    Slot tmp{};
    ok = e.Encode(dt, PeekIface(dt, &a[1], &tmp), false, nullptr);
  }
  // A call into the program did not end normally (a panic, or the program
  // was stopped): that goes on when the native returns; no results.
  if (e.aborted) return;
  std::memset(r, 0, 17 * sizeof(Slot));
  if (ok) {
    SetBytes(t, r, e.out);
  }
  r[4].i = ok ? kOK : e.code;
  SetResultStr(t, r + 5, e.s1);
  SetResultStr(t, r + 8, e.s2);
  SetResultStr(t, r + 11, e.s3);
  r[14].i = 0;
  r[15] = e.err[0];
  r[16] = e.err[1];
}

}  // namespace gointerp::lib::json
