package main

import (
	"fmt"
	"sort"
)

func source(name string, n int) <-chan string {
	ch := make(chan string)
	go func() {
		defer close(ch)
		for i := 0; i < n; i++ {
			ch <- fmt.Sprintf("%s%d", name, i)
		}
	}()
	return ch
}

func main() {
	a, b, c := source("a", 3), source("b", 2), source("c", 4)
	var got []string
	for a != nil || b != nil || c != nil {
		select {
		case v, ok := <-a:
			if !ok {
				a = nil
			} else {
				got = append(got, v)
			}
		case v, ok := <-b:
			if !ok {
				b = nil
			} else {
				got = append(got, v)
			}
		case v, ok := <-c:
			if !ok {
				c = nil
			} else {
				got = append(got, v)
			}
		}
	}
	sort.Strings(got)
	fmt.Println(got)
}
