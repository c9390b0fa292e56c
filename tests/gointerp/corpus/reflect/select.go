// reflect.Select: ready cases, the default, waiting for a sender or a
// receiver in another goroutine, closed channels, nil channels and the
// misuse texts.
package main

import (
	"fmt"
	"reflect"
)

func main() {
	a := make(chan int, 1)
	b := make(chan string, 1)
	b <- "hi"
	cases := []reflect.SelectCase{
		{Dir: reflect.SelectRecv, Chan: reflect.ValueOf(a)},
		{Dir: reflect.SelectRecv, Chan: reflect.ValueOf(b)},
	}
	chosen, v, ok := reflect.Select(cases)
	fmt.Println(chosen, v, ok)

	cases = append(cases, reflect.SelectCase{Dir: reflect.SelectDefault})
	chosen, v, ok = reflect.Select(cases)
	fmt.Println(chosen, v.IsValid(), ok)

	chosen, v, ok = reflect.Select([]reflect.SelectCase{{Dir: reflect.SelectSend, Chan: reflect.ValueOf(a), Send: reflect.ValueOf(7)}})
	fmt.Println(chosen, v.IsValid(), ok, <-a)

	// Waiting: a goroutine sends later.
	c := make(chan []byte)
	done := make(chan bool)
	go func() {
		c <- []byte("late")
		done <- true
	}()
	var nilCh chan int
	chosen, v, ok = reflect.Select([]reflect.SelectCase{
		{Dir: reflect.SelectRecv, Chan: reflect.ValueOf(nilCh)},
		{Dir: reflect.SelectRecv, Chan: reflect.ValueOf(c)},
	})
	fmt.Println(chosen, string(v.Bytes()), ok)
	<-done

	// Waiting to send: a goroutine receives.
	d := make(chan int)
	go func() { fmt.Println("got", <-d); done <- true }()
	chosen, _, _ = reflect.Select([]reflect.SelectCase{{Dir: reflect.SelectSend, Chan: reflect.ValueOf(d), Send: reflect.ValueOf(42)}})
	<-done
	fmt.Println("sent on", chosen)

	close(a)
	chosen, v, ok = reflect.Select([]reflect.SelectCase{{Dir: reflect.SelectRecv, Chan: reflect.ValueOf(a)}})
	fmt.Println(chosen, v, ok)

	for _, cs := range [][]reflect.SelectCase{
		{{Dir: reflect.SelectDefault}, {Dir: reflect.SelectDefault}},
		{{Dir: reflect.SelectSend, Chan: reflect.ValueOf(d)}},
		{{Dir: reflect.SelectRecv, Chan: reflect.ValueOf(d), Send: reflect.ValueOf(1)}},
		{{Dir: reflect.SelectSend, Chan: reflect.ValueOf(d), Send: reflect.ValueOf("x")}},
		{{Dir: 9}},
		{{Dir: reflect.SelectSend, Chan: reflect.ValueOf(a), Send: reflect.ValueOf(1)}},
	} {
		func() {
			defer func() { fmt.Println(recover()) }()
			reflect.Select(cs)
		}()
	}
}
