// The standard packages' source loader: build constraints, file selection in
// Go's own source tree (skipped when it is absent), packs and the policy
// table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gointerp/lib/std.h"
#include "gointerp/loader/constraint.h"
#include "gointerp/loader/loader.h"
#include "gointerp/loader/policy.h"
#include "gointerp/stdsrc/stdsrc.h"

namespace gointerp::loader {
namespace {

BuildContext LinuxAmd64() {
  BuildContext c;
  c.goos = "linux";
  c.goarch = "amd64";
  c.tags = {"purego", "math_big_pure_go", "compiler_bootstrap", "disableunsafe"};
  return c;
}

TEST(GointerpLoaderConstraint, Expressions) {
  struct Case {
    const char* expr;
    std::optional<bool> want;
  };
  const Case cases[] = {
      {"linux", true},
      {"darwin", false},
      {"amd64", true},
      {"unix", true},
      {"purego", true},
      {"!purego", false},
      {"gc", false},
      {"!gc", true},
      {"cgo", false},
      {"linux && amd64", true},
      {"linux && arm64", false},
      {"darwin || linux", true},
      {"!linux || amd64", true},
      {"(darwin || linux) && !arm64", true},
      {"darwin || linux && arm64", false},     // && binds tighter
      {"!(darwin || windows)", true},
      {"!!linux", true},
      {"  linux  &&  ( amd64 )  ", true},
      {"go1.19", true},  // the release tags of Go 1.19
      {"go1.1", true},
      {"go1.8 && !go1.13", false},
      {"go1.20", false},
      {"go1.", false},
      {"go1.019", false},
      {"go2.0", false},
      {"", std::nullopt},
      {"linux &&", std::nullopt},
      {"(linux", std::nullopt},
      {"linux)", std::nullopt},
      {"linux amd64", std::nullopt},
      {"linux & amd64", std::nullopt},
      {"||", std::nullopt},
  };
  BuildContext ctx = LinuxAmd64();
  for (const Case& c : cases) EXPECT_EQ(EvalBuildExpr(c.expr, ctx), c.want) << c.expr;
  BuildContext ios{"ios", "arm64", {}};
  EXPECT_EQ(EvalBuildExpr("darwin && unix", ios), true);
  BuildContext win{"windows", "amd64", {}};
  EXPECT_EQ(EvalBuildExpr("unix", win), false);
}

TEST(GointerpLoaderConstraint, FileNames) {
  struct Case {
    const char* name;
    bool want;
  };
  const Case cases[] = {
      {"heap.go", true},
      {"heap_test.go", false},
      {"export_linux_test.go", false},
      {"file_linux.go", true},
      {"file_darwin.go", false},
      {"file_amd64.go", true},
      {"file_arm64.go", false},
      {"file_linux_amd64.go", true},
      {"file_linux_arm64.go", false},
      {"file_darwin_amd64.go", false},
      {"sys_unix.go", true},  // "unix" is no system name: only a build tag
      {"bits_errors_bootstrap.go", true},
      {"x_y_linux.go", true},
      {"linux.go", true},  // a suffix needs an underscore
      {"_linux.go", false},
      {".hidden.go", false},
      {"notes.txt", false},
      {"asm_amd64.s", false},
  };
  BuildContext ctx = LinuxAmd64();
  for (const Case& c : cases) EXPECT_EQ(MatchFileName(c.name, ctx), c.want) << c.name;
}

TEST(GointerpLoaderConstraint, BuildLineInHeaderOnly) {
  struct Case {
    const char* source;
    bool want;
  };
  const Case cases[] = {
      {"package p\n", true},
      {"//go:build ignore\n\npackage main\n", false},
      {"// Copyright\n\n//go:build !purego\n\npackage p\n", false},
      {"/* block\ncomment */\n//go:build linux\npackage p\n", true},
      {"/* block\n//go:build windows\n*/\npackage p\n", true},
      {"package p\n\n//go:build windows\n", true},  // after the package clause: no constraint
      {"//go:builder x\npackage p\n", true},
      {"//go:build linux &&\npackage p\n", false},  // malformed: not built
      {"\r\n//go:build amd64\r\npackage p\r\n", true},
      // Old-style lines: options (spaces) any of which holds, terms (commas)
      // all of which hold; every line must hold; //go:build decides alone.
      {"// +build js\n\npackage p\n", false},
      {"// +build !js\n\npackage p\n", true},
      {"// +build !plan9,!windows\n\npackage p\n", true},
      {"// +build plan9 windows\n\npackage p\n", false},
      {"// +build plan9 linux,amd64\n\npackage p\n", true},
      {"// +build linux,!amd64\n\npackage p\n", false},
      {"// +build linux\n// +build arm64\n\npackage p\n", false},
      {"//go:build linux\n// +build windows\n\npackage p\n", true},
      {"// +builder x\npackage p\n", true},
      {"package p\n\n// +build windows\n", true},
  };
  BuildContext ctx = LinuxAmd64();
  for (const Case& c : cases) EXPECT_EQ(MatchBuildLine(c.source, ctx), c.want) << c.source;
}

std::vector<std::string> Names(const Files& files) {
  std::vector<std::string> out;
  for (const File& f : files) out.push_back(f.name);
  return out;
}

TEST(GointerpLoaderSelect, RealPackages) {
  std::string root = GoRoot();
  if (root.empty()) GTEST_SKIP() << "no Go source tree";
  Loader l(root, "", LinuxAmd64());
  core::Error err;
  auto bits = l.Load("math/bits", &err);
  ASSERT_NE(bits, nullptr) << err.Message();
  // The bootstrap form of the errors (no linkname into runtime); the table
  // generators (//go:build ignore) left out.
  EXPECT_EQ(Names(*bits), (std::vector<std::string>{"bits.go", "bits_errors_bootstrap.go", "bits_tables.go"}));
  auto crc = l.Load("hash/crc32", &err);
  ASSERT_NE(crc, nullptr) << err.Message();
  std::vector<std::string> names = Names(*crc);
  EXPECT_NE(std::find(names.begin(), names.end(), "crc32_amd64.go"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "crc32_otherarch.go"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "crc32_arm64.go"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "crc32_test.go"), names.end());
  EXPECT_EQ(Loader::Imports(*bits), std::vector<std::string>{});
  auto pem = l.Load("encoding/pem", &err);
  ASSERT_NE(pem, nullptr);
  EXPECT_EQ(Loader::Imports(*pem),
            (std::vector<std::string>{"bytes", "encoding/base64", "errors", "io", "sort", "strings"}));
  EXPECT_EQ(l.Load("no/such/package", &err), nullptr);
  EXPECT_NE(err.Message().find("no/such/package"), std::string::npos);
  // Read once: the second load is the same files.
  EXPECT_EQ(l.Load("math/bits", nullptr), bits);
}

// A package the table builds for a fixed architecture has the same files on
// every host: math is Go's amd64 math on arm64 too.
TEST(GointerpLoaderSelect, FixedArchitecture) {
  std::string root = GoRoot();
  if (root.empty()) GTEST_SKIP() << "no Go source tree";
  BuildContext arm = LinuxAmd64();
  arm.goarch = "arm64";
  Loader onArm(root, "", arm), onAmd(root, "", LinuxAmd64());
  auto math = onArm.Load("math", nullptr);
  ASSERT_NE(math, nullptr);
  EXPECT_EQ(Names(*math), Names(*onAmd.Load("math", nullptr)));
  std::vector<std::string> names = Names(*math);
  EXPECT_NE(std::find(names.begin(), names.end(), "hypot_asm.go"), names.end());  // 386 || amd64
  EXPECT_EQ(std::find(names.begin(), names.end(), "modf_asm.go"), names.end());   // arm64 || ppc64...
  // Packages without a fixed architecture follow the context.
  auto goarch = onArm.Load("internal/goarch", nullptr);
  ASSERT_NE(goarch, nullptr);
  names = Names(*goarch);
  EXPECT_NE(std::find(names.begin(), names.end(), "zgoarch_arm64.go"), names.end());
}

// syscall is Linux's on every host, and so are the files of archive/tar,
// which reads its stat fields: a darwin host loads the same files.
TEST(GointerpLoaderSelect, FixedSystem) {
  std::string root = GoRoot();
  if (root.empty()) GTEST_SKIP() << "no Go source tree";
  BuildContext mac = LinuxAmd64();
  mac.goos = "darwin";
  mac.goarch = "arm64";
  Loader onMac(root, "", mac), onLinux(root, "", LinuxAmd64());
  for (const char* path : {"syscall", "archive/tar"}) {
    SCOPED_TRACE(path);
    auto files = onMac.Load(path, nullptr);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(Names(*files), Names(*onLinux.Load(path, nullptr)));
  }
  std::vector<std::string> names = Names(*onMac.Load("syscall", nullptr));
  EXPECT_NE(std::find(names.begin(), names.end(), "syscall_linux_amd64.go"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "syscall_darwin.go"), names.end());
  // Packages without a fixed system follow the context.
  names = Names(*onMac.Load("os", nullptr));
  EXPECT_NE(std::find(names.begin(), names.end(), "stat_darwin.go"), names.end());
}

TEST(GointerpLoaderPack, RoundTripAndFaults) {
  std::map<std::string, Files, std::less<>> pkgs;
  pkgs["a/b"] = {{"x.go", "package b\n"}, {"y.go", std::string("package b\n// \0 bytes\n", 21)}};
  pkgs["c"] = {{"c.go", ""}};
  std::string packed = WritePack(pkgs);
  std::map<std::string, Files, std::less<>> back;
  ASSERT_FALSE(ReadPack(packed, back));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back["a/b"][1].source, pkgs["a/b"][1].source);
  EXPECT_EQ(back["c"][0].name, "c.go");
  for (size_t cut : {size_t{3}, packed.size() - 1, size_t{15}}) {
    std::map<std::string, Files, std::less<>> part;
    EXPECT_TRUE(ReadPack(packed.substr(0, cut), part)) << cut;
  }
  // A loader without a tree reads the pack.
  Loader l("", packed, LinuxAmd64());
  auto files = l.Load("a/b", nullptr);
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->size(), 2u);
  EXPECT_EQ(l.Load("d", nullptr), nullptr);
}

// The pack built into the program holds every source package of the table
// and Go's licence; a program using them runs the same without the tree.
TEST(GointerpLoaderPack, BuiltInPackStandsForTheTree) {
  std::map<std::string, Files, std::less<>> packed;
  ASSERT_FALSE(ReadPack(StdPack(), packed));
  if (packed.empty()) GTEST_SKIP() << "built without a Go source tree";
  ASSERT_TRUE(packed.contains("LICENSE"));
  EXPECT_NE(packed["LICENSE"][0].source.find("Copyright"), std::string::npos);
  for (const PackagePolicy& p : Policies()) {
    if (p.policy != Policy::Native) {
      EXPECT_TRUE(packed.contains(p.path)) << p.path;
    }
  }
  EXPECT_FALSE(packed.contains("strings"));  // native: imported by text/template, not packed
  // Programs of the corpus that use them, math (Go's source with natives)
  // among them.
  for (const char* prog : {"corpus/stdsource/sourced_packages", "corpus/math/functions"}) {
    std::ifstream want(std::string(prog) + ".out");
    std::stringstream ws;
    ws << want.rdbuf();
    std::string expected = ws.str();
    expected = expected.substr(0, expected.find("-- stderr --"));
    std::string cmd = std::string("VARNETTA_GOROOT=/nonexistent ") + GOINTERP_TOOL + " run " + prog + ".go 2>&1";
    FILE* f = ::popen(cmd.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string got = "-- stdout --\n";
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) got.append(buf, n);
    EXPECT_EQ(::pclose(f), 0) << prog;
    EXPECT_EQ(got, expected) << prog;
  }
}

// The published libraries of the libraries' list are in the pack under the
// paths programs import them by, without the files the list omits, with
// our files that stand in for them (not our test files), with every
// non-standard package they import, and each of Debian's with its licence
// notice.
TEST(GointerpLoaderPack, LibrariesWithTheirImportsAndLicences) {
  std::map<std::string, Files, std::less<>> packed;
  ASSERT_FALSE(ReadPack(StdPack(), packed));
  if (packed.empty()) GTEST_SKIP() << "built without a Go source tree";
  std::ifstream list("../../src/gointerp/stdsrc/libraries.txt");
  ASSERT_TRUE(list) << "no libraries' list";
  int libs = 0;
  for (std::string line; std::getline(list, line);) {
    std::istringstream ls(line);
    std::string path, source, debian, omitted;
    if (line.empty() || line[0] == '#' || !(ls >> path >> source >> debian >> omitted)) continue;
    SCOPED_TRACE(path);
    ++libs;
    ASSERT_TRUE(packed.contains(path));
    std::set<std::string> names;
    for (const File& f : packed[path]) names.insert(f.name);
    std::istringstream os(omitted == "-" ? "" : omitted);
    for (std::string n; std::getline(os, n, ',');) EXPECT_FALSE(names.contains(n)) << n << " is omitted";
    std::error_code ec;
    // Our files are packed; our own library's tests beside them are not.
    for (const auto& e : std::filesystem::directory_iterator("../../src/gointerp/lib/" + path, ec)) {
      const std::string name = e.path().filename().string();
      EXPECT_EQ(names.contains(name), !name.ends_with("_test.go")) << e.path();
    }
    if (debian != "-") {
      ASSERT_TRUE(packed.contains("LICENSE/" + path));
      EXPECT_NE(packed["LICENSE/" + path][0].source.find("License"), std::string::npos);
    }
    // What the library imports outside the standard library, and what that
    // imports in turn.
    std::vector<std::string> todo{path};
    std::set<std::string> seen{path};
    while (!todo.empty()) {
      const std::string p = todo.back();
      todo.pop_back();
      for (const std::string& imp : Loader::Imports(packed[p])) {
        if (imp.substr(0, imp.find('/')).find('.') == std::string::npos || !seen.insert(imp).second) continue;
        EXPECT_TRUE(packed.contains(imp)) << imp;
        todo.push_back(imp);
      }
    }
  }
  EXPECT_GT(libs, 0);
}

// A packed package imports a library by the path programs import it by,
// never by the library's own: there is one copy of each library (gopacket's
// layers register their decoders in the same core a program imports).
TEST(GointerpLoaderPack, LibrariesImportedByTheirPathsOnly) {
  std::map<std::string, Files, std::less<>> packed;
  ASSERT_FALSE(ReadPack(StdPack(), packed));
  if (packed.empty()) GTEST_SKIP() << "built without a Go source tree";
  std::ifstream list("../../src/gointerp/stdsrc/libraries.txt");
  ASSERT_TRUE(list) << "no libraries' list";
  std::map<std::string, std::string> ours;  // a library's own path -> ours
  for (std::string line; std::getline(list, line);) {
    std::istringstream ls(line);
    std::string path, source;
    if (line.empty() || line[0] == '#' || !(ls >> path >> source) || source == "-") continue;
    ours[source] = path;
  }
  ASSERT_TRUE(ours.contains("github.com/google/gopacket/layers"));
  for (const auto& [path, files] : packed) {
    if (path.starts_with("LICENSE")) continue;
    for (const std::string& imp : Loader::Imports(files)) {
      EXPECT_FALSE(ours.contains(imp)) << path << " imports " << imp << " (packed as " << ours[imp] << ")";
      EXPECT_FALSE(packed.contains(imp) && ours.contains(imp)) << imp;
    }
  }
  const auto layers = Loader::Imports(packed["varnetta/lib/packet/layers"]);
  EXPECT_TRUE(std::find(layers.begin(), layers.end(), "varnetta/lib/packet") != layers.end());
  EXPECT_FALSE(packed.contains("github.com/google/gopacket"));
}

// Renaming imports changes only the import's path literal: other imports,
// strings of the same text elsewhere and every other line stay as they were.
TEST(GointerpLoaderPack, RenameImportsRewritesOnlyTheImportPaths) {
  const std::map<std::string, std::string, std::less<>> renames = {{"example.com/core", "varnetta/lib/core"}};
  struct Case {
    const char* name;
    std::string src, want;  // want empty: an error
  } cases[] = {
      {"single import", "package p\n\nimport \"example.com/core\"\n\nvar X = core.Y\n",
       "package p\n\nimport \"varnetta/lib/core\"\n\nvar X = core.Y\n"},
      {"group with a name, a raw string and others",
       "package p\n\nimport (\n\t\"fmt\"\n\tc \"example.com/core\"\n\t_ "
       "`example.com/core`\n\t\"example.com/core/sub\"\n)\n\n"
       "const s = \"example.com/core\"\n",
       "package p\n\nimport (\n\t\"fmt\"\n\tc \"varnetta/lib/core\"\n\t_ "
       "\"varnetta/lib/core\"\n\t\"example.com/core/sub\"\n)\n\n"
       "const s = \"example.com/core\"\n"},
      {"several on one line", "package p\n\nimport \"example.com/core\"; import x \"example.com/core\"\n",
       "package p\n\nimport \"varnetta/lib/core\"; import x \"varnetta/lib/core\"\n"},
      {"does not parse", "package p\n\nimport (\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files = {File{"a.go", c.src}};
    core::Error err = Loader::RenameImports(files, renames);
    if (c.want.empty()) {
      EXPECT_EQ(err.Message(), "a.go: does not parse");
      continue;
    }
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(files[0].source, c.want);
  }
}

// A package of Debian's packaged Go source by its import path, a module's
// major version "/vN" dropped when the path is not there as written.
TEST(GointerpLoaderPack, PackagedSourceDirDropsAModuleVersion) {
  char tmpl[] = "/tmp/gocodeXXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::string root = tmpl;
  for (const char* d : {"/src/example.com/mod/sub", "/src/example.com/mod/v3/own", "/src/example.com/v2x"}) {
    std::filesystem::create_directories(root + d);
  }
  struct Case {
    const char* path;
    const char* want;  // under root/src, or "" for none
  } cases[] = {
      {"example.com/mod/sub", "example.com/mod/sub"},
      {"example.com/mod/v2/sub", "example.com/mod/sub"},
      {"example.com/mod/v2", "example.com/mod"},
      {"example.com/mod/v3/own", "example.com/mod/v3/own"},  // there as written
      {"example.com/v2x", "example.com/v2x"},
      {"example.com/mod/v2x/sub", ""},  // not a major version
      {"example.com/mod/v/sub", ""},
      {"example.com/other/v2", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackagedSourceDir(root, c.path), *c.want == '\0' ? "" : root + "/src/" + c.want) << c.path;
  }
  std::filesystem::remove_all(root);
}

TEST(GointerpLoaderPolicy, TableMatchesTheNativePackages) {
  auto table = Policies();
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                             [](const PackagePolicy& a, const PackagePolicy& b) { return a.path < b.path; }));
  for (const PackagePolicy& p : table) {
    EXPECT_EQ(FindPolicy(p.path), &p);
    const native::Package* np = lib::Std().Find(p.path);
    EXPECT_EQ(np != nullptr && !np->goSource, p.policy == Policy::Native) << p.path;
    EXPECT_EQ(np != nullptr && np->goSource, p.policy == Policy::SourceOverrides) << p.path;
  }
  // Every package of Go's source with natives has its policy.
  for (const std::string& path : lib::Std().Paths()) {
    if (lib::Std().Find(path)->goSource) {
      const PackagePolicy* p = FindPolicy(path);
      EXPECT_TRUE(p != nullptr && p->policy == Policy::SourceOverrides) << path;
    }
  }
  // unsafe is the checker's own. syscall is Go's source for the standard
  // packages alone (plugin programs may not import it: the plugin engine's
  // tests), Linux's on every host.
  EXPECT_EQ(FindPolicy("unsafe"), nullptr);
  const PackagePolicy* sys = FindPolicy("syscall");
  ASSERT_NE(sys, nullptr);
  EXPECT_EQ(sys->goos, "linux");
}

}  // namespace
}  // namespace gointerp::loader
