// gointerp/syntax/branches.h: the checks of labels and branch statements in
// one function body, as the Go compiler makes them while parsing: labels
// defined twice or never used, break and continue outside their statements
// or with a wrong label, misplaced fallthrough, gotos into blocks or over
// variable declarations. Each valid branch gets its `target`.
//
// Thread safety: writes only into the given tree.
#pragma once

#include <string_view>

#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/pos.h"

namespace gointerp::syntax {

// Appends the faults of `body` (a function's body) to `diags`, in the order
// found; sets BranchStmt::target.
void CheckBranches(BlockStmt* body, std::string_view filename, Diagnostics& diags);

}  // namespace gointerp::syntax
