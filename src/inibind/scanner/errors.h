// inibind/scanner/errors.h: lexical errors with their positions.
//
// `Error` is one message at a position; `ErrorList` gathers them in order and
// turns into one `core::Error` (`Err`) whose text is the first error's,
// followed by " (and N more errors)" when there are more.
//
// Thread safety: plain values, owned by the task that scans.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "inibind/token/token.h"

namespace inibind::scanner {

struct Error {
  token::Position Pos;
  std::string Msg;

  // "position: message" when the position has a file name or a valid line;
  // otherwise the message alone.
  std::string String() const;
};

class ErrorList {
 public:
  void Add(token::Position pos, std::string_view msg);
  void Reset() noexcept { list_.clear(); }
  size_t Len() const noexcept { return list_.size(); }
  bool empty() const noexcept { return list_.empty(); }
  void Swap(size_t i, size_t j) noexcept { std::swap(list_[i], list_[j]); }
  // By file name (byte-wise), then by offset.
  bool Less(size_t i, size_t j) const noexcept;
  // Sorts by Less; errors at equal places keep their order.
  void Sort();
  // Sorts, then keeps only the first error of each file name and line.
  void RemoveMultiples();

  const Error& operator[](size_t i) const noexcept { return list_[i]; }
  auto begin() const noexcept { return list_.begin(); }
  auto end() const noexcept { return list_.end(); }

  // "no errors"; the single error's text; or "%s (and %d more errors)".
  std::string String() const;
  // No error for an empty list, else an error with the list's text.
  core::Error Err() const;

 private:
  std::vector<Error> list_;
};

}  // namespace inibind::scanner
