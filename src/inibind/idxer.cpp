/*
 * Stores names in first-added order and finds them two ways: by exact text through byName_, or by
 * folded key through byFold_, which maps each fold to an index into names_.
 */
#include "inibind/idxer.h"

#include "inibind/strings_internal.h"

namespace inibind {

inibind::Idx Idxer::Idx(std::string_view name) const {
  auto it = byFold_.find(internal::FoldKey(name));
  if (it == byFold_.end()) return {};
  return inibind::Idx(names_[it->second]);
}

inibind::Idx Idxer::exact(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return {};
  return inibind::Idx(names_[it->second]);
}

void Idxer::Add(std::string_view name) {
  std::string n(name);
  if (byName_.contains(n)) return;
  const size_t i = names_.size();
  names_.push_back(n);
  byName_.emplace(n, i);
  // A second spelling that folds alike, such as PATH after Path, is still stored and found by
  // exact, but try_emplace leaves its fold pointing at Path, so Idx returns the first spelling.
  byFold_.try_emplace(internal::FoldKey(name), i);
}

}  // namespace inibind
