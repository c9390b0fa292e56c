/*
 * Decides whether a tree matches a whole text by working out, for each pair of node and start
 * character, the set of end characters the node can reach. Results are memoised by node address
 * and start. The text is decoded once into characters and their byte offsets, and every position
 * is a character index. ReferenceMatch asks whether the root, starting at 0, can reach the last
 * position.
 */
#include "reference.h"

#include <map>
#include <utility>
#include <vector>

#include "core/gofmt.h"
#include "glob/util/runes/runes.h"

namespace globtest {

namespace {

using glob::syntax::ast::Kind;
using glob::syntax::ast::Node;

class Reference {
 public:
  // pos_ gets one more entry than runes_, holding text.size(), so pos_[Chars()] is the end offset
  // used for end-of-text checks.
  Reference(std::string_view text, std::u32string_view seps) : text_(text), seps_(seps) {
    for (size_t i = 0; i < text.size();) {
      const auto d = core::DecodeRune(text.substr(i));
      pos_.push_back(i);
      runes_.push_back(d.rune);
      i += d.size;
    }
    pos_.push_back(text.size());
  }

  size_t Chars() const { return runes_.size(); }

  // The set of end characters node can reach from start character i, as
  // flags indexed by character.
  const std::vector<char>& Ends(const Node& node, size_t i) {
    auto key = std::make_pair(&node, i);
    auto it = memo_.find(key);
    if (it != memo_.end()) return it->second;
    std::vector<char> out(Chars() + 1, 0);
    const size_t m = Chars();
    switch (node.Kind) {
      case Kind::KindNothing:
        out[i] = 1;
        break;
      // cur holds every position reachable after the children so far. Each child carries each of
      // those positions on to its own ends, for example Text "a" then Any on "ab": {0} becomes
      // {1}, then {1,2}.
      case Kind::KindPattern: {
        std::vector<char> cur(m + 1, 0);
        cur[i] = 1;
        for (const auto& child : node.Children) {
          std::vector<char> next(m + 1, 0);
          for (size_t p = 0; p <= m; ++p) {
            if (!cur[p]) continue;
            const auto& e = Ends(*child, p);
            // Ends never come before their start, so the scan begins at p.
            for (size_t q = p; q <= m; ++q) next[q] |= e[q];
          }
          cur = std::move(next);
        }
        out = std::move(cur);
        break;
      }
      case Kind::KindAnyOf:
        for (const auto& alt : node.Children) {
          const auto& e = Ends(*alt, i);
          for (size_t q = i; q <= m; ++q) out[q] |= e[q];
        }
        break;
      case Kind::KindText: {
        const std::string& t = std::get<glob::syntax::ast::Text>(node.Value).Text;
        // Compares bytes. The end then has to fall on a character boundary, and if it falls inside
        // a character no q is set.
        if (text_.substr(pos_[i]).starts_with(t)) {
          for (size_t q = i; q <= m; ++q) {
            if (pos_[q] == pos_[i] + t.size()) out[q] = 1;
          }
        }
        break;
      }
      case Kind::KindAny:
        // Takes characters up to, but not past, the first separator. Checking q == m first keeps
        // runes_[m], which is out of range, from being read.
        for (size_t q = i;; ++q) {
          out[q] = 1;
          if (q == m || IsSep(runes_[q])) break;
        }
        break;
      case Kind::KindSuper:
        for (size_t q = i; q <= m; ++q) out[q] = 1;
        break;
      case Kind::KindSingle:
        if (i < m && !IsSep(runes_[i])) out[i + 1] = 1;
        break;
      case Kind::KindList: {
        const auto& l = std::get<glob::syntax::ast::List>(node.Value);
        if (i < m) {
          const bool in = glob::util::runes::Decode(l.Chars).find(runes_[i]) != std::u32string::npos;
          if (in != l.Not) out[i + 1] = 1;
        }
        break;
      }
      case Kind::KindRange: {
        const auto& r = std::get<glob::syntax::ast::Range>(node.Value);
        if (i < m && ((runes_[i] >= r.Lo && runes_[i] <= r.Hi) != r.Not)) out[i + 1] = 1;
        break;
      }
    }
    // std::map keeps references valid across inserts, so the reference a caller holds (e in the
    // Pattern loop) stays good while recursion adds entries.
    return memo_.emplace(key, std::move(out)).first->second;
  }

 private:
  bool IsSep(char32_t r) const { return seps_.find(r) != std::u32string_view::npos; }

  std::string_view text_;
  std::u32string_view seps_;
  std::vector<size_t> pos_;
  std::vector<char32_t> runes_;
  std::map<std::pair<const Node*, size_t>, std::vector<char>> memo_;
};

}  // namespace

bool ReferenceMatch(const Node& root, std::string_view text, std::u32string_view separators) {
  Reference ref(text, separators);
  return ref.Ends(root, 0)[ref.Chars()] != 0;
}

}  // namespace globtest
