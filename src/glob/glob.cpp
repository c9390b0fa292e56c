/*
 * Compiles a pattern in two stages: syntax::Parse builds a tree, and compiler::Compile turns it
 * into a matcher tree. An error from either stage is passed on unchanged, and MustCompile turns
 * that error into a CompileError.
 */
#include "glob/glob.h"

#include "glob/compiler/compiler.h"
#include "glob/syntax/syntax.h"

namespace glob {

std::expected<Glob, core::Error> Compile(std::string_view pattern, std::u32string_view separators) {
  auto tree = syntax::Parse(pattern);
  if (!tree) return std::unexpected(tree.error());
  auto m = compiler::Compile(**tree, separators);
  if (!m) return std::unexpected(m.error());
  return Glob(*std::move(m));
}

Glob MustCompile(std::string_view pattern, std::u32string_view separators) {
  auto g = Compile(pattern, separators);
  if (!g) throw CompileError(g.error());
  return *std::move(g);
}

std::string QuoteMeta(std::string_view s) {
  std::string out;
  // Reserving twice the size covers the worst case, where every byte is special and gets a
  // backslash.
  out.reserve(s.size() * 2);
  for (char c : s) {
    if (syntax::Special(c)) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace glob
