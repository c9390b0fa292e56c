package main

import (
	"context"
	"fmt"
	"time"
)

func main() {
	parent, cancel := context.WithCancel(context.Background())
	a, ca := context.WithTimeout(parent, time.Hour)
	defer ca()
	b := context.WithValue(a, "k", 1)
	c, cc := context.WithCancel(b)
	defer cc()
	cancel()
	<-c.Done()
	fmt.Println(a.Err(), b.Err(), c.Err(), c.Value("k"))
}
