package main

import "fmt"

func main() {
	s := "héllo"
	fmt.Println(s[0], s[1], s[2], s[1:3], len(s[1:3]))
	fmt.Println(s[:0] == "", s[5:], s[len(s):])
	b := s[1]
	fmt.Printf("%c %x %T\n", b, b, b)
	t := s
	t += "!"
	fmt.Println(s, t)
	var sb []byte
	for i := 0; i < len(s); i++ {
		sb = append(sb, s[i])
	}
	fmt.Println(string(sb) == s)
	sub := s[1:]
	fmt.Println(sub, &sub != &s)
}
