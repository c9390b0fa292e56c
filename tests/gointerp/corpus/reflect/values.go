// reflect's Values: reading every kind, elements, fields, slices, nil and
// zero tests, Interface, Convert, New/Zero/Indirect, slices made and
// appended, Copy, DeepEqual and Swapper.
package main

import (
	"fmt"
	"reflect"
	"sort"
)

type Point struct {
	X, Y int
	name string
	B    [3]byte
	S    int8
}

type Named int

func (n Named) String() string { return fmt.Sprintf("Named(%d)", int(n)) }

type Node struct {
	V    int
	Next *Node
}

type rows []struct{ C int }

// An unexported embedded slice: its elements' fields stay read-only.
type Table struct {
	rows
	Named rows
}

func describe(v reflect.Value) string {
	switch v.Kind() {
	case reflect.Bool:
		return fmt.Sprint("bool ", v.Bool())
	case reflect.Int, reflect.Int8, reflect.Int16, reflect.Int32, reflect.Int64:
		return fmt.Sprint("int ", v.Int())
	case reflect.Uint, reflect.Uint8, reflect.Uint16, reflect.Uint32, reflect.Uint64, reflect.Uintptr:
		return fmt.Sprint("uint ", v.Uint())
	case reflect.Float32, reflect.Float64:
		return fmt.Sprint("float ", v.Float())
	case reflect.Complex64, reflect.Complex128:
		return fmt.Sprint("complex ", v.Complex())
	case reflect.String:
		return fmt.Sprintf("string %q len %d", v.String(), v.Len())
	}
	return "other " + v.String()
}

func main() {
	for _, x := range []interface{}{true, -5, int8(-128), int16(300), int32(-7), int64(1 << 40), uint(7), uint8(255),
		uint16(65535), uint32(1 << 31), uint64(1 << 63), uintptr(9), float32(1.25), -2.5, complex64(1 + 2i), 3 - 4i,
		"héllo", Named(4), []int{1}} {
		v := reflect.ValueOf(x)
		fmt.Println(describe(v), v.Type(), v.Kind(), v.CanAddr(), v.CanSet(), v.Kind() == reflect.Slice || v.Interface() == x)
	}

	p := Point{1, 2, "p", [3]byte{7, 8, 9}, -3}
	v := reflect.ValueOf(p)
	fmt.Println(v.NumField(), v.Field(0).Int(), v.Field(2).String(), v.Field(2).CanInterface(), v.Field(0).CanInterface())
	fmt.Println(v.Field(3).Index(1).Uint(), v.Field(3).Len(), v.Field(4).Int(), v.FieldByName("Y").Int(), v.FieldByName("Z").IsValid())
	fmt.Println(v.Interface(), v)
	fmt.Printf("%v %d %+v %s\n", v.Field(0), v.Field(1), v, reflect.ValueOf(Named(3)))

	s := []string{"a", "b", "c", "d"}
	sv := reflect.ValueOf(s)
	fmt.Println(sv.Len(), sv.Cap(), sv.Index(2), sv.Slice(1, 3), sv.Slice(1, 3).Len(), sv.Slice3(0, 1, 2).Cap())
	fmt.Println(reflect.ValueOf("golang").Slice(2, 4), reflect.ValueOf("golang").Index(0))
	arr := [4]int{1, 2, 3, 4}
	av := reflect.ValueOf(&arr).Elem()
	fmt.Println(av.Len(), av.Slice(1, 3), av.Slice(1, 3).Type(), reflect.ValueOf(&arr).Len())
	fmt.Println(reflect.ValueOf([]byte("xyz")).Bytes(), len(av.Slice(0, 0).Interface().([]int)))

	var np *Point
	var ni interface{}
	var nm map[string]int
	var ns []int
	var nf func()
	var nc chan int
	for _, x := range []interface{}{np, nm, ns, nf, nc, &p, map[string]int{}, []int{}, func() {}, make(chan int)} {
		fmt.Print(reflect.ValueOf(x).IsNil(), " ")
	}
	fmt.Println(reflect.ValueOf(&ni).Elem().IsNil(), reflect.ValueOf(&ni).Elem().Kind())
	for _, x := range []interface{}{0, 1, "", "a", 0.0, -0.0 * -1, Point{}, p, [2]int{}, [2]int{0, 1}, ns, []int{}, np, false} {
		fmt.Print(reflect.ValueOf(x).IsZero(), " ")
	}
	fmt.Println()

	fmt.Println(reflect.ValueOf(nil).IsValid(), reflect.ValueOf(np).Elem().IsValid(), reflect.Value{}.String(), reflect.Value{}.Kind())
	pv := reflect.ValueOf(&p)
	fmt.Println(pv.Kind(), pv.Elem().Kind(), pv.Elem().CanAddr(), pv.Elem().Field(0).CanSet(), pv.Elem().Field(2).CanSet())
	fmt.Println(reflect.Indirect(pv).Field(1), reflect.Indirect(reflect.ValueOf(5)))

	nv := reflect.New(reflect.TypeOf(0))
	nv.Elem().SetInt(41)
	fmt.Println(nv.Type(), nv.Elem().Int(), *(nv.Interface().(*int)))
	z := reflect.Zero(reflect.TypeOf(p))
	fmt.Println(z, z.CanSet(), reflect.Zero(reflect.TypeOf("")).Len())

	// Conversions.
	fmt.Println(reflect.ValueOf(65).Convert(reflect.TypeOf("")), reflect.ValueOf(3.9).Convert(reflect.TypeOf(0)),
		reflect.ValueOf(-1).Convert(reflect.TypeOf(uint8(0))), reflect.ValueOf(Named(5)).Convert(reflect.TypeOf(0)).Type(),
		reflect.ValueOf("hé").Convert(reflect.TypeOf([]rune{})), reflect.ValueOf([]byte("hi")).Convert(reflect.TypeOf("")),
		reflect.ValueOf(7).Convert(reflect.TypeOf(Named(0))), reflect.ValueOf(int64(300)).Convert(reflect.TypeOf(int8(0))),
		reflect.ValueOf(1.5).Convert(reflect.TypeOf(float32(0))).Float(), reflect.ValueOf(p).Convert(reflect.TypeOf((*interface{})(nil)).Elem()).Kind(),
		reflect.ValueOf(1).CanConvert(reflect.TypeOf("")), reflect.ValueOf("").CanConvert(reflect.TypeOf(1)))

	// Slices made and grown.
	ms := reflect.MakeSlice(reflect.TypeOf([]int{}), 2, 3)
	ms.Index(0).SetInt(10)
	ms = reflect.Append(ms, reflect.ValueOf(20), reflect.ValueOf(30))
	ms = reflect.AppendSlice(ms, reflect.ValueOf([]int{40, 50}))
	fmt.Println(ms, ms.Len(), ms.Cap())
	dst := make([]int, 3)
	n := reflect.Copy(reflect.ValueOf(dst), ms)
	fmt.Println(n, dst)
	bs := make([]byte, 4)
	fmt.Println(reflect.Copy(reflect.ValueOf(bs), reflect.ValueOf("hey")), bs)

	// Deep equality.
	a := &Node{1, &Node{2, nil}}
	b := &Node{1, &Node{2, nil}}
	c := &Node{1, nil}
	c.Next = c
	d := &Node{1, nil}
	d.Next = d
	fmt.Println(reflect.DeepEqual(a, b), reflect.DeepEqual(a, c), reflect.DeepEqual(c, d),
		reflect.DeepEqual([]int{}, []int(nil)), reflect.DeepEqual(map[string][]int{"a": {1}}, map[string][]int{"a": {1}}),
		reflect.DeepEqual(map[int]byte{1: 2}, map[int]byte{1: 3}), reflect.DeepEqual(1, int64(1)), reflect.DeepEqual(nil, nil),
		reflect.DeepEqual(p, p), reflect.DeepEqual([]interface{}{1, "a"}, []interface{}{1, "a"}), reflect.DeepEqual(nf, nf))

	xs := []string{"d", "a", "c", "b"}
	sw := reflect.Swapper(xs)
	sort.Slice(xs, func(i, j int) bool { return xs[i] < xs[j] })
	sw(0, 3)
	fmt.Println(xs)

	tb := &Table{rows{{1}}, rows{{2}}}
	tv := reflect.ValueOf(tb).Elem()
	fmt.Println(tv.Field(0).CanSet(), tv.Field(0).Index(0).Field(0).CanSet(), tv.Field(1).Index(0).Field(0).CanSet())
	// An empty slice at the end keeps the array's base.
	ys := []int{1, 2, 3, 4}
	yv := reflect.ValueOf(ys)
	fmt.Println(yv.Slice(4, 4).Pointer() == yv.Pointer(), yv.Slice3(2, 2, 2).Pointer() == yv.Pointer(),
		yv.Slice(2, 2).Pointer() == yv.Index(2).Addr().Pointer(), yv.Slice(1, 3).Len())
}
