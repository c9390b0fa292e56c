// Positions of the INI reader: file sets, line tables, text forms.
#include "inibind/token/token.h"

#include <limits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace inibind::token;

TEST(Position, TextForms) {
  struct Case {
    const char* name;
    Position pos;
    const char* want;
  };
  const Case cases[] = {
      {"no name", {"", 16, 3, 17}, "3:17"},
      {"with name", {"a.conf", 0, 1, 1}, "a.conf:1:1"},
      {"invalid with name", {"a.conf", 0, 0, 0}, "a.conf"},
      {"invalid without name", {}, "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.pos.String(), c.want) << c.name;
}

// Rejected files do not move Base; a file at base 1 with size 10 moves it to 12, one past its end
// offset, so base 5 is then below Base.
TEST(FileSet, AddFileChecksBaseAndSize) {
  FileSet set;
  EXPECT_EQ(set.Base(), 1);
  EXPECT_EQ(set.AddFile("", 0, 10).error(), ErrIllegalBaseOrSize);
  EXPECT_EQ(set.AddFile("", 1, -1).error(), ErrIllegalBaseOrSize);
  // Base plus size would pass the largest Pos.
  EXPECT_EQ(set.AddFile("", std::numeric_limits<Pos>::max() - 5, 5).error(), ErrTokenOffsetOverflow);
  EXPECT_EQ(set.Base(), 1);  // nothing was added
  auto f = set.AddFile("x", 1, 10);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(set.Base(), 12);
  EXPECT_EQ(set.AddFile("", 5, 1).error(), ErrIllegalBaseOrSize);
}

TEST(File, LinesAndColumnsCountBytes) {
  // "ab\n\xc3\xa9x\n" : line 2 starts at 3; "x" is at byte column 3.
  FileSet set;
  File* f = *set.AddFile("", set.Base(), 7);
  f->AddLine(3);
  f->AddLine(3);  // not after the last start: ignored
  f->AddLine(2);  // ignored
  f->AddLine(7);  // the end of the file is no line start
  EXPECT_EQ(f->LineCount(), 2);
  struct Case {
    const char* name;
    int64_t offset;
    int64_t line, column;
  };
  const Case cases[] = {
      {"first byte", 0, 1, 1},          {"line feed", 2, 1, 3},   {"second line", 3, 2, 1},
      {"after two-byte char", 5, 2, 3}, {"end of text", 7, 2, 5},
  };
  for (const auto& c : cases) {
    auto p = f->Position(f->PosOf(c.offset));
    ASSERT_TRUE(p.has_value()) << c.name;
    EXPECT_EQ(p->Line, c.line) << c.name;
    EXPECT_EQ(p->Column, c.column) << c.name;
    EXPECT_EQ(p->Offset, c.offset) << c.name;
  }
  // NoPos gives an invalid Position, not an error.
  EXPECT_FALSE(f->Position(NoPos)->IsValid());
  // Offset 8 lies past the file's size of 7.
  EXPECT_EQ(f->Position(f->Base() + 8).error(), ErrIllegalPosValue);
  File* g = *set.AddFile("", set.Base(), 2);
  EXPECT_EQ(g->Position(g->Base() - 1).error(), ErrIllegalPosValue);  // f's last byte + 1
}

TEST(FileSet, PositionFindsTheFileOfAPos) {
  FileSet set;
  File* a = *set.AddFile("a", set.Base(), 4);
  File* b = *set.AddFile("b", set.Base(), 4);
  b->AddLine(2);
  // The set finds the file whose range holds the Pos; a's end offset 4 still belongs to a.
  EXPECT_EQ(set.Position(a->PosOf(1)).String(), "a:1:2");
  EXPECT_EQ(set.Position(b->PosOf(3)).String(), "b:2:2");
  EXPECT_EQ(set.Position(a->PosOf(4)).String(), "a:1:5");  // a's end
  EXPECT_EQ(set.Position(a->PosOf(0)).String(), "a:1:1");  // back to a after b
  EXPECT_FALSE(set.Position(NoPos).IsValid());
  // Offset 5 of a 4-byte file lies past every file in the set.
  EXPECT_FALSE(set.Position(b->PosOf(5)).IsValid());  // beyond every file
}

TEST(FileSet, ConcurrentLookupsWhileLinesAreAdded) {
  FileSet set;
  File* f = *set.AddFile("", set.Base(), 1000);
  // One writer grows the line table while readers resolve positions; every lookup must stay valid,
  // and the jthreads join at scope end.
  std::jthread writer([f] {
    for (int64_t off = 10; off < 1000; off += 10) f->AddLine(off);
  });
  std::vector<std::jthread> readers;
  for (int r = 0; r < 3; r++) {
    readers.emplace_back([&set, f] {
      for (int i = 0; i < 2000; i++) {
        Position p = set.Position(f->PosOf(i % 1000));
        ASSERT_TRUE(p.IsValid());
      }
    });
  }
}

TEST(Token, Names) {
  EXPECT_EQ(String(IDENT), "IDENT");
  EXPECT_EQ(String(EOF_), "EOF");
  // A value without a name prints as token(N).
  EXPECT_EQ(String(static_cast<Token>(3)), "token(3)");
}

}  // namespace
