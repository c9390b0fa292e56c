// gointerp/lib/json_decoder.h: the decoder of Unmarshal, shared by
// json_decode.cpp (the walk over the document) and json_store.cpp (the
// destinations and what is stored in them). Private to encoding/json.
//
// The decoder reads a document core::ValidJSONSpans found valid, so it
// checks no syntax: it steps over what it does not need, stores the rest
// into program values found through their type descriptors, and calls
// UnmarshalJSON/UnmarshalText back into the program. A program's method
// may change the input under the decoder (Go's decoder reads the caller's
// bytes as they are then): the decoder goes on from a copy and checks the
// changed rest (MayChange, Recheck).
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "gointerp/lib/json_internal.h"
#include "gointerp/runtime/map.h"

namespace gointerp::lib::json {

// strconv.ParseInt (or ParseUint) of `s` in base 10, then the range of the
// integer kind `k`; the value's bits into *out.
bool ParseInteger(Kind k, std::string_view s, uint64_t* out);  // json_store.cpp

// Where a decoded value goes: slots, or one packed byte for the byte kinds
// in backing storage; `owner` keeps the storage alive for pointers to it.
struct Loc {
  Slot* p = nullptr;
  Object* owner = nullptr;
  // A flag in a whole word: a Loc is passed in memory, copied by words, and
  // a word read back just after one byte of it was written waits for the
  // write to finish.
  uint64_t packed = 0;
};

// One Unmarshal call: Value reads the document into its destination and
// leaves the outcome in the public fields, for the native to return. As in
// Go, a type error is kept (the first one) and decoding goes on; an error
// returned by a method, or a failure Go's decoder stops at (nesting too
// deep for the stack, an invalid Number or ,string literal), ends it
// (`stop`), and so does a panic in a method of the program (`aborted`).
class Decoder {
 public:
  // The lists go back to the thread's spares for the next call, unless
  // they grew larger than is worth keeping.
  ~Decoder() {
    for (Object* o : pins_) runtime::Release(o);
    runtime::Release(rawPool_.o);
    if (parts_.capacity() <= kKeep && parts_.capacity() > spareParts_.capacity()) parts_.swap(spareParts_);
    pins_.clear();
    if (pins_.capacity() <= kKeep && pins_.capacity() > sparePins_.capacity()) pins_.swap(sparePins_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  // `spans`: the containers of `data` the decoder may step over without
  // reading them (core::ValidJSONSpans), by start.
  // `data` is the []byte `in` (its capacity and owner reach the methods
  // of the program, which get windows into it as Go's decoder gives).
  Decoder(Task* t, const Slot* in, std::span<const core::JSONSpan> spans, bool useNumber, bool disallow,
          const TD* numberT, const TD* rawT)
      : t_(t),
        data_(ByteSlice(in)),
        live_(ByteSlice(in)),
        inCap_(in[2].u),
        inOwner_(static_cast<Object*>(in[3].p)),
        spans_(spans),
        useNumber_(useNumber),
        disallow_(disallow),
        numberT_(numberT),
        rawT_(rawT),
        anyT_(t->types.EmptyInterface()),
        strT_(t->types.Basic(Kind::String)),
        boolT_(t->types.Basic(Kind::Bool)),
        f64T_(t->types.Basic(Kind::Float64)),
        ptrs_(t->types) {
    parts_.swap(spareParts_);
    pins_.swap(sparePins_);
  }

  void Value(const TD* td, Loc loc) {
    SkipSpace();
    const bool literal = data_[pos_] != '{' && data_[pos_] != '[';
    Read(td, loc);
    if (dirty_) [[unlikely]] {
      Recheck(literal);
    }
  }

  // The outcome: a returned error (`stop`) wins over the first saved one.
  int64_t code = kOK;
  std::string s1, s2, s3, s4;
  int64_t off = 0;
  Slot err[2] = {};
  bool stop = false;
  bool aborted = false;
  // The last object or array stored as a RawMessage, [rawStart, rawEnd).
  size_t rawStart = 0, rawEnd = 0;
  // Whether the input may differ from what was checked: a method of the
  // program ran, or a value was written into the input's own bytes.
  bool inputChanged = false;

 private:
  enum class Via { Plain, JSON, Text };
  struct Target {
    Via via = Via::Plain;
    const TD* t = nullptr;
    Loc loc;
    const TD* recvT = nullptr;
    Slot recv[2] = {};
  };
  Target Indirect(const TD* td, Loc loc, bool decodingNull);
  bool CallUnmarshal(const Target& tg, std::string_view arg);
  // RawMessage's own UnmarshalJSON, without the call: the bytes into the
  // RawMessage at `m`, reusing its array when they fit.
  void SetRaw(Slot* m, std::string_view arg) {
    if (m[2].u >= arg.size() && m[0].p != nullptr) {
      Writing(m[0].p, arg.size());
      if (!arg.empty()) std::memmove(m[0].p, arg.data(), arg.size());
      m[1].u = arg.size();
      return;
    }
    // (A RawMessage holds one reference: its array's owner.)
    if (!arg.empty() && rawPool_.left() >= arg.size()) {
      // A new array of its own all the same: a window of the pool with
      // its capacity at its length.
      uint8_t* at = rawPool_.o->bytes() + rawPool_.used;
      std::memcpy(at, arg.data(), arg.size());
      rawPool_.used += arg.size();
      runtime::Retain(rawPool_.o);
      if (m[3].p != nullptr) runtime::ReleaseValue(rawT_, m);
      // Stored slot by slot: copied from a local built word by word, the
      // slots would be read back in wider loads than they were written,
      // which the processor cannot forward from its pending stores.
      m[0].p = at;
      m[1].u = arg.size();
      m[2].u = arg.size();
      m[3].p = rawPool_.o;
      return;
    }
    Slot v[4];
    SetBytes(t_, v, arg);
    if (m[3].p != nullptr) runtime::ReleaseValue(rawT_, m);
    std::memcpy(m, v, sizeof v);
  }
  // The RawMessages a container's members or elements get, their arrays
  // cut out of one allocation; the container's walk (Measure) gives its
  // size.
  struct RawPool {
    Object* o = nullptr;
    size_t used = 0, size = 0;
    size_t left() const { return size - used; }
  };
  RawPool rawPool_;
  // Makes a pool of `n` bytes for the members or elements about to be
  // read; the previous one is given back by Restore.
  RawPool UsePool(size_t n) {
    RawPool prev = rawPool_;
    rawPool_ = {};
    if (n > 0) rawPool_ = {t_->heap.NewBytes(n), 0, n};
    return prev;
  }
  void RestorePool(const RawPool& prev) {
    runtime::Release(rawPool_.o);
    rawPool_ = prev;
  }
  // The members or elements of the object or array at pos_ (which stays
  // where it is), and the bytes of their values.
  struct Extent {
    size_t n = 0;
    size_t bytes = 0;
    size_t keyBytes = 0;  // of the members' names as written
    size_t end = 0;       // just past the closing bracket
  };
  // Where Measure found each member or element: its name (quotes
  // included) and its value.
  struct Part {
    size_t key, keyEnd, val, valEnd;
  };
  Extent Measure();
  // Taken from the thread's spare list (a decoding made from inside a
  // decoding takes a fresh one) and given back at the end.
  std::vector<Part> parts_;
  static constexpr size_t kKeep = 4096;
  static thread_local std::vector<Part> spareParts_;
  static thread_local std::vector<Object*> sparePins_;
  void RawMembers(runtime::Map* map, const TD* kt, const Extent& ext);
  void RawElements(Slot* s, const Extent& ext);
  // The RawMessage of the bytes [from, to) into `m`.
  void RawAt(Slot* m, size_t from, size_t to) {
    if (data_[from] == '{' || data_[from] == '[') {
      rawStart = from;
      rawEnd = to;
    } else {
      litEnd_ = to;
    }
    SetRaw(m, std::string_view(data_.data() + from, to - from));  // from <= to <= size: found there
  }
  void Read(const TD* td, Loc loc);
  bool Composite(const TD*& td, Loc& loc, const char* what);
  void ObjectValue(const TD* td, Loc loc);
  void Array(const TD* td, Loc loc);
  void Literal(const TD* td, Loc loc);
  void LiteralStore(std::string_view item, const TD* td, Loc loc, bool fromQuoted);
  void Interface(Slot out[2]);
  void InterfaceObject(Slot out[2]);
  void InterfaceArray(Slot out[2]);
  [[gnu::noinline]] void InterfaceLiteral(Slot out[2]);
  [[gnu::noinline]] Slot* InsertKey(runtime::Map* m);
  [[gnu::noinline]] void MakeList(const std::vector<Slot>& elems, Slot out[2]);
  void Skip();
  bool Deep();
  size_t LiteralEnd(size_t at) const;
  [[gnu::always_inline]] void SkipSpace() {
    while (pos_ < data_.size() && IsSpace(static_cast<uint8_t>(data_[pos_]))) ++pos_;
  }
  void SaveType(std::string value, const TD* td, int64_t at);
  bool Context();
  void SaveText(std::string msg) {
    if (code != kOK) return;
    code = kText;
    s1 = std::move(msg);
  }
  void FailText(std::string msg) {
    if (code != kOK) runtime::ReleaseValue(anyT_, err);
    err[0].p = err[1].p = nullptr;
    code = kText;
    s1 = std::move(msg);
    s2.clear();
    stop = true;
  }
  bool Done() const { return stop || aborted; }
  // An interface value (owned) holding the string `s` as type `t`.
  void BoxString(const TD* t, std::string_view s, Slot out[2]) {
    Slot sv[3];
    runtime::NewString(t_->heap, sv, s);
    out[0].cp = t;
    out[1] = runtime::IfaceData(t_->heap, t, sv);
    runtime::ReleaseValue(t, sv);
  }
  void Pin(Object* o) {
    if (o == nullptr || (!pins_.empty() && pins_.back() == o)) return;
    runtime::Retain(o);
    pins_.push_back(o);
  }
  void SetIface(Loc loc, Slot v[2]) {
    runtime::ReleaseValue(anyT_, loc.p);
    loc.p[0] = v[0];
    loc.p[1] = v[1];
  }
  void SetString(Loc loc, std::string_view s) {
    Slot v[3];
    runtime::NewString(t_->heap, v, s);
    runtime::ReleaseValue(strT_, loc.p);
    std::memcpy(loc.p, v, sizeof v);
  }
  // Notes a write of `n` bytes at `p` that may fall into the input (a
  // destination sharing the input's array).
  void Writing(const void* p, size_t n) {
    const auto at = reinterpret_cast<uintptr_t>(p), from = reinterpret_cast<uintptr_t>(live_.data());
    if (at < from + live_.size() && from < at + n) [[unlikely]] {
      MayChange();
    }
  }
  // The input may change from here on (program code runs, or a value is
  // written into the input's array): the decoder goes on from a private
  // copy, which Recheck brings up to date, and holds the input.
  void MayChange() {
    inputChanged = true;
    dirty_ = true;
    if (snapped_) return;
    snapped_ = true;
    snap_.assign(live_);
    data_ = snap_;
    Pin(inOwner_);
  }
  // The offset in the input of `v`, a view into the input or its copy;
  // npos for other bytes.
  size_t InputAt(std::string_view v) const {
    for (std::string_view base : {live_, data_}) {
      const size_t at = reinterpret_cast<uintptr_t>(v.data()) - reinterpret_cast<uintptr_t>(base.data());
      if (at <= base.size() && v.size() <= base.size() - at) return at;
    }
    return std::string_view::npos;
  }
  // After a complete value: changes to the bytes still to be read are read
  // as they are, provided the rest still closes what is open; else the
  // decoding ends in a panic. A literal's value was seen with the byte
  // after it (`oneAfter`), which keeps what it was.
  void Recheck(bool oneAfter = false) {
    if (!dirty_) return;
    dirty_ = false;
    if (levels_.empty() || Done()) return;
    const size_t from = std::min(pos_ + (oneAfter ? 1 : 0), live_.size());
    std::string_view now = live_.substr(from);
    if (now == data_.substr(from)) return;
    if (!WellFormedRest(data_.substr(pos_, from - pos_), now)) {
      PanicString(t_, "JSON decoder out of sync - data changing underfoot?");
      aborted = true;
      return;
    }
    std::memcpy(snap_.data() + from, now.data(), now.size());
    spans_ = {};
    span_ = 0;
  }
  bool WellFormedRest(std::string_view head, std::string_view rest) const;
  void SetInt(Loc loc, uint64_t u) {
    if (loc.packed) {
      Writing(loc.p, 1);
      *reinterpret_cast<uint8_t*>(loc.p) = static_cast<uint8_t>(u);
    } else {
      loc.p->u = u;
    }
  }
  void Zero(const TD* td, Loc loc) {
    if (loc.packed) {
      Writing(loc.p, 1);
      *reinterpret_cast<uint8_t*>(loc.p) = 0;
    } else {
      runtime::ClearValue(td, loc.p);
    }
  }
  static Loc ElemLoc(const TD* et, uint8_t* data, uint64_t i, Object* owner) {
    return {reinterpret_cast<Slot*>(data + i * et->ElemBytes()), owner, runtime::IsByteKind(et->kind)};
  }

  Task* t_;
  StackGuard stack_;
  std::string_view data_;  // what is read: the input, or snap_
  std::string_view live_;  // the input
  uint64_t inCap_;
  Object* inOwner_;
  // The objects and arrays being read, innermost last ('{' or '[').
  std::string levels_;
  // Whether program code ran or the input was written to since the last
  // Recheck; snap_: the input as last found well formed.
  bool dirty_ = false;
  bool snapped_ = false;
  std::string snap_;
  std::span<const core::JSONSpan> spans_;
  size_t span_ = 0;  // the first of spans_ not behind pos_
  size_t pos_ = 0;
  size_t litEnd_ = 0;
  bool useNumber_;
  bool disallow_;
  const TD* numberT_;
  const TD* rawT_;
  const TD* anyT_;
  const TD* strT_;
  const TD* boolT_;
  const TD* f64T_;
  // Looked up when first needed: the types table builds a key text for
  // each composite type it is asked for.
  const TD* mapAnyT() {
    if (mapAnyT_ == nullptr) mapAnyT_ = t_->types.MapOf(strT_, anyT_);
    return mapAnyT_;
  }
  const TD* sliceAnyT() {
    if (sliceAnyT_ == nullptr) sliceAnyT_ = t_->types.SliceOf(anyT_);
    return sliceAnyT_;
  }
  const TD* bytesT() {
    if (bytesT_ == nullptr) bytesT_ = t_->types.SliceOf(t_->types.Basic(Kind::Uint8));
    return bytesT_;
  }
  const TD* mapAnyT_ = nullptr;
  const TD* sliceAnyT_ = nullptr;
  const TD* bytesT_ = nullptr;
  std::string scratch_;
  // Objects holding storage being decoded into, held until the end: a
  // method called back meanwhile may drop the program's references.
  std::vector<Object*> pins_;
  PointerTypes ptrs_;
  FieldCache fields_;
  const TD* ctxStruct_ = nullptr;
  std::vector<std::string> fieldStack_;
};

}  // namespace gointerp::lib::json
