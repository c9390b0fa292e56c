package main

import "fmt"

// Named types of each kind, scanned with every verb.
type F float64
type F32 float32
type I int
type U uint8
type S string
type B bool
type C complex128
type BS []byte

func main() {
	for _, verb := range []string{"%d", "%x", "%s", "%q", "%c", "%t", "%v", "%U", "%z", "%2d"} {
		var f F
		var f32 F32
		var i I
		var u U
		var s S
		var b B
		var c C
		var bs BS
		for _, in := range []string{"2.5", "41", "true", "\"x\"", "1+2i", "", "é"} {
			for _, a := range []any{&f, &f32, &i, &u, &s, &b, &c, &bs} {
				n, err := fmt.Sscanf(in, verb, a)
				fmt.Printf("%s %q %T: %d %v %v\n", verb, in, a, n, err, fmt.Sprint(a)[0:0])
			}
		}
		fmt.Println(f, f32, i, u, s, b, c, string(bs))
	}
}
