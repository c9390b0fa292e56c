package main

import "fmt"

type Size uint64

const (
	_       = iota
	KB Size = 1 << (10 * iota)
	MB
	GB
	TB
)

const (
	A, B = iota, iota * 10
	C, D
	_, _
	E, F
)

const (
	x0 = "s"
	x1
	x2 = iota
	x3
)

type Flag uint8

const (
	F0 Flag = 1 << iota
	F1
	F2
	F3
)

func main() {
	fmt.Println(KB, MB, GB, TB)
	fmt.Println(A, B, C, D, E, F)
	fmt.Println(x0, x1, x2, x3)
	fmt.Println(F0|F2, F3, F0|F1|F2|F3)
	fmt.Printf("%08b\n", F1|F3)
}
