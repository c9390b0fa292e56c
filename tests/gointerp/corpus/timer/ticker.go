package main

import (
	"fmt"
	"time"
)

func main() {
	tk := time.NewTicker(5 * time.Millisecond)
	n := 0
	for range tk.C {
		n++
		if n == 3 {
			tk.Stop()
			break
		}
	}
	fmt.Println("ticks", n)
	tk.Reset(time.Millisecond)
	<-tk.C
	tk.Stop()
	fmt.Println("after reset")
}
