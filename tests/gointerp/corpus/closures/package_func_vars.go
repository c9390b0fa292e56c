// Func-typed variables of imported packages, called through their
// qualified names: directly, deferred, in a goroutine, and after the
// program replaced them.
package main

import (
	"flag"
	"fmt"
	"os"
	"sync"
)

func main() {
	var calls []string
	flag.Usage = func() { calls = append(calls, "usage") }
	flag.Usage()
	func() {
		defer flag.Usage()
		calls = append(calls, "body")
	}()
	var wg sync.WaitGroup
	wg.Add(1)
	done := make(chan string, 1)
	flag.Usage = func() { done <- "goroutine"; wg.Done() }
	go flag.Usage()
	wg.Wait()
	calls = append(calls, <-done)
	fs := flag.NewFlagSet("x", flag.ContinueOnError)
	fs.SetOutput(os.Stdout)
	fs.Usage = func() { fmt.Println("set usage") }
	err := fs.Parse([]string{"-nosuch"})
	fmt.Println(calls, err)
	if flag.Usage != nil {
		fmt.Println("still set")
	}
}
