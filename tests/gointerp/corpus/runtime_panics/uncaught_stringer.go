package main

type V struct{ n int }

func (v V) String() string { return "V!" }

func main() {
	panic(V{1})
}
