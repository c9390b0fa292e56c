/*
 * Checks the plugin package table and the importer. Each table entry must be found by its own
 * path, and the per-kind counts must add up to the table size. Own packages must list sorted,
 * unique declarations, and the two JSON parser paths must share one declaration list. The importer
 * looks in the table first, then falls back to the builtin package, and returns null for anything
 * else.
 */
#include "ingest/processors/plugin/packages.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "ingest/processors/plugin/engine.h"

namespace ingest::processors::plugin {
namespace {

TEST(PluginPackages, TableIsCompleteAndDistinct) {
  const auto& all = Packages().All();
  // 144 is 125 standard, 12 library and 7 own entries, the per-kind counts checked after the loop.
  ASSERT_EQ(all.size(), 144u);
  std::set<std::string_view> paths;
  std::map<PackageKind, int> kinds;
  for (const Package& p : all) {
    EXPECT_TRUE(paths.insert(p.path).second) << "repeated path " << p.path;
    // Find must hand back the table entry itself, so pointer identity with the iterated element
    // holds.
    EXPECT_EQ(Packages().Find(p.path), &p);
    EXPECT_FALSE(p.name.empty()) << p.path;
    ++kinds[p.kind];
    if (p.kind == PackageKind::Own) {
      // The own field is a suffix of the path, e.g. "glob" for "varnetta/glob", as the importer
      // test below shows.
      EXPECT_TRUE(p.path.ends_with(p.own)) << p.path << " ends in its own path";
    } else {
      // Only own packages carry declarations in the table.
      EXPECT_TRUE(p.decls.empty()) << p.path << ": declarations are the engine's";
    }
  }
  EXPECT_EQ(kinds[PackageKind::Standard], 125);
  EXPECT_EQ(kinds[PackageKind::Library], 12);
  EXPECT_EQ(kinds[PackageKind::Own], 7) << "six packages, the JSON parser under two paths";
  EXPECT_EQ(kinds[PackageKind::Builtin], 0) << "the builtin is not in the table";
  // Neither the builtin's name nor a path under an own package is a table key, so Find matches
  // whole paths and not prefixes.
  EXPECT_EQ(Packages().Find("ostrelix"), nullptr);
  EXPECT_EQ(Packages().Find("unsafe"), nullptr);
  EXPECT_EQ(Packages().Find("varnetta/ingest/processors"), nullptr);
}

TEST(PluginPackages, OwnPackageDeclarations) {
  struct Case {
    const char* path;
    size_t count;
    const char* some;  // one declaration that must be there
    DeclKind kind;
  } cases[] = {
      {"varnetta/ingest/entry", 90, "ENTRY_HEADER_SIZE", DeclKind::Value},
      {"varnetta/ingest/config", 41, "VariableConfig", DeclKind::Type},
      {"varnetta/ingest", 177, "NewIngestMuxer", DeclKind::Function},
      {"varnetta/jsonparser", 51, "KeyPathNotFoundError", DeclKind::ErrorValue},
      {"varnetta/lib/jsonparser", 51, "ArrayEach", DeclKind::Function},
      {"varnetta/glob", 4, "Glob", DeclKind::Type},
      {"varnetta/ipfix", 61, "ErrUnknownTemplate", DeclKind::ErrorValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Package* p = Packages().Find(c.path);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PackageKind::Own);
    EXPECT_EQ(p->decls.size(), c.count);
    std::set<std::string_view> names;
    std::string_view prev;
    bool found = false;
    for (const Decl& d : p->decls) {
      EXPECT_TRUE(names.insert(d.name).second) << "repeated " << d.name;
      // The empty initial prev sorts before any non-empty name, so the first comparison always
      // passes.
      EXPECT_LT(prev, d.name) << "sorted";
      prev = d.name;
      if (d.name == c.some) {
        found = true;
        EXPECT_EQ(d.kind, c.kind);
      }
    }
    EXPECT_TRUE(found) << c.some;
  }
  // Declared by the package but not offered.
  for (std::string_view hidden : {"ErrTooManyTags", "ConstraintSpecials", "ErrPendingDittoBlock"}) {
    for (const Decl& d : Packages().Find("varnetta/ingest")->decls) EXPECT_NE(d.name, hidden);
  }
  // Equal data pointers prove both paths share one stored declaration list rather than two equal
  // copies.
  EXPECT_EQ(Packages().Find("varnetta/jsonparser")->decls.data(),
            Packages().Find("varnetta/lib/jsonparser")->decls.data())
      << "the same declarations";
}

TEST(PluginPackages, ImporterTriesTheTableThenTheBuiltin) {
  // With the second argument null, lookups here reach only the table and the builtin.
  Importer imp(Packages(), nullptr);
  EXPECT_EQ(imp.Import("fmt"), Packages().Find("fmt"));
  EXPECT_EQ(imp.Import("varnetta/glob")->own, "glob");
  // A path absent from the table that names the builtin resolves to the single builtin package
  // object.
  const Package* b = imp.Import("ostrelix");
  ASSERT_EQ(b, &BuiltinPackage());
  EXPECT_EQ(b->kind, PackageKind::Builtin);
  std::set<std::string_view> names;
  for (const Decl& d : b->decls) names.insert(d.name);
  EXPECT_EQ(names, (std::set<std::string_view>{"Config", "ConfigMap", "Execute", "Flush", "Process", "Tagger"}));
  // Unknown paths, including the empty one, yield null rather than the builtin.
  EXPECT_EQ(imp.Import("varnetta/nope"), nullptr);
  EXPECT_EQ(imp.Import(""), nullptr);
}

}  // namespace
}  // namespace ingest::processors::plugin
