package main

import (
	"fmt"
	"time"
)

func main() {
	done := make(chan bool)
	go func() {
		fmt.Println("worker starting")
		var m map[string]int
		m["x"] = 1
		done <- true
	}()
	select {
	case <-done:
	case <-time.After(10 * time.Second):
	}
	fmt.Println("not reached")
}
