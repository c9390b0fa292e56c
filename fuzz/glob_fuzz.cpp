// Fuzzes the glob library: compiles a pattern with separators, matches a
// text, and checks the result and the top matcher's Index against the
// memoised reference matcher of the tests.
//
// Input: byte 0 picks the separators, byte 1 the pattern's length, then the
// pattern and the text. Patterns hold at most 48 bytes and 8 wildcards and
// texts at most 24 bytes: matching a tree of wildcards backtracks, so larger
// inputs only measure that.
//
//   run:  mkdir -p /tmp/glob_corpus && build/fuzz/fuzz/glob_fuzz -max_total_time=60 -timeout=10 /tmp/glob_corpus fuzz/corpus/glob_fuzz
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/gofmt.h"
#include "glob/glob.h"
#include "glob/reference.h"  // tests/glob/reference.h
#include "glob/syntax/syntax.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr std::u32string_view kSeparators[] = {U"", U"/", U"/.", U"\u00e9", U"\uFFFDa"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::u32string_view seps = kSeparators[data[0] % std::size(kSeparators)];
  const size_t plen = data[1];
  if (plen > 48 || size < 2 + plen) return 0;
  const std::string_view pattern(reinterpret_cast<const char*>(data + 2), plen);
  const std::string_view text(reinterpret_cast<const char*>(data + 2 + plen), size - 2 - plen);
  if (text.size() > 24) return 0;
  size_t wildcards = 0;
  for (char c : pattern) wildcards += (c == '*' || c == '{' || c == ',') ? 1 : 0;
  if (wildcards > 8) return 0;

  auto tree = glob::syntax::Parse(pattern);
  auto g = glob::Compile(pattern, seps);
  check(tree.has_value() == g.has_value());
  if (!g) {
    check(!g.error().Message().empty());
    return 0;
  }
  (void)g->String();
  const bool want = globtest::ReferenceMatch(**tree, text, seps);
  check(g->Match(text) == want);

  // Index: the first start of a match and every length there, against the
  // reference on every piece of the text between character boundaries.
  std::vector<size_t> bounds;
  for (size_t i = 0; i < text.size(); i += core::DecodeRune(text.substr(i)).size) bounds.push_back(i);
  bounds.push_back(text.size());
  std::ptrdiff_t wantIndex = -1;
  std::vector<glob::match::Segment> wantLengths;
  for (size_t a = 0; a < bounds.size() && wantIndex == -1; ++a) {
    for (size_t b = a; b < bounds.size(); ++b) {
      if (globtest::ReferenceMatch(**tree, text.substr(bounds[a], bounds[b] - bounds[a]), seps)) {
        wantIndex = static_cast<std::ptrdiff_t>(bounds[a]);
        wantLengths.push_back(static_cast<glob::match::Segment>(bounds[b] - bounds[a]));
      }
    }
  }
  const auto got = g->Matcher()->Index(text);
  check(got.index == wantIndex);
  if (wantIndex != -1) check(got.segments.ToVector() == wantLengths);
  return 0;
}
