package main

import (
	"fmt"
	"time"
)

func main() {
	start := time.Now()
	time.Sleep(30 * time.Millisecond)
	el := time.Since(start)
	fmt.Println(el >= 30*time.Millisecond, el < time.Minute)
	d := time.Until(start.Add(time.Hour))
	fmt.Println(d > 59*time.Minute, d <= time.Hour)
	time.Sleep(0)
	time.Sleep(-time.Second)
	fmt.Println("negative sleep returns")
	deadline := time.Now().Add(50 * time.Millisecond)
	n := 0
	for time.Now().Before(deadline) {
		time.Sleep(10 * time.Millisecond)
		n++
	}
	fmt.Println(n <= 5)
}
