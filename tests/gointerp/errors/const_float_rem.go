package main

const m = 1.5 % 2

func main() {}
