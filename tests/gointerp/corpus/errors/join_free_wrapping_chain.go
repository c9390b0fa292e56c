package main

import (
	"errors"
	"fmt"
)

type opError struct {
	op  string
	err error
}

func (e *opError) Error() string { return e.op + ": " + e.err.Error() }
func (e *opError) Unwrap() error { return e.err }

var errBase = errors.New("disk full")

func write() error { return &opError{"write", errBase} }
func save() error  { return fmt.Errorf("save config: %w", write()) }

func main() {
	err := save()
	fmt.Println(err)
	for e := err; e != nil; e = errors.Unwrap(e) {
		fmt.Printf("  %T: %v\n", e, e)
	}
	var oe *opError
	if errors.As(err, &oe) {
		fmt.Println("op was", oe.op, errors.Is(oe, errBase))
	}
}
