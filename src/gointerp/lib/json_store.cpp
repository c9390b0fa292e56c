// gointerp/lib/json_store.cpp: what the decoder stores, and where: the
// destination of a value found through pointers and interfaces, with the
// UnmarshalJSON or UnmarshalText method that takes it instead (Indirect,
// CallUnmarshal); literals into destinations of each kind (LiteralStore);
// RawMessage members and elements put in place in bulk; and the text of
// string literals (Unquote).
#include "gointerp/lib/json_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/gofmt.h"
#include "core/json.h"
#include "gointerp/lib/json_internal.h"
#include "gointerp/lib/json_scanner.h"

namespace gointerp::lib::json {

namespace {

// Whether `s` is printable ASCII without a backslash (a member name that
// reads as written), eight bytes at a time.
bool PlainASCII(std::string_view s) {
  constexpr uint64_t kOnes = ~uint64_t{0} / 255;
  constexpr uint64_t kHigh = kOnes * 0x80;
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const uint8_t* e = p + s.size();
  for (; e - p >= 8; p += 8) {
    uint64_t x;
    std::memcpy(&x, p, 8);
    const uint64_t b = x ^ (kOnes * '\\');
    // High bits: bytes from 0x80, bytes below 0x20 (the low seven bits
    // plus 0x60 do not reach 0x80), and the zero bytes of b (exact: no
    // borrow between bytes, as each byte's own high bit is cleared first).
    const uint64_t low = ~(((x & ~kHigh) + kOnes * 0x60) | x) & kHigh;
    const uint64_t zero = ~(((b & ~kHigh) + ~kHigh) | b | ~kHigh);
    if (((x & kHigh) | low | zero) != 0) return false;
  }
  // The rest (most names are shorter than a word) by a table.
  static constexpr auto kPlain = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) t[c] = c != '\\';
    return t;
  }();
  bool plain = true;
  for (; p != e; ++p) plain &= kPlain[*p];
  return plain;
}

int Hex4(std::string_view s, size_t i) {
  if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
  int r = 0;
  for (size_t k = i + 2; k < i + 6; ++k) {
    char c = s[k];
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return -1;
    }
    r = r * 16 + d;
  }
  return r;
}

}  // namespace

bool Unquote(std::string_view lit, std::string& out) {
  out.clear();
  if (lit.size() < 2 || lit.front() != '"' || lit.back() != '"') return false;
  std::string_view s = lit.substr(1, lit.size() - 2);
  size_t r = 0;
  while (r < s.size()) {
    auto c = static_cast<uint8_t>(s[r]);
    if (c == '\\') {
      if (++r >= s.size()) return false;
      switch (s[r]) {
        case '"':
        case '\\':
        case '/':
        case '\'':
          out += s[r++];
          break;
        case 'b':
          out += '\b';
          ++r;
          break;
        case 'f':
          out += '\f';
          ++r;
          break;
        case 'n':
          out += '\n';
          ++r;
          break;
        case 'r':
          out += '\r';
          ++r;
          break;
        case 't':
          out += '\t';
          ++r;
          break;
        case 'u': {
          --r;
          int rr = Hex4(s, r);
          if (rr < 0) return false;
          r += 6;
          if (rr >= 0xD800 && rr < 0xE000) {
            int rr1 = Hex4(s, r);
            if (rr < 0xDC00 && rr1 >= 0xDC00 && rr1 < 0xE000) {
              r += 6;
              core::AppendRune(out, static_cast<char32_t>(((rr - 0xD800) << 10 | (rr1 - 0xDC00)) + 0x10000));
              break;
            }
            rr = 0xFFFD;
          }
          core::AppendRune(out, static_cast<char32_t>(rr));
          break;
        }
        default:
          return false;
      }
    } else if (c < 0x80) {
      // A run of plain ASCII in one piece.
      size_t e = r + 1;
      while (e < s.size() && static_cast<uint8_t>(s[e]) < 0x80 && s[e] != '\\') ++e;
      out.append(s.substr(r, e - r));
      r = e;
    } else {
      core::DecodedRune d = core::DecodeRune(s.substr(r));
      if (d.rune == 0xFFFD && d.size == 1) {
        out += "\xEF\xBF\xBD";
      } else {
        out.append(s.substr(r, d.size));
      }
      r += d.size;
    }
  }
  return true;
}

bool ParseInteger(Kind k, std::string_view s, uint64_t* out) {
  bool neg = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '+' || (neg && IsSigned(k)))) s.remove_prefix(1);
  uint64_t n = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if (IsSigned(k)) {
    int bits = k == Kind::Int8 ? 8 : k == Kind::Int16 ? 16 : k == Kind::Int32 ? 32 : 64;
    uint64_t limit = uint64_t{1} << (bits - 1);
    if (neg ? n > limit : n >= limit) return false;
    *out = neg ? uint64_t{0} - n : n;
    return true;
  }
  int bits = k == Kind::Uint8 ? 8 : k == Kind::Uint16 ? 16 : k == Kind::Uint32 ? 32 : 64;
  if (bits < 64 && n >> bits != 0) return false;
  *out = n;
  return true;
}

// Where a value for `td` at `loc` goes: through pointers (made where nil)
// and an interface holding a non-nil pointer, down to a value that is not
// a pointer, unless a type on the way has UnmarshalJSON (or, but not for a
// null, UnmarshalText), which then takes the value. A named type is asked
// through its pointer. A null stops at the first pointer, which it sets to
// nil.
Decoder::Target Decoder::Indirect(const TD* td, Loc loc, bool decodingNull) {
  Target tg;
  for (;;) {
    if (td->kind == Kind::Interface) {
      auto* dt = static_cast<const TD*>(loc.p[0].cp);
      if (dt != nullptr && dt->kind == Kind::Pointer) {
        Slot tmp{};
        const Slot* pv = PeekIface(dt, &loc.p[1], &tmp);
        if (pv[0].p != nullptr && (!decodingNull || dt->elem->kind == Kind::Pointer)) {
          if (dt->FindMethod("UnmarshalJSON") != nullptr) {
            tg.via = Via::JSON;
          } else if (!decodingNull && dt->FindMethod("UnmarshalText") != nullptr) {
            tg.via = Via::Text;
          }
          if (tg.via != Via::Plain) {
            tg.t = dt;
            tg.recvT = dt;
            tg.recv[0] = pv[0];
            tg.recv[1] = pv[1];
            return tg;
          }
          td = dt->elem;
          loc = {static_cast<Slot*>(pv[0].p), static_cast<Object*>(pv[1].p), runtime::IsByteKind(td->kind)};
          Pin(loc.owner);
          continue;
        }
      }
    }
    if (td->kind != Kind::Pointer) {
      if (td->Named()) {
        const TD* pt = ptrs_.Of(td);
        if (pt->FindMethod("UnmarshalJSON") != nullptr) {
          tg.via = Via::JSON;
        } else if (!decodingNull && pt->FindMethod("UnmarshalText") != nullptr) {
          tg.via = Via::Text;
        }
        if (tg.via != Via::Plain) {
          tg.t = td;
          tg.recvT = pt;
          PointerSlots(tg.recv, loc.p, loc.owner);
          return tg;
        }
      }
      tg.t = td;
      tg.loc = loc;
      return tg;
    }
    if (decodingNull) {
      tg.t = td;
      tg.loc = loc;
      return tg;
    }
    if (loc.p[0].p == nullptr) {
      runtime::Object* o = t_->heap.NewData(td->elem, 1);
      loc.p[0].p = o->slots();
      loc.p[1].p = o;
    }
    if (td->FindMethod("UnmarshalJSON") != nullptr) {
      tg.via = Via::JSON;
    } else if (td->FindMethod("UnmarshalText") != nullptr) {
      tg.via = Via::Text;
    }
    if (tg.via != Via::Plain) {
      tg.t = td;
      tg.recvT = td;
      tg.recv[0] = loc.p[0];
      tg.recv[1] = loc.p[1];
      return tg;
    }
    loc = {static_cast<Slot*>(loc.p[0].p), static_cast<Object*>(loc.p[1].p), runtime::IsByteKind(td->elem->kind)};
    Pin(loc.owner);
    td = td->elem;
  }
}

bool Decoder::CallUnmarshal(const Target& tg, std::string_view arg) {
  if (tg.via == Via::JSON && tg.recvT->kind == Kind::Pointer && tg.recvT->elem == rawT_ && tg.recv[0].p != nullptr) {
    SetRaw(static_cast<Slot*>(tg.recv[0].p), arg);
    return true;
  }
  MayChange();
  Slot iface[2];
  iface[0].cp = tg.recvT;
  iface[1] = runtime::IfaceData(t_->heap, tg.recvT, tg.recv);
  Slot args[4];
  const size_t at = InputAt(arg);
  if (at != std::string_view::npos) {
    // The bytes in place, up to the input's capacity, as Go passes them.
    args[0].cp = live_.data() + at;
    args[1].u = arg.size();
    args[2].u = inCap_ - at;
    args[3].p = inOwner_;
    runtime::Retain(inOwner_);
  } else {
    SetBytes(t_, args, arg);
  }
  Slot res[2] = {};
  runtime::Status st =
      native::CallMethod(t_, iface, tg.via == Via::JSON ? "UnmarshalJSON" : "UnmarshalText", args, 4, res);
  runtime::ReleaseValue(anyT_, iface);
  runtime::ReleaseValue(bytesT(), args);
  if (st != runtime::Status::Ok) {
    aborted = true;
    return false;
  }
  if (res[0].p != nullptr) {
    if (code != kOK) runtime::ReleaseValue(anyT_, err);
    code = kError;
    err[0] = res[0];
    err[1] = res[1];
    // A type error returned by the method gets the place it was met at.
    s1 = Context() ? "context" : "";
    stop = true;
    return false;
  }
  return true;
}

bool Decoder::WellFormedRest(std::string_view head, std::string_view rest) const {
  // The scanner is put where the decoder is: inside levels_, just after a
  // value; the rest must then close them.
  Scanner s;
  for (size_t i = 0; i < levels_.size(); ++i) {
    for (char c : std::string_view(levels_[i] == '{' ? "{\"\":" : "[")) s.Step(static_cast<uint8_t>(c));
  }
  if (s.Step('0') == Scanner::kError) return false;
  for (std::string_view part : {head, rest}) {
    for (char c : part) {
      int op = s.Step(static_cast<uint8_t>(c));
      if (op == Scanner::kError) return false;
      if ((op == Scanner::kEndObject || op == Scanner::kEndArray) && s.EndValue(' ') == Scanner::kEnd) return true;
    }
  }
  return false;
}

// The members of the object at pos_ into `map` (string keys, RawMessage
// values), as ObjectValue would put them: no program code runs and no
// member can fail, so each goes straight into its place in the map (a new
// array of its own all the same, as a fresh element would get). Names
// written without escapes share one allocation of `keyBytes`.
void Decoder::RawMembers(runtime::Map* map, const TD* kt, const Extent& ext) {
  Object* keys = ext.keyBytes > 0 ? t_->heap.NewBytes(ext.keyBytes) : nullptr;
  size_t keyUsed = 0;
  std::string key;
  for (const Part& part : parts_) {
    const std::string_view item = data_.substr(part.key, part.keyEnd - part.key);
    std::string_view name = item.substr(1, item.size() - 2);
    const bool plain = PlainASCII(name);
    Slot kv[3];
    // A name cut out of `keys` is lent to the map (which takes its own
    // reference when the name is new); a string of its own is given back
    // after.
    bool lent = false;
    if (plain && keys != nullptr && !name.empty() && ext.keyBytes - keyUsed >= name.size()) {
      uint8_t* at = keys->bytes() + keyUsed;
      std::memcpy(at, name.data(), name.size());
      keyUsed += name.size();
      kv[0].p = at;
      kv[1].u = name.size();
      kv[2].p = keys;
      lent = true;
    } else {
      if (!plain) {
        Unquote(item, key);
        name = key;
      }
      runtime::NewString(t_->heap, kv, name);
    }
    const TD* bad = nullptr;
    const size_t had = map->Len();
    Slot* dst = map->Insert(kv, &bad);
    if (!lent) runtime::ReleaseValue(kt, kv);
    // String keys always hash. A new member's value is zero already; a
    // repeated name's value is replaced.
    if (map->Len() == had) runtime::ClearValue(rawT_, dst);
    RawAt(dst, part.val, part.valEnd);
  }
  runtime::Release(keys);
  pos_ = ext.end;
}

// The elements of the array at pos_ into the slice `s` of RawMessages
// (one without capacity), as Array would put them: the slice grows at once
// to the capacity Array's steps would end at.
void Decoder::RawElements(Slot* s, const Extent& ext) {
  const uint64_t n = parts_.size();
  for (uint64_t i = 0; i < n; ++i) {
    if (i >= s[2].u) {
      uint64_t newcap = s[2].u;
      do {
        newcap += newcap / 2;
        if (newcap < 4) newcap = 4;
      } while (newcap < n);
      runtime::Object* o = t_->heap.NewData(rawT_, newcap);
      auto* nd = o->slots();
      auto* od = static_cast<Slot*>(s[0].p);
      for (uint64_t k = 0; k < s[1].u; ++k) runtime::CopyValue(rawT_, nd + k * rawT_->slots, od + k * rawT_->slots);
      runtime::Release(static_cast<runtime::Object*>(s[3].p));
      s[0].p = nd;
      s[2].u = newcap;
      s[3].p = o;
    }
    if (i >= s[1].u) s[1].u = i + 1;
    RawAt(static_cast<Slot*>(s[0].p) + i * rawT_->slots, parts_[i].val, parts_[i].valEnd);
  }
  if (n < s[1].u) s[1].u = n;
  if (n == 0) {
    runtime::Object* o = t_->heap.NewData(rawT_, 0);
    runtime::Release(static_cast<runtime::Object*>(s[3].p));
    s[0].p = o->slots();
    s[1].u = 0;
    s[2].u = 0;
    s[3].p = o;
  }
  pos_ = ext.end;
}

// Stores the literal `item` (null, true, false, a number or a quoted
// string) into `td` at `loc`, or hands it to the destination's method.
// `fromQuoted`: it was read out of a ,string field's quotes, or is a map
// key for UnmarshalText, and a literal of a kind those do not allow is the
// ",string" misuse error rather than a type error.
void Decoder::LiteralStore(std::string_view item, const TD* td, Loc loc, bool fromQuoted) {
  auto invalidUse = [&] {
    return "json: invalid use of ,string struct tag, trying to unmarshal " + core::Quote(item) + " into " +
           td->String();
  };
  if (item.empty()) {
    SaveText(invalidUse());
    return;
  }
  auto at = static_cast<int64_t>(litEnd_);
  bool isNull = item[0] == 'n';
  Target tg = Indirect(td, loc, isNull);
  if (tg.via == Via::JSON) {
    CallUnmarshal(tg, item);
    return;
  }
  if (tg.via == Via::Text) {
    if (item[0] != '"') {
      if (fromQuoted) {
        SaveText(invalidUse());
        return;
      }
      SaveType(item[0] == 'n' ? "null" : (item[0] == 't' || item[0] == 'f') ? "bool" : "number", td, at);
      return;
    }
    std::string s;
    if (!Unquote(item, s)) {
      FailText(invalidUse());
      return;
    }
    // Go hands over the bytes in place when unquoting changed nothing.
    std::string_view inner = item.substr(1, item.size() - 2);
    CallUnmarshal(tg, inner == s ? inner : std::string_view(s));
    return;
  }
  const TD* vt = tg.t;
  loc = tg.loc;
  Kind k = vt->kind;
  bool emptyIface = k == Kind::Interface && vt->imethods.empty();
  switch (item[0]) {
    case 'n':
      if (fromQuoted && item != "null") {
        SaveText(invalidUse());
        return;
      }
      if (k == Kind::Interface || k == Kind::Pointer || k == Kind::Map || k == Kind::Slice) Zero(vt, loc);
      return;
    case 't':
    case 'f': {
      bool value = item[0] == 't';
      if (fromQuoted && item != "true" && item != "false") {
        SaveText(invalidUse());
        return;
      }
      if (k == Kind::Bool) {
        loc.p->u = value;
      } else if (emptyIface) {
        Slot v[2];
        v[0].cp = boolT_;
        v[1].u = value;
        SetIface(loc, v);
      } else if (fromQuoted) {
        SaveText(invalidUse());
      } else {
        SaveType("bool", vt, at);
      }
      return;
    }
    case '"': {
      std::string s;
      if (!Unquote(item, s)) {
        FailText(invalidUse());
        return;
      }
      if (k == Kind::Slice) {
        if (vt->elem->kind != Kind::Uint8) {
          SaveType("string", vt, at);
          return;
        }
        auto b = core::DecodeBase64(s);
        if (!b) {
          // The offset of the first byte the decoder refused.
          size_t bad = 0;
          std::string_view alpha = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
          while (bad < s.size() && alpha.find(s[bad]) != std::string_view::npos) ++bad;
          SaveText("illegal base64 data at input byte " + std::to_string(bad));
          return;
        }
        Slot v[4];
        SetBytes(t_, v, {reinterpret_cast<const char*>(b->data()), b->size()});
        runtime::ReleaseValue(vt, loc.p);
        std::memcpy(loc.p, v, sizeof v);
        return;
      }
      if (k == Kind::String) {
        if (vt == numberT_ && !ValidNumber(s)) {
          FailText("json: invalid number literal, trying to unmarshal " + core::Quote(item) + " into Number");
          return;
        }
        SetString(loc, s);
        return;
      }
      if (emptyIface) {
        Slot v[2];
        BoxString(strT_, s, v);
        SetIface(loc, v);
        return;
      }
      SaveType("string", vt, at);
      return;
    }
    default:
      break;
  }
  char c = item[0];
  if (c != '-' && (c < '0' || c > '9')) {
    FailText(invalidUse());
    return;
  }
  std::string s(item);
  if (fromQuoted && !ValidNumber(s)) {
    FailText(invalidUse());
    return;
  }
  if (emptyIface) {
    if (useNumber_) {
      Slot v[2];
      BoxString(numberT_, s, v);
      SetIface(loc, v);
      return;
    }
    double f = std::strtod(s.c_str(), nullptr);
    if (std::isinf(f)) {
      SaveType("number " + s, f64T_, at);
      return;
    }
    Slot v[2];
    v[0].cp = f64T_;
    v[1].f = f;
    SetIface(loc, v);
    return;
  }
  if (IsSigned(k) || IsUnsigned(k)) {
    uint64_t n = 0;
    if (!ParseInteger(k, s, &n)) {
      SaveType("number " + s, vt, at);
      return;
    }
    SetInt(loc, n);
    return;
  }
  if (IsFloat(k)) {
    double f =
        k == Kind::Float32 ? static_cast<double>(std::strtof(s.c_str(), nullptr)) : std::strtod(s.c_str(), nullptr);
    if (std::isinf(f)) {
      SaveType("number " + s, vt, at);
      return;
    }
    loc.p->f = f;
    return;
  }
  if (k == Kind::String && vt == numberT_) {
    SetString(loc, s);
    return;
  }
  if (fromQuoted) {
    FailText(invalidUse());
    return;
  }
  SaveType("number", vt, at);
}

}  // namespace gointerp::lib::json
