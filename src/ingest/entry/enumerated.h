// ingest/entry/enumerated.h: enumerated values, the typed name/value
// attachments of an entry.
//
// `EnumeratedData` is a value's bytes and an 8-bit type id (1 to 17);
// `EnumeratedValue` adds its name (1 to 1024 bytes). Constructors for the
// native types never fail and may build invalid values (an over-long text, an
// odd-length hardware address); the entry's add operations and the encoders
// refuse those. Decoders never accept an invalid value.
//
// Wire form of one value (little-endian): total size u16, name length u16,
// data length u16, type id u8, reserved u8 (0), then name and data.
//
// Thread safety: plain values. Constructors documented as sharing keep a
// reference to the caller's bytes; changing those bytes changes the value.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/bytes.h"
#include "core/error.h"
#include "core/gotime.h"
#include "core/io.h"
#include "core/ip.h"
#include "ingest/entry/timestamp.h"

namespace ingest::entry {

inline constexpr size_t MaxEvNameLength = 1024;
inline constexpr size_t MaxEvDataLength = 64503;
inline constexpr size_t MaxEvSize = 65535;
inline constexpr size_t kEvHeaderLen = 8;

// Type ids.
inline constexpr uint8_t EVTypeSlice = 1;
inline constexpr uint8_t EVTypeBool = 2;
inline constexpr uint8_t EVTypeByte = 3;
inline constexpr uint8_t EVTypeInt8 = 4;
inline constexpr uint8_t EVTypeInt16 = 5;
inline constexpr uint8_t EVTypeUint16 = 6;
inline constexpr uint8_t EVTypeInt32 = 7;
inline constexpr uint8_t EVTypeUint32 = 8;
inline constexpr uint8_t EVTypeInt64 = 9;
inline constexpr uint8_t EVTypeUint64 = 10;
inline constexpr uint8_t EVTypeFloat32 = 11;
inline constexpr uint8_t EVTypeFloat64 = 12;
inline constexpr uint8_t EVTypeString = 13;
inline constexpr uint8_t EVTypeMAC = 14;
inline constexpr uint8_t EVTypeIP = 15;
inline constexpr uint8_t EVTypeTS = 16;
inline constexpr uint8_t EVTypeDuration = 17;

inline const core::Error ErrInvalidName{"invalid enumerated value name"};
inline const core::Error ErrInvalid{"invalid enumerated value"};
inline const core::Error ErrCorruptedEnumeratedValue{"enumerated value buffer is corrupt"};
inline const core::Error ErrTruncatedEnumeratedValue{"enumerated value buffer is truncated"};
inline const core::Error ErrUnknownType{"unknown native type"};
inline const core::Error ErrInvalidEnumeratedData{"invalid enumerated data type or data package"};
// Inference failures.
inline const core::Error ErrEVStringTooLarge{"Enumerated Data string is too large"};
inline const core::Error ErrEVSliceTooLarge{"Enumerated Data byteslice is too large"};
inline const core::Error ErrInvalidHardwareAddrLength{"invalid HardwareAddr length"};
inline const core::Error ErrInvalidIPLength{"invalid IP length"};
// Shared by every codec of the package.
inline const core::Error ErrInvalidBufferSize{"Invalid buffer size, too small"};
inline const core::Error ErrFailedBodyWrite{"Failed to write body while encoding"};
inline const core::Error ErrFailedBodyRead{"Failed to read body while decoding"};

// A hardware (MAC) address; its bytes are shared, not copied.
struct HardwareAddr {
  core::Bytes bytes;
};

// A native value: what inference takes and `Interface` gives back. Durations
// are nanosecond counts; the platform's signed and unsigned integers are the
// 64-bit alternatives.
using NativeValue =
    std::variant<std::monostate,  // no value
                 core::Bytes,     // byte list
                 bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
                 std::string, HardwareAddr, core::IP, Timestamp, core::Time, std::chrono::nanoseconds>;

class EnumeratedData {
 public:
  // Type id 0: not valid.
  EnumeratedData() noexcept = default;

  bool Valid() const noexcept;
  uint8_t Type() const noexcept { return evtype_; }
  const core::Bytes& Data() const noexcept { return data_; }

  // The native value; see the type table for data of a wrong length.
  NativeValue Interface() const;
  // The text form.
  std::string String() const;
  // The JSON form of `Interface`'s result; fails for non-finite floats.
  std::expected<std::string, core::Error> MarshalJSON() const;
  // Any JSON value through `InferEnumeratedData`: numbers become 64-bit
  // floats, strings text, true/false booleans; null, arrays and objects give
  // ErrUnknownType. On failure the value is unchanged.
  core::Error UnmarshalJSON(std::string_view json);

  friend EnumeratedData SliceEnumData(core::Bytes b) noexcept;
  friend std::expected<EnumeratedData, core::Error> NewEnumeratedData(uint8_t evtype, core::Bytes b);
  friend class EnumeratedValue;
  // For constructors and decoders of this package.
  static EnumeratedData Make(uint8_t evtype, core::Bytes b) noexcept {
    EnumeratedData d;
    d.evtype_ = evtype;
    d.data_ = std::move(b);
    return d;
  }

 private:
  core::Bytes data_;
  uint8_t evtype_ = 0;
};

// Constructors, one per native type; they check nothing and never fail.
EnumeratedData SliceEnumData(core::Bytes b) noexcept;  // shared
EnumeratedData BoolEnumData(bool v);
EnumeratedData ByteEnumData(uint8_t v);
EnumeratedData Int8EnumData(int8_t v);
EnumeratedData Int16EnumData(int16_t v);
EnumeratedData Uint16EnumData(uint16_t v);
EnumeratedData Int32EnumData(int32_t v);
EnumeratedData Uint32EnumData(uint32_t v);
EnumeratedData Int64EnumData(int64_t v);
EnumeratedData IntEnumData(int64_t v);
EnumeratedData Uint64EnumData(uint64_t v);
EnumeratedData UintEnumData(uint64_t v);
EnumeratedData Float32EnumData(float v);
EnumeratedData Float64EnumData(double v);
EnumeratedData StringEnumData(std::string_view s);      // copied, any length
EnumeratedData StringEnumDataTail(std::string_view s);  // at most the last 64503 bytes, on a character boundary
EnumeratedData MACEnumData(core::Bytes b) noexcept;     // shared
EnumeratedData IPEnumData(const core::IP& ip);
EnumeratedData TSEnumData(const Timestamp& ts);
EnumeratedData DurationEnumData(std::chrono::nanoseconds d);

// The bytes with that id when valid, else ErrInvalidEnumeratedData (bytes shared).
std::expected<EnumeratedData, core::Error> NewEnumeratedData(uint8_t evtype, core::Bytes b);
// The same with ErrInvalid as the error.
std::expected<EnumeratedData, core::Error> RawEnumeratedData(uint8_t evtype, core::Bytes b);
// Infers the type from a native value; every value it produces is valid.
std::expected<EnumeratedData, core::Error> InferEnumeratedData(const NativeValue& v);

class EnumeratedValue {
 public:
  std::string Name;
  EnumeratedData Value;

  EnumeratedValue() = default;
  EnumeratedValue(std::string name, EnumeratedData value) : Name(std::move(name)), Value(std::move(value)) {}

  bool Valid() const noexcept;
  // 8 + name length + data length.
  size_t Size() const noexcept { return kEvHeaderLen + Name.size() + Value.data_.size(); }
  uint8_t TypeID() const noexcept { return Value.evtype_; }
  const core::Bytes& ValueBuff() const noexcept { return Value.data_; }
  // "name:" followed by the data's text form.
  std::string String() const;

  // A new buffer of Size() bytes in the wire form; nil for an invalid value.
  core::Bytes Encode() const;
  // The wire form into `buf`, for the block encoders: Size(); -1 and
  // ErrInvalid for an invalid value (whose wire form no decoder would take
  // back); -1 and ErrInvalidBufferSize when `buf` is shorter than Size().
  core::Result<int64_t> encode(std::span<uint8_t> buf) const;
  // Invalid: -1 and ErrInvalid; otherwise header, name and data each written
  // in full: Size(), or -1 and the writer's error.
  core::Result<int64_t> EncodeWriter(core::Writer& w) const;

  // One value from the front of `buf`, name and data copied: bytes consumed.
  // Fewer than 8 bytes or fewer than the stated size:
  // ErrTruncatedEnumeratedValue (-1); a header that breaks the limits:
  // ErrCorruptedEnumeratedValue (-1); an invalid value (type id, data length):
  // 0 and ErrCorruptedEnumeratedValue, the value holding what was read.
  core::Result<int64_t> Decode(std::span<const uint8_t> buf);
  // The same with the data a view of `buf` (the name is copied).
  core::Result<int64_t> DecodeAlt(const core::Bytes& buf);
  // Reads one value from a stream: bytes read; -1 and the reader's error, or
  // -1 and ErrCorruptedEnumeratedValue for a bad header or an invalid value.
  // The value changes only when a whole value was read.
  core::Result<int64_t> DecodeReader(core::Reader& r);

  // The first difference (name, type id, data), or no error when equal.
  core::Error Compare(const EnumeratedValue& other) const;

  // {"Name":...,"Value":...}
  std::expected<std::string, core::Error> MarshalJSON() const;
  core::Error UnmarshalJSON(std::string_view json);
};

// Name of 0 or more than 1024 bytes: ErrInvalidName; otherwise the name with
// the inferred data.
std::expected<EnumeratedValue, core::Error> NewEnumeratedValue(std::string_view name, const NativeValue& v);

// The package's stream loops. writeAll: a writer error ends it with that
// error; a write of 0 (or fewer) bytes without an error gives
// ErrFailedBodyWrite. readAll: a reader error ends it with that error even
// when bytes came with it; a read of 0 bytes without an error gives
// ErrFailedBodyRead.
core::Error writeAll(core::Writer& w, std::span<const uint8_t> b);
core::Error readAll(core::Reader& r, std::span<uint8_t> b);

}  // namespace ingest::entry
