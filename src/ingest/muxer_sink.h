// ingest/muxer_sink.h: the ingest muxer as a TagSink (sink.h), the writer
// and tagger the program hands to preprocessor chains.
//
// Thread safety: as the muxer's, every member may be called from any
// thread, by many at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ingest/muxer.h"
#include "ingest/sink.h"

namespace ingest {

// Passes every call on to the muxer unchanged (its errors included). Shares
// the muxer: the program keeps closing it.
class MuxerTagWriter final : public TagSink {
 public:
  explicit MuxerTagWriter(MuxerPtr m) : m_(std::move(m)) {}

  std::vector<std::string> KnownTags() const override { return m_->KnownTags(); }
  std::pair<std::string, bool> LookupTag(entry::EntryTag t) const override { return m_->LookupTag(t); }
  core::Result<entry::EntryTag> NegotiateTag(std::string_view name) override { return m_->NegotiateTag(name); }

  core::Error WriteBatch(std::vector<EntryPtr> ents) override { return m_->WriteBatch(std::move(ents)); }
  core::Error WriteBatchContext(const core::Context& ctx, std::vector<EntryPtr> ents) override {
    return m_->WriteBatchContext(ctx, std::move(ents));
  }
  core::Error WriteEntry(EntryPtr ent) override { return m_->WriteEntry(std::move(ent)); }
  core::Error WriteEntryContext(const core::Context& ctx, EntryPtr ent) override {
    return m_->WriteEntryContext(ctx, std::move(ent));
  }

 private:
  MuxerPtr m_;
};

// A sink over `m` (which must not be null).
inline std::shared_ptr<TagSink> NewMuxerTagWriter(MuxerPtr m) { return std::make_shared<MuxerTagWriter>(std::move(m)); }

}  // namespace ingest
