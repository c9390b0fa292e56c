package main

import (
	"context"
	"fmt"
)

type key string
type otherKey string

func main() {
	ctx := context.WithValue(context.Background(), key("user"), "ann")
	ctx = context.WithValue(ctx, key("role"), "admin")
	fmt.Println(ctx.Value(key("user")), ctx.Value(key("role")), ctx.Value(key("none")))
	fmt.Println(ctx.Value(otherKey("user")), ctx.Value("user"))
	ctx2, cancel := context.WithCancel(ctx)
	cancel()
	fmt.Println(ctx2.Value(key("user")), ctx2.Err())
	fmt.Println(context.Background(), context.TODO())
}
