package main

const f int = "s"

func main() {}
