package main

import (
	"fmt"
	"time"
)

func main() {
	east := time.FixedZone("EAST", 9*3600)
	west := time.FixedZone("", -4*3600)
	t := time.Date(2024, 12, 31, 22, 0, 0, 0, west)
	fmt.Println(t, t.In(east), t.UTC())
	fmt.Println(t.Equal(t.In(east)), t == t.In(east))
	name, off := t.In(east).Zone()
	fmt.Println(name, off, t.Location(), time.UTC)
	fmt.Println(time.Unix(0, 0).UTC(), time.Unix(-1, 0).UTC(), time.UnixMicro(1).UTC())
	fmt.Println(t.Format("2006-01-02T15:04:05Z07:00"), t.UTC().Format("2006-01-02T15:04:05Z07:00"))
	d := time.Date(2024, 1, 1, 0, 0, 0, 0, time.UTC).Sub(time.Date(2023, 1, 1, 0, 0, 0, 0, time.UTC))
	fmt.Println(d, d.Hours()/24)
}
