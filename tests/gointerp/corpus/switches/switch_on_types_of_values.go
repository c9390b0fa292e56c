package main

import "fmt"

type Color int

const (
	Red Color = iota
	Green
	Blue
)

func (c Color) String() string {
	switch c {
	case Red:
		return "red"
	case Green:
		return "green"
	case Blue:
		return "blue"
	}
	return fmt.Sprintf("Color(%d)", int(c))
}

func main() {
	for c := Red; c <= Blue+1; c++ {
		fmt.Print(c, " ")
	}
	fmt.Println()
	switch r := 'x'; r {
	case 'a', 'e', 'i', 'o', 'u':
		fmt.Println("vowel")
	default:
		fmt.Println("consonant")
	}
	arr := [2]int{1, 2}
	switch arr {
	case [2]int{1, 2}:
		fmt.Println("array match")
	}
}
