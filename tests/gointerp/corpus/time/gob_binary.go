package main

import (
	"fmt"
	"runtime"
	"time"
)

type res struct{ name string }

func main() {
	for _, t := range []time.Time{
		time.Date(2023, 3, 4, 5, 6, 7, 890, time.UTC),
		time.Date(1999, 12, 31, 23, 59, 59, 999999999, time.FixedZone("X", 5*3600+30*60)),
		time.Date(2001, 1, 1, 0, 0, 0, 0, time.FixedZone("odd", -(3*3600 + 15))),
		{},
	} {
		b, err := t.GobEncode()
		fmt.Printf("%x %v\n", b, err)
		var back time.Time
		err = back.GobDecode(b)
		fmt.Println(back, err, back.Equal(t))
		m, _ := t.MarshalBinary()
		var u time.Time
		fmt.Println(u.UnmarshalBinary(m), u.Equal(t))
	}
	_, err := time.Date(2000, 1, 1, 0, 0, 0, 0, time.FixedZone("far", -60)).MarshalBinary()
	fmt.Println(err)
	var t time.Time
	fmt.Println(t.GobDecode(nil), t.GobDecode([]byte{3}), t.UnmarshalBinary([]byte{1, 2, 3}))
	r := &res{"file"}
	runtime.SetFinalizer(r, func(r *res) { fmt.Println("finalized", r.name) })
	runtime.SetFinalizer(r, nil)
	fmt.Println(r.name)
}
