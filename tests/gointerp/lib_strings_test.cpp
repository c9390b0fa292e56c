// The natives of strings, strconv, unicode/utf8, unicode and math against Go 1.19's own
// results (testdata/lib.tsv, see SOURCES.md), called through the runtime (math's
// natives are its conversions: its other rows go through the command, lib_math_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compile_run.h"
#include "core/gofmt.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"

namespace gointerp::lib {
namespace {

using runtime::Slot;

// Says how a row of testdata/lib.tsv becomes a native call: the package the name is resolved in,
// then one letter per argument and per result. MatchGo reads the letters left to right, both when
// it fills argument slots and when it turns results back into text.
struct Sig {
  const char* pkg;
  // An 's' takes three slots. An 'f' takes one float slot. Any other letter takes one integer
  // slot, parsed in base 10.
  const char* args;     // s string, i integer, f float
  // An 's' result spans three slots and an 'S' four. Every other letter spans one slot and is
  // written in decimal, except 'b' and 'F'.
  const char* results;  // s string, i int, u uint, b bool, S []string, F float
};

// Keyed by each row's first column. A name that two packages share carries a "pkg." prefix, as in
// unicode.ToUpper against strings' ToUpper. The map is built once, on the first call.
const std::map<std::string, Sig>& Sigs() {
  static const std::map<std::string, Sig> m = {
      {"Contains", {"strings", "ss", "b"}},
      {"ContainsAny", {"strings", "ss", "b"}},
      {"HasPrefix", {"strings", "ss", "b"}},
      {"HasSuffix", {"strings", "ss", "b"}},
      {"EqualFold", {"strings", "ss", "b"}},
      {"Index", {"strings", "ss", "i"}},
      {"LastIndex", {"strings", "ss", "i"}},
      {"IndexAny", {"strings", "ss", "i"}},
      {"LastIndexAny", {"strings", "ss", "i"}},
      {"Count", {"strings", "ss", "i"}},
      {"Compare", {"strings", "ss", "i"}},
      {"Trim", {"strings", "ss", "s"}},
      {"TrimLeft", {"strings", "ss", "s"}},
      {"TrimRight", {"strings", "ss", "s"}},
      {"ToValidUTF8", {"strings", "ss", "s"}},
      {"ToUpper", {"strings", "s", "s"}},
      {"ToLower", {"strings", "s", "s"}},
      {"ToTitle", {"strings", "s", "s"}},
      {"Title", {"strings", "s", "s"}},
      {"TrimSpace", {"strings", "s", "s"}},
      {"Fields", {"strings", "s", "S"}},
      {"SplitN", {"strings", "ssi", "S"}},
      {"SplitAfterN", {"strings", "ssi", "S"}},
      {"Replace", {"strings", "sssi", "s"}},
      {"Repeat", {"strings", "si", "s"}},
      {"IndexByte", {"strings", "si", "i"}},
      {"LastIndexByte", {"strings", "si", "i"}},
      {"IndexRune", {"strings", "si", "i"}},
      {"ContainsRune", {"strings", "si", "b"}},
      {"parseInt", {"strconv", "sii", "ii"}},
      {"parseUint", {"strconv", "sii", "ui"}},
      {"parseFloat", {"strconv", "si", "Fi"}},
      {"FormatInt", {"strconv", "ii", "s"}},
      {"FormatFloat", {"strconv", "fiii", "s"}},
      {"Quote", {"strconv", "s", "s"}},
      {"QuoteToASCII", {"strconv", "s", "s"}},
      {"QuoteRune", {"strconv", "i", "s"}},
      {"QuoteRuneToASCII", {"strconv", "i", "s"}},
      {"unquote", {"strconv", "s", "sb"}},
      {"DecodeRuneInString", {"unicode/utf8", "s", "ii"}},
      {"DecodeLastRuneInString", {"unicode/utf8", "s", "ii"}},
      {"RuneCountInString", {"unicode/utf8", "s", "i"}},
      {"ValidString", {"unicode/utf8", "s", "b"}},
      {"unicode.IsDigit", {"unicode", "i", "b"}},
      {"unicode.IsNumber", {"unicode", "i", "b"}},
      {"unicode.IsLetter", {"unicode", "i", "b"}},
      {"unicode.IsLower", {"unicode", "i", "b"}},
      {"unicode.IsUpper", {"unicode", "i", "b"}},
      {"unicode.IsTitle", {"unicode", "i", "b"}},
      {"unicode.IsMark", {"unicode", "i", "b"}},
      {"unicode.IsPunct", {"unicode", "i", "b"}},
      {"unicode.IsSymbol", {"unicode", "i", "b"}},
      {"unicode.IsSpace", {"unicode", "i", "b"}},
      {"unicode.IsPrint", {"unicode", "i", "b"}},
      {"unicode.IsGraphic", {"unicode", "i", "b"}},
      {"unicode.ToUpper", {"unicode", "i", "i"}},
      {"unicode.ToLower", {"unicode", "i", "i"}},
      {"unicode.ToTitle", {"unicode", "i", "i"}},
      {"Max", {"math", "ff", "F"}},
      {"Min", {"math", "ff", "F"}},
      {"Dim", {"math", "ff", "F"}},
      {"Mod", {"math", "ff", "F"}},
      {"Pow", {"math", "ff", "F"}},
      {"Round", {"math", "f", "F"}},
      {"RoundToEven", {"math", "f", "F"}},
      {"Floor", {"math", "f", "F"}},
      {"Trunc", {"math", "f", "F"}},
      {"Sqrt", {"math", "f", "F"}},
      {"Abs", {"math", "f", "F"}},
      {"Frexp", {"math", "f", "Fi"}},
      {"Modf", {"math", "f", "FF"}},
      {"Signbit", {"math", "f", "b"}},
      {"IsNaN", {"math", "f", "b"}},
      {"Float64bits", {"math", "f", "u"}},
      {"Float32bits", {"math", "f", "u"}},
      {"Pow10", {"math", "i", "F"}},
  };
  return m;
}

// The standard packages bound for one program.
struct Bound {
  // Members are built in declaration order: universe takes names, imp takes names, tt and
  // universe, binder takes imp, and resolve takes binder and prog. Moving a member up would hand a
  // constructor one not yet built.
  syntax::Interner names;
  types::TypeTable tt;
  types::Universe universe{names};
  types::SourceImporter imp{names, tt, universe};
  native::Binder binder{Std(), imp};
  runtime::Program prog;
  native::NativeResolver resolve = binder.Resolver(prog);

  // The standard packages are added to the importer before any Import. A path that fails to import
  // adds a non-fatal failure showing err, and the rest are still imported.
  explicit Bound(std::initializer_list<const char*> paths) {
    Std().AddTo(imp);
    for (const char* p : paths) {
      std::string err;
      EXPECT_NE(binder.Import(p, &err), nullptr) << err;
    }
  }
};

// String cells hold quoted literals, so a tab inside a string cannot split the row. A cell that
// fails to unquote is reported, and the test goes on.
std::string Unquoted(const std::string& q) {
  auto [s, err] = core::Unquote(q);
  EXPECT_FALSE(err) << q;
  return s;
}

// A row is the name, its arguments, "=", then the results. Take the row Index "chicken" "ken" = 4.
// The two 's' arguments fill six slots, and the 'i' result is written as "4" and compared as text.
TEST(GointerpLibStrings, MatchGo) {
  Bound b({"strings", "strconv", "unicode/utf8", "math", "unicode"});
  runtime::Program& prog = b.prog;
  native::NativeResolver& resolve = b.resolve;
  // Needed to release the string arguments and results this test puts on prog's heap.
  const runtime::TypeDesc* str = prog.types().Basic(runtime::Kind::String);

  std::ifstream in("testdata/lib.tsv");
  ASSERT_TRUE(in) << "testdata/lib.tsv";
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cols;
    std::istringstream ls(line);
    for (std::string c; std::getline(ls, c, '\t');) cols.push_back(c);
    // Every name in the table must appear in Sigs, or the test stops.
    auto sig = Sigs().find(cols[0]);
    ASSERT_NE(sig, Sigs().end()) << cols[0];
    // "pkg.Name" where two packages share a name.
    std::string name = cols[0].substr(cols[0].find('.') + 1);
    runtime::Func* fn = resolve(sig->second.pkg, name);
    // math is Go's source with a few natives: the rows of its other
    // functions are checked through the command (GointerpLibMath).
    if (fn == nullptr && std::string_view(sig->second.pkg) == "math") continue;
    ASSERT_NE(fn, nullptr) << cols[0];
    std::vector<Slot> args;
    std::vector<size_t> strArgs;
    // Column 0 is the name, so arguments start at column 1. k is left on the column after the last
    // argument.
    size_t k = 1;
    for (const char* a = sig->second.args; *a; ++a, ++k) {
      if (*a == 's') {
        // Records where each string starts in args, so it can be released after the call.
        strArgs.push_back(args.size());
        Slot s[3];
        runtime::NewString(prog.heap(), s, Unquoted(cols[k]));
        args.insert(args.end(), s, s + 3);
      } else if (*a == 'f') {
        // "NaN" is Go's math.NaN(), whose bits differ from the C library's.
        args.push_back(cols[k] == "NaN" ? Slot{.u = 0x7FF8000000000001}
                                        : Slot{.f = std::strtod(cols[k].c_str(), nullptr)});
      } else {
        // A cell that is not a number parses as 0.
        args.push_back(Slot{.i = std::strtoll(cols[k].c_str(), nullptr, 10)});
      }
    }
    // Checks that the row has exactly as many argument columns as its Sig letters.
    ASSERT_EQ(cols[k++], "=") << line;
    std::vector<Slot> res(fn->resultSlots + 1);
    ASSERT_EQ(prog.task().Call(fn, args.data(), res.data()), runtime::Status::Ok) << line;
    // Arguments are released at once; results are released below as each one is written out.
    for (size_t at : strArgs) runtime::ReleaseValue(str, &args[at]);
    std::string got;
    Slot* r = res.data();
    // r advances by the slots each result spans, so the letters must match the native's result
    // layout.
    for (const char* x = sig->second.results; *x; ++x) {
      if (!got.empty()) got += '\t';
      switch (*x) {
        case 's':
          // Quote writes the string back in the table's own quoted form.
          got += core::Quote(runtime::StrView(r));
          runtime::ReleaseValue(str, r);
          r += 3;
          break;
        case 'S': {
          got += '[';
          // Slice slots: r[0] points at the elements, r[1] is the length, and each element spans
          // three slots. The results ["a" "b"] come out as [\"a\" \"b\"].
          const auto* el = static_cast<const Slot*>(r[0].cp);
          for (uint64_t i = 0; i < r[1].u; ++i) {
            if (i > 0) got += ' ';
            got += core::Quote(runtime::StrView(el + 3 * i));
          }
          got += ']';
          // Releasing the slice under its []string type releases its strings with it.
          runtime::ReleaseValue(prog.types().SliceOf(str), r);
          r += 4;
          break;
        }
        case 'b':
          got += r->u ? "true" : "false";
          ++r;
          break;
        case 'u':
          got += std::to_string(r->u);
          ++r;
          break;
        case 'F':
          // Shortest form that reads back to the same float64, as Go's 'g' with precision -1
          // gives.
          got += core::FormatFloat(r->f, 'g', -1, 64);
          ++r;
          break;
        // 'i', signed.
        default:
          got += std::to_string(r->i);
          ++r;
      }
    }
    std::string want;
    // The remaining columns, joined again by tabs, give the expected text. Rows with several
    // results therefore compare as a single string.
    for (; k < cols.size(); ++k) want += (want.empty() ? "" : "\t") + cols[k];
    EXPECT_EQ(got, want) << line;
  }
  // Reaches zero only if every string and slice made or returned above was released.
  EXPECT_EQ(prog.heap().Live(), 0u) << "results and arguments released";
}

// Repeat, FormatInt and FormatFloat refuse what Go refuses, with Go's panic texts.
TEST(GointerpLibStrings, PanicsAsGo) {
  // Arguments are laid out by hand. Repeat's string "x" is three slots: its bytes, length 1 and a
  // null third slot, followed by the count -1. Go's FormatInt accepts bases 2 to 36, so 37 is
  // refused. FormatFloat accepts bitSize 32 or 64, so 100 is refused.
  Bound b({"strings", "strconv"});
  runtime::Program& prog = b.prog;
  native::NativeResolver& resolve = b.resolve;
  struct Case {
    const char* pkg;
    const char* fn;
    std::vector<Slot> args;
    const char* want;
  } cases[] = {
      {"strings",
       "Repeat",
       {Slot{.cp = "x"}, Slot{.u = 1}, Slot{.p = nullptr}, Slot{.i = -1}},
       "panic: strings: negative Repeat count\n"},
      {"strconv", "FormatInt", {Slot{.i = 1}, Slot{.i = 37}}, "panic: strconv: illegal AppendInt/FormatInt base\n"},
      {"strconv",
       "FormatFloat",
       {Slot{.f = 3.14}, Slot{.u = 'g'}, Slot{.i = -1}, Slot{.i = 100}},
       "panic: strconv: illegal AppendFloat/FormatFloat bitSize\n"},
  };
  for (const Case& c : cases) {
    runtime::Func* fn = resolve(c.pkg, c.fn);
    ASSERT_NE(fn, nullptr);
    std::vector<Slot> res(fn->resultSlots);
    // A panic comes back as Status::Panicked, and FailureText carries Go's "panic: " line with its
    // newline.
    EXPECT_EQ(prog.task().Call(fn, c.args.data(), res.data()), runtime::Status::Panicked) << c.fn;
    EXPECT_EQ(prog.task().FailureText(), c.want) << c.fn;
  }
}

// Any count of the empty string is the empty string, at once (the largest
// int once looped that many times).
TEST(GointerpLibStrings, RepeatOfEmptyStringReturnsAtOnce) {
  Bound b({"strings"});
  runtime::Func* fn = b.resolve("strings", "Repeat");
  ASSERT_NE(fn, nullptr);
  // The empty string is a null pointer with length 0, and the count is the largest int64. The call
  // must return Ok, without a panic or a long loop.
  Slot args[] = {Slot{.cp = ""}, Slot{.u = 0}, Slot{.p = nullptr}, Slot{.i = INT64_MAX}};
  std::vector<Slot> res(fn->resultSlots);
  ASSERT_EQ(b.prog.task().Call(fn, args, res.data()), runtime::Status::Ok);
  EXPECT_EQ(runtime::StrView(res.data()), "");
}

// The slice access behind sort.Slice: swap moves whole elements (their
// references with them), bounds and non-slices panic as Go's do.
TEST(GointerpLibSort, SwapAndLength) {
  // Builds a []string of "a", "b" and "c" on the heap and boxes it in an interface, as sort.Slice
  // would pass it. length gives 3, and swap(0, 2) must leave "cba".
  Bound b({"sort"});
  runtime::Program& prog = b.prog;
  native::NativeResolver& resolve = b.resolve;
  runtime::Func* swap = resolve("sort", "swap");
  runtime::Func* length = resolve("sort", "length");
  ASSERT_TRUE(swap && length);
  auto& ty = prog.types();
  const runtime::TypeDesc* str = ty.Basic(runtime::Kind::String);
  const runtime::TypeDesc* strs = ty.SliceOf(str);
  runtime::Object* o = prog.heap().NewData(str, 3);
  for (int i = 0; i < 3; ++i) runtime::NewString(prog.heap(), o->slots() + 3 * i, std::string(1, char('a' + i)));
  // Slice slots: element pointer, length 3, capacity 3, and the object that owns the elements.
  Slot sl[4] = {Slot{.p = o->slots()}, Slot{.u = 3}, Slot{.u = 3}, Slot{.p = o}};
  Slot x[2] = {Slot{.cp = strs}, runtime::IfaceData(prog.heap(), strs, sl)};
  Slot r{};
  // The boxed slice's two slots, then the indexes i and j.
  Slot args[4] = {x[0], x[1], Slot{.i = 0}, Slot{.i = 2}};
  ASSERT_EQ(prog.task().Call(length, x, &r), runtime::Status::Ok);
  EXPECT_EQ(r.i, 3);
  ASSERT_EQ(prog.task().Call(swap, args, &r), runtime::Status::Ok);
  std::string got;
  for (int i = 0; i < 3; ++i) got += runtime::StrView(o->slots() + 3 * i);
  EXPECT_EQ(got, "cba");
  // An index equal to the length is past the end.
  args[3].i = 3;
  EXPECT_EQ(prog.task().Call(swap, args, &r), runtime::Status::Panicked);
  EXPECT_EQ(prog.task().FailureText(), "panic: runtime error: index out of range [3] with length 3\n");
  Slot i7[2] = {Slot{.cp = ty.Basic(runtime::Kind::Int)}, Slot{.i = 7}};
  EXPECT_EQ(prog.task().Call(length, i7, &r), runtime::Status::Panicked);
  EXPECT_EQ(prog.task().FailureText(), "panic: reflect: call of Swapper on int Value\n");
  Slot pv[2];
  // Takes the panic value out of the task so it can be released, and the Live count below covers
  // it too.
  prog.task().TakePanicValue(pv);
  runtime::ReleaseValue(ty.EmptyInterface(), pv);
  runtime::ReleaseValue(ty.EmptyInterface(), x);
  runtime::ReleaseValue(strs, sl);
  // Zero only once the panic value, the interface and the slice's own slots have all been
  // released.
  EXPECT_EQ(prog.heap().Live(), 0u);
}

}  // namespace
}  // namespace gointerp::lib

namespace gointerp {
namespace {

// A program whose main runs its body twice: what one run leaves on the heap
// beyond the packages' own variables shows up as a difference.
TEST(GointerpLibStrings, BuildersAndBuffersLeaveNoObjects) {
  // Exercises several Builder and Buffer paths. Writing to a copy of a non-zero Builder panics in
  // Go, and recover absorbs it. Buffer's ReadRune and UnreadRune, ReadFrom and WriteTo are also
  // run. b ends with "abcd" plus the buffer's 1004 bytes (the 4 bytes of s and 1000 x's), so each
  // run prints "1008 é".
  const std::string body = R"(
	var b strings.Builder
	b.WriteString("abc")
	b.WriteByte('d')
	b.Grow(100)
	s := b.String()
	var c strings.Builder
	c.WriteRune('é')
	func() {
		defer func() { recover() }()
		d := c
		d.WriteString("copied")
	}()
	var buf bytes.Buffer
	buf.WriteString(s)
	buf.ReadRune()
	buf.UnreadRune()
	buf.ReadFrom(strings.NewReader(strings.Repeat("x", 1000)))
	buf.WriteTo(&b)
	println(len(b.String()), c.String())
)";
  // program(n) has main call once() n times, so the two runs differ only by one more call.
  auto program = [&](int runs) {
    std::string src =
        "package main\n\nimport (\n\t\"bytes\"\n\t\"strings\"\n)\n\nfunc once() {" + body + "}\n\nfunc main() {\n";
    for (int i = 0; i < runs; ++i) src += "\tonce()\n";
    return src + "}\n";
  };
  compile::runtest::StdRunOptions o;
  o.program = runtime::Program::Options{};
  compile::runtest::StdOutcome once = compile::runtest::RunWithStd(program(1), o);
  compile::runtest::StdOutcome twice = compile::runtest::RunWithStd(program(2), o);
  EXPECT_EQ(once.failure, "");
  EXPECT_EQ(twice.failure, "");
  // If one call left objects behind after returning, twice.live would exceed once.live.
  EXPECT_EQ(twice.live, once.live) << "objects left by each run";
}

}  // namespace
}  // namespace gointerp
