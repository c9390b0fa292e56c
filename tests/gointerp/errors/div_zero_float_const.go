package main

const f = 1.0 / 0.0

func main() {}
