package main

import (
	"context"
	"fmt"
	"time"
)

// Stopped timers, tickers and cancelled contexts: what Stop and Reset
// report, and a stopped timer that never fires.
func main() {
	for i := 0; i < 300; i++ {
		_, cancel := context.WithTimeout(context.Background(), time.Hour)
		cancel()
	}
	t := time.NewTimer(time.Hour)
	fmt.Println(t.Stop(), t.Stop())
	t.Reset(time.Hour)
	fmt.Println(t.Stop())
	tk := time.NewTicker(time.Hour)
	tk.Stop()
	f := time.AfterFunc(time.Hour, func() { fmt.Println("never") })
	fmt.Println(f.Stop(), f.Stop())
	short := time.NewTimer(time.Millisecond)
	<-short.C
	fmt.Println(short.Stop(), short.Reset(time.Hour), short.Stop())
	select {
	case <-t.C:
		fmt.Println("fired")
	case <-time.After(20 * time.Millisecond):
		fmt.Println("stopped timer stays quiet")
	}
}
