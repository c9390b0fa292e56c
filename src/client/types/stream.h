// client/types/stream.h: the record stream of a list of StringTagEntry.
//
// A stream is a CBOR sequence (RFC 8949, RFC 8742) of two data items:
//
//  1. The type descriptions, a map:
//       "type":  "[]StringTagEntry"  (the type of the value that follows)
//       "types": an array of record types, each a map with "name" and
//                "fields", an array of [field name, field type] pairs in
//                declaration order. Field types are "int", "uint", "string",
//                "bytes", "[]<type>" for lists, or a record type's name.
//     The records are StringTagEntry (TS Time, Tag string, SRC bytes, Data
//     bytes, Enumerated []EnumeratedPair), Time (Sec int: Unix seconds,
//     Nsec uint: 0 to 999999999, Offset int: the zone's seconds east of
//     UTC), EnumeratedPair (Name string, Value string, RawValue
//     RawEnumeratedValue) and RawEnumeratedValue (Type uint, Data bytes).
//  2. The value: an array of records, each a map keyed by field name (text
//     keys, in declaration order). Empty fields (zero time, empty text, no
//     bytes, empty list) are left out; a Time is written with all three
//     members.
//
// Only definite lengths are written; the writer never fails. The reader
// takes what the writer writes and any reordering of map members; unknown
// members are skipped, so the descriptions may grow.
//
// Thread safety: a StreamEncoder belongs to one thread; DecodeStream is
// reentrant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "client/types/types.h"
#include "core/error.h"

namespace client::types {

// Every failure of DecodeStream wraps this error.
inline const core::Error ErrBadStream{"bad record stream"};

// A point in time as the stream stores it.
struct StreamTime {
  int64_t Sec = 0;     // Unix seconds
  int32_t Nsec = 0;    // 0 to 999999999
  int32_t Offset = 0;  // seconds east of UTC
};

// Writes one stream into a caller's buffer.
class StreamEncoder {
 public:
  // Empties `bb` and writes the type descriptions and the head of a list of
  // `count` records; exactly `count` Add calls must follow. `bb` must
  // outlive the encoder.
  StreamEncoder(std::vector<uint8_t>& bb, size_t count);

  void Add(const StringTagEntry& e);
  // One record from its fields; `ts` null for the zero time.
  void Add(const StreamTime* ts, std::string_view tag, std::span<const uint8_t> src, std::span<const uint8_t> data,
           std::span<const EnumeratedPair> enumerated = {});

 private:
  std::vector<uint8_t>& bb_;
};

// The fields of a time as the stream stores them.
StreamTime ToStreamTime(const core::Time& t) noexcept;

// One complete stream of `ents` into `bb` (emptied first).
void EncodeStream(std::vector<uint8_t>& bb, std::span<const StringTagEntry> ents);

// Reads one complete stream: the records in order, times in a fixed zone of
// their stored offset (UTC for 0). Malformed input, a value of another type
// or bytes after the value give an error wrapping ErrBadStream that names
// the byte offset.
core::Result<std::vector<StringTagEntry>> DecodeStream(std::span<const uint8_t> rec);

}  // namespace client::types
