// Functions made by reflect.MakeFunc: called directly, through
// interfaces and through Call, variadic, with byte-sized arguments, results
// converted to interfaces, a panic from inside, and the misuse texts.
package main

import (
	"fmt"
	"reflect"
	"strings"
)

func main() {
	swap := func(in []reflect.Value) []reflect.Value { return []reflect.Value{in[1], in[0]} }
	var intSwap func(int, int) (int, int)
	fn := reflect.ValueOf(&intSwap).Elem()
	fn.Set(reflect.MakeFunc(fn.Type(), swap))
	fmt.Println(intSwap(1, 2))
	var strSwap func(string, string) (string, string)
	reflect.ValueOf(&strSwap).Elem().Set(reflect.MakeFunc(reflect.TypeOf(strSwap), swap))
	fmt.Println(strSwap("a", "b"))
	calls := 0
	join := reflect.MakeFunc(reflect.TypeOf(func(string, ...string) string { return "" }), func(in []reflect.Value) []reflect.Value {
		calls++
		parts := in[1].Interface().([]string)
		return []reflect.Value{reflect.ValueOf(strings.Join(parts, in[0].String()))}
	}).Interface().(func(string, ...string) string)
	fmt.Println(join("-", "x", "y", "z"), join(","), calls)
	out := reflect.MakeFunc(reflect.TypeOf(func(byte, int8) (int8, byte) { return 0, 0 }), swap).Call([]reflect.Value{reflect.ValueOf(byte(200)), reflect.ValueOf(int8(-3))})
	fmt.Println(out[0], out[1])
	bad := reflect.MakeFunc(reflect.TypeOf(func() int { return 0 }), func([]reflect.Value) []reflect.Value {
		return []reflect.Value{reflect.ValueOf("no")}
	}).Interface().(func() int)
	func() {
		defer func() { fmt.Println(recover()) }()
		bad()
	}()
	wrongCount := reflect.MakeFunc(reflect.TypeOf(func() {}), func([]reflect.Value) []reflect.Value {
		return []reflect.Value{reflect.ValueOf(1)}
	}).Interface().(func())
	func() {
		defer func() { fmt.Println(recover()) }()
		wrongCount()
	}()
	func() {
		defer func() { fmt.Println(recover()) }()
		reflect.MakeFunc(reflect.TypeOf(1), swap)
	}()
	var e func() error
	reflect.ValueOf(&e).Elem().Set(reflect.MakeFunc(reflect.TypeOf(e), func([]reflect.Value) []reflect.Value {
		return []reflect.Value{reflect.ValueOf(fmt.Errorf("made"))}
	}))
	fmt.Println(e())
	p := reflect.MakeFunc(reflect.TypeOf(func(int) {}), func(in []reflect.Value) []reflect.Value { panic(fmt.Sprint("inner ", in[0])) }).Interface().(func(int))
	func() {
		defer func() { fmt.Println(recover()) }()
		p(9)
	}()
}
