package main

var a = []int{1}
var b = a[]
