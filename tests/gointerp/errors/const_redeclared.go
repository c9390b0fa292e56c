package main

const g = 1
const g = 2

func main() {}
