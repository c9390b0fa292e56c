package main

import (
	"fmt"
	"time"
)

func main() {
	tk := time.NewTicker(2 * time.Millisecond)
	defer tk.Stop()
	stop := time.After(time.Hour)
	work := make(chan int)
	go func() {
		for i := 0; i < 3; i++ {
			work <- i
		}
		close(work)
	}()
	got := 0
	ticks := 0
	for work != nil {
		select {
		case _, ok := <-work:
			if !ok {
				work = nil
				continue
			}
			got++
		case <-tk.C:
			ticks++
		case <-stop:
			fmt.Println("never")
		}
	}
	fmt.Println(got)
}
