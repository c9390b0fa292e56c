package main

import (
	"fmt"
	"regexp"
)

func main() {
	for _, p := range []string{`(`, `a)`, `[z-a]`, `*a`, `a**`, `\p{Bogus}`, `(?P<n>a)(?P<n>b)`, `a{2,1}`, `\8`, `(?<x>a)`, `x{1001}`} {
		_, err := regexp.Compile(p)
		fmt.Println(err)
	}
	defer func() { fmt.Println("recovered:", recover()) }()
	regexp.MustCompile(`[`)
}
