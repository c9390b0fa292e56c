package main

import "fmt"

const greeting = "hello, " + "world"
var first = greeting[0]
const n = len(greeting)

type Name string

const me Name = "go"

func main() {
	fmt.Println(greeting, n)
	fmt.Printf("%T %v\n", me, me)
	var b byte = first
	fmt.Println(b, string(rune(b)))
	const raw = `a\nb`
	fmt.Println(raw, len(raw))
	fmt.Println("\u00e9" == "é", "\xff" != "ÿ")
	var arr [len(greeting)]bool
	fmt.Println(len(arr))
}
