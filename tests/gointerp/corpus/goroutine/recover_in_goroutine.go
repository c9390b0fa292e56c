package main

import (
	"fmt"
	"sync"
)

func safe(wg *sync.WaitGroup, id int, errs []interface{}) {
	defer wg.Done()
	defer func() { errs[id] = recover() }()
	if id%2 == 1 {
		panic(fmt.Sprintf("worker %d failed", id))
	}
}

func main() {
	var wg sync.WaitGroup
	errs := make([]interface{}, 4)
	for i := 0; i < 4; i++ {
		wg.Add(1)
		go safe(&wg, i, errs)
	}
	wg.Wait()
	fmt.Println(errs)
}
