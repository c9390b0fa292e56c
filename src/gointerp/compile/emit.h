// gointerp/compile/emit.h: how the compiler emits instructions, whatever the
// construct (private to compile/).
//
// A function being compiled is an `Fn`: its builder, where its variables
// live, its loops and labels. Every value an expression yields is a `V`:
// the first of the frame slots holding it, and whether the expression made
// it (a temporary it owns, which may be moved away) or borrows a variable's
// own slots (which must be copied, its references retained).
//
// Calls pass their arguments and get their results in the call area, a
// block of slots behind the last local. Its place is known only once the
// function's locals are all allocated, so while a function is emitted the
// call area is numbered from `kCallArea` on: `EmitCA` records which operand
// of an instruction points there, and `FinishFn` moves those operands to
// the real place.
//
// Values that hold references (strings, slices, maps, pointers...) are
// reference counted: a copy retains, a `Clear` releases, a `Move` hands
// the references over without touching the counts. The helpers below pick
// the cheapest form that keeps the counts right.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gointerp/runtime/interp.h"
#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/pos.h"
#include "gointerp/types/checker.h"

namespace gointerp::compile::internal {

namespace rt = gointerp::runtime;
namespace sx = gointerp::syntax;
namespace ty = gointerp::types;
using rt::Kind;
using sx::Op;

// Call-area slots are numbered from here while a function is emitted and
// moved behind the last local when it is finished.
constexpr int32_t kCallArea = 1 << 29;

// A construct the compiler does not lower (or a fault found while
// lowering): thrown, and reported by `Compile` at `pos`.
struct Unsupported {
  sx::Pos pos;
  std::string what;
};

// A value in the frame: its first slot, and whether it is a temporary the
// expression made (owned) or a variable's own slots (borrowed).
struct V {
  int32_t s;
  bool tmp;
};

struct VarLoc {
  int32_t slot;
  bool cell;  // slot holds a pointer to the variable's heap cell
};

// A statement that break (and for loops, continue) may leave: the labels
// they jump to.
struct Loop {
  sx::Stmt* stmt;
  rt::FuncBuilder::Label brk, cont;
  bool hasCont;
};

// One function being emitted.
struct Fn {
  rt::FuncBuilder b;
  std::unordered_map<const ty::Object*, VarLoc> vars;
  std::vector<const ty::Object*> results;  // result variables (named), or empty
  std::vector<const rt::TypeDesc*> resultTypes;
  int32_t retBlock = -1;
  uint32_t retSlots = 0;
  std::vector<Loop> loops;
  std::unordered_map<const sx::Stmt*, rt::FuncBuilder::Label> gotoLabels;
  std::vector<std::pair<size_t, int>> caFixups;  // instruction, field (0 a, 1 b)
  uint32_t caSize = 0;
  bool defers = false;
  // Expressions whose values were bound before (the arguments of a
  // deferred builtin, in its thunk).
  std::unordered_map<const sx::Expr*, V> bound;
  rt::FuncBuilder::Label recoverLabel{};
  const sx::Node* node = nullptr;
  int lits = 0;      // function literals numbered so far, as gc names them
  bool lit = false;  // a function literal's own

  Fn(rt::Program& p, std::string name) : b(p, std::move(name)) {}
};

// Whether a value of type d holds references (and so needs retains on copy
// and a release when its slots are overwritten or the frame ends).
inline bool HasRefs(const rt::TypeDesc* d) { return !d->refs.empty(); }
inline Kind KindOf(const rt::TypeDesc* d) { return d->underlying->kind; }
inline bool IsInt(Kind k) { return k >= Kind::Int && k <= Kind::Uintptr; }

// The call area for a call passing or returning `slots` slots: the area is
// as large as the largest call needs. Returns its (provisional) first slot.
inline int32_t CA(Fn& f, uint32_t slots) {
  f.caSize = std::max(f.caSize, slots);
  return kCallArea;
}
// Emits an instruction whose operand a (caA) or b (caB) is a call-area
// slot, to be moved to the area's real place by FinishFn.
size_t EmitCA(Fn& f, rt::Handler h, int32_t a, int32_t b, int64_t c, bool caA, bool caB);
// A fresh frame slot (or run of slots) for a value of type d. The frame
// starts zeroed, and slots are never shared by two temporaries.
inline int32_t Temp(Fn& f, const rt::TypeDesc* d) { return f.b.Local(d); }
// Pointer p = a new object of type d holding the value v: a temporary's
// value moves in (nothing else reads it), any other is copied.
inline bool Movable(const rt::TypeDesc* d) { return !rt::IsByteKind(d->kind); }
void NewOf(Fn& f, int32_t p, V v, const rt::TypeDesc* d);
// Moves a value of type d out of the call area into `dst`, releasing what
// dst held (a temporary reused by a loop).
void MoveOut(Fn& f, int32_t dst, int32_t ca, const rt::TypeDesc* d);
// v as a temporary of its own: v itself when it is one, else a copy (so
// that later writes to the variable v borrows from do not change it).
V Owned(Fn& f, V v, const rt::TypeDesc* d);
// dst = src for a value of type d, retaining the references it holds.
void Copy(Fn& f, int32_t dst, int32_t src, const rt::TypeDesc* d);
// Places the call area behind the last local, fixes up the instructions
// that point into it, and finishes the function.
rt::Func* FinishFn(Fn& f);

}  // namespace gointerp::compile::internal
