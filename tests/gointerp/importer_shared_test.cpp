// Packages checked once by a shared importer and taken by the importers of
// several programs: the same checked package for each, a program's own
// package of a path never mixed with the shared one, faults reported to
// every program that imports the package.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gointerp/syntax/parser.h"
#include "gointerp/types/checker.h"
#include "gointerp/types/importer.h"

namespace gointerp::types {
namespace {

constexpr const char* kA = "package a\n\nvar X = 1\n\ntype T struct{ N int }\n";

class SharedImporterTest : public ::testing::Test {
 protected:
  SharedImporter shared{[](SourceImporter& imp) {
    imp.Add("a", kA);
    imp.Add("b", "package b\n\nimport \"a\"\n\nvar Y = a.X\n\nfunc F() a.T { return a.T{} }\n");
    imp.Add("bad", "package bad\n\nvar X int = \"s\"\n");
  }};

  // One program's importer over the shared one.
  struct Prog {
    TypeTable tt;
    SourceImporter imp;
    explicit Prog(SharedImporter& s) : imp(s.names(), tt, s.universe()) { imp.SetShared(&s); }
    std::vector<std::string> Paths() const {
      std::vector<std::string> out;
      for (const SourceImporter::Imported& im : imp.imported()) out.emplace_back(im.path);
      return out;
    }
  };

  const Type* TypeOf(const Package* p, const char* name) {
    const Object* o = p->scope.LookupLocal(shared.names().Intern(name));
    return o == nullptr ? nullptr : o->type;
  }
};

TEST_F(SharedImporterTest, EveryProgramGetsTheOneCheckedPackageWithWhatItImports) {
  Prog p1(shared), p2(shared);
  std::string err;
  const Package* b1 = p1.imp.Import("b", &err);
  ASSERT_NE(b1, nullptr) << err;
  EXPECT_EQ(p2.imp.Import("b", &err), b1);
  // Dependencies first: the order their code is compiled and initialized in.
  EXPECT_EQ(p1.Paths(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p2.Paths(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p2.imp.Import("a", &err), p1.imp.Import("a", &err));
  EXPECT_EQ(p2.Paths().size(), 2u);  // a, taken with b, is not added again
  // A program given the same source of a path still takes the shared one.
  Prog p3(shared);
  p3.imp.Add("a", kA);
  EXPECT_EQ(p3.imp.Import("b", &err), b1);
}

// The program's names and predeclared types are the shared importer's: a
// selector of the program finds the shared package's field.
TEST_F(SharedImporterTest, ProgramCheckedAgainstASharedPackage) {
  Prog p(shared);
  syntax::Arena arena;
  syntax::Diagnostics diags;
  syntax::File* f = syntax::ParseFile(
      "m.go", "package main\n\nimport \"b\"\n\nfunc main() {\n\tvar n int = b.F().N\n\tvar e error\n\t_, _ = n, e\n}\n",
      arena, shared.names(), diags);
  ASSERT_NE(f, nullptr);
  Config cfg;
  cfg.importer = &p.imp;
  cfg.universe = &shared.universe();
  Checker check(shared.names(), p.tt, diags, cfg);
  syntax::File* files[] = {f};
  check.CheckPackage(files);
  EXPECT_TRUE(diags.empty()) << diags[0].String();
}

// A program with a package of its own at a path the shared package imports
// checks that package itself, over its own: never two packages of one path.
TEST_F(SharedImporterTest, OwnPackageAtASharedPathIsNotMixedWithTheShared) {
  Prog shared_b(shared);
  std::string err;
  const Package* sb = shared_b.imp.Import("b", &err);
  ASSERT_NE(sb, nullptr) << err;
  ASSERT_EQ(TypeOf(sb, "Y"), Typ(BasicKind::Int));

  Prog p(shared);
  p.imp.Add("a", "package a\n\nvar X = \"two\"\n\ntype T struct{ N int }\n");
  const Package* b = p.imp.Import("b", &err);
  ASSERT_NE(b, nullptr) << err;
  EXPECT_NE(b, sb);
  EXPECT_EQ(TypeOf(b, "Y"), Typ(BasicKind::String));
  EXPECT_EQ(p.Paths(), (std::vector<std::string>{"a", "b"}));

  // Its own a imported first, then b: b is checked here as well.
  Prog q(shared);
  q.imp.Add("a", "package a\n\nvar X = 2.5\n\ntype T struct{ N int }\n");
  ASSERT_NE(q.imp.Import("a", &err), nullptr) << err;
  const Package* qb = q.imp.Import("b", &err);
  ASSERT_NE(qb, nullptr) << err;
  EXPECT_NE(qb, sb);
  EXPECT_EQ(TypeOf(qb, "Y"), Typ(BasicKind::Float64));
  EXPECT_EQ(q.Paths(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SharedImporterTest, FaultsOfASharedPackageReachEachProgramOnce) {
  for (int prog = 0; prog < 2; ++prog) {
    Prog p(shared);
    std::string err;
    EXPECT_EQ(p.imp.Import("bad", &err), nullptr);
    EXPECT_EQ(err, "the package has errors");
    ASSERT_EQ(p.imp.diags().size(), 1u) << "program " << prog;
    EXPECT_NE(p.imp.diags()[0].String().find("cannot use \"s\""), std::string::npos) << p.imp.diags()[0].String();
    err.clear();
    EXPECT_EQ(p.imp.Import("bad", &err), nullptr);
    EXPECT_EQ(err, "the package has errors");
    EXPECT_EQ(p.imp.diags().size(), 1u);
    EXPECT_EQ(p.imp.Import("nowhere", &err), nullptr);
    EXPECT_EQ(err, "file not found");
  }
}

}  // namespace
}  // namespace gointerp::types
