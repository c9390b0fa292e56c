package main

const d = 1 / 0

func main() {}
