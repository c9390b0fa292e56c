package main

import (
	"fmt"
	"time"
)

func main() {
	t := time.Date(2024, time.March, 9, 14, 5, 7, 123456789, time.UTC)
	layouts := []string{time.RFC3339, time.RFC3339Nano, time.RFC1123, time.RFC1123Z, time.RFC822, time.ANSIC, time.UnixDate,
		time.Kitchen, time.Stamp, time.StampMilli, "2006-01-02 15:04:05.000", "Jan _2 06 3:4:5 PM", "Monday Mon January Jan 01 1 02 2 _2",
		"15h04m .999999 .000 ,000", "2006-002", "-07:00 -0700 Z07:00 MST"}
	for _, l := range layouts {
		fmt.Println(t.Format(l))
	}
	fmt.Println(t)
	fmt.Println(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second(), t.Nanosecond(), t.Weekday(), t.YearDay())
	z := time.FixedZone("XYZ", -5*3600-30*60)
	fmt.Println(t.In(z), t.In(z).Format(time.RFC3339))
	fmt.Println(time.Time{}, time.Time{}.IsZero())
}
