/*
 * Maps each distinct identifier text to one arena-held NameRep, so equal texts always yield the
 * same pointer. Ids count entries in the order they were first interned.
 */
#include "gointerp/syntax/intern.h"

#include <mutex>

namespace gointerp::syntax {

Name Interner::Intern(std::string_view text) {
  {
    std::shared_lock lk(mu_);
    if (auto it = map_.find(text); it != map_.end()) return it->second;
  }
  // Another thread may have interned the text between the two locks, so the lookup is repeated
  // under the exclusive lock before inserting.
  std::unique_lock lk(mu_);
  if (auto it = map_.find(text); it != map_.end()) return it->second;
  // The map key views the arena copy, not the caller's buffer.
  std::string_view kept = arena_.CopyString(text);
  NameRep* rep = arena_.New<NameRep>(kept, static_cast<uint32_t>(map_.size()));
  map_.emplace(kept, rep);
  return rep;
}

Name Interner::Find(std::string_view text) const {
  std::shared_lock lk(mu_);
  auto it = map_.find(text);
  return it == map_.end() ? nullptr : it->second;
}

}  // namespace gointerp::syntax
