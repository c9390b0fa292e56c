package main

import (
	"errors"
	"fmt"
)

type CodeErr struct{ Code int }

func (e CodeErr) Error() string { return fmt.Sprintf("code %d", e.Code) }
func (e CodeErr) Is(target error) bool {
	t, ok := target.(CodeErr)
	return ok && (t.Code == 0 || t.Code == e.Code)
}

type Wrapper struct {
	msg string
	err error
}

func (w *Wrapper) Error() string { return w.msg + ": " + w.err.Error() }
func (w *Wrapper) Unwrap() error { return w.err }

func main() {
	e := &Wrapper{"outer", &Wrapper{"mid", CodeErr{404}}}
	fmt.Println(e)
	fmt.Println(errors.Is(e, CodeErr{404}), errors.Is(e, CodeErr{0}), errors.Is(e, CodeErr{500}))
	var ce CodeErr
	fmt.Println(errors.As(e, &ce), ce.Code)
	fmt.Println(errors.Unwrap(errors.Unwrap(e)))
	fmt.Println(errors.Unwrap(errors.Unwrap(errors.Unwrap(e))) == nil)
}
