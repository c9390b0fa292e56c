// The package table as the gointerp engine offers it: every path of the
// table compiles in a program that uses what the path offers (each listed
// declaration of the system's own packages, an exported name of the others),
// except the paths the engine does not offer yet, which fail at the import
// with "package PATH is not offered by this engine".
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "glob/glob.h"
#include "gointerp/lib/std.h"
#include "gointerp/native/native.h"
#include "gointerp/stdsrc/stdsrc.h"
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/packages.h"
#include "jsonparser/jsonparser.h"

namespace ingest::processors::plugin::goengine {
namespace {

// The paths of the table the engine does not offer yet. This list may only
// shrink: a path leaves it when the engine offers its package.
const std::set<std::string> kNotOfferedYet = {};

// Declarations of the system's own offered packages that are not offered
// yet, as PATH.NAME: a program that uses one fails to compile ("undefined").
// This list may only shrink.
const std::set<std::string> kOwnDeclsNotOfferedYet = {
    // Constants whose values nothing defines.
    "varnetta/ingest.DEFAULT_PIPE_PATH",
    "varnetta/ingest.MIN_REMOTE_KEYSIZE",
};

// A use of the first exported top-level name a package's Go source
// declares (empty when there is none).
std::string exportedUse(std::string_view pkg, const std::string& source) {
  static const std::regex decl(R"(\n(func|type|var|const) ([A-Z][A-Za-z0-9_]*))");
  std::smatch m;
  if (!std::regex_search(source, m, decl)) return "";
  const std::string name = std::string(pkg) + "." + m[2].str();
  // A type can only be used in a declaration, so types get "var _ T" and other names get "_ =
  // name".
  return m[1] == "type" ? "\tvar _ " + name + "\n" : "\t_ = " + name + "\n";
}

// A use of one declaration, through the package's name `pkg`: values and
// functions as operands, types in declarations.
std::string useOfDecl(std::string_view pkg, const Decl& d) {
  const std::string name = std::string(pkg) + "." + std::string(d.name);
  return d.kind == DeclKind::Type ? "\tvar _ " + name + "\n" : "\t_ = " + name + "\n";
}

// A use of each declaration offered.
std::string useOf(const Package& p, std::string_view pkg) {
  std::string body;
  for (const Decl& d : p.decls) {
    // Declarations listed as not offered yet are left out, since using one would stop the whole
    // program compiling.
    if (!kOwnDeclsNotOfferedYet.contains(std::string(p.path) + "." + std::string(d.name))) body += useOfDecl(pkg, d);
  }
  return body;
}

TEST(GoEnginePackages, EveryPathOffersWhatTheTableLists) {
  auto eng = NewEngine();
  // Each offered path's use, through kAs, which the program replaces with
  // the name it imports the path as.
  static constexpr std::string_view kAs = "PKG";
  struct Use {
    std::string path, body;
  };
  std::vector<Use> uses;
  std::set<std::string> notOffered;
  for (const Package& p : Packages().All()) {
    const std::string path(p.path);
    SCOPED_TRACE(path);
    // A path not offered yet must fail at its import with the exact message. It counts as seen
    // before the assertion, so the set comparison below still reflects it.
    if (kNotOfferedYet.contains(path)) {
      const std::string src = "package main\n\nimport \"" + path + "\"\n\nfunc main() {}\n";
      Importer imp(Packages(), nullptr);
      auto res = eng->Compile({{"main.go", src}}, imp);
      // The outer result fails only when the compile could not run at all. The inner result is the
      // program's own compile outcome.
      ASSERT_TRUE(res.has_value()) << res.error().value;
      notOffered.insert(path);
      ASSERT_FALSE(res->has_value()) << path << " is offered now: take it off the list";
      EXPECT_EQ(res->error().Message(),
                "main.go:3:8: could not import " + path + " (package " + path + " is not offered by this engine)");
      continue;
    }
    const std::string_view pkg = kAs;
    std::string body;
    // Own packages use every listed declaration. A path found in the std table with goSource false
    // uses the first exported name of its source. Any other path loads its Go files and uses the
    // first exported name found in them.
    if (p.kind == PackageKind::Own) {
      body = useOf(p, pkg);
    } else if (const auto* np = gointerp::lib::Std().Find(path); np != nullptr && !np->goSource) {
      body = exportedUse(pkg, np->source);
      ASSERT_FALSE(body.empty()) << "no exported name in " << path;
    } else {
      // Compiled from Go's own files or a library's: a name one of them
      // exports.
      auto files = gointerp::loader::StdSource().Load(path, nullptr);
      ASSERT_NE(files, nullptr) << path << " has no source";
      for (const auto& f : *files) {
        // The leading newline lets a declaration on the file's very first line match the regular
        // expression.
        body = exportedUse(pkg, "\n" + f.source);
        if (!body.empty()) break;
      }
      ASSERT_FALSE(body.empty()) << "no exported name in " << path;
    }
    uses.push_back({path, body});
  }
  // Equality also catches entries in the list that no path of the table holds.
  EXPECT_EQ(notOffered, kNotOfferedYet) << "the list names paths the table does not hold";

  // One program over every offered path (each imported under a name of its
  // own, whatever its package clause says), compiled once; when it fails,
  // a program per path names those that do not compile.
  auto program = [](const std::vector<const Use*>& of) {
    std::string imports, body;
    for (size_t i = 0; i < of.size(); ++i) {
      imports += "\tp" + std::to_string(i) + " \"" + of[i]->path + "\"\n";
      std::string b = of[i]->body;
      const std::string from = std::string(kAs) + ".", to = "p" + std::to_string(i) + ".";
      for (size_t at = 0; (at = b.find(from, at)) != std::string::npos; at += to.size()) b.replace(at, from.size(), to);
      body += b;
    }
    return "package main\n\nimport (\n" + imports + ")\n\nfunc main() {\n" + body + "}\n";
  };
  std::vector<const Use*> all;
  for (const Use& u : uses) all.push_back(&u);
  std::string together;
  {
    Importer imp(Packages(), nullptr);
    auto res = eng->Compile({{"main.go", program(all)}}, imp);
    ASSERT_TRUE(res.has_value()) << res.error().value;
    // One program compiling over every path is enough. Otherwise the per-path programs below find
    // the culprits.
    if (res->has_value()) return;
    together = res->error().Message();
  }
  bool alone = true;
  for (const Use& u : uses) {
    Importer imp(Packages(), nullptr);
    auto res = eng->Compile({{"main.go", program({&u})}}, imp);
    ASSERT_TRUE(res.has_value()) << res.error().value;
    EXPECT_TRUE(res->has_value()) << u.path << ": " << (res->has_value() ? "" : res->error().Message());
    alone = alone && res->has_value();
  }
  // When each path compiles alone, the failure comes only from combining them, and the combined
  // message is reported.
  EXPECT_FALSE(alone) << "every path compiles alone, but not all in one program: " << together;
}

TEST(GoEnginePackages, OwnDeclarationsNotOfferedYetAreUndefined) {
  auto eng = NewEngine();
  std::set<std::string> seen;
  for (const Package& p : Packages().All()) {
    if (p.kind != PackageKind::Own) continue;
    for (const Decl& d : p.decls) {
      const std::string full = std::string(p.path) + "." + std::string(d.name);
      if (!kOwnDeclsNotOfferedYet.contains(full)) continue;
      seen.insert(full);
      const std::string src =
          "package main\n\nimport \"" + std::string(p.path) + "\"\n\nfunc main() {\n" + useOfDecl(p.name, d) + "}\n";
      Importer imp(Packages(), nullptr);
      auto res = eng->Compile({{"main.go", src}}, imp);
      ASSERT_TRUE(res.has_value()) << res.error().value;
      EXPECT_FALSE(res->has_value()) << full << " is offered now: take it off the list";
    }
  }
  // Fails for listed declarations that the table does not hold.
  EXPECT_EQ(seen, kOwnDeclsNotOfferedYet) << "the list names declarations the table does not hold";
}

// The glob package: what the C++ matcher gives, from a program.
TEST(GoEnginePackages, GlobAsTheNativeMatcher) {
  auto eng = NewEngine();
  const std::string src = R"(package main

import (
	"fmt"

	"varnetta/glob"
)

func main() {
	g, err := glob.Compile("*.log", '/')
	fmt.Println(err, g.Match("a.log"), g.Match("a/b.log"), g.Match("a.txt"))
	g = glob.MustCompile("{a,b}**")
	fmt.Println(g.Match("a/x/y"), g.Match("c"))
	_, err = glob.Compile("{a")
	fmt.Println(err)
	q := glob.QuoteMeta("a*b?[c]{d}\\")
	fmt.Println(q, glob.MustCompile(q).Match("a*b?[c]{d}\\"))
	defer func() { fmt.Println("panic:", recover()) }()
	glob.MustCompile("[")
}
)";
  // The expected output is built from the C++ matcher called with the same arguments, so the
  // program must agree with it rather than with fixed values, except where a literal is written.
  auto res = RunCommand({{"main.go", src}}, Importer(Packages(), nullptr), core::Context::Background());
  // The C++ API takes the separator as a UTF-32 string, where the Go call passes the rune '/'.
  auto g = glob::Compile("*.log", U"/");
  ASSERT_TRUE(g);
  auto bad = glob::Compile("{a");
  auto bad2 = glob::Compile("[");
  ASSERT_FALSE(bad);
  ASSERT_FALSE(bad2);
  const std::string q = glob::QuoteMeta("a*b?[c]{d}\\");
  EXPECT_EQ(res.err, "");
  EXPECT_EQ(res.out, std::string("<nil> ") + (g->Match("a.log") ? "true" : "false") + " " +
                         (g->Match("a/b.log") ? "true" : "false") + " false\ntrue false\n" + bad.error().Message() +
                         "\n" + q + " true\npanic: " + bad2.error().Message() + "\n");
  EXPECT_EQ(res.status, 0);
}

// The JSON parser under both its paths: what the C++ parser gives, from a
// program, its error values compared by identity.
TEST(GoEnginePackages, JsonparserAsTheNativeParser) {
  namespace jp = jsonparser;
  const std::string doc = R"({"a":{"b":[1,"x\u0041",true,null]},"n":-12,"f":1.5,"s":"q\"r","t":true})";
  const jp::ByteView d = jp::StringToBytes(doc);
  const auto s = [](jp::ByteView v) { return std::string(reinterpret_cast<const char*>(v.data()), v.size()); };
  const auto e = [](const core::Error& err) { return err ? err.Message() : std::string("<nil>"); };
  std::string want;
  {
    auto g = jp::Get(d, "a", "b", "[1]");
    // Each line of want mirrors one Println of the program. A ValueType prints through jp::String,
    // as the program prints it with %v.
    want += s(g.value) + " " + std::string(jp::String(g.type)) + " " + std::to_string(g.offset) + " " + e(g.err) + "\n";
    auto miss = jp::Get(d, "zz");
    // The literal "true" stands for the program's errors.Is check against KeyPathNotFoundError.
    want += "true " + e(miss.err) + "\n";
    auto us = jp::GetUnsafeString(d, std::vector<std::string_view>{"s"});
    auto gs = jp::GetString(d, "s");
    auto gi = jp::GetInt(d, "n");
    auto gf = jp::GetFloat(d, std::vector<std::string_view>{"f"});
    auto gb = jp::GetBoolean(d, std::vector<std::string_view>{"t"});
    auto bad = jp::GetInt(d, "s");
    want += std::string(us.value) + " " + gs.value + " " + std::to_string(gi.value) + " 1.5 " +
            (gb.value ? "true" : "false") + " " + e(bad.err) + "\n";
    std::string each;
    auto ae = jp::ArrayEach(
        d,
        [&](jp::ByteView v, jp::ValueType t, int64_t off, const core::Error& err) {
          // Matches the program's Printf "%s:%v:%d:%v " for each element of a.b.
          each += s(v) + ":" + std::string(jp::String(t)) + ":" + std::to_string(off) + ":" + e(err) + " ";
        },
        std::vector<std::string_view>{"a", "b"});
    want += each + std::to_string(ae.value) + " " + e(ae.err) + "\n";
    std::string members;
    core::Error oe = jp::ObjectEach(d,
                                    [&](jp::ByteView k, jp::ByteView v, jp::ValueType t, int64_t off) -> core::Error {
                                      members += s(k) + "=" + s(v) + ":" + std::string(jp::String(t)) + ":" +
                                                 std::to_string(off) + " ";
                                      // Returning an empty error continues the walk. The program's
                                      // second ObjectEach, which returns `stop`, prints nothing
                                      // and panics unless it gets that same error value back.
                                      return {};
                                    },
                                    {});
    want += members + e(oe) + "\n";
    std::string keys;
    const std::vector<std::vector<std::string_view>> paths = {{"n"}, {"a", "b", "[0]"}, {"none"}, {"s"}};
    int64_t ek = jp::EachKey(
        d,
        [&](int idx, jp::ByteView v, jp::ValueType t, const core::Error& err) {
          keys += std::to_string(idx) + "=" + s(v) + ":" + std::string(jp::String(t)) + ":" + e(err) + " ";
        },
        paths);
    want += keys + std::to_string(ek) + "\n";
    auto set = jp::Set(d, jp::StringToBytes("7"), "a", "c");
    want += set.value.str() + " " + e(set.err) + "\n" + jp::Delete(d, "a").str() + "\n";
    auto pb = jp::ParseBoolean(jp::StringToBytes("false"));
    auto ps = jp::ParseString(jp::StringToBytes("a\\nb"));
    auto pf = jp::ParseFloat(jp::StringToBytes("2.25"));
    auto pi = jp::ParseInt(jp::StringToBytes("99999999999999999999"));
    // The literal " true" stands for the program's comparison of the overflow error with
    // OverflowIntegerError.
    want += std::string(pb.value ? "true" : "false") + " " + std::to_string(ps.value.size()) + " 2.25 " + e(pi.err) +
            " true\n";
    std::vector<uint8_t> out;
    auto un = jp::Unescape(jp::StringToBytes("x\\u00e9y"), out);
    want += s(un.value) + " " + e(un.err) + "\n";
    uint8_t buf[3] = {};
    // Writes into a 3-byte buffer. The line shows the returned count and the buffer's bytes.
    const size_t w = jp::WriteToBuffer(buf, "hello");
    want += std::to_string(w) + " " + s(jp::ByteView(buf, 3)) + "\n";
    const jp::ByteView fz = jp::StringToBytes(R"({"test":"v"})");
    const int fuzzed[] = {jp::FuzzParseString(fz), jp::FuzzParseFloat(fz), jp::FuzzParseInt(fz),
                          jp::FuzzParseBool(fz),   jp::FuzzGetString(fz),  jp::FuzzGetFloat(fz),
                          jp::FuzzGetInt(fz),      jp::FuzzGetBoolean(fz), jp::FuzzGetUnsafeString(fz),
                          jp::FuzzSet(fz),         jp::FuzzDelete(fz),     jp::FuzzObjectEach(fz),
                          jp::FuzzEachKey(fz),     jp::FuzzTokenStart(fz)};
    // Go's fmt.Print puts a space between operands only when neither is a string, so these ints
    // print space-separated and the final "\n" gets no space before it.
    for (size_t i = 0; i < std::size(fuzzed); ++i) want += (i > 0 ? " " : "") + std::to_string(fuzzed[i]);
    want += "\n";
    want += std::string(jp::String(jp::ValueType::Null)) + " " +
            std::string(jp::String(static_cast<jp::ValueType>(9))) + " 0 7\n";
  }
  // Both import paths must give the same output, and the program names the package jsonparser
  // under either one.
  for (const char* path : {"varnetta/jsonparser", "varnetta/lib/jsonparser"}) {
    SCOPED_TRACE(path);
    const std::string src = std::string(R"(package main

import (
	"errors"
	"fmt"

	")") + path + R"("
)

func main() {
	d := []byte(`{"a":{"b":[1,"x\u0041",true,null]},"n":-12,"f":1.5,"s":"q\"r","t":true}`)
	v, t, off, err := jsonparser.Get(d, "a", "b", "[1]")
	fmt.Println(string(v), t, off, err)
	_, _, _, err = jsonparser.Get(d, "zz")
	fmt.Println(errors.Is(err, jsonparser.KeyPathNotFoundError), err)
	us, _ := jsonparser.GetUnsafeString(d, "s")
	gs, _ := jsonparser.GetString(d, "s")
	gi, _ := jsonparser.GetInt(d, "n")
	gf, _ := jsonparser.GetFloat(d, "f")
	gb, _ := jsonparser.GetBoolean(d, "t")
	_, err = jsonparser.GetInt(d, "s")
	fmt.Println(us, gs, gi, gf, gb, err)
	off, err = jsonparser.ArrayEach(d, func(v []byte, t jsonparser.ValueType, o int, err error) {
		fmt.Printf("%s:%v:%d:%v ", v, t, o, err)
	}, "a", "b")
	fmt.Println(off, err)
	err = jsonparser.ObjectEach(d, func(k, v []byte, t jsonparser.ValueType, o int) error {
		fmt.Printf("%s=%s:%v:%d ", k, v, t, o)
		return nil
	})
	fmt.Println(err)
	stop := errors.New("stop")
	err = jsonparser.ObjectEach(d, func(k, v []byte, t jsonparser.ValueType, o int) error { return stop })
	if err != stop {
		panic(err)
	}
	n := jsonparser.EachKey(d, func(idx int, v []byte, t jsonparser.ValueType, err error) {
		fmt.Printf("%d=%s:%v:%v ", idx, v, t, err)
	}, []string{"n"}, []string{"a", "b", "[0]"}, []string{"none"}, []string{"s"})
	fmt.Println(n)
	set, err := jsonparser.Set(d, []byte("7"), "a", "c")
	fmt.Println(string(set), err)
	fmt.Println(string(jsonparser.Delete(append([]byte(nil), d...), "a")))
	pb, _ := jsonparser.ParseBoolean([]byte("false"))
	ps, _ := jsonparser.ParseString([]byte("a\\nb"))
	pf, _ := jsonparser.ParseFloat([]byte("2.25"))
	_, err = jsonparser.ParseInt([]byte("99999999999999999999"))
	fmt.Println(pb, len(ps), pf, err, err == jsonparser.OverflowIntegerError)
	un, err := jsonparser.Unescape([]byte("x\\u00e9y"), make([]byte, 8))
	fmt.Println(string(un), err)
	buf := make([]byte, 3)
	fmt.Println(jsonparser.WriteToBuffer(buf, "hello"), string(buf))
	fz := jsonparser.StringToBytes(`{"test":"v"}`)
	fmt.Print(jsonparser.FuzzParseString(fz), jsonparser.FuzzParseFloat(fz), jsonparser.FuzzParseInt(fz),
		jsonparser.FuzzParseBool(fz), jsonparser.FuzzGetString(fz), jsonparser.FuzzGetFloat(fz),
		jsonparser.FuzzGetInt(fz), jsonparser.FuzzGetBoolean(fz), jsonparser.FuzzGetUnsafeString(fz),
		jsonparser.FuzzSet(fz), jsonparser.FuzzDelete(fz), jsonparser.FuzzObjectEach(fz),
		jsonparser.FuzzEachKey(fz), jsonparser.FuzzTokenStart(fz), "\n")
	fmt.Println(jsonparser.Null, jsonparser.ValueType(9), int(jsonparser.NotExist), int(jsonparser.Unknown))
	var _ = []error{jsonparser.UnknownValueTypeError, jsonparser.MalformedJsonError, jsonparser.MalformedStringError,
		jsonparser.MalformedArrayError, jsonparser.MalformedObjectError, jsonparser.MalformedValueError,
		jsonparser.MalformedStringEscapeError, jsonparser.NullValueError}
	var _ = []jsonparser.ValueType{jsonparser.String, jsonparser.Number, jsonparser.Object, jsonparser.Array,
		jsonparser.Boolean}
}
)";
    auto res = RunCommand({{"main.go", src}}, Importer(Packages(), nullptr), core::Context::Background());
    EXPECT_EQ(res.err, "");
    EXPECT_EQ(res.out, want);
    EXPECT_EQ(res.status, 0);
  }
}

// A value Get finds is a slice of the document itself, as in Go: it shares
// the document's bytes and capacity; failures carry the package's errors.
TEST(GoEnginePackages, JsonparserGetSlicesTheDocument) {
  // In the program, "abc" starts at byte 6 of d, so a slice sharing d's storage has capacity
  // cap(d) - 6, and offset 10 is the position just past its closing quote. Writing v[0] changes d,
  // and the append writes 'Y' over that closing quote, so d prints as "XbcY,...".
  const std::string src = R"(package main

import (
	"errors"
	"fmt"

	"varnetta/jsonparser"
)

func main() {
	d := []byte(`{"s":"abc","e":"","n":[1,2]}`)
	v, t, off, err := jsonparser.Get(d, "s")
	fmt.Println(string(v), t, off, err, len(v), cap(v) == cap(d)-6)
	e, t, off, err := jsonparser.Get(d, "e")
	fmt.Println(len(e), t, off, err)
	n, t, off, err := jsonparser.Get(d, "n", "[1]")
	fmt.Println(string(n), t, off, err)
	keys := []string{"n"}
	n, t, off, err = jsonparser.Get(d, keys...)
	fmt.Println(string(n), t, off, err)
	m, t, off, err := jsonparser.Get(d, "m")
	fmt.Println(m == nil, t, off, errors.Is(err, jsonparser.KeyPathNotFoundError))
	_, t, off, err = jsonparser.Get([]byte(`{"a":[1,`), "a")
	fmt.Println(t, off, err)
	v[0] = 'X'
	v = append(v, 'Y')
	fmt.Println(string(d))
}
)";
  auto res = RunCommand({{"main.go", src}}, Importer(Packages(), nullptr), core::Context::Background());
  EXPECT_EQ(res.err, "");
  EXPECT_EQ(res.out,
            "abc string 10 <nil> 3 true\n"
            "0 string 17 <nil>\n"
            "2 number 26 <nil>\n"
            "[1,2] array 27 <nil>\n"
            "true non-existent -1 true\n"
            "array 5 Value is array, but can't find closing ']' symbol\n"
            "{\"s\":\"XbcY,\"e\":\"\",\"n\":[1,2]}\n");
  EXPECT_EQ(res.status, 0);
}

}  // namespace
}  // namespace ingest::processors::plugin::goengine
