package main

import "fmt"

type L3 struct{}

func (L3) Deep() string { return "deep" }

type L2 struct{ L3 }
type L1 struct{ L2 }
type Top struct {
	L1
	n int
}

type Deeper interface{ Deep() string }

func main() {
	t := Top{}
	fmt.Println(t.Deep(), t.L1.L2.L3.Deep())
	var d Deeper = t
	fmt.Println(d.Deep())
	var dp Deeper = &t
	fmt.Println(dp.Deep())
	f := Top.Deep
	fmt.Println(f(t))
}
