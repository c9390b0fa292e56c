package main

const t = !1

func main() {}
