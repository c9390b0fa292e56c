/*
 * Gives each node kind its display name, compares syntax trees structurally, renders a tree as
 * nested text with values in Go's %v form, and builds nodes while linking children to their
 * parent. String and Equal both recurse through Children depth first.
 */
#include "glob/syntax/ast/ast.h"

#include <utility>

#include "core/gofmt.h"

namespace glob::syntax::ast {

std::string_view KindName(Kind k) noexcept {
  switch (k) {
    case Kind::KindNothing:
      return "Nothing";
    case Kind::KindPattern:
      return "Pattern";
    case Kind::KindList:
      return "List";
    case Kind::KindRange:
      return "Range";
    case Kind::KindText:
      return "Text";
    case Kind::KindAny:
      return "Any";
    case Kind::KindSuper:
      return "Super";
    case Kind::KindSingle:
      return "Single";
    case Kind::KindAnyOf:
      return "AnyOf";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

// Stops at the first difference; Value uses the variant's operator==, which also requires the same
// alternative.
bool Node::Equal(const Node& other) const {
  if (Kind != other.Kind || Value != other.Value || Children.size() != other.Children.size()) return false;
  for (size_t i = 0; i < Children.size(); ++i) {
    if (!Children[i]->Equal(*other.Children[i])) return false;
  }
  return true;
}

namespace {

const char* BoolText(bool b) { return b ? "true" : "false"; }

// Go's %v of the value records: "{false abc}", "{true 97 122}", "{abc}".
struct ValueText {
  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(const List& l) const { return core::Sprintf("{%s %s}", BoolText(l.Not), l.Chars); }
  std::string operator()(const Range& r) const {
    return core::Sprintf("{%s %d %d}", BoolText(r.Not), static_cast<int32_t>(r.Lo), static_cast<int32_t>(r.Hi));
  }
  std::string operator()(const struct Text& t) const { return "{" + t.Text + "}"; }
};

}  // namespace

// A Pattern node with one Text child "abc" prints as Pattern [Text ={abc}]; the root shows no
// value because it holds monostate.
std::string Node::String() const {
  std::string out(KindName(Kind));
  if (!std::holds_alternative<std::monostate>(Value)) {
    out += " =";
    out += std::visit(ValueText{}, Value);
  }
  if (!Children.empty()) {
    out += " [";
    for (size_t i = 0; i < Children.size(); ++i) {
      if (i > 0) out += ", ";
      out += Children[i]->String();
    }
    out += "]";
  }
  return out;
}

void Insert(Node& parent, std::vector<NodePtr> children) {
  for (auto& c : children) {
    // Parent is set before the move; the node object itself does not move, so the pointer stays
    // valid.
    c->Parent = &parent;
    parent.Children.push_back(std::move(c));
  }
}

// The new node's Parent stays null until it is inserted under another node.
NodePtr NewNode(Kind kind, ast::Value value, std::vector<NodePtr> children) {
  auto n = std::make_unique<Node>();
  n->Kind = kind;
  n->Value = std::move(value);
  Insert(*n, std::move(children));
  return n;
}

}  // namespace glob::syntax::ast
