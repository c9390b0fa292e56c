package main

import (
	"fmt"
	"time"
)

func main() {
	ds := []time.Duration{0, 1, 999, 1500 * time.Microsecond, time.Second, 90 * time.Minute, -2*time.Hour - 3*time.Millisecond,
		36*time.Hour + 1, time.Duration(1<<63 - 1), time.Duration(-1 << 63)}
	for _, d := range ds {
		fmt.Println(d, d.Seconds(), d.Milliseconds(), int64(d))
	}
	for _, s := range []string{"1h30m", "1.5s", "-2ms", "300us", "300µs", "1h2m3s4ms5us6ns", "1d", "", "10", "5s3"} {
		d, err := time.ParseDuration(s)
		fmt.Println(d, err)
	}
	d := 3723500 * time.Millisecond
	fmt.Println(d.Hours(), d.Minutes(), d.Truncate(time.Minute), d.Round(time.Hour), d.Round(time.Second))
	fmt.Printf("%v %d %s %T\n", time.Minute, time.Minute, time.Minute, time.Minute)
}
