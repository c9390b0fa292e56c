package main

import (
	"fmt"
	"hash/maphash"
	"strings"
)

// What maphash promises whatever the seed: equal inputs hash equal under
// one seed, however they are written; Reset starts over; seeds differ.
func main() {
	seed := maphash.MakeSeed()
	long := strings.Repeat("0123456789abcdef", 20) // past the hash's buffer
	for _, s := range []string{"", "a", "hello, world", long, long[:128], long[:129]} {
		var a, b, c maphash.Hash
		a.SetSeed(seed)
		b.SetSeed(seed)
		c.SetSeed(seed)
		a.WriteString(s)
		b.Write([]byte(s))
		// In pieces that cross the buffer's end.
		for i := 0; i < len(s); i += 7 {
			end := i + 7
			if end > len(s) {
				end = len(s)
			}
			c.WriteString(s[i:end])
		}
		sum := a.Sum64()
		fmt.Println(len(s), sum == b.Sum64(), sum == c.Sum64(), sum == maphash.String(seed, s))
		a.Reset()
		a.WriteString("other")
		a.Reset()
		a.WriteString(s)
		fmt.Println("  reset:", a.Sum64() == sum)
		for i := 0; i < len(s); i++ {
			b.WriteByte(s[i])
		}
		var twice maphash.Hash
		twice.SetSeed(seed)
		twice.WriteString(s + s)
		fmt.Println("  appended:", b.Sum64() == twice.Sum64())
	}

	// A zero Hash picks its own seed.
	var z maphash.Hash
	z.WriteString("x")
	fmt.Println("zero hash:", z.Sum64() == maphash.String(z.Seed(), "x"))

	// Other seeds, other hashes.
	differ := 0
	for i := 0; i < 8; i++ {
		if maphash.String(maphash.MakeSeed(), long) != maphash.String(seed, long) {
			differ++
		}
	}
	fmt.Println("seeds differ:", differ >= 7)

	defer func() { fmt.Println("recovered:", recover()) }()
	maphash.String(maphash.Seed{}, "x")
}
