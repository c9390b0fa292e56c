// gointerp/runtime/value.h: slots, heap objects and type descriptors.
//
// Every Go value lives in one or more 8-byte `Slot`s. The sizes in slots:
//   bool, integers, floats, unsafe.Pointer        1
//   complex64/complex128                          2 (real, imaginary as doubles)
//   string                                        3 (data, length, owner object)
//   pointer                                       2 (address, owner object)
//   slice                                         4 (data, length, capacity, owner)
//   map, chan, func                               1 (the object, or null for nil)
//   interface                                     2 (dynamic type, data word)
//   array                                         elements' slots, laid end to end;
//                                                 [N]int8/[N]uint8 pack bytes into
//                                                 ceil(N/8) slots
//   struct                                        the fields' slots at their offsets
// Strings and pointers carry the object that owns their bytes, so a
// substring or an interior pointer (&s.f, &a[i]) keeps its object alive
// without copying. String literals and other program-lifetime storage have
// a null owner.
//
// Elements of backing arrays (slices, arrays behind pointers, boxes, cells)
// are laid out as in slots, except that int8/uint8 elements are packed one
// byte each, so []byte and string share one byte layout.
//
// Interfaces: slot 0 is the dynamic `TypeDesc*` (null for a nil interface),
// slot 1 the data word, whose meaning the dynamic type's `ifaceRep` gives:
//   Inline  a one-slot value without references, stored as is
//   Ref     a one-slot reference (map, chan, func): the object itself
//   Boxed   any other value: a `Box` object holding a copy of its slots
//
// Heap objects carry a non-atomic reference count (a program runs on one
// thread at a time) and belong to their `Heap`, which frees all that remain
// when it is destroyed, reference cycles included; without cycles, memory
// is freed as soon as the last reference goes.
//
// Thread safety: none; a `Heap` and its objects belong to one program, used
// by one thread at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/bytes.h"

namespace gointerp::runtime {

union Slot {
  int64_t i;
  uint64_t u;
  double f;
  void* p;
  const void* cp;
};
static_assert(sizeof(Slot) == 8);

enum class Kind : uint8_t {
  Bool,
  Int,
  Int8,
  Int16,
  Int32,
  Int64,
  Uint,
  Uint8,
  Uint16,
  Uint32,
  Uint64,
  Uintptr,
  Float32,
  Float64,
  Complex64,
  Complex128,
  String,
  UnsafePointer,
  Pointer,
  Slice,
  Array,
  Struct,
  Map,
  Chan,
  Func,
  Interface,
};

// True for the byte-sized integer kinds whose elements are packed.
constexpr bool IsByteKind(Kind k) { return k == Kind::Int8 || k == Kind::Uint8; }

struct TypeDesc;
struct Func;
class Heap;
class Task;

// ---- heap objects ----

enum class ObjKind : uint8_t {
  Data,     // `count` elements of `type` (cells, boxes, backing arrays)
  Bytes,    // `count` packed bytes (strings, []byte, [N]byte backing)
  Adopted,  // bytes owned by a core::Bytes buffer (no copy)
  Map,
  MapIter,
  Closure,  // slot 0: const Func*; then `count` captured references
  Chan,     // a `Chan` (chan.h); `type` is the channel type
};

struct Object {
  uint32_t refs;
  ObjKind okind;
  bool linked;           // in its heap's list (see Heap)
  const TypeDesc* type;  // element type for Data; null otherwise
  uint64_t count;        // elements (Data), bytes (Bytes), captures (Closure)
  Heap* heap;            // the heap that counts it

  Slot* slots() { return reinterpret_cast<Slot*>(this + 1); }
  uint8_t* bytes() { return reinterpret_cast<uint8_t*>(this + 1); }
};
static_assert(sizeof(Object) % 8 == 0);

inline void Retain(Object* o) {
  if (o != nullptr) ++o->refs;
}
// Drops one reference; frees the object (and what only it kept alive) when
// it was the last. Iterative: long chains do not recurse.
void FreeObject(Object* o);
inline void Release(Object* o) {
  if (o != nullptr && --o->refs == 0) FreeObject(o);
}

// Thrown by an allocation that would take a heap over its limit; the
// dispatch loop ends the task with its text, as for the machine's memory.
class HeapLimitExceeded : public std::bad_alloc {
 public:
  explicit HeapLimitExceeded(size_t limit);
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

// The allocator of one program. Destroying the heap frees every object
// still alive, without running reference releases (so cycles go too).
//
// Blocks of up to kMaxCached bytes are cut from chunks the heap owns and
// are reused, by size, once freed; the chunks go with the heap. Objects
// the heap must reach when it goes (those with a payload to destroy: maps,
// iterators, channels, adopted buffers; and those in blocks of their own
// from the C library) are linked into a list through two words placed
// before their header. The others are not listed at all: making and
// freeing one touches no other object. (Built for AddressSanitizer, every
// block is the C library's and every object listed, so that the sanitizer
// sees each object's use after it is freed.)
//
// It counts the bytes its objects take (headers, payloads, the storage of
// maps and channel buffers) and, with a limit set, refuses an allocation
// that would go over it (HeapLimitExceeded). Others may be charged too
// (goroutine stacks): Charge and Uncharge.
class Heap {
 public:
  Heap();
  ~Heap();
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  // `n` zeroed elements of `elem` (elem->slots each, or bytes for byte kinds).
  Object* NewData(const TypeDesc* elem, uint64_t n);
  // `n` elements of `elem` of which the caller writes the first `init`
  // (all their slots or bytes) before anything else reads them; the rest
  // zeroed. For a copy into a larger array, which saves writing the copied
  // part twice.
  Object* NewDataFor(const TypeDesc* elem, uint64_t n, uint64_t init);
  // One element of `elem` (not a byte kind) whose slots are a copy of
  // `src`'s: the references there are the new object's once it is made
  // (the caller lets go of them; nothing changes when this throws).
  Object* NewDataFrom(const TypeDesc* elem, const Slot* src);
  // `n` zeroed bytes.
  Object* NewBytes(uint64_t n);
  // An owner object for the bytes of `b`, which stay in `b`'s buffer (not
  // copied): a string or []byte over them is {b.data(), b.size(), object}.
  Object* Adopt(const core::Bytes& b);
  // A closure over `fn` with `ncap` captured references (null, to be set).
  Object* NewClosure(const Func* fn, uint32_t ncap);
  // Objects still alive; for tests, from any thread.
  size_t Live() const { return live_.load(std::memory_order_relaxed); }

  // Used by the map code. Counts the object (its bytes are known from its
  // kind and count); frees it and throws when that goes over the limit.
  Object* Link(Object* o, ObjKind k, const TypeDesc* t, uint64_t count);
  // A zeroed object of `payload` (rounded up to 8) bytes, for the map and
  // channel code to construct a map, an iterator or a channel in and Link;
  // FreeObject gives it back for reuse.
  Object* Alloc(size_t payload);
  // Gives back an object from Alloc(payload) that was not linked (its
  // construction failed).
  void Discard(Object* o, size_t payload);

  // A block of `bytes` (not zeroed, not counted) from the same cache as
  // the objects' blocks, for storage that objects own (a map's arrays);
  // given back with FreeBlock(p, bytes), the same size.
  void* Block(size_t bytes);
  void FreeBlock(void* p, size_t bytes);

  // The limit in bytes (0: none) and the bytes counted now.
  void SetLimit(size_t bytes) { limit_ = bytes; }
  size_t Limit() const { return limit_; }
  size_t Used() const { return used_; }
  // Counts `n` more bytes; over the limit, counts nothing and throws.
  void Charge(size_t n) {
    used_ += n;
    if (limit_ != 0 && used_ > limit_) {
      used_ -= n;
      throw HeapLimitExceeded(limit_);
    }
  }
  void Uncharge(size_t n) { used_ -= n; }

 private:
  friend void FreeObject(Object* o);
  // Link for blocks from Alloc(payload) of the plain kinds (Data, Bytes,
  // Adopted before its buffer is placed, Closure).
  Object* LinkPlain(Object* o, ObjKind k, const TypeDesc* t, uint64_t count, size_t payload);
  // The list's links, before a linked object's header.
  struct Links {
    Links* prev;
    Links* next;
  };
  static Links* LinksOf(Object* o) { return reinterpret_cast<Links*>(o) - 1; }
  // An object's block for `payload` bytes, linked (room for the links
  // before it) or not; zeroed or not.
  Object* AllocObject(size_t payload, bool linked);
  Object* AllocObjectUninit(size_t payload, bool linked);
  // Whether a plain object of `payload` bytes must be linked.
  static bool MustLink(size_t payload);
  // Puts a linked object on the list.
  void Enlist(Object* o);
  // Gives back the block of an object taken off the list (if it was on
  // it), whose block holds `payload` bytes after the header.
  void FreeBlockOf(Object* o, size_t payload);
  // Block: a reused block, else NewBlock's.
  void* TakeBlock(size_t n);
  void* NewBlock(size_t n);
  // Takes back a block of `bytes` made by Block.
  void Recycle(void* p, size_t bytes);
  // Whether blocks of `bytes` are cut from chunks.
  static bool Chunked(size_t bytes);
  void* CutBlock(size_t bytes);
  Links head_{};
  // Changed only under the program's lock (plain loads and stores, no
  // locked add), read by Live from any thread.
  std::atomic<size_t> live_{0};
  size_t limit_ = 0;
  size_t used_ = 0;
  // Blocks given back, kept for reuse by size (16-byte steps up to
  // kMaxCached bytes), linked through their first word: programs make and
  // drop small objects by the thousand, in bursts the C library's caches
  // do not hold. A plugin's batch of a few hundred entries, with their
  // records, data and values, dies at once: the blocks are there for the
  // next batch. A program's small blocks stay with it until it ends (as
  // many as it had alive at once, which its limit bounds).
  static constexpr size_t kMaxCached = 4096;
  static constexpr size_t kChunkBytes = size_t{64} << 10;
  void* free_[kMaxCached / 16 + 1] = {};
  void* chunks_ = nullptr;  // linked through their first word
  char* cut_ = nullptr;     // the unused end of the last chunk
  size_t cutLeft_ = 0;
};

// The bytes `o` is counted for in its heap.
size_t ObjectCharge(const Object* o);

// ---- type descriptors ----

enum class IfaceRep : uint8_t { Inline, Ref, Boxed };

enum class RefKind : uint8_t {
  Obj,        // the slot holds an Object* (or null)
  IfaceData,  // interface data word; the slot before holds its TypeDesc*
};
struct RefSlot {
  uint32_t offset;
  RefKind kind;
};

struct Field {
  std::string name;
  const TypeDesc* type = nullptr;
  uint32_t offset = 0;  // in slots
  std::string tag;
  bool embedded = false;
  bool exported = true;
};

// A method of a type's method set. `fn` takes the receiver (the value's
// slots) first, then the parameters.
struct Method {
  std::string name;
  const TypeDesc* type = nullptr;  // the signature without receiver (Kind::Func)
  const Func* fn = nullptr;
};

using HashFn = uint64_t (*)(const TypeDesc* t, const Slot* v, uint64_t seed, const TypeDesc** bad);
using EqualFn = bool (*)(const TypeDesc* t, const Slot* a, const Slot* b, const TypeDesc** bad);

// ---- trust checks ----
//
// The runtime trusts what the compiler emitted: the type word of an
// interface value is a descriptor (or null), a descriptor given to an
// instruction is the type of the value it touches, a map or channel holds
// the element types its instructions name. In debug builds and the
// sanitizer trees (GOINTERP_TRUST_CHECKS, set by the build) those beliefs
// are checked where they are used; a broken one ends the process with the
// instruction's name instead of a crash somewhere later. Elsewhere the
// checks compile to nothing.
#if !defined(GOINTERP_TRUST_CHECKS) && !defined(NDEBUG)
#define GOINTERP_TRUST_CHECKS 1
#endif
#if defined(GOINTERP_TRUST_CHECKS) && GOINTERP_TRUST_CHECKS
#define GOINTERP_TRUST(cond, instr) \
  ((cond) ? (void)0 : ::gointerp::runtime::TrustFailed(instr, #cond, __FILE__, __LINE__))
#else
#define GOINTERP_TRUST(cond, instr) ((void)0)
#endif
// Reports a broken trust check and aborts.
[[noreturn]] void TrustFailed(const char* instr, const char* cond, const char* file, int line);
constexpr uint64_t kTypeDescCheck = 0x676f747970656465;  // "gotypede"

struct TypeDesc {
  Kind kind = Kind::Int;
  uint32_t slots = 1;
  std::string name;  // the declared name of a named type ("T"), else empty
  std::string pkg;   // its package name ("main")
  std::string pkgPath;  // its package's import path ("encoding/json"), when known
  const TypeDesc* elem = nullptr;  // pointer, slice, array, map value, chan
  const TypeDesc* key = nullptr;   // map key
  uint64_t len = 0;                // array length
  std::vector<Field> fields;       // struct
  std::vector<Method> methods;     // method set, sorted by name (named types, pointers to them)
  std::vector<Method> imethods;    // interface methods, sorted by name (fn unused)
  std::vector<const TypeDesc*> params, results;  // func
  bool variadic = false;
  std::vector<RefSlot> refs;  // the slots of a value that hold references
  bool comparable = true;
  IfaceRep ifaceRep = IfaceRep::Inline;
  HashFn hash = nullptr;
  EqualFn equal = nullptr;
  const TypeDesc* underlying = this;
  uint64_t goSize = 8;   // Go's size in bytes (for append's growth rule)
  uint64_t goAlign = 8;
  // Marks a descriptor, for the trust checks (IsTypeDesc).
  uint64_t check = kTypeDescCheck;

  bool Named() const { return !name.empty(); }
  bool IsInterface() const { return kind == Kind::Interface; }
  // The element stride of backing arrays of this element type, in bytes.
  uint64_t ElemBytes() const { return IsByteKind(kind) ? 1 : uint64_t{slots} * 8; }
  // The type as Go's reflect/%T prints it: "main.T", "[]int",
  // "map[string]int", "interface {}", "func(int) string", "struct { X int }".
  std::string String() const;
  // The method named `n` of the method set, or null.
  const Method* FindMethod(std::string_view n) const;
};

// Whether d looks like a type descriptor: aligned, not in the first pages,
// marked (trust checks only: it reads through d).
inline bool IsTypeDesc(const TypeDesc* d) {
  auto a = reinterpret_cast<uintptr_t>(d);
  return a % alignof(TypeDesc) == 0 && a >= 65536 && d->check == kTypeDescCheck;
}
// The dynamic type of interface value v, its first slot, which the runtime
// trusts to be a descriptor or null (checked, naming `instr`).
inline const TypeDesc* DynType(const Slot* v, [[maybe_unused]] const char* instr) {
  auto* dt = static_cast<const TypeDesc*>(v[0].cp);
  GOINTERP_TRUST(dt == nullptr || IsTypeDesc(dt), instr);
  return dt;
}

// Builds and owns the type descriptors of one program. Structural types are
// made once per identity (SliceOf(t) twice gives the same descriptor);
// named types are distinct by construction.
class Types {
 public:
  Types();
  ~Types();
  Types(const Types&) = delete;
  Types& operator=(const Types&) = delete;

  // bool, numbers, string, unsafe.Pointer
  const TypeDesc* Basic(Kind k) {
    const TypeDesc* t = basic_[static_cast<size_t>(k)];
    return t != nullptr ? t : MakeBasic(k);
  }
  const TypeDesc* PointerTo(const TypeDesc* elem);
  const TypeDesc* SliceOf(const TypeDesc* elem);
  const TypeDesc* ArrayOf(const TypeDesc* elem, uint64_t n);
  const TypeDesc* MapOf(const TypeDesc* key, const TypeDesc* val);
  const TypeDesc* ChanOf(const TypeDesc* elem);
  const TypeDesc* FuncOf(std::vector<const TypeDesc*> params, std::vector<const TypeDesc*> results, bool variadic);
  // Fields' offsets are computed here.
  const TypeDesc* StructOf(std::vector<Field> fields);
  // Methods need not be sorted.
  const TypeDesc* InterfaceOf(std::vector<Method> methods);
  const TypeDesc* EmptyInterface() { return empty_ != nullptr ? empty_ : (empty_ = InterfaceOf({})); }
  // A new named type over `underlying`'s layout. Its methods are set later
  // with SetMethods (they may refer to the type itself).
  TypeDesc* Named(std::string pkg, std::string name, const TypeDesc* underlying);
  // A named type whose underlying type is given later with SetUnderlying
  // (recursive types: type L struct{ next *L }).
  TypeDesc* Declare(std::string pkg, std::string name);
  void SetUnderlying(TypeDesc* named, const TypeDesc* underlying);
  static void SetMethods(TypeDesc* t, std::vector<Method> methods);

 private:
  TypeDesc* Own(std::unique_ptr<TypeDesc> t);
  const TypeDesc* Intern(std::string key, std::unique_ptr<TypeDesc> t);
  std::vector<std::unique_ptr<TypeDesc>> all_;
  std::unordered_map<std::string, const TypeDesc*> interned_;
  const TypeDesc* MakeBasic(Kind k);
  const TypeDesc* basic_[32] = {};
  // Shortcuts for the types natives ask for on every call.
  std::unordered_map<const TypeDesc*, const TypeDesc*> pointerTo_, sliceOf_;
  const TypeDesc* empty_ = nullptr;
};

// Fills in slots, refs, comparability, hash/equal and ifaceRep from the
// kind and the element/field types.
void Finish(TypeDesc* t);

// ---- value helpers ----

// Copies a value of type `t` from `src` to `dst`, retaining what the copy
// references and releasing what `dst` held (Go's assignment).
void CopyValue(const TypeDesc* t, Slot* dst, const Slot* src);
// Retains / releases every reference of a value of type `t` at `v`.
void RetainValue(const TypeDesc* t, const Slot* v);
void ReleaseValue(const TypeDesc* t, Slot* v);
// Releases and zeroes (the zero value).
void ClearValue(const TypeDesc* t, Slot* v);

// Loads an element of a backing array (bytes are widened into one slot).
void LoadElem(const TypeDesc* elem, const uint8_t* from, Slot* to);
// Stores with retain/release.
void StoreElem(const TypeDesc* elem, uint8_t* to, const Slot* from);
// Whether the byte `off` bytes into a value of type `t` is an int8 that has
// a slot to itself (a struct field, not an element of a packed array): such
// an int8 lives sign-extended in the whole slot, so a store through a
// pointer to it must write the slot, not the byte.
bool Int8HasSlot(const TypeDesc* t, uint64_t off);

// Interfaces: makes the data word for a value of dynamic type `t` at `v`
// (retaining or boxing as needed). `t` null gives a nil interface.
Slot IfaceData(Heap& h, const TypeDesc* t, const Slot* v);
// The slots of the value an interface holds: copies (retained) into `out`.
void IfaceValue(const TypeDesc* t, Slot data, Slot* out);
// Interface equality (Go's ==); `*bad` gets an uncomparable dynamic type.
bool IfaceEqual(const Slot* a, const Slot* b, const TypeDesc** bad);

// Strings: a view of the bytes of a string value.
inline std::string_view StrView(const Slot* s) {
  return {static_cast<const char*>(s[0].cp), static_cast<size_t>(s[1].u)};
}
// Sets `dst` (3 slots, assumed empty) to a new string holding `bytes`.
void NewString(Heap& h, Slot* dst, std::string_view bytes);
// Sets `dst` to a string over program-lifetime bytes (no owner).
inline void StaticString(Slot* dst, std::string_view s) {
  dst[0].cp = s.data();
  dst[1].u = s.size();
  dst[2].p = nullptr;
}

// Hash helpers.
uint64_t HashBytes(const void* p, size_t n, uint64_t seed);

}  // namespace gointerp::runtime
