// glob/compiler: the compiler's steps, for its tests.
#pragma once

#include <expected>
#include <span>
#include <utility>
#include <vector>

#include "core/error.h"
#include "glob/match/match.h"
#include "glob/syntax/ast/ast.h"

namespace glob::compiler::internal {

using match::MatcherPtr;
using match::Matchers;
using syntax::ast::Node;
using syntax::ast::NodePtr;

MatcherPtr optimizeMatcher(const MatcherPtr& m);
// null when the members do not glue.
MatcherPtr glueMatchers(std::span<const MatcherPtr> ms);
MatcherPtr glueMatchersAsRow(std::span<const MatcherPtr> ms);
MatcherPtr glueMatchersAsEvery(std::span<const MatcherPtr> ms);
// The members with the best gluable range glued, repeated while the list
// shrinks; found from runs of gluable members in linear time per round.
Matchers minimizeMatchers(Matchers ms);
std::expected<MatcherPtr, core::Error> compileMatchers(const Matchers& ms);

// For the alternatives `nodes`: the common leading and trailing children
// (pointers into the reference alternative).
std::pair<std::vector<const Node*>, std::vector<const Node*>> commonChildren(const std::vector<const Node*>& nodes);
// A new tree for an alternatives node whose alternatives share a beginning
// or an end; null otherwise.
NodePtr minimizeTreeAnyOf(const Node& tree);

}  // namespace glob::compiler::internal
