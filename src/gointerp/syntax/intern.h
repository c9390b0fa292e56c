// gointerp/syntax/intern.h: interned identifiers.
//
// Every identifier of a program is stored once; a `Name` is a pointer to that
// one copy, so names compare and hash by pointer. The interner outlives every
// tree that refers to it.
//
// Thread safety: `Intern` and `Find` may be called from any thread (the
// process's interner of the shared standard packages is used by every
// program that imports them, gointerp/types/importer.h).
#pragma once

#include <cstdint>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>

#include "gointerp/syntax/arena.h"

namespace gointerp::syntax {

struct NameRep {
  std::string_view text;
  uint32_t id;  // dense, in the order of first appearance
};
using Name = const NameRep*;

class Interner {
 public:
  Interner() = default;
  Interner(const Interner&) = delete;
  Interner& operator=(const Interner&) = delete;

  // The one `Name` for `text`.
  Name Intern(std::string_view text);
  // The `Name` for `text` when it was interned before, null otherwise.
  Name Find(std::string_view text) const;
  size_t size() const {
    std::shared_lock lk(mu_);
    return map_.size();
  }

 private:
  mutable std::shared_mutex mu_;
  Arena arena_;
  std::unordered_map<std::string_view, Name> map_;
};

}  // namespace gointerp::syntax
