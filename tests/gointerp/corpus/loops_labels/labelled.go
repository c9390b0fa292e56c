package main

import "fmt"

func main() {
outer:
	for i := 0; i < 4; i++ {
		for j := 0; j < 4; j++ {
			if j == 2 {
				continue outer
			}
			if i == 3 {
				break outer
			}
			fmt.Print(i, j, " ")
		}
	}
	fmt.Println()
	found := -1
search:
	for _, row := range [][]int{{1, 2}, {3, 4}, {5, 6}} {
		for _, v := range row {
			if v == 4 {
				found = v
				break search
			}
		}
	}
	fmt.Println(found)
sw:
	switch {
	case true:
		for i := 0; i < 10; i++ {
			if i == 1 {
				break sw
			}
			fmt.Println("in switch loop", i)
		}
		fmt.Println("not reached")
	}
}
