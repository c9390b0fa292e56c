package main

import "fmt"

type Vec [3]float64

func (v Vec) Dot(w Vec) float64 { return v[0]*w[0] + v[1]*w[1] + v[2]*w[2] }
func (v *Vec) Scale(k float64) {
	for i := range v {
		v[i] *= k
	}
}

type Body struct {
	Pos, Vel Vec
	Name     string
}

func main() {
	b := Body{Vec{1, 2, 3}, Vec{0, 1, 0}, "b"}
	b.Pos.Scale(2)
	fmt.Println(b.Pos, b.Pos.Dot(b.Vel))
	bodies := []Body{b, {Name: "zero"}}
	bodies[1].Vel.Scale(5)
	bodies[0].Vel[2] = 9
	fmt.Println(bodies[0].Vel, b.Vel, bodies[1])
	cp := bodies
	cp[1].Name = "changed"
	fmt.Println(bodies[1].Name)
}
