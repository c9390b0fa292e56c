package main

import (
	"errors"
	"fmt"
)

var ErrNotFound = errors.New("not found")

type PathError struct{ Path string }

func (e *PathError) Error() string { return "bad path " + e.Path }

func lookup(k string) error {
	if k == "" {
		return &PathError{"/"}
	}
	return fmt.Errorf("lookup %q: %w", k, ErrNotFound)
}

func main() {
	err := lookup("x")
	fmt.Println(err)
	fmt.Println(errors.Is(err, ErrNotFound), errors.Unwrap(err) == ErrNotFound)
	wrapped := fmt.Errorf("outer: %w", lookup(""))
	var pe *PathError
	if errors.As(wrapped, &pe) {
		fmt.Println("path:", pe.Path)
	}
	fmt.Println(errors.Is(wrapped, ErrNotFound), errors.Unwrap(errors.New("x")))
	fmt.Println(fmt.Errorf("no wrap %v", ErrNotFound), errors.New("a") == errors.New("a"))
}
