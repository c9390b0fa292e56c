package main

import "fmt"

type Acc struct{ total int }

func (a *Acc) Add(n int) *Acc { a.total += n; return a }

type Holder struct{ A Acc }

func main() {
	var a Acc
	a.Add(1).Add(2).Add(3)
	fmt.Println(a.total)
	h := Holder{}
	h.A.Add(5)
	fmt.Println(h.A.total)
	arr := [2]Acc{}
	arr[1].Add(4)
	fmt.Println(arr)
	hs := []Holder{{}}
	hs[0].A.Add(9)
	fmt.Println(hs[0].A.total)
}
