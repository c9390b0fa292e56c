package main

import "strings"

func main() {
	strings.NoSuch("x")
}
