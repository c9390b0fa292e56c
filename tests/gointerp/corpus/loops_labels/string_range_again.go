// A range over a string inside another loop starts from the string's start
// each time.
package main

import "fmt"

func main() {
	s := "ab"
	for c := 0; c < 2; c++ {
		for i, r := range s {
			fmt.Println(c, i, r)
		}
	}
}
