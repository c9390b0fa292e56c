// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 141 to 150), run one after another.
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

// seed 141
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p141_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p141_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p141_N0 int64
func (n p141_N0) Get() int { return int(n) * 8 }
func (n *p141_N0) Inc(d int) { *n += p141_N0(d) }
func (n p141_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p141_Err struct { Code int; Msg string }
func (e p141_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p141_S0 struct {
	F0 []uint32
	F1 []string
	F2 uint32
	p141_N0
}
func (s p141_S0) Sum() int { return len(s.F0) + len(s.F1) + int(s.F2) }
func (s *p141_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p141_S1 struct {
	F0 string
	p141_N0
}
func (s p141_S1) Sum() int { return len(s.F0) + int(s.p141_N0) }
func (s *p141_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p141_Getter interface { Get() int }
type p141_Summer interface { Sum() int }
type p141_SumSetter interface {
	p141_Summer
	Set(int)
}
func p141_f0(a0 p141_N0, a1 p141_N0, a2 uint16) [1]float64 {
	v1 := func() int {
		if func() bool {
		if strings.Contains(`raw\n`, "l") {
			return !true
		}
		return strings.HasPrefix("€", "a")
	}() {
			return (-1)
		}
		return func() int {
		if strings.Contains("hello", "l") {
			return 9223372036854775807
		}
		return 7
	}()
	}()
	_ = v1
	var v2 uint = (func() uint {
		if (true || true) {
			return uint(p141_id_uint(0))
		}
		return 0
	}() - 100)
	_ = v2
	v3 := ((5 / (-p141_id_int16(10))) + 2)
	_ = v3
	return [1]float64{float64(7.0)}
}
func p141_f1(a0 p141_Getter) p141_N0 {
	var v4 uint = uint((5 | p141_id_int((-9223372036854775808))))
	_ = v4
	var v5 int = strings.Count(fmt.Sprintf("%v|%+v", int8(15), int8(15)), "")
	_ = v5
	return p141_N0((-9223372036854775808))
}
func p141_f2(a0 map[string]int64) uint16 {
	v6 := (1 - p141_id_uint32(0))
	_ = v6
	v7 := error(p141_Err{Code: 0, Msg: "ab cd ef"})
	_ = v7
	v8 := p141_S1{F0: "-3", p141_N0: p141_N0(9223372036854775806)}
	_ = v8
	return (0 % func() uint16 {
	if true {
		return (0 + p141_id_uint16(36922))
	}
	return (51171 / p141_id_uint16(0))
}())
}
func p141_g0(a0 uint8, a1 uint64) {
	v9 := p141_S1{F0: "日本語"}
	_ = v9
	fmt.Print(a1, "\n")
	v9.F0 = strings.Repeat(("x\x00y" + "-3"), 2)
	for i10 := 0; i10 < 4; i10++ {
		mv11 := v9.Sum
		fmt.Println("method value", mv11())
		cnt13 := 0
		fn12 := func(d int) int {
			cnt13 += d
			return cnt13
		}
		a14 := fn12(1)
		a15 := fn12(1)
		fmt.Println("closure", a14, a15, cnt13)
	}
	for c16 := 3; ; c16-- {
		if c16 <= 0 {
			break
		}
		me17 := p141_S1.Sum
		fmt.Println("method expr", me17(v9))
		fmt.Printf("%d %T %-4d|\n", c16, v9, c16)
		fmt.Printf("%v %+v\n", v9, v9)
	}
	v9 = p141_S1{p141_N0: p141_N0((-2))}
}
func p141_id_int(x int) int { return x }
func p141_id_int16(x int16) int16 { return x }
func p141_id_int64(x int64) int64 { return x }
func p141_id_int8(x int8) int8 { return x }
func p141_id_p141_N0(x p141_N0) p141_N0 { return x }
func p141_id_uint(x uint) uint { return x }
func p141_id_uint16(x uint16) uint16 { return x }
func p141_id_uint32(x uint32) uint32 { return x }
func p141_id_uint64(x uint64) uint64 { return x }
func p141_id_uint8(x uint8) uint8 { return x }
func p141_main() {
	p141_run("t0", func() {
		v18 := map[int8][3]int8{1: [3]int8{(-2), (-127), (-97)}, 33: [3]int8{8, 2, (-15)}, 3: [3]int8{(-2), 5, (-2)}, 126: [3]int8{}}
		_ = v18
		v19 := func() map[uint16]int {
			if false {
				return func() map[uint16]int {
			if strings.HasPrefix("héllo", "a") {
				return map[uint16]int{2: 9223372036854775807, 65535: 3, 5: (-7)}
			}
			return map[uint16]int(nil)
		}()
			}
			return func() map[uint16]int {
			if (10 < p141_id_int8(2)) {
				return map[uint16]int{0: 3, 1: 1}
			}
			return make(map[uint16]int)
		}()
		}()
		_ = v19
		var v20 int = (-10)
		_ = v20
		v21 := (func() uint64 {
			if true {
				return (p141_id_uint64(0) << v20)
			}
			return (1 &^ p141_id_uint64(100))
		}() + 100)
		_ = v21
		var any22 any = any(p141_S1{F0: "€"})
		_ = any22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		switch (func() int8 { v, _ := any22.(int8); return v }() - func() int8 { v, _ := any22.(int8); return v }()) {
		case (-127):
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		cnt26 := 0
		fn25 := func(d int) int {
			cnt26 += d
			return cnt26
		}
		a27 := fn25(1)
		a28 := fn25(0)
		fmt.Println("closure", a27, a28, cnt26)
		v19[11] = ((v20 << 7) | strings.Count("Go", "é"))
		v19 = v19
		if (any22 == any(int32(5))) {
			panic(true)
		}
	})
	p141_run("t1", func() {
		var v29 uint16 = 1
		_ = v29
		var v30 p141_S1 = p141_S1{F0: "日本語", p141_N0: p141_N0((-9223372036854775807))}
		_ = v30
		var v31 [1]int
		_ = v31
		var any32 any = any(map[int]uint8{5: 0, (-9223372036854775808): 2})
		_ = any32
		var iv33 p141_SumSetter = p141_SumSetter(nil)
		_ = iv33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		fmt.Println(err35, iv33, iv33)
		cnt37 := 0
		fn36 := func(d int) int {
			cnt37 += d
			return cnt37
		}
		a38 := fn36(1)
		a39 := fn36(3)
		fmt.Println("closure", a38, a39, cnt37)
		fmt.Println(iv33)
		if false {
			err35 = error(any32.(p141_Err))
			p141_g0((^(100 + p141_id_uint8(10))), (any32.(uint64) >> 20))
			switch 5 {
			case 2:
				fmt.Println("case", "a")
				fallthrough
			case 5:
				fmt.Println("case", "日本語")
			case 127:
				fmt.Println("case", "ab cd ef")
			case 7, (-127):
				p141_g0(2, 0)
				fmt.Println("case", "Go")
				fallthrough
			default:
				fmt.Println("default")
			}
		}
		v31[p141_at(0)] = int(uint64(v29))
	})
	p141_run("t2", func() {
		var v40 int
		_ = v40
		var v41 int32
		_ = v41
		var v42 map[string]string = map[string]string{"日本語": "x\x00y", "": "a\tb", "-3": "hello", "héllo": "héllo"}
		_ = v42
		v43 := (^uint((1 * p141_id_uint8(0))))
		_ = v43
		var v44 error
		_ = v44
		var any45 any = any(uint64(10))
		_ = any45
		ok46 := false
		_ = ok46
		var err47 error
		_ = err47
		v48 := p141_S1{F0: "hello", p141_N0: p141_N0(9223372036854775807)}
		_ = v48
		fmt.Printf("%T\n", v44)
		v48.p141_N0 += (p141_N0(9223372036854775807) / p141_N0(p141_id_uint8(254)))
		fmt.Printf("%+v\n", v42)
		switch (any45.(int8) &^ (-128)) {
		case (-127), (-2):
			fmt.Println("case", "hello")
			fallthrough
		case 2:
			v49 := (+p141_id_uint32(16))
			_ = v49
			ok46, ok46 = ok46, ok46
			fmt.Println("case", "日本語")
		}
		delete(v42, "Go")
		keys50 := make([]string, 0, len(v42))
		for k := range v42 {
			keys50 = append(keys50, k)
		}
		sort.Strings(keys50)
		for _, k := range keys50 {
			fmt.Println(k, v42[k])
		}
		fmt.Println(err47)
		me51 := p141_S1.Sum
		fmt.Println("method expr", me51(v48))
	})
}

// seed 142
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p142_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p142_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p142_N0 int32
func (n p142_N0) Get() int { return int(n) * 8 }
func (n *p142_N0) Inc(d int) { *n += p142_N0(d) }
func (n p142_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p142_N1 uint8
func (n p142_N1) Get() int { return int(n) * 6 }
func (n *p142_N1) Inc(d int) { *n += p142_N1(d) }
func (n p142_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p142_Err struct { Code int; Msg string }
func (e p142_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p142_S0 struct {
	F0 uint64
	F1 uint8
}
func (s p142_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p142_S0) Set(v int) { s.F0 = uint64(v) }
type p142_S1 struct {
	F0 p142_N0
	*p142_S0
}
func (s p142_S1) Sum() int { return int(s.F0) }
func (s *p142_S1) Set(v int) { s.F0 = p142_N0(v) }
type p142_S2 struct {
	F0 [1]int
	F1 [4]uint16
}
func (s p142_S2) Sum() int { return len(s.F0) + len(s.F1) }
func (s *p142_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p142_Getter interface { Get() int }
type p142_Summer interface { Sum() int }
type p142_SumSetter interface {
	p142_Summer
	Set(int)
}
func p142_f0() uint32 {
	v1 := p142_Getter((p142_N1(7) + p142_id_p142_N1(p142_N1(0))))
	_ = v1
	var v2 []uint16 = make([]uint16, 0, 3)
	_ = v2
	return 4294967294
}
func p142_f1(a0 map[string]uint64, a1 map[int]int16, a2 int8) int32 {
	return (^func() (r rune) {
	for _, c := range ("x\x00y" + "true") {
		r += c
	}
	return
}())
}
func p142_f2(a0 string, a1 uint8, a2 p142_S1) uint32 {
	var v3 int16
	_ = v3
	v4 := func() p142_S1 {
		if false {
			return a2
		}
		return p142_S1{F0: p142_N0(2147483647), p142_S0: &p142_S0{F0: 0, F1: 255}}
	}()
	_ = v4
	return 1
}
func p142_f3(a0 int16, a1 p142_S1) p142_S2 {
	var v5 map[uint16]p142_N0 = map[uint16]p142_N0{5: p142_N0((-7)), 0: p142_N0(3), 1: p142_N0(3)}
	_ = v5
	v6 := func() [2]uint32 {
		if func() bool {
		if (v5 == nil) {
			return true
		}
		return (false && true)
	}() {
			return [2]uint32{1, 4294967294}
		}
		return [2]uint32{100, 4294967295}
	}()
	_ = v6
	return p142_S2{F0: [1]int{}, F1: [4]uint16{7}}
}
func p142_g0() ([]int64, error) {
	fmt.Println(map[bool]string{true: "\u00e9t\u00e9", false: `raw\n`})
	v7 := strings.Contains(string(rune((p142_id_int32(10) << 0))), "l")
	_ = v7
	var v8 float64
	_ = v8
	if strings.Contains("a", "l") {
		return []int64(nil), p142_Err{5, "bad"}
	}
	return append(make([]int64, 1, 2), (-1038732479450973352)), nil
}
func p142_g1(a0 uint64) {
	a0, a0 = a0, a0
}
func p142_g2(a0 int64, a1 p142_N0, a2 p142_Getter) ([2]int8, error) {
	cnt10 := 0
	fn9 := func(d int) int {
		cnt10 += d
		return cnt10
	}
	a11 := fn9(1)
	a12 := fn9(2)
	fmt.Println("closure", a11, a12, cnt10)
	if !false {
		return [2]int8{}, p142_Err{1, "bad"}
	}
	return [2]int8{5}, nil
}
func p142_id_float64(x float64) float64 { return x }
func p142_id_int(x int) int { return x }
func p142_id_int16(x int16) int16 { return x }
func p142_id_int32(x int32) int32 { return x }
func p142_id_int64(x int64) int64 { return x }
func p142_id_int8(x int8) int8 { return x }
func p142_id_p142_N0(x p142_N0) p142_N0 { return x }
func p142_id_p142_N1(x p142_N1) p142_N1 { return x }
func p142_id_string(x string) string { return x }
func p142_id_uint16(x uint16) uint16 { return x }
func p142_id_uint32(x uint32) uint32 { return x }
func p142_main() {
	p142_run("t0", func() {
		var v13 int8 = 100
		_ = v13
		var v14 int32 = 7
		_ = v14
		var v15 []p142_N0 = []p142_N0(nil)
		_ = v15
		var v16 map[bool]uint64
		_ = v16
		var v17 uint16 = (uint16((p142_id_int64((-9223372036854775807)) >> 48)) &^ (p142_id_uint16(65535) >> (10 + p142_id_uint32(0))))
		_ = v17
		var any18 any = any(uint8(1))
		_ = any18
		var iv19 p142_SumSetter = p142_SumSetter(&p142_S1{F0: p142_N0(10), p142_S0: &p142_S0{F0: 10, F1: 2}})
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		var v22 bool = ok20
		_ = v22
		v22 = any18.(bool)
		cnt24 := 0
		fn23 := func(d int) int {
			cnt24 += d
			return cnt24
		}
		a25 := fn23(1)
		a26 := fn23(0)
		fmt.Println("closure", a25, a26, cnt24)
		v15[p142_at(1)] = p142_N0((-2))
		v15[p142_at(0)] = p142_N0(5)
		var v27 int = ((^len(p142_id_string("hello"))) | func() int {
			if func() bool { v, _ := any18.(bool); return v }() {
				return int(p142_id_int(9223372036854775806))
			}
			return cnt24
		}())
		_ = v27
	})
	p142_run("t1", func() {
		var v28 []map[string]int16 = []map[string]int16(nil)
		_ = v28
		var v29 p142_N0
		_ = v29
		var any30 any = any([2]int{10})
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		v29.Inc((-7))
		v28, v28 = v28, v28
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		ch33 := make(chan string)
		go func() {
			defer close(ch33)
			for i := 0; i < 2; i++ {
				ch33 <- strings.TrimSpace("\u00e9t\u00e9")
			}
		}()
		for x34 := range ch33 {
			fmt.Println("recv", x34)
		}
		if func() bool { v, _ := any30.(bool); return v }() {
			panic(p142_Err{2, "Go"})
		}
		ok31 = (any30 == any([4]int{0}))
		if func() bool {
			if strings.HasPrefix("日本語", "a") {
				return func() bool { v, _ := any30.(bool); return v }()
			}
			return strings.HasPrefix("12", "a")
		}() {
			switch x35 := err32.(type) {
			case error:
				fmt.Println("is error", x35)
			case p142_Err:
				fmt.Println("is p142_Err", x35)
			case nil:
				fmt.Println("nil", x35)
			default:
				fmt.Printf("other %T\n", x35)
			}
			v29 = p142_N0(2147483647)
			fmt.Print(v29, "\n")
		} else {
			v36, err37 := p142_g0()
			if err37 != nil {
				fmt.Println("error:", err37)
			}
			_ = v36
		}
		switch x38 := err32.(type) {
		case p142_Getter:
			fmt.Println("is p142_Getter")
			_ = x38
		case p142_SumSetter:
			fmt.Println("is p142_SumSetter")
			_ = x38
		case p142_Err:
			fmt.Println("is p142_Err", x38)
		case nil:
			fmt.Println("nil", x38)
		default:
			fmt.Printf("other %T\n", x38)
		}
		if ((-2) == (5 - p142_id_int8(0))) {
			if func() bool {
				if func() bool { v, _ := any30.(bool); return v }() {
					return (ok31 && ok31)
				}
				return func() bool { v, _ := any30.(bool); return v }()
			}() {
				if false {
					panic(errors.New("\xff\xfe"))
				}
				mv39 := v29.Get
				fmt.Println("method value", mv39())
				cnt41 := 0
				fn40 := func(d int) int {
					cnt41 += d
					return cnt41
				}
				a42 := fn40(1)
				a43 := fn40(-3)
				fmt.Println("closure", a42, a43, cnt41)
			}
		} else {
			ok31 = (ok31 && (ok31 && ok31))
		}
	})
	p142_run("t2", func() {
		var v44 int32
		_ = v44
		v45 := [2]p142_S1{p142_S1{F0: p142_N0(5), p142_S0: &p142_S0{F1: 254}}, p142_S1{p142_S0: &p142_S0{F0: 0}}}
		_ = v45
		v46 := (((true && false) || strings.HasPrefix("ab cd ef", "a")) && !strings.Contains("", "l"))
		_ = v46
		var v47 int64 = (-2)
		_ = v47
		var any48 any = any(map[bool]int32{true: (-2), false: 7})
		_ = any48
		var iv49 p142_SumSetter = p142_SumSetter(&p142_S1{F0: p142_N0(1)})
		_ = iv49
		ok50 := false
		_ = ok50
		var err51 error
		_ = err51
		err51, err51 = err51, err51
		switch x52 := err51.(type) {
		case p142_Summer:
			fmt.Println("is p142_Summer")
			_ = x52
		case p142_Err:
			fmt.Println("is p142_Err", x52)
		default:
			fmt.Printf("other %T\n", x52)
		}
		if (float64(1e-7) < p142_id_float64(float64(0.0))) {
			panic(fmt.Errorf("wrapped: %w", p142_Err{1, "x"}))
		}
		fmt.Printf("%v\n", v44)
		iv49 = p142_SumSetter(nil)
		v46 = false
		var v53 uint32 = 4294967294
		_ = v53
	})
	p142_run("t3", func() {
		var v54 p142_N1 = p142_N1(0)
		_ = v54
		v55 := func() bool {
			if false {
				return ((p142_id_int8((-2)) >> 1) <= 100)
			}
			return (p142_S1{} != p142_S1{F0: p142_N0((-2147483647))})
		}()
		_ = v55
		v56 := (((v54 * v54) - v54) | (v54 * p142_N1(2)))
		_ = v56
		v57 := (^(strings.Count("日本語", "") * v54.Get()))
		_ = v57
		v58 := ((p142_N0(2147483647) | (p142_N0(1) & p142_id_p142_N0(p142_N0(1)))) - func() p142_N0 {
			if !v55 {
				return p142_N0((-7))
			}
			return p142_N0(p142_id_uint32(4294967294))
		}())
		_ = v58
		var any59 any = any(append([]int{}, v57))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		switch (-128) {
		case 2:
			if any59.(bool) {
				fmt.Println(v54, v56, v55)
				var v62 int32 = 7
				_ = v62
			}
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		cnt64 := 0
		fn63 := func(d int) int {
			cnt64 += d
			return cnt64
		}
		a65 := fn63(1)
		a66 := fn63(2)
		fmt.Println("closure", a65, a66, cnt64)
		ok60 = strings.HasPrefix(("\xff\xfe" + "12"), "a")
		v58 = v58
		if strings.HasPrefix("x\x00y", "a") {
			panic(p142_N1(100))
		}
		cnt68 := 0
		fn67 := func(d int) int {
			cnt68 += d
			return cnt68
		}
		a69 := fn67(1)
		a70 := fn67(3)
		fmt.Println("closure", a69, a70, cnt68)
		fmt.Println(v55, cnt64)
		var v71 int16 = 32767
		_ = v71
		ok60 = !any59.(bool)
		switch cnt64 {
		case (-7):
			cnt73 := 0
			fn72 := func(d int) int {
				cnt73 += d
				return cnt73
			}
			a74 := fn72(1)
			a75 := fn72(1)
			fmt.Println("closure", a74, a75, cnt73)
			cnt77 := 0
			fn76 := func(d int) int {
				cnt77 += d
				return cnt77
			}
			a78 := fn76(1)
			a79 := fn76(-1)
			fmt.Println("closure", a78, a79, cnt77)
			fmt.Println("case", "-3")
		case 2:
			fmt.Println(any59, v58, v58)
			fmt.Println(err61)
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
	})
	p142_run("t4", func() {
		v80 := map[int][1]int{(-9223372036854775808): [1]int{}}
		_ = v80
		v81 := map[int]p142_N0{10: p142_N0((-1)), 9223372036854775807: p142_N0(2)}
		_ = v81
		var any82 any = any(int64(p142_id_int(9223372036854775806)))
		_ = any82
		ok83 := false
		_ = ok83
		var err84 error
		_ = err84
		var v85 uint32
		_ = v85
		var wg87 sync.WaitGroup
		var mu88 sync.Mutex
		acc89 := 0
		for i := 0; i < 2; i++ {
			wg87.Add(1)
			go func(k int) {
				defer wg87.Done()
				mu88.Lock()
				acc89 += k * k
				mu88.Unlock()
			}(i)
		}
		wg87.Wait()
		fmt.Println("acc", acc89)
		res90 := make(chan string, 1)
		go func() { res90 <- string([]uint8(nil)) }()
		select {
		case v := <-res90:
			fmt.Println("select", v)
		}
		n94 := 0
		for range v81 {
			n94++
		}
		fmt.Println("len", n94)
		L91:
		for k92 := range v81 {
			_ = k92
			continue L91
		}
		_, _ = p142_g0()
	})
}

// seed 143
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p143_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p143_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p143_N0 int
func (n p143_N0) Get() int { return int(n) * 1 }
func (n *p143_N0) Inc(d int) { *n += p143_N0(d) }
func (n p143_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p143_Err struct { Code int; Msg string }
func (e p143_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p143_S0 struct {
	F0 int
	p143_N0
}
func (s p143_S0) Sum() int { return int(s.F0) + int(s.p143_N0) }
func (s *p143_S0) Set(v int) { s.F0 = int(v) }
type p143_S1 struct {
	F0 int
	F1 float64
	F2 int32
	p143_S0
}
func (s p143_S1) Sum() int { return int(s.F0) + int(s.F2) }
func (s *p143_S1) Set(v int) { s.F0 = int(v) }
func (s p143_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p143_Getter interface { Get() int }
type p143_Summer interface { Sum() int }
type p143_SumSetter interface {
	p143_Summer
	Set(int)
}
func p143_f0(a0 int16) string {
	v1 := (p143_N0(uint32(p143_id_int32(2147483647))) << (+(0 + p143_id_uint8(0))))
	_ = v1
	return (strconv.Quote(("日本語" + "true")) + (fmt.Sprintf("%v|%+v", int(7), int(7)) + fmt.Sprint(p143_N0((-2)))))
}
func p143_f1(a0 float32) uint64 {
	v2 := func() float64 {
		if func() bool {
		if ((-16) < p143_id_int8(10)) {
			return false
		}
		return true
	}() {
			return (-float64(p143_id_uint32(1)))
		}
		return ((float64(0.0) / p143_id_float64(float64(-2.25))) * (123.456 / p143_id_float64(7.0)))
	}()
	_ = v2
	return 10
}
func p143_f2(a0 p143_S0, a1 int, a2 int16) [1]uint64 {
	return [1]uint64{5}
}
func p143_f3(a0 p143_S0, a1 [4]string) p143_N0 {
	var v3 p143_S0 = a0
	_ = v3
	return func() p143_N0 {
	if strings.HasPrefix(("ab cd ef" + "\u00e9t\u00e9"), "a") {
		return p143_N0((-9223372036854775808))
	}
	return v3.p143_N0
}()
}
func p143_g0(a0 p143_Getter, a1 [4]string) (map[string]float64, error) {
	fmt.Println(a1)
	fmt.Println(a1, a1, a1)
	var v4 p143_SumSetter = p143_SumSetter(nil)
	_ = v4
	var wg6 sync.WaitGroup
	var mu7 sync.Mutex
	acc8 := 0
	for i := 0; i < 2; i++ {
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
	switch x9 := v4.(type) {
	case p143_Getter:
		fmt.Println("is p143_Getter")
		_ = x9
	case p143_Summer:
		fmt.Println("is p143_Summer", x9)
	default:
		fmt.Printf("other %T\n", x9)
	}
	if (p143_S0{p143_N0: p143_N0(4042015814169664350)} != p143_S0{F0: (-9223372036854775807), p143_N0: p143_N0((-2))}) {
		return map[string]float64(nil), p143_Err{4, "bad"}
	}
	return map[string]float64{"Go": -2.25}, nil
}
func p143_g1(a0 uint8, a1 p143_N0) ([3]int, error) {
	a0 = (+(255 * p143_id_uint8(3)))
	var v10 [1]float32 = [1]float32{}
	_ = v10
	L11:
	for c12 := 0; ; c12-- {
		if c12 <= 0 {
			break
		}
		a1, a1 = a1, a1
		if true {
			continue L11
		}
	}
	if strings.Contains(("" + "€"), "l") {
		v10[p143_id_int(1)] = ((float32(-2.25) - p143_id_float32(1.5)) / (-p143_id_float32(-2.25)))
	}
	if strings.HasPrefix("x\x00y", "a") {
		return [3]int{}, p143_Err{5, "bad"}
	}
	return [3]int{}, nil
}
func p143_id_float32(x float32) float32 { return x }
func p143_id_float64(x float64) float64 { return x }
func p143_id_int(x int) int { return x }
func p143_id_int32(x int32) int32 { return x }
func p143_id_int64(x int64) int64 { return x }
func p143_id_int8(x int8) int8 { return x }
func p143_id_p143_N0(x p143_N0) p143_N0 { return x }
func p143_id_uint(x uint) uint { return x }
func p143_id_uint16(x uint16) uint16 { return x }
func p143_id_uint32(x uint32) uint32 { return x }
func p143_id_uint64(x uint64) uint64 { return x }
func p143_id_uint8(x uint8) uint8 { return x }
func p143_main() {
	p143_run("t0", func() {
		var v13 p143_S0
		_ = v13
		var v14 float64 = -0.5
		_ = v14
		var v15 float64 = ((-p143_id_float64(float64(3.0))) * (v14 / float64(0.0)))
		_ = v15
		v16 := v13.F0
		_ = v16
		v17 := func() int {
			if strings.Contains(("12" + "x\x00y"), "l") {
				return v16
			}
			return ((v16 - v16) & v16)
		}()
		_ = v17
		var any18 any = any((2 * p143_id_int64(9223372036854775806)))
		_ = any18
		var iv19 p143_Getter = p143_Getter(func() *p143_N0 { v := p143_N0(7); return &v }())
		_ = iv19
		ok20 := false
		_ = ok20
		var err21 error
		_ = err21
		for c22 := 2; ; c22-- {
			if c22 <= 0 {
				break
			}
			fmt.Println(v16, v17)
			iv19 = any18.(p143_Getter)
			_, _ = p143_g0(p143_Getter(p143_S1{F1: -2.25, F2: 2147483646, p143_S0: p143_S0{F0: (-2), p143_N0: p143_N0(5)}}), [4]string{})
		}
		v23 := func() map[string]int {
			if (any18 == nil) {
				return map[string]int{"Go": 9223372036854775806, "hello": 2}
			}
			return map[string]int{"héllo": 5, "12": 3}
		}()
		_ = v23
		fmt.Println(((+p143_id_uint8(5)) % (0 + p143_id_uint8(0))))
		err21 = err21
		_, _ = p143_g0(any18.(p143_Getter), [4]string{"\xff\xfe", "ab cd ef", "\xff\xfe", "héllo"})
		fmt.Println(v23, v13, any18)
		if (any18 == any18) {
			panic("日本語")
		}
		fmt.Println(ok20, ok20)
		v17, v17 = v17, v17
	})
	p143_run("t1", func() {
		var v24 uint = func() uint {
			if (false && !false) {
				return ((7 % p143_id_uint(0)) * 7)
			}
			return (3 + (0 | p143_id_uint(0)))
		}()
		_ = v24
		v25 := map[string]int{"a\tb": (-20), "": 7, "true": 5}
		_ = v25
		var any26 any = any(map[string]int64{})
		_ = any26
		var iv27 p143_Getter = p143_Getter(p143_S0{F0: (-2)})
		_ = iv27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		cnt31 := 0
		fn30 := func(d int) int {
			cnt31 += d
			return cnt31
		}
		a32 := fn30(1)
		a33 := fn30(-3)
		fmt.Println("closure", a32, a33, cnt31)
		switch string(rune((p143_id_int32(2147483646) >> 23))) {
		case "\xff\xfe":
			fmt.Println("case", "\u00e9t\u00e9")
		case "a\tb":
			v25["\xff\xfe"] <<= 2
			fmt.Println("case", "日本語")
		case "日本語", "x\x00y":
			v34 := any((fmt.Sprintf("%v|%+v", map[int]string{(-9223372036854775807): "-3", (-12): "12", (-2): "ab cd ef", 100: `raw\n`}, map[int]string{(-9223372036854775807): "-3", (-12): "12", (-2): "ab cd ef", 100: `raw\n`}) + func() string { v, _ := any26.(string); return v }()))
			_ = v34
			fmt.Println("case", "a")
		}
		if (err29 != nil) {
			panic(p143_N0(0))
		}
		switch any26.(int8) {
		case 0, (-1):
			cnt31 = func() int {
				if ok28 {
					return iv27.Get()
				}
				return (-cnt31)
			}()
			fmt.Println("case", "\xff\xfe")
		case 10:
			fmt.Println("case", "12")
		case (-2):
			fmt.Println("case", "hello")
		default:
			fmt.Println("default")
		}
	})
	p143_run("t2", func() {
		var v35 int16 = 0
		_ = v35
		var v36 p143_S1
		_ = v36
		var any37 any = any((p143_id_p143_N0(p143_N0((-1))) << 9))
		_ = any37
		var iv38 p143_Getter = p143_Getter(func() *p143_N0 { v := p143_N0(3); return &v }())
		_ = iv38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		defer fmt.Println("deferred arg", v36)
		defer func() {
			fmt.Println("deferred closure", v36)
		}()
		fmt.Println(p143_N0(func() int32 { v, _ := any37.(int32); return v }()))
		for range "a" {
		}
		fmt.Println((5 | p143_id_uint16(65534)))
		fmt.Println([2]uint{14850588722263367153, 1})
		fmt.Printf("%+v %o\n", any37, v35)
		var wg42 sync.WaitGroup
		var mu43 sync.Mutex
		acc44 := 0
		for i := 0; i < 5; i++ {
			wg42.Add(1)
			go func(k int) {
				defer wg42.Done()
				mu43.Lock()
				acc44 += k * k
				mu43.Unlock()
			}(i)
		}
		wg42.Wait()
		fmt.Println("acc", acc44)
		res45 := make(chan string, 1)
		go func() { res45 <- func() string { v, _ := any37.(string); return v }() }()
		select {
		case v := <-res45:
			fmt.Println("select", v)
		}
		var v46 uint64 = func() uint64 {
			if ok39 {
				return 7
			}
			return (10205183982658069770 - p143_id_uint64(0))
		}()
		_ = v46
		iv38 = func() p143_Getter {
			if any37.(bool) {
				return p143_Getter(nil)
			}
			return p143_Getter(func() *p143_N0 { v := p143_N0((-9223372036854775808)); return &v }())
		}()
		v47 := p143_f1(float32(func() float64 { v, _ := any37.(float64); return v }()))
		_ = v47
	})
}

// seed 144
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p144_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p144_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p144_N0 int
func (n p144_N0) Get() int { return int(n) * 8 }
func (n *p144_N0) Inc(d int) { *n += p144_N0(d) }
func (n p144_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p144_N1 int
func (n p144_N1) Get() int { return int(n) * 3 }
func (n *p144_N1) Inc(d int) { *n += p144_N1(d) }
func (n p144_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p144_Err struct { Code int; Msg string }
func (e p144_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p144_S0 struct {
	F0 []uint16
	p144_N0
}
func (s p144_S0) Sum() int { return len(s.F0) + int(s.p144_N0) }
func (s *p144_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p144_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p144_S1 struct {
	F0 p144_N0
}
func (s p144_S1) Sum() int { return int(s.F0) }
func (s *p144_S1) Set(v int) { s.F0 = p144_N0(v) }
func (s p144_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p144_S2 struct {
	F0 int16
	F1 int16
	F2 p144_N0
	p144_S1
}
func (s p144_S2) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p144_S2) Set(v int) { s.F0 = int16(v) }
type p144_Getter interface { Get() int }
type p144_Summer interface { Sum() int }
type p144_SumSetter interface {
	p144_Summer
	Set(int)
}
func p144_f0(a0 p144_S1) map[int8]int {
	v1 := []uint32{4294967294, 2}[2:4]
	_ = v1
	var v2 p144_N1 = (p144_N1((-9223372036854775808)) + ((p144_N1(9223372036854775807) & p144_id_p144_N1(p144_N1(7))) | p144_N1((-2))))
	_ = v2
	var v3 bool
	_ = v3
	return map[int8]int{10: (-9223372036854775807), 2: (-4)}
}
func p144_f1() string {
	var v4 p144_S0 = p144_S0{F0: []uint16{0}, p144_N0: p144_N0(9223372036854775807)}
	_ = v4
	v5 := []string{"日本語", "a", "Go", "a\tb"}
	_ = v5
	var v6 []uint16 = append(v4.F0, 45409)
	_ = v6
	return "-3"
}
func p144_g0(a0 [2]uint8, a1 any) {
	switch x7 := a1.(type) {
	case p144_Summer:
		fmt.Println("is p144_Summer", x7)
	default:
		fmt.Printf("other %T\n", x7)
	}
	a0, a0 = a0, a0
	switch x8 := a1.(type) {
	case p144_N0:
		fmt.Println("is p144_N0", x8)
	case p144_Getter:
		fmt.Println("is p144_Getter")
		_ = x8
	case nil:
		fmt.Println("nil", x8)
	default:
		fmt.Printf("other %T\n", x8)
	}
	if func() bool { v, _ := a1.(bool); return v }() {
		panic(0.0)
	}
	a1 = any([4]uint{18446744073709551614, 100})
}
func p144_g1(a0 [2]int16) ([]string, error) {
	if ((p144_N0(100) * p144_id_p144_N0(p144_N0(7))) > (p144_N0(5) | p144_id_p144_N0(p144_N0(3)))) {
		cnt10 := 0
		fn9 := func(d int) int {
			cnt10 += d
			return cnt10
		}
		a11 := fn9(1)
		a12 := fn9(1)
		fmt.Println("closure", a11, a12, cnt10)
		cnt10 <<= 7
	}
	var v13 p144_N1 = p144_N1(100)
	_ = v13
	fmt.Print(v13, "\n")
	v13 = ((p144_N1(7) + v13) - (p144_id_p144_N1(p144_N1(4877515768026309221)) >> 68))
	for k14, e15 := range a0 {
		_, _ = k14, e15
		if !true {
			panic(p144_Err{0, "日本語"})
		}
		fmt.Println(a0, v13, v13)
		v13 = p144_N1((10 | p144_id_int32(10)))
	}
	if false {
		return []string(nil), p144_Err{6, "bad"}
	}
	return []string{"hello", "héllo", "ab cd ef"}[1:1], nil
}
func p144_g2() (int32, error) {
	if false {
		panic(fmt.Errorf("wrapped: %w", p144_Err{1, "x"}))
	}
	p144_g0(func() [2]uint8 {
		if true {
			return [2]uint8{}
		}
		return [2]uint8{1, 0}
	}(), any((+p144_id_int32(3))))
	_, _ = p144_g1(func() [2]int16 {
		if strings.HasPrefix("日本語", "a") {
			return [2]int16{5}
		}
		return [2]int16{6299, 100}
	}())
	fmt.Println(func() int {
		if (true || false) {
			return 5
		}
		return int(p144_id_int8(6))
	}())
	if true {
		return int32(0), p144_Err{3, "bad"}
	}
	return 5, nil
}
func p144_id_int(x int) int { return x }
func p144_id_int16(x int16) int16 { return x }
func p144_id_int32(x int32) int32 { return x }
func p144_id_int64(x int64) int64 { return x }
func p144_id_int8(x int8) int8 { return x }
func p144_id_p144_N0(x p144_N0) p144_N0 { return x }
func p144_id_p144_N1(x p144_N1) p144_N1 { return x }
func p144_id_string(x string) string { return x }
func p144_id_uint(x uint) uint { return x }
func p144_id_uint16(x uint16) uint16 { return x }
func p144_id_uint32(x uint32) uint32 { return x }
func p144_id_uint64(x uint64) uint64 { return x }
func p144_main() {
	p144_run("t0", func() {
		var v16 map[string][1]float64
		_ = v16
		var v17 string = func() string {
			if (!false && !false) {
				return ""
			}
			return fmt.Sprintf("%v|%+v", [3]float32{float32(-0.5)}, [3]float32{float32(-0.5)})
		}()
		_ = v17
		var v18 string = strings.Repeat((p144_f1() + strconv.Quote("true")), 2)
		_ = v18
		var v19 uint64
		_ = v19
		v20 := int8(uint16((v19 / 1)))
		_ = v20
		var any21 any = any(int16(p144_id_uint(0)))
		_ = any21
		var iv22 p144_Summer = p144_Summer(p144_S0{})
		_ = iv22
		ok23 := false
		_ = ok23
		var err24 error
		_ = err24
		if ok23 {
			_, _ = p144_g1([2]int16{(-9219)})
		} else {
			if ((p144_N1(3) % p144_id_p144_N1(p144_N1(14))) <= (p144_N1(5) + p144_id_p144_N1(p144_N1((-1))))) {
				delete(v16, "a")
				delete(v16, "Go")
			} else {
				cnt26 := 0
				fn25 := func(d int) int {
					cnt26 += d
					return cnt26
				}
				a27 := fn25(1)
				a28 := fn25(-1)
				fmt.Println("closure", a27, a28, cnt26)
			}
			v29 := func() float32 { v, _ := any21.(float32); return v }()
			_ = v29
		}
		var v30 map[int]float64 = map[int]float64{(-7): 1.5}
		_ = v30
		fmt.Printf("%+v %T\n", v18, any21)
		v31, err32 := p144_g2()
		if err32 != nil {
			fmt.Println("error:", err32)
		}
		_ = v31
		switch x33 := err24.(type) {
		case error:
			fmt.Println("is error", x33)
		case p144_Err:
			fmt.Println("is p144_Err", x33)
		case nil:
			fmt.Println("nil", x33)
		default:
			fmt.Printf("other %T\n", x33)
		}
		v31, v31 = v31, v31
		for i34 := 0; i34 < 0; i34++ {
			v18 += "12"
			fmt.Println(v30, i34)
			v17 = (`raw\n` + v18)
			defer func() {
				if r := recover(); r != nil {
					fmt.Println("recover:", r)
				}
			}()
		}
		keys35 := make([]string, 0, len(v16))
		for k := range v16 {
			keys35 = append(keys35, k)
		}
		sort.Strings(keys35)
		for _, k := range keys35 {
			fmt.Println(k, v16[k])
		}
	})
	p144_run("t1", func() {
		var v36 string = strings.Repeat(string([]uint8(nil)), 2)
		_ = v36
		v37 := p144_S2{F0: 2, F1: 32766, F2: p144_N0(2)}
		_ = v37
		var v38 uint8 = 3
		_ = v38
		var any39 any = any([1]float32{})
		_ = any39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		v37.F0 = ((10 - p144_id_int16(10)) << 8)
		_, _ = p144_g2()
		v42 := []uint32{0, 2351141016, 0}
		_ = v42
	})
	p144_run("t2", func() {
		var v43 p144_S1
		_ = v43
		v44 := p144_S0{}
		_ = v44
		v45 := p144_S1{}
		_ = v45
		var any46 any = any(p144_S2{F0: 2, F1: (-32768), F2: p144_N0(5), p144_S1: p144_S1{F0: p144_N0(100)}})
		_ = any46
		var iv47 p144_SumSetter = p144_SumSetter(&p144_S1{F0: p144_N0(0)})
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		v44.Set((-9223372036854775807))
		ok48 = (any46 == any(int(1)))
		v43.F0 = (v43.F0 * (p144_N0(1) + p144_id_p144_N0(p144_N0((-9223372036854775808)))))
		fmt.Println(v45, v44)
		fmt.Println(any46, any46)
		L50:
		for c51 := 2; ; c51-- {
			if c51 <= 0 {
				break
			}
			fmt.Println(float64(p144_id_int64(100)))
			if true {
				continue L50
			}
		}
		var wg53 sync.WaitGroup
		var mu54 sync.Mutex
		acc55 := 0
		for i := 0; i < 5; i++ {
			wg53.Add(1)
			go func(k int) {
				defer wg53.Done()
				mu54.Lock()
				acc55 += k * k
				mu54.Unlock()
			}(i)
		}
		wg53.Wait()
		fmt.Println("acc", acc55)
		if ok48 {
		} else {
			var v56 uint32
			_ = v56
		}
	})
	p144_run("t3", func() {
		v57 := func() p144_N0 {
			if true {
				return p144_N0((-9223372036854775808))
			}
			return ((p144_N0(7) &^ p144_id_p144_N0(p144_N0(1))) | (-p144_id_p144_N0(p144_N0(1))))
		}()
		_ = v57
		v58 := []string{"\xff\xfe", "a\tb"}
		_ = v58
		var any59 any = any(p144_N1(5))
		_ = any59
		ok60 := false
		_ = ok60
		var err61 error
		_ = err61
		var v62 [3]map[string]uint
		_ = v62
		switch 0 {
		case 100:
			fmt.Println("case", "-3")
		case 2:
			v63 := [4]p144_N0{v57, v57, v57, v57}
			_ = v63
			fmt.Println("case", "12")
		case 127:
			if (any59 == any([1]bool{ok60})) {
				var v64 p144_N0 = p144_N0(0)
				_ = v64
				fmt.Println(make([]uint32, 2, 2))
			}
			fmt.Println("case", "-3")
			fallthrough
		default:
			fmt.Println("default")
		}
		switch x65 := err61.(type) {
		case p144_Summer:
			fmt.Println("is p144_Summer", x65)
		case p144_Err:
			fmt.Println("is p144_Err", x65)
		case error:
			fmt.Println("is error", x65)
		default:
			fmt.Printf("other %T\n", x65)
		}
		fmt.Println(any59.(p144_N1))
		v57 &= ((-v57) * any59.(p144_N0))
		fmt.Println(ok60, ok60)
		var v66 p144_N1 = p144_N1(2)
		_ = v66
		if func() bool { v, _ := any59.(bool); return v }() {
			v62 = [3]map[string]uint{map[string]uint{"\xff\xfe": 0, "a\tb": 7, "true": 1}, map[string]uint{"hello": 1, `raw\n`: 2}}
		}
	})
	p144_run("t4", func() {
		var v67 uint32 = 5
		_ = v67
		var v68 p144_N1 = p144_N1(100)
		_ = v68
		v69 := [3]map[int8]int{map[int8]int{}}
		_ = v69
		v70 := [3]float32{7.0, float32(-2.25)}
		_ = v70
		var v71 int16
		_ = v71
		var any72 any = any((7 ^ p144_id_int64(2929585486846547461)))
		_ = any72
		var iv73 p144_Getter = p144_Getter((p144_N0(9223372036854775807) & p144_id_p144_N0(p144_N0(10))))
		_ = iv73
		ok74 := false
		_ = ok74
		var err75 error
		_ = err75
		defer fmt.Println("deferred arg", v68)
		defer func() {
			fmt.Println("deferred closure", v68)
		}()
		if (any72.(int8) != (100 + p144_id_int8(9))) {
		} else {
			ok74 = func() bool { v, _ := any72.(bool); return v }()
		}
		v69[p144_id_int(3)] = make(map[int8]int)
		fmt.Println(map[uint16]uint{65535: 10, 0: 2, 100: 2, 7: 0})
		switch int8(p144_id_uint32(0)) {
		case 0:
			fmt.Println(v71, v67, any72)
			fmt.Println("case", "")
		case (-1):
			fmt.Println("case", "hello")
			fallthrough
		case (-7):
			switch int((v67 & 100)) {
			case 2:
				_, _ = p144_g2()
				v70 = v70
				fmt.Println("case", "€")
			case 7, (-1):
				for i := 0; i < 2; i++ {
					defer func(k int) { fmt.Println("defer loop", k) }(i)
				}
				fmt.Println("case", "x\x00y")
			case 1, (-9223372036854775807):
				fmt.Println("case", "\xff\xfe")
			case 9223372036854775806:
				fmt.Println("case", "")
			}
			fmt.Println("case", "ab cd ef")
		case 126, 3:
			fmt.Println("case", "Go")
		}
		if func() bool { v, _ := any72.(bool); return v }() {
			panic(fmt.Errorf("wrapped: %w", p144_Err{1, "x"}))
		}
		if strings.Contains(`raw\n`, "l") {
			v70 = [3]float32{float32(-0.5), 0.1}
			println(ok74, ok74)
			var v76 int16 = 3571
			_ = v76
		} else {
			v68 <<= 5
		}
		p144_g0([2]uint8{0, 1}, any(uint64(p144_id_uint16(29219))))
		var v77 uint = 0
		_ = v77
		var v78 float32
		_ = v78
		defer fmt.Println("deferred arg", v77)
		defer func() {
			fmt.Println("deferred closure", v77)
		}()
	})
}

// seed 145
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p145_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p145_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p145_N0 int64
func (n p145_N0) Get() int { return int(n) * 1 }
func (n *p145_N0) Inc(d int) { *n += p145_N0(d) }
func (n p145_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p145_N1 string
func (n p145_N1) Get() int { return len(n) * 1 }
func (n *p145_N1) Inc(d int) { *n += p145_N1(fmt.Sprint(d)) }
func (n p145_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p145_Err struct { Code int; Msg string }
func (e p145_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p145_S0 struct {
	F0 [4]uint32
	F1 uint
	p145_N1
}
func (s p145_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.p145_N1) }
func (s *p145_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p145_S1 struct {
	F0 p145_S0
	p145_N0
}
func (s p145_S1) Sum() int { return int(s.p145_N0) }
func (s *p145_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p145_S2 struct {
	F0 p145_N0
}
func (s p145_S2) Sum() int { return int(s.F0) }
func (s *p145_S2) Set(v int) { s.F0 = p145_N0(v) }
type p145_S3 struct {
	F0 uint8
	p145_S2
}
func (s p145_S3) Sum() int { return int(s.F0) }
func (s *p145_S3) Set(v int) { s.F0 = uint8(v) }
type p145_Getter interface { Get() int }
type p145_Summer interface { Sum() int }
type p145_SumSetter interface {
	p145_Summer
	Set(int)
}
func p145_f0(a0 int, a1 uint64, a2 uint64) uint32 {
	return (0 / uint32((p145_id_int16(100) << 8)))
}
func p145_f1() p145_S2 {
	var v1 int16
	_ = v1
	return p145_S2{F0: p145_N0(10)}
}
func p145_f2(a0 string, a1 map[string]uint16, a2 [2]string) p145_S2 {
	return p145_S2{}
}
func p145_g0(a0 uint64, a1 p145_N0, a2 map[string]int) ([2]int8, error) {
	a0 = 1
	a1 = a1
	if (a0 == 5) {
		panic(fmt.Errorf("wrapped: %w", p145_Err{1, "x"}))
	}
	switch (int(p145_id_uint16(1)) << 1) {
	case 3:
		fmt.Println(a0, a1)
		fmt.Println("case", "")
	}
	if strings.Contains(fmt.Sprintf("%#v", int64(5)), "l") {
		defer fmt.Println("deferred arg", a1)
		defer func() {
			fmt.Println("deferred closure", a1)
		}()
	}
	if strings.Contains("€", "l") {
		return [2]int8{}, p145_Err{7, "bad"}
	}
	return func() [2]int8 {
	if (p145_S2{} == p145_S2{}) {
		return [2]int8{3}
	}
	return [2]int8{126, 100}
}(), nil
}
func p145_id_float64(x float64) float64 { return x }
func p145_id_int(x int) int { return x }
func p145_id_int16(x int16) int16 { return x }
func p145_id_int32(x int32) int32 { return x }
func p145_id_int64(x int64) int64 { return x }
func p145_id_int8(x int8) int8 { return x }
func p145_id_uint(x uint) uint { return x }
func p145_id_uint16(x uint16) uint16 { return x }
func p145_id_uint64(x uint64) uint64 { return x }
func p145_id_uint8(x uint8) uint8 { return x }
func p145_main() {
	p145_run("t0", func() {
		var v2 map[int]map[int]int
		_ = v2
		var v3 uint64 = 100
		_ = v3
		v4 := uint8(p145_id_int32(3))
		_ = v4
		var v5 int32
		_ = v5
		var v6 []int32 = []int32{v5}
		_ = v6
		var any7 any = any(v6[1:2])
		_ = any7
		var iv8 p145_Getter = p145_Getter(func() *p145_N1 { v := p145_N1("€"); return &v }())
		_ = iv8
		ok9 := false
		_ = ok9
		var err10 error
		_ = err10
		v2[10] = map[int]int{3: 7, 2: (-7)}
		fmt.Println(v6, v4, v3)
		ok9 = ok9
		var v11 string = "héllo"
		_ = v11
		for i12 := 0; i12 < 2; i12++ {
			v13, err14 := p145_g0(((v3 >> 0) & v3), p145_N0(1), map[string]int{"a": 100})
			if err14 != nil {
				fmt.Println("error:", err14)
			}
			_ = v13
			switch ((-127) + p145_id_int8((-128))) {
			case (-1):
				fmt.Println("case", "")
			}
		}
		v6, v6 = v6, v6
		ok9 = ok9
		println(v11)
		for k15, e16 := range v6 {
			_, _ = k15, e16
			var v17 int
			_ = v17
			any7 = any((1e-7 * p145_id_float64(float64(0.0))))
		}
		v5 = (int32(p145_id_int(0)) * (+v5))
	})
	p145_run("t1", func() {
		var v18 p145_S2 = p145_S2{F0: p145_N0((-2))}
		_ = v18
		var v19 p145_N0 = p145_N0(7)
		_ = v19
		v20 := (1 % ((3 * p145_id_uint16(100)) & (7 - p145_id_uint16(10))))
		_ = v20
		var v21 p145_S1 = p145_S1{F0: p145_S0{F0: [4]uint32{1, 4294967295, 1}, F1: 2, p145_N1: p145_N1("Go")}, p145_N0: p145_N0(1)}
		_ = v21
		v22 := len(map[string]int{"12": (-13), "Go": 9223372036854775806})
		_ = v22
		var any23 any = any([1]int32{100})
		_ = any23
		var iv24 p145_Summer = p145_Summer(&p145_S2{F0: p145_N0(0)})
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		v27 := v18
		_ = v27
		var v28 p145_N1 = p145_N1(`raw\n`)
		_ = v28
		switch fmt.Sprint((v22 * v22)) {
		case "日本語", "€":
			v29 := (strings.Count(fmt.Sprintf("%#v", v28), "l") &^ (v22 << (20 ^ p145_id_uint64(1))))
			_ = v29
			fmt.Println("case", "\u00e9t\u00e9")
			fallthrough
		case "\u00e9t\u00e9":
			fmt.Print(v28, "\n")
			fmt.Println("case", "\u00e9t\u00e9")
		case "":
			fmt.Println("case", "12")
		}
		var v30 uint16 = 1
		_ = v30
		me31 := p145_S1.Sum
		fmt.Println("method expr", me31(v21))
		var v32 []string
		_ = v32
	})
	p145_run("t2", func() {
		var v33 p145_S1 = p145_S1{F0: p145_S0{F1: 100, p145_N1: p145_N1("12")}, p145_N0: p145_N0(3)}
		_ = v33
		var v34 []map[int]uint16 = []map[int]uint16{make(map[int]uint16), map[int]uint16{}, map[int]uint16{100: 2}, map[int]uint16{(-1): 0}}
		_ = v34
		v35 := (func() int64 {
			if false {
				return (10 * p145_id_int64((-1)))
			}
			return ((-621537239898069779) & p145_id_int64(10))
		}() - func() int64 {
			if (1 < p145_id_int8(2)) {
				return ((-989270535739715033) & p145_id_int64(9223372036854775806))
			}
			return 7
		}())
		_ = v35
		var any36 any = any(uint16(3))
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		v39, err40 := p145_g0(0, p145_N0(5), map[string]int{"\xff\xfe": 7})
		if err40 != nil {
			fmt.Println("error:", err40)
		}
		_ = v39
		v35 -= (v35 << int8(p145_id_uint64(0)))
		defer fmt.Println("deferred arg", any36)
		defer func() {
			fmt.Println("deferred closure", any36)
		}()
		cnt42 := 0
		fn41 := func(d int) int {
			cnt42 += d
			return cnt42
		}
		a43 := fn41(1)
		a44 := fn41(2)
		fmt.Println("closure", a43, a44, cnt42)
		v45 := strings.Count(fmt.Sprintf("%T", uint16(65535)), "l")
		_ = v45
		v46 := map[int][4]int8{7: [4]int8{(-7), 127, 7}, 5: [4]int8{100, 2, 127}, 2: [4]int8{10, 5, 1}, 7286031503588012618: [4]int8{(-128), 126, 1}}
		_ = v46
		fmt.Println((p145_S2{} != p145_S2{}))
	})
	p145_run("t3", func() {
		v47 := ((func() (r rune) {
			for _, c := range "true" {
				r += c
			}
			return
		}() ^ ((-2147483648) * p145_id_int32((-1)))) * int32((p145_id_uint(7) << 5)))
		_ = v47
		v48 := [3]int64{}
		_ = v48
		v49 := (65535 % func() uint16 {
			if (p145_S1{} == p145_S1{}) {
				return uint16(p145_id_uint8(0))
			}
			return 0
		}())
		_ = v49
		v50 := ((((-2) * p145_id_int8((-6))) - (p145_id_int8(100) << 0)) & ((p145_id_int8(3) << 5) % (+p145_id_int8(100))))
		_ = v50
		var any51 any = any(uint8(v47))
		_ = any51
		var iv52 p145_Getter = p145_Getter(any51.(p145_N0))
		_ = iv52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		v47 = func() (r rune) {
			for _, c := range any51.(string) {
				r += c
			}
			return
		}()
		v50 = v50
		var v55 bool = any51.(bool)
		_ = v55
		v50 = ((v50 % v50) << 3)
		var v56 uint64 = (0 ^ uint64(p145_id_int32(100)))
		_ = v56
	})
}

// seed 146
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p146_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p146_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p146_N0 int32
func (n p146_N0) Get() int { return int(n) * 6 }
func (n *p146_N0) Inc(d int) { *n += p146_N0(d) }
func (n p146_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p146_Err struct { Code int; Msg string }
func (e p146_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p146_S0 struct {
	F0 []string
}
func (s p146_S0) Sum() int { return len(s.F0) }
func (s *p146_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p146_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p146_S1 struct {
	F0 int
	F1 uint64
	F2 int16
}
func (s p146_S1) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p146_S1) Set(v int) { s.F0 = int(v) }
func (s p146_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p146_Getter interface { Get() int }
type p146_Summer interface { Sum() int }
type p146_SumSetter interface {
	p146_Summer
	Set(int)
}
func p146_f0() int64 {
	v1 := [2]p146_N0{p146_N0((-697106888))}
	_ = v1
	var v2 p146_N0
	_ = v2
	var v3 uint16 = 7
	_ = v3
	return 9223372036854775806
}
func p146_f1(a0 error) p146_N0 {
	var v4 int32
	_ = v4
	v5 := func() float32 {
		if func() bool {
		if (a0 == nil) {
			return (float64(123.456) >= p146_id_float64(123.456))
		}
		return false
	}() {
			return ((float32(123.456) * p146_id_float32(float32(1e10))) / (float32(0.0) + p146_id_float32(0.1)))
		}
		return 0.0
	}()
	_ = v5
	v6 := float32(int(p146_id_uint32(3)))
	_ = v6
	return p146_N0(497172945)
}
func p146_f2(a0 float32, a1 [4]uint16) p146_N0 {
	var v7 uint32 = func() uint32 {
		if true {
			return func() uint32 {
		if false {
			return 0
		}
		return (0 &^ p146_id_uint32(10))
	}()
		}
		return 7
	}()
	_ = v7
	return (p146_N0(2147483647) & ((p146_N0(1) | p146_id_p146_N0(p146_N0(10))) * p146_N0(p146_id_int(3))))
}
func p146_f3() p146_N0 {
	return p146_N0(strings.Count("a\tb", "a"))
}
func p146_g0(a0 int, a1 p146_N0) (p146_N0, error) {
	switch string(rune(p146_id_int32(2))) {
	case "ab cd ef":
		fmt.Println(a1)
		a1.Inc(a1.Get())
		fmt.Println("case", "\u00e9t\u00e9")
	case "héllo":
		for range "12" {
		}
		fmt.Println(a1, a0)
		fmt.Println("case", "\u00e9t\u00e9")
	case "a\tb":
		a1 |= p146_N0((-1))
		L8:
		for c9 := 2; ; c9-- {
			if c9 <= 0 {
				break
			}
			var v10 int32 = (((7 &^ p146_id_int32((-2))) - int32(p146_id_int8((-1)))) * ((p146_id_int32((-2)) >> 58) &^ ((-7) - p146_id_int32(2147483647))))
			_ = v10
			v11 := len([]int(nil))
			_ = v11
			defer fmt.Println("deferred arg", a0)
			defer func() {
				fmt.Println("deferred closure", a0)
			}()
			a1.Inc(a1.Get())
			if false {
				continue L8
			}
		}
		fmt.Println("case", "héllo")
		fallthrough
	case "", "日本語":
		fmt.Println("case", "\u00e9t\u00e9")
	}
	mv12 := a1.Get
	fmt.Println("method value", mv12())
	switch strings.TrimSpace(("\u00e9t\u00e9" + "日本語")) {
	case "\u00e9t\u00e9":
		a0 = 2
		fmt.Println("case", "héllo")
	case "hello":
		cnt14 := 0
		fn13 := func(d int) int {
			cnt14 += d
			return cnt14
		}
		a15 := fn13(1)
		a16 := fn13(0)
		fmt.Println("closure", a15, a16, cnt14)
		fmt.Println("case", `raw\n`)
	case "€":
		fmt.Println("case", "日本語")
	}
	var v17 p146_N0 = (p146_f1(error(p146_Err{})) & (a1 | p146_N0((-2147483647))))
	_ = v17
	for i := 0; i < 2; i++ {
		defer func(k int) { fmt.Println("defer loop", k) }(i)
	}
	if (0.0 > p146_id_float64(float64(3.0))) {
		return p146_N0(0), p146_Err{7, "bad"}
	}
	return (a1 / (a1 % a1)), nil
}
func p146_g1(a0 error, a1 map[string]int64, a2 [3]string) (int, error) {
	n20 := 0
	for range a1 {
		n20++
	}
	fmt.Println("len", n20)
	for k18 := range a1 {
		_ = k18
	}
	v21 := map[int8]string{7: "", 126: "a", 3: "héllo"}
	_ = v21
	switch x22 := a0.(type) {
	case p146_Err:
		fmt.Println("is p146_Err", x22)
	case p146_Getter:
		fmt.Println("is p146_Getter")
		_ = x22
	case nil:
		fmt.Println("nil", x22)
	default:
		fmt.Printf("other %T\n", x22)
	}
	v23, err24 := p146_g0(((p146_id_int((-13)) << 11) + strings.Count("-3", "")), p146_N0(0))
	if err24 != nil {
		fmt.Println("error:", err24)
	}
	_ = v23
	var wg26 sync.WaitGroup
	var mu27 sync.Mutex
	acc28 := 0
	for i := 0; i < 4; i++ {
		wg26.Add(1)
		go func(k int) {
			defer wg26.Done()
			mu27.Lock()
			acc28 += k * k
			mu27.Unlock()
		}(i)
	}
	wg26.Wait()
	fmt.Println("acc", acc28)
	res29 := make(chan string, 1)
	go func() { res29 <- "ab cd ef" }()
	select {
	case v := <-res29:
		fmt.Println("select", v)
	}
	if false {
		return int(0), p146_Err{4, "bad"}
	}
	return ((p146_id_int(100) >> 3) % (9223372036854775807 & p146_id_int(100))), nil
}
func p146_id_float32(x float32) float32 { return x }
func p146_id_float64(x float64) float64 { return x }
func p146_id_int(x int) int { return x }
func p146_id_int32(x int32) int32 { return x }
func p146_id_int8(x int8) int8 { return x }
func p146_id_p146_N0(x p146_N0) p146_N0 { return x }
func p146_id_uint(x uint) uint { return x }
func p146_id_uint32(x uint32) uint32 { return x }
func p146_main() {
	p146_run("t0", func() {
		var v30 uint32
		_ = v30
		var v31 int
		_ = v31
		var v32 uint
		_ = v32
		var v33 float32 = float32(123.456)
		_ = v33
		var any34 any = any(map[int8]uint{10: 3})
		_ = any34
		ok35 := false
		_ = ok35
		var err36 error
		_ = err36
		fmt.Println(v32)
		any34 = any(int64(5))
		fmt.Println(v33, v32, v32)
		for c37 := 1; ; c37-- {
			if c37 <= 0 {
				break
			}
			for c38 := 0; ; c38-- {
				if c38 <= 0 {
					break
				}
				cnt40 := 0
				fn39 := func(d int) int {
					cnt40 += d
					return cnt40
				}
				a41 := fn39(1)
				a42 := fn39(1)
				fmt.Println("closure", a41, a42, cnt40)
				fmt.Println(p146_S1{F0: 5, F1: 7, F2: 32767})
				fmt.Println(any34, any34)
			}
		}
		cnt44 := 0
		fn43 := func(d int) int {
			cnt44 += d
			return cnt44
		}
		a45 := fn43(1)
		a46 := fn43(1)
		fmt.Println("closure", a45, a46, cnt44)
		v47, ok48 := any34.(string)
		fmt.Println("assert", ok48)
		fmt.Println(v47)
		_ = v47
		v33++
		fmt.Printf("%+v\n", ok35)
	})
	p146_run("t1", func() {
		var v49 uint8 = uint8((strings.Count("héllo", "") | strings.Count("Go", "")))
		_ = v49
		v50 := [2]p146_SumSetter{}
		_ = v50
		var any51 any = any((3 - p146_id_uint32(0)))
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		v54 := p146_S0{F0: []string{}}
		_ = v54
		println(ok52)
		fmt.Println(any51, any51, ok52)
		switch 5 {
		case (-9223372036854775807), 2:
			cnt56 := 0
			fn55 := func(d int) int {
				cnt56 += d
				return cnt56
			}
			a57 := fn55(1)
			a58 := fn55(-3)
			fmt.Println("closure", a57, a58, cnt56)
			fmt.Println("case", "x\x00y")
		case 1:
			var v59 p146_Summer
			_ = v59
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
			fmt.Println("case", "a\tb")
		}
		fmt.Println(ok52)
		var v60 int = ((0 + func() int { v, _ := any51.(int); return v }()) >> func() uint64 { v, _ := any51.(uint64); return v }())
		_ = v60
	})
}

// seed 147
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p147_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p147_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p147_N0 string
func (n p147_N0) Get() int { return len(n) * 8 }
func (n *p147_N0) Inc(d int) { *n += p147_N0(fmt.Sprint(d)) }
func (n p147_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p147_Err struct { Code int; Msg string }
func (e p147_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p147_S0 struct {
	F0 uint64
	F1 int
}
func (s p147_S0) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p147_S0) Set(v int) { s.F0 = uint64(v) }
type p147_S1 struct {
	F0 int16
}
func (s p147_S1) Sum() int { return int(s.F0) }
func (s *p147_S1) Set(v int) { s.F0 = int16(v) }
func (s p147_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p147_S2 struct {
	F0 [4]float32
	F1 uint16
	F2 int16
	p147_S0
}
func (s p147_S2) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p147_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p147_S3 struct {
	F0 int16
	F1 int
	F2 [1]uint64
	p147_N0
}
func (s p147_S3) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p147_S3) Set(v int) { s.F0 = int16(v) }
type p147_Getter interface { Get() int }
type p147_Summer interface { Sum() int }
type p147_SumSetter interface {
	p147_Summer
	Set(int)
}
func p147_f0(a0 int8, a1 uint16) string {
	var v1 map[int8]float32
	_ = v1
	v2 := func() map[bool][4]uint64 {
		if (p147_S3{F0: 3, F1: 7, F2: [1]uint64{100}, p147_N0: p147_N0("héllo")} != p147_S3{F1: (-2), F2: [1]uint64{}}) {
			return map[bool][4]uint64{true: [4]uint64{1, 100, 0, 18446744073709551614}}
		}
		return map[bool][4]uint64(nil)
	}()
	_ = v2
	var v3 string = fmt.Sprint(p147_N0(fmt.Sprintf("%#v", p147_S3{F0: (-1), F1: (-1), F2: [1]uint64{1}, p147_N0: p147_N0("true")})))
	_ = v3
	return fmt.Sprintf("%#v", func() p147_N0 {
	if (p147_S3{F0: (-24962), F1: 2} != p147_S3{F0: (-1), F1: 0, F2: [1]uint64{}, p147_N0: p147_N0("12")}) {
		return p147_N0(v3)
	}
	return (p147_N0("\u00e9t\u00e9") + p147_N0("\xff\xfe"))
}())
}
func p147_f1() int {
	var v4 []string = []string{"\u00e9t\u00e9", "日本語", "ab cd ef"}
	_ = v4
	var v5 error = error(p147_Err{})
	_ = v5
	var v6 uint16 = (p147_id_uint16(100) << 46)
	_ = v6
	return len(map[string]int{"a\tb": (-20), "€": 0})
}
func p147_f2() p147_S1 {
	v7 := [3]p147_S0{p147_S0{F1: 0}, p147_S0{}}
	_ = v7
	v8 := [3][1]int16{}
	_ = v8
	return p147_S1{}
}
func p147_f3() [4]int {
	var v9 uint = (0 ^ func() uint {
		if !true {
			return 0
		}
		return (0 | p147_id_uint(100))
	}())
	_ = v9
	var v10 uint32
	_ = v10
	v11 := func() int32 {
		if (p147_S0{} == p147_S0{F0: 0, F1: 1}) {
			return (^func() (r rune) {
		for _, c := range "a" {
			r += c
		}
		return
	}())
		}
		return (-(p147_id_int32((-2)) << 3))
	}()
	_ = v11
	return [4]int{(-1), 9223372036854775806}
}
func p147_g0() {
	fmt.Println(((65535 - p147_id_uint16(1)) * (-p147_id_uint16(53851))))
	fmt.Println(make(map[bool]int16))
	cnt13 := 0
	fn12 := func(d int) int {
		cnt13 += d
		return cnt13
	}
	a14 := fn12(1)
	a15 := fn12(1)
	fmt.Println("closure", a14, a15, cnt13)
}
func p147_id_int(x int) int { return x }
func p147_id_int16(x int16) int16 { return x }
func p147_id_int32(x int32) int32 { return x }
func p147_id_int64(x int64) int64 { return x }
func p147_id_uint(x uint) uint { return x }
func p147_id_uint16(x uint16) uint16 { return x }
func p147_id_uint32(x uint32) uint32 { return x }
func p147_main() {
	p147_run("t0", func() {
		var v16 float64 = float64(p147_id_int64(3))
		_ = v16
		var v17 uint = 1
		_ = v17
		var any18 any = any((100 + v17))
		_ = any18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v21 p147_S2 = p147_S2{F0: [4]float32{float32(3.0), float32(123.456)}, F1: 59531, F2: (-3153), p147_S0: p147_S0{F0: 100, F1: 5}}
		_ = v21
		L22:
		for c23 := 2; ; c23-- {
			if c23 <= 0 {
				break
			}
			p147_g0()
			fmt.Printf("%T %o %v\n", v21, c23, err20)
			if true {
				continue L22
			}
		}
		v24, ok25 := any18.(p147_Err)
		fmt.Println("assert", ok25)
		fmt.Println(v24)
		_ = v24
		defer fmt.Println("deferred arg", v16)
		defer func() {
			fmt.Println("deferred closure", v16)
		}()
		fmt.Println(any18)
		v16 -= v16
	})
	p147_run("t1", func() {
		v26 := p147_Summer(&p147_S1{F0: (-1)})
		_ = v26
		var v27 p147_N0
		_ = v27
		v28 := (^(2 &^ p147_id_int16((-1))))
		_ = v28
		var v29 int
		_ = v29
		var any30 any = any(p147_N0("héllo"))
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		for k33, e34 := range v27 {
			_, _ = k33, e34
			fmt.Println(v28, v28)
		}
		fmt.Printf("%+v %v\n", v26, v27)
		v28 = v28
		for i35 := 0; i35 < 3; i35++ {
		}
		me36 := p147_N0.Get
		fmt.Println("method expr", me36(v27))
		fmt.Println(err32, any30)
		fmt.Println(p147_N0("日本語"))
		switch v29 {
		case 2:
			fmt.Println("case", "\xff\xfe")
		case 1:
			if (ok31 && false) {
				panic("hello")
			}
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
		err32 = func() error {
			if (p147_S1{F0: 5} != p147_S1{F0: (-1)}) {
				return error(p147_Err{Code: (-9223372036854775807), Msg: "日本語"})
			}
			return error(p147_Err{})
		}()
		var v37 uint32
		_ = v37
		switch x38 := any30.(type) {
		case *p147_S0:
			fmt.Println("is *p147_S0", x38)
		case p147_SumSetter:
			fmt.Println("is p147_SumSetter", x38)
		case p147_S1:
			fmt.Println("is p147_S1", x38)
		case nil:
			fmt.Println("nil", x38)
		default:
			fmt.Printf("other %T\n", x38)
		}
	})
}

// seed 148
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p148_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p148_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p148_N0 int
func (n p148_N0) Get() int { return int(n) * 7 }
func (n *p148_N0) Inc(d int) { *n += p148_N0(d) }
func (n p148_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p148_N1 uint8
func (n p148_N1) Get() int { return int(n) * 5 }
func (n *p148_N1) Inc(d int) { *n += p148_N1(d) }
func (n p148_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p148_Err struct { Code int; Msg string }
func (e p148_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p148_S0 struct {
	F0 int16
}
func (s p148_S0) Sum() int { return int(s.F0) }
func (s *p148_S0) Set(v int) { s.F0 = int16(v) }
type p148_S1 struct {
	F0 []int
	F1 int
	F2 uint64
	p148_N0
}
func (s p148_S1) Sum() int { return len(s.F0) + int(s.F1) + int(s.F2) }
func (s *p148_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p148_S2 struct {
	F0 p148_S0
	F1 p148_N1
	F2 int
}
func (s p148_S2) Sum() int { return int(s.F1) + int(s.F2) }
func (s *p148_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p148_Getter interface { Get() int }
type p148_Summer interface { Sum() int }
type p148_SumSetter interface {
	p148_Summer
	Set(int)
}
func p148_f0(a0 string) p148_N1 {
	return (p148_id_p148_N1(p148_N1(78)) << ((+p148_id_uint64(0)) | 18446744073709551615))
}
func p148_f1(a0 uint32, a1 [4]int, a2 p148_Getter) [4]int8 {
	v1 := func() map[string]p148_S2 {
		if (float64(p148_id_float64(float64(0.0))) > (-2.25 * p148_id_float64(-0.5))) {
			return make(map[string]p148_S2)
		}
		return map[string]p148_S2{}
	}()
	_ = v1
	var v2 uint16
	_ = v2
	var v3 map[uint16]bool
	_ = v3
	return [4]int8{(-18), 3, (-128)}
}
func p148_f2(a0 uint16) int {
	var v4 int8 = (127 - p148_id_int8((-2)))
	_ = v4
	var v5 p148_S2 = p148_S2{F0: p148_S0{}, F2: (-8534941365562600077)}
	_ = v5
	return len(map[string]int{})
}
func p148_f3() p148_N0 {
	return p148_N0(10)
}
func p148_g0() {
	if strings.HasPrefix("hello", "a") {
		panic(true)
	}
}
func p148_g1() {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	for i6 := 0; i6 < 0; i6++ {
		if (p148_N1(p148_id_int16((-1))) >= p148_N1(5)) {
			v7 := map[bool]p148_S0{}
			_ = v7
		} else {
			fmt.Println((-p148_id_float32(float32(1e10))))
		}
		var v8 uint16 = 0
		_ = v8
	}
	var wg10 sync.WaitGroup
	var mu11 sync.Mutex
	acc12 := 0
	for i := 0; i < 4; i++ {
		wg10.Add(1)
		go func(k int) {
			defer wg10.Done()
			mu11.Lock()
			acc12 += k * k
			mu11.Unlock()
		}(i)
	}
	wg10.Wait()
	fmt.Println("acc", acc12)
}
func p148_id_float32(x float32) float32 { return x }
func p148_id_float64(x float64) float64 { return x }
func p148_id_int(x int) int { return x }
func p148_id_int16(x int16) int16 { return x }
func p148_id_int32(x int32) int32 { return x }
func p148_id_int64(x int64) int64 { return x }
func p148_id_int8(x int8) int8 { return x }
func p148_id_p148_N1(x p148_N1) p148_N1 { return x }
func p148_id_string(x string) string { return x }
func p148_id_uint(x uint) uint { return x }
func p148_id_uint64(x uint64) uint64 { return x }
func p148_id_uint8(x uint8) uint8 { return x }
func p148_main() {
	p148_run("t0", func() {
		v13 := [2]float32{float32(1.5), float32(-0.5)}
		_ = v13
		v14 := ((float64(-0.5) - (float64(1.5) + p148_id_float64(123.456))) + (-(1e-7 + p148_id_float64(float64(7.0)))))
		_ = v14
		v15 := func() [4]float64 {
			if (p148_S0{F0: 32767} != p148_S0{F0: 7}) {
				return [4]float64{v14, v14, v14}
			}
			return [4]float64{v14, v14}
		}()
		_ = v15
		v16 := (((p148_N1(2) * p148_id_p148_N1(p148_N1(0))) < (+p148_id_p148_N1(p148_N1(2)))) || ((false || false) && false))
		_ = v16
		var any17 any = any(float32(float32(-2.25)))
		_ = any17
		ok18 := false
		_ = ok18
		var err19 error
		_ = err19
		fmt.Printf("%#v %+v %#v\n", v15, ok18, v15)
		v14 = v15[(2 + p148_id_int(5398108229658071327))]
		v16 = (any17 == any(uint(10)))
		switch ((3 + p148_id_int((-227484911181101490))) + strings.Count("-3", "")) {
		case 3, (-8632741305074354468):
			switch x20 := err19.(type) {
			case p148_Err:
				fmt.Println("is p148_Err", x20)
			case p148_Getter:
				fmt.Println("is p148_Getter")
				_ = x20
			case p148_Summer:
				fmt.Println("is p148_Summer", x20)
			default:
				fmt.Printf("other %T\n", x20)
			}
			fmt.Println("case", "x\x00y")
			fallthrough
		default:
			fmt.Println("default")
		}
		ok18 = (any17 == any([]int16{}))
		var v21 [3]error
		_ = v21
		fmt.Println(v15, any17)
		if any17.(bool) {
			panic("\xff\xfe")
		}
		ch22 := make(chan int)
		go func() {
			defer close(ch22)
			for i := 0; i < 2; i++ {
				ch22 <- int(p148_id_int32((-1422072986)))
			}
		}()
		for x23 := range ch22 {
			fmt.Println("recv", x23)
		}
		if v16 {
			var v24 p148_Getter
			_ = v24
			for i25 := 0; i25 < 0; i25++ {
				var v26 uint64 = (1 % (2 / any17.(uint64)))
				_ = v26
				v14 = (-0.5 - v15[i25])
			}
		}
		var v27 map[int8]string = map[int8]string{}
		_ = v27
		fmt.Printf("%+v\n", any17)
	})
	p148_run("t1", func() {
		var v28 string
		_ = v28
		var v29 int64 = ((p148_id_int64(1) >> 5) * ((p148_id_int64(100) << 9) & (9107723260699941540 ^ p148_id_int64(100))))
		_ = v29
		v30 := p148_Getter(func() p148_S1 {
			if strings.HasPrefix(v28, "a") {
				return p148_S1{F0: []int{}, F2: 7, p148_N0: p148_N0(1)}
			}
			return p148_S1{}
		}())
		_ = v30
		v31 := (1 / (0 + p148_id_uint64(0)))
		_ = v31
		var any32 any = any(int16((-6725)))
		_ = any32
		ok33 := false
		_ = ok33
		var err34 error
		_ = err34
		v35 := make(map[int8][4]int64)
		_ = v35
		v28 += (v28 + v28)
		fmt.Printf("%T\n", ok33)
	})
	p148_run("t2", func() {
		v36 := (((^p148_id_uint64(0)) ^ uint64(p148_id_uint(18446744073709551615))) & 5825925450082150886)
		_ = v36
		var v37 int64 = (-9223372036854775808)
		_ = v37
		var any38 any = any(p148_S2{F0: p148_S0{}, F2: 9223372036854775806})
		_ = any38
		var iv39 p148_Getter = p148_Getter(p148_N0((-7)))
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		switch strings.Count(func() string { v, _ := any38.(string); return v }(), "é") {
		case 100, (-9223372036854775807):
			fmt.Println("case", "hello")
		case (-1):
			if (!ok40 != true) {
				err41 = error(p148_Err{Code: 10, Msg: "12"})
			}
			fmt.Println("case", "true")
		}
		fmt.Println(any38)
		var wg43 sync.WaitGroup
		var mu44 sync.Mutex
		acc45 := 0
		for i := 0; i < 2; i++ {
			wg43.Add(1)
			go func(k int) {
				defer wg43.Done()
				mu44.Lock()
				acc45 += k * k
				mu44.Unlock()
			}(i)
		}
		wg43.Wait()
		fmt.Println("acc", acc45)
		var v46 int
		_ = v46
		any38 = any([]uint64{v36})
		v47 := [3]p148_S0{p148_S0{F0: (-7)}}
		_ = v47
		if false {
			for i := 0; i < 2; i++ {
				defer func(k int) { fmt.Println("defer loop", k) }(i)
			}
		} else {
			var v48 int64
			_ = v48
			cnt50 := 0
			fn49 := func(d int) int {
				cnt50 += d
				return cnt50
			}
			a51 := fn49(1)
			a52 := fn49(2)
			fmt.Println("closure", a51, a52, cnt50)
		}
	})
	p148_run("t3", func() {
		var v53 uint8 = (-(0 + (0 | p148_id_uint8(5))))
		_ = v53
		var v54 float32 = float32(-2.25)
		_ = v54
		v55 := func() p148_Summer {
			if false {
				return p148_Summer(p148_S0{})
			}
			return p148_Summer(nil)
		}()
		_ = v55
		var any56 any = any(uint64(100))
		_ = any56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		var v59 p148_N1
		_ = v59
		L60:
		for range "€" {
			continue L60
		}
		ok57, ok57 = ok57, ok57
		v54 += ((v54 - 7.0) / float32(3.0))
		if (ok57 && ok57) {
			panic("\xff\xfe")
		}
	})
	p148_run("t4", func() {
		v61 := func() uint32 {
			if false {
				return 4294967295
			}
			return 1
		}()
		_ = v61
		var v62 int16 = 3
		_ = v62
		var v63 p148_S0 = p148_S0{F0: 7}
		_ = v63
		v64 := v63.F0
		_ = v64
		var v65 []uint
		_ = v65
		var any66 any = any(uint8(7))
		_ = any66
		ok67 := false
		_ = ok67
		var err68 error
		_ = err68
		p148_g0()
		switch func() string {
			if (ok67 && false) {
				return ("a\tb" + "\u00e9t\u00e9")
			}
			return "\xff\xfe"
		}() {
		case "\xff\xfe":
			fmt.Print(any66, "\n")
			fmt.Println("case", "12")
		default:
			fmt.Println("default")
		}
		cnt70 := 0
		fn69 := func(d int) int {
			cnt70 += d
			return cnt70
		}
		a71 := fn69(1)
		a72 := fn69(2)
		fmt.Println("closure", a71, a72, cnt70)
		fmt.Println(v63, v65, v65)
	})
}

// seed 149
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p149_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p149_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p149_N0 int
func (n p149_N0) Get() int { return int(n) * 5 }
func (n *p149_N0) Inc(d int) { *n += p149_N0(d) }
func (n p149_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p149_Err struct { Code int; Msg string }
func (e p149_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p149_S0 struct {
	F0 int
}
func (s p149_S0) Sum() int { return int(s.F0) }
func (s *p149_S0) Set(v int) { s.F0 = int(v) }
type p149_S1 struct {
	F0 uint64
	F1 map[string]int16
	p149_N0
}
func (s p149_S1) Sum() int { return int(s.F0) + len(s.F1) + int(s.p149_N0) }
func (s *p149_S1) Set(v int) { s.F0 = uint64(v) }
func (s p149_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p149_S2 struct {
	F0 p149_N0
	F1 float64
	*p149_S0
}
func (s p149_S2) Sum() int { return int(s.F0) }
func (s *p149_S2) Set(v int) { s.F0 = p149_N0(v) }
type p149_Getter interface { Get() int }
type p149_Summer interface { Sum() int }
type p149_SumSetter interface {
	p149_Summer
	Set(int)
}
func p149_f0(a0 int64) float32 {
	var v1 p149_S0
	_ = v1
	v2 := p149_N0(p149_id_int(10))
	_ = v2
	return (-(-p149_id_float32(float32(1e10))))
}
func p149_f1(a0 float32) string {
	return (string(rune(((-7) ^ p149_id_int32(1)))) + (`raw\n` + strings.ToUpper("")))
}
func p149_f2(a0 uint64) uint32 {
	v3 := map[int]string{(-7): `raw\n`, 7: "a", 2: "12", (-9223372036854775808): "a"}
	_ = v3
	return func() uint32 {
	if false {
		return 0
	}
	return uint32(func() (r rune) {
	for _, c := range "ab cd ef" {
		r += c
	}
	return
}())
}()
}
func p149_f3(a0 uint8, a1 p149_S1, a2 uint64) float64 {
	var v4 []map[string]float32 = []map[string]float32{map[string]float32{"\u00e9t\u00e9": 1e10, "hello": -2.25, "ab cd ef": float32(-0.5), "日本語": float32(3.0)}, map[string]float32{"€": float32(1.5), "a\tb": float32(1e10), "true": 0.1, "a": 7.0}, map[string]float32{"a\tb": float32(0.1), "日本語": float32(123.456), "Go": float32(7.0)}}
	_ = v4
	var v5 string
	_ = v5
	var v6 uint64 = 0
	_ = v6
	return float64((5 - p149_f2(a2)))
}
func p149_g0(a0 string, a1 map[string]int64, a2 bool) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println("recover:", r)
		}
	}()
	if false {
		panic(true)
	}
}
func p149_id_float32(x float32) float32 { return x }
func p149_id_float64(x float64) float64 { return x }
func p149_id_int(x int) int { return x }
func p149_id_int32(x int32) int32 { return x }
func p149_main() {
	p149_run("t0", func() {
		v7 := map[int8][2]uint8{3: [2]uint8{100}, 0: [2]uint8{}, 126: [2]uint8{100}}
		_ = v7
		var v8 [4]float32
		_ = v8
		var v9 int16 = 7
		_ = v9
		var v10 int64 = 5
		_ = v10
		var any11 any = any((5 * p149_id_int32((-2147483648))))
		_ = any11
		var iv12 p149_Summer = p149_Summer(p149_S0{})
		_ = iv12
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
		a18 := fn15(-3)
		fmt.Println("closure", a17, a18, cnt16)
		cnt20 := 0
		fn19 := func(d int) int {
			cnt20 += d
			return cnt20
		}
		a21 := fn19(1)
		a22 := fn19(0)
		fmt.Println("closure", a21, a22, cnt20)
		var v23 p149_S0 = p149_S0{F0: 1}
		_ = v23
	})
	p149_run("t1", func() {
		var v24 []float64 = append(append([]float64(nil), -0.5), float64(3.0))[0:2]
		_ = v24
		var v25 int16 = 1
		_ = v25
		var any26 any = any([]uint64{})
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		v24 = v24
		var v29 p149_N0 = p149_N0(9223372036854775806)
		_ = v29
		ch30 := make(chan int)
		go func() {
			defer close(ch30)
			for i := 0; i < 2; i++ {
				ch30 <- (-2)
			}
		}()
		for x31 := range ch30 {
			fmt.Println("recv", x31)
		}
		cnt33 := 0
		fn32 := func(d int) int {
			cnt33 += d
			return cnt33
		}
		a34 := fn32(1)
		a35 := fn32(3)
		fmt.Println("closure", a34, a35, cnt33)
		v24[cnt33] = (-(1e10 / p149_id_float64(0.1)))
	})
}

// seed 150
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p150_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p150_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p150_N0 string
func (n p150_N0) Get() int { return len(n) * 4 }
func (n *p150_N0) Inc(d int) { *n += p150_N0(fmt.Sprint(d)) }
func (n p150_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p150_N1 int32
func (n p150_N1) Get() int { return int(n) * 5 }
func (n *p150_N1) Inc(d int) { *n += p150_N1(d) }
func (n p150_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p150_Err struct { Code int; Msg string }
func (e p150_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p150_S0 struct {
	F0 int16
}
func (s p150_S0) Sum() int { return int(s.F0) }
func (s *p150_S0) Set(v int) { s.F0 = int16(v) }
func (s p150_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p150_S1 struct {
	F0 [4]bool
	F1 int64
}
func (s p150_S1) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p150_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p150_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p150_S2 struct {
	F0 uint64
	F1 p150_N0
	p150_N0
}
func (s p150_S2) Sum() int { return int(s.F0) + len(s.F1) + len(s.p150_N0) }
func (s *p150_S2) Set(v int) { s.F0 = uint64(v) }
type p150_Getter interface { Get() int }
type p150_Summer interface { Sum() int }
type p150_SumSetter interface {
	p150_Summer
	Set(int)
}
func p150_f0(a0 []int, a1 p150_N0) []int {
	v1 := uint64(p150_id_int64(3))
	_ = v1
	return a0
}
func p150_f1() string {
	var v2 map[string]int = map[string]int{`raw\n`: 10, "ab cd ef": 1}
	_ = v2
	return func() string {
	if false {
		return "\u00e9t\u00e9"
	}
	return fmt.Sprintf("%v|%+v", p150_N0("a"), p150_N0("a"))
}()
}
func p150_g0(a0 p150_N0, a1 uint32, a2 p150_S0) {
	a2 = a2
	for i3 := 0; i3 < 0; i3++ {
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Printf("%d %T %5d\n", a1, a0, a1)
	}
}
func p150_g1(a0 p150_S0) (p150_N0, error) {
	var v4 uint32
	_ = v4
	me5 := p150_S0.Sum
	fmt.Println("method expr", me5(a0))
	if strings.HasPrefix("12", "a") {
		return p150_N0(""), p150_Err{1, "bad"}
	}
	return func() p150_N0 {
	if true {
		return p150_N0("\u00e9t\u00e9")
	}
	return p150_N0("ab cd ef")
}(), nil
}
func p150_id_bool(x bool) bool { return x }
func p150_id_float32(x float32) float32 { return x }
func p150_id_int(x int) int { return x }
func p150_id_int32(x int32) int32 { return x }
func p150_id_int64(x int64) int64 { return x }
func p150_id_int8(x int8) int8 { return x }
func p150_id_p150_N1(x p150_N1) p150_N1 { return x }
func p150_id_string(x string) string { return x }
func p150_id_uint16(x uint16) uint16 { return x }
func p150_id_uint32(x uint32) uint32 { return x }
func p150_id_uint64(x uint64) uint64 { return x }
func p150_id_uint8(x uint8) uint8 { return x }
func p150_main() {
	p150_run("t0", func() {
		v6 := [1]uint64{0}
		_ = v6
		v7 := [4][]int{[]int{(-9223372036854775807), (-9223372036854775807), 7}, []int{(-1), 7}, []int{0, (-9223372036854775807), 9223372036854775806}}
		_ = v7
		v8 := (+uint32((4294967294 | p150_id_uint32(0))))
		_ = v8
		v9 := p150_SumSetter(&p150_S2{F0: 9043956384977274862, p150_N0: p150_N0("ab cd ef")})
		_ = v9
		v10 := (((true == p150_id_bool(false)) || strings.HasPrefix("日本語", "a")) && (("a" + "\xff\xfe") != p150_id_string("Go")))
		_ = v10
		var any11 any = any((1.5 + p150_id_float32(1e10)))
		_ = any11
		var iv12 p150_SumSetter = p150_SumSetter(&p150_S0{})
		_ = iv12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		v10 = func() bool {
			if true {
				return (any11 == any(map[int]uint8{}))
			}
			return ("a\tb" <= p150_id_string("Go"))
		}()
		if any11.(bool) {
			panic("héllo")
		}
		v15, err16 := p150_g1(p150_S0{})
		if err16 != nil {
			fmt.Println("error:", err16)
		}
		_ = v15
	})
	p150_run("t1", func() {
		var v17 int16 = 3
		_ = v17
		v18 := (((p150_N1(7) &^ p150_id_p150_N1(p150_N1(2))) + p150_N1(v17)) * p150_N1((-p150_id_int32((-9)))))
		_ = v18
		var v19 p150_N0 = p150_N0(`raw\n`)
		_ = v19
		var v20 map[uint16]p150_N0 = func() map[uint16]p150_N0 {
			if strings.Contains(("€" + "a"), "l") {
				return map[uint16]p150_N0{52417: p150_N0("a\tb")}
			}
			return map[uint16]p150_N0{3: p150_N0("€"), 10: p150_N0("hello")}
		}()
		_ = v20
		var v21 p150_S1
		_ = v21
		var any22 any = any((-p150_id_int(10)))
		_ = any22
		var iv23 p150_Getter = p150_Getter(v19)
		_ = iv23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		me26 := p150_S1.Sum
		fmt.Println("method expr", me26(v21))
		any22 = any22
		v18 = v18
		cnt28 := 0
		fn27 := func(d int) int {
			cnt28 += d
			return cnt28
		}
		a29 := fn27(1)
		a30 := fn27(0)
		fmt.Println("closure", a29, a30, cnt28)
		if (ok24 || (any22 == any22)) {
			v21.Set(5)
			v31, err32 := p150_g1(p150_S0{F0: 5})
			if err32 != nil {
				fmt.Println("error:", err32)
			}
			_ = v31
		}
		v21 = v21
		var v33 map[int8][4]float64 = map[int8][4]float64{}
		_ = v33
		fmt.Println(float32(p150_id_int8(5)))
		switch func() string {
			if (ok24 && ok24) {
				return string(rune(p150_id_int32((-1888377346))))
			}
			return strings.Join(strings.Fields("x\x00y"), ",")
		}() {
		case "a\tb":
			if ok24 {
				panic(errors.New(""))
			}
			if strings.HasPrefix(("\xff\xfe" + "\u00e9t\u00e9"), "a") {
				fmt.Printf("%T %x %#v\n", v33, v17, v20)
				mv34 := v21.Sum
				fmt.Println("method value", mv34())
			} else {
				fmt.Println(v21, err25, ok24)
			}
			fmt.Println("case", "a")
			fallthrough
		case "12":
			fmt.Println("case", "héllo")
		default:
			fmt.Println("default")
		}
		switch ((3 * p150_id_int(9223372036854775807)) * (10 + cnt28)) {
		case 10:
			switch ((-1) | cnt28) {
			case (-7), 3:
				fmt.Println("case", "true")
			case 0:
				fmt.Println("case", "")
			case 7:
				fmt.Println("case", "")
			case 9223372036854775807:
				var v35 string = "12"
				_ = v35
				fmt.Println("case", "x\x00y")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "€")
			fallthrough
		default:
			fmt.Println("default")
		}
		v36 := ((cnt28 - (cnt28 / 2)) < ((-1) ^ (cnt28 ^ 5)))
		_ = v36
		for i37 := 0; i37 < 3; i37++ {
			var v38 error = error(p150_Err{Code: 9223372036854775807, Msg: "\u00e9t\u00e9"})
			_ = v38
			fmt.Printf("%v\n", any22)
		}
	})
	p150_run("t2", func() {
		v39 := map[bool]map[uint16]string(nil)
		_ = v39
		v40 := [1]p150_SumSetter{p150_SumSetter(nil)}
		_ = v40
		var v41 map[uint16]map[string]int8 = func() map[uint16]map[string]int8 {
			if false {
				return map[uint16]map[string]int8(nil)
			}
			return map[uint16]map[string]int8{}
		}()
		_ = v41
		v42 := p150_S1{F1: 7}
		_ = v42
		v43 := p150_Getter(p150_N1(8))
		_ = v43
		var any44 any = any(map[string]string{"x\x00y": "x\x00y"})
		_ = any44
		ok45 := false
		_ = ok45
		var err46 error
		_ = err46
		v39 = v39
		var wg48 sync.WaitGroup
		var mu49 sync.Mutex
		acc50 := 0
		for i := 0; i < 1; i++ {
			wg48.Add(1)
			go func(k int) {
				defer wg48.Done()
				mu49.Lock()
				acc50 += k * k
				mu49.Unlock()
			}(i)
		}
		wg48.Wait()
		fmt.Println("acc", acc50)
		switch (-127) {
		case (-109):
			fmt.Println(any44.(int))
			fmt.Println("case", "\xff\xfe")
		case (-127):
			if !ok45 {
				panic(p150_N0("Go"))
			}
			fmt.Println("case", "a")
		default:
			fmt.Println("default")
		}
		if true {
			fmt.Printf("%T %+v %T\n", any44, err46, v39)
		} else {
			p150_g0(func() p150_N0 {
				if func() bool { v, _ := any44.(bool); return v }() {
					return (p150_N0("") + p150_N0("\xff\xfe"))
				}
				return p150_N0("true")
			}(), ((293394400 - p150_id_uint32(1)) + uint32(p150_id_uint64(1))), p150_S0{})
		}
		mv51 := v42.Sum
		fmt.Println("method value", mv51())
		switch int8(p150_id_uint8(7)) {
		case 100:
			fmt.Println("case", "a")
		case (-113):
			fmt.Println("case", "日本語")
		default:
			fmt.Println("default")
		}
	})
}

func main() {
	p141_main()
	p142_main()
	p143_main()
	p144_main()
	p145_main()
	p146_main()
	p147_main()
	p148_main()
	p149_main()
	p150_main()
}
