// ingest/sink.h: what a producer of entries needs of the place its entries
// go: a writer of entries (`EntrySink`) that also keeps the tag names and
// numbers (`Tagger`), together a `TagSink`.
//
// The preprocessor chain, the preprocessors that route, forward or name
// tags, and the plugin programs see the sink only through these interfaces;
// the ingest muxer is the one the program hands them (muxer_sink.h).
//
// Thread safety: implementations accept calls from several threads at once
// (several chains, and the tasks a plugin program starts).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/error.h"
#include "ingest/entry/entry.h"

namespace ingest {

// Tag names and numbers, as the ingest muxer keeps them.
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

// Where entries are written.
class EntrySink {
 public:
  using EntryPtr = std::shared_ptr<entry::Entry>;

  virtual ~EntrySink() = default;
  // An empty list is accepted with no effect.
  virtual core::Error WriteBatch(std::vector<EntryPtr> ents) = 0;
  // As WriteBatch; the wait for room also ends when `ctx` ends.
  virtual core::Error WriteBatchContext(const core::Context& ctx, std::vector<EntryPtr> ents) = 0;
  virtual core::Error WriteEntry(EntryPtr ent) = 0;
  virtual core::Error WriteEntryContext(const core::Context& ctx, EntryPtr ent) = 0;
};

// A writer of entries that also keeps the tags.
class TagSink : public Tagger, public EntrySink {};

}  // namespace ingest
