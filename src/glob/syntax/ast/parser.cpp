// The parser: a loop over state functions, each taking the current node and
// the lexer and returning the next state and node.
#include <utility>

#include "core/gofmt.h"
#include "glob/syntax/ast/ast.h"
#include "glob/util/runes/runes.h"

namespace glob::syntax::ast {

namespace {

using lexer::Token;
using lexer::TokenType;

// None ends the loop in Parse, Main reads pattern tokens and Range reads the inside of one bracket
// expression.
enum class State { None, Main, Range };

// node is the one that following tokens are appended to; when err is set, Parse stops and returns
// it.
struct Step {
  State next;
  Node* node;
  core::Error err;
};

// Returns the raw pointer so a caller can descend into the child, which the parent now owns.
Node* Append(Node& parent, NodePtr child) {
  Node* raw = child.get();
  std::vector<NodePtr> one;
  one.push_back(std::move(child));
  Insert(parent, std::move(one));
  return raw;
}

// Each call consumes one token. For "{a,b}" the tokens build Pattern [AnyOf [Pattern [Text ={a}],
// Pattern [Text ={b}]]]. The open brace starts an AnyOf with a first alternative, the comma adds a
// sibling alternative and the close brace returns to the node holding the AnyOf.
Step parserMain(Node* tree, Lexer& lex) {
  Token token = lex.Next();
  switch (token.Type) {
    case TokenType::EOF_:
      // End of input returns no node; Parse then hands back the root it kept.
      return {State::None, nullptr, {}};
    case TokenType::Error:
      return {State::None, nullptr, core::Error(std::move(token.Raw))};
    case TokenType::Text:
      Append(*tree, NewNode(Kind::KindText, Text{std::move(token.Raw)}));
      return {State::Main, tree, {}};
    case TokenType::Any:
      Append(*tree, NewNode(Kind::KindAny));
      return {State::Main, tree, {}};
    case TokenType::Super:
      Append(*tree, NewNode(Kind::KindSuper));
      return {State::Main, tree, {}};
    case TokenType::Single:
      Append(*tree, NewNode(Kind::KindSingle));
      return {State::Main, tree, {}};
    case TokenType::RangeOpen:
      // parserRange appends the bracket's node to tree and returns to Main when the bracket
      // closes.
      return {State::Range, tree, {}};
    case TokenType::TermsOpen: {
      Node* anyOf = Append(*tree, NewNode(Kind::KindAnyOf));
      return {State::Main, Append(*anyOf, NewNode(Kind::KindPattern)), {}};
    }
    case TokenType::Separator: {
      // The lexer only produces separators inside braces, so the current
      // node is an alternative with an alternatives node above it.
      Node* anyOf = tree->Parent;
      // This break, like the bracket tokens below, falls through to the unexpected-token error
      // after the switch.
      if (anyOf == nullptr) break;
      return {State::Main, Append(*anyOf, NewNode(Kind::KindPattern)), {}};
    }
    case TokenType::TermsClose: {
      // Two levels up: from the alternative, past its AnyOf, to the node the braces were opened
      // in.
      Node* up = tree->Parent != nullptr ? tree->Parent->Parent : nullptr;
      if (up == nullptr) break;
      return {State::Main, up, {}};
    }
    case TokenType::Char:
    case TokenType::Not:
    case TokenType::RangeClose:
    case TokenType::RangeLo:
    case TokenType::RangeHi:
    case TokenType::RangeBetween:
      break;
  }
  return {State::None, nullptr, core::Errorf("unexpected token: %s", token.String())};
}

// Collects a bracket's tokens until RangeClose, then appends one Range or List node. "[a-z]" gives
// Range{false, 'a', 'z'} and "[!abc]" gives List{true, "abc"}.
Step parserRange(Node* tree, Lexer& lex) {
  bool notFlag = false;
  // NUL is a character like any other, so "unset" is kept apart.
  bool haveLo = false, haveHi = false;
  char32_t lo = 0, hi = 0;
  std::string chars;
  for (;;) {
    Token token = lex.Next();
    switch (token.Type) {
      case TokenType::EOF_:
        return {State::None, nullptr, core::Error("unexpected end")};
      case TokenType::Error:
        return {State::None, nullptr, core::Error(std::move(token.Raw))};
      case TokenType::Not:
        notFlag = true;
        break;
      case TokenType::RangeLo:
        lo = core::DecodeRune(token.Raw).rune;
        haveLo = true;
        break;
      case TokenType::RangeHi:
        hi = core::DecodeRune(token.Raw).rune;
        haveHi = true;
        // Compared with lo as read so far, so "[z-a]" fails here.
        if (hi < lo) {
          return {State::None, nullptr,
                  core::Errorf("hi character '%s' should be greater than lo '%s'", util::runes::String(hi),
                               util::runes::String(lo))};
        }
        break;
      case TokenType::Text:
        // A later Text replaces an earlier one.
        chars = std::move(token.Raw);
        break;
      case TokenType::RangeClose: {
        const bool isRange = haveLo && haveHi;
        const bool isChars = !chars.empty();
        // Exactly one form must be present; "[]" has neither and fails here.
        if (isRange == isChars) return {State::None, nullptr, core::Error("could not parse range")};
        if (isRange) {
          Append(*tree, NewNode(Kind::KindRange, Range{notFlag, lo, hi}));
        } else {
          Append(*tree, NewNode(Kind::KindList, List{notFlag, std::move(chars)}));
        }
        return {State::Main, tree, {}};
      }
      // These tokens are skipped and the loop reads on.
      case TokenType::RangeBetween:
      case TokenType::Char:
      case TokenType::Any:
      case TokenType::Super:
      case TokenType::Single:
      case TokenType::Separator:
      case TokenType::RangeOpen:
      case TokenType::TermsOpen:
      case TokenType::TermsClose:
        break;
    }
  }
}

}  // namespace

// On any error, root goes out of scope, so the partial tree is destroyed and only the error is
// returned.
std::expected<NodePtr, core::Error> Parse(Lexer& lex) {
  NodePtr root = NewNode(Kind::KindPattern);
  State state = State::Main;
  Node* node = root.get();
  while (state != State::None) {
    Step step = state == State::Main ? parserMain(node, lex) : parserRange(node, lex);
    if (step.err) return std::unexpected(std::move(step.err));
    state = step.next;
    node = step.node;
  }
  return root;
}

}  // namespace glob::syntax::ast
