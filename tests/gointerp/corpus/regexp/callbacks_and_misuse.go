package main

import (
	"fmt"
	"regexp"
	"strings"
	"sync"
)

func try(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "panicked:", r)
		}
	}()
	f()
}

func main() {
	word := regexp.MustCompile(`\w+`)

	// Callbacks run in order, may use the same expression again, and a panic
	// in one ends the call.
	n := 0
	out := word.ReplaceAllStringFunc("one two three", func(s string) string {
		n++
		return fmt.Sprintf("%d:%s", n, word.ReplaceAllString(strings.ToUpper(s), "<$0>"))
	})
	fmt.Println(out)
	try("callback", func() {
		word.ReplaceAllStringFunc("a b", func(s string) string {
			if s == "b" {
				panic("no b")
			}
			return s
		})
	})
	fmt.Printf("%s\n", word.ReplaceAllFunc([]byte("x yy"), func(b []byte) []byte { return []byte(fmt.Sprint(len(b))) }))

	// Results are slices of the argument: writing through one is seen in
	// the subject.
	b := []byte("abc def")
	m := word.FindAll(b, -1)
	m[1][0] = 'D'
	fmt.Println(string(b), len(m[0]), cap(m[0]))

	// Copies share nothing that Longest changes.
	alt := regexp.MustCompile(`a|ab`)
	c := alt.Copy()
	c.Longest()
	fmt.Println(alt.FindString("ab"), c.FindString("ab"), alt, c.String())

	// Misuse panics as in Go.
	try("zero Regexp", func() {
		var re regexp.Regexp
		re.MatchString("a")
	})
	try("nil *Regexp", func() {
		var re *regexp.Regexp
		re.FindString("a")
	})
	try("Expand past the end", func() {
		word.ExpandString(nil, "$0", "abc", []int{0, 9})
	})
	try("Expand reversed", func() {
		word.ExpandString(nil, "$0", "abc", []int{2, 1})
	})
	fmt.Printf("%q\n", word.ExpandString(nil, "[$0]", "abc", []int{-1, -1}))

	// One expression used by several goroutines at once.
	var wg sync.WaitGroup
	results := make([]string, 8)
	for i := range results {
		wg.Add(1)
		go func(i int) {
			defer wg.Done()
			s := strings.Repeat(fmt.Sprint(i, " "), i+1)
			results[i] = fmt.Sprint(len(word.FindAllString(s, -1)))
		}(i)
	}
	wg.Wait()
	fmt.Println(strings.Join(results, ","))

	// A nil result is nil; an empty ReplaceAll result too.
	fmt.Println(word.FindStringSubmatch("  ") == nil, word.FindAllIndex(nil, -1) == nil, word.ReplaceAll([]byte("a"), nil) == nil)
}
