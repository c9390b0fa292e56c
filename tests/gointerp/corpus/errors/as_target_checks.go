package main

import (
	"errors"
	"fmt"
	"os"
)

type codeErr struct{ code int }

func (e codeErr) Error() string { return fmt.Sprint("code ", e.code) }

func try(name string, f func()) {
	defer func() { fmt.Printf("%s: %v\n", name, recover()) }()
	f()
}

func main() {
	err := fmt.Errorf("wrapped: %w", codeErr{7})
	try("nil target", func() { errors.As(err, nil) })
	try("nil target, nil error", func() { errors.As(nil, nil) })
	var p *codeErr
	try("nil pointer", func() { errors.As(err, p) })
	try("not a pointer", func() { errors.As(err, codeErr{}) })
	var n int
	try("pointer to int", func() { errors.As(err, &n) })
	var ce codeErr
	try("found", func() { fmt.Println(errors.As(err, &ce), ce.code) })
	var pe *os.PathError
	try("not found", func() { fmt.Println(errors.As(err, &pe), pe == nil) })
	_, oerr := os.ReadFile("/nonexistent/file")
	try("path error", func() { fmt.Println(errors.As(oerr, &pe), pe.Op, pe.Path) })
	var any error
	try("interface target", func() { fmt.Println(errors.As(err, &any), any) })
}
