package main

import (
	"fmt"
)

type celsius float64
type level int8
type code uint16
type name string
type raw []byte
type flag bool
type c64 complex64
type point struct{ x, y int }

func main() {
	var t celsius
	var l level
	var c code
	var n name
	var r raw
	var f flag
	var z c64
	cnt, err := fmt.Sscan("21.5 -7 65535 bob abc true (1+2i)", &t, &l, &c, &n, &r, &f, &z)
	fmt.Println(cnt, err, t, l, c, n, string(r), f, z)
	cnt, err = fmt.Sscan("300", &l)
	fmt.Println(cnt, err, l)
	cnt, err = fmt.Sscanf("0x10 ff", "%v %x", &l, &c)
	fmt.Println(cnt, err, l, c)
	cnt, err = fmt.Sscanf("2.5", "%d", &t)
	fmt.Println(cnt, err, t)
	var p point
	cnt, err = fmt.Sscan("1 2", &p)
	fmt.Println(cnt, err)
	var np *celsius
	cnt, err = fmt.Sscan("1", np)
	fmt.Println(cnt, err)
	cnt, err = fmt.Sscan("1", t)
	fmt.Println(cnt, err)
	var m map[string]int
	cnt, err = fmt.Sscan("1", &m)
	fmt.Println(cnt, err)
	arr := [3]level{}
	cnt, err = fmt.Sscan("4 -5", &arr[0], &arr[2])
	fmt.Println(cnt, err, arr)
}
