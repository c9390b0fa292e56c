// ingest/processors/plugin/goengine/pkg_ingest.h: package varnetta/ingest
// offered to plugin programs.
//
// The package's tags, authentication hashes, human-readable sizes and rates,
// protocol constants and error values, and the muxers a program builds
// (NewMuxer and the other constructors). Error values are those package
// ingest returns: a native names the value its error carries and the Go side
// gives the package's own variable (or an error that unwraps to it), so
// errors.Is holds in a program.
//
// A muxer a program builds belongs to the program: the program's
// `IngestOwner` holds it, and closes every muxer it holds when the program
// goes. The muxer's waits (writes, Sync, WaitForHot, Close) run without the
// program's lock and end when the program is cancelled.
//
// Thread safety: an IngestOwner's muxer table is guarded by its own lock;
// the entry layout and value lists are used under the program's lock.
#pragma once

#include <cstdint>
#include <expected>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "gointerp/native/native.h"
#include "ingest/muxer.h"
#include "ingest/processors/plugin/goengine/entries.h"

namespace ingest::processors::plugin::goengine {

inline constexpr std::string_view kIngestPath = "varnetta/ingest";

// What one program's package varnetta/ingest holds: its muxers, by handle.
class IngestOwner {
 public:
  IngestOwner() = default;
  ~IngestOwner();
  IngestOwner(const IngestOwner&) = delete;
  IngestOwner& operator=(const IngestOwner&) = delete;

  // The handle of a new muxer of the program (never 0).
  uint64_t Add(MuxerPtr m);
  // The muxer of a handle; null for one the program does not hold.
  MuxerPtr Get(uint64_t h) const;
  // Closes every muxer of the program (they stay in the table, closed).
  void CloseAll();
  // The layout of []*entry.Entry in this program.
  std::expected<const EntryLayout*, core::Error> Layout(const gointerp::runtime::TypeDesc* batch);
  SharedLists& lists() { return lists_; }

 private:
  mutable std::mutex mu_;
  std::vector<MuxerPtr> muxers_;
  std::optional<EntryLayout> layout_;
  SharedLists lists_;
};

// Package varnetta/ingest bound to `owner` (which must outlive the program's
// code).
gointerp::native::Package IngestPackage(IngestOwner* owner);

}  // namespace ingest::processors::plugin::goengine
