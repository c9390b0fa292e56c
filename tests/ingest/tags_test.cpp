/*
 * Checks tag-name rules: CheckTag refuses names that are empty after trimming blanks, longer than
 * 4096 letters or holding a forbidden character, and the remap functions turn a name into one
 * CheckTag accepts by replacing forbidden characters. RemapTag decodes invalid UTF-8 as U+FFFD,
 * which is allowed, while RemapDataTag and DataTagNeedsRemap treat each invalid byte as a
 * character to replace. isBadTagChar and the two character sets are checked to agree with
 * CheckTag.
 */
#include "ingest/tags.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CheckTag, Cases) {
  struct Case {
    const char* name;
    std::string tag;
    core::Error want;
  };
  const std::string max(4096, 'a');
  // Blanks, U+3000 and U+00A0 among them, are trimmed from the ends before the emptiness and
  // length checks, so 4096 letters with blanks around pass, while a no-break space inside a name
  // is refused.
  const Case cases[] = {
      {"empty", "", ingest::ErrEmptyTag},
      {"blanks only", " \t\n ", ingest::ErrEmptyTag},
      {"unicode blanks only", "\u3000\u00a0", ingest::ErrEmptyTag},
      {"4096 letters", max, {}},
      {"4096 letters with blanks around", "  " + max + "\t", {}},
      {"4097 letters", max + "a", ingest::ErrOversizedTag},
      {"full stop", "ab.cd", ingest::ErrForbiddenTag},
      {"blank", "ab cd", ingest::ErrForbiddenTag},
      {"slash", "ab/cd", ingest::ErrForbiddenTag},
      {"dollar", "ab$cd", ingest::ErrForbiddenTag},
      {"asterisk", "ab*cd", ingest::ErrForbiddenTag},
      {"tab", "ab\tcd", ingest::ErrForbiddenTag},
      {"typographic quote", "ab\u201ccd", ingest::ErrForbiddenTag},
      {"no-break space", "ab\u00a0cd", ingest::ErrForbiddenTag},
      {"acute accent", "ab\u00b4cd", ingest::ErrForbiddenTag},
      {"latin-1 control", "ab\u0085cd", ingest::ErrForbiddenTag},
      {"NUL", std::string("ab\0cd", 5), ingest::ErrForbiddenTag},
      {"hyphen", "ab-cd", {}},
      {"underscore", "ab_cd", {}},
      {"at sign", "ab@cd", {}},
      {"number sign", "ab#cd", {}},
      {"plus sign", "ab+cd", {}},
      {"other scripts", "日本語-тег-٣", {}},
      {"invalid utf-8 counts as U+FFFD",
       "ab\xff"
       "cd",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    core::Error err = ingest::CheckTag(c.tag);
    if (c.want) {
      EXPECT_TRUE(core::Is(err, c.want)) << err.Message();
    } else {
      EXPECT_FALSE(err) << err.Message();
    }
  }
}

TEST(CheckTag, EveryConstraintSpecialIsForbidden) {
  // Each constraint special, widened through unsigned char to a code point, must be bad alone and
  // refused inside a name.
  for (char c : ingest::ConstraintSpecials) {
    EXPECT_TRUE(ingest::isBadTagChar(static_cast<unsigned char>(c))) << c;
    EXPECT_TRUE(core::Is(ingest::CheckTag(std::string("a") + c + "b"), ingest::ErrForbiddenTag)) << c;
  }
  // 19 specials and 29 forbidden entries; the counts catch an entry added to or dropped from
  // either set.
  EXPECT_EQ(ingest::ConstraintSpecials.size(), 19u);
  EXPECT_EQ(ingest::FORBIDDEN_TAG_SET.size(), 29u);
  // Covers quotes, brackets, the backslash, typographic quotes, controls at 0x7F and 0x9F, U+2028,
  // and 0x110000, past the last Unicode code point.
  for (char32_t r :
       {U'"', U'$', U'\'', U'*', U'[', U'\\', U']', U'`', char32_t{0xB4}, char32_t{0x2018}, char32_t{0x2019},
        char32_t{0x201C}, char32_t{0x201D}, char32_t{0x7F}, char32_t{0x9F}, char32_t{0x2028}, char32_t{0x110000}}) {
    EXPECT_TRUE(ingest::isBadTagChar(r)) << static_cast<uint32_t>(r);
  }
  // U+FFFD is allowed, which is why invalid UTF-8 read as it passes CheckTag.
  for (char32_t r : {U'a', U'Z', U'0', U'-', U'_', U'@', U'#', U'+', U'?', char32_t{0xFFFD}, char32_t{0xE9}}) {
    EXPECT_FALSE(ingest::isBadTagChar(r)) << static_cast<uint32_t>(r);
  }
}

TEST(RemapTag, Cases) {
  struct Case {
    const char* name;
    std::string tag;
    char32_t repl;
    std::string want;
    core::Error err;
  };
  // Ends are trimmed, not replaced; a forbidden replacement gives ErrBadTagCharacter; invalid
  // UTF-8 becomes U+FFFD rather than the replacement.
  const Case cases[] = {
      {"dots and blanks to underscores", "a.b c", U'_', "a_b_c", {}},
      {"forbidden replacement", "a.b c", U'.', "", ingest::ErrBadTagCharacter},
      {"ends trimmed, not replaced", " a ", U'_', "a", {}},
      {"blank name", "  ", U'_', "", ingest::ErrEmptyTag},
      {"too long", std::string(4097, 'x'), U'_', "", ingest::ErrOversizedTag},
      {"multi-byte replacement", "a/b", U'é', "aéb", {}},
      {"invalid utf-8 comes out as U+FFFD", "a\xff", U'_', "a\uFFFD", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [got, err] = ingest::RemapTag(c.tag, c.repl);
    if (c.err) {
      EXPECT_TRUE(core::Is(err, c.err)) << err.Message();
    } else {
      EXPECT_FALSE(err) << err.Message();
    }
    EXPECT_EQ(got, c.want);
    if (!c.err) {
      // Every successful result must pass CheckTag.
      EXPECT_FALSE(ingest::CheckTag(got));
    }
  }
  // The limit applies before replacement: a multi-byte replacement may grow
  // the name past it.
  auto [grown, err] = ingest::RemapTag(std::string(4096, '.'), U'é');
  EXPECT_FALSE(err);
  // 4096 dots pass the limit, then each becomes the two-byte é: 8192 bytes.
  EXPECT_EQ(grown.size(), 8192u);
}

// A name built from entry data loses its invalid UTF-8 like any refused
// character, so names that differ only there become one name here too (an
// indexer decoding them with replacement would merge them).
TEST(RemapDataTag, InvalidBytesAreReplacedLikeRefusedCharacters) {
  struct Case {
    const char* name;
    std::string tag;
    bool needs;
    std::string want;
  };
  // Each invalid byte is replaced on its own: a truncated two-byte sequence gives two underscores,
  // and a dot followed by two invalid bytes gives three.
  const Case cases[] = {
      {"valid name used as it is", "web-01", false, "web-01"},
      {"valid non-ASCII name", "\xc3\xa9t\xc3\xa9", false, "\xc3\xa9t\xc3\xa9"},
      {"a real U+FFFD is a character like any other", "a\xef\xbf\xbd", false, "a\xef\xbf\xbd"},
      {"one invalid byte", "a\xff", true, "a_"},
      {"another invalid byte, the same name", "a\xfe", true, "a_"},
      {"truncated sequence, byte by byte", "a\xe2\x82", true, "a__"},
      {"invalid bytes and refused characters", "a.\xc0\xaf", true, "a___"},
      {"ends trimmed", " a\xff ", true, "a_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names needing no remap are skipped; every remapped result must need none.
    EXPECT_EQ(ingest::DataTagNeedsRemap(c.tag), c.needs);
    if (!c.needs) continue;
    auto [got, err] = ingest::RemapDataTag(c.tag, U'_');
    ASSERT_FALSE(err) << err.Message();
    EXPECT_EQ(got, c.want);
    EXPECT_FALSE(ingest::DataTagNeedsRemap(got));
  }
  // The same refusals as RemapTag: a forbidden replacement, and a name blank after trimming.
  EXPECT_TRUE(core::Is(ingest::RemapDataTag("a\xff", U'.').err, ingest::ErrBadTagCharacter));
  EXPECT_TRUE(core::Is(ingest::RemapDataTag(" ", U'_').err, ingest::ErrEmptyTag));
}

}  // namespace
