/*
 * Parse wraps a lexer over the pattern in an ast::Lexer adapter whose Next forwards each token,
 * then lets ast::Parse pull tokens from it to build the tree.
 */
#include "glob/syntax/syntax.h"

namespace glob::syntax {

namespace {

class lexerSource final : public ast::Lexer {
 public:
  explicit lexerSource(std::string_view pattern) : lex_(lexer::NewLexer(pattern)) {}
  lexer::Token Next() override { return lex_.Next(); }

 private:
  lexer::Lexer lex_;
};

}  // namespace

std::expected<ast::NodePtr, core::Error> Parse(std::string_view pattern) {
  lexerSource source(pattern);
  return ast::Parse(source);
}

}  // namespace glob::syntax
