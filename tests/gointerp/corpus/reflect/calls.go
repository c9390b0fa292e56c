// Calls through reflect: functions, closures, variadic calls and
// CallSlice, methods by index and name (value and pointer receivers,
// through interfaces), method expressions, multiple results, a panic
// that unwinds through the call, and channels.
package main

import (
	"errors"
	"fmt"
	"reflect"
	"strings"
)

type Counter struct {
	N    int
	name string
}

func (c Counter) Get() int              { return c.N }
func (c *Counter) Add(d int) int        { c.N += d; return c.N }
func (c Counter) Describe(p string) string { return p + ":" + fmt.Sprint(c.N) }
func (c Counter) Pair() (int, error)    { return c.N * 2, errors.New("pair") }

type Getter interface{ Get() int }

func sum(xs ...int) int {
	t := 0
	for _, x := range xs {
		t += x
	}
	return t
}

func join(sep string, parts ...string) string { return strings.Join(parts, sep) }

func vals(xs ...interface{}) []reflect.Value {
	out := make([]reflect.Value, len(xs))
	for i, x := range xs {
		out[i] = reflect.ValueOf(x)
	}
	return out
}

func main() {
	f := reflect.ValueOf(strings.Repeat)
	fmt.Println(f.Call(vals("ab", 3))[0], f.Type())
	fmt.Println(reflect.ValueOf(sum).Call(vals(1, 2, 3))[0].Int(), reflect.ValueOf(sum).Call(nil)[0])
	fmt.Println(reflect.ValueOf(sum).CallSlice(vals([]int{4, 5}))[0])
	fmt.Println(reflect.ValueOf(join).Call(vals("-", "a", "b", "c"))[0])
	k := 10
	clo := func(x int) (int, string) { k += x; return k, fmt.Sprint("k=", k) }
	out := reflect.ValueOf(clo).Call(vals(5))
	fmt.Println(len(out), out[0], out[1], k)
	var e error = errors.New("boom")
	fmt.Println(reflect.ValueOf(fmt.Sprintf).Call(vals("%v/%d", e, 7))[0])

	c := &Counter{N: 1}
	cv := reflect.ValueOf(c)
	fmt.Println(cv.NumMethod(), cv.Elem().NumMethod())
	for i := 0; i < cv.NumMethod(); i++ {
		fmt.Println(i, cv.Type().Method(i).Name, cv.Method(i).Type())
	}
	fmt.Println(cv.MethodByName("Add").Call(vals(4))[0], c.N)
	fmt.Println(cv.Elem().MethodByName("Get").Call(nil)[0], cv.MethodByName("Describe").Call(vals("n"))[0])
	res := cv.MethodByName("Pair").Call(nil)
	fmt.Println(res[0], res[1], res[1].Type(), res[1].Elem().Type())
	fmt.Println(cv.MethodByName("Nope").IsValid(), cv.Elem().MethodByName("Add").IsValid())

	var g Getter = Counter{N: 7}
	gv := reflect.ValueOf(&g).Elem()
	fmt.Println(gv.Kind(), gv.NumMethod(), gv.Method(0).Call(nil)[0])

	m, _ := reflect.TypeOf(c).MethodByName("Add")
	fmt.Println(m.Func.Call(vals(c, 100))[0], c.N, m.Func.Type())
	m2, _ := reflect.TypeOf(Counter{}).MethodByName("Describe")
	fmt.Println(m2.Func.Call(vals(Counter{N: 3}, "x"))[0])

	// Method values and expressions as func values of their own.
	add := cv.MethodByName("Add").Interface().(func(int) int)
	fmt.Println(add(1), add(1), c.N)
	desc := reflect.ValueOf(Counter{N: 4}).MethodByName("Describe").Interface().(func(string) string)
	fmt.Println(desc("d"), reflect.ValueOf(desc).Type())
	get := reflect.TypeOf(Counter{}).Method(1).Func.Interface().(func(Counter) int)
	fmt.Println(get(Counter{N: 8}), reflect.ValueOf(gv.Method(0).Interface()).Call(nil)[0])

	// A panic in the called function unwinds through Call.
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		reflect.ValueOf(func() { panic("inside") }).Call(nil)
	}()

	// Channels.
	ch := reflect.MakeChan(reflect.TypeOf(make(chan string)), 2)
	ch.Send(reflect.ValueOf("a"))
	fmt.Println(ch.TrySend(reflect.ValueOf("b")), ch.TrySend(reflect.ValueOf("c")), ch.Len(), ch.Cap())
	x, ok := ch.Recv()
	fmt.Println(x, ok)
	x, ok = ch.TryRecv()
	fmt.Println(x, ok)
	x, ok = ch.TryRecv()
	fmt.Println(x.IsValid(), ok)
	done := make(chan int)
	go func() {
		v, _ := reflect.ValueOf(done).Recv()
		fmt.Println("goroutine got", v)
		done <- 0
	}()
	reflect.ValueOf(done).Send(reflect.ValueOf(5))
	<-done
	ch.Close()
	x, ok = ch.Recv()
	fmt.Printf("%q %v\n", x, ok)
}
