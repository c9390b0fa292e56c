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
#include "ingest/processors/plugin/goengine/engine.h"
#include "ingest/processors/plugin/packages.h"

namespace ingest::processors::plugin::goengine {
namespace {

// The paths of the table the engine does not offer yet. This list may only
// shrink: a path leaves it when the engine offers its package.
const std::set<std::string> kNotOfferedYet = {
    "archive/tar",
    "archive/zip",
    "compress/bzip2",
    "compress/flate",
    "compress/gzip",
    "compress/lzw",
    "compress/zlib",
    "container/heap",
    "container/ring",
    "crypto",
    "crypto/aes",
    "crypto/cipher",
    "crypto/des",
    "crypto/dsa",
    "crypto/ecdsa",
    "crypto/elliptic",
    "crypto/rand",
    "crypto/rc4",
    "crypto/rsa",
    "crypto/sha512",
    "crypto/subtle",
    "crypto/tls",
    "crypto/x509",
    "crypto/x509/pkix",
    "encoding",
    "encoding/ascii85",
    "encoding/asn1",
    "encoding/base32",
    "encoding/gob",
    "encoding/pem",
    "encoding/xml",
    "expvar",
    "flag",
    "go/ast",
    "go/build",
    "go/constant",
    "go/doc",
    "go/format",
    "go/importer",
    "go/parser",
    "go/printer",
    "go/scanner",
    "go/token",
    "go/types",
    "hash/adler32",
    "hash/crc64",
    "hash/maphash",
    "html/template",
    "image",
    "image/color",
    "image/color/palette",
    "image/draw",
    "image/gif",
    "image/jpeg",
    "image/png",
    "index/suffixarray",
    "io/fs",
    "log",
    "log/syslog",
    "math/big",
    "math/bits",
    "mime",
    "mime/multipart",
    "mime/quotedprintable",
    "net/http",
    "net/http/cgi",
    "net/http/cookiejar",
    "net/http/fcgi",
    "net/http/httptest",
    "net/http/httptrace",
    "net/http/httputil",
    "net/http/pprof",
    "net/mail",
    "net/rpc",
    "net/rpc/jsonrpc",
    "net/smtp",
    "net/textproto",
    "os/exec",
    "os/user",
    "reflect",
    "regexp/syntax",
    "runtime/debug",
    "text/scanner",
    "text/tabwriter",
    "text/template",
    "text/template/parse",
    "varnetta/ingest",
    "varnetta/ingest/config",
    "varnetta/ipfix",
    "varnetta/jsonparser",
    "varnetta/lib/atomicfile",
    "varnetta/lib/compressibility",
    "varnetta/lib/dns",
    "varnetta/lib/filetype",
    "varnetta/lib/flock",
    "varnetta/lib/ipmi",
    "varnetta/lib/japanese",
    "varnetta/lib/jsonparser",
    "varnetta/lib/packet",
    "varnetta/lib/rfc5424",
    "varnetta/lib/safefile",
    "varnetta/lib/spreadsheet",
    "varnetta/lib/uuid",
};

// A use of the first exported top-level name a package's Go source
// declares (empty when there is none).
std::string exportedUse(std::string_view pkg, const std::string& source) {
  static const std::regex decl(R"(\n(func|type|var|const) ([A-Z][A-Za-z0-9_]*))");
  std::smatch m;
  if (!std::regex_search(source, m, decl)) return "";
  const std::string name = std::string(pkg) + "." + m[2].str();
  return m[1] == "type" ? "\tvar _ " + name + "\n" : "\t_ = " + name + "\n";
}

// A use of each declaration: values and functions as operands, types in
// declarations.
std::string useOf(const Package& p) {
  std::string body;
  for (const Decl& d : p.decls) {
    const std::string name = std::string(p.name) + "." + std::string(d.name);
    body += d.kind == DeclKind::Type ? "\tvar _ " + name + "\n" : "\t_ = " + name + "\n";
  }
  return body;
}

TEST(GoEnginePackages, EveryPathOffersWhatTheTableLists) {
  auto eng = NewEngine();
  std::set<std::string> notOffered;
  for (const Package& p : Packages().All()) {
    const std::string path(p.path);
    SCOPED_TRACE(path);
    std::string body;
    if (p.kind == PackageKind::Own) {
      body = useOf(p);
    } else if (const auto* np = gointerp::lib::Std().Find(path)) {
      body = exportedUse(p.name, np->source);
      ASSERT_FALSE(body.empty()) << "no exported name in " << path;
    }
    const std::string src = "package main\n\nimport \"" + path + "\"\n\nfunc main() {\n" + body + "}\n";
    Importer imp(Packages(), nullptr);
    auto res = eng->Compile({{"main.go", src}}, imp);
    ASSERT_TRUE(res.has_value()) << res.error().value;
    if (kNotOfferedYet.contains(path)) {
      notOffered.insert(path);
      ASSERT_FALSE(res->has_value()) << path << " is offered now: take it off the list";
      EXPECT_EQ(res->error().Message(),
                "main.go:3:8: could not import " + path + " (package " + path + " is not offered by this engine)");
      continue;
    }
    EXPECT_TRUE(res->has_value()) << path << ": " << (res->has_value() ? "" : res->error().Message());
  }
  EXPECT_EQ(notOffered, kNotOfferedYet) << "the list names paths the table does not hold";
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
  auto res = RunCommand({{"main.go", src}}, Importer(Packages(), nullptr), core::Context::Background());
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

}  // namespace
}  // namespace ingest::processors::plugin::goengine
