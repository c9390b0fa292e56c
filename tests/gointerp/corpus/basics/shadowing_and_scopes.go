package main

import "fmt"

var x = "package"

func main() {
	fmt.Println(x)
	x := "function"
	fmt.Println(x)
	{
		x := "block"
		fmt.Println(x)
	}
	if x := 5; x > 3 {
		fmt.Println("if", x)
	} else {
		fmt.Println("else", x)
	}
	for x := 0; x < 1; x++ {
		fmt.Println("for", x)
	}
	fmt.Println(x)
	err := error(nil)
	if true {
		v, err := 1, fmt.Errorf("inner")
		_ = v
		_ = err
	}
	fmt.Println(err)
	len := func(s string) int { return 99 }
	fmt.Println(len("abc"))
	type int = string
	var s int = "typed alias"
	fmt.Println(s)
}
