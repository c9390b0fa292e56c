package main

import (
	"fmt"
	"sync"
	"sync/atomic"
)

func main() {
	var i32 int32
	var u64 uint64
	var wg sync.WaitGroup
	for i := 0; i < 100; i++ {
		wg.Add(1)
		go func() {
			defer wg.Done()
			atomic.AddInt32(&i32, 2)
			atomic.AddUint64(&u64, 1)
		}()
	}
	wg.Wait()
	fmt.Println(atomic.LoadInt32(&i32), atomic.LoadUint64(&u64))
	fmt.Println(atomic.CompareAndSwapInt32(&i32, 200, 1), atomic.CompareAndSwapInt32(&i32, 200, 2), i32)
	fmt.Println(atomic.SwapUint64(&u64, 7), u64)
	var v atomic.Value
	fmt.Println(v.Load())
	v.Store("x")
	fmt.Println(v.Load())
	var b atomic.Bool
	b.Store(true)
	var n atomic.Int64
	n.Add(5)
	fmt.Println(b.Load(), n.Load(), n.CompareAndSwap(5, 6), n.Load())
}
