package main

const e = "a" + 1

func main() {}
