// gointerp/syntax/pos.h: source positions and diagnostics.
//
// A `Pos` is a 1-based line and a 1-based byte column inside one file; a
// zero line means "unknown". Diagnostics print as the Go compiler prints
// them: "file.go:12:5: message".
//
// Thread safety: values only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gointerp::syntax {

struct Pos {
  uint32_t line = 0;
  uint32_t col = 0;

  bool Known() const noexcept { return line > 0; }
  friend bool operator==(Pos, Pos) = default;
  friend auto operator<=>(Pos, Pos) = default;
};

// One diagnostic of a file.
struct Diagnostic {
  std::string file;
  Pos pos;
  std::string msg;

  // "file:line:col: msg".
  std::string String() const;
};

// The diagnostics of a run, in the order they were found.
using Diagnostics = std::vector<Diagnostic>;

}  // namespace gointerp::syntax
