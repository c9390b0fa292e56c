package main

import (
	"context"
	"errors"
	"fmt"
)

func main() {
	ctx, cancel := context.WithCancel(context.Background())
	fmt.Println(ctx.Err())
	done := make(chan error)
	go func() {
		<-ctx.Done()
		done <- ctx.Err()
	}()
	cancel()
	err := <-done
	fmt.Println(err, errors.Is(err, context.Canceled))
	cancel()
	fmt.Println(ctx.Err())
	child, ccancel := context.WithCancel(ctx)
	defer ccancel()
	<-child.Done()
	fmt.Println("child", child.Err())
}
