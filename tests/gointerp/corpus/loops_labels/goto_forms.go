package main

import "fmt"

func main() {
	i := 0
loop:
	if i < 3 {
		fmt.Print(i, " ")
		i++
		goto loop
	}
	fmt.Println()
	n := 10
	if n > 5 {
		goto big
	}
	fmt.Println("small")
	return
big:
	fmt.Println("big")
	func() {
		j := 0
	again:
		j++
		if j < 100 {
			goto again
		}
		fmt.Println(j)
	}()
}
