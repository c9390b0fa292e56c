package main

func main() {
	ping, pong := make(chan int), make(chan int)
	go func() {
		for v := range ping {
			pong <- v
		}
	}()
	s := 0
	for i := 0; i < 200000; i++ {
		ping <- i
		s += <-pong
	}
	println(s)
}
