package main

import "fmt"

func main() {
	c := complex(1.5, -2)
	fmt.Printf("%v|%g|%.2f|%e|%+.1f\n", c, c, c, c, c)
	fmt.Printf("%v %t %5t %-6t|\n", true, false, true, false)
	fmt.Printf("%v %v\n", complex64(c), []complex128{1i, 2})
	fmt.Println(c, 1i*1i)
}
