// String building (Lua's side: bench/lua/gointerp_strings.lua): ~1 MB of
// small pieces through a strings.Builder, then 1M ints through strconv.Itoa
// joined with commas.
package main

import (
	"fmt"
	"strconv"
	"strings"
)

func main() {
	pieces := []string{"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", " ", "."}
	var sb strings.Builder
	for i := 0; sb.Len() < 1<<20; i++ {
		sb.WriteString(pieces[i%len(pieces)])
	}
	built := sb.String()

	nums := make([]string, 1000000)
	for i := range nums {
		nums[i] = strconv.Itoa(i * 7)
	}
	joined := strings.Join(nums, ",")

	fmt.Println(len(built), "["+built[len(built)/2:len(built)/2+16]+"]", len(joined), joined[len(joined)-20:])
}
