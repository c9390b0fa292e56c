// gointerp/lib/json_internal.h: what the files of encoding/json share
// (json.cpp, json_scan.cpp, json_fields.cpp, json_encode.cpp,
// json_decode.cpp, json_store.cpp). Private to the package.
//
// Thread safety: the natives run on the program's thread; the caches here
// belong to one Marshal or Unmarshal call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib::json {

using runtime::Kind;
using runtime::Object;
using TD = runtime::TypeDesc;

// Outcome codes shared with the Go half (the res* constants).
enum Res : int64_t {
  kOK,
  kSyntax,
  kUnsupportedType,
  kUnsupportedValue,
  kMarshaler,
  kMarshalerSyntax,
  kUnmarshalType,
  kInvalidUnmarshal,
  kText,
  kError,
};

// (Most bytes tested are above the blanks: one comparison for those.)
inline bool IsSpace(uint8_t c) { return c <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\n'); }
inline bool IsHexDigit(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The escapes of one byte after a backslash in a string.
inline bool SimpleEscape(uint8_t c) {
  return c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't' || c == '\\' || c == '/' || c == '"';
}
inline bool IsSigned(Kind k) { return k >= Kind::Int && k <= Kind::Int64; }
inline bool IsUnsigned(Kind k) { return k >= Kind::Uint && k <= Kind::Uintptr; }
inline bool IsFloat(Kind k) { return k == Kind::Float32 || k == Kind::Float64; }

// ---- the grammar (json_scan.cpp) ----

// A byte as the scanner's error texts quote it: 'x', '\'' or '"'.
std::string QuoteChar(uint8_t c);
// The error of `data` that core::ValidJSON refused (its offset in *off):
// the scanner runs only to find an error's text and offset.
std::string InvalidText(std::string_view data, int64_t* off);
// Copies `src` leaving out blanks between tokens (escaping <, >, & and the
// line separators when `escape`); "" or the error.
std::string Compact(std::string& dst, std::string_view src, bool escape);
// Appends `src` indented as json.Indent does; "" or the error (its offset
// in *off). Nothing is appended on an error.
std::string Indent(std::string& dst, std::string_view src, std::string_view prefix, std::string_view indent,
                   int64_t* off);
// Go's isValidNumber: the JSON number grammar.
bool ValidNumber(std::string_view s);

// ---- strings ----

// Appends `s` as a JSON string (json_encode.cpp): with escapeHTML, <, >
// and & escaped as Go escapes them; invalid UTF-8 as \ufffd.
void AppendString(std::string& out, std::string_view s, bool escapeHTML);
// The text of a quoted JSON string literal (json_store.cpp), known to be
// well formed; invalid UTF-8 and lone surrogates become U+FFFD.
bool Unquote(std::string_view lit, std::string& out);

// ---- struct fields as the encoder and decoder see them (json_fields.cpp) ----

struct JField {
  std::string name;
  std::string key;  // name, quoted, with the colon: "\"name\":"
  std::vector<uint32_t> index;
  const TD* type = nullptr;  // the field's declared type
  bool tagged = false;
  bool omitEmpty = false;
  bool quoted = false;
};

// The fields of struct type `st` the encoder writes, in order, with the
// rules for embedded structs (the shallowest name wins, a tagged one among
// equals, and names left ambiguous are dropped).
std::vector<JField> TypeFields(const TD* st);

// (The tables are made when first needed: most decodings and encodings
// never ask, and an empty table still costs its making and clearing.)
class FieldCache {
 public:
  const std::vector<JField>& Get(const TD* st) {
    if (cache_ == nullptr) cache_ = std::make_unique<std::unordered_map<const TD*, std::vector<JField>>>();
    auto it = cache_->find(st);
    if (it == cache_->end()) it = cache_->emplace(st, TypeFields(st)).first;
    return it->second;
  }

 private:
  std::unique_ptr<std::unordered_map<const TD*, std::vector<JField>>> cache_;
};

// ---- program values ----

// The pointer type of each type asked for, made once per call (the types
// table builds its key text on every lookup).
class PointerTypes {
 public:
  explicit PointerTypes(runtime::Types& types) : types_(types) {}
  const TD* Of(const TD* t) {
    if (cache_ == nullptr) cache_ = std::make_unique<std::unordered_map<const TD*, const TD*>>();
    auto [it, added] = cache_->try_emplace(t, nullptr);
    if (added) it->second = types_.PointerTo(t);
    return it->second;
  }

 private:
  runtime::Types& types_;
  std::unique_ptr<std::unordered_map<const TD*, const TD*>> cache_;
};

// A pointer to the value at `p` (owned by `owner`).
inline void PointerSlots(Slot out[2], void* p, Object* owner) {
  out[0].p = p;
  out[1].p = owner;
}

// The slots of the value an interface holds, read in place.
inline const Slot* PeekIface(const TD* t, const Slot* data, Slot* tmp) {
  if (t->ifaceRep != runtime::IfaceRep::Boxed) return data;
  auto* box = static_cast<Object*>(data->p);
  if (runtime::IsByteKind(t->kind)) {
    runtime::LoadElem(t, box->bytes(), tmp);
    return tmp;
  }
  return box->slots();
}

// The stack below which the recursive encoder and decoder stop: a
// document nested more deeply than the stack can take is refused instead
// of overflowing it (a goroutine's stack or the thread's).
class StackGuard {
 public:
  StackGuard() : limit_(runtime::StackLow() + kReserve) {}
  bool Ok() const { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) > limit_; }

 private:
  // Room kept for what runs above the deepest level (method calls back
  // into the program, which may marshal again).
  static constexpr uintptr_t kReserve = 256 * 1024;
  uintptr_t limit_;
};

// ---- the natives (Go signatures beside each definition) ----

inline const TD* DynType(const Slot* proto) { return static_cast<const TD*>(proto[0].cp); }

inline void SetResultStr(Task* t, Slot* dst, std::string_view s) {
  if (s.empty()) {
    runtime::StaticString(dst, "");
  } else {
    SetStr(t, dst, s);
  }
}

void Marshal(Task* t, Slot* a, Slot* r, const void*);    // json_encode.cpp
void Unmarshal(Task* t, Slot* a, Slot* r, const void*);  // json_decode.cpp
void CompactFn(Task* t, Slot* a, Slot* r, const void*);  // json_scan.cpp, as the three below
void IndentFn(Task* t, Slot* a, Slot* r, const void*);
void ScanValue(Task* t, Slot* a, Slot* r, const void*);
void ValidFn(Task*, Slot* a, Slot* r, const void*);

}  // namespace gointerp::lib::json
