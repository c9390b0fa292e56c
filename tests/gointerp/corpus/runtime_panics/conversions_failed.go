package main

import (
	"fmt"
	"io"
)

func try(f func()) {
	defer func() { fmt.Println(recover()) }()
	f()
}

type S struct{}

func main() {
	var x interface{} = 1
	try(func() { _ = x.(string) })
	try(func() { _ = x.(fmt.Stringer) })
	try(func() { _ = x.(S) })
	var n interface{}
	try(func() { _ = n.(int) })
	try(func() { _ = n.(io.Reader) })
	var r io.Reader
	try(func() { _ = r.(io.Writer) })
	var sx interface{} = S{}
	try(func() { _ = sx.(*S) })
}
