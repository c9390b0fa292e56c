package main

const c = iota + len("abc") + x

const x = 10 / 3 * 2.5 * "s"

func main() {}
