#include "glob/compiler/compiler.h"

#include <span>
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
  // An every-of excludes characters by searching for their bytes, but an
  // undecodable byte reads as U+FFFD without holding its bytes: a member
  // that excludes U+FFFD is left as it is.
  if (g.excluded.find(core::kRuneError) != std::u32string_view::npos) {
    g.every = false;
    g.counted = false;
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
    if (!l->Not && l->List_.size() == 1) return NewText(util::runes::String(l->List_[0]));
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

MatcherPtr glueMatchersAsRow(std::span<const MatcherPtr> ms) {
  if (ms.size() <= 1) return nullptr;
  int sum = 0;
  for (const auto& m : ms) {
    const int l = m->Len();
    if (l == lenNo) return nullptr;
    sum += l;
  }
  return NewRow(sum, Matchers(ms.begin(), ms.end()));
}

MatcherPtr glueMatchersAsEvery(std::span<const MatcherPtr> ms) {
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
  for (char32_t r : separator) (void)every->Add(NewContains(util::runes::String(r), true));
  return every;
}

MatcherPtr glueMatchers(std::span<const MatcherPtr> ms) {
  if (MatcherPtr m = glueMatchersAsEvery(ms)) return m;
  return glueMatchersAsRow(ms);
}

namespace {

// The state of minimizeMatchers: the members by their first position, the
// glued ones replacing the first member of their range and the others
// marked dead, with the runs each live member starts.
class Minimizer {
 public:
  explicit Minimizer(Matchers ms) : ms_(std::move(ms)), n_(ms_.size()), st_(n_), blocks_((n_ + kBlock - 1) / kBlock) {
    for (size_t i = 0; i < n_; ++i) {
      st_[i].g = Describe(ms_[i]);
      st_[i].next = i + 1;
      st_[i].prev = i == 0 ? kNone : i - 1;
    }
    for (size_t i = n_; i-- > 0;) Recompute(i);
    for (size_t b = 0; b < blocks_.size(); ++b) RebuildBlock(b);
  }

  // Glues the winning range while there is one; returns the members left.
  Matchers Run() {
    for (size_t first = First(); first != kNone; first = First()) Glue(Winner(first));
    Matchers out;
    // The first member is never dropped: a glued range keeps its first.
    for (size_t i = 0; i < n_; i = st_[i].next) out.push_back(std::move(ms_[i]));
    return out;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  static constexpr size_t kBlock = 64;

  struct Member {
    Gluable g;
    bool alive = true;
    size_t next = 0, prev = 0;  // live neighbours (n_ / kNone at the ends)
    // The runs this member starts: members that glue as every-of with it,
    // members of fixed length from it, and their summed length.
    size_t everyCount = 0, fixedCount = 0;
    long fixedSum = 0;
    // Its candidate range: the longer run (every-of when not shorter).
    size_t count = 0;   // 0 when fewer than two members
    long rowLen = -1;   // the row's length, -1 for an every-of
  };
  struct Block {
    size_t maxCount = 0;
    long maxRowLen = -1;
  };

  bool Same(size_t i, size_t j) const {
    return st_[i].g.every && st_[j].g.every && st_[i].g.excluded == st_[j].g.excluded;
  }

  // Recomputes member i from its live successor; true when it changed.
  bool Recompute(size_t i) {
    Member& m = st_[i];
    const size_t s = m.next;
    const bool everyLink = s < n_ && Same(i, s);
    const bool fixedLink = s < n_ && m.g.len != lenNo && st_[s].g.len != lenNo;
    const size_t everyCount = m.g.every ? 1 + (everyLink ? st_[s].everyCount : 0) : 0;
    const size_t fixedCount = m.g.len != lenNo ? 1 + (fixedLink ? st_[s].fixedCount : 0) : 0;
    const long fixedSum = m.g.len != lenNo ? m.g.len + (fixedLink ? st_[s].fixedSum : 0) : 0;
    size_t count = 0;
    long rowLen = -1;
    if (everyCount >= 2 && everyCount >= fixedCount) {
      count = everyCount;
    } else if (fixedCount >= 2) {
      count = fixedCount;
      rowLen = fixedSum;
    }
    const bool changed = everyCount != m.everyCount || fixedCount != m.fixedCount || fixedSum != m.fixedSum ||
                         count != m.count || rowLen != m.rowLen;
    m.everyCount = everyCount;
    m.fixedCount = fixedCount;
    m.fixedSum = fixedSum;
    m.count = count;
    m.rowLen = rowLen;
    return changed;
  }

  void RebuildBlock(size_t b) {
    Block blk;
    for (size_t i = b * kBlock; i < n_ && i < (b + 1) * kBlock; ++i) {
      if (!st_[i].alive) continue;
      if (st_[i].count > blk.maxCount) blk.maxCount = st_[i].count;
      if (st_[i].rowLen > blk.maxRowLen) blk.maxRowLen = st_[i].rowLen;
    }
    blocks_[b] = blk;
  }

  // The first live member after p (from 0 when p is kNone) whose candidate
  // has more than minCount members, or is a row longer than minRowLen.
  template <class Pred, class BlockPred>
  size_t FindAfter(size_t p, Pred pred, BlockPred blockPred) const {
    size_t i = p == kNone ? 0 : p + 1;
    while (i < n_) {
      if (i % kBlock == 0 && !blockPred(blocks_[i / kBlock])) {
        i += kBlock;
        continue;
      }
      if (st_[i].alive && pred(st_[i])) return i;
      ++i;
    }
    return kNone;
  }

  size_t First() const {
    return FindAfter(
        kNone, [](const Member& m) { return m.count >= 2; }, [](const Block& b) { return b.maxCount >= 2; });
  }

  // The search over ranges in order keeps the held range unless a later
  // one covers more members or, both being rows, is longer: follow those
  // replacements from the first candidate.
  size_t Winner(size_t p) const {
    for (;;) {
      const size_t c = st_[p].count;
      const size_t byCount = FindAfter(
          p, [c](const Member& m) { return m.count > c; }, [c](const Block& b) { return b.maxCount > c; });
      size_t byLen = kNone;
      if (st_[p].rowLen >= 0) {
        const long l = st_[p].rowLen;
        byLen = FindAfter(
            p, [l](const Member& m) { return m.rowLen > l; }, [l](const Block& b) { return b.maxRowLen > l; });
      }
      const size_t next = byCount < byLen ? byCount : byLen;
      if (next == kNone) return p;
      p = next;
    }
  }

  void Glue(size_t a) {
    const size_t count = st_[a].count;
    Matchers part;
    part.reserve(count);
    size_t i = a;
    for (size_t k = 0; k < count; ++k, i = st_[i].next) part.push_back(ms_[i]);
    const size_t end = i;  // first live member after the range
    // Members a+1.. of the range die.
    for (size_t j = st_[a].next; j != end; j = st_[j].next) {
      st_[j].alive = false;
      ms_[j].reset();
    }
    ms_[a] = glueMatchers(part);
    st_[a].g = Describe(ms_[a]);
    st_[a].next = end;
    if (end < n_) st_[end].prev = a;
    // Members before a see a new successor run; walk back while they change.
    size_t lowBlock = a / kBlock;
    Recompute(a);
    for (size_t p = st_[a].prev; p != kNone; p = st_[p].prev) {
      lowBlock = p / kBlock;
      if (!Recompute(p)) break;
    }
    const size_t highBlock = (end == n_ ? n_ - 1 : end) / kBlock;
    for (size_t b = lowBlock; b <= highBlock && b < blocks_.size(); ++b) RebuildBlock(b);
  }

  Matchers ms_;
  size_t n_;
  std::vector<Member> st_;
  std::vector<Block> blocks_;
};

}  // namespace

Matchers minimizeMatchers(Matchers ms) {
  // Only ranges inside a run of members that glue together can glue: a run
  // of every-gluable members with the same excluded characters (glued as an
  // every-of, whose length is never fixed), or a run of fixed-length members
  // (glued as a row, whose length is the sum). Of the ranges that start at
  // one member only the longest can win the comparison the search makes (a
  // shorter one covers fewer members and is no longer), so each member
  // stands for one candidate, and a glue changes only the candidates of the
  // members just before it.
  if (ms.size() < 2) return ms;
  return Minimizer(std::move(ms)).Run();
}

namespace {

// compileMatchers on a part of the list, with the members' lengths looked
// up once (the recursion visits a member once per level).
std::expected<MatcherPtr, core::Error> compileSpan(std::span<const MatcherPtr> ms, std::span<const int> lens) {
  if (ms.empty()) return std::unexpected(core::Error("compile error: need at least one matcher"));
  if (ms.size() == 1) return ms[0];
  if (MatcherPtr m = glueMatchers(ms)) return m;
  size_t idx = ms.size();
  int maxLen = -1;
  for (size_t i = 0; i < ms.size(); ++i) {
    if (lens[i] != lenNo && lens[i] >= maxLen) {
      maxLen = lens[i];
      idx = i;
    }
  }
  if (idx == ms.size()) {
    // No member of fixed length: the first, then the rest.
    auto right = compileSpan(ms.subspan(1), lens.subspan(1));
    if (!right) return right;
    return NewBTree(ms[0], nullptr, *std::move(right));
  }
  MatcherPtr left, right;
  if (idx > 0) {
    auto l = compileSpan(ms.first(idx), lens.first(idx));
    if (!l) return l;
    left = *std::move(l);
  }
  if (idx + 1 < ms.size()) {
    auto r = compileSpan(ms.subspan(idx + 1), lens.subspan(idx + 1));
    if (!r) return r;
    right = *std::move(r);
  }
  return NewBTree(ms[idx], std::move(left), std::move(right));
}

}  // namespace

std::expected<MatcherPtr, core::Error> compileMatchers(const Matchers& ms) {
  std::vector<int> lens(ms.size());
  for (size_t i = 0; i < ms.size(); ++i) lens[i] = ms[i]->Len();
  return compileSpan(ms, lens);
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
      m = NewList(util::runes::Decode(l->Chars), l->Not);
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
