package main

import (
	"fmt"
	"math/rand"
)

func main() {
	for _, seed := range []int64{0, 1, 42, -7, 1 << 40} {
		r := rand.New(rand.NewSource(seed))
		fmt.Println(seed, r.Int63(), r.Int31(), r.Uint32(), r.Uint64(), r.Int())
		fmt.Println("  n:", r.Intn(10), r.Intn(1000000), r.Int63n(1<<40+3), r.Int31n(7), r.Int31n(1<<30+1))
		fmt.Printf("  f: %v %v %.6f %.6f\n", r.Float64(), r.Float32(), r.NormFloat64(), r.ExpFloat64())
		fmt.Println("  perm:", r.Perm(10), r.Perm(0))
		s := []string{"a", "b", "c", "d", "e", "f", "g"}
		r.Shuffle(len(s), func(i, j int) { s[i], s[j] = s[j], s[i] })
		fmt.Println("  shuffle:", s)
		buf := make([]byte, 11)
		n, err := r.Read(buf)
		fmt.Println("  read:", n, err, buf)
	}
	r := rand.New(rand.NewSource(5))
	r.Seed(9)
	a := r.Int63()
	r.Seed(9)
	fmt.Println(a == r.Int63())
	src := rand.NewSource(3)
	fmt.Println(src.Int63())
	if s64, ok := src.(rand.Source64); ok {
		fmt.Println(s64.Uint64())
	}
	z := rand.NewZipf(rand.New(rand.NewSource(8)), 1.5, 2, 100)
	fmt.Println(z.Uint64(), z.Uint64(), z.Uint64())
	defer func() { fmt.Println("recovered:", recover()) }()
	r.Intn(0)
}
