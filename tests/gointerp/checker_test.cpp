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
      EXPECT_NE(f, nullptr) << (diags.empty() ? "" : diags[0].String());
      if (f != nullptr) files.push_back(f);
    }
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
  Checked c({"package p\ntype List[T any] []T\nfunc Map[T any](x T) T { return x }\nconst dup = 1\n",
             "package p\nconst dup = 2\n", "package q\n"});
  EXPECT_EQ(c.Errors(),
            "f0.go:2:6: generic type/function declarations are not supported\n"
            "f0.go:3:6: generic type/function declarations are not supported\n"
            "f1.go:2:7: dup redeclared in this block\n\tf0.go:4:7: other declaration of dup\n"
            "f2.go:1:9: package q; expected p\n");
}

TEST(GointerpChecker, LongOperatorChainsDoNotExhaustTheStack) {
  // 9999 additions, left-deep: checked and printed in loops.
  std::string sum = "1";
  for (int i = 0; i < 9999; i++) sum += " + 1";
  Checked c({"package p\nconst n = " + sum + "\nconst m int8 = " + sum + "\n"});
  EXPECT_EQ(c.Obj("n")->value.ExactString(), "10000");
  ASSERT_EQ(c.diags.size(), 1u);
  EXPECT_TRUE(c.diags[0].msg.starts_with("cannot use 1 + 1 + 1")) << c.diags[0].msg.substr(0, 80);
  EXPECT_TRUE(
      c.diags[0].msg.ends_with(" + 1 (untyped int constant 10000) as int8 value in constant declaration (overflows)"));
}

}  // namespace
}  // namespace gointerp::types
