/*
 * Gives plugin programs a Go package of IPFIX and NetFlow v9 parsing, encoding, naming and
 * walking, made of the Go source in kSource plus C++ natives over the ipfix library. Sessions,
 * interpreters, filters and walkers live in C++ and reach Go as one-byte slices whose heap object
 * owns a shared_ptr to them. Data crosses the boundary as a stream of little-endian 32-bit words
 * ("meta") plus a byte blob that the words index by offset and length: the Go side builds the
 * stream with put, a native decodes it with WordReader, calls the library, encodes the answer with
 * Words, and Go decodes that with words. Errors cross as a (code, msg) pair that ErrCode produces
 * and errorOf turns back into the package's error values.
 */
#include "ingest/processors/plugin/goengine/pkg_ipfix.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/io.h"
#include "gointerp/lib/util.h"
#include "ipfix/dictionary.h"
#include "ipfix/ipfix.h"
#include "ipfix/walker.h"

namespace ingest::processors::plugin::goengine {

namespace ipfix_natives {

namespace rt = gointerp::runtime;
using gointerp::lib::SetBytes;
using gointerp::lib::SetStr;
using gointerp::lib::Str;
using rt::Slot;
using rt::Task;

// Compiled as the package itself. Each function declared here without a body is bound by name to a
// native in IpfixPackage. The case numbers in errorOf must stay in step with the order of
// ErrCode's list, where the error at index i gets code i+1; for example, ErrNilCallback sits at
// index 6 and so arrives as code 7. Any message layout changed in put, putTemplates, putMessage or
// InterpretInto must be changed in the matching C++ reader or writer too.
constexpr std::string_view kSource = R"go(package ipfix

import (
	"errors"
	"io"
	"math"
	"net"
	"time"
)

var (
	ErrVersion          = errors.New("incorrect version field in message header - out of sync?")
	ErrRead             = errors.New("short read - malformed packet?")
	ErrProtocol         = errors.New("protocol error")
	ErrUnknownTemplate  = errors.New("unknown template")
	ErrTooManyTemplates = errors.New("too many fields for template")
	ErrFieldOverflow    = errors.New("encoded field overflows message")
	ErrNilCallback      = errors.New("nil callback")

	// Marshal of Session: a record with more fields than its template.
	errTooManyFields    = errors.New("too many fields for template")
	errOutOfTemplateIDs = errors.New("IPFIX has run out of virtual template ids!")
)

// errorOf is the error value of a code the natives give (see errCode).
func errorOf(code int, msg string) error {
	switch code {
	case 0:
		return nil
	case 1:
		return ErrVersion
	case 2:
		return ErrRead
	case 3:
		return ErrProtocol
	case 4:
		return ErrUnknownTemplate
	case 5:
		return ErrTooManyTemplates
	case 6:
		return ErrFieldOverflow
	case 7:
		return ErrNilCallback
	case 8:
		return errTooManyFields
	case 9:
		return errOutOfTemplateIDs
	case 10:
		return io.ErrUnexpectedEOF
	case 11:
		return io.EOF
	}
	return errors.New(msg)
}

// words reads the little-endian 32-bit words the natives write.
type words struct {
	b []byte
	i int
}

func (w *words) more() bool { return w.i+4 <= len(w.b) }

func (w *words) u() uint32 {
	b := w.b[w.i : w.i+4]
	w.i += 4
	return uint32(b[0]) | uint32(b[1])<<8 | uint32(b[2])<<16 | uint32(b[3])<<24
}

func put(b []byte, vs ...uint32) []byte {
	for _, v := range vs {
		b = append(b, byte(v), byte(v>>8), byte(v>>16), byte(v>>24))
	}
	return b
}

// FieldType is the abstract data type of an information element.
type FieldType int

const (
	Unknown              FieldType = 0
	Uint8                FieldType = 1
	Uint16               FieldType = 2
	Uint32               FieldType = 3
	Uint24               FieldType = 4
	Uint64               FieldType = 5
	Int8                 FieldType = 6
	Int16                FieldType = 7
	Int32                FieldType = 8
	Int64                FieldType = 9
	Float32              FieldType = 10
	Float64              FieldType = 11
	Boolean              FieldType = 12
	MacAddress           FieldType = 13
	OctetArray           FieldType = 14
	String               FieldType = 15
	DateTimeSeconds      FieldType = 16
	DateTimeMilliseconds FieldType = 17
	DateTimeMicroseconds FieldType = 18
	DateTimeNanoseconds  FieldType = 19
	Ipv4Address          FieldType = 20
	Ipv6Address          FieldType = 21
	VarInt               FieldType = 22
)

func fieldTypeList() (names []string, types []byte)

func makeFieldTypes() map[string]FieldType {
	names, types := fieldTypeList()
	m := make(map[string]FieldType, len(names))
	for i, n := range names {
		m[n] = FieldType(types[i])
	}
	return m
}

// FieldTypes maps the IANA type names to their FieldType.
var FieldTypes = makeFieldTypes()

// UnmarshalText sets the type named by text, Unknown for a name that is not
// in FieldTypes; it never fails.
func (t *FieldType) UnmarshalText(text []byte) error {
	if v, ok := FieldTypes[string(text)]; ok {
		*t = v
	} else {
		*t = Unknown
	}
	return nil
}

// MessageHeader is the header of an IPFIX or NetFlow v9 message.
type MessageHeader struct {
	Version        uint16
	Length         uint16
	SysUptime      uint32
	ExportTime     uint32
	SequenceNumber uint32
	DomainID       uint32
}

// TemplateFieldSpecifier is one field of a template.
type TemplateFieldSpecifier struct {
	EnterpriseID uint32
	FieldID      uint16
	Length       uint16
}

// TemplateRecord is a template: its ID and its fields.
type TemplateRecord struct {
	TemplateID      uint16
	FieldSpecifiers []TemplateFieldSpecifier
}

// DataRecord is one record of a data set: a value per template field.
type DataRecord struct {
	TemplateID uint16
	Fields     [][]byte
}

// Message is a parsed message.
type Message struct {
	Header          MessageHeader
	DataRecords     []DataRecord
	TemplateRecords []TemplateRecord
}

func readTemplates(w *words) []TemplateRecord {
	n := int(w.u())
	if n == 0 {
		return nil
	}
	trs := make([]TemplateRecord, n)
	for i := range trs {
		trs[i].TemplateID = uint16(w.u())
		nf := int(w.u())
		fs := make([]TemplateFieldSpecifier, nf)
		for j := range fs {
			fs[j].EnterpriseID = w.u()
			fs[j].FieldID = uint16(w.u())
			fs[j].Length = uint16(w.u())
		}
		trs[i].FieldSpecifiers = fs
	}
	return trs
}

func putTemplates(b []byte, trs []TemplateRecord) []byte {
	b = put(b, uint32(len(trs)))
	for _, tr := range trs {
		b = put(b, uint32(tr.TemplateID), uint32(len(tr.FieldSpecifiers)))
		for _, f := range tr.FieldSpecifiers {
			b = put(b, f.EnterpriseID, uint32(f.FieldID), uint32(f.Length))
		}
	}
	return b
}

func readMessages(meta, blob []byte) []Message {
	w := &words{b: meta}
	msgs := make([]Message, int(w.u()))
	for i := range msgs {
		m := &msgs[i]
		m.Header = MessageHeader{uint16(w.u()), uint16(w.u()), w.u(), w.u(), w.u(), w.u()}
		m.TemplateRecords = readTemplates(w)
		nd := int(w.u())
		if nd > 0 {
			m.DataRecords = make([]DataRecord, nd)
		}
		for j := range m.DataRecords {
			m.DataRecords[j].TemplateID = uint16(w.u())
			fs := make([][]byte, int(w.u()))
			for k := range fs {
				off, n := w.u(), w.u()
				fs[k] = blob[off : off+n : off+n]
			}
			m.DataRecords[j].Fields = fs
		}
	}
	return msgs
}

func putMessage(m *Message) (meta, blob []byte) {
	h := m.Header
	meta = put(meta, 1, uint32(h.Version), uint32(h.Length), h.SysUptime, h.ExportTime, h.SequenceNumber, h.DomainID)
	meta = putTemplates(meta, m.TemplateRecords)
	meta = put(meta, uint32(len(m.DataRecords)))
	for _, dr := range m.DataRecords {
		meta = put(meta, uint32(dr.TemplateID), uint32(len(dr.Fields)))
		for _, f := range dr.Fields {
			meta = put(meta, uint32(len(blob)), uint32(len(f)))
			blob = append(blob, f...)
		}
	}
	return
}

func marshal(h []byte, withSession bool, meta, blob []byte) (out []byte, code int, msg string)

// Marshal encodes the message with its own template records.
func (m *Message) Marshal() ([]byte, error) {
	meta, blob := putMessage(m)
	out, code, msg := marshal(nil, false, meta, blob)
	return out, errorOf(code, msg)
}

// Option is a setting of a new session.
type Option func(*Session)

// WithIDAliasing turns template ID aliasing on or off.
func WithIDAliasing(on bool) Option {
	return func(s *Session) { s.aliasing = on }
}

// Session parses messages and keeps their templates.
type Session struct {
	h        []byte
	aliasing bool
}

func newSession(aliasing bool) []byte

// NewSession is a session with the options applied in order.
func NewSession(opts ...Option) *Session {
	s := &Session{}
	for _, o := range opts {
		if o != nil {
			o(s)
		}
	}
	s.h = newSession(s.aliasing)
	return s
}

func sessionVersion(h []byte) uint16

// Version is 9 when the last message ParseBuffer parsed was NetFlow v9,
// else 10.
func (s *Session) Version() uint16 { return sessionVersion(s.h) }

// mode: 0 ParseBuffer, 1 ParseBufferAll, 2 ParseReader over a read message.
func parse(h []byte, b []byte, mode int) (meta, blob []byte, code int, msg string)

// ParseBuffer parses one message.
func (s *Session) ParseBuffer(b []byte) (Message, error) {
	meta, blob, code, msg := parse(s.h, b, 0)
	return readMessages(meta, blob)[0], errorOf(code, msg)
}

// ParseBufferAll parses IPFIX messages back to back; on an error, the
// messages before the failing one.
func (s *Session) ParseBufferAll(b []byte) ([]Message, error) {
	meta, blob, code, msg := parse(s.h, b, 1)
	msgs := readMessages(meta, blob)
	if len(msgs) == 0 {
		msgs = nil
	}
	return msgs, errorOf(code, msg)
}

// ParseReader reads one IPFIX message from r and parses it.
func (s *Session) ParseReader(r io.Reader) (Message, error) {
	buf, _, err := Read(r, nil)
	if err != nil {
		return Message{}, err
	}
	meta, blob, code, msg := parse(s.h, buf, 2)
	return readMessages(meta, blob)[0], errorOf(code, msg)
}

// Marshal encodes the message with the session's templates.
func (s *Session) Marshal(m *Message) ([]byte, error) {
	meta, blob := putMessage(m)
	out, code, msg := marshal(s.h, true, meta, blob)
	return out, errorOf(code, msg)
}

func lookupTemplates(h []byte, meta []byte) (out []byte, code int, msg string)

// LookupTemplateRecords is the message's template records and the
// session's templates of its data records that they lack.
func (s *Session) LookupTemplateRecords(m *Message) ([]TemplateRecord, error) {
	meta, _ := putMessage(&Message{Header: m.Header, TemplateRecords: m.TemplateRecords})
	// The data records' IDs, as data records without fields.
	ids := put(nil, uint32(len(m.DataRecords)))
	for _, dr := range m.DataRecords {
		ids = put(ids, uint32(dr.TemplateID), 0)
	}
	meta = append(meta[:len(meta)-4], ids...)
	out, code, msg := lookupTemplates(s.h, meta)
	if code != 0 {
		return nil, errorOf(code, msg)
	}
	return readTemplates(&words{b: out}), nil
}

func exportTemplates(h []byte) []byte

// ExportTemplateRecords is a snapshot of the session's templates.
func (s *Session) ExportTemplateRecords() []TemplateRecord {
	return readTemplates(&words{b: exportTemplates(s.h)})
}

func loadTemplates(h []byte, meta []byte)

// LoadTemplateRecords registers the records as if they had been parsed.
func (s *Session) LoadTemplateRecords(trs []TemplateRecord) {
	loadTemplates(s.h, putTemplates(nil, trs))
}

func readHeader(b []byte) (version, length uint16, sysUptime, exportTime, seq, domain uint32)

// Read reads one IPFIX message from stream into buffer (a new buffer of
// 65536 bytes when buffer is shorter than the header or the message) and
// returns the message's bytes.
func Read(stream io.Reader, buffer []byte) ([]byte, MessageHeader, error) {
	var hdr MessageHeader
	if len(buffer) < 16 {
		buffer = make([]byte, 65536)
	}
	if _, err := io.ReadFull(stream, buffer[:16]); err != nil {
		return nil, hdr, err
	}
	hdr.Version, hdr.Length, hdr.SysUptime, hdr.ExportTime, hdr.SequenceNumber, hdr.DomainID = readHeader(buffer[:16])
	if hdr.Version != 10 {
		return nil, hdr, ErrVersion
	}
	if len(buffer) < int(hdr.Length) {
		nb := make([]byte, 65536)
		copy(nb, buffer[:16])
		buffer = nb
	}
	if hdr.Length < 16 {
		return nil, hdr, io.ErrUnexpectedEOF
	}
	if _, err := io.ReadFull(stream, buffer[16:hdr.Length]); err != nil {
		return nil, hdr, err
	}
	return buffer[:hdr.Length], hdr, nil
}

// ---- dictionaries and the interpreter ----

// DictionaryEntry is one information element.
type DictionaryEntry struct {
	Name         string
	FieldID      uint16
	EnterpriseID uint32
	Type         FieldType
}

// InterpretedField is one named, decoded field of a data record.
type InterpretedField struct {
	Name         string
	EnterpriseID uint32
	FieldID      uint16
	Value        interface{}
	RawValue     []byte
}

// InterpretedTemplateFieldSpecifier is a template field with its name.
type InterpretedTemplateFieldSpecifier struct {
	Name string
	TemplateFieldSpecifier
}

func IpfixNameLookup(name string) (enterpriseID uint32, fieldID uint16, ok bool)
func IpfixIDLookup(enterpriseID uint32, fieldID uint16) (string, bool)
func IPfixIDTypeLookup(enterpriseID uint32, fieldID uint16) (FieldType, bool)
func NetflowV9NameLookup(name string) (uint16, bool)
func NetflowV9IDLookup(fieldID uint16) (string, bool)
func NetflowV9IDTypeLookup(fieldID uint16) (FieldType, bool)
func LookupAndIdentify(name string) (enterpriseID uint32, fieldID uint16, version uint16, ok bool)

// Interpreter names and decodes the fields of records.
type Interpreter struct {
	h []byte
}

func newInterpreter(session []byte, version int, current bool) ([]byte, bool)

// NewInterpreter uses the dictionary of the session's current version.
func NewInterpreter(s *Session) *Interpreter {
	h, _ := newInterpreter(s.h, 0, true)
	return &Interpreter{h: h}
}

// NewInterpreterVersion uses the dictionary of version 9 or 10.
func NewInterpreterVersion(s *Session, version int) (*Interpreter, error) {
	h, ok := newInterpreter(s.h, version, false)
	if !ok {
		return nil, errors.New("Invalid version")
	}
	return &Interpreter{h: h}, nil
}

func interpret(h []byte, templateID uint16, meta, blob []byte) (out, data []byte)

// Interpret is InterpretInto with no list to reuse.
func (i *Interpreter) Interpret(dr *DataRecord) []InterpretedField {
	return i.InterpretInto(dr, nil)
}

// InterpretInto names and decodes the record's fields into list, whose
// storage is reused when it has room.
func (i *Interpreter) InterpretInto(dr *DataRecord, list []InterpretedField) []InterpretedField {
	var meta, blob []byte
	meta = put(meta, uint32(len(dr.Fields)))
	for _, f := range dr.Fields {
		meta = put(meta, uint32(len(blob)), uint32(len(f)))
		blob = append(blob, f...)
	}
	out, data := interpret(i.h, dr.TemplateID, meta, blob)
	w := &words{b: out}
	n := int(w.u())
	if cap(list) < n {
		list = make([]InterpretedField, 0, n)
	}
	list = list[:0]
	for k := 0; k < n; k++ {
		var f InterpretedField
		f.EnterpriseID = w.u()
		f.FieldID = uint16(w.u())
		noff, nlen := w.u(), w.u()
		f.Name = string(data[noff : noff+nlen])
		kind := w.u()
		v := uint64(w.u()) | uint64(w.u())<<32
		doff, dlen := w.u(), w.u()
		var d []byte
		if kind == 12 || kind == 14 || kind == 15 {
			d = data[doff : doff+dlen : doff+dlen]
		}
		switch kind {
		case 1:
			f.Value = uint8(v)
		case 2:
			f.Value = uint16(v)
		case 3:
			f.Value = uint32(v)
		case 4:
			f.Value = v
		case 5:
			f.Value = int8(v)
		case 6:
			f.Value = int16(v)
		case 7:
			f.Value = int32(v)
		case 8:
			f.Value = int64(v)
		case 9:
			f.Value = math.Float32frombits(uint32(v))
		case 10:
			f.Value = math.Float64frombits(v)
		case 11:
			f.Value = v != 0
		case 12:
			f.Value = string(d)
		case 13:
			f.Value = time.Unix(int64(v), int64(dlen)) // dlen: the nanoseconds
		case 14:
			f.Value = net.IP(append([]byte(nil), d...))
		case 15:
			f.Value = append([]byte{}, d...)
		}
		if w.u() != 0 {
			roff, rlen := w.u(), w.u()
			f.RawValue = append([]byte{}, data[roff:roff+rlen]...)
		}
		list = append(list, f)
	}
	return list
}

func interpretTemplate(h []byte, meta []byte) (out, names []byte)

// InterpretTemplate names the fields of a template record.
func (i *Interpreter) InterpretTemplate(tr *TemplateRecord) []InterpretedTemplateFieldSpecifier {
	out, names := interpretTemplate(i.h, putTemplates(nil, []TemplateRecord{*tr}))
	w := &words{b: out}
	res := make([]InterpretedTemplateFieldSpecifier, 0, len(tr.FieldSpecifiers))
	for _, fs := range tr.FieldSpecifiers {
		off, n := w.u(), w.u()
		res = append(res, InterpretedTemplateFieldSpecifier{Name: string(names[off : off+n]), TemplateFieldSpecifier: fs})
	}
	return res
}

func addDictionaryEntry(h []byte, name string, fieldID uint16, enterpriseID uint32, t FieldType)

// AddDictionaryEntry stores e in the dictionary of the interpreter's version
// (shared by the whole process), replacing the element of its IDs.
func (i *Interpreter) AddDictionaryEntry(e DictionaryEntry) {
	addDictionaryEntry(i.h, e.Name, e.FieldID, e.EnterpriseID, e.Type)
}

// ---- filter and walker ----

// HeaderFilter skips messages by observation domain and version.
type HeaderFilter struct {
	Version       uint16
	versionActive bool
	DomainID      uint32
	domainActive  bool
}

func (f *HeaderFilter) SetVersion(v uint16) { f.Version, f.versionActive = v, true }
func (f *HeaderFilter) ClearVersion()       { f.versionActive = false }
func (f *HeaderFilter) SetDomainID(d uint32) { f.DomainID, f.domainActive = d, true }
func (f *HeaderFilter) ClearDomainID()      { f.domainActive = false }

// FilterHeader tells whether a message with this header is skipped.
func (f *HeaderFilter) FilterHeader(domainID uint32, version uint16) bool {
	return (f.domainActive && domainID != f.DomainID) || (f.versionActive && version != f.Version)
}

// Filter skips messages by header and fields by enterprise and field ID.
// Copies of a Filter share its field part.
type Filter struct {
	HeaderFilter
	h []byte
}

func newFilter() []byte
func filterSet(h []byte, enterpriseID uint32, fieldID uint16, on bool)
func filterIsSet(h []byte, enterpriseID uint32, fieldID uint16) bool

func (f *Filter) fields() []byte {
	if len(f.h) == 0 {
		f.h = newFilter()
	}
	return f.h
}

// Set lets the field pass.
func (f *Filter) Set(enterpriseID uint32, fieldID uint16) { filterSet(f.fields(), enterpriseID, fieldID, true) }

// Clear stops the field.
func (f *Filter) Clear(enterpriseID uint32, fieldID uint16) { filterSet(f.fields(), enterpriseID, fieldID, false) }

// IsSet tells whether the field passes.
func (f *Filter) IsSet(enterpriseID uint32, fieldID uint16) bool {
	if len(f.h) == 0 {
		return true
	}
	return filterIsSet(f.h, enterpriseID, fieldID)
}

// Record is what a walk hands to every callback, updated as it proceeds.
type Record struct {
	Version        uint16
	Length         uint16
	SysUptime      uint32
	ExportTime     uint32
	SequenceNumber uint32
	DomainID       uint32
	SetID          int
	DataRecordID   int
	EndOfRecord    bool
	Err            error
}

// RecordCallback gets each field of each data record.
type RecordCallback func(r *Record, enterpriseID uint32, fieldID uint16, value []byte) error

// Walker walks message buffers in place.
type Walker struct {
	h []byte
	f *Filter
}

func newWalker(filter []byte, filtering bool, templateCapacity, specifierCapacity int) []byte
func walkerHeaderOnly(h []byte, on bool)
func walk(h []byte, version uint16, versionOn bool, domain uint32, domainOn bool, buf []byte) (calls []byte, code int, msg string)

// NewWalker is a walker using filter when it is not nil; it never fails.
func NewWalker(filter *Filter, templateCapacity, specifierCapacity int) (*Walker, error) {
	var fh []byte
	if filter != nil {
		fh = filter.fields()
	}
	return &Walker{h: newWalker(fh, filter != nil, templateCapacity, specifierCapacity), f: filter}, nil
}

// SetHeaderOnly makes each walk call the callback once, with the header.
func (w *Walker) SetHeaderOnly(on bool) { walkerHeaderOnly(w.h, on) }

// WalkBuffer calls cb for every field of every data record of the message
// in buf, with the value's bytes in buf.
func (w *Walker) WalkBuffer(buf []byte, cb RecordCallback) error {
	if cb == nil {
		return ErrNilCallback
	}
	var hf HeaderFilter
	if w.f != nil {
		hf = w.f.HeaderFilter
	}
	calls, code, msg := walk(w.h, hf.Version, hf.versionActive, hf.DomainID, hf.domainActive, buf)
	c := &words{b: calls}
	r := &Record{}
	if c.more() {
		r.Version, r.Length = uint16(c.u()), uint16(c.u())
		r.SysUptime, r.ExportTime, r.SequenceNumber, r.DomainID = c.u(), c.u(), c.u(), c.u()
	}
	for c.more() {
		kind := c.u()
		r.SetID, r.DataRecordID = int(c.u()), int(c.u())
		eid, fid := c.u(), uint16(c.u())
		off, n := c.u(), c.u()
		r.EndOfRecord = kind != 0
		r.Err = nil
		var v []byte
		if kind == 0 {
			v = buf[off : off+n : off+n]
		}
		// The end-of-record call's answer does not stop the walk.
		if err := cb(r, eid, fid, v); err != nil && kind != 1 {
			return err
		}
	}
	return errorOf(code, msg)
}
)go";

// ---- handles: a []byte whose owner keeps a C++ object ----

// The bytes every handle views: one, so that a handle is never a nil slice
// (the package tells a made handle by its length).
constexpr uint8_t kHandleByte = 0;

// A handle fills four slots, like any []byte: data pointer, length, capacity and heap object. That
// is why a native's later arguments start at a+4, as with parse's b at a+4 and mode at a[8].
template <class T>
void SetHandle(Task* t, Slot* dst, std::shared_ptr<T> obj) {
  // Converting to shared_ptr<const void> erases the type. Handle and Shared must therefore be
  // asked for the same T that was stored here, because they cast back without any check.
  core::Bytes b = core::Bytes::View(std::shared_ptr<const void>(std::move(obj)), &kHandleByte, 1);
  // The heap object holds the view, and through it the C++ object, so the object lives as long as
  // that heap object does.
  rt::Object* o = t->heap.Adopt(b);
  // The Go side sees a slice of length 1 and capacity 1 over the single shared byte; Filter.fields
  // and IsSet test that length to tell a made handle from a zero one.
  dst[0].cp = &kHandleByte;
  dst[1].u = 1;
  dst[2].u = 1;
  dst[3].p = o;
}

// The owner of a handle; null (a nil-dereference panic raised) for a
// handle of a zero record.
const std::shared_ptr<const void>* Owner(Task* t, const Slot* h) {
  // Slot 3 of a handle is its heap object.
  auto* o = static_cast<rt::Object*>(h[3].p);
  // A nil slice has no object, and a slice the program made itself is not Adopted; both raise the
  // nil panic, and every native then returns without writing results.
  if (o == nullptr || o->okind != rt::ObjKind::Adopted) {
    (void)t->PanicNil();
    return nullptr;
  }
  // An Adopted object stores the core::Bytes made in SetHandle, whose owner is the shared_ptr
  // given there.
  return &reinterpret_cast<const core::Bytes*>(o->slots())->owner();
}

// A borrowed pointer, valid during the native call; use Shared when the result must keep the
// object alive past it.
template <class T>
T* Handle(Task* t, const Slot* h) {
  const auto* owner = Owner(t, h);
  return owner == nullptr ? nullptr : static_cast<T*>(const_cast<void*>(owner->get()));
}

// Used where a new C++ object must hold another, such as an interpreter holding its session or a
// walker box holding its filter, so that the held object outlives the Go slice it came from.
template <class T>
std::shared_ptr<T> Shared(Task* t, const Slot* h) {
  const auto* owner = Owner(t, h);
  if (owner == nullptr) return nullptr;
  // The casts share the owner's control block, so the returned pointer counts as another owner of
  // the same object.
  return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(*owner));
}

// A view of a Go []byte argument with no copy, valid only while the native runs.
std::span<const uint8_t> Bytes(const Slot* s) {
  std::string_view v = gointerp::lib::ByteSlice(s);
  return {reinterpret_cast<const uint8_t*>(v.data()), v.size()};
}

// The error codes of the package's errorOf.
int64_t ErrCode(const core::Error& err) {
  // A nil error gives 0, which errorOf turns into nil.
  if (!err) return 0;
  // The order matters: index i gives code i+1 and must match errorOf, so core::ErrEOF at index 10
  // becomes 11, which is io.EOF in Go.
  const core::Error* known[] = {
      &ipfix::ErrVersion,          &ipfix::ErrRead,          &ipfix::ErrProtocol,    &ipfix::ErrUnknownTemplate,
      &ipfix::ErrTooManyTemplates, &ipfix::ErrFieldOverflow, &ipfix::ErrNilCallback, &ipfix::ErrTooManyFields,
      &ipfix::ErrOutOfTemplateIDs, &core::ErrUnexpectedEOF,  &core::ErrEOF};
  for (size_t i = 0; i < std::size(known); ++i) {
    if (err == *known[i]) return static_cast<int64_t>(i + 1);
  }
  // An error not in the list gives -1, which no case of errorOf matches, so Go builds
  // errors.New(msg) from the message.
  return -1;
}

// Writes (code int, msg string) at `r`.
void SetErr(Task* t, Slot* r, const core::Error& err) {
  // The code goes in r[0] and the message string in the three slots after it.
  r[0].i = ErrCode(err);
  // The message is written only for code -1, the one case in which errorOf reads it.
  if (r[0].i < 0) SetStr(t, r + 1, err.Message());
}

// Little-endian 32-bit words, as the package's `words` reads them.
struct Words {
  std::string b;
  void put(uint32_t v) {
    // Lowest byte first, so 0x01020304 is stored as 04 03 02 01.
    char w[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                 static_cast<char>(v >> 24)};
    b.append(w, 4);
  }
};

// Reads the word streams that the Go side's put writes.
struct WordReader {
  std::span<const uint8_t> b;
  size_t i = 0;
  uint32_t u() {
    // Past the end it returns 0 and pins i at the end, so every later read also gives 0. A
    // truncated stream therefore yields zero counts and empty lists rather than a read out of
    // bounds.
    if (i + 4 > b.size()) {
      i = b.size();
      return 0;
    }
    const uint8_t* p = b.data() + i;
    i += 4;
    return p[0] | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  }
};

// Layout: the template count, then for each template its ID and field count, then three words per
// field (enterprise ID, field ID, length). One template with two fields thus takes 1 + 2 + 2×3 = 9
// words, or 36 bytes. Go's putTemplates and readTemplates use the same layout.
void PutTemplates(Words& w, const std::vector<ipfix::TemplateRecord>& trs) {
  w.put(static_cast<uint32_t>(trs.size()));
  for (const auto& tr : trs) {
    w.put(tr.TemplateID);
    w.put(static_cast<uint32_t>(tr.FieldSpecifiers.size()));
    for (const auto& f : tr.FieldSpecifiers) {
      w.put(f.EnterpriseID);
      w.put(f.FieldID);
      w.put(f.Length);
    }
  }
}

std::vector<ipfix::TemplateRecord> ReadTemplates(WordReader& r) {
  // The count comes first; a stream that is empty or cut short gives no templates.
  std::vector<ipfix::TemplateRecord> trs(r.u());
  for (auto& tr : trs) {
    tr.TemplateID = static_cast<uint16_t>(r.u());
    tr.FieldSpecifiers.resize(r.u());
    for (auto& f : tr.FieldSpecifiers) {
      f.EnterpriseID = r.u();
      f.FieldID = static_cast<uint16_t>(r.u());
      f.Length = static_cast<uint16_t>(r.u());
    }
  }
  return trs;
}

// Unlike Go's putMessage, this writes no leading message count, because Parse writes 1 or the
// number of messages before the first call. The six header words come first, then the templates,
// the data-record count, and per record its template ID, field count and one (offset, length) pair
// per field. For fields of 4 and 2 bytes the pairs are (0,4) and (4,2), and blob grows by 6 bytes.
void PutMessage(Words& w, std::string& blob, const ipfix::Message& m) {
  const auto& h = m.Header;
  for (uint32_t v :
       {uint32_t{h.Version}, uint32_t{h.Length}, h.SysUptime, h.ExportTime, h.SequenceNumber, h.DomainID}) {
    w.put(v);
  }
  PutTemplates(w, m.TemplateRecords);
  w.put(static_cast<uint32_t>(m.DataRecords.size()));
  for (const auto& dr : m.DataRecords) {
    w.put(dr.TemplateID);
    w.put(static_cast<uint32_t>(dr.Fields.size()));
    for (const auto& f : dr.Fields) {
      // The offset is where the field starts in blob, which the stream shares across every message
      // of one Parse call.
      w.put(static_cast<uint32_t>(blob.size()));
      w.put(static_cast<uint32_t>(f.size()));
      blob.append(reinterpret_cast<const char*>(f.data()), f.size());
    }
  }
}

// One message of a list of one (the package's putMessage); the fields
// view `blob`, which must outlive the message.
ipfix::Message ReadMessage(std::span<const uint8_t> meta, std::span<const uint8_t> blob) {
  // Reads the layout that Go's putMessage writes, which does begin with a count.
  WordReader r{meta};
  ipfix::Message m;
  (void)r.u();  // the count, 1
  auto& h = m.Header;
  h.Version = static_cast<uint16_t>(r.u());
  h.Length = static_cast<uint16_t>(r.u());
  h.SysUptime = r.u();
  h.ExportTime = r.u();
  h.SequenceNumber = r.u();
  h.DomainID = r.u();
  m.TemplateRecords = ReadTemplates(r);
  // For LookupTemplates the records carry template IDs and zero fields, so an empty blob is
  // enough.
  m.DataRecords.resize(r.u());
  for (auto& dr : m.DataRecords) {
    dr.TemplateID = static_cast<uint16_t>(r.u());
    dr.Fields.resize(r.u());
    for (auto& f : dr.Fields) {
      const uint32_t off = r.u(), n = r.u();
      // A field whose offset or length falls outside blob is left empty. The view has no owner, so
      // it points straight into the Go slice's bytes.
      if (off <= blob.size() && n <= blob.size() - off) f = core::Bytes::View(nullptr, blob.data() + off, n);
    }
  }
  return m;
}

// ---- natives ----

// fieldTypeList() (names []string, types []byte)
void FieldTypeList(Task* t, Slot*, Slot* r, const void*) {
  // Pairs each IANA type name with its FieldType, stored as one byte that Go's makeFieldTypes
  // reads back by index. This only works while every FieldType value stays below 256.
  std::vector<std::string> names;
  std::string types;
  for (const auto& [name, ft] : ipfix::FieldTypes()) {
    names.push_back(name);
    types.push_back(static_cast<char>(ft));
  }
  // names fills r[0..3] as a []string and types fills r[4..7], so the two lists keep the same
  // order.
  gointerp::lib::SetStrs(t, r, names);
  SetBytes(t, r + 4, types);
}

// newSession(aliasing bool) []byte
void NewSession(Task* t, Slot* a, Slot* r, const void*) {
  // a[0] is the aliasing flag. The new session becomes the owner of the handle written to r[0..3].
  SetHandle(t, r, ipfix::NewSession({ipfix::WithIDAliasing(a[0].u != 0)}));
}

// sessionVersion(h []byte) uint16
void SessionVersion(Task* t, Slot* a, Slot* r, const void*) {
  // On a bad handle Handle has already panicked, and r[0] is left unwritten.
  if (auto* s = Handle<ipfix::Session>(t, a)) r[0].u = s->Version();
}

// parse(h, b []byte, mode int) (meta, blob []byte, code int, msg string)
void Parse(Task* t, Slot* a, Slot* r, const void*) {
  // The session handle is a[0..3], the buffer a[4..7] and the mode a[8]; the mode numbers are
  // listed on the Go declaration of parse.
  auto* s = Handle<ipfix::Session>(t, a);
  if (s == nullptr) return;
  std::span<const uint8_t> b = Bytes(a + 4);
  Words w;
  std::string blob;
  core::Error err;
  // Mode 1 writes the number of messages parsed before any error, then each message, so Go can
  // return the good prefix.
  if (a[8].i == 1) {
    auto res = s->ParseBufferAll(b);
    w.put(static_cast<uint32_t>(res.value.size()));
    for (const auto& m : res.value) PutMessage(w, blob, m);
    err = res.err;
  } else {
    core::Result<ipfix::Message> res;
    if (a[8].i == 2) {
      // For mode 2, Go's Read has already framed exactly one message, so the reader only ever sees
      // those bytes.
      core::SpanReader rd(b);
      res = s->ParseReader(rd);
    } else {
      res = s->ParseBuffer(b);
    }
    // Modes 0 and 2 always write a count of 1 and the result's message, even on error, because
    // Go's ParseBuffer and ParseReader index [0] without checking.
    w.put(1);
    PutMessage(w, blob, res.value);
    err = res.err;
  }
  // Results: meta in r[0..3], blob in r[4..7], code in r[8] and msg in r[9..11], twelve slots in
  // all.
  SetBytes(t, r, w.b);
  SetBytes(t, r + 4, blob);
  SetErr(t, r + 8, err);
}

// marshal(h []byte, withSession bool, meta, blob []byte) (out []byte, code int, msg string)
void Marshal(Task* t, Slot* a, Slot* r, const void*) {
  ipfix::Session* s = nullptr;
  // a[4] is withSession. When it is false, a[0..3] holds Message.Marshal's nil handle and is never
  // looked at.
  if (a[4].u != 0 && (s = Handle<ipfix::Session>(t, a)) == nullptr) return;
  // The bool takes a single slot, so meta starts at a+5 and blob at a+9. The message's fields view
  // blob, which lives for the rest of the call.
  ipfix::Message m = ReadMessage(Bytes(a + 5), Bytes(a + 9));
  // A session encodes with the templates it knows, while a bare message uses only its own template
  // records.
  auto res = s != nullptr ? s->Marshal(m) : m.Marshal();
  // out is written only on success, so Go sees nil bytes with the error.
  if (!res.err) SetBytes(t, r, {reinterpret_cast<const char*>(res.value.data()), res.value.size()});
  SetErr(t, r + 4, res.err);
}

// lookupTemplates(h []byte, meta []byte) (out []byte, code int, msg string)
void LookupTemplates(Task* t, Slot* a, Slot* r, const void*) {
  auto* s = Handle<ipfix::Session>(t, a);
  if (s == nullptr) return;
  // Go's LookupTemplateRecords replaces the data-record count that putMessage wrote with the
  // records' IDs, each with zero fields. The message read here therefore has the header, the
  // templates and the wanted IDs, and no field bytes.
  ipfix::Message m = ReadMessage(Bytes(a + 4), {});
  auto res = s->LookupTemplateRecords(m);
  if (!res.err) {
    Words w;
    // Answered in the putTemplates layout, which Go's readTemplates decodes; on an error only the
    // code is set and Go returns nil.
    PutTemplates(w, res.value);
    SetBytes(t, r, w.b);
  }
  SetErr(t, r + 4, res.err);
}

// exportTemplates(h []byte) []byte
void ExportTemplates(Task* t, Slot* a, Slot* r, const void*) {
  auto* s = Handle<ipfix::Session>(t, a);
  if (s == nullptr) return;
  Words w;
  // Sent as a word stream, so Go gets a copy that later parses cannot change.
  PutTemplates(w, s->ExportTemplateRecords());
  SetBytes(t, r, w.b);
}

// loadTemplates(h []byte, meta []byte)
void LoadTemplates(Task* t, Slot* a, Slot*, const void*) {
  auto* s = Handle<ipfix::Session>(t, a);
  if (s == nullptr) return;
  WordReader rd{Bytes(a + 4)};
  // The records are read in the layout Go's putTemplates writes; a truncated stream simply loads
  // fewer templates.
  s->LoadTemplateRecords(ReadTemplates(rd));
}

// readHeader(b []byte) (version, length uint16, sysUptime, exportTime, seq, domain uint32)
void ReadHeader(Task*, Slot* a, Slot* r, const void*) {
  // Go's Read passes only the first 16 bytes; the six fields go to r[0..5] as plain words.
  ipfix::MessageHeader h;
  ipfix::ReadHeader(Bytes(a), h);
  r[0].u = h.Version;
  r[1].u = h.Length;
  r[2].u = h.SysUptime;
  r[3].u = h.ExportTime;
  r[4].u = h.SequenceNumber;
  r[5].u = h.DomainID;
}

// A string argument takes three slots. The three results are the enterprise ID, the field ID and
// the found flag.
void IpfixNameLookup(Task*, Slot* a, Slot* r, const void*) {
  auto res = ipfix::IpfixNameLookup(Str(a));
  r[0].u = res.enterpriseID;
  r[1].u = res.fieldID;
  r[2].u = res.found;
}
void IpfixIDLookup(Task* t, Slot* a, Slot* r, const void*) {
  // The name string is written to r[0..2], so the ok flag goes in r[3].
  auto [name, ok] = ipfix::IpfixIDLookup(static_cast<uint32_t>(a[0].u), static_cast<uint16_t>(a[1].u));
  SetStr(t, r, name);
  r[3].u = ok;
}
void IpfixIDTypeLookup(Task*, Slot* a, Slot* r, const void*) {
  auto [ft, ok] = ipfix::IPfixIDTypeLookup(static_cast<uint32_t>(a[0].u), static_cast<uint16_t>(a[1].u));
  // The type goes in a signed slot because Go's FieldType is an int.
  r[0].i = ft;
  r[1].u = ok;
}
void NetflowNameLookup(Task*, Slot* a, Slot* r, const void*) {
  auto [id, ok] = ipfix::NetflowV9NameLookup(Str(a));
  r[0].u = id;
  r[1].u = ok;
}
void NetflowIDLookup(Task* t, Slot* a, Slot* r, const void*) {
  auto [name, ok] = ipfix::NetflowV9IDLookup(static_cast<uint16_t>(a[0].u));
  SetStr(t, r, name);
  r[3].u = ok;
}
void NetflowIDTypeLookup(Task*, Slot* a, Slot* r, const void*) {
  auto [ft, ok] = ipfix::NetflowV9IDTypeLookup(static_cast<uint16_t>(a[0].u));
  r[0].i = ft;
  r[1].u = ok;
}
// The version result tells whether the name was found in the IPFIX or the NetFlow v9 dictionary,
// as the library reports it.
void LookupAndIdentify(Task*, Slot* a, Slot* r, const void*) {
  auto res = ipfix::LookupAndIdentify(Str(a));
  r[0].u = res.enterpriseID;
  r[1].u = res.fieldID;
  r[2].u = res.version;
  r[3].u = res.found;
}

// newInterpreter(session []byte, version int, current bool) ([]byte, bool)
void NewInterpreter(Task* t, Slot* a, Slot* r, const void*) {
  // Arguments are the session handle a[0..3], version a[4] and current a[5]. The interpreter takes
  // a shared owner of the session, so it keeps working after Go drops the session.
  auto s = Shared<ipfix::Session>(t, a);
  if (s == nullptr) return;
  // With current set, the session's present version picks the dictionary and a[4] is ignored. The
  // handle goes to r[0..3] and ok to r[4].
  if (a[5].u != 0) {
    SetHandle(t, r, ipfix::NewInterpreter(std::move(s)));
    r[4].u = 1;
    return;
  }
  auto res = ipfix::NewInterpreterVersion(std::move(s), static_cast<int>(a[4].i));
  // For a version the library rejects, nothing is written.
  if (res.err) return;
  SetHandle(t, r, std::move(res.value));
  r[4].u = 1;
}

// interpret(h []byte, templateID uint16, meta, blob []byte) (out, data []byte)
void Interpret(Task* t, Slot* a, Slot* r, const void*) {
  // Arguments are the handle a[0..3], template ID a[4], meta a[5..8] (the field count, then an
  // (offset, length) pair per field) and blob a[9..12], as Go's InterpretInto builds them.
  auto* in = Handle<ipfix::Interpreter>(t, a);
  if (in == nullptr) return;
  ipfix::DataRecord dr;
  dr.TemplateID = static_cast<uint16_t>(a[4].u);
  std::span<const uint8_t> blob = Bytes(a + 9);
  WordReader rd{Bytes(a + 5)};
  dr.Fields.resize(rd.u());
  for (auto& f : dr.Fields) {
    const uint32_t off = rd.u(), n = rd.u();
    // As in ReadMessage, a pair that does not fit in blob leaves the field empty.
    if (off <= blob.size() && n <= blob.size() - off) f = core::Bytes::View(nullptr, blob.data() + off, n);
  }
  Words w;
  std::string data;
  // Appends bytes to data and writes their (offset, length), the pair Go slices data with.
  auto add = [&](std::span<const uint8_t> b) {
    w.put(static_cast<uint32_t>(data.size()));
    w.put(static_cast<uint32_t>(b.size()));
    data.append(reinterpret_cast<const char*>(b.data()), b.size());
  };
  auto addStr = [&](std::string_view s) { add({reinterpret_cast<const uint8_t*>(s.data()), s.size()}); };
  const auto fields = in->Interpret(dr);
  // For each field: enterprise ID, field ID, name pair, kind, value low and high words, payload
  // pair, raw flag and, when the flag is 1, the raw pair. Go's reader expects this fixed order for
  // every field, so nothing may be left out for any kind.
  w.put(static_cast<uint32_t>(fields.size()));
  for (const auto& f : fields) {
    w.put(f.EnterpriseID);
    w.put(f.FieldID);
    addStr(f.Name);
    // The kind is the variant's index. Go expects 1 to 4 as the unsigned widths, 5 to 8 signed, 9
    // and 10 floats, 11 bool, 12 string, 13 time, 14 IP and 15 bytes, so the variant's
    // alternatives must keep that order. Any other index leaves Value nil.
    w.put(static_cast<uint32_t>(f.Value.index()));
    uint64_t v = 0;
    std::span<const uint8_t> d;
    uint32_t nsec = 0;
    std::string text;
    std::visit(
        [&](const auto& x) {
          using X = std::decay_t<decltype(x)>;
          // The float's bit pattern travels in the low word, and Go's Float32frombits rebuilds it
          // exactly.
          if constexpr (std::is_same_v<X, float>) {
            uint32_t bits;
            std::memcpy(&bits, &x, 4);
            v = bits;
          } else if constexpr (std::is_same_v<X, double>) {
            std::memcpy(&v, &x, 8);
          } else if constexpr (std::is_integral_v<X>) {
            // Signed values are sign-extended, so Go's narrowing gets them back: an int8 of -1
            // travels as all ones, and Go's int8(v) is -1 again.
            v = static_cast<uint64_t>(static_cast<int64_t>(x));
            // Unsigned values are zero-extended instead, so a uint8 of 255 arrives as 255.
            if constexpr (std::is_unsigned_v<X>) v = static_cast<uint64_t>(x);
          } else if constexpr (std::is_same_v<X, std::string>) {
            text = x;
          } else if constexpr (std::is_same_v<X, core::Time>) {
            v = static_cast<uint64_t>(x.Unix());
            nsec = static_cast<uint32_t>(x.Nanosecond());
          } else if constexpr (std::is_same_v<X, core::IP>) {
            d = x.span();
          } else if constexpr (std::is_same_v<X, core::Bytes>) {
            d = x.span();
          }
        },
        f.Value);
    w.put(static_cast<uint32_t>(v));
    w.put(static_cast<uint32_t>(v >> 32));
    // A time takes no bytes of data: its offset word is 0 and its length word carries the
    // nanoseconds, which Go passes to time.Unix. For example, 1.5 s after the epoch gives v=1 and
    // nsec=500000000.
    if (std::holds_alternative<core::Time>(f.Value)) {
      w.put(0);
      w.put(nsec);
    } else if (std::holds_alternative<std::string>(f.Value)) {
      addStr(text);
    } else {
      // For numbers d is empty, which writes a zero-length pair and keeps the per-field word count
      // fixed.
      add(d);
    }
    // A raw value is sent when its view has data or a length, and Go copies those bytes into
    // RawValue.
    if (f.RawValue.data() != nullptr || !f.RawValue.empty()) {
      w.put(1);
      add(f.RawValue.span());
    } else {
      w.put(0);
    }
  }
  // out goes to r[0..3] and data to r[4..7].
  SetBytes(t, r, w.b);
  SetBytes(t, r + 4, data);
}

// interpretTemplate(h []byte, meta []byte) (out, names []byte)
void InterpretTemplate(Task* t, Slot* a, Slot* r, const void*) {
  auto* in = Handle<ipfix::Interpreter>(t, a);
  if (in == nullptr) return;
  // Go sends exactly one template, in the putTemplates layout.
  WordReader rd{Bytes(a + 4)};
  auto trs = ReadTemplates(rd);
  Words w;
  std::string names;
  // One (offset, length) pair is written per field of that template, naming into names. Go reads
  // one pair per field of its own record in the same order, so the two counts agree.
  if (!trs.empty()) {
    for (const auto& f : in->InterpretTemplate(trs[0])) {
      w.put(static_cast<uint32_t>(names.size()));
      w.put(static_cast<uint32_t>(f.Name.size()));
      names += f.Name;
    }
  }
  SetBytes(t, r, w.b);
  SetBytes(t, r + 4, names);
}

// addDictionaryEntry(h []byte, name string, fieldID uint16, enterpriseID uint32, t FieldType)
void AddDictionaryEntry(Task* t, Slot* a, Slot*, const void*) {
  auto* in = Handle<ipfix::Interpreter>(t, a);
  if (in == nullptr) return;
  // Slots: handle a[0..3], name a[4..6], field ID a[7], enterprise ID a[8], type a[9], which makes
  // ten arguments.
  ipfix::DictionaryEntry e;
  e.Name = std::string(Str(a + 4));
  e.FieldID = static_cast<uint16_t>(a[7].u);
  e.EnterpriseID = static_cast<uint32_t>(a[8].u);
  e.Type = static_cast<ipfix::FieldType>(a[9].i);
  in->AddDictionaryEntry(e);
}

// Go calls this lazily from Filter.fields, so a zero Filter gets its field part on the first Set,
// Clear or NewWalker.
void NewFilter(Task* t, Slot*, Slot* r, const void*) { SetHandle(t, r, std::make_shared<ipfix::Filter>()); }

// filterSet(h []byte, enterpriseID uint32, fieldID uint16, on bool)
void FilterSet(Task* t, Slot* a, Slot*, const void*) {
  auto* f = Handle<ipfix::Filter>(t, a);
  if (f == nullptr) return;
  // Arguments are the enterprise ID a[4], field ID a[5] and on a[6].
  if (a[6].u != 0) {
    f->Set(static_cast<uint32_t>(a[4].u), static_cast<uint16_t>(a[5].u));
  } else {
    f->Clear(static_cast<uint32_t>(a[4].u), static_cast<uint16_t>(a[5].u));
  }
}

// filterIsSet(h []byte, enterpriseID uint32, fieldID uint16) bool
void FilterIsSet(Task* t, Slot* a, Slot* r, const void*) {
  // Go's IsSet calls this only for a made handle; for a zero Filter, Go answers true without
  // asking.
  if (auto* f = Handle<ipfix::Filter>(t, a)) {
    r[0].u = f->IsSet(static_cast<uint32_t>(a[4].u), static_cast<uint16_t>(a[5].u));
  }
}

// A walker with the filter it walks with (shared with the program's Filter).
struct WalkerBox {
  // Owning the filter keeps it alive as long as the walker, which was given only its raw pointer.
  std::shared_ptr<ipfix::Filter> filter;
  std::unique_ptr<ipfix::Walker> walker;
  // Remembered here because the callback in Walk tags every call kind 2 while header-only mode is
  // on.
  bool headerOnly = false;
};

// newWalker(filter []byte, filtering bool, templateCapacity, specifierCapacity int) []byte
void NewWalker(Task* t, Slot* a, Slot* r, const void*) {
  auto box = std::make_shared<WalkerBox>();
  // a[4] is the filtering flag, with the filter handle in a[0..3]; without it, the walker gets a
  // null filter.
  if (a[4].u != 0) {
    box->filter = Shared<ipfix::Filter>(t, a);
    if (box->filter == nullptr) return;
  }
  box->walker =
      std::move(ipfix::NewWalker(box->filter.get(), static_cast<int>(a[5].i), static_cast<int>(a[6].i)).value);
  SetHandle(t, r, std::move(box));
}

// walkerHeaderOnly(h []byte, on bool)
void WalkerHeaderOnly(Task* t, Slot* a, Slot*, const void*) {
  if (auto* box = Handle<WalkerBox>(t, a)) {
    box->headerOnly = a[4].u != 0;
    // The flag is set on both the box and the walker, so the walk's behaviour and the kind tags in
    // Walk agree.
    box->walker->SetHeaderOnly(box->headerOnly);
  }
}

// walk(h []byte, version uint16, versionOn bool, domain uint32, domainOn bool, buf []byte)
//   (calls []byte, code int, msg string)
// The calls the walk makes, in order: the header (6 words) once, then per
// call its kind (0 a field, 1 the end of a record, 2 the header alone), set
// and record indexes, enterprise and field IDs and the value's offset and
// length in buf.
void Walk(Task* t, Slot* a, Slot* r, const void*) {
  auto* box = Handle<WalkerBox>(t, a);
  if (box == nullptr) return;
  // The header part of a Go Filter lives only on the Go side (WalkBuffer copies it), so before
  // each walk its values are pushed into the C++ filter. A walker made without a filter ignores
  // them.
  if (box->filter != nullptr) {
    ipfix::HeaderFilter& hf = *box->filter;
    if (a[5].u != 0) {
      hf.SetVersion(static_cast<uint16_t>(a[4].u));
    } else {
      // Even when off, the value is copied, so the C++ filter's fields mirror Go's HeaderFilter
      // exactly.
      hf.Version = static_cast<uint16_t>(a[4].u);
      hf.ClearVersion();
    }
    if (a[7].u != 0) {
      hf.SetDomainID(static_cast<uint32_t>(a[6].u));
    } else {
      hf.DomainID = static_cast<uint32_t>(a[6].u);
      hf.ClearDomainID();
    }
  }
  std::span<const uint8_t> buf = Bytes(a + 8);
  Words w;
  // The six header words are written only with the first call. A walk that makes no call sends an
  // empty stream, and Go's Record keeps a zero header.
  bool first = true;
  auto cb = [&](ipfix::Record& rec, uint32_t eid, uint16_t fid, std::span<const uint8_t> v) -> core::Error {
    if (first) {
      first = false;
      for (uint32_t x : {uint32_t{rec.Version}, uint32_t{rec.Length}, rec.SysUptime, rec.ExportTime, rec.SequenceNumber,
                         rec.DomainID}) {
        w.put(x);
      }
    }
    // In header-only mode every call is tagged 2; otherwise 1 marks the end of a record and 0 a
    // field.
    w.put(box->headerOnly ? 2 : rec.EndOfRecord ? 1 : 0);
    w.put(static_cast<uint32_t>(rec.SetID));
    w.put(static_cast<uint32_t>(rec.DataRecordID));
    w.put(eid);
    w.put(fid);
    // Values are views into buf, so the pointer difference is their offset, and Go slices buf with
    // it. An empty value is sent as offset 0.
    w.put(v.empty() ? 0 : static_cast<uint32_t>(v.data() - buf.data()));
    w.put(static_cast<uint32_t>(v.size()));
    // The callback never fails, so the C++ walk always runs to its end. Go then replays the
    // recorded calls and stops at the first error a program's callback returns for a field, giving
    // that error instead of the walk's own.
    return {};
  };
  core::Error err = box->walker->WalkBuffer(buf, cb);
  // calls goes to r[0..3] and the walk's error to r[4..11].
  SetBytes(t, r, w.b);
  SetErr(t, r + 4, err);
}

}  // namespace ipfix_natives

// Each entry gives a Go function name, its native, and its argument and result slot counts. A
// scalar or bool takes one slot, a string three, and a slice or handle four. For example, walk
// takes 4+1+1+1+1+4 = 12 argument slots and returns 4+1+3 = 8. The names must match the bodiless
// declarations in kSource, and path is the import path the package is given.
gointerp::native::Package IpfixPackage(std::string_view path) {
  return {std::string(path),
          std::string(ipfix_natives::kSource),
          {
              {"fieldTypeList", ipfix_natives::FieldTypeList, 0, 8},
              {"newSession", ipfix_natives::NewSession, 1, 4},
              {"sessionVersion", ipfix_natives::SessionVersion, 4, 1},
              {"parse", ipfix_natives::Parse, 9, 12},
              {"marshal", ipfix_natives::Marshal, 13, 8},
              {"lookupTemplates", ipfix_natives::LookupTemplates, 8, 8},
              {"exportTemplates", ipfix_natives::ExportTemplates, 4, 4},
              {"loadTemplates", ipfix_natives::LoadTemplates, 8, 0},
              {"readHeader", ipfix_natives::ReadHeader, 4, 6},
              {"IpfixNameLookup", ipfix_natives::IpfixNameLookup, 3, 3},
              {"IpfixIDLookup", ipfix_natives::IpfixIDLookup, 2, 4},
              {"IPfixIDTypeLookup", ipfix_natives::IpfixIDTypeLookup, 2, 2},
              {"NetflowV9NameLookup", ipfix_natives::NetflowNameLookup, 3, 2},
              {"NetflowV9IDLookup", ipfix_natives::NetflowIDLookup, 1, 4},
              {"NetflowV9IDTypeLookup", ipfix_natives::NetflowIDTypeLookup, 1, 2},
              {"LookupAndIdentify", ipfix_natives::LookupAndIdentify, 3, 4},
              {"newInterpreter", ipfix_natives::NewInterpreter, 6, 5},
              {"interpret", ipfix_natives::Interpret, 13, 8},
              {"interpretTemplate", ipfix_natives::InterpretTemplate, 8, 8},
              {"addDictionaryEntry", ipfix_natives::AddDictionaryEntry, 10, 0},
              {"newFilter", ipfix_natives::NewFilter, 0, 4},
              {"filterSet", ipfix_natives::FilterSet, 7, 0},
              {"filterIsSet", ipfix_natives::FilterIsSet, 6, 1},
              {"newWalker", ipfix_natives::NewWalker, 7, 4},
              {"walkerHeaderOnly", ipfix_natives::WalkerHeaderOnly, 5, 0},
              {"walk", ipfix_natives::Walk, 12, 8},
          }};
}

}  // namespace ingest::processors::plugin::goengine
