package main

import "fmt"

type T struct{ A, B int }
type U struct{ A, B int }

func main() {
	t := &T{1, 2}
	u := (*U)(t)
	u.A = 10
	fmt.Println(t.A, *u)
	var ip *int = new(int)
	type IP *int
	j := IP(ip)
	*j = 5
	fmt.Println(*ip)
}
