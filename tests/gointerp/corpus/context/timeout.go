package main

import (
	"context"
	"errors"
	"fmt"
	"time"
)

func main() {
	ctx, cancel := context.WithTimeout(context.Background(), 20*time.Millisecond)
	defer cancel()
	select {
	case <-ctx.Done():
		fmt.Println(ctx.Err(), errors.Is(ctx.Err(), context.DeadlineExceeded))
	case <-time.After(10 * time.Second):
		fmt.Println("too slow")
	}
	_, hasDeadline := ctx.Deadline()
	_, bgDeadline := context.Background().Deadline()
	fmt.Println(hasDeadline, bgDeadline)
	var de interface{ Timeout() bool }
	fmt.Println(errors.As(ctx.Err(), &de), de.Timeout())
	past, cancel2 := context.WithDeadline(context.Background(), time.Now().Add(-time.Second))
	defer cancel2()
	fmt.Println(past.Err())
}
