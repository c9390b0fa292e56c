// glob/compiler: a glob syntax tree to a tree of matchers.
//
// `Compile` folds runs of wildcards into single matchers, factors the
// common beginning and end out of alternatives, builds binary trees around
// the longest fixed-length part and rewrites common shapes (prefix, suffix,
// substring tests) into dedicated matchers.
//
// Thread safety: keeps no state; the tree given is only read.
#pragma once

#include <expected>
#include <string_view>

#include "core/error.h"
#include "glob/match/match.h"
#include "glob/syntax/ast/ast.h"

namespace glob::compiler {

// The matcher of the tree rooted at `tree`, with `separators` given to every
// '*' and '?'; or "could not compile tree: unknown node type" or "compile
// error: need at least one matcher" for trees the parser does not make.
std::expected<match::MatcherPtr, core::Error> Compile(const syntax::ast::Node& tree, std::u32string_view separators);

}  // namespace glob::compiler
