// gointerp/runtime/ops.h: the instruction set.
//
// Each operation is a handler (see interp.h); the comment on each gives the
// meaning of a, b and c. "x@a" is the value whose first slot is a; "aux" is a
// pointer held in c (`AuxArg`), to data that must live as long as the
// function (the code generator keeps it beside the program). Jump targets
// are in b. Integers live sign- or zero-extended in their slot: every
// handler that can overflow truncates to the operand's size, so the value in
// the slot is always the Go value.
#pragma once

#include <cstdint>
#include <vector>

#include "gointerp/runtime/interp.h"

namespace gointerp::runtime::op {

// ---- moves and constants ----
const Instr* Move(Task* t, const Instr* ip);  // slots [a, a+c) <- [b, b+c); ownership moves (the source is zeroed)
const Instr* Mov1(Task* t, const Instr* ip);  // slot a <- slot b
Handler MoveSized(int64_t n);  // Move's handler for c == n, unrolled for small n
// slots [a, a+n) <- x@b of type aux TypeDesc, its references retained; what a
// held is not released (an argument put into the untyped call area)
const Instr* CopyIn(Task* t, const Instr* ip);
// Gives `in` (a finished instruction) a handler specialised for its operands
// where one exists: moves of a few slots, copies and clears of values with
// one reference.
void Specialize(Instr& in);
const Instr* Copy(Task* t, const Instr* ip);  // x@a = x@b of type aux TypeDesc (retain/release)
const Instr* CopyStr(Task* t, const Instr* ip);  // string a = string b
const Instr* Const(Task* t, const Instr* ip);  // slot a <- c
const Instr* ConstStr(Task* t, const Instr* ip);  // string a = literal aux std::string_view
const Instr* Clear(Task* t, const Instr* ip);  // x@a = zero value of aux TypeDesc
const Instr* Not(Task* t, const Instr* ip);  // a = !b

// ---- jumps ----
const Instr* Jump(Task* t, const Instr* ip);  // goto b
const Instr* JumpBack(Task* t, const Instr* ip);  // goto b, after a cancellation test
const Instr* JumpIfTrue(Task* t, const Instr* ip);  // if a goto b
const Instr* JumpIfFalse(Task* t, const Instr* ip);  // if !a goto b

// ---- integers ----
enum class IntOp { Add, Sub, Mul, Div, Rem, And, Or, Xor, AndNot, Shl, Shr };
enum class Cmp { Eq, Ne, Lt, Le, Gt, Ge };
// a = b op c(slot); the shift count slot c has its own kind `countKind`
// (signed counts panic when negative).
Handler IntBinary(IntOp op, Kind k, Kind countKind = Kind::Uint);
// a = b op c (immediate; for shifts, a count >= 0)
Handler IntBinaryImm(IntOp op, Kind k);
Handler IntNeg(Kind k);  // a = -b
Handler IntCom(Kind k);  // a = ^b
Handler IntConv(Kind to);  // a = T(b): truncate and extend any integer
Handler IntCompare(Cmp c, Kind k);  // a = b cmp c(slot)
// if a cmp c(slot or immediate) goto b
Handler IntCompareJump(Cmp c, Kind k, bool imm);

// ---- floats and complex ----
enum class FloatOp { Add, Sub, Mul, Div };
Handler FloatBinary(FloatOp op, Kind k);  // a = b op c; float32 results rounded
Handler FloatNeg();  // a = -b
Handler FloatCompare(Cmp c);  // a = b cmp c
Handler FloatCompareJump(Cmp c);  // if a cmp c(slot) goto b
Handler IntToFloat(Kind from, Kind to);  // a = float(b)
Handler FloatToInt(Kind from, Kind to);  // a = int(b)
Handler FloatConv(Kind to);  // a = float32/64(b)
Handler ComplexBinary(FloatOp op, Kind k);  // a = b op c (2 slots each)
Handler ComplexCompare(Cmp c);  // a = b ==/!= c
const Instr* ComplexMake(Task* t, const Instr* ip);  // a = complex(b, c)
const Instr* ComplexConv64(Task* t, const Instr* ip);  // a = complex64(b)

// ---- calls ----
const Instr* CallDirect(Task* t, const Instr* ip);  // call aux Func with its frame at slot a
const Instr* CallFunc(Task* t, const Instr* ip);  // call func value a, frame at slot b
// call method of interface a; frame at slot b: b holds the receiver word,
// parameters from b+1; aux CallSite
const Instr* CallIface(Task* t, const Instr* ip);
const Instr* Return(Task* t, const Instr* ip);  // return slots [a, a+b)
const Instr* RunDefers(Task* t, const Instr* ip);  // run this frame's deferred calls
const Instr* Defer(Task* t, const Instr* ip);  // defer the func value a (a no-argument closure)
const Instr* Panic(Task* t, const Instr* ip);  // panic(interface a)
const Instr* Recover(Task* t, const Instr* ip);  // interface a = recover()

struct CallSite {
  const TypeDesc* iface;  // the static interface type
  uint32_t method;  // index into iface->imethods
  mutable const TypeDesc* lastType = nullptr;
  mutable const Func* lastFn = nullptr;
};

// ---- strings ----
const Instr* StrConcat(Task* t, const Instr* ip);  // a = b + c
Handler StrCompare(Cmp c);  // a = b cmp c
const Instr* StrIndex(Task* t, const Instr* ip);  // a = b[c(slot)]
// a = b[lo:hi]; c = lo slot | hi slot << 32, each -1 when absent
const Instr* StrSlice(Task* t, const Instr* ip);
const Instr* StrFromBytes(Task* t, const Instr* ip);  // a = string(b []byte)
const Instr* BytesFromStr(Task* t, const Instr* ip);  // a = []byte(b)
const Instr* StrFromRunes(Task* t, const Instr* ip);  // a = string(b []rune)
const Instr* RunesFromStr(Task* t, const Instr* ip);  // a = []rune(b)
const Instr* StrFromRune(Task* t, const Instr* ip);  // a = string(rune b) (any integer)
// range over string a: c = slot of [next offset, index, rune]; at the end goto b
const Instr* StrRangeNext(Task* t, const Instr* ip);

// ---- slices, arrays, pointers ----
struct ElemArg {
  int32_t slot;  // index or value slot
  const TypeDesc* type;  // element type
  uint64_t len = 0;  // array length (arrays only)
};
struct SliceArg {
  int32_t lo = -1, hi = -1, max = -1;  // slots, -1 when absent
  const TypeDesc* elem = nullptr;  // the element type
  uint64_t len = 0;  // the array's length (ArraySliceExpr)
};
const Instr* MakeSlice(Task* t, const Instr* ip);  // a = make([]aux, b (len), b+1 (cap))
const Instr* SliceLoad(Task* t, const Instr* ip);  // a = b[i]; aux ElemArg{i}
const Instr* SliceStore(Task* t, const Instr* ip);  // a[b] = v; aux ElemArg{v}
const Instr* SliceLoadW(Task* t, const Instr* ip);  // a = b[c] for one-slot elements without references
const Instr* SliceStoreW(Task* t, const Instr* ip);  // a[b] = c(slot), same
const Instr* SliceLoadU8(Task* t, const Instr* ip);  // a = b[c] for uint8 elements
const Instr* SliceStoreU8(Task* t, const Instr* ip);  // a[b] = c(slot), uint8 or int8
const Instr* SliceElemAddr(Task* t, const Instr* ip);  // pointer a = &b[i]; aux ElemArg{i}
const Instr* SliceExpr(Task* t, const Instr* ip);  // a = b[lo:hi:max]; aux SliceArg
const Instr* ArraySliceExpr(Task* t, const Instr* ip);  // a = (*b)[lo:hi:max]; aux SliceArg (elem, len)
const Instr* Append1(Task* t, const Instr* ip);  // slice a = append(a, x@b); aux elem TypeDesc
const Instr* AppendSlice(Task* t, const Instr* ip);  // slice a = append(a, b...); aux elem TypeDesc
const Instr* AppendStr(Task* t, const Instr* ip);  // []byte a = append(a, string b...)
const Instr* CopySlice(Task* t, const Instr* ip);  // int a = copy(slice b, slice/string aux ElemArg{src})
const Instr* ArrayLoad(Task* t, const Instr* ip);  // a = array@b[i]; aux ElemArg{i, elem, len}
const Instr* ArrayStore(Task* t, const Instr* ip);  // array@a[i] = x@b; aux ElemArg{i, elem, len}
const Instr* ArrayElemAddr(Task* t, const Instr* ip);  // pointer a = &(*b)[i]; aux ElemArg{i, elem, len}
const Instr* New(Task* t, const Instr* ip);  // pointer a = new(aux TypeDesc)
// pointer a = &T{...} for the temporary b holding the value (not a byte
// kind): the value moves into the new object, b is left zero.
const Instr* NewMove(Task* t, const Instr* ip);
const Instr* Load(Task* t, const Instr* ip);  // a = *b; aux TypeDesc
const Instr* Store(Task* t, const Instr* ip);  // *a = b; aux TypeDesc
const Instr* LoadW(Task* t, const Instr* ip);  // a = *b, one slot without references
const Instr* StoreW(Task* t, const Instr* ip);  // *a = b, same
const Instr* FieldAddr(Task* t, const Instr* ip);  // pointer a = &b.field at slot offset c
// a = b.field for pointer b: aux ElemArg {slot: the field's slot offset, type}
const Instr* LoadField(Task* t, const Instr* ip);
const Instr* GlobalAddr(Task* t, const Instr* ip);  // pointer a = the global at aux (Program::AddGlobal)
const Instr* NilCheck(Task* t, const Instr* ip);  // panics when pointer a is nil
const Instr* ValueEqual(Task* t, const Instr* ip);  // a = x@b == x@i; aux ElemArg{i, type}

// ---- maps ----
struct MapArg {
  int32_t slot;  // key (MapLoad/MapDelete) or value (MapStore) slot
  int32_t ok = -1;  // comma-ok destination, -1 when absent
  const TypeDesc* type;  // the map type
};
struct IterArg {
  int32_t key = -1, val = -1;  // destinations, -1 when absent
  const TypeDesc* type;  // the map type
};
const Instr* MakeMap(Task* t, const Instr* ip);  // a = make(aux map TypeDesc)
const Instr* MapLoad(Task* t, const Instr* ip);  // a = b[key]; aux MapArg{key, ok}
const Instr* MapStore(Task* t, const Instr* ip);  // a[b] = value; aux MapArg{value}
// pointer a = &b[key] for `m[k] op= v` and `m[k]++`, inserting a zero value
// when absent; aux MapArg{key}. The pointer holds the map, but its address
// is valid only until the map's next insertion: use it at once.
const Instr* MapRef(Task* t, const Instr* ip);
const Instr* MapDelete(Task* t, const Instr* ip);  // delete(a, b); aux map TypeDesc
const Instr* MapLen(Task* t, const Instr* ip);  // a = len(map b)
const Instr* MapIterInit(Task* t, const Instr* ip);  // iterator slot a over map b
const Instr* MapIterNext(Task* t, const Instr* ip);  // next of iterator a, else goto b; aux IterArg

// ---- interfaces ----
struct AssertArg {
  const TypeDesc* want;  // concrete or interface type
  const TypeDesc* iface;  // the operand's static type (for the message)
  int32_t ok = -1;  // comma-ok destination
  mutable const TypeDesc* lastOk = nullptr;  // the last dynamic type that passed
};
const Instr* MakeIface(Task* t, const Instr* ip);  // interface a = x@b of dynamic type aux
const Instr* AssertType(Task* t, const Instr* ip);  // x@a = b.(concrete); aux AssertArg
const Instr* AssertIface(Task* t, const Instr* ip);  // interface a = b.(interface); aux AssertArg
// x@a = the value in the box object b (an interface's data word) of type aux
const Instr* Unbox(Task* t, const Instr* ip);
const Instr* TypeIs(Task* t, const Instr* ip);  // a = dynamic type of b is aux (null: nil)
const Instr* Implements(Task* t, const Instr* ip);  // a = b's dynamic type implements aux
Handler IfaceCompare(Cmp c);  // a = b ==/!= c

// ---- closures ----
struct ClosureArg {
  const Func* fn;
  uint32_t ncap;
};
// a = closure of aux fn capturing the cells of the ncap pointers from slot b
const Instr* MakeClosure(Task* t, const Instr* ip);
const Instr* CapturePtr(Task* t, const Instr* ip);  // pointer a = captured cell b

// ---- channels and goroutines (chan.cpp) ----
struct SelectCase {
  int32_t chan;  // slot of the channel
  int32_t val;  // send: the value's slot; receive: the destination, -1 to drop it
  int32_t ok = -1;  // receive: where ok goes, -1 when absent
  bool send;
};
struct SelectArg {
  std::vector<SelectCase> cases;
  bool hasDefault;
};
const Instr* MakeChan(Task* t, const Instr* ip);  // a = make(aux chan TypeDesc, b (cap slot, -1: none))
const Instr* ChanSend(Task* t, const Instr* ip);  // a <- x@b
// x@a = <-b (a -1: dropped); bool slot c = ok unless c is -1
const Instr* ChanRecv(Task* t, const Instr* ip);
const Instr* ChanClose(Task* t, const Instr* ip);  // close(a)
const Instr* ChanLen(Task* t, const Instr* ip);  // a = len(chan b)
const Instr* ChanCap(Task* t, const Instr* ip);  // a = cap(chan b)
// a = the index of the case that ran (-1: default); aux SelectArg
const Instr* Select(Task* t, const Instr* ip);
const Instr* Go(Task* t, const Instr* ip);  // go the no-argument func value a

// ---- print builtins ----
const Instr* PrintValue(Task* t, const Instr* ip);  // print x@a of type aux
const Instr* PrintSpace(Task* t, const Instr* ip);
const Instr* PrintNewline(Task* t, const Instr* ip);  // also writes the line out
const Instr* PrintFlush(Task* t, const Instr* ip);

// Go's append growth: the capacity for growing `oldCap` to at least
// `needed` elements of Go size `elemSize`.
uint64_t GrowCap(uint64_t oldCap, uint64_t needed, uint64_t elemSize);
// Go's runtime print form of a float ("+1.500000e+000").
void AppendPrintFloat(std::string& out, double v);

}  // namespace gointerp::runtime::op
