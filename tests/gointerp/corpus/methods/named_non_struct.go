package main

import (
	"fmt"
	"strings"
)

type Celsius float64

func (c Celsius) String() string { return fmt.Sprintf("%.1f°C", float64(c)) }

type Words []string

func (w Words) Join() string { return strings.Join(w, "+") }
func (w *Words) Add(s string) { *w = append(*w, s) }

type Op func(int, int) int

func (o Op) Apply(a, b int) int { return o(a, b) }

type Set map[string]bool

func (s Set) Has(k string) bool { return s[k] }

func main() {
	fmt.Println(Celsius(21.55), Celsius(-3))
	var w Words
	w.Add("a")
	w.Add("b")
	fmt.Println(w.Join(), len(w))
	fmt.Println(Op(func(a, b int) int { return a * b }).Apply(6, 7))
	s := Set{"x": true}
	fmt.Println(s.Has("x"), s.Has("y"))
}
