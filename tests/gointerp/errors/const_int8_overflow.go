package main

const j int8 = -128 - 1

func main() {}
