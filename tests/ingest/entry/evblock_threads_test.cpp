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
// given back twice, however the copies alternate between lists, and
// however many lists take turns (a program's results cycle through one list
// per position; more lists than the thread holds credit for at once push
// each other out).
TEST(EVBlock, CopiesMadeOnOneThreadAndDroppedOnAnotherGiveEveryReferenceBack) {
  std::vector<std::shared_ptr<const std::vector<EnumeratedValue>>> lists;
  for (int k = 0; k < 300; ++k) {
    lists.push_back(std::make_shared<const std::vector<EnumeratedValue>>(
        1, textValue(std::string(1, static_cast<char>('a' + k % 26)), std::to_string(k))));
  }
  struct Row {
    const char* name;
    int copies;
    int lists;
    int switchEvery;  // copies of one list before the next one's
  };
  const Row rows[] = {{"a few", 3, 1, 1},
                      {"many of one", 1000, 1, 1},
                      {"alternating", 1000, 2, 1},
                      {"in runs", 1000, 2, 100},
                      {"ten taking turns", 5000, 10, 1},
                      {"ten in short runs", 5000, 10, 7},
                      {"more than are held at once", 20000, 300, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<EVBlock> copies;
    std::thread maker([&] {
      std::vector<EVBlock> blocks(r.lists);
      for (int k = 0; k < r.lists; ++k) blocks[k].Share(lists[k]);
      for (int i = 0; i < r.copies; ++i) copies.push_back(blocks[(i / r.switchEvery) % r.lists]);
    });
    maker.join();
    std::thread dropper([blocks = std::move(copies), &r, &lists]() mutable {
      for (size_t i = 0; i < blocks.size(); ++i) {
        ASSERT_EQ(blocks[i].Count(), 1u);
        const auto k = (i / r.switchEvery) % r.lists;
        EXPECT_EQ(blocks[i].Values()[0].Value.String(), std::to_string(k));
      }
      blocks.clear();
    });
    dropper.join();
    for (int k = 0; k < r.lists; ++k) EXPECT_EQ(lists[k].use_count(), 1) << "list " << k;
  }
}

}  // namespace
}  // namespace ingest::entry
