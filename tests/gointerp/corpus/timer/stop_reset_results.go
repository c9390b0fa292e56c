package main

import (
	"fmt"
	"time"
)

// What Stop and Reset return for a pending, a stopped and a fired timer,
// and a fired timer's value, which stays in its channel after Stop.
func main() {
	t := time.NewTimer(time.Hour)
	fmt.Println(t.Stop(), t.Stop(), t.Reset(time.Millisecond))
	<-t.C
	fmt.Println(t.Stop(), t.Reset(time.Hour), t.Reset(time.Hour), t.Stop())

	f := time.NewTimer(time.Millisecond)
	<-time.After(30 * time.Millisecond) // fires after f
	fmt.Println(f.Stop(), len(f.C))
	<-f.C
	fmt.Println(f.Reset(time.Millisecond))
	<-f.C
	fmt.Println("fired again after Reset")

	calls := make(chan int, 4)
	n := 0
	af := time.AfterFunc(time.Millisecond, func() { n++; calls <- n })
	fmt.Println(<-calls)
	fmt.Println(af.Stop(), af.Reset(time.Millisecond))
	fmt.Println(<-calls)
	fmt.Println(af.Reset(time.Hour), af.Stop(), af.Stop())
}
