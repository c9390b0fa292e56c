package main

import (
	"fmt"
	"time"
)

// A ticker's channel holds one tick: a reader slower than the period finds
// one waiting and the rest dropped, and reads on at the ticker's pace.
func main() {
	tk := time.NewTicker(2 * time.Millisecond)
	<-time.After(50 * time.Millisecond) // fires after the first ticks
	fmt.Println(len(tk.C), cap(tk.C))
	for i := 0; i < 4; i++ {
		<-tk.C
	}
	tk.Reset(time.Hour)
	select { // a tick that came before the Reset
	case <-tk.C:
	default:
	}
	select {
	case <-tk.C:
		fmt.Println("tick after Reset to an hour")
	case <-time.After(20 * time.Millisecond):
		fmt.Println("no tick after Reset to an hour")
	}
	tk.Stop()
	fmt.Println(time.Tick(0) == nil, time.Tick(-1) == nil)
}
