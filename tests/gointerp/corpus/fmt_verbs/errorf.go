package main

import (
	"errors"
	"fmt"
	"io"
)

func main() {
	base := errors.New("base")
	e1 := fmt.Errorf("level1: %w", base)
	e2 := fmt.Errorf("level2 [%d]: %w", 2, e1)
	fmt.Println(e2)
	fmt.Println(errors.Is(e2, base), errors.Unwrap(e2) == e1, errors.Unwrap(base))
	e3 := fmt.Errorf("no wrap: %v", base)
	fmt.Println(e3, errors.Is(e3, base), errors.Unwrap(e3))
	e4 := fmt.Errorf("%w and %w", base, io.EOF)
	fmt.Println(e4, errors.Unwrap(e4) == nil)
	e5 := fmt.Errorf("bad: %w", "not an error")
	fmt.Println(e5)
	e6 := fmt.Errorf("nil: %w", nil)
	fmt.Println(e6, errors.Unwrap(e6))
	fmt.Printf("%T %T\n", e1, e3)
}
