package main

import (
	"fmt"
	"time"
)

func main() {
	fmt.Println(time.Date(2024, 14, 35, 25, 61, 61, 1e9+5, time.UTC))
	fmt.Println(time.Date(2024, 0, 0, 0, 0, 0, 0, time.UTC))
	fmt.Println(time.Date(2024, 3, 31, 0, 0, 0, 0, time.UTC).AddDate(0, -1, 0))
	t := time.Date(2024, 5, 5, 5, 5, 5, 5, time.UTC)
	fmt.Println(t.Round(0) == t, t.Truncate(24*time.Hour))
	b, _ := t.MarshalText()
	fmt.Println(string(b))
	fmt.Println(t.String())
}
