// reflect's misuse: each call below panics with Go's text, recovered and
// printed.
package main

import (
	"fmt"
	"reflect"
)

type S struct {
	A int
	b string
}

func try(name string, f func()) {
	defer func() {
		r := recover()
		if err, ok := r.(error); ok {
			fmt.Printf("%-14s error %T: %v\n", name, r, err)
			return
		}
		fmt.Printf("%-14s %v\n", name, r)
	}()
	f()
}

func main() {
	s := S{1, "x"}
	v := reflect.ValueOf(s)
	p := reflect.ValueOf(&s).Elem()
	cases := []struct {
		name string
		f    func()
	}{
		{"Int on string", func() { reflect.ValueOf("s").Int() }},
		{"Int on zero", func() { reflect.Value{}.Int() }},
		{"SetInt unaddr", func() { v.Field(0).SetInt(2) }},
		{"SetInt unexp", func() { p.Field(1).SetString("y") }},
		{"Set wrong type", func() { p.Field(0).Set(reflect.ValueOf("x")) }},
		{"Field range", func() { v.Field(5) }},
		{"Field on int", func() { reflect.ValueOf(1).Field(0) }},
		{"Type Field", func() { reflect.TypeOf(s).Field(2) }},
		{"Type Elem", func() { reflect.TypeOf(1).Elem() }},
		{"Type Key", func() { reflect.TypeOf([]int{}).Key() }},
		{"Type Len", func() { reflect.TypeOf([]int{}).Len() }},
		{"Type NumIn", func() { reflect.TypeOf(1).NumIn() }},
		{"Type In range", func() { reflect.TypeOf(func(int) {}).In(3) }},
		{"Type Bits", func() { reflect.TypeOf("").Bits() }},
		{"Implements nil", func() { reflect.TypeOf(1).Implements(nil) }},
		{"Implements int", func() { reflect.TypeOf(1).Implements(reflect.TypeOf(1)) }},
		{"Index range", func() { reflect.ValueOf([]int{1}).Index(3) }},
		{"Index array", func() { reflect.ValueOf([1]int{1}).Index(1) }},
		{"Index string", func() { reflect.ValueOf("ab").Index(2) }},
		{"Slice unaddr", func() { reflect.ValueOf([2]int{}).Slice(0, 1) }},
		{"Slice bounds", func() { reflect.ValueOf([]int{1}).Slice(0, 5) }},
		{"Interface unexp", func() { v.Field(1).Interface() }},
		{"Interface zero", func() { reflect.Value{}.Interface() }},
		{"Elem on int", func() { reflect.ValueOf(1).Elem() }},
		{"IsNil on int", func() { reflect.ValueOf(1).IsNil() }},
		{"Len on int", func() { reflect.ValueOf(1).Len() }},
		{"Addr unaddr", func() { reflect.ValueOf(1).Addr() }},
		{"Call too few", func() { reflect.ValueOf(func(int) {}).Call(nil) }},
		{"Call too many", func() { reflect.ValueOf(func() {}).Call([]reflect.Value{reflect.ValueOf(1)}) }},
		{"Call wrong", func() { reflect.ValueOf(func(int) {}).Call([]reflect.Value{reflect.ValueOf("x")}) }},
		{"Call nil func", func() {
			var f func()
			reflect.ValueOf(f).Call(nil)
		}},
		{"CallSlice", func() { reflect.ValueOf(func(int) {}).CallSlice([]reflect.Value{reflect.ValueOf(1)}) }},
		{"Method range", func() { v.Method(3) }},
		{"Convert", func() { reflect.ValueOf("x").Convert(reflect.TypeOf(1)) }},
		{"MapIndex type", func() { reflect.ValueOf(map[string]int{}).MapIndex(reflect.ValueOf(1)) }},
		{"SetMapIndex nil", func() {
			var m map[string]int
			reflect.ValueOf(m).SetMapIndex(reflect.ValueOf("a"), reflect.ValueOf(1))
		}},
		{"MakeSlice", func() { reflect.MakeSlice(reflect.TypeOf(1), 0, 0) }},
		{"MakeSlice len", func() { reflect.MakeSlice(reflect.TypeOf([]int{}), 2, 1) }},
		{"MapOf", func() { reflect.MapOf(reflect.TypeOf([]int{}), reflect.TypeOf(1)) }},
		{"New nil", func() { reflect.New(nil) }},
		{"Zero nil", func() { reflect.Zero(nil) }},
		{"SetLen", func() { reflect.ValueOf(&[]int{1}).Elem().SetLen(5) }},
		{"Swapper", func() { reflect.Swapper(1) }},
		{"Copy", func() { reflect.Copy(reflect.ValueOf(1), reflect.ValueOf(2)) }},
		{"Append type", func() { reflect.Append(reflect.ValueOf([]int{}), reflect.ValueOf("x")) }},
		{"Send closed", func() {
			c := make(chan int)
			close(c)
			reflect.ValueOf(c).TrySend(reflect.ValueOf(1))
		}},
		{"Close recv", func() { reflect.ValueOf(make(<-chan int)).Close() }},
		{"Bytes", func() { reflect.ValueOf([]int{}).Bytes() }},
		{"Uint on int", func() { reflect.ValueOf(1).Uint() }},
		{"Float on int", func() { reflect.ValueOf(1).Float() }},
		{"Bool on int", func() { reflect.ValueOf(1).Bool() }},
		{"NumField ptr", func() { reflect.ValueOf(&s).NumField() }},
		{"String", func() { fmt.Println(reflect.ValueOf(3).String(), reflect.Value{}.String()) }},
		{"Kind out", func() { fmt.Println(reflect.Kind(99), reflect.ChanDir(9)) }},
	}
	for _, c := range cases {
		try(c.name, c.f)
	}
	err := &reflect.ValueError{Method: "reflect.Value.X", Kind: reflect.Map}
	fmt.Println(err.Error(), (&reflect.ValueError{Method: "m"}).Error())
}
