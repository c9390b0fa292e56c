/*
 * Parses each source as one file of a single package and checks them with a Checker that is given
 * no importer, so these sources import nothing. Each test then reads the diagnostics or the
 * package-level objects. The tests cover constant values and types worked out through iota and
 * folding, redeclarations across files, generic type instances and their misuse, and a very deep
 * expression. Parsing must succeed for every source, while checking may report errors that the
 * tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"

namespace gointerp::types {
namespace {

struct Checked {
  syntax::Arena arena;
  syntax::Interner names;
  syntax::Diagnostics diags;
  TypeTable types;
  std::unique_ptr<Checker> check;

  explicit Checked(const std::vector<std::string>& srcs) {
    std::vector<syntax::File*> files;
    for (size_t i = 0; i < srcs.size(); i++) {
      syntax::File* f = syntax::ParseFile("f" + std::to_string(i) + ".go", srcs[i], arena, names, diags);
      // Every source in this file must parse. Otherwise the test fails and shows the first
      // diagnostic.
      EXPECT_NE(f, nullptr) << (diags.empty() ? "" : diags[0].String());
      if (f != nullptr) files.push_back(f);
    }
    // The Checker is built without a Config.
    check = std::make_unique<Checker>(names, types, diags);
    check->CheckPackage(files);
  }
  const Object* Obj(const char* name) { return check->PackageScope().LookupLocal(names.Intern(name)); }
  std::string Errors() {
    std::string out;
    for (const auto& d : diags) out += d.String() + "\n";
    return out;
  }
};

TEST(GointerpChecker, ConstantDeclarations) {
  // Worked values from iota: Wednesday is 3 because _ takes iota 2. MB repeats KB's expression
  // with iota 1, which gives 1 << 20. The pair rows repeat "iota, iota * 10" for 2 and then 3. n
  // is len("concat") = 6 plus 'a' = 97, and it is typed int. The out-of-range rune gives the
  // replacement character. later uses early from the second file.
  Checked c(
      {"package p\n"
       "type Weekday int\n"
       "const (\n"
       "  Sunday Weekday = iota\n"
       "  Monday\n"
       "  _\n"
       "  Wednesday\n"
       ")\n"
       "const (\n"
       "  KB = 1 << (10 * (iota + 1))\n"
       "  MB\n"
       "  a, b = iota, iota * 10\n"
       "  c, d\n"
       ")\n"
       "const big = 1 << 100\n"
       "const third = 1.0 / 3\n"
       "const s = \"con\" + \"cat\"\n"
       "const n = len(s) + 'a'\n"
       "const f32 float32 = 0.1\n"
       "const mask = ^uint8(0)\n"
       "const r = string(rune(65)) + string(rune(0x110000))\n"
       "const later = early * 2\n",
       "package p\nconst early = 21\n"});
  EXPECT_EQ(c.Errors(), "");
  struct Case {
    const char* name;
    const char* type;
    const char* value;
  } cases[] = {
      {"Sunday", "Weekday", "0"},
      {"Monday", "Weekday", "1"},
      {"Wednesday", "Weekday", "3"},
      {"KB", "untyped int", "1024"},
      {"MB", "untyped int", "1048576"},
      {"a", "untyped int", "2"},
      {"b", "untyped int", "20"},
      {"c", "untyped int", "3"},
      {"d", "untyped int", "30"},
      {"big", "untyped int", "1267650600228229401496703205376"},
      {"third", "untyped float", "1/3"},
      {"s", "untyped string", "\"concat\""},
      {"n", "int", "103"},
      {"f32", "float32", "13421773/134217728"},
      {"mask", "uint8", "255"},
      {"r", "string", "\"A\xef\xbf\xbd\""},
      {"later", "untyped int", "42"},
  };
  for (const Case& cs : cases) {
    const Object* o = c.Obj(cs.name);
    ASSERT_NE(o, nullptr) << cs.name;
    EXPECT_EQ(TypeString(o->type), cs.type) << cs.name;
    EXPECT_EQ(o->value.ExactString(), cs.value) << cs.name;
  }
}

TEST(GointerpChecker, GenericsAndRedeclarationsAcrossFiles) {
  // The three sources make three files. Only the generic function Map draws the unsupported error.
  // The second dup is reported in f1 with a note pointing to f0, and the third file is rejected
  // for naming package q.
  Checked c({"package p\ntype List[T any] []T\nfunc Map[T any](x T) T { return x }\nconst dup = 1\n",
             "package p\nconst dup = 2\n", "package q\n"});
  EXPECT_EQ(c.Errors(),
            "f0.go:3:6: generic type/function declarations are not supported\n"
            "f1.go:2:7: dup redeclared in this block\n\tf0.go:4:7: other declaration of dup\n"
            "f2.go:1:9: package q; expected p\n");
}

// Generic types are instantiated by putting the type arguments in for the
// parameters: in the underlying type (through instances of other generic
// types and the type itself) and in the methods' signatures; instances
// with identical arguments are one type.
TEST(GointerpChecker, GenericTypeInstances) {
  // Instances nest, refer to themselves through List's next field, and rename or blank the type
  // parameter in method receivers (U, _). The methods have no bodies, which is the form allowed
  // for generic types.
  Checked c(
      {"package p\n"
       "type Pair[K any, V any] struct {\n  k K\n  v []V\n}\n"
       "type List[T any] struct {\n  next *List[T]\n  pairs map[string]Pair[T, int]\n}\n"
       "type Box[T any] struct{ v *T }\n"
       "func (b *Box[U]) Get() *U\n"
       "func (b Box[_]) Empty() bool\n"
       "type Named int\n"
       "var a Pair[int, string]\n"
       "var b Pair[int, string]\n"
       "var c Pair[string, int]\n"
       "var l List[Named]\n"
       "var x Box[Pair[Named, bool]]\n"
       "var g = x.Get\n"
       "var e = Box[int]{}.Empty()\n"});
  EXPECT_EQ(c.Errors(), "");
  struct Case {
    const char* name;
    const char* type;
    const char* underlying;
  } cases[] = {
      {"a", "Pair[int, string]", "struct{k int; v []string}"},
      {"c", "Pair[string, int]", "struct{k string; v []int}"},
      {"l", "List[Named]", "struct{next *List[Named]; pairs map[string]Pair[Named, int]}"},
      {"x", "Box[Pair[Named, bool]]", "struct{v *Pair[Named, bool]}"},
      {"g", "func() *Pair[Named, bool]", "func() *Pair[Named, bool]"},
      {"e", "bool", "bool"},
  };
  for (const Case& cs : cases) {
    const Object* o = c.Obj(cs.name);
    ASSERT_NE(o, nullptr) << cs.name;
    EXPECT_EQ(TypeString(o->type), cs.type) << cs.name;
    EXPECT_EQ(TypeString(Underlying(o->type)), cs.underlying) << cs.name;
  }
  // Instantiating with identical arguments must give back the very same type object, not just an
  // identical one.
  EXPECT_EQ(c.Obj("a")->type, c.Obj("b")->type) << "one instance per list of arguments";
  EXPECT_FALSE(Identical(c.Obj("a")->type, c.Obj("c")->type));
  // The list's next element is the list's own instance.
  const auto* l = static_cast<const Struct*>(Underlying(c.Obj("l")->type));
  // The pointer element of the next field must be l's own type object, so the recursive instance
  // closes on itself.
  EXPECT_EQ(static_cast<const Pointer*>(l->fields[0].type)->elem, c.Obj("l")->type);
  // An instance's methods stand for the generic type's.
  const auto* box = static_cast<const Named*>(c.Obj("x")->type);
  // Box declares two methods in order, Get with a pointer receiver and Empty with a value
  // receiver, and pointer_recv keeps that order.
  ASSERT_EQ(box->methods.size(), 2u);
  // The instance's method object records, through origin, the generic type's method it was made
  // from.
  EXPECT_EQ(box->methods[0].obj->origin, static_cast<const Named*>(box->origin)->methods[0].obj);
  EXPECT_TRUE(box->pointer_recv[0]);
  EXPECT_FALSE(box->pointer_recv[1]);
}

TEST(GointerpChecker, GenericTypeMisuse) {
  struct Case {
    const char* name;
    const char* src;
    const char* want;
  } cases[] = {
      {"without instantiation", "type B[T any] struct{ v T }\nvar x B\n",
       "f0.go:3:7: cannot use generic type B[T any] without instantiation\n"},
      {"too many arguments", "type B[T any] struct{ v T }\nvar x B[int, int]\n",
       "f0.go:3:7: got 2 arguments but 1 type parameters\n"},
      {"too few arguments", "type B[K, V any] struct{}\nvar x B[int]\n",
       "f0.go:3:7: got 1 arguments but 2 type parameters\n"},
      {"not generic", "type B struct{}\nvar x B[int]\n", "f0.go:3:7: B is not a generic type\n"},
      {"constraint not satisfied", "type S interface{ String() string }\ntype B[T S] struct{ v T }\nvar x B[int]\n",
       "f0.go:4:9: int does not implement S (missing String method)\n"},
      {"method with a body", "type B[T any] struct{ v T }\nfunc (b *B[T]) Get() T { return b.v }\n",
       "f0.go:3:16: methods of generic types with a body are not supported\n"},
      {"receiver with too many parameters", "type B[T any] struct{ v T }\nfunc (b *B[T, U]) Get()\n",
       "f0.go:3:10: got 2 arguments but 1 type parameters\n"},
      {"receiver without parameters", "type B[T any] struct{ v T }\nfunc (b *B) Get()\n",
       "f0.go:3:10: cannot use generic type B[T any] without instantiation\n"},
      {"distinct instances", "type B[T any] struct{ v T }\nvar x B[int]\nvar y B[string] = x\n",
       "f0.go:4:19: cannot use x (variable of type B[int]) as type B[string] in variable declaration\n"},
      {"generic function", "func F[T any](x T) T { return x }\n",
       "f0.go:2:6: generic type/function declarations are not supported\n"},
  };
  for (const Case& cs : cases) {
    Checked c({std::string("package p\n") + cs.src});
    EXPECT_EQ(c.Errors(), cs.want) << cs.name;
  }
  // A generic type holding an instance of itself has no size either.
  Checked rec({"package p\ntype B[T any] struct{ v B[int] }\nvar x B[string]\n"});
  EXPECT_NE(rec.Errors().find("invalid recursive type B"), std::string::npos) << rec.Errors();
}

TEST(GointerpChecker, LongOperatorChainsDoNotExhaustTheStack) {
  // 9999 additions, left-deep: checked and printed in loops.
  std::string sum = "1";
  // A left-deep chain of 9999 additions has 10000 ones, so n is exactly 10000.
  for (int i = 0; i < 9999; i++) sum += " + 1";
  Checked c({"package p\nconst n = " + sum + "\nconst m int8 = " + sum + "\n"});
  EXPECT_EQ(c.Obj("n")->value.ExactString(), "10000");
  // The same chain assigned to int8 overflows, which gives the single diagnostic expected. Its
  // message prints the whole expression, so only its start and its end are compared.
  ASSERT_EQ(c.diags.size(), 1u);
  EXPECT_TRUE(c.diags[0].msg.starts_with("cannot use 1 + 1 + 1")) << c.diags[0].msg.substr(0, 80);
  EXPECT_TRUE(
      c.diags[0].msg.ends_with(" + 1 (untyped int constant 10000) as int8 value in constant declaration (overflows)"));
}

}  // namespace
}  // namespace gointerp::types
