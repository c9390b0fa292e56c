// ingest/state.h: the ingester state report (`IngesterState`), sent as JSON
// in the INGESTER_STATE frame.
//
// JSON form, compact, keys in this order: "UUID", "Name", "Version",
// "Label", "IP" (text form, "" when absent), "Hostname", "Entries", "Size",
// "Uptime" (nanoseconds), "Tags" ([] when empty), "CacheState", "CacheSize",
// "LastSeen" (RFC 3339 with up to nine fractional digits), "Children"
// (object of child states, keys in ascending byte order, {} when empty),
// then "Configuration" and "Metadata" (raw JSON, left out when empty), then
// "Dropped" (left out when 0).
// Strings escape <, > and & as \u003c, \u003e, \u0026, as Go's encoder does.
//
// Frame body: a u32 little-endian length n and n bytes of JSON. A sender
// sends 1 to maxIngestStateSize bytes; a reader accepts lengths up to
// maxIngestStateStupidSize, decodes bodies up to maxIngestStateSize and reads
// past larger ones.
//
// Thread safety: a record is a plain value without a lock; give other
// threads a Copy. The raw JSON strings are immutable and shared by copies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/duration.h"
#include "core/error.h"
#include "core/gotime.h"
#include "core/io.h"
#include "core/ip.h"

namespace ingest {

inline constexpr uint32_t maxIngestStateSize = 1048576;
inline constexpr uint32_t maxIngestStateStupidSize = 67108864;

inline const core::Error ErrInvalidIngestStateHeader{"Invalid ingest state header"};
inline const core::Error ErrOversizedIngestState{"ingester state block absurdly large"};
inline const core::Error errStateSizeWrite{"Failed to write ingest state size block"};
inline const core::Error errStateBodyWrite{"Failed to write encoded ingest state"};

// Raw JSON text, shared between copies and only ever replaced whole.
using RawJSON = std::shared_ptr<const std::string>;

struct IngesterState {
  std::string UUID;
  std::string Name;
  std::string Version;
  std::string Label;
  core::IP IP;
  std::string Hostname;
  uint64_t Entries = 0;
  uint64_t Size = 0;
  core::Duration Uptime = 0;
  std::vector<std::string> Tags;
  std::string CacheState;
  uint64_t CacheSize = 0;
  core::Time LastSeen;
  std::map<std::string, IngesterState> Children;
  RawJSON Configuration;  // null or empty: left out
  RawJSON Metadata;       // null or empty: left out
  // Entries dropped because an indexer refused to number their tag.
  uint64_t Dropped = 0;  // 0: left out

  // The JSON text (see the top of this file). Fails when LastSeen's year is
  // outside 0..9999 or a raw JSON member is not valid JSON.
  core::Result<std::string> MarshalJSON() const;
  // Size of the JSON text plus the line feed a stream encoder adds, counted
  // without building the text.
  core::Result<uint32_t> EncodedSize() const;
  // Writes the frame body. JSON of 0 or more than maxIngestStateSize bytes
  // gives ErrInvalidIngestStateHeader and writes nothing; short writes give
  // errStateSizeWrite / errStateBodyWrite.
  core::Error Write(core::Writer& w) const;
  // Reads a frame body into this record (keys matched without regard to
  // case, unknown keys ignored, missing keys leave fields as they are).
  // Length 0: ErrInvalidIngestStateHeader; above maxIngestStateStupidSize:
  // ErrOversizedIngestState; a body above maxIngestStateSize is read past and
  // the record left unchanged. "failed to read ingest state: %w" and
  // "failed to discard oversized ingest state: %w" wrap read failures.
  core::Error Read(core::Reader& r);
  // A deep copy (children copied; raw JSON shared).
  IngesterState Copy() const { return *this; }
};

// For every child: with depth <= 0 drop its children; empty its
// Configuration and Metadata; trim its children with depth - 1. Called with
// 8 it keeps nine levels of children below the state.
void trimChildConfigs(std::map<std::string, IngesterState>& children, int depth);

}  // namespace ingest
