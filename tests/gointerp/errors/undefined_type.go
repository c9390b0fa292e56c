package main

var v Missing

func main() {}
