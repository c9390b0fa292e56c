// A Tagger for the preprocessor benchmarks: tags numbered in the order
// first asked for, as the muxer does.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ingest/processors/processors.h"

namespace bench {

class Tagger final : public ingest::processors::Tagger {
 public:
  std::vector<std::string> KnownTags() const override { return names_; }
  std::pair<std::string, bool> LookupTag(ingest::entry::EntryTag t) const override {
    if (t < names_.size()) return {names_[t], true};
    return {"", false};
  }
  core::Result<ingest::entry::EntryTag> NegotiateTag(std::string_view name) override {
    for (size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return {static_cast<ingest::entry::EntryTag>(i), {}};
    }
    names_.emplace_back(name);
    return {static_cast<ingest::entry::EntryTag>(names_.size() - 1), {}};
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace bench
