package main

import (
	"fmt"
	"sync"
	"sync/atomic"
)

type config struct {
	name  string
	limit int
}

// Generic types of the program's own (without methods).
type pair[K any, V any] struct {
	key K
	val V
}

type node[T any] struct {
	next *node[T]
	val  T
}

type loader interface{ Load() *config }

func main() {
	var p atomic.Pointer[config]
	fmt.Println(p.Load() == nil)
	c1 := &config{"first", 1}
	p.Store(c1)
	fmt.Println(p.Load().name, p.Load() == c1)
	old := p.Swap(&config{"second", 2})
	fmt.Println(old.name, old == c1, p.Load().name)
	fmt.Println(p.CompareAndSwap(c1, &config{"third", 3}), p.Load().name)
	cur := p.Load()
	fmt.Println(p.CompareAndSwap(cur, nil), p.Load() == nil)
	// What the pointer holds stays alive through it alone.
	func() { p.Store(&config{"inner", 9}) }()
	fmt.Println(p.Load().name, p.Load().limit)

	// Method values and expressions; interfaces and assertions.
	load := p.Load
	fmt.Println(load().name)
	store := (*atomic.Pointer[config]).Store
	store(&p, &config{"by expression", 4})
	var l loader = &p
	fmt.Println(l.Load().name)
	fmt.Printf("%T %T\n", p, &p)
	var x any = &p
	_, ok := x.(*atomic.Pointer[config])
	_, bad := x.(*atomic.Pointer[int])
	fmt.Println(ok, bad)

	// Goroutines adding by compare-and-swap.
	var counter atomic.Pointer[int]
	zero := 0
	counter.Store(&zero)
	var wg sync.WaitGroup
	for i := 0; i < 8; i++ {
		wg.Add(1)
		go func() {
			defer wg.Done()
			for j := 0; j < 100; j++ {
				for {
					cur := counter.Load()
					next := *cur + 1
					if counter.CompareAndSwap(cur, &next) {
						break
					}
				}
			}
		}()
	}
	wg.Wait()
	fmt.Println(*counter.Load())

	// Pointers held in structs, a slice and a map.
	type holder struct {
		cfg atomic.Pointer[config]
		n   int
	}
	hs := make([]holder, 3)
	for i := range hs {
		hs[i].cfg.Store(&config{fmt.Sprint("h", i), i})
	}
	m := map[string]*atomic.Pointer[config]{}
	for i := range hs {
		m[hs[i].cfg.Load().name] = &hs[i].cfg
	}
	fmt.Println(m["h2"].Load().limit, len(m))

	// A nil *Pointer panics as any nil dereference does.
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		var np *atomic.Pointer[config]
		np.Load()
	}()

	// The program's own generic types.
	a := pair[string, int]{"a", 1}
	b := pair[string, int]{key: "b", val: 2}
	fmt.Println(a, b, a == b, a == pair[string, int]{"a", 1})
	fmt.Printf("%T %+v\n", a, b)
	var list *node[string]
	for _, s := range []string{"x", "y", "z"} {
		list = &node[string]{next: list, val: s}
	}
	for n := list; n != nil; n = n.next {
		fmt.Print(n.val)
	}
	fmt.Println()
	ps := []pair[int, []string]{{1, []string{"one"}}, {2, nil}}
	fmt.Printf("%v %T\n", ps, ps)
	var y any = a
	switch v := y.(type) {
	case pair[int, string]:
		fmt.Println("int, string", v)
	case pair[string, int]:
		fmt.Println("string, int", v.key)
	}
}
