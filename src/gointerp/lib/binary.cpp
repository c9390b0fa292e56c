// Package encoding/binary: Go's own source, with Read, Write and Size
// natively.
#include <bit>
#include <string>
#include <vector>

#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

using runtime::Kind;
using runtime::Slot;
using runtime::Task;
using runtime::TypeDesc;

// Read and Write over the program's values, as Go's reflection-based path
// does: fixed-size numbers and bools, arrays and structs of them, a slice
// of them at the top, through a pointer or not. A value's slots are read
// (and written) where they are: one slot per number, float32 as the
// float64 of the same value, bytes of [N]int8/[N]uint8 packed.

// The encoded size of a value of type t, -1 when t has no fixed size.
int64_t FixedSize(const TypeDesc* t) {
  switch (t->kind) {
    case Kind::Bool:
    case Kind::Int8:
    case Kind::Uint8:
      return 1;
    case Kind::Int16:
    case Kind::Uint16:
      return 2;
    case Kind::Int32:
    case Kind::Uint32:
    case Kind::Float32:
      return 4;
    case Kind::Int64:
    case Kind::Uint64:
    case Kind::Float64:
    case Kind::Complex64:
      return 8;
    case Kind::Complex128:
      return 16;
    case Kind::Array: {
      int64_t e = FixedSize(t->elem);
      return e < 0 ? -1 : e * static_cast<int64_t>(t->len);
    }
    case Kind::Struct: {
      int64_t sum = 0;
      for (const auto& f : t->fields) {
        int64_t s = FixedSize(f.type);
        if (s < 0) return -1;
        sum += s;
      }
      return sum;
    }
    default:
      return -1;
  }
}

struct Coder {
  bool little;
  std::string* out = nullptr;    // encoding
  const uint8_t* in = nullptr;   // decoding
  size_t pos = 0;

  void Put(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) {
      int shift = little ? 8 * i : 8 * (n - 1 - i);
      out->push_back(static_cast<char>((v >> shift) & 0xFF));
    }
  }
  uint64_t Get(int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) {
      int shift = little ? 8 * i : 8 * (n - 1 - i);
      v |= uint64_t{in[pos + static_cast<size_t>(i)]} << shift;
    }
    pos += static_cast<size_t>(n);
    return v;
  }

  // A value at `v` (its slots); blank struct fields are written as zeros
  // and skipped on reading.
  void Encode(const TypeDesc* t, const Slot* v, bool blank = false) {
    switch (t->kind) {
      case Kind::Bool:
      case Kind::Int8:
      case Kind::Uint8:
        return Put(blank ? 0 : v->u, 1);
      case Kind::Int16:
      case Kind::Uint16:
        return Put(blank ? 0 : v->u, 2);
      case Kind::Int32:
      case Kind::Uint32:
        return Put(blank ? 0 : v->u, 4);
      case Kind::Float32:
        return Put(blank ? 0 : std::bit_cast<uint32_t>(static_cast<float>(v->f)), 4);
      case Kind::Int64:
      case Kind::Uint64:
      case Kind::Float64:
        return Put(blank ? 0 : v->u, 8);
      case Kind::Complex64:
        Put(blank ? 0 : std::bit_cast<uint32_t>(static_cast<float>(v[0].f)), 4);
        return Put(blank ? 0 : std::bit_cast<uint32_t>(static_cast<float>(v[1].f)), 4);
      case Kind::Complex128:
        Put(blank ? 0 : v[0].u, 8);
        return Put(blank ? 0 : v[1].u, 8);
      case Kind::Array:
        if (runtime::IsByteKind(t->elem->kind)) {
          auto* b = reinterpret_cast<const uint8_t*>(v);
          for (uint64_t i = 0; i < t->len; ++i) Put(blank ? 0 : b[i], 1);
          return;
        }
        for (uint64_t i = 0; i < t->len; ++i) Encode(t->elem, v + i * t->elem->slots, blank);
        return;
      case Kind::Struct:
        for (const auto& f : t->fields) Encode(f.type, v + f.offset, blank || f.name == "_");
        return;
      default:
        return;
    }
  }

  void Decode(const TypeDesc* t, Slot* v, bool blank = false) {
    switch (t->kind) {
      case Kind::Bool: {
        uint64_t x = Get(1);
        if (!blank) v->u = x != 0;
        return;
      }
      case Kind::Int8: {
        auto x = static_cast<int8_t>(Get(1));
        if (!blank) v->i = x;
        return;
      }
      case Kind::Uint8: {
        uint64_t x = Get(1);
        if (!blank) v->u = x;
        return;
      }
      case Kind::Int16: {
        auto x = static_cast<int16_t>(Get(2));
        if (!blank) v->i = x;
        return;
      }
      case Kind::Uint16: {
        uint64_t x = Get(2);
        if (!blank) v->u = x;
        return;
      }
      case Kind::Int32: {
        auto x = static_cast<int32_t>(Get(4));
        if (!blank) v->i = x;
        return;
      }
      case Kind::Uint32: {
        uint64_t x = Get(4);
        if (!blank) v->u = x;
        return;
      }
      case Kind::Float32: {
        float x = std::bit_cast<float>(static_cast<uint32_t>(Get(4)));
        if (!blank) v->f = x;
        return;
      }
      case Kind::Int64:
      case Kind::Uint64:
      case Kind::Float64: {
        uint64_t x = Get(8);
        if (!blank) v->u = x;
        return;
      }
      case Kind::Complex64: {
        float re = std::bit_cast<float>(static_cast<uint32_t>(Get(4)));
        float im = std::bit_cast<float>(static_cast<uint32_t>(Get(4)));
        if (!blank) v[0].f = re, v[1].f = im;
        return;
      }
      case Kind::Complex128: {
        uint64_t re = Get(8), im = Get(8);
        if (!blank) v[0].u = re, v[1].u = im;
        return;
      }
      case Kind::Array:
        if (runtime::IsByteKind(t->elem->kind)) {
          auto* b = reinterpret_cast<uint8_t*>(v);
          for (uint64_t i = 0; i < t->len; ++i) {
            auto x = static_cast<uint8_t>(Get(1));
            if (!blank) b[i] = x;
          }
          return;
        }
        for (uint64_t i = 0; i < t->len; ++i) Decode(t->elem, v + i * t->elem->slots, blank);
        return;
      case Kind::Struct:
        for (const auto& f : t->fields) Decode(f.type, v + f.offset, blank || f.name == "_");
        return;
      default:
        return;
    }
  }
};

// What data (an interface: type word, data word) holds, for Read (through
// a pointer or a slice) or Write (also a value): the element type, where
// its first element is, how many, and whether they are packed bytes. Null
// type when data's type has no fixed size.
struct Target {
  const TypeDesc* elem = nullptr;
  uint8_t* at = nullptr;
  uint64_t count = 1;
  bool nilPointer = false;
};

Target Locate(const Slot* data, bool forRead, std::vector<Slot>& hold) {
  Target tg;
  auto* dt = static_cast<const TypeDesc*>(data[0].cp);
  if (dt == nullptr) return tg;
  hold.assign(dt->slots, Slot{});
  runtime::IfaceValue(dt, data[1], hold.data());
  if (dt->kind == Kind::Pointer) {
    if (FixedSize(dt->elem) < 0) return tg;
    tg.elem = dt->elem;
    tg.at = static_cast<uint8_t*>(hold[0].p);
    tg.nilPointer = tg.at == nullptr;
  } else if (dt->kind == Kind::Slice) {
    if (FixedSize(dt->elem) < 0) return tg;
    tg.elem = dt->elem;
    tg.at = static_cast<uint8_t*>(hold[0].p);
    tg.count = hold[1].u;
  } else if (!forRead && FixedSize(dt) >= 0) {
    tg.elem = dt;
    tg.at = reinterpret_cast<uint8_t*>(hold.data());
  }
  return tg;
}

void Release(const Slot* data, std::vector<Slot>& hold) {
  if (auto* dt = static_cast<const TypeDesc*>(data[0].cp); dt != nullptr) runtime::ReleaseValue(dt, hold.data());
}

// The element at index i of a target (bytes packed, else slots).
uint8_t* ElemAt(const Target& tg, uint64_t i) {
  return tg.at + i * (runtime::IsByteKind(tg.elem->kind) ? 1 : uint64_t{tg.elem->slots} * 8);
}

// encode(data any, little bool) (b []byte, bad string): bad names data's
// type when it has no fixed size.
void Encode(Task* t, Slot* args, Slot* res, const void*) {
  std::vector<Slot> hold;
  Target tg = Locate(args, false, hold);
  if (tg.elem == nullptr || tg.nilPointer) {
    bool nilPtr = tg.nilPointer;
    Release(args, hold);
    if (nilPtr) {
      (void)t->PanicNil();
      return;
    }
    auto* dt = static_cast<const TypeDesc*>(args[0].cp);
    SetStr(t, res + 4, dt == nullptr ? "<nil>" : dt->String());
    return;
  }
  std::string out;
  Coder c{args[2].u != 0, &out};
  for (uint64_t i = 0; i < tg.count; ++i) {
    uint8_t* p = ElemAt(tg, i);
    if (runtime::IsByteKind(tg.elem->kind) && (tg.elem != static_cast<const TypeDesc*>(args[0].cp))) {
      Slot b{};  // a packed byte of a slice, or what a *uint8 points at
      runtime::LoadElem(tg.elem, p, &b);
      c.Put(b.u, 1);
    } else {
      c.Encode(tg.elem, reinterpret_cast<const Slot*>(p));
    }
  }
  Release(args, hold);
  SetBytes(t, res, out);
}

// size(data any, forRead bool) (n int, bad string): the bytes data takes;
// bad names its type when it has no fixed size.
void Size(Task* t, Slot* args, Slot* res, const void*) {
  std::vector<Slot> hold;
  Target tg = Locate(args, args[2].u != 0, hold);
  Release(args, hold);
  if (tg.elem == nullptr) {
    res[0].i = -1;
    auto* dt = static_cast<const TypeDesc*>(args[0].cp);
    SetStr(t, res + 1, dt == nullptr ? "<nil>" : dt->String());
    return;
  }
  res[0].i = FixedSize(tg.elem) * static_cast<int64_t>(tg.count);
}

// decode(data any, little bool, b []byte): b holds exactly what data takes.
void Decode(Task* t, Slot* args, Slot*, const void*) {
  std::vector<Slot> hold;
  Target tg = Locate(args, true, hold);
  if (tg.elem == nullptr || tg.nilPointer) {
    Release(args, hold);
    if (tg.nilPointer) (void)t->PanicNil();
    return;
  }
  Coder c{args[2].u != 0};
  c.in = static_cast<const uint8_t*>(args[3].cp);
  for (uint64_t i = 0; i < tg.count; ++i) {
    uint8_t* p = ElemAt(tg, i);
    if (runtime::IsByteKind(tg.elem->kind)) {
      Slot b{};
      b.u = c.Get(1);
      if (tg.elem->kind == Kind::Int8) b.i = static_cast<int8_t>(b.u);
      runtime::StoreElem(tg.elem, p, &b);
    } else {
      c.Decode(tg.elem, reinterpret_cast<Slot*>(p));
    }
  }
  Release(args, hold);
}

constexpr std::string_view kReadWriteSource = R"go(
// The natives encode and decode values as Go's reflection does; they are
// given the byte order as little (true) or big endian.
func encode(data any, little bool) (b []byte, bad string)
func decode(data any, little bool, b []byte)
func size(data any, forRead bool) (n int, bad string)

func knownOrder(order ByteOrder) (little bool, ok bool) {
	switch order.(type) {
	case littleEndian:
		return true, true
	case bigEndian:
		return false, true
	}
	return false, false
}

var errOrder = errors.New("binary: only LittleEndian and BigEndian are offered by this engine")

func Write(w io.Writer, order ByteOrder, data any) error {
	little, ok := knownOrder(order)
	if !ok {
		return errOrder
	}
	b, bad := encode(data, little)
	if bad != "" {
		return errors.New("binary.Write: invalid type " + bad)
	}
	_, err := w.Write(b)
	return err
}

func Read(r io.Reader, order ByteOrder, data any) error {
	little, ok := knownOrder(order)
	if !ok {
		return errOrder
	}
	n, bad := size(data, true)
	if bad != "" {
		// A number or bool given by value is read (and dropped) first.
		if m := basicSize(data); m > 0 {
			if _, err := io.ReadFull(r, make([]byte, m)); err != nil {
				return err
			}
		}
		return errors.New("binary.Read: invalid type " + bad)
	}
	b := make([]byte, n)
	if _, err := io.ReadFull(r, b); err != nil {
		return err
	}
	decode(data, little, b)
	return nil
}

func basicSize(data any) int {
	switch data.(type) {
	case bool, int8, uint8:
		return 1
	case int16, uint16:
		return 2
	case int32, uint32, float32:
		return 4
	case int64, uint64, float64:
		return 8
	}
	return 0
}

// Size is the bytes Write gives for v, -1 when v has no fixed size.
func Size(v any) int {
	n, _ := size(v, false)
	return n
}
)go";

}  // namespace

native::Package BinaryPackage() {
  return {"encoding/binary",
          std::string(R"go(// Copyright 2009 The Go Authors. All rights reserved.
// Use of this source code is governed by a BSD-style
// license that can be found in the LICENSE file.

package binary

import (
	"errors"
	"io"
)

type ByteOrder interface {
	Uint16([]byte) uint16
	Uint32([]byte) uint32
	Uint64([]byte) uint64
	PutUint16([]byte, uint16)
	PutUint32([]byte, uint32)
	PutUint64([]byte, uint64)
	String() string
}

type AppendByteOrder interface {
	AppendUint16([]byte, uint16) []byte
	AppendUint32([]byte, uint32) []byte
	AppendUint64([]byte, uint64) []byte
	String() string
}

var LittleEndian littleEndian

var BigEndian bigEndian

type littleEndian struct{}

func (littleEndian) Uint16(b []byte) uint16 {
	_ = b[1] // bounds check hint to compiler; see golang.org/issue/14808
	return uint16(b[0]) | uint16(b[1])<<8
}

func (littleEndian) PutUint16(b []byte, v uint16) {
	_ = b[1] // early bounds check to guarantee safety of writes below
	b[0] = byte(v)
	b[1] = byte(v >> 8)
}

func (littleEndian) AppendUint16(b []byte, v uint16) []byte {
	return append(b,
		byte(v),
		byte(v>>8),
	)
}

func (littleEndian) Uint32(b []byte) uint32 {
	_ = b[3] // bounds check hint to compiler; see golang.org/issue/14808
	return uint32(b[0]) | uint32(b[1])<<8 | uint32(b[2])<<16 | uint32(b[3])<<24
}

func (littleEndian) PutUint32(b []byte, v uint32) {
	_ = b[3] // early bounds check to guarantee safety of writes below
	b[0] = byte(v)
	b[1] = byte(v >> 8)
	b[2] = byte(v >> 16)
	b[3] = byte(v >> 24)
}

func (littleEndian) AppendUint32(b []byte, v uint32) []byte {
	return append(b,
		byte(v),
		byte(v>>8),
		byte(v>>16),
		byte(v>>24),
	)
}

func (littleEndian) Uint64(b []byte) uint64 {
	_ = b[7] // bounds check hint to compiler; see golang.org/issue/14808
	return uint64(b[0]) | uint64(b[1])<<8 | uint64(b[2])<<16 | uint64(b[3])<<24 |
		uint64(b[4])<<32 | uint64(b[5])<<40 | uint64(b[6])<<48 | uint64(b[7])<<56
}

func (littleEndian) PutUint64(b []byte, v uint64) {
	_ = b[7] // early bounds check to guarantee safety of writes below
	b[0] = byte(v)
	b[1] = byte(v >> 8)
	b[2] = byte(v >> 16)
	b[3] = byte(v >> 24)
	b[4] = byte(v >> 32)
	b[5] = byte(v >> 40)
	b[6] = byte(v >> 48)
	b[7] = byte(v >> 56)
}

func (littleEndian) AppendUint64(b []byte, v uint64) []byte {
	return append(b,
		byte(v),
		byte(v>>8),
		byte(v>>16),
		byte(v>>24),
		byte(v>>32),
		byte(v>>40),
		byte(v>>48),
		byte(v>>56),
	)
}

func (littleEndian) String() string { return "LittleEndian" }

func (littleEndian) GoString() string { return "binary.LittleEndian" }

type bigEndian struct{}

func (bigEndian) Uint16(b []byte) uint16 {
	_ = b[1] // bounds check hint to compiler; see golang.org/issue/14808
	return uint16(b[1]) | uint16(b[0])<<8
}

func (bigEndian) PutUint16(b []byte, v uint16) {
	_ = b[1] // early bounds check to guarantee safety of writes below
	b[0] = byte(v >> 8)
	b[1] = byte(v)
}

func (bigEndian) AppendUint16(b []byte, v uint16) []byte {
	return append(b,
		byte(v>>8),
		byte(v),
	)
}

func (bigEndian) Uint32(b []byte) uint32 {
	_ = b[3] // bounds check hint to compiler; see golang.org/issue/14808
	return uint32(b[3]) | uint32(b[2])<<8 | uint32(b[1])<<16 | uint32(b[0])<<24
}

func (bigEndian) PutUint32(b []byte, v uint32) {
	_ = b[3] // early bounds check to guarantee safety of writes below
	b[0] = byte(v >> 24)
	b[1] = byte(v >> 16)
	b[2] = byte(v >> 8)
	b[3] = byte(v)
}

func (bigEndian) AppendUint32(b []byte, v uint32) []byte {
	return append(b,
		byte(v>>24),
		byte(v>>16),
		byte(v>>8),
		byte(v),
	)
}

func (bigEndian) Uint64(b []byte) uint64 {
	_ = b[7] // bounds check hint to compiler; see golang.org/issue/14808
	return uint64(b[7]) | uint64(b[6])<<8 | uint64(b[5])<<16 | uint64(b[4])<<24 |
		uint64(b[3])<<32 | uint64(b[2])<<40 | uint64(b[1])<<48 | uint64(b[0])<<56
}

func (bigEndian) PutUint64(b []byte, v uint64) {
	_ = b[7] // early bounds check to guarantee safety of writes below
	b[0] = byte(v >> 56)
	b[1] = byte(v >> 48)
	b[2] = byte(v >> 40)
	b[3] = byte(v >> 32)
	b[4] = byte(v >> 24)
	b[5] = byte(v >> 16)
	b[6] = byte(v >> 8)
	b[7] = byte(v)
}

func (bigEndian) AppendUint64(b []byte, v uint64) []byte {
	return append(b,
		byte(v>>56),
		byte(v>>48),
		byte(v>>40),
		byte(v>>32),
		byte(v>>24),
		byte(v>>16),
		byte(v>>8),
		byte(v),
	)
}

func (bigEndian) String() string { return "BigEndian" }

func (bigEndian) GoString() string { return "binary.BigEndian" }

const (
	MaxVarintLen16 = 3
	MaxVarintLen32 = 5
	MaxVarintLen64 = 10
)

func AppendUvarint(buf []byte, x uint64) []byte {
	for x >= 0x80 {
		buf = append(buf, byte(x)|0x80)
		x >>= 7
	}
	return append(buf, byte(x))
}

func PutUvarint(buf []byte, x uint64) int {
	i := 0
	for x >= 0x80 {
		buf[i] = byte(x) | 0x80
		x >>= 7
		i++
	}
	buf[i] = byte(x)
	return i + 1
}

func Uvarint(buf []byte) (uint64, int) {
	var x uint64
	var s uint
	for i, b := range buf {
		if i == MaxVarintLen64 {
			return 0, -(i + 1) // overflow
		}
		if b < 0x80 {
			if i == MaxVarintLen64-1 && b > 1 {
				return 0, -(i + 1) // overflow
			}
			return x | uint64(b)<<s, i + 1
		}
		x |= uint64(b&0x7f) << s
		s += 7
	}
	return 0, 0
}

func AppendVarint(buf []byte, x int64) []byte {
	ux := uint64(x) << 1
	if x < 0 {
		ux = ^ux
	}
	return AppendUvarint(buf, ux)
}

func PutVarint(buf []byte, x int64) int {
	ux := uint64(x) << 1
	if x < 0 {
		ux = ^ux
	}
	return PutUvarint(buf, ux)
}

func Varint(buf []byte) (int64, int) {
	ux, n := Uvarint(buf) // ok to continue in presence of error
	x := int64(ux >> 1)
	if ux&1 != 0 {
		x = ^x
	}
	return x, n
}

var overflow = errors.New("binary: varint overflows a 64-bit integer")

func ReadUvarint(r io.ByteReader) (uint64, error) {
	var x uint64
	var s uint
	for i := 0; i < MaxVarintLen64; i++ {
		b, err := r.ReadByte()
		if err != nil {
			return x, err
		}
		if b < 0x80 {
			if i == MaxVarintLen64-1 && b > 1 {
				return x, overflow
			}
			return x | uint64(b)<<s, nil
		}
		x |= uint64(b&0x7f) << s
		s += 7
	}
	return x, overflow
}

func ReadVarint(r io.ByteReader) (int64, error) {
	ux, err := ReadUvarint(r) // ok to continue in presence of error
	x := int64(ux >> 1)
	if ux&1 != 0 {
		x = ^x
	}
	return x, err
}
)go") + std::string(kReadWriteSource),
          {
              {"encode", Encode, 3, 7},
              {"decode", Decode, 7, 0},
              {"size", Size, 3, 4},
          }};
}

}  // namespace gointerp::lib
