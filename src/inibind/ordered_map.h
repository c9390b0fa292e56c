// inibind/ordered_map.h: maps that keep their keys in the order first added.
//
// `SectionMap<V>` holds the records of a subsection section (the `Stream`
// sections of a file, keyed by subsection name, case counts), or, with
// string values and the binding option "section=raw", a raw section.
// `IdxMap<V>` holds the values of a free-form section, keyed by the `Idx`
// of each name (idxer.h). Iteration follows insertion order. Values stay at
// their address while the map lives (no value is ever removed).
//
// Thread safety: a plain value; no locks.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "inibind/idxer.h"

namespace inibind {

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& o) : items_(o.items_), index_(o.index_) {}
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap o) noexcept {
    items_.swap(o.items_);
    index_.swap(o.index_);
    return *this;
  }

  // The value of `key`, or nullptr.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.contains(key); }

  // The value of `key`, added default-constructed at the end when absent;
  // the flag says whether it was added.
  std::pair<V*, bool> Emplace(const K& key) {
    auto [it, added] = index_.try_emplace(key, items_.size());
    if (added) items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
    return {&items_[it->second].second, added};
  }
  V& operator[](const K& key) { return *Emplace(key).first; }

  size_t size() const noexcept { return items_.size(); }
  bool empty() const noexcept { return items_.empty(); }
  auto begin() noexcept { return items_.begin(); }
  auto end() noexcept { return items_.end(); }
  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

  // The keys in insertion order.
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(items_.size());
    for (const auto& kv : items_) keys.push_back(kv.first);
    return keys;
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

 private:
  struct Hash {
    size_t operator()(const K& k) const {
      if constexpr (std::is_same_v<K, Idx>) {
        return std::hash<std::string>()(k.Name());
      } else {
        return std::hash<K>()(k);
      }
    }
  };
  std::deque<value_type> items_;
  std::unordered_map<K, size_t, Hash> index_;
};

// Records (or raw values) of a section, by subsection name.
template <class V>
using SectionMap = OrderedMap<std::string, V>;

// Values of a free-form section, by the index of their name.
template <class V>
using IdxMap = OrderedMap<Idx, V>;

}  // namespace inibind
