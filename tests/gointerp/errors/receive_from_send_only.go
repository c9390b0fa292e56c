package main

func main() {
	ch := make(chan<- int)
	<-ch
}
