package main

import "fmt"

func main() {
	pt := struct {
		X, Y int
		Tag  string
	}{1, 2, "p"}
	fmt.Println(pt, pt.Tag)
	fmt.Printf("%+v\n", pt)
	list := []struct {
		Name string
		Age  int
	}{{"a", 1}, {"b", 2}}
	for _, p := range list {
		fmt.Print(p.Name, p.Age, " ")
	}
	fmt.Println()
	type Named struct{ X, Y int }
	var n Named = struct{ X, Y int }{3, 4}
	fmt.Println(n)
	cfg := struct {
		Inner struct{ V int }
	}{}
	cfg.Inner.V = 9
	fmt.Printf("%+v\n", cfg)
}
