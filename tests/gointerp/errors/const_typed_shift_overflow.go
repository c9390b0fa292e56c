package main

const k = int32(1) << 40

func main() {}
