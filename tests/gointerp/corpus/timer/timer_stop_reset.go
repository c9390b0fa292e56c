package main

import (
	"fmt"
	"time"
)

func main() {
	t := time.NewTimer(time.Hour)
	fmt.Println("stop active:", t.Stop())
	fmt.Println("stop again:", t.Stop())
	t.Reset(10 * time.Millisecond)
	<-t.C
	fmt.Println("fired after reset")
	fmt.Println("stop fired:", t.Stop())
	t2 := time.NewTimer(time.Millisecond)
	<-t2.C
	fmt.Println("stop after receive:", t2.Stop(), t2.Reset(time.Millisecond))
	<-t2.C
	fmt.Println("fired again")
}
