package main

import (
	"fmt"
	"time"
)

// A Timer made without NewTimer or AfterFunc cannot be stopped.
func main() {
	var tk time.Ticker
	tk.Stop()
	fmt.Println("a zero Ticker stops quietly")
	var t time.Timer
	defer func() { fmt.Println("recovered:", recover()) }()
	t.Stop()
}
