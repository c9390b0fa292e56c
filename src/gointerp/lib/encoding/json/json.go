package json

import (
	"bytes"
	"errors"
	"io"
	"strconv"
)

// A type as the error values name it (String gives Go's spelling).
type reflectType interface {
	String() string
}

type typeName struct{ s string }

func (t *typeName) String() string { return t.s }

func typeOf(s string) reflectType {
	if s == "" {
		return nil
	}
	return &typeName{s}
}

type Marshaler interface {
	MarshalJSON() ([]byte, error)
}

type Unmarshaler interface {
	UnmarshalJSON([]byte) error
}

type SyntaxError struct {
	msg    string
	Offset int64
}

func (e *SyntaxError) Error() string { return e.msg }

type UnmarshalTypeError struct {
	Value  string
	Type   reflectType
	Offset int64
	Struct string
	Field  string
}

func (e *UnmarshalTypeError) Error() string {
	if e.Struct != "" || e.Field != "" {
		return "json: cannot unmarshal " + e.Value + " into Go struct field " + e.Struct + "." + e.Field + " of type " + e.Type.String()
	}
	return "json: cannot unmarshal " + e.Value + " into Go value of type " + e.Type.String()
}

type InvalidUnmarshalError struct {
	Type reflectType
}

func (e *InvalidUnmarshalError) Error() string {
	if e.Type == nil {
		return "json: Unmarshal(nil)"
	}
	if len(e.Type.String()) > 0 && e.Type.String()[0] != '*' {
		return "json: Unmarshal(non-pointer " + e.Type.String() + ")"
	}
	return "json: Unmarshal(nil " + e.Type.String() + ")"
}

type UnsupportedTypeError struct {
	Type reflectType
}

func (e *UnsupportedTypeError) Error() string {
	return "json: unsupported type: " + e.Type.String()
}

type UnsupportedValueError struct {
	Str string
}

func (e *UnsupportedValueError) Error() string {
	return "json: unsupported value: " + e.Str
}

type MarshalerError struct {
	Type       reflectType
	Err        error
	sourceFunc string
}

func (e *MarshalerError) Error() string {
	srcFunc := e.sourceFunc
	if srcFunc == "" {
		srcFunc = "MarshalJSON"
	}
	return "json: error calling " + srcFunc + " for type " + e.Type.String() + ": " + e.Err.Error()
}

func (e *MarshalerError) Unwrap() error { return e.Err }

type RawMessage []byte

func (m RawMessage) MarshalJSON() ([]byte, error) {
	if m == nil {
		return []byte("null"), nil
	}
	return m, nil
}

func (m *RawMessage) UnmarshalJSON(data []byte) error {
	if m == nil {
		return errors.New("json.RawMessage: UnmarshalJSON on nil pointer")
	}
	*m = append((*m)[0:0], data...)
	return nil
}

type Number string

func (n Number) String() string { return string(n) }

func (n Number) Float64() (float64, error) {
	return strconv.ParseFloat(string(n), 64)
}

func (n Number) Int64() (int64, error) {
	return strconv.ParseInt(string(n), 10, 64)
}

type Delim rune

func (d Delim) String() string {
	return string(d)
}

type Token any

// The outcome codes of the natives.
const (
	resOK = iota
	resSyntax
	resUnsupportedType
	resUnsupportedValue
	resMarshaler
	resMarshalerSyntax
	resUnmarshalType
	resInvalidUnmarshal
	resText
	resError
)

func makeError(code int, s1, s2, s3, s4 string, off int64, err error) error {
	switch code {
	case resOK:
		return nil
	case resSyntax:
		return &SyntaxError{s1, off}
	case resUnsupportedType:
		return &UnsupportedTypeError{typeOf(s1)}
	case resUnsupportedValue:
		return &UnsupportedValueError{s1}
	case resMarshaler:
		return &MarshalerError{typeOf(s1), err, s2}
	case resMarshalerSyntax:
		return &MarshalerError{typeOf(s1), &SyntaxError{s3, off}, s2}
	case resUnmarshalType:
		return &UnmarshalTypeError{s1, typeOf(s2), off, s3, s4}
	case resInvalidUnmarshal:
		return &InvalidUnmarshalError{typeOf(s1)}
	case resText:
		return errors.New(s1)
	}
	return err
}

// The native halves. numberProto and rawProto carry the dynamic types
// Number and RawMessage.
func marshal(v any, escapeHTML bool, numberProto, rawProto any) (b []byte, code int, s1, s2, s3 string, off int64, err error)
func unmarshal(data []byte, v any, useNumber, disallowUnknown bool, numberProto, rawProto any) (code int, s1, s2, s3, s4 string, off int64, err error)
func compact(src []byte, escapeHTML bool) (b []byte, msg string, off int64)
func indent(src []byte, prefix, indent string) (b []byte, msg string, off int64)

// scanValue finds the end of the first value in data: n > 0 is its
// length; n == -1 asks for more input; n == -2 is a syntax error (msg at
// base+off); n == -3 means data ends inside a value and n == -4 that it
// holds only blanks (both only when atEOF).
func scanValue(data []byte, atEOF bool, base int64) (n int, msg string, off int64)

func Valid(data []byte) bool

// The dynamic types the natives need, boxed once.
var (
	numberProto any = Number("")
	rawProto    any = RawMessage(nil)
)

func marshalOpts(v any, escapeHTML bool) ([]byte, error) {
	b, code, s1, s2, s3, off, err := marshal(v, escapeHTML, numberProto, rawProto)
	if code != resOK {
		return nil, makeError(code, s1, s2, s3, "", off, err)
	}
	return b, nil
}

func Marshal(v any) ([]byte, error) {
	return marshalOpts(v, true)
}

func MarshalIndent(v any, prefix, indentStr string) ([]byte, error) {
	b, err := Marshal(v)
	if err != nil {
		return nil, err
	}
	out, msg, off := indent(b, prefix, indentStr)
	if msg != "" {
		return nil, &SyntaxError{msg, off}
	}
	return out, nil
}

func unmarshalWith(data []byte, v any, useNumber, disallow bool) error {
	code, s1, s2, s3, s4, off, err := unmarshal(data, v, useNumber, disallow, numberProto, rawProto)
	return unmarshalErr(code, s1, s2, s3, s4, off, err)
}

func unmarshalErr(code int, s1, s2, s3, s4 string, off int64, err error) error {
	if code == resError && s1 != "" {
		if ute, ok := err.(*UnmarshalTypeError); ok {
			ute.Struct = s3
			ute.Field = s4
		}
	}
	return makeError(code, s1, s2, s3, s4, off, err)
}

func Unmarshal(data []byte, v any) error {
	code, s1, s2, s3, s4, off, err := unmarshal(data, v, false, false, numberProto, rawProto)
	if code == resOK {
		return nil
	}
	return unmarshalErr(code, s1, s2, s3, s4, off, err)
}

func Compact(dst *bytes.Buffer, src []byte) error {
	out, msg, off := compact(src, false)
	if msg != "" {
		return &SyntaxError{msg, off}
	}
	dst.Write(out)
	return nil
}

func Indent(dst *bytes.Buffer, src []byte, prefix, indentStr string) error {
	out, msg, off := indent(src, prefix, indentStr)
	if msg != "" {
		return &SyntaxError{msg, off}
	}
	dst.Write(out)
	return nil
}

const hexDigits = "0123456789abcdef"

func HTMLEscape(dst *bytes.Buffer, src []byte) {
	start := 0
	for i, c := range src {
		if c == '<' || c == '>' || c == '&' {
			dst.Write(src[start:i])
			dst.WriteString(`\u00`)
			dst.WriteByte(hexDigits[c>>4])
			dst.WriteByte(hexDigits[c&0xF])
			start = i + 1
		}
		if c == 0xE2 && i+2 < len(src) && src[i+1] == 0x80 && src[i+2]&^1 == 0xA8 {
			dst.Write(src[start:i])
			dst.WriteString(`\u202`)
			dst.WriteByte(hexDigits[src[i+2]&0xF])
			start = i + 3
		}
	}
	dst.Write(src[start:])
}

// ---- streams ----

type Encoder struct {
	w          io.Writer
	err        error
	escapeHTML bool
	prefix     string
	indent     string
}

func NewEncoder(w io.Writer) *Encoder {
	return &Encoder{w: w, escapeHTML: true}
}

func (enc *Encoder) Encode(v any) error {
	if enc.err != nil {
		return enc.err
	}
	b, err := marshalOpts(v, enc.escapeHTML)
	if err != nil {
		return err
	}
	b = append(b, '\n')
	if enc.prefix != "" || enc.indent != "" {
		out, msg, off := indent(b, enc.prefix, enc.indent)
		if msg != "" {
			return &SyntaxError{msg, off}
		}
		b = out
	}
	if _, err = enc.w.Write(b); err != nil {
		enc.err = err
	}
	return err
}

func (enc *Encoder) SetIndent(prefix, indent string) {
	enc.prefix = prefix
	enc.indent = indent
}

func (enc *Encoder) SetEscapeHTML(on bool) { enc.escapeHTML = on }

const (
	tokenTopValue = iota
	tokenArrayStart
	tokenArrayValue
	tokenArrayComma
	tokenObjectStart
	tokenObjectKey
	tokenObjectColon
	tokenObjectValue
	tokenObjectComma
)

type Decoder struct {
	r          io.Reader
	buf        []byte
	scanp      int
	scanned    int64
	err        error
	useNumber  bool
	disallow   bool
	tokenState int
	tokenStack []int
}

func NewDecoder(r io.Reader) *Decoder { return &Decoder{r: r} }

func (dec *Decoder) UseNumber() { dec.useNumber = true }

func (dec *Decoder) DisallowUnknownFields() { dec.disallow = true }

func (dec *Decoder) Decode(v any) error {
	if dec.err != nil {
		return dec.err
	}
	if err := dec.tokenPrepareForDecode(); err != nil {
		return err
	}
	if !dec.tokenValueAllowed() {
		return &SyntaxError{msg: "not at beginning of value", Offset: dec.InputOffset()}
	}
	n, err := dec.readValue()
	if err != nil {
		return err
	}
	data := dec.buf[dec.scanp : dec.scanp+n]
	dec.scanp += n
	err = unmarshalWith(data, v, dec.useNumber, dec.disallow)
	dec.tokenValueEnd()
	return err
}

func (dec *Decoder) Buffered() io.Reader {
	return bytes.NewReader(dec.buf[dec.scanp:])
}

func (dec *Decoder) readValue() (int, error) {
	var err error
	for {
		n, msg, off := scanValue(dec.buf[dec.scanp:], err != nil, dec.InputOffset())
		switch n {
		case -1:
		case -2:
			dec.err = &SyntaxError{msg, off}
			return 0, dec.err
		case -3, -4:
			if err == io.EOF && n == -3 {
				err = io.ErrUnexpectedEOF
			}
			dec.err = err
			return 0, err
		default:
			return n, nil
		}
		if err != nil {
			dec.err = err
			return 0, err
		}
		err = dec.refill()
	}
}

func (dec *Decoder) refill() error {
	if dec.scanp > 0 {
		dec.scanned += int64(dec.scanp)
		n := copy(dec.buf, dec.buf[dec.scanp:])
		dec.buf = dec.buf[:n]
		dec.scanp = 0
	}
	const minRead = 512
	if cap(dec.buf)-len(dec.buf) < minRead {
		newBuf := make([]byte, len(dec.buf), 2*cap(dec.buf)+minRead)
		copy(newBuf, dec.buf)
		dec.buf = newBuf
	}
	n, err := dec.r.Read(dec.buf[len(dec.buf):cap(dec.buf)])
	dec.buf = dec.buf[0 : len(dec.buf)+n]
	return err
}

func (dec *Decoder) tokenPrepareForDecode() error {
	switch dec.tokenState {
	case tokenArrayComma:
		c, err := dec.peek()
		if err != nil {
			return err
		}
		if c != ',' {
			return &SyntaxError{"expected comma after array element", dec.InputOffset()}
		}
		dec.scanp++
		dec.tokenState = tokenArrayValue
	case tokenObjectColon:
		c, err := dec.peek()
		if err != nil {
			return err
		}
		if c != ':' {
			return &SyntaxError{"expected colon after object key", dec.InputOffset()}
		}
		dec.scanp++
		dec.tokenState = tokenObjectValue
	}
	return nil
}

func (dec *Decoder) tokenValueAllowed() bool {
	switch dec.tokenState {
	case tokenTopValue, tokenArrayStart, tokenArrayValue, tokenObjectValue:
		return true
	}
	return false
}

func (dec *Decoder) tokenValueEnd() {
	switch dec.tokenState {
	case tokenArrayStart, tokenArrayValue:
		dec.tokenState = tokenArrayComma
	case tokenObjectValue:
		dec.tokenState = tokenObjectComma
	}
}

func (dec *Decoder) Token() (Token, error) {
	for {
		c, err := dec.peek()
		if err != nil {
			return nil, err
		}
		switch c {
		case '[', '{':
			if !dec.tokenValueAllowed() {
				return dec.tokenError(c)
			}
			dec.scanp++
			dec.tokenStack = append(dec.tokenStack, dec.tokenState)
			dec.tokenState = tokenArrayStart
			if c == '{' {
				dec.tokenState = tokenObjectStart
			}
			return Delim(c), nil
		case ']', '}':
			start, comma := tokenArrayStart, tokenArrayComma
			if c == '}' {
				start, comma = tokenObjectStart, tokenObjectComma
			}
			if dec.tokenState != start && dec.tokenState != comma {
				return dec.tokenError(c)
			}
			dec.scanp++
			dec.tokenState = dec.tokenStack[len(dec.tokenStack)-1]
			dec.tokenStack = dec.tokenStack[:len(dec.tokenStack)-1]
			dec.tokenValueEnd()
			return Delim(c), nil
		case ':':
			if dec.tokenState != tokenObjectColon {
				return dec.tokenError(c)
			}
			dec.scanp++
			dec.tokenState = tokenObjectValue
			continue
		case ',':
			if dec.tokenState == tokenArrayComma {
				dec.scanp++
				dec.tokenState = tokenArrayValue
				continue
			}
			if dec.tokenState == tokenObjectComma {
				dec.scanp++
				dec.tokenState = tokenObjectKey
				continue
			}
			return dec.tokenError(c)
		case '"':
			if dec.tokenState == tokenObjectStart || dec.tokenState == tokenObjectKey {
				var x string
				old := dec.tokenState
				dec.tokenState = tokenTopValue
				err := dec.Decode(&x)
				dec.tokenState = old
				if err != nil {
					return nil, err
				}
				dec.tokenState = tokenObjectColon
				return x, nil
			}
			fallthrough
		default:
			if !dec.tokenValueAllowed() {
				return dec.tokenError(c)
			}
			var x any
			if err := dec.Decode(&x); err != nil {
				return nil, err
			}
			return x, nil
		}
	}
}

func quoteChar(c byte) string {
	if c == '\'' {
		return `'\''`
	}
	if c == '"' {
		return `'"'`
	}
	s := strconv.Quote(string(rune(c)))
	return "'" + s[1:len(s)-1] + "'"
}

func (dec *Decoder) tokenError(c byte) (Token, error) {
	var context string
	switch dec.tokenState {
	case tokenTopValue, tokenArrayStart, tokenArrayValue, tokenObjectValue:
		context = " looking for beginning of value"
	case tokenArrayComma:
		context = " after array element"
	case tokenObjectKey:
		context = " looking for beginning of object key string"
	case tokenObjectColon:
		context = " after object key"
	case tokenObjectComma:
		context = " after object key:value pair"
	}
	return nil, &SyntaxError{"invalid character " + quoteChar(c) + context, dec.InputOffset()}
}

func (dec *Decoder) More() bool {
	c, err := dec.peek()
	return err == nil && c != ']' && c != '}'
}

func (dec *Decoder) peek() (byte, error) {
	var err error
	for {
		for i := dec.scanp; i < len(dec.buf); i++ {
			c := dec.buf[i]
			if c == ' ' || c == '\t' || c == '\r' || c == '\n' {
				continue
			}
			dec.scanp = i
			return c, nil
		}
		if err != nil {
			return 0, err
		}
		err = dec.refill()
	}
}

func (dec *Decoder) InputOffset() int64 {
	return dec.scanned + int64(dec.scanp)
}
