package main

import (
	"fmt"
	"sync"
)

type Shower interface{ Show(string) }

type sh struct{ prefix string }

func (s sh) Show(x string) { fmt.Println(s.prefix, x) }

func locked(mu sync.Locker, what string) {
	mu.Lock()
	defer mu.Unlock()
	fmt.Println("in", what)
}

func arg(s string) string {
	fmt.Println("arg", s)
	return s
}

func main() {
	// defer of an interface method call: the interface value and the
	// arguments are taken at the defer statement.
	var mu sync.Mutex
	locked(&mu, "first")
	locked(&mu, "second")
	var rw sync.RWMutex
	locked(rw.RLocker(), "reader")
	func() {
		var s Shower = sh{"one"}
		defer s.Show(arg("deferred"))
		s = sh{"two"}
		s.Show("now")
	}()
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		var s Shower
		defer s.Show(arg("never"))
		fmt.Println("not reached")
	}()

	// defer of builtins: the arguments are evaluated at the defer statement.
	a := []int{1, 2, 3}
	b := make([]int, 3)
	func() {
		defer copy(b, a)
		a = []int{7, 8, 9}
		fmt.Println("before copy", b)
	}()
	fmt.Println("after copy", b)
	m := map[string]int{"k": 1, "j": 2}
	func() {
		k := "k"
		defer delete(m, k)
		k = "j"
		fmt.Println(len(m))
	}()
	fmt.Println(len(m), m["j"])
	ch := make(chan int, 1)
	func() {
		defer close(ch)
		ch <- 4
	}()
	v, ok := <-ch
	v2, ok2 := <-ch
	fmt.Println(v, ok, v2, ok2)
	n := 1
	func() {
		defer println("println", n, "x")
		defer print("print ", n, "\n")
		n = 2
	}()
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		msg := "boom"
		defer panic(msg)
		msg = "changed"
	}()
	func() {
		defer func() { fmt.Println("recovered:", recover()) }()
		var err error = fmt.Errorf("wrapped %d", 3)
		defer panic(err)
	}()

	// go of builtins and of interface method calls.
	done := make(chan int)
	go close(done)
	_, open := <-done
	fmt.Println("closed", !open)
	var wg sync.WaitGroup
	wg.Add(1)
	var s Shower = sh{"goroutine"}
	go func() {
		defer wg.Done()
		s.Show("direct")
	}()
	wg.Wait()
	wg.Add(1)
	var l sync.Locker = &mu
	l.Lock()
	go l.Unlock()
	l.Lock()
	fmt.Println("unlocked by a goroutine")
	go wg.Done()
	wg.Wait()
}
