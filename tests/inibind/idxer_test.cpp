// Name sets of free-form sections and the insertion-ordered maps.
#include "inibind/idxer.h"
#include "inibind/ordered_map.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Idxer keeps names in the order first added and finds them without regard to case. Idx returns an
// empty handle when a name is absent, including in an empty set.
TEST(Idxer, FindsNamesWithoutRegardToCase) {
  inibind::Idxer ix;
  EXPECT_TRUE(ix.Names().empty());
  EXPECT_TRUE(ix.Idx("Path").empty());
  ix.Add("Path");
  // A repeated Add leaves a single entry.
  ix.Add("Path");  // once only
  ix.Add(
      "Stra\xc3\x9f"
      "e");
  EXPECT_EQ(ix.Names(), (Strings{"Path",
                                 "Stra\xc3\x9f"
                                 "e"}));
  EXPECT_EQ(ix.Idx("PATH").Name(), "Path");
  EXPECT_EQ(ix.Idx("path"), ix.Idx("Path"));
  // A name with a non-ASCII letter is also found through its upper-case spelling, and Name()
  // returns the spelling first added.
  EXPECT_EQ(ix.Idx("STRA\xc3\x9f"
                   "E")
                .Name(),
            "Stra\xc3\x9f"
            "e");
  EXPECT_TRUE(ix.Idx("Paths").empty());
}

// CasedIdxer treats names that differ only in case as distinct entries.
TEST(CasedIdxer, FindsNamesExactly) {
  inibind::CasedIdxer ix;
  ix.Add("Key");
  ix.Add("KEY");
  EXPECT_EQ(ix.Names(), (Strings{"Key", "KEY"}));
  EXPECT_EQ(ix.Idx("KEY").Name(), "KEY");
  EXPECT_TRUE(ix.Idx("key").empty());
}

TEST(OrderedMap, KeepsInsertionOrderAndStableValues) {
  inibind::SectionMap<std::string> m;
  // Emplace returns a pointer to the value and whether the key was new.
  auto [first, added] = m.Emplace("b");
  EXPECT_TRUE(added);
  *first = "1";
  // One hundred further insertions would move the values if they were stored by value in a growing
  // array; the pointer check below shows they stay put.
  for (int i = 0; i < 100; i++) m["k" + std::to_string(i)] = "x";
  m["a"] = "2";
  EXPECT_EQ(*m.Find("b"), "1");
  EXPECT_EQ(first, m.Find("b"));  // values do not move
  EXPECT_FALSE(m.Emplace("b").second);
  EXPECT_EQ(m.Keys().front(), "b");
  EXPECT_EQ(m.Keys().back(), "a");
  EXPECT_EQ(m.size(), 102u);

  // A copy is independent: changing it leaves m alone, and == compares contents, including order,
  // so reassigning makes them equal again.
  inibind::SectionMap<std::string> copy = m;
  copy["b"] = "changed";
  EXPECT_EQ(*m.Find("b"), "1");
  EXPECT_FALSE(copy == m);
  copy = m;
  EXPECT_TRUE(copy == m);

  inibind::IdxMap<int> im;
  im[inibind::Idx("x")] = 3;
  EXPECT_EQ(*im.Find(inibind::Idx("x")), 3);
  // IdxMap matches keys exactly, so Idx("X") is a different key from Idx("x").
  EXPECT_EQ(im.Find(inibind::Idx("X")), nullptr);
}

}  // namespace
