/*
 * Checks three things in the types package: whether constants fit basic types and how they round,
 * the structural identity and printed spelling of composite types, and the universe scope together
 * with nested Scope lookup. Basic types come from Typ, and composite types are built with
 * TypeTable::New. Identical compares types by structure, and TypeString prints them.
 */
#include <gtest/gtest.h>

#include <string>

#include "gointerp/types/type.h"

namespace gointerp::types {
namespace {

using constant::Value;
using syntax::LitKind;

TEST(GointerpTypes, RepresentableConstants) {
  // Builds a constant from literal text of the given kind, the way the parser would see it.
  auto lit = [](const char* s, LitKind k) { return Value::FromLiteral(s, k); };
  struct Case {
    const char* name;
    Value x;
    BasicKind t;
    bool ok;
    const char* rounded;  // ExactString of the rounded value when ok
  } cases[] = {
      {"255 uint8", Value::Int64(255), BasicKind::Uint8, true, "255"},
      {"256 uint8", Value::Int64(256), BasicKind::Uint8, false, ""},
      {"-1 uint", Value::Int64(-1), BasicKind::Uint, false, ""},
      {"-128 int8", Value::Int64(-128), BasicKind::Int8, true, "-128"},
      {"-129 int8", Value::Int64(-129), BasicKind::Int8, false, ""},
      {"128 int8", Value::Int64(128), BasicKind::Int8, false, ""},
      {"1<<63 int64", lit("9223372036854775808", LitKind::Int), BasicKind::Int64, false, ""},
      {"-1<<63 int64",
       lit("-9223372036854775808", LitKind::Int).known()
           ? lit("-9223372036854775808", LitKind::Int)
           : constant::UnaryOp(syntax::Op::Sub, lit("9223372036854775808", LitKind::Int), 0),
       BasicKind::Int64, true, "-9223372036854775808"},
      {"1<<63 uint64", lit("9223372036854775808", LitKind::Int), BasicKind::Uint64, true, "9223372036854775808"},
      {"1<<64 uint64", lit("18446744073709551616", LitKind::Int), BasicKind::Uint64, false, ""},
      {"1.0 int", lit("1.0", LitKind::Float), BasicKind::Int, true, "1"},
      {"1.5 int", lit("1.5", LitKind::Float), BasicKind::Int, false, ""},
      {"1e39 float32", lit("1e39", LitKind::Float), BasicKind::Float32, false, ""},
      {"1e39 float64", lit("1e39", LitKind::Float), BasicKind::Float64, true,
       "999999999999999939709166371603178586112"},
      {"0.1 float32", lit("0.1", LitKind::Float), BasicKind::Float32, true, "13421773/134217728"},
      {"1e400 float64", lit("1e400", LitKind::Float), BasicKind::Float64, false, ""},
      {"1e400 untyped float", lit("1e400", LitKind::Float), BasicKind::UntypedFloat, true, nullptr},
      {"'a' string", lit("'a'", LitKind::Rune), BasicKind::String, false, ""},
      {"\"a\" string", lit("\"a\"", LitKind::String), BasicKind::String, true, "\"a\""},
      {"true bool", Value::Bool(true), BasicKind::Bool, true, "true"},
      {"1 bool", Value::Int64(1), BasicKind::Bool, false, ""},
      {"0i int", lit("0i", LitKind::Imag), BasicKind::Int, true, "0"},
      {"1i float64", lit("1i", LitKind::Imag), BasicKind::Float64, false, ""},
      {"2i complex64", lit("2i", LitKind::Imag), BasicKind::Complex64, true, "(0 + 2i)"},
      {"unknown", Value{}, BasicKind::Int8, true, nullptr},
  };
  // The cases cover both edges of each integer range: 255 fits uint8 but 256 does not, and -128
  // fits int8 but -129 does not. They also cover float rounding: 0.1 as float32 becomes
  // 13421773/2^27, written as 13421773/134217728. For the "-1<<63" case, if the signed literal is
  // not known, the positive literal is negated instead.
  for (const Case& c : cases) {
    Value r;
    // Representable reports whether the value fits, and on success writes the rounded value into
    // r.
    EXPECT_EQ(Representable(c.x, Typ(c.t), &r), c.ok) << c.name;
    // A null rounded string means only ok is checked. This covers the untyped 1e400 and the
    // unknown value, both of which are accepted.
    if (c.ok && c.rounded != nullptr) {
      EXPECT_EQ(r.ExactString(), c.rounded) << c.name;
    }
  }
}

TEST(GointerpTypes, IdentityAndSpelling) {
  TypeTable tt;
  syntax::Interner names;
  const Type* i = Typ(BasicKind::Int);
  const Type* s = Typ(BasicKind::String);
  auto* si1 = tt.New<Slice>(i);
  auto* si2 = tt.New<Slice>(i);
  // Two separately created slices of int are still identical, because identity is structural.
  EXPECT_TRUE(Identical(si1, si2));
  EXPECT_FALSE(Identical(si1, tt.New<Slice>(s)));
  auto* named = tt.New<Named>(names.Intern("MyInts"));
  named->underlying = si1;
  // A named type is not identical to its underlying type, but that underlying type matches any
  // other []int.
  EXPECT_FALSE(Identical(named, si1));
  EXPECT_TRUE(Identical(Underlying(named), si2));
  auto* st1 = tt.New<Struct>(std::vector<Var>{{names.Intern("x"), i, false, "json:\"x\""}});
  auto* st2 = tt.New<Struct>(std::vector<Var>{{names.Intern("x"), i, false, ""}});
  // The two structs differ only in their tag, so tags take part in identity.
  EXPECT_FALSE(Identical(st1, st2));
  auto* params = tt.New<Tuple>(std::vector<Var>{{names.Intern("a"), i}, {nullptr, tt.New<Slice>(s)}});
  auto* results = tt.New<Tuple>(std::vector<Var>{{nullptr, s}, {nullptr, tt.New<Pointer>(named)}});
  auto* sig = tt.New<Signature>(params, results, true);
  auto* sig2 = tt.New<Signature>(params, results, false);
  // The same parameters and results differ only by the variadic flag, and that alone breaks
  // identity.
  EXPECT_FALSE(Identical(sig, sig2));
  struct Case {
    const Type* t;
    const char* want;
  } cases[] = {
      {sig, "func(a int, ...string) (string, *MyInts)"},
      {st1, "struct{x int \"json:\\\"x\\\"\"}"},
      {tt.New<Map>(s, tt.New<Array>(i, 3)), "map[string][3]int"},
      {tt.New<Chan>(ChanDir::Both, tt.New<Chan>(ChanDir::Recv, i)), "chan (<-chan int)"},
      {tt.New<Chan>(ChanDir::Send, i), "chan<- int"},
      {tt.New<Interface>(std::vector<Method>{
           {names.Intern("String"), tt.New<Signature>(tt.New<Tuple>(std::vector<Var>{}),
                                                      tt.New<Tuple>(std::vector<Var>{{nullptr, s}}), false)}}),
       "interface{String() string}"},
      {Typ(BasicKind::UntypedFloat), "untyped float"},
  };
  // Unnamed parameters print as just their type. The variadic last parameter prints as
  // "...string". A named type prints by its name, and a receive-only channel inside another
  // channel is parenthesised.
  for (const Case& c : cases) EXPECT_EQ(TypeString(c.t), c.want);
  // rune is int32 under its own name
  EXPECT_TRUE(Identical(Default(Typ(BasicKind::UntypedRune)), Typ(BasicKind::Int32)));
  EXPECT_EQ(TypeString(Default(Typ(BasicKind::UntypedRune))), "rune");
  // A named type whose underlying type is a slice carries no basic info, so the flag word is 0.
  EXPECT_EQ(BasicInfoOf(named), 0);
  EXPECT_TRUE(BasicInfoOf(Typ(BasicKind::Uint16)) & kIsUnsigned);
}

}  // namespace
}  // namespace gointerp::types

#include "gointerp/types/object.h"

namespace gointerp::types {
namespace {

TEST(GointerpTypes, UniverseAndScopes) {
  syntax::Interner names;
  // The universe interns its predeclared names into the same interner that the lookups below use.
  // This is what lets names.Intern find them.
  Universe u(names);
  const Scope& uni = u.scope();
  Object* byte = uni.Lookup(names.Intern("byte"));
  ASSERT_NE(byte, nullptr);
  EXPECT_TRUE(Identical(byte->type, Typ(BasicKind::Uint8)));
  EXPECT_EQ(TypeString(byte->type), "byte");
  EXPECT_TRUE(Identical(uni.Lookup(names.Intern("rune"))->type, Typ(BasicKind::Int32)));
  Object* t = uni.Lookup(names.Intern("true"));
  ASSERT_EQ(t->kind, ObjKind::Const);
  EXPECT_TRUE(t->value.BoolVal());
  EXPECT_EQ(uni.Lookup(names.Intern("len"))->builtin, BuiltinId::Len);
  EXPECT_EQ(uni.Lookup(names.Intern("nil"))->kind, ObjKind::Nil);
  EXPECT_EQ(TypeString(Underlying(uni.Lookup(names.Intern("error"))->type)), "interface{Error() string}");
  EXPECT_EQ(uni.Lookup(names.Intern("main")), nullptr);

  // A package scope shadows the universe; a duplicate is refused.
  Scope pkg(&uni);
  Object mine{ObjKind::Var, names.Intern("len"), Typ(BasicKind::Int)};
  // Insert returns nullptr on success. On a duplicate it returns the object already there and adds
  // nothing, which is why the check below finds only one object.
  EXPECT_EQ(pkg.Insert(&mine), nullptr);
  EXPECT_EQ(pkg.Lookup(names.Intern("len")), &mine);
  // A name the package scope lacks falls through to the universe.
  EXPECT_EQ(pkg.Lookup(names.Intern("cap"))->kind, ObjKind::Builtin);
  Object again{ObjKind::Func, names.Intern("len")};
  EXPECT_EQ(pkg.Insert(&again), &mine);
  Scope inner(&pkg);
  // LookupLocal checks only the scope itself, while Lookup walks the parents.
  EXPECT_EQ(inner.LookupLocal(names.Intern("len")), nullptr);
  EXPECT_EQ(inner.Lookup(names.Intern("len")), &mine);
  ASSERT_EQ(pkg.Objects().size(), 1u);
}

}  // namespace
}  // namespace gointerp::types
