package main

import (
	"fmt"
	"sort"
)

type Person struct {
	Name string
	Age  int
}

type People []Person

func (p People) Len() int      { return len(p) }
func (p People) Swap(i, j int) { p[i], p[j] = p[j], p[i] }

// ByName and ByAge get Len and Swap from the embedded People and add Less.
type ByName struct{ People }

func (b ByName) Less(i, j int) bool { return b.People[i].Name < b.People[j].Name }

type ByAge struct{ People }

func (b ByAge) Less(i, j int) bool { return b.People[i].Age < b.People[j].Age }

func main() {
	ps := People{{"cy", 20}, {"al", 40}, {"bo", 31}}
	var s sort.Interface = ByName{ps}
	sort.Sort(s)
	fmt.Println(ps)
	sort.Sort(ByAge{ps})
	fmt.Println(ps, sort.IsSorted(ByName{ps}), sort.IsSorted(ByAge{ps}))
	sort.Sort(sort.Reverse(ByAge{ps}))
	fmt.Println(ps[0].Name, s.Len())
}
