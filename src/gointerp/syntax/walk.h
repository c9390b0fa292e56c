// gointerp/syntax/walk.h: a walk over every node of a tree.
//
// `Inspect(n, f)` calls f(n); when f returns true it inspects each child
// of n in source order, skipping absent (null) ones. A pass that cares
// about a few kinds of nodes looks at those and lets the walk reach them
// wherever they are nested, instead of recursing through every kind
// itself; returning false prunes a subtree (types, function literals).
//
// Children are the nodes a node owns, as written: the parts of an
// expression, statement, declaration or type, the fields of a struct type
// (each followed by its tag), the labels of labelled and branch statements
// but not a branch's resolved `target`. Where several names share one
// written type (a, b int), the type is visited with each of them.
//
// Thread safety: reads the tree only.
#pragma once

#include <functional>

#include "gointerp/syntax/ast.h"

namespace gointerp::syntax {

void Inspect(const Node* n, const std::function<bool(const Node*)>& f);

}  // namespace gointerp::syntax
