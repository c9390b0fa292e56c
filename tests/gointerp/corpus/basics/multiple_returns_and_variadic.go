package main

import "fmt"

func divmod(a, b int) (q, r int) {
	q = a / b
	r = a % b
	return
}

func sum(prefix string, xs ...int) string {
	t := 0
	for _, x := range xs {
		t += x
	}
	return fmt.Sprint(prefix, len(xs), t)
}

func pair() (int, string) { return 1, "one" }

func takePair(n int, s string) string { return fmt.Sprint(n, s) }

func main() {
	q, r := divmod(17, 5)
	fmt.Println(q, r)
	fmt.Println(sum("a"), sum("b", 1, 2, 3), sum("c", []int{4, 5}...))
	fmt.Println(takePair(pair()))
	_, s := pair()
	fmt.Println(s)
	var xs []int
	fmt.Println(sum("nil", xs...))
	a, b := 1, 2
	a, b = b, a
	fmt.Println(a, b)
	arr := []int{1, 2, 3}
	i := 0
	i, arr[i] = 1, 9
	fmt.Println(i, arr)
}
