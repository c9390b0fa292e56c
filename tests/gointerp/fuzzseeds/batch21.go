// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 211 to 220), run one after another.
package main
import (
	"errors"
	"fmt"
	"os"
	"sort"
	"strconv"
	"strings"
	"sync"
)

var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex

// seed 211
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p211_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p211_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p211_N0 int32
func (n p211_N0) Get() int { return int(n) * 1 }
func (n *p211_N0) Inc(d int) { *n += p211_N0(d) }
func (n p211_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p211_N1 uint8
func (n p211_N1) Get() int { return int(n) * 9 }
func (n *p211_N1) Inc(d int) { *n += p211_N1(d) }
func (n p211_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p211_Err struct { Code int; Msg string }
func (e p211_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p211_S0 struct {
	F0 int64
	F1 int
	F2 []uint
	p211_N0
}
func (s p211_S0) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p211_S0) Set(v int) { s.F0 = int64(v) }
type p211_S1 struct {
	F0 uint16
	F1 int64
	F2 p211_S0
}
func (s p211_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p211_S1) Set(v int) { s.F0 = uint16(v) }
type p211_S2 struct {
	F0 p211_S1
	F1 int16
	F2 float64
	*p211_S0
}
func (s p211_S2) Sum() int { return int(s.F1) }
func (s *p211_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p211_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p211_S3 struct {
	F0 uint16
	F1 p211_S1
	F2 p211_S2
}
func (s p211_S3) Sum() int { return int(s.F0) }
func (s *p211_S3) Set(v int) { s.F0 = uint16(v) }
func (s p211_S3) String() string { return fmt.Sprint("<S3 ", s.Sum(), ">") }
type p211_Getter interface { Get() int }
type p211_Summer interface { Sum() int }
type p211_SumSetter interface {
	p211_Summer
	Set(int)
}
func p211_f0(a0 p211_N1, a1 string) [4]int16 {
	v1 := func() uint16 {
		if strings.HasPrefix(string(rune(p211_id_int32((-1)))), "a") {
			return uint16((13597897965524189990 + p211_id_uint(3)))
		}
		return 1
	}()
	_ = v1
	v2 := func() [4]p211_N1 {
		if (strings.Contains(`raw\n`, "l") != strings.Contains(a1, "l")) {
			return [4]p211_N1{a0, a0, p211_N1(7), p211_N1(1)}
		}
		return [4]p211_N1{a0}
	}()
	_ = v2
	v3 := p211_S3{F0: 100, F1: p211_S1{F0: 65534, F1: 100, F2: p211_S0{}}, F2: p211_S2{F0: p211_S1{F0: 65535, F1: (-9223372036854775807), F2: p211_S0{F0: 10, F1: 0, p211_N0: p211_N0((-1))}}, F1: 3, p211_S0: &p211_S0{F0: 3, F1: 10}}}
	_ = v3
	return [4]int16{(-32767), (-8620), (-32767)}
}
func p211_f1() int {
	return ((2 + ((-7) - p211_id_int((-1)))) << (0 | (3 % p211_id_uint64(0))))
}
func p211_f2() uint64 {
	return 5
}
func p211_f3() p211_N0 {
	var v4 int = len(p211_id_string("\u00e9t\u00e9"))
	_ = v4
	return p211_N0(p211_id_int64(3))
}
func p211_g0(a0 p211_N1) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	a0 <<= 0
	v5 := (((p211_id_uint16(56830) >> 62) % uint16(p211_id_uint32(1))) - uint16(p211_id_uint16(7)))
	_ = v5
	var v6 p211_S1
	_ = v6
}
func p211_g1(a0 []int8, a1 error) {
	for k7, e8 := range a0 {
		_, _ = k7, e8
		v9 := make(map[int8]int32)
		_ = v9
		v10, ok11 := v9[10]
		fmt.Println("comma-ok", ok11)
		_ = v10
	}
	v12 := map[string]p211_S1{}
	_ = v12
	for i13 := 0; i13 < 1; i13++ {
		fmt.Println(i13)
		v14 := a0
		_ = v14
		sub15 := v14[0:1:2]
		fmt.Println("sub", len(sub15), cap(sub15))
		_ = sub15
	}
	switch string(rune(int32(p211_id_int64(3)))) {
	case "hello":
		switch x16 := a1.(type) {
		case p211_Summer:
			fmt.Println("is p211_Summer")
			_ = x16
		case p211_Err:
			fmt.Println("is p211_Err", x16)
		default:
			fmt.Printf("other %T\n", x16)
		}
		fmt.Println("case", "héllo")
	case "a\tb", "true":
		switch strings.Join(strings.Fields(("\xff\xfe" + "€")), ",") {
		case "":
			p211_g0(p211_N1(0))
			fmt.Println("case", "日本語")
		case `raw\n`, "Go":
			defer fmt.Println("deferred arg", a1)
			defer func() {
				fmt.Println("deferred closure", a1)
			}()
			cnt18 := 0
			fn17 := func(d int) int {
				cnt18 += d
				return cnt18
			}
			a19 := fn17(1)
			a20 := fn17(-2)
			fmt.Println("closure", a19, a20, cnt18)
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		v12 = func() map[string]p211_S1 {
			if (float64(3.0) < p211_id_float64(float64(-0.5))) {
				return map[string]p211_S1{"日本語": p211_S1{F1: 9223372036854775806, F2: p211_S0{F1: (-1), F2: []uint{100, 0, 0, 0}, p211_N0: p211_N0((-5))}}}
			}
			return v12
		}()
		fmt.Println("case", "12")
	case "€":
		switch x21 := a1.(type) {
		case p211_Err:
			fmt.Println("is p211_Err", x21)
		case p211_SumSetter:
			fmt.Println("is p211_SumSetter")
			_ = x21
		case p211_Getter:
			fmt.Println("is p211_Getter")
			_ = x21
		case nil:
			fmt.Println("nil", x21)
		default:
			fmt.Printf("other %T\n", x21)
		}
		fmt.Println("case", "\u00e9t\u00e9")
	default:
		fmt.Println("default")
	}
	if (float64(7.0) <= p211_id_float64(float64(3.0))) {
		panic(p211_Err{3, `raw\n`})
	}
}
func p211_g2() (any, error) {
	v22 := [2]int64{}
	_ = v22
	if func() bool {
		if (true || true) {
			return (false || false)
		}
		return (false != p211_id_bool(false))
	}() {
		p211_g0(p211_N1(2))
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(-3)
		fmt.Println("closure", a25, a26, cnt24)
	} else {
		v22[p211_id_int(3)] = 7
	}
	var v27 int64 = (p211_id_int64(1) >> (uint8(p211_id_uint(0)) * 3))
	_ = v27
	fmt.Println(v22)
	if ("hello" > p211_id_string("x\x00y")) {
		return nil, p211_Err{4, "bad"}
	}
	return any(len(p211_id_string("héllo"))), nil
}
func p211_id_bool(x bool) bool { return x }
func p211_id_float64(x float64) float64 { return x }
func p211_id_int(x int) int { return x }
func p211_id_int16(x int16) int16 { return x }
func p211_id_int32(x int32) int32 { return x }
func p211_id_int64(x int64) int64 { return x }
func p211_id_p211_N0(x p211_N0) p211_N0 { return x }
func p211_id_p211_N1(x p211_N1) p211_N1 { return x }
func p211_id_string(x string) string { return x }
func p211_id_uint(x uint) uint { return x }
func p211_id_uint16(x uint16) uint16 { return x }
func p211_id_uint32(x uint32) uint32 { return x }
func p211_id_uint64(x uint64) uint64 { return x }
func p211_id_uint8(x uint8) uint8 { return x }
func p211_main() {
	p211_run("t0", func() {
		v28 := func() p211_N1 {
			if func() bool {
			if true {
				return (false || true)
			}
			return strings.HasPrefix("€", "a")
		}() {
				return p211_N1(1)
			}
			return func() p211_N1 {
			if false {
				return (p211_id_p211_N1(p211_N1(1)) << 3)
			}
			return (p211_id_p211_N1(p211_N1(7)) << 59)
		}()
		}()
		_ = v28
		v29 := [2]string{"ab cd ef"}
		_ = v29
		var v30 map[uint16]int = map[uint16]int{}
		_ = v30
		v31 := p211_f3()
		_ = v31
		var v32 int16 = (-7)
		_ = v32
		var any33 any = any(int64((-9223372036854775808)))
		_ = any33
		var iv34 p211_SumSetter = p211_SumSetter(nil)
		_ = iv34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		v31 = (p211_id_p211_N0(p211_N0(2147483646)) << strings.Count("12", ""))
		switch 10 {
		case (-1):
			v30[3]--
			for k37, e38 := range v29 {
				_, _ = k37, e38
				iv34.Set((10 / k37))
				fmt.Println("sum", iv34.Sum())
			}
			fmt.Println("case", "日本語")
		case (-5):
			v30[0] |= (-7)
			ok35 = strings.HasPrefix("\u00e9t\u00e9", "a")
			fmt.Println("case", "ab cd ef")
			fallthrough
		default:
			fmt.Println("default")
		}
		v31.Inc((-9223372036854775807))
		if (any33 == any(float64(1e-7))) {
			var v39 p211_S2 = p211_S2{}
			_ = v39
			v40 := [1][3]string{[3]string{"ab cd ef", `raw\n`, "12"}}
			_ = v40
			fmt.Println((p211_id_uint64(10) << (3 / p211_id_uint(5))))
		}
		cnt42 := 0
		fn41 := func(d int) int {
			cnt42 += d
			return cnt42
		}
		a43 := fn41(1)
		a44 := fn41(3)
		fmt.Println("closure", a43, a44, cnt42)
		var v45 uint32 = 3
		_ = v45
	})
	p211_run("t1", func() {
		var v46 int16
		_ = v46
		v47 := func() [2]p211_N1 {
			if strings.HasPrefix(("true" + "ab cd ef"), "a") {
				return [2]p211_N1{}
			}
			return [2]p211_N1{p211_N1(1)}
		}()
		_ = v47
		var v48 uint8
		_ = v48
		var any49 any = any([2]uint64{7, 3})
		_ = any49
		var iv50 p211_Summer = p211_Summer(&p211_S3{})
		_ = iv50
		ok51 := false
		_ = ok51
		var err52 error
		_ = err52
		any49 = func() any {
			if (0 >= p211_id_uint64(7)) {
				return any(p211_S0{F2: make([]uint, 3, 5)})
			}
			return any(ok51)
		}()
		if false {
			switch x53 := err52.(type) {
			case p211_Err:
				fmt.Println("is p211_Err", x53)
			case p211_Getter:
				fmt.Println("is p211_Getter")
				_ = x53
			case error:
				fmt.Println("is error", x53)
			case p211_SumSetter:
				fmt.Println("is p211_SumSetter")
				_ = x53
			case nil:
				fmt.Println("nil", x53)
			default:
				fmt.Printf("other %T\n", x53)
			}
			fmt.Print(any49, "\n")
		} else {
			if (any49 == any49) {
				panic(p211_Err{3, "true"})
			}
		}
		var v54 int32 = any49.(int32)
		_ = v54
		if false {
			fmt.Printf("%+v %t %v\n", v48, ok51, ok51)
			iv50 = p211_Summer(&p211_S3{F1: p211_S1{}})
		} else {
			v55 := [3]string{"a", "héllo", "\u00e9t\u00e9"}
			_ = v55
			if (any49.(int8) == 7) {
				cnt57 := 0
				fn56 := func(d int) int {
					cnt57 += d
					return cnt57
				}
				a58 := fn56(1)
				a59 := fn56(-3)
				fmt.Println("closure", a58, a59, cnt57)
				fmt.Println(v47, v47, v55)
			}
		}
		any49 = any(v54)
	})
	p211_run("t2", func() {
		v60 := make(map[int8]uint32)
		_ = v60
		var v61 uint32 = 3
		_ = v61
		v62 := (^p211_id_int64(9223372036854775807))
		_ = v62
		v63 := string(rune(p211_id_int32(1)))
		_ = v63
		var any64 any = any(p211_S1{F0: 8934, F2: p211_S0{}})
		_ = any64
		var iv65 p211_Getter = p211_Getter(nil)
		_ = iv65
		ok66 := false
		_ = ok66
		var err67 error
		_ = err67
		if false {
			panic(-2.25)
		}
		cnt69 := 0
		fn68 := func(d int) int {
			cnt69 += d
			return cnt69
		}
		a70 := fn68(1)
		a71 := fn68(2)
		fmt.Println("closure", a70, a71, cnt69)
		var v72 p211_S1
		_ = v72
	})
	p211_run("t3", func() {
		var v73 uint64
		_ = v73
		v74 := p211_S0{F2: []uint{}, p211_N0: p211_N0(3)}
		_ = v74
		v75 := [1]map[uint16]float32{}
		_ = v75
		v76 := (((2 & p211_id_uint(5)) * (0 + p211_id_uint(1))) &^ 0)
		_ = v76
		v77 := p211_S2{F0: p211_S1{}, F1: 1, F2: 1.5, p211_S0: &p211_S0{F0: 0, F1: (-3621297625753200292), F2: make([]uint, 1, 2), p211_N0: p211_N0((-2147483648))}}
		_ = v77
		var any78 any = any((0.1 / p211_id_float64(0.1)))
		_ = any78
		var iv79 p211_SumSetter = p211_SumSetter(&p211_S0{F0: 0, F1: 100, p211_N0: p211_N0((-2147483647))})
		_ = iv79
		ok80 := false
		_ = ok80
		var err81 error
		_ = err81
		switch strings.Count("x\x00y", "l") {
		case 3:
			v77.p211_S0 = &p211_S0{F0: 0, F1: 100, F2: []uint{v76, 7}}
			v77.F0 = p211_S1{}
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		any78 = any((3599963108006584312 * p211_id_int(9223372036854775807)))
		v74 = v74
		defer fmt.Println("deferred arg", v76)
		defer func() {
			fmt.Println("deferred closure", v76)
		}()
		var v82 p211_N0 = func() p211_N0 {
			if true {
				return ((^p211_id_p211_N0(p211_N0(3))) >> (9223372036854775807 &^ p211_id_int((-17))))
			}
			return (^(p211_N0(7) * p211_id_p211_N0(p211_N0(10))))
		}()
		_ = v82
		fmt.Printf("%T %T\n", err81, any78)
		fmt.Printf("%v\n", any78)
		fmt.Println(v75, ok80)
		v74.p211_N0 = func() p211_N0 {
			if (true && false) {
				return p211_N0(p211_id_uint32(0))
			}
			return (v82 / v82)
		}()
		var v83 uint32
		_ = v83
	})
}

// seed 212
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p212_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p212_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p212_N0 int64
func (n p212_N0) Get() int { return int(n) * 1 }
func (n *p212_N0) Inc(d int) { *n += p212_N0(d) }
func (n p212_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p212_N1 int64
func (n p212_N1) Get() int { return int(n) * 1 }
func (n *p212_N1) Inc(d int) { *n += p212_N1(d) }
func (n p212_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p212_Err struct { Code int; Msg string }
func (e p212_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p212_S0 struct {
	F0 int16
	F1 uint
	F2 float32
	p212_N0
}
func (s p212_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p212_S0) Set(v int) { s.F0 = int16(v) }
type p212_S1 struct {
	F0 int16
	F1 int16
	p212_N1
}
func (s p212_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.p212_N1) }
func (s *p212_S1) Set(v int) { s.F0 = int16(v) }
func (s p212_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p212_S2 struct {
	F0 string
	F1 p212_S1
	p212_N1
}
func (s p212_S2) Sum() int { return len(s.F0) + int(s.p212_N1) }
func (s *p212_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p212_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p212_Getter interface { Get() int }
type p212_Summer interface { Sum() int }
type p212_SumSetter interface {
	p212_Summer
	Set(int)
}
func p212_f0() []uint8 {
	return append([]uint8{100}, 0)
}
func p212_g0(a0 int, a1 map[int]uint32) {
	cnt2 := 0
	fn1 := func(d int) int {
		cnt2 += d
		return cnt2
	}
	a3 := fn1(1)
	a4 := fn1(-1)
	fmt.Println("closure", a3, a4, cnt2)
}
func p212_g1(a0 p212_S2, a1 p212_Getter, a2 p212_N1) {
	var v5 uint16 = (func() uint16 {
		if (a1 == nil) {
			return (+p212_id_uint16(0))
		}
		return uint16(p212_id_int((-2)))
	}() - 10)
	_ = v5
}
func p212_g2(a0 [2]uint8) (any, error) {
	for k6, e7 := range a0 {
		_, _ = k6, e7
		fmt.Println(e7, e7, e7)
		switch ((5 &^ p212_id_int8((-128))) ^ (7 * p212_id_int8(2))) {
		case (-7), 126:
			var v8 []uint32
			_ = v8
			fmt.Println("case", "日本語")
		case 1, (-2):
			fmt.Println(p212_S2{F0: "\u00e9t\u00e9", F1: p212_S1{F1: 32767}, p212_N1: p212_N1(100)})
			fmt.Println("case", `raw\n`)
			fallthrough
		case 10, 100:
			fmt.Println("case", "hello")
		case (-1):
			var v9 uint = 0
			_ = v9
			k6 = func() int {
				if true {
					return k6
				}
				return (k6 | k6)
			}()
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		defer fmt.Println("deferred arg", a0)
		defer func() {
			fmt.Println("deferred closure", a0)
		}()
	}
	if strings.HasPrefix("héllo", "a") {
		panic(p212_N1(0))
	}
	if strings.HasPrefix(strings.Repeat(`raw\n`, 2), "a") {
		if false {
			panic(3.0)
		}
	}
	a0 = a0
	if false {
		return nil, p212_Err{4, "bad"}
	}
	return any(uint64(0)), nil
}
func p212_id_float32(x float32) float32 { return x }
func p212_id_int(x int) int { return x }
func p212_id_int8(x int8) int8 { return x }
func p212_id_p212_N1(x p212_N1) p212_N1 { return x }
func p212_id_uint(x uint) uint { return x }
func p212_id_uint16(x uint16) uint16 { return x }
func p212_id_uint32(x uint32) uint32 { return x }
func p212_id_uint64(x uint64) uint64 { return x }
func p212_id_uint8(x uint8) uint8 { return x }
func p212_main() {
	p212_run("t0", func() {
		var v10 error = error(p212_Err{})
		_ = v10
		v11 := map[string]uint64{"ab cd ef": 0, "12": 0, "x\x00y": 18446744073709551615, "héllo": 1}
		_ = v11
		var any12 any = any(uint32(5))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		cnt16 := 0
		fn15 := func(d int) int {
			cnt16 += d
			return cnt16
		}
		a17 := fn15(1)
		a18 := fn15(1)
		fmt.Println("closure", a17, a18, cnt16)
		switch int(int64(p212_id_uint(2))) {
		case 9223372036854775806:
			var v19 p212_N1 = p212_N1(3)
			_ = v19
			fmt.Println("case", "a")
		case 3412957517710540973:
			v20 := (uint8(v11["\u00e9t\u00e9"]) >> any12.(uint32))
			_ = v20
			v11["true"] = func() uint64 {
				if true {
					return (2 + p212_id_uint64(10))
				}
				return (p212_id_uint64(1) << cnt16)
			}()
			fmt.Println("case", "a\tb")
			fallthrough
		case (-9223372036854775807), 0:
			v21, err22 := p212_g2(func() [2]uint8 {
				if (p212_S1{F0: (-9326), F1: (-2), p212_N1: p212_N1(100)} == p212_S1{}) {
					return func() [2]uint8 { v, _ := any12.([2]uint8); return v }()
				}
				return [2]uint8{2}
			}())
			if err22 != nil {
				fmt.Println("error:", err22)
			}
			_ = v21
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
		if (p212_S0{F0: (-32768), F2: float32(1.5)} == p212_S0{}) {
			panic(p212_Err{4, ""})
		}
		var v23 p212_Summer = p212_Summer(p212_S0{F0: 32766, F2: float32(1e-7), p212_N0: p212_N0((-1))})
		_ = v23
		keys24 := make([]string, 0, len(v11))
		for k := range v11 {
			keys24 = append(keys24, k)
		}
		sort.Strings(keys24)
		for _, k := range keys24 {
			fmt.Println(k, v11[k])
		}
	})
	p212_run("t1", func() {
		v25 := p212_S0{F0: (-32767), F1: 10, F2: -0.5, p212_N0: p212_N0(7)}
		_ = v25
		v26 := v25.F2
		_ = v26
		var v27 int16
		_ = v27
		var any28 any = any(float64(1e10))
		_ = any28
		var iv29 p212_SumSetter = p212_SumSetter(&p212_S1{})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		switch "" {
		case "true":
			cnt33 := 0
			fn32 := func(d int) int {
				cnt33 += d
				return cnt33
			}
			a34 := fn32(1)
			a35 := fn32(3)
			fmt.Println("closure", a34, a35, cnt33)
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
		fmt.Println(iv29, v25)
		defer fmt.Println("deferred arg", v27)
		defer func() {
			fmt.Println("deferred closure", v27)
		}()
		for range "日本語" {
		}
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(2)
		fmt.Println("closure", a38, a39, cnt37)
		if (ok30 && true) {
			panic(p212_Err{8, "héllo"})
		}
		fmt.Println(any28)
		var v40 map[bool]p212_S1 = map[bool]p212_S1{true: p212_S1{F0: 7, p212_N1: p212_N1(1)}, false: p212_S1{}}
		_ = v40
		var v41 error
		_ = v41
		println(ok30, cnt37)
		fmt.Print(cnt37, "\n")
		for i42 := 0; i42 < 2; i42++ {
			v25.F0 &= func() int16 {
				if ok30 {
					return (v27 >> 63)
				}
				return (v27 * v27)
			}()
			if ok30 {
				if (3 < p212_id_int8((-127))) {
					break 
				}
			} else {
				v25.Set(i42)
			}
		}
	})
	p212_run("t2", func() {
		var v43 map[uint16]uint32
		_ = v43
		v44 := func() []map[string]bool {
			if func() bool {
			if true {
				return (false && false)
			}
			return true
		}() {
				return []map[string]bool{make(map[string]bool), make(map[string]bool), map[string]bool(nil)}
			}
			return []map[string]bool(nil)
		}()
		_ = v44
		var any45 any = any(p212_S1{F1: (-7), p212_N1: p212_N1(2)})
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		fmt.Println(any45)
		p212_g0(int(int16(p212_id_uint32(2411196038))), make(map[int]uint32))
		cnt49 := 0
		fn48 := func(d int) int {
			cnt49 += d
			return cnt49
		}
		a50 := fn48(1)
		a51 := fn48(-1)
		fmt.Println("closure", a50, a51, cnt49)
		v52, err53 := p212_g2([2]uint8{0})
		if err53 != nil {
			fmt.Println("error:", err53)
		}
		_ = v52
		if (v52 == any(uint64(0))) {
			fmt.Printf("%+v %T %v\n", any45, v43, err47)
			v54 := p212_S1{F0: (-2), p212_N1: p212_N1(1)}
			_ = v54
			me55 := p212_S1.Sum
			fmt.Println("method expr", me55(v54))
		} else {
			if false {
				panic(errors.New("-3"))
			}
		}
		fmt.Println(v44, v44, any45)
		switch (-2) {
		case (-2), 5:
			err53 = err53
			fmt.Println("case", "a")
		case 9223372036854775807:
			ok46 = (ok46 || (v52 == any(p212_S2{F1: p212_S1{}, p212_N1: p212_N1((-2))})))
			fmt.Println("case", "ab cd ef")
		}
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(3)
		fmt.Println("closure", a58, a59, cnt57)
		cnt61 := 0
		fn60 := func(d int) int {
			cnt61 += d
			return cnt61
		}
		a62 := fn60(1)
		a63 := fn60(1)
		fmt.Println("closure", a62, a63, cnt61)
		var v64 uint16 = 65535
		_ = v64
		ok46 = strings.HasPrefix(func() string { v, _ := any45.(string); return v }(), "a")
	})
	p212_run("t3", func() {
		var v65 p212_S2 = p212_S2{F0: "hello", F1: p212_S1{F0: (-32768), F1: 100, p212_N1: p212_N1(3)}, p212_N1: p212_N1(4594634209570326870)}
		_ = v65
		var v66 uint32 = (0 + (13 * uint32(p212_id_int((-9223372036854775808)))))
		_ = v66
		v67 := func() p212_N1 {
			if true {
				return p212_N1(9223372036854775807)
			}
			return (+p212_id_p212_N1(p212_N1(7)))
		}()
		_ = v67
		var v68 uint = 3
		_ = v68
		var any69 any = any(v65.p212_N1)
		_ = any69
		var iv70 p212_Summer = p212_Summer(p212_S0{})
		_ = iv70
		ok71 := false
		_ = ok71
		var err72 error
		_ = err72
		var v73 map[uint16]bool = map[uint16]bool{}
		_ = v73
		if (any69 == any(p212_S0{F0: 32766, F1: 2})) {
			me74 := p212_S2.Sum
			fmt.Println("method expr", me74(v65))
			var v75 bool = false
			_ = v75
		} else {
			var v76 uint8 = 0
			_ = v76
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		if (iv70 != nil) {
			v73[2], v73[100] = v73[100], v73[2]
		}
		var v77 float32 = (any69.(float32) / float32((float32(-2.25) / p212_id_float32(float32(3.0)))))
		_ = v77
		if (err72 != nil) {
			panic(p212_Err{8, "ab cd ef"})
		}
	})
	p212_run("t4", func() {
		var v78 int64 = (-2652716743547671923)
		_ = v78
		var v79 int16 = 2
		_ = v79
		var any80 any = any(uint(0))
		_ = any80
		var iv81 p212_Summer = p212_Summer(p212_S1{F0: 0, F1: 7, p212_N1: p212_N1((-1))})
		_ = iv81
		ok82 := false
		_ = ok82
		var err83 error
		_ = err83
		switch (fmt.Sprint(map[uint16]int{0: (-2), 1: 2}) + ("12" + "-3")) {
		case "héllo", "hello":
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		var v84 uint32 = (p212_id_uint32(3) << ((0 &^ p212_id_uint(0)) >> (+p212_id_uint8(0))))
		_ = v84
		switch x85 := any80.(type) {
		case p212_S1:
			fmt.Println("is p212_S1", x85)
		case p212_Summer:
			fmt.Println("is p212_Summer", x85)
		case p212_Err:
			fmt.Println("is p212_Err", x85)
		default:
			fmt.Printf("other %T\n", x85)
		}
		var v86 int8 = 2
		_ = v86
		iv81 = iv81
		v87, err88 := p212_g2([2]uint8{254})
		if err88 != nil {
			fmt.Println("error:", err88)
		}
		_ = v87
	})
}

// seed 213
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p213_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p213_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p213_N0 string
func (n p213_N0) Get() int { return len(n) * 4 }
func (n *p213_N0) Inc(d int) { *n += p213_N0(fmt.Sprint(d)) }
func (n p213_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p213_Err struct { Code int; Msg string }
func (e p213_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p213_S0 struct {
	F0 float32
}
func (s p213_S0) Sum() int { return 0 }
func (s *p213_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p213_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p213_S1 struct {
	F0 p213_N0
	F1 p213_S0
	p213_N0
}
func (s p213_S1) Sum() int { return len(s.F0) + len(s.p213_N0) }
func (s *p213_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p213_S2 struct {
	F0 p213_S1
	F1 int32
	F2 [3]int
	p213_N0
}
func (s p213_S2) Sum() int { return int(s.F1) + len(s.F2) }
func (s *p213_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p213_Getter interface { Get() int }
type p213_Summer interface { Sum() int }
type p213_SumSetter interface {
	p213_Summer
	Set(int)
}
func p213_f0(a0 error, a1 uint32, a2 int64) []uint32 {
	v1 := p213_S0{}
	_ = v1
	v2 := ((+(p213_id_uint8(0) << 0)) << int8((83 * p213_id_uint8(0))))
	_ = v2
	return []uint32{a1}
}
func p213_f1(a0 p213_S1, a1 p213_S0) uint32 {
	var v3 [3]map[string]int64 = [3]map[string]int64{map[string]int64{}}
	_ = v3
	var v4 int32
	_ = v4
	var v5 p213_S0 = p213_S0{}
	_ = v5
	return ((0 ^ p213_id_uint32(0)) / ((1 ^ p213_id_uint32(7)) + uint32(p213_id_uint16(0))))
}
func p213_f2(a0 p213_S1, a1 int) p213_N0 {
	var v6 int32 = 2147483647
	_ = v6
	v7 := []float64(nil)
	_ = v7
	var v8 uint64 = (0 - p213_id_uint64(2))
	_ = v8
	return p213_N0("x\x00y")
}
func p213_g0(a0 p213_Summer, a1 map[int]float32, a2 p213_N0) (uint, error) {
	a0 = p213_Summer(&p213_S0{F0: 0.1})
	if true {
		return uint(0), p213_Err{1, "bad"}
	}
	return 1, nil
}
func p213_g1() {
	fmt.Println((+p213_id_uint(0)))
}
func p213_id_int32(x int32) int32 { return x }
func p213_id_int64(x int64) int64 { return x }
func p213_id_int8(x int8) int8 { return x }
func p213_id_uint(x uint) uint { return x }
func p213_id_uint16(x uint16) uint16 { return x }
func p213_id_uint32(x uint32) uint32 { return x }
func p213_id_uint64(x uint64) uint64 { return x }
func p213_id_uint8(x uint8) uint8 { return x }
func p213_main() {
	p213_run("t0", func() {
		var v9 map[string]p213_N0 = func() map[string]p213_N0 {
			if true {
				return make(map[string]p213_N0)
			}
			return func() map[string]p213_N0 {
			if true {
				return map[string]p213_N0{"Go": p213_N0("a")}
			}
			return map[string]p213_N0(nil)
		}()
		}()
		_ = v9
		var v10 uint8 = 254
		_ = v10
		var any11 any = any(p213_S0{F0: float32(0.1)})
		_ = any11
		var iv12 p213_Getter = p213_Getter(p213_N0("héllo"))
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		for c15 := 2; ; c15-- {
			if c15 <= 0 {
				break
			}
			fmt.Println(any11, v10)
			v16 := ok13
			_ = v16
			var v17 map[int]p213_S1
			_ = v17
		}
		var v18 string
		_ = v18
		var v19 uint32 = 7
		_ = v19
		var v20 [2]int16 = [2]int16{16, 5}
		_ = v20
		if any11.(bool) {
			var v21 [2]int32 = [2]int32{7}
			_ = v21
		}
		switch x22 := any11.(type) {
		case p213_S2:
			fmt.Println("is p213_S2", x22)
		case p213_Summer:
			fmt.Println("is p213_Summer", x22)
		default:
			fmt.Printf("other %T\n", x22)
		}
		v20 = [2]int16{}
		v23 := func() uint {
			if !(p213_S1{F0: p213_N0("\u00e9t\u00e9"), F1: p213_S0{F0: 0.0}, p213_N0: p213_N0("")} != p213_S1{F1: p213_S0{F0: 123.456}, p213_N0: p213_N0(`raw\n`)}) {
				return uint(func() uint64 { v, _ := any11.(uint64); return v }())
			}
			return ((2 * p213_id_uint(3)) ^ uint(p213_id_int8(2)))
		}()
		_ = v23
	})
	p213_run("t1", func() {
		var v24 map[int8]uint64 = map[int8]uint64{3: 17641734058435636004, 100: 0}
		_ = v24
		v25 := (1 &^ (p213_id_uint(5) << (100 - p213_id_int64(9223372036854775806))))
		_ = v25
		var v26 bool = ((v24 != nil) || (v24 == nil))
		_ = v26
		var any27 any = any(p213_N0("\xff\xfe"))
		_ = any27
		var iv28 p213_SumSetter = p213_SumSetter(&p213_S0{F0: float32(1e10)})
		_ = iv28
		ok29 := false
		_ = ok29
		var err30 error
		_ = err30
		iv28 = p213_SumSetter(&p213_S1{F0: p213_N0("x\x00y"), F1: p213_S0{F0: float32(1e-7)}, p213_N0: p213_N0("")})
		v26 = v26
		fmt.Println(err30)
		err30 = error(any27.(p213_Err))
		v31 := [2]float32{float32(-2.25), float32(0.1)}
		_ = v31
		p213_g1()
		switch x32 := err30.(type) {
		case error:
			fmt.Println("is error", x32)
		case p213_Err:
			fmt.Println("is p213_Err", x32)
		case p213_SumSetter:
			fmt.Println("is p213_SumSetter", x32)
		default:
			fmt.Printf("other %T\n", x32)
		}
	})
}

// seed 214
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p214_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p214_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p214_N0 string
func (n p214_N0) Get() int { return len(n) * 5 }
func (n *p214_N0) Inc(d int) { *n += p214_N0(fmt.Sprint(d)) }
func (n p214_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p214_N1 int64
func (n p214_N1) Get() int { return int(n) * 8 }
func (n *p214_N1) Inc(d int) { *n += p214_N1(d) }
func (n p214_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p214_Err struct { Code int; Msg string }
func (e p214_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p214_S0 struct {
	F0 uint8
	F1 [2]uint
	p214_N0
}
func (s p214_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.p214_N0) }
func (s *p214_S0) Set(v int) { s.F0 = uint8(v) }
type p214_S1 struct {
	F0 int16
}
func (s p214_S1) Sum() int { return int(s.F0) }
func (s *p214_S1) Set(v int) { s.F0 = int16(v) }
type p214_Getter interface { Get() int }
type p214_Summer interface { Sum() int }
type p214_SumSetter interface {
	p214_Summer
	Set(int)
}
func p214_f0(a0 int, a1 float64) p214_N0 {
	return p214_N0(fmt.Sprintf("%T", func() (r rune) {
	for _, c := range "12" {
		r += c
	}
	return
}()))
}
func p214_f1(a0 p214_S1) bool {
	v1 := p214_S0{F0: 1, F1: [2]uint{10, 7}}
	_ = v1
	var v2 [][2]uint64 = [][2]uint64{[2]uint64{}}
	_ = v2
	v3 := [2]int{(-9223372036854775807), 1}
	_ = v3
	return false
}
func p214_f2(a0 uint8) []uint {
	v4 := (+(-((-1) - p214_id_int(2))))
	_ = v4
	v5 := int64((^(v4 >> 9)))
	_ = v5
	v6 := [4]p214_Summer{p214_Summer(p214_S0{F1: [2]uint{18446744073709551615, 0}})}
	_ = v6
	return []uint{0, 18446744073709551614}
}
func p214_g0() {
	var wg8 sync.WaitGroup
	var mu9 sync.Mutex
	acc10 := 0
	for i := 0; i < 1; i++ {
		wg8.Add(1)
		go func(k int) {
			defer wg8.Done()
			mu9.Lock()
			acc10 += k * k
			mu9.Unlock()
		}(i)
	}
	wg8.Wait()
	fmt.Println("acc", acc10)
	fmt.Println(p214_S0{F1: [2]uint{}, p214_N0: p214_N0("hello")})
	fmt.Println(p214_S1{})
}
func p214_g1() (p214_N0, error) {
	v11 := func() float64 {
		if (p214_N0("") > p214_f0((-2), float64(0.0))) {
			return float64(1e10)
		}
		return ((1e-7 * p214_id_float64(0.0)) + float64(0.0))
	}()
	_ = v11
	v12 := p214_S1{F0: (-2)}
	_ = v12
	println(v11)
	println(v11)
	if strings.HasPrefix("\xff\xfe", "a") {
		return p214_N0(""), p214_Err{4, "bad"}
	}
	return p214_N0(("hello" + `raw\n`)), nil
}
func p214_id_float64(x float64) float64 { return x }
func p214_id_int(x int) int { return x }
func p214_id_int16(x int16) int16 { return x }
func p214_id_int8(x int8) int8 { return x }
func p214_id_string(x string) string { return x }
func p214_id_uint8(x uint8) uint8 { return x }
func p214_main() {
	p214_run("t0", func() {
		var v13 int32
		_ = v13
		var v14 map[string][4]uint16
		_ = v14
		v15 := map[uint16]string{}
		_ = v15
		v16 := p214_S0{F0: 10, F1: [2]uint{5}}
		_ = v16
		v17 := func() string {
			if (("€" + "x\x00y") >= p214_id_string(("€" + "a"))) {
				return "hello"
			}
			return "ab cd ef"
		}()
		_ = v17
		var any18 any = any(((-2) + p214_id_int(10)))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		switch x21 := any18.(type) {
		case *p214_S1:
			fmt.Println("is *p214_S1", x21)
		default:
			fmt.Printf("other %T\n", x21)
		}
		fmt.Print(v13, "\n")
		me22 := p214_S0.Sum
		fmt.Println("method expr", me22(v16))
		v14 = v14
		fmt.Println(v13)
		v16.F0, v16.F0 = v16.F0, v16.F0
	})
	p214_run("t1", func() {
		var v23 int64 = (-9223372036854775807)
		_ = v23
		v24 := (strings.Count(("Go" + "a"), "") + ((9223372036854775807 ^ p214_id_int((-2))) >> (255 - p214_id_uint8(0))))
		_ = v24
		var any25 any = any(map[int]uint64(nil))
		_ = any25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		fmt.Printf("%d\n", v24)
		for range "Go" {
		}
		ok26 = ok26
		fmt.Println(p214_S1{F0: (-7)})
		v28 := (^((5 * p214_id_int16((-32768))) >> ((-1) - p214_id_int8(7))))
		_ = v28
		if (any25 == nil) {
			panic("true")
		}
	})
}

// seed 215
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p215_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p215_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p215_N0 uint8
func (n p215_N0) Get() int { return int(n) * 2 }
func (n *p215_N0) Inc(d int) { *n += p215_N0(d) }
func (n p215_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p215_Err struct { Code int; Msg string }
func (e p215_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p215_S0 struct {
	F0 int16
	p215_N0
}
func (s p215_S0) Sum() int { return int(s.F0) + int(s.p215_N0) }
func (s *p215_S0) Set(v int) { s.F0 = int16(v) }
type p215_S1 struct {
	F0 p215_S0
	p215_N0
}
func (s p215_S1) Sum() int { return int(s.p215_N0) }
func (s *p215_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p215_S2 struct {
	F0 map[uint16]int
	F1 p215_S1
	p215_N0
}
func (s p215_S2) Sum() int { return len(s.F0) + int(s.p215_N0) }
func (s *p215_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p215_Getter interface { Get() int }
type p215_Summer interface { Sum() int }
type p215_SumSetter interface {
	p215_Summer
	Set(int)
}
func p215_f0(a0 float32, a1 p215_S0) int8 {
	return (-(0 &^ p215_id_int8(10)))
}
func p215_f1() p215_S1 {
	return func() p215_S1 {
	if ((float64(-0.5) - p215_id_float64(7.0)) <= (-2.25 - p215_id_float64(float64(0.0)))) {
		return p215_S1{F0: p215_S0{F0: 7, p215_N0: p215_N0(100)}, p215_N0: p215_N0(255)}
	}
	return p215_S1{F0: p215_S0{p215_N0: p215_N0(2)}}
}()
}
func p215_f2(a0 int, a1 [2]string) []string {
	v1 := ((-9223372036854775807) &^ p215_id_int64((-1)))
	_ = v1
	var v2 uint32 = 0
	_ = v2
	return append(append([]string{`raw\n`, "\xff\xfe"}, fmt.Sprintf("%T", a0)), func() string {
	if false {
		return "-3"
	}
	return strconv.Itoa(a0)
}())
}
func p215_f3(a0 []int, a1 [2]bool) float64 {
	var v3 int
	_ = v3
	var v4 uint8 = (func() uint8 {
		if strings.HasPrefix("\xff\xfe", "a") {
			return (2 | p215_id_uint8(2))
		}
		return uint8(p215_id_uint8(255))
	}() + (uint8(p215_id_uint32(1)) | (255 & p215_id_uint8(10))))
	_ = v4
	v5 := func() int {
		if false {
			return (2 + p215_id_int(5))
		}
		return strings.Count(("true" + "x\x00y"), "é")
	}()
	_ = v5
	return float64(p215_id_int64((-5975188070929995780)))
}
func p215_g0(a0 int) {
	a0 &= int(int8(p215_id_uint64(8)))
	if (false && false) {
		panic(true)
	}
}
func p215_g1(a0 map[uint16]uint) (p215_S0, error) {
	var v6 [2]int32 = [2]int32{}
	_ = v6
	if (2 <= p215_id_uint64(0)) {
		return p215_S0{}, p215_Err{3, "bad"}
	}
	return func() p215_S0 {
	if (float64(-0.5) >= p215_id_float64(float64(1e-7))) {
		return p215_S0{p215_N0: p215_N0(0)}
	}
	return p215_S0{}
}(), nil
}
func p215_g2(a0 p215_N0) (int, error) {
	var v7 string = "\xff\xfe"
	_ = v7
	v8 := p215_S0{p215_N0: p215_N0(7)}
	_ = v8
	var v9 uint8 = 10
	_ = v9
	if strings.HasPrefix("héllo", "a") {
		return int(0), p215_Err{7, "bad"}
	}
	return func() int {
	if ("Go" != p215_id_string("12")) {
		return 9223372036854775806
	}
	return int(p215_id_int8((-128)))
}(), nil
}
func p215_id_bool(x bool) bool { return x }
func p215_id_float64(x float64) float64 { return x }
func p215_id_int(x int) int { return x }
func p215_id_int16(x int16) int16 { return x }
func p215_id_int64(x int64) int64 { return x }
func p215_id_int8(x int8) int8 { return x }
func p215_id_p215_N0(x p215_N0) p215_N0 { return x }
func p215_id_string(x string) string { return x }
func p215_id_uint32(x uint32) uint32 { return x }
func p215_id_uint64(x uint64) uint64 { return x }
func p215_id_uint8(x uint8) uint8 { return x }
func p215_main() {
	p215_run("t0", func() {
		v10 := ((p215_N0(5) - (p215_N0(255) * p215_id_p215_N0(p215_N0(7)))) + (-p215_id_p215_N0(p215_N0(1))))
		_ = v10
		var v11 uint64 = 2425445978716057899
		_ = v11
		var any12 any = any(bool(!false))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		for i15 := 0; i15 < 4; i15++ {
			var v16 p215_N0 = (p215_N0((3207687457 * p215_id_uint32(5))) + p215_N0(3))
			_ = v16
			fmt.Println(v11)
			var v17 p215_N0 = v10
			_ = v17
		}
		v18 := (func() uint8 {
			if (any12 == any12) {
				return uint8(p215_id_uint32(4294967294))
			}
			return 10
		}() ^ 0)
		_ = v18
		if ok13 {
			var v19 p215_S2 = p215_S2{}
			_ = v19
			v19.Set((3 + p215_id_int((-9223372036854775808))))
		} else {
			if true {
				v10 ^= (p215_id_p215_N0(p215_N0(0)) >> (1 | p215_id_int8((-7))))
				if (2 <= v11) {
					panic(true)
				}
			}
		}
		for range "true" {
		}
		v20 := func() uint8 {
			if ok13 {
				return v18
			}
			return (-(v18 & 3))
		}()
		_ = v20
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(-1)
		fmt.Println("closure", a23, a24, cnt22)
		v20 = func() uint8 {
			if (ok13 || true) {
				return (0 - p215_id_uint8(5))
			}
			return v18
		}()
		var v25 p215_SumSetter = p215_SumSetter(&p215_S0{})
		_ = v25
		switch x26 := err14.(type) {
		case error:
			fmt.Println("is error", x26)
		case p215_SumSetter:
			fmt.Println("is p215_SumSetter", x26)
		default:
			fmt.Printf("other %T\n", x26)
		}
	})
	p215_run("t1", func() {
		var v27 bool = true
		_ = v27
		var v28 map[uint16]map[bool]uint32
		_ = v28
		v29 := p215_S2{F0: map[uint16]int(nil), F1: p215_S1{F0: p215_S0{F0: 100, p215_N0: p215_N0(0)}, p215_N0: p215_N0(0)}, p215_N0: p215_N0(3)}
		_ = v29
		v30 := [3]p215_N0{p215_N0(0)}
		_ = v30
		var any31 any = any(string("héllo"))
		_ = any31
		var iv32 p215_SumSetter = p215_SumSetter(&p215_S0{})
		_ = iv32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		var v35 []uint16 = []uint16(nil)
		_ = v35
		var v36 []int8
		_ = v36
		v37 := v29.F1
		_ = v37
		for k38, e39 := range v30 {
			_, _ = k38, e39
			cnt41 := 0
			fn40 := func(d int) int {
				cnt41 += d
				return cnt41
			}
			a42 := fn40(1)
			a43 := fn40(-1)
			fmt.Println("closure", a42, a43, cnt41)
			_, _ = p215_g1(map[uint16]uint(nil))
			if v27 {
				panic(true)
			}
		}
		v44, err45 := p215_g2(v29.p215_N0)
		if err45 != nil {
			fmt.Println("error:", err45)
		}
		_ = v44
		v28 = v28
		cnt47 := 0
		fn46 := func(d int) int {
			cnt47 += d
			return cnt47
		}
		a48 := fn46(1)
		a49 := fn46(2)
		fmt.Println("closure", a48, a49, cnt47)
		for c50 := 0; ; c50-- {
			if c50 <= 0 {
				break
			}
			v51 := (0 + p215_id_uint64(7))
			_ = v51
			switch x52 := err34.(type) {
			case p215_Summer:
				fmt.Println("is p215_Summer", x52)
			case p215_SumSetter:
				fmt.Println("is p215_SumSetter", x52)
			case nil:
				fmt.Println("nil", x52)
			default:
				fmt.Printf("other %T\n", x52)
			}
		}
		L53:
		for i54 := 0; i54 < 3; i54++ {
			v55 := (1 * func() int16 {
				if (v36 != nil) {
					return int16(p215_id_uint64(5))
				}
				return (p215_id_int16((-32768)) << 37)
			}())
			_ = v55
			if true {
				continue L53
			}
		}
		p215_g0(v29.Get())
		L56:
		for c57 := 3; ; c57-- {
			if c57 <= 0 {
				break
			}
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			v58 := p215_S0{F0: 2, p215_N0: p215_N0(5)}
			_ = v58
			switch (0 * (^p215_id_int8(100))) {
			case 126:
				fmt.Println("case", "-3")
				fallthrough
			case 14, 127:
				me59 := p215_S1.Sum
				fmt.Println("method expr", me59(v37))
				cnt61 := 0
				fn60 := func(d int) int {
					cnt61 += d
					return cnt61
				}
				a62 := fn60(1)
				a63 := fn60(-2)
				fmt.Println("closure", a62, a63, cnt61)
				fmt.Println("case", "true")
				fallthrough
			case (-1):
				cnt65 := 0
				fn64 := func(d int) int {
					cnt65 += d
					return cnt65
				}
				a66 := fn64(1)
				a67 := fn64(2)
				fmt.Println("closure", a66, a67, cnt65)
				if (err45 != nil) {
					panic("\xff\xfe")
				}
				fmt.Println("case", "a")
			}
			if true {
				continue L56
			}
		}
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	})
	p215_run("t2", func() {
		var v68 p215_N0 = p215_N0(uint16(p215_id_int8(1)))
		_ = v68
		var v69 any = any(map[string]int{"\xff\xfe": (-7), "12": 9223372036854775806, "€": 7, "true": 9223372036854775806})
		_ = v69
		var any70 any = any(p215_S2{F0: make(map[uint16]int), F1: p215_S1{F0: p215_S0{F0: (-1), p215_N0: p215_N0(2)}, p215_N0: p215_N0(0)}})
		_ = any70
		var iv71 p215_Getter = p215_Getter(p215_S0{F0: 5, p215_N0: p215_N0(0)})
		_ = iv71
		ok72 := false
		_ = ok72
		var err73 error
		_ = err73
		v74 := ((1 - (9223372036854775806 & p215_id_int64(5))) ^ 9223372036854775806)
		_ = v74
		if (any70 == any70) {
			panic(-1)
		}
		switch x75 := iv71.(type) {
		case p215_S1:
			fmt.Println("is p215_S1", x75)
		case p215_Getter:
			fmt.Println("is p215_Getter")
			_ = x75
		default:
			fmt.Printf("other %T\n", x75)
		}
		cnt77 := 0
		fn76 := func(d int) int {
			cnt77 += d
			return cnt77
		}
		a78 := fn76(1)
		a79 := fn76(-3)
		fmt.Println("closure", a78, a79, cnt77)
		fmt.Println(err73, v68, v69)
		v69 = func() any {
			if (18 < p215_id_int8(100)) {
				return any(p215_S1{p215_N0: p215_N0(254)})
			}
			return any(uint8(3))
		}()
	})
	p215_run("t3", func() {
		v80 := p215_S2{F0: map[uint16]int{65534: 100}, F1: p215_S1{F0: p215_S0{}}, p215_N0: p215_N0(5)}
		_ = v80
		v81 := p215_S2{F0: map[uint16]int{1: (-7)}, F1: p215_S1{F0: p215_S0{F0: (-32768), p215_N0: p215_N0(0)}}}
		_ = v81
		var any82 any = any((p215_id_p215_N0(p215_N0(255)) << 8))
		_ = any82
		var iv83 p215_SumSetter = p215_SumSetter(&p215_S2{F1: p215_S1{F0: p215_S0{p215_N0: p215_N0(254)}, p215_N0: p215_N0(5)}, p215_N0: p215_N0(100)})
		_ = iv83
		ok84 := false
		_ = ok84
		var err85 error
		_ = err85
		for range "ab cd ef" {
		}
		iv83 = p215_SumSetter(&p215_S1{p215_N0: p215_N0(1)})
		var v86 float32 = float32(-2.25)
		_ = v86
		switch x87 := err85.(type) {
		case error:
			fmt.Println("is error", x87)
		case nil:
			fmt.Println("nil", x87)
		default:
			fmt.Printf("other %T\n", x87)
		}
		v80.F0 = map[uint16]int{0: 10, 5: 9223372036854775806, 7: 100}
		fmt.Printf("%T\n", iv83)
		ch88 := make(chan int)
		go func() {
			defer close(ch88)
			for i := 0; i < 1; i++ {
				ch88 <- (-9223372036854775807)
			}
		}()
		for x89 := range ch88 {
			fmt.Println("recv", x89)
		}
		fmt.Println(any82, v80)
		me90 := p215_S2.Sum
		fmt.Println("method expr", me90(v81))
		v80.F1 = p215_S1{F0: p215_S0{p215_N0: p215_N0(1)}, p215_N0: p215_N0(7)}
		v80.F1, v80.F1 = v80.F1, v80.F1
	})
}

// seed 216
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p216_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p216_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p216_N0 int32
func (n p216_N0) Get() int { return int(n) * 8 }
func (n *p216_N0) Inc(d int) { *n += p216_N0(d) }
func (n p216_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p216_Err struct { Code int; Msg string }
func (e p216_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p216_S0 struct {
	F0 int
	p216_N0
}
func (s p216_S0) Sum() int { return int(s.F0) + int(s.p216_N0) }
func (s *p216_S0) Set(v int) { s.F0 = int(v) }
type p216_S1 struct {
	F0 uint32
	F1 p216_N0
	p216_S0
}
func (s p216_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p216_S1) Set(v int) { s.F0 = uint32(v) }
type p216_S2 struct {
	F0 float32
	F1 uint64
	F2 bool
}
func (s p216_S2) Sum() int { return int(s.F1) }
func (s *p216_S2) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p216_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p216_Getter interface { Get() int }
type p216_Summer interface { Sum() int }
type p216_SumSetter interface {
	p216_Summer
	Set(int)
}
func p216_f0(a0 uint64, a1 any) uint32 {
	var v1 p216_S1
	_ = v1
	return func() uint32 {
	if (func() uint64 { v, _ := a1.(uint64); return v }() <= func() uint64 { v, _ := a1.(uint64); return v }()) {
		return (v1.F0 * uint32(p216_id_int16(17332)))
	}
	return (^uint32(p216_id_int32(100)))
}()
}
func p216_f1(a0 p216_N0, a1 map[int]uint8) map[string]int {
	v2 := map[uint16]int64{100: (-5), 2: (-12), 0: 100, 7: 1}
	_ = v2
	var v3 int = ((0 + a0.Get()) + 100)
	_ = v3
	return map[string]int{"日本語": (-18), "x\x00y": (-9223372036854775807)}
}
func p216_f2(a0 int, a1 p216_S2, a2 p216_N0) uint8 {
	return (p216_id_string("")[1:] + "\u00e9t\u00e9")[p216_id_int(1)]
}
func p216_g0(a0 float32, a1 string) (float32, error) {
	a1 = fmt.Sprintf("%#v", strings.Contains(a1, "l"))
	if (false && false) {
		return float32(0), p216_Err{5, "bad"}
	}
	return a0, nil
}
func p216_g1() (uint8, error) {
	v4 := int32(p216_id_int((-9223372036854775808)))
	_ = v4
	var v5 p216_N0
	_ = v5
	if (2 == p216_id_int8(112)) {
		return uint8(0), p216_Err{3, "bad"}
	}
	return (p216_id_uint8(0) << (0 & p216_id_uint32(1386549556))), nil
}
func p216_g2(a0 map[string]uint64, a1 p216_S2, a2 uint32) (string, error) {
	a0["\xff\xfe"] &= (1 & (p216_id_uint64(7) << 42))
	a1.F1 |= (0 + (^p216_id_uint64(100)))
	a0["\u00e9t\u00e9"] *= ((0 + p216_id_uint64(0)) % 3)
	var v6 p216_N0 = ((p216_N0(168662702) * (p216_N0(2) ^ p216_id_p216_N0(p216_N0(5)))) % (-(p216_N0((-1)) - p216_id_p216_N0(p216_N0((-824720759))))))
	_ = v6
	if true {
		return "", p216_Err{1, "bad"}
	}
	return func() string {
	if (float64(1e-7) <= p216_id_float64(1e-7)) {
		return ("-3" + "a\tb")
	}
	return "héllo"
}(), nil
}
func p216_id_float32(x float32) float32 { return x }
func p216_id_float64(x float64) float64 { return x }
func p216_id_int(x int) int { return x }
func p216_id_int16(x int16) int16 { return x }
func p216_id_int32(x int32) int32 { return x }
func p216_id_int64(x int64) int64 { return x }
func p216_id_int8(x int8) int8 { return x }
func p216_id_p216_N0(x p216_N0) p216_N0 { return x }
func p216_id_string(x string) string { return x }
func p216_id_uint(x uint) uint { return x }
func p216_id_uint32(x uint32) uint32 { return x }
func p216_id_uint64(x uint64) uint64 { return x }
func p216_id_uint8(x uint8) uint8 { return x }
func p216_main() {
	p216_run("t0", func() {
		var v7 float64 = float64(-2.25)
		_ = v7
		v8 := error(p216_Err{Code: 5, Msg: "日本語"})
		_ = v8
		var any9 any = any(int(9223372036854775807))
		_ = any9
		var iv10 p216_Getter = p216_Getter(any9.(p216_N0))
		_ = iv10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		v8 = error(nil)
		var v13 int32
		_ = v13
		_, _ = p216_g0(float32(iv10.Get()), "日本語")
		var v14 string = "-3"
		_ = v14
	})
	p216_run("t1", func() {
		var v15 [3]int = [3]int{(-9223372036854775807), (-9223372036854775808), 9223372036854775806}
		_ = v15
		var v16 uint
		_ = v16
		var v17 int = strings.Count((string([]uint8{100}) + "a\tb"), "a")
		_ = v17
		var any18 any = any((^p216_id_p216_N0(p216_N0((-7)))))
		_ = any18
		var iv19 p216_Summer = p216_Summer(func() p216_S1 { v, _ := any18.(p216_S1); return v }())
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		v16 *= ((+v16) ^ 13)
		for i22 := 0; i22 < 2; i22++ {
		}
		defer fmt.Println("deferred arg", any18)
		defer func() {
			fmt.Println("deferred closure", any18)
		}()
		v15 = func() [3]int { v, _ := any18.([3]int); return v }()
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
	})
	p216_run("t2", func() {
		var v23 [2]int64 = [2]int64{8322521100866090025}
		_ = v23
		var v24 string = "Go"
		_ = v24
		var v25 map[int8]p216_N0
		_ = v25
		var any26 any = any((-p216_id_int64(3)))
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		fmt.Println(int16((-2)))
		var v29 uint32
		_ = v29
		if strings.Contains(fmt.Sprintf("%T", ok27), "l") {
			if strings.Contains(v24, "l") {
				panic(p216_N0(100))
			}
			fmt.Println(v24, ok27)
		} else {
			switch x30 := any26.(type) {
			case float64:
				fmt.Println("is float64", x30)
			case string:
				fmt.Println("is string", x30)
			case nil:
				fmt.Println("nil", x30)
			default:
				fmt.Printf("other %T\n", x30)
			}
			L31:
			for i32 := 0; i32 < 2; i32++ {
				v33 := func() uint64 { v, _ := any26.(uint64); return v }()
				_ = v33
				fmt.Println(i32, v24, ok27)
				var v34 p216_N0
				_ = v34
				fmt.Println(v33, v25, i32)
				if true {
					continue L31
				}
			}
		}
		delete(v25, 7)
		for k35, e36 := range v24 {
			_, _ = k35, e36
			_, _ = p216_g2(map[string]uint64{"true": 10, "a\tb": 0}, p216_S2{F0: float32(0.0), F1: 0, F2: false}, v29)
			e36 <<= 1
			if (any26 == any(uint8(7))) {
				fmt.Println(ok27)
				v25 = v25
			} else {
				v25[3] >>= 2
			}
		}
		n39 := 0
		for range v25 {
			n39++
		}
		fmt.Println("len", n39)
		for k37 := range v25 {
			_ = k37
		}
		fmt.Println((uint64(p216_id_uint8(255)) > (5 | p216_id_uint64(18446744073709551614))))
		ok27 = ((-p216_id_float64(float64(0.1))) <= float64(p216_id_int64((-7))))
		ch40 := make(chan string)
		go func() {
			defer close(ch40)
			for i := 0; i < 3; i++ {
				ch40 <- (v24 + v24)
			}
		}()
		for x41 := range ch40 {
			fmt.Println("recv", x41)
		}
		v24 += string([]int32(nil))
		if (err28 == nil) {
			fmt.Printf("%+v %+v %t\n", v29, v23, ok27)
			v42, err43 := p216_g0((7.0 + (1e10 / p216_id_float32(7.0))), func() string {
				if (any26 == any26) {
					return string([]int32{1})
				}
				return (v24 + "Go")
			}())
			if err43 != nil {
				fmt.Println("error:", err43)
			}
			_ = v42
		} else {
			println(v29)
			fmt.Println(v23)
		}
	})
	p216_run("t3", func() {
		var v44 string = "ab cd ef"
		_ = v44
		v45 := func() string {
			if strings.Contains(`raw\n`, "l") {
				return fmt.Sprintf("%T", (0.1 / p216_id_float32(float32(-2.25))))
			}
			return ""
		}()
		_ = v45
		v46 := p216_S2{F0: float32(123.456), F1: 3, F2: true}
		_ = v46
		var v47 uint32 = 3
		_ = v47
		var v48 map[uint16]map[string]int8
		_ = v48
		var any49 any = any((3 + p216_id_int32(0)))
		_ = any49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		v48[100] = func() map[string]int8 {
			if false {
				return map[string]int8{"Go": (-7), "a": 1}
			}
			return map[string]int8{"Go": 0}
		}()
		v52 := map[string][2]string{"12": [2]string{}}
		_ = v52
		switch x53 := err51.(type) {
		case p216_Err:
			fmt.Println("is p216_Err", x53)
		case error:
			fmt.Println("is error", x53)
		case p216_SumSetter:
			fmt.Println("is p216_SumSetter", x53)
		default:
			fmt.Printf("other %T\n", x53)
		}
		var v54 int
		_ = v54
		v55, ok56 := v52["ab cd ef"]
		fmt.Println("comma-ok", ok56)
		_ = v55
	})
}

// seed 217
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p217_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p217_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p217_N0 int32
func (n p217_N0) Get() int { return int(n) * 3 }
func (n *p217_N0) Inc(d int) { *n += p217_N0(d) }
func (n p217_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p217_N1 uint8
func (n p217_N1) Get() int { return int(n) * 4 }
func (n *p217_N1) Inc(d int) { *n += p217_N1(d) }
func (n p217_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p217_Err struct { Code int; Msg string }
func (e p217_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p217_S0 struct {
	F0 string
	F1 []uint8
	p217_N1
}
func (s p217_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.p217_N1) }
func (s *p217_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p217_S1 struct {
	F0 p217_S0
}
func (s p217_S1) Sum() int { return 0 }
func (s *p217_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p217_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p217_Getter interface { Get() int }
type p217_Summer interface { Sum() int }
type p217_SumSetter interface {
	p217_Summer
	Set(int)
}
func p217_f0(a0 uint, a1 bool) uint {
	var v1 []int8
	_ = v1
	v2 := ((^((-9223372036854775807) + p217_id_int64(6253160189257696170))) << (uint64(p217_id_int(10)) & (0 & p217_id_uint64(7))))
	_ = v2
	return a0
}
func p217_f1() map[uint16]int16 {
	var v3 bool
	_ = v3
	v4 := ((-p217_id_uint16(0)) + uint16((-p217_id_uint64(1))))
	_ = v4
	return map[uint16]int16{}
}
func p217_f2(a0 uint32, a1 float32, a2 bool) any {
	return func() any {
	if true {
		return any(p217_N0((-2)))
	}
	return any(p217_N1(100))
}()
}
func p217_g0(a0 p217_N0, a1 uint16) {
	var wg6 sync.WaitGroup
	var mu7 sync.Mutex
	acc8 := 0
	for i := 0; i < 1; i++ {
		wg6.Add(1)
		go func(k int) {
			defer wg6.Done()
			mu7.Lock()
			acc8 += k * k
			mu7.Unlock()
		}(i)
	}
	wg6.Wait()
	fmt.Println("acc", acc8)
	v9 := func() [1][1]uint8 {
		if false {
			return [1][1]uint8{}
		}
		return func() [1][1]uint8 {
		if (false != p217_id_bool(true)) {
			return [1][1]uint8{[1]uint8{}}
		}
		return [1][1]uint8{[1]uint8{}}
	}()
	}()
	_ = v9
	fmt.Printf("%T\n", v9)
	if strings.HasPrefix(strconv.Itoa((-9223372036854775808)), "a") {
		fmt.Println(len([]int(nil)))
	}
	fmt.Println(func() p217_S0 {
		if strings.Contains("hello", "l") {
			return p217_S0{p217_N1: p217_N1(10)}
		}
		return p217_S0{F0: "日本語", F1: []uint8{254, 0, 40, 1}, p217_N1: p217_N1(0)}
	}())
}
func p217_g1(a0 uint, a1 float64) {
	var wg11 sync.WaitGroup
	var mu12 sync.Mutex
	acc13 := 0
	for i := 0; i < 3; i++ {
		wg11.Add(1)
		go func(k int) {
			defer wg11.Done()
			mu12.Lock()
			acc13 += k * k
			mu12.Unlock()
		}(i)
	}
	wg11.Wait()
	fmt.Println("acc", acc13)
	fmt.Printf("%o %v %d\n", a0, a1, a0)
	v14 := func() uint32 {
		if (p217_N1(254) != p217_N1(p217_id_uint8(100))) {
			return (p217_id_uint32(2185485488) >> (p217_id_uint64(0) << 3))
		}
		return func() uint32 {
		if ("\xff\xfe" <= p217_id_string("")) {
			return (5 * p217_id_uint32(1))
		}
		return (0 - p217_id_uint32(4294967294))
	}()
	}()
	_ = v14
}
func p217_g2() ([3]int8, error) {
	v15 := [1]uint32{10}
	_ = v15
	v15[p217_at(1)] = 0
	for k16, e17 := range v15 {
		_, _ = k16, e17
	}
	switch ((-128) * p217_id_int8((-127))) {
	case (-128):
		fmt.Println("case", "Go")
	}
	if (false || false) {
		return [3]int8{}, p217_Err{2, "bad"}
	}
	return [3]int8{}, nil
}
func p217_id_bool(x bool) bool { return x }
func p217_id_int(x int) int { return x }
func p217_id_int32(x int32) int32 { return x }
func p217_id_int64(x int64) int64 { return x }
func p217_id_int8(x int8) int8 { return x }
func p217_id_p217_N1(x p217_N1) p217_N1 { return x }
func p217_id_string(x string) string { return x }
func p217_id_uint16(x uint16) uint16 { return x }
func p217_id_uint32(x uint32) uint32 { return x }
func p217_id_uint64(x uint64) uint64 { return x }
func p217_id_uint8(x uint8) uint8 { return x }
func p217_main() {
	p217_run("t0", func() {
		var v18 [3]p217_S0 = func() [3]p217_S0 {
			if !strings.Contains("日本語", "l") {
				return [3]p217_S0{}
			}
			return [3]p217_S0{p217_S0{F0: "\xff\xfe", F1: []uint8{7}, p217_N1: p217_N1(162)}, p217_S0{}, p217_S0{F0: "", p217_N1: p217_N1(3)}}
		}()
		_ = v18
		v19 := [2]int64{}
		_ = v19
		var any20 any = any(string("\u00e9t\u00e9"))
		_ = any20
		ok21 := false
		_ = ok21
		var err22 error
		_ = err22
		for c23 := 1; ; c23-- {
			if c23 <= 0 {
				break
			}
			for i24 := 0; i24 < 4; i24++ {
				var v25 int = len(map[string]int{`raw\n`: 7, "-3": 0})
				_ = v25
			}
			var v26 [3]p217_N0 = [3]p217_N0{p217_N0(14), p217_N0(10), p217_N0(2147483646)}
			_ = v26
			for i27 := 0; i27 < 0; i27++ {
				v18 = v18
			}
			v18[p217_at(2)] = p217_S0{}
		}
		if ((p217_N1(5) == p217_id_p217_N1(p217_N1(1))) && (any20 == nil)) {
			ok21 = true
		} else {
			fmt.Printf("%#v %v %+v\n", v18, v18, any20)
		}
		any20 = any20.(any)
		v18 = [3]p217_S0{p217_S0{F0: "€", p217_N1: p217_N1(5)}}
		var v28 uint16 = 10
		_ = v28
		v18 = v18
		if true {
			fmt.Printf("%-4d| %T\n", v28, v19)
			v29, err30 := p217_g2()
			if err30 != nil {
				fmt.Println("error:", err30)
			}
			_ = v29
			ok21 = (((-5) * p217_id_int((-7))) <= int(p217_id_int32(2147483646)))
		} else {
			for i31 := 0; i31 < 3; i31++ {
				v18 = [3]p217_S0{}
				p217_g1(18446744073709551614, float64(7.0))
				cnt33 := 0
				fn32 := func(d int) int {
					cnt33 += d
					return cnt33
				}
				a34 := fn32(1)
				a35 := fn32(-1)
				fmt.Println("closure", a34, a35, cnt33)
				err22 = error(p217_Err{Msg: "true"})
			}
		}
	})
	p217_run("t1", func() {
		var v36 int
		_ = v36
		var v37 int8
		_ = v37
		var v38 int
		_ = v38
		var v39 uint8 = uint8(uint16(p217_id_int32(2147483647)))
		_ = v39
		v40 := [3]int{v36, 1}
		_ = v40
		var any41 any = any(v36)
		_ = any41
		var iv42 p217_Getter = p217_Getter(nil)
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		if (iv42 == nil) {
			panic(6)
		}
		defer fmt.Println("deferred arg", v38)
		defer func() {
			fmt.Println("deferred closure", v38)
		}()
		fmt.Println(v37, v36, v38)
	})
}

// seed 218
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p218_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p218_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p218_N0 int32
func (n p218_N0) Get() int { return int(n) * 2 }
func (n *p218_N0) Inc(d int) { *n += p218_N0(d) }
func (n p218_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p218_N1 int64
func (n p218_N1) Get() int { return int(n) * 6 }
func (n *p218_N1) Inc(d int) { *n += p218_N1(d) }
func (n p218_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p218_Err struct { Code int; Msg string }
func (e p218_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p218_S0 struct {
	F0 map[int]string
	p218_N1
}
func (s p218_S0) Sum() int { return len(s.F0) + int(s.p218_N1) }
func (s *p218_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p218_S1 struct {
	F0 int
	*p218_S0
}
func (s p218_S1) Sum() int { return int(s.F0) }
func (s *p218_S1) Set(v int) { s.F0 = int(v) }
type p218_S2 struct {
	F0 int64
	*p218_S1
}
func (s p218_S2) Sum() int { return int(s.F0) }
func (s *p218_S2) Set(v int) { s.F0 = int64(v) }
type p218_Getter interface { Get() int }
type p218_Summer interface { Sum() int }
type p218_SumSetter interface {
	p218_Summer
	Set(int)
}
func p218_f0(a0 error, a1 map[uint16]int8) uint32 {
	return 4294967294
}
func p218_f1(a0 uint, a1 p218_S0, a2 int32) map[int8]bool {
	var v1 p218_S0 = a1
	_ = v1
	return map[int8]bool{}
}
func p218_f2(a0 uint64, a1 p218_N1) uint64 {
	v2 := func() p218_N0 {
		if true {
			return ((p218_N0(0) / p218_id_p218_N0(p218_N0(3))) & (p218_N0(2) & p218_id_p218_N0(p218_N0(490586588))))
		}
		return (p218_id_p218_N0(p218_N0(10)) >> (1 * p218_id_uint32(7)))
	}()
	_ = v2
	return ((uint64(p218_id_int16(32766)) | (a0 - a0)) ^ ((a0 >> 55) << 4))
}
func p218_g0(a0 uint32, a1 bool, a2 p218_N1) (int16, error) {
	fmt.Printf("%#v\n", a1)
	var v3 string = "ab cd ef"
	_ = v3
	if strings.Contains("a", "l") {
		return int16(0), p218_Err{7, "bad"}
	}
	return int16((10 & p218_id_uint64(0))), nil
}
func p218_id_float64(x float64) float64 { return x }
func p218_id_int(x int) int { return x }
func p218_id_int16(x int16) int16 { return x }
func p218_id_int32(x int32) int32 { return x }
func p218_id_int8(x int8) int8 { return x }
func p218_id_p218_N0(x p218_N0) p218_N0 { return x }
func p218_id_uint(x uint) uint { return x }
func p218_id_uint16(x uint16) uint16 { return x }
func p218_id_uint32(x uint32) uint32 { return x }
func p218_id_uint64(x uint64) uint64 { return x }
func p218_id_uint8(x uint8) uint8 { return x }
func p218_main() {
	p218_run("t0", func() {
		v4 := uint((((-18) & p218_id_int(2)) * (7562038975727083398 + p218_id_int(9223372036854775806))))
		_ = v4
		var v5 error
		_ = v5
		var any6 any = any(((-128) &^ p218_id_int8(100)))
		_ = any6
		var iv7 p218_Getter = p218_Getter(p218_N1(3))
		_ = iv7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		fmt.Println(any6)
		any6 = any(float64(p218_id_int8((-1))))
		switch x10 := err9.(type) {
		case p218_SumSetter:
			fmt.Println("is p218_SumSetter")
			_ = x10
		case p218_Err:
			fmt.Println("is p218_Err", x10)
		case error:
			fmt.Println("is error", x10)
		default:
			fmt.Printf("other %T\n", x10)
		}
	})
	p218_run("t1", func() {
		v11 := string(rune(int32(p218_id_uint(0))))
		_ = v11
		var v12 p218_S1 = p218_S1{}
		_ = v12
		v13 := fmt.Sprint(int16(p218_id_int16((-2))))
		_ = v13
		var v14 p218_S1
		_ = v14
		var any15 any = any([4]int{})
		_ = any15
		var iv16 p218_Getter = p218_Getter(p218_N0(3))
		_ = iv16
		ok17 := false
		_ = ok17
		var err18 error
		_ = err18
		var v19 int32 = int32(p218_id_uint16(100))
		_ = v19
		for k20, e21 := range v11 {
			_, _ = k20, e21
			switch x22 := err18.(type) {
			case p218_Summer:
				fmt.Println("is p218_Summer")
				_ = x22
			default:
				fmt.Printf("other %T\n", x22)
			}
			for i23 := 0; i23 < 2; i23++ {
				_, _ = p218_g0((0 * func() uint32 { v, _ := any15.(uint32); return v }()), (func() bool { v, _ := any15.(bool); return v }() || true), p218_N1((0 | p218_id_uint8(0))))
			}
		}
		v14.F0 = (2 - ((-9223372036854775807) - p218_id_int(0)))
		cnt25 := 0
		fn24 := func(d int) int {
			cnt25 += d
			return cnt25
		}
		a26 := fn24(1)
		a27 := fn24(0)
		fmt.Println("closure", a26, a27, cnt25)
	})
	p218_run("t2", func() {
		v28 := map[uint16]int32(nil)
		_ = v28
		v29 := ((((-2) | p218_id_int16(0)) - 32766) + (int16(p218_id_int32((-10))) + 100))
		_ = v29
		var any30 any = any(fmt.Sprintf("%T", uint(1)))
		_ = any30
		var iv31 p218_Getter = p218_Getter(any30.(p218_N0))
		_ = iv31
		ok32 := false
		_ = ok32
		var err33 error
		_ = err33
		v34, err35 := p218_g0(0, (any30.(float64) >= (float64(123.456) * p218_id_float64(123.456))), p218_N1((-1)))
		if err35 != nil {
			fmt.Println("error:", err35)
		}
		_ = v34
		n38 := 0
		for range v28 {
			n38++
		}
		fmt.Println("len", n38)
		for k36 := range v28 {
			_ = k36
		}
		switch int8(p218_id_uint(0)) {
		case 0:
			delete(v28, 0)
			fmt.Println("case", "hello")
		}
		v39, ok40 := v28[5]
		fmt.Println("comma-ok", ok40)
		_ = v39
		v28 = func() map[uint16]int32 {
			if true {
				return v28
			}
			return map[uint16]int32{0: 1}
		}()
		ok32 = ok32
		if (any30 == any(map[string]uint16{"-3": 1, "\u00e9t\u00e9": 65534, "": 1})) {
			panic(errors.New("x\x00y"))
		}
	})
}

// seed 219
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p219_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p219_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p219_N0 int64
func (n p219_N0) Get() int { return int(n) * 1 }
func (n *p219_N0) Inc(d int) { *n += p219_N0(d) }
func (n p219_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p219_N1 uint8
func (n p219_N1) Get() int { return int(n) * 2 }
func (n *p219_N1) Inc(d int) { *n += p219_N1(d) }
func (n p219_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p219_Err struct { Code int; Msg string }
func (e p219_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p219_S0 struct {
	F0 float64
	F1 int16
	p219_N1
}
func (s p219_S0) Sum() int { return int(s.F1) + int(s.p219_N1) }
func (s *p219_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p219_S1 struct {
	F0 int64
	p219_N1
}
func (s p219_S1) Sum() int { return int(s.F0) + int(s.p219_N1) }
func (s *p219_S1) Set(v int) { s.F0 = int64(v) }
type p219_S2 struct {
	F0 map[bool]float32
	F1 [4]string
	p219_N0
}
func (s p219_S2) Sum() int { return len(s.F0) + len(s.F1) + int(s.p219_N0) }
func (s *p219_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p219_Getter interface { Get() int }
type p219_Summer interface { Sum() int }
type p219_SumSetter interface {
	p219_Summer
	Set(int)
}
func p219_f0() [4]int32 {
	return func() [4]int32 {
	if (string(rune(p219_id_int32((-7)))) <= `raw\n`) {
		return [4]int32{}
	}
	return [4]int32{0}
}()
}
func p219_g0(a0 uint, a1 map[int8]int, a2 map[bool]uint16) (map[string]uint, error) {
	v1 := [3]uint16{}
	_ = v1
	for c2 := 0; ; c2-- {
		if c2 <= 0 {
			break
		}
		fmt.Printf("%b %#v\n", a0, v1)
	}
	if (7 == p219_id_uint64(1)) {
		return map[string]uint(nil), p219_Err{5, "bad"}
	}
	return map[string]uint{"\u00e9t\u00e9": 18446744073709551615, "x\x00y": 7, `raw\n`: 10, "\xff\xfe": 100}, nil
}
func p219_g1() (string, error) {
	if strings.HasPrefix("Go", "a") {
		if ((true || false) || false) {
		} else {
			var v3 uint8 = 1
			_ = v3
		}
	}
	_, _ = p219_g0(0, map[int8]int{2: 3, 10: (-2), 3: (-2)}, map[bool]uint16{true: 65534})
	for i4 := 0; i4 < 1; i4++ {
		switch 5 {
		case 8, 1:
			v5, err6 := p219_g0(0, map[int8]int{10: 3, 1: 5, 5: 9223372036854775807}, map[bool]uint16(nil))
			if err6 != nil {
				fmt.Println("error:", err6)
			}
			_ = v5
			cnt8 := 0
			fn7 := func(d int) int {
				cnt8 += d
				return cnt8
			}
			a9 := fn7(1)
			a10 := fn7(-2)
			fmt.Println("closure", a9, a10, cnt8)
			fmt.Println("case", "x\x00y")
		case 10, (-127):
			fmt.Println("case", "héllo")
		case (-43):
			v11 := p219_S1{F0: (-9223372036854775807), p219_N1: p219_N1(3)}
			_ = v11
			fmt.Println("case", `raw\n`)
		}
		fmt.Println([1]string{})
	}
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(-2)
	fmt.Println("closure", a14, a15, cnt13)
	for range "-3" {
	}
	var v16 p219_N1 = p219_N1(0)
	_ = v16
	if (5 >= p219_id_uint64(6251261726376884979)) {
		return "", p219_Err{5, "bad"}
	}
	return p219_id_string(("héllo" + ""))[1:], nil
}
func p219_g2() (p219_N1, error) {
	fmt.Println([]int16{(-32768), 2})
	cnt18 := 0
	fn17 := func(d int) int {
		cnt18 += d
		return cnt18
	}
	a19 := fn17(1)
	a20 := fn17(3)
	fmt.Println("closure", a19, a20, cnt18)
	cnt18++
	cnt22 := 0
	fn21 := func(d int) int {
		cnt22 += d
		return cnt22
	}
	a23 := fn21(1)
	a24 := fn21(-1)
	fmt.Println("closure", a23, a24, cnt22)
	if (false || false) {
		return p219_N1(0), p219_Err{5, "bad"}
	}
	return p219_N1(0), nil
}
func p219_id_int(x int) int { return x }
func p219_id_int32(x int32) int32 { return x }
func p219_id_int64(x int64) int64 { return x }
func p219_id_int8(x int8) int8 { return x }
func p219_id_string(x string) string { return x }
func p219_id_uint16(x uint16) uint16 { return x }
func p219_id_uint64(x uint64) uint64 { return x }
func p219_id_uint8(x uint8) uint8 { return x }
func p219_main() {
	p219_run("t0", func() {
		v25 := [2]uint64{}
		_ = v25
		v26 := p219_S2{F0: map[bool]float32{true: 7.0, false: float32(123.456)}, p219_N0: p219_N0(7)}
		_ = v26
		var v27 int = (func() int {
			if true {
				return 10
			}
			return v26.Get()
		}() + v26.Sum())
		_ = v27
		var any28 any = any(uint16(6822))
		_ = any28
		var iv29 p219_Getter = p219_Getter(p219_S0{F1: 5, p219_N1: p219_N1(16)})
		_ = iv29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		fmt.Printf("%+v %+v\n", err31, ok30)
		var wg33 sync.WaitGroup
		var mu34 sync.Mutex
		acc35 := 0
		for i := 0; i < 1; i++ {
			wg33.Add(1)
			go func(k int) {
				defer wg33.Done()
				mu34.Lock()
				acc35 += k * k
				mu34.Unlock()
			}(i)
		}
		wg33.Wait()
		fmt.Println("acc", acc35)
		res36 := make(chan string, 1)
		go func() { res36 <- "-3" }()
		select {
		case v := <-res36:
			fmt.Println("select", v)
		}
		var v37 int64 = 0
		_ = v37
		if !true {
			panic(`raw\n`)
		}
		if (any28 == any(int16(32767))) {
			var v38 int8
			_ = v38
			fmt.Println(v25, any28, v37)
			switch (^any28.(int)) {
			case 2:
				fmt.Println("case", "€")
			default:
				fmt.Println("default")
			}
		}
		ok30 = (func() p219_N1 { v, _ := any28.(p219_N1); return v }() != p219_N1(10))
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(0)
		fmt.Println("closure", a41, a42, cnt40)
		v26 = v26
		v26.Set(strings.Count(`raw\n`, ""))
	})
	p219_run("t1", func() {
		var v43 int64
		_ = v43
		v44 := map[int]p219_S0{0: p219_S0{F0: -0.5, p219_N1: p219_N1(1)}}
		_ = v44
		var v45 string = ("a\tb" + (strconv.Quote("a") + string(rune(p219_id_int32(3)))))
		_ = v45
		v46 := [1]map[string]int16{map[string]int16{`raw\n`: (-7), "\u00e9t\u00e9": 2}}
		_ = v46
		var v47 int64
		_ = v47
		var any48 any = any([4]int8{})
		_ = any48
		var iv49 p219_SumSetter = p219_SumSetter(&p219_S1{F0: 9223372036854775807, p219_N1: p219_N1(255)})
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		if (false && ok50) {
			panic(errors.New("-3"))
		}
		L52:
		for k53, e54 := range v45 {
			_, _ = k53, e54
			fmt.Println(map[string]int{"-3": 9223372036854775807, "a\tb": (-7)})
			any48 = any(bool(false))
			v55, err56 := p219_g1()
			if err56 != nil {
				fmt.Println("error:", err56)
			}
			_ = v55
			v57 := map[string]map[string]float64{}
			_ = v57
			if true {
				continue L52
			}
		}
		if (3 != p219_id_uint64(10)) {
			var v58 uint16 = (uint16(p219_id_uint8(254)) & func() uint16 {
				if (iv49 != nil) {
					return 0
				}
				return any48.(uint16)
			}())
			_ = v58
			fmt.Print(v58, "\n")
			fmt.Println(err51, iv49)
		}
		for i59 := 0; i59 < 2; i59++ {
			iv49 = p219_SumSetter(nil)
		}
		v60 := map[uint16][3]int32(nil)
		_ = v60
		delete(v44, 10)
		_, _ = p219_g1()
		for k61, e62 := range v46 {
			_, _ = k61, e62
			switch x63 := any48.(type) {
			case int:
				fmt.Println("is int", x63)
			case *p219_S2:
				fmt.Println("is *p219_S2", x63)
			default:
				fmt.Printf("other %T\n", x63)
			}
			v64 := iv49.Sum()
			_ = v64
			switch x65 := iv49.(type) {
			case p219_SumSetter:
				fmt.Println("is p219_SumSetter", x65)
			case p219_Getter:
				fmt.Println("is p219_Getter")
				_ = x65
			case *p219_S1:
				fmt.Println("is *p219_S1", x65)
			default:
				fmt.Printf("other %T\n", x65)
			}
		}
	})
}

// seed 220
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p220_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p220_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p220_N0 int32
func (n p220_N0) Get() int { return int(n) * 8 }
func (n *p220_N0) Inc(d int) { *n += p220_N0(d) }
func (n p220_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p220_Err struct { Code int; Msg string }
func (e p220_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p220_S0 struct {
	F0 float64
	F1 string
	F2 uint
	p220_N0
}
func (s p220_S0) Sum() int { return len(s.F1) + int(s.F2) }
func (s *p220_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p220_S1 struct {
	F0 p220_S0
	*p220_S0
}
func (s p220_S1) Sum() int { return 0 }
func (s *p220_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p220_S2 struct {
	F0 map[string]uint16
}
func (s p220_S2) Sum() int { return len(s.F0) }
func (s *p220_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p220_Getter interface { Get() int }
type p220_Summer interface { Sum() int }
type p220_SumSetter interface {
	p220_Summer
	Set(int)
}
func p220_f0() [2]int32 {
	return [2]int32{}
}
func p220_f1(a0 float64, a1 p220_N0, a2 p220_S1) p220_S2 {
	return func() p220_S2 {
	if !strings.Contains(`raw\n`, "l") {
		return p220_S2{}
	}
	return p220_S2{F0: map[string]uint16(nil)}
}()
}
func p220_f2(a0 uint64) uint16 {
	var v1 map[string]int = map[string]int(nil)
	_ = v1
	return func() uint16 {
	if !(float64(0.0) != p220_id_float64(float64(0.0))) {
		return 0
	}
	return ((1 / p220_id_uint16(64083)) * (5 - p220_id_uint16(0)))
}()
}
func p220_g0() ([2]bool, error) {
	var v2 float32 = (func() float32 {
		if false {
			return (-p220_id_float32(1.5))
		}
		return 1e-7
	}() * ((float32(0.1) * p220_id_float32(1e10)) / float32(1e-7)))
	_ = v2
	fmt.Printf("%v\n", v2)
	fmt.Println(v2, v2, v2)
	println(v2, v2)
	if strings.HasPrefix(`raw\n`, "a") {
		return [2]bool{}, p220_Err{2, "bad"}
	}
	return func() [2]bool {
	if false {
		return [2]bool{}
	}
	return [2]bool{}
}(), nil
}
func p220_g1() (int16, error) {
	fmt.Println(int16((-21320)))
	for i3 := 0; i3 < 1; i3++ {
		fmt.Println(map[string]int{`raw\n`: 2, "x\x00y": 100, "\xff\xfe": 9223372036854775807})
	}
	fmt.Println(func() [2]string {
		if true {
			return [2]string{}
		}
		return [2]string{"日本語", "a"}
	}())
	if !false {
		return int16(0), p220_Err{5, "bad"}
	}
	return int16(p220_id_uint(11142455759729974152)), nil
}
func p220_g2() {
	fmt.Println(uint32(p220_id_int64(7)))
	cnt5 := 0
	fn4 := func(d int) int {
		cnt5 += d
		return cnt5
	}
	a6 := fn4(1)
	a7 := fn4(0)
	fmt.Println("closure", a6, a7, cnt5)
	cnt5 = ((cnt5 + (-9223372036854775807)) &^ cnt5)
}
func p220_id_float32(x float32) float32 { return x }
func p220_id_float64(x float64) float64 { return x }
func p220_id_int64(x int64) int64 { return x }
func p220_id_int8(x int8) int8 { return x }
func p220_id_uint(x uint) uint { return x }
func p220_id_uint16(x uint16) uint16 { return x }
func p220_id_uint64(x uint64) uint64 { return x }
func p220_id_uint8(x uint8) uint8 { return x }
func p220_main() {
	p220_run("t0", func() {
		v8 := [1]float32{}
		_ = v8
		v9 := p220_S0{F0: 1e10, F1: "", p220_N0: p220_N0(2147483647)}
		_ = v9
		v10 := ((int(p220_id_int8(127)) >> (p220_id_uint64(1) >> 1)) % int(p220_id_uint64(2)))
		_ = v10
		v11 := [3]p220_N0{p220_N0((-1)), p220_N0(771660527)}
		_ = v11
		var any12 any = any(float32(3.0))
		_ = any12
		var iv13 p220_Getter = p220_Getter(any12.(p220_S0))
		_ = iv13
		ok14 := false
		_ = ok14
		var err15 error
		_ = err15
		switch 9223372036854775806 {
		case 9223372036854775807, (-2):
			switch x16 := any12.(type) {
			case error:
				fmt.Println("is error", x16)
			case int:
				fmt.Println("is int", x16)
			case p220_N0:
				fmt.Println("is p220_N0", x16)
			case nil:
				fmt.Println("nil", x16)
			default:
				fmt.Printf("other %T\n", x16)
			}
			fmt.Println(ok14, v8)
			fmt.Println("case", "-3")
		case (-1):
			fmt.Println(v8, v11)
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
			fmt.Println("case", `raw\n`)
		case 1:
			fmt.Println("case", "x\x00y")
			fallthrough
		default:
			fmt.Println("default")
		}
		fmt.Println(v9)
		v17 := (any12 == any(map[string]uint8{"héllo": 10}))
		_ = v17
		v11 = v11
		fmt.Printf("%+v\n", v11)
		var v18 bool
		_ = v18
	})
	p220_run("t1", func() {
		v19 := func() map[string]map[uint16]string {
			if true {
				return map[string]map[uint16]string{}
			}
			return map[string]map[uint16]string{"a": map[uint16]string{65535: "ab cd ef", 5: "x\x00y"}, "a\tb": map[uint16]string(nil), "true": map[uint16]string{65535: "hello", 0: "\xff\xfe", 3: "x\x00y", 10: `raw\n`}, "-3": map[uint16]string(nil)}
		}()
		_ = v19
		v20 := (func() uint8 {
			if (p220_S0{} != p220_S0{F0: float64(1e10), F2: 18446744073709551615, p220_N0: p220_N0((-2147483648))}) {
				return (7 & p220_id_uint8(0))
			}
			return (+p220_id_uint8(10))
		}() / 1)
		_ = v20
		var v21 float64
		_ = v21
		var any22 any = any(int((-9223372036854775807)))
		_ = any22
		var iv23 p220_Getter = p220_Getter(p220_N0(100))
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		cnt27 := 0
		fn26 := func(d int) int {
			cnt27 += d
			return cnt27
		}
		a28 := fn26(1)
		a29 := fn26(-2)
		fmt.Println("closure", a28, a29, cnt27)
		if (any22 == any22) {
			panic(fmt.Errorf("wrapped: %w", p220_Err{1, "x"}))
		}
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(-1)
		fmt.Println("closure", a32, a33, cnt31)
		v34, err35 := p220_g0()
		if err35 != nil {
			fmt.Println("error:", err35)
		}
		_ = v34
		var v36 bool = true
		_ = v36
		any22 = any(func() int16 { v, _ := any22.(int16); return v }())
		delete(v19, "ab cd ef")
		for c37 := 1; ; c37-- {
			if c37 <= 0 {
				break
			}
			fmt.Println(any22, v21, cnt27)
			_, _ = p220_g0()
			any22 = any([]int{c37, c37, cnt27, cnt27})
		}
		var v38 map[string]uint32 = map[string]uint32{"hello": 5, "日本語": 746336916}
		_ = v38
		cnt40 := 0
		fn39 := func(d int) int {
			cnt40 += d
			return cnt40
		}
		a41 := fn39(1)
		a42 := fn39(0)
		fmt.Println("closure", a41, a42, cnt40)
		var v43 uint16
		_ = v43
	})
}

func main() {
	p211_main()
	p212_main()
	p213_main()
	p214_main()
	p215_main()
	p216_main()
	p217_main()
	p218_main()
	p219_main()
	p220_main()
}
