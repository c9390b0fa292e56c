package main

func repeat(s string, n int) string {
	r := ""
	for i := 0; i < n; i++ {
		r += s
	}
	return r
}

func main() {
	s := repeat("ab", 3)
	println(s, len(s), s[1:4], s == "ababab")
}
