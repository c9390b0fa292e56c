// runtime.Caller, Callers, CallersFrames and FuncForPC report the function
// and the line of each call: calls spread over lines, closures, methods
// called directly, through an interface and as method values, and skips
// past the last frame.
package main

import (
	"fmt"
	"runtime"
	"strings"
)

type T struct{}

func (T) M() { where("method") }

func (*T) P() {
	where("pointer method")
}

func where(tag string) {
	pc, file, line, ok := runtime.Caller(1)
	fmt.Println(tag, file[strings.LastIndex(file, "/")+1:], line, ok, runtime.FuncForPC(pc).Name())
}

func stack(skip int) []string {
	pcs := make([]uintptr, 10)
	n := runtime.Callers(skip, pcs)
	frames := runtime.CallersFrames(pcs[:n])
	var out []string
	for {
		f, more := frames.Next()
		if !strings.HasPrefix(f.Function, "runtime.") {
			out = append(out, fmt.Sprintf("%s:%d", f.Function, f.Line))
		}
		if !more {
			break
		}
	}
	return out
}

func twice() []string {
	return stack(
		2,
	)
}

func main() {
	where("main")
	where(
		"multi")
	func() {
		where("closure")
	}()
	T{}.M()
	var i interface{ M() } = T{}
	i.M()
	f := i.M
	f()
	(&T{}).P()
	fmt.Println(stack(1)[:2])
	fmt.Println(twice()[:1])
	fmt.Println(strings.Repeat("x", 3), stack(0)[:1])

	pc, _, _, _ := runtime.Caller(0)
	fmt.Println(runtime.FuncForPC(pc).Name())
	fmt.Println(runtime.FuncForPC(0) == nil, runtime.FuncForPC(0).Name() == "")
	_, file, line, ok := runtime.Caller(100)
	fmt.Printf("%q %d %v\n", file, line, ok)
	fmt.Println(runtime.Callers(100, make([]uintptr, 4)))
}
