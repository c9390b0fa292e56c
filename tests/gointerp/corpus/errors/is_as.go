package main

import (
	"errors"
	"fmt"
	"io"
	"os"
)

type NotFound struct{ Name string }

func (e *NotFound) Error() string { return e.Name + " not found" }

type Temporary interface{ Temporary() bool }
type tempErr struct{}

func (tempErr) Error() string   { return "temp" }
func (tempErr) Temporary() bool { return true }

func main() {
	var err error = fmt.Errorf("lookup: %w", &NotFound{"x"})
	var nf *NotFound
	fmt.Println(errors.As(err, &nf), nf.Name)
	var tmp Temporary
	fmt.Println(errors.As(err, &tmp))
	err2 := fmt.Errorf("op: %w", tempErr{})
	fmt.Println(errors.As(err2, &tmp), tmp.Temporary())
	fmt.Println(errors.Is(fmt.Errorf("read: %w", io.EOF), io.EOF), errors.Is(io.ErrUnexpectedEOF, io.EOF))
	fmt.Println(errors.Is(nil, nil), errors.Is(nil, io.EOF), errors.Is(io.EOF, nil))
	_, ferr := os.ReadFile("/nonexistent/file/here")
	fmt.Println(errors.Is(ferr, os.ErrNotExist))
	var pe *os.PathError
	fmt.Println(errors.As(ferr, &pe), pe.Op, pe.Path)
}
