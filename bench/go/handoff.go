// The Go 1.19 twin of gointerp_chan_bench: the same ping-pong over two
// unbuffered channels and the same mutex made of a one-place channel, timed
// here and printed per round trip / per lock-unlock. Run it on the same two
// cores as the C++ benchmark; GOMAXPROCS then defaults to those two:
//
//   cd bench/go && go build -o /tmp/handoff handoff.go && taskset -c 4,5 /tmp/handoff
package main

import (
	"fmt"
	"time"
)

func pingPong(n int) int {
	ping, pong := make(chan int), make(chan int)
	go func() {
		for v := range ping {
			pong <- v
		}
	}()
	s := 0
	for i := 0; i < n; i++ {
		ping <- i
		s += <-pong
	}
	close(ping)
	return s
}

func mutexHandOff(n int) int {
	mu := make(chan struct{}, 1)
	done := make(chan bool)
	c := 0
	for g := 0; g < 2; g++ {
		go func() {
			for i := 0; i < n; i++ {
				mu <- struct{}{}
				c++
				<-mu
			}
			done <- true
		}()
	}
	<-done
	<-done
	return c
}

func main() {
	const rounds, pp, mh = 5, 200000, 1000000
	for r := 0; r < rounds; r++ {
		t0 := time.Now()
		pingPong(pp)
		d1 := time.Since(t0)
		t0 = time.Now()
		mutexHandOff(mh)
		d2 := time.Since(t0)
		fmt.Printf("round trip %.3f us   lock-unlock %.1f ns\n",
			float64(d1.Nanoseconds())/pp/1000, float64(d2.Nanoseconds())/(2*mh))
	}
}
