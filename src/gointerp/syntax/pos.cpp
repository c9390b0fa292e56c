/*
 * Renders a diagnostic as "file:line:col: msg", leaving out the line and column when the line is
 * zero.
 */
#include "gointerp/syntax/pos.h"

namespace gointerp::syntax {

std::string Diagnostic::String() const {
  std::string out = file;
  if (pos.Known()) {
    out += ':';
    out += std::to_string(pos.line);
    out += ':';
    out += std::to_string(pos.col);
  }
  out += ": ";
  out += msg;
  return out;
}

}  // namespace gointerp::syntax
