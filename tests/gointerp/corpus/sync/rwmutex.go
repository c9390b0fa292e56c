package main

import (
	"fmt"
	"sync"
)

func main() {
	var rw sync.RWMutex
	data := map[int]int{}
	var wg sync.WaitGroup
	for i := 0; i < 10; i++ {
		wg.Add(1)
		go func(i int) {
			defer wg.Done()
			rw.Lock()
			data[i] = i * i
			rw.Unlock()
		}(i)
	}
	wg.Wait()
	total := 0
	for i := 0; i < 10; i++ {
		wg.Add(1)
		go func(i int) {
			defer wg.Done()
			rw.RLock()
			v := data[i]
			rw.RUnlock()
			rw.Lock()
			total += v
			rw.Unlock()
		}(i)
	}
	wg.Wait()
	fmt.Println(total, rw.TryLock(), rw.TryRLock())
	rw.Unlock()
	fmt.Println(rw.TryRLock(), rw.TryLock())
}
