// gointerp/lib/json_decode.cpp: Unmarshal, and the decoder's walk over a
// document: objects into structs and maps, arrays into slices and arrays,
// any value into an empty interface (map[string]interface{},
// []interface{}, float64 or Number, string, bool, nil), and stepping over
// what is not stored. What a literal becomes, and the methods of the
// destination, are json_store.cpp's.
#include "gointerp/lib/json_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/gofmt.h"
#include "core/json.h"
#include "gointerp/lib/json_internal.h"

namespace gointerp::lib::json {

namespace {

// The first byte from `p` on that is a quote or a backslash, or `e`:
// sixteen bytes at a time where SSE2 is there, then eight.
const uint8_t* PlainEnd(const uint8_t* p, const uint8_t* e) {
  constexpr uint64_t kOnes = ~uint64_t{0} / 255;
  constexpr uint64_t kHigh = kOnes * 0x80;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
  for (; e - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
    if (m != 0) return p + std::countr_zero(static_cast<unsigned>(m));
  }
#endif
  while (e - p >= 8) {
    uint64_t x;
    std::memcpy(&x, p, 8);
    uint64_t q = x ^ (kOnes * '"');
    uint64_t b = x ^ (kOnes * '\\');
    // A high bit for each byte that is zero in q or b; only bytes above a
    // true hit can be flagged falsely.
    uint64_t special = (((q - kOnes) & ~q) | ((b - kOnes) & ~b)) & kHigh;
    if (special != 0) {
      if constexpr (std::endian::native == std::endian::little) return p + std::countr_zero(special) / 8;
      break;
    }
    p += 8;
  }
  while (p != e && *p != '"' && *p != '\\') ++p;
  return p;
}

// Whether `a` and `b` are equal but for case, rune by rune: a member name
// matches a field's that way when no field has it exactly.
bool EqualFold(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    core::DecodedRune x = core::DecodeRune(a.substr(i));
    core::DecodedRune y = core::DecodeRune(b.substr(j));
    if (x.rune != y.rune && CaseMap(x.rune, 0) != CaseMap(y.rune, 0)) return false;
    i += x.size;
    j += y.size;
  }
  return i == a.size() && j == b.size();
}

}  // namespace

thread_local std::vector<Decoder::Part> Decoder::spareParts_;
thread_local std::vector<Object*> Decoder::sparePins_;

void Decoder::SaveType(std::string value, const TD* td, int64_t at) {
  if (code != kOK) return;
  code = kUnmarshalType;
  s1 = std::move(value);
  s2 = td->String();
  off = at;
  Context();
}

// The struct and the path of fields being decoded, into s3 and s4; false
// outside any struct.
bool Decoder::Context() {
  if (ctxStruct_ == nullptr && fieldStack_.empty()) return false;
  s3 = ctxStruct_ != nullptr ? ctxStruct_->name : "";
  s4.clear();
  for (size_t i = 0; i < fieldStack_.size(); ++i) {
    if (i > 0) s4 += '.';
    s4 += fieldStack_[i];
  }
  return true;
}

size_t Decoder::LiteralEnd(size_t at) const {
  if (data_[at] == '"') {
    const auto* base = reinterpret_cast<const uint8_t*>(data_.data());
    const uint8_t* e = base + data_.size();
    const uint8_t* p = base + at + 1;
    for (;;) {
      p = PlainEnd(p, e);
      if (p == e || *p == '"') break;
      p += e - p >= 2 ? 2 : 1;  // a backslash and the byte it escapes
    }
    return static_cast<size_t>(p - base) + 1;
  }
  size_t i = at;
  while (i < data_.size()) {
    char c = data_[i];
    if (c == ',' || c == '}' || c == ']' || c == ':' || IsSpace(static_cast<uint8_t>(c))) break;
    ++i;
  }
  return i;
}

void Decoder::Skip() {
  SkipSpace();
  char c = data_[pos_];
  if (c != '{' && c != '[') {
    pos_ = LiteralEnd(pos_);
    return;
  }
  // The validity pass noted where the larger containers end; pos_ only
  // moves forward, so the spans before it are done with.
  while (span_ < spans_.size() && spans_[span_].start < pos_) ++span_;
  if (span_ < spans_.size() && spans_[span_].start == pos_) {
    pos_ = spans_[span_++].end;
    return;
  }
  int depth = 0;
  while (pos_ < data_.size()) {
    c = data_[pos_];
    if (c == '"') {
      pos_ = LiteralEnd(pos_);
      continue;
    }
    ++pos_;
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth == 0) return;
    }
  }
}

Decoder::Extent Decoder::Measure() {
  const size_t pos = pos_, span = span_;
  const bool object = data_[pos_] == '{';
  Extent e;
  parts_.clear();
  ++pos_;
  for (;;) {
    SkipSpace();
    if (pos_ >= data_.size() || data_[pos_] == '}' || data_[pos_] == ']') break;
    Part part{pos_, pos_, 0, 0};
    if (object) {
      pos_ = LiteralEnd(pos_);
      part.keyEnd = pos_;
      e.keyBytes += pos_ - part.key - 2;
      SkipSpace();
      ++pos_;  // ':'
      SkipSpace();
    }
    part.val = pos_;
    Skip();
    part.valEnd = pos_;
    parts_.push_back(part);
    e.bytes += pos_ - part.val;
    ++e.n;
    SkipSpace();
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
  }
  e.end = pos_ + 1;
  pos_ = pos;
  span_ = span;
  return e;
}

bool Decoder::Deep() {
  if (stack_.Ok()) return false;
  if (code != kOK) runtime::ReleaseValue(anyT_, err);
  err[0].p = err[1].p = nullptr;
  code = kSyntax;
  s1 = "exceeded max depth";
  off = static_cast<int64_t>(pos_);
  stop = true;
  return true;
}

void Decoder::Read(const TD* td, Loc loc) {
  SkipSpace();
  if (Deep()) return;
  if (td == nullptr) {
    Skip();
    return;
  }
  if (td == rawT_) {
    // What Indirect and CallUnmarshal would find for a RawMessage (its
    // pointer's UnmarshalJSON, null included), without the lookups.
    size_t start = pos_;
    char c = data_[pos_];
    if (c == '{' || c == '[') {
      Skip();
      rawStart = start;
      rawEnd = pos_;
    } else {
      pos_ = LiteralEnd(pos_);
      litEnd_ = pos_;
    }
    SetRaw(loc.p, data_.substr(start, pos_ - start));
    return;
  }
  switch (data_[pos_]) {
    case '{':
      ObjectValue(td, loc);
      return;
    case '[':
      Array(td, loc);
      return;
    default:
      Literal(td, loc);
  }
}

void Decoder::Literal(const TD* td, Loc loc) {
  size_t start = pos_;
  pos_ = LiteralEnd(pos_);
  litEnd_ = pos_;
  LiteralStore(data_.substr(start, pos_ - start), td, loc, false);
}

// What an object or array meets first: a method of the destination, or an
// empty interface taking a generic value. True when that took the value;
// else `td` and `loc` are where it goes.
bool Decoder::Composite(const TD*& td, Loc& loc, const char* what) {
  Target tg = Indirect(td, loc, false);
  if (tg.via == Via::JSON) {
    size_t start = pos_;
    Skip();
    CallUnmarshal(tg, data_.substr(start, pos_ - start));
    return true;
  }
  if (tg.via == Via::Text) {
    SaveType(what, tg.t, static_cast<int64_t>(pos_ + 1));
    Skip();
    return true;
  }
  td = tg.t;
  loc = tg.loc;
  if (td->kind == Kind::Interface && td->imethods.empty()) {
    Slot v[2];
    Interface(v);
    SetIface(loc, v);
    return true;
  }
  return false;
}

void Decoder::ObjectValue(const TD* td, Loc loc) {
  if (Composite(td, loc, "object")) return;
  const std::vector<JField>* fields = nullptr;
  const TD* kt = nullptr;
  const TD* vt = nullptr;
  runtime::Map* map = nullptr;
  if (td->kind == Kind::Map) {
    kt = td->key;
    vt = td->elem;
    if (kt->kind != Kind::String && !IsSigned(kt->kind) && !IsUnsigned(kt->kind) &&
        ptrs_.Of(kt)->FindMethod("UnmarshalText") == nullptr) {
      SaveType("object", td, static_cast<int64_t>(pos_ + 1));
      Skip();
      return;
    }
    if (loc.p[0].p == nullptr) loc.p[0].p = runtime::NewMap(t_->heap, kt, vt);
    Pin(static_cast<runtime::Object*>(loc.p[0].p));
    map = runtime::MapOf(static_cast<runtime::Object*>(loc.p[0].p));
  } else if (td->kind == Kind::Struct) {
    fields = &fields_.Get(td);
  } else {
    SaveType("object", td, static_cast<int64_t>(pos_ + 1));
    Skip();
    return;
  }
  RawPool prevPool;
  const bool pooled = map != nullptr && vt == rawT_;
  // Only a named key type can have methods.
  const bool keyText = map != nullptr && kt->Named() && ptrs_.Of(kt)->FindMethod("UnmarshalText") != nullptr;
  if (map != nullptr) {
    const Extent ext = Measure();
    map->Reserve(map->Len() + ext.n);
    if (pooled) {
      prevPool = UsePool(ext.bytes);
      if (kt->kind == Kind::String && !keyText) {
        RawMembers(map, kt, ext);
        RestorePool(prevPool);
        return;
      }
    }
  }
  ++pos_;
  levels_ += '{';
  runtime::Object* elem = map != nullptr ? t_->heap.NewData(vt, 1) : nullptr;
  const TD* origStruct = ctxStruct_;
  size_t origDepth = fieldStack_.size();
  std::string key;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == '}') {
      ++pos_;
      break;
    }
    size_t start = pos_;
    pos_ = LiteralEnd(pos_);
    std::string_view item = data_.substr(start, pos_ - start);
    Unquote(item, key);
    // Go keeps an unescaped key in place and takes it after the value.
    const bool keyInPlace = map != nullptr && key == item.substr(1, item.size() - 2);
    const TD* subT = nullptr;
    Loc sub;
    bool destring = false;
    if (map != nullptr) {
      Loc el{elem->slots(), elem, runtime::IsByteKind(vt->kind)};
      Zero(vt, el);
      subT = vt;
      sub = el;
    } else {
      const JField* f = nullptr;
      for (const JField& ff : *fields) {
        if (ff.name == key) {
          f = &ff;
          break;
        }
      }
      if (f == nullptr) {
        for (const JField& ff : *fields) {
          if (EqualFold(ff.name, key)) {
            f = &ff;
            break;
          }
        }
      }
      if (f != nullptr) {
        const TD* ct = td;
        Loc cl = loc;
        for (size_t k = 0; k < f->index.size(); ++k) {
          if (k > 0 && ct->kind == Kind::Pointer) {
            if (cl.p[0].p == nullptr) {
              runtime::Object* o = t_->heap.NewData(ct->elem, 1);
              cl.p[0].p = o->slots();
              cl.p[1].p = o;
            }
            cl = {static_cast<Slot*>(cl.p[0].p), static_cast<Object*>(cl.p[1].p), false};
            Pin(cl.owner);
            ct = ct->elem;
          }
          const runtime::Field& fd = ct->fields[f->index[k]];
          cl.p += fd.offset;
          ct = fd.type;
        }
        subT = ct;
        sub = cl;
        destring = f->quoted;
        fieldStack_.push_back(f->name);
        ctxStruct_ = td;
      } else if (disallow_) {
        SaveText("json: unknown field " + core::Quote(key));
      }
    }
    SkipSpace();
    ++pos_;  // ':'
    SkipSpace();
    if (destring) {
      char c = data_[pos_];
      if (c == '"' || c == 'n') {
        size_t vs = pos_;
        pos_ = LiteralEnd(pos_);
        litEnd_ = pos_;
        std::string_view lit = data_.substr(vs, pos_ - vs);
        if (c == 'n') {
          LiteralStore("null", subT, sub, false);
        } else {
          std::string qv;
          Unquote(lit, qv);
          LiteralStore(qv, subT, sub, true);
        }
      } else {
        Skip();
        SaveText("json: invalid use of ,string struct tag, trying to unmarshal unquoted value into " + subT->String());
      }
      Recheck(true);
    } else {
      Value(subT, sub);
    }
    if (Done()) break;
    if (map != nullptr) {
      if (inputChanged) {
        item = live_.substr(InputAt(item), item.size());
        if (keyInPlace) key.assign(item.substr(1, item.size() - 2));
      }
      Slot kv[3] = {};
      bool have = true;
      runtime::Object* ko = nullptr;
      if (keyText) {
        ko = t_->heap.NewData(kt, 1);
        Loc kl{ko->slots(), ko, runtime::IsByteKind(kt->kind)};
        litEnd_ = start + item.size();
        LiteralStore(item, kt, kl, true);
        Recheck(true);
        if (Done()) {
          runtime::Release(ko);
          break;
        }
      } else if (kt->kind == Kind::String) {
        runtime::NewString(t_->heap, kv, key);
      } else {
        if (!ParseInteger(kt->kind, key, &kv[0].u)) {
          SaveType("number " + key, kt, static_cast<int64_t>(start + 1));
          have = false;
        }
      }
      if (have) {
        Slot* keyp = kv;
        Slot wide{};
        if (ko != nullptr) {
          if (runtime::IsByteKind(kt->kind)) {
            runtime::LoadElem(kt, ko->bytes(), &wide);
            keyp = &wide;
          } else {
            keyp = ko->slots();
          }
        }
        const TD* bad = nullptr;
        Slot* dst = map->Insert(keyp, &bad);
        if (dst != nullptr) {
          if (runtime::IsByteKind(vt->kind)) {
            runtime::LoadElem(vt, elem->bytes(), dst);
          } else {
            runtime::CopyValue(vt, dst, elem->slots());
          }
        }
        if (ko == nullptr) runtime::ReleaseValue(kt, kv);
      }
      runtime::Release(ko);
    }
    fieldStack_.resize(origDepth);
    ctxStruct_ = origStruct;
    SkipSpace();
    if (data_[pos_] == ',') {
      ++pos_;
      continue;
    }
    ++pos_;  // '}'
    break;
  }
  levels_.pop_back();
  fieldStack_.resize(origDepth);
  ctxStruct_ = origStruct;
  runtime::Release(elem);
  if (pooled) RestorePool(prevPool);
}

void Decoder::Array(const TD* td, Loc loc) {
  if (Composite(td, loc, "array")) return;
  if (td->kind != Kind::Array && td->kind != Kind::Slice) {
    SaveType("array", td, static_cast<int64_t>(pos_ + 1));
    Skip();
    return;
  }
  const TD* et = td->elem;
  Slot* s = loc.p;
  // RawMessages take no program code: the slice can be grown at once to
  // the capacity its growth steps would end at, and their arrays cut out
  // of one allocation.
  const bool pooled = et == rawT_;
  RawPool prevPool;
  uint64_t count = 0;
  if (pooled) {
    const Extent ext = Measure();
    count = ext.n;
    prevPool = UsePool(ext.bytes);
    // A slice without an array has no element arrays that could be
    // reused (and be the input's own bytes): nothing read can change.
    if (td->kind == Kind::Slice && s[2].u == 0) {
      RawElements(s, ext);
      RestorePool(prevPool);
      return;
    }
  }
  ++pos_;
  levels_ += '[';
  uint64_t i = 0;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == ']') break;
    if (td->kind == Kind::Slice) {
      if (i >= s[2].u) {
        // Go's decoder grows a slice by half, to 4 at least: a program sees
        // the capacities it would see under Go. For RawMessage elements,
        // counted first (Measure), all the steps are taken at once, while
        // the input is as it was counted.
        uint64_t newcap = s[2].u;
        do {
          newcap += newcap / 2;
          if (newcap < 4) newcap = 4;
        } while (!inputChanged && newcap < count);
        runtime::Object* o = t_->heap.NewData(et, newcap);
        auto* nd = reinterpret_cast<uint8_t*>(o->slots());
        auto* od = static_cast<uint8_t*>(s[0].p);
        for (uint64_t k = 0; k < s[1].u; ++k) {
          if (runtime::IsByteKind(et->kind)) {
            nd[k] = od[k];
          } else {
            runtime::CopyValue(et, reinterpret_cast<Slot*>(nd + k * et->ElemBytes()),
                               reinterpret_cast<Slot*>(od + k * et->ElemBytes()));
          }
        }
        runtime::Release(static_cast<runtime::Object*>(s[3].p));
        s[0].p = nd;
        s[2].u = newcap;
        s[3].p = o;
      }
      if (i >= s[1].u) s[1].u = i + 1;
      Pin(static_cast<Object*>(s[3].p));
      Value(et, ElemLoc(et, static_cast<uint8_t*>(s[0].p), i, static_cast<Object*>(s[3].p)));
    } else if (i < td->len) {
      Value(et, ElemLoc(et, reinterpret_cast<uint8_t*>(s), i, loc.owner));
    } else {
      Value(nullptr, {});
    }
    if (Done()) {
      levels_.pop_back();
      if (pooled) RestorePool(prevPool);
      return;
    }
    ++i;
    SkipSpace();
    if (data_[pos_] == ',') ++pos_;
  }
  ++pos_;
  levels_.pop_back();
  if (pooled) RestorePool(prevPool);
  if (td->kind == Kind::Array) {
    for (uint64_t k = i; k < td->len; ++k) Zero(et, ElemLoc(et, reinterpret_cast<uint8_t*>(s), k, loc.owner));
  } else {
    if (i < s[1].u) s[1].u = i;
    if (i == 0) {
      runtime::Object* o = t_->heap.NewData(et, 0);
      runtime::Release(static_cast<runtime::Object*>(s[3].p));
      s[0].p = o->slots();
      s[1].u = 0;
      s[2].u = 0;
      s[3].p = o;
    }
  }
}

// A generic value (map[string]interface{}, []interface{}, float64 or
// Number, string, bool, nil) into the interface slots `out` (owned).
void Decoder::Interface(Slot out[2]) {
  out[0].p = out[1].p = nullptr;
  SkipSpace();
  if (Deep()) return;
  char c = data_[pos_];
  if (c == '{') {
    InterfaceObject(out);
  } else if (c == '[') {
    InterfaceArray(out);
  } else {
    InterfaceLiteral(out);
  }
}

void Decoder::InterfaceObject(Slot out[2]) {
  runtime::Object* mo = runtime::NewMap(t_->heap, strT_, anyT_);
  out[0].cp = mapAnyT();
  out[1].p = mo;
  runtime::Map* m = runtime::MapOf(mo);
  ++pos_;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == '}') {
      ++pos_;
      return;
    }
    // The entry is made first and the value decoded into it: nothing
    // else inserts into this map meanwhile, and the recursion's frames
    // stay small.
    Slot* dst = InsertKey(m);
    SkipSpace();
    ++pos_;
    Interface(dst);
    if (Done()) return;
    SkipSpace();
    if (data_[pos_] == ',') {
      ++pos_;
      continue;
    }
    ++pos_;
    return;
  }
}

// The string key at pos_ as an entry of `m` (its old value released).
Slot* Decoder::InsertKey(runtime::Map* m) {
  size_t start = pos_;
  pos_ = LiteralEnd(pos_);
  Slot k[3];
  Unquote(data_.substr(start, pos_ - start), scratch_);
  runtime::NewString(t_->heap, k, scratch_);
  const TD* bad = nullptr;
  Slot* dst = m->Insert(k, &bad);
  runtime::ReleaseValue(strT_, k);
  runtime::ReleaseValue(anyT_, dst);
  return dst;
}

void Decoder::InterfaceArray(Slot out[2]) {
  std::vector<Slot> elems;
  ++pos_;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == ']') {
      ++pos_;
      break;
    }
    size_t n = elems.size();
    elems.resize(n + 2);
    Interface(&elems[n]);
    if (Done()) break;
    SkipSpace();
    if (data_[pos_] == ',') ++pos_;
  }
  MakeList(elems, out);
}

void Decoder::MakeList(const std::vector<Slot>& elems, Slot out[2]) {
  uint64_t n = elems.size() / 2;
  runtime::Object* o = t_->heap.NewData(anyT_, n);
  if (n > 0) std::memcpy(o->slots(), elems.data(), elems.size() * sizeof(Slot));
  Slot sv[4];
  sv[0].p = o->slots();
  sv[1].u = n;
  sv[2].u = n;
  sv[3].p = o;
  out[0].cp = sliceAnyT();
  out[1] = runtime::IfaceData(t_->heap, sliceAnyT_, sv);
  runtime::Release(o);
}

void Decoder::InterfaceLiteral(Slot out[2]) {
  char c = data_[pos_];
  size_t start = pos_;
  pos_ = LiteralEnd(pos_);
  litEnd_ = pos_;
  std::string_view item = data_.substr(start, pos_ - start);
  switch (c) {
    case 'n':
      return;
    case 't':
    case 'f':
      out[0].cp = boolT_;
      out[1].u = c == 't';
      return;
    case '"': {
      Unquote(item, scratch_);
      BoxString(strT_, scratch_, out);
      return;
    }
    default:
      break;
  }
  if (useNumber_) {
    BoxString(numberT_, item, out);
    return;
  }
  std::string num(item);
  double f = std::strtod(num.c_str(), nullptr);
  if (std::isinf(f)) {
    SaveType("number " + num, f64T_, static_cast<int64_t>(litEnd_));
    return;
  }
  out[0].cp = f64T_;
  out[1].f = f;
}

namespace {

// Containers below this size are as quick to read again as to look up.
constexpr size_t kSpanMin = 32;

// The span list of one unmarshal call, its storage kept by the thread for
// the next call (a call made from inside a call takes a fresh one).
class SpanBuffer {
 public:
  SpanBuffer() { v.swap(spare_); }
  ~SpanBuffer() {
    if (v.capacity() <= kKeep && v.capacity() > spare_.capacity()) v.swap(spare_);
  }
  SpanBuffer(const SpanBuffer&) = delete;
  SpanBuffer& operator=(const SpanBuffer&) = delete;
  std::vector<core::JSONSpan> v;

 private:
  static constexpr size_t kKeep = 4096;
  static thread_local std::vector<core::JSONSpan> spare_;
};
thread_local std::vector<core::JSONSpan> SpanBuffer::spare_;

// The last larger object or array a decoding kept as a RawMessage, with
// the spans inside it. A program that keeps part of a document raw to
// decode it later (what RawMessage is for) hands the same bytes back, and
// bytes equal to ones already found valid need no second check.
class RawMemo {
 public:
  static constexpr size_t kMin = 256;
  static constexpr size_t kMax = size_t{64} << 10;

  // Keeps doc[start, end), an object or array of the valid `doc` whose
  // spans (by start) are `spans`.
  void Note(std::string_view doc, size_t start, size_t end, std::span<const core::JSONSpan> spans) {
    if (end - start < kMin || end - start > kMax) return;
    bytes_.assign(doc.substr(start, end - start));
    auto it = std::lower_bound(spans.begin(), spans.end(), start,
                               [](const core::JSONSpan& sp, size_t at) { return sp.start < at; });
    auto stop =
        std::lower_bound(it, spans.end(), end, [](const core::JSONSpan& sp, size_t at) { return sp.start < at; });
    // Sized once, then filled: no growth check per span.
    spans_.resize(static_cast<size_t>(stop - it));
    core::JSONSpan* out = spans_.data();
    for (; it != stop; ++it, ++out) {
      *out = {static_cast<uint32_t>(it->start - start), static_cast<uint32_t>(it->end - start)};
    }
  }
  // Whether `data` is the kept value; its spans into `spans` then.
  bool Match(std::string_view data, std::vector<core::JSONSpan>& spans) const {
    if (data.size() != bytes_.size() || data.size() < kMin || data != bytes_) return false;
    spans.assign(spans_.begin(), spans_.end());
    return true;
  }

 private:
  std::string bytes_;
  std::vector<core::JSONSpan> spans_;
};
thread_local RawMemo rawMemo;

}  // namespace

// unmarshal(data []byte, v any, useNumber, disallowUnknown bool, numberProto, rawProto any)
//   (code int, s1, s2, s3, s4 string, off int64, err error)
void Unmarshal(Task* t, Slot* a, Slot* r, const void*) {
  // In two halves: the compiler writes each half as four stores, the whole
  // as a string instruction that takes longer to start than to run here.
  std::memset(r, 0, 8 * sizeof(Slot));
  std::memset(r + 8, 0, 8 * sizeof(Slot));
  std::string_view data = ByteSlice(a);
  int64_t off = 0;
  SpanBuffer spans;
  std::string msg;
  if (!rawMemo.Match(data, spans.v) && !core::ValidJSONSpans(data, kSpanMin, spans.v)) {
    msg = InvalidText(data, &off);
    // The decoder reads only what was found valid.
    if (msg.empty()) msg = "unexpected end of JSON input";
  }
  auto finish = [&](int64_t code, std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4,
                    int64_t o) {
    r[0].i = code;
    // (The results are zero, empty strings, to begin with.)
    if (!s1.empty()) SetResultStr(t, r + 1, s1);
    if (!s2.empty()) SetResultStr(t, r + 4, s2);
    if (!s3.empty()) SetResultStr(t, r + 7, s3);
    if (!s4.empty()) SetResultStr(t, r + 10, s4);
    r[13].i = o;
  };
  if (!msg.empty()) {
    finish(kSyntax, msg, "", "", "", off);
    return;
  }
  auto* dt = static_cast<const TD*>(a[4].cp);
  if (dt == nullptr) {
    finish(kInvalidUnmarshal, "", "", "", "", 0);
    return;
  }
  Slot tmp{};
  const Slot* pv = PeekIface(dt, &a[5], &tmp);
  if (dt->kind != Kind::Pointer || pv[0].p == nullptr) {
    finish(kInvalidUnmarshal, dt->String(), "", "", "", 0);
    return;
  }
  Decoder d(t, a, spans.v, a[6].u != 0, a[7].u != 0, DynType(a + 8), DynType(a + 10));
  d.Value(dt->elem, {static_cast<Slot*>(pv[0].p), static_cast<Object*>(pv[1].p), runtime::IsByteKind(dt->elem->kind)});
  // Only while the input is as it was checked.
  if (d.rawEnd != 0 && !d.inputChanged) rawMemo.Note(data, d.rawStart, d.rawEnd, spans.v);
  // A call into the program did not end normally (a panic, or the program
  // was stopped): that goes on when the native returns; the error kept so
  // far is dropped.
  if (d.aborted) {
    runtime::ReleaseValue(t->types.EmptyInterface(), d.err);
    return;
  }
  finish(d.code, d.s1, d.s2, d.s3, d.s4, d.off);
  r[14] = d.err[0];
  r[15] = d.err[1];
}

}  // namespace gointerp::lib::json
