package main

func main() {
	mu := make(chan struct{}, 1)
	done := make(chan bool)
	n := 0
	for g := 0; g < 2; g++ {
		go func() {
			for i := 0; i < 100000; i++ {
				mu <- struct{}{}
				n++
				<-mu
			}
			done <- true
		}()
	}
	<-done
	<-done
	println(n)
}
