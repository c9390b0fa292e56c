package main

import "fmt"

type Incr interface{ Inc() }
type Getter interface{ Get() int }

type V struct{ n int }

func (v *V) Inc()    { v.n++ }
func (v V) Get() int { return v.n }

func main() {
	v := V{}
	var i Incr = &v
	i.Inc()
	var g Getter = v
	var gp Getter = &v
	i.Inc()
	fmt.Println(g.Get(), gp.Get(), v.n)
	_, ok := interface{}(v).(Incr)
	_, okp := interface{}(&v).(Incr)
	fmt.Println(ok, okp)
}
