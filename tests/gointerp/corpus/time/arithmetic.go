package main

import (
	"fmt"
	"time"
)

func main() {
	t := time.Date(2024, 1, 31, 23, 30, 0, 0, time.UTC)
	fmt.Println(t.Add(45 * time.Minute))
	fmt.Println(t.AddDate(0, 1, 0))
	fmt.Println(t.AddDate(1, -13, 1))
	u := time.Date(2024, 3, 1, 0, 0, 0, 0, time.UTC)
	fmt.Println(u.Sub(t), u.After(t), u.Before(t), u.Equal(u.In(time.FixedZone("x", 3600))))
	fmt.Println(t.Truncate(time.Hour), t.Round(time.Hour))
	fmt.Println(time.Unix(1700000000, 5).UTC(), time.UnixMilli(1700000000123).UTC())
	fmt.Println(t.Unix(), t.UnixMilli(), t.UnixNano())
	y, w := t.ISOWeek()
	fmt.Println(y, w, time.Date(2023, 2, 29, 0, 0, 0, 0, time.UTC))
}
