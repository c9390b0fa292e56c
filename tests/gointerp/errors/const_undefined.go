package main

const h = x

func main() {}
