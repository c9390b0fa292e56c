// The lexer's tokens and the parser's trees and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glob/syntax/ast/ast.h"
#include "glob/syntax/lexer/lexer.h"
#include "glob/syntax/syntax.h"

namespace {

using glob::syntax::lexer::Token;
using glob::syntax::lexer::TokenType;

// Joins the String of each token with spaces and stops after eof or error. The 64-token cap ends
// the loop even if a lexer never stops.
std::string Tokens(std::string_view pattern) {
  auto lex = glob::syntax::lexer::NewLexer(pattern);
  std::string out;
  for (int i = 0; i < 64; i++) {
    const Token t = lex.Next();
    if (!out.empty()) out += ' ';
    out += t.String();
    if (t.Type == TokenType::EOF_ || t.Type == TokenType::Error) break;
  }
  return out;
}

TEST(GlobLexer, TokenNamesAndText) {
  const std::vector<std::string_view> names = {
      "eof",       "error",      "text",        "char",     "any",      "super",         "single",     "not",
      "separator", "range_open", "range_close", "range_lo", "range_hi", "range_between", "terms_open", "terms_close"};
  // Names are looked up by enum value 0 to 15. Values outside that range, 16 and -1, give "undef".
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(glob::syntax::lexer::TokenTypeName(static_cast<TokenType>(i)), names[i]);
  }
  EXPECT_EQ(glob::syntax::lexer::TokenTypeName(static_cast<TokenType>(16)), "undef");
  EXPECT_EQ(glob::syntax::lexer::TokenTypeName(static_cast<TokenType>(-1)), "undef");
  // String quotes the token text with escapes for quote and newline.
  EXPECT_EQ((Token{TokenType::Text, "a\"b\n"}).String(), R"(text<"a\"b\n">)");
  EXPECT_EQ((Token{TokenType::EOF_, ""}).String(), R"(eof<"">)");
}

TEST(GlobLexer, Special) {
  // Checks all 256 byte values, so exactly the seven listed bytes are special. ',', '!' and '-'
  // are not.
  for (int c = 0; c < 256; c++) {
    const bool want = c == '*' || c == '?' || c == '\\' || c == '[' || c == ']' || c == '{' || c == '}';
    EXPECT_EQ(glob::syntax::Special(static_cast<char>(c)), want) << c;
  }
}

TEST(GlobLexer, TokenStreams) {
  struct Row {
    std::string_view pattern, tokens;
  };
  // "**" is taken greedily: "***" is super then any. Outside braces, ',' and '}' are plain text,
  // and a trailing lone backslash is dropped. Inside brackets, a '-' in second place makes a
  // range, so "[\-a]" ranges from the backslash while "[ab-c]" stays a list.
  const Row rows[] = {
      {"", R"(eof<"">)"},
      {"abc", R"(text<"abc"> eof<"">)"},
      {"*", R"(any<"*"> eof<"">)"},
      {"**", R"(super<"**"> eof<"">)"},
      {"***", R"(super<"**"> any<"*"> eof<"">)"},
      {"****", R"(super<"**"> super<"**"> eof<"">)"},
      {"?a", R"(single<"?"> text<"a"> eof<"">)"},
      {"a,b}c", R"(text<"a,b}c"> eof<"">)"},
      {"a]b", R"(text<"a]b"> eof<"">)"},
      {"{a,b}", R"(terms_open<"{"> text<"a"> separator<","> text<"b"> terms_close<"}"> eof<"">)"},
      {"{}", R"(terms_open<"{"> terms_close<"}"> eof<"">)"},
      {"{a,{b}}",
       R"(terms_open<"{"> text<"a"> separator<","> terms_open<"{"> text<"b"> terms_close<"}"> terms_close<"}"> eof<"">)"},
      {"\\*", R"(text<"*"> eof<"">)"},
      {"a\\", R"(text<"a"> eof<"">)"},
      {"\\\\", R"(text<"\\"> eof<"">)"},
      {"\\{a\\,b\\}", R"(text<"{a,b}"> eof<"">)"},
      {"{a\\,b}", R"(terms_open<"{"> text<"a,b"> terms_close<"}"> eof<"">)"},
      {"[abc]", R"(range_open<"["> text<"abc"> range_close<"]"> eof<"">)"},
      {"[!abc]", R"(range_open<"["> not<"!"> text<"abc"> range_close<"]"> eof<"">)"},
      {"[a-z]", R"(range_open<"["> range_lo<"a"> range_between<"-"> range_hi<"z"> range_close<"]"> eof<"">)"},
      {"[!a-z]", R"(range_open<"["> not<"!"> range_lo<"a"> range_between<"-"> range_hi<"z"> range_close<"]"> eof<"">)"},
      {"[ab-c]", R"(range_open<"["> text<"ab-c"> range_close<"]"> eof<"">)"},
      {"[-a]", R"(range_open<"["> text<"-a"> range_close<"]"> eof<"">)"},
      {"[!!a]", R"(range_open<"["> not<"!"> text<"!a"> range_close<"]"> eof<"">)"},
      {"[\\]]", R"(range_open<"["> text<"]"> range_close<"]"> eof<"">)"},
      {"[\\-a]", R"(range_open<"["> range_lo<"\\"> range_between<"-"> range_hi<"a"> range_close<"]"> eof<"">)"},
      {"[]-a]", R"(range_open<"["> range_lo<"]"> range_between<"-"> range_hi<"a"> range_close<"]"> eof<"">)"},
      {"[*?{]", R"(range_open<"["> text<"*?{"> range_close<"]"> eof<"">)"},
      {"日*", R"(text<"日"> any<"*"> eof<"">)"},
      // NUL is a character like any other.
      {std::string_view("a\0b*", 4), R"(text<"a\x00b"> any<"*"> eof<"">)"},
      {std::string_view("[\0-a]", 5),
       R"(range_open<"["> range_lo<"\x00"> range_between<"-"> range_hi<"a"> range_close<"]"> eof<"">)"},
      // Errors end the stream, and win over tokens queued with them.
      {"{a", R"(terms_open<"{"> text<"a"> error<"unbalanced {} operators">)"},
      {"[a", R"(error<"unexpected end of input">)"},
      {"[a-bc]", R"(error<"expected close range character">)"},
      {"{a,\xff}", R"(terms_open<"{"> text<"a"> separator<","> error<"could not read rune">)"},
      {"a\xff", R"(error<"could not read rune">)"},
      {"a\uFFFDb", R"(error<"could not read rune">)"},
  };
  // The pattern is printed on failure so the row can be found.
  for (const Row& r : rows) EXPECT_EQ(Tokens(r.pattern), r.tokens) << r.pattern;
}

TEST(GlobParser, Trees) {
  struct Row {
    std::string_view pattern, tree;
  };
  // Range bounds print as code points, so [a-z] shows 97 and 122, and List shows its negation flag
  // before the characters. "{}" gives an AnyOf holding one empty Pattern, and "{,a}" gives an
  // empty first alternative.
  const Row rows[] = {
      {"", "Pattern"},
      {"abc", "Pattern [Text ={abc}]"},
      {"a*b?c**", "Pattern [Text ={a}, Any, Text ={b}, Single, Text ={c}, Super]"},
      {"[abc]", "Pattern [List ={false abc}]"},
      {"[!abc]", "Pattern [List ={true abc}]"},
      {"[a-z]", "Pattern [Range ={false 97 122}]"},
      {"[!a-a]", "Pattern [Range ={true 97 97}]"},
      {"[\\-a]", "Pattern [Range ={false 92 97}]"},
      {"[ab-c]", "Pattern [List ={false ab-c}]"},
      {"[-a]", "Pattern [List ={false -a}]"},
      {"[!!a]", "Pattern [List ={true !a}]"},
      {"[\\]]", "Pattern [List ={false ]}]"},
      {"{}", "Pattern [AnyOf [Pattern]]"},
      {"{,a}", "Pattern [AnyOf [Pattern, Pattern [Text ={a}]]]"},
      {"{a,b}c", "Pattern [AnyOf [Pattern [Text ={a}], Pattern [Text ={b}]], Text ={c}]"},
      {"{a,{b,c}d}",
       "Pattern [AnyOf [Pattern [Text ={a}], Pattern [AnyOf [Pattern [Text ={b}], Pattern [Text ={c}]], Text ={d}]]]"},
      {"a,b}", "Pattern [Text ={a,b}}]"},
      {"\\*x\\", "Pattern [Text ={*x}]"},
      {std::string_view("[\0-\0]", 5), "Pattern [Range ={false 0 0}]"},
  };
  for (const Row& r : rows) {
    auto tree = glob::syntax::Parse(r.pattern);
    ASSERT_TRUE(tree.has_value()) << r.pattern << ": " << tree.error().Message();
    EXPECT_EQ((*tree)->String(), r.tree) << r.pattern;
    // The root of every tree has no parent.
    EXPECT_EQ((*tree)->Parent, nullptr);
  }
}

TEST(GlobParser, Errors) {
  struct Row {
    std::string_view pattern, err;
  };
  // "[]" and "[!]" are empty sets and fail to parse. Reversed bounds name both characters. Bad
  // UTF-8, a cut-off multibyte sequence and a literal U+FFFD all give "could not read rune".
  const Row rows[] = {
      {"{", "unbalanced {} operators"},
      {"a{b", "unbalanced {} operators"},
      {"{a,{b}", "unbalanced {} operators"},
      {"[]", "could not parse range"},
      {"[!]", "could not parse range"},
      {"[", "unexpected end of input"},
      {"[ab", "unexpected end of input"},
      {"[a-", "unexpected end of input"},
      {"[a-b", "unexpected end of input"},
      {"[!", "unexpected end of input"},
      {"[a-bc]", "expected close range character"},
      {"[z-a]", "hi character 'a' should be greater than lo 'z'"},
      {"[é-a]", "hi character 'a' should be greater than lo 'é'"},
      {"\xff", "could not read rune"},
      {"ab\xc3", "could not read rune"},
      {"\uFFFD", "could not read rune"},
      {"[\xff]", "could not read rune"},
      {"{a,\xff}", "could not read rune"},
  };
  for (const Row& r : rows) {
    auto tree = glob::syntax::Parse(r.pattern);
    ASSERT_FALSE(tree.has_value()) << r.pattern;
    EXPECT_EQ(tree.error().Message(), r.err) << r.pattern;
  }
}

// Token streams no lexer makes reach the parser's remaining errors.
TEST(GlobParser, ErrorsFromOtherLexers) {
  class Fixed : public glob::syntax::ast::Lexer {
   public:
    // Returns the given tokens in order, then eof on every later call.
    explicit Fixed(std::vector<Token> ts) : ts_(std::move(ts)) {}
    Token Next() override { return i_ < ts_.size() ? ts_[i_++] : Token{TokenType::EOF_, ""}; }

   private:
    std::vector<Token> ts_;
    size_t i_ = 0;
  };
  struct Row {
    std::vector<Token> tokens;
    std::string_view err;
  };
  // In order: a stray ']', a ',' outside braces, input ending after '[', an error token whose text
  // becomes the message, and a range followed by text inside one bracket.
  const Row rows[] = {
      {{{TokenType::RangeClose, "]"}}, R"(unexpected token: range_close<"]">)"},
      {{{TokenType::Separator, ","}}, R"(unexpected token: separator<",">)"},
      {{{TokenType::RangeOpen, "["}}, "unexpected end"},
      {{{TokenType::RangeOpen, "["}, {TokenType::Error, "boom"}}, "boom"},
      {{{TokenType::RangeOpen, "["},
        {TokenType::RangeLo, "a"},
        {TokenType::RangeHi, "b"},
        {TokenType::Text, "x"},
        {TokenType::RangeClose, "]"}},
       "could not parse range"},
  };
  for (const Row& r : rows) {
    Fixed lex(r.tokens);
    auto tree = glob::syntax::ast::Parse(lex);
    ASSERT_FALSE(tree.has_value());
    EXPECT_EQ(tree.error().Message(), r.err);
  }
}

TEST(GlobParser, Limits) {
  // 4096 bytes is the largest accepted length. One more byte is rejected, and the message reports
  // the actual length.
  const std::string longest(4096, 'a');
  EXPECT_TRUE(glob::syntax::Parse(longest).has_value());
  auto tooLong = glob::syntax::Parse(longest + "a");
  ASSERT_FALSE(tooLong.has_value());
  EXPECT_EQ(tooLong.error().Message(), "pattern is 4097 bytes long, longer than the limit of 4096");

  std::string nested;
  // 32 levels of "{a," closed by 32 braces parse. Wrapping them once more, to 33 levels, fails.
  for (int i = 0; i < 32; i++) nested += "{a,";
  nested += std::string(32, '}');
  EXPECT_TRUE(glob::syntax::Parse(nested).has_value());
  auto deep = glob::syntax::Parse("{" + nested + "}");
  ASSERT_FALSE(deep.has_value());
  EXPECT_EQ(deep.error().Message(), "braces nested deeper than 32 levels");
}

TEST(GlobAst, EqualAndInsert) {
  using namespace glob::syntax::ast;
  // Built by hand to equal the parsed "x[a-b]": a Pattern with a Text and a Range child.
  auto a = NewNode(Kind::KindPattern, {}, {});
  std::vector<NodePtr> kids;
  kids.push_back(NewNode(Kind::KindText, Text{"x"}));
  kids.push_back(NewNode(Kind::KindRange, Range{false, 'a', 'b'}));
  // Insert appends the children and points each one's Parent at the node.
  Insert(*a, std::move(kids));
  EXPECT_EQ(a->Children[0]->Parent, a.get());
  EXPECT_EQ(a->Children[1]->Parent, a.get());

  auto b = glob::syntax::Parse("x[a-b]");
  ASSERT_TRUE(b.has_value());
  EXPECT_TRUE(a->Equal(**b));
  auto c = glob::syntax::Parse("x[!a-b]");
  // Equal compares value records too, so the negation flag alone makes the trees differ. A child
  // count of one against two also differs.
  EXPECT_FALSE(a->Equal(**c));
  auto d = glob::syntax::Parse("x[ab]");
  EXPECT_FALSE(a->Equal(**d));  // same kind of neighbours, other value record
  auto e = glob::syntax::Parse("x");
  EXPECT_FALSE(a->Equal(**e));
  // A Kind outside the enum prints as an empty string.
  EXPECT_EQ(NewNode(static_cast<Kind>(42))->String(), "");
}

}  // namespace
