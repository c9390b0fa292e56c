package main

import "fmt"

func main() {
	s := make([]int, 2, 4)
	j := 5
	fmt.Println(s[1:j])
}
