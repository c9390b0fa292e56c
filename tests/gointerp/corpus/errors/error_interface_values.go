package main

import (
	"errors"
	"fmt"
)

type ValErr struct{ v int }

func (e ValErr) Error() string { return fmt.Sprint("val ", e.v) }

func check(v int) error {
	if v < 0 {
		return ValErr{v}
	}
	return nil
}

func main() {
	errs := []error{check(1), check(-2), errors.New("x"), nil}
	for _, e := range errs {
		switch e := e.(type) {
		case nil:
			fmt.Println("ok")
		case ValErr:
			fmt.Println("value error", e.v)
		default:
			fmt.Println("other", e)
		}
	}
	fmt.Println(check(-1) == ValErr{-1}, errors.Is(check(-1), ValErr{-1}))
}
