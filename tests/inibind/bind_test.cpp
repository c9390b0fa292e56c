// Finding fields by name, and the field descriptions other packages use to
// fill records (the free-form section copy).
#include "inibind/bind_internal.h"
#include "inibind/inibind.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "test_records.h"

namespace {

using namespace inibind_test;
using inibind::FieldKind;
using inibind::ValueKind;

// Covers the ways a key can reach a field: underscores written as hyphens, a name whose first
// letter has no case, and a member renamed by its tag.
struct Names {
  int Cache_Depth = 0;
  int Key = 0;
  int X名 = 0;
  int Plain = 0;
  int Tagged = 0;
};
// The tag gives Tagged the key Other-Name plus an int option, and the FieldFold test expects the
// member's own name to no longer match it.
INIBIND_FIELDS(Names, INIBIND_FIELD(Cache_Depth), INIBIND_FIELD(Key), INIBIND_FIELD(X名), INIBIND_FIELD(Plain),
               INIBIND_FIELD_TAG(Tagged, "Other-Name,int=h"))

TEST(FieldFold, NamesMatchWithoutRegardToCase) {
  Names n;
  auto rec = inibind::RecordRef::Of(&n);
  struct Case {
    const char* name;
    const char* key;
    const char* field;  // nullptr: no field
  };
  const Case cases[] = {
      {"hyphens for underscores", "Cache-Depth", "Cache_Depth"},
      {"lower case", "cache-depth", "Cache_Depth"},
      {"upper case", "CACHE-DEPTH", "Cache_Depth"},
      {"underscore as written", "cache_depth", "Cache_Depth"},
      {"Kelvin sign folds to k",
       "\xe2\x84\xaa"
       "ey",
       "Key"},
      {"letter without case gets an X", "\xe5\x90\x8d", "X\xe5\x90\x8d"},
      {"tag name", "other-name", "Tagged"},
      {"tag name hides the member name", "Tagged", nullptr},
      {"no such field", "Plains", nullptr},
      {"empty", "", nullptr},
  };
  for (const auto& c : cases) {
    // fieldFold returns a handle that tests false when no field matches, and info->name holds the
    // member's declared name, not the key.
    auto f = inibind::internal::fieldFold(rec, c.key);
    if (c.field == nullptr) {
      EXPECT_FALSE(f) << c.name;
    } else {
      ASSERT_TRUE(f) << c.name;
      EXPECT_EQ(f.info->name, c.field) << c.name;
    }
  }
}

TEST(FieldFold, TagOptionsAreParsed) {
  // The first comma-separated item is the identifier, and key=value items set the modes. Here the
  // unrecognised item "whatever" disturbs neither the identifier nor the modes.
  auto t = inibind::Tag::Parse("Other-Name,int=h,section=raw,ident=regex,whatever,int=dh");
  EXPECT_EQ(t.ident, "Other-Name");
  EXPECT_EQ(t.intMode, "dh");  // a later item of the same kind wins
  EXPECT_EQ(t.sectionMode, "raw");
  EXPECT_EQ(t.identMode, "regex");
  // An empty tag yields an empty identifier.
  EXPECT_EQ(inibind::Tag::Parse("").ident, "");
}

TEST(Set, RecordsAndPasses) {
  inibind::internal::Collector c;
  // A default RecordRef refers to no record, so set reports ErrConfigNotPointer. The last argument
  // of set is the pass number.
  auto r = inibind::internal::set(c, inibind::RecordRef{}, "Global", "", "", true, "", 0);
  EXPECT_EQ(r.err, inibind::ErrConfigNotPointer);

  Config cfg;
  auto rec = inibind::RecordRef::Of(&cfg);
  // A subsection section is bound in pass 1 only, a plain one in pass 0 only.
  EXPECT_FALSE(inibind::internal::set(c, rec, "Stream", "x", "Tag-Name", false, "t", 0).err);
  EXPECT_TRUE(cfg.Stream.empty());
  EXPECT_FALSE(inibind::internal::set(c, rec, "Global", "", "I8", false, "7", 1).err);
  EXPECT_EQ(cfg.Global.I8, 0);
  // Section and key are matched here in a different case from their declarations and are still
  // bound.
  EXPECT_FALSE(inibind::internal::set(c, rec, "stream", "x", "tag-name", false, "t", 1).err);
  EXPECT_EQ(cfg.Stream.Find("x")->Tag_Name, "t");
  // The section's options come back for the reader's identifier mode.
  EXPECT_EQ(inibind::internal::set(c, rec, "Regexy", "", "", true, "", 1).tag.identMode, "regex");
  EXPECT_TRUE(c.Warnings().empty());
  // An unknown section warns in pass 0 only.
  EXPECT_FALSE(inibind::internal::set(c, rec, "Nowhere", "", "k", false, "v", 1).err);
  EXPECT_TRUE(c.Warnings().empty());
  // In pass 0 an unknown section produces exactly one warning naming both the key and the section.
  EXPECT_FALSE(inibind::internal::set(c, rec, "Nowhere", "", "k", false, "v", 0).err);
  ASSERT_EQ(c.Warnings().size(), 1u);
  EXPECT_EQ(c.Warnings()[0].Message(), "can't store data into key \"k\" at section \"Nowhere\"");
}

// A copy of a free-form section into a typed record, as a preprocessor's
// configuration reads its section: by field name, with the typed setters.
struct Target {
  // Fields of several kinds, so the schema can be checked per value kind. Items starts with one
  // entry to show that appending keeps it.
  int8_t Small = 0;
  float Ratio = 0;
  std::vector<std::string> Items{"default"};
  std::string Name;
  StreamCfg Nested;
};
INIBIND_FIELDS(Target, INIBIND_FIELD(Small), INIBIND_FIELD(Ratio), INIBIND_FIELD(Items), INIBIND_FIELD(Name),
               INIBIND_FIELD(Nested))

TEST(Schema, DescribesFieldsForOtherFillers) {
  // Fields() follows the order given in INIBIND_FIELDS, which is why the indexes below pick each
  // member.
  const inibind::Schema& s = inibind::SchemaOf<Target>();
  EXPECT_EQ(s.Name(), "Target");
  ASSERT_EQ(s.Fields().size(), 5u);
  Target t;
  const auto& small = s.Fields()[0];
  ASSERT_EQ(small.kind, FieldKind::kValue);
  EXPECT_EQ(small.value->kind, ValueKind::kInt);
  EXPECT_EQ(small.value->bits, 8);
  EXPECT_EQ(small.value->type_name(), "int8");
  // set_int reports false when the number does not fit the field's width: 300 exceeds the int8
  // maximum of 127, while 0x7f is exactly 127.
  EXPECT_FALSE(small.value->set_int(small.Address(&t), 300));  // does not fit
  EXPECT_TRUE(small.value->set_int(small.Address(&t), 0x7f));
  EXPECT_EQ(t.Small, 127);

  const auto& ratio = s.Fields()[1];
  EXPECT_EQ(ratio.value->type_name(), "float32");
  // 1e39 is above the largest float32 (about 3.4e38), so it is refused, while 0.5 is stored
  // exactly.
  EXPECT_FALSE(ratio.value->set_float(ratio.Address(&t), 1e39));
  EXPECT_TRUE(ratio.value->set_float(ratio.Address(&t), 0.5));
  EXPECT_EQ(t.Ratio, 0.5f);

  const auto& items = s.Fields()[2];
  EXPECT_EQ(items.value->kind, ValueKind::kStringList);
  EXPECT_EQ(items.value->type_name(), "[]string");
  // append_string adds to the end of the list and keeps the existing "default" entry.
  items.value->append_string(items.Address(&t), "x");
  EXPECT_EQ(t.Items, (std::vector<std::string>{"default", "x"}));

  EXPECT_EQ(s.Fields()[3].value->kind, ValueKind::kString);
  // A nested struct is described as a record field, with its own schema reachable through
  // record().
  EXPECT_EQ(s.Fields()[4].kind, FieldKind::kRecord);
  EXPECT_EQ(s.Fields()[4].record()->Name(), "StreamCfg");
}

TEST(Schema, CopyFieldsCopiesOnlyListedFields) {
  StreamCfg src, dst;
  src.Tag_Name = "t";
  src.Args = {"a"};
  src.hidden = "secret";
  // CopyFields copies only the members listed in StreamCfg's schema, so dst.hidden keeps its own
  // initial value.
  inibind::SchemaOf<StreamCfg>().CopyFields(&dst, &src);
  EXPECT_EQ(dst.Tag_Name, "t");
  EXPECT_EQ(dst.Args, std::vector<std::string>{"a"});
  EXPECT_EQ(dst.hidden, "h");
}

TEST(Read, ConcurrentReadsIntoDifferentRecords) {
  const std::string text =
      "[Global]\nFlag\nTarget = a\nTarget = b\nCache-Depth = 1\n[Stream \"s\"]\nArgs = x\n[Attach]\nK = v\n";
  std::vector<std::jthread> threads;
  // Four threads each read 50 times, each into its own Config, and every read must give the same
  // result.
  for (int i = 0; i < 4; i++) {
    threads.emplace_back([&text] {
      for (int j = 0; j < 50; j++) {
        Config cfg;
        core::Error err = inibind::ReadStringInto(&cfg, text);
        // The warning-kind error still leaves the recognised fields filled, as the Target count
        // shows.
        EXPECT_TRUE(core::Is(err, inibind::ErrWarnings));  // Cache-Depth is no field of this record
        EXPECT_EQ(cfg.Global.Target.size(), 2u);
      }
    });
  }
}

}  // namespace
