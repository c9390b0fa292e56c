// A panic whose message holds a NUL byte is reported whole.
package main

import "fmt"

func main() {
	fmt.Println("before")
	panic("x\x00y")
}
