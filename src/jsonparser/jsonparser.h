// jsonparser/jsonparser.h: reading and editing JSON documents on their bytes.
//
// Defines lookups of the value at a key path (Get and the typed getters), walks
// over an array's elements (ArrayEach) and an object's members (ObjectEach),
// a one-pass lookup of many key paths (EachKey), editing by splicing bytes
// (Set, Delete), the value parsers (ParseInt, ParseFloat, ParseBoolean,
// ParseString, Unescape), and the Fuzz* entry points offered to plugin
// programs.
//
// No tree is built and nothing is copied: a value comes back as a view into
// the caller's document (a string without its quotes, escapes still in
// place) and stays valid as long as the document does. No operation checks a
// whole document: each reads only as far as it needs, so what lies beyond may
// be malformed. No scan reads outside the document.
//
// A key path is a list of key texts. An element starting with "[" is an
// array index ("[2]": at least three bytes, ending with "]", a decimal
// integer with an optional sign between); every other element, the empty
// one included, is a member name, compared byte for byte with the member's
// name after unescaping. Keys are never found inside an array other than
// through an index.
//
// Thread safety: every function is reentrant; the package holds only
// constants. Callbacks run on the calling thread before the call returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/bytes.h"
#include "core/error.h"

namespace jsonparser {

// A read-only view of a document or of a value inside one.
using ByteView = std::span<const uint8_t>;
// A key path: views of the key texts.
using KeyPath = std::span<const std::string_view>;

// ---- Value types and errors ------------------------------------------------------------------

enum class ValueType : int {
  NotExist = 0,
  String = 1,
  Number = 2,
  Object = 3,
  Array = 4,
  Boolean = 5,
  Null = 6,
  Unknown = 7,
};

// "non-existent", "string", "number", "object", "array", "boolean", "null";
// "unknown" for Unknown and any other value.
std::string_view String(ValueType vt) noexcept;

inline const core::Error KeyPathNotFoundError{"Key path not found"};
inline const core::Error UnknownValueTypeError{"Unknown value type"};
inline const core::Error MalformedJsonError{"Malformed JSON error"};
inline const core::Error MalformedStringError{"Value is string, but can't find closing '\"' symbol"};
inline const core::Error MalformedArrayError{"Value is array, but can't find closing ']' symbol"};
inline const core::Error MalformedObjectError{"Value looks like object, but can't find closing '}' symbol"};
inline const core::Error MalformedValueError{
    "Value looks like Number/Boolean/None, but can't find its end: ',' or '}' symbol"};
inline const core::Error OverflowIntegerError{"Value is number, but overflowed while parsing"};
inline const core::Error MalformedStringEscapeError{"Encountered an invalid escape sequence in a string"};
inline const core::Error NullValueError{"Value is null"};

inline constexpr std::string_view trueLiteral = "true";
inline constexpr std::string_view falseLiteral = "false";
inline constexpr std::string_view nullLiteral = "null";

// ---- Lookups ---------------------------------------------------------------------------------

struct GetResult {
  ByteView value;                          // empty on error
  ValueType type = ValueType::NotExist;
  int64_t offset = -1;                     // just past the value
  core::Error err;
};

// The value at `keys` (the document's first value without keys). Not found:
// NotExist, offset -1, KeyPathNotFoundError. Nothing after the key:
// NotExist, -1, MalformedJsonError. A value that cannot be read: its type
// as far as known, the token's start as offset, and the reader's error
// (MalformedStringError, MalformedArrayError, MalformedObjectError,
// UnknownValueTypeError).
GetResult Get(ByteView data, KeyPath keys = {});
// Get's value as a text view, whatever its type; Get's error.
core::Result<std::string_view> GetUnsafeString(ByteView data, KeyPath keys = {});
// A decoded string (ParseString when it holds an escape); NullValueError
// for null; "Value is not a string: %s" for another type.
core::Result<std::string> GetString(ByteView data, KeyPath keys = {});
// ParseInt / ParseFloat of a number; NullValueError for null; "Value is not
// a number: %s" for another type.
core::Result<int64_t> GetInt(ByteView data, KeyPath keys = {});
core::Result<double> GetFloat(ByteView data, KeyPath keys = {});
// A boolean; NullValueError for null; "Value is not a boolean: %s".
core::Result<bool> GetBoolean(ByteView data, KeyPath keys = {});

// Calls `cb` for every element of the array at `keys` (the document itself
// without keys, whose first token is taken to be "["), with the element's
// view, type, offset (the end of the value minus its length) and no error.
// Returns the offset of the closing "]" and no error; or the offset where
// the walk stopped and the error (KeyPathNotFoundError with offset -1,
// MalformedArrayError, MalformedJsonError, a value reader's error).
using ArrayCallback = std::function<void(ByteView value, ValueType type, int64_t offset, const core::Error& err)>;
core::Result<int64_t> ArrayEach(ByteView data, const ArrayCallback& cb, KeyPath keys = {});

// Calls `cb` for every member of the object at `keys` with the member's name
// (unescaped), the value's view and type and the offset just past the value;
// a callback error ends the walk and is returned. Errors:
// KeyPathNotFoundError, MalformedObjectError, MalformedJsonError,
// MalformedStringEscapeError, a value reader's error.
using ObjectCallback = std::function<core::Error(ByteView key, ByteView value, ValueType type, int64_t offset)>;
core::Error ObjectEach(ByteView data, const ObjectCallback& cb, KeyPath keys = {});

// Answers every path of `paths` in one pass. `cb` gets, per path found, its
// index, the value's view and type and the value reader's error; index -1
// (with MalformedJsonError) when the document is malformed in a way that
// ends the pass. Returns the offset at which the last path was answered, or
// -1 when the data ended first (a path not found included). An index that
// is not a decimal integer ("[x]") never matches.
using EachKeyCallback = std::function<void(int idx, ByteView value, ValueType type, const core::Error& err)>;
int64_t EachKey(ByteView data, const EachKeyCallback& cb, std::span<const std::vector<std::string_view>> paths);

// ---- Editing -----------------------------------------------------------------------------------

// A new document with the raw JSON `setValue` at `keys`: an existing value
// is replaced (a string with its quotes); a missing path is created inside
// the deepest value found (a non-empty object gains a member; an array gains
// one element at its end, whatever the index; any other value is replaced by
// a new object or array). Member names are written as JSON strings.
// KeyPathNotFoundError without keys, or when nothing of the path exists and
// the document is not an object; a lookup error other than not found is
// returned as it is. Never changes the input.
core::Result<core::Bytes> Set(ByteView data, ByteView setValue, KeyPath keys);

// A new document without the member or element at `keys`. No keys: an empty
// result. A path not found, or a document that cannot be cut where the
// value ends, gives an unchanged copy. Never changes the input.
core::Bytes Delete(ByteView data, KeyPath keys);

// ---- Value parsers -----------------------------------------------------------------------------

// Exactly "true" or "false"; else MalformedValueError.
core::Result<bool> ParseBoolean(ByteView b);
// A string's inside (escaped) decoded; MalformedValueError for a bad escape.
core::Result<std::string> ParseString(ByteView b);
// A decimal float (std::from_chars, round to nearest); 0 and
// MalformedValueError for anything else, out of range included.
core::Result<double> ParseFloat(ByteView b);
// A decimal integer with an optional "-" (not "+"): MalformedValueError for
// anything else (the empty text and a lone "-" included),
// OverflowIntegerError outside the int64 range.
core::Result<int64_t> ParseInt(ByteView b);

// Decodes the escapes of a string's inside. Without a backslash `in` itself
// comes back (no copy). Otherwise the decoded bytes are written into `out`
// (resized to in.size() first; no allocation when its capacity suffices) and
// a view of them comes back. A surrogate pair is decoded only as a high half
// (D800-DBFF), "\u" and a low half (DC00-DFFF). MalformedStringEscapeError
// for a bad, short or unknown escape, a lone surrogate half or a final
// backslash.
core::Result<ByteView> Unescape(ByteView in, std::vector<uint8_t>& out);

// The bytes of `s` as a view (no copy).
inline ByteView StringToBytes(std::string_view s) noexcept {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
// Copies the first min(s.size(), buf.size()) bytes of `s` to the start of
// `buf`; returns s.size().
size_t WriteToBuffer(std::span<uint8_t> buf, std::string_view s) noexcept;

// ---- Convenience forms with the key path as trailing arguments --------------------------------

template <class... K>
  requires(sizeof...(K) > 0 && (std::is_convertible_v<const K&, std::string_view> && ...))
GetResult Get(ByteView data, const K&... keys) {
  const std::string_view ks[] = {std::string_view(keys)...};
  return Get(data, KeyPath(ks));
}
template <class... K>
  requires(sizeof...(K) > 0 && (std::is_convertible_v<const K&, std::string_view> && ...))
core::Result<std::string> GetString(ByteView data, const K&... keys) {
  const std::string_view ks[] = {std::string_view(keys)...};
  return GetString(data, KeyPath(ks));
}
template <class... K>
  requires(sizeof...(K) > 0 && (std::is_convertible_v<const K&, std::string_view> && ...))
core::Result<int64_t> GetInt(ByteView data, const K&... keys) {
  const std::string_view ks[] = {std::string_view(keys)...};
  return GetInt(data, KeyPath(ks));
}
template <class... K>
  requires(sizeof...(K) > 0 && (std::is_convertible_v<const K&, std::string_view> && ...))
core::Result<core::Bytes> Set(ByteView data, ByteView setValue, const K&... keys) {
  const std::string_view ks[] = {std::string_view(keys)...};
  return Set(data, setValue, KeyPath(ks));
}
template <class... K>
  requires(sizeof...(K) > 0 && (std::is_convertible_v<const K&, std::string_view> && ...))
core::Bytes Delete(ByteView data, const K&... keys) {
  const std::string_view ks[] = {std::string_view(keys)...};
  return Delete(data, KeyPath(ks));
}

// ---- Fuzz entry points ---------------------------------------------------------------------------

// 1 when the named operation succeeds on `data` (the Get forms look up the
// key "test"; FuzzParseString also needs a non-empty result), else 0.
int FuzzParseString(ByteView data);
int FuzzParseFloat(ByteView data);
int FuzzParseInt(ByteView data);
int FuzzParseBool(ByteView data);
int FuzzGetString(ByteView data);
int FuzzGetFloat(ByteView data);
int FuzzGetInt(ByteView data);
int FuzzGetBoolean(ByteView data);
int FuzzGetUnsafeString(ByteView data);
// Sets "\"new value\"" at "test": 1 on success.
int FuzzSet(ByteView data);
// These always return 1: Delete of "test", ObjectEach of the top-level
// object, EachKey of twelve fixed paths, and a backwards scan for a blank
// other than space, ",", "[" or "{".
int FuzzDelete(ByteView data);
int FuzzObjectEach(ByteView data);
int FuzzEachKey(ByteView data);
int FuzzTokenStart(ByteView data);

}  // namespace jsonparser
