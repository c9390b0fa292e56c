package main

const c = "x" < 1

func main() {}
