// Counts 1 MB of words into a map[string]int (Lua's side:
// bench/lua/gointerp_wordcount.lua, the same generator).
package main

import "fmt"

var seed uint64 = 12345

func rnd() uint64 {
	seed = seed*6364136223846793005 + 1442695040888963407
	return seed >> 33
}

func main() {
	vocab := make([]string, 1000)
	for i := range vocab {
		n := 3 + rnd()%8
		w := make([]byte, n)
		for j := range w {
			w[j] = byte(97 + rnd()%26)
		}
		vocab[i] = string(w)
	}
	var words []string
	size := 0
	for size < 1000000 {
		w := vocab[rnd()%1000]
		words = append(words, w)
		size += len(w) + 1
	}
	m := make(map[string]int)
	for _, w := range words {
		m[w]++
	}
	// Independent of the map's order: distinct words and the sum of the
	// squared counts.
	sq := 0
	for _, c := range m {
		sq += c * c
	}
	fmt.Println(len(words), "words,", len(m), "distinct, sum of squares", sq)
}
