package main

import "fmt"

func main() {
	for i, r := range "aé世😀" {
		fmt.Println(i, r, string(r), len(string(r)))
	}
	bad := "a\xffb\xe4\xb8c\xed\xa0\x80d"
	for i, r := range bad {
		fmt.Printf("%d %U %q\n", i, r, r)
	}
	n := 0
	for range "日本語" {
		n++
	}
	fmt.Println(n)
	for i := range "ab" {
		fmt.Print(i)
	}
	fmt.Println()
}
