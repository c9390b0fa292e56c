package main

import (
	"fmt"
	"sync"
)

type counter struct{ n int }

func (c *counter) Inc()     { c.n++ }
func (c counter) Get() int  { return c.n }

type holder struct {
	c   counter
	arr [2]counter
}

func main() {
	// Method values of pointer methods on addressable locals: bound to the
	// variable's address.
	var wg sync.WaitGroup
	var done func() = wg.Done
	wg.Add(2)
	go func() { done() }()
	go done()
	wg.Wait()
	fmt.Println("waited")

	var c counter
	inc := c.Inc
	inc()
	inc()
	get := c.Get // bound to a copy of c now
	c.Inc()
	fmt.Println(c.n, get())

	var h holder
	hi := h.c.Inc
	ai := h.arr[1].Inc
	hi()
	ai()
	ai()
	fmt.Println(h.c.n, h.arr[0].n, h.arr[1].n)

	var mu sync.Mutex
	lock, unlock := mu.Lock, mu.Unlock
	lock()
	fmt.Println(mu.TryLock())
	unlock()
	fmt.Println(mu.TryLock())
}
