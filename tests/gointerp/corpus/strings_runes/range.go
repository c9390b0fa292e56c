package main

import "fmt"

func main() {
	for i, r := range "aé世\xff!" {
		fmt.Println(i, r, string(r))
	}
	s := "hello"
	for i := 0; i < len(s); i++ {
		fmt.Print(s[i], " ")
	}
	fmt.Println()
	fmt.Println(s[1], s[1:3], s[:0] == "", s[len(s):])
}
