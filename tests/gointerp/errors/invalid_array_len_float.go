package main

var a [2.5]int

func main() {}
