package main

const big = 1 << 20

func main() {
	var x int32 = big * big
	_ = x
}
