package main

func (x int) {}
