// The dispatch loop: functions assembled by hand through FuncBuilder, as the
// code generator will emit them, run on a Program's task.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gointerp/runtime/interp.h"
#include "gointerp/runtime/map.h"
#include "gointerp/runtime/ops.h"

namespace gointerp::runtime {
namespace {

using namespace op;  // NOLINT: the instruction set reads best unqualified

// Shared setup for one test: a fresh Program, the basic type descriptors most cases need, and
// owning lists for the operand records that instructions point to. Each record is kept behind a
// unique_ptr, so its address stays fixed when the vector grows, and it lives as long as the
// functions built with this object. Tests that compare cases create a new object for each case, so
// no heap, types or literals carry over between them.
struct Fx {
  Program p{Program::Options{size_t{1} << 16, 20000}};
  Types& ty = p.types();
  const TypeDesc* I = ty.Basic(Kind::Int);
  const TypeDesc* S = ty.Basic(Kind::String);
  const TypeDesc* E = ty.EmptyInterface();
  const TypeDesc* U8 = ty.Basic(Kind::Uint8);
  std::vector<std::unique_ptr<ElemArg>> elems;
  std::vector<std::unique_ptr<SliceArg>> slices;
  std::vector<std::unique_ptr<MapArg>> maps;
  std::vector<std::unique_ptr<AssertArg>> asserts;
  std::vector<std::unique_ptr<ClosureArg>> closures;

  // Stores the text as a program literal and wraps its handle as an aux operand, which ConstStr
  // reads.
  int64_t Lit(std::string_view s) { return AuxArg(p.Literal(s)); }
  // The slot's role depends on the instruction. SliceStore and ArrayStore read the stored value
  // from it, while SliceLoad, SliceElemAddr and ArrayElemAddr read the index from it. len is 0 for
  // slices and the array's length for array instructions, e.g. 3 for [3]string.
  int64_t Elem(int32_t slot, const TypeDesc* t, uint64_t len = 0) {
    elems.push_back(std::make_unique<ElemArg>(ElemArg{slot, t, len}));
    return AuxArg(elems.back().get());
  }
  // lo, hi and max are slot numbers, and -1 leaves that bound out, so Cut(I, -1, hi) is s[:hi].
  // The last field stays 0 here. ArraysAppendCopyAndPrint builds its record by hand and puts the
  // array's length 5 in that field.
  int64_t Cut(const TypeDesc* elem, int32_t lo, int32_t hi, int32_t max = -1) {
    slices.push_back(std::make_unique<SliceArg>(SliceArg{lo, hi, max, elem, 0}));
    return AuxArg(slices.back().get());
  }
  // slot is the operand the instruction has no room for: the key for MapLoad and MapRef, the value
  // for MapStore. An ok of -1 asks for no comma-ok result.
  int64_t MapA(int32_t slot, const TypeDesc* mt, int32_t ok = -1) {
    maps.push_back(std::make_unique<MapArg>(MapArg{slot, ok, mt}));
    return AuxArg(maps.back().get());
  }
  // Without an ok slot a failed assertion panics. With one, it stores the outcome instead, as the
  // first AssertIface in InterfaceAssertions shows.
  int64_t Assert(const TypeDesc* want, const TypeDesc* iface, int32_t ok = -1) {
    asserts.push_back(std::make_unique<AssertArg>(AssertArg{want, iface, ok}));
    return AuxArg(asserts.back().get());
  }
  // n is how many slots the closure captures, starting at MakeClosure's source operand. With 0,
  // that operand is unused, as in the divmod caller.
  int64_t Clo(const Func* fn, uint32_t n) {
    closures.push_back(std::make_unique<ClosureArg>(ClosureArg{fn, n}));
    return AuxArg(closures.back().get());
  }

  // Runs a no-argument function with `rs` result slots.
  Status Run(const Func* fn, std::vector<Slot>* res = nullptr, std::vector<Slot> args = {}) {
    // One slot more than the results, so data() points at storage even for a function with no
    // results. The results are copied out whatever the status.
    std::vector<Slot> r(fn->resultSlots + 1);
    Status st = p.task().Call(fn, args.data(), r.data());
    if (res != nullptr) *res = r;
    return st;
  }
  // `panic(msg)` where msg is a string literal: emits into b.
  void EmitPanicStr(FuncBuilder& b, std::string_view msg) {
    // Fresh locals on every call, so a builder can emit several panics without them sharing slots.
    // The string is boxed with the string type as its dynamic type before Panic takes the
    // interface.
    int32_t s = b.Local(S), e = b.Local(E);
    b.Emit(ConstStr, s, 0, Lit(msg));
    b.Emit(MakeIface, e, s, AuxArg(S));
    b.Emit(Panic, e);
  }
};

// func fib(n int) int { if n < 2 { return n }; return fib(n-1) + fib(n-2) }
Func* BuildFib(Fx& f) {
  // The call area is one slot: the argument goes in and CallDirect leaves the result in the same
  // slot.
  FuncBuilder b(f.p, "main.fib");
  int32_t n = b.Param(f.I);
  b.Results(1);
  int32_t r = b.Local(f.I);
  int32_t ca = b.CallArea(1);
  auto rec = b.NewLabel();
  // The trailing true makes the last operand an immediate. So this compares n with the constant 2
  // and jumps to the recursive case when n >= 2. Otherwise n itself is returned as the one result
  // slot.
  b.EmitJump(IntCompareJump(Cmp::Ge, Kind::Int, true), rec, n, 2);
  b.Emit(Return, n, 1);
  b.Bind(rec);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), ca, n, -1);
  b.Emit(CallDirect, ca, 0, AuxArg(b.func()));
  // The result must leave the call area before the second call reuses it for n-2; otherwise
  // fib(n-1) would be overwritten.
  b.Emit(Mov1, r, ca);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), ca, n, -2);
  b.Emit(CallDirect, ca, 0, AuxArg(b.func()));
  b.Emit(IntBinary(IntOp::Add, Kind::Int), r, r, ca);
  b.Emit(Return, r, 1);
  return b.Finish();
}

// fib(20) is 6765. The second half checks that a two-result call returns both slots through a
// closure.
TEST(GointerpRuntimeInterp, RecursiveCallsAndMultipleResults) {
  Fx f;
  Func* fib = BuildFib(f);
  std::vector<Slot> res;
  ASSERT_EQ(f.Run(fib, &res, {Slot{.i = 20}}), Status::Ok);
  EXPECT_EQ(res[0].i, 6765);

  // func divmod(a, b int) (int, int) { return a / b, a % b }, called through
  // a func value from a caller that moves both results out.
  FuncBuilder d(f.p, "main.divmod");
  // bb rather than b, because b is the helper's usual builder name.
  int32_t a = d.Param(f.I), bb = d.Param(f.I);
  d.Results(2);
  int32_t q = d.Local(f.I), m = d.Local(f.I);
  d.Emit(IntBinary(IntOp::Div, Kind::Int), q, a, bb);
  d.Emit(IntBinary(IntOp::Rem, Kind::Int), m, a, bb);
  d.Emit(Return, q, 2);
  Func* divmod = d.Finish();

  FuncBuilder c(f.p, "main.caller");
  c.Results(2);
  // x and y are taken back to back, so y is x+1. Move and Return both use the pair as one two-slot
  // run, which is also why y is otherwise unused.
  int32_t fv = c.Local(f.ty.FuncOf({f.I, f.I}, {f.I, f.I}, false));
  int32_t x = c.Local(f.I), y = c.Local(f.I);
  int32_t ca = c.CallArea(2);
  c.Emit(MakeClosure, fv, 0, f.Clo(divmod, 0));
  // Go division truncates: -17/5 is -3 and -17%5 is -2, the values expected below.
  c.Emit(Const, ca, 0, -17);
  c.Emit(Const, ca + 1, 0, 5);
  c.Emit(CallFunc, fv, ca);
  c.Emit(Move, x, ca, 2);
  c.Emit(Return, x, 2);
  Func* caller = c.Finish();
  ASSERT_EQ(f.Run(caller, &res), Status::Ok);
  EXPECT_EQ(res[0].i, -3);
  EXPECT_EQ(res[1].i, -2);
  (void)y;
  // The closure made by MakeClosure has been released by the time Call returns.
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// Each case runs one typed binary operation on two int-typed slots. The kind carried by the
// operation decides the wrapping.
TEST(GointerpRuntimeInterp, IntegerArithmeticWraps) {
  struct Case {
    const char* name;
    IntOp op;
    Kind k;
    int64_t x, y, want;
  } cases[] = {
      {"int8 overflow", IntOp::Add, Kind::Int8, 127, 1, -128},
      {"uint8 underflow", IntOp::Sub, Kind::Uint8, 0, 1, 255},
      {"int16 mul", IntOp::Mul, Kind::Int16, 300, 300, 24464},
      {"int32 mul", IntOp::Mul, Kind::Int32, 65536, 65536, 0},
      {"int64 add", IntOp::Add, Kind::Int64, INT64_MAX, 1, INT64_MIN},
      {"uint32 add", IntOp::Add, Kind::Uint32, 0xffffffff, 2, 1},
      {"minint / -1", IntOp::Div, Kind::Int, INT64_MIN, -1, INT64_MIN},
      {"minint % -1", IntOp::Rem, Kind::Int, INT64_MIN, -1, 0},
      {"int8 -128 / -1", IntOp::Div, Kind::Int8, -128, -1, -128},
      {"truncating division", IntOp::Div, Kind::Int, -7, 2, -3},
      {"remainder sign", IntOp::Rem, Kind::Int, -7, 2, -1},
      {"uint division", IntOp::Div, Kind::Uint64, -1, 2, INT64_MAX},
      {"shift past width", IntOp::Shl, Kind::Int32, 1, 32, 0},
      {"int8 shl wraps", IntOp::Shl, Kind::Int8, 1, 7, -128},
      {"signed shr past width", IntOp::Shr, Kind::Int16, -5, 100, -1},
      {"unsigned shr", IntOp::Shr, Kind::Uint8, 0x80, 7, 1},
      {"and not", IntOp::AndNot, Kind::Int, 0b1111, 0b0101, 0b1010},
  };
  // The result is read back as int64, so the kind also decides the extension. int8 127+1 comes
  // back as -128, while uint8 0-1 comes back as 255. Other traces: int16 300*300 = 90000 - 65536 =
  // 24464; uint64 all-ones / 2 = INT64_MAX.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fx f;
    FuncBuilder b(f.p, "main.op");
    b.Results(1);
    int32_t x = b.Local(f.I), y = b.Local(f.I), r = b.Local(f.I);
    b.Emit(Const, x, 0, c.x);
    b.Emit(Const, y, 0, c.y);
    b.Emit(IntBinary(c.op, c.k), r, x, y);
    b.Emit(Return, r, 1);
    std::vector<Slot> res;
    ASSERT_EQ(f.Run(b.Finish(), &res), Status::Ok);
    EXPECT_EQ(res[0].i, c.want);
  }
}

// Floats, complex numbers and conversions; expectations from Go 1.19.
TEST(GointerpRuntimeInterp, FloatsComplexAndConversions) {
  Fx f;
  const TypeDesc* F = f.ty.Basic(Kind::Float64);
  const TypeDesc* C = f.ty.Basic(Kind::Complex128);
  auto bits = [](double d) { return std::bit_cast<int64_t>(d); };
  FuncBuilder b(f.p, "main.nums");
  // The twelve results are the locals r through r+11, taken first and in order, so Return r, 12
  // returns them all.
  b.Results(12);
  int32_t r = b.Local(F);  // 12 result slots
  for (int k = 1; k < 12; ++k) b.Local(F);
  // Each complex128 local takes two slots, the real part then the imaginary part at +1. c2 is
  // never written and stays 0+0i, which makes the two divisions below divide by zero.
  int32_t x = b.Local(F), y = b.Local(F), c1 = b.Local(C), c2 = b.Local(C), c3 = b.Local(C), i = b.Local(f.I);
  // float32(0.1) + float32(0.2), seen as float64
  b.Emit(Const, x, 0, bits(0.1));
  // Converting in place rounds 0.1 to float32. The float32 add then gives 0.30000001192092896 when
  // seen as a float64.
  b.Emit(FloatConv(Kind::Float32), x, x);
  b.Emit(Const, y, 0, bits(0.2));
  b.Emit(FloatConv(Kind::Float32), y, y);
  b.Emit(FloatBinary(FloatOp::Add, Kind::Float32), r, x, y);
  // int64(-1.9)
  b.Emit(Const, x, 0, bits(-1.9));
  // The conversion truncates toward zero: -1.9 becomes -1.
  b.Emit(FloatToInt(Kind::Float64, Kind::Int64), r + 1, x);
  // float32(int32(16777217))
  b.Emit(Const, i, 0, 16777217);
  // 16777217 is 2^24+1, which float32 cannot hold, so it rounds to 16777216.
  b.Emit(IntToFloat(Kind::Int32, Kind::Float32), r + 2, i);
  // complex(1, 2) / complex(0, 0) and (0+0i) / (0+0i)
  b.Emit(Const, c1, 0, bits(1));
  b.Emit(Const, c1 + 1, 0, bits(2));
  b.Emit(ComplexBinary(FloatOp::Div, Kind::Complex128), r + 3, c1, c2);
  b.Emit(ComplexBinary(FloatOp::Div, Kind::Complex128), r + 5, c2, c2);
  // (1+1i) * (1-1i)
  b.Emit(Const, c3, 0, bits(1));
  b.Emit(Const, c3 + 1, 0, bits(1));
  // Only c1's imaginary part changes, so c1 is now 1-1i. (1+1i)(1-1i) = 1 - i^2 = 2+0i.
  b.Emit(Const, c1 + 1, 0, bits(-1));
  b.Emit(ComplexBinary(FloatOp::Mul, Kind::Complex128), r + 7, c3, c1);
  // int8(int64(200)), float32(uint64(1<<63 + 5))
  b.Emit(Const, i, 0, 200);
  // 200 does not fit in int8 and wraps to 200 - 256 = -56.
  b.Emit(IntConv(Kind::Int8), r + 9, i);
  b.Emit(Const, i, 0, static_cast<int64_t>((uint64_t{1} << 63) + 5));
  b.Emit(IntToFloat(Kind::Uint64, Kind::Float32), r + 10, i);
  // inf / (2+3i)
  b.Emit(Const, c1, 0, bits(INFINITY));
  b.Emit(Const, c1 + 1, 0, bits(0));
  b.Emit(Const, c3, 0, bits(2));
  b.Emit(Const, c3 + 1, 0, bits(3));
  // The two-slot result goes to x and x+1, and x+1 is y's slot, so y is overwritten here.
  b.Emit(ComplexBinary(FloatOp::Div, Kind::Complex128), x, c1, c3);
  b.Emit(Mov1, r + 11, x + 1);  // its imaginary part
  b.Emit(Return, r, 12);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(b.Finish(), &out), Status::Ok);
  EXPECT_EQ(out[0].f, 0.30000001192092896);
  EXPECT_EQ(out[1].i, -1);
  EXPECT_EQ(out[2].f, 16777216.0);
  EXPECT_EQ(out[3].f, INFINITY);
  EXPECT_EQ(out[4].f, INFINITY);
  EXPECT_TRUE(std::isnan(out[5].f) && std::isnan(out[6].f));
  EXPECT_EQ(out[7].f, 2.0);
  EXPECT_EQ(out[8].f, 0.0);
  EXPECT_EQ(out[9].i, -56);
  EXPECT_EQ(out[10].f, 9.223372e+18f);
  EXPECT_EQ(out[11].f, -INFINITY);
  std::string printed;
  // The print builtin's float format: an explicit sign, six decimals and a three-digit signed
  // exponent.
  op::AppendPrintFloat(printed, 1.5);
  op::AppendPrintFloat(printed, -0.0);
  op::AppendPrintFloat(printed, 1e-300);
  EXPECT_EQ(printed, "+1.500000e+000-0.000000e+000+1.000000e-300");
}

// Runs a function expected to panic and returns the printed chain.
std::string PanicOf(Fx& f, const Func* fn) {
  // EXPECT rather than ASSERT, so the failure text is still returned and compared when the status
  // is wrong.
  std::vector<Slot> res;
  EXPECT_EQ(f.Run(fn, &res), Status::Panicked);
  return f.p.task().FailureText();
}

// Each body emits one faulting operation, and the final Return appended below is never reached.
// Operands that are never written are read as zero or nil: the divisor, the nil pointer and the
// nil interface.
TEST(GointerpRuntimeInterp, RuntimeErrorTexts) {
  struct Case {
    const char* name;
    std::function<void(Fx&, FuncBuilder&)> body;
    std::string want;
  } cases[] = {
      {"divide by zero",
       [](Fx& f, FuncBuilder& b) {
         int32_t x = b.Local(f.I), z = b.Local(f.I);
         b.Emit(Const, x, 0, 1);
         b.Emit(IntBinary(IntOp::Div, Kind::Int), x, x, z);
       },
       "panic: runtime error: integer divide by zero\n"},
      {"slice index",
       [](Fx& f, FuncBuilder& b) {
         // n+1 is the slot right after n, here the slot of i. MakeSlice reads 3 from it as the
         // capacity before i is set to 5 for the index.
         int32_t s = b.Local(f.ty.SliceOf(f.I)), n = b.Local(f.I), i = b.Local(f.I), v = b.Local(f.I);
         b.Emit(Const, n, 0, 3);
         b.Emit(Const, n + 1, 0, 3);
         b.Emit(MakeSlice, s, n, AuxArg(f.I));
         b.Emit(Const, i, 0, 5);
         b.Emit(SliceLoadW, v, s, i);
       },
       "panic: runtime error: index out of range [5] with length 3\n"},
      {"negative string index",
       [](Fx& f, FuncBuilder& b) {
         int32_t s = b.Local(f.S), i = b.Local(f.I), v = b.Local(f.I);
         b.Emit(ConstStr, s, 0, f.Lit("abc"));
         // A negative index is reported without a length, unlike the slice index case.
         b.Emit(Const, i, 0, -1);
         b.Emit(StrIndex, v, s, i);
       },
       "panic: runtime error: index out of range [-1]\n"},
      {"slice bounds",
       [](Fx& f, FuncBuilder& b) {
         int32_t s = b.Local(f.ty.SliceOf(f.I)), n = b.Local(f.I), hi = b.Local(f.I);
         b.Emit(Const, n, 0, 2);
         b.Emit(Const, n + 1, 0, 3);
         b.Emit(MakeSlice, s, n, AuxArg(f.I));
         b.Emit(Const, hi, 0, 5);
         // s[:5] on a slice of capacity 3: the high bound is checked against the capacity, so the
         // message names it.
         b.Emit(SliceExpr, s, s, f.Cut(f.I, -1, hi));
       },
       "panic: runtime error: slice bounds out of range [:5] with capacity 3\n"},
      {"string slice lo > hi",
       [](Fx& f, FuncBuilder& b) {
         int32_t s = b.Local(f.S), lo = b.Local(f.I), hi = b.Local(f.I);
         b.Emit(ConstStr, s, 0, f.Lit("hello"));
         b.Emit(Const, lo, 0, 3);
         b.Emit(Const, hi, 0, 2);
         // StrSlice packs two slot numbers into its aux operand: lo in the low 32 bits and hi in
         // the high 32 bits. Here lo holds 3 and hi holds 2.
         b.Emit(StrSlice, s, s, static_cast<int64_t>(lo) | (static_cast<int64_t>(hi) << 32));
       },
       "panic: runtime error: slice bounds out of range [3:2]\n"},
      {"makeslice len",
       [](Fx& f, FuncBuilder& b) {
         int32_t s = b.Local(f.ty.SliceOf(f.I)), n = b.Local(f.I);
         // Reserves n+1 as the capacity slot, so no other local shares it.
         b.Local(f.I);
         b.Emit(Const, n, 0, -1);
         b.Emit(Const, n + 1, 0, 10);
         b.Emit(MakeSlice, s, n, AuxArg(f.I));
       },
       "panic: runtime error: makeslice: len out of range\n"},
      {"makeslice cap",
       [](Fx& f, FuncBuilder& b) {
         int32_t s = b.Local(f.ty.SliceOf(f.I)), n = b.Local(f.I);
         b.Local(f.I);
         b.Emit(Const, n, 0, 1);
         // A capacity of 2^50 elements is refused with its own message, while a length of 1 is
         // within range.
         b.Emit(Const, n + 1, 0, int64_t{1} << 50);
         b.Emit(MakeSlice, s, n, AuxArg(f.I));
       },
       "panic: runtime error: makeslice: cap out of range\n"},
      {"nil map write",
       [](Fx& f, FuncBuilder& b) {
         const TypeDesc* mt = f.ty.MapOf(f.S, f.I);
         int32_t m = b.Local(mt), k = b.Local(f.S), v = b.Local(f.I), ok = b.Local(f.I);
         b.Emit(ConstStr, k, 0, f.Lit("a"));
         b.Emit(MapLoad, v, m, f.MapA(k, mt, ok));  // reading a nil map is fine
         b.Emit(MapStore, m, k, f.MapA(v, mt));
       },
       "panic: assignment to entry in nil map\n"},
      {"nil pointer",
       [](Fx& f, FuncBuilder& b) {
         int32_t p = b.Local(f.ty.PointerTo(f.I)), v = b.Local(f.I);
         // p is a pointer local that is never set.
         b.Emit(LoadW, v, p);
       },
       "panic: runtime error: invalid memory address or nil pointer dereference\n"
       "[signal SIGSEGV: segmentation violation code=0x1 addr=0x0 pc=0x0]\n"},
      {"type assertion",
       [](Fx& f, FuncBuilder& b) {
         int32_t s = b.Local(f.S), e = b.Local(f.E), v = b.Local(f.I);
         b.Emit(ConstStr, s, 0, f.Lit("x"));
         b.Emit(MakeIface, e, s, AuxArg(f.S));
         // AssertType is for a concrete target type. The message names both the dynamic type and
         // the wanted type.
         b.Emit(AssertType, v, e, f.Assert(f.I, f.E));
       },
       "panic: interface conversion: interface {} is string, not int\n"},
      {"assertion of nil",
       [](Fx& f, FuncBuilder& b) {
         int32_t e = b.Local(f.E), v = b.Local(f.I);
         b.Emit(AssertType, v, e, f.Assert(f.I, f.E));
       },
       "panic: interface conversion: interface {} is nil, not int\n"},
      {"uncomparable map key",
       [](Fx& f, FuncBuilder& b) {
         const TypeDesc* mt = f.ty.MapOf(f.E, f.I);
         const TypeDesc* sl = f.ty.SliceOf(f.I);
         int32_t m = b.Local(mt), s = b.Local(sl), k = b.Local(f.E), v = b.Local(f.I);
         // The key interface holds a nil []int. Its dynamic type is still unhashable, so the store
         // panics while hashing the key, before anything is written.
         b.Emit(MakeMap, m, 0, AuxArg(mt));
         b.Emit(MakeIface, k, s, AuxArg(sl));
         b.Emit(MapStore, m, k, f.MapA(v, mt));
       },
       "panic: runtime error: hash of unhashable type []int\n"},
      {"uncomparable interfaces",
       [](Fx& f, FuncBuilder& b) {
         const TypeDesc* sl = f.ty.SliceOf(f.I);
         int32_t s = b.Local(sl), e = b.Local(f.E), r = b.Local(f.I);
         b.Emit(MakeIface, e, s, AuxArg(sl));
         // Comparing the value with itself still panics, since the check is on the dynamic type
         // and not on the values.
         b.Emit(IfaceCompare(Cmp::Eq), r, e, e);
       },
       "panic: runtime error: comparing uncomparable type []int\n"},
      {"custom string type",
       [](Fx& f, FuncBuilder& b) {
         // A named type with string underlying is printed with its name and the quoted value.
         const TypeDesc* ms = f.ty.Named("main", "MyS", f.S);
         int32_t s = b.Local(ms), e = b.Local(f.E);
         b.Emit(ConstStr, s, 0, f.Lit("x"));
         b.Emit(MakeIface, e, s, AuxArg(ms));
         b.Emit(Panic, e);
       },
       "panic: main.MyS(\"x\")\n"},
      {"float value",
       [](Fx& f, FuncBuilder& b) {
         const TypeDesc* fl = f.ty.Basic(Kind::Float64);
         int32_t x = b.Local(fl), e = b.Local(f.E);
         b.Emit(Const, x, 0, std::bit_cast<int64_t>(1.5));
         b.Emit(MakeIface, e, x, AuxArg(fl));
         b.Emit(Panic, e);
       },
       "panic: +1.500000e+000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fx f;
    FuncBuilder b(f.p, "main.f");
    c.body(f, b);
    b.Emit(Return, 0, 0);
    EXPECT_EQ(PanicOf(f, b.Finish()), c.want);
  }
}

// func f() (r int) {
//   defer func() { if x := recover(); x != nil { r = 42 } }()
//   panic("boom")
// }
TEST(GointerpRuntimeInterp, RecoverResumesWithNamedResults) {
  // The named result lives in a heap cell made by New, so the deferred closure can write it after
  // the panic. The function then reads it back in its epilogue.
  Fx f;
  const TypeDesc* pi = f.ty.PointerTo(f.I);
  FuncBuilder g(f.p, "main.f.func1");
  {
    int32_t p = g.Local(pi), x = g.Local(f.E), isnil = g.Local(f.I), v = g.Local(f.I);
    auto done = g.NewLabel();
    g.Emit(Recover, x);
    // With aux 0 this checks for the nil interface. It jumps to done when recover returned nil,
    // which leaves the result untouched.
    g.Emit(TypeIs, isnil, x, 0);
    g.EmitJump(JumpIfTrue, done, isnil);
    // Captured slot 0 is the cell pointer that MakeClosure copied from rp.
    g.Emit(CapturePtr, p, 0);
    g.Emit(Const, v, 0, 42);
    g.Emit(StoreW, p, v);
    g.Bind(done);
    g.Emit(Return, 0, 0);
  }
  Func* deferred = g.Finish();

  FuncBuilder b(f.p, "main.f");
  b.Results(1);
  int32_t rp = b.Local(pi), clo = b.Local(f.ty.FuncOf({}, {}, false)), res = b.Local(f.I);
  auto epilogue = b.NewLabel();
  b.Emit(New, rp, 0, AuxArg(f.I));
  b.Emit(MakeClosure, clo, rp, f.Clo(deferred, 1));
  b.Emit(Defer, clo);
  f.EmitPanicStr(b, "boom");
  b.Bind(epilogue);
  // Marks the epilogue as where execution resumes once a deferred call recovers. The normal path
  // reaches the same code by falling through, so both run the remaining defers and load the cell.
  b.SetRecover(epilogue);
  b.Emit(RunDefers);
  b.Emit(LoadW, res, rp);
  b.Emit(Return, res, 1);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(b.Finish(), &out), Status::Ok);
  EXPECT_EQ(out[0].i, 42);
  // Recovery removes the panic from the task, and the cell and closure are released too.
  EXPECT_TRUE(f.p.task().panics.empty());
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// Defers run last in, first out, so the indirect helper runs first. Its recover returns nothing,
// because it is called from the deferred function rather than being the deferred function. The
// repanic then raises the same value again, which prints as a recovered panic followed by the new
// one.
TEST(GointerpRuntimeInterp, PanicChains) {
  // defer func() { r := recover(); panic(r) }(); panic("first")
  Fx f;
  FuncBuilder g(f.p, "main.main.func1");
  int32_t r = g.Local(f.E);
  g.Emit(Recover, r);
  g.Emit(Panic, r);
  g.Emit(Return, 0, 0);
  Func* repanic = g.Finish();
  // A deferred call that recover() nothing: recover only works in the
  // deferred call itself, not in what it calls.
  FuncBuilder h(f.p, "main.helper");
  int32_t hr = h.Local(f.E);
  h.Emit(Recover, hr);
  h.Emit(Return, 0, 0);
  Func* helper = h.Finish();
  FuncBuilder k(f.p, "main.main.func2");
  int32_t kca = k.CallArea(0);
  k.Emit(CallDirect, kca, 0, AuxArg(helper));
  k.Emit(Return, 0, 0);
  Func* indirect = k.Finish();

  FuncBuilder b(f.p, "main.main");
  int32_t c1 = b.Local(f.ty.FuncOf({}, {}, false)), c2 = b.Local(f.ty.FuncOf({}, {}, false));
  b.Emit(MakeClosure, c1, 0, f.Clo(repanic, 0));
  b.Emit(Defer, c1);
  b.Emit(MakeClosure, c2, 0, f.Clo(indirect, 0));
  b.Emit(Defer, c2);
  f.EmitPanicStr(b, "first");
  b.Emit(Return, 0, 0);
  EXPECT_EQ(PanicOf(f, b.Finish()), "panic: first [recovered]\n\tpanic: first\n");
  Slot v[2];
  // TakePanicValue hands over the last panic's two interface slots: the type word, here the string
  // type, then the data. The caller must release them, after which the heap is empty.
  f.p.task().TakePanicValue(v);
  EXPECT_EQ(v[0].cp, f.S);
  ReleaseValue(f.E, v);
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

TEST(GointerpRuntimeInterp, DeferredNilFuncPanicsWhenCalled) {
  // var f func(); defer f(); panic("x")
  Fx f;
  FuncBuilder b(f.p, "main.main");
  int32_t fv = b.Local(f.ty.FuncOf({}, {}, false));
  // Deferring a nil func value is accepted. It faults only when unwinding calls it, adding a
  // nil-dereference panic to the chain after "x".
  b.Emit(Defer, fv);
  f.EmitPanicStr(b, "x");
  b.Emit(Return, 0, 0);
  EXPECT_EQ(PanicOf(f, b.Finish()),
            "panic: x\n\tpanic: runtime error: invalid memory address or nil pointer dereference\n"
            "[signal SIGSEGV: segmentation violation code=0x1 addr=0x0 pc=0x0]\n");
  EXPECT_EQ(f.p.heap().Live(), 2u);  // the last panic's value, kept for TakePanicValue
}

TEST(GointerpRuntimeInterp, ErrorValuesPrintThroughTheirMethod) {
  // type E struct{}; func (E) Error() string { return "custom err" }; panic(E{})
  Fx f;
  TypeDesc* et = f.ty.Named("main", "E", f.ty.StructOf({}));
  FuncBuilder m(f.p, "main.E.Error");
  m.Param(f.I);  // the receiver's data word (unused: E has no fields)
  // A string result takes three slots: data pointer, length and owning object, the same layout
  // built by hand in InteriorPointersAndAdoptedBytes.
  m.Results(3);
  int32_t s = m.Local(f.S);
  m.Emit(ConstStr, s, 0, f.Lit("custom err"));
  m.Emit(Return, s, 3);
  Func* errfn = m.Finish();
  // With an Error method attached, printing the panic calls it instead of printing the struct
  // value.
  Types::SetMethods(et, {{"Error", f.ty.FuncOf({}, {f.S}, false), errfn}});
  FuncBuilder b(f.p, "main.main");
  int32_t v = b.Local(et), e = b.Local(f.E);
  b.Emit(MakeIface, e, v, AuxArg(et));
  b.Emit(Panic, e);
  b.Emit(Return, 0, 0);
  EXPECT_EQ(PanicOf(f, b.Finish()), "panic: custom err\n");
}

TEST(GointerpRuntimeInterp, InterfaceMethodCalls) {
  // type Num int; func (n Num) Twice() int { return 2*int(n) }
  // type Str string; func (s Str) Twice() int { return 2*len(s) }
  // sum over []Twicer{Num(5), Str("abc"), Num(1)}
  Fx f;
  TypeDesc* num = f.ty.Named("main", "Num", f.I);
  TypeDesc* str = f.ty.Named("main", "Str", f.S);
  const TypeDesc* sig = f.ty.FuncOf({}, {f.I}, false);
  const TypeDesc* twicer = f.ty.Named("main", "Twicer", f.ty.InterfaceOf({{"Twice", sig, nullptr}}));
  FuncBuilder n(f.p, "main.Num.Twice");
  // Num's method gets its receiver as a plain int parameter, taken straight from the interface's
  // data word, while Str's method takes the box.
  int32_t nr = n.Param(num);
  n.Results(1);
  n.Emit(IntBinary(IntOp::Add, Kind::Int), nr, nr, nr);
  n.Emit(Return, nr, 1);
  Types::SetMethods(num, {{"Twice", sig, n.Finish()}});
  // Str is boxed in an interface: its method takes the box.
  FuncBuilder s(f.p, "main.Str.Twice");
  int32_t box = s.ObjParam();
  s.Results(1);
  int32_t sv = s.Local(f.S), r = s.Local(f.I);
  s.Emit(Unbox, sv, box, AuxArg(str));
  // sv+1 is the length slot of the unboxed string.
  s.Emit(IntBinary(IntOp::Add, Kind::Int), r, sv + 1, sv + 1);
  s.Emit(Return, r, 1);
  Types::SetMethods(str, {{"Twice", sig, s.Finish()}});

  // Method index 0 of Twicer, used by CallIface to find Twice in the dynamic type's methods.
  CallSite site{twicer, 0};
  FuncBuilder b(f.p, "main.sum");
  b.Results(1);
  // lc and the slot reserved after it are the length and capacity MakeSlice reads.
  int32_t sl = b.Local(f.ty.SliceOf(twicer)), lc = b.Local(f.I);
  b.Local(f.I);
  int32_t v = b.Local(twicer), x = b.Local(num), y = b.Local(str), i = b.Local(f.I), sum = b.Local(f.I);
  int32_t ca = b.CallArea(1);
  b.Emit(Const, lc, 0, 3);
  b.Emit(Const, lc + 1, 0, 3);
  b.Emit(MakeSlice, sl, lc, AuxArg(twicer));
  b.Emit(Const, x, 0, 5);
  b.Emit(MakeIface, v, x, AuxArg(num));
  b.Emit(Const, i, 0, 0);
  // For SliceStore the Elem slot is the stored value, here v; the index comes from i.
  b.Emit(SliceStore, sl, i, f.Elem(v, twicer));
  b.Emit(ConstStr, y, 0, f.Lit("abc"));
  b.Emit(MakeIface, v, y, AuxArg(str));
  b.Emit(Const, i, 0, 1);
  b.Emit(SliceStore, sl, i, f.Elem(v, twicer));
  b.Emit(Const, x, 0, 1);
  b.Emit(MakeIface, v, x, AuxArg(num));
  b.Emit(Const, i, 0, 2);
  b.Emit(SliceStore, sl, i, f.Elem(v, twicer));
  b.Emit(Const, i, 0, 0);
  auto top = b.NewLabel(), done = b.NewLabel();
  b.Bind(top);
  b.EmitJump(IntCompareJump(Cmp::Ge, Kind::Int, true), done, i, 3);
  // For SliceLoad the Elem slot is the index instead. sum is never set before the loop, so this
  // relies on fresh locals being zero: 10 + 6 + 2 = 18.
  b.Emit(SliceLoad, v, sl, f.Elem(i, twicer));
  b.Emit(CallIface, v, ca, AuxArg(&site));
  b.Emit(IntBinary(IntOp::Add, Kind::Int), sum, sum, ca);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), i, i, 1);
  b.EmitJump(Jump, top);
  b.Bind(done);
  b.Emit(Return, sum, 1);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(b.Finish(), &out), Status::Ok);
  EXPECT_EQ(out[0].i, 18);
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// var e interface{} = T{}; e.(I) fails naming the missing method; a
// recovered runtime error asserts to error and its Error method runs
// through an interface call.
TEST(GointerpRuntimeInterp, InterfaceAssertions) {
  Fx f;
  const TypeDesc* sig = f.ty.FuncOf({}, {f.S}, false);
  const TypeDesc* stringer = f.ty.Named("fmt", "Stringer", f.ty.InterfaceOf({{"String", sig, nullptr}}));
  TypeDesc* t = f.ty.Named("main", "T", f.ty.StructOf({}));
  {
    FuncBuilder b(f.p, "main.bad");
    int32_t v = b.Local(t), e = b.Local(f.E), i = b.Local(stringer), ok = b.Local(f.I);
    b.Emit(MakeIface, e, v, AuxArg(t));
    // With the ok slot the failed assertion only records false.
    b.Emit(AssertIface, i, e, f.Assert(stringer, f.E, ok));  // comma-ok: no panic
    b.Emit(AssertIface, i, e, f.Assert(stringer, f.E));
    b.Emit(Return, 0, 0);
    EXPECT_EQ(PanicOf(f, b.Finish()),
              "panic: interface conversion: main.T is not fmt.Stringer: missing method String\n");
  }
  // func g() (s string) {
  //   defer func() { s = recover().(error).Error() }()
  //   var a []int; i := 7; _ = a[i]
  // }
  CallSite site{f.p.errorType(), 0};
  // The deferred function recovers the runtime error, asserts it to error and calls Error through
  // the call site. The result is stored through the captured cell for the named result.
  FuncBuilder d(f.p, "main.g.func1");
  int32_t r = d.Local(f.E), err = d.Local(f.p.errorType()), sp = d.Local(f.ty.PointerTo(f.S));
  int32_t ca = d.CallArea(3);
  d.Emit(Recover, r);
  d.Emit(AssertIface, err, r, f.Assert(f.p.errorType(), f.E));
  d.Emit(CallIface, err, ca, AuxArg(&site));
  d.Emit(CapturePtr, sp, 0);
  // Store with the string type keeps its own reference in the cell, so the call area's reference
  // is then cleared, as its comment says.
  d.Emit(Store, sp, ca, AuxArg(f.S));
  d.Emit(Clear, ca, 0, AuxArg(f.S));  // the result's reference, given up after the copy
  d.Emit(Return, 0, 0);
  Func* deferred = d.Finish();
  FuncBuilder b(f.p, "main.g");
  b.Results(3);
  int32_t sp2 = b.Local(f.ty.PointerTo(f.S)), clo = b.Local(f.ty.FuncOf({}, {}, false));
  int32_t a = b.Local(f.ty.SliceOf(f.I)), i = b.Local(f.I), v = b.Local(f.I), res = b.Local(f.S);
  auto epi = b.NewLabel();
  b.Emit(New, sp2, 0, AuxArg(f.S));
  b.Emit(MakeClosure, clo, sp2, f.Clo(deferred, 1));
  b.Emit(Defer, clo);
  b.Emit(Const, i, 0, 7);
  // a is a nil slice, so index 7 panics with length 0. The panic is recovered, and execution
  // resumes at epi.
  b.Emit(SliceLoadW, v, a, i);
  b.Bind(epi);
  b.SetRecover(epi);
  b.Emit(RunDefers);
  // Load copies the string out with its own reference. The caller owns the result and releases it
  // below, which is why the heap ends empty.
  b.Emit(Load, res, sp2, AuxArg(f.S));
  b.Emit(Return, res, 3);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(b.Finish(), &out), Status::Ok);
  EXPECT_EQ(StrView(out.data()), "runtime error: index out of range [7] with length 0");
  ReleaseValue(f.S, out.data());
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// p := &s[1]; s = nil: the element stays reachable through p. Entry bytes
// adopted without a copy stay shared with the host's buffer.
TEST(GointerpRuntimeInterp, InteriorPointersAndAdoptedBytes) {
  Fx f;
  const TypeDesc* sl = f.ty.SliceOf(f.I);
  FuncBuilder b(f.p, "main.main");
  b.Results(1);
  int32_t r = b.Local(f.I), s = b.Local(sl), n = b.Local(f.I), p = b.Local(f.ty.PointerTo(f.I)), i = b.Local(f.I);
  b.Local(f.I);
  b.Emit(Const, n, 0, 3);
  b.Emit(Const, n + 1, 0, 3);
  b.Emit(MakeSlice, s, n, AuxArg(f.I));
  b.Emit(Const, i, 0, 1);
  b.Emit(Const, r, 0, 99);
  b.Emit(SliceStoreW, s, i, r);
  // p points into s's backing array. After Clear drops the slice's reference, the pointer alone
  // keeps the array alive, so 99 is still read through it.
  b.Emit(SliceElemAddr, p, s, f.Elem(i, f.I));
  b.Emit(Clear, s, 0, AuxArg(sl));
  b.Emit(LoadW, r, p);
  b.Emit(Return, r, 1);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(b.Finish(), &out), Status::Ok);
  EXPECT_EQ(out[0].i, 99);

  core::Bytes data = core::Bytes::Copy(std::string_view("host entry data"));
  // Adopt wraps the host bytes in a heap object without copying them, sharing ownership with data.
  Object* o = f.p.heap().Adopt(data);
  EXPECT_EQ(data.owner().use_count(), 2);  // `data` and the object
  // A string value's three slots: data pointer, length and owning object.
  Slot str[3] = {{.cp = data.data()}, {.u = data.size()}, {.p = o}};
  EXPECT_EQ(StrView(str), "host entry data");
  Release(o);
  EXPECT_EQ(data.owner().use_count(), 1);
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// func counter() func() int { n := 0; return func() int { n++; return n } }
TEST(GointerpRuntimeInterp, ClosuresShareCapturedVariables) {
  // Each counter() call makes its own cell, and each closure captures that cell's pointer. So a
  // and b count separately: a reaches 3 and b reaches 2, giving 3*10 + 2 = 32.
  Fx f;
  const TypeDesc* pi = f.ty.PointerTo(f.I);
  const TypeDesc* ft = f.ty.FuncOf({}, {f.I}, false);
  FuncBuilder in(f.p, "main.counter.func1");
  in.Results(1);
  int32_t p = in.Local(pi), v = in.Local(f.I);
  in.Emit(CapturePtr, p, 0);
  in.Emit(LoadW, v, p);
  in.Emit(IntBinaryImm(IntOp::Add, Kind::Int), v, v, 1);
  in.Emit(StoreW, p, v);
  in.Emit(Return, v, 1);
  Func* inc = in.Finish();
  FuncBuilder c(f.p, "main.counter");
  c.Results(1);
  int32_t np = c.Local(pi), fv = c.Local(ft);
  c.Emit(New, np, 0, AuxArg(f.I));
  c.Emit(MakeClosure, fv, np, f.Clo(inc, 1));
  c.Emit(Return, fv, 1);
  Func* counter = c.Finish();
  // a, b := counter(), counter(); a(); a(); b(); return a()*10 + b()
  FuncBuilder m(f.p, "main.main");
  m.Results(1);
  int32_t a = m.Local(ft), b = m.Local(ft), x = m.Local(f.I), y = m.Local(f.I);
  int32_t ca = m.CallArea(1);
  m.Emit(CallDirect, ca, 0, AuxArg(counter));
  m.Emit(Move, a, ca, 1);
  m.Emit(CallDirect, ca, 0, AuxArg(counter));
  m.Emit(Move, b, ca, 1);
  m.Emit(CallFunc, a, ca);
  m.Emit(CallFunc, a, ca);
  m.Emit(CallFunc, b, ca);
  m.Emit(CallFunc, a, ca);
  m.Emit(Mov1, x, ca);
  m.Emit(CallFunc, b, ca);
  m.Emit(Mov1, y, ca);
  m.Emit(IntBinaryImm(IntOp::Mul, Kind::Int), x, x, 10);
  m.Emit(IntBinary(IntOp::Add, Kind::Int), x, x, y);
  m.Emit(Return, x, 1);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(m.Finish(), &out), Status::Ok);
  EXPECT_EQ(out[0].i, 32);
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

TEST(GointerpRuntimeInterp, StringsAndSlicesShareStorage) {
  Fx f;
  const TypeDesc* bs = f.ty.SliceOf(f.U8);
  const TypeDesc* rs = f.ty.SliceOf(f.ty.Basic(Kind::Int32));
  FuncBuilder b(f.p, "main.main");
  // s and t take three slots each and are followed by capx, nr and rsum, so Return s, 9 returns
  // exactly these locals in order.
  b.Results(3 + 3 + 1 + 1 + 1);
  // results: s (string), t (string), cap(x), len(runes), sum of runes
  int32_t s = b.Local(f.S), t = b.Local(f.S), capx = b.Local(f.I), nr = b.Local(f.I), rsum = b.Local(f.I);
  int32_t x = b.Local(bs), y = b.Local(bs), lit = b.Local(f.S), ch = b.Local(f.I), i = b.Local(f.I);
  // st's state uses three slots, which is why two locals are reserved after it. StrRangeNext
  // leaves the rune in st+2 and jumps to done when the string is exhausted.
  int32_t hi = b.Local(f.I), runes = b.Local(rs), st = b.Local(f.I);
  b.Local(f.I);
  b.Local(f.I);
  // x := []byte("héllo"); y := x[:2]; y = append(y, 'X') (writes into x's array)
  b.Emit(ConstStr, lit, 0, f.Lit("h\xc3\xa9llo"));
  b.Emit(BytesFromStr, x, lit);
  b.Emit(Const, hi, 0, 2);
  b.Emit(SliceExpr, y, x, f.Cut(f.U8, -1, hi));
  b.Emit(Const, ch, 0, 'X');
  // y = x[:2] has spare capacity, so the append writes 'X' into x[2], over the 0xa9 byte. x
  // becomes "h\xc3Xllo" and s becomes "h\xc3Xllo!".
  b.Emit(Append1, y, ch, AuxArg(f.U8));
  // s = string(x) + "!"; t = s[1:3]
  b.Emit(StrFromBytes, s, x);
  b.Emit(ConstStr, lit, 0, f.Lit("!"));
  b.Emit(StrConcat, s, s, lit);
  b.Emit(Const, i, 0, 1);
  b.Emit(Const, hi, 0, 3);
  // t = s[1:3] is "\xc3X".
  b.Emit(StrSlice, t, s, static_cast<int64_t>(i) | (static_cast<int64_t>(hi) << 32));
  // x+2 is the slice's capacity slot.
  b.Emit(Mov1, capx, x + 2);
  // runes := []rune("héllo"); for _, r := range "héllo" { rsum += r }
  b.Emit(ConstStr, lit, 0, f.Lit("h\xc3\xa9llo"));
  b.Emit(RunesFromStr, runes, lit);
  b.Emit(Mov1, nr, runes + 1);
  auto top = b.NewLabel(), done = b.NewLabel();
  b.Bind(top);
  b.EmitJump(StrRangeNext, done, lit, st);
  b.Emit(IntBinary(IntOp::Add, Kind::Int), rsum, rsum, st + 2);
  b.EmitJump(Jump, top);
  b.Bind(done);
  b.Emit(Return, s, 9);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(b.Finish(), &out), Status::Ok);
  EXPECT_EQ(StrView(&out[0]), std::string_view("h\xc3"
                                               "Xllo!"));
  EXPECT_EQ(StrView(&out[3]), "\xc3X");
  // Go: []byte of a 6-byte string rounds its capacity to the 8-byte class.
  EXPECT_EQ(out[6].i, 8);
  EXPECT_EQ(out[7].i, 5);
  EXPECT_EQ(out[8].i, 'h' + 0xe9 + 'l' + 'l' + 'o');
  // Both strings were returned with references the test now owns.
  ReleaseValue(f.S, &out[0]);
  ReleaseValue(f.S, &out[3]);
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// Arrays by value and behind pointers, append of slices and strings
// (including a slice appended to itself), copy, string comparison,
// interface comparison and the print builtins.
TEST(GointerpRuntimeInterp, ArraysAppendCopyAndPrint) {
  Fx f;
  std::string printed;
  f.p.print = [&](std::string_view s) { printed += s; };
  const TypeDesc* arr5 = f.ty.ArrayOf(f.U8, 5);
  const TypeDesc* arr3 = f.ty.ArrayOf(f.S, 3);
  const TypeDesc* bsl = f.ty.SliceOf(f.U8);
  const TypeDesc* isl = f.ty.SliceOf(f.I);
  FuncBuilder b(f.p, "main.main");
  b.Results(6);
  int32_t r = b.Local(f.I);
  // The six results are r through r+5, taken first.
  for (int k = 1; k < 6; ++k) b.Local(f.I);
  int32_t arr = b.Local(arr3), str = b.Local(f.S), i = b.Local(f.I), ch = b.Local(f.I);
  int32_t pa = b.Local(f.ty.PointerTo(arr5)), q = b.Local(f.ty.PointerTo(f.U8)), bs = b.Local(bsl);
  int32_t lo = b.Local(f.I), hi = b.Local(f.I), x = b.Local(isl), y = b.Local(isl), n = b.Local(f.I);
  b.Local(f.I);
  int32_t e1 = b.Local(f.E), e2 = b.Local(f.E), fl = b.Local(f.ty.Basic(Kind::Float64)), tmp = b.Local(f.S);
  // arr[1] = "x"; r[0] = arr[1] == "x"
  b.Emit(ConstStr, str, 0, f.Lit("x"));
  b.Emit(Const, i, 0, 1);
  // The [3]string array lives in the locals, and Elem's length 3 bounds the index. Overwriting str
  // with "other" before the load proves the compare sees the array's element.
  b.Emit(ArrayStore, arr, str, f.Elem(i, f.S, 3));
  b.Emit(ConstStr, str, 0, f.Lit("other"));
  b.Emit(ArrayLoad, str, arr, f.Elem(i, f.S, 3));
  b.Emit(ConstStr, tmp, 0, f.Lit("x"));
  b.Emit(StrCompare(Cmp::Eq), r, str, tmp);
  // pa := new([5]byte); pa[i] = 'a'+i; bs = pa[1:4]
  b.Emit(New, pa, 0, AuxArg(arr5));
  for (int k = 0; k < 5; ++k) {
    b.Emit(Const, i, 0, k);
    b.Emit(Const, ch, 0, 'a' + k);
    b.Emit(ArrayElemAddr, q, pa, f.Elem(i, f.U8, 5));
    b.Emit(Store, q, ch, AuxArg(f.U8));
  }
  b.Emit(Const, lo, 0, 1);
  b.Emit(Const, hi, 0, 4);
  // The fifth field carries the array length 5. bs = pa[1:4] is "bcd" with length 3 and capacity
  // 4.
  f.slices.push_back(std::make_unique<SliceArg>(SliceArg{lo, hi, -1, f.U8, 5}));
  b.Emit(ArraySliceExpr, bs, pa, AuxArg(f.slices.back().get()));
  // bs = append(bs, "xyz"...); n = copy(bs, "QQ"); str = string(bs)
  b.Emit(ConstStr, str, 0, f.Lit("xyz"));
  // Appending three bytes to a slice of length 3 and capacity 4 needs 6, so the array grows.
  b.Emit(AppendStr, bs, str);
  b.Emit(Mov1, r + 1, bs + 1);
  b.Emit(Mov1, r + 2, bs + 2);
  b.Emit(ConstStr, str, 0, f.Lit("QQ"));
  // copy moves min(6, 2) = 2 bytes, so r+3 is 2 and bs becomes "QQdxyz".
  b.Emit(CopySlice, r + 3, bs, f.Elem(str, f.S));
  b.Emit(StrFromBytes, str, bs);
  // x := []int{1, 2, 3}; y = append(x[:1], x...)
  b.Emit(Const, n, 0, 3);
  b.Emit(Const, n + 1, 0, 3);
  b.Emit(MakeSlice, x, n, AuxArg(f.I));
  for (int k = 0; k < 3; ++k) {
    b.Emit(Const, i, 0, k);
    b.Emit(Const, ch, 0, k + 1);
    b.Emit(SliceStoreW, x, i, ch);
  }
  b.Emit(Const, hi, 0, 1);
  b.Emit(SliceExpr, y, x, f.Cut(f.I, -1, hi));
  // x[:1] has capacity 3, but appending x's three elements needs 4, so y gets a new array. Its
  // elements are [1 1 2 3], so len(y) is 4 and y[3] is 3.
  b.Emit(AppendSlice, y, x, AuxArg(f.I));
  // println(len(y), y[3], str, 1.5, true)
  b.Emit(Const, i, 0, 3);
  b.Emit(SliceLoadW, n, y, i);
  b.Emit(PrintValue, y + 1, 0, AuxArg(f.I));
  b.Emit(PrintSpace);
  b.Emit(PrintValue, n, 0, AuxArg(f.I));
  b.Emit(PrintSpace);
  b.Emit(PrintValue, str, 0, AuxArg(f.S));
  b.Emit(PrintSpace);
  b.Emit(Const, fl, 0, std::bit_cast<int64_t>(1.5));
  b.Emit(PrintValue, fl, 0, AuxArg(f.ty.Basic(Kind::Float64)));
  b.Emit(PrintSpace);
  b.Emit(Const, ch, 0, 1);
  // A bool is printed from the value 1 as true.
  b.Emit(PrintValue, ch, 0, AuxArg(f.ty.Basic(Kind::Bool)));
  b.Emit(PrintNewline);
  // interface{}(3) == interface{}(3)
  b.Emit(Const, ch, 0, 3);
  b.Emit(MakeIface, e1, ch, AuxArg(f.I));
  b.Emit(MakeIface, e2, ch, AuxArg(f.I));
  b.Emit(IfaceCompare(Cmp::Eq), r + 4, e1, e2);
  // str < "QR"
  b.Emit(ConstStr, tmp, 0, f.Lit("QR"));
  // "QQdxyz" < "QR": the first bytes match, and 'Q' < 'R' decides it.
  b.Emit(StrCompare(Cmp::Lt), r + 5, str, tmp);
  b.Emit(Return, r, 6);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(b.Finish(), &out), Status::Ok);
  EXPECT_EQ(out[0].i, 1);
  EXPECT_EQ(out[1].i, 6);  // len(pa[1:4]) + 3
  EXPECT_EQ(out[2].i, 8);  // its capacity of 4 grown by Go's rule
  EXPECT_EQ(out[3].i, 2);
  EXPECT_EQ(out[4].i, 1);
  EXPECT_EQ(out[5].i, 1);
  EXPECT_EQ(printed, "4 3 QQdxyz +1.500000e+000 true\n");
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// Counts words of a []string into a map[string]int and reads back a few
// counts; then ranges over the map deleting every entry.
TEST(GointerpRuntimeInterp, MapWordCount) {
  Fx f;
  const TypeDesc* mt = f.ty.MapOf(f.S, f.I);
  const TypeDesc* ss = f.ty.SliceOf(f.S);
  // The key slot is filled in once k exists below. MapIterNext reads the record through its
  // address, so it must outlive every run of fn, as it does here.
  IterArg itarg{0, -1, mt};
  FuncBuilder b(f.p, "main.count");
  // A slice parameter takes four slots, matching args below: pointer, length, capacity and owner.
  // words+1 is the length.
  int32_t words = b.Param(ss);
  b.Results(3);
  int32_t r0 = b.Local(f.I);
  b.Local(f.I);
  b.Local(f.I);
  int32_t m = b.Local(mt), i = b.Local(f.I), w = b.Local(f.S), c = b.Local(f.I), n = b.Local(f.I);
  b.Local(f.I);
  int32_t it = b.ObjLocal(), k = b.Local(f.S), after = b.Local(f.I), the = b.Local(f.I);
  itarg.key = k;
  b.Emit(MakeMap, m, 0, AuxArg(mt));
  auto top = b.NewLabel(), done = b.NewLabel();
  b.Bind(top);
  // The false makes the last operand a slot, the length, rather than an immediate. i starts at
  // zero.
  b.EmitJump(IntCompareJump(Cmp::Ge, Kind::Int, false), done, i, words + 1);
  b.Emit(SliceLoad, w, words, f.Elem(i, f.S));
  // A missing word reads as 0, so each first sight stores 1. The text gives 5 keys: the 3, and 2,
  // cat, dog and end 1 each.
  b.Emit(MapLoad, c, m, f.MapA(w, mt));
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), c, c, 1);
  b.Emit(MapStore, m, w, f.MapA(c, mt));
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), i, i, 1);
  b.EmitJump(Jump, top);
  b.Bind(done);
  b.Emit(MapLen, n, m);
  // m["the"] += 10; m["new"]++ through references into the map
  int32_t ref = b.Local(f.ty.PointerTo(f.I));
  b.Emit(ConstStr, w, 0, f.Lit("the"));
  b.Emit(MapRef, ref, m, f.MapA(w, mt));
  b.Emit(LoadW, c, ref);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), c, c, 10);
  b.Emit(StoreW, ref, c);
  b.Emit(ConstStr, w, 0, f.Lit("new"));
  // MapRef adds an entry for a missing key, so "new" makes 6 entries. n becomes 5 + 6 = 11, and
  // "the" becomes 3 + 10 = 13.
  b.Emit(MapRef, ref, m, f.MapA(w, mt));
  b.Emit(LoadW, c, ref);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), c, c, 1);
  b.Emit(StoreW, ref, c);
  b.Emit(MapLen, n + 1, m);
  b.Emit(IntBinary(IntOp::Add, Kind::Int), n, n, n + 1);  // 5 + 6
  b.Emit(ConstStr, w, 0, f.Lit("the"));
  b.Emit(MapLoad, the, m, f.MapA(w, mt));
  auto rtop = b.NewLabel(), rdone = b.NewLabel();
  b.Emit(MapIterInit, it, m);
  b.Bind(rtop);
  b.EmitJump(MapIterNext, rdone, it, AuxArg(&itarg));
  // Each entry is deleted while the range runs, so the length after the loop is 0.
  b.Emit(MapDelete, m, k, AuxArg(mt));
  b.EmitJump(Jump, rtop);
  b.Bind(rdone);
  b.Emit(MapLen, after, m);
  b.Emit(Mov1, r0, n);
  b.Emit(Mov1, r0 + 1, the);
  b.Emit(Mov1, r0 + 2, after);
  b.Emit(Return, r0, 3);
  Func* fn = b.Finish();

  const char* text[] = {"the", "cat", "and", "the", "dog", "and", "the", "end"};
  Object* arr = f.p.heap().NewData(f.S, 8);
  // Each string element takes three slots in the heap array.
  for (int j = 0; j < 8; ++j) StaticString(arr->slots() + 3 * j, text[j]);
  Slot args[4] = {{.p = arr->slots()}, {.u = 8}, {.u = 8}, {.p = arr}};
  Slot res[3];
  ASSERT_EQ(f.p.task().Call(fn, args, res), Status::Ok);
  EXPECT_EQ(res[0].i, 11);
  EXPECT_EQ(res[1].i, 13);
  EXPECT_EQ(res[2].i, 0);
  // Drops the test's own reference to the words array once fn has returned.
  Release(arr);
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// In the builds with trust checks (the sanitizer trees, debug builds), a
// value whose type breaks what an instruction trusts ends the process
// naming the instruction, before anything reads through it.
TEST(GointerpRuntimeInterpDeathTest, BrokenTrustNamesTheInstruction) {
#if defined(GOINTERP_TRUST_CHECKS) && GOINTERP_TRUST_CHECKS
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* want;  // a regular expression
    std::function<void(Fx&, FuncBuilder&)> emit;
  };
  const Case cases[] = {
      // A concrete value in an interface's slots without its type: the
      // type word is a number.
      {"trust check failed in Copy \\(interface\\)",
       [](Fx& f, FuncBuilder& b) {
         int32_t e = b.Local(f.E), e2 = b.Local(f.E);
         b.Emit(Const, e, 0, 42);
         b.Emit(Copy, e2, e, AuxArg(f.E));
       }},
      {"trust check failed in CallIface",
       [](Fx& f, FuncBuilder& b) {
         const TypeDesc* sig = f.ty.FuncOf({}, {}, false);
         // Static, because the instruction keeps the site's address. Its interface is filled in
         // when the case runs.
         static CallSite site{nullptr, 0};
         site.iface = f.ty.InterfaceOf({{"M", sig, nullptr}});
         int32_t i = b.Local(f.I), e = b.Local(site.iface);
         int32_t ca = b.CallArea(1);
         b.Emit(Const, i, 0, 7);
         b.Emit(MakeIface, e, i, AuxArg(f.I));  // int has no method M
         b.Emit(CallIface, e, ca, AuxArg(&site));
       }},
      // An interface value boxed again as if its type were concrete.
      {"trust check failed in boxing \\(MakeIface\\)",
       [](Fx& f, FuncBuilder& b) {
         int32_t e = b.Local(f.E), e2 = b.Local(f.E);
         // e is an interface, yet it is boxed as if the empty interface type were a concrete type.
         b.Emit(MakeIface, e2, e, AuxArg(f.E));
       }},
      {"trust check failed in MapStore",
       [](Fx& f, FuncBuilder& b) {
         const TypeDesc* si = f.ty.MapOf(f.S, f.I);
         const TypeDesc* ii = f.ty.MapOf(f.I, f.I);
         int32_t m = b.Local(si), k = b.Local(f.I), v = b.Local(f.I);
         b.Emit(MakeMap, m, 0, AuxArg(si));
         // The record names map[int]int while the map is map[string]int.
         b.Emit(MapStore, m, k, f.MapA(v, ii));
       }},
      {"trust check failed in ChanSend",
       [](Fx& f, FuncBuilder& b) {
         const TypeDesc* c = f.ty.ChanOf(f.I);
         int32_t ch = b.Local(c), v = b.Local(f.S), n = b.Local(f.I);
         b.Emit(Const, n, 0, 1);
         b.Emit(MakeChan, ch, n, AuxArg(c));
         // A string value is sent on a chan int.
         b.Emit(ChanSend, ch, v, AuxArg(f.S));
       }},
  };
  for (const Case& c : cases) {
    EXPECT_DEATH(
        {
          Fx f;
          FuncBuilder b(f.p, "main.f");
          c.emit(f, b);
          b.Emit(Return, 0, 0);
          f.Run(b.Finish());
        },
        c.want);
  }
#else
  GTEST_SKIP() << "trust checks are off in this build";
#endif
}

TEST(GointerpRuntimeInterp, RunawayRecursionIsACleanFatalError) {
  Program::Options o;
  o.maxFrames = 5000;
  Program p(o);
  FuncBuilder b(p, "main.f");
  int32_t s = b.Local(p.stringType());
  int32_t ca = b.CallArea(0);
  // Each frame holds a string, so reaching a live count of 0 after the fatal error proves
  // unwinding released every frame's locals.
  b.Emit(StrFromRune, s, s);  // a string in every frame, released on the way out
  b.Emit(CallDirect, ca, 0, AuxArg(b.func()));
  b.Emit(Return, 0, 0);
  Func* fn = b.Finish();
  Slot none[1];
  EXPECT_EQ(p.task().Call(fn, none, none), Status::Fatal);
  EXPECT_NE(p.task().FailureText().find("fatal error: stack overflow"), std::string::npos);
  EXPECT_EQ(p.heap().Live(), 0u);
  // The task is usable again.
  FuncBuilder k(p, "main.k");
  k.Results(1);
  int32_t v = k.Local(p.types().Basic(Kind::Int));
  k.Emit(Const, v, 0, 7);
  k.Emit(Return, v, 1);
  Slot out[1];
  ASSERT_EQ(p.task().Call(k.Finish(), none, out), Status::Ok);
  EXPECT_EQ(out[0].i, 7);
}

// A native function that cancels the program (as the host does from its
// context) stops a loop at its next backward jump; a deferred call does not run.
TEST(GointerpRuntimeInterp, CancellationStopsLoops) {
  Fx f;
  // Takes no parameters or results and holds no references. Calling it only asks the program to
  // cancel.
  Func* cancel = f.p.NewNative("host.cancel", [](Task* t, Slot*, Slot*, const void*) { t->prog.Cancel(); }, 0, 0, {});
  FuncBuilder b(f.p, "main.spin");
  int32_t i = b.Local(f.I);
  int32_t ca = b.CallArea(0);
  auto top = b.NewLabel();
  b.Bind(top);
  b.Emit(IntBinaryImm(IntOp::Add, Kind::Int), i, i, 1);
  auto skip = b.NewLabel();
  // The cancel call is jumped over except when i reaches 1000.
  b.EmitJump(IntCompareJump(Cmp::Ne, Kind::Int, true), skip, i, 1000);
  b.Emit(CallDirect, ca, 0, AuxArg(cancel));
  b.Bind(skip);
  b.EmitJump(Jump, top);
  EXPECT_EQ(f.Run(b.Finish()), Status::Cancelled);
  // Clears the cancel request, and the later fib(15) then returns 610.
  f.p.ResetCancel();
  Func* fib = BuildFib(f);
  std::vector<Slot> out;
  ASSERT_EQ(f.Run(fib, &out, {Slot{.i = 15}}), Status::Ok);
  EXPECT_EQ(out[0].i, 610);
}

// A native function raising a runtime error: called from the program, the
// panic unwinds from its frame; called by the host directly, the Call ends
// Panicked.
TEST(GointerpRuntimeInterp, NativePanics) {
  Fx f;
  Func* fail =
      f.p.NewNative("host.fail", [](Task* t, Slot*, Slot*, const void*) { (void)t->PanicIndex(9, 2); }, 0, 0, {});
  std::vector<Slot> res;
  EXPECT_EQ(f.Run(fail, &res), Status::Panicked);
  EXPECT_EQ(f.p.task().FailureText(), "panic: runtime error: index out of range [9] with length 2\n");

  FuncBuilder b(f.p, "main.main");
  int32_t ca = b.CallArea(0);
  b.Emit(CallDirect, ca, 0, AuxArg(fail));
  b.Emit(Return, 0, 0);
  Func* direct = b.Finish();
  FuncBuilder o(f.p, "main.outer");
  int32_t fv = o.Local(f.ty.FuncOf({}, {}, false));
  int32_t oca = o.CallArea(0);
  o.Emit(MakeClosure, fv, 0, f.Clo(direct, 0));
  o.Emit(CallFunc, fv, oca);
  o.Emit(Return, 0, 0);
  EXPECT_EQ(PanicOf(f, o.Finish()), "panic: runtime error: index out of range [9] with length 2\n");
  // Panicking through the closure and a direct call gives the same text as the direct host call.
  EXPECT_EQ(f.p.heap().Live(), 2u);  // the panic's value, kept for TakePanicValue
  Slot v[2];
  f.p.task().TakePanicValue(v);
  EXPECT_EQ(static_cast<const TypeDesc*>(v[0].cp)->String(), "runtime.boundsError");
  ReleaseValue(f.E, v);
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

// A native function calling back into the program (as sort.Slice calls
// less): results come back; a panic in the callback unwinds through the
// native frame to a deferred recover in the program.
TEST(GointerpRuntimeInterp, NativeCallbacks) {
  Fx f;
  const TypeDesc* ft = f.ty.FuncOf({f.I}, {f.I}, false);
  // func apply(fn func(int) int, n int) int { return fn(n) + fn(n+1) } in C++
  Func* apply = f.p.NewNative("host.apply",
                              [](Task* t, Slot* args, Slot* res, const void*) {
                                auto* clo = static_cast<Object*>(args[0].p);
                                Slot a{.i = args[1].i}, r1{}, r2{};
                                // On any status other than Ok the native returns without writing
                                // its result, so a panic in the callback goes on unwinding through
                                // this frame.
                                if (t->CallClosure(clo, &a, &r1) != Status::Ok) return;
                                a.i += 1;
                                if (t->CallClosure(clo, &a, &r2) != Status::Ok) return;
                                res[0].i = r1.i + r2.i;
                              },
                              2, 1, {{0, RefKind::Obj}});
  // func sq(x int) int { if x == 4 { panic("four") }; return x*x }
  FuncBuilder sq(f.p, "main.sq");
  int32_t x = sq.Param(f.I);
  sq.Results(1);
  auto ok = sq.NewLabel();
  sq.EmitJump(IntCompareJump(Cmp::Ne, Kind::Int, true), ok, x, 4);
  f.EmitPanicStr(sq, "four");
  sq.Bind(ok);
  sq.Emit(IntBinary(IntOp::Mul, Kind::Int), x, x, x);
  sq.Emit(Return, x, 1);
  Func* sqf = sq.Finish();
  // func run(n int) (r int) {
  //   defer func() { if recover() != nil { r = -1 } }()
  //   return apply(sq, n)
  // }
  FuncBuilder rec(f.p, "main.run.func1");
  int32_t rv = rec.Local(f.E), rp = rec.Local(f.ty.PointerTo(f.I)), m1 = rec.Local(f.I);
  auto none = rec.NewLabel();
  rec.Emit(Recover, rv);
  rec.Emit(TypeIs, m1, rv, 0);
  rec.EmitJump(JumpIfTrue, none, m1);
  rec.Emit(CapturePtr, rp, 0);
  rec.Emit(Const, m1, 0, -1);
  rec.Emit(StoreW, rp, m1);
  rec.Bind(none);
  rec.Emit(Return, 0, 0);
  Func* recf = rec.Finish();
  FuncBuilder run(f.p, "main.run");
  int32_t n = run.Param(f.I);
  run.Results(1);
  int32_t cell = run.Local(f.ty.PointerTo(f.I)), d = run.Local(f.ty.FuncOf({}, {}, false));
  int32_t fv = run.Local(ft), out = run.Local(f.I), arg = run.Local(ft);
  int32_t ca = run.CallArea(2);
  auto epi = run.NewLabel();
  run.Emit(New, cell, 0, AuxArg(f.I));
  run.Emit(MakeClosure, d, cell, f.Clo(recf, 1));
  run.Emit(Defer, d);
  run.Emit(MakeClosure, fv, 0, f.Clo(sqf, 0));
  // After Copy, arg holds its own reference to the closure, and Move passes that reference into
  // the call area.
  run.Emit(Copy, arg, fv, AuxArg(ft));  // the argument: a retained copy, moved
  run.Emit(Move, ca, arg, 1);
  run.Emit(Mov1, ca + 1, n);
  run.Emit(CallDirect, ca, 0, AuxArg(apply));
  // On the normal path the sum goes into the cell, and execution falls through to the epilogue.
  run.Emit(StoreW, cell, ca);
  run.Bind(epi);
  run.SetRecover(epi);
  run.Emit(RunDefers);
  run.Emit(LoadW, out, cell);
  run.Emit(Return, out, 1);
  Func* runf = run.Finish();
  std::vector<Slot> res;
  ASSERT_EQ(f.Run(runf, &res, {Slot{.i = 2}}), Status::Ok);
  // run(2) is sq(2) + sq(3) = 4 + 9. For run(3), sq(4) panics and the deferred recover sets -1.
  EXPECT_EQ(res[0].i, 4 + 9);
  ASSERT_EQ(f.Run(runf, &res, {Slot{.i = 3}}), Status::Ok);
  EXPECT_EQ(res[0].i, -1);
  EXPECT_TRUE(f.p.task().panics.empty());
  EXPECT_EQ(f.p.heap().Live(), 0u);
}

}  // namespace
}  // namespace gointerp::runtime
