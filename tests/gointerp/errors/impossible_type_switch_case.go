package main

import "io"

type T struct{}

func main() {
	var r io.Reader
	switch r.(type) {
	case T:
	}
}
