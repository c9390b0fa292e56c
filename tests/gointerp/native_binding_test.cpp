// Binding native packages: each standard package's Go source checks and
// its natives match their declarations; mismatches are import errors that
// name the package and the function; the resolver makes one runtime
// function per native.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <memory>
#include <string>

#include "gointerp/compile/compile.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"
#include "gointerp/syntax/parser.h"

namespace gointerp::native {
namespace {

struct Checked {
  syntax::Arena arena;
  syntax::Interner names;
  syntax::Diagnostics diags;
  types::TypeTable tt;
  types::Universe universe{names};
  types::SourceImporter imp{names, tt, universe};
  std::unique_ptr<Binder> binder;
  runtime::Program prog;

  explicit Checked(const Registry& reg) {
    reg.AddTo(imp);
    binder = std::make_unique<Binder>(reg, imp);
  }
  // The import's failure and the faults found in the packages it checked.
  std::string Import(std::string_view path) {
    std::string err;
    const size_t seen = imp.diags().size();
    const types::Package* p = binder->Import(path, &err);
    std::string out = p == nullptr ? "import failed: " + err + "\n" : "";
    for (size_t i = seen; i < imp.diags().size(); ++i) out += imp.diags()[i].String() + "\n";
    return out;
  }
};

void Nop(runtime::Task*, runtime::Slot*, runtime::Slot*, const void*) {}

TEST(GointerpNativeBinding, StdPackagesCheckAndBind) {
  const Registry& reg = lib::Std();
  for (const char* path : {"fmt", "errors", "strings", "strconv", "os", "unicode/utf8", "sort", "math", "unicode", "io",
                           "bytes", "sync", "time"}) {
    Checked c(reg);
    EXPECT_EQ(c.Import(path), "") << path;
    NativeResolver resolve = c.binder->Resolver(c.prog);
    const Package* pkg = reg.Find(path);
    ASSERT_NE(pkg, nullptr) << path;
    for (const Fn& f : pkg->fns) {
      runtime::Func* fn = resolve(path, f.name);
      ASSERT_NE(fn, nullptr) << path << "." << f.name;
      EXPECT_EQ(fn->paramSlots, f.params);
      EXPECT_EQ(resolve(path, f.name), fn) << "made once";
    }
  }
}

// Every function and method a standard package declares without a body has
// a native: none is declared and then refused where a program uses it.
TEST(GointerpNativeBinding, EveryStdDeclarationIsOffered) {
  const Registry& reg = lib::Std();
  // One importer for all: each package is checked once, with what it imports.
  Checked c(reg);
  for (const std::string& path : reg.Paths()) {
    EXPECT_EQ(c.Import(path), "") << path;
    std::string missing;
    for (const std::string& name : c.binder->Unoffered(path)) missing += " " + name;
    EXPECT_EQ(missing, "") << path << " declares functions without a native";
  }
}

// hash/crc32's assembly routines, which Go's code reaches only where the
// processor has the instructions (the paths that call them are natives
// too): natives giving the raw CRCs the instructions give, not inverted
// before or after. Go's check values: "123456789" gives 0xE3069283
// (Castagnoli) and 0xCBF43926 (IEEE) as finished checksums.
TEST(GointerpNativeBinding, Crc32AssemblyStandInsGiveRawChecksums) {
  const Package* pkg = lib::Std().Find("hash/crc32");
  ASSERT_NE(pkg, nullptr);
  auto native = [&](std::string_view name) {
    for (const Fn& f : pkg->fns) {
      if (f.name == name) return f.fn;
    }
    ADD_FAILURE() << name << " has no native";
    return runtime::NativeFn{};
  };
  auto slice = [](runtime::Slot* s, const std::string& b) {
    s[0].cp = b.data();
    s[1].u = b.size();
    s[2].u = b.size();
    s[3].p = nullptr;
  };
  const std::string check = "123456789";
  runtime::Slot a[16] = {}, r[3] = {};
  a[0].u = 0xffffffff;
  slice(a + 1, check);
  native("castagnoliSSE42")(nullptr, a, r, nullptr);
  EXPECT_EQ(~r[0].u & 0xffffffff, 0xE3069283u);
  native("ieeeCLMUL")(nullptr, a, r, nullptr);
  EXPECT_EQ(~r[0].u & 0xffffffff, 0xCBF43926u);
  // No bytes (a nil slice) leave a checksum as it is (zlib answers 0 for a
  // null buffer).
  a[0].u = 0xCBF43926u;
  for (int i = 1; i <= 4; ++i) a[i].u = 0;
  native("archUpdateIEEE")(nullptr, a, r, nullptr);
  EXPECT_EQ(r[0].u, 0xCBF43926u);
  native("archUpdateCastagnoli")(nullptr, a, r, nullptr);
  EXPECT_EQ(r[0].u, 0xCBF43926u);
  // Three streams of two rounds (48 bytes) each, from their own start
  // values; bytes past the rounds are not read.
  std::string streams[3];
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 50; ++k) streams[i].push_back(static_cast<char>(k * 7 + i));
    a[i].u = 0x1234567u * static_cast<unsigned>(i + 1);
    slice(a + 3 + 4 * i, streams[i]);
  }
  a[15].u = 2;
  runtime::Slot one[5] = {}, want[1] = {};
  native("castagnoliSSE42Triple")(nullptr, a, r, nullptr);
  for (int i = 0; i < 3; ++i) {
    one[0].u = a[i].u;
    const std::string part = streams[i].substr(0, 48);
    slice(one + 1, part);
    native("castagnoliSSE42")(nullptr, one, want, nullptr);
    EXPECT_EQ(r[i].u, want[0].u) << i;
  }
}

// A program using the packages checks against their sources.
TEST(GointerpNativeBinding, ProgramChecksAgainstPackages) {
  Checked c(lib::Std());
  const char* src = R"(package main

import (
	"errors"
	"fmt"
	"os"
	"strconv"
	"strings"
)

type E struct{ code int }

func (e *E) Error() string { return "E" + strconv.Itoa(e.code) }

func main() {
	var b strings.Builder
	b.WriteString(strings.ToUpper("x"))
	n, err := strconv.Atoi("12")
	var ne *strconv.NumError
	w := fmt.Errorf("wrap: %w", &E{n})
	var e *E
	fmt.Println(b.String(), errors.As(err, &ne), errors.As(w, &e), errors.Is(w, w), errors.Unwrap(w) != nil)
	fmt.Fprintln(os.Stderr, strings.Fields(" a b "), strings.NewReplacer("a", "b").Replace("aa"))
}
)";
  syntax::File* f = syntax::ParseFile("main.go", src, c.arena, c.names, c.diags);
  ASSERT_NE(f, nullptr);
  types::Checker check(c.names, c.tt, c.diags, types::Config{c.binder.get(), &c.universe, {}});
  syntax::File* files[] = {f};
  check.CheckPackage(files);
  std::string out;
  for (const auto& d : c.diags) out += d.String() + "\n";
  for (const auto& d : c.imp.diags()) out += d.String() + "\n";
  EXPECT_EQ(out, "");
}

TEST(GointerpNativeBinding, MismatchesAreNamed) {
  struct Case {
    const char* name;
    std::vector<Fn> fns;
    const char* want;  // the import error, or "" when it binds
  } cases[] = {
      {"matching", {{"F", Nop, 3, 1}, {"(*T).M", Nop, 6, 3}, {"T.V", Nop, 1, 0}}, ""},
      {"parameter slots",
       {{"F", Nop, 1, 1}},
       "native package p: F is registered with 1 parameter and 1 result slots, its declaration has 3 and 1"},
      {"result slots",
       {{"(*T).M", Nop, 6, 1}},
       "native package p: (*T).M is registered with 6 parameter and 1 result slots, its declaration has 6 and 3"},
      {"receiver form", {{"T.M", Nop, 4, 3}}, "native package p: T.M is registered but not declared without a body"},
      {"function with a body", {{"G", Nop, 0, 0}}, "native package p: G is registered but not declared without a body"},
  };
  for (const Case& c : cases) {
    Registry reg;
    ASSERT_FALSE(reg.Register({"p", R"(package p

type T struct{ a int }

func F(s string) int
func (t *T) M(x []int) string
func (t T) V()
func G() {}
)",
                               c.fns}));
    Checked ch(reg);
    std::string got = ch.Import("p");
    EXPECT_EQ(got, c.want[0] ? std::string("import failed: ") + c.want + "\n" : "") << c.name;
    // The failure stays: a second import reports it again.
    if (c.want[0]) {
      EXPECT_EQ(ch.Import("p"), got) << c.name;
    }
  }
  Registry reg;
  ASSERT_FALSE(reg.Register({"p", "package p\n", {}}));
  EXPECT_EQ(reg.Register({"p", "package p\n", {}}).Message(), "native package p registered twice");
}

// The slot layout of checked types matches the runtime's.
TEST(GointerpNativeBinding, LayoutOfCheckedTypes) {
  Registry reg;
  ASSERT_FALSE(reg.Register({"p",
                             R"(package p

type S struct {
	a int
	b string
	c [3]byte
	d [2]string
	e complex128
	f any
	g map[int]int
	h *int
	i []int
	j func()
}

func F(s S)
)",
                             {{"F", Nop, 1 + 3 + 1 + 6 + 2 + 2 + 1 + 2 + 4 + 1, 0}}}));
  Checked c(reg);
  ASSERT_EQ(c.Import("p"), "");
  runtime::Func* f = c.binder->Resolver(c.prog)("p", "F");
  ASSERT_NE(f, nullptr);
  std::vector<std::pair<uint32_t, runtime::RefKind>> refs;
  for (const auto& r : f->refs) refs.emplace_back(r.offset, r.kind);
  using K = runtime::RefKind;
  std::vector<std::pair<uint32_t, runtime::RefKind>> want = {{3, K::Obj},        {7, K::Obj},  {10, K::Obj},
                                                             {14, K::IfaceData}, {15, K::Obj}, {17, K::Obj},
                                                             {21, K::Obj},       {22, K::Obj}};
  EXPECT_EQ(refs, want);
}

// Imported packages' Go code compiles with the program: variables and init
// functions run package by package, imported ones first; functions,
// methods (also through interfaces and embedding) and variables of other
// packages are reached; natives of packages imported only by other
// packages are bound too (b is imported only by a); a native not offered yet is a fault only where
// it is used.
void Twice(runtime::Task*, runtime::Slot* args, runtime::Slot* res, const void*) { res[0].i = args[0].i * 2; }

struct Ran {
  std::string printed, failure;
  size_t live = 0;  // heap objects left after the run
};

Ran CompileAndRun(const Registry& reg, const std::string& src) {
  Checked c(reg);
  Ran r;
  syntax::File* f = syntax::ParseFile("main.go", src, c.arena, c.names, c.diags);
  if (f == nullptr) return {"", "parse failed"};
  types::Checker check(c.names, c.tt, c.diags, types::Config{c.binder.get(), &c.universe, {}});
  syntax::File* files[] = {f};
  check.CheckPackage(files);
  for (const auto& d : c.imp.diags()) r.failure += d.String() + "\n";
  for (const auto& d : c.diags) r.failure += d.String() + "\n";
  if (!r.failure.empty()) return r;
  c.prog.print = [&](std::string_view s) { r.printed += s; };
  compile::Options opts;
  opts.natives = c.binder->Resolver(c.prog);
  for (const auto& im : c.imp.imported()) opts.imports.push_back({std::string(im.path), im.files, im.info});
  std::unique_ptr<compile::Unit> unit = compile::Compile(c.prog, files, check.info(), c.diags, opts);
  if (unit == nullptr) return {"", c.diags.empty() ? "no unit" : c.diags.back().String()};
  runtime::Slot none[1] = {};
  if (c.prog.task().Call(unit->entry(), none, none) != runtime::Status::Ok) r.failure = c.prog.task().FailureText();
  r.live = c.prog.heap().Live();
  return r;
}

TEST(GointerpNativeBinding, ImportedPackagesCompileWithTheProgram) {
  Registry reg;
  ASSERT_FALSE(reg.Register({"lib/b",
                             R"(package b

func twice(x int) int

var Base = twice(first) + 1
var first = note("b.first", 20)

func note(s string, v int) int {
	println(s)
	return v
}

func init() { println("b.init", Base) }

func Twice(x int) int { return twice(x) }
)",
                             {{"twice", Twice, 1, 1}}}));
  ASSERT_FALSE(reg.Register({"lib/a",
                             R"(package a

import "lib/b"

var Count = b.Base
var Hits int

type Shape interface{ Area() int }

type Rect struct{ W, H int }

func (r Rect) Area() int { return r.W * r.H }

func (r *Rect) Grow(n int) { r.W += n; Hits++ }

type Named struct {
	Rect
	Name string
}

func (n Named) Label() string { return n.Name }

func Missing() int

func New(w, h int) *Rect { return &Rect{w, h} }

func Twice(x int) int { return b.Twice(x) }

func init() { println("a.init", Count, b.Twice(4)) }
)",
                             {}}));
  struct Case {
    const char* name;
    const char* body;  // the program after its imports
    const char* printed;
    const char* failure;
  } cases[] = {
      {"init order and variables", R"(
var m = note()

func note() int { println("main.m", a.Count); return 1 }

func init() { println("main.init") }

func main() {
	a.Count++
	p := &a.Hits
	*p += 10
	println(a.Count, a.Hits, a.Twice(a.Count))
}
)",
       "b.first\nb.init 41\na.init 41 8\nmain.m 41\nmain.init\n42 10 84\n", ""},
      {"methods, interfaces and embedding", R"(
type Outer struct {
	a.Named
	x int
}

func main() {
	r := a.New(2, 3)
	r.Grow(1)
	var s a.Shape = r
	o := Outer{a.Named{a.Rect{4, 5}, "n"}, 1}
	o.Grow(2)
	var s2 a.Shape = o
	f := a.New
	g := r.Area
	println(s.Area(), o.Area(), s2.Area(), o.Label(), f(1, 1).Area(), g(), a.Hits, a.Twice(1))
}
)",
       "b.first\nb.init 41\na.init 41 8\n9 30 30 n 1 9 2 2\n", ""},
      {"a native not offered yet", R"(
func main() {
	println(a.Twice(1))
	println(a.Missing())
}
)",
       "", "main.go:7:10: lib/a.Missing is not offered by this engine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ran r = CompileAndRun(reg, std::string("package main\n\nimport \"lib/a\"\n") + c.body);
    EXPECT_EQ(r.printed, c.printed);
    EXPECT_EQ(r.failure, c.failure);
  }
}

// A package of Go source with natives: its files come from the registry's
// provider; a native binds a bodiless function and replaces a function or
// method with a body (whose body is then never compiled: here it calls a
// function no native backs); a bodiless function without a native is
// refused where it is compiled, with the package's position.
TEST(GointerpNativeBinding, GoSourceWithNatives) {
  auto withFiles = [](Registry& reg) {
    reg.SetSources([](std::string_view path, std::vector<types::SourceImporter::File>& out) {
      if (path != "lib/g") return false;
      out.push_back({"lib/g/g.go", R"(package g

type T struct{ n int }

func (t *T) Get() int { return lost() }

func twice(x int) int

func lost() int

func Triple(x int) int { return lost() }

func Six(x int) int { return Triple(twice(x)) / x }
)"});
      out.push_back({"lib/g/h.go", "package g\n\nfunc H(t *T) int { return t.Get() + 1 }\n"});
      return true;
    });
  };
  auto triple = [](runtime::Task*, runtime::Slot* a, runtime::Slot* r, const void*) { r[0].i = a[0].i * 3; };
  auto get = [](runtime::Task*, runtime::Slot* a, runtime::Slot* r, const void*) {
    r[0].i = static_cast<const runtime::Slot*>(a[0].cp) == nullptr ? -1 : 7;
  };
  const char* prog = R"(package main

import "lib/g"

func main() {
	println(g.Triple(5), g.Six(4), g.H(&g.T{}))
}
)";
  {
    Registry reg;
    withFiles(reg);
    Package p{"lib/g", "", {{"twice", Twice, 1, 1}, {"Triple", triple, 1, 1}, {"(*T).Get", get, 2, 1}}};
    p.goSource = true;
    ASSERT_FALSE(reg.Register(std::move(p)));
    Ran r = CompileAndRun(reg, prog);
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.printed, "15 6 8\n");
  }
  {
    // The same without the override of Get: its body is compiled, and the
    // function it calls has no native.
    Registry reg;
    withFiles(reg);
    Package p{"lib/g", "", {{"twice", Twice, 1, 1}, {"Triple", triple, 1, 1}}};
    p.goSource = true;
    ASSERT_FALSE(reg.Register(std::move(p)));
    Ran r = CompileAndRun(reg, prog);
    EXPECT_EQ(r.failure, "lib/g/g.go:5:32: lib/g.lost is not offered by this engine");
  }
  {
    // A native that names nothing the files declare.
    Registry reg;
    withFiles(reg);
    Package p{"lib/g", "", {{"twice", Twice, 1, 1}, {"Quadruple", triple, 1, 1}}};
    p.goSource = true;
    ASSERT_FALSE(reg.Register(std::move(p)));
    Checked c(reg);
    EXPECT_EQ(c.Import("lib/g"), "import failed: package lib/g: Quadruple is registered but not declared\n");
  }
}

// A descriptor a program opens and never closes goes with its File's last
// reference (as Go's finalizer closes it) or, kept, with the program.
TEST(GointerpNativeBinding, UnclosedFilesCloseWithTheirLastReference) {
  auto openFds = [] {
    int n = 0;
    for (int fd = 0; fd < 65536; ++fd) n += ::fcntl(fd, F_GETFD) != -1 ? 1 : 0;
    return n;
  };
  int before = openFds();
  Ran r = CompileAndRun(lib::Std(), R"(package main

import "os"

var kept []*os.File

func main() {
	for i := 0; i < 3000; i++ {
		f, err := os.Open("/dev/null")
		if err != nil {
			panic(err)
		}
		if i%100 == 0 {
			kept = append(kept, f)
		}
	}
	kept[0].Close()
	println(len(kept))
}
)");
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.printed, "30\n");
  EXPECT_EQ(openFds(), before);
}

// A native with a Go fallback: len(s)+n for n >= 0, the rest handed to
// the fallback with CallSlow.
void LenPlus(runtime::Task* t, runtime::Slot* a, runtime::Slot* r, const void*) {
  if (a[3].i < 0) {
    (void)CallSlow(t, a, r);
    return;
  }
  r[0].i = static_cast<int64_t>(a[1].u) + a[3].i;
}

// The fallback runs in the native's place on the same arguments, however
// the native was reached (a call, a func value, a deferred call, a
// goroutine, a call of the host), returns its results to the caller, may
// panic and call the native again; its arguments are released once.
TEST(GointerpNativeBinding, FallbacksTakeTheCallsTheirNativesLeave) {
  Registry reg;
  ASSERT_FALSE(reg.Register({"lib/s",
                             R"(package s

func LenPlus(s string, n int) int

func lenPlusSlow(s string, n int) int {
	if n == -1 {
		panic("slow " + s)
	}
	if n == -2 {
		return LenPlus(s+s, 0) * 10
	}
	return -len(s) * n
}
)",
                             {{"LenPlus", LenPlus, 4, 1, nullptr, "lenPlusSlow"}}}));
  const char* src = R"(package main

import "lib/s"

func try(str string, n int) (r string) {
	defer func() {
		if p := recover(); p != nil {
			r = p.(string)
		}
	}()
	s.LenPlus(str, n)
	return "none"
}

func main() {
	heap := ""
	for i := 0; i < 3; i++ {
		heap += "ab"
	}
	f := s.LenPlus
	done := make(chan int)
	go func() { done <- s.LenPlus(heap, -4) }()
	func() {
		defer func() { println("deferred:", recover() != nil) }()
		defer s.LenPlus(heap, -1)
	}()
	println(s.LenPlus("abc", 1), s.LenPlus("abc", -3), s.LenPlus(heap, -2), f(heap, -5), f(heap, 2), <-done)
	println(try(heap, -1), try(heap+"!", -1), try(heap, 0))
}
)";
  Ran r = CompileAndRun(reg, src);
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.printed, "deferred: true\n4 9 120 30 8 24\nslow ababab slow ababab! none\n");
  EXPECT_EQ(r.live, 0u) << "objects left on the heap";

  // From the host: the native called as the first frame of a Call.
  Checked c(reg);
  syntax::File* f =
      syntax::ParseFile("main.go", "package main\n\nimport \"lib/s\"\n\nvar F = s.LenPlus\n\nfunc main() {}\n", c.arena,
                        c.names, c.diags);
  ASSERT_NE(f, nullptr);
  types::Checker check(c.names, c.tt, c.diags, types::Config{c.binder.get(), &c.universe, {}});
  syntax::File* files[] = {f};
  check.CheckPackage(files);
  ASSERT_TRUE(c.diags.empty());
  compile::Options opts;
  opts.natives = c.binder->Resolver(c.prog);
  for (const auto& im : c.imp.imported()) opts.imports.push_back({std::string(im.path), im.files, im.info});
  std::unique_ptr<compile::Unit> unit = compile::Compile(c.prog, files, check.info(), c.diags, opts);
  ASSERT_NE(unit, nullptr);
  const runtime::Func* fn = opts.natives("lib/s", "LenPlus");
  ASSERT_NE(fn, nullptr);
  static const char kText[] = "abcd";
  for (auto [n, want] : {std::pair<int64_t, int64_t>{1, 5}, {-3, 12}, {-2, 80}}) {
    runtime::Slot args[4] = {};
    args[0].cp = kText;
    args[1].u = 4;
    args[3].i = n;
    runtime::Slot res[1] = {};
    ASSERT_EQ(c.prog.task().Call(fn, args, res), runtime::Status::Ok) << n;
    EXPECT_EQ(res[0].i, want) << n;
  }
  runtime::Slot args[4] = {};
  args[0].cp = kText;
  args[1].u = 4;
  args[3].i = -1;
  runtime::Slot res[1] = {};
  EXPECT_EQ(c.prog.task().Call(fn, args, res), runtime::Status::Panicked);
  EXPECT_NE(c.prog.task().FailureText().find("slow abcd"), std::string::npos) << c.prog.task().FailureText();
}

// encoding/json through its paths (methods called back, errors half way,
// generic values, streams) leaves on the heap only what the packages' own
// variables hold, as a program that merely imports them does: what the
// natives retain while methods run, or build before an error, is released.
TEST(GointerpLibJson, LeavesNothingOnTheHeap) {
  Ran base = CompileAndRun(lib::Std(), R"(package main

import (
	"encoding/json"
	"errors"
	"fmt"
	"strings"
)

func main() { _, _, _, _ = json.Valid, errors.New, fmt.Sprint, strings.Repeat }
)");
  ASSERT_EQ(base.failure, "");
  Ran r = CompileAndRun(lib::Std(), R"json(package main

import (
	"encoding/json"
	"errors"
	"fmt"
	"strings"
)

type Code int

func (c Code) MarshalJSON() ([]byte, error) {
	if c < 0 {
		return nil, errors.New("negative")
	}
	return []byte(fmt.Sprintf(`"c%d"`, int(c))), nil
}

func (c *Code) UnmarshalJSON(b []byte) error {
	if string(b) == `"bad"` {
		return errors.New("bad code")
	}
	*c = Code(len(b))
	return nil
}

type Rec struct {
	Name  string            `json:"name"`
	Codes []Code            `json:"codes"`
	Meta  map[string]*Rec   `json:"meta,omitempty"`
	Any   interface{}       `json:"any"`
	Raw   json.RawMessage   `json:"raw"`
	Tags  map[Code]string   `json:"-"`
	Ptr   *string           `json:"ptr,string"`
}

func main() {
	var recs []Rec
	in := `[{"name":"a","codes":["x","yy"],"meta":{"k":{"name":"b","any":[1,{"z":"s"}]}},"raw":{"q":[1,2]},"ptr":"\"p\""},
		{"name":"c","codes":[1],"any":"str"}]`
	fmt.Println(json.Unmarshal([]byte(in), &recs), len(recs))
	b, err := json.Marshal(recs)
	fmt.Println(string(b), err)
	recs[0].Codes = append(recs[0].Codes, -1)
	_, err = json.Marshal(recs)
	fmt.Println(err)
	fmt.Println(json.Unmarshal([]byte(`[{"codes":["bad"]}]`), &recs))
	fmt.Println(json.Unmarshal([]byte(`[{"name":1,"any":{"deep":[[[null]]]}},{"codes":{}}]`), &recs))
	fmt.Println(json.Unmarshal([]byte(`[{"name":"x"`), &recs))
	var generic interface{}
	dec := json.NewDecoder(strings.NewReader(`{"a":[1,2,{"b":null}]} [true] "s" 1e400`))
	for {
		if err := dec.Decode(&generic); err != nil {
			fmt.Println(err)
			break
		}
		b, _ := json.MarshalIndent(generic, "", " ")
		fmt.Println(string(b))
	}
	var v interface{}
	for i := 0; i < 50; i++ {
		v = map[string]interface{}{"n": v, "l": []interface{}{i}}
	}
	b, _ = json.Marshal(v)
	fmt.Println(len(b))
}
)json");
  ASSERT_EQ(r.failure, "");
  EXPECT_EQ(r.printed, R"json(<nil> 2
[{"name":"a","codes":["c3","c4"],"meta":{"k":{"name":"b","codes":null,"any":[1,{"z":"s"}],"raw":null,"ptr":null}},"any":null,"raw":{"q":[1,2]},"ptr":"\"p\""},{"name":"c","codes":["c1"],"any":"str","raw":null,"ptr":null}] <nil>
json: error calling MarshalJSON for type main.Code: negative
bad code
json: cannot unmarshal number into Go struct field Rec.name of type string
unexpected end of JSON input
{
 "a": [
  1,
  2,
  {
   "b": null
  }
 ]
}
[
 true
]
"s"
json: cannot unmarshal number 1e400 into Go value of type float64
744
)json");
  EXPECT_EQ(r.live, base.live);
}

// A document nested more deeply than the thread's stack can take is
// refused, never followed into a stack overflow: program threads may have
// small stacks (here 640 KiB, of which the guard keeps 256 KiB free).
TEST(GointerpLibJson, NestingBeyondTheStackIsRefused) {
  Ran r;
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 640 * 1024), 0);
  pthread_t th;
  auto run = [](void* p) -> void* {
    *static_cast<Ran*>(p) = CompileAndRun(lib::Std(), R"(package main

import (
	"encoding/json"
	"fmt"
	"strings"
)

func main() {
	var v interface{}
	fmt.Println(json.Unmarshal([]byte("[[1],{\"a\":[2]}]"), &v), v)
	deep := strings.Repeat("[", 10000) + strings.Repeat("]", 10000)
	fmt.Println(json.Unmarshal([]byte(deep), &v))
	var w interface{}
	for i := 0; i < 10000; i++ {
		w = []interface{}{w}
	}
	_, err := json.Marshal(w)
	fmt.Println(err)
}
)");
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&th, &attr, run, &r), 0);
  pthread_join(th, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.printed,
            "<nil> [[1] map[a:[2]]]\n"
            "exceeded max depth\n"
            "json: unsupported value: exceeded max depth\n");
}

}  // namespace
}  // namespace gointerp::native
