package main

import (
	"fmt"
	"math/rand"
)

func main() {
	// Go 1.19 seeds the top-level source with 1 until Seed is called.
	fmt.Println(rand.Int(), rand.Intn(100), rand.Int63(), rand.Float64())
	fmt.Println(rand.Perm(5))
	rand.Seed(7)
	fmt.Println(rand.Int31n(50), rand.Uint32(), rand.Int63n(1000))
	x := []int{1, 2, 3, 4, 5}
	rand.Shuffle(len(x), func(i, j int) { x[i], x[j] = x[j], x[i] })
	fmt.Println(x)
	defer func() { fmt.Println("recovered:", recover()) }()
	rand.Int63n(-1)
}
