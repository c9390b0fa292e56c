// A slow, plainly correct matcher for glob syntax trees, for tests only:
// memoised backtracking that computes, for each node and start character,
// every end character it can reach.
#pragma once

#include <string>
#include <string_view>

#include "glob/syntax/ast/ast.h"

namespace globtest {

// Whether the pattern tree `root` matches the whole of `text`, with '*' and
// '?' not taking the characters in `separators`.
bool ReferenceMatch(const glob::syntax::ast::Node& root, std::string_view text, std::u32string_view separators);

}  // namespace globtest
