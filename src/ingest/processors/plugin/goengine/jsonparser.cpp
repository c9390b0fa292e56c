// Package varnetta/jsonparser for plugin programs (offered under two paths),
// over the C++ JSON byte parser. Values come back as views of the program's
// document; the walks (ArrayEach, ObjectEach, EachKey) run in C++ and hand
// what they found to the program's callback in order, which the Go side
// calls (a callback's error ends ObjectEach there, as it ends the walk).
#include <array>
#include <string>
#include <vector>

#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/interp.h"
#include "ingest/processors/plugin/goengine/packages.h"
#include "jsonparser/jsonparser.h"

namespace ingest::processors::plugin::goengine {

namespace {

namespace rt = gointerp::runtime;
namespace jp = jsonparser;
using gointerp::lib::SetStr;
using gointerp::lib::Str;
using rt::Slot;
using rt::Task;

// Go side of the package: natives hand back offsets, lengths and types as flat int lists plus
// error texts, and the wrappers rebuild slices of the program's own data and turn texts back into
// the exported error values through errorOf, so a test such as err == KeyPathNotFoundError holds.
constexpr std::string_view kJsonparserSource = R"(package jsonparser

import "errors"

// ValueType is the type of a JSON value.
type ValueType int

const (
	NotExist = ValueType(iota)
	String
	Number
	Object
	Array
	Boolean
	Null
	Unknown
)

func (vt ValueType) String() string {
	switch vt {
	case NotExist:
		return "non-existent"
	case String:
		return "string"
	case Number:
		return "number"
	case Object:
		return "object"
	case Array:
		return "array"
	case Boolean:
		return "boolean"
	case Null:
		return "null"
	}
	return "unknown"
}

var (
	KeyPathNotFoundError       = errors.New("Key path not found")
	UnknownValueTypeError      = errors.New("Unknown value type")
	MalformedJsonError         = errors.New("Malformed JSON error")
	MalformedStringError       = errors.New("Value is string, but can't find closing '\"' symbol")
	MalformedArrayError        = errors.New("Value is array, but can't find closing ']' symbol")
	MalformedObjectError       = errors.New("Value looks like object, but can't find closing '}' symbol")
	MalformedValueError        = errors.New("Value looks like Number/Boolean/None, but can't find its end: ',' or '}' symbol")
	OverflowIntegerError       = errors.New("Value is number, but overflowed while parsing")
	MalformedStringEscapeError = errors.New("Encountered an invalid escape sequence in a string")
	NullValueError             = errors.New("Value is null")
)

var knownErrors = []error{KeyPathNotFoundError, UnknownValueTypeError, MalformedJsonError, MalformedStringError,
	MalformedArrayError, MalformedObjectError, MalformedValueError, OverflowIntegerError,
	MalformedStringEscapeError, NullValueError}

// errorOf is the package's error value with that text (a new error for the
// formatted ones), so that programs can compare errors with the values.
// Callers test bad first: a call that went well costs no call here.
func errorOf(msg string) error {
	for _, e := range knownErrors {
		if e.Error() == msg {
			return e
		}
	}
	return errors.New(msg)
}

func get(data []byte, keys []string) (voff, vlen, vt, offset int, msg string, bad bool)
func getUnsafeString(data []byte, keys []string) (string, string, bool)
func getString(data []byte, keys []string) (string, string, bool)
func getInt(data []byte, keys []string) (int64, string, bool)
func getFloat(data []byte, keys []string) (float64, string, bool)
func getBoolean(data []byte, keys []string) (bool, string, bool)
func arrayEach(data []byte, keys []string) (items []int, errs []string, offset int, msg string, bad bool)
func objectEach(data []byte, keys []string) (items []int, names []string, msg string, bad bool)
func eachKey(data []byte, paths [][]string) (items []int, errs []string, n int)
func set(data []byte, setValue []byte, keys []string) ([]byte, string, bool)
func del(data []byte, keys []string) []byte
func parseBoolean(b []byte) (bool, string, bool)
func parseString(b []byte) (string, string, bool)
func parseFloat(b []byte) (float64, string, bool)
func parseInt(b []byte) (int64, string, bool)
func unescape(in []byte) (off, n int, fromIn bool, data []byte, msg string, bad bool)
func fuzz(kind int, data []byte) int

// Get finds the value at the key path: a view of data (a string without its
// quotes), its type, the offset just past it. A found value comes straight
// from the native; a failure goes to getSlow, which makes the error value.
func Get(data []byte, keys ...string) (value []byte, dataType ValueType, offset int, err error)

func getSlow(data []byte, keys ...string) (value []byte, dataType ValueType, offset int, err error) {
	voff, vlen, vt, off, msg, bad := get(data, keys)
	if bad {
		return nil, ValueType(vt), off, errorOf(msg)
	}
	return data[voff : voff+vlen], ValueType(vt), off, nil
}

func GetUnsafeString(data []byte, keys ...string) (string, error) {
	v, msg, bad := getUnsafeString(data, keys)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

func GetString(data []byte, keys ...string) (string, error) {
	v, msg, bad := getString(data, keys)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

func GetInt(data []byte, keys ...string) (int64, error) {
	v, msg, bad := getInt(data, keys)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

func GetFloat(data []byte, keys ...string) (float64, error) {
	v, msg, bad := getFloat(data, keys)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

func GetBoolean(data []byte, keys ...string) (bool, error) {
	v, msg, bad := getBoolean(data, keys)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

// ArrayEach calls cb for every element of the array at the key path.
func ArrayEach(data []byte, cb func(value []byte, dataType ValueType, offset int, err error), keys ...string) (offset int, err error) {
	items, errs, off, msg, bad := arrayEach(data, keys)
	for i := 0; i+5 <= len(items); i += 5 {
		var value []byte
		if items[i] >= 0 {
			value = data[items[i] : items[i]+items[i+1]]
		}
		var err error
		if items[i+4] != 0 {
			err = errorOf(errs[i/5])
		}
		cb(value, ValueType(items[i+2]), items[i+3], err)
	}
	if bad {
		return off, errorOf(msg)
	}
	return off, nil
}

// ObjectEach calls callback for every member of the object at the key path;
// a callback error ends the walk and is returned.
func ObjectEach(data []byte, callback func(key []byte, value []byte, dataType ValueType, offset int) error, keys ...string) (err error) {
	items, names, msg, bad := objectEach(data, keys)
	for i := 0; i+4 <= len(items); i += 4 {
		if err := callback([]byte(names[i/4]), data[items[i]:items[i]+items[i+1]], ValueType(items[i+2]), items[i+3]); err != nil {
			return err
		}
	}
	if bad {
		return errorOf(msg)
	}
	return nil
}

// EachKey answers every path in one pass: cb gets the index of each path
// found, its value and type. The result is the offset the pass ended at.
func EachKey(data []byte, cb func(int, []byte, ValueType, error), paths ...[]string) int {
	items, errs, n := eachKey(data, paths)
	for i := 0; i+5 <= len(items); i += 5 {
		var value []byte
		if items[i+1] >= 0 {
			value = data[items[i+1] : items[i+1]+items[i+2]]
		}
		var err error
		if items[i+4] != 0 {
			err = errorOf(errs[i/5])
		}
		cb(items[i], value, ValueType(items[i+3]), err)
	}
	return n
}

// Set is a new document with setValue at the key path.
func Set(data []byte, setValue []byte, keys ...string) (value []byte, err error) {
	v, msg, bad := set(data, setValue, keys)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

// Delete is the document without the value at the key path.
func Delete(data []byte, keys ...string) []byte {
	return del(data, keys)
}

func ParseBoolean(b []byte) (bool, error) {
	v, msg, bad := parseBoolean(b)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

func ParseString(b []byte) (string, error) {
	v, msg, bad := parseString(b)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

func ParseFloat(b []byte) (float64, error) {
	v, msg, bad := parseFloat(b)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

func ParseInt(b []byte) (int64, error) {
	v, msg, bad := parseInt(b)
	if bad {
		return v, errorOf(msg)
	}
	return v, nil
}

// Unescape decodes the escapes of in: in itself when it has none, else out
// when it is long enough, else a new slice.
func Unescape(in, out []byte) ([]byte, error) {
	off, n, fromIn, data, msg, bad := unescape(in)
	if bad {
		return nil, errorOf(msg)
	}
	if fromIn {
		return in[off : off+n], nil
	}
	if len(out) >= n {
		copy(out, data)
		return out[:n], nil
	}
	return data, nil
}

// StringToBytes is the text's bytes.
func StringToBytes(s string) []byte {
	return []byte(s)
}

// WriteToBuffer copies what fits of s to the start of buffer: len(s).
func WriteToBuffer(buffer []byte, str string) int {
	copy(buffer, str)
	return len(str)
}

func FuzzParseString(data []byte) int     { return fuzz(0, data) }
func FuzzParseFloat(data []byte) int      { return fuzz(1, data) }
func FuzzParseInt(data []byte) int        { return fuzz(2, data) }
func FuzzParseBool(data []byte) int       { return fuzz(3, data) }
func FuzzGetString(data []byte) int       { return fuzz(4, data) }
func FuzzGetFloat(data []byte) int        { return fuzz(5, data) }
func FuzzGetInt(data []byte) int          { return fuzz(6, data) }
func FuzzGetBoolean(data []byte) int      { return fuzz(7, data) }
func FuzzGetUnsafeString(data []byte) int { return fuzz(8, data) }
func FuzzSet(data []byte) int             { return fuzz(9, data) }
func FuzzDelete(data []byte) int          { return fuzz(10, data) }
func FuzzObjectEach(data []byte) int      { return fuzz(11, data) }
func FuzzEachKey(data []byte) int         { return fuzz(12, data) }
func FuzzTokenStart(data []byte) int      { return fuzz(13, data) }
)";

// A []byte argument's data pointer and length (slots 0 and 1); its capacity and owner slots are
// not read.
jp::ByteView JsonView(const Slot* s) { return {static_cast<const uint8_t*>(s[0].cp), static_cast<size_t>(s[1].u)}; }

// The keys of a []string argument, as views of the program's strings.
std::vector<std::string_view> Keys(const Slot* s) {
  // Each string takes 3 slots, so key i begins at element slot 3*i; the views point into the
  // program's strings.
  std::vector<std::string_view> out;
  const auto* e = static_cast<const Slot*>(s[0].cp);
  for (uint64_t i = 0; i < s[1].u; ++i) out.push_back(rt::StrView(e + 3 * i));
  return out;
}

// Keys for one call: the usual short paths held in place, longer ones in a
// vector, so that a lookup allocates nothing.
class PathKeys {
 public:
  // Up to kInPlace (8) keys are viewed from the fixed array, so a path such as "a","b","c" needs
  // no allocation; a ninth key sends the whole path through Keys into more_.
  explicit PathKeys(const Slot* s) {
    const auto* e = static_cast<const Slot*>(s[0].cp);
    const size_t n = s[1].u;
    if (n <= kInPlace) {
      for (size_t i = 0; i < n; ++i) inPlace_[i] = rt::StrView(e + 3 * i);
      keys_ = {inPlace_.data(), n};
    } else {
      more_ = Keys(s);
      keys_ = more_;
    }
  }
  // keys_ points into this object's own inPlace_ or more_, so a copy would still view the source's
  // storage; copying is therefore deleted.
  PathKeys(const PathKeys&) = delete;
  PathKeys& operator=(const PathKeys&) = delete;
  operator jp::KeyPath() const { return keys_; }

 private:
  static constexpr size_t kInPlace = 8;
  std::array<std::string_view, kInPlace> inPlace_;
  std::vector<std::string_view> more_;
  jp::KeyPath keys_;
};

// Writes an error as its message at res[0..2] and the bad flag at res[3]; a call without error
// writes nothing, leaving msg and bad as they were.
void SetJsonErr(Task* t, Slot* res, const core::Error& err) {
  if (!err) return;
  SetStr(t, res, err.Message());
  res[3].u = 1;
}

// The offset of `v` in the document `data` (0 for an empty view, -1 for a
// value outside it).
int64_t OffsetIn(jp::ByteView data, jp::ByteView v) {
  // An empty view maps to 0 whatever its pointer. Example: data at address p of length 10 and v at
  // p+3 of length 4 give 3; v at p+8 of length 4 ends past p+10 and gives -1, as does a null
  // pointer on either side.
  if (v.empty()) return 0;
  if (v.data() == nullptr || data.data() == nullptr || v.data() < data.data() ||
      v.data() + v.size() > data.data() + data.size()) {
    return -1;
  }
  return v.data() - data.data();
}

// Sets the []int at `res` to `v`.
void SetInts(Task* t, Slot* res, const std::vector<int64_t>& v) {
  // An empty list writes nothing, leaving the slice as it was; otherwise a new int array of
  // v.size() slots becomes the slice's data, with length and capacity v.size() and the array as
  // owner in slot 3.
  if (v.empty()) return;
  rt::Object* o = t->heap.NewData(t->types.Basic(rt::Kind::Int), v.size());
  for (size_t i = 0; i < v.size(); ++i) o->slots()[i].i = v[i];
  res[0].p = o->slots();
  res[1].u = res[2].u = v.size();
  res[3].p = o;
}

// Native get, used by getSlow: data []byte at a[0..3], keys []string at a[4..7]; results voff,
// vlen, vt, offset at res[0..3], then msg and bad. voff and vlen are written only without error;
// type and offset are written always.
void Get(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  auto r = jp::Get(JsonView(a), keys);
  if (!r.err) {
    res[0].i = OffsetIn(JsonView(a), r.value);
    res[1].i = static_cast<int64_t>(r.value.size());
  }
  res[2].i = static_cast<int64_t>(r.type);
  res[3].i = r.offset;
  SetJsonErr(t, res + 4, r.err);
}

// Get(data []byte, keys ...string) (value []byte, dataType ValueType, offset int, err error):
// a value found inside data is returned as data[off:off+len] (sharing its
// bytes); anything else is handed to getSlow.
void GetFast(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  const jp::ByteView data = JsonView(a);
  auto r = jp::Get(data, keys);
  // Any error, or a found value not inside data (OffsetIn gives -1), takes the slow path, where Go
  // builds the error value.
  const int64_t off = r.err ? -1 : OffsetIn(data, r.value);
  if (off < 0) {
    (void)gointerp::native::CallSlow(t, a, res);
    return;
  }
  // The result is data[off:off+len] built by hand: pointer moved by off, capacity cut by off as Go
  // slicing does, the same owner retained once more for the new reference, and a nil err interface
  // in res[6..7]. Example: off 5, len 3, data cap 20 give cap 15.
  res[0].p = static_cast<uint8_t*>(a[0].p) + off;
  res[1].u = r.value.size();
  res[2].u = a[2].u - static_cast<uint64_t>(off);
  res[3].p = a[3].p;
  rt::Retain(static_cast<rt::Object*>(a[3].p));
  res[4].i = static_cast<int64_t>(r.type);
  res[5].i = r.offset;
  res[6].p = nullptr;
  res[7].p = nullptr;
}

// String getters put the string at res[0..2] and msg/bad at res[3..6] (7 slots); the value is set
// even when there was an error.
void GetUnsafeString(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  auto r = jp::GetUnsafeString(JsonView(a), keys);
  SetStr(t, res, r.value);
  SetJsonErr(t, res + 3, r.err);
}

void GetString(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  auto r = jp::GetString(JsonView(a), keys);
  SetStr(t, res, r.value);
  SetJsonErr(t, res + 3, r.err);
}

// Scalar getters put the value in res[0] and msg/bad at res[1..4] (5 slots).
void GetInt(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  auto r = jp::GetInt(JsonView(a), keys);
  res[0].i = r.value;
  SetJsonErr(t, res + 1, r.err);
}

void GetFloat(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  auto r = jp::GetFloat(JsonView(a), keys);
  res[0].f = r.value;
  SetJsonErr(t, res + 1, r.err);
}

void GetBoolean(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  auto r = jp::GetBoolean(JsonView(a), keys);
  res[0].u = r.value ? 1 : 0;
  SetJsonErr(t, res + 1, r.err);
}

// arrayEach: per element (value offset or -1, length, type, offset, has an
// error) and the error texts.
void ArrayEach(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  const jp::ByteView data = JsonView(a);
  // items gets 5 ints per element and errs one text per element, empty when the element had none,
  // so element k's text is errs[k] (index i/5 on the Go side).
  std::vector<int64_t> items;
  std::vector<std::string> errs;
  auto r = jp::ArrayEach(
      data,
      [&](jp::ByteView v, jp::ValueType vt, int64_t off, const core::Error& err) {
        // OffsetIn gives 0 for an empty value, so only a value outside data comes out as -1, which
        // the Go side reads as no value.
        items.insert(items.end(),
                     {OffsetIn(data, v), static_cast<int64_t>(v.size()), static_cast<int64_t>(vt), off, err ? 1 : 0});
        errs.push_back(err ? err.Message() : std::string());
      },
      keys);
  // Results: items []int at res[0..3], errs []string at res[4..7], offset at res[8], msg and bad
  // at res[9..12] (13 slots).
  SetInts(t, res, items);
  if (!errs.empty()) gointerp::lib::SetStrs(t, res + 4, errs);
  res[8].i = r.value;
  SetJsonErr(t, res + 9, r.err);
}

// objectEach: per member (value offset, length, type, offset) and the names.
void ObjectEach(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  const jp::ByteView data = JsonView(a);
  std::vector<int64_t> items;
  std::vector<std::string> names;
  // This C++ callback never fails, so every member is collected; the program's callback runs
  // afterwards in the Go loop, which its first error stops. Key bytes are kept as strings in
  // names.
  core::Error err = jp::ObjectEach(
      data,
      [&](jp::ByteView k, jp::ByteView v, jp::ValueType vt, int64_t off) -> core::Error {
        items.insert(items.end(), {OffsetIn(data, v), static_cast<int64_t>(v.size()), static_cast<int64_t>(vt), off});
        names.emplace_back(reinterpret_cast<const char*>(k.data()), k.size());
        return {};
      },
      keys);
  // Results: items, 4 ints per member, at res[0..3], names at res[4..7], msg and bad at res[8..11]
  // (12 slots).
  SetInts(t, res, items);
  if (!names.empty()) gointerp::lib::SetStrs(t, res + 4, names);
  SetJsonErr(t, res + 8, err);
}

// eachKey: per call (index, value offset or -1, length, type, has an error)
// and the error texts.
void EachKey(Task* t, Slot* a, Slot* res, const void*) {
  const jp::ByteView data = JsonView(a);
  std::vector<std::vector<std::string_view>> paths;
  // paths is a [][]string at a[4..7]; each element is a []string of 4 slots, so path i's header
  // starts at ps + 4*i and its keys are viewed through Keys.
  const auto* ps = static_cast<const Slot*>(a[4].cp);
  for (uint64_t i = 0; i < a[5].u; ++i) paths.push_back(Keys(ps + 4 * i));
  std::vector<int64_t> items;
  std::vector<std::string> errs;
  int64_t n = jp::EachKey(
      data,
      [&](int idx, jp::ByteView v, jp::ValueType vt, const core::Error& err) {
        // Each found path adds 5 ints: its index in paths, value offset (-1 outside data), length,
        // type and error flag, with one error text per record as in ArrayEach.
        items.insert(items.end(),
                     {idx, OffsetIn(data, v), static_cast<int64_t>(v.size()), static_cast<int64_t>(vt), err ? 1 : 0});
        errs.push_back(err ? err.Message() : std::string());
      },
      paths);
  SetInts(t, res, items);
  if (!errs.empty()) gointerp::lib::SetStrs(t, res + 4, errs);
  // n, the offset the pass ended at, follows items and errs at res[8] (9 result slots).
  res[8].i = n;
}

void Set(Task* t, Slot* a, Slot* res, const void*) {
  // set takes data at a[0..3], setValue at a[4..7] and keys at a[8..11] (12 slots); on error only
  // msg and bad at res[4..7] are written, so no bytes are set.
  const PathKeys keys(a + 8);
  auto r = jp::Set(JsonView(a), JsonView(a + 4), keys);
  if (r.err) return SetJsonErr(t, res + 4, r.err);
  gointerp::lib::SetBytes(t, res, r.value.view());
}

void Delete(Task* t, Slot* a, Slot* res, const void*) {
  const PathKeys keys(a + 4);
  core::Bytes out = jp::Delete(JsonView(a), keys);
  // A nil result from the C++ Delete writes nothing, leaving the []byte result as it was.
  if (out.IsNil()) return;
  gointerp::lib::SetBytes(t, res, out.view());
}

// Parse natives take one []byte (4 slots) and return the value, then msg and bad, laid out as the
// getters do.
void ParseBoolean(Task* t, Slot* a, Slot* res, const void*) {
  auto r = jp::ParseBoolean(JsonView(a));
  res[0].u = r.value ? 1 : 0;
  SetJsonErr(t, res + 1, r.err);
}

void ParseString(Task* t, Slot* a, Slot* res, const void*) {
  auto r = jp::ParseString(JsonView(a));
  SetStr(t, res, r.value);
  SetJsonErr(t, res + 3, r.err);
}

void ParseFloat(Task* t, Slot* a, Slot* res, const void*) {
  auto r = jp::ParseFloat(JsonView(a));
  res[0].f = r.value;
  SetJsonErr(t, res + 1, r.err);
}

void ParseInt(Task* t, Slot* a, Slot* res, const void*) {
  auto r = jp::ParseInt(JsonView(a));
  res[0].i = r.value;
  SetJsonErr(t, res + 1, r.err);
}

// unescape(in []byte) (off, n int, fromIn bool, data []byte, msg string, bad bool)
void Unescape(Task* t, Slot* a, Slot* res, const void*) {
  // out is a buffer the C++ Unescape may decode into. Results: off at res[0], n at res[1], fromIn
  // at res[2], data []byte at res[3..6], msg and bad at res[7..10].
  std::vector<uint8_t> out;
  const jp::ByteView in = JsonView(a);
  auto r = jp::Unescape(in, out);
  if (r.err) return SetJsonErr(t, res + 7, r.err);
  const int64_t off = OffsetIn(in, r.value);
  res[1].i = static_cast<int64_t>(r.value.size());
  // A value lying within a non-empty in goes back as an offset with fromIn set, so the Go side
  // slices in itself; an empty in, or a value outside it, goes back as bytes in data. n is written
  // in both cases.
  if (off >= 0 && !in.empty()) {
    res[0].i = off;
    res[2].u = 1;
    return;
  }
  gointerp::lib::SetBytes(t, res + 3, {reinterpret_cast<const char*>(r.value.data()), r.value.size()});
}

void Fuzz(Task*, Slot* a, Slot* res, const void*) {
  using F = int (*)(jp::ByteView);
  // The table's order is the kind numbers used by the Go Fuzz wrappers: kind 9 from FuzzSet picks
  // jp::FuzzSet, the tenth entry.
  static constexpr F kFns[] = {jp::FuzzParseString,     jp::FuzzParseFloat, jp::FuzzParseInt, jp::FuzzParseBool,
                               jp::FuzzGetString,       jp::FuzzGetFloat,   jp::FuzzGetInt,   jp::FuzzGetBoolean,
                               jp::FuzzGetUnsafeString, jp::FuzzSet,        jp::FuzzDelete,   jp::FuzzObjectEach,
                               jp::FuzzEachKey,         jp::FuzzTokenStart};
  // a[0] holds the kind; data is the []byte at a[1..4] (5 argument slots).
  res[0].i = kFns[a[0].i](JsonView(a + 1));
}

}  // namespace

// Registers the package at the given path; each entry names a Go function, its native, and its
// argument and result slot counts, and Get pairs the fast native GetFast with getSlow as its
// fallback.
gointerp::native::Package JsonparserPackage(std::string_view path) {
  return {std::string(path),
          std::string(kJsonparserSource),
          {
              {"Get", GetFast, 8, 8, nullptr, "getSlow"},
              {"get", Get, 8, 8},
              {"getUnsafeString", GetUnsafeString, 8, 7},
              {"getString", GetString, 8, 7},
              {"getInt", GetInt, 8, 5},
              {"getFloat", GetFloat, 8, 5},
              {"getBoolean", GetBoolean, 8, 5},
              {"arrayEach", ArrayEach, 8, 13},
              {"objectEach", ObjectEach, 8, 12},
              {"eachKey", EachKey, 8, 9},
              {"set", Set, 12, 8},
              {"del", Delete, 8, 4},
              {"parseBoolean", ParseBoolean, 4, 5},
              {"parseString", ParseString, 4, 7},
              {"parseFloat", ParseFloat, 4, 5},
              {"parseInt", ParseInt, 4, 5},
              {"unescape", Unescape, 4, 11},
              {"fuzz", Fuzz, 5, 1},
          }};
}

}  // namespace ingest::processors::plugin::goengine
