package main

import (
	"fmt"
	"sync"
	"sync/atomic"
)

func try(name string, f func()) {
	defer func() { fmt.Println(name, "panics:", recover()) }()
	f()
}

func main() {
	var u32 uint32 = 10
	var up uintptr
	var i64 int64 = -3
	fmt.Println(atomic.AddUint32(&u32, ^uint32(0)), atomic.AddUintptr(&up, 4), atomic.AddInt64(&i64, -2))
	atomic.StoreUint32(&u32, 1)
	atomic.StoreInt64(&i64, 1<<40)
	fmt.Println(atomic.LoadUint32(&u32), atomic.LoadInt64(&i64), atomic.SwapUintptr(&up, 9), up)
	fmt.Println(atomic.CompareAndSwapUint64(new(uint64), 0, 3), atomic.CompareAndSwapInt64(&i64, 0, 3), i64)

	var b atomic.Bool
	fmt.Println(b.Swap(true), b.Load(), b.CompareAndSwap(false, true), b.CompareAndSwap(true, false), b.Load())
	var u atomic.Uint32
	u.Store(5)
	fmt.Println(u.Add(^uint32(0)), u.Swap(7), u.Load())
	var i atomic.Int32
	fmt.Println(i.Add(-1), i.CompareAndSwap(-1, 4), i.Load())

	var v atomic.Value
	fmt.Println(v.CompareAndSwap(1, 2), v.CompareAndSwap(nil, 2), v.Load())
	fmt.Println(v.Swap(3), v.CompareAndSwap(3, 4), v.Load())
	try("store nil", func() { v.Store(nil) })
	try("store string", func() { v.Store("x") })
	try("swap string", func() { v.Swap("x") })
	try("cas mixed", func() { v.CompareAndSwap("a", 1) })
	try("cas string", func() { v.CompareAndSwap(4, "b") })
	fmt.Println(v.Load())

	// Many goroutines add to one counter and one typed counter.
	var wg sync.WaitGroup
	var n int64
	var m atomic.Uint64
	for g := 0; g < 20; g++ {
		wg.Add(1)
		go func() {
			defer wg.Done()
			for k := 0; k < 500; k++ {
				atomic.AddInt64(&n, 1)
				m.Add(2)
			}
		}()
	}
	wg.Wait()
	fmt.Println(atomic.LoadInt64(&n), m.Load())
}
