// gointerp/syntax/parser.h: the parser of Go source files.
//
// `ParseFile` reads one file of the Go 1.19 grammar, generic declarations
// and type sets included (the type checker refuses them later), into a tree
// held by the caller's arena. Syntax errors are worded and placed as the Go
// compiler places them ("x.go:12:5: syntax error: unexpected ..."); parsing
// stops at the first syntax error. Each function body's labels and branches
// are checked as it is parsed (branches.h); those faults do not stop the
// parse. The faults of one file are sorted by position.
//
// Thread safety: one parse uses its arena and interner alone.
#pragma once

#include <string_view>

#include "gointerp/syntax/arena.h"
#include "gointerp/syntax/ast.h"
#include "gointerp/syntax/intern.h"
#include "gointerp/syntax/pos.h"

namespace gointerp::syntax {

// The tree of `src`, or null after errors, which are appended to `diags`.
// Names and literal texts are copied: `src` may go once this returns.
File* ParseFile(std::string_view filename, std::string_view src, Arena& arena, Interner& names, Diagnostics& diags);

}  // namespace gointerp::syntax
