// The standard packages' natives called through the runtime as compiled
// programs call them: fmt against Go 1.19's own output (testdata/fmt.tsv,
// see SOURCES.md), the binding of packages to their Go declarations, and
// the bridge calling String/Error methods of the program's values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/gofmt.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/map.h"
#include "gointerp/syntax/parser.h"

namespace gointerp::lib {
namespace {

using runtime::Kind;
using runtime::Object;
using runtime::Slot;
using runtime::Status;
using runtime::TypeDesc;

// A program's checker side and runtime side with the standard packages
// bound, as the compiler sees them.
struct Env {
  syntax::Arena arena;
  syntax::Interner names;
  syntax::Diagnostics diags;
  types::TypeTable tt;
  std::unique_ptr<types::Universe> universe;
  std::unique_ptr<types::SourceImporter> imp;
  std::unique_ptr<native::Binder> binder;
  runtime::Program prog;
  // These references bind to members of prog, which works only because prog is declared above
  // them: members are initialized in declaration order, so moving prog below would bind them to an
  // unbuilt object.
  runtime::Types& ty = prog.types();
  runtime::Heap& heap = prog.heap();
  native::NativeResolver resolve;

  // Construction order matters. The universe and importer share names and tt. The registry (the
  // standard packages by default) adds its packages to the importer before the binder is built
  // over both. The resolver is then taken from the binder for this prog.
  explicit Env(const native::Registry& reg = Std()) {
    universe = std::make_unique<types::Universe>(names);
    imp = std::make_unique<types::SourceImporter>(names, tt, *universe);
    reg.AddTo(*imp);
    binder = std::make_unique<native::Binder>(reg, *imp);
    resolve = binder->Resolver(prog);
  }

  // Checks a program importing `paths`; returns the diagnostics.
  std::string Check(const std::string& src) {
    // Diagnostics accumulate in the member diags, so a second Check on the same Env reports the
    // earlier ones again. If parsing yields no file, checking is skipped but the parse errors are
    // still returned.
    syntax::File* f = syntax::ParseFile("main.go", src, arena, names, diags);
    if (f != nullptr) {
      types::Checker c(names, tt, diags, types::Config{binder.get(), universe.get(), {}});
      syntax::File* files[] = {f};
      c.CheckPackage(files);
    }
    std::string out;
    // Checker diagnostics come first, then the importer's, one per line; an empty result means the
    // program checked cleanly.
    for (const auto& d : diags) out += d.String() + "\n";
    for (const auto& d : imp->diags()) out += d.String() + "\n";
    return out;
  }

  // The package is imported before resolving so its natives are bound. Both failures are non-fatal
  // expectations, and a null Func can come back, which is why callers assert on the result.
  runtime::Func* Native(std::string_view pkg, std::string_view name) {
    std::string err;
    EXPECT_NE(binder->Import(pkg, &err), nullptr) << err;
    runtime::Func* f = resolve(pkg, name);
    EXPECT_NE(f, nullptr) << pkg << "." << name;
    return f;
  }

  // Calls a native with `args`; the results (owned) come back.
  std::vector<Slot> Call(runtime::Func* f, std::vector<Slot> args) {
    // The result vector holds one slot more than the native's result slots. A failing status is
    // reported with the task's failure text, but the slots are still returned, and any strings or
    // interfaces in them must be released by the caller.
    std::vector<Slot> res(f->resultSlots + 1);
    Status st = prog.task().Call(f, args.data(), res.data());
    EXPECT_EQ(st, Status::Ok) << prog.task().FailureText();
    return res;
  }
};

// An operand as the runtime sees it: its type descriptor and its value's slots. A null t stands
// for a nil interface value.
struct Val {
  const TypeDesc* t = nullptr;
  std::vector<Slot> v;
};

// Each helper fills a different member of the Slot union through a designated initializer.
Slot P(const void* p) { return Slot{.cp = p}; }
Slot I(int64_t i) { return Slot{.i = i}; }
Slot F(double f) { return Slot{.f = f}; }

// A string value occupies three slots, filled by NewString on heap h. The caller owns it and
// releases it with ReleaseValue of the string type.
std::vector<Slot> Str(runtime::Heap& h, std::string_view s) {
  std::vector<Slot> v(3);
  runtime::NewString(h, v.data(), s);
  return v;
}

// An []any of the values (4 slots).
std::vector<Slot> Anys(Env& e, const std::vector<const Val*>& vals) {
  // Each interface element takes two slots of the backing object: the type pointer, then the boxed
  // data. Elements with a null type are skipped and stay zero, which is a nil interface.
  const TypeDesc* eface = e.ty.EmptyInterface();
  Object* o = e.heap.NewData(eface, vals.size());
  for (size_t i = 0; i < vals.size(); ++i) {
    if (vals[i]->t == nullptr) continue;
    o->slots()[2 * i].cp = vals[i]->t;
    o->slots()[2 * i + 1] = runtime::IfaceData(e.heap, vals[i]->t, vals[i]->v.data());
  }
  // The slice header is data pointer, length, capacity and owning object. For example, three
  // values give {slots, 3, 3, o}.
  return {P(o->slots()), I(static_cast<int64_t>(vals.size())), I(static_cast<int64_t>(vals.size())), P(o)};
}

// main.Celsius's String method: fmt.Sprintf("%.1f°C", float64(c)).
void CelsiusString(runtime::Task* t, Slot* a, Slot* r, const void*) { SetStr(t, r, core::Sprintf("%.1f°C", a[0].f)); }

// (*errors.errorString).Error: the receiver is the boxed pointer.
void ErrorStringError(runtime::Task* t, Slot* a, Slot* r, const void*) {
  // a[0] holds the boxed object. Its first slot points at the errorString's data, whose leading
  // field s is the string read here.
  auto* box = static_cast<Object*>(a[0].p);
  const Slot* st = static_cast<const Slot*>(box->slots()[0].cp);
  SetStr(t, r, runtime::StrView(st));
}

// The operands of fmt.tsv, as the generator's table makes them.
std::map<std::string, Val> Values(Env& e) {
  auto& ty = e.ty;
  auto& h = e.heap;
  const TypeDesc* Int = ty.Basic(Kind::Int);
  const TypeDesc* S = ty.Basic(Kind::String);
  const TypeDesc* str = S;
  std::map<std::string, Val> m;
  m["int"] = {Int, {I(42)}};
  m["neg"] = {Int, {I(-7)}};
  m["zero"] = {Int, {I(0)}};
  m["i8"] = {ty.Basic(Kind::Int8), {I(-3)}};
  m["u8"] = {ty.Basic(Kind::Uint8), {I(200)}};
  // All 64 bits are set, so fmt must print 18446744073709551615 rather than -1.
  m["u64max"] = {ty.Basic(Kind::Uint64), {Slot{.u = ~uint64_t{0}}}};
  m["min64"] = {ty.Basic(Kind::Int64), {I(INT64_MIN)}};
  m["rune"] = {ty.Basic(Kind::Int32), {I(0xE9)}};
  m["f"] = {ty.Basic(Kind::Float64), {F(3.14159)}};
  // The double is widened from 0.1f, so it carries float32 rounding (0.100000001490116...), which
  // the float32 type must print back as 0.1.
  m["f32"] = {ty.Basic(Kind::Float32), {F(static_cast<double>(0.1f))}};
  m["fbig"] = {ty.Basic(Kind::Float64), {F(1e21)}};
  m["fsmall"] = {ty.Basic(Kind::Float64), {F(1e-7)}};
  m["fneg"] = {ty.Basic(Kind::Float64), {F(-2.5)}};
  m["fint"] = {ty.Basic(Kind::Float64), {F(100)}};
  m["nan"] = {ty.Basic(Kind::Float64), {F(std::nan(""))}};
  m["inf"] = {ty.Basic(Kind::Float64), {F(HUGE_VAL)}};
  m["ninf"] = {ty.Basic(Kind::Float64), {F(-HUGE_VAL)}};
  m["fdenorm"] = {ty.Basic(Kind::Float64), {F(std::numeric_limits<double>::denorm_min())}};
  m["nzero"] = {ty.Basic(Kind::Float64), {F(-0.0)}};
  // The hex literal is 1 + 4095/4096 = 1.999755859375, a value that exercises rounding at short
  // precisions.
  m["fround"] = {ty.Basic(Kind::Float64), {F(0x1.fffp+0)}};
  // A complex128 takes two slots: real part 1, then imaginary part -2.
  m["c"] = {ty.Basic(Kind::Complex128), {F(1), F(-2)}};
  m["str"] = {str, Str(h, "héllo")};
  m["empty"] = {str, Str(h, "")};
  m["quote"] = {str, Str(h, "a\"b\n\x01")};
  m["true"] = {ty.Basic(Kind::Bool), {I(1)}};
  const TypeDesc* bytes = ty.SliceOf(ty.Basic(Kind::Uint8));
  Object* bo = h.NewBytes(3);
  std::memcpy(bo->bytes(), "hi\0", 3);
  // The three bytes include a trailing zero byte, so output must show it. The header is pointer,
  // length 3, capacity 3, owning object.
  m["bytes"] = {bytes, {P(bo->bytes()), I(3), I(3), P(bo)}};
  // A nil slice has all four header slots zero.
  m["nilbytes"] = {bytes, {P(nullptr), I(0), I(0), P(nullptr)}};
  Object* io = h.NewData(Int, 3);
  for (int i = 0; i < 3; ++i) io->slots()[i].i = i + 1;
  m["ints"] = {ty.SliceOf(Int), {P(io->slots()), I(3), I(3), P(io)}};
  m["nilints"] = {ty.SliceOf(Int), {P(nullptr), I(0), I(0), P(nullptr)}};
  Object* so = h.NewData(S, 2);
  runtime::NewString(h, so->slots(), "a");
  // The second element starts at slot 3 because each string occupies three slots.
  runtime::NewString(h, so->slots() + 3, "b c");
  m["strs"] = {ty.SliceOf(S), {P(so->slots()), I(2), I(2), P(so)}};
  const TypeDesc* bad = nullptr;
  Object* mo = runtime::NewMap(h, S, Int);
  // Keys go in as b, a, c so that fmt's sorted map printing is tested. The temporary key's
  // reference is released once Insert has taken it.
  for (auto [k, v] : {std::pair{"b", 2}, {"a", 1}, {"c", 3}}) {
    auto key = Str(h, k);
    runtime::MapOf(mo)->Insert(key.data(), &bad)->i = v;
    runtime::ReleaseValue(S, key.data());
  }
  m["map"] = {ty.MapOf(S, Int), {P(mo)}};
  Object* im = runtime::NewMap(h, Int, S);
  // The int keys 3, -1, 2 are unsorted, and one is negative. Each value string is built directly
  // into the slot that Insert returns.
  for (auto [k, v] : {std::pair{3, "c"}, {-1, "a"}, {2, "b"}}) {
    Slot key = I(k);
    runtime::NewString(h, runtime::MapOf(im)->Insert(&key, &bad), v);
  }
  m["imap"] = {ty.MapOf(Int, S), {P(im)}};
  m["nilmap"] = {ty.MapOf(S, Int), {P(nullptr)}};
  // Point mixes an exported and an unexported field. Its value is four slots: one for X, then
  // three for the string name.
  runtime::Field fx;
  fx.name = "X";
  fx.type = Int;
  runtime::Field fname;
  fname.name = "name";
  fname.type = S;
  fname.exported = false;
  const TypeDesc* point = ty.Named("main", "Point", ty.StructOf({fx, fname}));
  std::vector<Slot> pt = {I(1)};
  for (Slot s : Str(h, "x")) pt.push_back(s);
  m["pt"] = {point, pt};
  // The pointer operand is two slots, the address of a heap copy and its owning object; nilptr has
  // both zero.
  Object* po = h.NewData(point, 1);
  runtime::CopyValue(point, po->slots(), pt.data());
  m["ppt"] = {ty.PointerTo(point), {P(po->slots()), P(po)}};
  m["nilptr"] = {ty.PointerTo(point), {P(nullptr), P(nullptr)}};
  m["arr"] = {ty.ArrayOf(Int, 3), {I(7), I(8), I(9)}};
  // nil has no type, so it becomes a nil element of anys.
  Val one{Int, {I(1)}}, a{str, Str(h, "a")}, nil{}, f25{ty.Basic(Kind::Float64), {F(2.5)}};
  m["anys"] = {ty.SliceOf(ty.EmptyInterface()), Anys(e, {&one, &a, &nil, &f25})};
  TypeDesc* celsius = ty.Named("main", "Celsius", ty.Basic(Kind::Float64));
  runtime::Func* cs = e.prog.NewNative("main.Celsius.String", CelsiusString, 1, 3, {});
  // Attaching String to Celsius makes fmt call it through the bridge, so temp prints as 21.5°C.
  runtime::Types::SetMethods(celsius, {{"String", ty.FuncOf({}, {S}, false), cs}});
  m["temp"] = {celsius, {F(21.5)}};
  Object* to = h.NewData(celsius, 2);
  to->slots()[0].f = 1;
  to->slots()[1].f = 2;
  m["temps"] = {ty.SliceOf(celsius), {P(to->slots()), I(2), I(2), P(to)}};
  runtime::Field fs;
  fs.name = "s";
  fs.type = S;
  fs.exported = false;
  // The pointer type *errors.errorString gets Error; argument 0 is marked as an object reference.
  const TypeDesc* es = ty.Named("errors", "errorString", ty.StructOf({fs}));
  auto* esp = const_cast<TypeDesc*>(ty.PointerTo(es));
  runtime::Func* ef =
      e.prog.NewNative("errors.(*errorString).Error", ErrorStringError, 1, 3, {{0, runtime::RefKind::Obj}});
  runtime::Types::SetMethods(esp, {{"Error", ty.FuncOf({}, {S}, false), ef}});
  Object* eo = h.NewData(es, 1);
  runtime::NewString(h, eo->slots(), "boom");
  m["err"] = {esp, {P(eo->slots()), P(eo)}};
  // A Val with no type is passed as a nil interface.
  m["nil"] = {};
  return m;
}

// Fields of fmt.tsv are Go-quoted strings. A bad quote is a non-fatal failure, and whatever
// Unquote returned is used anyway.
std::string Unquote(std::string_view q) {
  auto [s, err] = core::Unquote(q);
  EXPECT_FALSE(err) << q;
  return s;
}

// Every row of fmt.tsv: Sprintf / Sprint / Sprintln give Go's text.
TEST(GointerpLibFmt, MatchesGo) {
  Env e;
  // The natives behind Sprintf, Sprint and Sprintln; their last operand, the
  // State type for Format methods, is left nil (no operand here has one).
  runtime::Func* sprintf = e.Native("fmt", "sprintf");
  runtime::Func* sprint = e.Native("fmt", "sprint");
  runtime::Func* sprintln = e.Native("fmt", "sprintln");
  ASSERT_TRUE(sprintf && sprint && sprintln);
  auto vals = Values(e);
  std::ifstream in("testdata/fmt.tsv");
  ASSERT_TRUE(in) << "testdata/fmt.tsv";
  std::string line;
  int rows = 0;
  // Each row is tab-separated: the quoted format, the comma-separated operand names or "-" for
  // none, and the quoted expected text.
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string format, names, want;
    std::getline(ls, format, '\t');
    std::getline(ls, names, '\t');
    std::getline(ls, want, '\t');
    std::vector<const Val*> args;
    if (names != "-") {
      std::istringstream ns(names);
      for (std::string n; std::getline(ns, n, ',');) {
        ASSERT_TRUE(vals.contains(n)) << n;
        args.push_back(&vals[n]);
      }
    }
    std::vector<Slot> a;
    runtime::Func* f;
    // The words print and println in the format column select Sprint or Sprintln, and no format
    // string is passed.
    if (format == "print" || format == "println") {
      f = format == "print" ? sprint : sprintln;
    } else {
      a = Str(e.heap, Unquote(format));
      f = sprintf;
    }
    // After the optional format string come the four slots of the []any.
    for (Slot s : Anys(e, args)) a.push_back(s);
    a.push_back(P(nullptr));
    a.push_back(P(nullptr));
    std::vector<Slot> r = e.Call(f, a);
    EXPECT_EQ(runtime::StrView(r.data()), Unquote(want)) << line;
    // The returned string is owned by the caller and is released after each row.
    runtime::ReleaseValue(e.ty.Basic(Kind::String), r.data());
    ++rows;
  }
  // This guards against an empty file passing vacuously.
  EXPECT_GT(rows, 0);
}

// errorf (behind fmt.Errorf) hands back the operand of one valid %w; a
// second %w, or %w on a non-error, is a bad verb and wraps nothing.
TEST(GointerpLibFmt, ErrorfWraps) {
  Env e;
  runtime::Func* errorf = e.Native("fmt", "errorf");
  ASSERT_NE(errorf, nullptr);
  auto vals = Values(e);
  struct Case {
    const char* format;
    std::vector<const char*> args;
    const char* want;
    bool wraps;
  } cases[] = {
      {"read: %w", {"err"}, "read: boom", true},
      {"%w and %w", {"err", "err"}, "boom and %!w(*errors.errorString=&{boom})", false},
      {"%w", {"int"}, "%!w(int=42)", false},
      {"%w", {"nil"}, "%!w(<nil>)", false},
      {"%v", {"err"}, "boom", false},
  };
  for (const Case& c : cases) {
    std::vector<const Val*> args;
    for (const char* n : c.args) args.push_back(&vals[n]);
    // errorf takes the format string first, then the []any, then the two trailing nil slots.
    std::vector<Slot> a = Str(e.heap, c.format);
    for (Slot s : Anys(e, args)) a.push_back(s);
    a.push_back(P(nullptr));
    a.push_back(P(nullptr));
    std::vector<Slot> r = e.Call(errorf, a);
    EXPECT_EQ(runtime::StrView(r.data()), c.want) << c.format;
    // The string result is in r[0..2] and the wrapped error is an interface at r[3..4]. Its type
    // slot is non-null only when exactly one valid %w named an error, and it must then be err's
    // own type.
    EXPECT_EQ(r[3].cp != nullptr, c.wraps) << c.format;
    if (c.wraps) {
      EXPECT_EQ(r[3].cp, vals["err"].t);
    }
    runtime::ReleaseValue(e.ty.Basic(Kind::String), r.data());
    // Both results are owned, so the string and the interface are each released.
    runtime::ReleaseValue(e.ty.EmptyInterface(), r.data() + 3);
  }
}

// A panic in a String method called by fmt is caught as Go's fmt catches
// it: the text names the method and the panic's value, the call goes on, and
// no panic is left on the task. A nil pointer receiver that panics prints
// "<nil>".
TEST(GointerpLibFmt, StringMethodPanicIsCaught) {
  Env e;
  runtime::Func* sprint = e.Native("fmt", "sprint");
  ASSERT_NE(sprint, nullptr);
  // Bad's String panics with an index 5 into length 3, which is the text the expected output
  // embeds after "String method:".
  TypeDesc* bad = e.ty.Named("main", "Bad", e.ty.Basic(Kind::Int));
  runtime::Func* m = e.prog.NewNative(
      "main.Bad.String", [](runtime::Task* t, Slot*, Slot*, const void*) { (void)t->PanicIndex(5, 3); }, 1, 3, {});
  runtime::Types::SetMethods(bad, {{"String", e.ty.FuncOf({}, {e.ty.Basic(Kind::String)}, false), m}});
  // (*Node).String panics on a nil receiver, and fmt prints that case as <nil> instead of a PANIC
  // note.
  TypeDesc* node = e.ty.Named("main", "Node", e.ty.Basic(Kind::Int));
  auto* nodePtr = const_cast<TypeDesc*>(e.ty.PointerTo(node));
  runtime::Func* deref =
      e.prog.NewNative("main.(*Node).String", [](runtime::Task* t, Slot*, Slot*, const void*) { (void)t->PanicNil(); },
                       2, 3, {{1, runtime::RefKind::Obj}});
  runtime::Types::SetMethods(nodePtr, {{"String", e.ty.FuncOf({}, {e.ty.Basic(Kind::String)}, false), deref}});
  Val v{bad, {I(1)}};
  Val nilNode{nodePtr, {P(nullptr), P(nullptr)}};
  Val n{e.ty.Basic(Kind::Int), {I(7)}};
  std::vector<Slot> a = Anys(e, {&v, &n, &nilNode});
  a.push_back(P(nullptr));
  a.push_back(P(nullptr));
  std::vector<Slot> r = e.Call(sprint, a);
  EXPECT_EQ(runtime::StrView(r.data()),
            "%!v(PANIC=String method: runtime error: index out of range [5] with length 3) 7 <nil>");
  // The caught panics must not stay queued on the task, or later calls would see them.
  EXPECT_TRUE(e.prog.task().panics.empty());
  runtime::ReleaseValue(e.ty.Basic(Kind::String), r.data());
}

// errors.As walks the Unwrap chain of the program's values through the
// bridge, storing the first match into the target; misuse panics with Go's
// texts.
TEST(GointerpLibErrors, AsWalksTheChain) {
  Env e;
  runtime::Func* as = e.Native("errors", "As");
  ASSERT_NE(as, nullptr);
  auto vals = Values(e);
  const Val& inner = vals["err"];  // *errors.errorString "boom"
  const TypeDesc* errT = e.prog.errorType();
  const TypeDesc* S = e.ty.Basic(Kind::String);
  // type W struct{ inner error }; func (w *W) Error() string; func (w *W) Unwrap() error
  runtime::Field fi;
  fi.name = "inner";
  fi.type = errT;
  fi.exported = false;
  const TypeDesc* w = e.ty.Named("main", "W", e.ty.StructOf({fi}));
  auto* wp = const_cast<TypeDesc*>(e.ty.PointerTo(w));
  // The receiver's boxed object holds in its first slot a pointer to W's data, that is, the inner
  // interface's type slot followed by its data slot.
  auto recv = [](Slot* a) { return static_cast<Slot*>(static_cast<Object*>(a[0].p)->slots()[0].p); };
  // The lambda passed to NewNative must stay capture-free to convert to a function pointer, so it
  // reaches recv through this static instead of capturing it.
  static Slot* (*recvFn)(Slot*) = recv;
  runtime::Func* werr =
      e.prog.NewNative("main.(*W).Error", [](runtime::Task* t, Slot*, Slot* r, const void*) { SetStr(t, r, "w"); }, 1,
                       3, {{0, runtime::RefKind::Obj}});
  runtime::Func* wunwrap = e.prog.NewNative("main.(*W).Unwrap",
                                            [](runtime::Task* t, Slot* a, Slot* r, const void*) {
                                              Slot* in = recvFn(a);
                                              // The inner error is returned as its two interface
                                              // slots and retained, because results belong to the
                                              // caller.
                                              r[0] = in[0];
                                              r[1] = in[1];
                                              runtime::RetainValue(t->types.EmptyInterface(), r);
                                            },
                                            1, 2, {{0, runtime::RefKind::Obj}});
  runtime::Types::SetMethods(
      wp, {{"Error", e.ty.FuncOf({}, {S}, false), werr}, {"Unwrap", e.ty.FuncOf({}, {errT}, false), wunwrap}});
  Object* wo = e.heap.NewData(w, 1);
  // W's single field is the inner error stored as an interface: its type first, then its boxed
  // data.
  wo->slots()[0].cp = inner.t;
  wo->slots()[1] = runtime::IfaceData(e.heap, inner.t, inner.v.data());
  Val wv{wp, {P(wo->slots()), P(wo)}};

  // Targets: *(*errors.errorString), *error, *(*W), *int, and nil.
  Object* cellE = e.heap.NewData(inner.t, 1);
  Object* cellI = e.heap.NewData(errT, 1);
  Object* cellInt = e.heap.NewData(e.ty.Basic(Kind::Int), 1);
  Val toE{e.ty.PointerTo(inner.t), {P(cellE->slots()), P(cellE)}};
  Val toI{e.ty.PointerTo(errT), {P(cellI->slots()), P(cellI)}};
  Val toInt{e.ty.PointerTo(e.ty.Basic(Kind::Int)), {P(cellInt->slots()), P(cellInt)}};
  Val nilPtr{e.ty.PointerTo(errT), {P(nullptr), P(nullptr)}};
  Val none{};
  auto call = [&](const Val& err, const Val& target, Slot* res) {
    // err and target are each passed as an interface of two slots; an untyped Val becomes a nil
    // interface. The boxed data is released once the call returns.
    Slot a[4] = {P(err.t), err.t ? runtime::IfaceData(e.heap, err.t, err.v.data()) : Slot{}, P(target.t),
                 target.t ? runtime::IfaceData(e.heap, target.t, target.v.data()) : Slot{}};
    Status st = e.prog.task().Call(as, a, res);
    runtime::ReleaseValue(e.ty.EmptyInterface(), a);
    runtime::ReleaseValue(e.ty.EmptyInterface(), a + 2);
    return st;
  };
  Slot r{};
  ASSERT_EQ(call(wv, toE, &r), Status::Ok);
  // A true bool result reads back as 1 in the slot's unsigned member.
  EXPECT_EQ(r.u, 1u) << "found through Unwrap";
  EXPECT_EQ(cellE->slots()[0].cp, inner.v[0].cp) << "the inner pointer stored";
  ASSERT_EQ(call(wv, toI, &r), Status::Ok);
  EXPECT_EQ(r.u, 1u);
  // *W itself implements error, so an *error target takes the outer value before Unwrap is ever
  // called.
  EXPECT_EQ(cellI->slots()[0].cp, wp) << "the outer error matches an interface target first";
  Object* cellW = e.heap.NewData(wp, 1);
  Val toW{e.ty.PointerTo(wp), {P(cellW->slots()), P(cellW)}};
  ASSERT_EQ(call(inner, toW, &r), Status::Ok);
  EXPECT_EQ(r.u, 0u) << "no *W in the chain";
  ASSERT_EQ(call(none, toE, &r), Status::Ok);
  EXPECT_EQ(r.u, 0u) << "nil error";
  struct Bad {
    const Val* target;
    const char* want;
  } bad[] = {
      {&nilPtr, "panic: errors: target must be a non-nil pointer\n"},
      {&none, "panic: errors: target cannot be nil\n"},
      {&toInt, "panic: errors: *target must be interface or implement error\n"},
  };
  for (const Bad& b : bad) {
    // Each misuse must fail with a panic, and the task's failure text must match Go's message
    // exactly, newline included.
    EXPECT_EQ(call(wv, *b.target, &r), Status::Panicked);
    EXPECT_EQ(e.prog.task().FailureText(), b.want);
  }
}

}  // namespace
}  // namespace gointerp::lib
