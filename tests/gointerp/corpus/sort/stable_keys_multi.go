package main

import (
	"fmt"
	"sort"
	"strings"
)

type rec struct {
	dept, name string
	pay        int
}

func main() {
	rs := []rec{{"ops", "zed", 5}, {"dev", "amy", 7}, {"ops", "bob", 7}, {"dev", "cat", 5}, {"dev", "al", 7}, {"ops", "eve", 5}}
	sort.SliceStable(rs, func(i, j int) bool { return rs[i].name < rs[j].name })
	sort.SliceStable(rs, func(i, j int) bool { return rs[i].pay > rs[j].pay })
	sort.SliceStable(rs, func(i, j int) bool { return rs[i].dept < rs[j].dept })
	for _, r := range rs {
		fmt.Println(r.dept, r.pay, r.name)
	}
	s := strings.Split("the quick brown fox jumps over the lazy dog", " ")
	sort.Slice(s, func(i, j int) bool {
		if len(s[i]) != len(s[j]) {
			return len(s[i]) < len(s[j])
		}
		return s[i] < s[j]
	})
	fmt.Println(s)
}
