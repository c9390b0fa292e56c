package main

import (
	"fmt"
	"time"
)

// AfterFunc runs its function in a goroutine of its own: functions that
// block hold up neither other timers nor each other.
func main() {
	release := make(chan bool)
	done := make(chan int, 3)
	for i := 0; i < 3; i++ {
		i := i
		time.AfterFunc(time.Millisecond, func() {
			<-release
			done <- i
		})
	}
	<-time.After(20 * time.Millisecond)
	fmt.Println("other timers still fire")
	tk := time.NewTicker(time.Millisecond)
	<-tk.C
	tk.Stop()
	fmt.Println("tickers too")
	close(release)
	sum := 0
	for i := 0; i < 3; i++ {
		sum += <-done
	}
	fmt.Println("functions ended", sum)
}
