package main

const l float32 = 1e39

func main() {}
