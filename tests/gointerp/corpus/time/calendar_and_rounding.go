package main

import (
	"errors"
	"fmt"
	"time"
)

func main() {
	// ISO weeks around the turn of the year: weeks start on Monday and
	// belong to the year of their Thursday.
	for _, d := range [][3]int{{2020, 12, 31}, {2021, 1, 3}, {2021, 1, 4}, {2024, 12, 30}, {2026, 12, 31}, {2027, 1, 1}, {2010, 1, 3}} {
		t := time.Date(d[0], time.Month(d[1]), d[2], 12, 0, 0, 0, time.UTC)
		y, w := t.ISOWeek()
		fmt.Println(t.Format("2006-01-02 Mon"), y, w)
	}

	t := time.Date(2024, time.January, 31, 23, 59, 58, 600000000, time.UTC)
	fmt.Println(t.AddDate(0, 1, 0), t.AddDate(1, -13, 1), t.AddDate(0, 0, -31).Weekday())
	fmt.Println(t.Truncate(time.Hour), t.Round(time.Second), t.Round(time.Hour))
	fmt.Println(t.Truncate(7*24*time.Hour), t.Truncate(0).Equal(t), t.Round(-time.Second) == t)
	h, m, s := t.Clock()
	y, mo, d := t.Date()
	fmt.Println(h, m, s, y, mo, d, t.IsDST())

	for _, dd := range []time.Duration{1500 * time.Millisecond, -1500 * time.Millisecond, 2*time.Hour + 29*time.Minute, -1 << 63} {
		fmt.Println(dd.Truncate(time.Second), dd.Round(time.Second), dd.Round(time.Hour), dd.Abs())
	}
	for _, s := range []string{"1h15m30.5s", "-1.5us", "300ms", "1d", "12", "", "+.5h", "9223372036854775808ns"} {
		d, err := time.ParseDuration(s)
		fmt.Println(d, err)
	}
	fmt.Println(time.Month(13), time.Weekday(-1), time.December, time.Saturday)

	ny, err := time.LoadLocation("America/New_York")
	if err != nil {
		fmt.Println(err)
		return
	}
	summer := time.Date(2024, 7, 4, 9, 30, 0, 0, ny)
	winter := summer.AddDate(0, 6, 0)
	fmt.Println(summer, summer.IsDST(), winter, winter.IsDST(), ny, summer.Location())
	// 02:30 does not exist on the day clocks go forward.
	fmt.Println(time.Date(2024, 3, 10, 2, 30, 0, 0, ny))
	_, err = time.LoadLocation("Mars/Olympus_Mons")
	fmt.Println(err)
	_, err = time.LoadLocation("../etc/passwd")
	fmt.Println(err)

	p, err := time.ParseInLocation("2006-01-02 15:04 MST", "2024-11-03 01:30 EST", ny)
	fmt.Println(p, err)
	_, err = time.Parse(time.RFC3339, "2024-13-01T00:00:00Z")
	var pe *time.ParseError
	fmt.Println(err, errors.As(err, &pe), pe.Value)

	b, err := summer.MarshalJSON()
	fmt.Println(string(b), err)
	var back time.Time
	err = back.UnmarshalJSON(b)
	fmt.Println(back.Equal(summer), back.Location() == time.Local, err, back.UnmarshalJSON([]byte("null")), back.UnmarshalJSON([]byte("12")))
	_, err = time.Date(10000, 1, 1, 0, 0, 0, 0, time.UTC).MarshalJSON()
	fmt.Println(err)
	txt, _ := summer.UTC().MarshalText()
	var tt time.Time
	fmt.Println(string(txt), tt.UnmarshalText([]byte("yesterday")))
	fmt.Println(string(time.Date(2001, 2, 3, 4, 5, 6, 0, time.UTC).AppendFormat([]byte("at "), time.Kitchen)))
}
