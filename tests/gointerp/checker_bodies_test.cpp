// The checker on function bodies, expressions, methods, imports and the
// information it records. Expected messages and positions are the Go 1.19
// compiler's (see SOURCES.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gointerp/lib/std.h"
#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace gointerp::types {
namespace {

// A program checked with the standard declarations importable.
struct Program {
  // The Checker, importer and universe hold references to the members declared above them, and
  // members are destroyed in reverse order, so the Checker goes first and never outlives the
  // arena, names, diags or types it uses.
  syntax::Arena arena;
  syntax::Interner names;
  syntax::Diagnostics diags;
  TypeTable types;
  std::unique_ptr<Universe> universe;
  std::unique_ptr<SourceImporter> importer;
  std::unique_ptr<Checker> check;

  explicit Program(const std::vector<std::string>& srcs,
                   const std::vector<std::pair<std::string, std::string>>& extra = {}) {
    // The universe is built before the importer, which takes it by reference. The importer then
    // gets the standard packages and any (path, source) pairs from extra, so a test can supply
    // packages such as acme/geo.
    universe = std::make_unique<Universe>(names);
    importer = std::make_unique<SourceImporter>(names, types, *universe);
    gointerp::lib::Std().AddTo(*importer);
    for (const auto& [path, text] : extra) importer->Add(path, text);
    std::vector<syntax::File*> files;
    // Files are named f0.go, f1.go and so on in the order of srcs, which is where the "f0.go:"
    // prefix in the expected messages comes from.
    for (size_t i = 0; i < srcs.size(); i++) {
      // faults of labels leave no tree: they are the first errors then
      syntax::File* f = syntax::ParseFile("f" + std::to_string(i) + ".go", srcs[i], arena, names, diags);
      // A file that fails to parse is left out of the check, but its parse diagnostics stay in
      // diags and are sorted with the checker's.
      if (f != nullptr) files.push_back(f);
    }
    // The Config carries the importer and universe built above, and its third member is left
    // empty.
    check = std::make_unique<Checker>(names, types, diags, Config{importer.get(), universe.get(), {}});
    check->CheckPackage(files);
    // Sorting by position makes diags[0] the earliest error, whichever phase reported it. A stable
    // sort keeps diagnostics that share a position in the order they were emitted.
    std::stable_sort(diags.begin(), diags.end(),
                     [](const syntax::Diagnostic& a, const syntax::Diagnostic& b) { return a.pos < b.pos; });
  }
  // "line:col: first line of the first message", or "(no error)".
  std::string First() const {
    // If nothing was reported, First returns "(no error)", which lets a case expect a body to
    // check clean.
    if (diags.empty()) return "(no error)";
    std::string s = diags[0].String();
    // Drops everything up to the first colon, which is the file name, so "f0.go:8:7: msg" becomes
    // "8:7: msg".
    s = s.substr(s.find(':') + 1);
    // Keeps only the first line, so continuation lines such as "\tT does not implement I ..." are
    // dropped. This is why the interface cases expect a message ending in a colon.
    return s.substr(0, s.find('\n'));
  }
  std::string All() const {
    std::string out;
    // Unlike First, All keeps file names and every continuation line, one diagnostic per line in
    // position order.
    for (const auto& d : diags) out += d.String() + "\n";
    return out;
  }
  // Looks only in the package scope, so variables declared inside main cannot be found this way.
  const Object* Obj(const char* name) const { return check->PackageScope().LookupLocal(names.Find(name)); }
};

// The body of main in a file that imports fmt (line 8 is the body's first).
std::string InMain(const std::string& body) {
  return "package main\n\nimport \"fmt\"\n\nvar _ = fmt.Sprint\n\nfunc main() {\n\t" + body + "\n}\n";
}

// Each case gives a body for main and the first diagnostic expected after sorting, without its
// file name and cut to one line.
TEST(GointerpCheckerBodies, FirstErrorMatchesGo) {
  struct Case {
    const char* body;
    const char* want;
  } cases[] = {
      {"_ = &1", "8:7: invalid operation: cannot take address of 1 (untyped int constant)"},
      {"var s []int\n\ts = append(s, \"a\")",
       "9:16: cannot use \"a\" (untyped string constant) as int value in argument to append"},
      {"var a [3]int\n\ta[3] = 1", "9:4: invalid argument: index 3 out of bounds [0:3]"},
      {"var a int\n\tvar b string\n\ta = b", "10:6: cannot use b (variable of type string) as type int in assignment"},
      {"f := func() {}\n\tf = 1", "9:6: cannot use 1 (untyped int constant) as func() value in assignment"},
      {"_ = []int(\"abc\")", "8:12: cannot convert \"abc\" (untyped string constant) to type []int"},
      {"_ = true + false", "8:6: invalid operation: operator + not defined on true (untyped bool constant)"},
      {"for {\n\t\tbreak\n\t}\n\treturn", "(no error)"},
      {"f := func(a int, b string) {}\n\tf(1)", "9:4: not enough arguments in call to f"},
      {"x := 1\n\tx()", "9:2: invalid operation: cannot call non-function x (variable of type int)"},
      {"f := func() { y := 1 }\n\tf()", "8:16: y declared but not used"},
      {"type S struct{ f []int }\n\t_ = S{} == S{}",
       "9:6: invalid operation: S{} == S{} (struct containing []int cannot be compared)"},
      {"const c = 10\n\tc = 5", "9:2: cannot assign to c (untyped int constant 10)"},
      {"var x int8 = 1 << 10\n\t_ = x",
       "8:15: cannot use 1 << 10 (untyped int constant 1024) as int8 value in variable declaration (overflows)"},
      {"defer int(1)", "8:8: defer requires function call, not conversion int(1) (constant 1 of type int)"},
      {"x := 1\n\t_ = *x", "9:7: invalid operation: cannot indirect x (variable of type int)"},
      {"x := 1\n\t_ = x / 0", "9:10: invalid operation: division by zero"},
      {"x := 1\n\tswitch x {\n\tcase 1:\n\tcase 1:\n\t}",
       "11:7: duplicate case 1 (constant of type int) in expression switch"},
      {"type S struct{ a int }\n\t_ = S{b: 1}", "9:8: unknown field 'b' in struct literal of type S"},
      {"fmt.println()", "8:6: undefined: fmt.println"},
      {"s := []int{}\n\tdefer len(s)", "9:8: defer discards result of len(s) (value of type int)"},
      {"type I interface{ M(int) }\n\ttype T struct{}\n\tvar _ I = T{}",
       "10:12: cannot use T{} (value of type T) as type I in variable declaration:"},
      {"type I interface{ M(int) }\n\ttype T struct{}\n\tvar _ I = &T{}\n\t_ = 1",
       "10:12: cannot use &T{} (value of type *T) as type I in variable declaration:"},
      {"s := \"a\"\n\ts++", "9:2: invalid operation: s++ (non-numeric type string)"},
      {"x := iota\n\t_ = x", "8:7: cannot use iota outside constant declaration"},
      {"L:\n\tfor {\n\t}", "8:2: label L defined and not used"},
      {"type S struct{ a int }\n\tm := map[int]S{}\n\tm[1].a = 2", "10:2: cannot assign to struct field m[1].a in map"},
      {"_ = map[[]int]int{}", "8:10: invalid map key type []int"},
      {"var e error\n\t_ = e.Foo", "9:8: e.Foo undefined (type error has no field or method Foo)"},
      {"var a int\n\tvar b int64\n\t_ = a + b", "10:6: invalid operation: a + b (mismatched types int and int64)"},
      {"f := func() (int, int) { return 1, 2 }\n\tx := f() + 1\n\t_ = x",
       "9:7: multiple-value f() (value of type (int, int)) in single-value context"},
      {"s := []int{}\n\t_ = s[-1]", "9:8: invalid argument: index -1 (constant of type int) must not be negative"},
      {"_ = nil == nil", "8:13: invalid operation: nil == nil (operator == not defined on untyped nil)"},
      {"x := nil\n\t_ = x", "8:7: use of untyped nil in assignment"},
      {"if 1 {\n\t}", "8:5: non-boolean condition in if statement"},
      {"x := 1\n\tx + 1", "9:2: x + 1 (value of type int) is not used"},
      {"type T struct{}\n\t_ = T{}", "(no error)"},
      {"for _ = range 5.0 {\n\t}", "8:16: cannot range over 5.0 (untyped float constant 5)"},
      {"func() int { return }()", "8:15: not enough return values"},
      {"var c <-chan int\n\tc <- 1",
       "9:2: invalid operation: cannot send to receive-only channel c (variable of type <-chan int)"},
      {"x := 1\n\t_ = x\n\t{\n\t\tx := 2\n\t}", "11:3: x declared but not used"},
      {"a := 1\n\ta := 2\n\t_ = a", "9:4: no new variables on left side of :="},
      {"s := []int{1,2,3}\n\t_ = s[2:1]", "9:10: invalid slice indices: 1 < 2"},
      {"s := \"abc\"\n\ts[0] = 'x'", "9:2: cannot assign to s[0] (value of type byte)"},
      {"_ = \"a\" - \"b\"", "8:6: invalid operation: operator - not defined on \"a\" (untyped string constant)"},
      {"type P struct{ x int }\n\t_ = P{} == P{}\n\tvar z int\n\t_ = z", "(no error)"},
      {"type S struct{ a, b int }\n\t_ = S{1}", "9:9: too few values in S{…}"},
      {"x := 1\n\tswitch x.(type) {\n\t}", "9:9: x (variable of type int) is not an interface"},
      {"var x interface{}\n\tswitch y := x.(type) {\n\tcase int:\n\t}", "9:9: y declared but not used"},
      {"foo()", "8:2: undefined: foo"},
      {"var i int = 2.5\n\t_ = i",
       "8:14: cannot use 2.5 (untyped float constant) as int value in variable declaration (truncated)"},
      {"var err error\n\terr = nil", "8:6: err declared but not used"},
      {"x := 1", "8:2: x declared but not used"},
      {"f := func(s string) {}\n\tf(1)", "9:4: cannot use 1 (untyped int constant) as string value in argument to f"},
  };
  // A new Program for each case keeps diagnostics from leaking between cases. On failure the body
  // and every diagnostic are printed.
  for (const Case& c : cases) {
    Program p({InMain(c.body)});
    EXPECT_EQ(p.First(), c.want) << c.body << "\n" << p.All();
  }
}

// Selectors through embedding, method sets, conversions, shifts, builtins and
// range clauses; a pointer method on T0 is in scope (line 12 is the body's
// first).
TEST(GointerpCheckerBodies, ExpressionsAndMethodSetsMatchGo) {
  const std::string head =
      "package main\n\nimport \"fmt\"\n\nvar _ = fmt.Sprint\n\ntype T0 struct{}\n\nfunc (*T0) M() {}\n\nfunc main() "
      "{\n\t";
  struct Case {
    const char* body;
    const char* want;
  } cases[] = {
      {"type A struct{ X int }\n\ttype B struct{ X int }\n\ttype C struct{ A; B }\n\tvar c C\n\t_ = c.X",
       "16:8: ambiguous selector c.X"},
      {"_ = append(nil, 1)", "12:13: first argument to append must be a slice; have untyped nil"},
      {"_ = [2]int{1, 2, 3}", "12:19: index 2 is out of bounds (>= 2)"},
      {"x := 5\n\t_ = x.(int)", "13:6: invalid operation: x (variable of type int) is not an interface"},
      {"a, b := 1, 2, 3\n\t_, _ = a, b", "12:10: assignment mismatch: 2 variables but 3 values"},
      {"_ = 1.5 & 1", "12:6: invalid operation: operator & not defined on 1.5 (untyped float constant)"},
      {"m := map[int]int{}\n\t_ = cap(m)", "13:10: invalid argument: m (variable of type map[int]int) for cap"},
      {"fs := []func() int{}\n\tfor i := 0; i < 3; i++ {\n\t\tfs = append(fs, func() int { return i })\n\t}\n\t_ = fs",
       "(no error)"},
      {"var e error\n\t_ = e == nil\n\tvar a any = 1\n\t_ = a == 1", "(no error)"},
      {"const x int = 1\n\t_ = x / 0", "13:10: invalid operation: division by zero"},
      {"type MyInt int\n\tvar i MyInt = MyInt(3)\n\tvar f = float32(i)\n\t_ = f\n\t_ = string(rune(i))\n\t_ = "
       "[]byte(\"a\")",
       "(no error)"},
      {"copy(1, 2)",
       "12:7: invalid argument: copy expects slice arguments; found 1 (untyped int constant) and 2 (untyped int "
       "constant)"},
      {"delete(1, 2)", "12:9: invalid argument: 1 (untyped int constant) is not a map"},
      {"type S struct{ Name int }\n\tvar s S\n\t_ = s.name",
       "14:8: s.name undefined (type S has no field or method name, but does have Name)"},
      {"x := 1.5\n\t_ = x % 2", "13:6: invalid operation: operator % not defined on x (variable of type float64)"},
      {"f := func() {}\n\t_ = f == nil", "(no error)"},
      {"go func() {}()", "(no error)"},
      {"type R interface{ Read() }\n\ttype RW interface{ R; Write() }\n\ttype T struct{}\n\tvar _ RW = T{}",
       "15:13: cannot use T{} (value of type T) as type RW in variable declaration:"},
      {"i := 0\nL:\n\ti++\n\tif i < 3 {\n\t\tgoto L\n\t}", "(no error)"},
      {"var p *[4]int\n\tconst n = len(p)\n\t_ = n", "(no error)"},
      {"_ = make([]int)", "12:6: invalid operation: make([]int) expects 2 or 3 arguments; found 1"},
      {"_ = map[string]int{1}", "12:21: missing key in map literal"},
      {"type T struct{}\n\t_ = T.M", "13:8: T.M undefined (type T has no field or method M)"},
      {"type T struct{}\n\tm := map[int]T{}\n\t_ = m", "(no error)"},
      {"p := new(int)\n\t*p = 1", "(no error)"},
      {"f := func(a []int) {}\n\tf([]int{}...)", "13:2: cannot use ... in call to non-variadic f"},
      {"var e *error\n\t_ = e.Error()", "13:8: e.Error undefined (type *error is pointer to interface, not interface)"},
      {"for a, b, c := range map[int]int{} {\n\t}", "12:6: a declared but not used"},
      {"x := 1\n\t_ = <-x", "13:8: invalid operation: cannot receive from non-channel x (variable of type int)"},
      {"f := func() { return 1 }\n\tf()", "12:23: too many return values"},
      {"c := make(chan int)\n\tselect {\n\tcase v := <-c:\n\t\t_ = v\n\tcase c <- 1:\n\tdefault:\n\t}", "(no error)"},
      {"var s uint = 2\n\tvar f float64 = 1 << s\n\t_ = f", "13:18: invalid operation: 1 << s (shift of type float64)"},
      {"_ = []int{0: 1, 0: 2}", "12:19: duplicate index 0 in array or slice literal"},
      {"var i int = 65\n\t_ = string(i)", "(no error)"},
      {"type S struct{ a int }\n\t_ = S{1, 2}", "13:11: too many values in S{…}"},
      {"var b bool = 1 < 2\n\t_ = b", "(no error)"},
      {"x := 1 << 70\n\t_ = x",
       "12:7: cannot use 1 << 70 (untyped int constant 1180591620717411303424) as int value in assignment (overflows)"},
      {"for i := range []int{1} {\n\t}", "12:6: i declared but not used"},
      {"var a, b int = 1, \"x\"\n\t_, _ = a, b",
       "12:20: cannot use \"x\" (untyped string constant) as int value in variable declaration"},
      {"f := func(a ...int) {}\n\tf(1, []int{2}...)", "13:7: too many arguments in call to f"},
  };
  for (const Case& c : cases) {
    // The closing brace goes on its own line after the body, so a body's own lines never shift its
    // positions.
    Program p({head + c.body + "\n}\n"});
    EXPECT_EQ(p.First(), c.want) << c.body << "\n" << p.All();
  }
}

// These cases compare All, the full sorted list with file names and continuation lines, so every
// error in a source must match, not just the first.
TEST(GointerpCheckerBodies, PackageLevelFaults) {
  struct Case {
    const char* src;
    const char* want;
  } cases[] = {
      // both branches return, but a loop left by break does not terminate
      {"package main\n\nfunc f(x int) int {\n\tif x > 0 {\n\t\treturn 1\n\t} else if x < 0 {\n\t\treturn 2\n\t}\n}\n"
       "\nfunc g() int {\n\tfor {\n\t\tbreak\n\t}\n}\n\nfunc main() {}\n",
       "f0.go:9:1: missing return\nf0.go:15:1: missing return\n"},
      {"package main\n\nimport \"os\"\n\ntype T struct{ T2 }\ntype T2 struct{ x int }\n\nfunc (t T) x() {}\n\n"
       "var a, b = 1\nvar c int = \"s\"\n\nfunc main() {}\n",
       "f0.go:3:8: imported and not used: \"os\"\n"
       "f0.go:10:12: assignment mismatch: 2 variables but 1 value\n"
       "f0.go:11:13: cannot use \"s\" (untyped string constant) as int value in variable declaration\n"},
      // initialization cycles through functions, and recursive types
      {"package main\n\nvar x = x\nvar y = f()\n\nfunc f() int { return y }\n\ntype R struct{ r R }\n\nfunc main() "
       "{}\n",
       "f0.go:3:5: initialization loop for x\n\tf0.go:3:5: x refers to\n\tf0.go:3:5: x\n"
       "f0.go:4:5: initialization loop for y\n\tf0.go:4:5: y refers to\n\tf0.go:6:6: f refers to\n\tf0.go:4:5: y\n"
       "f0.go:8:6: invalid recursive type R\n\tf0.go:8:6: R refers to\n\tf0.go:8:6: R\n"},
      // methods: duplicates, clashes with fields, pointer receivers and interfaces
      {"package main\n\ntype T struct{ M int }\n\nfunc (T) M() {}\nfunc (T) N() {}\nfunc (*T) N() {}\n\n"
       "type I interface{ P() }\n\nfunc (*T) P() {}\n\nvar _ I = T{}\n\nfunc main() {}\n",
       "f0.go:5:10: field and method with the same name M\n\tf0.go:3:16: other declaration of M\n"
       "f0.go:7:11: T.N redeclared in this block\n\tf0.go:6:10: other declaration of N\n"
       "f0.go:13:11: cannot use T{} (value of type T) as type I in variable declaration:\n"
       "\tT does not implement I (P method has pointer receiver)\n"},
      // receivers: only types declared in the package, neither pointers nor interfaces
      {"package main\n\nimport \"strings\"\n\nfunc (x int) M() {}\n\nfunc (b *strings.Builder) N() {}\n\n"
       "type P *int\n\nfunc (p P) O() {}\n\nfunc main() {}\n",
       "f0.go:5:7: cannot define new methods on non-local type int\n"
       "f0.go:7:7: cannot define new methods on non-local type strings.Builder\n"
       "f0.go:11:7: invalid receiver type P (pointer or interface type)\n"},
      // imports: unknown, renamed and dot imports unused
      {"package main\n\nimport (\n\t\"fmt\"\n\tstr \"strings\"\n\t. \"sort\"\n\t\"nosuch/pkg\"\n)\n\nfunc main() {}\n",
       "f0.go:4:2: imported and not used: \"fmt\"\n"
       "f0.go:5:2: imported and not used: \"strings\" as str\n"
       "f0.go:6:2: imported and not used: \"sort\"\n"
       "f0.go:7:2: could not import nosuch/pkg (file not found)\n"},
  };
  // Each source is checked on its own as f0.go, with only the standard packages importable.
  for (const Case& c : cases) {
    Program p({c.src});
    EXPECT_EQ(p.All(), c.want) << c.src;
  }
}

TEST(GointerpCheckerBodies, ValidProgramsCheckClean) {
  // The path is relative, so the test must run from a directory that contains testdata. ASSERT
  // stops the test if the file cannot be opened, instead of checking an empty program.
  std::ifstream in("testdata/checker_ok.go");
  ASSERT_TRUE(in.is_open());
  std::stringstream ss;
  ss << in.rdbuf();
  // The file is expected to check with no diagnostics at all, not even unused-variable or
  // unused-import ones.
  Program p({ss.str()});
  EXPECT_EQ(p.All(), "");
  // renamed and dot imports are used through their names
  Program q(
      {"package main\n\nimport (\n\tstr \"strings\"\n\t. \"fmt\"\n)\n\nfunc main() { Println(str.ToUpper(\"a\")) }\n"});
  EXPECT_EQ(q.All(), "");
}

// One clean program whose Info maps are searched for particular entries, looked up by the printed
// text of each syntax node.
TEST(GointerpCheckerBodies, InfoRecordsWhatTheCompilerNeeds) {
  Program p(
      {"package main\n\nimport \"fmt\"\n\n"
       "type Base struct{ ID int }\n\nfunc (b *Base) Set(v int) { b.ID = v }\n\n"
       "type D struct {\n\tName string\n\t*Base\n}\n\n"
       "var first = second + 1\nvar second = seed()\n\nfunc seed() int { return 41 }\n\n"
       "func main() {\n\td := D{Base: &Base{}}\n\td.Set(first)\n\tn := 0\n"
       "\tinc := func() { n++ }\n\tinc()\n\tvar f float64 = 1 << 3\n\tfmt.Println(d.ID, n, f)\n}\n"});
  // Info is only looked at once the program has checked clean, so a missing entry cannot be blamed
  // on an earlier error.
  ASSERT_EQ(p.All(), "");
  const Info& info = p.check->info();
  // initialization order: dependencies first
  ASSERT_EQ(info.init_order.size(), 2u);
  EXPECT_EQ(info.init_order[0].lhs[0], p.Obj("second"));
  EXPECT_EQ(info.init_order[1].lhs[0], p.Obj("first"));
  // The loops below check an entry only when they find it, so these flags make the test fail when
  // an expected entry is missing altogether.
  bool saw_field = false, saw_method = false, saw_call = false, saw_const = false;
  for (const auto& [sel, s] : info.selections) {
    std::string text = syntax::String(sel);
    // In the index path, Name is field 0 of D, the embedded *Base is field 1, and ID is field 0 of
    // Base. indirect is set because the path goes through that pointer.
    if (text == "d.ID") {
      // D -> *Base (index 1) -> ID (index 0), through a pointer
      saw_field = true;
      EXPECT_EQ(s.kind, SelectionKind::FieldVal);
      EXPECT_EQ(s.index, (std::vector<int>{1, 0}));
      EXPECT_TRUE(s.indirect);
    }
    // Set is declared on *Base and reached through D's embedded field 1. Its second index, 0, is
    // its position among Base's single method.
    if (text == "d.Set") {
      saw_method = true;
      EXPECT_EQ(s.kind, SelectionKind::MethodVal);
      ASSERT_NE(s.method, nullptr);
      EXPECT_EQ(s.method->name->text, "Set");
      EXPECT_EQ(s.index, (std::vector<int>{1, 0}));
    }
  }
  for (const auto& [call, obj] : info.calls) {
    // calls maps each call expression to the object it calls. A call to a package function through
    // its import is expected to record a Func.
    if (syntax::String(call->fun) == "fmt.Println") {
      saw_call = true;
      EXPECT_EQ(obj->kind, ObjKind::Func);
    }
  }
  for (const auto& [e, tv] : info.types) {
    // The constant 1 << 3 is assigned to a float64 variable, so it is recorded with type float64,
    // not as untyped, and its exact value is 8.
    if (syntax::String(e) == "1 << 3" && tv.mode == Mode::Constant) {
      saw_const = true;
      EXPECT_EQ(TypeString(tv.type), "float64");  // the untyped constant converted where it is used
      ASSERT_NE(tv.value, nullptr);
      EXPECT_EQ(tv.value->ExactString(), "8");
    }
  }
  EXPECT_TRUE(saw_field && saw_method && saw_call && saw_const);
  // the closure captures n
  ASSERT_EQ(info.captures.size(), 1u);
  const auto& caps = info.captures.begin()->second;
  ASSERT_EQ(caps.size(), 1u);
  EXPECT_EQ(caps[0]->name->text, "n");
}

TEST(GointerpCheckerBodies, ImporterPackagesFromSource) {
  // a package of the importer's own, using another one
  Program p(
      {"package main\n\nimport \"acme/geo\"\n\nfunc main() {\n\tvar s geo.Shape = geo.Square{2}\n"
       "\t_ = s.Area() + geo.Unit\n\tvar p geo.Point\n\t_ = p.hidden\n}\n"},
      {{"acme/geo",
        "package geo\n\nimport \"fmt\"\n\ntype Shape interface {\n\tfmt.Stringer\n\tArea() float64\n}\n\n"
        "type Square struct{ Side float64 }\n\nfunc (s Square) Area() float64\nfunc (s Square) String() string\n\n"
        "type Point struct{ hidden int }\n\nconst Unit = 1.0\n"}});
  EXPECT_EQ(p.All(), "f0.go:9:8: p.hidden undefined (type geo.Point has no field or method hidden)\n");
  // a package that cannot be imported is reported once, not at each use
  Program q(
      {"package main\n\nimport \"acme/none\"\n\nfunc f(e *none.Entry) int { return e.Size + none.Max }\n\n"
       "func main() { _ = f(nil) }\n"});
  EXPECT_EQ(q.All(), "f0.go:3:8: could not import acme/none (file not found)\n");
}

// An interface's unexported method is satisfied by a method of the
// interface's own package (promoted here through an embedded field), never
// by one of another package with the same name.
TEST(GointerpCheckerBodies, UnexportedInterfaceMethodsBelongToTheirPackage) {
  // tb.T embeds common, whose pointer methods, the unexported private() among them, are promoted
  // to *tb.T, so &tb.T{} satisfies tb.TB. mine declares its own private() in package main, which
  // does not count, so only b is rejected.
  Program p({"package main\n\nimport \"acme/tb\"\n\ntype mine struct{}\n\n"
             "func (mine) Name() string { return \"m\" }\nfunc (mine) private()     {}\n\n"
             "func main() {\n\tvar a tb.TB = &tb.T{}\n\tvar b tb.TB = mine{}\n\t_, _ = a, b\n}\n"},
            {{"acme/tb",
              "package tb\n\ntype TB interface {\n\tName() string\n\tprivate()\n}\n\ntype common struct{}\n\n"
              "func (c *common) Name() string { return \"c\" }\nfunc (c *common) private()     {}\n\n"
              "type T struct {\n\tcommon\n}\n"}});
  EXPECT_EQ(p.All(),
            "f0.go:12:16: cannot use mine{} (value of type mine) as type tb.TB in variable declaration:\n"
            "\tmine does not implement tb.TB (missing private method)\n");
}

// An element literal without a type whose outer type is unknown: gc's words
// for it, and nothing for the elements of a slice of an unknown type.
TEST(GointerpCheckerBodies, ElidedLiteralTypeOfAnUnknownType) {
  // Within the map literal of an undefined type, the element {1} is also reported as missing its
  // type, at column 22. The slice of undefinedU reports only the undefined name, not its element
  // {2}.
  Program p({"package main\n\nfunc main() {\n\t_ = undefinedT{\"a\": {1}}\n\t_ = []undefinedU{{2}}\n}\n"});
  EXPECT_EQ(p.All(),
            "f0.go:4:6: undefined: undefinedT\nf0.go:4:22: missing type in composite literal\n"
            "f0.go:5:8: undefined: undefinedU\n");
}

// unsafe.Sizeof, Alignof and Offsetof are constants with gc's amd64 layout:
// padding between fields, a zero-sized last field padded, offsets through
// embedded structs.
TEST(GointerpCheckerBodies, UnsafeLayoutConstants) {
  const std::string decls =
      "package main\n\nimport \"unsafe\"\n\n"
      "type In struct {\n\ta byte\n\tb int32\n}\n\n"
      "type Out struct {\n\tx int16\n\tIn\n\tp *In\n\ttail struct{}\n}\n\n"
      "type Ptr struct {\n\t*In\n}\n\n"
      "func (Out) M() {}\n\nvar o Out\n\n";
  // arr's length is a Sizeof result, so it also checks that the constant can be used as an array
  // length: 4, read back through l.
  Program p({decls + "var arr [unsafe.Sizeof(int32(0))]byte\n\n"
                     "const (\n"
                     "\ts1 = unsafe.Sizeof(struct {\n\t\ta bool\n\t\tb int64\n\t\tc bool\n\t}{})\n"
                     "\ts2 = unsafe.Sizeof(struct {\n\t\ta int32\n\t\tz struct{}\n\t}{})\n"
                     "\ts3 = unsafe.Sizeof(struct{}{})\n"
                     "\ts4 = unsafe.Sizeof([3]int16{})\n"
                     "\ts5 = unsafe.Sizeof(\"\")\n"
                     "\ts6 = unsafe.Sizeof([]int(nil))\n"
                     "\ts7 = unsafe.Sizeof(any(nil))\n"
                     "\ts8 = unsafe.Sizeof(complex64(0))\n"
                     "\ts9 = unsafe.Sizeof(1)\n"
                     "\ts10 = unsafe.Sizeof(o)\n"
                     "\ta1 = unsafe.Alignof(complex64(0))\n"
                     "\ta2 = unsafe.Alignof(o)\n"
                     "\ta3 = unsafe.Alignof(struct{}{})\n"
                     "\ta4 = unsafe.Alignof([2]complex128{})\n"
                     "\to1 = unsafe.Offsetof(o.b)\n"
                     "\to2 = unsafe.Offsetof(o.p)\n"
                     "\to3 = unsafe.Offsetof(o.tail)\n"
                     "\to4 = unsafe.Offsetof((&o).In)\n"
                     "\tl = len(arr)\n"
                     ")\n\nfunc main() {}\n"});
  ASSERT_EQ(p.All(), "");
  // s1 works out as bool at 0, padding to 8, int64 at 8, bool at 16, then padded to 24. s2 is an
  // int32 plus a zero-sized last field, padded to 8. o1 is In's offset 4 plus b's offset 4 inside
  // In, which gives 8.
  struct Want {
    const char* name;
    int64_t value;
  } wants[] = {{"s1", 24}, {"s2", 8},  {"s3", 0},   {"s4", 6}, {"s5", 16}, {"s6", 24}, {"s7", 16},
               {"s8", 8},  {"s9", 8},  {"s10", 32}, {"a1", 4}, {"a2", 8},  {"a3", 1},  {"a4", 8},
               {"o1", 8},  {"o2", 16}, {"o3", 24},  {"o4", 4}, {"l", 4}};
  for (const Want& w : wants) {
    const Object* obj = p.Obj(w.name);
    ASSERT_NE(obj, nullptr) << w.name;
    // Only the first member of the pair Int64Val returns is compared with the expected value.
    EXPECT_EQ(obj->value.Int64Val().first, w.value) << w.name;
    // Only l starts with 'l'. It comes from len, so its type is int, while all the other constants
    // are uintptr.
    if (w.name[0] != 'l') {
      EXPECT_EQ(TypeString(obj->type), "uintptr") << w.name;
    }
  }
  // misuse, with gc's words and places (line 26 is main's body)
  struct Case {
    const char* body;
    const char* want;
  } cases[] = {
      {"x := 1; _ = unsafe.Offsetof(x)", "26:30: invalid argument: x is not a selector expression"},
      {"_ = unsafe.Offsetof(o.zz)", "26:22: invalid argument: Out has no single field zz"},
      {"_ = unsafe.Offsetof(o.M)", "26:22: invalid argument: o.M is a method value"},
      {"var q Ptr; _ = unsafe.Offsetof(q.b)", "26:33: invalid argument: field b is embedded via a pointer in Ptr"},
      {"_ = unsafe.Sizeof(nil)", "26:20: use of untyped nil in argument to unsafe.Sizeof"},
      {"_ = unsafe.Sizeof()",
       "26:6: invalid operation: not enough arguments for unsafe.Sizeof() (expected 1, found 0)"},
      {"_ = unsafe.Alignof(1, 2)",
       "26:6: invalid operation: too many arguments for unsafe.Alignof(1, 2) (expected 1, found 2)"},
      {"f := unsafe.Sizeof; _ = f", "26:7: unsafe.Sizeof (built-in) must be called"},
      {"_ = unsafe.Offsetof(Out.x)", "26:22: Out (type) is not an expression"},
  };
  for (const Case& c : cases) {
    Program q({decls + "func main() {\n\t" + c.body + "\n}\n"});
    EXPECT_EQ(q.First(), c.want) << c.body << "\n" << q.All();
  }
}

}  // namespace
}  // namespace gointerp::types
