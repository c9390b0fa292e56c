/*
 * Errors are added in arrival order; Sort orders them by file name then offset, RemoveMultiples
 * sorts them and keeps one per line, and Err turns the list's text into a single core::Error.
 */
#include "inibind/scanner/errors.h"

#include <algorithm>

#include "core/gofmt.h"

namespace inibind::scanner {

std::string Error::String() const {
  // A position with no file name and no valid line adds nothing, so the message stands alone.
  if (!Pos.Filename.empty() || Pos.IsValid()) return Pos.String() + ": " + Msg;
  return Msg;
}

void ErrorList::Add(token::Position pos, std::string_view msg) {
  list_.push_back(Error{std::move(pos), std::string(msg)});
}

static bool lessError(const Error& a, const Error& b) {
  if (a.Pos.Filename != b.Pos.Filename) return a.Pos.Filename < b.Pos.Filename;
  return a.Pos.Offset < b.Pos.Offset;
}

bool ErrorList::Less(size_t i, size_t j) const noexcept { return lessError(list_[i], list_[j]); }

void ErrorList::Sort() { std::stable_sort(list_.begin(), list_.end(), lessError); }

void ErrorList::RemoveMultiples() {
  Sort();
  std::vector<Error> kept;
  for (auto& e : list_) {
    // After sorting, errors on the same file and line are adjacent, so comparing with the last
    // kept one keeps only the one with the lowest offset on each line.
    if (!kept.empty() && kept.back().Pos.Filename == e.Pos.Filename && kept.back().Pos.Line == e.Pos.Line) continue;
    kept.push_back(std::move(e));
  }
  list_ = std::move(kept);
}

std::string ErrorList::String() const {
  switch (list_.size()) {
    case 0:
      return "no errors";
    case 1:
      return list_[0].String();
    default:
      return core::Sprintf("%s (and %d more errors)", list_[0].String(), list_.size() - 1);
  }
}

core::Error ErrorList::Err() const {
  if (list_.empty()) return {};
  return core::Error(String());
}

}  // namespace inibind::scanner
