/*
 * Tests the enumerated-value layer: a typed data item (EnumeratedData, a type byte plus its bytes)
 * and a named value that wraps one (EnumeratedValue). The tests follow the path data takes in use.
 * A value is built by typed constructors or inferred from a NativeValue variant, checked by Valid,
 * and read back through Interface and String. It is carried as JSON, written to the wire by
 * Encode, encode and EncodeWriter, and read back by Decode, DecodeAlt and DecodeReader. Helpers
 * build wire buffers by hand so decoders can be fed headers that disagree with their bodies. Fake
 * streams from the support headers drive the short-read and short-write loops.
 */
#include "ingest/entry/enumerated.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "support/fake_streams.h"
#include "support/scoped_tz.h"

namespace ingest::entry {
namespace {

using ByteVec = std::vector<uint8_t>;
using namespace std::chrono_literals;

// Turns a core::Bytes or a text into a plain byte vector, so gtest can compare and print it with
// ==.
ByteVec Vec(const core::Bytes& b) { return ByteVec(b.data(), b.data() + b.size()); }
ByteVec Vec(std::string_view s) { return ByteVec(s.begin(), s.end()); }
// Builds core::Bytes from a literal byte list through Bytes::Copy; later sharing tests compare
// Data().data() against the address of the returned buffer.
core::Bytes Buf(std::initializer_list<uint8_t> b) {
  return core::Bytes::Copy(std::span<const uint8_t>(b.begin(), b.size()));
}

// The golden value: name "host", text "a".
const ByteVec kHostA = {13, 0, 4, 0, 1, 0, 13, 0, 'h', 'o', 's', 't', 'a'};

// A wire-form value with the given fields.
ByteVec Wire(uint16_t total, std::string_view name, std::string_view data, uint8_t type, uint8_t reserved = 0) {
  // Lays out the 8-byte header: total size, name length and data length as 16-bit fields, then the
  // type byte and the reserved byte, followed by name and data. The total is taken as given, not
  // computed, so callers can make it disagree with the body. For kHostA: 13 = 8 + 4 ("host") + 1
  // ("a"), stored low byte first as {13, 0}.
  ByteVec b(8);
  core::PutU16(b.data(), total);
  core::PutU16(b.data() + 2, static_cast<uint16_t>(name.size()));
  core::PutU16(b.data() + 4, static_cast<uint16_t>(data.size()));
  b[6] = type;
  b[7] = reserved;
  b.insert(b.end(), name.begin(), name.end());
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// Equality of native values of the kinds whose values compare directly.
bool SameNative(const NativeValue& a, const NativeValue& b) {
  // Values holding different variant alternatives are unequal before any content is looked at,
  // which also keeps std::get<T>(b) below from throwing.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // Only kinds with a direct operator== are compared. Byte-holding kinds such as core::Bytes
        // and HardwareAddr fall to the last branch, so a case producing them records a test
        // failure instead of a silent mismatch.
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Timestamp> ||
                      std::is_same_v<T, std::chrono::nanoseconds> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, core::IP>) {
          return x == std::get<T>(b);
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          // Two empty variants, the result for unknown types, count as equal.
          return true;
        } else {
          ADD_FAILURE() << "SameNative: kind not compared";
          return false;
        }
      },
      a);
}

using testsupport::ScopedTZ;

// ---------------------------------------------------------------- validity

TEST(EnumeratedData, Validity) {
  struct Case {
    const char* name;
    uint8_t type;
    size_t len;
    bool valid;
  };
  // Each row pairs a type byte with a data length; only the length varies, since the data comes
  // from Bytes::Make. Type 0 and types 18 and above are unknown. Fixed-width numbers need exactly
  // their width. Text and slices may run from empty up to MaxEvDataLength. In these rows MAC takes
  // 0, 6 or 20 bytes, IP takes 4 or 16, timestamp takes 12 and duration takes 8.
  const Case cases[] = {
      {"type 0", 0, 1, false},
      {"type 18", 18, 8, false},
      {"type 255", 255, 0, false},
      {"empty slice", EVTypeSlice, 0, true},
      {"max slice", EVTypeSlice, MaxEvDataLength, true},
      {"over-long slice", EVTypeSlice, MaxEvDataLength + 1, false},
      {"bool", EVTypeBool, 1, true},
      {"bool of 2 bytes", EVTypeBool, 2, false},
      {"byte", EVTypeByte, 1, true},
      {"int8 empty", EVTypeInt8, 0, false},
      {"int16", EVTypeInt16, 2, true},
      {"uint16 of 4", EVTypeUint16, 4, false},
      {"int32", EVTypeInt32, 4, true},
      {"uint32 of 8", EVTypeUint32, 8, false},
      {"int64", EVTypeInt64, 8, true},
      {"uint64 of 4", EVTypeUint64, 4, false},
      {"float32", EVTypeFloat32, 4, true},
      {"float32 of 8", EVTypeFloat32, 8, false},
      {"float64", EVTypeFloat64, 8, true},
      {"empty text", EVTypeString, 0, true},
      {"max text", EVTypeString, MaxEvDataLength, true},
      {"over-long text", EVTypeString, MaxEvDataLength + 1, false},
      {"empty MAC", EVTypeMAC, 0, true},
      {"MAC 6", EVTypeMAC, 6, true},
      {"MAC 20", EVTypeMAC, 20, true},
      {"MAC 7", EVTypeMAC, 7, false},
      {"MAC 22", EVTypeMAC, 22, false},
      {"IPv4", EVTypeIP, 4, true},
      {"IPv6", EVTypeIP, 16, true},
      {"IP 8", EVTypeIP, 8, false},
      {"IP 0", EVTypeIP, 0, false},
      {"timestamp", EVTypeTS, 12, true},
      {"timestamp 8", EVTypeTS, 8, false},
      {"duration", EVTypeDuration, 8, true},
      {"duration 4", EVTypeDuration, 4, false},
  };
  for (const Case& c : cases) {
    const core::Bytes data = core::Bytes::Make(c.len);
    EXPECT_EQ(EnumeratedData::Make(c.type, data).Valid(), c.valid) << c.name;

    // The checked constructors must agree with Valid: both succeed on exactly the valid rows and
    // fail on the rest.
    auto nd = NewEnumeratedData(c.type, data);
    auto rd = RawEnumeratedData(c.type, data);
    EXPECT_EQ(nd.has_value(), c.valid) << c.name;
    EXPECT_EQ(rd.has_value(), c.valid) << c.name;
    if (c.valid) {
      // Matching addresses show that the checked constructor wraps the caller's buffer instead of
      // copying it.
      EXPECT_EQ(nd->Data().data(), data.data()) << c.name << ": bytes are shared";
    } else {
      // New reports the narrower ErrInvalidEnumeratedData, while Raw reports the broader
      // ErrInvalid; core::Is matches each against its own sentinel.
      EXPECT_TRUE(core::Is(nd.error(), ErrInvalidEnumeratedData)) << c.name;
      EXPECT_TRUE(core::Is(rd.error(), ErrInvalid)) << c.name;
    }
  }
  // A default-constructed data item carries no known type, so it is not valid.
  EXPECT_FALSE(EnumeratedData().Valid());
}

TEST(EnumeratedValue, NameLimits) {
  struct Case {
    const char* name;
    size_t len;
    bool ok;
  };
  // Names must hold 1 to 1024 bytes; the rows sit on either side of both ends.
  const Case cases[] = {{"empty", 0, false}, {"one", 1, true}, {"1024", 1024, true}, {"1025", 1025, false}};
  for (const Case& c : cases) {
    const std::string name(c.len, 'n');
    // The data is inferred from a NativeValue, here a one-byte string.
    auto ev = NewEnumeratedValue(name, std::string("v"));
    EXPECT_EQ(ev.has_value(), c.ok) << c.name;
    if (ev) {
      EXPECT_TRUE(ev->Valid()) << c.name;
      // Size is the 8-byte header plus the name plus the data; for example, a 1024-byte name with
      // "v" gives 8 + 1024 + 1 = 1033.
      EXPECT_EQ(ev->Size(), 8 + c.len + 1) << c.name;
    } else {
      EXPECT_TRUE(core::Is(ev.error(), ErrInvalidName)) << c.name;
      EXPECT_EQ(ev.error().Message(), "invalid enumerated value name");
    }
    // The plain constructor takes any name without refusing; Valid applies the same name limits
    // afterwards.
    EXPECT_EQ(EnumeratedValue(name, StringEnumData("v")).Valid(), c.ok) << c.name;
  }
  // An error of the value wins only after the name passed.
  auto bad = NewEnumeratedValue("n", std::monostate{});
  // The name "n" passes, so the error returned is inference's ErrUnknownType for the empty
  // variant.
  ASSERT_FALSE(bad.has_value());
  EXPECT_TRUE(core::Is(bad.error(), ErrUnknownType));
}

// ---------------------------------------------------------------- constructors and inference

TEST(EnumeratedData, ConstructorsWriteLittleEndianOfExactWidth) {
  struct Case {
    const char* name;
    EnumeratedData d;
    uint8_t type;
    ByteVec want;
  };
  // Distinct bytes in every position make the byte order visible: the 8-byte first field and then
  // the 4-byte second field each come out low byte first, 12 bytes in all.
  const Timestamp ts{0x0102030405060708, 0x0A0B0C0D};
  // Negative numbers use two's complement, so -2 is 0xFE followed by 0xFF up to the width.
  // IntEnumData and UintEnumData pick the 64-bit types. Floats are their IEEE bit patterns, so
  // 1.0f (0x3F800000) is stored as 00 00 80 3F. A duration of -1ns is eight 0xFF bytes.
  const Case cases[] = {
      {"true", BoolEnumData(true), EVTypeBool, {1}},
      {"false", BoolEnumData(false), EVTypeBool, {0}},
      {"byte", ByteEnumData(0xAB), EVTypeByte, {0xAB}},
      {"int8", Int8EnumData(-2), EVTypeInt8, {0xFE}},
      {"int16", Int16EnumData(-2), EVTypeInt16, {0xFE, 0xFF}},
      {"uint16", Uint16EnumData(0x1234), EVTypeUint16, {0x34, 0x12}},
      {"int32", Int32EnumData(-2), EVTypeInt32, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"uint32", Uint32EnumData(0x12345678), EVTypeUint32, {0x78, 0x56, 0x34, 0x12}},
      {"int64", Int64EnumData(-2), EVTypeInt64, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"int", IntEnumData(1), EVTypeInt64, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"uint64", Uint64EnumData(0x0102030405060708), EVTypeUint64, {8, 7, 6, 5, 4, 3, 2, 1}},
      {"uint", UintEnumData(2), EVTypeUint64, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"float32", Float32EnumData(1.0F), EVTypeFloat32, {0, 0, 0x80, 0x3F}},
      {"float64", Float64EnumData(1.0), EVTypeFloat64, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"string", StringEnumData("hi"), EVTypeString, {'h', 'i'}},
      {"ip", IPEnumData(core::IP::V4(10, 0, 0, 1)), EVTypeIP, {10, 0, 0, 1}},
      {"timestamp", TSEnumData(ts), EVTypeTS, {8, 7, 6, 5, 4, 3, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A}},
      {"duration", DurationEnumData(-1ns), EVTypeDuration, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  // Every typed constructor must also produce data that passes Valid.
  for (const Case& c : cases) {
    EXPECT_EQ(c.d.Type(), c.type) << c.name;
    EXPECT_EQ(Vec(c.d.Data()), c.want) << c.name;
    EXPECT_TRUE(c.d.Valid()) << c.name;
  }
}

TEST(EnumeratedData, SharingConstructors) {
  const core::Bytes b = Buf({1, 2, 3, 4, 5, 6});
  // Slice and MAC constructors keep the caller's buffer, so the data points at the same bytes.
  EXPECT_EQ(SliceEnumData(b).Data().data(), b.data());
  EXPECT_EQ(MACEnumData(b).Data().data(), b.data());
  // Text is copied.
  std::string s = "abc";
  const EnumeratedData d = StringEnumData(s);
  // Changing the source string after construction must not reach the stored text.
  s[0] = 'x';
  EXPECT_EQ(d.String(), "abc");
}

TEST(EnumeratedData, StringEnumDataTail) {
  struct Case {
    const char* name;
    std::string in;
    size_t dropped;  // bytes dropped from the front
  };
  // Each long input is exactly one byte over MaxEvDataLength, so the tail must drop at least one
  // leading byte. How much goes depends on the first bytes: a whole leading multi-byte UTF-8
  // sequence, a single byte that cannot start a character, or one byte of a sequence that is cut
  // off.
  const std::string ascii(MaxEvDataLength + 1, 'a');
  // Worked example: 4 + (MaxEvDataLength − 3) = MaxEvDataLength + 1 bytes. Dropping one byte would
  // split the 4-byte sequence, so all 4 go and MaxEvDataLength − 3 remain.
  const std::string four = "\xF0\x9F\x98\x80" + std::string(MaxEvDataLength - 3, 'b');   // 64504 bytes
  const std::string two = "\xC3\xA9" + std::string(MaxEvDataLength - 1, 'c');            // 64504 bytes
  const std::string invalid = "\xFF\xBF" + std::string(MaxEvDataLength - 1, 'd');       // 64504 bytes
  // The two leading bytes start a longer sequence but the next byte is 'e', so they are no whole
  // character; only the first byte is dropped.
  const std::string truncated = "\xE2\x82" + std::string(MaxEvDataLength - 1, 'e');     // 64504 bytes
  const Case cases[] = {
      {"short", "hello", 0},
      {"exactly the limit", std::string(MaxEvDataLength, 'z'), 0},
      {"one ASCII byte over", ascii, 1},
      {"a 4-byte character goes whole", four, 4},
      {"a 2-byte character", two, 2},
      {"an invalid byte goes alone", invalid, 1},
      {"a cut-off sequence goes byte by byte", truncated, 1},
  };
  for (const Case& c : cases) {
    const EnumeratedData d = StringEnumDataTail(c.in);
    EXPECT_EQ(d.Type(), EVTypeString) << c.name;
    // Compared as a flag: the texts are too long to print.
    EXPECT_EQ(d.Data().size(), c.in.size() - c.dropped) << c.name;
    // The kept bytes must be the exact suffix of the input, with nothing re-encoded or replaced.
    EXPECT_TRUE(d.Data().view() == std::string_view(c.in).substr(c.dropped)) << c.name;
    EXPECT_TRUE(d.Valid()) << c.name;
  }
}

TEST(EnumeratedData, Infer) {
  const core::Bytes bytes = Buf({9, 8, 7});
  const core::Bytes mac6 = Buf({1, 2, 3, 4, 5, 6});
  // A core::Time in UTC, used below to check that standard times become Timestamps.
  const core::Time t = core::Time::Unix(1700000000, 5, core::Location::UTC());
  struct Case {
    const char* name;
    NativeValue v;
    uint8_t type;
    ByteVec want;
  };
  // Each native C++ type maps to one wire type: uint8_t becomes Byte, not Int8; float and double
  // become Float32 and Float64; core::Bytes becomes a slice; HardwareAddr becomes a MAC. The 256ns
  // duration shows the byte order, since 256 is written as {0, 1, 0, ...}.
  const Case cases[] = {
      {"bool", true, EVTypeBool, {1}},
      {"uint8", uint8_t{7}, EVTypeByte, {7}},
      {"int8", int8_t{-1}, EVTypeInt8, {0xFF}},
      {"int16", int16_t{-1}, EVTypeInt16, {0xFF, 0xFF}},
      {"uint16", uint16_t{1}, EVTypeUint16, {1, 0}},
      {"int32", int32_t{1}, EVTypeInt32, {1, 0, 0, 0}},
      {"uint32", uint32_t{1}, EVTypeUint32, {1, 0, 0, 0}},
      {"int64", int64_t{1}, EVTypeInt64, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"uint64", uint64_t{1}, EVTypeUint64, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"float", 2.0F, EVTypeFloat32, {0, 0, 0, 0x40}},
      {"double", 2.0, EVTypeFloat64, {0, 0, 0, 0, 0, 0, 0, 0x40}},
      {"string", std::string("ab"), EVTypeString, {'a', 'b'}},
      {"bytes", bytes, EVTypeSlice, {9, 8, 7}},
      {"mac", HardwareAddr{mac6}, EVTypeMAC, {1, 2, 3, 4, 5, 6}},
      {"ipv6", *core::IP::Parse("::1"), EVTypeIP, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"timestamp", Timestamp{1, 2}, EVTypeTS, {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}},
      {"duration", std::chrono::nanoseconds(256), EVTypeDuration, {0, 1, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto d = InferEnumeratedData(c.v);
    ASSERT_TRUE(d.has_value()) << c.name;
    EXPECT_EQ(d->Type(), c.type) << c.name;
    EXPECT_EQ(Vec(d->Data()), c.want) << c.name;
    EXPECT_TRUE(d->Valid()) << c.name;
  }

  // A standard time goes through FromStandard.
  auto td = InferEnumeratedData(t);
  // The seconds and nanoseconds of the core::Time must reappear unchanged as
  // Timestamp::UnixTime(1700000000, 5).
  ASSERT_TRUE(td.has_value());
  EXPECT_EQ(td->Type(), EVTypeTS);
  EXPECT_EQ(std::get<Timestamp>(td->Interface()), Timestamp::UnixTime(1700000000, 5));
  // A default core::Time must map to a Timestamp for which IsZero holds.
  auto zero = InferEnumeratedData(core::Time{});
  ASSERT_TRUE(zero.has_value());
  EXPECT_TRUE(std::get<Timestamp>(zero->Interface()).IsZero());

  // Byte lists and hardware addresses are shared.
  EXPECT_EQ(InferEnumeratedData(bytes)->Data().data(), bytes.data());
  EXPECT_EQ(InferEnumeratedData(HardwareAddr{mac6})->Data().data(), mac6.data());
}

TEST(EnumeratedData, InferFailures) {
  struct Case {
    const char* name;
    NativeValue v;
    core::Error want;
    const char* text;
  };
  // Inference enforces limits that plain constructors skip: text and slices over MaxEvDataLength,
  // MAC lengths outside the accepted set (absent, empty, 7 and 22 all fail), and an IP with no
  // address. Each row also pins the exact error text.
  const Case cases[] = {
      {"no value", std::monostate{}, ErrUnknownType, "unknown native type"},
      {"text 64504", std::string(MaxEvDataLength + 1, 'x'), ErrEVStringTooLarge, "Enumerated Data string is too large"},
      {"bytes 64504", core::Bytes::Make(MaxEvDataLength + 1), ErrEVSliceTooLarge,
       "Enumerated Data byteslice is too large"},
      {"mac 0", HardwareAddr{core::Bytes::Empty()}, ErrInvalidHardwareAddrLength, "invalid HardwareAddr length"},
      {"mac nil", HardwareAddr{}, ErrInvalidHardwareAddrLength, "invalid HardwareAddr length"},
      {"mac 7", HardwareAddr{core::Bytes::Make(7)}, ErrInvalidHardwareAddrLength, "invalid HardwareAddr length"},
      {"mac 22", HardwareAddr{core::Bytes::Make(22)}, ErrInvalidHardwareAddrLength, "invalid HardwareAddr length"},
      {"absent ip", core::IP(), ErrInvalidIPLength, "invalid IP length"},
  };
  for (const Case& c : cases) {
    auto d = InferEnumeratedData(c.v);
    ASSERT_FALSE(d.has_value()) << c.name;
    EXPECT_TRUE(core::Is(d.error(), c.want)) << c.name;
    EXPECT_EQ(d.error().Message(), c.text) << c.name;
  }
  // Limits that are still accepted.
  EXPECT_TRUE(InferEnumeratedData(std::string(MaxEvDataLength, 'x')).has_value());
  EXPECT_TRUE(InferEnumeratedData(core::Bytes::Make(MaxEvDataLength)).has_value());
  EXPECT_TRUE(InferEnumeratedData(HardwareAddr{core::Bytes::Make(20)}).has_value());

  // The constructor builds what inference refuses; validity catches it.
  const EnumeratedData longText = StringEnumData(std::string(MaxEvDataLength + 1, 'x'));
  // The over-long text is kept whole, not trimmed the way StringEnumDataTail trims.
  EXPECT_EQ(longText.Data().size(), MaxEvDataLength + 1);
  EXPECT_FALSE(longText.Valid());
}

// ---------------------------------------------------------------- native values and text

TEST(EnumeratedData, Interface) {
  // Bool reads true for any nonzero single byte, so 2 is true. Data that is not exactly one byte
  // reads false even when it is nonzero.
  EXPECT_EQ(std::get<bool>(EnumeratedData::Make(EVTypeBool, Buf({2})).Interface()), true);
  EXPECT_EQ(std::get<bool>(EnumeratedData::Make(EVTypeBool, Buf({0})).Interface()), false);
  EXPECT_EQ(std::get<bool>(EnumeratedData::Make(EVTypeBool, Buf({1, 1})).Interface()), false);
  EXPECT_EQ(std::get<int16_t>(Int16EnumData(-300).Interface()), -300);
  // Values at the ends of their ranges come back unchanged, and 0.1f compares equal as a float.
  EXPECT_EQ(std::get<uint64_t>(Uint64EnumData(UINT64_MAX).Interface()), UINT64_MAX);
  EXPECT_EQ(std::get<float>(Float32EnumData(0.1F).Interface()), 0.1F);
  EXPECT_EQ(std::get<double>(Float64EnumData(-2.5).Interface()), -2.5);
  EXPECT_EQ(std::get<std::string>(StringEnumData("x").Interface()), "x");
  EXPECT_EQ(std::get<std::chrono::nanoseconds>(DurationEnumData(5s).Interface()), 5s);
  EXPECT_EQ(std::get<core::IP>(IPEnumData(core::IP::V4(1, 2, 3, 4)).Interface()), core::IP::V4(1, 2, 3, 4));
  EXPECT_EQ(std::get<Timestamp>(TSEnumData(Timestamp{3, 4}).Interface()), (Timestamp{3, 4}));

  // Data of the wrong length reads as the type's zero.
  struct Case {
    const char* name;
    uint8_t type;
    NativeValue want;
  };
  // Three bytes match none of the fixed widths, so each numeric, timestamp and duration type reads
  // as its zero instead of failing. Unknown type bytes read as the empty variant.
  const Case cases[] = {
      {"byte", EVTypeByte, uint8_t{0}},     {"int8", EVTypeInt8, int8_t{0}},
      {"int16", EVTypeInt16, int16_t{0}},   {"uint16", EVTypeUint16, uint16_t{0}},
      {"int32", EVTypeInt32, int32_t{0}},   {"uint32", EVTypeUint32, uint32_t{0}},
      {"int64", EVTypeInt64, int64_t{0}},   {"uint64", EVTypeUint64, uint64_t{0}},
      {"float32", EVTypeFloat32, 0.0F},     {"float64", EVTypeFloat64, 0.0},
      {"timestamp", EVTypeTS, Timestamp{}}, {"duration", EVTypeDuration, std::chrono::nanoseconds(0)},
      {"type 0", 0, std::monostate{}},      {"type 18", 18, std::monostate{}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameNative(EnumeratedData::Make(c.type, Buf({1, 2, 3})).Interface(), c.want)) << c.name;
  }
  // A timestamp reads its first 12 bytes.
  const core::Bytes ts13 = Buf({5, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0xFF});
  EXPECT_EQ(std::get<Timestamp>(EnumeratedData::Make(EVTypeTS, ts13).Interface()), (Timestamp{5, 6}));
  // Shared bytes stay shared.
  const core::Bytes b = Buf({1, 2});
  // The returned Bytes and HardwareAddr point at the original buffer.
  EXPECT_EQ(std::get<core::Bytes>(SliceEnumData(b).Interface()).data(), b.data());
  EXPECT_EQ(std::get<HardwareAddr>(MACEnumData(b).Interface()).bytes.data(), b.data());
}

TEST(EnumeratedData, String) {
  struct Case {
    const char* name;
    EnumeratedData d;
    const char* want;
  };
  // Integers print in decimal at both ends of their ranges. Floats show at most 12 significant
  // digits and switch to exponent form from 1e12 up and from 1e-05 down (1e11 stays 100000000000).
  // 0.1f shows its float rounding as 0.10000000149. A fixed-width number of the wrong length
  // prints empty, a short timestamp prints the zero time of year 1, a short duration prints 0s,
  // and an unknown type prints empty.
  const Case cases[] = {
      {"bytes", SliceEnumData(core::Bytes::Copy(std::string_view("raw"))), "raw"},
      {"text", StringEnumData("héllo"), "héllo"},
      {"true", BoolEnumData(true), "true"},
      {"bool byte 2", EnumeratedData::Make(EVTypeBool, Buf({2})), "true"},
      {"false", BoolEnumData(false), "false"},
      {"bool of 2 bytes", EnumeratedData::Make(EVTypeBool, Buf({1, 1})), "false"},
      {"byte", ByteEnumData(255), "255"},
      {"int8", Int8EnumData(-128), "-128"},
      {"int16", Int16EnumData(-32768), "-32768"},
      {"uint16", Uint16EnumData(65535), "65535"},
      {"int32", Int32EnumData(-5), "-5"},
      {"uint32", Uint32EnumData(4294967295U), "4294967295"},
      {"int64", Int64EnumData(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {"uint64", Uint64EnumData(UINT64_MAX), "18446744073709551615"},
      {"int32 of 3 bytes", EnumeratedData::Make(EVTypeInt32, Buf({1, 2, 3})), ""},
      {"float32 0.1", Float32EnumData(0.1F), "0.10000000149"},
      {"float64 1e21", Float64EnumData(1e21), "1E+21"},
      {"float64 123456.789", Float64EnumData(123456.789), "123456.789"},
      {"float64 1e11", Float64EnumData(1e11), "100000000000"},
      {"float64 1e12", Float64EnumData(1e12), "1E+12"},
      {"float64 0.0001", Float64EnumData(0.0001), "0.0001"},
      {"float64 0.00001", Float64EnumData(0.00001), "1E-05"},
      {"float64 1/3", Float64EnumData(1.0 / 3), "0.333333333333"},
      {"float64 12 digits", Float64EnumData(123456789012345), "1.23456789012E+14"},
      {"float64 zero", Float64EnumData(0), "0"},
      {"float64 NaN", Float64EnumData(std::nan("")), "NaN"},
      {"float64 of 4 bytes", EnumeratedData::Make(EVTypeFloat64, Buf({0, 0, 0, 0})), ""},
      {"mac", MACEnumData(Buf({0x01, 0x02, 0xab, 0xcd, 0xef, 0xff})), "01:02:ab:cd:ef:ff"},
      {"empty mac", MACEnumData(core::Bytes::Empty()), ""},
      {"ipv4", IPEnumData(core::IP::V4(1, 2, 3, 4)), "1.2.3.4"},
      {"ipv4-mapped", IPEnumData(*core::IP::Parse("::ffff:1.2.3.4")), "1.2.3.4"},
      {"ipv6", IPEnumData(*core::IP::Parse("2001:db8:0:0:0:0:0:1")), "2001:db8::1"},
      {"timestamp", TSEnumData(Timestamp::UnixTime(1709294400, 500000000)), "2024-03-01T12:00:00.5Z"},
      {"short timestamp", EnumeratedData::Make(EVTypeTS, Buf({1, 2, 3})), "0001-01-01T00:00:00Z"},
      {"duration 1.5ms", DurationEnumData(1500us), "1.5ms"},
      {"duration 26h3m4.5s", DurationEnumData(26h + 3min + 4500ms), "26h3m4.5s"},
      {"duration negative", DurationEnumData(-1500ms), "-1.5s"},
      {"duration zero", DurationEnumData(0ns), "0s"},
      {"duration of 4 bytes", EnumeratedData::Make(EVTypeDuration, Buf({1, 0, 0, 0})), "0s"},
      {"type 0", EnumeratedData::Make(0, Buf({'a'})), ""},
  };
  // New York's offset would shift the hour of the 12:00 case, so a rendering in local time could
  // not match the expected texts.
  ScopedTZ tz("America/New_York");  // text forms of timestamps are UTC whatever the zone
  for (const Case& c : cases) {
    EXPECT_EQ(c.d.String(), c.want) << c.name;
  }
  // A named value prints as the name, a colon, then the data's text.
  EXPECT_EQ(EnumeratedValue("host", StringEnumData("a")).String(), "host:a");
  EXPECT_EQ(EnumeratedValue("n", Int8EnumData(-1)).String(), "n:-1");
}

// ---------------------------------------------------------------- JSON

TEST(EnumeratedData, MarshalJSON) {
  // The zone is pinned so the expected timestamp strings do not depend on the machine's setting.
  ScopedTZ tz("UTC");
  struct Case {
    const char* name;
    EnumeratedData d;
    const char* want;
  };
  const Case cases[] = {
      {"bytes", SliceEnumData(Buf({1, 2, 0xab, 0xcd, 0xef, 0xff})), "\"AQKrze//\""},
      {"empty bytes", SliceEnumData(core::Bytes()), "\"\""},
      {"mac", MACEnumData(Buf({1, 2, 0xab, 0xcd, 0xef, 0xff})), "\"AQKrze//\""},
      {"bool", BoolEnumData(true), "true"},
      {"bool byte 2", EnumeratedData::Make(EVTypeBool, Buf({2})), "true"},
      {"int8", Int8EnumData(-3), "-3"},
      {"uint64", Uint64EnumData(UINT64_MAX), "18446744073709551615"},
      {"float32", Float32EnumData(0.1F), "0.1"},
      {"float32 small", Float32EnumData(1e-7F), "1e-7"},
      {"float64", Float64EnumData(0.1), "0.1"},
      {"float64 large", Float64EnumData(1e21), "1e+21"},
      {"float64 whole", Float64EnumData(5), "5"},
      {"text escapes", StringEnumData("<a&b>\"\n\xff"), "\"\\u003ca\\u0026b\\u003e\\\"\\n\\ufffd\""},
      {"ipv4", IPEnumData(core::IP::V4(1, 2, 3, 4)), "\"1.2.3.4\""},
      {"ipv6", IPEnumData(*core::IP::Parse("2001:db8::1")), "\"2001:db8::1\""},
      {"empty ip", EnumeratedData::Make(EVTypeIP, core::Bytes::Empty()), "\"\""},
      {"timestamp", TSEnumData(Timestamp::UnixTime(1700000000, 0)), "\"2023-11-14T22:13:20Z\""},
      {"duration", DurationEnumData(1500ms), "1500000000"},
      {"type 0", EnumeratedData::Make(0, Buf({1})), "null"},
      {"type 18", EnumeratedData::Make(18, Buf({1})), "null"},
  };
  for (const Case& c : cases) {
    auto got = c.d.MarshalJSON();
    ASSERT_TRUE(got.has_value()) << c.name << ": " << got.error().Message();
    EXPECT_EQ(*got, c.want) << c.name;
  }

  struct Bad {
    const char* name;
    EnumeratedData d;
    const char* text;
  };
  // Values JSON cannot hold must fail: NaN and infinities, an IP of neither 4 nor 16 bytes, and a
  // timestamp in year 10000, whose error text is left unchecked.
  const Bad bad[] = {
      {"NaN", Float64EnumData(std::nan("")), "json: unsupported value: NaN"},
      {"-Inf float32", Float32EnumData(-std::numeric_limits<float>::infinity()), "json: unsupported value: -Inf"},
      {"IP of 3 bytes", EnumeratedData::Make(EVTypeIP, Buf({1, 2, 3})), "address 010203: invalid IP address"},
      {"year 10000", TSEnumData(Timestamp::UnixTime(253402300800, 0)), nullptr},
  };
  for (const Bad& c : bad) {
    auto got = c.d.MarshalJSON();
    ASSERT_FALSE(got.has_value()) << c.name;
    // A null text means any error is accepted.
    if (c.text != nullptr) {
      EXPECT_EQ(got.error().Message(), c.text) << c.name;
    }
  }
}

TEST(EnumeratedData, UnmarshalJSON) {
  struct Case {
    const char* name;
    const char* json;
    uint8_t type;
    ByteVec data;
  };
  // The JSON kind alone picks the type. Every number becomes Float64, even the integer 5 or one
  // beyond uint64 range. Strings become text with escapes decoded to UTF-8. true and false become
  // Bool, and whitespace around the value is allowed.
  const Case cases[] = {
      {"number", "5", EVTypeFloat64, Vec(Float64EnumData(5).Data())},
      {"negative float", "-2.5e0", EVTypeFloat64, Vec(Float64EnumData(-2.5).Data())},
      {"large integer", "18446744073709551616", EVTypeFloat64, Vec(Float64EnumData(18446744073709551616.0).Data())},
      {"string", "\"5\"", EVTypeString, {'5'}},
      {"escaped string", "\"a\\u00e9\"", EVTypeString, Vec("a\xC3\xA9")},
      {"true", "true", EVTypeBool, {1}},
      {"false", " false ", EVTypeBool, {0}},
  };
  for (const Case& c : cases) {
    EnumeratedData d;
    core::Error err = d.UnmarshalJSON(c.json);
    ASSERT_FALSE(err) << c.name << ": " << err.Message();
    EXPECT_EQ(d.Type(), c.type) << c.name;
    EXPECT_EQ(Vec(d.Data()), c.data) << c.name;
  }

  struct Bad {
    const char* name;
    std::string json;
    core::Error want;  // empty: any error
  };
  // null, arrays and objects map to no data type, and an over-long string hits the text limit. The
  // remaining rows are malformed JSON, trailing tokens, or a number outside double range, where
  // only the presence of an error is checked.
  const Bad bad[] = {
      {"null", "null", ErrUnknownType},
      {"array", "[1]", ErrUnknownType},
      {"object", "{\"a\":1}", ErrUnknownType},
      {"text 64504", "\"" + std::string(MaxEvDataLength + 1, 'x') + "\"", ErrEVStringTooLarge},
      {"not JSON", "five", {}},
      {"empty", "", {}},
      {"trailing data", "5 5", {}},
      {"number out of range", "1e400", {}},
  };
  for (const Bad& c : bad) {
    // Starting from a known value lets the checks below show that a failed decode leaves both type
    // and data untouched.
    EnumeratedData d = Int8EnumData(7);
    core::Error err = d.UnmarshalJSON(c.json);
    ASSERT_TRUE(err) << c.name;
    if (c.want) {
      EXPECT_TRUE(core::Is(err, c.want)) << c.name << ": " << err.Message();
    }
    EXPECT_EQ(d.Type(), EVTypeInt8) << c.name << ": changed on failure";
    EXPECT_EQ(Vec(d.Data()), ByteVec{7}) << c.name;
  }
  EnumeratedData ok;
  // A string of exactly MaxEvDataLength bytes is accepted; an empty core::Error tests false.
  EXPECT_FALSE(ok.UnmarshalJSON("\"" + std::string(MaxEvDataLength, 'x') + "\""));
}

TEST(EnumeratedValue, JSON) {
  const EnumeratedValue ev("host<1>", StringEnumData("a"));
  auto j = ev.MarshalJSON();
  ASSERT_TRUE(j.has_value());
  // A named value is an object with Name then Value, and the name gets the same HTML-safe escaping
  // as text data.
  EXPECT_EQ(*j, "{\"Name\":\"host\\u003c1\\u003e\",\"Value\":\"a\"}");

  EnumeratedValue back;
  // The decoded value must compare equal to the original; Compare returns an empty error on a
  // match.
  ASSERT_FALSE(back.UnmarshalJSON(*j));
  EXPECT_FALSE(back.Compare(ev)) << back.Compare(ev).Message();

  // Keys are matched without regard to case; unknown keys are ignored.
  EnumeratedValue folded;
  ASSERT_FALSE(folded.UnmarshalJSON(R"({"name":"n","VALUE":true,"Other":[1,2]})"));
  EXPECT_EQ(folded.Name, "n");
  // Whatever the case of the key, true still lands as Bool.
  EXPECT_EQ(folded.TypeID(), EVTypeBool);

  // Failures leave the value as it was.
  struct Bad {
    const char* name;
    const char* json;
  };
  // A null Value, a non-string Name, a non-object and broken JSON must each fail. Starting from a
  // copy of ev and comparing afterward shows that no field was half-written.
  const Bad bad[] = {
      {"null data", R"({"Name":"n","Value":null})"},
      {"numeric name", R"({"Name":5,"Value":1})"},
      {"not an object", "[]"},
      {"not JSON", "{"},
  };
  for (const Bad& c : bad) {
    EnumeratedValue v = ev;
    EXPECT_TRUE(v.UnmarshalJSON(c.json)) << c.name;
    EXPECT_FALSE(v.Compare(ev)) << c.name;
  }
  // Even with no Name key present, a null Value is reported as ErrUnknownType.
  EXPECT_TRUE(core::Is(EnumeratedValue().UnmarshalJSON(R"({"Value":null})"), ErrUnknownType));

  // NaN in the data makes the whole named value fail to marshal.
  auto nan = EnumeratedValue("f", Float64EnumData(std::nan(""))).MarshalJSON();
  EXPECT_FALSE(nan.has_value());
}

// ---------------------------------------------------------------- wire form

TEST(EnumeratedValue, GoldenWireForm) {
  const EnumeratedValue ev("host", StringEnumData("a"));
  EXPECT_EQ(ev.Size(), 13U);
  EXPECT_EQ(Vec(ev.Encode()), kHostA);

  // The buffer is larger than needed and filled with 0xEE, so any write past the 13th byte shows
  // up at index 13.
  ByteVec buf(20, 0xEE);
  // encode writes into a caller's buffer, Encode allocates, and EncodeWriter streams; all three
  // must produce the same 13 bytes and report that count.
  auto [n, err] = ev.encode(buf);
  ASSERT_FALSE(err);
  EXPECT_EQ(n, 13);
  EXPECT_EQ(ByteVec(buf.begin(), buf.begin() + 13), kHostA);
  EXPECT_EQ(buf[13], 0xEE) << "wrote past the value";

  core::BufferWriter w;
  auto [wn, werr] = ev.EncodeWriter(w);
  ASSERT_FALSE(werr);
  EXPECT_EQ(wn, 13);
  EXPECT_EQ(w.bytes(), kHostA);
}

TEST(EnumeratedValue, EncodeRefusals) {
  const EnumeratedValue ev("host", StringEnumData("a"));
  // 12 bytes is one short of Size(), so encode refuses with -1 and ErrInvalidBufferSize instead of
  // writing part of the value.
  ByteVec small(12);
  auto [n, err] = ev.encode(small);
  EXPECT_EQ(n, -1);
  EXPECT_TRUE(core::Is(err, ErrInvalidBufferSize));

  // Invalid values: no wire form from any encoder.
  const EnumeratedValue invalid[] = {
      EnumeratedValue("", StringEnumData("a")),
      EnumeratedValue(std::string(1025, 'n'), StringEnumData("a")),
      EnumeratedValue("n", StringEnumData(std::string(MaxEvDataLength + 1, 'x'))),
      EnumeratedValue("n", MACEnumData(core::Bytes::Make(7))),
      EnumeratedValue("n", EnumeratedData::Make(0, core::Bytes::Make(1))),
  };
  // Each value breaks one rule Valid enforces: an empty or 1025-byte name, over-long text, a
  // 7-byte MAC, or type 0. Every encoder refuses before writing, so Encode gives a nil buffer and
  // the writer receives nothing.
  for (const EnumeratedValue& bad : invalid) {
    EXPECT_TRUE(bad.Encode().IsNil());
    // The buffer is ample, so any refusal must come from validity rather than size.
    ByteVec buf(bad.Size() + 10);
    auto [bn, berr] = bad.encode(buf);
    EXPECT_EQ(bn, -1);
    EXPECT_TRUE(core::Is(berr, ErrInvalid));
    core::BufferWriter w;
    auto [wn, werr] = bad.EncodeWriter(w);
    EXPECT_EQ(wn, -1);
    EXPECT_TRUE(core::Is(werr, ErrInvalid));
    EXPECT_TRUE(w.bytes().empty());
  }
}

TEST(EnumeratedValue, EncodeWriterLoops) {
  const EnumeratedValue ev("host", StringEnumData("abcdef"));
  // This writer takes one byte per call, so EncodeWriter has to keep calling until all 18 bytes (8
  // header + 4 name + 6 data) are out, matching Encode.
  testsupport::LimitedWriter oneByte(1, 1000);
  auto [n, err] = ev.EncodeWriter(oneByte);
  ASSERT_FALSE(err);
  EXPECT_EQ(n, 18);
  EXPECT_EQ(oneByte.bytes(), Vec(ev.Encode()));

  // A writer that stops taking bytes without saying why.
  testsupport::LimitedWriter stuck(100, 10);
  auto [sn, serr] = ev.EncodeWriter(stuck);
  // A write that makes no progress and reports no error must end as ErrFailedBodyWrite with -1,
  // not loop forever.
  EXPECT_EQ(sn, -1);
  EXPECT_TRUE(core::Is(serr, ErrFailedBodyWrite));

  // A writer error is passed on.
  const core::Error boom("boom");
  testsupport::LimitedWriter failing(100, 10, boom);
  // The writer's own error comes back unchanged, and the count is -1.
  auto [fn, ferr] = ev.EncodeWriter(failing);
  EXPECT_EQ(fn, -1);
  EXPECT_TRUE(core::Is(ferr, boom));
}

TEST(EnumeratedValue, DecodeRoundTripsEveryType) {
  const EnumeratedValue values[] = {
      {"s", SliceEnumData(core::Bytes::Copy(std::string_view("raw")))},
      {"b", BoolEnumData(true)},
      {"u8", ByteEnumData(1)},
      {"i8", Int8EnumData(-1)},
      {"i16", Int16EnumData(-1)},
      {"u16", Uint16EnumData(1)},
      {"i32", Int32EnumData(-1)},
      {"u32", Uint32EnumData(1)},
      {"i64", Int64EnumData(-1)},
      {"u64", Uint64EnumData(1)},
      {"f32", Float32EnumData(1.5F)},
      {"f64", Float64EnumData(1.5)},
      {"str", StringEnumData("text")},
      {"mac", MACEnumData(Buf({1, 2, 3, 4, 5, 6}))},
      {"ip", IPEnumData(core::IP::V4(1, 2, 3, 4))},
      {"ts", TSEnumData(Timestamp{1, 2})},
      {"dur", DurationEnumData(3s)},
      {"empty text", StringEnumData("")},
      {std::string(MaxEvNameLength, 'n'), StringEnumData(std::string(MaxEvDataLength, 'd'))},
  };
  // Every type, plus an empty text and the largest name with the largest data, is encoded and read
  // back three ways. Decode reads a span, DecodeAlt reads shared Bytes, and DecodeReader reads a
  // stream handing out 3 bytes per read, so header, name and data are split across reads.
  for (const EnumeratedValue& ev : values) {
    const core::Bytes wire = ev.Encode();
    // The length from Encode must equal the Size forecast.
    ASSERT_EQ(wire.size(), ev.Size());

    EnumeratedValue a, b, c;
    auto [an, aerr] = a.Decode(wire.span());
    auto [bn, berr] = b.DecodeAlt(wire);
    testsupport::ChunkReader r(wire.span(), 3);
    auto [cn, cerr] = c.DecodeReader(r);
    for (auto [n, err, got] : {std::tuple{an, aerr, &a}, std::tuple{bn, berr, &b}, std::tuple{cn, cerr, &c}}) {
      ASSERT_FALSE(err) << ev.Name << ": " << err.Message();
      // Each decoder reports the full frame length as bytes consumed.
      EXPECT_EQ(n, static_cast<int64_t>(ev.Size()));
      EXPECT_FALSE(got->Compare(ev)) << ev.Name;
    }
  }
}

TEST(EnumeratedValue, DecodeFailures) {
  struct Case {
    const char* name;
    ByteVec buf;
    int64_t n;
    core::Error want;
  };
  // kHostA without its last data byte.
  ByteVec hostA12(kHostA.begin(), kHostA.end() - 1);
  // Framing faults return -1. Fewer than 8 header bytes, or fewer bytes than the total claims, is
  // truncation. A total that disagrees with 8 + name + data (14 or 12 for this 13-byte body), a
  // set reserved byte, or a name outside 1 to 1024 bytes is corruption. Faults in the type or the
  // data width return 0 instead, still as corruption.
  const Case cases[] = {
      {"empty", {}, -1, ErrTruncatedEnumeratedValue},
      {"seven bytes", ByteVec(kHostA.begin(), kHostA.begin() + 7), -1, ErrTruncatedEnumeratedValue},
      {"total says 14", Wire(14, "host", "a", EVTypeString), -1, ErrCorruptedEnumeratedValue},
      {"total says 12", Wire(12, "host", "a", EVTypeString), -1, ErrCorruptedEnumeratedValue},
      {"12 bytes of a 13-byte value", hostA12, -1, ErrTruncatedEnumeratedValue},
      {"reserved byte set", Wire(13, "host", "a", EVTypeString, 1), -1, ErrCorruptedEnumeratedValue},
      {"empty name", Wire(9, "", "a", EVTypeString), -1, ErrCorruptedEnumeratedValue},
      {"name 1025", Wire(8 + 1025 + 1, std::string(1025, 'n'), "a", EVTypeString), -1, ErrCorruptedEnumeratedValue},
      {"type 0", Wire(10, "n", "a", 0), 0, ErrCorruptedEnumeratedValue},
      {"type 18", Wire(10, "n", "a", 18), 0, ErrCorruptedEnumeratedValue},
      {"int32 of 1 byte", Wire(10, "n", "a", EVTypeInt32), 0, ErrCorruptedEnumeratedValue},
      {"MAC of 7 bytes", Wire(16, "n", "1234567", EVTypeMAC), 0, ErrCorruptedEnumeratedValue},
  };
  for (const Case& c : cases) {
    EnumeratedValue a, b;
    // Decode and DecodeAlt must agree on both the count and the error kind for every buffer.
    auto [an, aerr] = a.Decode(c.buf);
    EXPECT_EQ(an, c.n) << c.name;
    EXPECT_TRUE(core::Is(aerr, c.want)) << c.name << ": " << aerr.Message();
    auto [bn, berr] = b.DecodeAlt(core::Bytes::Copy(c.buf));
    EXPECT_EQ(bn, c.n) << c.name;
    EXPECT_TRUE(core::Is(berr, c.want)) << c.name << ": " << berr.Message();
  }
  // A data length above the limit is refused from the header alone: the
  // buffer holds nothing after it.
  ByteVec hdr = Wire(0, "n", "", EVTypeString);
  // The name length is 1 and the data length is one over the limit, with a total that agrees with
  // both. The data is absent and would otherwise read as truncation, so getting corruption shows
  // the limit is checked first.
  core::PutU16(hdr.data() + 4, static_cast<uint16_t>(MaxEvDataLength + 1));
  core::PutU16(hdr.data(), static_cast<uint16_t>(8 + 1 + MaxEvDataLength + 1));
  EnumeratedValue v;
  EXPECT_TRUE(core::Is(v.Decode(hdr).err, ErrCorruptedEnumeratedValue));
  // Texts of the corruption errors.
  EXPECT_EQ(ErrCorruptedEnumeratedValue.Message(), "enumerated value buffer is corrupt");
  EXPECT_EQ(ErrTruncatedEnumeratedValue.Message(), "enumerated value buffer is truncated");
}

TEST(EnumeratedValue, DecodeCopiesDecodeAltShares) {
  const core::Bytes wire = core::Bytes::Copy(kHostA);
  EnumeratedValue copied, shared;
  ASSERT_FALSE(copied.Decode(wire.span()).err);
  ASSERT_FALSE(shared.DecodeAlt(wire).err);
  // Offset 8 is the first name byte and offset 12 the only data byte in kHostA's layout.
  wire.mutable_data()[8] = 'H';   // name
  wire.mutable_data()[12] = 'b';  // data
  // Decode's result is unaffected by the change, so it holds its own name and data.
  EXPECT_EQ(copied.Name, "host");
  EXPECT_EQ(copied.Value.String(), "a");
  EXPECT_EQ(shared.Name, "host") << "names are always copied";
  EXPECT_EQ(shared.Value.String(), "b") << "DecodeAlt shares the data";
}

TEST(EnumeratedValue, DecodeReaderFailures) {
  struct Case {
    const char* name;
    ByteVec stream;
    core::Error want;
  };
  // Streams that end inside the header, name or data give core::ErrEOF; a bad header or unknown
  // type gives corruption. Every case reports -1, unlike Decode's 0 for type faults.
  const Case cases[] = {
      {"ends in the header", ByteVec(kHostA.begin(), kHostA.begin() + 5), core::ErrEOF},
      {"ends in the name", ByteVec(kHostA.begin(), kHostA.begin() + 10), core::ErrEOF},
      {"ends in the data", ByteVec(kHostA.begin(), kHostA.end() - 1), core::ErrEOF},
      {"bad header", Wire(14, "host", "a", EVTypeString), ErrCorruptedEnumeratedValue},
      {"type 18", Wire(10, "n", "a", 18), ErrCorruptedEnumeratedValue},
  };
  for (const Case& c : cases) {
    EnumeratedValue v("keep", Int8EnumData(1));
    // Reads of 4 bytes mean every case needs more than one read.
    testsupport::ChunkReader r(c.stream, 4);
    auto [n, err] = v.DecodeReader(r);
    EXPECT_EQ(n, -1) << c.name;
    EXPECT_TRUE(core::Is(err, c.want)) << c.name << ": " << err.Message();
  }
  EnumeratedValue v;
  testsupport::StuckReader stuck;
  // A reader that returns neither bytes nor an error makes DecodeReader give up with
  // ErrFailedBodyRead.
  EXPECT_TRUE(core::Is(v.DecodeReader(stuck).err, ErrFailedBodyRead));
  // An error that comes with bytes still ends the read.
  const core::Error boom("boom");
  testsupport::BytesAndErrorReader withError(boom);
  // The reader's own error is what comes back.
  EXPECT_TRUE(core::Is(v.DecodeReader(withError).err, boom));
}

TEST(EnumeratedValue, Compare) {
  struct Case {
    const char* name;
    EnumeratedValue a, b;
    const char* want;  // null: equal
  };
  // Compare checks name, then type, then data bytes, and reports the first difference, so the name
  // message wins when both name and type differ. A type mismatch shows both type numbers. A
  // difference in data length counts as a data mismatch. A null Bytes equals an empty one, since
  // both hold zero bytes.
  const Case cases[] = {
      {"equal", {"n", StringEnumData("x")}, {"n", StringEnumData("x")}, nullptr},
      {"names", {"n", StringEnumData("x")}, {"m", StringEnumData("x")}, "Names do not"},
      {"types", {"n", Int64EnumData(1)}, {"n", Uint64EnumData(1)}, "evtypes do not match: 9 != 10"},
      {"data", {"n", StringEnumData("x")}, {"n", StringEnumData("y")}, "data buffers do not match"},
      {"data length", {"n", StringEnumData("x")}, {"n", StringEnumData("xx")}, "data buffers do not match"},
      {"names first", {"n", Int64EnumData(1)}, {"m", Uint64EnumData(2)}, "Names do not"},
      {"nil and empty data", {"n", SliceEnumData(core::Bytes())}, {"n", SliceEnumData(core::Bytes::Empty())}, nullptr},
  };
  for (const Case& c : cases) {
    core::Error err = c.a.Compare(c.b);
    if (c.want == nullptr) {
      EXPECT_FALSE(err) << c.name << ": " << err.Message();
    } else {
      // Mismatch messages are matched in full.
      EXPECT_EQ(err.Message(), c.want) << c.name;
    }
  }
}

TEST(StreamLoops, WriteAllAndReadAll) {
  const ByteVec data = {1, 2, 3, 4, 5, 6, 7};
  // writeAll must loop over a writer that takes 2 bytes per call until all 7 bytes are in, and
  // empty input succeeds.
  testsupport::LimitedWriter w(2, 100);
  EXPECT_FALSE(writeAll(w, data));
  EXPECT_EQ(w.bytes(), data);
  EXPECT_FALSE(writeAll(w, {}));

  testsupport::LimitedWriter full(2, 3);
  // The writer named full stops taking bytes before all 7 are in, and writeAll turns that into
  // ErrFailedBodyWrite.
  EXPECT_TRUE(core::Is(writeAll(full, data), ErrFailedBodyWrite));

  ByteVec out(7);
  testsupport::ChunkReader r(data, 3);
  // readAll fills the whole 7-byte output across reads of up to 3 bytes.
  EXPECT_FALSE(readAll(r, out));
  EXPECT_EQ(out, data);
  testsupport::ChunkReader shortStream(ByteVec{1, 2}, 3);
  // A 2-byte stream cannot fill 7 bytes, so the end of the stream surfaces as core::ErrEOF.
  EXPECT_TRUE(core::Is(readAll(shortStream, out), core::ErrEOF));
  testsupport::StuckReader stuck;
  // A reader giving no bytes and no error leads to ErrFailedBodyRead when there is something to
  // fill.
  EXPECT_TRUE(core::Is(readAll(stuck, out), ErrFailedBodyRead));
  EXPECT_FALSE(readAll(stuck, {})) << "nothing to read is no failure";
}

}  // namespace
}  // namespace ingest::entry
