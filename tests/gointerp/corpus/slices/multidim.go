package main

import "fmt"

func main() {
	grid := make([][]int, 3)
	for i := range grid {
		grid[i] = make([]int, 4)
		for j := range grid[i] {
			grid[i][j] = i * j
		}
	}
	fmt.Println(grid)
	var m [3][2]int
	m[1][1] = 5
	n := m
	n[0][0] = 1
	fmt.Println(m, n)
	jag := [][]string{{"a"}, {"b", "c"}, {}}
	for _, row := range jag {
		fmt.Print(len(row), " ")
	}
	fmt.Println()
	p := &m[2]
	p[0] = 9
	fmt.Println(m)
}
