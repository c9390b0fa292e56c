package main

import "fmt"

func main() {
	fmt.Printf("|%6.2f|%-6.2f|%06.2f|%+6.2f|\n", 3.14159, 3.14159, -3.14159, 3.14159)
	fmt.Printf("|%6v|%-6v|%06v|\n", 42, "ab", 7)
	fmt.Printf("|%8v|%-8v|\n", []int{1, 2}, true)
	fmt.Printf("|%#8x|%#-8x|%#08x|\n", 255, 255, 255)
	fmt.Printf("|% x|% X|%#x|\n", "abc", []byte{1, 2}, "abc")
	fmt.Printf("|%3c|%-3c|\n", 'x', 'y')
	fmt.Printf("|%6.1e|%12.4E|\n", 123456.0, 0.000123)
	fmt.Printf("|%5.1v|%.0v|\n", 3.14159, 2.5)
	fmt.Printf("|%x|%.2x|%08.3f|\n", -1, 3.0, -1.5)
	fmt.Printf("|%v|%5v|\n", struct{ A int }{1}, struct{}{})
}
