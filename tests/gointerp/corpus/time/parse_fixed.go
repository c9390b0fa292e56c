package main

import (
	"fmt"
	"time"
)

func main() {
	cases := [][2]string{
		{time.RFC3339, "2024-03-09T14:05:07Z"},
		{time.RFC3339, "2024-03-09T14:05:07.5+02:00"},
		{time.RFC3339Nano, "2024-03-09T14:05:07.123456789-07:30"},
		{"2006-01-02", "2024-02-30"},
		{"2006-01-02 15:04", "2024-03-09 25:00"},
		{"Jan 2 2006", "Mar 9 2024"},
		{"02/01/2006", "9/3/2024"},
		{time.RFC1123, "Sat, 09 Mar 2024 14:05:07 GMT"},
		{"2006-01-02", "2024-03-09 extra"},
		{"15:04:05.000", "14:05:07.12"},
		{"2006-002", "2024-069"},
	}
	for _, c := range cases {
		t, err := time.Parse(c[0], c[1])
		if err != nil {
			fmt.Println("error:", err)
			continue
		}
		fmt.Println(t.UTC().Format(time.RFC3339Nano), t.Unix())
	}
	loc := time.FixedZone("TST", 3600)
	t, err := time.ParseInLocation("2006-01-02 15:04", "2024-03-09 10:00", loc)
	fmt.Println(t, err)
}
