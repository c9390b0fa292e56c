// A switch on an interface, pointer, slice, map or func value with `case
// nil` among its cases, as in a deferred recover.
package main

import (
	"errors"
	"fmt"
)

var errStop = errors.New("stop")

func run(f func()) (err error) {
	defer func() {
		switch r := recover(); r {
		default:
			err = fmt.Errorf("other: %v", r)
		case nil:
		case errStop:
			err = errStop
		}
	}()
	f()
	return nil
}

func kind(p *int, s []int, m map[int]int, f func()) string {
	out := ""
	switch p {
	case nil:
		out += "nil-ptr "
	default:
		out += "ptr "
	}
	switch {
	case s == nil:
		out += "nil-slice "
	}
	switch m {
	case nil:
		out += "nil-map "
	}
	switch interface{}(f) {
	case nil:
		out += "never "
	}
	return out
}

func main() {
	fmt.Println(run(func() {}))
	fmt.Println(run(func() { panic(errStop) }))
	fmt.Println(run(func() { panic("boom") }))
	x := 1
	fmt.Println(kind(nil, nil, nil, nil))
	fmt.Println(kind(&x, []int{}, map[int]int{}, func() {}))
}
