package main

import "fmt"

func main() {
	f := 3.99
	fmt.Println(int(f), int(-f), uint8(int(f)+253))
	i := 65
	fmt.Println(float32(i)/2, string(rune(i)))
	big := 1 << 40
	k := 70000
	fmt.Println(int32(big), int16(k), uint32(-1*i))
	var u8 uint8 = 200
	fmt.Println(int8(u8), float64(u8)*1.5)
}
