package main

import "fmt"

func main() {
outer:
	for i := 0; i < 3; i++ {
		for j := 0; j < 3; j++ {
			if j == 2 {
				continue outer
			}
			if i == 2 {
				break outer
			}
			fmt.Println(i, j)
		}
	}
	n := 0
loop:
	if n < 3 {
		n++
		goto loop
	}
	fmt.Println("n", n)
	sum := 0
	for sum < 10 {
		sum += 3
	}
	fmt.Println(sum)
	for i := range [3]struct{}{} {
		fmt.Print(i)
	}
	fmt.Println()
	k := 0
	for {
		k++
		if k > 4 {
			break
		}
	}
	fmt.Println(k)
}
