package main

const c = -1 << 3 >> 70
const d = 1 << -1

func main() {}
