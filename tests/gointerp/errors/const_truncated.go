package main

const p int = 2.5

func main() {}
