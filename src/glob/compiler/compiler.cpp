#include "glob/compiler/compiler.h"

#include <utility>

#include "core/gofmt.h"
#include "glob/compiler/compiler_internal.h"
#include "glob/util/runes/runes.h"

namespace glob::compiler {

using namespace match;  // NOLINT: the matcher types are this file's vocabulary
using syntax::ast::Kind;
using syntax::ast::NewNode;
using syntax::ast::Node;
using syntax::ast::NodePtr;

namespace internal {

namespace {

template <class T>
const T* As(const MatcherPtr& m) {
  return dynamic_cast<const T*>(m.get());
}

NodePtr Clone(const Node& n) {
  std::vector<NodePtr> children;
  children.reserve(n.Children.size());
  for (const auto& c : n.Children) children.push_back(Clone(*c));
  return NewNode(n.Kind, n.Value, std::move(children));
}

std::vector<NodePtr> CloneAll(const std::vector<const Node*>& nodes) {
  std::vector<NodePtr> out;
  out.reserve(nodes.size());
  for (const Node* n : nodes) out.push_back(Clone(*n));
  return out;
}

// What gluing needs to know of a member.
struct Gluable {
  bool every = false;                // Super, Any, Single or a negated List
  bool counted = false;              // Single or negated List: one character
  std::u32string_view excluded;      // the characters it never takes
  int len = lenNo;
};

Gluable Describe(const MatcherPtr& m) {
  Gluable g;
  g.len = m->Len();
  if (As<Super>(m) != nullptr) {
    g.every = true;
  } else if (const auto* a = As<Any>(m)) {
    g.every = true;
    g.excluded = a->Separators;
  } else if (const auto* s = As<Single>(m)) {
    g.every = true;
    g.counted = true;
    g.excluded = s->Separators;
  } else if (const auto* l = As<List>(m); l != nullptr && l->Not) {
    g.every = true;
    g.counted = true;
    g.excluded = l->List_;
  }
  return g;
}

size_t leastChildren(const std::vector<const Node*>& nodes) {
  size_t idx = 0;
  for (size_t i = 1; i < nodes.size(); ++i) {
    if (nodes[i]->Children.size() < nodes[idx]->Children.size()) idx = i;
  }
  return idx;
}

void appendIfUnique(std::vector<NodePtr>& target, NodePtr n) {
  for (const auto& t : target) {
    if (t->Equal(*n)) return;
  }
  target.push_back(std::move(n));
}

}  // namespace

MatcherPtr optimizeMatcher(const MatcherPtr& m) {
  if (const auto* a = As<Any>(m)) {
    if (a->Separators.empty()) return NewSuper();
    return m;
  }
  if (const auto* a = As<AnyOf>(m)) {
    if (a->Matchers_.size() == 1) return a->Matchers_[0];
    return m;
  }
  if (const auto* l = As<List>(m)) {
    if (!l->Not && l->List_.size() == 1) {
      std::string s;
      core::AppendRune(s, l->List_[0]);
      return NewText(std::move(s));
    }
    return m;
  }
  const auto* b = As<BTree>(m);
  if (b == nullptr) return m;
  MatcherPtr left = b->Left ? optimizeMatcher(b->Left) : nullptr;
  MatcherPtr right = b->Right ? optimizeMatcher(b->Right) : nullptr;
  if (const auto* t = As<Text>(b->Value)) {
    const std::string& str = t->Str;
    if (!left && !right) return NewText(str);
    const bool leftSuper = As<Super>(left) != nullptr, rightSuper = As<Super>(right) != nullptr;
    const auto* leftPrefix = As<Prefix>(left);
    const auto* leftAny = As<Any>(left);
    const auto* rightSuffix = As<Suffix>(right);
    const auto* rightAny = As<Any>(right);
    if (leftSuper && rightSuper) return NewContains(str, false);
    if (leftSuper && !right) return NewSuffix(str);
    if (rightSuper && !left) return NewPrefix(str);
    if (!left && rightSuffix != nullptr) return NewPrefixSuffix(str, rightSuffix->Suffix_);
    if (!right && leftPrefix != nullptr) return NewPrefixSuffix(leftPrefix->Prefix_, str);
    if (!right && leftAny != nullptr) return NewSuffixAny(str, leftAny->Separators);
    if (!left && rightAny != nullptr) return NewPrefixAny(str, rightAny->Separators);
  }
  if (left == b->Left && right == b->Right) return m;
  return NewBTree(b->Value, std::move(left), std::move(right));
}

MatcherPtr glueMatchersAsRow(const Matchers& ms) {
  if (ms.size() <= 1) return nullptr;
  int sum = 0;
  for (const auto& m : ms) {
    const int l = m->Len();
    if (l == lenNo) return nullptr;
    sum += l;
  }
  return NewRow(sum, ms);
}

MatcherPtr glueMatchersAsEvery(const Matchers& ms) {
  if (ms.size() <= 1) return nullptr;
  bool hasAny = false, hasSuper = false, hasSingle = false;
  int min = 0;
  std::u32string_view separator;
  for (size_t i = 0; i < ms.size(); ++i) {
    const Gluable g = Describe(ms[i]);
    if (!g.every) return nullptr;
    if (As<Super>(ms[i]) != nullptr) hasSuper = true;
    if (As<Any>(ms[i]) != nullptr) hasAny = true;
    if (g.counted) {
      hasSingle = true;
      min++;
    }
    if (i == 0) separator = g.excluded;
    if (!util::runes::Equal(g.excluded, separator)) return nullptr;
  }
  if (hasSuper && !hasAny && !hasSingle) return NewSuper();
  if (hasAny && !hasSuper && !hasSingle) return NewAny(std::u32string(separator));
  if ((hasAny || hasSuper) && min > 0 && separator.empty()) return NewMin(min);
  auto every = std::make_shared<EveryOf>();
  if (min > 0) {
    (void)every->Add(NewMin(min));  // Add never fails
    if (!hasAny && !hasSuper) (void)every->Add(NewMax(min));
  }
  for (char32_t r : separator) {
    std::string s;
    core::AppendRune(s, r);
    (void)every->Add(NewContains(std::move(s), true));
  }
  return every;
}

MatcherPtr glueMatchers(const Matchers& ms) {
  if (MatcherPtr m = glueMatchersAsEvery(ms)) return m;
  return glueMatchersAsRow(ms);
}

Matchers minimizeMatchers(Matchers ms) {
  // Only ranges inside a run of members that glue together can glue: a run
  // of every-gluable members with the same excluded characters (glued as
  // every-of, whose length is never fixed), or a run of fixed-length
  // members (glued as a row, whose length is the sum). Of the ranges that
  // start at one member, only the longest can win the comparison the
  // search makes (a shorter one covers fewer members and is no longer), so
  // a round looks at one range per member.
  for (;;) {
    const size_t n = ms.size();
    std::vector<Gluable> g(n);
    for (size_t i = 0; i < n; ++i) g[i] = Describe(ms[i]);
    // everyEnd[i], fixedEnd[i]: the end of the run starting at i; fixedSum[i]
    // the summed length from i to fixedEnd[i].
    std::vector<size_t> everyEnd(n + 1, 0), fixedEnd(n + 1, 0);
    std::vector<long> fixedSum(n + 1, 0);
    everyEnd[n] = fixedEnd[n] = n;
    for (size_t i = n; i-- > 0;) {
      if (!g[i].every) {
        everyEnd[i] = i;
      } else {
        everyEnd[i] = (i + 1 < n && g[i + 1].every && g[i + 1].excluded == g[i].excluded) ? everyEnd[i + 1] : i + 1;
      }
      if (g[i].len == lenNo) {
        fixedEnd[i] = i;
        fixedSum[i] = 0;
      } else {
        const bool linked = i + 1 < n && g[i + 1].len != lenNo;
        fixedEnd[i] = linked ? fixedEnd[i + 1] : i + 1;
        fixedSum[i] = g[i].len + (linked ? fixedSum[i + 1] : 0);
      }
    }
    bool held = false, heldFixed = false;
    long heldLen = 0;
    size_t left = 0, right = 0, count = 0;
    for (size_t l = 0; l < n; ++l) {
      const size_t e = everyEnd[l], f = fixedEnd[l];
      const size_t r = e > f ? e : f;
      if (r < l + 2) continue;
      const bool isRow = r > e;
      const bool swap = !held || (heldFixed && isRow && fixedSum[l] > heldLen) || count < r - l;
      if (swap) {
        held = true;
        heldFixed = isRow;
        heldLen = isRow ? fixedSum[l] : lenNo;
        left = l;
        right = r;
        count = r - l;
      }
    }
    if (!held) return ms;
    Matchers part(ms.begin() + static_cast<std::ptrdiff_t>(left), ms.begin() + static_cast<std::ptrdiff_t>(right));
    MatcherPtr glued = glueMatchers(part);
    Matchers next;
    next.reserve(n - count + 1);
    next.insert(next.end(), ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(left));
    next.push_back(std::move(glued));
    next.insert(next.end(), ms.begin() + static_cast<std::ptrdiff_t>(right), ms.end());
    if (next.size() == n) return next;
    ms = std::move(next);
  }
}

std::expected<MatcherPtr, core::Error> compileMatchers(const Matchers& ms) {
  if (ms.empty()) return std::unexpected(core::Error("compile error: need at least one matcher"));
  if (ms.size() == 1) return ms[0];
  if (MatcherPtr m = glueMatchers(ms)) return m;
  std::ptrdiff_t idx = -1;
  int maxLen = -1;
  for (size_t i = 0; i < ms.size(); ++i) {
    const int l = ms[i]->Len();
    if (l != lenNo && l >= maxLen) {
      maxLen = l;
      idx = static_cast<std::ptrdiff_t>(i);
    }
  }
  if (idx == -1) {
    auto right = compileMatchers(Matchers(ms.begin() + 1, ms.end()));
    if (!right) return right;
    return NewBTree(ms[0], nullptr, *std::move(right));
  }
  MatcherPtr left, right;
  if (idx > 0) {
    auto l = compileMatchers(Matchers(ms.begin(), ms.begin() + idx));
    if (!l) return l;
    left = *std::move(l);
  }
  if (static_cast<size_t>(idx) + 1 < ms.size()) {
    auto r = compileMatchers(Matchers(ms.begin() + idx + 1, ms.end()));
    if (!r) return r;
    right = *std::move(r);
  }
  return NewBTree(ms[static_cast<size_t>(idx)], std::move(left), std::move(right));
}

std::pair<std::vector<const Node*>, std::vector<const Node*>> commonChildren(const std::vector<const Node*>& nodes) {
  std::vector<const Node*> commonLeft, commonRight;
  if (nodes.size() <= 1) return {};
  const size_t idx = leastChildren(nodes);
  const Node& tree = *nodes[idx];
  const auto treeLength = static_cast<std::ptrdiff_t>(tree.Children.size());
  std::vector<const Node*> rightSlots(static_cast<size_t>(treeLength), nullptr);
  std::ptrdiff_t lastRight = treeLength;
  bool breakLeft = false, breakRight = false;
  std::ptrdiff_t commonTotal = 0;
  for (std::ptrdiff_t i = 0, j = treeLength - 1; commonTotal < treeLength && j >= 0 && !(breakLeft && breakRight);
       i++, j--) {
    const Node& treeLeft = *tree.Children[static_cast<size_t>(i)];
    const Node& treeRight = *tree.Children[static_cast<size_t>(j)];
    for (size_t k = 0; k < nodes.size() && !(breakLeft && breakRight); k++) {
      if (k == idx) continue;
      const auto& rest = nodes[k]->Children;
      const Node& restLeft = *rest[static_cast<size_t>(i)];
      const Node& restRight = *rest[static_cast<size_t>(j + static_cast<std::ptrdiff_t>(rest.size()) - treeLength)];
      breakLeft = breakLeft || !treeLeft.Equal(restLeft);
      // Once the two sides meet, the right side stops while the left runs.
      breakRight = breakRight || (!breakLeft && j <= i);
      breakRight = breakRight || !treeRight.Equal(restRight);
    }
    if (!breakLeft) {
      commonTotal++;
      commonLeft.push_back(&treeLeft);
    }
    if (!breakRight) {
      commonTotal++;
      lastRight = j;
      rightSlots[static_cast<size_t>(j)] = &treeRight;
    }
  }
  commonRight.assign(rightSlots.begin() + lastRight, rightSlots.end());
  return {std::move(commonLeft), std::move(commonRight)};
}

NodePtr minimizeTreeAnyOf(const Node& tree) {
  std::vector<const Node*> alternatives;
  for (const auto& c : tree.Children) {
    if (c->Kind != Kind::KindPattern) return nullptr;
    alternatives.push_back(c.get());
  }
  auto [commonLeft, commonRight] = commonChildren(alternatives);
  if (commonLeft.empty() && commonRight.empty()) return nullptr;
  std::vector<NodePtr> result;
  if (!commonLeft.empty()) result.push_back(NewNode(Kind::KindPattern, {}, CloneAll(commonLeft)));
  std::vector<NodePtr> anyOf;
  for (const Node* child : alternatives) {
    std::vector<const Node*> reuse;
    for (size_t k = commonLeft.size(); k + commonRight.size() < child->Children.size(); ++k) {
      reuse.push_back(child->Children[k].get());
    }
    NodePtr node = reuse.empty() ? NewNode(Kind::KindNothing) : NewNode(Kind::KindPattern, {}, CloneAll(reuse));
    appendIfUnique(anyOf, std::move(node));
  }
  if (anyOf.size() == 1 && anyOf[0]->Kind != Kind::KindNothing) {
    result.push_back(std::move(anyOf[0]));
  } else if (anyOf.size() > 1) {
    result.push_back(NewNode(Kind::KindAnyOf, {}, std::move(anyOf)));
  }
  if (!commonRight.empty()) result.push_back(NewNode(Kind::KindPattern, {}, CloneAll(commonRight)));
  return NewNode(Kind::KindPattern, {}, std::move(result));
}

}  // namespace internal

namespace {

using namespace internal;  // NOLINT

std::expected<MatcherPtr, core::Error> compile(const Node& tree, std::u32string_view sep);

std::expected<Matchers, core::Error> compileTreeChildren(const Node& tree, std::u32string_view sep) {
  Matchers out;
  out.reserve(tree.Children.size());
  for (const auto& c : tree.Children) {
    auto m = compile(*c, sep);
    if (!m) return std::unexpected(m.error());
    out.push_back(optimizeMatcher(*m));
  }
  return out;
}

std::u32string RunesOf(std::string_view s) {
  std::u32string out;
  while (!s.empty()) {
    const auto d = core::DecodeRune(s);
    out.push_back(d.rune);
    s.remove_prefix(d.size);
  }
  return out;
}

std::expected<MatcherPtr, core::Error> compile(const Node& tree, std::u32string_view sep) {
  MatcherPtr m;
  switch (tree.Kind) {
    case Kind::KindAnyOf: {
      if (NodePtr n = minimizeTreeAnyOf(tree)) {
        auto r = compile(*n, sep);
        if (!r) return r;
        m = *std::move(r);
        break;
      }
      auto ms = compileTreeChildren(tree, sep);
      if (!ms) return std::unexpected(ms.error());
      return NewAnyOf(*std::move(ms));
    }
    case Kind::KindPattern: {
      if (tree.Children.empty()) return NewNothing();
      auto ms = compileTreeChildren(tree, sep);
      if (!ms) return std::unexpected(ms.error());
      auto r = compileMatchers(minimizeMatchers(*std::move(ms)));
      if (!r) return r;
      m = *std::move(r);
      break;
    }
    case Kind::KindAny:
      m = NewAny(std::u32string(sep));
      break;
    case Kind::KindSuper:
      m = NewSuper();
      break;
    case Kind::KindSingle:
      m = NewSingle(std::u32string(sep));
      break;
    case Kind::KindNothing:
      m = NewNothing();
      break;
    case Kind::KindList: {
      const auto* l = std::get_if<syntax::ast::List>(&tree.Value);
      if (l == nullptr) return std::unexpected(core::Error("could not compile tree: unknown node type"));
      m = NewList(RunesOf(l->Chars), l->Not);
      break;
    }
    case Kind::KindRange: {
      const auto* r = std::get_if<syntax::ast::Range>(&tree.Value);
      if (r == nullptr) return std::unexpected(core::Error("could not compile tree: unknown node type"));
      m = NewRange(r->Lo, r->Hi, r->Not);
      break;
    }
    case Kind::KindText: {
      const auto* t = std::get_if<syntax::ast::Text>(&tree.Value);
      if (t == nullptr) return std::unexpected(core::Error("could not compile tree: unknown node type"));
      m = NewText(t->Text);
      break;
    }
  }
  if (!m) return std::unexpected(core::Error("could not compile tree: unknown node type"));
  return optimizeMatcher(m);
}

}  // namespace

std::expected<match::MatcherPtr, core::Error> Compile(const syntax::ast::Node& tree, std::u32string_view separators) {
  return compile(tree, separators);
}

}  // namespace glob::compiler
