// glob/syntax/ast: the syntax tree of a glob pattern and its parser.
//
// Defines `Node` (kind, optional value, ordered children, parent link),
// the value records `List`, `Range` and `Text`, `Insert`, `NewNode`,
// `Equal` and `String`; the `Lexer` interface the parser reads tokens from;
// and `Parse`, which builds the tree of a whole pattern.
//
// Nodes are owned by their parent (`Children` holds unique_ptr); `Parent`
// is a plain back pointer, null for the root.
//
// Thread safety: a tree belongs to its builder; a finished tree may be read
// from several threads.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/error.h"
#include "glob/syntax/lexer/lexer.h"

namespace glob::syntax::ast {

enum class Kind : int {
  KindNothing = 0,
  KindPattern = 1,
  KindList = 2,
  KindRange = 3,
  KindText = 4,
  KindAny = 5,
  KindSuper = 6,
  KindSingle = 7,
  KindAnyOf = 8,
};
// "Nothing", "Pattern", ..., "AnyOf"; the empty text for any other value.
std::string_view KindName(Kind k) noexcept;

struct List {
  bool Not = false;
  std::string Chars;
  friend bool operator==(const List&, const List&) = default;
};
struct Range {
  bool Not = false;
  char32_t Lo = 0;
  char32_t Hi = 0;
  friend bool operator==(const Range&, const Range&) = default;
};
struct Text {
  std::string Text;
  friend bool operator==(const struct Text& a, const struct Text& b) { return a.Text == b.Text; }
};
// A node's value: none, or one of the three records.
using Value = std::variant<std::monostate, List, Range, Text>;

struct Node;
using NodePtr = std::unique_ptr<Node>;

struct Node {
  Node* Parent = nullptr;
  std::vector<NodePtr> Children;
  ast::Value Value;
  ast::Kind Kind = ast::Kind::KindNothing;

  // Kinds, values and children (pairwise, in order) equal; Parent ignored.
  bool Equal(const Node& other) const;
  // The kind's name; " =" and the value in Go's default form ("{abc}",
  // "{false abc}", "{true 97 122}") when there is one; " [" and the
  // children's texts joined by ", " and "]" when there are children.
  std::string String() const;
};

// Appends `children` to `parent` in order and sets their Parent.
void Insert(Node& parent, std::vector<NodePtr> children);
// A new node of `kind` with `value`, holding `children`.
NodePtr NewNode(Kind kind, Value value = {}, std::vector<NodePtr> children = {});

// The source of tokens the parser reads.
class Lexer {
 public:
  virtual ~Lexer() = default;
  virtual lexer::Token Next() = 0;
};

// The root (a KindPattern node) of the tree of the whole token stream, or
// the first lexing or parsing error (see the error texts in the lexer and
// the parser); no tree with an error.
std::expected<NodePtr, core::Error> Parse(Lexer& lexer);

}  // namespace glob::syntax::ast
