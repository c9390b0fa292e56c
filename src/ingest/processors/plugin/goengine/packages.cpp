#include "ingest/processors/plugin/goengine/packages.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "gointerp/lib/util.h"
#include "gointerp/native/native.h"
#include "gointerp/runtime/ops.h"
#include "ingest/entry/entry.h"
#include "ingest/entry/enumerated.h"
#include "ingest/processors/plugin/configmap.h"
#include "ingest/processors/plugin/goengine/entries.h"
#include "ingest/processors/plugin/tagger.h"

namespace ingest::processors::plugin::goengine {

namespace {

namespace rt = gointerp::runtime;
using gointerp::lib::SetStr;
using gointerp::lib::SetStrs;
using gointerp::lib::Str;
using rt::Slot;
using rt::Task;

// Go source of the plugin package. Execute passes the user callbacks to the native execute
// together with the four call* wrappers. Each wrapper turns an error into a (msg, bad) pair and a
// panic into a fault string with ok left false, so the host gets a Go panic back as text rather
// than as an unwinding task. The typed nil batch argument carries only its type: the
// []*entry.Entry slice type the host needs when building batches. configMap and tagger hold the
// uintptr handles passed to callConfig, and each of their methods forwards to a native that turns
// that handle back into a host object.
constexpr std::string_view kOstrelixSource = R"(package ostrelix

import (
	"errors"
	"fmt"

	"varnetta/ingest/entry"
)

// ConfigMap reads the program's preprocessor section.
type ConfigMap interface {
	GetBool(string) (bool, error)
	GetFloat(string) (float64, error)
	GetInt(string) (int64, error)
	GetString(string) (string, error)
	GetStringSlice(string) ([]string, error)
	GetUint(string) (uint64, error)
	Names() []string
}

// Tagger names and numbers tags.
type Tagger interface {
	KnownTags() []string
	LookupTag(entry.EntryTag) (string, bool)
	NegotiateTag(string) (entry.EntryTag, error)
}

type Config func(ConfigMap, Tagger) error
type Process func([]*entry.Entry) ([]*entry.Entry, error)
type Flush func() []*entry.Entry

// Execute registers the program's callbacks and returns when the host
// releases the program.
func Execute(name string, cf Config, startf func() error, closef func() error, pf Process, ff Flush) error {
	msg := execute(name, cf, startf, closef, pf, ff, callConfig, callStart, callProcess, callFlush, []*entry.Entry(nil))
	if msg != "" {
		return errors.New(msg)
	}
	return nil
}

func execute(name string, cf Config, startf func() error, closef func() error, pf Process, ff Flush,
	cc func(Config, uintptr, uintptr) (string, bool, string, bool),
	cs func(func() error) (string, bool, string, bool),
	cp func(Process, []*entry.Entry) ([]*entry.Entry, string, bool, string, bool),
	cfl func(Flush) ([]*entry.Entry, string, bool),
	batch any) string

func errText(err error) (string, bool) {
	if err == nil {
		return "", false
	}
	return err.Error(), true
}

func callConfig(f Config, cm, tg uintptr) (msg string, bad bool, fault string, ok bool) {
	defer func() {
		if !ok {
			fault = fmt.Sprint(recover())
		}
	}()
	msg, bad = errText(f(configMap{cm}, tagger{tg}))
	ok = true
	return
}

func callStart(f func() error) (msg string, bad bool, fault string, ok bool) {
	defer func() {
		if !ok {
			fault = fmt.Sprint(recover())
		}
	}()
	msg, bad = errText(f())
	ok = true
	return
}

func callProcess(f Process, ents []*entry.Entry) (out []*entry.Entry, msg string, bad bool, fault string, ok bool) {
	defer func() {
		if !ok {
			out = nil
			fault = fmt.Sprint(recover())
		}
	}()
	var err error
	out, err = f(ents)
	msg, bad = errText(err)
	ok = true
	return
}

func callFlush(f Flush) (out []*entry.Entry, fault string, ok bool) {
	defer func() {
		if !ok {
			out = nil
			fault = fmt.Sprint(recover())
		}
	}()
	out = f()
	ok = true
	return
}

func result(msg string, bad bool) error {
	if bad {
		return errors.New(msg)
	}
	return nil
}

type configMap struct {
	h uintptr
}

func cmBool(h uintptr, name string) (bool, string, bool)
func cmFloat(h uintptr, name string) (float64, string, bool)
func cmInt(h uintptr, name string) (int64, string, bool)
func cmString(h uintptr, name string) (string, string, bool)
func cmStrings(h uintptr, name string) ([]string, string, bool)
func cmUint(h uintptr, name string) (uint64, string, bool)
func cmNames(h uintptr) []string

func (c configMap) GetBool(name string) (bool, error) {
	v, msg, bad := cmBool(c.h, name)
	return v, result(msg, bad)
}

func (c configMap) GetFloat(name string) (float64, error) {
	v, msg, bad := cmFloat(c.h, name)
	return v, result(msg, bad)
}

func (c configMap) GetInt(name string) (int64, error) {
	v, msg, bad := cmInt(c.h, name)
	return v, result(msg, bad)
}

func (c configMap) GetString(name string) (string, error) {
	v, msg, bad := cmString(c.h, name)
	return v, result(msg, bad)
}

func (c configMap) GetStringSlice(name string) ([]string, error) {
	v, msg, bad := cmStrings(c.h, name)
	return v, result(msg, bad)
}

func (c configMap) GetUint(name string) (uint64, error) {
	v, msg, bad := cmUint(c.h, name)
	return v, result(msg, bad)
}

func (c configMap) Names() []string {
	return cmNames(c.h)
}

type tagger struct {
	h uintptr
}

func tgKnown(h uintptr) []string
func tgLookup(h uintptr, tag entry.EntryTag) (string, bool)
func tgNegotiate(h uintptr, name string) (entry.EntryTag, string, bool)

func (t tagger) KnownTags() []string {
	return tgKnown(t.h)
}

func (t tagger) LookupTag(tag entry.EntryTag) (string, bool) {
	return tgLookup(t.h, tag)
}

func (t tagger) NegotiateTag(name string) (entry.EntryTag, error) {
	tag, msg, bad := tgNegotiate(t.h, name)
	return tag, result(msg, bad)
}
)";

// ---- ostrelix natives ----

void Execute(Task* t, Slot* a, Slot* res, const void* data) {
  // The registration data is the ExecuteHost given to OstrelixPackage; natives receive it as const
  // void*, so the const is cast away to call the host.
  auto* host = static_cast<ExecuteHost*>(const_cast<void*>(data));
  // Collects the program's arguments for the host; the runtime objects stored here are the
  // program's closures, not copies.
  Execution ex;
  // The name string fills a[0..2], so the first callback is at a[3]; execute's 14 argument slots
  // are 3 for the name, one for each of the nine function values (a[3]..a[11]), and 2 for the
  // `batch any` interface (a[12], a[13]).
  ex.name = std::string(Str(a));
  // A function value is one slot holding the closure object, read back here as an rt::Object
  // pointer.
  auto obj = [](const Slot& s) { return static_cast<rt::Object*>(s.p); };
  ex.configure = obj(a[3]);
  ex.start = obj(a[4]);
  ex.close = obj(a[5]);
  ex.process = obj(a[6]);
  ex.flush = obj(a[7]);
  // The call* wrappers come from the Go source, so the host can invoke a callback through Go code
  // that recovers panics and splits errors into text and a flag.
  ex.callConfig = obj(a[8]);
  ex.callStart = obj(a[9]);
  ex.callProcess = obj(a[10]);
  ex.callFlush = obj(a[11]);
  // Only the type word of the `batch any` interface is kept; its value word a[13] is a nil slice
  // and is not read.
  ex.batchType = static_cast<const rt::TypeDesc*>(a[12].cp);
  // Runs the program under the host; the returned text is empty on success.
  std::string msg = host->Execute(t, ex);
  // The single string result takes res[0..2]; execute declares 3 result slots for it, and the Go
  // Execute wraps a non-empty message with errors.New.
  SetStr(t, res, msg);
}

// The slot holds the address the host passed as the cm argument of callConfig, carried in
// configMap.h; it is cast back with no check, so it must point at a live ConfigMap whenever the
// program calls a config method.
const ConfigMap* CM(const Slot& h) { return reinterpret_cast<const ConfigMap*>(static_cast<uintptr_t>(h.u)); }
// Same as CM for the tag handle, left non-const because NegotiateTag may assign a new tag number.
Tagger* TG(const Slot& h) { return reinterpret_cast<Tagger*>(static_cast<uintptr_t>(h.u)); }

// Writes the error part (msg string, bad bool) of a result at `res`.
template <class T>
bool ErrPart(Task* t, const core::Result<T>& r, Slot* res) {
  // A core::Error tests true when it holds an error.
  if (r.err) {
    SetStr(t, res, r.err.Message());
    // The bad flag the Go side passes to result(), which only then builds an error from the
    // message.
    res[3].u = 1;
    return false;
  }
  // The bad flag is not written here, so on success it keeps whatever the result slots started
  // with.
  return true;
}

// cmBool(h, name) takes 4 argument slots (handle a[0], name a[1..3]) and 5 result slots; the value
// is written only when the lookup succeeded.
void CmBool(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetBool(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].u = r.value ? 1 : 0;
}
// float64 results go in the slot's f field; the error part begins at res+1 because the value takes
// one slot.
void CmFloat(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetFloat(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].f = r.value;
}
// Signed 64-bit result in the i field; layout as CmBool.
void CmInt(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetInt(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].i = r.value;
}
// Unsigned 64-bit result in the u field; layout as CmBool.
void CmUint(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetUint(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].u = r.value;
}
// A string value takes res[0..2], so the error part starts at res+3 and the flag lands at res[6],
// giving 7 result slots.
void CmString(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetString(Str(a + 1));
  if (ErrPart(t, r, res + 3)) SetStr(t, res, r.value);
}
// A []string value takes four slots, res[0..3], so the error part starts at res+4 and the flag is
// res[7], giving 8 result slots.
void CmStrings(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetStringSlice(Str(a + 1));
  if (ErrPart(t, r, res + 4)) SetStrs(t, res, r.value);
}
// Names has no error part: one argument slot (the handle) and a four-slot []string result.
void CmNames(Task* t, Slot* a, Slot* res, const void*) { SetStrs(t, res, CM(a[0])->Names()); }

// Same shape as CmNames, over the tagger handle.
void TgKnown(Task* t, Slot* a, Slot* res, const void*) { SetStrs(t, res, TG(a[0])->KnownTags()); }
// The tag number arrives widened in a[1].u and is narrowed to EntryTag; the name string fills
// res[0..2] and the found flag res[3], 4 result slots.
void TgLookup(Task* t, Slot* a, Slot* res, const void*) {
  auto [name, ok] = TG(a[0])->LookupTag(static_cast<entry::EntryTag>(a[1].u));
  // The name is written even when the tag is unknown, so the program receives whatever name the
  // tagger returned alongside ok=false.
  SetStr(t, res, name);
  res[3].u = ok ? 1 : 0;
}
// Result (EntryTag, string, bool): the tag is res[0] and is written only on success, the error
// part is res+1.
void TgNegotiate(Task* t, Slot* a, Slot* res, const void*) {
  auto r = TG(a[0])->NegotiateTag(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].u = r.value;
}

// ---- varnetta/ingest/entry ----

constexpr std::string_view kEntrySource = R"(package entry

import (
	"bytes"
	"errors"
	"fmt"
	"io"
	"math"
	"net"
	"time"
)

// EntryTag is the number of a tag.
type EntryTag uint16

// EntryKey is an entry's key: its time's seconds.
type EntryKey int64

// Timestamp is a point in time: seconds since 0001-01-01 00:00:00 UTC and
// nanoseconds within the second.
type Timestamp struct {
	Sec  int64
	Nsec int64
}

const unixToInternal int64 = 62135596800

// UnixTime makes a Timestamp from Unix seconds and nanoseconds.
func UnixTime(s, ns int64) Timestamp {
	return Timestamp{Sec: s + unixToInternal, Nsec: ns}
}

func now() (int64, int64)

// Now is the current time.
func Now() Timestamp {
	s, ns := now()
	return Timestamp{Sec: s, Nsec: ns}
}

func tsString(sec, nsec int64) string

// String is the time in UTC as RFC 3339 with up to nine fraction digits.
func (t Timestamp) String() string {
	return tsString(t.Sec, t.Nsec)
}

func (t Timestamp) IsZero() bool {
	return t.Sec == 0 && t.Nsec == 0
}

func (t Timestamp) Before(u Timestamp) bool {
	return t.Sec < u.Sec || (t.Sec == u.Sec && t.Nsec < u.Nsec)
}

func (t Timestamp) After(u Timestamp) bool {
	return t.Sec > u.Sec || (t.Sec == u.Sec && t.Nsec > u.Nsec)
}

func (t Timestamp) Equal(u Timestamp) bool {
	return t.Sec == u.Sec && t.Nsec == u.Nsec
}

func tsFormat(sec, nsec int64, layout string) string
func tsMarshal(sec, nsec int64, text bool) ([]byte, string, bool)
func tsUnmarshal(b []byte, text bool) (sec, nsec int64, msg string, bad bool)

// StandardTime is the instant in the local zone; the zero time for the
// zero Timestamp. Nanoseconds outside the second carry into the seconds.
func (t Timestamp) StandardTime() time.Time {
	if t.IsZero() {
		return time.Time{}
	}
	return time.Unix(t.Sec-unixToInternal, t.Nsec)
}

// Format writes StandardTime with layout.
func (t Timestamp) Format(layout string) string {
	return tsFormat(t.Sec, t.Nsec, layout)
}

// MarshalJSON is StandardTime as an RFC 3339 JSON string.
func (t Timestamp) MarshalJSON() ([]byte, error) {
	b, msg, bad := tsMarshal(t.Sec, t.Nsec, false)
	if bad {
		return nil, errors.New(msg)
	}
	return b, nil
}

// UnmarshalJSON reads null (the zero Timestamp) or an RFC 3339 string.
func (t *Timestamp) UnmarshalJSON(b []byte) error {
	sec, nsec, msg, bad := tsUnmarshal(b, false)
	if bad {
		return errors.New(msg)
	}
	t.Sec, t.Nsec = sec, nsec
	return nil
}

// MarshalText is MarshalJSON's text without the quotes.
func (t Timestamp) MarshalText() ([]byte, error) {
	b, msg, bad := tsMarshal(t.Sec, t.Nsec, true)
	if bad {
		return nil, errors.New(msg)
	}
	return b, nil
}

// UnmarshalText reads an RFC 3339 time.
func (t *Timestamp) UnmarshalText(b []byte) error {
	sec, nsec, msg, bad := tsUnmarshal(b, true)
	if bad {
		return errors.New(msg)
	}
	t.Sec, t.Nsec = sec, nsec
	return nil
}

// Encode writes the 12-byte form into the first 12 bytes of buf.
func (t Timestamp) Encode(buf []byte) {
	_ = buf[TS_SIZE-1]
	putLE(buf, uint64(t.Sec), 8)
	putLE(buf[8:], uint64(t.Nsec), 4)
}

// Decode reads the 12-byte form from the first 12 bytes of buf.
func (t *Timestamp) Decode(buf []byte) {
	_ = buf[TS_SIZE-1]
	t.Sec = int64(getLE(buf, 8))
	t.Nsec = int64(getLE(buf[8:], 4))
}

func (t Timestamp) MarshalBinary() ([]byte, error) {
	b := make([]byte, TS_SIZE)
	t.Encode(b)
	return b, nil
}

func (t *Timestamp) UnmarshalBinary(b []byte) error {
	if len(b) < TS_SIZE {
		return ErrTSDataSizeInvalid
	}
	t.Decode(b)
	return nil
}

// Sub is t-u in nanoseconds (no overflow check).
func (t Timestamp) Sub(u Timestamp) time.Duration {
	return time.Duration((t.Sec-u.Sec)*1000000000 + (t.Nsec - u.Nsec))
}

// Add moves t by d, carrying at most one second.
func (t Timestamp) Add(d time.Duration) Timestamp {
	t.Sec += int64(d / 1000000000)
	n := t.Nsec + int64(d%1000000000)
	if n >= 1000000000 {
		n -= 1000000000
		t.Sec++
	} else if n < 0 {
		n += 1000000000
		t.Sec--
	}
	t.Nsec = n
	return t
}

func putLE(b []byte, v uint64, n int) {
	_ = b[n-1]
	for i := 0; i < n; i++ {
		b[i] = byte(v >> (8 * uint(i)))
	}
}

func getLE(b []byte, n int) uint64 {
	_ = b[n-1]
	var v uint64
	for i := 0; i < n; i++ {
		v |= uint64(b[i]) << (8 * uint(i))
	}
	return v
}

// writeAll writes all of b: a writer error ends it, and so does a write of
// nothing without one (ErrFailedBodyWrite).
func writeAll(w io.Writer, b []byte) error {
	for len(b) > 0 {
		n, err := w.Write(b)
		if err != nil {
			return err
		}
		if n <= 0 {
			return ErrFailedBodyWrite
		}
		b = b[n:]
	}
	return nil
}

// readAll fills b: a reader error ends it (even with bytes), and so does a
// read of nothing without one (ErrFailedBodyRead).
func readAll(r io.Reader, b []byte) error {
	for len(b) > 0 {
		n, err := r.Read(b)
		if err != nil {
			return err
		}
		if n <= 0 {
			return ErrFailedBodyRead
		}
		b = b[n:]
	}
	return nil
}

func errOf(msg string, bad bool) error {
	if bad {
		return errorOf(msg)
	}
	return nil
}

// Entry is one record of a stream.
type Entry struct {
	TS   Timestamp
	SRC  net.IP
	Tag  EntryTag
	Data []byte
	EVB  EVBlock
}

// Key is the entry's key (its time's seconds).
func (ent *Entry) Key() EntryKey {
	return EntryKey(ent.TS.Sec)
}

// Size is the entry's encoded size.
func (ent *Entry) Size() uint64 {
	return uint64(ENTRY_HEADER_SIZE+len(ent.Data)) + ent.EVB.size()
}

// EnumeratedData is a typed value in its encoded form.
type EnumeratedData struct {
	evtype uint8
	data   []byte
}


// EnumeratedValue is a named value attached to an entry.
type EnumeratedValue struct {
	Name  string
	Value EnumeratedData
}

// EVBlock holds the enumerated values of an entry, in order.
type EVBlock struct {
	evs []EnumeratedValue
}

// Count is the number of values.
func (b EVBlock) Count() int {
	return len(b.evs)
}

// size is the block's encoded size: 0 without values, else the header and
// each value's header, name and data.
func (b EVBlock) size() uint64 {
	if len(b.evs) == 0 {
		return 0
	}
	n := uint64(EVBlockHeaderLen)
	for _, ev := range b.evs {
		n += uint64(8 + len(ev.Name) + len(ev.Value.data))
	}
	return n
}

// Valid tells whether the type id is known and the data's length fits it.
func (ed EnumeratedData) Valid() bool {
	return validData(ed.evtype, ed.data)
}

// Interface is the native value of the data: a value of the type the id
// names (zero for data of a wrong length), nil for an unknown id. Byte
// strings and addresses share the data.
func (ed EnumeratedData) Interface() interface{} {
	d := ed.data
	switch ed.evtype {
	case 1:
		return d
	case 2:
		return len(d) == 1 && d[0] != 0
	case 3:
		if len(d) != 1 {
			return uint8(0)
		}
		return d[0]
	case 4:
		if len(d) != 1 {
			return int8(0)
		}
		return int8(d[0])
	case 5:
		if len(d) != 2 {
			return int16(0)
		}
		return int16(getLE(d, 2))
	case 6:
		if len(d) != 2 {
			return uint16(0)
		}
		return uint16(getLE(d, 2))
	case 7:
		if len(d) != 4 {
			return int32(0)
		}
		return int32(getLE(d, 4))
	case 8:
		if len(d) != 4 {
			return uint32(0)
		}
		return uint32(getLE(d, 4))
	case 9:
		if len(d) != 8 {
			return int64(0)
		}
		return int64(getLE(d, 8))
	case 10:
		if len(d) != 8 {
			return uint64(0)
		}
		return getLE(d, 8)
	case 11:
		if len(d) != 4 {
			return float32(0)
		}
		return math.Float32frombits(uint32(getLE(d, 4)))
	case 12:
		if len(d) != 8 {
			return float64(0)
		}
		return math.Float64frombits(getLE(d, 8))
	case 13:
		return string(d)
	case 14:
		return net.HardwareAddr(d)
	case 15:
		return net.IP(d)
	case 16:
		var ts Timestamp
		if len(d) >= TS_SIZE {
			ts.Decode(d)
		}
		return ts
	case 17:
		if len(d) != 8 {
			return time.Duration(0)
		}
		return time.Duration(getLE(d, 8))
	}
	return nil
}

func edString(evtype uint8, d []byte) string
func edMarshal(evtype uint8, d []byte) ([]byte, string, bool)
func edUnmarshal(b []byte) (uint8, []byte, string, bool)

// String is the data's text form.
func (ed EnumeratedData) String() string {
	return edString(ed.evtype, ed.data)
}

// MarshalJSON is the JSON form of Interface's value.
func (ed EnumeratedData) MarshalJSON() ([]byte, error) {
	b, msg, bad := edMarshal(ed.evtype, ed.data)
	if bad {
		return nil, errorOf(msg)
	}
	return b, nil
}

// UnmarshalJSON infers the data from any JSON value; on failure ed stays as
// it was.
func (ed *EnumeratedData) UnmarshalJSON(b []byte) error {
	t, d, msg, bad := edUnmarshal(b)
	if bad {
		return errorOf(msg)
	}
	ed.evtype, ed.data = t, d
	return nil
}

// Valid tells whether the name is 1 to MaxEvNameLength bytes long and the
// data valid.
func (ev EnumeratedValue) Valid() bool {
	return len(ev.Name) > 0 && len(ev.Name) <= MaxEvNameLength && ev.Value.Valid()
}

// Size is the value's wire size: 8 + name + data.
func (ev EnumeratedValue) Size() int {
	return 8 + len(ev.Name) + len(ev.Value.data)
}

func (ev EnumeratedValue) TypeID() uint8 {
	return ev.Value.evtype
}

// ValueBuff is the data, shared.
func (ev EnumeratedValue) ValueBuff() []byte {
	return ev.Value.data
}

// String is "name:" and the data's text form.
func (ev EnumeratedValue) String() string {
	return ev.Name + ":" + ev.Value.String()
}

func evEncode(name string, evtype uint8, d []byte) []byte

// Encode is the wire form; empty for an invalid value.
func (ev EnumeratedValue) Encode() []byte {
	return evEncode(ev.Name, ev.Value.evtype, ev.Value.data)
}

// EncodeWriter writes the wire form: Size, or -1 and the error (ErrInvalid
// for an invalid value).
func (ev EnumeratedValue) EncodeWriter(w io.Writer) (int, error) {
	if !ev.Valid() {
		return -1, ErrInvalid
	}
	var hdr [8]byte
	putLE(hdr[0:], uint64(ev.Size()), 2)
	putLE(hdr[2:], uint64(len(ev.Name)), 2)
	putLE(hdr[4:], uint64(len(ev.Value.data)), 2)
	hdr[6] = ev.Value.evtype
	for _, b := range [][]byte{hdr[:], []byte(ev.Name), ev.Value.data} {
		if err := writeAll(w, b); err != nil {
			return -1, err
		}
	}
	return ev.Size(), nil
}

func evDecode(buf []byte, alt bool) (name string, evtype uint8, d []byte, set bool, n int, msg string, bad bool)

func (ev *EnumeratedValue) decode(buf []byte, alt bool) (int, error) {
	name, t, d, set, n, msg, bad := evDecode(buf, alt)
	if set {
		ev.Name, ev.Value = name, EnumeratedData{evtype: t, data: d}
	}
	return n, errOf(msg, bad)
}

// Decode reads one value from the front of buf, copying it: the bytes
// consumed.
func (ev *EnumeratedValue) Decode(buf []byte) (int, error) {
	return ev.decode(buf, false)
}

// DecodeAlt is Decode with the data a view of buf.
func (ev *EnumeratedValue) DecodeAlt(buf []byte) (int, error) {
	return ev.decode(buf, true)
}

// DecodeReader reads one value; ev changes only when a whole valid value
// was read.
func (ev *EnumeratedValue) DecodeReader(r io.Reader) (int, error) {
	var hdr [8]byte
	if err := readAll(r, hdr[:]); err != nil {
		return -1, err
	}
	total, nl, dl := int(getLE(hdr[0:], 2)), int(getLE(hdr[2:], 2)), int(getLE(hdr[4:], 2))
	if hdr[7] != 0 || nl == 0 || nl > MaxEvNameLength || dl > MaxEvDataLength || total != 8+nl+dl {
		return -1, ErrCorruptedEnumeratedValue
	}
	body := make([]byte, nl+dl)
	if err := readAll(r, body); err != nil {
		return -1, err
	}
	v := EnumeratedValue{Name: string(body[:nl]), Value: EnumeratedData{evtype: hdr[6], data: body[nl:]}}
	if !v.Valid() {
		return -1, ErrCorruptedEnumeratedValue
	}
	*ev = v
	return total, nil
}

// Compare gives the first difference: name, type id, data.
func (ev EnumeratedValue) Compare(other EnumeratedValue) error {
	if ev.Name != other.Name {
		return errors.New("Names do not")
	}
	if ev.Value.evtype != other.Value.evtype {
		return fmt.Errorf("evtypes do not match: %d != %d", ev.Value.evtype, other.Value.evtype)
	}
	if !bytes.Equal(ev.Value.data, other.Value.data) {
		return errors.New("data buffers do not match")
	}
	return nil
}

// Add replaces the value of the same name, else appends ev.
func (b *EVBlock) Add(ev EnumeratedValue) {
	for i := range b.evs {
		if b.evs[i].Name == ev.Name {
			b.evs[i] = ev
			return
		}
	}
	b.evs = append(b.evs, ev)
}

// AddSet takes evs as they stand into an empty block; into one with values
// it adds them one by one.
func (b *EVBlock) AddSet(evs []EnumeratedValue) {
	if len(evs) == 0 {
		return
	}
	if len(b.evs) == 0 {
		b.evs = append(b.evs[:0], evs...)
		return
	}
	for _, ev := range evs {
		b.Add(ev)
	}
}

// Append adds each valid value of other.
func (b *EVBlock) Append(other EVBlock) {
	for _, ev := range other.evs {
		if ev.Valid() {
			b.Add(ev)
		}
	}
}

// Reset drops the values, keeping the list's storage.
func (b *EVBlock) Reset() {
	b.evs = b.evs[:0]
}

// Size is the block's encoded size.
func (b EVBlock) Size() uint64 {
	return b.size()
}

func (b EVBlock) Populated() bool {
	return len(b.evs) > 0
}

func (b EVBlock) Values() []EnumeratedValue {
	return b.evs
}

// Get is the first value with exactly that name.
func (b EVBlock) Get(name string) (EnumeratedValue, bool) {
	for _, ev := range b.evs {
		if ev.Name == name {
			return ev, true
		}
	}
	return EnumeratedValue{}, false
}

// Valid checks the block's limits.
func (b EVBlock) Valid() error {
	if len(b.evs) > MaxEvBlockCount {
		return ErrEnumeratedValueBlockInvalidCount
	}
	if b.size() > MaxEvBlockSize {
		return ErrEnumeratedValueBlockInvalidSize
	}
	return nil
}

// DeepCopy copies every value's data.
func (b EVBlock) DeepCopy() EVBlock {
	if len(b.evs) == 0 {
		return EVBlock{}
	}
	evs := make([]EnumeratedValue, len(b.evs))
	for i, ev := range b.evs {
		evs[i] = EnumeratedValue{Name: ev.Name,
			Value: EnumeratedData{evtype: ev.Value.evtype, data: append([]byte(nil), ev.Value.data...)}}
	}
	return EVBlock{evs: evs}
}

// Compare gives the first difference: size, count, a value (order matters).
func (b EVBlock) Compare(other EVBlock) error {
	if b.size() != other.size() {
		return fmt.Errorf("mismatch size: %d != %d", b.size(), other.size())
	}
	if len(b.evs) != len(other.evs) {
		return fmt.Errorf("mismatch count: %d != %d", len(b.evs), len(other.evs))
	}
	for i := range b.evs {
		if err := b.evs[i].Compare(other.evs[i]); err != nil {
			return fmt.Errorf("EV compare on %d failed: %v", i, err)
		}
	}
	return nil
}

func evbEncode(evs []EnumeratedValue, proto interface{}, buf []byte, into bool) ([]byte, int, string, bool)
func evbDecode(buf []byte, alt bool, proto interface{}) ([]EnumeratedValue, int, string, bool)
func evbMarshal(evs []EnumeratedValue, proto interface{}) ([]byte, string, bool)
func evbUnmarshal(b []byte, proto interface{}) ([]EnumeratedValue, string, bool)

// Encode is the encoded block; nil for a block without values.
func (b EVBlock) Encode() ([]byte, error) {
	out, _, msg, bad := evbEncode(b.evs, evsProto, nil, false)
	if bad {
		return nil, errorOf(msg)
	}
	return out, nil
}

// EncodeBuffer encodes the block into buf: the bytes written.
func (b EVBlock) EncodeBuffer(buf []byte) (int, error) {
	_, n, msg, bad := evbEncode(b.evs, evsProto, buf, true)
	return n, errOf(msg, bad)
}

func (b EVBlock) GobEncode() ([]byte, error) {
	return b.Encode()
}

// EncodeWriter writes the header and each value.
func (b EVBlock) EncodeWriter(w io.Writer) (int, error) {
	if err := b.Valid(); err != nil {
		return -1, err
	}
	if len(b.evs) == 0 {
		return 0, nil
	}
	var hdr [EVBlockHeaderLen]byte
	putLE(hdr[0:], b.size(), 4)
	putLE(hdr[4:], uint64(len(b.evs)), 2)
	if err := writeAll(w, hdr[:]); err != nil {
		return 0, err
	}
	total := EVBlockHeaderLen
	for _, ev := range b.evs {
		n, err := ev.EncodeWriter(w)
		if err != nil {
			return -1, err
		}
		total += n
	}
	return total, nil
}

// Decode replaces the values with those of the encoded block in buf,
// copied; the block is left empty on a failure.
func (b *EVBlock) Decode(buf []byte) (int, error) {
	evs, n, msg, bad := evbDecode(buf, false, evsProto)
	b.evs = evs
	return n, errOf(msg, bad)
}

// DecodeAlt is Decode with the values' data views of buf.
func (b *EVBlock) DecodeAlt(buf []byte) (int, error) {
	evs, n, msg, bad := evbDecode(buf, true, evsProto)
	b.evs = evs
	return n, errOf(msg, bad)
}

// DecodeReader reads one block from a stream.
func (b *EVBlock) DecodeReader(r io.Reader) (int, error) {
	b.evs = nil
	var hdr [EVBlockHeaderLen]byte
	if err := readAll(r, hdr[:]); err != nil {
		return -1, err
	}
	h, err := DecodeEVBlockHeader(hdr[:])
	if err != nil {
		return -1, err
	}
	if h.Size < EVBlockHeaderLen {
		return -1, ErrEnumeratedValueBlockCorrupt
	}
	var evs []EnumeratedValue
	total := uint64(EVBlockHeaderLen)
	for i := 0; i < int(h.Count); i++ {
		var ev EnumeratedValue
		n, err := ev.DecodeReader(r)
		if err != nil {
			return -1, err
		}
		total += uint64(n)
		// A stated count must not keep the reading going past the size.
		if total > uint64(h.Size) {
			return -1, ErrCorruptedEnumeratedValue
		}
		evs = append(evs, ev)
	}
	if total != uint64(h.Size) {
		return -1, ErrCorruptedEnumeratedValue
	}
	b.evs = evs
	return int(h.Size), nil
}

func (b *EVBlock) GobDecode(buf []byte) error {
	_, err := b.Decode(buf)
	return err
}

// MarshalJSON is the JSON array of the values ("[]" without values).
func (b EVBlock) MarshalJSON() ([]byte, error) {
	out, msg, bad := evbMarshal(b.evs, evsProto)
	if bad {
		return nil, errorOf(msg)
	}
	return out, nil
}

// UnmarshalJSON replaces the values with the JSON array's.
func (b *EVBlock) UnmarshalJSON(buf []byte) error {
	evs, msg, bad := evbUnmarshal(buf, evsProto)
	if bad {
		return errorOf(msg)
	}
	b.evs = evs
	return nil
}

// EVBlockHeader is the header of an encoded block of enumerated values.
type EVBlockHeader struct {
	Size  uint32
	Count uint16
	pad   uint16
}

func evbHeader(b []byte) (size uint32, count uint16, pad uint16, msg string, bad bool)

// DecodeEVBlockHeader reads the block header at the front of buff.
func DecodeEVBlockHeader(buff []byte) (EVBlockHeader, error) {
	size, count, pad, msg, bad := evbHeader(buff)
	h := EVBlockHeader{Size: size, Count: count, pad: pad}
	if bad {
		return h, errorOf(msg)
	}
	return h, nil
}

func infer(v interface{}) (uint8, []byte, string, bool)

// InferEnumeratedData encodes v by its type: booleans, integers, floats,
// strings, byte slices and Timestamps.
func InferEnumeratedData(v interface{}) (EnumeratedData, error) {
	t, d, msg, bad := infer(v)
	if bad {
		return EnumeratedData{}, errorOf(msg)
	}
	return EnumeratedData{evtype: t, data: d}, nil
}

// NewEnumeratedValue names the encoding of v.
func NewEnumeratedValue(name string, v interface{}) (EnumeratedValue, error) {
	if len(name) == 0 || len(name) > MaxEvNameLength {
		return EnumeratedValue{}, ErrInvalidName
	}
	ed, err := InferEnumeratedData(v)
	if err != nil {
		return EnumeratedValue{}, err
	}
	return EnumeratedValue{Name: name, Value: ed}, nil
}

// AddEnumeratedValue attaches ev, replacing a value of the same name.
func (ent *Entry) AddEnumeratedValue(ev EnumeratedValue) error {
	if ent == nil {
		return ErrNilEntry
	}
	if !ev.Valid() {
		return ErrInvalid
	}
	for i := range ent.EVB.evs {
		if ent.EVB.evs[i].Name == ev.Name {
			ent.EVB.evs[i].Value = ev.Value
			return nil
		}
	}
	ent.EVB.evs = append(ent.EVB.evs, ev)
	return nil
}

// addValue attaches v, encoded by its type, as name to evs (proto holds a
// []EnumeratedValue) when the name is valid and v has an encoding; false
// leaves evs as it was.
func addValue(evs *[]EnumeratedValue, name string, v interface{}, proto interface{}) bool

var evsProto interface{} = []EnumeratedValue(nil)

// AddEnumeratedValueEx attaches v, encoded by its type, as name. It runs in
// C++; a nil entry and the failures go on as addValueEx.
func (ent *Entry) AddEnumeratedValueEx(name string, v interface{}) error

func (ent *Entry) addValueEx(name string, v interface{}) error {
	if ent != nil && addValue(&ent.EVB.evs, name, v, evsProto) {
		return nil
	}
	return ent.addValueSteps(name, v)
}

// AddEnumeratedValueEx's steps when the one native call did not do.
func (ent *Entry) addValueSteps(name string, v interface{}) error {
	ev, err := NewEnumeratedValue(name, v)
	if err != nil {
		return err
	}
	return ent.AddEnumeratedValue(ev)
}

var entryProto interface{} = (*Entry)(nil)

func entryEncode(e *Entry, proto interface{}, buf []byte, mode int) (out []byte, n int, flag bool, msg string, bad bool)
func entryDecode(e *Entry, proto interface{}, buf []byte, mode int) (sec, nsec int64, src []byte, tag EntryTag, data []byte, evs []EnumeratedValue, n int, touched bool, msg string, bad bool)

// EncodeHeader writes the 34-byte header into buf: whether a block of values
// follows the data.
func (ent *Entry) EncodeHeader(buf []byte) (bool, error) {
	_, _, hasEvs, msg, bad := entryEncode(ent, entryProto, buf, 0)
	return hasEvs, errOf(msg, bad)
}

// Encode writes the whole entry into buf: the bytes written, or -1.
func (ent *Entry) Encode(buf []byte) (int, error) {
	_, n, _, msg, bad := entryEncode(ent, entryProto, buf, 1)
	return n, errOf(msg, bad)
}

// MarshallBytes is the encoded entry in a buffer of its own.
func (ent *Entry) MarshallBytes() ([]byte, error) {
	out, _, _, msg, bad := entryEncode(ent, entryProto, nil, 2)
	if bad {
		return nil, errorOf(msg)
	}
	return out, nil
}

func (ent *Entry) decodeWith(buf []byte, mode int) (int, error) {
	sec, nsec, src, tag, data, evs, n, touched, msg, bad := entryDecode(ent, entryProto, buf, mode)
	if touched {
		ent.TS = Timestamp{Sec: sec, Nsec: nsec}
		ent.SRC, ent.Tag, ent.Data, ent.EVB.evs = src, tag, data, evs
	}
	return n, errOf(msg, bad)
}

// Decode reads an encoded entry from the front of buf, copying it: the
// bytes consumed.
func (ent *Entry) Decode(buf []byte) (int, error) {
	return ent.decodeWith(buf, 0)
}

// DecodeAlt is Decode with the source, data and values' data views of buf.
func (ent *Entry) DecodeAlt(buf []byte) (int, error) {
	return ent.decodeWith(buf, 1)
}

// DecodeEntry is Decode without the count.
func (ent *Entry) DecodeEntry(buf []byte) error {
	_, err := ent.decodeWith(buf, 2)
	return err
}

// DecodeEntryAlt is DecodeEntry with the source and data views of buf.
func (ent *Entry) DecodeEntryAlt(buf []byte) error {
	_, err := ent.decodeWith(buf, 3)
	return err
}

// DecodeHeader sets the time, tag and a copy of the source from a whole
// header: the data length and whether values follow.
func (ent *Entry) DecodeHeader(buf []byte) (int, bool, error) {
	if len(buf) < ENTRY_HEADER_SIZE {
		return 0, false, ErrInvalidBufferSize
	}
	sec, nsec, src, tag, _, hasEvs, datalen := header(buf, true)
	ent.TS = Timestamp{Sec: sec, Nsec: nsec}
	ent.SRC, ent.Tag = src, tag
	return int(datalen), hasEvs, nil
}

// EncodeWriter writes the header (in one write), the data and the values.
func (ent *Entry) EncodeWriter(w io.Writer) (int, error) {
	hdr := make([]byte, ENTRY_HEADER_SIZE)
	hasEvs, err := ent.EncodeHeader(hdr)
	if err != nil {
		return -1, err
	}
	n, err := w.Write(hdr)
	if err != nil {
		return -1, err
	}
	if n != ENTRY_HEADER_SIZE {
		return -1, ErrFailedHeaderWrite
	}
	if err := writeAll(w, ent.Data); err != nil {
		return -1, err
	}
	total := ENTRY_HEADER_SIZE + len(ent.Data)
	if hasEvs {
		m, err := ent.EVB.EncodeWriter(w)
		if err != nil {
			return -1, err
		}
		total += m
	}
	return total, nil
}

// DecodeReader reads one entry from a stream.
func (ent *Entry) DecodeReader(r io.Reader) error {
	hdr := make([]byte, ENTRY_HEADER_SIZE)
	if err := readAll(r, hdr); err != nil {
		return err
	}
	sec, nsec, src, tag, _, hasEvs, datalen := header(hdr, true)
	ent.TS = Timestamp{Sec: sec, Nsec: nsec}
	ent.SRC, ent.Tag = src, tag
	if datalen == 0 || datalen > MaxDataSize-ENTRY_HEADER_SIZE {
		return ErrInvalidHeader
	}
	// The length comes from outside: the buffer grows as the data arrives.
	const direct = 1 << 20
	var data []byte
	for uint32(len(data)) < datalen {
		next := datalen
		if next > direct && uint32(len(data)) < next/2 {
			next = uint32(2 * len(data))
			if next < direct {
				next = direct
			}
		}
		grown := make([]byte, next)
		copy(grown, data)
		if err := readAll(r, grown[len(data):]); err != nil {
			return err
		}
		data = grown
	}
	ent.Data = data
	if hasEvs {
		_, err := ent.EVB.DecodeReader(r)
		return err
	}
	ent.EVB.Reset()
	return nil
}

// ReadEVs reads one block of values from a stream.
func (ent *Entry) ReadEVs(r io.Reader) error {
	_, err := ent.EVB.DecodeReader(r)
	return err
}

// EVEncodeWriter writes the block of values.
func (ent *Entry) EVEncodeWriter(w io.Writer) (int, error) {
	return ent.EVB.EncodeWriter(w)
}

// EnumeratedValues is the values in order.
func (ent *Entry) EnumeratedValues() []EnumeratedValue {
	return ent.EVB.Values()
}

func (ent *Entry) ClearEnumeratedValues() {
	ent.EVB.Reset()
}

// AddEnumeratedValues adds the list (ErrInvalid, with nothing added, when
// any of them is invalid).
func (ent *Entry) AddEnumeratedValues(evs []EnumeratedValue) error {
	if len(evs) == 0 {
		return nil
	}
	for _, ev := range evs {
		if !ev.Valid() {
			return ErrInvalid
		}
	}
	ent.EVB.AddSet(evs)
	return nil
}

// GetEnumeratedValue is the native value of the first value of that name.
func (ent *Entry) GetEnumeratedValue(name string) (interface{}, bool) {
	ev, ok := ent.EVB.Get(name)
	if !ok || !ev.Value.Valid() {
		return nil, false
	}
	return ev.Value.Interface(), true
}

// CopyEnumeratedBlock adds every valid value of other.
func (ent *Entry) CopyEnumeratedBlock(other *Entry) {
	if ent == nil || other == nil || len(other.EVB.evs) == 0 {
		return
	}
	ent.EVB.Append(other.EVB)
}

func (ent *Entry) EVCount() int {
	return ent.EVB.Count()
}

func (ent *Entry) EVSize() uint64 {
	return ent.EVB.Size()
}

// DeepCopy is a copy with its own source, data and values.
func (ent *Entry) DeepCopy() *Entry {
	c := &Entry{TS: ent.TS, Tag: ent.Tag}
	if ent.SRC != nil {
		c.SRC = append(net.IP{}, ent.SRC...)
	}
	if ent.Data != nil {
		c.Data = append([]byte{}, ent.Data...)
	}
	c.EVB = ent.EVB.DeepCopy()
	return c
}

// Compare gives the first difference: time, tag, source, data, values.
func (ent *Entry) Compare(other *Entry) error {
	if ent == nil && other == nil {
		return nil
	}
	if ent == nil || other == nil {
		return errors.New("mismatched nil")
	}
	if ent.TS.Sec != other.TS.Sec || ent.TS.Nsec != other.TS.Nsec {
		return errors.New("differing timestamp")
	}
	if ent.Tag != other.Tag {
		return errors.New("differing tags")
	}
	if !ent.SRC.Equal(other.SRC) && !(len(ent.SRC) == 0 && len(other.SRC) == 0) {
		return errors.New("differeing source values")
	}
	if !bytes.Equal(ent.Data, other.Data) {
		return errors.New("differing data")
	}
	return ent.EVB.Compare(other.EVB)
}

// EntrySlice is a list of entries.
type EntrySlice []Entry

// EncodeWriter writes the count, the total size and each entry.
func (es EntrySlice) EncodeWriter(w io.Writer) error {
	if len(es) > MaxSliceCount {
		return ErrSliceLenTooLarge
	}
	total := es.Size()
	if total > 0xFFFFFFFF {
		return ErrSliceSizeTooLarge
	}
	var hdr [8]byte
	putLE(hdr[0:], uint64(len(es)), 4)
	putLE(hdr[4:], total, 4)
	if err := writeAll(w, hdr[:]); err != nil {
		return err
	}
	for i := range es {
		if _, err := es[i].EncodeWriter(w); err != nil {
			return err
		}
	}
	return nil
}

// DecodeReader reads a counted list of entries; the list grows as entries
// arrive and stops once they pass the stated total.
func (es *EntrySlice) DecodeReader(r io.Reader) error {
	var word [4]byte
	if err := readAll(r, word[:]); err != nil {
		return err
	}
	count := getLE(word[:], 4)
	if count > MaxSliceCount {
		return ErrSliceLenTooLarge
	}
	if err := readAll(r, word[:]); err != nil {
		return err
	}
	stated := getLE(word[:], 4)
	*es = (*es)[:0]
	running := uint64(8)
	for i := uint64(0); i < count; i++ {
		var e Entry
		if err := e.DecodeReader(r); err != nil {
			return err
		}
		running += e.Size()
		if running > stated {
			return errSliceSizeMismatch
		}
		*es = append(*es, e)
	}
	return nil
}

var errSliceSizeMismatch = errors.New("Slice entries exceed the stated slice size")

// Size is 8 and the entries' sizes.
func (es EntrySlice) Size() uint64 {
	n := uint64(8)
	for i := range es {
		n += es[i].Size()
	}
	return n
}


func le(v uint64, n int) []byte {
	b := make([]byte, n)
	for i := range b {
		b[i] = byte(v >> (8 * uint(i)))
	}
	return b
}

func enumData(t uint8, b []byte) EnumeratedData {
	return EnumeratedData{evtype: t, data: b}
}

// The constructors, one per native type, check nothing and never fail; the
// entry refuses invalid values when they are attached.

// SliceEnumData shares b.
func SliceEnumData(b []byte) EnumeratedData { return enumData(1, b) }

func BoolEnumData(v bool) EnumeratedData {
	if v {
		return enumData(2, []byte{1})
	}
	return enumData(2, []byte{0})
}

func ByteEnumData(v byte) EnumeratedData     { return enumData(3, []byte{v}) }
func Int8EnumData(v int8) EnumeratedData     { return enumData(4, []byte{byte(v)}) }
func Int16EnumData(v int16) EnumeratedData   { return enumData(5, le(uint64(v), 2)) }
func Uint16EnumData(v uint16) EnumeratedData { return enumData(6, le(uint64(v), 2)) }
func Int32EnumData(v int32) EnumeratedData   { return enumData(7, le(uint64(v), 4)) }
func Uint32EnumData(v uint32) EnumeratedData { return enumData(8, le(uint64(v), 4)) }
func Int64EnumData(v int64) EnumeratedData   { return enumData(9, le(uint64(v), 8)) }
func IntEnumData(v int) EnumeratedData       { return Int64EnumData(int64(v)) }
func Uint64EnumData(v uint64) EnumeratedData { return enumData(10, le(v, 8)) }
func UintEnumData(v uint) EnumeratedData     { return Uint64EnumData(uint64(v)) }
func Float32EnumData(v float32) EnumeratedData {
	return enumData(11, le(uint64(math.Float32bits(v)), 4))
}
func Float64EnumData(v float64) EnumeratedData { return enumData(12, le(math.Float64bits(v), 8)) }
func StringEnumData(s string) EnumeratedData   { return enumData(13, []byte(s)) }

func stringTail(s string) string

// StringEnumDataTail keeps at most the last MaxEvDataLength bytes of s,
// starting on a character boundary.
func StringEnumDataTail(s string) EnumeratedData { return enumData(13, []byte(stringTail(s))) }

// MACEnumData shares the hardware address's bytes.
func MACEnumData(mac net.HardwareAddr) EnumeratedData { return enumData(14, mac) }

// IPEnumData copies the address's bytes (4 or 16).
func IPEnumData(ip net.IP) EnumeratedData { return enumData(15, append([]byte(nil), ip...)) }

func TSEnumData(ts Timestamp) EnumeratedData {
	return enumData(16, append(le(uint64(ts.Sec), 8), le(uint64(ts.Nsec), 4)...))
}

func DurationEnumData(d time.Duration) EnumeratedData { return enumData(17, le(uint64(d), 8)) }

func validData(evtype uint8, b []byte) bool

// NewEnumeratedData gives the bytes (shared) with that type id when they
// make a valid value, else ErrInvalidEnumeratedData.
func NewEnumeratedData(evtype uint8, buff []byte) (EnumeratedData, error) {
	if !validData(evtype, buff) {
		return EnumeratedData{}, ErrInvalidEnumeratedData
	}
	return enumData(evtype, buff), nil
}

// RawEnumeratedData is NewEnumeratedData with ErrInvalid as the error.
func RawEnumeratedData(evtype uint8, buff []byte) (EnumeratedData, error) {
	if !validData(evtype, buff) {
		return EnumeratedData{}, ErrInvalid
	}
	return enumData(evtype, buff), nil
}

// FromStandard is the zero Timestamp for the zero time, else the instant.
func FromStandard(t time.Time) Timestamp {
	if t.IsZero() {
		return Timestamp{}
	}
	return Timestamp{Sec: t.Unix() + unixToInternal, Nsec: int64(t.Nanosecond())}
}

// Since is the time elapsed since t.
func Since(t Timestamp) time.Duration {
	n := Now()
	return time.Duration((n.Sec-t.Sec)*1e9 + (n.Nsec - t.Nsec))
}

func header(b []byte, full bool) (sec, nsec int64, src []byte, tag EntryTag, ipv4, hasEvs bool, datalen uint32)

// DecodeHeader reads all fields of a whole encoded header.
func DecodeHeader(buff []byte) (ts Timestamp, src net.IP, tag EntryTag, hasEvs bool, datalen uint32) {
	_ = buff[ENTRY_HEADER_SIZE-1]
	ts.Sec, ts.Nsec, src, tag, _, hasEvs, datalen = header(buff, true)
	return
}

// DecodeHeaderTagSec reads the tag and the seconds from the first 18 bytes
// of a header.
func DecodeHeaderTagSec(buff []byte) (EntryTag, int64) {
	_ = buff[17]
	sec, _, _, tag, _, _, _ := header(buff, false)
	return tag, sec
}

// DecodePartialHeader reads everything but the source from the first 18
// bytes of a header.
func DecodePartialHeader(buff []byte) (ts Timestamp, tag EntryTag, ipv4, hasEvs bool, datalen uint32) {
	_ = buff[17]
	ts.Sec, ts.Nsec, _, tag, ipv4, hasEvs, datalen = header(buff, false)
	return
}

func entrySize(b []byte) (int64, string, bool)

// EntrySize is the size of the encoded entry at the front of buff.
func EntrySize(buff []byte) (int, error) {
	n, msg, bad := entrySize(buff)
	if bad {
		return int(n), errorOf(msg)
	}
	return int(n), nil
}

// EntryBlock is a batch of entries under one key: the seconds of its first
// entry's time, 0 meaning no key.
type EntryBlock struct {
	size    uint64
	key     int64
	entries []*Entry
}

// NewEntryBlock takes set as it stands; size is the given one when not 0,
// else the sum of the present entries' sizes.
func NewEntryBlock(set []*Entry, size uint64) EntryBlock {
	eb := EntryBlock{size: size, entries: set}
	if len(set) > 0 && set[0] != nil {
		eb.key = set[0].TS.Sec
	}
	if size == 0 {
		for _, e := range set {
			if e != nil {
				eb.size += e.Size()
			}
		}
	}
	return eb
}

// NewEntryBlockNP refers to the elements of set in place.
func NewEntryBlockNP(set []Entry, size uint64) EntryBlock {
	ptrs := make([]*Entry, len(set))
	for i := range set {
		ptrs[i] = &set[i]
	}
	return NewEntryBlock(ptrs, size)
}

// NewDeepCopyEntryBlock copies the present entries; sizeHint is only a hint.
func NewDeepCopyEntryBlock(set []*Entry, sizeHint uint64) EntryBlock {
	var eb EntryBlock
	for _, e := range set {
		if e == nil {
			continue
		}
		c := &Entry{TS: e.TS, Tag: e.Tag}
		c.SRC = append([]byte(nil), e.SRC...)
		if e.Data != nil {
			c.Data = append([]byte{}, e.Data...)
		}
		for _, ev := range e.EVB.evs {
			ev.Value.data = append([]byte(nil), ev.Value.data...)
			c.EVB.evs = append(c.EVB.evs, ev)
		}
		eb.size += c.Size()
		eb.entries = append(eb.entries, c)
	}
	if len(eb.entries) > 0 {
		eb.key = eb.entries[0].TS.Sec
	}
	return eb
}

// Add appends a present entry; the first one sets a missing key.
func (eb *EntryBlock) Add(e *Entry) {
	if e == nil {
		return
	}
	eb.size += e.Size()
	if eb.key == 0 {
		eb.key = e.TS.Sec
	}
	eb.entries = append(eb.entries, e)
}

func (eb *EntryBlock) Count() int          { return len(eb.entries) }
func (eb *EntryBlock) Len() int            { return len(eb.entries) }
func (eb *EntryBlock) Size() uint64        { return eb.size }
func (eb *EntryBlock) EncodedSize() uint64 { return eb.size + EntryBlockHeaderSize }
func (eb *EntryBlock) Key() int64          { return eb.key }
func (eb *EntryBlock) Entries() []*Entry   { return eb.entries }

// Entry is the entry at i; nil outside the list.
func (eb *EntryBlock) Entry(i int) *Entry {
	if i < 0 || i >= len(eb.entries) {
		return nil
	}
	return eb.entries[i]
}

// DeepCopy copies the block's entries into one another block.
func (eb *EntryBlock) DeepCopy() EntryBlock {
	return NewDeepCopyEntryBlock(eb.entries, eb.size)
}

// Merge appends other's entries when the keys agree (ErrBadKey otherwise).
func (eb *EntryBlock) Merge(other EntryBlock) error {
	if eb.key != other.key {
		return ErrBadKey
	}
	eb.size += other.size
	eb.entries = append(eb.entries, other.entries...)
	return nil
}

// SetKey sets a missing key to a positive one.
func (eb *EntryBlock) SetKey(key int64) error {
	if eb.key > 0 {
		return ErrKeyAlreadySet
	}
	if key <= 0 {
		return ErrBadKey
	}
	eb.key = key
	return nil
}

// Peel takes at most count entries off the front while their sizes stay
// within sizeLimit (the last one may pass it).
func (eb *EntryBlock) Peel(count int, sizeLimit uint64) EntryBlock {
	if len(eb.entries) == 0 || sizeLimit == 0 {
		return EntryBlock{}
	}
	var total uint64
	i := 0
	for i < len(eb.entries) && i < count && total <= sizeLimit {
		if e := eb.entries[i]; e != nil {
			total += e.Size()
		}
		i++
	}
	out := EntryBlock{size: total, key: eb.key, entries: eb.entries[:i:i]}
	eb.entries = eb.entries[i:]
	eb.size -= total
	return out
}

// EntryKey is the seconds of the entry at i.
func (eb *EntryBlock) EntryKey(i int) (int64, error) {
	if i < 0 || i >= len(eb.entries) {
		return -1, errors.New("invalid index")
	}
	if eb.entries[i] == nil {
		return 0, errors.New("Invalid entry")
	}
	return eb.entries[i].TS.Sec, nil
}

const maxBlockSize = 2147483648

func (eb *EntryBlock) encodable() error {
	if eb == nil || len(eb.entries) == 0 || eb.key <= 0 || eb.size == 0 {
		return ErrInvalidEntryBlock
	}
	if eb.size+EntryBlockHeaderSize > maxBlockSize {
		return ErrBlockTooLarge
	}
	return nil
}

func (eb *EntryBlock) putHeader(buf []byte) {
	putLE(buf[0:], eb.size, 4)
	putLE(buf[4:], uint64(len(eb.entries)), 4)
	putLE(buf[8:], uint64(eb.key), 8)
}

// Encode is the header and the entries in a new buffer.
func (eb *EntryBlock) Encode() ([]byte, error) {
	if err := eb.encodable(); err != nil {
		return nil, err
	}
	buf := make([]byte, eb.size+EntryBlockHeaderSize)
	eb.putHeader(buf)
	if _, err := eb.EncodeEntries(buf[EntryBlockHeaderSize:]); err != nil {
		return nil, err
	}
	return buf, nil
}

// EncodeInto writes the header and the entries into buf: the entry bytes.
func (eb *EntryBlock) EncodeInto(buf []byte) (int, error) {
	if err := eb.encodable(); err != nil {
		return 0, err
	}
	if uint64(len(buf)) < eb.size+EntryBlockHeaderSize {
		return 0, ErrInvalidDestBuff
	}
	eb.putHeader(buf)
	return eb.EncodeEntries(buf[EntryBlockHeaderSize:])
}

// EncodeEntries writes only the entries into buf.
func (eb *EntryBlock) EncodeEntries(buf []byte) (int, error) {
	if uint64(len(buf)) < eb.size {
		return 0, ErrInvalidDestBuff
	}
	off := 0
	for _, e := range eb.entries {
		if e == nil {
			continue
		}
		if e.Size() > uint64(len(buf)-off) {
			return 0, ErrInvalidDestBuff
		}
		n, err := e.Encode(buf[off:])
		if err != nil {
			return 0, err
		}
		off += n
	}
	return off, nil
}

// EncodeAppend adds the entries to the encoded block in buf.
func (eb *EntryBlock) EncodeAppend(buf []byte) ([]byte, error) {
	if len(buf) <= EntryBlockHeaderSize {
		buf = make([]byte, EntryBlockHeaderSize)
	}
	size := uint32(getLE(buf[0:], 4)) + uint32(eb.size)
	count := uint32(getLE(buf[4:], 4)) + uint32(len(eb.entries))
	off := len(buf)
	buf = append(buf, make([]byte, eb.size)...)
	if _, err := eb.EncodeEntries(buf[off:]); err != nil {
		return nil, err
	}
	putLE(buf[0:], uint64(size), 4)
	putLE(buf[4:], uint64(count), 4)
	return buf, nil
}

// Decode appends the entries of the encoded block in buf, their data views
// of buf.
func (eb *EntryBlock) Decode(buf []byte) error {
	if len(buf) < EntryBlockHeaderSize {
		return ErrInvalidSrcBuff
	}
	size := getLE(buf[0:], 4)
	count := getLE(buf[4:], 4)
	key := int64(getLE(buf[8:], 8))
	if size > maxBlockSize {
		return ErrBlockTooLarge
	}
	if uint64(len(buf)) != size+EntryBlockHeaderSize {
		return ErrInvalidSrcBuff
	}
	off := EntryBlockHeaderSize
	var sum uint32
	for i := uint64(0); i < count; i++ {
		if len(buf)-off < ENTRY_HEADER_SIZE {
			return ErrInvalidBufferSize
		}
		e := &Entry{}
		n, hasEvs, _ := e.DecodeHeader(buf[off:])
		off += ENTRY_HEADER_SIZE
		if n > len(buf)-off {
			return ErrInvalidSrcBuff
		}
		e.Data = buf[off : off+n : off+n]
		off += n
		if hasEvs {
			m, err := e.EVB.Decode(buf[off:])
			if err != nil {
				return ErrInvalidSrcBuff
			}
			off += m
		}
		sum += uint32(e.Size())
		eb.entries = append(eb.entries, e)
	}
	if off != len(buf) || uint64(sum) != size {
		return ErrPartialDecode
	}
	eb.size = size
	eb.key = key
	return nil
}

const (
	ENTRY_HEADER_SIZE             = 34
	SRC_SIZE                      = 16
	IPV4_SRC_SIZE                 = 4
	TS_SIZE                       = 12
	MaxDataSize                   = 0x3FFFFFFF
	MaxSliceCount                 = 0x3FFFFFFF
	DefaultTagId         EntryTag = 0
	OstrelixTagId        EntryTag = 0xFFFF
	EntryBlockHeaderSize          = 16
	EVBlockHeaderLen              = 8
	MaxEvBlockCount               = 65535
	MaxEvBlockSize                = 33554432
	MaxEvNameLength               = 1024
	MaxEvDataLength               = 64503
	MaxEvSize                     = 65535
)

var (
	DefaultTagName  = "default"
	OstrelixTagName = "ostrelix"
)

var (
	ErrDataSizeTooLarge                 = errors.New("Entry data size is too large, must be < 1GB")
	ErrInvalidHeader                    = errors.New("Invalid Entry header in decode")
	ErrFailedHeaderWrite                = errors.New("Failed to write header while encoding")
	ErrSliceLenTooLarge                 = errors.New("Slice length is too large for encoding")
	ErrSliceSizeTooLarge                = errors.New("Slice size is too large for encoding")
	ErrBadKey                           = errors.New("EntryBlock key is invalid")
	ErrBlockTooLarge                    = errors.New("EntryBlock is too large to encode")
	ErrInvalidDestBuff                  = errors.New("EntryBlock buffer is too small")
	ErrInvalidEntryBlock                = errors.New("EntryBlock is invalid")
	ErrInvalidSrcBuff                   = errors.New("Buffer is invalid for an EntryBlock")
	ErrKeyAlreadySet                    = errors.New("Entry key for block already set")
	ErrPartialDecode                    = errors.New("Buffer is short/invalid for EntryBlock decode")
	ErrNilEntry                         = errors.New("Cannot add nil entry")
	ErrInvalidKey                       = errors.New("Entry key does not match block")
	ErrInvalidName                      = errors.New("invalid enumerated value name")
	ErrInvalid                          = errors.New("invalid enumerated value")
	ErrCorruptedEnumeratedValue         = errors.New("enumerated value buffer is corrupt")
	ErrTruncatedEnumeratedValue         = errors.New("enumerated value buffer is truncated")
	ErrUnknownType                      = errors.New("unknown native type")
	ErrInvalidEnumeratedData            = errors.New("invalid enumerated data type or data package")
	ErrInvalidBufferSize                = errors.New("Invalid buffer size, too small")
	ErrFailedBodyWrite                  = errors.New("Failed to write body while encoding")
	ErrFailedBodyRead                   = errors.New("Failed to read body while decoding")
	ErrEnumeratedValueBlockInvalidCount = errors.New("enumerated value block has too many evs")
	ErrEnumeratedValueBlockInvalidSize  = errors.New("enumerated value block is too large")
	ErrEnumeratedValueBlockCorrupt      = errors.New("enumerated value block buffer is corrupted")
	ErrTSDataSizeInvalid                = errors.New("byte slice size invalid")
)

var knownErrors = []error{ErrDataSizeTooLarge, ErrInvalidHeader, ErrFailedHeaderWrite, ErrSliceLenTooLarge,
	ErrSliceSizeTooLarge, ErrBadKey, ErrBlockTooLarge, ErrInvalidDestBuff, ErrInvalidEntryBlock, ErrInvalidSrcBuff,
	ErrKeyAlreadySet, ErrPartialDecode, ErrNilEntry, ErrInvalidKey, ErrInvalidName, ErrInvalid,
	ErrCorruptedEnumeratedValue, ErrTruncatedEnumeratedValue, ErrUnknownType, ErrInvalidEnumeratedData,
	ErrInvalidBufferSize, ErrFailedBodyWrite, ErrFailedBodyRead, ErrEnumeratedValueBlockInvalidCount,
	ErrEnumeratedValueBlockInvalidSize, ErrEnumeratedValueBlockCorrupt, ErrTSDataSizeInvalid}

// errorOf is the package's error value with that text, so that programs can
// compare the errors the codecs give with the values.
func errorOf(msg string) error {
	for _, e := range knownErrors {
		if e.Error() == msg {
			return e
		}
	}
	return errors.New(msg)
}
)";

// now() takes no arguments and returns two int64 slots, seconds then nanoseconds, which the Go Now
// places directly in a Timestamp.
void Now(Task*, Slot*, Slot* res, const void*) {
  entry::Timestamp ts = entry::Timestamp::Now();
  res[0].i = ts.Sec;
  res[1].i = ts.Nsec;
}

// The native value of the interface value at `v`; monostate for a type
// without one.
entry::NativeValue NativeOf(const Slot* v) {
  // An interface value is two slots: the dynamic type's descriptor in v[0] and the data word in
  // v[1]. A null descriptor is a nil interface and gives monostate.
  auto* t = static_cast<const rt::TypeDesc*>(v[0].cp);
  if (t == nullptr) return std::monostate{};
  // Values of up to 8 slots are unpacked on the stack; larger types such as big structs get a heap
  // vector sized to the type.
  Slot small[8];
  std::vector<Slot> big;
  Slot* x = small;
  if (t->slots > std::size(small)) {
    big.resize(t->slots);
    x = big.data();
  }
  // Unpacks the interface's data into x. Every return after this point calls ReleaseValue on x, so
  // any new early return must do the same.
  rt::IfaceValue(t, v[1], x);
  // Monostate means the value has no encoding; Infer and AddValueTo both treat that as a failure.
  entry::NativeValue out = std::monostate{};
  // Only the exact types have an encoding: a type merely declared over one
  // of them has none, but for the named types inference knows.
  const auto is = [t](std::string_view pkg, std::string_view name) { return t->pkg == pkg && t->name == name; };
  // Named scalar, string and other non-slice, non-struct types stop here. Only time.Duration (an
  // int64 named Duration in package time) gets a value, so a program's `type Level int` holding 3
  // gives monostate. Named slices and structs go on to the switch, where only the net, entry and
  // time types listed get values.
  if (t->Named() && t->kind != rt::Kind::Slice && t->kind != rt::Kind::Struct) {
    if (t->kind == rt::Kind::Int64 && is("time", "Duration")) out = std::chrono::nanoseconds(x[0].i);
    rt::ReleaseValue(t, x);
    return out;
  }
  switch (t->kind) {
    case rt::Kind::Bool:
      // A bool is stored as a non-zero word.
      out = x[0].u != 0;
      break;
    // int and int64 both become int64_t, so they infer to the same encoding.
    case rt::Kind::Int:
    case rt::Kind::Int64:
      out = x[0].i;
      break;
    case rt::Kind::Int8:
      // Small integers sit widened in the slot; the cast picks the variant alternative of the
      // exact width, so an int8 infers to a one-byte encoding.
      out = static_cast<int8_t>(x[0].i);
      break;
    case rt::Kind::Int16:
      out = static_cast<int16_t>(x[0].i);
      break;
    case rt::Kind::Int32:
      out = static_cast<int32_t>(x[0].i);
      break;
    // uint and uint64 both become uint64_t.
    case rt::Kind::Uint:
    case rt::Kind::Uint64:
      out = x[0].u;
      break;
    case rt::Kind::Uint8:
      out = static_cast<uint8_t>(x[0].u);
      break;
    case rt::Kind::Uint16:
      out = static_cast<uint16_t>(x[0].u);
      break;
    case rt::Kind::Uint32:
      out = static_cast<uint32_t>(x[0].u);
      break;
    // The slot keeps a float32 in its f field; narrowing back to float selects the float
    // alternative, so inference gives the 4-byte encoding rather than the 8-byte one.
    case rt::Kind::Float32:
      out = static_cast<float>(x[0].f);
      break;
    case rt::Kind::Float64:
      out = x[0].f;
      break;
    case rt::Kind::String:
      // The string's bytes are copied, since x is released before the value is used.
      out = std::string(rt::StrView(x));
      break;
    case rt::Kind::Slice:
      // An unnamed []byte is copied into owned bytes for the same reason; a named byte slice
      // outside package net yields nothing.
      if (t->elem != nullptr && t->elem->kind == rt::Kind::Uint8 && !t->Named()) {
        out = core::Bytes::Copy(gointerp::lib::ByteSlice(x));
      } else if (t->elem != nullptr && t->elem->kind == rt::Kind::Uint8 && t->pkg == "net") {
        // A view into x's slice, used only before x is released.
        std::string_view b = gointerp::lib::ByteSlice(x);
        if (t->name == "IP") {
          // Any length but 4 or 16 is the absent address, which inference refuses.
          out = core::IP::FromBytes({reinterpret_cast<const uint8_t*>(b.data()), b.size()});
        } else if (t->name == "HardwareAddr") {
          // The hardware address is copied so it outlives the release of x.
          out = entry::HardwareAddr{core::Bytes::Copy(b)};
        }
      }
      break;
    case rt::Kind::Struct:
      // An entry.Timestamp is two int64 slots, Sec then Nsec; a struct of that name with another
      // slot count is not taken.
      if (is("entry", "Timestamp") && t->slots == 2) {
        out = entry::Timestamp{x[0].i, x[1].i};
      } else if (is("time", "Time") && t->fields.size() >= 2 && t->fields[0].name == "sec" &&
                 t->fields[1].name == "nsec") {
        // time.Time{sec (since the year 1), nsec, ...}; the zone has no effect.
        out = core::Time::FromInternal(x[t->fields[0].offset].i, x[t->fields[1].offset].i, nullptr);
      }
      break;
    default:
      break;
  }
  // Drops what IfaceValue gave x on the switch path.
  rt::ReleaseValue(t, x);
  return out;
}

// infer(v interface{}) takes the interface's 2 slots and fills 9 result slots: the type id at
// res[0], the data []byte at res[1..4], the message at res[5..7] and the flag at res[8].
void Infer(Task* t, Slot* a, Slot* res, const void*) {
  entry::NativeValue v = NativeOf(a);
  // Starts as the unknown-type error, so a monostate value reports it without calling inference.
  std::expected<entry::EnumeratedData, core::Error> ed = std::unexpected(entry::ErrUnknownType);
  if (!std::holds_alternative<std::monostate>(v)) ed = entry::InferEnumeratedData(v);
  if (!ed) {
    // On failure only the message and flag are set; the type id and data stay zero and nil, which
    // InferEnumeratedData discards.
    SetStr(t, res + 5, ed.error().Message());
    res[8].u = 1;
    return;
  }
  // Type() is the encoding's type id; the Go side stores it as EnumeratedData.evtype.
  res[0].u = ed->Type();
  // The data is copied into a new []byte of the program's, because `ed` is a local that ends with
  // the call.
  gointerp::lib::SetBytes(t, res + 1, ed->Data().view());
}

// The encodings of the small non-negative 64-bit integers (indexes, counts,
// ports): a value's data is only ever read (the package never writes
// through it, and nothing outside reaches it), so values of these numbers
// share the bytes here, which outlive every program, rather than each
// getting an array of its own. Such a []byte has no owner object, as a
// string constant has none.
constexpr size_t kSmallInts = 1024;
// Row i holds i as 8 little-endian bytes, so row 258 is {2, 1, 0, 0, 0, 0, 0, 0}; built at compile
// time.
struct SmallInts {
  uint8_t le[kSmallInts][8];
  // The array starts zeroed so constexpr construction is allowed before the loop fills it.
  constexpr SmallInts() : le{} {
    for (size_t i = 0; i < kSmallInts; ++i) {
      // Byte b of row i is bits 8b..8b+7 of i; for i below 1024, bytes 2 to 7 stay 0.
      for (size_t b = 0; b < 8; ++b) le[i][b] = static_cast<uint8_t>(i >> (8 * b));
    }
  }
};
// A constexpr object lives in static storage for the whole process, which is what lets AddValueTo
// hand out views of it with no owner.
constexpr SmallInts kSmall;

// AddEnumeratedValueEx's work when it succeeds, without its calls: attaches
// v (an interface's two slots) as name (a string's three) to the
// []EnumeratedValue at s, whose element type is et. False leaves s as it was.
bool AddValueTo(Task* t, Slot* s, const Slot* nameS, const Slot* v, const rt::TypeDesc* et) {
  // The name is read in place from the string's three slots; it is stored later by reference, not
  // copied.
  std::string_view name = Str(nameS);
  // Same rule as NewEnumeratedValue: an empty name or one longer than MaxEvNameLength returns
  // false, and AddValueEx's Go fallback then reports ErrInvalidName.
  if (name.empty() || name.size() > entry::MaxEvNameLength) return false;
  // 64-bit integers and strings, the usual values, are encoded here;
  // the rest as InferEnumeratedData does.
  uint8_t evtype = 0;
  std::string_view bytes;
  rt::Object* strOwner = nullptr;  // the bytes of a string value, shared
  bool shared = false;             // bytes are kSmall's
  // Scratch for integers of 1024 and above; SetBytes copies it out before the function returns.
  uint8_t le[8];
  // Holds the inferred encoding so that `bytes`, which views its data, stays valid until it is
  // copied.
  std::optional<entry::EnumeratedData> ed;
  // The interface argument's dynamic type; null for a nil interface.
  const auto* vt = static_cast<const rt::TypeDesc*>(v[0].cp);
  // Named types (time.Duration among them) go the long way.
  const rt::Kind vk = vt == nullptr || vt->Named() ? rt::Kind::Bool : vt->kind;
  // int, int64, uint and uint64 are encoded here as 8 bytes, like Int64EnumData and
  // Uint64EnumData.
  if (vk == rt::Kind::Int || vk == rt::Kind::Int64 || vk == rt::Kind::Uint || vk == rt::Kind::Uint64) {
    // A signed value is read as its bit pattern: int64 -1 becomes 2^64-1, which is not below 1024.
    // It is therefore written out as eight 0xFF bytes, the same bytes le(uint64(v), 8) gives.
    uint64_t u = v[1].u;  // inline in the interface
    // int and int64 get the signed id and the others the unsigned one, so int 5 and uint 5 share
    // one kSmall row but differ in type id.
    evtype = vk == rt::Kind::Int || vk == rt::Kind::Int64 ? entry::EVTypeInt64 : entry::EVTypeUint64;
    // An int of 5 points at kSmall.le[5], eight bytes {5, 0, 0, 0, 0, 0, 0, 0}, with no
    // allocation.
    if (u < kSmallInts) {
      shared = true;
      bytes = {reinterpret_cast<const char*>(kSmall.le[u]), 8};
    } else {
      // Little-endian by repeated shifting: 1024 gives {0, 4, 0, 0, 0, 0, 0, 0}.
      for (uint8_t& b : le) {
        b = static_cast<uint8_t>(u);
        u >>= 8;
      }
      bytes = {reinterpret_cast<const char*>(le), sizeof le};
    }
  } else if (vk == rt::Kind::String) {
    // A string in an interface is boxed: the data word points to an object whose slots are the
    // string's three (bytes, length, owner).
    const Slot* str = static_cast<rt::Object*>(v[1].p)->slots();  // boxed
    // The encoding of a string is its bytes as they stand, with no terminator.
    bytes = rt::StrView(str);
    // Too-long strings return false rather than being cut; the Go fallback then gives
    // InferEnumeratedData's error.
    if (bytes.size() > entry::MaxEvDataLength) return false;
    evtype = entry::EVTypeString;
    // The third string slot is the object owning the bytes; the stored data will share it.
    strOwner = static_cast<rt::Object*>(str[2].p);
  } else {
    // Every other type goes through NativeOf and the C++ inference, the same path as
    // InferEnumeratedData.
    entry::NativeValue nv = NativeOf(v);
    if (std::holds_alternative<std::monostate>(nv)) return false;
    auto inferred = entry::InferEnumeratedData(nv);
    if (!inferred) return false;
    ed = std::move(*inferred);
    // The encoding's own id, for example the float32 one for a float32 value.
    evtype = ed->Type();
    bytes = ed->Data().view();
  }
  // EnumeratedValue{Name string; Value EnumeratedData{evtype uint8; data
  // []byte}}, as declared above.
  const rt::Field* nameF = &et->fields[0];
  // The offsets of Name and Value come from the element type `et`, not from constants, so they
  // follow the layout the program was compiled with.
  const rt::Field* valueF = &et->fields[1];
  // typeF and dataF are offsets inside the Value struct. Because val holds only that struct, they
  // index val directly, while ev + valueF->offset places it in an element.
  const rt::Field* typeF = &valueF->type->fields[0];
  const rt::Field* dataF = &valueF->type->fields[1];
  // The value to store (owned until stored).
  Slot val[8] = {};
  // val has room for 8 slots; a larger EnumeratedData layout returns false before anything is
  // changed.
  if (valueF->type->slots > std::size(val)) return false;
  // The type id is stored widened in the first field's slot.
  val[typeF->offset].u = evtype;
  if (strOwner != nullptr) {
    // A string's bytes never change and nothing writes through a value's
    // data: the data shares them.
    Slot* d = val + dataF->offset;
    // A []byte is four slots: data pointer, length, capacity and owner object.
    d[0].cp = bytes.data();
    // Length and capacity are equal, so an append by the program to this data reallocates instead
    // of writing past the string.
    d[1].u = d[2].u = bytes.size();
    // The data now refers to the string's storage, so that object takes one more reference,
    // matched by the release when the value is dropped.
    d[3].p = strOwner;
    rt::Retain(strOwner);
  } else if (shared) {
    Slot* d = val + dataF->offset;
    d[0].cp = bytes.data();
    d[1].u = d[2].u = bytes.size();
    // A null owner means the runtime does no reference counting for these bytes, which is sound
    // only because kSmall is static.
    d[3].p = nullptr;
  } else {
    // Bytes from the local `le` or the inferred encoding are copied into a new array owned by val.
    gointerp::lib::SetBytes(t, val + dataF->offset, bytes);
  }

  // The slice header at s: s[0] elements, s[1] length, s[2] capacity, s[3] the owning array
  // object.
  auto* elems = static_cast<Slot*>(s[0].p);
  // The same rule as EVBlock.Add: a value of the same name is replaced in place instead of
  // appended, so at most one element per name is created here.
  for (uint64_t i = 0; i < s[1].u; ++i) {
    Slot* ev = elems + i * et->slots;
    if (rt::StrView(ev + nameF->offset) == name) {
      // The existing element's Value takes a copy of val.
      rt::CopyValue(valueF->type, ev + valueF->offset, val);
      // val's own hold is dropped after copying, so the stored value keeps the only claim;
      // returning without this line would leak the new data.
      rt::ReleaseValue(valueF->type, val);
      return true;
    }
  }
  // Appending: the new element goes at index len.
  uint64_t len = s[1].u;
  bool fresh = false;  // the slot past the length is a new array's (zero)
  // A full slice (including a nil one with len 0 and cap 0) needs a new array.
  if (len == s[2].u) {
    fresh = true;
    // GrowCap is given the old capacity, the needed length and the element size in bytes, and
    // picks the new capacity.
    uint64_t ncap = rt::op::GrowCap(s[2].u, len + 1, et->goSize);
    // A new array of ncap zeroed EnumeratedValue elements, owned by the returned object.
    rt::Object* o = t->heap.NewData(et, ncap);
    auto* old = static_cast<rt::Object*>(s[3].p);
    if (len > 0) {
      // Copies the first len elements slot by slot; their references are dealt with on the next
      // lines.
      std::memcpy(o->slots(), elems, len * et->slots * sizeof(Slot));
      // When this slice alone holds the old array, its elements' references move to the new array:
      // the old slots are zeroed so that releasing the old array does not drop them.
      if (old != nullptr && old->refs == 1) {
        // Only this slice holds the old array: its elements move.
        std::memset(elems, 0, len * et->slots * sizeof(Slot));
      } else {
        // When the old array is shared with another slice, both arrays now hold the elements, so
        // each copied element takes its own references.
        for (uint64_t i = 0; i < len; ++i) rt::RetainValue(et, o->slots() + i * et->slots);
      }
    }
    // Drops this slice's hold on the old array.
    rt::Release(old);
    // The slice header now points at the new array, with the capacity GrowCap chose and the new
    // owner.
    s[0].p = o->slots();
    s[2].u = ncap;
    s[3].p = o;
    // Keeps `elems` in step with the new array for the store below.
    elems = o->slots();
  }
  // The new element takes the name (one more reference) and the value
  // (moved); what the slot held past the length goes.
  Slot* ev = elems + len * et->slots;
  // Within the old capacity, the slot past the length can still hold a value. For example, after
  // ClearEnumeratedValues the length is 0 but the earlier elements remain, so the old value is
  // released and zeroed before it is overwritten.
  if (!fresh) {
    rt::ReleaseValue(et, ev);
    std::memset(ev, 0, et->slots * sizeof(Slot));
  }
  // The element's Name takes the caller's string slots as they stand: pointer, length and owner.
  std::memcpy(ev + nameF->offset, nameS, 3 * sizeof(Slot));
  // The Value is moved in from val, whose hold passes to the element without a second retain.
  std::memcpy(ev + valueF->offset, val, valueF->type->slots * sizeof(Slot));
  // The name now has one more holder, the element, so its owner gains a reference.
  rt::Retain(static_cast<rt::Object*>(nameS[2].p));
  // The length grows last, after the element is complete.
  s[1].u = len + 1;
  return true;
}

// addValue(evs *[]EnumeratedValue, name string, v, proto interface{}) bool
void AddValue(Task* t, Slot* a, Slot* res, const void*) {
  // addValue's 9 argument slots are: evs pointer a[0..1] (address, owner), name a[2..4], v
  // a[5..6], proto a[7..8]. proto's type word is the []EnumeratedValue type, whose element gives
  // the layout; the one-slot bool result is the outcome.
  const auto* sliceT = static_cast<const rt::TypeDesc*>(a[7].cp);
  res[0].u = AddValueTo(t, static_cast<Slot*>(a[0].p), a + 2, a + 5, sliceT->elem);
}

// The element type of EVB.evs (EnumeratedValue) read off the object that
// holds the *Entry `a` points at, when that object is an entry.Entry or an
// array of them (a record of a batch, &Entry{...}, an element of an
// EntrySlice); null for anything else.
const rt::TypeDesc* EvTypeOfOwner(const Slot* a) {
  // A pointer's second slot is the object holding what it points at: an entry.Entry, or an array
  // of them when the pointer is to an element.
  const auto* owner = static_cast<const rt::Object*>(a[1].p);
  // Only data objects carry a type to inspect; anything else gives null.
  if (owner == nullptr || owner->okind != rt::ObjKind::Data) return nullptr;
  const rt::TypeDesc* et = owner->type;
  // Names by length first: this runs for the first value of every entry.
  const auto is = [](const std::string& s, std::string_view w) {
    return s.size() == w.size() && std::memcmp(s.data(), w.data(), w.size()) == 0;
  };
  // The owner's type must be a five-field struct named Entry in package entry; otherwise the slow
  // Go path runs.
  if (et == nullptr || et->kind != rt::Kind::Struct || et->fields.size() != 5 || !is(et->name, "Entry") ||
      !is(et->pkg, "entry")) {
    return nullptr;
  }
  // EVB is the fifth field, and it must start at kEvsSlot, the slot AddValueEx reads evs from. A
  // layout with EVB elsewhere gives null instead of a wrong slice.
  const rt::Field& evb = et->fields[4];
  // EVB must be a struct whose single field is evs.
  if (evb.offset != kEvsSlot || evb.type->kind != rt::Kind::Struct || evb.type->fields.size() != 1) return nullptr;
  const rt::TypeDesc* evs = evb.type->fields[0].type;
  // evs must be a slice with a known element type.
  if (evs->kind != rt::Kind::Slice || evs->elem == nullptr) return nullptr;
  const rt::TypeDesc* ev = evs->elem;
  // The element must match EnumeratedValue{Name string; Value{evtype, data}}: two fields, a string
  // first and a two-field struct second, as AddValueTo's offsets expect.
  if (ev->kind != rt::Kind::Struct || ev->fields.size() != 2 || ev->fields[0].type->kind != rt::Kind::String ||
      ev->fields[1].type->kind != rt::Kind::Struct || ev->fields[1].type->fields.size() != 2) {
    return nullptr;
  }
  // The EnumeratedValue type itself, the `et` that AddValueTo takes.
  return ev;
}

// (*Entry).AddEnumeratedValueEx(name string, v interface{}) error: attached
// here; a nil entry, an entry whose element type cannot be told and every
// failure go to the Go body (addValueEx).
void AddValueEx(Task* t, Slot* a, Slot* res, const void*) {
  // Entry{TS Timestamp; SRC net.IP; Tag EntryTag; Data []byte; EVB
  // EVBlock{evs}}: evs at 2+4+1+4 (EntryLayout::From checks it).
  auto* ent = static_cast<Slot*>(a[0].p);
  // A nil entry leaves evs and et null, so the call goes to the Go body, which reports the nil
  // entry.
  Slot* evs = ent == nullptr ? nullptr : ent + kEvsSlot;
  // The owner object of the entry's evs slice, present once the slice has an array.
  const auto* arr = evs == nullptr ? nullptr : static_cast<const rt::Object*>(evs[3].p);
  // Only this package makes evs, by append or AddValue: its array's
  // elements are EnumeratedValue{Name, Value}. Without an array yet, the
  // entry's own type tells.
  const rt::TypeDesc* et = nullptr;
  // An existing array carries its element type; an array that is not a two-field struct type
  // leaves et null and takes the slow path.
  if (arr != nullptr) {
    // okind must be Data before the array's type is read.
    if (arr->okind == rt::ObjKind::Data && arr->type->kind == rt::Kind::Struct && arr->type->fields.size() == 2) {
      et = arr->type;
    }
  } else if (evs != nullptr && evs[1].u == 0 && evs[2].u == 0) {
    // The entry's own type, from the last entry of that type on this task
    // when there was one (most are the same type).
    static const char kMemoTag = 0;
    // A nil slice has no array to ask, so the type is read from the object holding the entry.
    const auto* owner = static_cast<const rt::Object*>(a[1].p);
    // The memo is keyed by the owner's type, such as the array type of an EntrySlice.
    const void* key = owner == nullptr ? nullptr : owner->type;
    // A hit needs all of: nativeMemo[0] set by this function (kMemoTag's address tells it apart
    // from other natives' memos), the same owner type, and a data owner. For example, a second
    // entry in the same batch array skips the struct checks.
    if (key != nullptr && t->nativeMemo[0] == &kMemoTag && t->nativeMemo[1] == key &&
        owner->okind == rt::ObjKind::Data) {
      // The element type stored on a miss.
      et = static_cast<const rt::TypeDesc*>(t->nativeMemo[2]);
    } else {
      // Works the type out from the owner's struct layout; null when it is not an entry.
      et = EvTypeOfOwner(a);
      // Only a found type is memoised, so a failed lookup is repeated on the next call rather than
      // stored.
      if (et != nullptr) {
        t->nativeMemo[0] = &kMemoTag;
        t->nativeMemo[1] = key;
        t->nativeMemo[2] = et;
      }
    }
  }
  // A type that cannot be told, or a value that AddValueTo refuses, runs the Go body addValueEx.
  // It retries through addValue and then builds the value step by step, which yields the specific
  // error.
  if (et == nullptr || !AddValueTo(t, evs, a + 2, a + 5, et)) {
    (void)gointerp::native::CallSlow(t, a, res);
  }
}

// A view of a []byte argument's first two slots (data, length); it is valid only during the call
// and is not copied.
std::span<const uint8_t> BytesArg(const Slot* a) {
  // ByteSlice reads the data and length of the four-slot slice at `a`.
  std::string_view v = gointerp::lib::ByteSlice(a);
  return {reinterpret_cast<const uint8_t*>(v.data()), v.size()};
}

void SetErr(Task* t, Slot* res, const core::Error& err) {
  // Unlike SetMsg, this writes the message even when there is no error, and always sets the flag
  // to 0 or 1.
  SetStr(t, res, err.Message());
  // The flag sits after the three message slots.
  res[3].u = err ? 1 : 0;
}

// evbHeader(b) takes 4 slots and fills 7: size res[0], count res[1], pad res[2], message
// res[3..5], flag res[6]. The fields are written even on an error, and DecodeEVBlockHeader returns
// them with the error.
void EvbHeader(Task* t, Slot* a, Slot* res, const void*) {
  auto r = entry::DecodeEVBlockHeader(BytesArg(a));
  res[0].u = r.value.Size;
  res[1].u = r.value.Count;
  res[2].u = r.value.pad;
  SetErr(t, res + 3, r.err);
}

// stringTail(s) reads a 3-slot string and returns one; the tail's bytes are copied into a new
// string.
void StringTail(Task* t, Slot* a, Slot* res, const void*) {
  SetStr(t, res, entry::StringEnumDataTail(Str(a)).Data().view());
}

// validData(evtype, b) takes the id in a[0] and the []byte in a[1..4], five slots. It is true when
// NewEnumeratedData accepts a copy of those bytes under that id.
void ValidData(Task*, Slot* a, Slot* res, const void*) {
  res[0].u = entry::NewEnumeratedData(static_cast<uint8_t>(a[0].u), core::Bytes::Copy(BytesArg(a + 1))) ? 1 : 0;
}

// The Go side checks the length first: 34 bytes for a whole header, 18
// for the partial forms.
void Header(Task* t, Slot* a, Slot* res, const void*) {
  // header(b, full) takes b in a[0..3] and full in a[4]. It fills 10 result slots: sec, nsec, src
  // []byte at res[2..5], tag at res[6], then the ipv4, hasEvs and datalen flags and count at
  // res[7..9].
  const bool full = a[4].u != 0;
  // The partial decoder reads only the first 18 bytes and gives no source.
  entry::HeaderFields h =
      full ? entry::DecodeHeader(BytesArg(a).data()) : entry::DecodePartialHeader(BytesArg(a).data());
  res[0].i = h.TS.Sec;
  res[1].i = h.TS.Nsec;
  // The source is written only for a whole header with a non-empty address; otherwise src stays
  // nil.
  if (full && !h.SRC.empty()) {
    // The source is copied into a new []byte, so it does not share the caller's header buffer.
    gointerp::lib::SetBytes(t, res + 2, {reinterpret_cast<const char*>(h.SRC.data()), h.SRC.size()});
  }
  res[6].u = h.Tag;
  res[7].u = h.IPv4 ? 1 : 0;
  res[8].u = h.HasEVs ? 1 : 0;
  // The data length is passed through unchecked; DecodeReader and EntryBlock.Decode check it
  // against their own limits.
  res[9].u = h.DataLen;
}

// entrySize(b) takes 4 slots and fills 5: the size at res[0], then the message and flag from
// SetErr.
void EntrySizeOf(Task* t, Slot* a, Slot* res, const void*) {
  // The size is taken from the encoded entry at the front of the program's buffer, read as a view.
  auto r = entry::EntrySize(BytesArg(a));
  // The size is written even on an error; the Go EntrySize returns it alongside the error.
  res[0].i = r.value;
  SetErr(t, res + 1, r.err);
}

// ---- The entry package's codecs, over the C++ package ----
//
// The program's values are read in place: byte slices become views of its
// memory (no owner; they live through the call), names are copied. Results
// are new values of the program's, or views of a []byte argument where the
// C++ result lies in it (the non-copying decoders).

core::Bytes ViewOf(const Slot* s) {
  // A null data pointer gives nil Bytes, so a nil slice reaches the C++ code as nil. Otherwise the
  // result is an ownerless view of length s[1], valid only during the call.
  if (s[0].cp == nullptr) return core::Bytes();
  // The view keeps no owner, so no C++ result may hold it past the native's return.
  return core::Bytes::View(nullptr, static_cast<const uint8_t*>(s[0].cp), s[1].u);
}

// A writable view over the program's []byte, used by encoders that fill a caller's buffer in
// place; it covers the length, not the capacity.
std::span<uint8_t> MutableBytes(const Slot* s) { return {static_cast<uint8_t*>(s[0].p), static_cast<size_t>(s[1].u)}; }

// Sets the []byte at `res` to `b`: a view of the []byte at `share` when `b`
// lies in it, else a copy; nil for nil bytes.
void SetBytesFrom(Task* t, Slot* res, const core::Bytes& b, const Slot* share) {
  // Nil bytes leave the result slots untouched, so the program sees a nil slice.
  if (b.IsNil()) return;
  // A null `share` means there is no argument to share with, so the bytes are copied.
  const auto* base = share == nullptr ? nullptr : static_cast<const uint8_t*>(share[0].cp);
  // `b` must lie wholly within share's length. For a 100-byte buffer, bytes 34..43 qualify, but a
  // range running past byte 100 is copied instead.
  if (base != nullptr && b.data() >= base && b.data() + b.size() <= base + share[1].u) {
    res[0].cp = b.data();
    res[1].u = res[2].u = b.size();
    // The view holds the argument's owner, so the decoded data keeps the program's buffer alive.
    res[3].p = share[3].p;
    rt::Retain(static_cast<rt::Object*>(share[3].p));
    return;
  }
  // Bytes the C++ side owns, or that lie elsewhere, are copied into a new program array.
  gointerp::lib::SetBytes(t, res, b.view());
}

void SetMsg(Task* t, Slot* res, const core::Error& err) {
  // No error leaves the message and flag slots as they were, so callers write the error part last
  // or not at all.
  if (!err) return;
  SetStr(t, res, err.Message());
  res[3].u = 1;
}

// Where []EnumeratedValue keeps a value's name, type id and data.
struct EvLayout {
  // The []EnumeratedValue element type and its size in slots, with the offsets of the name, type
  // id and data inside one element.
  const rt::TypeDesc* ev = nullptr;
  uint32_t slots = 0, name = 0, type = 0, data = 0;
};

// Reads the layout from the program's own slice type, so the codecs follow the field order
// declared in the Go source: Name first, then Value{evtype, data}.
EvLayout EvLayoutOf(const rt::TypeDesc* sliceT) {
  EvLayout l;
  l.ev = sliceT->elem;
  l.slots = l.ev->slots;
  const rt::Field& value = l.ev->fields[1];
  l.name = l.ev->fields[0].offset;
  // The type id's offset within an element is the Value struct's offset plus evtype's offset
  // inside Value.
  l.type = value.offset + value.type->fields[0].offset;
  // The data offset is found the same way, from Value's second field.
  l.data = value.offset + value.type->fields[1].offset;
  return l;
}

// Builds C++ values from the program's slice. Names are copied into std::string and data are
// ownerless views of the program's arrays, so the result must not outlive the native call.
std::vector<entry::EnumeratedValue> LoadValues(const EvLayout& l, const Slot* s) {
  std::vector<entry::EnumeratedValue> out;
  // One C++ value per element, so the length is reserved up front.
  out.reserve(s[1].u);
  const auto* ev = static_cast<const Slot*>(s[0].cp);
  for (uint64_t i = 0; i < s[1].u; ++i, ev += l.slots) {
    out.emplace_back(std::string(rt::StrView(ev + l.name)),
                     entry::EnumeratedData::Make(static_cast<uint8_t>(ev[l.type].u), ViewOf(ev + l.data)));
  }
  return out;
}

// Sets the []EnumeratedValue at `res` to `vals` (nil for none).
void SetValues(Task* t, const EvLayout& l, Slot* res, const std::vector<entry::EnumeratedValue>& vals,
               const Slot* share) {
  // No values leaves the result nil, so decoding an empty block gives a nil slice.
  if (vals.empty()) return;
  // One new array of exactly vals.size() elements, so the length and capacity below are equal.
  rt::Object* arr = t->heap.NewData(l.ev, vals.size());
  Slot* ev = arr->slots();
  for (const entry::EnumeratedValue& v : vals) {
    SetStr(t, ev + l.name, v.Name);
    ev[l.type].u = v.TypeID();
    // A value's data becomes a view of `share` when it lies inside it (the non-copying decoders),
    // and a copy otherwise.
    SetBytesFrom(t, ev + l.data, v.ValueBuff(), share);
    ev += l.slots;
  }
  // The slice header points at the new array, which owns its elements.
  res[0].p = arr->slots();
  res[1].u = res[2].u = vals.size();
  res[3].p = arr;
}

// The first slot of a proto interface is its type: the program's own []EnumeratedValue or *Entry
// type, passed in as a typed nil.
const rt::TypeDesc* ProtoType(const Slot* proto) { return static_cast<const rt::TypeDesc*>(proto[0].cp); }

// Where entry.Entry keeps its fields, from the type *Entry.
struct EntryFields {
  // Slot offsets of the entry's fields; evs is the slot of EVB.evs counted from the start of the
  // entry.
  uint32_t ts = 0, src = 0, tag = 0, data = 0, evs = 0;
  EvLayout ev;
};

// Fields are found by name in the *Entry's element type; a field that is not found keeps offset 0.
EntryFields EntryFieldsOf(const rt::TypeDesc* ptrT) {
  EntryFields f;
  for (const rt::Field& fd : ptrT->elem->fields) {
    if (fd.name == "TS") f.ts = fd.offset;
    if (fd.name == "SRC") f.src = fd.offset;
    if (fd.name == "Tag") f.tag = fd.offset;
    if (fd.name == "Data") f.data = fd.offset;
    if (fd.name == "EVB") {
      // evs is EVB's own offset plus the offset of its first field, the slice.
      f.evs = fd.offset + fd.type->fields[0].offset;
      f.ev = EvLayoutOf(fd.type->fields[0].type);
    }
  }
  return f;
}

// Builds a C++ entry over the program's entry without copying its data: TS from two slots, tag
// from one, the source and data as views, and the values through LoadValues.
entry::Entry LoadEntry(const EntryFields& f, const Slot* es) {
  entry::Entry e;
  e.TS = entry::Timestamp{es[f.ts].i, es[f.ts + 1].i};
  e.Tag = static_cast<entry::EntryTag>(es[f.tag].u);
  // The source is read from the address slice's data and length.
  e.SRC = core::IP::FromBytes({static_cast<const uint8_t*>(es[f.src].cp), static_cast<size_t>(es[f.src + 1].u)});
  e.Data = ViewOf(es + f.data);
  // AddSet into the new, empty block takes the loaded values as they stand.
  e.EVB.AddSet(LoadValues(f.ev, es + f.evs));
  return e;
}

// tsFormat(sec, nsec, layout) takes 5 slots (two numbers and a string) and returns one string in 3
// slots.
void TsFormat(Task* t, Slot* a, Slot* res, const void*) {
  SetStr(t, res, entry::Timestamp{a[0].i, a[1].i}.Format(Str(a + 2)));
}

// tsMarshal(sec, nsec int64, text bool) ([]byte, string, bool)
void TsMarshal(Task* t, Slot* a, Slot* res, const void*) {
  // tsMarshal takes sec, nsec and text (3 slots). It fills 8: the []byte at res[0..3], the message
  // at res[4..6] and the flag at res[7].
  const entry::Timestamp ts{a[0].i, a[1].i};
  // text selects the unquoted form; otherwise the JSON string form.
  auto out = a[2].u != 0 ? ts.MarshalText() : ts.MarshalJSON();
  // On failure the bytes stay nil, matching the Go methods' nil result.
  if (!out) return SetMsg(t, res + 4, out.error());
  gointerp::lib::SetBytes(t, res, *out);
}

// tsUnmarshal(b []byte, text bool) (sec, nsec int64, msg string, bad bool)
void TsUnmarshal(Task* t, Slot* a, Slot* res, const void*) {
  // Starts as the zero Timestamp, which is what the program receives when the JSON is null.
  entry::Timestamp ts;
  // The input is read in place as a view of the program's []byte.
  const std::string_view b = gointerp::lib::ByteSlice(a);
  // tsUnmarshal takes the bytes in a[0..3] and text in a[4], 5 slots. It fills 6: sec, nsec, then
  // the message at res[2..4] and the flag at res[5].
  core::Error err = a[4].u != 0 ? ts.UnmarshalText(b) : ts.UnmarshalJSON(b);
  // Written even on failure; the Go callers assign them only when bad is false.
  res[0].i = ts.Sec;
  res[1].i = ts.Nsec;
  SetMsg(t, res + 2, err);
}

// edString(evtype uint8, d []byte) string
void EdString(Task* t, Slot* a, Slot* res, const void*) {
  // edString takes the id in a[0] and the data in a[1..4], 5 slots. The data are a view used only
  // to build the text, which is copied into a new string.
  SetStr(t, res, entry::EnumeratedData::Make(static_cast<uint8_t>(a[0].u), ViewOf(a + 1)).String());
}

// edMarshal(evtype uint8, d []byte) ([]byte, string, bool)
void EdMarshal(Task* t, Slot* a, Slot* res, const void*) {
  // Same five argument slots as edString. The JSON output fills res[0..3], the message res[4..6]
  // and the flag res[7].
  auto out = entry::EnumeratedData::Make(static_cast<uint8_t>(a[0].u), ViewOf(a + 1)).MarshalJSON();
  if (!out) return SetMsg(t, res + 4, out.error());
  gointerp::lib::SetBytes(t, res, *out);
}

// edUnmarshal(b []byte) (uint8, []byte, string, bool)
void EdUnmarshal(Task* t, Slot* a, Slot* res, const void*) {
  // Starts empty and is filled by the C++ JSON reader.
  entry::EnumeratedData d;
  // edUnmarshal takes 4 slots. On failure only the message and flag, at res[5..8], are set, which
  // leaves the Go value unchanged.
  if (core::Error err = d.UnmarshalJSON(gointerp::lib::ByteSlice(a))) return SetMsg(t, res + 5, err);
  // The inferred type id goes in res[0]; the data take res[1..4].
  res[0].u = d.Type();
  // With no share, the data are copied into a new array of the program's.
  SetBytesFrom(t, res + 1, d.Data(), nullptr);
}

// evEncode(name string, evtype uint8, d []byte) []byte
void EvEncode(Task* t, Slot* a, Slot* res, const void*) {
  // evEncode takes the name in a[0..2], the id in a[3] and the data in a[4..7], 8 slots in all;
  // the name is copied and the data are viewed.
  entry::EnumeratedValue v(std::string(Str(a)),
                           entry::EnumeratedData::Make(static_cast<uint8_t>(a[3].u), ViewOf(a + 4)));
  // An invalid value encodes to nil bytes, which leave the []byte result nil.
  SetBytesFrom(t, res, v.Encode(), nullptr);
}

// evDecode(buf []byte, alt bool) (name string, evtype uint8, d []byte, set bool, n int, msg string, bad bool)
void EvDecode(Task* t, Slot* a, Slot* res, const void*) {
  // Filled by the decoder; on an error it may hold what was read so far.
  entry::EnumeratedValue v;
  // evDecode takes buf in a[0..3] and alt in a[4]. The alt form decodes from a view so the data
  // can point into buf, while Decode works from a span and gives copied data.
  auto r = a[4].u != 0 ? v.DecodeAlt(ViewOf(a)) : v.Decode(BytesArg(a));
  if (r.value != -1) {  // what was read, even of an invalid value
    // Results are: name res[0..2], id res[3], data res[4..7], set res[8], n res[9], message
    // res[10..12], flag res[13], 14 slots in all.
    SetStr(t, res, v.Name);
    res[3].u = v.TypeID();
    // With alt the data lie inside buf and become a view that keeps buf's owner alive; Decode's
    // copies lie elsewhere and are copied again.
    SetBytesFrom(t, res + 4, v.ValueBuff(), a);
    // The set flag makes the Go decode assign the name and value; without it, ev is left as it
    // was.
    res[8].u = 1;
  }
  // The consumed count is written in all cases, -1 included.
  res[9].i = r.value;
  SetMsg(t, res + 10, r.err);
}

// evbEncode(evs []EnumeratedValue, proto interface{}, buf []byte, into bool) ([]byte, int, string, bool)
void EvbEncode(Task* t, Slot* a, Slot* res, const void*) {
  // evbEncode takes evs in a[0..3], proto in a[4..5], buf in a[6..9] and into in a[10], 11 slots.
  // It fills 9: the []byte at res[0..3], n at res[4], then the message and flag.
  entry::EVBlock b;
  // The program's values are loaded as views into a fresh block; AddSet into the empty block keeps
  // them in order.
  b.AddSet(LoadValues(EvLayoutOf(ProtoType(a + 4)), a));
  if (a[10].u != 0) {
    // EncodeBuffer writes straight into the program's buffer, up to its length, and reports the
    // bytes written.
    auto r = b.EncodeBuffer(MutableBytes(a + 6));
    res[4].i = r.value;
    return SetMsg(t, res + 5, r.err);
  }
  auto out = b.Encode();
  if (!out) return SetMsg(t, res + 5, out.error());
  // Encode's output is owned by the C++ side and is copied; a block with no values gives nil
  // bytes.
  SetBytesFrom(t, res, *out, nullptr);
}

// evbDecode(buf []byte, alt bool, proto interface{}) ([]EnumeratedValue, int, string, bool)
void EvbDecode(Task* t, Slot* a, Slot* res, const void*) {
  // evbDecode takes buf in a[0..3], alt in a[4] and proto in a[5..6], 7 slots. Results are the
  // slice at res[0..3], n at res[4], then the message and flag.
  entry::EVBlock b;
  auto r = a[4].u != 0 ? b.DecodeAlt(ViewOf(a)) : b.Decode(BytesArg(a));
  // The values are set from whatever the block holds after decoding, error or not, and the Go
  // Decode assigns that slice to b.evs in both cases.
  SetValues(t, EvLayoutOf(ProtoType(a + 5)), res, b.Values(), a);
  // The consumed count and error follow the slice.
  res[4].i = r.value;
  SetMsg(t, res + 5, r.err);
}

// evbMarshal(evs []EnumeratedValue, proto interface{}) ([]byte, string, bool)
void EvbMarshal(Task* t, Slot* a, Slot* res, const void*) {
  // evbMarshal takes evs in a[0..3] and proto in a[4..5], 6 slots. It fills 8: the JSON at
  // res[0..3], the message at res[4..6] and the flag at res[7].
  entry::EVBlock b;
  b.AddSet(LoadValues(EvLayoutOf(ProtoType(a + 4)), a));
  // Marshals the values loaded as views; the JSON is copied out below.
  auto out = b.MarshalJSON();
  if (!out) return SetMsg(t, res + 4, out.error());
  gointerp::lib::SetBytes(t, res, *out);
}

// evbUnmarshal(b []byte, proto interface{}) ([]EnumeratedValue, string, bool)
void EvbUnmarshal(Task* t, Slot* a, Slot* res, const void*) {
  // evbUnmarshal takes the bytes in a[0..3] and proto in a[4..5], 6 slots. On failure only the
  // message and flag are set, so the Go side keeps the old values.
  entry::EVBlock b;
  if (core::Error err = b.UnmarshalJSON(gointerp::lib::ByteSlice(a))) return SetMsg(t, res + 4, err);
  // A null share copies each value's data, as the parsed values are owned by the C++ block.
  SetValues(t, EvLayoutOf(ProtoType(a + 4)), res, b.Values(), nullptr);
}

// entryEncode(e *Entry, proto interface{}, buf []byte, mode int) (out []byte, n int, flag bool, msg string, bad bool)
// mode: 0 EncodeHeader, 1 Encode, 2 MarshallBytes.
void EntryEncode(Task* t, Slot* a, Slot* res, const void*) {
  // entryEncode takes e in a[0..1], proto in a[2..3], buf in a[4..7] and mode in a[8], 9 slots. It
  // fills 10: out res[0..3], n res[4], flag res[5], message res[6..8], bad res[9].
  const auto* es = static_cast<const Slot*>(a[0].cp);
  // A nil *Entry raises the runtime's nil panic, as dereferencing it in Go would.
  if (es == nullptr) {
    (void)t->PanicNil();
    return;
  }
  // The program's entry is read as views through the layout of its own *Entry type; its data and
  // values are not copied.
  const entry::Entry e = LoadEntry(EntryFieldsOf(ProtoType(a + 2)), es);
  switch (a[8].i) {
    case 0: {
      // Mode 0 writes only the header into buf; flag tells whether a block of values follows the
      // data.
      auto r = e.EncodeHeader(MutableBytes(a + 4));
      res[5].u = r.value ? 1 : 0;
      return SetMsg(t, res + 6, r.err);
    }
    case 1: {
      // Mode 1 writes the whole entry into buf; n is the bytes written, or -1 on an error.
      auto r = e.Encode(MutableBytes(a + 4));
      res[4].i = r.value;
      return SetMsg(t, res + 6, r.err);
    }
    // Mode 2 and any other number take this branch: a new buffer owned by the C++ side, copied
    // into a program []byte.
    default: {
      auto out = e.MarshallBytes();
      if (!out) return SetMsg(t, res + 6, out.error());
      SetBytesFrom(t, res, *out, nullptr);
    }
  }
}

// entryDecode(e *Entry, proto interface{}, buf []byte, mode int) (sec, nsec int64, src []byte, tag EntryTag,
// data []byte, evs []EnumeratedValue, n int, touched bool, msg string, bad bool)
// mode: 0 Decode, 1 DecodeAlt, 2 DecodeEntry, 3 DecodeEntryAlt. The entry
// as the decoder left it, and whether the decoder changed it at all.
void EntryDecode(Task* t, Slot* a, Slot* res, const void*) {
  // entryDecode takes 9 slots, as entryEncode. It fills 21: sec, nsec, src res[2..5], tag res[6],
  // data res[7..10], evs res[11..14], n res[15], touched res[16], message res[17..19], bad
  // res[20].
  const auto* es = static_cast<const Slot*>(a[0].cp);
  // A nil entry raises the nil panic before anything is read.
  if (es == nullptr) {
    (void)t->PanicNil();
    return;
  }
  const EntryFields f = EntryFieldsOf(ProtoType(a + 2));
  // A snapshot of the entry before decoding, used only to tell whether the decoder changed it.
  const entry::Entry before = LoadEntry(f, es);
  // The copy the decoder works on; like the snapshot, it starts as views of the program's entry.
  entry::Entry e = LoadEntry(f, es);
  // The program's buffer as an ownerless view; the alt decoders' results may point into it.
  const core::Bytes buf = ViewOf(a + 4);
  // The count stays at its default for the modes that return only an error.
  core::Result<int64_t> r;
  switch (a[8].i) {
    case 0:
      // The copying decoder reads from a span, so its results own their bytes.
      r = e.Decode(buf.span());
      break;
    case 1:
      // The view decoder keeps Bytes that point into buf.
      r = e.DecodeAlt(buf);
      break;
    case 2:
      // DecodeEntry returns only an error, so the count written below is r's default.
      r.err = e.DecodeEntry(buf.span());
      break;
    default:
      r.err = e.DecodeEntryAlt(buf);
      break;
  }
  // The count and error are written whether or not the entry changed.
  res[15].i = r.value;
  SetMsg(t, res + 17, r.err);
  // Compare returns an error when any content differs. The extra tests catch changes it does not
  // report, such as a source of a new length or data now lying in a different buffer with equal
  // bytes.
  const bool touched = e.Compare(&before) || e.SRC.size() != before.SRC.size() || e.Data.data() != before.Data.data() ||
                       e.Data.IsNil() != before.Data.IsNil();
  // An unchanged entry leaves touched at its default, and decodeWith keeps the program's fields as
  // they were.
  if (!touched) return;
  // Tells decodeWith to assign every field from the results.
  res[16].u = 1;
  res[0].i = e.TS.Sec;
  res[1].i = e.TS.Nsec;
  // An empty source leaves src nil.
  if (!e.SRC.empty()) {
    // The non-copying decoders give the source as a view of the header.
    const bool alt = a[8].i == 1 || a[8].i == 3;
    // The source sits in the header from byte 18; a 4-byte IPv4 source is bytes 18..21 of the
    // buffer and becomes a view that keeps buf's owner.
    if (alt && buf.size() >= entry::ENTRY_HEADER_SIZE) {
      SetBytesFrom(t, res + 2, buf.Sub(18, 18 + e.SRC.size()), a + 4);
    } else {
      // The copying decoders, or a buffer too short for a whole header, give a copied source.
      gointerp::lib::SetBytes(t, res + 2, {reinterpret_cast<const char*>(e.SRC.data()), e.SRC.size()});
    }
  }
  // The tag is stored widened in one slot.
  res[6].u = e.Tag;
  // Data inside buf become a view (alt modes) and a copy otherwise; nil data leave the slice nil.
  SetBytesFrom(t, res + 7, e.Data, a + 4);
  // The values follow the same view-or-copy rule, with an empty block giving a nil slice.
  SetValues(t, f.ev, res + 11, e.EVB.Values(), a + 4);
}

// tsString(sec, nsec) takes 2 slots and returns a 3-slot string holding the C++ text form.
void TsString(Task* t, Slot* a, Slot* res, const void*) { SetStr(t, res, entry::Timestamp{a[0].i, a[1].i}.String()); }

}  // namespace

// Each entry names a bodiless Go function and gives its native, its argument and result slot
// counts and optional data. Only execute gets data, the host, which Execute reads back from its
// last parameter.
gointerp::native::Package OstrelixPackage(ExecuteHost* host) {
  return {std::string(kOstrelixPath),
          std::string(kOstrelixSource),
          {
              {"execute", Execute, 14, 3, host},
              {"cmBool", CmBool, 4, 5},
              {"cmFloat", CmFloat, 4, 5},
              {"cmInt", CmInt, 4, 5},
              {"cmString", CmString, 4, 7},
              {"cmStrings", CmStrings, 4, 8},
              {"cmUint", CmUint, 4, 5},
              {"cmNames", CmNames, 1, 4},
              {"tgKnown", TgKnown, 1, 4},
              {"tgLookup", TgLookup, 2, 4},
              {"tgNegotiate", TgNegotiate, 4, 5},
          }};
}

// No entry carries data. The AddEnumeratedValueEx entry also names the Go method addValueEx, which
// CallSlow runs when the native cannot attach the value itself.
gointerp::native::Package EntryPackage() {
  return {std::string(kEntryPath),
          std::string(kEntrySource),
          {
              {"now", Now, 0, 2},
              {"tsString", TsString, 2, 3},
              {"infer", Infer, 2, 9},
              {"addValue", AddValue, 9, 1},
              {"(*Entry).AddEnumeratedValueEx", AddValueEx, 7, 2, nullptr, "(*Entry).addValueEx"},
              {"evbHeader", EvbHeader, 4, 7},
              {"stringTail", StringTail, 3, 3},
              {"validData", ValidData, 5, 1},
              {"header", Header, 5, 10},
              {"entrySize", EntrySizeOf, 4, 5},
              {"tsFormat", TsFormat, 5, 3},
              {"tsMarshal", TsMarshal, 3, 8},
              {"tsUnmarshal", TsUnmarshal, 5, 6},
              {"edString", EdString, 5, 3},
              {"edMarshal", EdMarshal, 5, 8},
              {"edUnmarshal", EdUnmarshal, 4, 9},
              {"evEncode", EvEncode, 8, 4},
              {"evDecode", EvDecode, 5, 14},
              {"evbEncode", EvbEncode, 11, 9},
              {"evbDecode", EvbDecode, 7, 9},
              {"evbMarshal", EvbMarshal, 6, 8},
              {"evbUnmarshal", EvbUnmarshal, 6, 8},
              {"entryEncode", EntryEncode, 9, 10},
              {"entryDecode", EntryDecode, 9, 21},
          }};
}

}  // namespace ingest::processors::plugin::goengine
