package main

import (
	"errors"
	"fmt"
)

type T struct{ a int }

func (t T) String() string { return fmt.Sprintf("T(%d)", t.a) }

type MyErr struct{ code int }

func (e *MyErr) Error() string { return fmt.Sprint("code ", e.code) }

func find(ok bool) error {
	if ok {
		return nil
	}
	return &MyErr{7}
}

func main() {
	fmt.Println(T{3}, []T{{1}, {2}})
	fmt.Printf("%v %s %d\n", T{4}, T{5}, T{6})
	err := find(false)
	fmt.Println(err)
	var me *MyErr
	fmt.Println(errors.As(err, &me), me.code)
	fmt.Println(find(true) == nil)
}
