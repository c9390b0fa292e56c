package main

import (
	"context"
	"fmt"
	"time"
)

func main() {
	base := time.Now()
	outer, c1 := context.WithDeadline(context.Background(), base.Add(time.Hour))
	defer c1()
	inner, c2 := context.WithDeadline(outer, base.Add(2*time.Hour))
	defer c2()
	d1, _ := outer.Deadline()
	d2, _ := inner.Deadline()
	fmt.Println(d1.Equal(d2))
	short, c3 := context.WithTimeout(outer, time.Millisecond)
	defer c3()
	<-short.Done()
	fmt.Println(short.Err(), outer.Err())
}
