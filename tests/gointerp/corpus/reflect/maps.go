// Maps through reflect: keys, lookups, inserts and deletes, MakeMap,
// MapRange with deletes during the walk, interface and struct keys.
package main

import (
	"fmt"
	"math"
	"reflect"
	"sort"
)

type Key struct {
	A string
	B int
}

func sortedKeys(v reflect.Value) []string {
	var out []string
	for _, k := range v.MapKeys() {
		out = append(out, fmt.Sprint(k.Interface()))
	}
	sort.Strings(out)
	return out
}

func main() {
	m := map[string]int{"one": 1, "two": 2, "three": 3}
	v := reflect.ValueOf(m)
	fmt.Println(v.Len(), sortedKeys(v), v.MapIndex(reflect.ValueOf("two")), v.MapIndex(reflect.ValueOf("nine")).IsValid())
	v.SetMapIndex(reflect.ValueOf("four"), reflect.ValueOf(4))
	v.SetMapIndex(reflect.ValueOf("one"), reflect.Value{})
	fmt.Println(m)
	fmt.Println(v.MapIndex(reflect.ValueOf("two")).CanSet())

	mm := reflect.MakeMap(reflect.TypeOf(map[Key][]byte{}))
	mm.SetMapIndex(reflect.ValueOf(Key{"x", 1}), reflect.ValueOf([]byte("v1")))
	mm.SetMapIndex(reflect.ValueOf(Key{"y", 2}), reflect.ValueOf([]byte("v2")))
	got := mm.Interface().(map[Key][]byte)
	fmt.Println(len(got), string(got[Key{"y", 2}]), mm.Type())

	mw := reflect.MakeMapWithSize(reflect.TypeOf(map[int]bool{}), 100)
	for i := 0; i < 5; i++ {
		mw.SetMapIndex(reflect.ValueOf(i), reflect.ValueOf(i%2 == 0))
	}
	fmt.Println(mw.Interface())

	im := map[interface{}]string{1: "int", "1": "string", 1.5: "float", Key{"k", 0}: "struct"}
	iv := reflect.ValueOf(im)
	for _, k := range []interface{}{1, "1", 1.5, Key{"k", 0}, int64(1)} {
		e := iv.MapIndex(reflect.ValueOf(k))
		fmt.Println(k, e.IsValid(), e)
	}

	// A walk sees each live entry once; one deleted before it is reached
	// is not produced.
	big := map[int]string{}
	for i := 0; i < 20; i++ {
		big[i] = fmt.Sprint("v", i)
	}
	bv := reflect.ValueOf(big)
	seen := 0
	deleted := false
	it := bv.MapRange()
	sum := 0
	for it.Next() {
		k := int(it.Key().Int())
		if !deleted {
			deleted = true
			for j := 0; j < 20; j++ {
				if j != k {
					delete(big, j)
					break
				}
			}
		}
		if it.Value().String() != fmt.Sprint("v", k) {
			fmt.Println("mismatch", k)
		}
		sum += k
		seen++
	}
	fmt.Println(seen, len(big))

	counts := map[string]int{"a": 1, "b": 2}
	cv := reflect.ValueOf(counts)
	it = cv.MapRange()
	kv := reflect.New(cv.Type().Key()).Elem()
	vv := reflect.New(cv.Type().Elem()).Elem()
	var lines []string
	for it.Next() {
		kv.SetIterKey(it)
		vv.SetIterValue(it)
		lines = append(lines, fmt.Sprint(kv, "=", vv))
	}
	sort.Strings(lines)
	fmt.Println(lines)
	it.Reset(reflect.ValueOf(map[string]int{"z": 26}))
	for it.Next() {
		fmt.Println(it.Key(), it.Value())
	}
	var nilMap map[string]int
	fmt.Println(reflect.ValueOf(nilMap).Len(), reflect.ValueOf(nilMap).MapKeys(), reflect.ValueOf(nilMap).MapIndex(reflect.ValueOf("a")).IsValid())

	// NaN keys are never found again, yet a walk gives each of them.
	nan := map[float64]string{math.NaN(): "a", 1: "b", math.NaN(): "c"}
	var ns []string
	for it := reflect.ValueOf(nan).MapRange(); it.Next(); {
		ns = append(ns, fmt.Sprint(it.Key(), "=", it.Value()))
	}
	sort.Strings(ns)
	fmt.Println(ns, len(reflect.ValueOf(nan).MapKeys()))
}
