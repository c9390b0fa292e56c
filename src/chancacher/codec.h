// chancacher/codec.h: how values of a ChanCacher are stored on disk.
//
// A codec is a specialisation of `Codec<T>` with
//
//   static constexpr uint8_t kId;                  // written into every file
//   static bool Empty(const T& v);                 // empty values are dropped
//   static core::Error Encode(const T& v, std::vector<uint8_t>& out);  // appends
//   static core::Result<T> Decode(const core::Bytes& payload);
//
// Two are defined here, for the values the muxer queues: one entry and a list
// of entries. The entry form stores the source with its length (0, 4 or 16
// bytes), so that an entry without a source comes back without one (the
// entry header alone cannot tell an empty source from "::"), and the full
// nanoseconds of the time; tag, data and enumerated values travel in the
// entry's own encoding. Decoded entries are new objects whose data share one
// buffer per stored value.
//
// Thread safety: the codecs are stateless.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "ingest/entry/entry.h"

namespace chancacher {

inline const core::Error ErrBadCacheValue{"cached value cannot be decoded"};

template <class T>
struct Codec;

template <>
struct Codec<std::shared_ptr<ingest::entry::Entry>> {
  using Value = std::shared_ptr<ingest::entry::Entry>;
  static constexpr uint8_t kId = 1;
  static bool Empty(const Value& v) noexcept { return v == nullptr; }
  // ErrDataSizeTooLarge and the other entry encoding errors.
  static core::Error Encode(const Value& v, std::vector<uint8_t>& out);
  // ErrBadCacheValue for a payload that is not one whole entry.
  static core::Result<Value> Decode(const core::Bytes& payload);
};

template <>
struct Codec<std::vector<std::shared_ptr<ingest::entry::Entry>>> {
  using Value = std::vector<std::shared_ptr<ingest::entry::Entry>>;
  static constexpr uint8_t kId = 2;
  // A list without entries carries nothing. Null elements are left out.
  static bool Empty(const Value& v) noexcept { return v.empty(); }
  static core::Error Encode(const Value& v, std::vector<uint8_t>& out);
  static core::Result<Value> Decode(const core::Bytes& payload);
};

}  // namespace chancacher
