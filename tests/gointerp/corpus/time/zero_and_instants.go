package main

import (
	"fmt"
	"time"
)

// The zero Time is January 1 of year 1, not the Unix epoch; instants keep
// their nanoseconds across normalisation, and differences too large for a
// Duration saturate.
func main() {
	var zero time.Time
	epoch := time.Unix(0, 0)
	fmt.Println(zero.IsZero(), epoch.IsZero(), epoch.Equal(zero), zero.Before(epoch))
	fmt.Println(zero.Unix(), epoch.Unix(), epoch.UnixNano())
	t := time.Unix(5, -1)
	fmt.Println(t.Unix(), t.Nanosecond(), t.UnixMilli(), t.UnixMicro())
	u := time.Unix(-1, 1500000000)
	fmt.Println(u.Unix(), u.Nanosecond(), u.UnixNano())
	fmt.Println(time.UnixMilli(-1500).UnixNano(), time.UnixMicro(2500001).Nanosecond())
	fmt.Println(t.Sub(u), u.Sub(t), t.Add(-1500*time.Millisecond).UnixNano())
	fmt.Println(epoch.Sub(zero), zero.Sub(epoch))
	fmt.Println(epoch.Add(time.Second).After(epoch), epoch.Add(-time.Nanosecond).Before(epoch))
	now := time.Now()
	fmt.Println(now.IsZero(), now.Sub(now), time.Since(now) >= 0)
}
