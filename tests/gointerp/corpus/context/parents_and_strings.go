package main

import (
	"context"
	"fmt"
)

type key string

// ownDone is a Context of the program's own with its own done channel: its
// children learn of its end from a goroutine watching it.
type ownDone struct {
	context.Context
	done chan struct{}
}

func (o *ownDone) Done() <-chan struct{} { return o.done }

func (o *ownDone) Err() error {
	select {
	case <-o.done:
		return context.Canceled
	default:
		return nil
	}
}

// wrapped only wraps a context of the package.
type wrapped struct{ context.Context }

func try(name string, f func()) {
	defer func() { fmt.Println(name, "panics:", recover()) }()
	f()
}

func main() {
	bg := context.Background()
	own := &ownDone{bg, make(chan struct{})}
	child, cancel := context.WithCancel(own)
	defer cancel()
	grand := context.WithValue(child, key("k"), "v")
	fmt.Println(child.Err(), grand.Err())
	close(own.done)
	<-grand.Done()
	fmt.Println(child.Err(), grand.Value(key("k")))

	base, cancelBase := context.WithCancel(bg)
	w := wrapped{base}
	sub, cancelSub := context.WithCancel(w)
	defer cancelSub()
	cancelBase()
	<-sub.Done()
	fmt.Println(sub.Err(), w.Err())

	c, cc := context.WithCancel(context.TODO())
	cc()
	fmt.Println(c)
	fmt.Println(context.WithValue(c, key("user"), "ann"))
	fmt.Println(context.WithValue(bg, 7, 3.5))
	fmt.Println(context.WithValue(bg, key("s"), c))

	try("nil key", func() { context.WithValue(bg, nil, 1) })
	try("slice key", func() { context.WithValue(bg, []int{1}, 1) })
	try("nil parent", func() { context.WithCancel(nil) })
}
