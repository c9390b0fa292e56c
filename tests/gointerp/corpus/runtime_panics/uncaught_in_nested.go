package main

import "fmt"

func level3(s []string) string { return s[len(s)] }
func level2(s []string) string { return level3(s) }

func main() {
	defer fmt.Println("deferred before crash")
	fmt.Println(level2([]string{"a", "b"}))
}
