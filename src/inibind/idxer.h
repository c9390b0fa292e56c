// inibind/idxer.h: names of a free-form section.
//
// A free-form ("user-variable") section takes any key. Its record holds an
// `Idxer` (keys matched without regard to case) or a `CasedIdxer` (keys
// matched exactly) and exactly one other field, an `IdxMap` (or an optional
// one) from `Idx` to the key's value:
//
//   struct VariableConfig : inibind::Idxer {
//     std::optional<inibind::IdxMap<std::vector<std::string>>> Vals;
//   };
//   INIBIND_FIELDS(VariableConfig, INIBIND_BASE(inibind::Idxer), INIBIND_FIELD(Vals))
//
// The reader adds each key to the name set as first written (Path, then
// PATH, share the entry named Path), and stores the value into that entry:
// with list values every occurrence appends one value and a key written
// alone empties the list.
//
// Thread safety: not locked. A record's names are filled while it is read
// and only read afterwards.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace inibind {

// The canonical name of a user variable; equal when the names are equal.
// The empty Idx names nothing.
class Idx {
 public:
  Idx() = default;
  explicit Idx(std::string name) : n(std::move(name)) {}
  const std::string& Name() const noexcept { return n; }
  bool empty() const noexcept { return n.empty(); }
  friend bool operator==(const Idx&, const Idx&) = default;
  friend auto operator<=>(const Idx&, const Idx&) = default;

 private:
  std::string n;
};

// A set of names, found without regard to case (Unicode simple folding).
class Idxer {
 public:
  // The index of the stored name equal to `name` without regard to case, or
  // the empty index.
  inibind::Idx Idx(std::string_view name) const;
  // All stored names, in the order first added.
  std::vector<std::string> Names() const { return names_; }
  // Adds a name (the binding does so for each new key).
  void Add(std::string_view name);

  friend bool operator==(const Idxer& a, const Idxer& b) { return a.names_ == b.names_; }

 protected:
  // The stored name exactly equal to `name`, or the empty index.
  inibind::Idx exact(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, size_t> byFold_;   // FoldKey -> first name
  std::unordered_map<std::string, size_t> byName_;   // name -> index
};

// A set of names found exactly.
class CasedIdxer : public Idxer {
 public:
  inibind::Idx Idx(std::string_view name) const { return exact(name); }
};

}  // namespace inibind
