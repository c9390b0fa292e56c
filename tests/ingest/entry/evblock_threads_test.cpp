// Blocks that share one value list, used from two threads (the test the
// ThreadSanitizer build runs, in a program of its own).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ingest/entry/evblock.h"

namespace ingest::entry {
namespace {

std::vector<uint8_t> bytesOf(const core::Bytes& b) { return std::vector<uint8_t>(b.data(), b.data() + b.size()); }

EnumeratedValue textValue(std::string name, std::string_view value) {
  return EnumeratedValue(std::move(name), StringEnumData(value));
}

// The block of one text value "a" = "x".
const std::vector<uint8_t> kSharedBlockAX = {18, 0, 0, 0, 1, 0, 0, 0, 10, 0, 1, 0, 1, 0, 13, 0, 'a', 'x'};

// Lists given to Share outlive whoever gave them for as long as a block
// holds them, whichever thread the block ends on; alternating lists and
// blocks made, changed and dropped on two threads must keep every value.
TEST(EVBlock, SharedListsLiveAsLongAsTheirBlocks) {
  std::vector<EVBlock> made;
  {
    auto x = std::make_shared<const std::vector<EnumeratedValue>>(1, textValue("a", "x"));
    auto y =
        std::make_shared<const std::vector<EnumeratedValue>>(std::vector{textValue("b", "yy"), textValue("c", "z")});
    for (int i = 0; i < 200; ++i) {
      made.emplace_back().Share(i % 3 == 2 ? y : x);
    }
  }  // the givers' pointers are gone
  std::thread other([blocks = std::move(made)]() mutable {
    for (size_t i = 0; i < blocks.size(); ++i) {
      EVBlock& b = blocks[i];
      if (i % 3 == 2) {
        ASSERT_EQ(b.Count(), 2u);
        EXPECT_EQ(b.Get("b")->Value.String(), "yy");
      } else {
        ASSERT_EQ(bytesOf(*b.Encode()), kSharedBlockAX);
      }
      if (i % 5 == 0) b.Add(textValue("d", "w"));  // its own copy, made on this thread
      if (i % 7 == 0) b = EVBlock();
    }
  });
  // Meanwhile this thread shares a list of its own and drops it again.
  for (int i = 0; i < 200; ++i) {
    EVBlock b;
    b.Share(std::make_shared<const std::vector<EnumeratedValue>>(1, textValue("a", "x")));
    const EVBlock copy = b;
    EXPECT_EQ(bytesOf(*copy.Encode()), kSharedBlockAX);
  }
  other.join();
}

// A stream's thread shares a list and copies its block into every entry;
// another thread drops the copies. Once both threads have ended, the givers'
// pointers are the lists' only owners again: no reference the copying
// thread counted (ahead of use, or for its last shared list) is kept or
// given back twice, however the copies alternate between lists.
TEST(EVBlock, CopiesMadeOnOneThreadAndDroppedOnAnotherGiveEveryReferenceBack) {
  auto x = std::make_shared<const std::vector<EnumeratedValue>>(1, textValue("a", "x"));
  auto y = std::make_shared<const std::vector<EnumeratedValue>>(1, textValue("b", "y"));
  struct Row {
    const char* name;
    int copies;
    int switchEvery;  // 0: one list throughout
  };
  const Row rows[] = {{"a few", 3, 0}, {"many of one", 1000, 0}, {"alternating", 1000, 1}, {"in runs", 1000, 100}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<EVBlock> copies;
    std::thread maker([&] {
      EVBlock bx, by;
      bx.Share(x);
      by.Share(y);
      for (int i = 0; i < r.copies; ++i) {
        const bool useY = r.switchEvery > 0 && (i / r.switchEvery) % 2 == 1;
        copies.push_back(useY ? by : bx);
      }
    });
    maker.join();
    std::thread dropper([blocks = std::move(copies)]() mutable {
      for (const EVBlock& b : blocks) EXPECT_EQ(b.Count(), 1u);
      blocks.clear();
    });
    dropper.join();
    EXPECT_EQ(x.use_count(), 1);
    EXPECT_EQ(y.use_count(), 1);
  }
}

}  // namespace
}  // namespace ingest::entry
