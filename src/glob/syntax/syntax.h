// glob/syntax: a pattern text to its syntax tree.
//
// `Parse` runs the lexer and the parser over a pattern; `Special` is the
// lexer's test for the seven special bytes.
//
// Thread safety: reentrant.
#pragma once

#include <expected>
#include <string_view>

#include "core/error.h"
#include "glob/syntax/ast/ast.h"
#include "glob/syntax/lexer/lexer.h"

namespace glob::syntax {

// The root of the tree of `pattern`, or the lexing or parsing error.
std::expected<ast::NodePtr, core::Error> Parse(std::string_view pattern);

using lexer::Special;

}  // namespace glob::syntax
