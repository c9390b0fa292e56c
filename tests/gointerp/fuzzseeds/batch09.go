// Programs made by tests/gointerp/fuzzgen/gen.py (seeds 91 to 100), run one after another.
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

// seed 91
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p91_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p91_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p91_N0 int64
func (n p91_N0) Get() int { return int(n) * 3 }
func (n *p91_N0) Inc(d int) { *n += p91_N0(d) }
func (n p91_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p91_Err struct { Code int; Msg string }
func (e p91_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p91_S0 struct {
	F0 int
	F1 map[string]int
	F2 map[string]string
}
func (s p91_S0) Sum() int { return int(s.F0) + len(s.F1) + len(s.F2) }
func (s *p91_S0) Set(v int) { s.F0 = int(v) }
func (s p91_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p91_S1 struct {
	F0 int16
}
func (s p91_S1) Sum() int { return int(s.F0) }
func (s *p91_S1) Set(v int) { s.F0 = int16(v) }
func (s p91_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p91_S2 struct {
	F0 uint64
	F1 string
	F2 int
	p91_N0
}
func (s p91_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p91_S2) Set(v int) { s.F0 = uint64(v) }
type p91_S3 struct {
	F0 int16
	F1 p91_N0
}
func (s p91_S3) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p91_S3) Set(v int) { s.F0 = int16(v) }
type p91_Getter interface { Get() int }
type p91_Summer interface { Sum() int }
type p91_SumSetter interface {
	p91_Summer
	Set(int)
}
func p91_f0() any {
	v1 := p91_S2{F1: "-3", F2: (-7), p91_N0: p91_N0((-7))}
	_ = v1
	var v2 int = (-9223372036854775808)
	_ = v2
	var v3 uint16 = 10
	_ = v3
	return func() any {
	if (strings.Contains("héllo", "l") || strings.Contains("€", "l")) {
		return any((p91_id_p91_N0(p91_N0(7)) >> 4))
	}
	return func() any {
	if true {
		return any(int64(3))
	}
	return any(p91_N0(1))
}()
}()
}
func p91_f1(a0 uint8, a1 uint8) [1]uint {
	var v4 map[string]uint8 = map[string]uint8(nil)
	_ = v4
	v5 := [3]int32{10}
	_ = v5
	v6 := []uint{2, 1, 2}
	_ = v6
	return [1]uint{3}
}
func p91_g0() (map[int]int16, error) {
	for range "\xff\xfe" {
	}
	if (("Go" < p91_id_string("x\x00y")) && ("-3" < p91_id_string("Go"))) {
	}
	if (true && false) {
		return map[int]int16(nil), p91_Err{8, "bad"}
	}
	return map[int]int16{(-1): 1, (-2): 5, 7: 32767}, nil
}
func p91_id_bool(x bool) bool { return x }
func p91_id_int(x int) int { return x }
func p91_id_int8(x int8) int8 { return x }
func p91_id_p91_N0(x p91_N0) p91_N0 { return x }
func p91_id_string(x string) string { return x }
func p91_id_uint(x uint) uint { return x }
func p91_id_uint16(x uint16) uint16 { return x }
func p91_id_uint32(x uint32) uint32 { return x }
func p91_id_uint64(x uint64) uint64 { return x }
func p91_id_uint8(x uint8) uint8 { return x }
func p91_main() {
	p91_run("t0", func() {
		v7 := ((p91_S2{F0: 1, p91_N0: p91_N0(0)} == p91_S2{F0: 10, F2: 2, p91_N0: p91_N0(9223372036854775806)}) || false)
		_ = v7
		v8 := p91_S0{}
		_ = v8
		var v9 int8 = 7
		_ = v9
		var any10 any = any(uint64(0))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		fmt.Println((func() uint32 { v, _ := any10.(uint32); return v }() % 4294967295))
		fmt.Println([4]int64{(-1)})
		v8 = v8
		L13:
		for i14 := 0; i14 < 2; i14++ {
			v8.Set((i14 | i14))
			switch func() string {
				if (any10 != nil) {
					return func() string { v, _ := any10.(string); return v }()
				}
				return "ab cd ef"
			}() {
			case "ab cd ef", "Go":
				me15 := p91_S0.Sum
				fmt.Println("method expr", me15(v8))
				fmt.Println("case", "ab cd ef")
			case "€":
				me16 := p91_S0.Sum
				fmt.Println("method expr", me16(v8))
				fmt.Print(v7, "\n")
				fmt.Println("case", "a\tb")
			case "":
				me17 := p91_S0.Sum
				fmt.Println("method expr", me17(v8))
				v18, ok19 := any10.(error)
				fmt.Println("assert", ok19)
				fmt.Println(v18)
				_ = v18
				fmt.Println("case", "héllo")
				fallthrough
			default:
				fmt.Println("default")
			}
			var v20 int8 = (-2)
			_ = v20
			if true {
				continue L13
			}
		}
	})
	p91_run("t1", func() {
		v21 := [2]p91_N0{}
		_ = v21
		v22 := (int16((0 * p91_id_uint64(18446744073709551614))) - (int16(p91_id_int8(3)) - (-1)))
		_ = v22
		var v23 string = ""
		_ = v23
		v24 := (18446744073709551614 + p91_id_uint(100))
		_ = v24
		var v25 int = strings.Count(v23, "é")
		_ = v25
		var any26 any = any(p91_N0(100))
		_ = any26
		ok27 := false
		_ = ok27
		var err28 error
		_ = err28
		v29, ok30 := err28.(p91_SumSetter)
		fmt.Println("assert", ok30)
		fmt.Println(v29)
		_ = v29
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
	})
	p91_run("t2", func() {
		var v31 p91_N0 = p91_N0((-1))
		_ = v31
		var v32 p91_N0
		_ = v32
		var any33 any = any(p91_S2{})
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		fmt.Println(v31, err35)
		_, _ = p91_g0()
		err35, err35 = err35, err35
	})
	p91_run("t3", func() {
		var v36 []uint8 = append(append([]uint8{255, 0}, 254), ((100 + p91_id_uint8(168)) - (^p91_id_uint8(100))))
		_ = v36
		var v37 map[int8]int8 = map[int8]int8{0: 2, 3: (-7)}
		_ = v37
		var any38 any = any(string(("true" + "€")))
		_ = any38
		var iv39 p91_SumSetter = p91_SumSetter(&p91_S1{F0: 3})
		_ = iv39
		ok40 := false
		_ = ok40
		var err41 error
		_ = err41
		fmt.Println(iv39, err41)
		iv39 = iv39
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		var v42 uint16 = (p91_id_uint16(0) >> ((254 % p91_id_uint8(1)) % 1))
		_ = v42
		v36 = append(v36, 7)
		fmt.Println("len/cap", len(v36), cap(v36))
		fmt.Print(err41, "\n")
		if ok40 {
			v37[2]--
		}
		fmt.Println(func() p91_N0 {
			if (any38 == any38) {
				return p91_N0((-7))
			}
			return (p91_N0(9223372036854775806) &^ p91_id_p91_N0(p91_N0((-2))))
		}())
		switch x43 := err41.(type) {
		case p91_Summer:
			fmt.Println("is p91_Summer", x43)
		case error:
			fmt.Println("is error", x43)
		case nil:
			fmt.Println("nil", x43)
		default:
			fmt.Printf("other %T\n", x43)
		}
		var v44 int
		_ = v44
		var v45 []error = []error{}
		_ = v45
		dst46 := make([]uint8, 2)
		fmt.Println("copied", copy(dst46, v36))
		_ = dst46
	})
	p91_run("t4", func() {
		var v47 []p91_S1 = func() []p91_S1 {
			if (p91_S1{F0: (-17)} != p91_S1{}) {
				return []p91_S1(nil)
			}
			return func() []p91_S1 {
			if (false != p91_id_bool(false)) {
				return []p91_S1{p91_S1{F0: 32766}}
			}
			return []p91_S1(nil)
		}()
		}()
		_ = v47
		var v48 [3]int64 = [3]int64{}
		_ = v48
		var v49 p91_N0 = ((p91_N0(p91_id_uint8(1)) & (+p91_id_p91_N0(p91_N0(1)))) * ((p91_N0(11) * p91_id_p91_N0(p91_N0(0))) >> (0 ^ p91_id_uint32(0))))
		_ = v49
		var v50 p91_S1 = p91_S1{F0: 1}
		_ = v50
		var any51 any = any([2]string{})
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		var v54 [4]int8 = [4]int8{(-128), (-71)}
		_ = v54
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println(v54, err53, ok52)
		_, _ = p91_g0()
		if (("12" + `raw\n`) != string([]int32{(-2147483647), 10, 100, (-7)})) {
			v55 := [4]uint64{}
			_ = v55
			var v56 p91_N0 = p91_N0(100)
			_ = v56
		} else {
			mv57 := v49.Get
			fmt.Println("method value", mv57())
		}
		mv58 := v50.Sum
		fmt.Println("method value", mv58())
		v48 = [3]int64{(-19)}
		v50 = p91_S1{F0: (-32768)}
		me59 := p91_N0.Get
		fmt.Println("method expr", me59(v49))
		if (127 >= p91_id_int8((-102))) {
			panic(true)
		}
	})
}

// seed 92
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p92_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p92_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p92_N0 int64
func (n p92_N0) Get() int { return int(n) * 9 }
func (n *p92_N0) Inc(d int) { *n += p92_N0(d) }
func (n p92_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p92_N1 int64
func (n p92_N1) Get() int { return int(n) * 5 }
func (n *p92_N1) Inc(d int) { *n += p92_N1(d) }
func (n p92_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p92_Err struct { Code int; Msg string }
func (e p92_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p92_S0 struct {
	F0 []int16
	p92_N1
}
func (s p92_S0) Sum() int { return len(s.F0) + int(s.p92_N1) }
func (s *p92_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p92_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p92_S1 struct {
	F0 p92_S0
}
func (s p92_S1) Sum() int { return 0 }
func (s *p92_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p92_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p92_S2 struct {
	F0 int
	F1 p92_N0
	F2 [2]int16
	*p92_S1
}
func (s p92_S2) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p92_S2) Set(v int) { s.F0 = int(v) }
type p92_S3 struct {
	F0 uint
	F1 int64
	F2 p92_N0
	*p92_S0
}
func (s p92_S3) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p92_S3) Set(v int) { s.F0 = uint(v) }
type p92_Getter interface { Get() int }
type p92_Summer interface { Sum() int }
type p92_SumSetter interface {
	p92_Summer
	Set(int)
}
func p92_f0() int64 {
	var v1 int16 = 5
	_ = v1
	v2 := ((-7) &^ p92_id_int64(3))
	_ = v2
	return (-19)
}
func p92_g0(a0 uint8, a1 []string, a2 p92_N1) (int, error) {
	for i3 := 0; i3 < 3; i3++ {
		a2.Inc(int(a0))
	}
	fmt.Println(func() [2]int64 {
		if (0 > p92_id_uint64(19)) {
			return [2]int64{(-1), 0}
		}
		return [2]int64{}
	}())
	a2 = (p92_N1((-1)) ^ a2)
	if (p92_S3{} != p92_S3{F0: 1, F2: p92_N0(10), p92_S0: &p92_S0{F0: []int16(nil)}}) {
		panic(42)
	}
	a0 &= func() uint8 {
		if !false {
			return a0
		}
		return 3
	}()
	if false {
		return int(0), p92_Err{9, "bad"}
	}
	return int((100 | p92_id_uint16(65535))), nil
}
func p92_id_int64(x int64) int64 { return x }
func p92_id_int8(x int8) int8 { return x }
func p92_id_p92_N0(x p92_N0) p92_N0 { return x }
func p92_id_string(x string) string { return x }
func p92_id_uint16(x uint16) uint16 { return x }
func p92_id_uint64(x uint64) uint64 { return x }
func p92_id_uint8(x uint8) uint8 { return x }
func p92_main() {
	p92_run("t0", func() {
		v4 := [2]p92_S1{p92_S1{}}
		_ = v4
		var v5 bool = strings.Contains(("ab cd ef" + fmt.Sprintf("%v|%+v", []int64(nil), []int64(nil))), "l")
		_ = v5
		var any6 any = any((^p92_id_p92_N0(p92_N0(7))))
		_ = any6
		var iv7 p92_SumSetter = p92_SumSetter(&p92_S1{})
		_ = iv7
		ok8 := false
		_ = ok8
		var err9 error
		_ = err9
		v10, err11 := p92_g0(((0 + p92_id_uint8(127)) + 0), []string{"ab cd ef", "-3"}, p92_N1(p92_id_int64(0)))
		if err11 != nil {
			fmt.Println("error:", err11)
		}
		_ = v10
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		v12 := func() int8 {
			if (strings.Contains("\u00e9t\u00e9", "l") && false) {
				return int8(p92_id_uint64(0))
			}
			return 127
		}()
		_ = v12
		ok8 = ((p92_S3{p92_S0: &p92_S0{F0: make([]int16, 4, 7)}} != p92_S3{F0: 0, F1: 3, F2: p92_N0(9223372036854775806)}) || v5)
		defer fmt.Println("deferred arg", err11)
		defer func() {
			fmt.Println("deferred closure", err11)
		}()
	})
	p92_run("t1", func() {
		var v13 [1]map[int8]float32 = [1]map[int8]float32{map[int8]float32{3: float32(123.456)}}
		_ = v13
		v14 := func() p92_S0 {
			if strings.Contains(p92_id_string("ab cd ef")[3:], "l") {
				return p92_S0{}
			}
			return p92_S0{}
		}()
		_ = v14
		var v15 float32 = -0.5
		_ = v15
		var v16 p92_N1 = v14.p92_N1
		_ = v16
		var any17 any = any((100 % p92_id_int8(100)))
		_ = any17
		var iv18 p92_Summer = p92_Summer(&p92_S2{F1: p92_N0(10), F2: [2]int16{(-32768), 7}, p92_S1: &p92_S1{}})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		if func() bool { v, _ := any17.(bool); return v }() {
			panic(p92_Err{6, "x\x00y"})
		}
		cnt22 := 0
		fn21 := func(d int) int {
			cnt22 += d
			return cnt22
		}
		a23 := fn21(1)
		a24 := fn21(-3)
		fmt.Println("closure", a23, a24, cnt22)
		fmt.Printf("%+v\n", v16)
		_, _ = p92_g0((0 % p92_id_uint8(0)), []string{"a\tb", "-3"}, v14.p92_N1)
		_, _ = p92_g0(func() uint8 {
			if false {
				return (100 + p92_id_uint8(10))
			}
			return 3
		}(), []string{}, p92_N1((-7)))
		v13[p92_at(2)] = map[int8]float32(nil)
	})
	p92_run("t2", func() {
		v25 := func() int8 {
			if false {
				return (-127)
			}
			return ((5 / p92_id_int8(6)) & (4 + p92_id_int8(10)))
		}()
		_ = v25
		v26 := (^p92_id_int64(100))
		_ = v26
		var any27 any = any(uint16(2))
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		fmt.Println(p92_N0(2))
		v30, err31 := p92_g0(3, make([]string, 0, 3), (func() p92_N1 { v, _ := any27.(p92_N1); return v }() ^ p92_N1(10)))
		if err31 != nil {
			fmt.Println("error:", err31)
		}
		_ = v30
		if ("-3" == p92_id_string("héllo")) {
			panic(2)
		}
		for range "héllo" {
		}
		v30 = (v30 + v30)
	})
}

// seed 93
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p93_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p93_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p93_N0 int64
func (n p93_N0) Get() int { return int(n) * 6 }
func (n *p93_N0) Inc(d int) { *n += p93_N0(d) }
func (n p93_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p93_N1 int
func (n p93_N1) Get() int { return int(n) * 2 }
func (n *p93_N1) Inc(d int) { *n += p93_N1(d) }
func (n p93_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p93_Err struct { Code int; Msg string }
func (e p93_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p93_S0 struct {
	F0 int32
}
func (s p93_S0) Sum() int { return int(s.F0) }
func (s *p93_S0) Set(v int) { s.F0 = int32(v) }
type p93_S1 struct {
	F0 p93_S0
	F1 []bool
	F2 int16
}
func (s p93_S1) Sum() int { return len(s.F1) + int(s.F2) }
func (s *p93_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p93_S2 struct {
	F0 float64
	p93_S0
}
func (s p93_S2) Sum() int { return 0 }
func (s *p93_S2) Set(v int) { _ = v; s.F0 = s.F0 }
type p93_Getter interface { Get() int }
type p93_Summer interface { Sum() int }
type p93_SumSetter interface {
	p93_Summer
	Set(int)
}
func p93_f0() uint {
	return (((5 ^ p93_id_uint(0)) / 1) % 100)
}
func p93_f1() uint {
	return (18446744073709551614 ^ ((0 % p93_id_uint(2)) << (18446744073709551614 * p93_id_uint(7))))
}
func p93_f2(a0 p93_N1) map[string]bool {
	v1 := ((3 | p93_id_int((-1))) ^ 9223372036854775806)
	_ = v1
	var v2 string = "a"
	_ = v2
	var v3 int16 = 32767
	_ = v3
	return func() map[string]bool {
	if !strings.Contains("-3", "l") {
		return map[string]bool{"日本語": false, "héllo": false, "\xff\xfe": true}
	}
	return make(map[string]bool)
}()
}
func p93_f3(a0 float64) uint64 {
	v4 := [1]map[bool]int16{map[bool]int16{true: (-32768)}}
	_ = v4
	return 5
}
func p93_g0(a0 p93_Getter, a1 p93_N0) {
	fmt.Printf("%T %5d %-4d|\n", a1, a1, a1)
	fmt.Printf("%o %b\n", a1, a1)
}
func p93_id_float64(x float64) float64 { return x }
func p93_id_int(x int) int { return x }
func p93_id_int32(x int32) int32 { return x }
func p93_id_int8(x int8) int8 { return x }
func p93_id_p93_N0(x p93_N0) p93_N0 { return x }
func p93_id_p93_N1(x p93_N1) p93_N1 { return x }
func p93_id_uint(x uint) uint { return x }
func p93_id_uint64(x uint64) uint64 { return x }
func p93_id_uint8(x uint8) uint8 { return x }
func p93_main() {
	p93_run("t0", func() {
		var v5 string = ((("€" + "\u00e9t\u00e9") + string(rune(p93_id_int32((-7))))) + (fmt.Sprintf("%#v", p93_N0((-9223372036854775808))) + string(rune(p93_id_int32((-2147483648))))))
		_ = v5
		v6 := ((p93_id_int8(10) << (0 - p93_id_uint8(0))) ^ int8(p93_id_uint(9908334197551949908)))
		_ = v6
		var v7 float64 = 3.0
		_ = v7
		var v8 int32 = (((-17) * (5 - p93_id_int32(1))) + func() int32 {
			if strings.Contains("", "l") {
				return (-2147483647)
			}
			return (p93_id_int32(12) >> 2)
		}())
		_ = v8
		v9 := func() uint64 {
			if strings.HasPrefix(string(rune(p93_id_int32((-1)))), "a") {
				return ((p93_id_uint64(12734325653394280252) >> 23) * p93_f3(v7))
			}
			return ((3 * p93_id_uint64(3)) * 0)
		}()
		_ = v9
		var any10 any = any((float64(7.0) / p93_id_float64(3.0)))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		if func() bool {
			if strings.Contains(v5, "l") {
				return (any10 == nil)
			}
			return (ok11 && ok11)
		}() {
			if (ok11 || false) {
				panic(true)
			}
		} else {
			v13 := make(map[uint16]bool)
			_ = v13
			ok11 = strings.Contains(string([]uint8(nil)), "l")
		}
		v14 := map[string][4]uint8{}
		_ = v14
		fmt.Println(v9, v5)
		if ((v7 / v7) != (-p93_id_float64(-2.25))) {
			fmt.Print(v7, "\n")
			n17 := 0
			for range v14 {
				n17++
			}
			fmt.Println("len", n17)
			for k15 := range v14 {
				_ = k15
			}
			var v18 int = (10 + p93_id_int((-9223372036854775808)))
			_ = v18
		} else {
			var v19 map[string][1]int8
			_ = v19
			var v20 bool = !func() bool {
				if true {
					return false
				}
				return func() bool { v, _ := any10.(bool); return v }()
			}()
			_ = v20
		}
		v8++
		delete(v14, "Go")
		fmt.Println(err12, v6)
	})
	p93_run("t1", func() {
		var v21 p93_N0 = ((p93_N0(1) &^ (p93_N0((-7)) + p93_id_p93_N0(p93_N0(5)))) ^ (p93_N0(10) / (p93_N0(2) * p93_id_p93_N0(p93_N0(5)))))
		_ = v21
		v22 := func() p93_N0 {
			if !strings.Contains("日本語", "l") {
				return ((p93_id_p93_N0(p93_N0((-7))) << 9) | v21)
			}
			return func() p93_N0 {
			if !false {
				return p93_N0(p93_id_int32(7))
			}
			return (v21 ^ v21)
		}()
		}()
		_ = v22
		var any23 any = any(strings.Contains("héllo", "l"))
		_ = any23
		var iv24 p93_Getter = p93_Getter((p93_id_p93_N1(p93_N1(1)) << 51))
		_ = iv24
		ok25 := false
		_ = ok25
		var err26 error
		_ = err26
		v22.Inc(len(map[string]int{}))
		defer fmt.Println("deferred arg", err26)
		defer func() {
			fmt.Println("deferred closure", err26)
		}()
		fmt.Println(append(append([]int{10, 5, (-2), (-1)}, 9223372036854775807), v22.Get()))
		fmt.Printf("%v\n", v21)
		switch x27 := err26.(type) {
		case error:
			fmt.Println("is error", x27)
		case p93_Getter:
			fmt.Println("is p93_Getter")
			_ = x27
		default:
			fmt.Printf("other %T\n", x27)
		}
		if any23.(bool) {
			panic("\u00e9t\u00e9")
		}
		ch28 := make(chan string)
		go func() {
			defer close(ch28)
			for i := 0; i < 2; i++ {
				ch28 <- fmt.Sprint(uint(2))
			}
		}()
		for x29 := range ch28 {
			fmt.Println("recv", x29)
		}
		fmt.Println(err26, v21)
		var v30 [3]int16 = [3]int16{3, 3, (-2)}
		_ = v30
	})
}

// seed 94
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p94_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p94_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p94_N0 int
func (n p94_N0) Get() int { return int(n) * 5 }
func (n *p94_N0) Inc(d int) { *n += p94_N0(d) }
func (n p94_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p94_Err struct { Code int; Msg string }
func (e p94_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p94_S0 struct {
	F0 map[string]uint64
	F1 uint32
}
func (s p94_S0) Sum() int { return len(s.F0) + int(s.F1) }
func (s *p94_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p94_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p94_S1 struct {
	F0 [3]int
	p94_N0
}
func (s p94_S1) Sum() int { return len(s.F0) + int(s.p94_N0) }
func (s *p94_S1) Set(v int) { _ = v; s.F0 = s.F0 }
type p94_S2 struct {
	F0 uint
	p94_N0
}
func (s p94_S2) Sum() int { return int(s.F0) + int(s.p94_N0) }
func (s *p94_S2) Set(v int) { s.F0 = uint(v) }
type p94_Getter interface { Get() int }
type p94_Summer interface { Sum() int }
type p94_SumSetter interface {
	p94_Summer
	Set(int)
}
func p94_f0(a0 []int16, a1 map[uint16]string, a2 int) uint16 {
	return (10 % (uint16(p94_id_int8(5)) / uint16(p94_id_int16(32766))))
}
func p94_f1(a0 []uint16) p94_N0 {
	var v1 string = string(rune(func() (r rune) {
		for _, c := range fmt.Sprintf("%T", int((-7))) {
			r += c
		}
		return
	}()))
	_ = v1
	v2 := func() string {
		if ((1 - p94_id_uint64(3)) == 18446744073709551615) {
			return v1
		}
		return string(rune((p94_id_int32(0) << 11)))
	}()
	_ = v2
	var v3 float64 = (-float64(p94_id_int64(2)))
	_ = v3
	return ((p94_N0(100) | (p94_id_p94_N0(p94_N0(5)) << 39)) >> ((9223372036854775807 - p94_id_int64((-9223372036854775808))) >> (7 ^ p94_id_uint(0))))
}
func p94_f2(a0 string) float32 {
	v4 := (func() float64 {
		if true {
			return (1.5 * p94_id_float64(float64(7.0)))
		}
		return 1e10
	}() / ((float64(1.5) + p94_id_float64(3.0)) + (float64(1e-7) + p94_id_float64(7.0))))
	_ = v4
	var v5 bool = (p94_S1{} == p94_S1{F0: [3]int{}, p94_N0: p94_N0((-2))})
	_ = v5
	return float32(strings.Count(string(rune(p94_id_int32(10))), "a"))
}
func p94_g0(a0 map[int]string) ([]string, error) {
	cnt7 := 0
	fn6 := func(d int) int {
		cnt7 += d
		return cnt7
	}
	a8 := fn6(1)
	a9 := fn6(0)
	fmt.Println("closure", a8, a9, cnt7)
	delete(a0, 6488568248900301702)
	defer fmt.Println("deferred arg", cnt7)
	defer func() {
		fmt.Println("deferred closure", cnt7)
	}()
	cnt11 := 0
	fn10 := func(d int) int {
		cnt11 += d
		return cnt11
	}
	a12 := fn10(1)
	a13 := fn10(2)
	fmt.Println("closure", a12, a13, cnt11)
	if strings.HasPrefix("héllo", "a") {
		return []string(nil), p94_Err{2, "bad"}
	}
	return []string{"", "hello"}, nil
}
func p94_g1(a0 uint64, a1 uint16, a2 string) (uint8, error) {
	for i14 := 0; i14 < 4; i14++ {
		_, _ = p94_g0(func() map[int]string {
			if strings.HasPrefix("ab cd ef", "a") {
				return map[int]string{(-1): "\u00e9t\u00e9"}
			}
			return map[int]string{0: "-3", 5: "\xff\xfe"}
		}())
		cnt16 := 0
		fn15 := func(d int) int {
			cnt16 += d
			return cnt16
		}
		a17 := fn15(1)
		a18 := fn15(-2)
		fmt.Println("closure", a17, a18, cnt16)
	}
	cnt20 := 0
	fn19 := func(d int) int {
		cnt20 += d
		return cnt20
	}
	a21 := fn19(1)
	a22 := fn19(-2)
	fmt.Println("closure", a21, a22, cnt20)
	for i23 := 0; i23 < 4; i23++ {
		a1 = (-p94_f0([]int16(nil), map[uint16]string(nil), cnt20))
	}
	var v24 []map[string]string
	_ = v24
	if strings.Contains("ab cd ef", "l") {
		return uint8(0), p94_Err{6, "bad"}
	}
	return (uint8(a1) & 255), nil
}
func p94_g2() (bool, error) {
	if true {
		return false, p94_Err{4, "bad"}
	}
	return strings.Contains(string(rune(p94_id_int32((-13)))), "l"), nil
}
func p94_id_float32(x float32) float32 { return x }
func p94_id_float64(x float64) float64 { return x }
func p94_id_int(x int) int { return x }
func p94_id_int16(x int16) int16 { return x }
func p94_id_int32(x int32) int32 { return x }
func p94_id_int64(x int64) int64 { return x }
func p94_id_int8(x int8) int8 { return x }
func p94_id_p94_N0(x p94_N0) p94_N0 { return x }
func p94_id_string(x string) string { return x }
func p94_id_uint(x uint) uint { return x }
func p94_id_uint16(x uint16) uint16 { return x }
func p94_id_uint64(x uint64) uint64 { return x }
func p94_main() {
	p94_run("t0", func() {
		var v25 map[int]int = map[int]int{10: (-9223372036854775808), 3: (-7)}
		_ = v25
		var v26 float32 = (((float32(1e10) * p94_id_float32(float32(1e10))) + (7.0 - p94_id_float32(-2.25))) - (float32(p94_id_int((-1584310530289961711))) - p94_f2("Go")))
		_ = v26
		var v27 uint64 = 8548491481141228973
		_ = v27
		var v28 float64
		_ = v28
		var v29 int = (-9223372036854775808)
		_ = v29
		var any30 any = any(int8(p94_id_int32((-2147483647))))
		_ = any30
		ok31 := false
		_ = ok31
		var err32 error
		_ = err32
		v33 := int64(((-p94_id_uint16(2)) + 65535))
		_ = v33
		err32 = func() error {
			if strings.HasPrefix("-3", "a") {
				return error(p94_Err{Code: 0, Msg: "a\tb"})
			}
			return error(p94_Err{})
		}()
		var v34 p94_Getter = func() p94_Getter {
			if (any30 == any(int8(5))) {
				return p94_Getter(nil)
			}
			return p94_Getter(p94_S1{F0: [3]int{v29}, p94_N0: p94_N0(0)})
		}()
		_ = v34
		v26 = (0.1 / float32(v29))
		v35, err36 := p94_g2()
		if err36 != nil {
			fmt.Println("error:", err36)
		}
		_ = v35
		var v37 uint
		_ = v37
		var v38 bool
		_ = v38
		keys39 := make([]int, 0, len(v25))
		for k := range v25 {
			keys39 = append(keys39, k)
		}
		sort.Ints(keys39)
		for _, k := range keys39 {
			fmt.Println(k, v25[k])
		}
	})
	p94_run("t1", func() {
		var v40 p94_N0 = p94_N0((-2))
		_ = v40
		v41 := p94_S1{F0: [3]int{(-7)}, p94_N0: p94_N0(9223372036854775806)}
		_ = v41
		var any42 any = any((-p94_id_float64(float64(0.0))))
		_ = any42
		var iv43 p94_Getter = p94_Getter(v40)
		_ = iv43
		ok44 := false
		_ = ok44
		var err45 error
		_ = err45
		switch x46 := any42.(type) {
		case string:
			fmt.Println("is string", x46)
		case *p94_S1:
			fmt.Println("is *p94_S1", x46)
		default:
			fmt.Printf("other %T\n", x46)
		}
		fmt.Println(v40, v41)
		v41 = v41
		v40 = (func() p94_N0 { v, _ := any42.(p94_N0); return v }() << func() uint64 { v, _ := any42.(uint64); return v }())
		v47, err48 := p94_g1(0, (5 % uint16(p94_id_uint16(10))), "ab cd ef")
		if err48 != nil {
			fmt.Println("error:", err48)
		}
		_ = v47
		v49 := (len(p94_id_string("€")) > (((-19) &^ p94_id_int((-7))) ^ len(make([]int, 0, 0))))
		_ = v49
		cnt51 := 0
		fn50 := func(d int) int {
			cnt51 += d
			return cnt51
		}
		a52 := fn50(1)
		a53 := fn50(-2)
		fmt.Println("closure", a52, a53, cnt51)
		v41.F0 = [3]int{cnt51}
		switch func() int8 { v, _ := any42.(int8); return v }() {
		case 127, (-128):
			fmt.Println("case", "ab cd ef")
		case (-2):
			fmt.Println("case", "a")
		case (-7):
			err45, err45 = err45, err45
			fmt.Println("case", "")
		default:
			fmt.Println("default")
		}
	})
	p94_run("t2", func() {
		v54 := string([]int32{(-2147483647)}[1:1])[p94_id_int(20)]
		_ = v54
		var v55 p94_N0 = p94_N0(p94_id_uint16(100))
		_ = v55
		var any56 any = any([3]float32{float32(0.0)})
		_ = any56
		ok57 := false
		_ = ok57
		var err58 error
		_ = err58
		v59, err60 := p94_g1(1, (1 - p94_id_uint16(0)), "\xff\xfe")
		if err60 != nil {
			fmt.Println("error:", err60)
		}
		_ = v59
		err58 = error(p94_Err{Code: (-1), Msg: "€"})
		cnt62 := 0
		fn61 := func(d int) int {
			cnt62 += d
			return cnt62
		}
		a63 := fn61(1)
		a64 := fn61(1)
		fmt.Println("closure", a63, a64, cnt62)
		var v65 int
		_ = v65
		var v66 map[bool][3]uint = map[bool][3]uint{true: [3]uint{2, 0}, false: [3]uint{}}
		_ = v66
		L67:
		for i68 := 0; i68 < 1; i68++ {
			L69:
			for i70 := 0; i70 < 2; i70++ {
				v66 = v66
				_, _ = p94_g0(func() map[int]string {
					if (0.1 < p94_id_float64(-0.5)) {
						return map[int]string{7: "héllo", 1: "\xff\xfe"}
					}
					return map[int]string{}
				}())
				any56 = func() any {
					if (p94_N0(3) < p94_id_p94_N0(p94_N0(4240931998719077491))) {
						return any(int64((-184120345923115967)))
					}
					return any(map[uint16]float32{0: 123.456, 65535: float32(-2.25)})
				}()
				if true {
					continue L69
				}
			}
			for c71 := 1; ; c71-- {
				if c71 <= 0 {
					break
				}
				fmt.Printf("%T\n", ok57)
			}
			if true {
				continue L67
			}
		}
		v66 = map[bool][3]uint{false: [3]uint{7, 3}, true: [3]uint{1}}
		cnt73 := 0
		fn72 := func(d int) int {
			cnt73 += d
			return cnt73
		}
		a74 := fn72(1)
		a75 := fn72(1)
		fmt.Println("closure", a74, a75, cnt73)
		switch x76 := any56.(type) {
		case p94_Err:
			fmt.Println("is p94_Err", x76)
		case p94_N0:
			fmt.Println("is p94_N0", x76)
		case int:
			fmt.Println("is int", x76)
		default:
			fmt.Printf("other %T\n", x76)
		}
		v55.Inc((-9223372036854775808))
		if ok57 {
			panic(p94_Err{3, "€"})
		}
	})
	p94_run("t3", func() {
		v77 := [3]int{10, 9223372036854775806}
		_ = v77
		v78 := (0 * func() int16 {
			if strings.Contains("12", "l") {
				return (p94_id_int16((-13)) << 8)
			}
			return 9
		}())
		_ = v78
		var v79 error
		_ = v79
		var v80 p94_S0
		_ = v80
		var v81 []uint8
		_ = v81
		var any82 any = any((float64(123.456) + p94_id_float64(float64(1e10))))
		_ = any82
		ok83 := false
		_ = ok83
		var err84 error
		_ = err84
		fmt.Println(any82, ok83)
		var v85 p94_N0 = p94_N0(1)
		_ = v85
		v86 := func() [3]uint {
			if ((false && ok83) || (false == ok83)) {
				return [3]uint{}
			}
			return [3]uint{}
		}()
		_ = v86
		if (ok83 == (ok83 && ok83)) {
			for k87, e88 := range v86 {
				_, _ = k87, e88
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
			}
			v85.Inc(((-9223372036854775807) + p94_id_int(1)))
		} else {
			v80 = func() p94_S0 {
				if (any82 == any(int(9223372036854775807))) {
					return v80
				}
				return p94_S0{}
			}()
		}
		fmt.Println(v80.F1)
		for i := 0; i < 2; i++ {
			defer func(k int) { fmt.Println("defer loop", k) }(i)
		}
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		v89 := (16 / v80.F1)
		_ = v89
		switch (127 * (100 ^ p94_id_int8(6))) {
		case (-127), 100:
			cnt91 := 0
			fn90 := func(d int) int {
				cnt91 += d
				return cnt91
			}
			a92 := fn90(1)
			a93 := fn90(3)
			fmt.Println("closure", a92, a93, cnt91)
			fmt.Println("case", "\xff\xfe")
		case 0:
			v94 := (-p94_id_int((-2)))
			_ = v94
			fmt.Println("case", "-3")
		default:
			fmt.Println("default")
		}
	})
}

// seed 95
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p95_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p95_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p95_N0 string
func (n p95_N0) Get() int { return len(n) * 1 }
func (n *p95_N0) Inc(d int) { *n += p95_N0(fmt.Sprint(d)) }
func (n p95_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p95_Err struct { Code int; Msg string }
func (e p95_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p95_S0 struct {
	F0 []uint8
	p95_N0
}
func (s p95_S0) Sum() int { return len(s.F0) + len(s.p95_N0) }
func (s *p95_S0) Set(v int) { _ = v; s.F0 = s.F0 }
type p95_S1 struct {
	F0 bool
	p95_N0
}
func (s p95_S1) Sum() int { return len(s.p95_N0) }
func (s *p95_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p95_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p95_Getter interface { Get() int }
type p95_Summer interface { Sum() int }
type p95_SumSetter interface {
	p95_Summer
	Set(int)
}
func p95_f0(a0 p95_S1) p95_N0 {
	return p95_N0(string([]uint8{254, 5}))
}
func p95_f1() p95_S0 {
	var v1 []float64
	_ = v1
	return p95_S0{F0: make([]uint8, 0, 1)}
}
func p95_f2(a0 p95_S0, a1 uint64, a2 map[string]bool) int {
	v2 := [2]uint64{a1}
	_ = v2
	v3 := [4]p95_N0{p95_N0("\xff\xfe"), p95_N0("€")}
	_ = v3
	return 2
}
func p95_g0(a0 p95_S1, a1 string, a2 p95_N0) {
	a0.p95_N0 = p95_N0("true")
	v4 := int(uint32((p95_id_uint(3) >> 5)))
	_ = v4
	fmt.Println(a0, a0)
}
func p95_id_float64(x float64) float64 { return x }
func p95_id_int(x int) int { return x }
func p95_id_int16(x int16) int16 { return x }
func p95_id_int32(x int32) int32 { return x }
func p95_id_int64(x int64) int64 { return x }
func p95_id_int8(x int8) int8 { return x }
func p95_id_uint(x uint) uint { return x }
func p95_id_uint32(x uint32) uint32 { return x }
func p95_id_uint64(x uint64) uint64 { return x }
func p95_main() {
	p95_run("t0", func() {
		var v5 p95_S0
		_ = v5
		v6 := int8(p95_id_int64(9))
		_ = v6
		var v7 int16 = (((5 - p95_id_int16(10)) << int(v6)) | 3)
		_ = v7
		var any8 any = any(append([]uint{}, 0))
		_ = any8
		var iv9 p95_Getter = p95_Getter(func() *p95_N0 { v := p95_N0("x\x00y"); return &v }())
		_ = iv9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		v5.Set(1)
		if true {
			panic("ab cd ef")
		}
		v12 := (-p95_id_int(2))
		_ = v12
		for c13 := 2; ; c13-- {
			if c13 <= 0 {
				break
			}
			p95_g0(p95_S1{F0: true, p95_N0: p95_N0("héllo")}, "\xff\xfe", p95_N0(`raw\n`))
			for i14 := 0; i14 < 0; i14++ {
				cnt16 := 0
				fn15 := func(d int) int {
					cnt16 += d
					return cnt16
				}
				a17 := fn15(1)
				a18 := fn15(-3)
				fmt.Println("closure", a17, a18, cnt16)
				v5 = v5
			}
		}
		var v19 p95_S1 = func() p95_S1 { v, _ := any8.(p95_S1); return v }()
		_ = v19
		v5 = p95_f1()
		var v20 p95_S1 = p95_S1{p95_N0: p95_N0("")}
		_ = v20
		v19.p95_N0 = p95_f0(p95_S1{F0: true, p95_N0: p95_N0("")})
		v5.F0 = func() []uint8 {
			if (ok10 || ok10) {
				return []uint8{0, 100, 0}
			}
			return []uint8{}
		}()
	})
	p95_run("t1", func() {
		v21 := func() p95_S1 {
			if strings.HasPrefix(fmt.Sprint([]bool(nil)), "a") {
				return p95_S1{F0: false, p95_N0: p95_N0("€")}
			}
			return p95_S1{F0: true, p95_N0: p95_N0("ab cd ef")}
		}()
		_ = v21
		var v22 p95_S1
		_ = v22
		var any23 any = any([1]uint16{})
		_ = any23
		ok24 := false
		_ = ok24
		var err25 error
		_ = err25
		switch 3 {
		case (-2), 7:
			var v26 uint64 = 3
			_ = v26
			fmt.Printf("%#v %+v\n", v21, v22)
			fmt.Println("case", "")
			fallthrough
		case 3:
			v27 := [3][]int16{[]int16(nil), []int16{32766}, []int16{(-1)}}
			_ = v27
			fmt.Println("case", "Go")
		}
		if true {
			panic("\xff\xfe")
		}
		if any23.(bool) {
			any23 = any(int16((-7195)))
			p95_g0(v22, (`raw\n` + strconv.Itoa((-9223372036854775808))), p95_N0("-3"))
		}
		if func() bool { v, _ := any23.(bool); return v }() {
			switch x28 := any23.(type) {
			case p95_N0:
				fmt.Println("is p95_N0", x28)
			case p95_S1:
				fmt.Println("is p95_S1", x28)
			case error:
				fmt.Println("is error", x28)
			case nil:
				fmt.Println("nil", x28)
			default:
				fmt.Printf("other %T\n", x28)
			}
		} else {
			var v29 [4]map[uint16]int8
			_ = v29
			v30 := (18446744073709551614 &^ p95_id_uint(18))
			_ = v30
		}
		fmt.Println(any23.(uint))
		switch (func() int8 { v, _ := any23.(int8); return v }() | (^p95_id_int8(7))) {
		case (-69), 2:
			fmt.Println("case", "\xff\xfe")
		}
		fmt.Println(v21, v22, err25)
		ch31 := make(chan int)
		go func() {
			defer close(ch31)
			for i := 0; i < 3; i++ {
				ch31 <- (-9223372036854775808)
			}
		}()
		for x32 := range ch31 {
			fmt.Println("recv", x32)
		}
		cnt34 := 0
		fn33 := func(d int) int {
			cnt34 += d
			return cnt34
		}
		a35 := fn33(1)
		a36 := fn33(3)
		fmt.Println("closure", a35, a36, cnt34)
		p95_g0(v22, "Go", p95_N0("\u00e9t\u00e9"))
		me37 := p95_S1.Sum
		fmt.Println("method expr", me37(v22))
		v22.p95_N0 = p95_N0(any23.(string))
	})
	p95_run("t2", func() {
		var v38 float64 = float64(1e10)
		_ = v38
		var v39 int = (-2)
		_ = v39
		var v40 []p95_S0 = []p95_S0{p95_S0{F0: make([]uint8, 1, 1), p95_N0: p95_N0("€")}, p95_S0{F0: []uint8{5, 0}, p95_N0: p95_N0("Go")}, p95_S0{}}[1:1]
		_ = v40
		var any41 any = any(p95_N0("a"))
		_ = any41
		var iv42 p95_Summer = p95_Summer(&p95_S1{F0: true, p95_N0: p95_N0("-3")})
		_ = iv42
		ok43 := false
		_ = ok43
		var err44 error
		_ = err44
		iv42 = p95_Summer(p95_S1{F0: true, p95_N0: p95_N0("\u00e9t\u00e9")})
		if !ok43 {
			panic(fmt.Errorf("wrapped: %w", p95_Err{1, "x"}))
		}
		if strings.HasPrefix(any41.(string), "a") {
			v40[v39] = p95_S0{}
		} else {
			v45 := (p95_N0("Go") + p95_N0(string(rune(p95_id_int32((-2147483648))))))
			_ = v45
			var v46 error
			_ = v46
		}
		p95_g0(func() p95_S1 {
			if strings.HasPrefix("Go", "a") {
				return p95_S1{F0: true, p95_N0: p95_N0("a\tb")}
			}
			return p95_S1{}
		}(), "a", p95_N0("a"))
		any41 = any(map[string]string{"12": "Go"})
		err44 = any41.(error)
		fmt.Print(ok43, "\n")
		v39 = (-2)
		v38 = float64((2 * p95_id_int8((-2))))
	})
	p95_run("t3", func() {
		var v47 uint64 = ((18446744073709551614 & p95_id_uint64(1)) % 1)
		_ = v47
		v48 := []any{any(map[string]int{"ab cd ef": 10, "a\tb": (-9223372036854775808), "€": 14}), any(p95_S1{F0: true, p95_N0: p95_N0("true")}), any([4]int{})}[2:3]
		_ = v48
		var v49 uint32 = (^p95_id_uint32(100))
		_ = v49
		v50 := func() p95_SumSetter {
			if strings.HasPrefix("a\tb", "a") {
				return p95_SumSetter(&p95_S0{F0: []uint8{255}, p95_N0: p95_N0("12")})
			}
			return p95_SumSetter(&p95_S1{F0: false, p95_N0: p95_N0("Go")})
		}()
		_ = v50
		var any51 any = any([4]int8{0, 8, 5})
		_ = any51
		ok52 := false
		_ = ok52
		var err53 error
		_ = err53
		fmt.Printf("%+v\n", v50)
		var wg55 sync.WaitGroup
		var mu56 sync.Mutex
		acc57 := 0
		for i := 0; i < 3; i++ {
			wg55.Add(1)
			go func(k int) {
				defer wg55.Done()
				mu56.Lock()
				acc57 += k * k
				mu56.Unlock()
			}(i)
		}
		wg55.Wait()
		fmt.Println("acc", acc57)
		if func() bool { v, _ := any51.(bool); return v }() {
			panic(fmt.Errorf("wrapped: %w", p95_Err{1, "x"}))
		}
		var wg59 sync.WaitGroup
		var mu60 sync.Mutex
		acc61 := 0
		for i := 0; i < 2; i++ {
			wg59.Add(1)
			go func(k int) {
				defer wg59.Done()
				mu60.Lock()
				acc61 += k * k
				mu60.Unlock()
			}(i)
		}
		wg59.Wait()
		fmt.Println("acc", acc61)
		fmt.Println(ok52, v50, err53)
		ch62 := make(chan int)
		go func() {
			defer close(ch62)
			for i := 0; i < 2; i++ {
				ch62 <- (-9223372036854775808)
			}
		}()
		for x63 := range ch62 {
			fmt.Println("recv", x63)
		}
		v48 = []any{any(uint(0)), any51, any(int64(9223372036854775806)), any51}
	})
	p95_run("t4", func() {
		v64 := (func() p95_N0 {
			if false {
				return p95_f0(p95_S1{F0: false, p95_N0: p95_N0("hello")})
			}
			return p95_N0("\u00e9t\u00e9")
		}() + p95_N0(("日本語" + "a")))
		_ = v64
		var v65 p95_S0
		_ = v65
		v66 := func() [1]p95_S0 {
			if true {
				return [1]p95_S0{}
			}
			return [1]p95_S0{v65}
		}()
		_ = v66
		var any67 any = any(strings.Count(`raw\n`, ""))
		_ = any67
		var iv68 p95_Summer = p95_Summer(v65)
		_ = iv68
		ok69 := false
		_ = ok69
		var err70 error
		_ = err70
		v65 = v65
		switch x71 := iv68.(type) {
		case p95_SumSetter:
			fmt.Println("is p95_SumSetter", x71)
		case error:
			fmt.Println("is error", x71)
		case *p95_S0:
			fmt.Println("is *p95_S0", x71)
		case p95_Summer:
			fmt.Println("is p95_Summer", x71)
		default:
			fmt.Printf("other %T\n", x71)
		}
		v65, v65 = v65, v65
		cnt73 := 0
		fn72 := func(d int) int {
			cnt73 += d
			return cnt73
		}
		a74 := fn72(1)
		a75 := fn72(2)
		fmt.Println("closure", a74, a75, cnt73)
		v76 := ((float64(0.1) - p95_id_float64(float64(7.0))) * any67.(float64))
		_ = v76
		switch (strings.Count("héllo", "") - (p95_id_int(2) << 7)) {
		case 0, (-9223372036854775808):
			v66 = func() [1]p95_S0 {
				if ok69 {
					return v66
				}
				return v66
			}()
			fmt.Println("case", "x\x00y")
		case (-2):
			p95_g0(p95_S1{F0: false, p95_N0: p95_N0("x\x00y")}, strings.Join(strings.Fields(strings.ToUpper("a")), ","), p95_N0("\u00e9t\u00e9"))
			fmt.Println("case", "hello")
			fallthrough
		case 9223372036854775806, (-7):
			v77 := p95_Getter(nil)
			_ = v77
			switch ((cnt73 / 100) &^ (cnt73 - cnt73)) {
			case (-2), 10:
				mv78 := v65.Sum
				fmt.Println("method value", mv78())
				fmt.Println("case", "a\tb")
				fallthrough
			case 5:
				fmt.Print(iv68, "\n")
				fmt.Println("case", "ab cd ef")
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		if (ok69 || ok69) {
			v66 = v66
			cnt80 := 0
			fn79 := func(d int) int {
				cnt80 += d
				return cnt80
			}
			a81 := fn79(1)
			a82 := fn79(-1)
			fmt.Println("closure", a81, a82, cnt80)
			fmt.Printf("%v\n", cnt73)
		}
		switch x83 := err70.(type) {
		case p95_Summer:
			fmt.Println("is p95_Summer", x83)
		case p95_Getter:
			fmt.Println("is p95_Getter")
			_ = x83
		case p95_Err:
			fmt.Println("is p95_Err", x83)
		case nil:
			fmt.Println("nil", x83)
		default:
			fmt.Printf("other %T\n", x83)
		}
		ch84 := make(chan int)
		go func() {
			defer close(ch84)
			for i := 0; i < 3; i++ {
				ch84 <- strings.Count("héllo", "")
			}
		}()
		for x85 := range ch84 {
			fmt.Println("recv", x85)
		}
	})
}

// seed 96
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p96_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p96_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p96_N0 uint8
func (n p96_N0) Get() int { return int(n) * 7 }
func (n *p96_N0) Inc(d int) { *n += p96_N0(d) }
func (n p96_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p96_N1 int32
func (n p96_N1) Get() int { return int(n) * 2 }
func (n *p96_N1) Inc(d int) { *n += p96_N1(d) }
func (n p96_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p96_Err struct { Code int; Msg string }
func (e p96_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p96_S0 struct {
	F0 []int
	p96_N0
}
func (s p96_S0) Sum() int { return len(s.F0) + int(s.p96_N0) }
func (s *p96_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p96_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p96_S1 struct {
	F0 int64
	F1 p96_N0
}
func (s p96_S1) Sum() int { return int(s.F0) + int(s.F1) }
func (s *p96_S1) Set(v int) { s.F0 = int64(v) }
type p96_S2 struct {
	F0 p96_N1
	F1 string
	F2 p96_N1
	p96_N0
}
func (s p96_S2) Sum() int { return int(s.F0) + len(s.F1) + int(s.F2) }
func (s *p96_S2) Set(v int) { s.F0 = p96_N1(v) }
func (s p96_S2) String() string { return fmt.Sprint("<S2 ", s.Sum(), ">") }
type p96_Getter interface { Get() int }
type p96_Summer interface { Sum() int }
type p96_SumSetter interface {
	p96_Summer
	Set(int)
}
func p96_f0(a0 int64, a1 p96_S0) p96_SumSetter {
	v1 := (254 + (100 * p96_id_uint8(100)))
	_ = v1
	var v2 int
	_ = v2
	return p96_SumSetter(&p96_S2{F0: p96_N1(100), F1: "a\tb", F2: p96_N1(5)})
}
func p96_f1() float64 {
	var v3 int8 = 2
	_ = v3
	var v4 p96_S1
	_ = v4
	return float64(p96_id_float32(1e10))
}
func p96_g0(a0 uint8, a1 uint32) {
	fmt.Println(make(map[int8]string))
	fmt.Printf("%x\n", a1)
	a1 ^= a1
	a0, a0 = a0, a0
}
func p96_id_float32(x float32) float32 { return x }
func p96_id_float64(x float64) float64 { return x }
func p96_id_int(x int) int { return x }
func p96_id_int16(x int16) int16 { return x }
func p96_id_int32(x int32) int32 { return x }
func p96_id_int64(x int64) int64 { return x }
func p96_id_int8(x int8) int8 { return x }
func p96_id_p96_N0(x p96_N0) p96_N0 { return x }
func p96_id_string(x string) string { return x }
func p96_id_uint(x uint) uint { return x }
func p96_id_uint32(x uint32) uint32 { return x }
func p96_id_uint64(x uint64) uint64 { return x }
func p96_id_uint8(x uint8) uint8 { return x }
func p96_main() {
	p96_run("t0", func() {
		v5 := error(p96_Err{Code: 9223372036854775807})
		_ = v5
		var v6 uint16 = 0
		_ = v6
		v7 := func() map[int8]bool {
			if !false {
				return map[int8]bool{127: true, (-2): false, (-7): false}
			}
			return map[int8]bool{10: true, 100: true, 7: false}
		}()
		_ = v7
		var v8 int16 = ((-1) * ((-5) * (3 / p96_id_int16((-2)))))
		_ = v8
		var any9 any = any(((-9223372036854775807) * p96_id_int(9223372036854775807)))
		_ = any9
		ok10 := false
		_ = ok10
		var err11 error
		_ = err11
		delete(v7, 56)
		v7 = v7
		fmt.Printf("%T %T\n", v5, err11)
		switch 3 {
		case (-128), 7:
			fmt.Println("case", "Go")
			fallthrough
		case (-7):
			ok10 = ((-p96_id_int(3)) == (-9223372036854775808))
			fmt.Println("case", "a\tb")
		default:
			fmt.Println("default")
		}
		v7 = func() map[int8]bool {
			if any9.(bool) {
				return map[int8]bool(nil)
			}
			return map[int8]bool{3: true, 1: true, (-2): true}
		}()
		switch x12 := err11.(type) {
		case p96_SumSetter:
			fmt.Println("is p96_SumSetter", x12)
		case p96_Summer:
			fmt.Println("is p96_Summer", x12)
		default:
			fmt.Printf("other %T\n", x12)
		}
		switch len(string(rune(p96_id_int32(2147483647)))) {
		case 1:
			fmt.Println("case", "hello")
			fallthrough
		case 10, 9223372036854775806:
			v13 := func() p96_N0 {
				if false {
					return p96_N0(7)
				}
				return (p96_id_p96_N0(p96_N0(255)) >> 61)
			}()
			_ = v13
			fmt.Println("case", "a")
		case (-7):
			n16 := 0
			for range v7 {
				n16++
			}
			fmt.Println("len", n16)
			for k14 := range v7 {
				_ = k14
			}
			fmt.Println("case", "hello")
		case (-6):
			var v17 [2]map[int8]string = [2]map[int8]string{map[int8]string{(-1): "a\tb"}, map[int8]string{7: "hello", (-1): "-3", 126: "true"}}
			_ = v17
			fmt.Println("case", "true")
		}
		var v18 string = strconv.Itoa((^func() int { v, _ := any9.(int); return v }()))
		_ = v18
		defer fmt.Println("deferred arg", ok10)
		defer func() {
			fmt.Println("deferred closure", ok10)
		}()
	})
	p96_run("t1", func() {
		v19 := p96_Getter(func() *p96_N1 { v := p96_N1((-2)); return &v }())
		_ = v19
		var v20 p96_N0 = p96_N0(1)
		_ = v20
		var v21 int8 = (((p96_id_int8(3) << 1) | (5 | p96_id_int8(10))) / (-2))
		_ = v21
		v22 := [3]int{}
		_ = v22
		var v23 float32 = func() float32 {
			if (v19 == nil) {
				return float32(int8(p96_id_int16(2)))
			}
			return ((float32(0.1) / p96_id_float32(float32(1e-7))) - (-2.25 / p96_id_float32(float32(1e10))))
		}()
		_ = v23
		var any24 any = any(p96_id_string("a\tb")[0:])
		_ = any24
		var iv25 p96_Summer = p96_Summer(&p96_S1{})
		_ = iv25
		ok26 := false
		_ = ok26
		var err27 error
		_ = err27
		switch 126 {
		case 100, 127:
			fmt.Println("case", "\xff\xfe")
			fallthrough
		case 2, 5:
			if strings.HasPrefix(strconv.Itoa((-2)), "a") {
				v20.Inc(v20.Get())
				fmt.Println(ok26)
			}
			if false {
				v28 := (func() int {
					if (ok26 && true) {
						return ((-9223372036854775807) | p96_id_int((-2)))
					}
					return (-p96_id_int(0))
				}() & int(v21))
				_ = v28
			}
			fmt.Println("case", "€")
		case 0:
			fmt.Println("case", "\u00e9t\u00e9")
		default:
			fmt.Println("default")
		}
		fmt.Println(v20, iv25)
		v29 := (p96_N0((p96_id_int64(5) << 9)) * p96_N0(0))
		_ = v29
		any24 = any(any24.(string))
		mv30 := v20.Get
		fmt.Println("method value", mv30())
		var v31 string = "a\tb"
		_ = v31
		var v32 int = 100
		_ = v32
		switch v32 {
		case 1:
			fmt.Println(p96_N1(2147483647))
			v33 := fmt.Sprint(p96_S1{})
			_ = v33
			fmt.Println("case", "日本語")
		case 9223372036854775806:
			fmt.Println(uint64(0))
			v21 = ((127 - p96_id_int8((-1))) - func() int8 { v, _ := any24.(int8); return v }())
			fmt.Println("case", "hello")
			fallthrough
		default:
			fmt.Println("default")
		}
		p96_g0((0 % p96_id_uint8(100)), 3)
		v34 := p96_S0{F0: []int(nil)}
		_ = v34
	})
	p96_run("t2", func() {
		v35 := func() p96_S0 {
			if func() bool {
			if strings.HasPrefix("\u00e9t\u00e9", "a") {
				return (1e-7 > p96_id_float64(3.0))
			}
			return false
		}() {
				return p96_S0{p96_N0: p96_N0(2)}
			}
			return p96_S0{F0: make([]int, 1, 3), p96_N0: p96_N0(255)}
		}()
		_ = v35
		var v36 int = ((-2) | (int(p96_id_uint32(0)) &^ (2 & p96_id_int(9223372036854775807))))
		_ = v36
		v37 := (10 + (13512987371363140782 - p96_id_uint(18446744073709551614)))
		_ = v37
		var any38 any = any((1.5 - p96_id_float32(-0.5)))
		_ = any38
		ok39 := false
		_ = ok39
		var err40 error
		_ = err40
		v37 = ((v37 * v37) * any38.(uint))
		switch int((0 % p96_id_uint8(6))) {
		case 100:
			L41:
			for c42 := 3; ; c42-- {
				if c42 <= 0 {
					break
				}
				cnt44 := 0
				fn43 := func(d int) int {
					cnt44 += d
					return cnt44
				}
				a45 := fn43(1)
				a46 := fn43(-2)
				fmt.Println("closure", a45, a46, cnt44)
				var v47 string = "\xff\xfe"
				_ = v47
				if false {
					continue L41
				}
			}
			fmt.Println(ok39, v35, v36)
			fmt.Println("case", "héllo")
		case (-12), 1:
			fmt.Println("case", "héllo")
			fallthrough
		case (-2), 3:
			fmt.Println("case", "\xff\xfe")
		default:
			fmt.Println("default")
		}
		for range "\xff\xfe" {
		}
		if (!ok39 || ok39) {
			v36, v36 = v36, v36
		}
		fmt.Println(err40, err40)
		var v48 p96_S0 = p96_S0{}
		_ = v48
	})
	p96_run("t3", func() {
		v49 := [4]bool{true, false}
		_ = v49
		var v50 uint32 = 100
		_ = v50
		v51 := [][3]uint32{[3]uint32{v50, v50, v50}, [3]uint32{}, [3]uint32{v50, v50, 0}, [3]uint32{v50, v50, v50}}
		_ = v51
		var any52 any = any(p96_N1(0))
		_ = any52
		ok53 := false
		_ = ok53
		var err54 error
		_ = err54
		fmt.Println(v51, v51, err54)
		switch x55 := any52.(type) {
		case p96_N0:
			fmt.Println("is p96_N0", x55)
		case *p96_S1:
			fmt.Println("is *p96_S1", x55)
		case p96_SumSetter:
			fmt.Println("is p96_SumSetter", x55)
		case nil:
			fmt.Println("nil", x55)
		default:
			fmt.Printf("other %T\n", x55)
		}
		fmt.Println(ok53)
		cnt57 := 0
		fn56 := func(d int) int {
			cnt57 += d
			return cnt57
		}
		a58 := fn56(1)
		a59 := fn56(1)
		fmt.Println("closure", a58, a59, cnt57)
	})
}

// seed 97
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p97_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p97_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p97_N0 string
func (n p97_N0) Get() int { return len(n) * 6 }
func (n *p97_N0) Inc(d int) { *n += p97_N0(fmt.Sprint(d)) }
func (n p97_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p97_Err struct { Code int; Msg string }
func (e p97_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p97_S0 struct {
	F0 int16
	F1 uint32
	F2 int16
	p97_N0
}
func (s p97_S0) Sum() int { return int(s.F0) + int(s.F1) + int(s.F2) }
func (s *p97_S0) Set(v int) { s.F0 = int16(v) }
type p97_S1 struct {
	F0 uint64
	F1 int
	p97_N0
}
func (s p97_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.p97_N0) }
func (s *p97_S1) Set(v int) { s.F0 = uint64(v) }
type p97_Getter interface { Get() int }
type p97_Summer interface { Sum() int }
type p97_SumSetter interface {
	p97_Summer
	Set(int)
}
func p97_f0(a0 int64) int16 {
	var v1 error
	_ = v1
	var v2 [2]int64 = [2]int64{}
	_ = v2
	return 0
}
func p97_f1(a0 p97_N0) int8 {
	v3 := [1]float32{}
	_ = v3
	var v4 p97_S0 = p97_S0{F1: 0, F2: 100}
	_ = v4
	var v5 float32
	_ = v5
	return (-81)
}
func p97_g0(a0 uint32) (p97_S0, error) {
	var v6 uint64
	_ = v6
	if strings.Contains("true", "l") {
		return p97_S0{}, p97_Err{3, "bad"}
	}
	return p97_S0{F0: 5, F1: 4294967294, F2: (-32767), p97_N0: p97_N0("x\x00y")}, nil
}
func p97_g1(a0 int) (float32, error) {
	fmt.Println(a0)
	if false {
		return float32(0), p97_Err{6, "bad"}
	}
	return (-p97_id_float32(float32(123.456))), nil
}
func p97_id_float32(x float32) float32 { return x }
func p97_id_float64(x float64) float64 { return x }
func p97_id_int(x int) int { return x }
func p97_id_int16(x int16) int16 { return x }
func p97_id_int32(x int32) int32 { return x }
func p97_id_int64(x int64) int64 { return x }
func p97_id_int8(x int8) int8 { return x }
func p97_id_string(x string) string { return x }
func p97_id_uint(x uint) uint { return x }
func p97_id_uint16(x uint16) uint16 { return x }
func p97_id_uint32(x uint32) uint32 { return x }
func p97_id_uint64(x uint64) uint64 { return x }
func p97_id_uint8(x uint8) uint8 { return x }
func p97_main() {
	p97_run("t0", func() {
		v7 := ((+p97_id_int((-3237054199237636172))) + int((10 * p97_id_int32(10))))
		_ = v7
		v8 := (4294967294 &^ p97_id_uint32(3))
		_ = v8
		var v9 map[uint16]uint16
		_ = v9
		var v10 int64
		_ = v10
		var v11 p97_N0 = p97_N0(strings.Repeat("", 2))
		_ = v11
		var any12 any = any(uint(0))
		_ = any12
		ok13 := false
		_ = ok13
		var err14 error
		_ = err14
		v15 := ((9223372036854775807 * p97_id_int((-9223372036854775807))) == 7)
		_ = v15
		cnt17 := 0
		fn16 := func(d int) int {
			cnt17 += d
			return cnt17
		}
		a18 := fn16(1)
		a19 := fn16(-2)
		fmt.Println("closure", a18, a19, cnt17)
		if func() bool { v, _ := any12.(bool); return v }() {
			panic("€")
		}
		delete(v9, 0)
		fmt.Printf("%T %T\n", v9, v15)
		if false {
			panic(p97_N0("-3"))
		}
		err14 = error(p97_Err{})
		switch func() string {
			if (100 > p97_id_uint64(2)) {
				return "\u00e9t\u00e9"
			}
			return p97_id_string("12")[0:]
		}() {
		case "x\x00y", "\xff\xfe":
			fmt.Println("case", "a\tb")
		}
		fmt.Print(v11, "\n")
		switch 5 {
		case 3, 7:
			ok13 = func() bool {
				if false {
					return false
				}
				return (any12 == nil)
			}()
			fmt.Println("case", "ab cd ef")
		case 28:
			n22 := 0
			for range v9 {
				n22++
			}
			fmt.Println("len", n22)
			for k20 := range v9 {
				_ = k20
			}
			switch x23 := any12.(type) {
			case error:
				fmt.Println("is error", x23)
			case p97_SumSetter:
				fmt.Println("is p97_SumSetter", x23)
			default:
				fmt.Printf("other %T\n", x23)
			}
			fmt.Println("case", "a")
			fallthrough
		case (-7):
			v11.Inc((cnt17 - v7))
			switch func() int {
				if true {
					return 3
				}
				return (v7 * cnt17)
			}() {
			case (-2):
				fmt.Println("case", "\xff\xfe")
				fallthrough
			case (-9223372036854775808), 3:
				v24 := map[bool]error{}
				_ = v24
				v8, v8 = v8, v8
				fmt.Println("case", "")
			case 10:
				fmt.Println("case", `raw\n`)
			case (-7):
				delete(v9, 10)
				fmt.Println("case", "a\tb")
			}
			fmt.Println("case", "a\tb")
			fallthrough
		case 100:
			if (any12 != nil) {
				delete(v9, 5)
				v25, err26 := p97_g1(2)
				if err26 != nil {
					fmt.Println("error:", err26)
				}
				_ = v25
				me27 := p97_N0.Get
				fmt.Println("method expr", me27(v11))
			} else {
				v28 := func() p97_SumSetter { v, _ := any12.(p97_SumSetter); return v }()
				_ = v28
				defer func() {
					if r := recover(); r != nil {
						fmt.Println("recover:", r)
					}
				}()
			}
			if !ok13 {
				panic(errors.New("日本語"))
			}
			fmt.Println("case", "Go")
		}
		switch func() int8 { v, _ := any12.(int8); return v }() {
		case 127, 126:
			fmt.Printf("%+v %5d\n", err14, v10)
			fmt.Println("case", "\u00e9t\u00e9")
		case 2:
			var v29 p97_N0
			_ = v29
			fmt.Println("case", "12")
			fallthrough
		case 10:
			fmt.Println("case", "")
		}
	})
	p97_run("t1", func() {
		v30 := p97_S0{}
		_ = v30
		var v31 string = string(rune(int32(p97_id_uint64(9845498198594611497))))
		_ = v31
		v32 := p97_S1{F1: (-9223372036854775807)}
		_ = v32
		var any33 any = any(map[uint16]uint16{0: 3, 1: 0})
		_ = any33
		ok34 := false
		_ = ok34
		var err35 error
		_ = err35
		v36, ok37 := any33.(p97_Err)
		fmt.Println("assert", ok37)
		fmt.Println(v36)
		_ = v36
		switch (int(p97_id_int64(540545888527125044)) - 7) {
		case (-9223372036854775808):
			fmt.Println(v32)
			cnt39 := 0
			fn38 := func(d int) int {
				cnt39 += d
				return cnt39
			}
			a40 := fn38(1)
			a41 := fn38(0)
			fmt.Println("closure", a40, a41, cnt39)
			fmt.Println("case", "日本語")
			fallthrough
		case 7, (-9223372036854775807):
			fmt.Println("case", "日本語")
		case (-7):
			me42 := p97_S1.Sum
			fmt.Println("method expr", me42(v32))
			fmt.Println("case", "Go")
		}
		v32.p97_N0 = p97_N0((v31 + v31))
		v43, err44 := p97_g0((^v30.F1))
		if err44 != nil {
			fmt.Println("error:", err44)
		}
		_ = v43
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Println(string(""))
		if (any33 == any(v31)) {
			var v45 uint8 = 100
			_ = v45
		} else {
			v31 = strconv.Itoa(7)
		}
		v32.p97_N0 = (p97_N0("-3") + p97_N0("a"))
		any33 = any((100 + p97_id_int(7)))
		switch 5 {
		case 10, 125:
			switch (v30.Sum() + ((-1) - p97_id_int(3))) {
			case 3, 9223372036854775807:
				v46 := p97_N0(string(rune(any33.(int32))))
				_ = v46
				fmt.Println("case", "true")
				fallthrough
			default:
				fmt.Println("default")
			}
			fmt.Println("case", "€")
		default:
			fmt.Println("default")
		}
		var wg48 sync.WaitGroup
		var mu49 sync.Mutex
		acc50 := 0
		for i := 0; i < 3; i++ {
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
	})
	p97_run("t2", func() {
		var v51 int
		_ = v51
		v52 := [4]int8{(-2), (-1), (-1)}
		_ = v52
		v53 := (((v51 % v51) & int(p97_id_uint8(0))) &^ ((-v51) * ((-7) * v51)))
		_ = v53
		var v54 p97_N0 = p97_N0(`raw\n`)
		_ = v54
		var v55 uint8 = 255
		_ = v55
		var any56 any = any((3 | p97_id_int32(100)))
		_ = any56
		var iv57 p97_Summer = p97_Summer(&p97_S1{})
		_ = iv57
		ok58 := false
		_ = ok58
		var err59 error
		_ = err59
		var wg61 sync.WaitGroup
		var mu62 sync.Mutex
		acc63 := 0
		for i := 0; i < 3; i++ {
			wg61.Add(1)
			go func(k int) {
				defer wg61.Done()
				mu62.Lock()
				acc63 += k * k
				mu62.Unlock()
			}(i)
		}
		wg61.Wait()
		fmt.Println("acc", acc63)
		v51 = int("\xff\xfe"[v51])
		if ok58 {
			switch p97_f1(p97_N0("")) {
			case 126, 127:
				fmt.Println("case", "日本語")
			case (-2):
				fmt.Println("case", "12")
			}
			switch x64 := err59.(type) {
			case error:
				fmt.Println("is error", x64)
			case p97_Summer:
				fmt.Println("is p97_Summer", x64)
			default:
				fmt.Printf("other %T\n", x64)
			}
		}
		L65:
		for k66, e67 := range v52 {
			_, _ = k66, e67
			v52[p97_at(0)] = 100
			v54, v54 = v54, v54
			if false {
				continue L65
			}
		}
		err59 = error(p97_Err{Code: 1, Msg: "-3"})
		cnt69 := 0
		fn68 := func(d int) int {
			cnt69 += d
			return cnt69
		}
		a70 := fn68(1)
		a71 := fn68(1)
		fmt.Println("closure", a70, a71, cnt69)
		cnt73 := 0
		fn72 := func(d int) int {
			cnt73 += d
			return cnt73
		}
		a74 := fn72(1)
		a75 := fn72(-1)
		fmt.Println("closure", a74, a75, cnt73)
		switch x76 := err59.(type) {
		case error:
			fmt.Println("is error", x76)
		case p97_Err:
			fmt.Println("is p97_Err", x76)
		case p97_Getter:
			fmt.Println("is p97_Getter")
			_ = x76
		default:
			fmt.Printf("other %T\n", x76)
		}
		if func() bool { v, _ := any56.(bool); return v }() {
			panic(p97_Err{9, "a\tb"})
		}
		v77 := [2]int{cnt69, v51}
		_ = v77
	})
	p97_run("t3", func() {
		v78 := (uint32((p97_id_uint(0) >> 12)) * (^(4294967294 & p97_id_uint32(0))))
		_ = v78
		var v79 int32
		_ = v79
		v80 := string(rune(func() int32 {
			if true {
				return (v79 - (-2147483647))
			}
			return (v79 ^ v79)
		}()))
		_ = v80
		v81 := ((0 / (18446744073709551615 &^ p97_id_uint64(3))) << 35)
		_ = v81
		var v82 p97_N0 = func() p97_N0 {
			if strings.Contains(fmt.Sprintf("%v|%+v", v81, v81), "l") {
				return p97_N0("12")
			}
			return p97_N0("héllo")
		}()
		_ = v82
		var any83 any = any(p97_N0(v80))
		_ = any83
		ok84 := false
		_ = ok84
		var err85 error
		_ = err85
		switch x86 := any83.(type) {
		case p97_Summer:
			fmt.Println("is p97_Summer", x86)
		default:
			fmt.Printf("other %T\n", x86)
		}
		v78 -= func() uint32 {
			if func() bool { v, _ := any83.(bool); return v }() {
				return (v78 * v78)
			}
			return (v78 * v78)
		}()
		v87 := (int8((p97_id_uint(1) >> 9)) - (p97_f1(v82) ^ (7 | p97_id_int8((-1)))))
		_ = v87
		fmt.Println((float64(0.1) - (3.0 + p97_id_float64(1e10))))
		println(ok84, v78, v79)
		for i88 := 0; i88 < 2; i88++ {
			fmt.Println([1]uint64{0})
			switch fmt.Sprint((7 + p97_id_uint8(254))) {
			case "12", "true":
				fmt.Println(func() p97_S1 {
					if false {
						return p97_S1{F0: 2, F1: 0, p97_N0: p97_N0("a")}
					}
					return p97_S1{F0: 1, F1: (-9223372036854775808), p97_N0: p97_N0("日本語")}
				}())
				if (ok84 || false) {
					break 
				}
				fmt.Println("case", "")
			case "€":
				fmt.Println("case", "true")
				fallthrough
			default:
				fmt.Println("default")
			}
			defer fmt.Println("deferred arg", v78)
			defer func() {
				fmt.Println("deferred closure", v78)
			}()
		}
		v82, v82 = v82, v82
		for k89, e90 := range v82 {
			_, _ = k89, e90
			for i91 := 0; i91 < 2; i91++ {
				var v92 p97_S0
				_ = v92
				fmt.Println(k89, err85, err85)
			}
		}
		_, _ = p97_g1((-2))
		for i93 := 0; i93 < 2; i93++ {
			me94 := p97_N0.Get
			fmt.Println("method expr", me94(v82))
			for c95 := 3; ; c95-- {
				if c95 <= 0 {
					break
				}
				if false {
					panic(35)
				}
				me96 := p97_N0.Get
				fmt.Println("method expr", me96(v82))
			}
			me97 := p97_N0.Get
			fmt.Println("method expr", me97(v82))
			v98, ok99 := err85.(error)
			fmt.Println("assert", ok99)
			fmt.Println(v98)
			_ = v98
		}
		v87 = 5
		switch x100 := err85.(type) {
		case p97_Summer:
			fmt.Println("is p97_Summer", x100)
		case p97_Getter:
			fmt.Println("is p97_Getter")
			_ = x100
		case nil:
			fmt.Println("nil", x100)
		default:
			fmt.Printf("other %T\n", x100)
		}
	})
	p97_run("t4", func() {
		v101 := func() [2]int32 {
			if (float64(-0.5) >= (1e-7 - p97_id_float64(float64(1e-7)))) {
				return [2]int32{(-1)}
			}
			return [2]int32{}
		}()
		_ = v101
		var v102 map[uint16]float64 = map[uint16]float64{100: float64(7.0)}
		_ = v102
		var v103 p97_N0
		_ = v103
		var v104 []int = make([]int, 0, 3)
		_ = v104
		var any105 any = any(bool(true))
		_ = any105
		var iv106 p97_Getter = p97_Getter(p97_S0{})
		_ = iv106
		ok107 := false
		_ = ok107
		var err108 error
		_ = err108
		v109, err110 := p97_g0(4294967294)
		if err110 != nil {
			fmt.Println("error:", err110)
		}
		_ = v109
		var v111 p97_S1 = p97_S1{F0: 18446744073709551614, F1: 10, p97_N0: p97_N0("")}
		_ = v111
		v104[p97_id_int(3)] = len(map[string]int{"\xff\xfe": (-2), "12": 3, "a\tb": (-7), "true": 0})
		cnt113 := 0
		fn112 := func(d int) int {
			cnt113 += d
			return cnt113
		}
		a114 := fn112(1)
		a115 := fn112(1)
		fmt.Println("closure", a114, a115, cnt113)
		v116 := v103
		_ = v116
		v117, err118 := p97_g1(cnt113)
		if err118 != nil {
			fmt.Println("error:", err118)
		}
		_ = v117
		v119, err120 := p97_g0(v109.F1)
		if err120 != nil {
			fmt.Println("error:", err120)
		}
		_ = v119
		for k121, e122 := range v101 {
			_, _ = k121, e122
			switch x123 := err118.(type) {
			case error:
				fmt.Println("is error", x123)
			case p97_Summer:
				fmt.Println("is p97_Summer", x123)
			case nil:
				fmt.Println("nil", x123)
			default:
				fmt.Printf("other %T\n", x123)
			}
			v117 += any105.(float32)
			if !(v104 != nil) {
				var v124 map[int8]int = make(map[int8]int)
				_ = v124
			} else {
				me125 := p97_S1.Sum
				fmt.Println("method expr", me125(v111))
				mv126 := v111.Sum
				fmt.Println("method value", mv126())
			}
			fmt.Println(e122, err120)
		}
	})
}

// seed 98
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p98_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p98_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p98_N0 int64
func (n p98_N0) Get() int { return int(n) * 1 }
func (n *p98_N0) Inc(d int) { *n += p98_N0(d) }
func (n p98_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p98_N1 uint8
func (n p98_N1) Get() int { return int(n) * 7 }
func (n *p98_N1) Inc(d int) { *n += p98_N1(d) }
func (n p98_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p98_Err struct { Code int; Msg string }
func (e p98_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p98_S0 struct {
	F0 int16
	F1 [2]string
	p98_N0
}
func (s p98_S0) Sum() int { return int(s.F0) + len(s.F1) + int(s.p98_N0) }
func (s *p98_S0) Set(v int) { s.F0 = int16(v) }
type p98_S1 struct {
	F0 float64
	F1 uint
	p98_S0
}
func (s p98_S1) Sum() int { return int(s.F1) }
func (s *p98_S1) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p98_S1) String() string { return fmt.Sprint("<S1 ", s.Sum(), ">") }
type p98_Getter interface { Get() int }
type p98_Summer interface { Sum() int }
type p98_SumSetter interface {
	p98_Summer
	Set(int)
}
func p98_f0(a0 p98_N1) p98_N0 {
	var v1 string = (func() string {
		if true {
			return strings.Join(strings.Fields("\u00e9t\u00e9"), ",")
		}
		return "a"
	}() + (("héllo" + "a") + string(rune(p98_id_int32(1)))))
	_ = v1
	var v2 [3]uint8 = [3]uint8{}
	_ = v2
	var v3 []map[string]int = make([]map[string]int, 0, 0)
	_ = v3
	return p98_N0((+(0 ^ p98_id_int32(5))))
}
func p98_f1(a0 p98_N1, a1 p98_Summer) p98_S1 {
	v4 := float32(func() int {
		if (true || true) {
			return (1 &^ p98_id_int((-7)))
		}
		return ((-9223372036854775807) / p98_id_int(3))
	}())
	_ = v4
	v5 := (((^p98_id_int16(32766)) * 10) >> 50)
	_ = v5
	v6 := [1]int16{}
	_ = v6
	return p98_S1{F1: 7, p98_S0: p98_S0{F0: 3, F1: [2]string{"a"}, p98_N0: p98_N0(9223372036854775806)}}
}
func p98_g0(a0 map[string]int64, a1 uint8, a2 uint64) (map[bool]uint32, error) {
	if (a0 == nil) {
		v7 := []p98_N0{p98_N0(100)}
		_ = v7
	}
	a0 = a0
	if (a0 == nil) {
		defer fmt.Println("deferred arg", a2)
		defer func() {
			fmt.Println("deferred closure", a2)
		}()
		a1 *= (a1 + (a1 >> 5))
		switch strconv.Itoa((-8)) {
		case "":
			fmt.Println("case", "true")
			fallthrough
		case "日本語":
			delete(a0, "x\x00y")
			fmt.Println("case", "日本語")
		case "true":
			var v8 [1]uint64
			_ = v8
			v9 := a2
			_ = v9
			fmt.Println("case", "日本語")
		}
	} else {
		a2 = 1
		a0 = a0
	}
	if !true {
		return map[bool]uint32(nil), p98_Err{3, "bad"}
	}
	return map[bool]uint32{false: 668644336, true: 0}, nil
}
func p98_id_int(x int) int { return x }
func p98_id_int16(x int16) int16 { return x }
func p98_id_int32(x int32) int32 { return x }
func p98_id_int64(x int64) int64 { return x }
func p98_id_int8(x int8) int8 { return x }
func p98_id_p98_N1(x p98_N1) p98_N1 { return x }
func p98_id_string(x string) string { return x }
func p98_id_uint(x uint) uint { return x }
func p98_id_uint16(x uint16) uint16 { return x }
func p98_id_uint64(x uint64) uint64 { return x }
func p98_id_uint8(x uint8) uint8 { return x }
func p98_main() {
	p98_run("t0", func() {
		v10 := func() int {
			if strings.Contains(string([]uint8{1, 95, 10, 0}), "l") {
				return (len(p98_id_string("héllo")) * len(map[string]int{"ab cd ef": 2}))
			}
			return strings.Count(string([]uint8{0, 0, 1}), "l")
		}()
		_ = v10
		v11 := int64(v10)
		_ = v11
		var v12 int16 = 0
		_ = v12
		var v13 string = "hello"
		_ = v13
		var any14 any = any((v11 &^ v11))
		_ = any14
		var iv15 p98_Getter = p98_Getter(p98_N0(1))
		_ = iv15
		ok16 := false
		_ = ok16
		var err17 error
		_ = err17
		err17 = error(any14.(p98_Err))
		var v18 p98_S0
		_ = v18
		switch (strings.Count(v13, "l") + (v10 & v10)) {
		case 7:
			err17 = func() error {
				if true {
					return func() error { v, _ := any14.(error); return v }()
				}
				return error(p98_Err{})
			}()
			defer fmt.Println("deferred arg", v13)
			defer func() {
				fmt.Println("deferred closure", v13)
			}()
			fmt.Println("case", "日本語")
			fallthrough
		case (-9223372036854775808):
			cnt20 := 0
			fn19 := func(d int) int {
				cnt20 += d
				return cnt20
			}
			a21 := fn19(1)
			a22 := fn19(0)
			fmt.Println("closure", a21, a22, cnt20)
			switch x23 := any14.(type) {
			case *p98_S0:
				fmt.Println("is *p98_S0", x23)
			case *p98_S1:
				fmt.Println("is *p98_S1", x23)
			default:
				fmt.Printf("other %T\n", x23)
			}
			fmt.Println("case", "\xff\xfe")
		case 1:
			defer fmt.Println("deferred arg", v12)
			defer func() {
				fmt.Println("deferred closure", v12)
			}()
			fmt.Println("case", "日本語")
			fallthrough
		case (-7), 10:
			fmt.Println("case", "hello")
		}
	})
	p98_run("t1", func() {
		v24 := [2]int32{2}
		_ = v24
		var v25 []uint = []uint{2, 7, 1, 10}
		_ = v25
		var v26 []p98_N1
		_ = v26
		var any27 any = any(v25[p98_id_int(2)])
		_ = any27
		ok28 := false
		_ = ok28
		var err29 error
		_ = err29
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		fmt.Printf("%T %v %#v\n", any27, err29, v25)
		v30 := func() string {
			if !true {
				return fmt.Sprintf("%T", (p98_id_uint8(0) << 9))
			}
			return string(rune(func() int32 { v, _ := any27.(int32); return v }()))
		}()
		_ = v30
		v25[p98_id_int(0)] = uint(p98_id_uint(9437790449677754184))
		fmt.Print(ok28, "\n")
		L31:
		for i32 := 0; i32 < 0; i32++ {
			sub33 := v25[0:2:3]
			fmt.Println("sub", len(sub33), cap(sub33))
			_ = sub33
			if false {
				sub34 := v25[0:0:4]
				fmt.Println("sub", len(sub34), cap(sub34))
				_ = sub34
			}
			if ok28 {
				if func() bool { v, _ := any27.(bool); return v }() {
					break L31
				}
				var v35 uint16 = 0
				_ = v35
			}
			var v36 p98_N1
			_ = v36
			if true {
				continue L31
			}
		}
		v37, err38 := p98_g0(map[string]int64{}, func() uint8 { v, _ := any27.(uint8); return v }(), (0 &^ uint64(p98_id_uint16(2))))
		if err38 != nil {
			fmt.Println("error:", err38)
		}
		_ = v37
		for k39, e40 := range v26 {
			_, _ = k39, e40
			v30 += fmt.Sprint(!ok28)
			L41:
			for k42, e43 := range v26 {
				_, _ = k42, e43
				fmt.Printf("%v %#v\n", v37, k42)
				fmt.Println((^p98_id_uint(0)))
				if false {
					continue L41
				}
			}
		}
	})
	p98_run("t2", func() {
		var v44 uint64 = 0
		_ = v44
		var v45 uint16 = 100
		_ = v45
		var any46 any = any(int16(p98_id_uint8(254)))
		_ = any46
		var iv47 p98_Summer = p98_Summer(&p98_S1{F0: 1e-7, F1: 3, p98_S0: p98_S0{F0: (-1), F1: [2]string{"Go"}, p98_N0: p98_N0(100)}})
		_ = iv47
		ok48 := false
		_ = ok48
		var err49 error
		_ = err49
		var v50 p98_S1
		_ = v50
		v45, v45 = v45, v45
		fmt.Printf("%#v %T %v\n", v45, iv47, v45)
		switch (-9223372036854775808) {
		case 9223372036854775806:
			cnt52 := 0
			fn51 := func(d int) int {
				cnt52 += d
				return cnt52
			}
			a53 := fn51(1)
			a54 := fn51(3)
			fmt.Println("closure", a53, a54, cnt52)
			fmt.Printf("%o %+v\n", v44, iv47)
			fmt.Println("case", "日本語")
			fallthrough
		case 1, 5:
			fmt.Println("case", "€")
		case 7, 10:
			fmt.Println("case", "héllo")
		}
		ch55 := make(chan string)
		go func() {
			defer close(ch55)
			for i := 0; i < 1; i++ {
				ch55 <- ("a" + "日本語")
			}
		}()
		for x56 := range ch55 {
			fmt.Println("recv", x56)
		}
		v44 = any46.(uint64)
		switch x57 := any46.(type) {
		case p98_S1:
			fmt.Println("is p98_S1", x57)
		case *p98_S0:
			fmt.Println("is *p98_S0", x57)
		case p98_Summer:
			fmt.Println("is p98_Summer", x57)
		case p98_N0:
			fmt.Println("is p98_N0", x57)
		case nil:
			fmt.Println("nil", x57)
		default:
			fmt.Printf("other %T\n", x57)
		}
	})
	p98_run("t3", func() {
		var v58 int32 = (int32(int8(p98_id_int64((-7)))) &^ func() (r rune) {
			for _, c := range "ab cd ef" {
				r += c
			}
			return
		}())
		_ = v58
		var v59 uint
		_ = v59
		v60 := (3 * (p98_id_int8((-1)) << (^p98_id_uint64(0))))
		_ = v60
		var any61 any = any((^p98_id_int((-2))))
		_ = any61
		ok62 := false
		_ = ok62
		var err63 error
		_ = err63
		ch64 := make(chan string)
		go func() {
			defer close(ch64)
			for i := 0; i < 1; i++ {
				ch64 <- ("hello" + "12")
			}
		}()
		for x65 := range ch64 {
			fmt.Println("recv", x65)
		}
		ok62, ok62 = ok62, ok62
		fmt.Println(any61, v60, err63)
		var v66 []map[string]int
		_ = v66
	})
}

// seed 99
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p99_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p99_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p99_N0 string
func (n p99_N0) Get() int { return len(n) * 4 }
func (n *p99_N0) Inc(d int) { *n += p99_N0(fmt.Sprint(d)) }
func (n p99_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p99_N1 int64
func (n p99_N1) Get() int { return int(n) * 3 }
func (n *p99_N1) Inc(d int) { *n += p99_N1(d) }
func (n p99_N1) String() string { return fmt.Sprintf("N1(%d)", n.Get()) }
type p99_Err struct { Code int; Msg string }
func (e p99_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p99_S0 struct {
	F0 int16
	p99_N1
}
func (s p99_S0) Sum() int { return int(s.F0) + int(s.p99_N1) }
func (s *p99_S0) Set(v int) { s.F0 = int16(v) }
type p99_S1 struct {
	F0 p99_N1
	F1 uint8
	F2 [3]uint8
	*p99_S0
}
func (s p99_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p99_S1) Set(v int) { s.F0 = p99_N1(v) }
type p99_Getter interface { Get() int }
type p99_Summer interface { Sum() int }
type p99_SumSetter interface {
	p99_Summer
	Set(int)
}
func p99_f0() p99_N1 {
	return func() p99_N1 {
	if true {
		return p99_N1(5)
	}
	return p99_N1(7)
}()
}
func p99_g0(a0 int) ([]int, error) {
	var v1 int
	_ = v1
	v1 -= strings.Count(("\xff\xfe" + "héllo"), "l")
	v1, a0 = a0, v1
	a0--
	fmt.Printf("%T %T %#v\n", v1, a0, a0)
	if strings.Contains("a\tb", "l") {
		return []int(nil), p99_Err{4, "bad"}
	}
	return append([]int{a0}[2:2], int(a0)), nil
}
func p99_g1(a0 [4]float32, a1 p99_S1) (int32, error) {
	v2 := (int8(uint64(p99_id_uint8(1))) &^ func() int8 {
		if strings.Contains(`raw\n`, "l") {
			return int8(p99_id_uint(100))
		}
		return (+p99_id_int8((-7)))
	}())
	_ = v2
	if strings.Contains(string(rune(p99_id_int32(1))), "l") {
		a1.F0 = p99_N1(3)
		a1.F1 = 7
		switch v2 {
		case (-18):
			fmt.Println(v2, v2, a0)
			a1.Set(int(p99_id_int32(7)))
			fmt.Println("case", "-3")
		case 100, 1:
			a1.Set((3 + p99_id_int(7)))
			fmt.Println("case", "€")
		}
	}
	switch a1.Sum() {
	case 9223372036854775807:
		var v3 int = ((1 % strings.Count("hello", "")) * ((p99_id_int(9223372036854775806) << 2) * 2))
		_ = v3
		a1.F0 |= (p99_N1(10) - p99_N1(p99_id_int16((-20))))
		fmt.Println("case", "héllo")
		fallthrough
	case 9223372036854775806, (-1):
		var v4 uint32
		_ = v4
		fmt.Println("case", "hello")
	default:
		fmt.Println("default")
	}
	if (false && false) {
		return int32(0), p99_Err{5, "bad"}
	}
	return ((10 * p99_id_int32(0)) & int32(p99_id_int8(126))), nil
}
func p99_g2(a0 int8) (int32, error) {
	if (p99_S1{F0: p99_N1(9223372036854775806), p99_S0: &p99_S0{F0: 32767}} == p99_S1{F0: p99_N1(10), F1: 3, p99_S0: &p99_S0{p99_N1: p99_N1((-2))}}) {
		panic(p99_N0("ab cd ef"))
	}
	fmt.Println(func() float32 {
		if strings.HasPrefix("héllo", "a") {
			return (-p99_id_float32(float32(1e10)))
		}
		return (float32(1e10) * p99_id_float32(float32(-2.25)))
	}())
	if strings.HasPrefix("12", "a") {
		return int32(0), p99_Err{1, "bad"}
	}
	return 100, nil
}
func p99_id_float32(x float32) float32 { return x }
func p99_id_int(x int) int { return x }
func p99_id_int16(x int16) int16 { return x }
func p99_id_int32(x int32) int32 { return x }
func p99_id_int8(x int8) int8 { return x }
func p99_id_p99_N0(x p99_N0) p99_N0 { return x }
func p99_id_p99_N1(x p99_N1) p99_N1 { return x }
func p99_id_uint(x uint) uint { return x }
func p99_id_uint8(x uint8) uint8 { return x }
func p99_main() {
	p99_run("t0", func() {
		var v5 p99_S0 = p99_S0{}
		_ = v5
		var v6 uint8
		_ = v6
		var v7 any = any(uint(18446744073709551615))
		_ = v7
		var v8 p99_S1 = func() p99_S1 {
			if strings.HasPrefix(v7.(string), "a") {
				return p99_S1{F0: p99_N1((-2)), F2: [3]uint8{0}, p99_S0: &p99_S0{F0: 5, p99_N1: p99_N1((-9223372036854775808))}}
			}
			return p99_S1{F0: p99_N1((-9223372036854775807)), F2: [3]uint8{v6, v6}, p99_S0: &p99_S0{F0: 10, p99_N1: p99_N1(0)}}
		}()
		_ = v8
		var v9 uint16 = 5
		_ = v9
		var any10 any = any(func() int { v, _ := v7.(int); return v }())
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		v9 = v9
		_, _ = p99_g1([4]float32{-2.25, float32(0.1)}, v8)
		switch func() int8 {
			if (p99_N0("Go") >= p99_id_p99_N0(p99_N0("true"))) {
				return v7.(int8)
			}
			return 127
		}() {
		case 3, 126:
			var v13 int = ((-8181081241638301553) - v5.Sum())
			_ = v13
			fmt.Println("case", "")
		case 2, 100:
			if !(ok11 || ok11) {
				me14 := p99_S1.Sum
				fmt.Println("method expr", me14(v8))
			}
			v8.Set(int(p99_id_int32(2147483646)))
			fmt.Println("case", "€")
		}
	})
	p99_run("t1", func() {
		var v15 [2]map[int]int
		_ = v15
		var v16 p99_S0
		_ = v16
		var any17 any = any(uint8(1))
		_ = any17
		var iv18 p99_Summer = p99_Summer(p99_S1{F0: p99_N1(1), p99_S0: &p99_S0{p99_N1: p99_N1(7)}})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		v16.p99_N1 = (+(^p99_id_p99_N1(p99_N1(0))))
		fmt.Println(any17, any17, any17)
		fmt.Printf("%T\n", any17)
		v21 := append([]int16{0, 32767, 0, (-2)}[1:1], 32766)
		_ = v21
		fmt.Println(any17)
		cnt23 := 0
		fn22 := func(d int) int {
			cnt23 += d
			return cnt23
		}
		a24 := fn22(1)
		a25 := fn22(3)
		fmt.Println("closure", a24, a25, cnt23)
		v21 = []int16{1, 0, 100, 2}
		v21 = append(v21, (23377 | p99_id_int16(2)))
		fmt.Println("len/cap", len(v21), cap(v21))
		fmt.Printf("%v %+v %T\n", err20, v15, any17)
	})
	p99_run("t2", func() {
		v26 := ((fmt.Sprint(uint(18446744073709551614)) + strings.Repeat("\xff\xfe", 2)) + fmt.Sprintf("%#v", (-p99_id_p99_N1(p99_N1((-9223372036854775807))))))
		_ = v26
		var v27 any
		_ = v27
		var v28 float32 = 1e10
		_ = v28
		var any29 any = any(uint(10))
		_ = any29
		ok30 := false
		_ = ok30
		var err31 error
		_ = err31
		fmt.Print(any29, "\n")
		fmt.Printf("%+v\n", err31)
		ok30 = (p99_S1{} == any29.(p99_S1))
		for k32, e33 := range v26 {
			_, _ = k32, e33
		}
		_, _ = p99_g0(((-9223372036854775808) - p99_id_int(9223372036854775806)))
		ok30 = (!ok30 && strings.HasPrefix(v26, "a"))
	})
	p99_run("t3", func() {
		var v34 [2][2]float64 = [2][2]float64{[2]float64{float64(0.0), 1.5}}
		_ = v34
		var v35 p99_N0 = p99_N0("12")
		_ = v35
		var any36 any = any(map[int]string(nil))
		_ = any36
		ok37 := false
		_ = ok37
		var err38 error
		_ = err38
		var v39 uint64 = 18446744073709551614
		_ = v39
		for k40, e41 := range v34 {
			_, _ = k40, e41
			fmt.Println(ok37, any36)
			var v42 p99_N0 = p99_N0("12")
			_ = v42
		}
		switch v35.Get() {
		case 9223372036854775807:
			_, _ = p99_g2((-16))
			fmt.Println("case", "a")
		case (-7), (-9223372036854775808):
			err38 = func() error {
				if true {
					return error(p99_Err{Code: 10, Msg: "hello"})
				}
				return error(p99_Err{Code: 5, Msg: "日本語"})
			}()
			fmt.Println("case", "日本語")
		}
		L43:
		for i44 := 0; i44 < 3; i44++ {
			fmt.Println(i44, any36)
			v45, err46 := p99_g2(int8((7 + p99_id_int32((-2147483648)))))
			if err46 != nil {
				fmt.Println("error:", err46)
			}
			_ = v45
			if true {
				continue L43
			}
		}
	})
}

// seed 100
var _ = errors.New
var _ = os.Exit
var _ = sort.Ints
var _ = strconv.Itoa
var _ = strings.Repeat
var _ sync.Mutex
func p100_at(i int) int {
	fmt.Println("at", i)
	return i
}
func p100_run(name string, f func()) {
	defer func() {
		if r := recover(); r != nil {
			fmt.Println(name, "recovered:", r)
		}
	}()
	f()
	fmt.Println(name, "done")
}
type p100_N0 string
func (n p100_N0) Get() int { return len(n) * 8 }
func (n *p100_N0) Inc(d int) { *n += p100_N0(fmt.Sprint(d)) }
func (n p100_N0) String() string { return fmt.Sprintf("N0(%d)", n.Get()) }
type p100_Err struct { Code int; Msg string }
func (e p100_Err) Error() string { return fmt.Sprintf("err %d: %s", e.Code, e.Msg) }
type p100_S0 struct {
	F0 string
	F1 int32
	F2 p100_N0
}
func (s p100_S0) Sum() int { return len(s.F0) + int(s.F1) + len(s.F2) }
func (s *p100_S0) Set(v int) { _ = v; s.F0 = s.F0 }
func (s p100_S0) String() string { return fmt.Sprint("<S0 ", s.Sum(), ">") }
type p100_S1 struct {
	F0 uint8
	F1 uint64
	F2 map[string]int64
	*p100_S0
}
func (s p100_S1) Sum() int { return int(s.F0) + int(s.F1) + len(s.F2) }
func (s *p100_S1) Set(v int) { s.F0 = uint8(v) }
type p100_Getter interface { Get() int }
type p100_Summer interface { Sum() int }
type p100_SumSetter interface {
	p100_Summer
	Set(int)
}
func p100_f0(a0 uint32, a1 any, a2 int32) bool {
	v1 := [2]int{}
	_ = v1
	return strings.Contains(func() string { v, _ := a1.(string); return v }(), "l")
}
func p100_f1(a0 p100_N0, a1 p100_N0) bool {
	return strings.HasPrefix((strings.Join(strings.Fields("true"), ",") + ("€" + "Go")), "a")
}
func p100_g0() {
	if (true == p100_id_bool(false)) {
		panic(errors.New("héllo"))
	}
}
func p100_g1(a0 int32) ([4]int8, error) {
	fmt.Println(p100_N0("a"))
	v2 := func() p100_S0 {
		if strings.Contains("12", "l") {
			return p100_S0{F0: "Go", F1: 2}
		}
		return p100_S0{F0: "Go", F2: p100_N0("\xff\xfe")}
	}()
	_ = v2
	fmt.Println(a0, v2)
	p100_g0()
	v2 = v2
	ch3 := make(chan string)
	go func() {
		defer close(ch3)
		for i := 0; i < 1; i++ {
			ch3 <- "a\tb"
		}
	}()
	for x4 := range ch3 {
		fmt.Println("recv", x4)
	}
	if false {
		return [4]int8{}, p100_Err{3, "bad"}
	}
	return [4]int8{0, 0, (-127), (-1)}, nil
}
func p100_g2(a0 p100_S0, a1 []int32, a2 p100_S0) (map[uint16]int16, error) {
	var v5 int
	_ = v5
	if false {
		return map[uint16]int16(nil), p100_Err{6, "bad"}
	}
	return map[uint16]int16{45892: 1, 0: 1}, nil
}
func p100_id_bool(x bool) bool { return x }
func p100_id_float32(x float32) float32 { return x }
func p100_id_float64(x float64) float64 { return x }
func p100_id_int(x int) int { return x }
func p100_id_uint64(x uint64) uint64 { return x }
func p100_main() {
	p100_run("t0", func() {
		v6 := uint64(p100_id_uint64(5))
		_ = v6
		var v7 [1]uint8 = func() [1]uint8 {
			if true {
				return [1]uint8{}
			}
			return [1]uint8{}
		}()
		_ = v7
		var v8 p100_S0 = p100_S0{F0: "hello", F1: 2147483646, F2: p100_N0("Go")}
		_ = v8
		v9 := strings.HasPrefix(func() string {
			if false {
				return "a\tb"
			}
			return "12"
		}(), "a")
		_ = v9
		var any10 any = any(float64(p100_id_float32(1e-7)))
		_ = any10
		ok11 := false
		_ = ok11
		var err12 error
		_ = err12
		ok11 = (err12 == nil)
		ok11 = (any10 == any(uint(18446744073709551615)))
		v9 = !true
	})
	p100_run("t1", func() {
		var v13 map[string]p100_SumSetter = map[string]p100_SumSetter(nil)
		_ = v13
		v14 := fmt.Sprintf("%T", p100_N0(("hello" + "héllo")))
		_ = v14
		var v15 float64
		_ = v15
		v16 := (-p100_id_float64(float64(7.0)))
		_ = v16
		var any17 any = any(float32(float32(-0.5)))
		_ = any17
		var iv18 p100_SumSetter = p100_SumSetter(&p100_S0{F0: "hello", F1: 0, F2: p100_N0("ab cd ef")})
		_ = iv18
		ok19 := false
		_ = ok19
		var err20 error
		_ = err20
		defer func() {
			if r := recover(); r != nil {
				fmt.Println("recover:", r)
			}
		}()
		switch x21 := any17.(type) {
		case float64:
			fmt.Println("is float64", x21)
		case p100_Err:
			fmt.Println("is p100_Err", x21)
		case error:
			fmt.Println("is error", x21)
		case p100_Getter:
			fmt.Println("is p100_Getter")
			_ = x21
		case nil:
			fmt.Println("nil", x21)
		default:
			fmt.Printf("other %T\n", x21)
		}
		var v22 int32 = (-1104134723)
		_ = v22
		fmt.Println(v16, v16)
		if (strings.HasPrefix(v14, "a") || (ok19 || ok19)) {
			cnt24 := 0
			fn23 := func(d int) int {
				cnt24 += d
				return cnt24
			}
			a25 := fn23(1)
			a26 := fn23(-1)
			fmt.Println("closure", a25, a26, cnt24)
			fmt.Println(bool(true))
			for k27, e28 := range v14 {
				_, _ = k27, e28
				cnt24 -= (-(cnt24 + cnt24))
				iv18.Set(strings.Count("\u00e9t\u00e9", ""))
				fmt.Println("sum", iv18.Sum())
				keys29 := make([]string, 0, len(v13))
				for k := range v13 {
					keys29 = append(keys29, k)
				}
				sort.Strings(keys29)
				for _, k := range keys29 {
					fmt.Println(k, "?")
				}
				iv18.Set(iv18.Sum())
				fmt.Println("sum", iv18.Sum())
			}
		}
		v13["ab cd ef"] = p100_SumSetter(&p100_S0{F0: `raw\n`, F1: 7, F2: p100_N0("\xff\xfe")})
	})
}

func main() {
	p91_main()
	p92_main()
	p93_main()
	p94_main()
	p95_main()
	p96_main()
	p97_main()
	p98_main()
	p99_main()
	p100_main()
}
