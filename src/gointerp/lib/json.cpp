// Package encoding/json: the scanner, the encoder and the decoder are
// native and walk values by their type descriptors (struct fields with
// their tags, kinds, element types), calling MarshalJSON/MarshalText and
// UnmarshalJSON/UnmarshalText back into the program; the error types,
// Number, RawMessage and the stream Encoder/Decoder are Go.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/gofmt.h"
#include "core/json.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/runtime/map.h"

namespace gointerp::lib {

namespace {

constexpr std::string_view kJsonSource =
    R"go(package json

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
)go";

using runtime::Kind;
using runtime::Object;
using TD = runtime::TypeDesc;

// Outcome codes shared with the Go half (the res* constants).
enum Res : int64_t {
  kOK,
  kSyntax,
  kUnsupportedType,
  kUnsupportedValue,
  kMarshaler,
  kMarshalerSyntax,
  kUnmarshalType,
  kInvalidUnmarshal,
  kText,
  kError,
};

// (Most bytes tested are above the blanks: one comparison for those.)
bool IsSpace(uint8_t c) { return c <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\n'); }
bool IsHexDigit(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The escapes of one byte after a backslash in a string.
bool SimpleEscape(uint8_t c) {
  return c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't' || c == '\\' || c == '/' || c == '"';
}
bool IsSigned(Kind k) { return k >= Kind::Int && k <= Kind::Int64; }
bool IsUnsigned(Kind k) { return k >= Kind::Uint && k <= Kind::Uintptr; }
bool IsFloat(Kind k) { return k == Kind::Float32 || k == Kind::Float64; }

// ---- the scanner: a byte-at-a-time state machine giving the reader's
// error texts and offsets ----

std::string QuoteChar(uint8_t c) {
  if (c == '\'') return R"('\'')";
  if (c == '"') return R"('"')";
  std::string r;
  core::AppendRune(r, c);
  std::string q = core::Quote(r);
  return "'" + q.substr(1, q.size() - 2) + "'";
}

class Scanner {
 public:
  enum Op {
    kContinue,
    kBeginLiteral,
    kBeginObject,
    kObjectKey,
    kObjectValue,
    kEndObject,
    kBeginArray,
    kArrayValue,
    kEndArray,
    kSkipSpace,
    kEnd,
    kError,
  };
  static constexpr size_t kMaxDepth = 10000;

  int Step(uint8_t c) { return (this->*step_)(c); }
  // The end of input: kEnd when a whole value was read, else kError.
  int Eof() {
    if (!err.empty()) return kError;
    if (endTop_) return kEnd;
    Step(' ');
    if (endTop_) return kEnd;
    if (err.empty()) err = "unexpected end of JSON input";
    return kError;
  }
  bool EndTop() const { return endTop_; }
  int EndValue(uint8_t c) { return StateEndValue(c); }

  std::string err;    // the error's text, once there is one
  int64_t bytes = 0;  // bytes read (the callers count them)
  int64_t errAt = 0;  // `bytes` when the error was found

 private:
  using StepFn = int (Scanner::*)(uint8_t);
  enum Parse { kParseKey, kParseValue, kParseArray };

  int Error(uint8_t c, std::string_view context) {
    step_ = &Scanner::StateError;
    err = "invalid character " + QuoteChar(c) + " " + std::string(context);
    errAt = bytes;
    return kError;
  }
  int StateError(uint8_t) { return kError; }
  int Push(uint8_t c, Parse p, int success) {
    parse_.push_back(p);
    if (parse_.size() <= kMaxDepth) return success;
    return Error(c, "exceeded max depth");
  }
  void Pop() {
    parse_.pop_back();
    if (parse_.empty()) {
      step_ = &Scanner::StateEndTop;
      endTop_ = true;
    } else {
      step_ = &Scanner::StateEndValue;
    }
  }
  int StateBeginValueOrEmpty(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    if (c == ']') return StateEndValue(c);
    return StateBeginValue(c);
  }
  int StateBeginValue(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    switch (c) {
      case '{':
        step_ = &Scanner::StateBeginStringOrEmpty;
        return Push(c, kParseKey, kBeginObject);
      case '[':
        step_ = &Scanner::StateBeginValueOrEmpty;
        return Push(c, kParseArray, kBeginArray);
      case '"':
        step_ = &Scanner::StateInString;
        return kBeginLiteral;
      case '-':
        step_ = &Scanner::StateNeg;
        return kBeginLiteral;
      case '0':
        step_ = &Scanner::State0;
        return kBeginLiteral;
      case 't':
        step_ = &Scanner::StateT;
        return kBeginLiteral;
      case 'f':
        step_ = &Scanner::StateF;
        return kBeginLiteral;
      case 'n':
        step_ = &Scanner::StateN;
        return kBeginLiteral;
      default:
        break;
    }
    if (c >= '1' && c <= '9') {
      step_ = &Scanner::State1;
      return kBeginLiteral;
    }
    return Error(c, "looking for beginning of value");
  }
  int StateBeginStringOrEmpty(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    if (c == '}') {
      parse_.back() = kParseValue;
      return StateEndValue(c);
    }
    return StateBeginString(c);
  }
  int StateBeginString(uint8_t c) {
    if (IsSpace(c)) return kSkipSpace;
    if (c == '"') {
      step_ = &Scanner::StateInString;
      return kBeginLiteral;
    }
    return Error(c, "looking for beginning of object key string");
  }
  int StateEndValue(uint8_t c) {
    if (parse_.empty()) {
      step_ = &Scanner::StateEndTop;
      endTop_ = true;
      return StateEndTop(c);
    }
    if (IsSpace(c)) {
      step_ = &Scanner::StateEndValue;
      return kSkipSpace;
    }
    switch (parse_.back()) {
      case kParseKey:
        if (c == ':') {
          parse_.back() = kParseValue;
          step_ = &Scanner::StateBeginValue;
          return kObjectKey;
        }
        return Error(c, "after object key");
      case kParseValue:
        if (c == ',') {
          parse_.back() = kParseKey;
          step_ = &Scanner::StateBeginString;
          return kObjectValue;
        }
        if (c == '}') {
          Pop();
          return kEndObject;
        }
        return Error(c, "after object key:value pair");
      case kParseArray:
        if (c == ',') {
          step_ = &Scanner::StateBeginValue;
          return kArrayValue;
        }
        if (c == ']') {
          Pop();
          return kEndArray;
        }
        return Error(c, "after array element");
    }
    return Error(c, "");
  }
  int StateEndTop(uint8_t c) {
    if (!IsSpace(c)) Error(c, "after top-level value");
    return kEnd;
  }
  int StateInString(uint8_t c) {
    if (c == '"') {
      step_ = &Scanner::StateEndValue;
      return kContinue;
    }
    if (c == '\\') {
      step_ = &Scanner::StateInStringEsc;
      return kContinue;
    }
    if (c < 0x20) return Error(c, "in string literal");
    return kContinue;
  }
  int StateInStringEsc(uint8_t c) {
    if (SimpleEscape(c)) {
      step_ = &Scanner::StateInString;
      return kContinue;
    }
    if (c == 'u') {
      hex_ = 0;
      step_ = &Scanner::StateInStringEscU;
      return kContinue;
    }
    return Error(c, "in string escape code");
  }
  int StateInStringEscU(uint8_t c) {
    if (IsHexDigit(c)) {
      if (++hex_ == 4) step_ = &Scanner::StateInString;
      return kContinue;
    }
    return Error(c, "in \\u hexadecimal character escape");
  }
  int StateNeg(uint8_t c) {
    if (c == '0') {
      step_ = &Scanner::State0;
      return kContinue;
    }
    if (c >= '1' && c <= '9') {
      step_ = &Scanner::State1;
      return kContinue;
    }
    return Error(c, "in numeric literal");
  }
  int State1(uint8_t c) {
    if (c >= '0' && c <= '9') return kContinue;
    return State0(c);
  }
  int State0(uint8_t c) {
    if (c == '.') {
      step_ = &Scanner::StateDot;
      return kContinue;
    }
    if (c == 'e' || c == 'E') {
      step_ = &Scanner::StateE;
      return kContinue;
    }
    return StateEndValue(c);
  }
  int StateDot(uint8_t c) {
    if (c >= '0' && c <= '9') {
      step_ = &Scanner::StateDot0;
      return kContinue;
    }
    return Error(c, "after decimal point in numeric literal");
  }
  int StateDot0(uint8_t c) {
    if (c >= '0' && c <= '9') return kContinue;
    if (c == 'e' || c == 'E') {
      step_ = &Scanner::StateE;
      return kContinue;
    }
    return StateEndValue(c);
  }
  int StateE(uint8_t c) {
    if (c == '+' || c == '-') {
      step_ = &Scanner::StateESign;
      return kContinue;
    }
    return StateESign(c);
  }
  int StateESign(uint8_t c) {
    if (c >= '0' && c <= '9') {
      step_ = &Scanner::StateE0;
      return kContinue;
    }
    return Error(c, "in exponent of numeric literal");
  }
  int StateE0(uint8_t c) {
    if (c >= '0' && c <= '9') return kContinue;
    return StateEndValue(c);
  }
  // true, false and null: the rest of the word, one byte at a time.
  int Literal(uint8_t c) {
    if (c == word_[pos_]) {
      if (word_[++pos_] == '\0') step_ = &Scanner::StateEndValue;
      return kContinue;
    }
    std::string ctx = "in literal ";
    ctx += word_;
    ctx += " (expecting '";
    ctx += word_[pos_];
    ctx += "')";
    return Error(c, ctx);
  }
  int StartWord(const char* w, uint8_t c) {
    word_ = w;
    pos_ = 1;
    step_ = &Scanner::Literal;
    return Literal(c);
  }
  int StateT(uint8_t c) { return StartWord("true", c); }
  int StateF(uint8_t c) { return StartWord("false", c); }
  int StateN(uint8_t c) { return StartWord("null", c); }

  StepFn step_ = &Scanner::StateBeginValue;
  std::vector<Parse> parse_;
  bool endTop_ = false;
  int hex_ = 0;
  const char* word_ = "";
  size_t pos_ = 0;
};

// Whether `s` is printable ASCII without a backslash (a member name that
// reads as written), eight bytes at a time.
bool PlainASCII(std::string_view s) {
  constexpr uint64_t kOnes = ~uint64_t{0} / 255;
  constexpr uint64_t kHigh = kOnes * 0x80;
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const uint8_t* e = p + s.size();
  for (; e - p >= 8; p += 8) {
    uint64_t x;
    std::memcpy(&x, p, 8);
    const uint64_t b = x ^ (kOnes * '\\');
    // High bits: bytes from 0x80, bytes below 0x20 (the low seven bits
    // plus 0x60 do not reach 0x80), and the zero bytes of b (exact: no
    // borrow between bytes, as each byte's own high bit is cleared first).
    const uint64_t low = ~(((x & ~kHigh) + kOnes * 0x60) | x) & kHigh;
    const uint64_t zero = ~(((b & ~kHigh) + ~kHigh) | b | ~kHigh);
    if (((x & kHigh) | low | zero) != 0) return false;
  }
  // The rest (most names are shorter than a word) by a table.
  static constexpr auto kPlain = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) t[c] = c != '\\';
    return t;
  }();
  bool plain = true;
  for (; p != e; ++p) plain &= kPlain[*p];
  return plain;
}

// The first byte from `p` on that is a quote or a backslash, or `e`:
// sixteen bytes at a time where SSE2 is there, then eight.
const uint8_t* PlainEnd(const uint8_t* p, const uint8_t* e) {
  constexpr uint64_t kOnes = ~uint64_t{0} / 255;
  constexpr uint64_t kHigh = kOnes * 0x80;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
  for (; e - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
    if (m != 0) return p + std::countr_zero(static_cast<unsigned>(m));
  }
#endif
  while (e - p >= 8) {
    uint64_t x;
    std::memcpy(&x, p, 8);
    uint64_t q = x ^ (kOnes * '"');
    uint64_t b = x ^ (kOnes * '\\');
    // A high bit for each byte that is zero in q or b; only bytes above a
    // true hit can be flagged falsely.
    uint64_t special = (((q - kOnes) & ~q) | ((b - kOnes) & ~b)) & kHigh;
    if (special != 0) {
      if constexpr (std::endian::native == std::endian::little) return p + std::countr_zero(special) / 8;
      break;
    }
    p += 8;
  }
  while (p != e && *p != '"' && *p != '\\') ++p;
  return p;
}

// The error of `data` that core::ValidJSON refused (its offset in *off):
// the scanner runs only to find an error's text and offset.
std::string InvalidText(std::string_view data, int64_t* off) {
  Scanner s;
  for (char ch : data) {
    ++s.bytes;
    if (s.Step(static_cast<uint8_t>(ch)) == Scanner::kError) {
      *off = s.errAt;
      return s.err;
    }
  }
  if (s.Eof() == Scanner::kError) {
    *off = s.bytes;
    return s.err;
  }
  return {};
}

// Copies `src` leaving out blanks between tokens (escaping <, >, & and the
// line separators when `escape`); "" or the error.
std::string Compact(std::string& dst, std::string_view src, bool escape) {
  static constexpr char kHex[] = "0123456789abcdef";
  Scanner s;
  size_t origLen = dst.size();
  size_t start = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    auto c = static_cast<uint8_t>(src[i]);
    if (escape && (c == '<' || c == '>' || c == '&')) {
      dst.append(src.substr(start, i - start));
      dst += "\\u00";
      dst += kHex[c >> 4];
      dst += kHex[c & 0xF];
      start = i + 1;
    }
    if (escape && c == 0xE2 && i + 2 < src.size() && static_cast<uint8_t>(src[i + 1]) == 0x80 &&
        (static_cast<uint8_t>(src[i + 2]) & ~1) == 0xA8) {
      dst.append(src.substr(start, i - start));
      dst += "\\u202";
      dst += kHex[static_cast<uint8_t>(src[i + 2]) & 0xF];
      start = i + 3;
    }
    int v = s.Step(c);
    if (v >= Scanner::kSkipSpace) {
      if (v == Scanner::kError) break;
      if (start < i) dst.append(src.substr(start, i - start));
      start = i + 1;
    }
  }
  if (s.Eof() == Scanner::kError) {
    dst.resize(origLen);
    return s.err;
  }
  if (start < src.size()) dst.append(src.substr(start));
  return {};
}

std::string Indent(std::string& dst, std::string_view src, std::string_view prefix, std::string_view indent,
                   int64_t* off) {
  Scanner s;
  size_t origLen = dst.size();
  bool needIndent = false;
  int depth = 0;
  auto newline = [&] {
    dst += '\n';
    dst.append(prefix);
    for (int i = 0; i < depth; ++i) dst.append(indent);
  };
  for (char ch : src) {
    auto c = static_cast<uint8_t>(ch);
    ++s.bytes;
    int v = s.Step(c);
    if (v == Scanner::kSkipSpace) continue;
    if (v == Scanner::kError) break;
    if (needIndent && v != Scanner::kEndObject && v != Scanner::kEndArray) {
      needIndent = false;
      ++depth;
      newline();
    }
    if (v == Scanner::kContinue) {
      dst += ch;
      continue;
    }
    switch (c) {
      case '{':
      case '[':
        needIndent = true;
        dst += ch;
        break;
      case ',':
        dst += ch;
        newline();
        break;
      case ':':
        dst += ": ";
        break;
      case '}':
      case ']':
        if (needIndent) {
          needIndent = false;
        } else {
          --depth;
          newline();
        }
        dst += ch;
        break;
      default:
        dst += ch;
    }
  }
  if (s.Eof() == Scanner::kError) {
    dst.resize(origLen);
    *off = s.errAt != 0 ? s.errAt : s.bytes;
    return s.err;
  }
  return {};
}

// ---- strings ----

void AppendString(std::string& out, std::string_view s, bool escapeHTML) {
  if (escapeHTML) {
    core::AppendJSONString(out, s);
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<uint8_t>(s[i]);
    if (c < 0x80) {
      if (c >= 0x20 && c != '"' && c != '\\') {
        out += static_cast<char>(c);
      } else {
        out += '\\';
        switch (c) {
          case '"':
          case '\\':
            out += static_cast<char>(c);
            break;
          case '\n':
            out += 'n';
            break;
          case '\r':
            out += 'r';
            break;
          case '\t':
            out += 't';
            break;
          default:
            out += "u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
      }
      ++i;
      continue;
    }
    core::DecodedRune d = core::DecodeRune(s.substr(i));
    if (d.rune == 0xFFFD && d.size == 1) {
      out += "\\ufffd";
    } else if (d.rune == 0x2028 || d.rune == 0x2029) {
      out += "\\u202";
      out += kHex[d.rune & 0xF];
    } else {
      out.append(s.substr(i, d.size));
    }
    i += d.size;
  }
  out += '"';
}

int Hex4(std::string_view s, size_t i) {
  if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return -1;
  int r = 0;
  for (size_t k = i + 2; k < i + 6; ++k) {
    char c = s[k];
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return -1;
    }
    r = r * 16 + d;
  }
  return r;
}

// The text of a quoted JSON string literal (known to be well formed);
// invalid UTF-8 and lone surrogates become U+FFFD.
bool Unquote(std::string_view lit, std::string& out) {
  out.clear();
  if (lit.size() < 2 || lit.front() != '"' || lit.back() != '"') return false;
  std::string_view s = lit.substr(1, lit.size() - 2);
  size_t r = 0;
  while (r < s.size()) {
    auto c = static_cast<uint8_t>(s[r]);
    if (c == '\\') {
      if (++r >= s.size()) return false;
      switch (s[r]) {
        case '"':
        case '\\':
        case '/':
        case '\'':
          out += s[r++];
          break;
        case 'b':
          out += '\b';
          ++r;
          break;
        case 'f':
          out += '\f';
          ++r;
          break;
        case 'n':
          out += '\n';
          ++r;
          break;
        case 'r':
          out += '\r';
          ++r;
          break;
        case 't':
          out += '\t';
          ++r;
          break;
        case 'u': {
          --r;
          int rr = Hex4(s, r);
          if (rr < 0) return false;
          r += 6;
          if (rr >= 0xD800 && rr < 0xE000) {
            int rr1 = Hex4(s, r);
            if (rr < 0xDC00 && rr1 >= 0xDC00 && rr1 < 0xE000) {
              r += 6;
              core::AppendRune(out, static_cast<char32_t>(((rr - 0xD800) << 10 | (rr1 - 0xDC00)) + 0x10000));
              break;
            }
            rr = 0xFFFD;
          }
          core::AppendRune(out, static_cast<char32_t>(rr));
          break;
        }
        default:
          return false;
      }
    } else if (c < 0x80) {
      // A run of plain ASCII in one piece.
      size_t e = r + 1;
      while (e < s.size() && static_cast<uint8_t>(s[e]) < 0x80 && s[e] != '\\') ++e;
      out.append(s.substr(r, e - r));
      r = e;
    } else {
      core::DecodedRune d = core::DecodeRune(s.substr(r));
      if (d.rune == 0xFFFD && d.size == 1) {
        out += "\xEF\xBF\xBD";
      } else {
        out.append(s.substr(r, d.size));
      }
      r += d.size;
    }
  }
  return true;
}

// Go's isValidNumber: the JSON number grammar.
bool ValidNumber(std::string_view s) {
  if (s.empty()) return false;
  size_t i = 0;
  if (s[i] == '-') {
    if (++i == s.size()) return false;
  }
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  if (s[i] == '0') {
    ++i;
  } else if (s[i] >= '1' && s[i] <= '9') {
    while (digit(i)) ++i;
  } else {
    return false;
  }
  if (i + 1 < s.size() && s[i] == '.' && digit(i + 1)) {
    i += 2;
    while (digit(i)) ++i;
  }
  if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (s[i] == '+' || s[i] == '-') {
      if (++i == s.size()) return false;
    }
    while (digit(i)) ++i;
  }
  return i == s.size();
}

// ---- struct fields as the encoder and decoder see them ----

bool ValidTagName(std::string_view s) {
  if (s.empty()) return false;
  for (size_t i = 0; i < s.size();) {
    core::DecodedRune d = core::DecodeRune(s.substr(i));
    char32_t c = d.rune;
    i += d.size;
    if (c < 0x80 &&
        std::string_view("!#$%&()*+-./:;<=>?@[]^_{|}~ ").find(static_cast<char>(c)) != std::string_view::npos)
      continue;
    if (!core::IsLetter(c) && !(c >= '0' && c <= '9') && !(c > 0x7f && std::iswdigit(static_cast<wint_t>(c))))
      return false;
  }
  return true;
}

bool HasOption(std::string_view opts, std::string_view name) {
  while (!opts.empty()) {
    size_t k = opts.find(',');
    std::string_view o = opts.substr(0, k);
    if (o == name) return true;
    if (k == std::string_view::npos) break;
    opts.remove_prefix(k + 1);
  }
  return false;
}

struct JField {
  std::string name;
  std::string key;  // name, quoted, with the colon: "\"name\":"
  std::vector<uint32_t> index;
  const TD* type = nullptr;  // the field's declared type
  bool tagged = false;
  bool omitEmpty = false;
  bool quoted = false;
};

// The fields of struct type `st` the encoder writes, in order, with the
// rules for embedded structs (the shallowest name wins, a tagged one among
// equals, and names left ambiguous are dropped).
std::vector<JField> TypeFields(const TD* st) {
  struct Pending {
    const TD* type;
    std::vector<uint32_t> index;
  };
  std::vector<Pending> current, next{{st, {}}};
  std::map<const TD*, int> count, nextCount;
  std::set<const TD*> visited;
  std::vector<JField> fields;
  while (!next.empty()) {
    current.swap(next);
    next.clear();
    count.swap(nextCount);
    nextCount.clear();
    for (const Pending& f : current) {
      if (!visited.insert(f.type).second) continue;
      for (uint32_t i = 0; i < f.type->fields.size(); ++i) {
        const runtime::Field& sf = f.type->fields[i];
        if (sf.embedded) {
          const TD* t = sf.type->kind == Kind::Pointer ? sf.type->elem : sf.type;
          if (!sf.exported && t->kind != Kind::Struct) continue;
        } else if (!sf.exported) {
          continue;
        }
        std::string tag = StructTagLookup(sf.tag, "json").value_or("");
        if (tag == "-") continue;
        size_t comma = tag.find(',');
        std::string name = tag.substr(0, comma);
        std::string_view opts =
            comma == std::string::npos ? std::string_view() : std::string_view(tag).substr(comma + 1);
        if (!ValidTagName(name)) name.clear();
        std::vector<uint32_t> index = f.index;
        index.push_back(i);
        const TD* ft = sf.type;
        if (!ft->Named() && ft->kind == Kind::Pointer) ft = ft->elem;
        bool quoted = false;
        if (HasOption(opts, "string")) {
          Kind k = ft->kind;
          quoted = k == Kind::Bool || IsSigned(k) || IsUnsigned(k) || IsFloat(k) || k == Kind::String;
        }
        if (!name.empty() || !sf.embedded || ft->kind != Kind::Struct) {
          JField jf;
          jf.tagged = !name.empty();
          jf.name = name.empty() ? sf.name : name;
          jf.index = std::move(index);
          jf.type = sf.type;
          jf.omitEmpty = HasOption(opts, "omitempty");
          jf.quoted = quoted;
          fields.push_back(jf);
          if (count[f.type] > 1) fields.push_back(fields.back());
          continue;
        }
        if (++nextCount[ft] == 1) next.push_back({ft, std::move(index)});
      }
    }
  }
  std::stable_sort(fields.begin(), fields.end(), [](const JField& a, const JField& b) {
    if (a.name != b.name) return a.name < b.name;
    if (a.index.size() != b.index.size()) return a.index.size() < b.index.size();
    if (a.tagged != b.tagged) return a.tagged;
    return a.index < b.index;
  });
  std::vector<JField> out;
  for (size_t i = 0; i < fields.size();) {
    size_t j = i + 1;
    while (j < fields.size() && fields[j].name == fields[i].name) ++j;
    bool ambiguous =
        j - i > 1 && fields[i].index.size() == fields[i + 1].index.size() && fields[i].tagged == fields[i + 1].tagged;
    if (!ambiguous) out.push_back(fields[i]);
    i = j;
  }
  std::sort(out.begin(), out.end(), [](const JField& a, const JField& b) { return a.index < b.index; });
  for (JField& f : out) {
    f.key.clear();
    AppendString(f.key, f.name, true);
    f.key += ':';
  }
  return out;
}

// (The tables are made when first needed: most decodings and encodings
// never ask, and an empty table still costs its making and clearing.)
class FieldCache {
 public:
  const std::vector<JField>& Get(const TD* st) {
    if (cache_ == nullptr) cache_ = std::make_unique<std::unordered_map<const TD*, std::vector<JField>>>();
    auto it = cache_->find(st);
    if (it == cache_->end()) it = cache_->emplace(st, TypeFields(st)).first;
    return it->second;
  }

 private:
  std::unique_ptr<std::unordered_map<const TD*, std::vector<JField>>> cache_;
};

// ---- calling methods of program values ----

// The pointer type of each type asked for, made once per call (the types
// table builds its key text on every lookup).
class PointerTypes {
 public:
  explicit PointerTypes(runtime::Types& types) : types_(types) {}
  const TD* Of(const TD* t) {
    if (cache_ == nullptr) cache_ = std::make_unique<std::unordered_map<const TD*, const TD*>>();
    auto [it, added] = cache_->try_emplace(t, nullptr);
    if (added) it->second = types_.PointerTo(t);
    return it->second;
  }

 private:
  runtime::Types& types_;
  std::unique_ptr<std::unordered_map<const TD*, const TD*>> cache_;
};

// Calls the no-argument method `name` (results: []byte, error) on the value
// `v` of type `t`. False when the call did not end normally.
bool CallBytesMethod(Task* task, const TD* t, const Slot* v, std::string_view name, std::string& out, Slot err[2]) {
  Slot iface[2];
  iface[0].cp = t;
  iface[1] = runtime::IfaceData(task->heap, t, v);
  Slot res[6] = {};
  runtime::Status st = native::CallMethod(task, iface, name, nullptr, 0, res);
  runtime::ReleaseValue(task->types.EmptyInterface(), iface);
  if (st != runtime::Status::Ok) return false;
  out.assign(static_cast<const char*>(res[0].cp), res[1].u);
  runtime::ReleaseValue(task->types.SliceOf(task->types.Basic(Kind::Uint8)), res);
  err[0] = res[4];
  err[1] = res[5];
  return true;
}

// A pointer to the value at `p` (owned by `owner`).
void PointerSlots(Slot out[2], void* p, Object* owner) {
  out[0].p = p;
  out[1].p = owner;
}

// The slots of the value an interface holds, read in place.
const Slot* PeekIface(const TD* t, const Slot* data, Slot* tmp) {
  if (t->ifaceRep != runtime::IfaceRep::Boxed) return data;
  auto* box = static_cast<Object*>(data->p);
  if (runtime::IsByteKind(t->kind)) {
    runtime::LoadElem(t, box->bytes(), tmp);
    return tmp;
  }
  return box->slots();
}

// The stack below which the recursive encoder and decoder stop: a
// document nested more deeply than the stack can take is refused instead
// of overflowing it (a goroutine's stack or the thread's).
class StackGuard {
 public:
  StackGuard() : limit_(runtime::StackLow() + kReserve) {}
  bool Ok() const { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) > limit_; }

 private:
  // Room kept for what runs above the deepest level (method calls back
  // into the program, which may marshal again).
  static constexpr uintptr_t kReserve = 256 * 1024;
  uintptr_t limit_;
};

// ---- encoding ----

class Encoder {
 public:
  Encoder(Task* t, bool escapeHTML, const TD* numberT, const TD* rawT)
      : t_(t), escapeHTML_(escapeHTML), numberT_(numberT), rawT_(rawT), ptrs_(t->types) {}

  // Appends the value `v` of type `td`; `addr` when it lives in storage a
  // pointer can refer to (owned by `owner`). False when it failed (the
  // outcome is set) or the program stopped (`aborted`).
  bool Encode(const TD* td, const Slot* v, bool addr, Object* owner, bool quoted = false);

  std::string out;
  int64_t code = kOK;
  std::string s1, s2, s3;
  Slot err[2] = {};
  bool aborted = false;

 private:
  bool Marshaler(const TD* reported, const TD* recvT, const Slot* recv, bool text);
  [[gnu::noinline]] int Methods(const TD* td, const Slot* v, bool addr, Object* owner);
  [[gnu::noinline]] bool String(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool Byte(const TD* td, const uint8_t* p);
  [[gnu::noinline]] bool Integer(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool Float(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool TooDeep();
  [[gnu::noinline]] bool Pointer(const TD* td, const Slot* v, bool quoted);
  [[gnu::noinline]] bool Struct(const TD* td, const Slot* v, bool addr, Object* owner);
  [[gnu::noinline]] bool List(const TD* td, const Slot* v, bool addr, Object* owner);
  bool EnterRef(const TD* td, const void* id);
  [[gnu::noinline]] bool MapValue(const TD* td, const Slot* v);
  [[gnu::noinline]] bool KeyNames(const TD* kt, const std::vector<Slot>& ks, size_t n,
                                  std::vector<std::pair<std::string, size_t>>& names);
  bool Unsupported(const TD* td) {
    code = kUnsupportedType;
    s1 = td->String();
    return false;
  }

  Task* t_;
  StackGuard stack_;
  bool escapeHTML_;
  const TD* numberT_;
  const TD* rawT_;
  PointerTypes ptrs_;
  FieldCache fields_;
  int ptrLevel_ = 0;
  std::set<const void*> seen_;
};

bool Encoder::Marshaler(const TD* reported, const TD* recvT, const Slot* recv, bool text) {
  if (recvT->kind == Kind::Pointer && recv[0].p == nullptr) {
    out += "null";
    return true;
  }
  std::string b;
  Slot e[2] = {};
  if (!text && (recvT == rawT_ || (recvT->kind == Kind::Pointer && recvT->elem == rawT_))) {
    // RawMessage's own method, without the call: its bytes, or null.
    const Slot* m = recvT == rawT_ ? recv : static_cast<const Slot*>(recv[0].cp);
    if (m[0].p == nullptr && m[3].p == nullptr) {
      b = "null";
    } else {
      b.assign(static_cast<const char*>(m[0].cp), m[1].u);
    }
  } else if (!CallBytesMethod(t_, recvT, recv, text ? "MarshalText" : "MarshalJSON", b, e)) {
    aborted = true;
    return false;
  }
  if (e[0].p != nullptr) {
    code = kMarshaler;
    s1 = reported->String();
    s2 = text ? "MarshalText" : "MarshalJSON";
    err[0] = e[0];
    err[1] = e[1];
    return false;
  }
  if (text) {
    AppendString(out, b, escapeHTML_);
    return true;
  }
  std::string msg = Compact(out, b, escapeHTML_);
  if (!msg.empty()) {
    code = kMarshalerSyntax;
    s1 = reported->String();
    s2 = "MarshalJSON";
    s3 = msg;
    return false;
  }
  return true;
}

// Past 1000 nested references, a reference met again is a cycle.
bool Encoder::EnterRef(const TD* td, const void* id) {
  if (++ptrLevel_ <= 1000) return true;
  if (!seen_.insert(id).second) {
    code = kUnsupportedValue;
    s1 = "encountered a cycle via " + td->String();
    return false;
  }
  return true;
}

bool IsEmptyValue(const TD* t, const Slot* v) {
  switch (t->kind) {
    case Kind::Array:
      return t->len == 0;
    case Kind::Map:
      return v[0].p == nullptr || runtime::MapOf(static_cast<Object*>(v[0].p))->Len() == 0;
    case Kind::Slice:
    case Kind::String:
      return v[1].u == 0;
    case Kind::Bool:
      return v[0].u == 0;
    case Kind::Float32:
    case Kind::Float64:
      return v[0].f == 0;
    case Kind::Interface:
    case Kind::Pointer:
      return v[0].p == nullptr;
    default:
      if (IsSigned(t->kind) || IsUnsigned(t->kind)) return v[0].u == 0;
      return false;
  }
}

bool Encoder::MapValue(const TD* td, const Slot* v) {
  auto* obj = static_cast<Object*>(v[0].p);
  const TD* kt = td->key;
  if (kt->kind != Kind::String && !IsSigned(kt->kind) && !IsUnsigned(kt->kind) &&
      kt->FindMethod("MarshalText") == nullptr)
    return Unsupported(td);
  if (obj == nullptr) {
    out += "null";
    return true;
  }
  if (!EnterRef(td, obj)) return false;
  // Keys and values are copied out first: methods called while writing
  // may change the map, and what is written is the map as it was.
  runtime::Map* m = runtime::MapOf(obj);
  const TD* vt = td->elem;
  size_t n = m->Len();
  std::vector<Slot> ks(n * kt->slots), vs(n * vt->slots);
  size_t j = 0;
  for (size_t i = 0; i < m->End() && j < n; ++i) {
    if (!m->LiveAt(i)) continue;
    runtime::CopyValue(kt, &ks[j * kt->slots], m->KeyAt(i));
    runtime::CopyValue(vt, &vs[j * vt->slots], m->ValAt(i));
    ++j;
  }
  std::vector<std::pair<std::string, size_t>> names;
  bool ok = KeyNames(kt, ks, n, names);
  if (ok) std::sort(names.begin(), names.end());
  out += '{';
  for (size_t k = 0; k < names.size() && ok; ++k) {
    if (k > 0) out += ',';
    AppendString(out, names[k].first, escapeHTML_);
    out += ':';
    ok = Encode(vt, &vs[names[k].second * vt->slots], false, nullptr);
  }
  out += '}';
  for (size_t k = 0; k < n; ++k) {
    runtime::ReleaseValue(kt, &ks[k * kt->slots]);
    runtime::ReleaseValue(vt, &vs[k * vt->slots]);
  }
  --ptrLevel_;
  return ok;
}

// The text of each of the `n` keys at `ks`, with its number.
bool Encoder::KeyNames(const TD* kt, const std::vector<Slot>& ks, size_t n,
                       std::vector<std::pair<std::string, size_t>>& names) {
  names.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const Slot* k = &ks[i * kt->slots];
    std::string name;
    if (kt->kind == Kind::String) {
      name = runtime::StrView(k);
    } else if (kt->FindMethod("MarshalText") != nullptr) {
      if (kt->kind != Kind::Pointer || k[0].p != nullptr) {
        Slot e[2];
        if (!CallBytesMethod(t_, kt, k, "MarshalText", name, e)) {
          aborted = true;
          return false;
        }
        if (e[0].p != nullptr) {
          code = kMarshaler;
          s1 = kt->String();
          s2 = "MarshalText";
          err[0] = e[0];
          err[1] = e[1];
          return false;
        }
      }
    } else if (IsSigned(kt->kind)) {
      name = std::to_string(k[0].i);
    } else {
      name = std::to_string(k[0].u);
    }
    names.emplace_back(std::move(name), i);
  }
  return true;
}

// The methods' forms; 0 when the value has none (-1 when it failed).
int Encoder::Methods(const TD* td, const Slot* v, bool addr, Object* owner) {
  if (td->methods.empty() && (!addr || !td->Named())) return 0;
  if (td->kind != Kind::Interface) {
    if (td->kind != Kind::Pointer && addr) {
      const TD* pt = ptrs_.Of(td);
      Slot p[2];
      PointerSlots(p, const_cast<Slot*>(v), owner);
      if (pt->FindMethod("MarshalJSON") != nullptr) return Marshaler(td, pt, p, false) ? 1 : -1;
      if (td->FindMethod("MarshalJSON") == nullptr && pt->FindMethod("MarshalText") != nullptr)
        return Marshaler(td, pt, p, true) ? 1 : -1;
    }
    if (td->FindMethod("MarshalJSON") != nullptr) return Marshaler(td, td, v, false) ? 1 : -1;
    if (td->FindMethod("MarshalText") != nullptr) return Marshaler(td, td, v, true) ? 1 : -1;
  }
  return 0;
}

bool Encoder::Encode(const TD* td, const Slot* v, bool addr, Object* owner, bool quoted) {
  if (!stack_.Ok()) return TooDeep();
  if (int m = Methods(td, v, addr, owner); m != 0) return m > 0;
  switch (td->kind) {
    case Kind::Bool:
      if (quoted) out += '"';
      out += v[0].u != 0 ? "true" : "false";
      if (quoted) out += '"';
      return true;
    case Kind::Float32:
    case Kind::Float64:
      return Float(td, v, quoted);
    case Kind::String:
      return String(td, v, quoted);
    case Kind::Interface: {
      auto* dt = static_cast<const TD*>(v[0].cp);
      if (dt == nullptr) {
        out += "null";
        return true;
      }
      if (dt->ifaceRep != runtime::IfaceRep::Boxed) return Encode(dt, &v[1], false, nullptr);
      auto* box = static_cast<Object*>(v[1].p);
      if (runtime::IsByteKind(dt->kind)) return Byte(dt, box->bytes());
      runtime::Retain(box);
      bool ok = Encode(dt, box->slots(), false, nullptr);
      runtime::Release(box);
      return ok;
    }
    case Kind::Pointer:
      return Pointer(td, v, quoted);
    case Kind::Map:
      return MapValue(td, v);
    case Kind::Struct:
      return Struct(td, v, addr, owner);
    case Kind::Slice:
    case Kind::Array:
      return List(td, v, addr, owner);
    case Kind::Chan:
    case Kind::Func:
    case Kind::Complex64:
    case Kind::Complex128:
    case Kind::UnsafePointer:
      return Unsupported(td);
    default:
      return Integer(td, v, quoted);
  }
}

bool Encoder::Integer(const TD* td, const Slot* v, bool quoted) {
  if (quoted) out += '"';
  if (IsSigned(td->kind)) {
    out += std::to_string(v[0].i);
  } else {
    out += std::to_string(v[0].u);
  }
  if (quoted) out += '"';
  return true;
}

bool Encoder::Float(const TD* td, const Slot* v, bool quoted) {
  size_t at = out.size();
  if (quoted) out += '"';
  bool ok = td->kind == Kind::Float32 ? core::AppendJSONFloat32(out, static_cast<float>(v[0].f))
                                      : core::AppendJSONFloat(out, v[0].f);
  if (!ok) {
    out.resize(at);
    code = kUnsupportedValue;
    s1 = std::isnan(v[0].f) ? "NaN" : (v[0].f > 0 ? "+Inf" : "-Inf");
    return false;
  }
  if (quoted) out += '"';
  return true;
}

bool Encoder::TooDeep() {
  code = kUnsupportedValue;
  s1 = "exceeded max depth";
  return false;
}

// A byte-sized value held packed.
bool Encoder::Byte(const TD* td, const uint8_t* p) {
  Slot tmp[2] = {};  // one slot used; two keep the compiler's bounds check quiet
  runtime::LoadElem(td, p, tmp);
  return Encode(td, tmp, false, nullptr);
}

bool Encoder::String(const TD* td, const Slot* v, bool quoted) {
  std::string_view s = runtime::StrView(v);
  if (td == numberT_) {
    if (s.empty()) s = "0";
    if (!ValidNumber(s)) {
      code = kText;
      s1 = "json: invalid number literal " + core::Quote(s);
      return false;
    }
    if (quoted) out += '"';
    out.append(s);
    if (quoted) out += '"';
    return true;
  }
  if (quoted) {
    std::string inner;
    AppendString(inner, s, escapeHTML_);
    AppendString(out, inner, false);
  } else {
    AppendString(out, s, escapeHTML_);
  }
  return true;
}

bool Encoder::Pointer(const TD* td, const Slot* v, bool quoted) {
  if (v[0].p == nullptr) {
    out += "null";
    return true;
  }
  if (!EnterRef(td, v[0].p)) return false;
  bool ok;
  if (runtime::IsByteKind(td->elem->kind)) {
    Slot tmp{};
    runtime::LoadElem(td->elem, static_cast<const uint8_t*>(v[0].cp), &tmp);
    ok = Encode(td->elem, &tmp, false, nullptr, quoted);
  } else {
    // Held while it is written: a method called meanwhile may drop the
    // pointer.
    auto* owner = static_cast<Object*>(v[1].p);
    runtime::Retain(owner);
    ok = Encode(td->elem, static_cast<const Slot*>(v[0].cp), true, owner, quoted);
    runtime::Release(owner);
  }
  --ptrLevel_;
  return ok;
}

bool Encoder::Struct(const TD* td, const Slot* v, bool addr, Object* owner) {
  out += '{';
  bool first = true;
  for (const JField& f : fields_.Get(td)) {
    const TD* ct = td;
    const Slot* cv = v;
    bool caddr = addr;
    Object* cown = owner;
    Object* pinned = nullptr;
    bool skip = false;
    for (size_t k = 0; k < f.index.size(); ++k) {
      if (k > 0 && ct->kind == Kind::Pointer) {
        if (cv[0].p == nullptr) {
          skip = true;
          break;
        }
        cown = static_cast<Object*>(cv[1].p);
        cv = static_cast<const Slot*>(cv[0].cp);
        caddr = true;
        ct = ct->elem;
        pinned = cown;
      }
      const runtime::Field& fd = ct->fields[f.index[k]];
      cv += fd.offset;
      ct = fd.type;
    }
    if (skip || (f.omitEmpty && IsEmptyValue(ct, cv))) continue;
    runtime::Retain(pinned);
    if (!first) out += ',';
    first = false;
    if (escapeHTML_) {
      out += f.key;
    } else {
      AppendString(out, f.name, false);
      out += ':';
    }
    bool ok = Encode(ct, cv, caddr, cown, f.quoted);
    runtime::Release(pinned);
    if (!ok) return false;
  }
  out += '}';
  return true;
}

bool Encoder::List(const TD* td, const Slot* v, bool addr, Object* owner) {
  const TD* et = td->elem;
  const uint8_t* data;
  uint64_t n;
  bool eaddr = addr;
  Object* eown = owner;
  if (td->kind == Kind::Slice) {
    if (v[0].p == nullptr && v[3].p == nullptr) {
      out += "null";
      return true;
    }
    data = static_cast<const uint8_t*>(v[0].cp);
    n = v[1].u;
    eaddr = true;
    eown = static_cast<Object*>(v[3].p);
    if (et->kind == Kind::Uint8) {
      const TD* pe = ptrs_.Of(et);
      if (pe->FindMethod("MarshalJSON") == nullptr && pe->FindMethod("MarshalText") == nullptr) {
        out += '"';
        core::AppendBase64(out, {data, n});
        out += '"';
        return true;
      }
    }
    if (!EnterRef(td, data)) return false;
  } else {
    data = reinterpret_cast<const uint8_t*>(v);
    n = td->len;
  }
  out += '[';
  if (td->kind == Kind::Slice) runtime::Retain(eown);
  bool ok = true;
  for (uint64_t i = 0; i < n && ok; ++i) {
    if (i > 0) out += ',';
    ok = runtime::IsByteKind(et->kind)
             ? Byte(et, data + i)
             : Encode(et, reinterpret_cast<const Slot*>(data + i * et->ElemBytes()), eaddr, eown);
  }
  if (td->kind == Kind::Slice) {
    runtime::Release(eown);
    --ptrLevel_;
  }
  out += ']';
  return ok;
}

// ---- decoding ----

// strconv.ParseInt (or ParseUint) of `s` in base 10, then the range of the
// integer kind `k`; the value's bits into *out.
bool ParseInteger(Kind k, std::string_view s, uint64_t* out) {
  bool neg = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '+' || (neg && IsSigned(k)))) s.remove_prefix(1);
  uint64_t n = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if (IsSigned(k)) {
    int bits = k == Kind::Int8 ? 8 : k == Kind::Int16 ? 16 : k == Kind::Int32 ? 32 : 64;
    uint64_t limit = uint64_t{1} << (bits - 1);
    if (neg ? n > limit : n >= limit) return false;
    *out = neg ? uint64_t{0} - n : n;
    return true;
  }
  int bits = k == Kind::Uint8 ? 8 : k == Kind::Uint16 ? 16 : k == Kind::Uint32 ? 32 : 64;
  if (bits < 64 && n >> bits != 0) return false;
  *out = n;
  return true;
}

// Where a decoded value goes: slots, or one packed byte for the byte kinds
// in backing storage; `owner` keeps the storage alive for pointers to it.
struct Loc {
  Slot* p = nullptr;
  Object* owner = nullptr;
  // A flag in a whole word: a Loc is passed in memory, copied by words, and
  // a word read back just after one byte of it was written waits for the
  // write to finish.
  uint64_t packed = 0;
};

bool EqualFold(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    core::DecodedRune x = core::DecodeRune(a.substr(i));
    core::DecodedRune y = core::DecodeRune(b.substr(j));
    if (x.rune != y.rune && CaseMap(x.rune, 0) != CaseMap(y.rune, 0)) return false;
    i += x.size;
    j += y.size;
  }
  return i == a.size() && j == b.size();
}

class Decoder {
 public:
  ~Decoder() {
    for (Object* o : pins_) runtime::Release(o);
    runtime::Release(rawPool_.o);
    if (parts_.capacity() <= kKeep && parts_.capacity() > spareParts_.capacity()) parts_.swap(spareParts_);
    pins_.clear();
    if (pins_.capacity() <= kKeep && pins_.capacity() > sparePins_.capacity()) pins_.swap(sparePins_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  // `spans`: the containers of `data` the decoder may step over without
  // reading them (core::ValidJSONSpans), by start.
  // `data` is the []byte `in` (its capacity and owner reach the methods
  // of the program, which get windows into it as Go's decoder gives).
  Decoder(Task* t, const Slot* in, std::span<const core::JSONSpan> spans, bool useNumber, bool disallow,
          const TD* numberT, const TD* rawT)
      : t_(t),
        data_(ByteSlice(in)),
        live_(ByteSlice(in)),
        inCap_(in[2].u),
        inOwner_(static_cast<Object*>(in[3].p)),
        spans_(spans),
        useNumber_(useNumber),
        disallow_(disallow),
        numberT_(numberT),
        rawT_(rawT),
        anyT_(t->types.EmptyInterface()),
        strT_(t->types.Basic(Kind::String)),
        boolT_(t->types.Basic(Kind::Bool)),
        f64T_(t->types.Basic(Kind::Float64)),
        ptrs_(t->types) {
    parts_.swap(spareParts_);
    pins_.swap(sparePins_);
  }

  void Value(const TD* td, Loc loc) {
    SkipSpace();
    const bool literal = data_[pos_] != '{' && data_[pos_] != '[';
    Read(td, loc);
    if (dirty_) [[unlikely]] {
      Recheck(literal);
    }
  }

  // The outcome: a returned error (`stop`) wins over the first saved one.
  int64_t code = kOK;
  std::string s1, s2, s3, s4;
  int64_t off = 0;
  Slot err[2] = {};
  bool stop = false;
  bool aborted = false;
  // The last object or array stored as a RawMessage, [rawStart, rawEnd).
  size_t rawStart = 0, rawEnd = 0;
  // Whether the input may differ from what was checked: a method of the
  // program ran, or a value was written into the input's own bytes.
  bool inputChanged = false;

 private:
  enum class Via { Plain, JSON, Text };
  struct Target {
    Via via = Via::Plain;
    const TD* t = nullptr;
    Loc loc;
    const TD* recvT = nullptr;
    Slot recv[2] = {};
  };
  Target Indirect(const TD* td, Loc loc, bool decodingNull);
  bool CallUnmarshal(const Target& tg, std::string_view arg);
  // RawMessage's own UnmarshalJSON, without the call: the bytes into the
  // RawMessage at `m`, reusing its array when they fit.
  void SetRaw(Slot* m, std::string_view arg) {
    if (m[2].u >= arg.size() && m[0].p != nullptr) {
      Writing(m[0].p, arg.size());
      if (!arg.empty()) std::memmove(m[0].p, arg.data(), arg.size());
      m[1].u = arg.size();
      return;
    }
    // (A RawMessage holds one reference: its array's owner.)
    if (!arg.empty() && rawPool_.left() >= arg.size()) {
      // A new array of its own all the same: a window of the pool with
      // its capacity at its length.
      uint8_t* at = rawPool_.o->bytes() + rawPool_.used;
      std::memcpy(at, arg.data(), arg.size());
      rawPool_.used += arg.size();
      runtime::Retain(rawPool_.o);
      if (m[3].p != nullptr) runtime::ReleaseValue(rawT_, m);
      // Stored slot by slot: copied from a local built word by word, the
      // slots would be read back in wider loads than they were written,
      // which the processor cannot forward from its pending stores.
      m[0].p = at;
      m[1].u = arg.size();
      m[2].u = arg.size();
      m[3].p = rawPool_.o;
      return;
    }
    Slot v[4];
    SetBytes(t_, v, arg);
    if (m[3].p != nullptr) runtime::ReleaseValue(rawT_, m);
    std::memcpy(m, v, sizeof v);
  }
  // The RawMessages a container's members or elements get, their arrays
  // cut out of one allocation; the container's walk (Measure) gives its
  // size.
  struct RawPool {
    Object* o = nullptr;
    size_t used = 0, size = 0;
    size_t left() const { return size - used; }
  };
  RawPool rawPool_;
  // Makes a pool of `n` bytes for the members or elements about to be
  // read; the previous one is given back by Restore.
  RawPool UsePool(size_t n) {
    RawPool prev = rawPool_;
    rawPool_ = {};
    if (n > 0) rawPool_ = {t_->heap.NewBytes(n), 0, n};
    return prev;
  }
  void RestorePool(const RawPool& prev) {
    runtime::Release(rawPool_.o);
    rawPool_ = prev;
  }
  // The members or elements of the object or array at pos_ (which stays
  // where it is), and the bytes of their values.
  struct Extent {
    size_t n = 0;
    size_t bytes = 0;
    size_t keyBytes = 0;  // of the members' names as written
    size_t end = 0;       // just past the closing bracket
  };
  // Where Measure found each member or element: its name (quotes
  // included) and its value.
  struct Part {
    size_t key, keyEnd, val, valEnd;
  };
  Extent Measure();
  // Taken from the thread's spare list (a decoding made from inside a
  // decoding takes a fresh one) and given back at the end.
  std::vector<Part> parts_;
  static constexpr size_t kKeep = 4096;
  static thread_local std::vector<Part> spareParts_;
  static thread_local std::vector<Object*> sparePins_;
  void RawMembers(runtime::Map* map, const TD* kt, const Extent& ext);
  void RawElements(Slot* s, const Extent& ext);
  // The RawMessage of the bytes [from, to) into `m`.
  void RawAt(Slot* m, size_t from, size_t to) {
    if (data_[from] == '{' || data_[from] == '[') {
      rawStart = from;
      rawEnd = to;
    } else {
      litEnd_ = to;
    }
    SetRaw(m, std::string_view(data_.data() + from, to - from));  // from <= to <= size: found there
  }
  void Read(const TD* td, Loc loc);
  bool Composite(const TD*& td, Loc& loc, const char* what);
  void ObjectValue(const TD* td, Loc loc);
  void Array(const TD* td, Loc loc);
  void Literal(const TD* td, Loc loc);
  void LiteralStore(std::string_view item, const TD* td, Loc loc, bool fromQuoted);
  void Interface(Slot out[2]);
  void InterfaceObject(Slot out[2]);
  void InterfaceArray(Slot out[2]);
  [[gnu::noinline]] void InterfaceLiteral(Slot out[2]);
  [[gnu::noinline]] Slot* InsertKey(runtime::Map* m);
  [[gnu::noinline]] void MakeList(const std::vector<Slot>& elems, Slot out[2]);
  void Skip();
  bool Deep();
  size_t LiteralEnd(size_t at) const;
  [[gnu::always_inline]] void SkipSpace() {
    while (pos_ < data_.size() && IsSpace(static_cast<uint8_t>(data_[pos_]))) ++pos_;
  }
  void SaveType(std::string value, const TD* td, int64_t at);
  bool Context();
  void SaveText(std::string msg) {
    if (code != kOK) return;
    code = kText;
    s1 = std::move(msg);
  }
  void FailText(std::string msg) {
    if (code != kOK) runtime::ReleaseValue(anyT_, err);
    err[0].p = err[1].p = nullptr;
    code = kText;
    s1 = std::move(msg);
    s2.clear();
    stop = true;
  }
  bool Done() const { return stop || aborted; }
  // An interface value (owned) holding the string `s` as type `t`.
  void BoxString(const TD* t, std::string_view s, Slot out[2]) {
    Slot sv[3];
    runtime::NewString(t_->heap, sv, s);
    out[0].cp = t;
    out[1] = runtime::IfaceData(t_->heap, t, sv);
    runtime::ReleaseValue(t, sv);
  }
  void Pin(Object* o) {
    if (o == nullptr || (!pins_.empty() && pins_.back() == o)) return;
    runtime::Retain(o);
    pins_.push_back(o);
  }
  void SetIface(Loc loc, Slot v[2]) {
    runtime::ReleaseValue(anyT_, loc.p);
    loc.p[0] = v[0];
    loc.p[1] = v[1];
  }
  void SetString(Loc loc, std::string_view s) {
    Slot v[3];
    runtime::NewString(t_->heap, v, s);
    runtime::ReleaseValue(strT_, loc.p);
    std::memcpy(loc.p, v, sizeof v);
  }
  // Notes a write of `n` bytes at `p` that may fall into the input (a
  // destination sharing the input's array).
  void Writing(const void* p, size_t n) {
    const auto at = reinterpret_cast<uintptr_t>(p), from = reinterpret_cast<uintptr_t>(live_.data());
    if (at < from + live_.size() && from < at + n) [[unlikely]] {
      MayChange();
    }
  }
  // The input may change from here on (program code runs, or a value is
  // written into the input's array): the decoder goes on from a private
  // copy, which Recheck brings up to date, and holds the input.
  void MayChange() {
    inputChanged = true;
    dirty_ = true;
    if (snapped_) return;
    snapped_ = true;
    snap_.assign(live_);
    data_ = snap_;
    Pin(inOwner_);
  }
  // The offset in the input of `v`, a view into the input or its copy;
  // npos for other bytes.
  size_t InputAt(std::string_view v) const {
    for (std::string_view base : {live_, data_}) {
      const size_t at = reinterpret_cast<uintptr_t>(v.data()) - reinterpret_cast<uintptr_t>(base.data());
      if (at <= base.size() && v.size() <= base.size() - at) return at;
    }
    return std::string_view::npos;
  }
  // After a complete value: changes to the bytes still to be read are read
  // as they are, provided the rest still closes what is open; else the
  // decoding ends in a panic. A literal's value was seen with the byte
  // after it (`oneAfter`), which keeps what it was.
  void Recheck(bool oneAfter = false) {
    if (!dirty_) return;
    dirty_ = false;
    if (levels_.empty() || Done()) return;
    const size_t from = std::min(pos_ + (oneAfter ? 1 : 0), live_.size());
    std::string_view now = live_.substr(from);
    if (now == data_.substr(from)) return;
    if (!WellFormedRest(data_.substr(pos_, from - pos_), now)) {
      PanicString(t_, "JSON decoder out of sync - data changing underfoot?");
      aborted = true;
      return;
    }
    std::memcpy(snap_.data() + from, now.data(), now.size());
    spans_ = {};
    span_ = 0;
  }
  bool WellFormedRest(std::string_view head, std::string_view rest) const;
  void SetInt(Loc loc, uint64_t u) {
    if (loc.packed) {
      Writing(loc.p, 1);
      *reinterpret_cast<uint8_t*>(loc.p) = static_cast<uint8_t>(u);
    } else {
      loc.p->u = u;
    }
  }
  void Zero(const TD* td, Loc loc) {
    if (loc.packed) {
      Writing(loc.p, 1);
      *reinterpret_cast<uint8_t*>(loc.p) = 0;
    } else {
      runtime::ClearValue(td, loc.p);
    }
  }
  static Loc ElemLoc(const TD* et, uint8_t* data, uint64_t i, Object* owner) {
    return {reinterpret_cast<Slot*>(data + i * et->ElemBytes()), owner, runtime::IsByteKind(et->kind)};
  }

  Task* t_;
  StackGuard stack_;
  std::string_view data_;  // what is read: the input, or snap_
  std::string_view live_;  // the input
  uint64_t inCap_;
  Object* inOwner_;
  // The objects and arrays being read, innermost last ('{' or '[').
  std::string levels_;
  // Whether program code ran or the input was written to since the last
  // Recheck; snap_: the input as last found well formed.
  bool dirty_ = false;
  bool snapped_ = false;
  std::string snap_;
  std::span<const core::JSONSpan> spans_;
  size_t span_ = 0;  // the first of spans_ not behind pos_
  size_t pos_ = 0;
  size_t litEnd_ = 0;
  bool useNumber_;
  bool disallow_;
  const TD* numberT_;
  const TD* rawT_;
  const TD* anyT_;
  const TD* strT_;
  const TD* boolT_;
  const TD* f64T_;
  // Looked up when first needed: the types table builds a key text for
  // each composite type it is asked for.
  const TD* mapAnyT() {
    if (mapAnyT_ == nullptr) mapAnyT_ = t_->types.MapOf(strT_, anyT_);
    return mapAnyT_;
  }
  const TD* sliceAnyT() {
    if (sliceAnyT_ == nullptr) sliceAnyT_ = t_->types.SliceOf(anyT_);
    return sliceAnyT_;
  }
  const TD* bytesT() {
    if (bytesT_ == nullptr) bytesT_ = t_->types.SliceOf(t_->types.Basic(Kind::Uint8));
    return bytesT_;
  }
  const TD* mapAnyT_ = nullptr;
  const TD* sliceAnyT_ = nullptr;
  const TD* bytesT_ = nullptr;
  std::string scratch_;
  // Objects holding storage being decoded into, held until the end: a
  // method called back meanwhile may drop the program's references.
  std::vector<Object*> pins_;
  PointerTypes ptrs_;
  FieldCache fields_;
  const TD* ctxStruct_ = nullptr;
  std::vector<std::string> fieldStack_;
};

thread_local std::vector<Decoder::Part> Decoder::spareParts_;
thread_local std::vector<Object*> Decoder::sparePins_;

void Decoder::SaveType(std::string value, const TD* td, int64_t at) {
  if (code != kOK) return;
  code = kUnmarshalType;
  s1 = std::move(value);
  s2 = td->String();
  off = at;
  Context();
}

// The struct and the path of fields being decoded, into s3 and s4; false
// outside any struct.
bool Decoder::Context() {
  if (ctxStruct_ == nullptr && fieldStack_.empty()) return false;
  s3 = ctxStruct_ != nullptr ? ctxStruct_->name : "";
  s4.clear();
  for (size_t i = 0; i < fieldStack_.size(); ++i) {
    if (i > 0) s4 += '.';
    s4 += fieldStack_[i];
  }
  return true;
}

size_t Decoder::LiteralEnd(size_t at) const {
  if (data_[at] == '"') {
    const auto* base = reinterpret_cast<const uint8_t*>(data_.data());
    const uint8_t* e = base + data_.size();
    const uint8_t* p = base + at + 1;
    for (;;) {
      p = PlainEnd(p, e);
      if (p == e || *p == '"') break;
      p += e - p >= 2 ? 2 : 1;  // a backslash and the byte it escapes
    }
    return static_cast<size_t>(p - base) + 1;
  }
  size_t i = at;
  while (i < data_.size()) {
    char c = data_[i];
    if (c == ',' || c == '}' || c == ']' || c == ':' || IsSpace(static_cast<uint8_t>(c))) break;
    ++i;
  }
  return i;
}

void Decoder::Skip() {
  SkipSpace();
  char c = data_[pos_];
  if (c != '{' && c != '[') {
    pos_ = LiteralEnd(pos_);
    return;
  }
  // The validity pass noted where the larger containers end; pos_ only
  // moves forward, so the spans before it are done with.
  while (span_ < spans_.size() && spans_[span_].start < pos_) ++span_;
  if (span_ < spans_.size() && spans_[span_].start == pos_) {
    pos_ = spans_[span_++].end;
    return;
  }
  int depth = 0;
  while (pos_ < data_.size()) {
    c = data_[pos_];
    if (c == '"') {
      pos_ = LiteralEnd(pos_);
      continue;
    }
    ++pos_;
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth == 0) return;
    }
  }
}

Decoder::Extent Decoder::Measure() {
  const size_t pos = pos_, span = span_;
  const bool object = data_[pos_] == '{';
  Extent e;
  parts_.clear();
  ++pos_;
  for (;;) {
    SkipSpace();
    if (pos_ >= data_.size() || data_[pos_] == '}' || data_[pos_] == ']') break;
    Part part{pos_, pos_, 0, 0};
    if (object) {
      pos_ = LiteralEnd(pos_);
      part.keyEnd = pos_;
      e.keyBytes += pos_ - part.key - 2;
      SkipSpace();
      ++pos_;  // ':'
      SkipSpace();
    }
    part.val = pos_;
    Skip();
    part.valEnd = pos_;
    parts_.push_back(part);
    e.bytes += pos_ - part.val;
    ++e.n;
    SkipSpace();
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
  }
  e.end = pos_ + 1;
  pos_ = pos;
  span_ = span;
  return e;
}

Decoder::Target Decoder::Indirect(const TD* td, Loc loc, bool decodingNull) {
  Target tg;
  for (;;) {
    if (td->kind == Kind::Interface) {
      auto* dt = static_cast<const TD*>(loc.p[0].cp);
      if (dt != nullptr && dt->kind == Kind::Pointer) {
        Slot tmp{};
        const Slot* pv = PeekIface(dt, &loc.p[1], &tmp);
        if (pv[0].p != nullptr && (!decodingNull || dt->elem->kind == Kind::Pointer)) {
          if (dt->FindMethod("UnmarshalJSON") != nullptr) {
            tg.via = Via::JSON;
          } else if (!decodingNull && dt->FindMethod("UnmarshalText") != nullptr) {
            tg.via = Via::Text;
          }
          if (tg.via != Via::Plain) {
            tg.t = dt;
            tg.recvT = dt;
            tg.recv[0] = pv[0];
            tg.recv[1] = pv[1];
            return tg;
          }
          td = dt->elem;
          loc = {static_cast<Slot*>(pv[0].p), static_cast<Object*>(pv[1].p), runtime::IsByteKind(td->kind)};
          Pin(loc.owner);
          continue;
        }
      }
    }
    if (td->kind != Kind::Pointer) {
      if (td->Named()) {
        const TD* pt = ptrs_.Of(td);
        if (pt->FindMethod("UnmarshalJSON") != nullptr) {
          tg.via = Via::JSON;
        } else if (!decodingNull && pt->FindMethod("UnmarshalText") != nullptr) {
          tg.via = Via::Text;
        }
        if (tg.via != Via::Plain) {
          tg.t = td;
          tg.recvT = pt;
          PointerSlots(tg.recv, loc.p, loc.owner);
          return tg;
        }
      }
      tg.t = td;
      tg.loc = loc;
      return tg;
    }
    if (decodingNull) {
      tg.t = td;
      tg.loc = loc;
      return tg;
    }
    if (loc.p[0].p == nullptr) {
      runtime::Object* o = t_->heap.NewData(td->elem, 1);
      loc.p[0].p = o->slots();
      loc.p[1].p = o;
    }
    if (td->FindMethod("UnmarshalJSON") != nullptr) {
      tg.via = Via::JSON;
    } else if (td->FindMethod("UnmarshalText") != nullptr) {
      tg.via = Via::Text;
    }
    if (tg.via != Via::Plain) {
      tg.t = td;
      tg.recvT = td;
      tg.recv[0] = loc.p[0];
      tg.recv[1] = loc.p[1];
      return tg;
    }
    loc = {static_cast<Slot*>(loc.p[0].p), static_cast<Object*>(loc.p[1].p), runtime::IsByteKind(td->elem->kind)};
    Pin(loc.owner);
    td = td->elem;
  }
}

bool Decoder::CallUnmarshal(const Target& tg, std::string_view arg) {
  if (tg.via == Via::JSON && tg.recvT->kind == Kind::Pointer && tg.recvT->elem == rawT_ && tg.recv[0].p != nullptr) {
    SetRaw(static_cast<Slot*>(tg.recv[0].p), arg);
    return true;
  }
  MayChange();
  Slot iface[2];
  iface[0].cp = tg.recvT;
  iface[1] = runtime::IfaceData(t_->heap, tg.recvT, tg.recv);
  Slot args[4];
  const size_t at = InputAt(arg);
  if (at != std::string_view::npos) {
    // The bytes in place, up to the input's capacity, as Go passes them.
    args[0].cp = live_.data() + at;
    args[1].u = arg.size();
    args[2].u = inCap_ - at;
    args[3].p = inOwner_;
    runtime::Retain(inOwner_);
  } else {
    SetBytes(t_, args, arg);
  }
  Slot res[2] = {};
  runtime::Status st =
      native::CallMethod(t_, iface, tg.via == Via::JSON ? "UnmarshalJSON" : "UnmarshalText", args, 4, res);
  runtime::ReleaseValue(anyT_, iface);
  runtime::ReleaseValue(bytesT(), args);
  if (st != runtime::Status::Ok) {
    aborted = true;
    return false;
  }
  if (res[0].p != nullptr) {
    if (code != kOK) runtime::ReleaseValue(anyT_, err);
    code = kError;
    err[0] = res[0];
    err[1] = res[1];
    // A type error returned by the method gets the place it was met at.
    s1 = Context() ? "context" : "";
    stop = true;
    return false;
  }
  return true;
}

bool Decoder::WellFormedRest(std::string_view head, std::string_view rest) const {
  // The scanner is put where the decoder is: inside levels_, just after a
  // value; the rest must then close them.
  Scanner s;
  for (size_t i = 0; i < levels_.size(); ++i) {
    for (char c : std::string_view(levels_[i] == '{' ? "{\"\":" : "[")) s.Step(static_cast<uint8_t>(c));
  }
  if (s.Step('0') == Scanner::kError) return false;
  for (std::string_view part : {head, rest}) {
    for (char c : part) {
      int op = s.Step(static_cast<uint8_t>(c));
      if (op == Scanner::kError) return false;
      if ((op == Scanner::kEndObject || op == Scanner::kEndArray) && s.EndValue(' ') == Scanner::kEnd) return true;
    }
  }
  return false;
}

bool Decoder::Deep() {
  if (stack_.Ok()) return false;
  if (code != kOK) runtime::ReleaseValue(anyT_, err);
  err[0].p = err[1].p = nullptr;
  code = kSyntax;
  s1 = "exceeded max depth";
  off = static_cast<int64_t>(pos_);
  stop = true;
  return true;
}

void Decoder::Read(const TD* td, Loc loc) {
  SkipSpace();
  if (Deep()) return;
  if (td == nullptr) {
    Skip();
    return;
  }
  if (td == rawT_) {
    // What Indirect and CallUnmarshal would find for a RawMessage (its
    // pointer's UnmarshalJSON, null included), without the lookups.
    size_t start = pos_;
    char c = data_[pos_];
    if (c == '{' || c == '[') {
      Skip();
      rawStart = start;
      rawEnd = pos_;
    } else {
      pos_ = LiteralEnd(pos_);
      litEnd_ = pos_;
    }
    SetRaw(loc.p, data_.substr(start, pos_ - start));
    return;
  }
  switch (data_[pos_]) {
    case '{':
      ObjectValue(td, loc);
      return;
    case '[':
      Array(td, loc);
      return;
    default:
      Literal(td, loc);
  }
}

void Decoder::Literal(const TD* td, Loc loc) {
  size_t start = pos_;
  pos_ = LiteralEnd(pos_);
  litEnd_ = pos_;
  LiteralStore(data_.substr(start, pos_ - start), td, loc, false);
}

// What an object or array meets first: a method of the destination, or an
// empty interface taking a generic value. True when that took the value;
// else `td` and `loc` are where it goes.
bool Decoder::Composite(const TD*& td, Loc& loc, const char* what) {
  Target tg = Indirect(td, loc, false);
  if (tg.via == Via::JSON) {
    size_t start = pos_;
    Skip();
    CallUnmarshal(tg, data_.substr(start, pos_ - start));
    return true;
  }
  if (tg.via == Via::Text) {
    SaveType(what, tg.t, static_cast<int64_t>(pos_ + 1));
    Skip();
    return true;
  }
  td = tg.t;
  loc = tg.loc;
  if (td->kind == Kind::Interface && td->imethods.empty()) {
    Slot v[2];
    Interface(v);
    SetIface(loc, v);
    return true;
  }
  return false;
}

void Decoder::ObjectValue(const TD* td, Loc loc) {
  if (Composite(td, loc, "object")) return;
  const std::vector<JField>* fields = nullptr;
  const TD* kt = nullptr;
  const TD* vt = nullptr;
  runtime::Map* map = nullptr;
  if (td->kind == Kind::Map) {
    kt = td->key;
    vt = td->elem;
    if (kt->kind != Kind::String && !IsSigned(kt->kind) && !IsUnsigned(kt->kind) &&
        ptrs_.Of(kt)->FindMethod("UnmarshalText") == nullptr) {
      SaveType("object", td, static_cast<int64_t>(pos_ + 1));
      Skip();
      return;
    }
    if (loc.p[0].p == nullptr) loc.p[0].p = runtime::NewMap(t_->heap, kt, vt);
    Pin(static_cast<runtime::Object*>(loc.p[0].p));
    map = runtime::MapOf(static_cast<runtime::Object*>(loc.p[0].p));
  } else if (td->kind == Kind::Struct) {
    fields = &fields_.Get(td);
  } else {
    SaveType("object", td, static_cast<int64_t>(pos_ + 1));
    Skip();
    return;
  }
  RawPool prevPool;
  const bool pooled = map != nullptr && vt == rawT_;
  // Only a named key type can have methods.
  const bool keyText = map != nullptr && kt->Named() && ptrs_.Of(kt)->FindMethod("UnmarshalText") != nullptr;
  if (map != nullptr) {
    const Extent ext = Measure();
    map->Reserve(map->Len() + ext.n);
    if (pooled) {
      prevPool = UsePool(ext.bytes);
      if (kt->kind == Kind::String && !keyText) {
        RawMembers(map, kt, ext);
        RestorePool(prevPool);
        return;
      }
    }
  }
  ++pos_;
  levels_ += '{';
  runtime::Object* elem = map != nullptr ? t_->heap.NewData(vt, 1) : nullptr;
  const TD* origStruct = ctxStruct_;
  size_t origDepth = fieldStack_.size();
  std::string key;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == '}') {
      ++pos_;
      break;
    }
    size_t start = pos_;
    pos_ = LiteralEnd(pos_);
    std::string_view item = data_.substr(start, pos_ - start);
    Unquote(item, key);
    // Go keeps an unescaped key in place and takes it after the value.
    const bool keyInPlace = map != nullptr && key == item.substr(1, item.size() - 2);
    const TD* subT = nullptr;
    Loc sub;
    bool destring = false;
    if (map != nullptr) {
      Loc el{elem->slots(), elem, runtime::IsByteKind(vt->kind)};
      Zero(vt, el);
      subT = vt;
      sub = el;
    } else {
      const JField* f = nullptr;
      for (const JField& ff : *fields) {
        if (ff.name == key) {
          f = &ff;
          break;
        }
      }
      if (f == nullptr) {
        for (const JField& ff : *fields) {
          if (EqualFold(ff.name, key)) {
            f = &ff;
            break;
          }
        }
      }
      if (f != nullptr) {
        const TD* ct = td;
        Loc cl = loc;
        for (size_t k = 0; k < f->index.size(); ++k) {
          if (k > 0 && ct->kind == Kind::Pointer) {
            if (cl.p[0].p == nullptr) {
              runtime::Object* o = t_->heap.NewData(ct->elem, 1);
              cl.p[0].p = o->slots();
              cl.p[1].p = o;
            }
            cl = {static_cast<Slot*>(cl.p[0].p), static_cast<Object*>(cl.p[1].p), false};
            Pin(cl.owner);
            ct = ct->elem;
          }
          const runtime::Field& fd = ct->fields[f->index[k]];
          cl.p += fd.offset;
          ct = fd.type;
        }
        subT = ct;
        sub = cl;
        destring = f->quoted;
        fieldStack_.push_back(f->name);
        ctxStruct_ = td;
      } else if (disallow_) {
        SaveText("json: unknown field " + core::Quote(key));
      }
    }
    SkipSpace();
    ++pos_;  // ':'
    SkipSpace();
    if (destring) {
      char c = data_[pos_];
      if (c == '"' || c == 'n') {
        size_t vs = pos_;
        pos_ = LiteralEnd(pos_);
        litEnd_ = pos_;
        std::string_view lit = data_.substr(vs, pos_ - vs);
        if (c == 'n') {
          LiteralStore("null", subT, sub, false);
        } else {
          std::string qv;
          Unquote(lit, qv);
          LiteralStore(qv, subT, sub, true);
        }
      } else {
        Skip();
        SaveText("json: invalid use of ,string struct tag, trying to unmarshal unquoted value into " + subT->String());
      }
      Recheck(true);
    } else {
      Value(subT, sub);
    }
    if (Done()) break;
    if (map != nullptr) {
      if (inputChanged) {
        item = live_.substr(InputAt(item), item.size());
        if (keyInPlace) key.assign(item.substr(1, item.size() - 2));
      }
      Slot kv[3] = {};
      bool have = true;
      runtime::Object* ko = nullptr;
      if (keyText) {
        ko = t_->heap.NewData(kt, 1);
        Loc kl{ko->slots(), ko, runtime::IsByteKind(kt->kind)};
        litEnd_ = start + item.size();
        LiteralStore(item, kt, kl, true);
        Recheck(true);
        if (Done()) {
          runtime::Release(ko);
          break;
        }
      } else if (kt->kind == Kind::String) {
        runtime::NewString(t_->heap, kv, key);
      } else {
        if (!ParseInteger(kt->kind, key, &kv[0].u)) {
          SaveType("number " + key, kt, static_cast<int64_t>(start + 1));
          have = false;
        }
      }
      if (have) {
        Slot* keyp = kv;
        Slot wide{};
        if (ko != nullptr) {
          if (runtime::IsByteKind(kt->kind)) {
            runtime::LoadElem(kt, ko->bytes(), &wide);
            keyp = &wide;
          } else {
            keyp = ko->slots();
          }
        }
        const TD* bad = nullptr;
        Slot* dst = map->Insert(keyp, &bad);
        if (dst != nullptr) {
          if (runtime::IsByteKind(vt->kind)) {
            runtime::LoadElem(vt, elem->bytes(), dst);
          } else {
            runtime::CopyValue(vt, dst, elem->slots());
          }
        }
        if (ko == nullptr) runtime::ReleaseValue(kt, kv);
      }
      runtime::Release(ko);
    }
    fieldStack_.resize(origDepth);
    ctxStruct_ = origStruct;
    SkipSpace();
    if (data_[pos_] == ',') {
      ++pos_;
      continue;
    }
    ++pos_;  // '}'
    break;
  }
  levels_.pop_back();
  fieldStack_.resize(origDepth);
  ctxStruct_ = origStruct;
  runtime::Release(elem);
  if (pooled) RestorePool(prevPool);
}

// The members of the object at pos_ into `map` (string keys, RawMessage
// values), as ObjectValue would put them: no program code runs and no
// member can fail, so each goes straight into its place in the map (a new
// array of its own all the same, as a fresh element would get). Names
// written without escapes share one allocation of `keyBytes`.
void Decoder::RawMembers(runtime::Map* map, const TD* kt, const Extent& ext) {
  Object* keys = ext.keyBytes > 0 ? t_->heap.NewBytes(ext.keyBytes) : nullptr;
  size_t keyUsed = 0;
  std::string key;
  for (const Part& part : parts_) {
    const std::string_view item = data_.substr(part.key, part.keyEnd - part.key);
    std::string_view name = item.substr(1, item.size() - 2);
    const bool plain = PlainASCII(name);
    Slot kv[3];
    // A name cut out of `keys` is lent to the map (which takes its own
    // reference when the name is new); a string of its own is given back
    // after.
    bool lent = false;
    if (plain && keys != nullptr && !name.empty() && ext.keyBytes - keyUsed >= name.size()) {
      uint8_t* at = keys->bytes() + keyUsed;
      std::memcpy(at, name.data(), name.size());
      keyUsed += name.size();
      kv[0].p = at;
      kv[1].u = name.size();
      kv[2].p = keys;
      lent = true;
    } else {
      if (!plain) {
        Unquote(item, key);
        name = key;
      }
      runtime::NewString(t_->heap, kv, name);
    }
    const TD* bad = nullptr;
    const size_t had = map->Len();
    Slot* dst = map->Insert(kv, &bad);
    if (!lent) runtime::ReleaseValue(kt, kv);
    // String keys always hash. A new member's value is zero already; a
    // repeated name's value is replaced.
    if (map->Len() == had) runtime::ClearValue(rawT_, dst);
    RawAt(dst, part.val, part.valEnd);
  }
  runtime::Release(keys);
  pos_ = ext.end;
}

// The elements of the array at pos_ into the slice `s` of RawMessages
// (one without capacity), as Array would put them: the slice grows at once
// to the capacity Array's steps would end at.
void Decoder::RawElements(Slot* s, const Extent& ext) {
  const uint64_t n = parts_.size();
  for (uint64_t i = 0; i < n; ++i) {
    if (i >= s[2].u) {
      uint64_t newcap = s[2].u;
      do {
        newcap += newcap / 2;
        if (newcap < 4) newcap = 4;
      } while (newcap < n);
      runtime::Object* o = t_->heap.NewData(rawT_, newcap);
      auto* nd = o->slots();
      auto* od = static_cast<Slot*>(s[0].p);
      for (uint64_t k = 0; k < s[1].u; ++k) runtime::CopyValue(rawT_, nd + k * rawT_->slots, od + k * rawT_->slots);
      runtime::Release(static_cast<runtime::Object*>(s[3].p));
      s[0].p = nd;
      s[2].u = newcap;
      s[3].p = o;
    }
    if (i >= s[1].u) s[1].u = i + 1;
    RawAt(static_cast<Slot*>(s[0].p) + i * rawT_->slots, parts_[i].val, parts_[i].valEnd);
  }
  if (n < s[1].u) s[1].u = n;
  if (n == 0) {
    runtime::Object* o = t_->heap.NewData(rawT_, 0);
    runtime::Release(static_cast<runtime::Object*>(s[3].p));
    s[0].p = o->slots();
    s[1].u = 0;
    s[2].u = 0;
    s[3].p = o;
  }
  pos_ = ext.end;
}

void Decoder::Array(const TD* td, Loc loc) {
  if (Composite(td, loc, "array")) return;
  if (td->kind != Kind::Array && td->kind != Kind::Slice) {
    SaveType("array", td, static_cast<int64_t>(pos_ + 1));
    Skip();
    return;
  }
  const TD* et = td->elem;
  Slot* s = loc.p;
  // RawMessages take no program code: the slice can be grown at once to
  // the capacity its growth steps would end at, and their arrays cut out
  // of one allocation.
  const bool pooled = et == rawT_;
  RawPool prevPool;
  uint64_t count = 0;
  if (pooled) {
    const Extent ext = Measure();
    count = ext.n;
    prevPool = UsePool(ext.bytes);
    // A slice without an array has no element arrays that could be
    // reused (and be the input's own bytes): nothing read can change.
    if (td->kind == Kind::Slice && s[2].u == 0) {
      RawElements(s, ext);
      RestorePool(prevPool);
      return;
    }
  }
  ++pos_;
  levels_ += '[';
  uint64_t i = 0;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == ']') break;
    if (td->kind == Kind::Slice) {
      if (i >= s[2].u) {
        uint64_t newcap = s[2].u;
        do {
          newcap += newcap / 2;
          if (newcap < 4) newcap = 4;
        } while (!inputChanged && newcap < count);
        runtime::Object* o = t_->heap.NewData(et, newcap);
        auto* nd = reinterpret_cast<uint8_t*>(o->slots());
        auto* od = static_cast<uint8_t*>(s[0].p);
        for (uint64_t k = 0; k < s[1].u; ++k) {
          if (runtime::IsByteKind(et->kind)) {
            nd[k] = od[k];
          } else {
            runtime::CopyValue(et, reinterpret_cast<Slot*>(nd + k * et->ElemBytes()),
                               reinterpret_cast<Slot*>(od + k * et->ElemBytes()));
          }
        }
        runtime::Release(static_cast<runtime::Object*>(s[3].p));
        s[0].p = nd;
        s[2].u = newcap;
        s[3].p = o;
      }
      if (i >= s[1].u) s[1].u = i + 1;
      Pin(static_cast<Object*>(s[3].p));
      Value(et, ElemLoc(et, static_cast<uint8_t*>(s[0].p), i, static_cast<Object*>(s[3].p)));
    } else if (i < td->len) {
      Value(et, ElemLoc(et, reinterpret_cast<uint8_t*>(s), i, loc.owner));
    } else {
      Value(nullptr, {});
    }
    if (Done()) {
      levels_.pop_back();
      if (pooled) RestorePool(prevPool);
      return;
    }
    ++i;
    SkipSpace();
    if (data_[pos_] == ',') ++pos_;
  }
  ++pos_;
  levels_.pop_back();
  if (pooled) RestorePool(prevPool);
  if (td->kind == Kind::Array) {
    for (uint64_t k = i; k < td->len; ++k) Zero(et, ElemLoc(et, reinterpret_cast<uint8_t*>(s), k, loc.owner));
  } else {
    if (i < s[1].u) s[1].u = i;
    if (i == 0) {
      runtime::Object* o = t_->heap.NewData(et, 0);
      runtime::Release(static_cast<runtime::Object*>(s[3].p));
      s[0].p = o->slots();
      s[1].u = 0;
      s[2].u = 0;
      s[3].p = o;
    }
  }
}

// A generic value (map[string]interface{}, []interface{}, float64 or
// Number, string, bool, nil) into the interface slots `out` (owned).
void Decoder::Interface(Slot out[2]) {
  out[0].p = out[1].p = nullptr;
  SkipSpace();
  if (Deep()) return;
  char c = data_[pos_];
  if (c == '{') {
    InterfaceObject(out);
  } else if (c == '[') {
    InterfaceArray(out);
  } else {
    InterfaceLiteral(out);
  }
}

void Decoder::InterfaceObject(Slot out[2]) {
  runtime::Object* mo = runtime::NewMap(t_->heap, strT_, anyT_);
  out[0].cp = mapAnyT();
  out[1].p = mo;
  runtime::Map* m = runtime::MapOf(mo);
  ++pos_;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == '}') {
      ++pos_;
      return;
    }
    // The entry is made first and the value decoded into it: nothing
    // else inserts into this map meanwhile, and the recursion's frames
    // stay small.
    Slot* dst = InsertKey(m);
    SkipSpace();
    ++pos_;
    Interface(dst);
    if (Done()) return;
    SkipSpace();
    if (data_[pos_] == ',') {
      ++pos_;
      continue;
    }
    ++pos_;
    return;
  }
}

// The string key at pos_ as an entry of `m` (its old value released).
Slot* Decoder::InsertKey(runtime::Map* m) {
  size_t start = pos_;
  pos_ = LiteralEnd(pos_);
  Slot k[3];
  Unquote(data_.substr(start, pos_ - start), scratch_);
  runtime::NewString(t_->heap, k, scratch_);
  const TD* bad = nullptr;
  Slot* dst = m->Insert(k, &bad);
  runtime::ReleaseValue(strT_, k);
  runtime::ReleaseValue(anyT_, dst);
  return dst;
}

void Decoder::InterfaceArray(Slot out[2]) {
  std::vector<Slot> elems;
  ++pos_;
  for (;;) {
    SkipSpace();
    if (data_[pos_] == ']') {
      ++pos_;
      break;
    }
    size_t n = elems.size();
    elems.resize(n + 2);
    Interface(&elems[n]);
    if (Done()) break;
    SkipSpace();
    if (data_[pos_] == ',') ++pos_;
  }
  MakeList(elems, out);
}

void Decoder::MakeList(const std::vector<Slot>& elems, Slot out[2]) {
  uint64_t n = elems.size() / 2;
  runtime::Object* o = t_->heap.NewData(anyT_, n);
  if (n > 0) std::memcpy(o->slots(), elems.data(), elems.size() * sizeof(Slot));
  Slot sv[4];
  sv[0].p = o->slots();
  sv[1].u = n;
  sv[2].u = n;
  sv[3].p = o;
  out[0].cp = sliceAnyT();
  out[1] = runtime::IfaceData(t_->heap, sliceAnyT_, sv);
  runtime::Release(o);
}

void Decoder::InterfaceLiteral(Slot out[2]) {
  char c = data_[pos_];
  size_t start = pos_;
  pos_ = LiteralEnd(pos_);
  litEnd_ = pos_;
  std::string_view item = data_.substr(start, pos_ - start);
  switch (c) {
    case 'n':
      return;
    case 't':
    case 'f':
      out[0].cp = boolT_;
      out[1].u = c == 't';
      return;
    case '"': {
      Unquote(item, scratch_);
      BoxString(strT_, scratch_, out);
      return;
    }
    default:
      break;
  }
  if (useNumber_) {
    BoxString(numberT_, item, out);
    return;
  }
  std::string num(item);
  double f = std::strtod(num.c_str(), nullptr);
  if (std::isinf(f)) {
    SaveType("number " + num, f64T_, static_cast<int64_t>(litEnd_));
    return;
  }
  out[0].cp = f64T_;
  out[1].f = f;
}

void Decoder::LiteralStore(std::string_view item, const TD* td, Loc loc, bool fromQuoted) {
  auto invalidUse = [&] {
    return "json: invalid use of ,string struct tag, trying to unmarshal " + core::Quote(item) + " into " +
           td->String();
  };
  if (item.empty()) {
    SaveText(invalidUse());
    return;
  }
  auto at = static_cast<int64_t>(litEnd_);
  bool isNull = item[0] == 'n';
  Target tg = Indirect(td, loc, isNull);
  if (tg.via == Via::JSON) {
    CallUnmarshal(tg, item);
    return;
  }
  if (tg.via == Via::Text) {
    if (item[0] != '"') {
      if (fromQuoted) {
        SaveText(invalidUse());
        return;
      }
      SaveType(item[0] == 'n' ? "null" : (item[0] == 't' || item[0] == 'f') ? "bool" : "number", td, at);
      return;
    }
    std::string s;
    if (!Unquote(item, s)) {
      FailText(invalidUse());
      return;
    }
    // Go hands over the bytes in place when unquoting changed nothing.
    std::string_view inner = item.substr(1, item.size() - 2);
    CallUnmarshal(tg, inner == s ? inner : std::string_view(s));
    return;
  }
  const TD* vt = tg.t;
  loc = tg.loc;
  Kind k = vt->kind;
  bool emptyIface = k == Kind::Interface && vt->imethods.empty();
  switch (item[0]) {
    case 'n':
      if (fromQuoted && item != "null") {
        SaveText(invalidUse());
        return;
      }
      if (k == Kind::Interface || k == Kind::Pointer || k == Kind::Map || k == Kind::Slice) Zero(vt, loc);
      return;
    case 't':
    case 'f': {
      bool value = item[0] == 't';
      if (fromQuoted && item != "true" && item != "false") {
        SaveText(invalidUse());
        return;
      }
      if (k == Kind::Bool) {
        loc.p->u = value;
      } else if (emptyIface) {
        Slot v[2];
        v[0].cp = boolT_;
        v[1].u = value;
        SetIface(loc, v);
      } else if (fromQuoted) {
        SaveText(invalidUse());
      } else {
        SaveType("bool", vt, at);
      }
      return;
    }
    case '"': {
      std::string s;
      if (!Unquote(item, s)) {
        FailText(invalidUse());
        return;
      }
      if (k == Kind::Slice) {
        if (vt->elem->kind != Kind::Uint8) {
          SaveType("string", vt, at);
          return;
        }
        auto b = core::DecodeBase64(s);
        if (!b) {
          // The offset of the first byte the decoder refused.
          size_t bad = 0;
          std::string_view alpha = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
          while (bad < s.size() && alpha.find(s[bad]) != std::string_view::npos) ++bad;
          SaveText("illegal base64 data at input byte " + std::to_string(bad));
          return;
        }
        Slot v[4];
        SetBytes(t_, v, {reinterpret_cast<const char*>(b->data()), b->size()});
        runtime::ReleaseValue(vt, loc.p);
        std::memcpy(loc.p, v, sizeof v);
        return;
      }
      if (k == Kind::String) {
        if (vt == numberT_ && !ValidNumber(s)) {
          FailText("json: invalid number literal, trying to unmarshal " + core::Quote(item) + " into Number");
          return;
        }
        SetString(loc, s);
        return;
      }
      if (emptyIface) {
        Slot v[2];
        BoxString(strT_, s, v);
        SetIface(loc, v);
        return;
      }
      SaveType("string", vt, at);
      return;
    }
    default:
      break;
  }
  char c = item[0];
  if (c != '-' && (c < '0' || c > '9')) {
    FailText(invalidUse());
    return;
  }
  std::string s(item);
  if (fromQuoted && !ValidNumber(s)) {
    FailText(invalidUse());
    return;
  }
  if (emptyIface) {
    if (useNumber_) {
      Slot v[2];
      BoxString(numberT_, s, v);
      SetIface(loc, v);
      return;
    }
    double f = std::strtod(s.c_str(), nullptr);
    if (std::isinf(f)) {
      SaveType("number " + s, f64T_, at);
      return;
    }
    Slot v[2];
    v[0].cp = f64T_;
    v[1].f = f;
    SetIface(loc, v);
    return;
  }
  if (IsSigned(k) || IsUnsigned(k)) {
    uint64_t n = 0;
    if (!ParseInteger(k, s, &n)) {
      SaveType("number " + s, vt, at);
      return;
    }
    SetInt(loc, n);
    return;
  }
  if (IsFloat(k)) {
    double f =
        k == Kind::Float32 ? static_cast<double>(std::strtof(s.c_str(), nullptr)) : std::strtod(s.c_str(), nullptr);
    if (std::isinf(f)) {
      SaveType("number " + s, vt, at);
      return;
    }
    loc.p->f = f;
    return;
  }
  if (k == Kind::String && vt == numberT_) {
    SetString(loc, s);
    return;
  }
  if (fromQuoted) {
    FailText(invalidUse());
    return;
  }
  SaveType("number", vt, at);
}

// ---- the natives ----

const TD* DynType(const Slot* proto) { return static_cast<const TD*>(proto[0].cp); }

void SetResultStr(Task* t, Slot* dst, std::string_view s) {
  if (s.empty()) {
    runtime::StaticString(dst, "");
  } else {
    SetStr(t, dst, s);
  }
}

// marshal(v any, escapeHTML bool, numberProto, rawProto any)
//   (b []byte, code int, s1, s2, s3 string, off int64, err error)
void Marshal(Task* t, Slot* a, Slot* r, const void*) {
  Encoder e(t, a[2].u != 0, DynType(a + 3), DynType(a + 5));
  auto* dt = static_cast<const TD*>(a[0].cp);
  bool ok = true;
  if (dt == nullptr) {
    e.out = "null";
  } else {
    Slot tmp{};
    ok = e.Encode(dt, PeekIface(dt, &a[1], &tmp), false, nullptr);
  }
  if (e.aborted) return;
  std::memset(r, 0, 17 * sizeof(Slot));
  if (ok) {
    SetBytes(t, r, e.out);
  }
  r[4].i = ok ? kOK : e.code;
  SetResultStr(t, r + 5, e.s1);
  SetResultStr(t, r + 8, e.s2);
  SetResultStr(t, r + 11, e.s3);
  r[14].i = 0;
  r[15] = e.err[0];
  r[16] = e.err[1];
}

// Containers below this size are as quick to read again as to look up.
constexpr size_t kSpanMin = 32;

// The span list of one unmarshal call, its storage kept by the thread for
// the next call (a call made from inside a call takes a fresh one).
class SpanBuffer {
 public:
  SpanBuffer() { v.swap(spare_); }
  ~SpanBuffer() {
    if (v.capacity() <= kKeep && v.capacity() > spare_.capacity()) v.swap(spare_);
  }
  SpanBuffer(const SpanBuffer&) = delete;
  SpanBuffer& operator=(const SpanBuffer&) = delete;
  std::vector<core::JSONSpan> v;

 private:
  static constexpr size_t kKeep = 4096;
  static thread_local std::vector<core::JSONSpan> spare_;
};
thread_local std::vector<core::JSONSpan> SpanBuffer::spare_;

// The last larger object or array a decoding kept as a RawMessage, with
// the spans inside it. A program that keeps part of a document raw to
// decode it later (what RawMessage is for) hands the same bytes back, and
// bytes equal to ones already found valid need no second check.
class RawMemo {
 public:
  static constexpr size_t kMin = 256;
  static constexpr size_t kMax = size_t{64} << 10;

  // Keeps doc[start, end), an object or array of the valid `doc` whose
  // spans (by start) are `spans`.
  void Note(std::string_view doc, size_t start, size_t end, std::span<const core::JSONSpan> spans) {
    if (end - start < kMin || end - start > kMax) return;
    bytes_.assign(doc.substr(start, end - start));
    auto it = std::lower_bound(spans.begin(), spans.end(), start,
                               [](const core::JSONSpan& sp, size_t at) { return sp.start < at; });
    auto stop =
        std::lower_bound(it, spans.end(), end, [](const core::JSONSpan& sp, size_t at) { return sp.start < at; });
    // Sized once, then filled: no growth check per span.
    spans_.resize(static_cast<size_t>(stop - it));
    core::JSONSpan* out = spans_.data();
    for (; it != stop; ++it, ++out) {
      *out = {static_cast<uint32_t>(it->start - start), static_cast<uint32_t>(it->end - start)};
    }
  }
  // Whether `data` is the kept value; its spans into `spans` then.
  bool Match(std::string_view data, std::vector<core::JSONSpan>& spans) const {
    if (data.size() != bytes_.size() || data.size() < kMin || data != bytes_) return false;
    spans.assign(spans_.begin(), spans_.end());
    return true;
  }

 private:
  std::string bytes_;
  std::vector<core::JSONSpan> spans_;
};
thread_local RawMemo rawMemo;

// unmarshal(data []byte, v any, useNumber, disallowUnknown bool, numberProto, rawProto any)
//   (code int, s1, s2, s3, s4 string, off int64, err error)
void Unmarshal(Task* t, Slot* a, Slot* r, const void*) {
  // In two halves: the compiler writes each half as four stores, the whole
  // as a string instruction that takes longer to start than to run here.
  std::memset(r, 0, 8 * sizeof(Slot));
  std::memset(r + 8, 0, 8 * sizeof(Slot));
  std::string_view data = ByteSlice(a);
  int64_t off = 0;
  SpanBuffer spans;
  std::string msg;
  if (!rawMemo.Match(data, spans.v) && !core::ValidJSONSpans(data, kSpanMin, spans.v)) {
    msg = InvalidText(data, &off);
    // The decoder reads only what was found valid.
    if (msg.empty()) msg = "unexpected end of JSON input";
  }
  auto finish = [&](int64_t code, std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4,
                    int64_t o) {
    r[0].i = code;
    // (The results are zero, empty strings, to begin with.)
    if (!s1.empty()) SetResultStr(t, r + 1, s1);
    if (!s2.empty()) SetResultStr(t, r + 4, s2);
    if (!s3.empty()) SetResultStr(t, r + 7, s3);
    if (!s4.empty()) SetResultStr(t, r + 10, s4);
    r[13].i = o;
  };
  if (!msg.empty()) {
    finish(kSyntax, msg, "", "", "", off);
    return;
  }
  auto* dt = static_cast<const TD*>(a[4].cp);
  if (dt == nullptr) {
    finish(kInvalidUnmarshal, "", "", "", "", 0);
    return;
  }
  Slot tmp{};
  const Slot* pv = PeekIface(dt, &a[5], &tmp);
  if (dt->kind != Kind::Pointer || pv[0].p == nullptr) {
    finish(kInvalidUnmarshal, dt->String(), "", "", "", 0);
    return;
  }
  Decoder d(t, a, spans.v, a[6].u != 0, a[7].u != 0, DynType(a + 8), DynType(a + 10));
  d.Value(dt->elem, {static_cast<Slot*>(pv[0].p), static_cast<Object*>(pv[1].p), runtime::IsByteKind(dt->elem->kind)});
  // Only while the input is as it was checked.
  if (d.rawEnd != 0 && !d.inputChanged) rawMemo.Note(data, d.rawStart, d.rawEnd, spans.v);
  if (d.aborted) {
    runtime::ReleaseValue(t->types.EmptyInterface(), d.err);
    return;
  }
  finish(d.code, d.s1, d.s2, d.s3, d.s4, d.off);
  r[14] = d.err[0];
  r[15] = d.err[1];
}

// compact(src []byte, escapeHTML bool) (b []byte, msg string, off int64)
void CompactFn(Task* t, Slot* a, Slot* r, const void*) {
  std::string out;
  std::string msg = Compact(out, ByteSlice(a), a[4].u != 0);
  SetBytes(t, r, out);
  SetResultStr(t, r + 4, msg);
  r[7].i = 0;
}

// indent(src []byte, prefix, indent string) (b []byte, msg string, off int64)
void IndentFn(Task* t, Slot* a, Slot* r, const void*) {
  std::string out;
  int64_t off = 0;
  std::string msg = Indent(out, ByteSlice(a), Str(a + 4), Str(a + 7), &off);
  SetBytes(t, r, out);
  SetResultStr(t, r + 4, msg);
  r[7].i = off;
}

// scanValue(data []byte, atEOF bool, base int64) (n int, msg string, off int64)
void ScanValue(Task* t, Slot* a, Slot* r, const void*) {
  std::string_view data = ByteSlice(a);
  bool atEOF = a[4].u != 0;
  int64_t base = a[5].i;
  runtime::StaticString(r + 1, "");
  r[4].i = 0;
  Scanner s;
  s.bytes = base;
  for (size_t i = 0; i < data.size(); ++i) {
    ++s.bytes;
    int op = s.Step(static_cast<uint8_t>(data[i]));
    if (op == Scanner::kEnd) {
      r[0].i = static_cast<int64_t>(i);
      return;
    }
    if ((op == Scanner::kEndObject || op == Scanner::kEndArray) && s.EndValue(' ') == Scanner::kEnd) {
      r[0].i = static_cast<int64_t>(i + 1);
      return;
    }
    if (op == Scanner::kError) {
      r[0].i = -2;
      SetResultStr(t, r + 1, s.err);
      r[4].i = s.errAt;
      return;
    }
  }
  if (!atEOF) {
    r[0].i = -1;
    return;
  }
  if (s.Step(' ') == Scanner::kEnd) {
    r[0].i = static_cast<int64_t>(data.size());
    return;
  }
  bool nonSpace = false;
  for (char c : data) nonSpace = nonSpace || !IsSpace(static_cast<uint8_t>(c));
  r[0].i = nonSpace ? -3 : -4;
}

void ValidFn(Task*, Slot* a, Slot* r, const void*) { r[0].u = core::ValidJSON(ByteSlice(a)); }

}  // namespace

native::Package JsonPackage() {
  return {"encoding/json",
          std::string(kJsonSource),
          {
              {"marshal", Marshal, 7, 17},
              {"unmarshal", Unmarshal, 12, 16},
              {"compact", CompactFn, 5, 8},
              {"indent", IndentFn, 10, 8},
              {"scanValue", ScanValue, 6, 5},
              {"Valid", ValidFn, 4, 1},
          }};
}

}  // namespace gointerp::lib
