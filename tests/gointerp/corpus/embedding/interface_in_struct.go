package main

import (
	"fmt"
	"strings"
)

type Writer interface{ Write(p []byte) (int, error) }

type Counting struct {
	Writer
	n int
}

func (c *Counting) Write(p []byte) (int, error) {
	c.n += len(p)
	return c.Writer.Write(p)
}

func main() {
	var sb strings.Builder
	c := &Counting{Writer: &sb}
	fmt.Fprintf(c, "hello %d", 42)
	fmt.Fprint(c, "!")
	fmt.Println(sb.String(), c.n)
}
