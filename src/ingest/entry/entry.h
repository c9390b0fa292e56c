// ingest/entry/entry.h: the entry record and its encodings.
//
// An `Entry` is the unit of data everywhere in the system: a time, a source
// address, a 16-bit tag, the data bytes and a block of enumerated values. Its
// encoded form is a 34-byte little-endian header, the data, and (when the
// entry has enumerated values) the encoded block:
//
//   bytes 0-3    u32: bits 0-29 data length, bit 30 block follows, bit 31 4-byte source
//   bytes 4-11   i64: TS.Sec
//   bytes 12-15  u32: low 32 bits of TS.Nsec
//   bytes 16-17  u16: Tag
//   bytes 18-33  source: 4 bytes (then 12 zero bytes) or 16 bytes
//
// Codecs come in three shapes: on a caller's buffer (bytes written or
// consumed, and an error), on a byte stream (write-all and read-all loops),
// and as a new buffer. Decoders whose names end in `Alt` leave the data as
// views into the caller's buffer (which they keep alive) instead of copying.
//
// Thread safety: none. An entry handed to the muxer belongs to it; a caller
// that keeps using an entry another task may change takes a `DeepCopy`.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"
#include "core/io.h"
#include "core/ip.h"
#include "ingest/entry/enumerated.h"
#include "ingest/entry/evblock.h"
#include "ingest/entry/timestamp.h"

namespace ingest::entry {

using EntryTag = uint16_t;
using EntryKey = int64_t;

inline constexpr int ENTRY_HEADER_SIZE = 34;
inline constexpr int SRC_SIZE = 16;
inline constexpr int IPV4_SRC_SIZE = 4;
inline constexpr uint32_t MaxDataSize = 0x3FFFFFFF;  // the width of the length field
inline constexpr uint32_t MaxSliceCount = 0x3FFFFFFF;
inline constexpr EntryTag DefaultTagId = 0;
inline constexpr EntryTag OstrelixTagId = 0xFFFF;
inline std::string DefaultTagName = "default";
inline std::string OstrelixTagName = "ostrelix";

inline const core::Error ErrDataSizeTooLarge{"Entry data size is too large, must be < 1GB"};
inline const core::Error ErrInvalidHeader{"Invalid Entry header in decode"};
inline const core::Error ErrFailedHeaderWrite{"Failed to write header while encoding"};
inline const core::Error ErrSliceLenTooLarge{"Slice length is too large for encoding"};
inline const core::Error ErrSliceSizeTooLarge{"Slice size is too large for encoding"};
// A decoded entry list whose entries add up to more than its stated size.
inline const core::Error ErrSliceSizeMismatch{"Slice entries exceed the stated slice size"};

// The header fields, as the package-level header decoders give them.
struct HeaderFields {
  Timestamp TS;
  core::IP SRC;
  EntryTag Tag = 0;
  bool HasEVs = false;
  bool IPv4 = false;
  uint32_t DataLen = 0;
};

// All fields of a 34-byte header; the caller passes the whole header.
HeaderFields DecodeHeader(const uint8_t* buf) noexcept;
// Tag and seconds from a buffer of at least 18 bytes.
std::pair<EntryTag, int64_t> DecodeHeaderTagSec(const uint8_t* buf) noexcept;
// Everything but the source (SRC stays empty) from a buffer of at least 18 bytes.
HeaderFields DecodePartialHeader(const uint8_t* buf) noexcept;
// The size of the encoded entry at the front of `buf`: 0 and
// ErrInvalidHeader for fewer than 34 bytes; the size known so far and
// ErrInvalidBufferSize when the buffer ends early; the size and
// ErrEnumeratedValueBlockCorrupt for a bad block header.
core::Result<int64_t> EntrySize(std::span<const uint8_t> buf) noexcept;

struct HeaderDecodeResult {
  uint32_t dataLen = 0;
  bool hasEVs = false;
  core::Error err;
};

struct Entry {
  Timestamp TS;
  core::IP SRC;
  EntryTag Tag = 0;
  core::Bytes Data;
  EVBlock EVB;

  // ---- header ----
  // Writes the 34 header bytes; source bytes the source does not cover are
  // zeroed. Result: whether a block follows. ErrInvalidBufferSize for a
  // buffer under 34 bytes, ErrDataSizeTooLarge for oversized data.
  core::Result<bool> EncodeHeader(std::span<uint8_t> buf) const noexcept;
  // Sets TS, Tag and SRC from a header; leaves Data and EVB alone.
  HeaderDecodeResult DecodeHeader(std::span<const uint8_t> buf) noexcept;
  // The same on a whole 34-byte header, without the length test.
  HeaderDecodeResult decodeHeader(const uint8_t* buf) noexcept;

  // ---- whole entries in a buffer ----
  // Header, data (not copied when already in place) and block: bytes
  // written, or -1 and the error.
  core::Result<int64_t> Encode(std::span<uint8_t> buf) const;
  // A new buffer of exactly Size() bytes.
  std::expected<core::Bytes, core::Error> MarshallBytes() const;
  // Source and data copied: bytes consumed; -1 and ErrInvalidBufferSize for a
  // short buffer; 34 + data length and the block's error when it fails.
  core::Result<int64_t> Decode(std::span<const uint8_t> buf);
  // Data and values' data are views of `buf`: bytes consumed; 0 and the error
  // on failure.
  core::Result<int64_t> DecodeAlt(const core::Bytes& buf);
  core::Error DecodeEntry(std::span<const uint8_t> buf);
  // Data a view of `buf`, enumerated values copied.
  core::Error DecodeEntryAlt(const core::Bytes& buf);

  // ---- byte streams ----
  core::Result<int64_t> EncodeWriter(core::Writer& w) const;
  core::Error DecodeReader(core::Reader& r);
  core::Error ReadEVs(core::Reader& r);
  core::Result<int64_t> EVEncodeWriter(core::Writer& w) const;

  // ---- enumerated values ----
  const std::vector<EnumeratedValue>& EnumeratedValues() const noexcept { return EVB.Values(); }
  void ClearEnumeratedValues() noexcept { EVB.Reset(); }
  core::Error AddEnumeratedValue(EnumeratedValue ev);
  core::Error AddEnumeratedValues(std::span<const EnumeratedValue> evs);
  core::Error AddEnumeratedValueEx(std::string_view name, const NativeValue& v);
  // The first value of that name as a native value; nullopt when absent or
  // of an invalid type.
  std::optional<NativeValue> GetEnumeratedValue(std::string_view name) const;
  // Appends every valid value of `other` (replacing by name); nothing when
  // `other` is null or has no values.
  void CopyEnumeratedBlock(const Entry* other);
  size_t EVCount() const noexcept { return EVB.Count(); }
  uint64_t EVSize() const noexcept { return EVB.Size(); }

  // ---- other ----
  EntryKey Key() const noexcept { return TS.Sec; }
  // 34 + data length + block size.
  uint64_t Size() const noexcept { return ENTRY_HEADER_SIZE + Data.size() + EVB.Size(); }
  Entry DeepCopy() const;
  // The first difference, or no error when equal; `other` may be null.
  core::Error Compare(const Entry* other) const;
  // {"TS":...,"SRC":...,"Tag":...,"Data":...,"EVB":[...]}
  std::expected<std::string, core::Error> MarshalJSON() const;
};

// Compare with either side possibly absent.
core::Error CompareEntries(const Entry* a, const Entry* b);

// A counted list of entries with its own stream form: u32 count, u32 total
// size (8 + the entries' sizes), then each entry as Entry::EncodeWriter.
struct EntrySlice {
  std::vector<Entry> Entries;

  core::Result<int64_t> EncodeWriter(core::Writer& w) const;
  // Reads count, total and the entries. The list grows as entries arrive
  // (a stated count is never allocated up front) and reading stops with
  // ErrSliceSizeMismatch once the entries pass the stated total. On failure
  // the list holds the entries read in full.
  core::Error DecodeReader(core::Reader& r);
  uint64_t Size() const noexcept;
};

}  // namespace ingest::entry
