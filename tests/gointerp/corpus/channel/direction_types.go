package main

import "fmt"

type Pipe struct {
	In  <-chan string
	Out chan<- string
}

func kind(v any) string {
	switch v.(type) {
	case chan int:
		return "both"
	case <-chan int:
		return "recv"
	case chan<- int:
		return "send"
	}
	return "other"
}

func main() {
	ch := make(chan int, 1)
	var r <-chan int = ch
	var s chan<- int = ch
	fmt.Println(kind(ch), kind(r), kind(s), kind((<-chan int)(ch)))
	fmt.Printf("%T|%T|%T|%T\n", ch, r, s, []<-chan int{r})
	fmt.Printf("%T|%T|%T\n", make(chan<- <-chan int), make(<-chan chan<- bool), map[string]chan<- error{})
	fmt.Printf("%T|%T|%T\n", make(chan (<-chan int)), make(chan (<-chan (<-chan string))), make(chan chan<- int))
	fmt.Printf("%T %+v\n", Pipe{}, Pipe{})
	_, ok := any(r).(chan int)
	_, ok2 := any(r).(<-chan int)
	fmt.Println(ok, ok2, r == ch, s == ch, any(r) == any(ch), any(r) == any((<-chan int)(ch)))
	s <- 5
	fmt.Println(<-r, len(r), cap(s))
	m := map[any]int{r: 1, ch: 2}
	fmt.Println(len(m), m[r], m[ch], m[s])
	var nilr <-chan int
	fmt.Println(nilr == nil, fmt.Sprintf("%v", nilr))
	var iface interface{} = s
	if c, ok := iface.(chan<- int); ok {
		c <- 9
	}
	fmt.Println(<-ch)
}
