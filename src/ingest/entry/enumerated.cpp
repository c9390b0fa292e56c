/*
 * Builds typed enumerated values, names them, and converts them to and from text, JSON and a wire
 * form with an 8-byte header. An EnumeratedData pairs a type code with raw bytes: the constructors
 * and InferEnumeratedData fill those bytes in fixed widths, and Valid() checks the byte count each
 * type code requires. The readers (Interface, String, MarshalJSON) recheck the width and fall back
 * to a zero or empty result instead of reading past the data. EnumeratedValue adds a name. Its
 * encoders write total, name length, data length, type code and a zero byte, and its three
 * decoders parse that header with ParseEvHeader and finish by calling Valid().
 */
#include "ingest/entry/enumerated.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/ascii.h"
#include "core/duration.h"
#include "core/gofmt.h"
#include "core/json.h"
#include "ingest/entry/enumerated_internal.h"

namespace ingest::entry {

namespace {

// With the even-length rule in ValidMACLength, this bound allows lengths 0, 2, 4 and so on up to
// 20.
constexpr size_t kMaxMACLength = 20;

// Fixed-width numbers go into a buffer of exactly their width.
core::Bytes Fixed8(uint8_t v) {
  core::Bytes b = core::Bytes::MakeUninit(1);
  b.mutable_data()[0] = v;
  return b;
}
core::Bytes Fixed16(uint16_t v) {
  core::Bytes b = core::Bytes::MakeUninit(2);
  core::PutU16(b.mutable_data(), v);
  return b;
}
core::Bytes Fixed32(uint32_t v) {
  core::Bytes b = core::Bytes::MakeUninit(4);
  core::PutU32(b.mutable_data(), v);
  return b;
}
core::Bytes Fixed64(uint64_t v) {
  core::Bytes b = core::Bytes::MakeUninit(8);
  core::PutU64(b.mutable_data(), v);
  return b;
}

// Accepts any even length up to 20, including 0; callers that must refuse an empty address check
// for that themselves.
bool ValidMACLength(size_t n) noexcept { return n % 2 == 0 && n <= kMaxMACLength; }

template <class T>
void AppendDecimal(std::string& out, T v) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;  // 24 bytes hold any 64-bit integer.
  out.append(buf, end);
}

template <class T>
std::string Decimal(T v) {
  std::string s;
  AppendDecimal(s, v);
  return s;
}

// The width of the UTF-8 sequence at the front of `s`, as Go's decoder
// measures it: 1 for an invalid or incomplete sequence.
size_t RuneWidth(std::string_view s) noexcept {
  // s[0] is read without a check, so s must not be empty; StringEnumDataTail calls this only while
  // s is longer than MaxEvDataLength.
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return 1;
  size_t n;
  // lo and hi narrow after E0, ED, F0 and F4, so overlong forms, surrogates and code points past
  // U+10FFFF count as invalid. For example, ED A0 80 fails because A0 > 9F, giving width 1.
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 1;
  }
  // A sequence cut off by the end of s has width 1, like any invalid byte.
  if (s.size() < n) return 1;
  const auto b1 = static_cast<unsigned char>(s[1]);
  if (b1 < lo || b1 > hi) return 1;
  for (size_t i = 2; i < n; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80 || c > 0xBF) return 1;
  }
  return n;
}

// Go's JSON number form of a float of the given width; JSON cannot hold
// NaN or the infinities.
std::expected<std::string, core::Error> JSONFloat(double f, int bits) {
  std::string s;
  // The width selects which core formatter runs; a false result means the value has no JSON number
  // form and becomes the error below.
  const bool ok = bits == 32 ? core::AppendJSONFloat32(s, static_cast<float>(f)) : core::AppendJSONFloat(s, f);
  if (!ok) return std::unexpected(core::Error("json: unsupported value: " + core::FormatFloat(f, 'g', -1, bits)));
  return s;
}

std::string JSONBase64(std::span<const uint8_t> b) {
  std::string out;
  // Reserves four characters per started group of three bytes plus the two quotes; 5 bytes reserve
  // 8 + 2 = 10.
  out.reserve((b.size() + 2) / 3 * 4 + 2);
  out.push_back('"');
  core::AppendBase64(out, b);
  out.push_back('"');
  return out;
}

struct EvHeader {
  size_t total;
  size_t name_len;
  size_t data_len;
  uint8_t evtype;
};

// Checks the 8-byte header of one value: the reserved byte, the name and
// data limits and the total size field.
bool ParseEvHeader(const uint8_t* p, EvHeader& h) noexcept {
  // Fields are read before any check, so p must point at 8 readable bytes; every caller checks or
  // fills that many first.
  h.total = core::GetU16(p);
  h.name_len = core::GetU16(p + 2);
  h.data_len = core::GetU16(p + 4);
  h.evtype = p[6];
  // The total must equal the header plus name plus data exactly, so a 4-byte name with 8 bytes of
  // data needs kEvHeaderLen + 12. An empty name is refused; empty data is not.
  return p[7] == 0 && h.name_len != 0 && h.name_len <= MaxEvNameLength && h.data_len <= MaxEvDataLength &&
         h.total == kEvHeaderLen + h.name_len + h.data_len;
}

}  // namespace

// ---------------------------------------------------------------------------
// Constructors.

EnumeratedData SliceEnumData(core::Bytes b) noexcept { return EnumeratedData::Make(EVTypeSlice, std::move(b)); }
EnumeratedData BoolEnumData(bool v) { return EnumeratedData::Make(EVTypeBool, Fixed8(v ? 1 : 0)); }
EnumeratedData ByteEnumData(uint8_t v) { return EnumeratedData::Make(EVTypeByte, Fixed8(v)); }
// Signed values are stored as their two's-complement bit pattern: -1 becomes the byte 0xFF, and
// Interface casts it back to int8_t.
EnumeratedData Int8EnumData(int8_t v) { return EnumeratedData::Make(EVTypeInt8, Fixed8(static_cast<uint8_t>(v))); }
EnumeratedData Int16EnumData(int16_t v) { return EnumeratedData::Make(EVTypeInt16, Fixed16(static_cast<uint16_t>(v))); }
EnumeratedData Uint16EnumData(uint16_t v) { return EnumeratedData::Make(EVTypeUint16, Fixed16(v)); }
EnumeratedData Int32EnumData(int32_t v) { return EnumeratedData::Make(EVTypeInt32, Fixed32(static_cast<uint32_t>(v))); }
EnumeratedData Uint32EnumData(uint32_t v) { return EnumeratedData::Make(EVTypeUint32, Fixed32(v)); }
EnumeratedData Int64EnumData(int64_t v) { return EnumeratedData::Make(EVTypeInt64, Fixed64(static_cast<uint64_t>(v))); }
EnumeratedData IntEnumData(int64_t v) { return Int64EnumData(v); }
EnumeratedData Uint64EnumData(uint64_t v) { return EnumeratedData::Make(EVTypeUint64, Fixed64(v)); }
EnumeratedData UintEnumData(uint64_t v) { return Uint64EnumData(v); }
EnumeratedData Float32EnumData(float v) {
  // Floats keep their exact bit pattern, so negative zero and NaN payloads survive the round trip.
  return EnumeratedData::Make(EVTypeFloat32, Fixed32(std::bit_cast<uint32_t>(v)));
}
EnumeratedData Float64EnumData(double v) {
  return EnumeratedData::Make(EVTypeFloat64, Fixed64(std::bit_cast<uint64_t>(v)));
}
// There is no length check here; a string over MaxEvDataLength yields data that Valid() refuses.
EnumeratedData StringEnumData(std::string_view s) { return EnumeratedData::Make(EVTypeString, core::Bytes::Copy(s)); }

EnumeratedData StringEnumDataTail(std::string_view s) {
  // Drop whole characters from the front until the rest fits, so that the
  // value still starts on a character boundary.
  while (s.size() > MaxEvDataLength) s.remove_prefix(RuneWidth(s));
  // After the loop s is at most MaxEvDataLength long. A value one byte too long that starts with a
  // 3-byte character loses all three bytes and ends two bytes under the limit.
  return EnumeratedData::Make(EVTypeString, core::Bytes::Copy(s));
}

// The address is taken without a length check, unlike the path through InferEnumeratedData.
EnumeratedData MACEnumData(core::Bytes b) noexcept { return EnumeratedData::Make(EVTypeMAC, std::move(b)); }
// Any IP length is kept here and left for Valid() to judge.
EnumeratedData IPEnumData(const core::IP& ip) { return EnumeratedData::Make(EVTypeIP, core::Bytes::Copy(ip.span())); }

EnumeratedData TSEnumData(const Timestamp& ts) {
  // The timestamp is written in its TS_SIZE encoded form, which Valid() and the readers expect.
  core::Bytes b = core::Bytes::MakeUninit(TS_SIZE);
  ts.Encode(b.mutable_data());
  return EnumeratedData::Make(EVTypeTS, std::move(b));
}

EnumeratedData DurationEnumData(std::chrono::nanoseconds d) {
  // The signed nanosecond count is stored as its 64-bit pattern; Interface and MarshalJSON read it
  // back as int64.
  return EnumeratedData::Make(EVTypeDuration, Fixed64(static_cast<uint64_t>(static_cast<int64_t>(d.count()))));
}

// Validates the same way as RawEnumeratedData; the two differ only in the error returned, which is
// ErrInvalidEnumeratedData here and ErrInvalid there.
std::expected<EnumeratedData, core::Error> NewEnumeratedData(uint8_t evtype, core::Bytes b) {
  EnumeratedData d = EnumeratedData::Make(evtype, std::move(b));
  if (!d.Valid()) return std::unexpected(ErrInvalidEnumeratedData);
  return d;
}

std::expected<EnumeratedData, core::Error> RawEnumeratedData(uint8_t evtype, core::Bytes b) {
  EnumeratedData d = EnumeratedData::Make(evtype, std::move(b));
  if (!d.Valid()) return std::unexpected(ErrInvalid);
  return d;
}

std::expected<EnumeratedData, core::Error> InferEnumeratedData(const NativeValue& v) {
  // Each NativeValue alternative maps to one type code. The static_assert on the last branch stops
  // compilation if any variant type lacks an earlier branch.
  return std::visit(
      [](const auto& x) -> std::expected<EnumeratedData, core::Error> {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::unexpected(ErrUnknownType);
        } else if constexpr (std::is_same_v<T, core::Bytes>) {
          // Slices and strings over MaxEvDataLength are refused up front with a type-specific
          // error instead of being built and then failing Valid().
          if (x.size() > MaxEvDataLength) return std::unexpected(ErrEVSliceTooLarge);
          return SliceEnumData(x);
        } else if constexpr (std::is_same_v<T, bool>) {
          return BoolEnumData(x);
        } else if constexpr (std::is_same_v<T, uint8_t>) {
          return ByteEnumData(x);
        } else if constexpr (std::is_same_v<T, int8_t>) {
          return Int8EnumData(x);
        } else if constexpr (std::is_same_v<T, int16_t>) {
          return Int16EnumData(x);
        } else if constexpr (std::is_same_v<T, uint16_t>) {
          return Uint16EnumData(x);
        } else if constexpr (std::is_same_v<T, int32_t>) {
          return Int32EnumData(x);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
          return Uint32EnumData(x);
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return Int64EnumData(x);
        } else if constexpr (std::is_same_v<T, uint64_t>) {
          return Uint64EnumData(x);
        } else if constexpr (std::is_same_v<T, float>) {
          return Float32EnumData(x);
        } else if constexpr (std::is_same_v<T, double>) {
          return Float64EnumData(x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (x.size() > MaxEvDataLength) return std::unexpected(ErrEVStringTooLarge);
          return StringEnumData(x);
        } else if constexpr (std::is_same_v<T, HardwareAddr>) {
          // An empty address is refused here although ValidMACLength allows it: 6 or 8 bytes pass,
          // while 0, 7 or 22 do not.
          if (x.bytes.empty() || !ValidMACLength(x.bytes.size())) {
            return std::unexpected(ErrInvalidHardwareAddrLength);
          }
          return MACEnumData(x.bytes);
        } else if constexpr (std::is_same_v<T, core::IP>) {
          if (x.size() != core::IP::kV4Len && x.size() != core::IP::kV6Len) {
            return std::unexpected(ErrInvalidIPLength);
          }
          return IPEnumData(x);
        } else if constexpr (std::is_same_v<T, Timestamp>) {
          return TSEnumData(x);
        } else if constexpr (std::is_same_v<T, core::Time>) {
          // A standard time is converted to a Timestamp first, so both time kinds get the same
          // type code.
          return TSEnumData(Timestamp::FromStandard(x));
        } else {
          static_assert(std::is_same_v<T, std::chrono::nanoseconds>, "every native type is inferred");
          return DurationEnumData(x);
        }
      },
      v);
}

// ---------------------------------------------------------------------------
// EnumeratedData.

bool EnumeratedData::Valid() const noexcept {
  const size_t n = data_.size();
  // Unknown type codes are invalid, so each decoder's final Valid() check refuses a value carrying
  // one.
  switch (evtype_) {
    case EVTypeSlice:
    case EVTypeString:
      // Variable-length kinds have only an upper bound; empty data is valid.
      return n <= MaxEvDataLength;
    case EVTypeBool:
    case EVTypeByte:
    case EVTypeInt8:
      return n == 1;
    case EVTypeInt16:
    case EVTypeUint16:
      return n == 2;
    case EVTypeInt32:
    case EVTypeUint32:
    case EVTypeFloat32:
      return n == 4;
    case EVTypeInt64:
    case EVTypeUint64:
    case EVTypeFloat64:
    case EVTypeDuration:
      return n == 8;
    case EVTypeMAC:
      return ValidMACLength(n);
    case EVTypeIP:
      return n == core::IP::kV4Len || n == core::IP::kV6Len;
    case EVTypeTS:
      return n == static_cast<size_t>(TS_SIZE);
    default:
      return false;
  }
}

NativeValue EnumeratedData::Interface() const {
  const size_t n = data_.size();
  const uint8_t* p = data_.data();
  // Widths are rechecked per case, so data of the wrong size yields a zero of the kind's type
  // instead of an out-of-range read; an unknown code yields monostate.
  switch (evtype_) {
    case EVTypeSlice:
      return data_;
    case EVTypeBool:
      return n == 1 && p[0] != 0;
    case EVTypeByte:
      return static_cast<uint8_t>(n == 1 ? p[0] : 0);
    case EVTypeInt8:
      return static_cast<int8_t>(n == 1 ? p[0] : 0);
    case EVTypeInt16:
      return static_cast<int16_t>(n == 2 ? core::GetU16(p) : 0);
    case EVTypeUint16:
      return static_cast<uint16_t>(n == 2 ? core::GetU16(p) : 0);
    case EVTypeInt32:
      return static_cast<int32_t>(n == 4 ? core::GetU32(p) : 0);
    case EVTypeUint32:
      return static_cast<uint32_t>(n == 4 ? core::GetU32(p) : 0);
    case EVTypeInt64:
      return static_cast<int64_t>(n == 8 ? core::GetU64(p) : 0);
    case EVTypeUint64:
      return static_cast<uint64_t>(n == 8 ? core::GetU64(p) : 0);
    case EVTypeFloat32:
      return n == 4 ? std::bit_cast<float>(core::GetU32(p)) : 0.0F;
    case EVTypeFloat64:
      return n == 8 ? std::bit_cast<double>(core::GetU64(p)) : 0.0;
    case EVTypeString:
      return data_.str();
    case EVTypeMAC:
      // MAC and IP data are wrapped without width checks; IP::FromBytes receives whatever length
      // the data has.
      return HardwareAddr{data_};
    case EVTypeIP:
      return core::IP::FromBytes(data_.span());
    case EVTypeTS: {
      Timestamp ts;
      // With fewer than TS_SIZE bytes, the default-constructed Timestamp is returned.
      if (n >= static_cast<size_t>(TS_SIZE)) ts.Decode(p);
      return ts;
    }
    case EVTypeDuration:
      return std::chrono::nanoseconds(n == 8 ? static_cast<int64_t>(core::GetU64(p)) : 0);
    default:
      return std::monostate{};
  }
}

std::string EnumeratedData::String() const {
  const size_t n = data_.size();
  const uint8_t* p = data_.data();
  switch (evtype_) {
    case EVTypeSlice:
    case EVTypeString:
      return data_.str();
    case EVTypeBool:
      return n == 1 && p[0] != 0 ? "true" : "false";
    case EVTypeByte:
      // A wrong width gives an empty string here, whereas MarshalJSON prints 0 for the same data.
      return n == 1 ? Decimal(p[0]) : std::string();
    case EVTypeInt8:
      return n == 1 ? Decimal(static_cast<int8_t>(p[0])) : std::string();
    case EVTypeInt16:
      return n == 2 ? Decimal(static_cast<int16_t>(core::GetU16(p))) : std::string();
    case EVTypeUint16:
      return n == 2 ? Decimal(core::GetU16(p)) : std::string();
    case EVTypeInt32:
      return n == 4 ? Decimal(static_cast<int32_t>(core::GetU32(p))) : std::string();
    case EVTypeUint32:
      return n == 4 ? Decimal(core::GetU32(p)) : std::string();
    case EVTypeInt64:
      return n == 8 ? Decimal(static_cast<int64_t>(core::GetU64(p))) : std::string();
    case EVTypeUint64:
      return n == 8 ? Decimal(core::GetU64(p)) : std::string();
    case EVTypeFloat32:
      if (n != 4) return {};
      // Both widths go through the 64-bit formatter with precision 12, so a float32 is widened
      // first and prints with up to 12 significant digits.
      return core::FormatFloat(static_cast<double>(std::bit_cast<float>(core::GetU32(p))), 'G', 12, 64);
    case EVTypeFloat64:
      if (n != 8) return {};
      return core::FormatFloat(std::bit_cast<double>(core::GetU64(p)), 'G', 12, 64);
    case EVTypeMAC: {
      static constexpr char kHex[] = "0123456789abcdef";
      std::string s;
      // Empty data returns early so the n * 3 - 1 reserve never wraps; 6 bytes reserve 17
      // characters, the length of aa:bb:cc:dd:ee:ff.
      if (n == 0) return s;
      s.reserve(n * 3 - 1);
      for (size_t i = 0; i < n; ++i) {
        if (i > 0) s.push_back(':');
        // Each byte becomes its high nibble then its low nibble, in lower case.
        s.push_back(kHex[p[i] >> 4]);
        s.push_back(kHex[p[i] & 0xF]);
      }
      return s;
    }
    case EVTypeIP:
      return core::IPString(data_.span());
    case EVTypeTS: {
      Timestamp ts;
      if (n >= static_cast<size_t>(TS_SIZE)) ts.Decode(p);
      return ts.String();
    }
    case EVTypeDuration:
      // A wrong width formats as a zero duration.
      return core::FormatDuration(n == 8 ? static_cast<int64_t>(core::GetU64(p)) : 0);
    default:
      return {};
  }
}

std::expected<std::string, core::Error> EnumeratedData::MarshalJSON() const {
  const size_t n = data_.size();
  const uint8_t* p = data_.data();
  switch (evtype_) {
    case EVTypeSlice:
    case EVTypeMAC:
      // Raw slices and MAC addresses both become quoted base64 strings, not the colon form that
      // String uses.
      return JSONBase64(data_.span());
    case EVTypeBool:
      return std::string(n == 1 && p[0] != 0 ? "true" : "false");
    case EVTypeByte:
      // Integer kinds with the wrong width print as 0 rather than failing.
      return Decimal(n == 1 ? p[0] : 0);
    case EVTypeInt8:
      return Decimal(n == 1 ? static_cast<int8_t>(p[0]) : 0);
    case EVTypeInt16:
      return Decimal(n == 2 ? static_cast<int16_t>(core::GetU16(p)) : 0);
    case EVTypeUint16:
      return Decimal(n == 2 ? core::GetU16(p) : 0);
    case EVTypeInt32:
      return Decimal(n == 4 ? static_cast<int32_t>(core::GetU32(p)) : 0);
    case EVTypeUint32:
      return Decimal(n == 4 ? core::GetU32(p) : 0U);
    case EVTypeInt64:
    // Durations print as their raw nanosecond count, not as the text String gives.
    case EVTypeDuration:
      return Decimal(n == 8 ? static_cast<int64_t>(core::GetU64(p)) : 0);
    case EVTypeUint64:
      return Decimal(n == 8 ? core::GetU64(p) : 0U);
    case EVTypeFloat32:
      // Float32 data are widened to double but formatted at 32-bit width; NaN and the infinities
      // return an error.
      return JSONFloat(n == 4 ? static_cast<double>(std::bit_cast<float>(core::GetU32(p))) : 0.0, 32);
    case EVTypeFloat64:
      return JSONFloat(n == 8 ? std::bit_cast<double>(core::GetU64(p)) : 0.0, 64);
    case EVTypeString:
      return core::JSONString(data_.view());
    case EVTypeIP:
      // Empty IP data become an empty JSON string. Other wrong lengths produce an error naming the
      // bytes in hex: the 3 bytes 0a 00 01 give "address 0a0001: invalid IP address".
      if (n == 0) return std::string("\"\"");
      if (n != core::IP::kV4Len && n != core::IP::kV6Len) {
        std::string hex;
        static constexpr char kHex[] = "0123456789abcdef";
        for (size_t i = 0; i < n; ++i) {
          hex.push_back(kHex[p[i] >> 4]);
          hex.push_back(kHex[p[i] & 0xF]);
        }
        return std::unexpected(core::Error("address " + hex + ": invalid IP address"));
      }
      return core::JSONString(core::IPString(data_.span()));
    case EVTypeTS: {
      Timestamp ts;
      if (n >= static_cast<size_t>(TS_SIZE)) ts.Decode(p);
      return ts.MarshalJSON();
    }
    default:
      // Unknown type codes marshal as JSON null.
      return std::string("null");
  }
}

// Names the kind of a JSON value for error messages; binary and discarded values fall through to
// "value".
const char* internal::JSONKind(const nlohmann::json& j) noexcept {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "number";
    case nlohmann::json::value_t::string:
      return "string";
    case nlohmann::json::value_t::array:
      return "array";
    case nlohmann::json::value_t::object:
      return "object";
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
      break;
  }
  return "value";
}

// Only booleans, numbers and strings are accepted. Every number, integer or not, is read as a
// double and becomes a Float64 value, so JSON 5 decodes to Float64 5. Null, arrays and objects
// return ErrUnknownType.
core::Error internal::DataFromJSON(const nlohmann::json& j, EnumeratedData& out) {
  NativeValue v;
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      v = j.get<bool>();
      break;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: {
      const double d = j.get<double>();
      // A non-finite double is refused before it becomes a Float64 value that MarshalJSON could
      // not write back.
      if (!std::isfinite(d)) {
        return core::Error("json: cannot unmarshal number " + j.dump() + " into Go value of type float64");
      }
      v = d;
      break;
    }
    case nlohmann::json::value_t::string:
      v = j.get<std::string>();
      break;
    default:
      return ErrUnknownType;
  }
  // Strings longer than MaxEvDataLength fail here with ErrEVStringTooLarge; out changes only on
  // success.
  auto d = InferEnumeratedData(v);
  if (!d) return d.error();
  out = std::move(*d);
  return {};
}

core::Error EnumeratedData::UnmarshalJSON(std::string_view json) {
  nlohmann::json j;
  // core::CheckJSONDepth runs on the raw text before the parser sees it, and any error it returns
  // ends the call with *this untouched.
  if (core::Error err = core::CheckJSONDepth(json)) return err;
  try {
    j = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    // Parse errors return the library's message, and *this is left unchanged.
    return core::Error(e.what());
  }
  return internal::DataFromJSON(j, *this);
}

// ---------------------------------------------------------------------------
// EnumeratedValue.

std::expected<EnumeratedValue, core::Error> NewEnumeratedValue(std::string_view name, const NativeValue& v) {
  // The name length is checked in bytes and must be 1 to MaxEvNameLength.
  if (name.empty() || name.size() > MaxEvNameLength) return std::unexpected(ErrInvalidName);
  auto d = InferEnumeratedData(v);
  if (!d) return std::unexpected(d.error());
  return EnumeratedValue(std::string(name), std::move(*d));
}

bool EnumeratedValue::Valid() const noexcept {
  return !Name.empty() && Name.size() <= MaxEvNameLength && Value.Valid();
}

std::string EnumeratedValue::String() const {
  // Formats as name:value; a name of port with Uint16 443 gives port:443.
  std::string s = Name;
  s.push_back(':');
  s += Value.String();
  return s;
}

core::Bytes EnumeratedValue::Encode() const {
  // An invalid value encodes to an empty Bytes rather than an error.
  if (!Valid()) return core::Bytes();
  core::Bytes b = core::Bytes::MakeUninit(Size());
  auto r = encode(b.mutable_span());
  (void)r.err;  // the value is valid and the buffer exactly its size
  return b;
}

core::Result<int64_t> EnumeratedValue::encode(std::span<uint8_t> buf) const {
  // An invalid value is refused here as well: its wire form would either not
  // fit the 16-bit fields or be refused by every decoder, so writing it would
  // report success for a block the reader cannot take.
  if (!Valid()) return {-1, ErrInvalid};
  const size_t sz = Size();
  if (buf.size() < sz) return {-1, ErrInvalidBufferSize};
  uint8_t* p = buf.data();
  // The header holds total, name length and data length as u16 fields, then the type code and a
  // zero reserved byte that ParseEvHeader requires.
  core::PutU16(p, static_cast<uint16_t>(sz));
  core::PutU16(p + 2, static_cast<uint16_t>(Name.size()));
  core::PutU16(p + 4, static_cast<uint16_t>(Value.data_.size()));
  p[6] = Value.evtype_;
  p[7] = 0;
  std::memcpy(p + kEvHeaderLen, Name.data(), Name.size());
  // Empty data is skipped, so memcpy is never given the data pointer of an empty buffer.
  if (!Value.data_.empty()) std::memcpy(p + kEvHeaderLen + Name.size(), Value.data_.data(), Value.data_.size());
  return {static_cast<int64_t>(sz), {}};
}

// Writes the same bytes as encode in three writes: header, name, data. A failure after the header
// leaves a partial value in w.
core::Result<int64_t> EnumeratedValue::EncodeWriter(core::Writer& w) const {
  if (!Valid()) return {-1, ErrInvalid};
  const size_t sz = Size();
  uint8_t hdr[kEvHeaderLen];
  core::PutU16(hdr, static_cast<uint16_t>(sz));
  core::PutU16(hdr + 2, static_cast<uint16_t>(Name.size()));
  core::PutU16(hdr + 4, static_cast<uint16_t>(Value.data_.size()));
  hdr[6] = Value.evtype_;
  hdr[7] = 0;
  if (core::Error err = writeAll(w, hdr); err) return {-1, err};
  if (core::Error err = writeAll(w, core::AsBytes(Name)); err) return {-1, err};
  if (core::Error err = writeAll(w, Value.data_.span()); err) return {-1, err};
  return {static_cast<int64_t>(sz), {}};
}

// Name and data are copied out, so the result does not refer to buf afterwards. Fields are
// assigned before Valid() runs, so a value with an unknown code or wrong width is left in *this,
// and the call returns 0 rather than -1.
core::Result<int64_t> EnumeratedValue::Decode(std::span<const uint8_t> buf) {
  if (buf.size() < kEvHeaderLen) return {-1, ErrTruncatedEnumeratedValue};
  EvHeader h;
  if (!ParseEvHeader(buf.data(), h)) return {-1, ErrCorruptedEnumeratedValue};
  // The header's total bounds the read; any bytes after it belong to whatever follows.
  if (buf.size() < h.total) return {-1, ErrTruncatedEnumeratedValue};
  const uint8_t* p = buf.data() + kEvHeaderLen;
  Name.assign(reinterpret_cast<const char*>(p), h.name_len);
  Value.data_ = core::Bytes::Copy(std::span<const uint8_t>(p + h.name_len, h.data_len));
  Value.evtype_ = h.evtype;
  if (!Valid()) return {0, ErrCorruptedEnumeratedValue};
  return {static_cast<int64_t>(h.total), {}};
}

// Makes the same checks as Decode, but the data become a sub-view of buf that keeps it alive
// instead of a copy; the name is still copied.
core::Result<int64_t> EnumeratedValue::DecodeAlt(const core::Bytes& buf) {
  if (buf.size() < kEvHeaderLen) return {-1, ErrTruncatedEnumeratedValue};
  EvHeader h;
  if (!ParseEvHeader(buf.data(), h)) return {-1, ErrCorruptedEnumeratedValue};
  if (buf.size() < h.total) return {-1, ErrTruncatedEnumeratedValue};
  Name.assign(reinterpret_cast<const char*>(buf.data() + kEvHeaderLen), h.name_len);
  Value.data_ = buf.Sub(kEvHeaderLen + h.name_len, h.total);
  Value.evtype_ = h.evtype;
  if (!Valid()) return {0, ErrCorruptedEnumeratedValue};
  return {static_cast<int64_t>(h.total), {}};
}

// Reads the header, then exactly name_len and data_len bytes. Unlike the span decoders, a failed
// Valid() check returns -1.
core::Result<int64_t> EnumeratedValue::DecodeReader(core::Reader& r) {
  uint8_t hdr[kEvHeaderLen];
  if (core::Error err = readAll(r, hdr); err) return {-1, err};
  EvHeader h;
  if (!ParseEvHeader(hdr, h)) return {-1, ErrCorruptedEnumeratedValue};
  // The limits checked above bound both reads to 64 KiB.
  std::string name(h.name_len, '\0');
  if (core::Error err = readAll(r, std::span<uint8_t>(reinterpret_cast<uint8_t*>(name.data()), name.size())); err) {
    return {-1, err};
  }
  core::Bytes data = core::Bytes::MakeUninit(h.data_len);
  if (core::Error err = readAll(r, data.mutable_span()); err) return {-1, err};
  // Fields change only after all three reads succeed, so a short stream leaves *this as it was.
  Name = std::move(name);
  Value.data_ = std::move(data);
  Value.evtype_ = h.evtype;
  if (!Valid()) return {-1, ErrCorruptedEnumeratedValue};
  return {static_cast<int64_t>(h.total), {}};
}

// Reports the first difference found, checking name, then type code, then data bytes; an empty
// error means the values are equal.
core::Error EnumeratedValue::Compare(const EnumeratedValue& other) const {
  if (Name != other.Name) return core::Error("Names do not");
  if (Value.evtype_ != other.Value.evtype_) {
    return core::Error(fmt::format("evtypes do not match: {} != {}", Value.evtype_, other.Value.evtype_));
  }
  if (!core::Equal(Value.data_, other.Value.data_)) return core::Error("data buffers do not match");
  return {};
}

std::expected<std::string, core::Error> EnumeratedValue::MarshalJSON() const {
  auto v = Value.MarshalJSON();
  // A value that cannot be marshalled returns its error before any of the name text is built.
  if (!v) return v;
  std::string out;
  out.reserve(Name.size() + v->size() + 22);
  out += "{\"Name\":";
  core::AppendJSONString(out, Name);
  out += ",\"Value\":";
  out += *v;
  out.push_back('}');
  return out;
}

// JSON null leaves out unchanged. Keys match Name and Value ignoring ASCII case, and other keys
// are ignored. The work happens on a copy, so out changes only when every field parses.
core::Error internal::ValueFromJSON(const nlohmann::json& j, EnumeratedValue& out) {
  if (j.is_null()) return {};
  if (!j.is_object()) {
    return core::Error(std::string("json: cannot unmarshal ") + internal::JSONKind(j) +
                       " into Go value of type entry.EnumeratedValue");
  }
  EnumeratedValue v = out;
  for (const auto& [key, val] : j.items()) {
    if (core::EqualFoldASCII(key, "Name")) {
      // A null Name keeps the existing name, whereas a null Value fails in DataFromJSON with
      // ErrUnknownType.
      if (val.is_null()) continue;
      if (!val.is_string()) {
        return core::Error(std::string("json: cannot unmarshal ") + internal::JSONKind(val) +
                           " into Go struct field EnumeratedValue.Name of type string");
      }
      v.Name = val.get<std::string>();
    } else if (core::EqualFoldASCII(key, "Value")) {
      if (core::Error err = DataFromJSON(val, v.Value); err) return err;
    }
  }
  out = std::move(v);
  return {};
}

core::Error EnumeratedValue::UnmarshalJSON(std::string_view json) {
  nlohmann::json j;
  if (core::Error err = core::CheckJSONDepth(json)) return err;
  try {
    j = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    return core::Error(e.what());
  }
  return internal::ValueFromJSON(j, *this);
}

// ---------------------------------------------------------------------------
// Stream loops.

core::Error writeAll(core::Writer& w, std::span<const uint8_t> b) {
  // Loops until every byte is accepted. A write that makes no progress without reporting an error
  // ends with ErrFailedBodyWrite instead of looping forever, and a count larger than what was
  // offered is clamped.
  while (!b.empty()) {
    auto [n, err] = w.Write(b);
    if (err) return err;
    if (n <= 0) return ErrFailedBodyWrite;
    b = b.subspan(std::min(static_cast<size_t>(n), b.size()));
  }
  return {};
}

core::Error readAll(core::Reader& r, std::span<uint8_t> b) {
  // Uses the same loop for reading: a zero-byte read without an error gives ErrFailedBodyRead, so
  // b is either filled completely or an error is returned.
  while (!b.empty()) {
    auto [n, err] = r.Read(b);
    if (err) return err;
    if (n <= 0) return ErrFailedBodyRead;
    b = b.subspan(std::min(static_cast<size_t>(n), b.size()));
  }
  return {};
}

}  // namespace ingest::entry
