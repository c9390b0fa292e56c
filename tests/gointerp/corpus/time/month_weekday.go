package main

import (
	"fmt"
	"time"
)

func main() {
	for m := time.January; m <= time.December; m += 5 {
		fmt.Print(m, " ", int(m), " ")
	}
	fmt.Println(time.Month(13), time.Weekday(7))
	for d := time.Sunday; d <= time.Saturday; d++ {
		fmt.Print(d.String()[:3], " ")
	}
	fmt.Println()
	t := time.Date(2000, 2, 29, 12, 0, 0, 0, time.UTC)
	fmt.Println(t.Weekday(), t.YearDay(), t.AddDate(1, 0, 0).Format("2006-01-02"))
	b, _ := t.MarshalJSON()
	fmt.Println(string(b))
	var t2 time.Time
	fmt.Println(t2.UnmarshalText([]byte("2001-02-03T04:05:06+07:00")), t2.UTC())
}
