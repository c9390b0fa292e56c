package main

import "fmt"

func main() {
	sum := 0
	for i := 0; i < 10; i++ {
		sum += i
	}
	n := 1
	for n < 100 {
		n *= 3
	}
	k := 0
	for {
		k++
		if k == 5 {
			break
		}
	}
	fmt.Println(sum, n, k)
	for i, j := 0, 10; i < j; i, j = i+1, j-2 {
		fmt.Print(i, ":", j, " ")
	}
	fmt.Println()
	var i int
	for i = 0; i < 3; i++ {
	}
	fmt.Println(i)
	for range [3]struct{}{} {
		fmt.Print("x")
	}
	fmt.Println()
}
