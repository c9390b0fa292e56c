package main

import "fmt"

type Rect struct {
	W, H  int
	Tags  []string
	Sizes [2]int
}

func grow(r Rect) Rect {
	r.W *= 2
	r.Tags[0] = "changed"
	r.Sizes[0] = 100
	return r
}

func main() {
	r := Rect{1, 2, []string{"orig"}, [2]int{1, 2}}
	g := grow(r)
	fmt.Println(r, g)
	arr := []Rect{r, g}
	for _, x := range arr {
		x.H = 0
	}
	fmt.Println(arr[0].H, arr[1].H)
	p := &arr[0]
	p.H = 7
	fmt.Println(arr[0].H)
	arr = append(arr, Rect{})
	p.H = 8
	fmt.Println(arr[0].H, p.H)
}
