package main

import "fmt"

type P struct {
	X int
	S string
	p *int
}

func main() {
	p := P{1, "a", nil}
	fmt.Printf("%v|%+v|%#v|%T\n", p, p, p, p)
	fmt.Printf("%v|%#v|%T\n", []string{"a", "b"}, []string{"a"}, map[string]int{})
	fmt.Printf("%q|%#q|%s|%10s|%-10s|%.2s\n", "hi\n", "raw", "str", "r", "l", "trunc")
	fmt.Printf("%v|%d|%s\n", map[string]int{"b": 2, "a": 1}, map[int]bool{2: true, 1: false}, []string{"x"})
	var ip *int
	var e error
	fmt.Printf("%v|%v|%T|%T\n", ip, e, e, 3.5)
	fmt.Println(fmt.Sprint("a", 1, 2, "b", "c", 3.5, true))
	fmt.Println(fmt.Sprintln("a", 1), fmt.Sprintf("%5.1f|%-6v|%06d", 2.25, true, -42))
	fmt.Printf("%v %v\n", struct{}{}, [0]int{})
	fmt.Printf("%x %X %o\n", -255, uint8(200), -8)
}
