// Package reflect offers run-time reflection over the interpreter's own
// type descriptors: a Type is a descriptor, a Value a descriptor with the
// place where the value lives (an address and the object that owns it)
// and flags. The functions without a body are natives (lib/reflect.cpp).
package reflect

import (
	"strconv"
	"unsafe"
)

// Kind names the sort of a type: a basic type or a family of composite ones.
type Kind uint

const (
	Invalid Kind = iota
	Bool
	Int
	Int8
	Int16
	Int32
	Int64
	Uint
	Uint8
	Uint16
	Uint32
	Uint64
	Uintptr
	Float32
	Float64
	Complex64
	Complex128
	Array
	Chan
	Func
	Interface
	Map
	Pointer
	Slice
	String
	Struct
	UnsafePointer
)

// Ptr is the old name of the Pointer kind.
const Ptr = Pointer

var kindNames = []string{
	Invalid:       "invalid",
	Bool:          "bool",
	Int:           "int",
	Int8:          "int8",
	Int16:         "int16",
	Int32:         "int32",
	Int64:         "int64",
	Uint:          "uint",
	Uint8:         "uint8",
	Uint16:        "uint16",
	Uint32:        "uint32",
	Uint64:        "uint64",
	Uintptr:       "uintptr",
	Float32:       "float32",
	Float64:       "float64",
	Complex64:     "complex64",
	Complex128:    "complex128",
	Array:         "array",
	Chan:          "chan",
	Func:          "func",
	Interface:     "interface",
	Map:           "map",
	Pointer:       "ptr",
	Slice:         "slice",
	String:        "string",
	Struct:        "struct",
	UnsafePointer: "unsafe.Pointer",
}

// String returns the name of k.
func (k Kind) String() string {
	if uint(k) < uint(len(kindNames)) {
		return kindNames[k]
	}
	return "kind" + strconv.Itoa(int(k))
}

// ChanDir tells which ways a channel type lets values go.
type ChanDir int

const (
	RecvDir ChanDir = 1 << iota
	SendDir
	BothDir = RecvDir | SendDir
)

func (d ChanDir) String() string {
	switch d {
	case SendDir:
		return "chan<-"
	case RecvDir:
		return "<-chan"
	case BothDir:
		return "chan"
	}
	return "ChanDir" + strconv.Itoa(int(d))
}

// Type describes one type of the program.
type Type interface {
	Align() int
	FieldAlign() int
	Method(int) Method
	MethodByName(string) (Method, bool)
	NumMethod() int
	Name() string
	PkgPath() string
	Size() uintptr
	String() string
	Kind() Kind
	Implements(u Type) bool
	AssignableTo(u Type) bool
	ConvertibleTo(u Type) bool
	Comparable() bool
	Bits() int
	ChanDir() ChanDir
	IsVariadic() bool
	Elem() Type
	Field(i int) StructField
	FieldByIndex(index []int) StructField
	FieldByName(name string) (StructField, bool)
	FieldByNameFunc(match func(string) bool) (StructField, bool)
	In(i int) Type
	Key() Type
	Len() int
	NumField() int
	NumIn() int
	NumOut() int
	Out(i int) Type
	common() *rtype
}

// rtype stands for a runtime type descriptor: a *rtype's address is the
// descriptor's, so two Types of one type are equal. Its word is never read.
type rtype struct {
	_ uintptr
}

// toType turns a descriptor into a Type, nil into a nil Type.
func toType(t *rtype) Type {
	if t == nil {
		return nil
	}
	return t
}

func (t *rtype) common() *rtype { return t }

func (t *rtype) Align() int
func (t *rtype) FieldAlign() int
func (t *rtype) Name() string
func (t *rtype) PkgPath() string
func (t *rtype) Size() uintptr
func (t *rtype) String() string
func (t *rtype) Kind() Kind
func (t *rtype) Comparable() bool

// The parts of composite types; nil where the kind has none.
func (t *rtype) elem() *rtype
func (t *rtype) key() *rtype
func (t *rtype) arrayLen() int
func (t *rtype) chanDir() int
func (t *rtype) numIn() int
func (t *rtype) numOut() int
func (t *rtype) in(i int) *rtype
func (t *rtype) out(i int) *rtype
func (t *rtype) variadic() bool
func (t *rtype) numField() int
func (t *rtype) fieldName(i int) string
func (t *rtype) fieldPkgPath(i int) string
func (t *rtype) fieldTag(i int) StructTag
func (t *rtype) fieldOffset(i int) uintptr
func (t *rtype) fieldEmbedded(i int) bool
func (t *rtype) fieldType(i int) *rtype

// The method set: exported methods of a concrete type, every method of an
// interface, sorted by name.
func (t *rtype) numMethod() int
func (t *rtype) method(i int) (name, pkgPath string)
func (t *rtype) methodType(i int) *rtype
func (t *rtype) implements(u *rtype) bool
func (t *rtype) assignableTo(u *rtype) bool
func (t *rtype) convertibleTo(u *rtype) bool

func (t *rtype) Bits() int {
	k := t.Kind()
	if k < Int || k > Complex128 {
		panic("reflect: Bits of non-arithmetic Type " + t.String())
	}
	return int(t.Size()) * 8
}

func (t *rtype) ChanDir() ChanDir {
	if t.Kind() != Chan {
		panic("reflect: ChanDir of non-chan type " + t.String())
	}
	return ChanDir(t.chanDir())
}

func (t *rtype) IsVariadic() bool {
	if t.Kind() != Func {
		panic("reflect: IsVariadic of non-func type " + t.String())
	}
	return t.variadic()
}

func (t *rtype) Elem() Type {
	switch t.Kind() {
	case Array, Chan, Map, Pointer, Slice:
		return toType(t.elem())
	}
	panic("reflect: Elem of invalid type " + t.String())
}

func (t *rtype) Key() Type {
	if t.Kind() != Map {
		panic("reflect: Key of non-map type " + t.String())
	}
	return toType(t.key())
}

func (t *rtype) Len() int {
	if t.Kind() != Array {
		panic("reflect: Len of non-array type " + t.String())
	}
	return t.arrayLen()
}

func (t *rtype) NumIn() int {
	if t.Kind() != Func {
		panic("reflect: NumIn of non-func type " + t.String())
	}
	return t.numIn()
}

func (t *rtype) NumOut() int {
	if t.Kind() != Func {
		panic("reflect: NumOut of non-func type " + t.String())
	}
	return t.numOut()
}

func (t *rtype) In(i int) Type {
	if t.Kind() != Func {
		panic("reflect: In of non-func type " + t.String())
	}
	return toType(t.in(i))
}

func (t *rtype) Out(i int) Type {
	if t.Kind() != Func {
		panic("reflect: Out of non-func type " + t.String())
	}
	return toType(t.out(i))
}

func (t *rtype) NumField() int {
	if t.Kind() != Struct {
		panic("reflect: NumField of non-struct type " + t.String())
	}
	return t.numField()
}

func (t *rtype) Field(i int) StructField {
	if t.Kind() != Struct {
		panic("reflect: Field of non-struct type " + t.String())
	}
	if i < 0 || i >= t.numField() {
		panic("reflect: Field index out of bounds")
	}
	var f StructField
	f.Name = t.fieldName(i)
	f.PkgPath = t.fieldPkgPath(i)
	f.Type = toType(t.fieldType(i))
	f.Tag = t.fieldTag(i)
	f.Offset = t.fieldOffset(i)
	f.Index = []int{i}
	f.Anonymous = t.fieldEmbedded(i)
	return f
}

func (t *rtype) FieldByIndex(index []int) StructField {
	if t.Kind() != Struct {
		panic("reflect: FieldByIndex of non-struct type " + t.String())
	}
	var f StructField
	var ft Type = t
	for i, x := range index {
		if i > 0 {
			ft = f.Type
			if ft.Kind() == Pointer && ft.Elem().Kind() == Struct {
				ft = ft.Elem()
			}
		}
		f = ft.Field(x)
	}
	if len(index) > 1 {
		f.Index = append([]int(nil), index...)
	}
	return f
}

func (t *rtype) FieldByName(name string) (StructField, bool) {
	if t.Kind() != Struct {
		panic("reflect: FieldByName of non-struct type " + t.String())
	}
	return t.fieldBy(func(s string) bool { return s == name })
}

func (t *rtype) FieldByNameFunc(match func(string) bool) (StructField, bool) {
	if t.Kind() != Struct {
		panic("reflect: FieldByNameFunc of non-struct type " + t.String())
	}
	return t.fieldBy(match)
}

// fieldBy searches the struct's fields and those promoted through embedded
// structs level by level: the shallowest match wins; two matches at one
// level hide each other (no result). A struct met again at a deeper level
// is not searched again.
func (t *rtype) fieldBy(match func(string) bool) (StructField, bool) {
	type node struct {
		typ   *rtype
		index []int
		mult  int // paths reaching typ at this level (2 for many)
	}
	level := []node{{t, nil, 1}}
	seen := map[*rtype]bool{}
	for len(level) > 0 {
		var next []node
		var found StructField
		count := 0
		// A struct reached by more than one path at one level: its names
		// are ambiguous there, and so are those promoted through it.
		times := map[*rtype]int{}
		for _, n := range level {
			times[n.typ] += n.mult
		}
		for _, n := range level {
			if seen[n.typ] {
				continue
			}
			seen[n.typ] = true
			mult := times[n.typ]
			if mult > 1 {
				mult = 2
			}
			for i := 0; i < n.typ.numField(); i++ {
				f := n.typ.Field(i)
				index := append(append([]int(nil), n.index...), i)
				if match(f.Name) {
					count += mult
					if count == mult {
						f.Index = index
						found = f
					}
					continue
				}
				if !f.Anonymous {
					continue
				}
				ft := f.Type.common()
				if ft.Kind() == Pointer {
					ft = ft.elem()
				}
				if ft.Kind() == Struct {
					next = append(next, node{ft, index, mult})
				}
			}
		}
		if count == 1 {
			return found, true
		}
		if count > 1 {
			return StructField{}, false
		}
		level = next
	}
	return StructField{}, false
}

func (t *rtype) NumMethod() int { return t.numMethod() }

func (t *rtype) Method(i int) Method {
	if i < 0 || i >= t.numMethod() {
		panic("reflect: Method index out of range")
	}
	name, pkgPath := t.method(i)
	m := Method{Name: name, PkgPath: pkgPath, Type: toType(t.methodType(i)), Index: i}
	if t.Kind() != Interface {
		m.Func = Value{t, nil, flagMethodExpr | flag(i)<<flagMethodShift}
	}
	return m
}

func (t *rtype) MethodByName(name string) (Method, bool) {
	for i := 0; i < t.numMethod(); i++ {
		if n, _ := t.method(i); n == name {
			return t.Method(i), true
		}
	}
	return Method{}, false
}

func (t *rtype) Implements(u Type) bool {
	if u == nil {
		panic("reflect: nil type passed to Type.Implements")
	}
	if u.Kind() != Interface {
		panic("reflect: non-interface type passed to Type.Implements")
	}
	return t.implements(u.common())
}

func (t *rtype) AssignableTo(u Type) bool {
	if u == nil {
		panic("reflect: nil type passed to Type.AssignableTo")
	}
	return t.assignableTo(u.common())
}

func (t *rtype) ConvertibleTo(u Type) bool {
	if u == nil {
		panic("reflect: nil type passed to Type.ConvertibleTo")
	}
	return t.convertibleTo(u.common())
}

// Method describes one method of a type's method set.
type Method struct {
	Name    string
	PkgPath string
	Type    Type
	Func    Value
	Index   int
}

// IsExported tells whether the method's name is exported.
func (m Method) IsExported() bool { return m.PkgPath == "" }

// StructField describes one field of a struct type.
type StructField struct {
	Name      string
	PkgPath   string
	Type      Type
	Tag       StructTag
	Offset    uintptr
	Index     []int
	Anonymous bool
}

// IsExported tells whether the field's name is exported.
func (f StructField) IsExported() bool { return f.PkgPath == "" }

// StructTag is a field's tag: space-separated key:"value" pairs.
type StructTag string

// Get gives the value of key in the tag, or "" when it has none.
func (tag StructTag) Get(key string) string {
	v, _ := tag.Lookup(key)
	return v
}

// Lookup gives the value of key in the tag and whether the key is there.
func (tag StructTag) Lookup(key string) (value string, ok bool)

func typeOf(i any) *rtype

// TypeOf returns the dynamic type of i; nil for a nil interface.
func TypeOf(i any) Type { return toType(typeOf(i)) }

func ptrTo(t *rtype) *rtype
func sliceOf(t *rtype) *rtype
func mapOf(k, e *rtype) *rtype
func chanOf(dir int, t *rtype) *rtype
func arrayOf(n int, t *rtype) *rtype

// PtrTo is PointerTo's older name.
func PtrTo(t Type) Type { return PointerTo(t) }

// PointerTo gives the type *t.
func PointerTo(t Type) Type { return ptrTo(t.common()) }

// SliceOf gives the type []t.
func SliceOf(t Type) Type { return sliceOf(t.common()) }

// MapOf gives the type map[key]elem; key must be comparable.
func MapOf(key, elem Type) Type {
	k := key.common()
	if !k.Comparable() {
		panic("reflect.MapOf: invalid key type " + k.String())
	}
	return mapOf(k, elem.common())
}

// ChanOf gives the channel type of elements t going the ways dir says.
func ChanOf(dir ChanDir, t Type) Type {
	switch dir {
	case SendDir, RecvDir, BothDir:
	default:
		panic("reflect.ChanOf: invalid dir")
	}
	return chanOf(int(dir), t.common())
}

// ArrayOf gives the type [length]elem.
func ArrayOf(length int, elem Type) Type {
	if length < 0 {
		panic("reflect: negative length passed to ArrayOf")
	}
	return arrayOf(length, elem.common())
}

// flag holds what is known of a Value beyond its type and place.
type flag uintptr

const (
	// flagAddr: the value lives in a variable, element or field that can
	// be assigned through.
	flagAddr flag = 1 << iota
	// flagStickyRO: reached through an unexported field (not embedded).
	flagStickyRO
	// flagMethod: a method value; typ and ptr are its receiver's.
	flagMethod
	// flagMethodExpr: Method(i).Func of a type; typ is the receiver type.
	flagMethodExpr
)

// flagEmbedRO: reached through an unexported embedded field; the exported
// fields of what it holds are not read-only.
const flagEmbedRO flag = 16

// flagRO: read-only either way.
const flagRO = flagStickyRO | flagEmbedRO

// The method's index sits above the flags.
const flagMethodShift = 8

// Value stands for one value of the program: its type, where it lives
// (an address with the object that owns it) and flags.
type Value struct {
	typ *rtype
	ptr *byte
	flag
}

// ValueError is the panic of a Value method called on a Value of a kind
// it does not apply to.
type ValueError struct {
	Method string
	Kind   Kind
}

func (e *ValueError) Error() string {
	if e.Kind == 0 {
		return "reflect: call of " + e.Method + " on zero Value"
	}
	return "reflect: call of " + e.Method + " on " + e.Kind.String() + " Value"
}

func (f flag) methodIndex() int { return int(f >> flagMethodShift) }

func (v Value) kind() Kind {
	if v.typ == nil {
		return Invalid
	}
	if v.flag&(flagMethod|flagMethodExpr) != 0 {
		return Func
	}
	return v.typ.Kind()
}

func (v Value) mustBe(k Kind, method string) {
	if v.kind() != k {
		panic(&ValueError{method, v.kind()})
	}
}

func (v Value) mustBeExported(method string) {
	if v.typ == nil {
		panic(&ValueError{method, Invalid})
	}
	if v.flag&flagRO != 0 {
		panic("reflect: " + method + " using value obtained using unexported field")
	}
}

func (v Value) mustBeAssignable(method string) {
	if v.typ == nil {
		panic(&ValueError{method, Invalid})
	}
	if v.flag&flagRO != 0 {
		panic("reflect: " + method + " using value obtained using unexported field")
	}
	if v.flag&flagAddr == 0 {
		panic("reflect: " + method + " using unaddressable value")
	}
}

// Natives over a Value's place.
func valueOf(i any) Value
func loadWord(v Value) uint64
func loadFloat(v Value) float64
func loadComplex(v Value) complex128
func loadString(v Value) string
func loadBytes(v Value) []byte
func storeWord(v Value, x uint64)
func storeFloat(v Value, x float64)
func storeComplex(v Value, x complex128)
func storeString(v Value, x string)
func storeBytes(v Value, x []byte)
func packEface(v Value) any
func elemOf(v Value) Value
func fieldOf(v Value, i int) Value
func indexOf(v Value, i int) Value
func lenOf(v Value) int
func capOf(v Value) int
func isNil(v Value) bool
func isZero(v Value) bool
func sliceOf3(v Value, i, j, k int) Value
func setSliceLen(v Value, n int, which int)
func copyInto(dst, src Value)
func addrOf(v Value) Value
func newOf(t *rtype) Value
func zeroOf(t *rtype) Value
func makeSlice(t *rtype, n, c int) Value
func makeMap(t *rtype, n int) Value
func makeChan(t *rtype, n int) Value
func mapKeys(v Value, out []Value)
func mapEntries(v Value, keys, vals []Value)
func selfEqual(v Value) bool
func mapIndex(v, key Value) Value
func setMapIndex(v, key, elem Value)
func grow(s Value, n int) Value
func copySlice(dst, src Value) int
func convert(v Value, t *rtype) (Value, bool)
func deepEqual(x, y any) bool
func call(fn Value, in []Value, out []Value)
func methodType(v Value) *rtype
func pointerOf(v Value) uintptr
func unsafePointerOf(v Value) unsafe.Pointer
func chanSend(v, x Value, nb bool) bool
func chanRecv(v Value, nb bool) (Value, bool, bool)
func chanClose(v Value)

// ValueOf gives a Value of what i holds (its dynamic type); the zero Value
// for a nil interface.
func ValueOf(i any) Value {
	if i == nil {
		return Value{}
	}
	return valueOf(i)
}

func (v Value) IsValid() bool { return v.typ != nil }

func (v Value) Kind() Kind { return v.kind() }

func (v Value) Type() Type {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.Type", Invalid})
	}
	if v.flag&(flagMethod|flagMethodExpr) != 0 {
		return toType(methodType(v))
	}
	return v.typ
}

func (v Value) CanAddr() bool { return v.flag&flagAddr != 0 }

func (v Value) CanSet() bool { return v.flag&(flagAddr|flagRO) == flagAddr }

func (v Value) CanInterface() bool {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.CanInterface", Invalid})
	}
	return v.flag&flagRO == 0
}

func (v Value) Interface() any {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.Interface", Invalid})
	}
	if v.flag&flagRO != 0 {
		panic("reflect.Value.Interface: cannot return value obtained from unexported field or method")
	}
	if v.flag&(flagMethod|flagMethodExpr) != 0 {
		v = methodValue(v)
	}
	return packEface(v)
}

func (v Value) Addr() Value {
	if v.flag&flagAddr == 0 {
		panic("reflect.Value.Addr of unaddressable value")
	}
	return addrOf(v)
}

func (v Value) Bool() bool {
	v.mustBe(Bool, "reflect.Value.Bool")
	return loadWord(v) != 0
}

func (v Value) Int() int64 {
	switch v.kind() {
	case Int, Int8, Int16, Int32, Int64:
		return int64(loadWord(v))
	}
	panic(&ValueError{"reflect.Value.Int", v.kind()})
}

func (v Value) Uint() uint64 {
	switch v.kind() {
	case Uint, Uint8, Uint16, Uint32, Uint64, Uintptr:
		return loadWord(v)
	}
	panic(&ValueError{"reflect.Value.Uint", v.kind()})
}

func (v Value) Float() float64 {
	switch v.kind() {
	case Float32, Float64:
		return loadFloat(v)
	}
	panic(&ValueError{"reflect.Value.Float", v.kind()})
}

func (v Value) Complex() complex128 {
	switch v.kind() {
	case Complex64, Complex128:
		return loadComplex(v)
	}
	panic(&ValueError{"reflect.Value.Complex", v.kind()})
}

// String returns the string v holds; for other kinds "<T Value>".
func (v Value) String() string {
	switch v.kind() {
	case Invalid:
		return "<invalid Value>"
	case String:
		return loadString(v)
	}
	return "<" + v.Type().String() + " Value>"
}

func (v Value) Bytes() []byte {
	switch v.kind() {
	case Slice:
		if v.typ.elem().Kind() != Uint8 {
			panic("reflect.Value.Bytes of non-byte slice")
		}
		return loadBytes(v)
	case Array:
		if v.typ.elem().Kind() != Uint8 {
			panic("reflect.Value.Bytes of non-byte array")
		}
		if !v.CanAddr() {
			panic("reflect.Value.Bytes of unaddressable byte array")
		}
		return loadBytes(v)
	}
	panic(&ValueError{"reflect.Value.Bytes", v.kind()})
}

func (v Value) Pointer() uintptr {
	switch v.kind() {
	case Pointer, Chan, Map, UnsafePointer, Func, Slice:
		return pointerOf(v)
	}
	panic(&ValueError{"reflect.Value.Pointer", v.kind()})
}

// UnsafePointer returns v's value as an unsafe.Pointer (as Pointer does).
func (v Value) UnsafePointer() unsafe.Pointer {
	switch v.kind() {
	case Pointer, Chan, Map, UnsafePointer, Func, Slice:
		return unsafePointerOf(v)
	}
	panic(&ValueError{"reflect.Value.UnsafePointer", v.kind()})
}

func (v Value) Len() int {
	switch v.kind() {
	case Array, Chan, Map, Slice, String:
		return lenOf(v)
	case Pointer:
		if v.typ.elem().Kind() == Array {
			return v.typ.elem().arrayLen()
		}
		panic("reflect: call of reflect.Value.Len on ptr to non-array Value")
	}
	panic(&ValueError{"reflect.Value.Len", v.kind()})
}

func (v Value) Cap() int {
	switch v.kind() {
	case Array, Chan, Slice:
		return capOf(v)
	case Pointer:
		if v.typ.elem().Kind() == Array {
			return v.typ.elem().arrayLen()
		}
		panic("reflect: call of reflect.Value.Cap on ptr to non-array Value")
	}
	panic(&ValueError{"reflect.Value.Cap", v.kind()})
}

func (v Value) IsNil() bool {
	switch v.kind() {
	case Chan, Func, Map, Pointer, UnsafePointer, Interface, Slice:
		if v.flag&(flagMethod|flagMethodExpr) != 0 {
			return false
		}
		return isNil(v)
	}
	panic(&ValueError{"reflect.Value.IsNil", v.kind()})
}

func (v Value) IsZero() bool {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.IsZero", Invalid})
	}
	if v.flag&(flagMethod|flagMethodExpr) != 0 {
		return false
	}
	return isZero(v)
}

func (v Value) Elem() Value {
	switch v.kind() {
	case Interface, Pointer:
		return elemOf(v)
	}
	panic(&ValueError{"reflect.Value.Elem", v.kind()})
}

func (v Value) NumField() int {
	v.mustBe(Struct, "reflect.Value.NumField")
	return v.typ.numField()
}

func (v Value) Field(i int) Value {
	v.mustBe(Struct, "reflect.Value.Field")
	if uint(i) >= uint(v.typ.numField()) {
		panic("reflect: Field index out of range")
	}
	return fieldOf(v, i)
}

func (v Value) FieldByIndex(index []int) Value {
	if len(index) == 1 {
		return v.Field(index[0])
	}
	v.mustBe(Struct, "reflect.Value.FieldByIndex")
	for i, x := range index {
		if i > 0 && v.Kind() == Pointer && v.typ.elem().Kind() == Struct {
			if v.IsNil() {
				panic("reflect: indirection through nil pointer to embedded struct")
			}
			v = v.Elem()
		}
		v = v.Field(x)
	}
	return v
}

func (v Value) FieldByIndexErr(index []int) (Value, error) {
	if len(index) == 1 {
		return v.Field(index[0]), nil
	}
	v.mustBe(Struct, "reflect.Value.FieldByIndexErr")
	for i, x := range index {
		if i > 0 && v.Kind() == Pointer && v.typ.elem().Kind() == Struct {
			if v.IsNil() {
				return Value{}, &nilEmbedError{v.typ.elem().Name()}
			}
			v = v.Elem()
		}
		v = v.Field(x)
	}
	return v, nil
}

type nilEmbedError struct{ name string }

func (e *nilEmbedError) Error() string {
	return "reflect: indirection through nil pointer to embedded struct field " + e.name
}

func (v Value) FieldByName(name string) Value {
	v.mustBe(Struct, "reflect.Value.FieldByName")
	if f, ok := v.typ.FieldByName(name); ok {
		return v.FieldByIndex(f.Index)
	}
	return Value{}
}

func (v Value) FieldByNameFunc(match func(string) bool) Value {
	v.mustBe(Struct, "reflect.Value.FieldByNameFunc")
	if f, ok := v.typ.FieldByNameFunc(match); ok {
		return v.FieldByIndex(f.Index)
	}
	return Value{}
}

func (v Value) Index(i int) Value {
	switch v.kind() {
	case Array:
		if uint(i) >= uint(v.typ.arrayLen()) {
			panic("reflect: array index out of range")
		}
	case Slice:
		if uint(i) >= uint(lenOf(v)) {
			panic("reflect: slice index out of range")
		}
	case String:
		if uint(i) >= uint(lenOf(v)) {
			panic("reflect: string index out of range")
		}
	default:
		panic(&ValueError{"reflect.Value.Index", v.kind()})
	}
	return indexOf(v, i)
}

func (v Value) Slice(i, j int) Value {
	cp := 0
	switch v.kind() {
	case Array:
		if v.flag&flagAddr == 0 {
			panic("reflect.Value.Slice: slice of unaddressable array")
		}
		cp = v.typ.arrayLen()
	case Slice:
		cp = capOf(v)
	case String:
		cp = lenOf(v)
	default:
		panic(&ValueError{"reflect.Value.Slice", v.kind()})
	}
	if i < 0 || j < i || j > cp {
		if v.kind() == String {
			panic("reflect.Value.Slice: string slice index out of bounds")
		}
		panic("reflect.Value.Slice: slice index out of bounds")
	}
	if v.kind() == String {
		return sliceOf3(v, i, j, j)
	}
	return sliceOf3(v, i, j, cp)
}

func (v Value) Slice3(i, j, k int) Value {
	cp := 0
	switch v.kind() {
	case Array:
		if v.flag&flagAddr == 0 {
			panic("reflect.Value.Slice3: slice of unaddressable array")
		}
		cp = v.typ.arrayLen()
	case Slice:
		cp = capOf(v)
	default:
		panic(&ValueError{"reflect.Value.Slice3", v.kind()})
	}
	if i < 0 || j < i || k < j || k > cp {
		panic("reflect.Value.Slice3: slice index out of bounds")
	}
	return sliceOf3(v, i, j, k)
}

func (v Value) Set(x Value) {
	v.mustBeAssignable("reflect.Set")
	x.mustBeExported("reflect.Set")
	x = x.assignTo("reflect.Set", v.typ)
	copyInto(v, x)
}

// assignTo gives x as a value of type t, as assigning it to a variable of
// type t converts it.
func (x Value) assignTo(context string, t *rtype) Value {
	if x.flag&(flagMethod|flagMethodExpr) != 0 {
		x = methodValue(x)
	}
	if !x.typ.assignableTo(t) {
		panic(context + ": value of type " + x.typ.String() + " is not assignable to type " + t.String())
	}
	r, _ := convert(x, t)
	return r
}

func (v Value) SetBool(x bool) {
	v.mustBeAssignable("reflect.Value.SetBool")
	v.mustBe(Bool, "reflect.Value.SetBool")
	if x {
		storeWord(v, 1)
	} else {
		storeWord(v, 0)
	}
}

func (v Value) SetInt(x int64) {
	v.mustBeAssignable("reflect.Value.SetInt")
	switch v.kind() {
	case Int, Int8, Int16, Int32, Int64:
		storeWord(v, uint64(x))
		return
	}
	panic(&ValueError{"reflect.Value.SetInt", v.kind()})
}

func (v Value) SetUint(x uint64) {
	v.mustBeAssignable("reflect.Value.SetUint")
	switch v.kind() {
	case Uint, Uint8, Uint16, Uint32, Uint64, Uintptr:
		storeWord(v, x)
		return
	}
	panic(&ValueError{"reflect.Value.SetUint", v.kind()})
}

func (v Value) SetFloat(x float64) {
	v.mustBeAssignable("reflect.Value.SetFloat")
	switch v.kind() {
	case Float32, Float64:
		storeFloat(v, x)
		return
	}
	panic(&ValueError{"reflect.Value.SetFloat", v.kind()})
}

func (v Value) SetComplex(x complex128) {
	v.mustBeAssignable("reflect.Value.SetComplex")
	switch v.kind() {
	case Complex64, Complex128:
		storeComplex(v, x)
		return
	}
	panic(&ValueError{"reflect.Value.SetComplex", v.kind()})
}

func (v Value) SetString(x string) {
	v.mustBeAssignable("reflect.Value.SetString")
	v.mustBe(String, "reflect.Value.SetString")
	storeString(v, x)
}

func (v Value) SetBytes(x []byte) {
	v.mustBeAssignable("reflect.Value.SetBytes")
	v.mustBe(Slice, "reflect.Value.SetBytes")
	if v.typ.elem().Kind() != Uint8 {
		panic("reflect.Value.SetBytes of non-byte slice")
	}
	storeBytes(v, x)
}

func (v Value) SetLen(n int) {
	v.mustBeAssignable("reflect.Value.SetLen")
	v.mustBe(Slice, "reflect.Value.SetLen")
	if uint(n) > uint(capOf(v)) {
		panic("reflect: slice length out of range in SetLen")
	}
	setSliceLen(v, n, 0)
}

func (v Value) SetCap(n int) {
	v.mustBeAssignable("reflect.Value.SetCap")
	v.mustBe(Slice, "reflect.Value.SetCap")
	if n < lenOf(v) || n > capOf(v) {
		panic("reflect: slice capacity out of range in SetCap")
	}
	setSliceLen(v, n, 1)
}

func (v Value) CanInt() bool {
	switch v.kind() {
	case Int, Int8, Int16, Int32, Int64:
		return true
	}
	return false
}

func (v Value) CanUint() bool {
	switch v.kind() {
	case Uint, Uint8, Uint16, Uint32, Uint64, Uintptr:
		return true
	}
	return false
}

func (v Value) CanFloat() bool {
	switch v.kind() {
	case Float32, Float64:
		return true
	}
	return false
}

func (v Value) CanComplex() bool {
	switch v.kind() {
	case Complex64, Complex128:
		return true
	}
	return false
}

func (v Value) OverflowInt(x int64) bool {
	switch v.kind() {
	case Int, Int8, Int16, Int32, Int64:
		bits := v.typ.Size() * 8
		trunc := (x << (64 - bits)) >> (64 - bits)
		return x != trunc
	}
	panic(&ValueError{"reflect.Value.OverflowInt", v.kind()})
}

func (v Value) OverflowUint(x uint64) bool {
	switch v.kind() {
	case Uint, Uintptr, Uint8, Uint16, Uint32, Uint64:
		bits := v.typ.Size() * 8
		trunc := (x << (64 - bits)) >> (64 - bits)
		return x != trunc
	}
	panic(&ValueError{"reflect.Value.OverflowUint", v.kind()})
}

func (v Value) OverflowComplex(x complex128) bool {
	switch v.kind() {
	case Complex64:
		return overflowFloat32(real(x)) || overflowFloat32(imag(x))
	case Complex128:
		return false
	}
	panic(&ValueError{"reflect.Value.OverflowComplex", v.kind()})
}

func overflowFloat32(x float64) bool {
	if x < 0 {
		x = -x
	}
	return x > 3.40282346638528859811704183484516925440e+38 && x <= 1.79769313486231570814527423731704356798070e+308
}

func (v Value) OverflowFloat(x float64) bool {
	switch v.kind() {
	case Float32:
		if x < 0 {
			x = -x
		}
		return x > 3.40282346638528859811704183484516925440e+38 && x <= 1.79769313486231570814527423731704356798070e+308
	case Float64:
		return false
	}
	panic(&ValueError{"reflect.Value.OverflowFloat", v.kind()})
}

func (v Value) Convert(t Type) Value {
	if v.flag&(flagMethod|flagMethodExpr) != 0 {
		v = methodValue(v)
	}
	r, ok := convert(v, t.common())
	if !ok {
		panic("reflect.Value.Convert: value of type " + v.typ.String() + " cannot be converted to type " + t.String())
	}
	return r
}

func (v Value) CanConvert(t Type) bool {
	vt := v.Type()
	if !vt.ConvertibleTo(t) {
		return false
	}
	if vt.Kind() == Slice && t.Kind() == Array {
		return false
	}
	if vt.Kind() == Slice && t.Kind() == Pointer && t.Elem().Kind() == Array {
		if t.Elem().Len() > v.Len() {
			return false
		}
	}
	return true
}

// Comparable reports whether v's value is comparable (for an interface,
// its dynamic value's).
func (v Value) Comparable() bool {
	switch v.Kind() {
	case Invalid:
		return false
	case Interface:
		return v.Elem().Comparable()
	case Struct:
		for i := 0; i < v.NumField(); i++ {
			if !v.Field(i).Comparable() {
				return false
			}
		}
		return true
	case Array:
		for i := 0; i < v.Len(); i++ {
			if !v.Index(i).Comparable() {
				return false
			}
		}
		return v.typ.Comparable()
	}
	return v.typ.Comparable()
}

// New gives a Value of type *typ pointing at a new zero value.
func New(typ Type) Value {
	if typ == nil {
		panic("reflect: New(nil)")
	}
	return newOf(typ.common())
}

// Zero gives a Value holding typ's zero value (not addressable).
func Zero(typ Type) Value {
	if typ == nil {
		panic("reflect: Zero(nil)")
	}
	return zeroOf(typ.common())
}

// Indirect gives what v points at (v itself when not a pointer; the zero
// Value for a nil pointer).
func Indirect(v Value) Value {
	if v.Kind() != Pointer {
		return v
	}
	return v.Elem()
}

func MakeSlice(typ Type, len, cap int) Value {
	if typ.Kind() != Slice {
		panic("reflect.MakeSlice of non-slice type")
	}
	if len < 0 {
		panic("reflect.MakeSlice: negative len")
	}
	if cap < 0 {
		panic("reflect.MakeSlice: negative cap")
	}
	if len > cap {
		panic("reflect.MakeSlice: len > cap")
	}
	return makeSlice(typ.common(), len, cap)
}

func MakeMap(typ Type) Value { return MakeMapWithSize(typ, 0) }

func MakeMapWithSize(typ Type, n int) Value {
	if typ.Kind() != Map {
		panic("reflect.MakeMapWithSize of non-map type")
	}
	return makeMap(typ.common(), n)
}

func MakeChan(typ Type, buffer int) Value {
	if typ.Kind() != Chan {
		panic("reflect.MakeChan of non-chan type")
	}
	if buffer < 0 {
		panic("reflect.MakeChan: negative buffer size")
	}
	if typ.ChanDir() != BothDir {
		panic("reflect.MakeChan: unidirectional channel type")
	}
	return makeChan(typ.common(), buffer)
}

// Append gives s with the values x added at its end, as append does.
func Append(s Value, x ...Value) Value {
	s.mustBe(Slice, "reflect.Append")
	n := lenOf(s)
	s = grow(s, len(x))
	for i, v := range x {
		s.Index(n + i).Set(v)
	}
	return s
}

// AppendSlice gives s with t's elements added at its end.
func AppendSlice(s, t Value) Value {
	s.mustBe(Slice, "reflect.AppendSlice")
	t.mustBe(Slice, "reflect.AppendSlice")
	if s.typ.elem() != t.typ.elem() {
		panic("reflect.AppendSlice: " + s.typ.String() + " != " + t.typ.String())
	}
	n := lenOf(s)
	m := lenOf(t)
	s = grow(s, m)
	copySlice(s.Slice(n, n+m), t)
	return s
}

// Copy copies elements (bytes of a string) from src into dst as the copy
// built-in does, and gives how many.
func Copy(dst, src Value) int {
	dk := dst.kind()
	if dk != Array && dk != Slice {
		panic(&ValueError{"reflect.Copy", dk})
	}
	if dk == Array {
		dst.mustBeAssignable("reflect.Copy")
	}
	dst.mustBeExported("reflect.Copy")
	sk := src.kind()
	var stringCopy bool
	if sk != Array && sk != Slice {
		stringCopy = sk == String && dst.typ.elem().Kind() == Uint8
		if !stringCopy {
			panic(&ValueError{"reflect.Copy", sk})
		}
	}
	src.mustBeExported("reflect.Copy")
	de := dst.typ.elem()
	if !stringCopy {
		se := src.typ.elem()
		if de != se {
			panic("reflect.Copy: " + de.String() + " != " + se.String())
		}
	}
	return copySlice(dst, src)
}

// Swapper gives a function exchanging two elements of the slice.
func Swapper(slice any) func(i, j int) {
	v := ValueOf(slice)
	if v.Kind() != Slice {
		panic(&ValueError{Method: "Swapper", Kind: v.Kind()})
	}
	switch v.Len() {
	case 0:
		return func(i, j int) { panic("reflect: slice index out of range") }
	case 1:
		return func(i, j int) {
			if i != 0 || j != 0 {
				panic("reflect: slice index out of range")
			}
		}
	}
	tmp := New(v.typ.elem()).Elem()
	return func(i, j int) {
		a, b := v.Index(i), v.Index(j)
		copyInto(tmp, a)
		copyInto(a, b)
		copyInto(b, tmp)
	}
}

// DeepEqual tells whether x and y hold equal values, following pointers,
// elements, fields and map entries (two references already being compared
// are taken as equal).
func DeepEqual(x, y any) bool { return deepEqual(x, y) }

func (v Value) MapKeys() []Value {
	v.mustBe(Map, "reflect.Value.MapKeys")
	out := make([]Value, lenOf(v))
	mapKeys(v, out)
	return out
}

func (v Value) MapIndex(key Value) Value {
	v.mustBe(Map, "reflect.Value.MapIndex")
	key = key.assignTo("reflect.Value.MapIndex", v.typ.key())
	return mapIndex(v, key)
}

func (v Value) SetMapIndex(key, elem Value) {
	v.mustBe(Map, "reflect.Value.SetMapIndex")
	v.mustBeExported("reflect.Value.SetMapIndex")
	key.mustBeExported("reflect.Value.SetMapIndex")
	key = key.assignTo("reflect.Value.SetMapIndex", v.typ.key())
	if elem.IsValid() {
		elem.mustBeExported("reflect.Value.SetMapIndex")
		elem = elem.assignTo("reflect.Value.SetMapIndex", v.typ.elem())
	}
	setMapIndex(v, key, elem)
}

// MapIter walks the entries of a map. Entries deleted before the walk
// reaches them are not given.
type MapIter struct {
	m    Value
	keys []Value
	vals []Value
	i    int
	key  Value
	val  Value
}

func (v Value) MapRange() *MapIter {
	if v.kind() != Map {
		panic(&ValueError{"reflect.Value.MapRange", v.kind()})
	}
	return &MapIter{m: v, i: -1}
}

func (it *MapIter) Next() bool {
	if !it.m.IsValid() {
		panic("MapIter.Next called on an iterator that does not have an associated map Value")
	}
	if it.i == -1 {
		n := lenOf(it.m)
		it.keys = make([]Value, n)
		it.vals = make([]Value, n)
		mapEntries(it.m, it.keys, it.vals)
	} else if it.i >= len(it.keys) {
		panic("MapIter.Next called on exhausted iterator")
	}
	for {
		it.i++
		if it.i >= len(it.keys) {
			it.key, it.val = Value{}, Value{}
			return false
		}
		k := it.keys[it.i]
		if e := mapIndex(it.m, k); e.IsValid() {
			it.key, it.val = k, e
			return true
		}
		// A key that is not equal to itself (a NaN) is never found again:
		// its entry as it was when the walk began.
		if !selfEqual(k) {
			it.key, it.val = k, it.vals[it.i]
			return true
		}
	}
}

func (it *MapIter) Key() Value {
	if it.i < 0 || !it.key.IsValid() {
		panic("MapIter.Key called before Next")
	}
	return it.key
}

func (it *MapIter) Value() Value {
	if it.i < 0 || !it.val.IsValid() {
		panic("MapIter.Value called before Next")
	}
	return it.val
}

func (it *MapIter) Reset(v Value) {
	if v.IsValid() {
		v.mustBe(Map, "reflect.MapIter.Reset")
	}
	*it = MapIter{m: v, i: -1}
}

func (v Value) SetIterKey(iter *MapIter) {
	if iter.i < 0 {
		panic("reflect: Value.SetIterKey called before Next")
	}
	if !iter.key.IsValid() {
		panic("reflect: Value.SetIterKey called on exhausted iterator")
	}
	v.mustBeAssignable("reflect.Value.SetIterKey")
	v.Set(iter.key)
}

func (v Value) SetIterValue(iter *MapIter) {
	if iter.i < 0 {
		panic("reflect: Value.SetIterValue called before Next")
	}
	if !iter.val.IsValid() {
		panic("reflect: Value.SetIterValue called on exhausted iterator")
	}
	v.mustBeAssignable("reflect.Value.SetIterValue")
	v.Set(iter.val)
}

func (v Value) NumMethod() int {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.NumMethod", Invalid})
	}
	if v.flag&(flagMethod|flagMethodExpr) != 0 {
		return 0
	}
	return v.typ.numMethod()
}

func (v Value) Method(i int) Value {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.Method", Invalid})
	}
	if v.flag&(flagMethod|flagMethodExpr) != 0 || uint(i) >= uint(v.typ.numMethod()) {
		panic("reflect: Method index out of range")
	}
	if v.typ.Kind() == Interface && v.IsNil() {
		panic("reflect: Method on nil interface value")
	}
	return Value{v.typ, v.ptr, v.flag&flagRO | flagMethod | flag(i)<<flagMethodShift}
}

func (v Value) MethodByName(name string) Value {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.MethodByName", Invalid})
	}
	if v.flag&(flagMethod|flagMethodExpr) != 0 {
		panic("reflect: MethodByName of method value")
	}
	for i := 0; i < v.typ.numMethod(); i++ {
		if n, _ := v.typ.method(i); n == name {
			return v.Method(i)
		}
	}
	return Value{}
}

// Call calls v with the arguments in and gives its results.
func (v Value) Call(in []Value) []Value {
	v.mustBe(Func, "reflect.Value.Call")
	v.mustBeExported("reflect.Value.Call")
	return v.call("Call", in)
}

// CallSlice calls the variadic v, its last argument in[len(in)-1] being
// the slice for the variadic parameter as it is.
func (v Value) CallSlice(in []Value) []Value {
	v.mustBe(Func, "reflect.Value.CallSlice")
	v.mustBeExported("reflect.Value.CallSlice")
	return v.call("CallSlice", in)
}

func (v Value) call(op string, in []Value) []Value {
	t := v.Type().common()
	if v.flag&(flagMethod|flagMethodExpr) == 0 && isNil(v) {
		panic("reflect.Value.Call: call of nil function")
	}
	isSlice := op == "CallSlice"
	n := t.NumIn()
	isVariadic := t.IsVariadic()
	if isSlice {
		if !isVariadic {
			panic("reflect: CallSlice of non-variadic function")
		}
		if len(in) < n {
			panic("reflect: CallSlice with too few input arguments")
		}
		if len(in) > n {
			panic("reflect: CallSlice with too many input arguments")
		}
	} else {
		if isVariadic {
			n--
		}
		if len(in) < n {
			panic("reflect: Call with too few input arguments")
		}
		if !isVariadic && len(in) > n {
			panic("reflect: Call with too many input arguments")
		}
	}
	for _, x := range in {
		if x.Kind() == Invalid {
			panic("reflect: " + op + " using zero Value argument")
		}
	}
	for i := 0; i < n; i++ {
		if xt, targ := in[i].Type(), t.In(i); !xt.AssignableTo(targ) {
			panic("reflect: " + op + " using " + xt.String() + " as type " + targ.String())
		}
	}
	if !isSlice && isVariadic {
		m := len(in) - n
		slice := MakeSlice(t.In(n), m, m)
		elem := t.In(n).Elem()
		for i := 0; i < m; i++ {
			x := in[n+i]
			if xt := x.Type(); !xt.AssignableTo(elem) {
				panic("reflect: cannot use " + xt.String() + " as type " + elem.String() + " in " + op)
			}
			slice.Index(i).Set(x)
		}
		origIn := in
		in = make([]Value, n+1)
		copy(in[:n], origIn)
		in[n] = slice
	}
	args := make([]Value, len(in))
	for i, x := range in {
		args[i] = x.assignTo("reflect.Value.Call", t.in(i))
	}
	out := make([]Value, t.numOut())
	call(v, args, out)
	return out
}

// Send sends x on v, waiting for room as a send statement does.
func (v Value) Send(x Value) {
	v.mustBe(Chan, "reflect.Value.Send")
	v.mustBeExported("reflect.Value.Send")
	v.send(x, false)
}

func (v Value) TrySend(x Value) bool {
	v.mustBe(Chan, "reflect.Value.TrySend")
	v.mustBeExported("reflect.Value.TrySend")
	return v.send(x, true)
}

func (v Value) send(x Value, nb bool) bool {
	if ChanDir(v.typ.chanDir())&SendDir == 0 {
		panic("reflect: send on recv-only channel")
	}
	x.mustBeExported("reflect.Value.Send")
	x = x.assignTo("reflect.Value.Send", v.typ.elem())
	return chanSend(v, x, nb)
}

func (v Value) Recv() (x Value, ok bool) {
	v.mustBe(Chan, "reflect.Value.Recv")
	v.mustBeExported("reflect.Value.Recv")
	return v.recv(false)
}

func (v Value) TryRecv() (x Value, ok bool) {
	v.mustBe(Chan, "reflect.Value.TryRecv")
	v.mustBeExported("reflect.Value.TryRecv")
	return v.recv(true)
}

func (v Value) recv(nb bool) (Value, bool) {
	if ChanDir(v.typ.chanDir())&RecvDir == 0 {
		panic("reflect: recv on send-only channel")
	}
	x, selected, ok := chanRecv(v, nb)
	if !selected {
		return Value{}, false
	}
	return x, ok
}

func (v Value) Close() {
	v.mustBe(Chan, "reflect.Value.Close")
	v.mustBeExported("reflect.Value.Close")
	chanClose(v)
}

// UnsafeAddr gives the address where v lives (v must be addressable).
func (v Value) UnsafeAddr() uintptr {
	if v.typ == nil {
		panic(&ValueError{"reflect.Value.UnsafeAddr", Invalid})
	}
	if v.flag&flagAddr == 0 {
		panic("reflect.Value.UnsafeAddr of unaddressable value")
	}
	return pointerOf(addrOf(v))
}

// VisibleFields returns the fields of struct type t that a selector can
// reach, promoted ones included, in the order met walking down: each
// embedded field comes before the fields it promotes. Fields hidden by a
// shallower one of the same name, or ambiguous at their depth, are left
// out.
func VisibleFields(t Type) []StructField {
	if t == nil {
		panic("reflect: VisibleFields(nil)")
	}
	if t.Kind() != Struct {
		panic("reflect.VisibleFields of non-struct type")
	}
	var all []StructField
	depth := map[string]int{}
	count := map[string]int{}
	var walk func(st Type, index []int, d int, visiting map[Type]bool)
	walk = func(st Type, index []int, d int, visiting map[Type]bool) {
		if visiting[st] {
			return
		}
		visiting[st] = true
		defer delete(visiting, st)
		for i := 0; i < st.NumField(); i++ {
			f := st.Field(i)
			f.Index = append(append([]int(nil), index...), i)
			all = append(all, f)
			if old, ok := depth[f.Name]; !ok || d < old {
				depth[f.Name] = d
				count[f.Name] = 1
			} else if d == old {
				count[f.Name]++
			}
			if f.Anonymous {
				ft := f.Type
				if ft.Kind() == Pointer {
					ft = ft.Elem()
				}
				if ft.Kind() == Struct {
					walk(ft, f.Index, d+1, visiting)
				}
			}
		}
	}
	walk(t, nil, 0, map[Type]bool{})
	var out []StructField
	for _, f := range all {
		if len(f.Index)-1 == depth[f.Name] && count[f.Name] == 1 {
			out = append(out, f)
		}
	}
	return out
}

// MakeFunc gives a function of type typ whose calls hand their arguments
// to fn as Values and return what fn gives.
func MakeFunc(typ Type, fn func(args []Value) (results []Value)) Value {
	if typ.Kind() != Func {
		panic("reflect: call of MakeFunc with non-Func type")
	}
	return makeFunc(typ.common(), fn, valueSliceType)
}

var valueSliceType = typeOf([]Value(nil))

func makeFunc(t *rtype, fn func([]Value) []Value, values *rtype) Value

// SelectDir is what a case of Select does.
type SelectDir int

const (
	_ SelectDir = iota
	// SelectSend sends Send on Chan.
	SelectSend
	// SelectRecv receives from Chan.
	SelectRecv
	// SelectDefault is taken when no other case can go at once.
	SelectDefault
)

// SelectCase is one case of Select.
type SelectCase struct {
	Dir  SelectDir
	Chan Value // the channel (a zero Value: a nil one)
	Send Value // what a send case sends
}

// doSelect polls the cases (dirs[i] 1 to send, 2 to receive; a zero Chan
// is a nil channel) and waits for one unless hasDefault: the case taken
// (-1 for the default), what it received and whether it was a value.
func doSelect(dirs []int, chans, sends []Value, hasDefault bool) (int, Value, bool)

// Select does what a select statement of these cases does: the case
// taken, and for a receive the value and whether it was sent.
func Select(cases []SelectCase) (chosen int, recv Value, recvOK bool) {
	if len(cases) > 65536 {
		panic("reflect.Select: too many cases (max 65536)")
	}
	dirs := make([]int, len(cases))
	chans := make([]Value, len(cases))
	sends := make([]Value, len(cases))
	def := -1
	for i, c := range cases {
		switch c.Dir {
		default:
			panic("reflect.Select: invalid Dir")
		case SelectDefault:
			if def >= 0 {
				panic("reflect.Select: multiple default cases")
			}
			def = i
			if c.Chan.IsValid() {
				panic("reflect.Select: default case has Chan value")
			}
			if c.Send.IsValid() {
				panic("reflect.Select: default case has Send value")
			}
		case SelectSend:
			dirs[i] = 1
			ch := c.Chan
			if !ch.IsValid() {
				break
			}
			ch.mustBe(Chan, "reflect.Select")
			ch.mustBeExported("reflect.Select")
			if ChanDir(ch.typ.chanDir())&SendDir == 0 {
				panic("reflect.Select: SendDir case using recv-only channel")
			}
			v := c.Send
			if !v.IsValid() {
				panic("reflect.Select: SendDir case missing Send value")
			}
			v.mustBeExported("reflect.Select")
			chans[i] = ch
			sends[i] = v.assignTo("reflect.Select", ch.typ.elem())
		case SelectRecv:
			dirs[i] = 2
			if c.Send.IsValid() {
				panic("reflect.Select: RecvDir case has Send value")
			}
			ch := c.Chan
			if !ch.IsValid() {
				break
			}
			ch.mustBe(Chan, "reflect.Select")
			ch.mustBeExported("reflect.Select")
			if ChanDir(ch.typ.chanDir())&RecvDir == 0 {
				panic("reflect.Select: RecvDir case using send-only channel")
			}
			chans[i] = ch
		}
	}
	chosen, recv, recvOK = doSelect(dirs, chans, sends, def >= 0)
	if chosen < 0 {
		chosen = def
	}
	return chosen, recv, recvOK
}

// methodValue gives a method value (or expression) as a function value of
// its own type, which calls the method on the receiver it holds.
func methodValue(v Value) Value {
	ro := v.flag & flagRO
	v.flag &^= flagRO
	f := MakeFunc(v.Type(), func(in []Value) []Value {
		if v.Type().IsVariadic() {
			return v.CallSlice(in)
		}
		return v.Call(in)
	})
	f.flag |= ro
	return f
}
