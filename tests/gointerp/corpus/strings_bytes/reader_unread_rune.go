// strings.Reader's UnreadRune: after ReadRune only, once, and not at the start.
package main

import (
	"fmt"
	"strings"
)

func main() {
	r := strings.NewReader("aé")
	fmt.Println(r.UnreadRune())
	c, n, err := r.ReadRune()
	fmt.Println(c, n, err, r.UnreadRune(), r.UnreadRune(), r.Len())
	r.ReadRune()
	r.ReadRune()
	fmt.Println(r.UnreadRune(), r.Len())
	_, _, err = r.ReadRune()
	fmt.Println(err, r.UnreadRune(), r.Len())
	r.ReadByte()
	fmt.Println(r.UnreadRune())
	b := make([]byte, 1)
	r.Reset("xyz")
	r.ReadRune()
	r.Read(b)
	fmt.Println(r.UnreadRune(), r.Len())
	r.ReadRune()
	r.UnreadByte()
	fmt.Println(r.UnreadRune(), r.Len())
}
