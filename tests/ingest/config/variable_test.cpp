/*
 * Tests VariableConfig, the free-form key set kept for each named Preprocessor section. MapTo
 * copies its keys into a typed record, and the getters read single keys. Sections are loaded from
 * text or a test file into a small Top record, then mapped into Target, whose fields cover the
 * kinds MapTo supports plus two it refuses. The tables check converted values, exact error
 * prefixes, and which fields keep their defaults when a key is missing, emptied or fails.
 */
#include "ingest/config/variable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ingest/config/load.h"

namespace ingest::config {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A minimal holder, so that the loader collects Preprocessor sections and nothing else.
struct Top {
  inibind::SectionMap<VariableConfig> Preprocessor;
};
INIBIND_FIELDS(Top, INIBIND_FIELD(Preprocessor))

struct Sub {
  std::string X;
};
INIBIND_FIELDS(Sub, INIBIND_FIELD(X))

struct Base {
  // Filled through the derived Target, which shows that MapTo reaches base fields and that
  // "base-key" matches "Base_Key".
  std::string Base_Key;
};
INIBIND_FIELDS(Base, INIBIND_FIELD(Base_Key))

// A preprocessor's own record: one field of every kind MapTo knows, and two
// it does not.
struct Target : Base {
  // Defaults let the tests tell untouched fields from written ones.
  std::string Name = "unset";
  int8_t Small = 0;
  std::vector<std::string> List = {"default"};
  bool Flag = false;
  float F32 = 0;
  double F64 = 0;
  uint16_t U16 = 0;
  int64_t I64 = 0;
  uint64_t U64 = 0;
  Sub Nested;
  // Sub and a vector of int are the two kinds MapTo refuses.
  std::vector<int> Numbers;
};
INIBIND_FIELDS(Target, INIBIND_BASE(Base), INIBIND_FIELD(Name), INIBIND_FIELD(Small), INIBIND_FIELD(List),
               INIBIND_FIELD(Flag), INIBIND_FIELD(F32), INIBIND_FIELD(F64), INIBIND_FIELD(U16), INIBIND_FIELD(I64),
               INIBIND_FIELD(U64), INIBIND_FIELD(Nested), INIBIND_FIELD(Numbers))

// The section "p" of `text`, read as the program reads preprocessor
// sections.
VariableConfig section(const std::string& body) {
  Top top;
  // The section header is prepended, so that a body holds only key lines.
  core::Error err = LoadConfigBytes(&top, "[Preprocessor \"p\"]\n" + body);
  EXPECT_FALSE(err) << err.Message();
  VariableConfig* vc = top.Preprocessor.Find("p");
  // A missing section yields a default VariableConfig.
  return vc == nullptr ? VariableConfig{} : *vc;
}

TEST(MapTo, Table) {
  struct Case {
    const char* name;
    const char* body;
    const char* err;  // prefix of the error; "" for none
    std::function<void(const Target&)> check;
  } cases[] = {
      {"signed overflow", "Small = 300\n", "300 overflows int8", [](const Target& t) { EXPECT_EQ(t.Small, 0); }},
      {"hexadecimal", "Small = 0x7f\n", "", [](const Target& t) { EXPECT_EQ(t.Small, 127); }},
      {"negative hexadecimal", "I64 = -0x10\n", "strconv.ParseInt: parsing \"-0x10\": invalid syntax", nullptr},
      {"bool Yes is no boolean here", "Flag = Yes\n", "strconv.ParseBool: parsing \"yes\": invalid syntax",
       [](const Target& t) { EXPECT_FALSE(t.Flag); }},
      {"bool TRUE", "Flag = TRUE\n", "", [](const Target& t) { EXPECT_TRUE(t.Flag); }},
      {"text takes the first of three", "Name = a\nName = b\nNAME = c\n", "",
       [](const Target& t) { EXPECT_EQ(t.Name, "a"); }},
      {"list appends after its default", "List = x\nlist = y\n", "",
       [](const Target& t) { EXPECT_THAT(t.List, ElementsAre("default", "x", "y")); }},
      {"keys in lower case", "small = 5\nbase-key = z\n", "",
       [](const Target& t) {
         EXPECT_EQ(t.Small, 5);
         EXPECT_EQ(t.Base_Key, "z");
       }},
      {"float32 overflow", "F32 = 1e39\n", "999999999999999939709166371603178586112.000000 overflows float32",
       [](const Target& t) { EXPECT_EQ(t.F32, 0); }},
      {"float32 infinity is no overflow", "F32 = inf\n", "",
       [](const Target& t) { EXPECT_EQ(t.F32, std::numeric_limits<float>::infinity()); }},
      {"float64", "F64 = 2.5e3\n", "", [](const Target& t) { EXPECT_EQ(t.F64, 2500); }},
      {"unsigned overflow", "U16 = 70000\n", "70000 overflows uint16", nullptr},
      {"unsigned negative", "U16 = -1\n", "strconv.ParseUint: parsing \"-1\": invalid syntax", nullptr},
      {"uint64 maximum", "U64 = 18446744073709551615\n", "",
       [](const Target& t) { EXPECT_EQ(t.U64, std::numeric_limits<uint64_t>::max()); }},
      {"record field", "Nested = x\n", "Cannot store into member Nested: unknown type Sub", nullptr},
      {"list of numbers", "Numbers = 1\n", "Cannot store into member Numbers: unknown type []int32", nullptr},
      {"first error ends the copy", "Name = n\nSmall = 300\nList = z\n", "300 overflows int8",
       [](const Target& t) {
         EXPECT_EQ(t.Name, "n");
         EXPECT_THAT(t.List, ElementsAre("default"));
       }},
      {"unknown and absent keys", "Whatever = 1\n", "",
       [](const Target& t) {
         EXPECT_EQ(t.Name, "unset");
         EXPECT_THAT(t.List, ElementsAre("default"));
       }},
      {"a key emptied by a key alone keeps the field", "Name = a\nName\n", "",
       [](const Target& t) { EXPECT_EQ(t.Name, "unset"); }},
  };
  // Each case loads a fresh section and a fresh Target, so one case's values cannot leak into the
  // next. Keys match fields regardless of case, with "-" standing for "_". A scalar takes the
  // first of repeated keys, while a list appends each value after its default. Integers accept
  // "0x" but not a minus before it, and bool accepts only strconv words. The first error stops the
  // copy: "Name" keeps its new value and "List" keeps its default.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VariableConfig vc = section(c.body);
    Target t;
    core::Error err = vc.MapTo(&t);
    // An empty expected error means the mapping must succeed; otherwise only the start of the
    // message is compared.
    if (*c.err == '\0') {
      EXPECT_FALSE(err) << err.Message();
    } else {
      EXPECT_THAT(err.Message(), StartsWith(c.err));
    }
    if (c.check) c.check(t);
  }
}

TEST(MapTo, RefusesBadTargets) {
  VariableConfig unfilled;
  Target t;
  // A VariableConfig not filled by the loader refuses with ErrBadMap.
  EXPECT_TRUE(core::Is(unfilled.MapTo(&t), ErrBadMap));

  VariableConfig vc = section("Name = a\n");
  // A copy, a null pointer or an empty RecordRef is a bad parameter. A pointer to a non-record, or
  // to a const record, is the wrong value type.
  EXPECT_TRUE(core::Is(vc.MapTo(t), ErrInvalidImportParameter));
  EXPECT_TRUE(core::Is(vc.MapTo(static_cast<Target*>(nullptr)), ErrInvalidImportParameter));
  EXPECT_TRUE(core::Is(vc.MapTo(inibind::RecordRef{}), ErrInvalidImportParameter));
  int notARecord = 0;
  EXPECT_TRUE(core::Is(vc.MapTo(&notARecord), ErrInvalidMapValueType));
  const Target* readOnly = &t;
  EXPECT_TRUE(core::Is(vc.MapTo(readOnly), ErrInvalidMapValueType));
  // Mapping through RecordRef::Of succeeds and writes the field.
  EXPECT_FALSE(vc.MapTo(inibind::RecordRef::Of(&t)));
  EXPECT_EQ(t.Name, "a");
}

TEST(VariableConfig, Getters) {
  Top top;
  ASSERT_FALSE(LoadConfigFile(&top, "testdata/variable_getters.conf"));
  const VariableConfig* vc = top.Preprocessor.Find("p");
  ASSERT_NE(vc, nullptr);

  // Names lists each key once, in its stored spelling and in the order the test expects.
  EXPECT_THAT(vc->Names(),
              ElementsAre("Type", "Count", "Max-Size", "Ratio", "Enabled", "Loud", "Huge", "Path", "Emptied"));
  EXPECT_EQ(vc->GetString("type").value, "getters");
  // GetString returns the first value of a repeated key and GetStringSlice returns all of them;
  // lookups ignore case.
  EXPECT_EQ(vc->GetString("path").value, "/first");
  EXPECT_THAT(vc->GetStringSlice("Path").value, ElementsAre("/first", "/second", "/third"));

  struct IntCase {
    const char* key;
    int64_t want;
    bool fails;
  } ints[] = {
      {"Count", 16, false}, {"Max_Size", 42, false},  // "_" reads as "-"
      {"Absent", 0, false}, {"Emptied", 0, false},
      {"Type", 0, true},    {"Huge", std::numeric_limits<int64_t>::max(), true},
  };
  // Absent and emptied keys give 0 without error. A non-number fails with 0, and a value beyond
  // the int64 range fails with the maximum.
  for (const auto& c : ints) {
    auto [v, err] = vc->GetInt(c.key);
    EXPECT_EQ(v, c.want) << c.key;
    EXPECT_EQ(static_cast<bool>(err), c.fails) << c.key;
  }
  // GetUint reads the same Huge value as 2^63, one above the int64 maximum.
  EXPECT_EQ(vc->GetUint("Huge").value, uint64_t{9223372036854775808u});
  EXPECT_EQ(vc->GetFloat("Ratio").value, 2500);
  EXPECT_EQ(vc->GetFloat("Absent").value, 0);
  EXPECT_TRUE(vc->GetBool("Enabled").value);
  auto [loud, lerr] = vc->GetBool("Loud");
  EXPECT_FALSE(loud);
  // GetBool uses strconv words, so "yes" fails and the message shows the lowered value.
  EXPECT_THAT(lerr.Message(), HasSubstr("\"yes\""));
  EXPECT_FALSE(vc->GetBool("Absent").err);

  // An absent key gives an empty slice and no error, and so does an emptied one.
  auto [absent, aerr] = vc->GetStringSlice("Absent");
  EXPECT_TRUE(absent.empty());
  EXPECT_FALSE(aerr);
  EXPECT_TRUE(vc->GetStringSlice("Emptied").value.empty());

  VariableConfig unfilled;
  // An unfilled VariableConfig returns empty values rather than failing.
  EXPECT_EQ(unfilled.GetString("x").value, "");
  EXPECT_TRUE(unfilled.GetStringSlice("x").value.empty());
}

}  // namespace
}  // namespace ingest::config
