// Random glob patterns and texts for the differential tests and the fuzz
// target's seeds: patterns over a small alphabet with every construct, and
// texts that either follow a pattern's tree (so that many match) or are
// random.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "glob/syntax/ast/ast.h"

namespace globtest {

// Characters texts and patterns are built of: ASCII letters, the usual
// separators, a comma, and characters of two, three and four bytes.
inline constexpr std::u32string_view kAlphabet = U"abc/.,\u00e9\u65e5\U0001F600";

std::string RandomPattern(std::mt19937& rng, std::u32string_view alphabet = kAlphabet);
// A text the tree matches when separators play no part (its choices are
// random), sometimes disturbed afterwards.
std::string TextFor(std::mt19937& rng, const glob::syntax::ast::Node& root, std::u32string_view alphabet = kAlphabet);
std::string RandomText(std::mt19937& rng, size_t maxChars, std::u32string_view alphabet = kAlphabet);

}  // namespace globtest
