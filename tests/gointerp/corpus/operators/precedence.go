package main

import "fmt"

func main() {
	fmt.Println(1+2*3, (1+2)*3, 10-4-3, 2*3%4, 1<<2+1, 1<<(2+1))
	fmt.Println(5&3|8, 5^3&1, -2*-3, ^0+1)
	a, b, c := true, false, true
	fmt.Println(a || b && !c, (a || b) && !c, !a == b)
	x := 7
	x += 3
	x -= 1
	x *= 2
	x /= 3
	x %= 4
	x <<= 3
	x >>= 1
	x |= 1
	x &= 13
	x ^= 6
	x &^= 2
	fmt.Println(x)
}
