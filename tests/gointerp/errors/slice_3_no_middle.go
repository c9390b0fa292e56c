package main

var a = []int{1, 2, 3}
var b = a[1::3]
