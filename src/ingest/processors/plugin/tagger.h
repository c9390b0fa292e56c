// ingest/processors/plugin/tagger.h: tag names and numbers, as the ingest
// muxer keeps them.
//
// One interface for the preprocessor chain (processors::Tagger names it),
// the preprocessors that route, forward or name tags, and the plugin
// programs, which get the chain's tagger at configuration.
//
// Thread safety: implementations accept calls from several threads at once
// (several chains, and the tasks a plugin program starts).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "ingest/entry/entry.h"

namespace ingest::processors::plugin {

class Tagger {
 public:
  virtual ~Tagger() = default;
  // The names of every known tag, in no fixed order.
  virtual std::vector<std::string> KnownTags() const = 0;
  // The name of tag number `t`, and whether there is one.
  virtual std::pair<std::string, bool> LookupTag(entry::EntryTag t) const = 0;
  // The number of `name`, numbering it when new; the writer's error for a
  // name it refuses.
  virtual core::Result<entry::EntryTag> NegotiateTag(std::string_view name) = 0;
};

}  // namespace ingest::processors::plugin
