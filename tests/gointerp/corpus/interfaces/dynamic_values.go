package main

import "fmt"

type Animal interface{ Sound() string }
type Dog struct{}
type Cat struct{ name string }

func (Dog) Sound() string    { return "woof" }
func (c *Cat) Sound() string { return c.name + " meows" }

func main() {
	c := &Cat{"tom"}
	animals := []Animal{Dog{}, c}
	c.name = "felix"
	for _, a := range animals {
		fmt.Println(a.Sound())
	}
	var a Animal = Dog{}
	var b Animal = Dog{}
	fmt.Println(a == b)
	a = c
	b = &Cat{"felix"}
	fmt.Println(a == b, a == Animal(c))
	m := map[Animal]int{Dog{}: 1}
	m[Dog{}]++
	fmt.Println(m[Dog{}])
}
