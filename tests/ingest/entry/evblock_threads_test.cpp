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

}  // namespace
}  // namespace ingest::entry
