package main

const i = 1 << 600

func main() {}
