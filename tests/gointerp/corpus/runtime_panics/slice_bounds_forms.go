package main

import "fmt"

func try(f func()) {
	defer func() { fmt.Println(recover()) }()
	f()
}

func main() {
	s := make([]int, 3, 5)
	str := "abc"
	i, j, k := 6, 2, 1
	try(func() { _ = s[i:] })
	try(func() { _ = s[:i] })
	try(func() { _ = s[j:k] })
	try(func() { _ = s[1:2:i] })
	l, h := 4, 3
	try(func() { _ = s[1:l:h] })
	try(func() { _ = str[i:] })
	try(func() { _ = str[:i] })
	try(func() { _ = str[j:k] })
	try(func() { _ = str[i] })
	n := -1
	try(func() { _ = s[n] })
	arr := [4]int{}
	try(func() { _ = arr[i] })
	try(func() { _ = s[:4] })
	try(func() { _ = s[4:] })
}
