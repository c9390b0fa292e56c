/*
 * Builds random glob pattern strings with a recursive generator, and texts either by walking a
 * parsed tree or by drawing random characters. The alphabet in use is kept in a thread-local view
 * that each public function sets before it calls the helpers, which then read it without taking it
 * as a parameter. TextFor picks one alternative at random for each brace and 0 to 3 characters for
 * each star. Those characters may be separators, so a walked text is meant to match only when
 * separators play no part.
 */
#include "random_patterns.h"

#include "core/gofmt.h"
#include "glob/util/runes/runes.h"

namespace globtest {

namespace {

using glob::syntax::ast::Kind;
using glob::syntax::ast::Node;

// Uniform in [0, n-1]. n must be at least 1.
int Pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

// A view, so the alphabet passed to the public functions must outlive the calls that use it. Being
// thread-local lets threads use different alphabets.
thread_local std::u32string_view alpha = kAlphabet;

char32_t RandomRune(std::mt19937& rng) { return alpha[static_cast<size_t>(Pick(rng, static_cast<int>(alpha.size())))]; }

void AppendLiteral(std::string& out, std::mt19937& rng, bool inBraces) {
  switch (Pick(rng, 8)) {
    case 0:  // an escaped special character
      // Alphabets of fewer than four characters, such as "ab/", get no escapes: the break leaves
      // the switch and a plain character follows.
      if (alpha.size() < 4) break;
      out += '\\';
      out += "*?[]{}\\"[Pick(rng, 7)];
      return;
    default:
      break;
  }
  char32_t r = RandomRune(rng);
  // A comma inside braces would split the alternative, so it becomes 'a'.
  if (inBraces && r == ',') r = 'a';
  core::AppendRune(out, r);
}

void AppendBracket(std::string& out, std::mt19937& rng) {
  out += '[';
  if (Pick(rng, 2) == 0) out += '!';
  if (Pick(rng, 2) == 0) {
    char32_t lo = RandomRune(rng), hi = RandomRune(rng);
    // The parser rejects hi below lo, so the two are ordered. Equal ends are kept.
    if (hi < lo) std::swap(lo, hi);
    core::AppendRune(out, lo);
    out += '-';
    core::AppendRune(out, hi);
  } else {
    const int n = 1 + Pick(rng, 3);
    for (int i = 0; i < n; i++) {
      char32_t r = RandomRune(rng);
      // A leading '!' would negate the list and a '-' could form a range, so both become 'b'.
      if (r == '!' || r == '-') r = 'b';
      core::AppendRune(out, r);
    }
    // Keep a list from turning into a range: no '-' second.
  }
  out += ']';
}

// Makes 0 to 5 items. Braces nest at most three deep, and deeper draws fall through to a literal.
// A brace gets 0 to 3 alternatives, so "{}" is possible.
std::string Sequence(std::mt19937& rng, int depth, bool inBraces) {
  std::string out;
  const int items = Pick(rng, 6);
  for (int i = 0; i < items; i++) {
    switch (Pick(rng, 9)) {
      case 0:
        out += '*';
        break;
      case 1:
        out += "**";
        break;
      case 2:
        out += '?';
        break;
      case 3:
        AppendBracket(out, rng);
        break;
      case 4:
        if (depth < 3) {
          out += '{';
          const int alts = Pick(rng, 4);
          for (int a = 0; a < alts; a++) {
            if (a > 0) out += ',';
            out += Sequence(rng, depth + 1, true);
          }
          out += '}';
          break;
        }
        [[fallthrough]];
      default:
        AppendLiteral(out, rng, inBraces);
    }
  }
  return out;
}

void Walk(std::mt19937& rng, const Node& n, std::string& out) {
  switch (n.Kind) {
    case Kind::KindNothing:
      return;
    case Kind::KindPattern:
      for (const auto& c : n.Children) Walk(rng, *c, out);
      return;
    case Kind::KindAnyOf:
      // Guards against an AnyOf with no children, which would otherwise make Pick's range empty.
      if (!n.Children.empty())
        Walk(rng, *n.Children[static_cast<size_t>(Pick(rng, static_cast<int>(n.Children.size())))], out);
      return;
    case Kind::KindText:
      out += std::get<glob::syntax::ast::Text>(n.Value).Text;
      return;
    case Kind::KindAny:
    case Kind::KindSuper: {
      const int k = Pick(rng, 4);
      for (int i = 0; i < k; i++) core::AppendRune(out, RandomRune(rng));
      return;
    }
    case Kind::KindSingle:
      core::AppendRune(out, RandomRune(rng));
      return;
    case Kind::KindList: {
      const auto& l = std::get<glob::syntax::ast::List>(n.Value);
      if (!l.Not) {
        // One of the listed characters.
        const std::u32string rs = glob::util::runes::Decode(l.Chars);
        core::AppendRune(out, rs[static_cast<size_t>(Pick(rng, static_cast<int>(rs.size())))]);
      } else {
        core::AppendRune(out, RandomRune(rng));
      }
      return;
    }
    case Kind::KindRange: {
      const auto& r = std::get<glob::syntax::ast::Range>(n.Value);
      // Lo always lies inside the range. For a negated list or range the random character may fall
      // inside the set, so such texts need not match.
      core::AppendRune(out, r.Not ? RandomRune(rng) : r.Lo);
      return;
    }
  }
}

}  // namespace

std::string RandomPattern(std::mt19937& rng, std::u32string_view alphabet) {
  alpha = alphabet;
  return Sequence(rng, 0, false);
}

std::string TextFor(std::mt19937& rng, const Node& root, std::u32string_view alphabet) {
  alpha = alphabet;
  std::string out;
  Walk(rng, root, out);
  if (Pick(rng, 4) == 0 && !out.empty()) {
    // Disturb: drop or add one character.
    if (Pick(rng, 2) == 0) {
      out.pop_back();
      while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
      if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
    } else {
      core::AppendRune(out, RandomRune(rng));
    }
  }
  return out;
}

std::string RandomText(std::mt19937& rng, size_t maxChars, std::u32string_view alphabet) {
  alpha = alphabet;
  std::string out;
  // From 0 up to maxChars characters, both ends included.
  const int n = Pick(rng, static_cast<int>(maxChars) + 1);
  for (int i = 0; i < n; i++) core::AppendRune(out, RandomRune(rng));
  return out;
}

}  // namespace globtest
