package main

var q = []int{}

const r = q

func main() {}
