package main

import (
	"fmt"
	"os"
)

type T struct{ a, b int }

func main() {
	fmt.Print("a", "b", 1, 2, "c", 3.0, nil, "\n")
	fmt.Print(1, 2, "\n")
	fmt.Println("a", "b", 1, 2, nil, T{1, 2}, &T{3, 4})
	s := fmt.Sprint("x", 1, 2, true, false, "y")
	fmt.Println(s, len(s))
	s = fmt.Sprintln("x", 1)
	fmt.Printf("%q\n", s)
	n, err := fmt.Fprintf(os.Stdout, "%s=%d\n", "k", 5)
	fmt.Println(n, err)
	n, _ = fmt.Fprint(os.Stdout, "abc\n")
	fmt.Println(n)
	fmt.Fprintln(os.Stderr, "warn", 1)
	fmt.Println(fmt.Sprintf("%v", []interface{}{nil, []int(nil), map[int]int(nil), (*int)(nil)}))
	var e error
	fmt.Println(e)
	fmt.Printf("%v %d\n", e, nil)
}
