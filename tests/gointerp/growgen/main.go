// Prints the capacities Go gives slices growing by append, one line per
// case: a name, the element size, then the capacities.
package main

import (
	"fmt"
	"strings"
	"unsafe"
)

type five struct{ a, b, c, d, e int }

func oneByOne[T any](name string) {
	var s []T
	var zero T
	caps := []string{}
	last := -1
	for i := 0; i < 5000; i++ {
		s = append(s, zero)
		if cap(s) != last {
			last = cap(s)
			caps = append(caps, fmt.Sprint(last))
		}
	}
	fmt.Printf("one\t%s\t%d\t%s\n", name, unsafe.Sizeof(zero), strings.Join(caps, " "))
}

func many[T any](name string) {
	var zero T
	for _, c := range []int{0, 1, 3, 5, 100, 256, 300, 1000} {
		for _, n := range []int{1, 2, 7, 13, 100, 600, 3000} {
			s := make([]T, c, c)
			s = append(s, make([]T, n)...)
			fmt.Printf("many\t%s\t%d\t%d\t%d\t%d\n", name, unsafe.Sizeof(zero), c, n, cap(s))
		}
	}
}

func main() {
	oneByOne[byte]("byte")
	oneByOne[int32]("int32")
	oneByOne[int]("int")
	oneByOne[string]("string")
	oneByOne[[]int]("slice")
	oneByOne[five]("five")
	many[byte]("byte")
	many[int]("int")
	many[string]("string")
	many[five]("five")
}
