package main

import "fmt"

func main() {
	primes := []int{}
	for n := 2; len(primes) < 10; n++ {
		isPrime := true
		for _, p := range primes {
			if p*p > n {
				break
			}
			if n%p == 0 {
				isPrime = false
				break
			}
		}
		if !isPrime {
			continue
		}
		primes = append(primes, n)
	}
	fmt.Println(primes)
	count := 0
	for i := 0; i < 5; i++ {
		for j := i; j < 5; j++ {
			if (i+j)%2 == 1 {
				continue
			}
			count++
		}
	}
	fmt.Println(count)
}
