// The INI scanner: tokens, values, positions and lexical errors.
#include "inibind/scanner/scanner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gofmt.h"

namespace {

using namespace inibind;
using scanner::Scanner;

// Holds one scan's output as text so each case compares whole strings; the literal is appended
// only after IDENT, STRING, COMMENT and ILLEGAL, so punctuation and EOL/EOF show as bare names.
struct Scanned {
  std::string tokens;  // "IDENT"a" = STRING"b" EOL EOF"
  std::string errors;  // "1:3: msg; ..."
  // One "line:column" per token in scan order, including the final EOF.
  std::vector<std::string> positions;
};

// Scans the whole text (in regex mode when asked) and prints tokens and errors.
Scanned scanAll(std::string_view text, bool regex = false, unsigned mode = 0) {
  // The file's size must equal the text length, because Init refuses a mismatch (see the
  // InitAndIdentModeFailures test); using set.Base() as the base makes every scanned Pos resolve
  // through this set.
  token::FileSet set;
  token::File* file = *set.AddFile("", set.Base(), static_cast<int64_t>(text.size()));
  Scanned out;
  scanner::ErrorList errs;
  Scanner s;
  // Lexical errors reach errs only through this handler; Init itself must succeed.
  EXPECT_FALSE(s.Init(
      file, text, [&](const token::Position& p, std::string_view m) { errs.Add(p, m); }, mode));
  // The identifier mode is changed after Init and before the first Scan.
  if (regex) {
    EXPECT_FALSE(s.IdentMode("regex"));
  }
  // The cap of 1000 tokens ends the loop if a scanner never yields EOF; every case here is far
  // shorter.
  for (int i = 0; i < 1000; i++) {
    auto r = s.Scan();
    // Bad input is reported through the handler and as ILLEGAL tokens, so r.err stays empty even
    // in the error cases.
    EXPECT_FALSE(r.err);
    if (!out.tokens.empty()) out.tokens += ' ';
    out.tokens += token::String(r.tok);
    if (r.tok == token::IDENT || r.tok == token::STRING || r.tok == token::COMMENT || r.tok == token::ILLEGAL) {
      out.tokens += core::Quote(r.lit);
    }
    // The position is pushed before the EOF check, so EOF's own position is in the list.
    out.positions.push_back(set.Position(r.pos).String());
    if (r.tok == token::EOF_) break;
  }
  for (const auto& e : errs) {
    if (!out.errors.empty()) out.errors += "; ";
    out.errors += e.String();
  }
  // ErrorCount must equal the number of handler calls, so each reported error is counted exactly
  // once.
  EXPECT_EQ(s.ErrorCount, static_cast<int>(errs.Len()));
  return out;
}

TEST(Scanner, Tokens) {
  struct Case {
    const char* name;
    std::string_view text;
    const char* tokens;
    bool regex = false;
  };
  // Expected strings are quoted literals: a subsection keeps its quotes, so [ Stream "a b" ] gives
  // STRING"\"a b\"". In "k = v # note\n" the value stops at the blank before '#', the comment is
  // skipped and only EOL follows.
  const Case cases[] = {
      {"empty", "", "EOF"},
      {"header", "[Global]\n", "[ IDENT\"Global\" ] EOL EOF"},
      {"header with subsection", "[ Stream \"a b\" ]", "[ IDENT\"Stream\" STRING\"\\\"a b\\\"\" ] EOF"},
      {"subsection right after name", "[s\"x\"]", "[ IDENT\"s\" STRING\"\\\"x\\\"\" ] EOF"},
      {"subsection escapes stay", "[s \"a\\\"b\\\\\"]", "[ IDENT\"s\" STRING\"\\\"a\\\\\\\"b\\\\\\\\\\\"\" ] EOF"},
      {"key alone", "  key\n", "IDENT\"key\" EOL EOF"},
      {"key value", "key = value\n", "IDENT\"key\" = STRING\"value\" EOL EOF"},
      {"identifier with digits and hyphens", "a-1-b=x", "IDENT\"a-1-b\" = STRING\"x\" EOF"},
      {"trailing blanks dropped", "k = a b  \t\n", "IDENT\"k\" = STRING\"a b\" EOL EOF"},
      {"quoted blank kept", "k = \"a \"  \n", "IDENT\"k\" = STRING\"\\\"a \\\"\" EOL EOF"},
      {"comment after value", "k = v # note\n", "IDENT\"k\" = STRING\"v\" EOL EOF"},
      {"semicolon comment", "k = v;note", "IDENT\"k\" = STRING\"v\" EOF"},
      {"markers inside quotes", "k = \"a#b;c\" d", "IDENT\"k\" = STRING\"\\\"a#b;c\\\" d\" EOF"},
      {"value starting with comment is empty", "k = ;x\n", "IDENT\"k\" = STRING\"\" EOL EOF"},
      {"value of blanks is empty", "k =   \n", "IDENT\"k\" = STRING\"\" EOL EOF"},
      {"equals at end of line", "k=\n", "IDENT\"k\" = STRING\"\" EOL EOF"},
      {"equals at end of text", "k=", "IDENT\"k\" = STRING\"\" EOF"},
      {"brackets and equals inside a value", "k = a=[b]", "IDENT\"k\" = STRING\"a=[b]\" EOF"},
      {"continued line", "k = a\\\n  b\n", "IDENT\"k\" = STRING\"a\\\\\\n  b\" EOL EOF"},
      {"escaped quote outside quotes", "k = a\\\"b", "IDENT\"k\" = STRING\"a\\\\\\\"b\" EOF"},
      {"escapes n and t inside quotes", "k = \"a\\nb\\t\"", "IDENT\"k\" = STRING\"\\\"a\\\\nb\\\\t\\\"\" EOF"},
      {"CRLF line", "k = v\r\n", "IDENT\"k\" = STRING\"v\" EOL EOF"},
      {"CR inside a value removed", "k = a\rb\r\n", "IDENT\"k\" = STRING\"ab\" EOL EOF"},
      {"CRLF continuation", "k = a\\\r\n b\r\n", "IDENT\"k\" = STRING\"a\\\\\\n b\" EOL EOF"},
      {"raw value", "k = `a\\\"b`", "IDENT\"k\" = STRING\"\\\"a\\\\\\\\\\\\\\\"b\\\"\" EOF"},
      {"raw value with markers and lines", "k = `#;\nx`\n", "IDENT\"k\" = STRING\"\\\"#;\\nx\\\"\" EOL EOF"},
      {"raw value keeps CR", "k = `a\r\nb`", "IDENT\"k\" = STRING\"\\\"a\\r\\nb\\\"\" EOF"},
      {"after raw value more tokens", "k = `a` b", "IDENT\"k\" = STRING\"\\\"a\\\"\" IDENT\"b\" EOF"},
      {"comments skipped", "# one\n; two\n", "EOL EOL EOF"},
      {"underscore in regex mode", "_foo_bar = 1", "IDENT\"_foo_bar\" = STRING\"1\" EOF", true},
      {"unicode letters and digits", "cl\xc3\xa9\xd9\xa3 = x", "IDENT\"cl\xc3\xa9\xd9\xa3\" = STRING\"x\" EOF"},
  };
  // Each case builds a fresh scanner, so no identifier mode carries over between rows.
  for (const auto& c : cases) {
    Scanned s = scanAll(c.text, c.regex);
    EXPECT_EQ(s.tokens, c.tokens) << c.name;
    EXPECT_EQ(s.errors, "") << c.name;
  }
}

// With ScanComments set, comments become COMMENT tokens; the header's comment keeps its CR ("#
// c\r"), although CRs are stripped from values.
TEST(Scanner, CommentsAsTokens) {
  Scanned s = scanAll("[a] # c\r\nk = v ;x\n", false, scanner::ScanComments);
  EXPECT_EQ(s.tokens, "[ IDENT\"a\" ] COMMENT\"# c\\r\" EOL IDENT\"k\" = STRING\"v\" COMMENT\";x\" EOL EOF");
}

TEST(Scanner, Errors) {
  struct Case {
    const char* name;
    std::string_view text;
    const char* errors;
    bool regex = false;
  };
  // Value errors such as an unquoted backslash or an open quote point at the value's first byte
  // (column 5 in "k = ..."), while an unknown escape points at the letter after the backslash: in
  // k = "a\qb" that is q at column 8. A NUL outside a value and bad UTF-8 each give two errors at
  // the same column.
  const Case cases[] = {
      {"unquoted backslash", "k = a\\b", "1:5: unquoted '\\' must be followed by new line or double quote"},
      {"unterminated quote in value", "k = \"abc\nx", "1:5: string not terminated"},
      {"unterminated quote at end", "k = ab\"c", "1:5: string not terminated"},
      {"unknown escape in value", "k = \"a\\qb\"", "1:8: unknown escape sequence"},
      {"n escape in subsection", "[s \"a\\n\"]", "1:7: unknown escape sequence"},
      {"unterminated subsection", "[s \"ab\n", "1:4: string not terminated"},
      {"unterminated raw", "k = `abc", "1:5: raw string not terminated"},
      {"underscore in default mode", "foo_bar", "1:4: illegal character U+005F '_'"},
      {"digit cannot start a key", "1x", "1:1: illegal character U+0031 '1'"},
      {"hyphen cannot start a key", "-x", "1:1: illegal character U+002D '-'"},
      {"backtick outside values", "[`a`]", "1:2: illegal character U+0060 '`'; 1:4: illegal character U+0060 '`'"},
      {"byte-order mark", "\xef\xbb\xbf[a]", "1:1: illegal character U+FEFF"},
      {"form feed", "[a]\f", "1:4: illegal character U+000C"},
      {"vertical tab", "\v", "1:1: illegal character U+000B"},
      {"NUL", std::string_view("a\0", 2), "1:2: illegal character NUL; 1:2: illegal character U+0000"},
      {"NUL in a value", std::string_view("k = a\0b", 7), "1:6: illegal character NUL"},
      {"bad UTF-8", "k\n\xff", "2:1: illegal UTF-8 encoding; 2:1: illegal character U+FFFD '\xef\xbf\xbd'"},
      {"column counts bytes", "\xc3\xa9!", "1:3: illegal character U+0021 '!'"},
  };
  // The tokens go into the failure message so the stream that produced the errors is visible.
  for (const auto& c : cases) {
    Scanned s = scanAll(c.text, c.regex);
    EXPECT_EQ(s.errors, c.errors) << c.name << " tokens " << s.tokens;
  }
}

TEST(Scanner, TokenPositions) {
  Scanned s = scanAll("[a]\n  k = v\n");
  // [ a ] EOL k = v EOL EOF
  const std::vector<std::string> want = {"1:1", "1:2", "1:3", "1:4", "2:3", "2:5", "2:7", "2:8", "2:9"};
  EXPECT_EQ(s.positions, want);
}

// A failed Init leaves the scanner reusable, and a rejected ident mode leaves the default mode in
// place.
TEST(Scanner, InitAndIdentModeFailures) {
  token::FileSet set;
  token::File* file = *set.AddFile("", set.Base(), 3);
  Scanner s;
  // The file was added with size 3, but "ab" is 2 bytes long.
  EXPECT_EQ(s.Init(file, "ab", nullptr, 0).Message(), "file size (3) does not match src len (2)");
  // "a_b" is 3 bytes long, matching the file.
  ASSERT_FALSE(s.Init(file, "a_b", nullptr, 0));
  EXPECT_EQ(s.IdentMode("fancy").Message(), "invalid ident (fancy) provided");
  // Without a handler errors are still counted; the mode stayed the default.
  EXPECT_EQ(s.Scan().tok, token::IDENT);
  // In the default mode '_' is illegal, so the scan stops the identifier at "a" and then yields
  // ILLEGAL.
  EXPECT_EQ(s.Scan().tok, token::ILLEGAL);
  EXPECT_EQ(s.ErrorCount, 1);
}

TEST(ErrorList, TextSortAndRemoveMultiples) {
  scanner::ErrorList l;
  EXPECT_EQ(l.String(), "no errors");
  EXPECT_FALSE(l.Err());
  // Position literals read {file name, offset, line, column}; only line and column show in the
  // text.
  l.Add({"", 10, 2, 3}, "second");
  EXPECT_EQ(l.String(), "2:3: second");
  l.Add({"", 0, 1, 1}, "first");
  l.Add({"", 12, 2, 5}, "second again");
  l.Add({"", 0, 0, 0}, "no position");
  // Before sorting, String shows the first entry added and counts the rest.
  EXPECT_EQ(l.String(), "2:3: second (and 3 more errors)");
  EXPECT_EQ(l.Err().Message(), l.String());
  // Entry 1 (offset 0) orders before entry 0 (offset 10).
  EXPECT_TRUE(l.Less(1, 0));
  l.Sort();
  EXPECT_EQ(l[0].String(), "1:1: first");
  EXPECT_EQ(l[1].String(), "no position");  // offset 0 too; the earlier one stays first
  l.RemoveMultiples();
  ASSERT_EQ(l.Len(), 3u);
  EXPECT_EQ(l[2].String(), "2:3: second");
  // Reset empties the list.
  l.Reset();
  EXPECT_EQ(l.Len(), 0u);
}

}  // namespace
