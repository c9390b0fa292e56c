package main

import "fmt"

func main() {
	s := []int{1, 2, 3}
	for i, v := range s {
		if i == 0 {
			s = append(s, 4)
			s[2] = 30
		}
		fmt.Print(v, " ")
	}
	fmt.Println(s)
	arr := [3]int{1, 2, 3}
	for i, v := range arr {
		arr[2] = 100
		fmt.Print(i, v, " ")
	}
	fmt.Println()
	arr2 := [3]int{1, 2, 3}
	for i, v := range &arr2 {
		arr2[2] = 100
		fmt.Print(i, v, " ")
	}
	fmt.Println()
	type T struct{ n int }
	ts := []T{{1}, {2}}
	for _, t := range ts {
		t.n *= 10
	}
	for i := range ts {
		ts[i].n *= 10
	}
	fmt.Println(ts)
}
