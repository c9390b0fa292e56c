// reflect's Types: kinds, names, elements, struct fields and tags, methods,
// functions, assignability and conversions, constructed types.
package main

import (
	"bytes"
	"encoding/json"
	"fmt"
	"reflect"
)

type Celsius float64

type Inner struct {
	X, Y int
}

type Shape interface {
	Area() float64
	Name() string
}

type Rect struct {
	Inner
	W, H   float64 `json:"w" unit:"cm"`
	label  string
	Tags   []string          `json:"tags,omitempty"`
	Attrs  map[string]int    `json:"-"`
	Next   *Rect
	Notify chan<- int
	Done   <-chan struct{}
	Fn     func(int, ...string) (bool, error)
	Any    interface{}
	Small  int8
	Flag   bool
	Arr    [3]uint16
}

func (r Rect) Area() float64  { return r.W * r.H }
func (r Rect) Name() string    { return "rect" }
func (r *Rect) Scale(f float64) { r.W *= f; r.H *= f }
func (r Rect) hidden()         {}

// The X of Left.Base and Right.Base hide each other; Top's own Y wins over
// the deeper ones.
type Base struct{ X, Y int }
type Left struct{ Base }
type Right struct{ Base }
type Top struct {
	Left
	Right
	Y string
}

func main() {
	samples := []interface{}{
		true, 1, int8(1), int16(1), int32(1), int64(1), uint(1), uint8(1), uint16(1), uint32(1), uint64(1),
		uintptr(1), float32(1), 1.5, complex64(1), 2i, "s", []int{}, [2]string{}, map[string]bool{},
		make(chan int), func() {}, &Rect{}, Rect{}, Celsius(3), struct{ A int }{}, []byte("x"), 'r',
	}
	for _, s := range samples {
		t := reflect.TypeOf(s)
		fmt.Printf("%-22s kind=%-10s name=%q pkg=%q size=%d align=%d comparable=%v\n",
			t.String(), t.Kind(), t.Name(), t.PkgPath(), t.Size(), t.Align(), t.Comparable())
	}
	fmt.Println(reflect.TypeOf(nil) == nil)

	rt := reflect.TypeOf(Rect{})
	fmt.Println("fields:", rt.NumField())
	for i := 0; i < rt.NumField(); i++ {
		f := rt.Field(i)
		fmt.Printf("  %d %-6s pkg=%q type=%-36s tag=%q json=%q offset=%d index=%v anon=%v exported=%v\n",
			i, f.Name, f.PkgPath, f.Type, f.Tag, f.Tag.Get("json"), f.Offset, f.Index, f.Anonymous, f.IsExported())
	}
	tag := rt.Field(1).Tag
	for _, k := range []string{"json", "unit", "none"} {
		v, ok := tag.Lookup(k)
		fmt.Printf("lookup %s: %q %v\n", k, v, ok)
	}
	for _, name := range []string{"X", "W", "label", "Missing", "Inner"} {
		f, ok := rt.FieldByName(name)
		fmt.Println("by name", name, ok, f.Name, f.Index, f.Type)
	}
	fmt.Println("by index", rt.FieldByIndex([]int{0, 1}).Name)

	ft := rt.Field(9).Type
	fmt.Println("func:", ft, ft.NumIn(), ft.NumOut(), ft.IsVariadic(), ft.In(0), ft.In(1), ft.Out(0), ft.Out(1))
	fmt.Println("chans:", rt.Field(7).Type.ChanDir(), rt.Field(8).Type.ChanDir(), reflect.TypeOf(make(chan int)).ChanDir())
	fmt.Println("elems:", rt.Field(4).Type.Elem(), rt.Field(5).Type.Key(), rt.Field(5).Type.Elem(), rt.Field(6).Type.Elem(),
		rt.Field(13).Type.Len(), rt.Field(13).Type.Elem())
	fmt.Println("bits:", reflect.TypeOf(int8(0)).Bits(), reflect.TypeOf(1.5).Bits(), reflect.TypeOf(2i).Bits())

	// Methods: the exported ones of T, and of *T those of T and *T.
	for _, t := range []reflect.Type{rt, reflect.TypeOf(&Rect{}), reflect.TypeOf((*Shape)(nil)).Elem()} {
		fmt.Println("methods of", t, t.NumMethod())
		for i := 0; i < t.NumMethod(); i++ {
			m := t.Method(i)
			fmt.Println("  ", m.Index, m.Name, m.Type, m.PkgPath == "")
		}
	}
	m, ok := reflect.TypeOf(&Rect{}).MethodByName("Scale")
	fmt.Println("by name Scale", ok, m.Type)
	_, ok = rt.MethodByName("Scale")
	fmt.Println("value has Scale", ok)

	shape := reflect.TypeOf((*Shape)(nil)).Elem()
	errT := reflect.TypeOf((*error)(nil)).Elem()
	fmt.Println("implements:", rt.Implements(shape), reflect.TypeOf(&Rect{}).Implements(shape),
		reflect.TypeOf(1).Implements(shape), reflect.TypeOf(fmt.Errorf("x")).Implements(errT))
	fmt.Println("assignable:", reflect.TypeOf(Celsius(1)).AssignableTo(reflect.TypeOf(1.0)),
		rt.AssignableTo(shape), reflect.TypeOf([]int{}).AssignableTo(reflect.TypeOf([]int(nil))),
		reflect.TypeOf(make(chan int)).AssignableTo(rt.Field(7).Type))
	fmt.Println("convertible:", reflect.TypeOf(Celsius(1)).ConvertibleTo(reflect.TypeOf(1.0)),
		reflect.TypeOf(1).ConvertibleTo(reflect.TypeOf("")), reflect.TypeOf("").ConvertibleTo(reflect.TypeOf([]byte{})),
		reflect.TypeOf("").ConvertibleTo(reflect.TypeOf(1)), reflect.TypeOf([]int{}).ConvertibleTo(reflect.TypeOf(&[2]int{})))

	// Constructed types are the program's own.
	fmt.Println(reflect.PtrTo(rt) == reflect.TypeOf(&Rect{}), reflect.PointerTo(rt))
	fmt.Println(reflect.SliceOf(reflect.TypeOf("")) == reflect.TypeOf([]string{}), reflect.SliceOf(rt))
	fmt.Println(reflect.MapOf(reflect.TypeOf(""), reflect.TypeOf(0)) == reflect.TypeOf(map[string]int{}))
	fmt.Println(reflect.ArrayOf(4, reflect.TypeOf(byte(0))), reflect.ChanOf(reflect.BothDir, reflect.TypeOf(0)))
	for k := reflect.Invalid; k <= reflect.UnsafePointer+1; k++ {
		fmt.Print(k, " ")
	}
	fmt.Println()
	fmt.Println(reflect.Ptr == reflect.Pointer, reflect.RecvDir, reflect.SendDir, reflect.BothDir, reflect.ChanDir(0))

	top := reflect.TypeOf(Top{})
	for _, name := range []string{"X", "Y", "Base", "Left"} {
		f, ok := top.FieldByName(name)
		fmt.Println("top", name, ok, f.Index, f.Type)
	}
	for _, f := range reflect.VisibleFields(top) {
		fmt.Println("visible", f.Name, f.Index, f.Type)
	}
	for _, f := range reflect.VisibleFields(rt) {
		fmt.Print(f.Name, f.Index, " ")
	}
	fmt.Println()
	recvOnly := rt.Field(8).Type
	twoWay := reflect.TypeOf(make(chan struct{}))
	fmt.Println("directions:", recvOnly.AssignableTo(twoWay), recvOnly.ConvertibleTo(twoWay), twoWay.AssignableTo(recvOnly),
		twoWay.ConvertibleTo(recvOnly), recvOnly == twoWay)
	// Package paths are import paths.
	type local struct{}
	for _, x := range []interface{}{json.Decoder{}, bytes.Buffer{}, Rect{}, local{}, 1, []Rect{}, &json.Decoder{}} {
		t := reflect.TypeOf(x)
		fmt.Printf("%q %q; ", t.PkgPath(), t.Name())
	}
	fmt.Println()
}
