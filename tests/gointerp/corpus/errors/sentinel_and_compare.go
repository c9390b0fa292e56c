package main

import (
	"errors"
	"fmt"
)

var ErrEmpty = errors.New("empty")

func first(xs []int) (int, error) {
	if len(xs) == 0 {
		return 0, ErrEmpty
	}
	return xs[0], nil
}

func main() {
	_, err := first(nil)
	fmt.Println(err == ErrEmpty, err)
	a, b := errors.New("same"), errors.New("same")
	fmt.Println(a == b, a.Error() == b.Error(), errors.Is(a, b))
	v, err := first([]int{5})
	fmt.Println(v, err)
	fmt.Printf("%v %s %q %T\n", ErrEmpty, ErrEmpty, ErrEmpty, ErrEmpty)
}
