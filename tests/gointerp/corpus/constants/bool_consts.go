package main

import "fmt"

type MyBool bool

const yes MyBool = 1 < 2
const no = !yes

func main() {
	fmt.Printf("%v %v %T %T\n", yes, no, yes, no)
	const t = "a" < "b" && 1.5 > 1
	var b bool = t
	fmt.Println(b)
	fmt.Println(3 == 3.0, 'a' == 97)
}
