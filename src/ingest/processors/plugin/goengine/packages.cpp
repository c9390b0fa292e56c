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
  auto* host = static_cast<ExecuteHost*>(const_cast<void*>(data));
  Execution ex;
  ex.name = std::string(Str(a));
  auto obj = [](const Slot& s) { return static_cast<rt::Object*>(s.p); };
  ex.configure = obj(a[3]);
  ex.start = obj(a[4]);
  ex.close = obj(a[5]);
  ex.process = obj(a[6]);
  ex.flush = obj(a[7]);
  ex.callConfig = obj(a[8]);
  ex.callStart = obj(a[9]);
  ex.callProcess = obj(a[10]);
  ex.callFlush = obj(a[11]);
  ex.batchType = static_cast<const rt::TypeDesc*>(a[12].cp);
  std::string msg = host->Execute(t, ex);
  SetStr(t, res, msg);
}

const ConfigMap* CM(const Slot& h) { return reinterpret_cast<const ConfigMap*>(static_cast<uintptr_t>(h.u)); }
Tagger* TG(const Slot& h) { return reinterpret_cast<Tagger*>(static_cast<uintptr_t>(h.u)); }

// Writes the error part (msg string, bad bool) of a result at `res`.
template <class T>
bool ErrPart(Task* t, const core::Result<T>& r, Slot* res) {
  if (r.err) {
    SetStr(t, res, r.err.Message());
    res[3].u = 1;
    return false;
  }
  return true;
}

void CmBool(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetBool(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].u = r.value ? 1 : 0;
}
void CmFloat(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetFloat(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].f = r.value;
}
void CmInt(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetInt(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].i = r.value;
}
void CmUint(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetUint(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].u = r.value;
}
void CmString(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetString(Str(a + 1));
  if (ErrPart(t, r, res + 3)) SetStr(t, res, r.value);
}
void CmStrings(Task* t, Slot* a, Slot* res, const void*) {
  auto r = CM(a[0])->GetStringSlice(Str(a + 1));
  if (ErrPart(t, r, res + 4)) SetStrs(t, res, r.value);
}
void CmNames(Task* t, Slot* a, Slot* res, const void*) { SetStrs(t, res, CM(a[0])->Names()); }

void TgKnown(Task* t, Slot* a, Slot* res, const void*) { SetStrs(t, res, TG(a[0])->KnownTags()); }
void TgLookup(Task* t, Slot* a, Slot* res, const void*) {
  auto [name, ok] = TG(a[0])->LookupTag(static_cast<entry::EntryTag>(a[1].u));
  SetStr(t, res, name);
  res[3].u = ok ? 1 : 0;
}
void TgNegotiate(Task* t, Slot* a, Slot* res, const void*) {
  auto r = TG(a[0])->NegotiateTag(Str(a + 1));
  if (ErrPart(t, r, res + 1)) res[0].u = r.value;
}

// ---- varnetta/ingest/entry ----

constexpr std::string_view kEntrySource = R"(package entry

import (
	"errors"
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

// Unix is the time in seconds since 1970-01-01 00:00:00 UTC.
func (t Timestamp) Unix() int64 {
	return t.Sec - unixToInternal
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

// Valid tells whether the value has a type.
func (ed EnumeratedData) Valid() bool {
	return ed.evtype != 0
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
	if len(ev.Name) == 0 || len(ev.Name) > MaxEvNameLength {
		return ErrInvalidName
	}
	if !ev.Value.Valid() {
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

// EntrySlice is a list of entries.
type EntrySlice []Entry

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

void Now(Task*, Slot*, Slot* res, const void*) {
  entry::Timestamp ts = entry::Timestamp::Now();
  res[0].i = ts.Sec;
  res[1].i = ts.Nsec;
}

// The native value of the interface value at `v`; monostate for a type
// without one.
entry::NativeValue NativeOf(const Slot* v) {
  auto* t = static_cast<const rt::TypeDesc*>(v[0].cp);
  if (t == nullptr) return std::monostate{};
  Slot small[8];
  std::vector<Slot> big;
  Slot* x = small;
  if (t->slots > std::size(small)) {
    big.resize(t->slots);
    x = big.data();
  }
  rt::IfaceValue(t, v[1], x);
  entry::NativeValue out = std::monostate{};
  // Only the exact types have an encoding: a type merely declared over one
  // of them has none, but for the named types inference knows.
  const auto is = [t](std::string_view pkg, std::string_view name) { return t->pkg == pkg && t->name == name; };
  if (t->Named() && t->kind != rt::Kind::Slice && t->kind != rt::Kind::Struct) {
    if (t->kind == rt::Kind::Int64 && is("time", "Duration")) out = std::chrono::nanoseconds(x[0].i);
    rt::ReleaseValue(t, x);
    return out;
  }
  switch (t->kind) {
    case rt::Kind::Bool:
      out = x[0].u != 0;
      break;
    case rt::Kind::Int:
    case rt::Kind::Int64:
      out = x[0].i;
      break;
    case rt::Kind::Int8:
      out = static_cast<int8_t>(x[0].i);
      break;
    case rt::Kind::Int16:
      out = static_cast<int16_t>(x[0].i);
      break;
    case rt::Kind::Int32:
      out = static_cast<int32_t>(x[0].i);
      break;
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
    case rt::Kind::Float32:
      out = static_cast<float>(x[0].f);
      break;
    case rt::Kind::Float64:
      out = x[0].f;
      break;
    case rt::Kind::String:
      out = std::string(rt::StrView(x));
      break;
    case rt::Kind::Slice:
      if (t->elem != nullptr && t->elem->kind == rt::Kind::Uint8 && !t->Named()) {
        out = core::Bytes::Copy(gointerp::lib::ByteSlice(x));
      } else if (t->elem != nullptr && t->elem->kind == rt::Kind::Uint8 && t->pkg == "net") {
        std::string_view b = gointerp::lib::ByteSlice(x);
        if (t->name == "IP") {
          // Any length but 4 or 16 is the absent address, which inference refuses.
          out = core::IP::FromBytes({reinterpret_cast<const uint8_t*>(b.data()), b.size()});
        } else if (t->name == "HardwareAddr") {
          out = entry::HardwareAddr{core::Bytes::Copy(b)};
        }
      }
      break;
    case rt::Kind::Struct:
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
  rt::ReleaseValue(t, x);
  return out;
}

void Infer(Task* t, Slot* a, Slot* res, const void*) {
  entry::NativeValue v = NativeOf(a);
  std::expected<entry::EnumeratedData, core::Error> ed = std::unexpected(entry::ErrUnknownType);
  if (!std::holds_alternative<std::monostate>(v)) ed = entry::InferEnumeratedData(v);
  if (!ed) {
    SetStr(t, res + 5, ed.error().Message());
    res[8].u = 1;
    return;
  }
  res[0].u = ed->Type();
  gointerp::lib::SetBytes(t, res + 1, ed->Data().view());
}

// The encodings of the small non-negative 64-bit integers (indexes, counts,
// ports): a value's data is only ever read (the package never writes
// through it, and nothing outside reaches it), so values of these numbers
// share the bytes here, which outlive every program, rather than each
// getting an array of its own. Such a []byte has no owner object, as a
// string constant has none.
constexpr size_t kSmallInts = 1024;
struct SmallInts {
  uint8_t le[kSmallInts][8];
  constexpr SmallInts() : le{} {
    for (size_t i = 0; i < kSmallInts; ++i) {
      for (size_t b = 0; b < 8; ++b) le[i][b] = static_cast<uint8_t>(i >> (8 * b));
    }
  }
};
constexpr SmallInts kSmall;

// AddEnumeratedValueEx's work when it succeeds, without its calls: attaches
// v (an interface's two slots) as name (a string's three) to the
// []EnumeratedValue at s, whose element type is et. False leaves s as it was.
bool AddValueTo(Task* t, Slot* s, const Slot* nameS, const Slot* v, const rt::TypeDesc* et) {
  std::string_view name = Str(nameS);
  if (name.empty() || name.size() > entry::MaxEvNameLength) return false;
  // 64-bit integers and strings, the usual values, are encoded here;
  // the rest as InferEnumeratedData does.
  uint8_t evtype = 0;
  std::string_view bytes;
  rt::Object* strOwner = nullptr;  // the bytes of a string value, shared
  bool shared = false;             // bytes are kSmall's
  uint8_t le[8];
  std::optional<entry::EnumeratedData> ed;
  const auto* vt = static_cast<const rt::TypeDesc*>(v[0].cp);
  // Named types (time.Duration among them) go the long way.
  const rt::Kind vk = vt == nullptr || vt->Named() ? rt::Kind::Bool : vt->kind;
  if (vk == rt::Kind::Int || vk == rt::Kind::Int64 || vk == rt::Kind::Uint || vk == rt::Kind::Uint64) {
    uint64_t u = v[1].u;  // inline in the interface
    evtype = vk == rt::Kind::Int || vk == rt::Kind::Int64 ? entry::EVTypeInt64 : entry::EVTypeUint64;
    if (u < kSmallInts) {
      shared = true;
      bytes = {reinterpret_cast<const char*>(kSmall.le[u]), 8};
    } else {
      for (uint8_t& b : le) {
        b = static_cast<uint8_t>(u);
        u >>= 8;
      }
      bytes = {reinterpret_cast<const char*>(le), sizeof le};
    }
  } else if (vk == rt::Kind::String) {
    const Slot* str = static_cast<rt::Object*>(v[1].p)->slots();  // boxed
    bytes = rt::StrView(str);
    if (bytes.size() > entry::MaxEvDataLength) return false;
    evtype = entry::EVTypeString;
    strOwner = static_cast<rt::Object*>(str[2].p);
  } else {
    entry::NativeValue nv = NativeOf(v);
    if (std::holds_alternative<std::monostate>(nv)) return false;
    auto inferred = entry::InferEnumeratedData(nv);
    if (!inferred) return false;
    ed = std::move(*inferred);
    evtype = ed->Type();
    bytes = ed->Data().view();
  }
  // EnumeratedValue{Name string; Value EnumeratedData{evtype uint8; data
  // []byte}}, as declared above.
  const rt::Field* nameF = &et->fields[0];
  const rt::Field* valueF = &et->fields[1];
  const rt::Field* typeF = &valueF->type->fields[0];
  const rt::Field* dataF = &valueF->type->fields[1];
  // The value to store (owned until stored).
  Slot val[8] = {};
  if (valueF->type->slots > std::size(val)) return false;
  val[typeF->offset].u = evtype;
  if (strOwner != nullptr) {
    // A string's bytes never change and nothing writes through a value's
    // data: the data shares them.
    Slot* d = val + dataF->offset;
    d[0].cp = bytes.data();
    d[1].u = d[2].u = bytes.size();
    d[3].p = strOwner;
    rt::Retain(strOwner);
  } else if (shared) {
    Slot* d = val + dataF->offset;
    d[0].cp = bytes.data();
    d[1].u = d[2].u = bytes.size();
    d[3].p = nullptr;
  } else {
    gointerp::lib::SetBytes(t, val + dataF->offset, bytes);
  }

  auto* elems = static_cast<Slot*>(s[0].p);
  for (uint64_t i = 0; i < s[1].u; ++i) {
    Slot* ev = elems + i * et->slots;
    if (rt::StrView(ev + nameF->offset) == name) {
      rt::CopyValue(valueF->type, ev + valueF->offset, val);
      rt::ReleaseValue(valueF->type, val);
      return true;
    }
  }
  uint64_t len = s[1].u;
  bool fresh = false;  // the slot past the length is a new array's (zero)
  if (len == s[2].u) {
    fresh = true;
    uint64_t ncap = rt::op::GrowCap(s[2].u, len + 1, et->goSize);
    rt::Object* o = t->heap.NewData(et, ncap);
    auto* old = static_cast<rt::Object*>(s[3].p);
    if (len > 0) {
      std::memcpy(o->slots(), elems, len * et->slots * sizeof(Slot));
      if (old != nullptr && old->refs == 1) {
        // Only this slice holds the old array: its elements move.
        std::memset(elems, 0, len * et->slots * sizeof(Slot));
      } else {
        for (uint64_t i = 0; i < len; ++i) rt::RetainValue(et, o->slots() + i * et->slots);
      }
    }
    rt::Release(old);
    s[0].p = o->slots();
    s[2].u = ncap;
    s[3].p = o;
    elems = o->slots();
  }
  // The new element takes the name (one more reference) and the value
  // (moved); what the slot held past the length goes.
  Slot* ev = elems + len * et->slots;
  if (!fresh) {
    rt::ReleaseValue(et, ev);
    std::memset(ev, 0, et->slots * sizeof(Slot));
  }
  std::memcpy(ev + nameF->offset, nameS, 3 * sizeof(Slot));
  std::memcpy(ev + valueF->offset, val, valueF->type->slots * sizeof(Slot));
  rt::Retain(static_cast<rt::Object*>(nameS[2].p));
  s[1].u = len + 1;
  return true;
}

// addValue(evs *[]EnumeratedValue, name string, v, proto interface{}) bool
void AddValue(Task* t, Slot* a, Slot* res, const void*) {
  const auto* sliceT = static_cast<const rt::TypeDesc*>(a[7].cp);
  res[0].u = AddValueTo(t, static_cast<Slot*>(a[0].p), a + 2, a + 5, sliceT->elem);
}

// The element type of EVB.evs (EnumeratedValue) read off the object that
// holds the *Entry `a` points at, when that object is an entry.Entry or an
// array of them (a record of a batch, &Entry{...}, an element of an
// EntrySlice); null for anything else.
const rt::TypeDesc* EvTypeOfOwner(const Slot* a) {
  const auto* owner = static_cast<const rt::Object*>(a[1].p);
  if (owner == nullptr || owner->okind != rt::ObjKind::Data) return nullptr;
  const rt::TypeDesc* et = owner->type;
  // Names by length first: this runs for the first value of every entry.
  const auto is = [](const std::string& s, std::string_view w) {
    return s.size() == w.size() && std::memcmp(s.data(), w.data(), w.size()) == 0;
  };
  if (et == nullptr || et->kind != rt::Kind::Struct || et->fields.size() != 5 || !is(et->name, "Entry") ||
      !is(et->pkg, "entry")) {
    return nullptr;
  }
  const rt::Field& evb = et->fields[4];
  if (evb.offset != kEvsSlot || evb.type->kind != rt::Kind::Struct || evb.type->fields.size() != 1) return nullptr;
  const rt::TypeDesc* evs = evb.type->fields[0].type;
  if (evs->kind != rt::Kind::Slice || evs->elem == nullptr) return nullptr;
  const rt::TypeDesc* ev = evs->elem;
  if (ev->kind != rt::Kind::Struct || ev->fields.size() != 2 || ev->fields[0].type->kind != rt::Kind::String ||
      ev->fields[1].type->kind != rt::Kind::Struct || ev->fields[1].type->fields.size() != 2) {
    return nullptr;
  }
  return ev;
}

// (*Entry).AddEnumeratedValueEx(name string, v interface{}) error: attached
// here; a nil entry, an entry whose element type cannot be told and every
// failure go to the Go body (addValueEx).
void AddValueEx(Task* t, Slot* a, Slot* res, const void*) {
  // Entry{TS Timestamp; SRC net.IP; Tag EntryTag; Data []byte; EVB
  // EVBlock{evs}}: evs at 2+4+1+4 (EntryLayout::From checks it).
  auto* ent = static_cast<Slot*>(a[0].p);
  Slot* evs = ent == nullptr ? nullptr : ent + kEvsSlot;
  const auto* arr = evs == nullptr ? nullptr : static_cast<const rt::Object*>(evs[3].p);
  // Only this package makes evs, by append or AddValue: its array's
  // elements are EnumeratedValue{Name, Value}. Without an array yet, the
  // entry's own type tells.
  const rt::TypeDesc* et = nullptr;
  if (arr != nullptr) {
    if (arr->okind == rt::ObjKind::Data && arr->type->kind == rt::Kind::Struct && arr->type->fields.size() == 2) {
      et = arr->type;
    }
  } else if (evs != nullptr && evs[1].u == 0 && evs[2].u == 0) {
    // The entry's own type, from the last entry of that type on this task
    // when there was one (most are the same type).
    static const char kMemoTag = 0;
    const auto* owner = static_cast<const rt::Object*>(a[1].p);
    const void* key = owner == nullptr ? nullptr : owner->type;
    if (key != nullptr && t->nativeMemo[0] == &kMemoTag && t->nativeMemo[1] == key &&
        owner->okind == rt::ObjKind::Data) {
      et = static_cast<const rt::TypeDesc*>(t->nativeMemo[2]);
    } else {
      et = EvTypeOfOwner(a);
      if (et != nullptr) {
        t->nativeMemo[0] = &kMemoTag;
        t->nativeMemo[1] = key;
        t->nativeMemo[2] = et;
      }
    }
  }
  if (et == nullptr || !AddValueTo(t, evs, a + 2, a + 5, et)) {
    (void)gointerp::native::CallSlow(t, a, res);
  }
}

std::span<const uint8_t> BytesArg(const Slot* a) {
  std::string_view v = gointerp::lib::ByteSlice(a);
  return {reinterpret_cast<const uint8_t*>(v.data()), v.size()};
}

void SetErr(Task* t, Slot* res, const core::Error& err) {
  SetStr(t, res, err.Message());
  res[3].u = err ? 1 : 0;
}

void EvbHeader(Task* t, Slot* a, Slot* res, const void*) {
  auto r = entry::DecodeEVBlockHeader(BytesArg(a));
  res[0].u = r.value.Size;
  res[1].u = r.value.Count;
  res[2].u = r.value.pad;
  SetErr(t, res + 3, r.err);
}

void StringTail(Task* t, Slot* a, Slot* res, const void*) {
  SetStr(t, res, entry::StringEnumDataTail(Str(a)).Data().view());
}

void ValidData(Task*, Slot* a, Slot* res, const void*) {
  res[0].u = entry::NewEnumeratedData(static_cast<uint8_t>(a[0].u), core::Bytes::Copy(BytesArg(a + 1))) ? 1 : 0;
}

// The Go side checks the length first: 34 bytes for a whole header, 18
// for the partial forms.
void Header(Task* t, Slot* a, Slot* res, const void*) {
  const bool full = a[4].u != 0;
  entry::HeaderFields h =
      full ? entry::DecodeHeader(BytesArg(a).data()) : entry::DecodePartialHeader(BytesArg(a).data());
  res[0].i = h.TS.Sec;
  res[1].i = h.TS.Nsec;
  if (full && !h.SRC.empty()) {
    gointerp::lib::SetBytes(t, res + 2, {reinterpret_cast<const char*>(h.SRC.data()), h.SRC.size()});
  }
  res[6].u = h.Tag;
  res[7].u = h.IPv4 ? 1 : 0;
  res[8].u = h.HasEVs ? 1 : 0;
  res[9].u = h.DataLen;
}

void EntrySizeOf(Task* t, Slot* a, Slot* res, const void*) {
  auto r = entry::EntrySize(BytesArg(a));
  res[0].i = r.value;
  SetErr(t, res + 1, r.err);
}

void TsString(Task* t, Slot* a, Slot* res, const void*) { SetStr(t, res, entry::Timestamp{a[0].i, a[1].i}.String()); }

}  // namespace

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
          }};
}

}  // namespace ingest::processors::plugin::goengine
