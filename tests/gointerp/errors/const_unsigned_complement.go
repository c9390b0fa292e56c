package main

const c = ^uint8(1) + 300

func main() {}
