package main

import (
	"fmt"
	"time"
)

func main() {
	out := make(chan string, 3)
	go func() { time.Sleep(400 * time.Millisecond); out <- "slow" }()
	go func() { time.Sleep(200 * time.Millisecond); out <- "medium" }()
	go func() { out <- "fast" }()
	fmt.Println(<-out, <-out, <-out)
}
